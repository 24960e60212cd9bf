// The laboratory's windows driven headless: the hub and its menus, the determinations,
// the calculation windows, the titrations, and the ways back that never leave the hub
// or the tasks menu disabled.
#include "analysis/analysis.h"
#include "analysis/calculation.h"
#include "core/clock.h"
#include "analysis/combustion.h"
#include "core/datapaths.h"
#include "platform/form.h"
#include "shell/menus.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "shell/shared.h"
#include "analysis/labtitration.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::analysis;

namespace zv::analysis { void registerWindows(); }

namespace {

// Fixture for the analysis windows: the suite registers their names once, and each test starts
// from an empty AnalysisRecord so that a sample, masses or accepted percentages left by one test
// cannot change what the next one sees.
struct LabWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerWindows); }
    void SetUp() override {
        WindowTest::SetUp();
        // The record is shared by the hub, the determinations and the titrations, so it is reset
        // only after the base fixture has set up the window environment.
        record() = AnalysisRecord{};
    }
    // The hub as the tasks menu opens it, with a sample of `index` drawn.
    Analysis* hubWith(int index) {
        // The tasks menu is shown and disabled first, as it is while the hub is open, so the tests
        // can check that each way out of the hub enables it again.
        Forms::show(QStringLiteral("tasks"));
        Forms::existing(QStringLiteral("tasks"))->setEnabled(false);
        Analysis* hub = Analysis::show();
        EXPECT_NE(hub, nullptr);
        // The random pick only enables the hub's controls; the index is then overwritten and the
        // portions drawn with every draw at 0.5. That keeps the numbers fixed, for instance the
        // 0.750 g of sample that the C and H test expects.
        hub->RandomSample_Click();
        record().sampleIndex = static_cast<int16_t>(index);
        drawPortions(record(), [] { return 0.5; });
        return hub;
    }
    // Sets the text directly, without key events, so nothing is judged until a test calls a submit
    // handler or sends Enter itself.
    static void type(QLineEdit* box, const QString& text) {
        box->setText(text);
    }
};

TEST_F(LabWindowTest, HubStartsWithOnlyItsMenus) {
    Analysis* hub = Analysis::show();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("Elemental Analysis"));
    // Its menus capitalised as every other window's menus.
    QStringList menus;
    for (QAction* a : hub->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("Tools"), QStringLiteral("Samples")}));
    // Before any sample is drawn, all four determination buttons, the formula box and submit must
    // be disabled.
    for (QWidget* w : {static_cast<QWidget*>(hub->CandHcommand), static_cast<QWidget*>(hub->Ncommand),
                       static_cast<QWidget*>(hub->Scommand), static_cast<QWidget*>(hub->ClandIcommand),
                       static_cast<QWidget*>(hub->Text1), static_cast<QWidget*>(hub->submit)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(hub->Label4->isVisible());
    // The symbol table is indexed by atomic number, so iodine sits at 53.
    EXPECT_EQ(hub->elementSymbols[53], QStringLiteral("I"));
    EXPECT_EQ(record().sampleTable[13].molecularFormula, QStringLiteral("C6H6SO3"));
    ASSERT_NE(hub->findChild<QAction*>(QStringLiteral("HydrocarbonSample")), nullptr);

    // The pick is random, so it is repeated 30 times, and each draw must stay inside the
    // hydrocarbon range: sample 1 or 2 and a mass from 3.0 to 6.495 g.
    for (int i = 0; i < 30; ++i) {
        hub->findChild<QAction*>(QStringLiteral("HydrocarbonSample"))->trigger();
        EXPECT_GE(record().sampleIndex, 1);
        EXPECT_LE(record().sampleIndex, 2);
        EXPECT_TRUE(hub->CandHcommand->isEnabled());
        EXPECT_TRUE(hub->submit->isEnabled());
        EXPECT_TRUE(hub->Label1->caption().startsWith(QStringLiteral("You received ")));
        EXPECT_TRUE(hub->Label1->caption().endsWith(QStringLiteral(" g of a hydrocarbon sample")));
        EXPECT_GE(record().sampleMass, 3.0);
        EXPECT_LE(record().sampleMass, 6.495);
    }
}

TEST_F(LabWindowTest, FormulaCheckStates) {
    Analysis* hub = hubWith(1);
    const QString received = hub->Label1->caption();
    // Sample 1 is C6H6, as the verdict further down shows, so C6H5 is judged incorrect and the
    // buttons below move to the twips positions checked next.
    type(hub->Text1, QStringLiteral("C6H5"));
    hub->submit_Click();
    EXPECT_EQ(hub->Label4->caption(), QStringLiteral("incorrect"));
    EXPECT_EQ(hub->newSample->text(), QStringLiteral("try again"));
    EXPECT_EQ(kit::topTwipsOf(hub->newSample), 2760);
    EXPECT_EQ(kit::topTwipsOf(hub->calculation), 3480);
    EXPECT_FALSE(hub->submit->isVisible());
    // "try again" keeps the sample: the same caption, the box emptied and submit shown again.
    hub->newSample_Click();  // try again keeps the sample
    EXPECT_EQ(hub->Label1->caption(), received);
    EXPECT_TRUE(hub->Text1->text().isEmpty());
    EXPECT_TRUE(hub->submit->isVisible());

    // A formula with an element outside the allowed set gets the element-set message and leaves
    // submit visible for another attempt.
    type(hub->Text1, QStringLiteral("C6H6Na"));
    hub->submit_Click();
    EXPECT_EQ(hub->Label4->caption(), QStringLiteral("The samples can only contain C, H, N, S, O, Cl and I"));
    EXPECT_EQ(hub->Label2->caption(), QStringLiteral("Try again !"));
    EXPECT_TRUE(hub->submit->isVisible());

    // A symbol that is not an element at all raises a message box instead of a verdict, and the
    // verdict label stays hidden.
    type(hub->Text1, QStringLiteral("CQ4"));
    hub->submit_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs.back().text, QStringLiteral("invalid element"));
    EXPECT_FALSE(hub->Label4->isVisible());
    EXPECT_TRUE(hub->submit->isVisible());

    // A formula made only of allowed elements but not the sample's is answered with the true
    // formula at the end of the verdict, and the button turns to "new sample".
    type(hub->Text1, QStringLiteral("CH"));
    hub->submit_Click();
    EXPECT_TRUE(hub->Label4->caption().endsWith(QStringLiteral("C6H6")));
    EXPECT_FALSE(hub->Label2->isVisible());
    EXPECT_EQ(hub->newSample->text(), QStringLiteral("new sample"));

    // The same button now goes back to the category prompt. The formula submitted after that comes
    // back rewritten, its outer parentheses as brackets and with a trailing blank.
    type(hub->Text1, QStringLiteral("((CH3)2)2O"));
    hub->newSample_Click();  // after a verdict that shows "new sample": back to the category prompt
    EXPECT_EQ(hub->Label1->caption(), QStringLiteral("Choose one of the sample categories to receive an unknown sample"));
    type(hub->Text1, QStringLiteral("((CH3)2)2O"));
    hub->submit_Click();
    EXPECT_EQ(hub->Text1->text(), QStringLiteral("[(CH3)2]2O "));

    type(hub->Text1, QStringLiteral("C6H6"));
    hub->submit_Click();
    EXPECT_EQ(hub->Label4->caption(), QStringLiteral("correct !"));
    // Choosing a category after a correct verdict hides the verdict before the new sample is
    // announced.
    hub->SulfurSample_Click();  // a new category first clears the check
    EXPECT_FALSE(hub->Label4->isVisible());
    EXPECT_TRUE(hub->Label1->caption().endsWith(QStringLiteral("g of a sample containing sulfur")));
}

TEST_F(LabWindowTest, DeterminationDisablesHubUntilItCloses) {
    Analysis* hub = hubWith(3);
    // Opening a determination disables the hub until that window goes away, whichever way it
    // closes.
    hub->CandHcommand_Click();
    auto* w = CandHcombustion::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(hub->isEnabled());
    w->simulate_Click();
    EXPECT_TRUE(w->Cafternum->isVisible());
    EXPECT_FALSE(w->simulate->isVisible());
    EXPECT_EQ(w->sampleamount->caption(), QStringLiteral("0.750 g of the sample were used for the combustion"));
    // Letters are not judged: a message, the text stays, the accepted percent too.
    w->Ccol.percent->setText(QStringLiteral("abc"));
    w->Csubmit_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(w->Ccol.percent->isVisible());
    EXPECT_EQ(w->Ccol.percent->text(), QStringLiteral("abc"));
    EXPECT_EQ(record().percentC, 75.921);
    // A wrong answer, then try again, then a correct one by Enter.
    w->Ccol.percent->setText(QStringLiteral("70"));
    w->Csubmit_Click();
    EXPECT_TRUE(w->Ccol.tryagain->isVisible());
    EXPECT_TRUE(w->Ccol.calc->isVisible());
    EXPECT_FALSE(w->Ccol.addComment->isVisible());
    w->Ctryagain_Click();
    EXPECT_TRUE(w->Ccol.percent->text().isEmpty());
    EXPECT_FALSE(w->Ccol.calc->isVisible());
    w->Ccol.percent->setText(QStringLiteral("75.95"));
    // Enter in the percent box judges just as the submit button does. The record then holds the
    // accepted answer, 75.95, not the 75.921 it held before.
    QTest::keyClick(w->Ccol.percent, Qt::Key_Return);
    EXPECT_EQ(w->Ccol.comment->caption(), QStringLiteral("correct,"));
    EXPECT_EQ(w->Ccol.addComment->caption(), QStringLiteral("the sample contains 75.95 mass percent C"));
    EXPECT_DOUBLE_EQ(record().percentC, 75.95);

    // The calculation window follows the button pressed while it stays open.
    w->Ccalc_Click();
    auto* calc = CandHcalculation::existing();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->windowTitle(), QStringLiteral("Calculations to determine C content"));
    // Its last line is the fraction above it worked out, whatever the accepted answer was.
    const double worked = calc->labels[QStringLiteral("Label12")]->caption().chopped(2).toDouble() /
                          calc->labels[QStringLiteral("Label13")]->caption().chopped(2).toDouble() * 100;
    EXPECT_EQ(calc->labels[QStringLiteral("Label14")]->caption(),
              QStringLiteral("* 100   =   ") + QString::number(worked, 'f', 2) + QStringLiteral(" %"));
    // The bar spans the five-figure numerator, and "* 100" stands clear after it.
    const Label* numerator = calc->labels[QStringLiteral("Label12")];
    // The fraction bar must reach at least to the numerator's right edge, and the "* 100" line
    // must start after the bar ends.
    EXPECT_GE(calc->Line2->to().x(), numerator->x() + numerator->width());
    EXPECT_GT(calc->labels[QStringLiteral("Label14")]->x(), calc->Line2->to().x());
    w->Hcol.percent->setText(QStringLiteral("6.372"));
    w->Hsubmit_Click();
    w->Hcalc_Click();
    // Pressing the H calculation while the C calculation is open reuses the same window and
    // retitles it; it does not open a second one.
    EXPECT_EQ(CandHcalculation::existing(), calc);
    EXPECT_EQ(calc->windowTitle(), QStringLiteral("Calculations to determine H content"));
    EXPECT_EQ(calc->labels[QStringLiteral("Label1")]->caption(), QStringLiteral("Step 1:  Determine the weight of the H2O produced"));

    // flush lets the deferred close run; closing the determination also takes its calculation
    // window with it and enables the hub again.
    w->close();  // the window manager's close
    flush();
    EXPECT_EQ(CandHcombustion::existing(), nullptr);
    EXPECT_EQ(CandHcalculation::existing(), nullptr);
    EXPECT_TRUE(hub->isEnabled());

    // The hub's "show calculation" opens the last one offered, the hub disabled meanwhile.
    hub->calculation_Click();
    auto* again = CandHcalculation::existing();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->windowTitle(), QStringLiteral("Calculations to determine H content"));
    EXPECT_FALSE(hub->isEnabled());
    again->close();
    flush();
    EXPECT_TRUE(hub->isEnabled());

    // Leaving through the Tools menu's Exit must enable the tasks menu again.
    hub->toolsMenu().mnuExit->trigger();
    flush();
    EXPECT_TRUE(Forms::existing(QStringLiteral("tasks"))->isEnabled());
}

TEST_F(LabWindowTest, HubCalculationBeforeAnyJudgement) {
    Analysis* hub = hubWith(1);
    // With no verdict yet there is nothing to show: a message, and the hub stays enabled.
    hub->calculation_Click();
    EXPECT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(hub->isEnabled());
    // Closing the hub itself also destroys it and enables the tasks menu.
    hub->close();
    flush();
    EXPECT_EQ(Analysis::existing(), nullptr);
    EXPECT_TRUE(Forms::existing(QStringLiteral("tasks"))->isEnabled());
}

TEST_F(LabWindowTest, NitrogenAndAbsentElement) {
    Analysis* hub = hubWith(17);  // CCl4: no N, no H
    hub->Ncommand_Click();
    auto* w = Ncombustion::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gasvolume->caption(), QStringLiteral("volume of gas collected:   0 mL"));
    w->simulate_Click();
    // Sample 17 contains no nitrogen, so 0 mL of gas is collected and an empty box counts as the
    // right answer, with neither the calculation nor "try again" offered.
    w->Nsubmit_Click();  // an empty box reads 0: right for an absent element
    EXPECT_EQ(w->Ncol.comment->caption(), QStringLiteral("correct;"));
    EXPECT_FALSE(w->Ncol.calc->isVisible());
    EXPECT_FALSE(w->Ncol.tryagain->isVisible());
    // unload is the program's own way out; the hub must come back enabled, just as it does after a
    // window-manager close.
    w->unload();
    flush();
    EXPECT_TRUE(hub->isEnabled());
}

TEST_F(LabWindowTest, SulfurCalculationOnlyAfterTheTitration) {
    Analysis* hub = hubWith(13);
    hub->Scommand_Click();
    auto* w = Scombustion::existing();
    ASSERT_NE(w, nullptr);
    // The element table's weights, as the Molecular Weight tool uses them.
    EXPECT_EQ(w->Label1->caption(), QStringLiteral("atomic weights:    H:  1.008 ;    S:  32.06 ;    O:  15.999"));
    w->simulate_Click();
    // The moles of acid are computed from the sulfur mass in the record, matched to within 1e-15.
    EXPECT_NEAR(record().molesAcid, record().massS / 158.171, 1e-15);
    w->Scol.percent->setText(QStringLiteral("1"));
    w->Ssubmit_Click();
    EXPECT_TRUE(w->Scol.tryagain->isVisible());
    EXPECT_FALSE(w->Scol.calc->isVisible());
    // Opening the titration after a wrong answer must not bring back the calculation button that
    // the verdict hid.
    w->titration_Click();
    auto* t = Stitration::existing();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(w->Scol.calc->isVisible());  // the earlier judgement keeps it hidden
    // Only after "try again" and a correct answer does the calculation button appear.
    w->Stryagain_Click();
    w->Scol.percent->setText(QStringLiteral("20.269"));
    w->Ssubmit_Click();
    EXPECT_TRUE(w->Scol.calc->isVisible());
    w->Scalc_Click();
    ASSERT_NE(Scalculation::existing(), nullptr);
    // Closing the sulfur determination also closes its titration and calculation windows.
    w->close();
    flush();
    EXPECT_EQ(Stitration::existing(), nullptr);
    EXPECT_EQ(Scalculation::existing(), nullptr);
    EXPECT_TRUE(hub->isEnabled());
}

TEST_F(LabWindowTest, SulfurTitrationReadouts) {
    // The record is filled by hand here, so the titration opens directly without the hub or a
    // determination.
    record().sampleTable = fillSampleTable();
    record().sampleIndex = 13;
    record().molesAcid = 0.750 / 158.171;
    auto* t = Stitration::show();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->stand.volumelab->caption(), QStringLiteral("volume added:  0.0 mL"));
    EXPECT_EQ(t->pHlab->caption(), QStringLiteral("current pH:  1.0"));  // 0.986 with Ka2 = 1.0E-2
    EXPECT_FALSE(t->stand.repeat->isVisible());
    // Thirteen 1 mL and six 0.1 mL additions give 13.6 mL. That is past the point where the pH
    // rises above 10, and "repeat" appears.
    for (int i = 0; i < 13; ++i) t->add1_Click();
    for (int i = 0; i < 6; ++i) t->add01_Click();
    EXPECT_EQ(t->stand.volumelab->caption(), QStringLiteral("volume added:  13.6 mL"));
    EXPECT_GT(t->pH, 10);
    EXPECT_TRUE(t->stand.repeat->isVisible());
    // From 13.6 mL, 36 additions reach 49.6 mL; a 37th would make 50.6, over the 50 mL limit, so
    // it and the three after it are refused.
    for (int i = 0; i < 40; ++i) t->add1_Click();  // past 50 ml: refused, the readout stays
    EXPECT_EQ(t->stand.volumelab->caption(), QStringLiteral("volume added:  49.6 mL"));
    // Repeat empties the burette back to 0.0 mL but leaves its own button visible.
    t->repeat_Click();
    EXPECT_EQ(t->stand.volumelab->caption(), QStringLiteral("volume added:  0.0 mL"));
    EXPECT_TRUE(t->stand.repeat->isVisible());
}

TEST_F(LabWindowTest, HalideTitrationAndCalculationLayout) {
    Analysis* hub = hubWith(20);
    hub->ClandIcommand_Click();
    auto* w = ClandIcombustion::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label1->caption(), QStringLiteral("atomic weights:      Cl: 35.45  ;       I: 126.904"));
    w->simulate_Click();
    w->titration_Click();
    auto* t = ClandItitration::existing();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Label1->caption(), QStringLiteral("c(AgNO3) = 0.4 M"));
    // The second equivalence volume lies beyond the first.
    EXPECT_GT(record().volumeEq2, record().volumeEq1);
    EXPECT_FALSE(t->precipitatecolor->isVisible());
    // Entering the record's own percentage guarantees a correct verdict.
    w->Clcol.percent->setText(QString::number(record().percentCl));
    QTest::keyClick(w->Clcol.percent, Qt::Key_Return);  // Enter judges here too
    EXPECT_EQ(w->Clcol.comment->caption(), QStringLiteral("correct,"));
    w->Clcalc_Click();
    auto* calc = ClandIcalculation::existing();
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->labels[QStringLiteral("Label3")]->isVisible());
    EXPECT_EQ(kit::topTwipsOf(calc->labels[QStringLiteral("Label13")]), 4800);
    w->Icol.percent->setText(QStringLiteral("51.479"));
    w->Isubmit_Click();
    w->Icalc_Click();
    EXPECT_FALSE(calc->labels[QStringLiteral("Label3")]->isVisible());
    EXPECT_EQ(kit::topTwipsOf(calc->labels[QStringLiteral("Label13")]), 4440);
    EXPECT_EQ(calc->windowTitle(), QStringLiteral("Calculations to determine I content"));
    // The titration is a child of the determination: closing it alone leaves the determination
    // open and the hub still disabled.
    t->close();  // the titration may close alone; the determination stays
    flush();
    EXPECT_NE(ClandIcombustion::existing(), nullptr);
    EXPECT_FALSE(hub->isEnabled());
    w->close();
    flush();
    EXPECT_EQ(ClandIcalculation::existing(), nullptr);
    EXPECT_TRUE(hub->isEnabled());
}

TEST_F(LabWindowTest, PrecipitateLineAtTheEquivalencePoint) {
    record().sampleTable = fillSampleTable();
    record().sampleIndex = 22;
    record().massClI = 1.000;
    auto* t = ClandItitration::show();
    ASSERT_NE(t, nullptr);
    // Twelve 1 mL and two 0.1 mL additions give 12.2 mL, still short of 12.25, so no precipitate
    // is reported yet.
    for (int i = 0; i < 12; ++i) t->add1_Click();
    for (int i = 0; i < 2; ++i) t->add01_Click();
    EXPECT_FALSE(t->precipitatecolor->isVisible());
    t->add01_Click();  // 12.3 ml, past 12.25
    EXPECT_TRUE(t->precipitatecolor->isVisible());
    EXPECT_EQ(t->precipitatecolor->caption(), QStringLiteral("the precipitate formed is yellow"));
    // Repeat resets the volume but keeps the precipitate line shown.
    t->repeat_Click();
    EXPECT_TRUE(t->precipitatecolor->isVisible());
}

// Where a plot value lands in the window's client, through the plot's own scale.
QPointF onClient(PictureBox* p, double x, double y) {
    // The plot's offset in its parent plus the offset of its contents inside the frame, plus the
    // plot's own value-to-pixel mapping. This assumes the box sits directly in the window's
    // client.
    return QPointF(p->geometry().topLeft() + p->contentsRect().topLeft()) + p->toPixel(x, y);
}

// Each axis number stands beside the height or under the volume it names, and every
// point of a whole titration (0 to 50 ml, the first and last on the axis's ends) is
// drawn whole inside the plot.
TEST_F(LabWindowTest, AxisNumbersAndEveryPointOfBothTitrations) {
    record().sampleTable = fillSampleTable();
    record().sampleIndex = 20;
    record().massClI = 1.200;
    record().molesAcid = 0.750 / 158.171;
    // A vertical-axis number (height true) is matched against the row of value y at x 0; a volume
    // is matched against the column of value x at y 0.
    struct Number { const char* name; double value; bool height; };
    const Number volumes[] = {{"Label7", 10, false}, {"Label8", 20, false}, {"Label9", 30, false}, {"Label10", 40, false}};
    struct Case { const char* window; std::vector<Number> numbers; };
    const Case cases[] = {
        {"Stitration", {{"Label4", 14, true}, {"Label3", 7, true}, {"Label2", 1, true}}},
        {"ClandItitration", {{"Label4", 600, true}, {"Label11", 400, true}, {"Label3", 200, true}, {"Label2", 0, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Form* w = Forms::show(QLatin1String(c.window));
        ASSERT_NE(w, nullptr);
        auto* t = dynamic_cast<TitrationWindow*>(w);
        ASSERT_NE(t, nullptr);
        std::vector<Number> numbers = c.numbers;
        // The four volume labels are shared by both titrations, so they are appended to each
        // case's height labels.
        numbers.insert(numbers.end(), std::begin(volumes), std::end(volumes));
        for (const Number& n : numbers) {
            auto* l = w->findChild<QLabel*>(QLatin1String(n.name));
            ASSERT_NE(l, nullptr) << n.name;
            EXPECT_EQ(l->text().toDouble(), n.value) << n.name;
            const QPointF at = onClient(t->plot, n.height ? 0 : n.value, n.height ? n.value : 0);
            const QPointF centre = QRectF(l->geometry()).center();
            // Each number's label must be centred within 1.5 pixels of where the plot draws its
            // value, on the one coordinate that matters for its axis.
            EXPECT_NEAR(n.height ? centre.y() : centre.x(), n.height ? at.y() : at.x(), 1.5) << n.name;
        }
        // Fifty 1 mL additions fill the burette exactly to its 50.0 mL limit.
        for (int i = 0; i < 50; ++i) t->add1_Click();
        EXPECT_EQ(t->stand.volumelab->caption(), QStringLiteral("volume added:  50.0 mL"));
        // The readings a line with solid marks in the readings' colour spaced along it, whole
        // inside the plot, among them the first at 0 ml and the last at 50 ml.
        const QRect inside = t->plot->image().rect();
        const auto& marks = t->plot->plottedMarks();
        ASSERT_GE(marks.size(), 2u);
        // A mark counts as lying at a volume when its centre, taken at the middle of the pixel
        // (+0.5), is within one pixel of that volume's column.
        const auto xs = [&](double ml) {
            return std::any_of(marks.begin(), marks.end(), [&](const PictureBox::PlottedMark& m) {
                return std::abs(m.middle.x() + 0.5 - t->plot->toPixel(ml, 0).x()) <= 1;
            });
        };
        EXPECT_TRUE(xs(0));
        EXPECT_TRUE(xs(50));
        for (const PictureBox::PlottedMark& m : marks) {
            EXPECT_EQ(m.shape, MarkShape::Disc) << m.x << ", " << m.y;
            EXPECT_EQ(m.colour, kReadingColour);
            // The square that a mark can cover, kMarkReach pixels each way from its middle, must
            // lie inside the plot's image, not clipped at an edge.
            const QRect whole(m.middle - QPoint(kMarkReach, kMarkReach), QSize(2 * kMarkReach + 1, 2 * kMarkReach + 1));
            EXPECT_TRUE(inside.contains(whole)) << m.x << ", " << m.y;
        }
        expectReadable(w);
        snapshot(w, QLatin1String(c.window) + QStringLiteral("-50ml"));
        w->close();
        flush();
    }
    // The first halide point: the iodide holds [Ag+] at 8.75E-16 M, -91 mV.
    record().sampleIndex = 20;
    // The windows were closed above, so the halide titration opens again fresh, with sample 20,
    // before its first potential is read.
    auto* t = ClandItitration::show();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->potentialCurve[0], -91);
}

TEST_F(LabWindowTest, LevelMarkSitsOnItsGraduation) {
    const QImage pic = burettePicture();
    ASSERT_EQ(pic.size(), QSize(26, 221));
    ASSERT_EQ(stopcockPicture().size(), QSize(62, 63));
    // Eleven graduations: dark rows at the tube's left inner edge.
    std::vector<int> marks;
    // Column 6 is the tube's left inner edge. Rows darker than gray 64 there are graduations,
    // eleven of them, one every 5 mL from 0 to 50.
    for (int y = 0; y < pic.height(); ++y)
        if (qGray(pic.pixel(6, y)) < 64) marks.push_back(y);
    ASSERT_EQ(marks.size(), 11u);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(marks[k], graduationRow(5 * k));

    // Index 0 means no sample; the burette and its scale must still draw.
    record().sampleIndex = 0;
    auto* t = Stitration::show();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->stand.burette->innerHeight(), 221);
    ASSERT_EQ(t->stand.burette->innerWidth(), 26);
    // Its scale read as on the pH titration's burette: the millilitres level with every
    // long mark, just left of the tube.
    for (int k = 0; k < 6; ++k) {
        Label* number = t->stand.scale[size_t(k)];
        ASSERT_NE(number, nullptr) << k;
        EXPECT_EQ(number->text(), QString::number(10 * k));
        EXPECT_TRUE(number->isVisible()) << k;
        EXPECT_NEAR(number->geometry().center().y(), t->stand.burette->y() + graduationRow(10 * k), 1) << k;
        EXPECT_LT(number->geometry().right(), t->stand.burette->x()) << k;
    }
    EXPECT_EQ(t->stand.scaleUnit->text(), QStringLiteral("mL"));
    // For empty, half-full and full, the pure blue level line must lie within a pixel of its
    // graduation and inside the tube, columns 6 to 20.
    for (int V : {0, 25, 50}) {
        t->stand.burette->clear();
        t->stand.drawLevel(buretteLevel(V));
        const QImage img = t->stand.burette->image();
        int lowest = -1, left = 99, right = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == qRgb(0, 0, 255)) { lowest = std::max(lowest, y); left = std::min(left, x); right = std::max(right, x); }
        ASSERT_GE(lowest, 0) << V;
        EXPECT_LE(std::abs(lowest - graduationRow(V)), 1) << V;
        EXPECT_GE(left, 6) << V;    // inside the tube
        EXPECT_LE(right, 20) << V;
        // As in the pH titration's burette: the solution fills the tube below its level,
        // the empty glass above it is white, and the graduations show through.
        const QColor below = img.pixelColor(15, graduationRow(V) + 3);
        EXPECT_GT(below.blue() - below.red(), 40) << V;
        if (V > 0) {
            EXPECT_EQ(img.pixelColor(15, graduationRow(V) - 4), QColor(Qt::white)) << V;
        }
        if (V < 50) {
            EXPECT_EQ(img.pixelColor(7, graduationRow(V + 5)), QColor(Qt::black)) << V;
        }
    }
}

// The atomic weights under each combustion stand clear of the window's edges, the nitrogen
// window's line too, which adds the molar gas volume.
TEST_F(LabWindowTest, AtomicWeightsStandClearOfTheWindowEdges) {
    // Each combustion window is opened, grabbed as an image, and searched for its single visible
    // atomic-weights label.
    for (const char* name : {"CandHcombustion", "Ncombustion", "Scombustion", "ClandIcombustion"}) {
        Form* f = Forms::show(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        const QImage shot = f->grab().toImage();
        int found = 0;
        for (QLabel* l : f->findChildren<QLabel*>()) {
            if (!l->text().startsWith(QStringLiteral("atomic weight")) || !l->isVisible()) continue;
            ++found;
            // inkSpan gives the first and last inked columns of the label's text in the grabbed
            // image; they must stay at least 12 pixels from the left edge and 13 from the right.
            const auto [first, last] = zv::painted::inkSpan(shot, l, f);
            ASSERT_LE(first, last) << name;
            // A dozen pixels to spare, so that a somewhat wider face still keeps clear.
            EXPECT_GE(first, 12) << name;
            EXPECT_LE(last, shot.width() - 13) << name;
        }
        EXPECT_EQ(found, 1) << name;
        // Each window is unloaded and flushed before the next opens, so no two are on screen
        // together.
        Forms::unload(QString::fromLatin1(name));
        flush();
    }
}

TEST_F(LabWindowTest, EveryWindowOpensBeforeAnySample) {
    for (const char* name : {"Analysis", "CandHcombustion", "Ncombustion", "Scombustion", "ClandIcombustion",
                             "CandHcalculation", "Ncalculation", "Scalculation", "ClandIcalculation", "Stitration",
                             "ClandItitration"}) {
        // The index is reset before every window, so whatever an earlier window's clicks did, each
        // opens with no sample.
        record().sampleIndex = 0;
        Form* f = Forms::show(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        // A division by a zero mass or volume would show up as nan or inf in some caption, in any
        // case.
        for (QLabel* l : f->findChildren<QLabel*>()) {
            const QString t = l->text().toLower();
            EXPECT_FALSE(t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf"))) << name;
        }
        // Every visible, enabled button is clicked once, so no handler may fail when there is no
        // sample.
        for (QPushButton* b : f->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled()) b->click();
        Forms::unload(QString::fromLatin1(name));
        flush();
    }
}

TEST_F(LabWindowTest, MissingSymbolTableKeepsTheHubClosed) {
    // DataFolder's with runs the menu selection while the empty data folder is in place, so the
    // symbol table cannot be read.
    DataFolder empty;
    Forms::show(QStringLiteral("tasks"));
    shell::PictureMenu* menu = static_cast<shell::PictureMenu*>(Forms::existing(QStringLiteral("tasks")));
    ASSERT_NE(menu, nullptr);
    empty.with([menu] { menu->menuselect_Click(2); });
    // Without the table the hub must not open. A message naming atsym.dt is shown, and the tasks
    // menu stays enabled, since no hub is there to enable it again.
    EXPECT_EQ(Analysis::existing(), nullptr);
    ASSERT_FALSE(msgs.empty());
    EXPECT_TRUE(msgs.back().text.contains(QStringLiteral("atsym.dt"), Qt::CaseInsensitive));
    EXPECT_TRUE(menu->isEnabled());
}

} // namespace
