// The drill windows driven headless: opened from the tasks menu, their controls, their
// answers, and every way out enabling the menu again.
#include "drills/balancing.h"
#include "core/datapaths.h"
#include "drills/diman.h"
#include "platform/form.h"
#include "drills/model/ionicmodel.h"
#include "drills/ionizer.h"
#include "shell/menus.h"
#include "platform/messages.h"
#include "drills/oxprog.h"
#include "shell/picturemenu.h"
#include "shell/shared.h"
#include "drills/sigfigs.h"
#include "drills/solutions.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

using namespace zv;
using namespace zv::drills;

namespace zv::drills { void registerWindows(); }

namespace {

struct DrillWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerWindows); }
    // Opens a drill from the tasks menu as the student does: the menu ends disabled.
    static Form* openFromTasks(int index, const QString& name) {
        auto* t = static_cast<shell::PictureMenu*>(Forms::show(QStringLiteral("tasks")));
        EXPECT_NE(t, nullptr);
        if (!t) return nullptr;
        t->setEnabled(true);
        t->menuselect_Click(index);
        Form* f = Forms::existing(name);
        EXPECT_NE(f, nullptr) << name.toStdString();
        EXPECT_FALSE(t->isEnabled()) << name.toStdString();
        return f;
    }
    static bool tasksEnabled() {
        Form* t = Forms::existing(QStringLiteral("tasks"));
        return t && t->isEnabled();
    }
    static QAction* action(Form* f, const char* name) { return f->findChild<QAction*>(QString::fromLatin1(name)); }
};

TEST_F(DrillWindowTest, EveryDrillExitsBothWaysToAnEnabledMenu) {
    const struct { int index; const char* name; } drills[] = {
        {0, "eqbal1"}, {1, "ionizer"}, {3, "oxprog"}, {4, "Solutions"}, {5, "molarity"}, {6, "diman"}, {7, "sigfigs"}};
    for (const auto& d : drills) {
        for (bool byMenu : {true, false}) {
            Form* f = openFromTasks(d.index, QString::fromLatin1(d.name));
            ASSERT_NE(f, nullptr);
            if (byMenu) {
                QAction* exit = nullptr;
                for (QAction* a : f->findChildren<QAction*>())
                    if (a->text() == QLatin1String("&Exit to Menu")) exit = a;
                ASSERT_NE(exit, nullptr) << d.name;
                exit->trigger();
            } else {
                f->close();
            }
            flush();
            EXPECT_EQ(Forms::existing(QString::fromLatin1(d.name)), nullptr) << d.name;
            EXPECT_TRUE(tasksEnabled()) << d.name << (byMenu ? " menu" : " close");
        }
    }
    EXPECT_TRUE(msgs.empty());
}

TEST_F(DrillWindowTest, BalancingCoefficientsCountsAndClip) {
    auto* w = static_cast<eqbal1*>(openFromTasks(0, QStringLiteral("eqbal1")));
    ASSERT_NE(w, nullptr);
    BalanceDrill& d = w->drill;
    EXPECT_EQ(d.balancelab->caption(), QStringLiteral("Not Balanced"));
    EXPECT_FALSE(d.Command1->isVisibleTo(w));
    EXPECT_EQ(d.reactantCounts[0]->caption(), QStringLiteral("N:  2"));
    EXPECT_EQ(d.productCounts[2]->caption(), QStringLiteral("H:  2"));
    EXPECT_TRUE(d.MMControl1->isOpen());
    EXPECT_FALSE(d.Picture1->isVisibleTo(w));
    // 2, 2, 4, 1 by left clicks: one on NH4NO3 and N2, three on H2O.
    for (int i : {0, 1, 2, 2, 2}) QTest::mouseClick(d.coefficients[i], Qt::LeftButton);
    EXPECT_EQ(d.balancelab->caption(), QStringLiteral("Balanced"));
    EXPECT_TRUE(d.Command1->isVisibleTo(w));
    QTest::mouseClick(d.Command1, Qt::LeftButton);
    EXPECT_TRUE(d.Picture1->isVisibleTo(w));
    EXPECT_GT(d.MMControl1->length(), 1);
    EXPECT_EQ(d.MMControl1->to(), d.MMControl1->length());
    QTest::mouseClick(d.Picture1, Qt::LeftButton);
    EXPECT_FALSE(d.Picture1->isVisibleTo(w));
    // A right click lowers; at 1 it stays and still recounts.
    QTest::mouseClick(d.coefficients[3], Qt::RightButton);
    EXPECT_EQ(d.coefficients[3]->caption(), QStringLiteral("1"));
    QTest::mouseClick(d.coefficients[2], Qt::RightButton);
    EXPECT_EQ(d.coefficients[2]->caption(), QStringLiteral("3"));
    EXPECT_EQ(d.balancelab->caption(), QStringLiteral("Not Balanced"));
    for (int i = 0; i < 12; ++i) QTest::mouseClick(d.coefficients[0], Qt::LeftButton);
    EXPECT_EQ(d.coefficients[0]->caption(), QStringLiteral("10"));

    // The Reactions menu replaces the window; tasks stays disabled; its own item does nothing.
    action(w, "eq1")->trigger();
    EXPECT_EQ(Forms::existing(QStringLiteral("eqbal1")), w);
    action(w, "eq3")->trigger();
    flush();
    EXPECT_EQ(Forms::existing(QStringLiteral("eqbal1")), nullptr);
    auto* w3 = eqbal3::existing();
    ASSERT_NE(w3, nullptr);
    EXPECT_FALSE(tasksEnabled());
    BalanceDrill& d3 = w3->drill;
    EXPECT_EQ(d3.reactantCounts[1]->caption(), QStringLiteral("O:  3"));
    for (int k : {0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3})  // 1,3,2,3 -> 2,6,4,6... first 2,6,4,6
        QTest::mouseClick(d3.coefficients[k], Qt::LeftButton);
    EXPECT_EQ(d3.balancelab->caption(), QStringLiteral("Not Balanced"));  // 3, 6, 4, 6
    QTest::mouseClick(d3.coefficients[0], Qt::RightButton);                // 2, 6, 4, 6
    EXPECT_EQ(d3.balancelab->caption(), QStringLiteral("Balanced"));
    action(w3, "eq2")->trigger();
    flush();
    auto* w2 = eqbal2::existing();
    ASSERT_NE(w2, nullptr);
    EXPECT_EQ(w2->drill.coefficients[0]->caption(), QStringLiteral("1"));
    w2->close();
    flush();
    EXPECT_TRUE(tasksEnabled());
    EXPECT_EQ(eqbal2::existing(), nullptr);
}

TEST_F(DrillWindowTest, IonicCompounds) {
    auto* w = static_cast<ionizer*>(openFromTasks(1, QStringLiteral("ionizer")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->formula->caption(), QStringLiteral("ammonium fluoride"));
    EXPECT_EQ(w->soluble->caption(), QStringLiteral("soluble in water"));
    const int catWidth = w->catpic->width();
    EXPECT_EQ(w->anpic->x(), w->catpic->x() + catWidth);
    QTest::mouseClick(w->options[QStringLiteral("fe3")], Qt::LeftButton);
    QTest::mouseClick(w->options[QStringLiteral("s")], Qt::LeftButton);
    EXPECT_EQ(w->formula->caption(), QStringLiteral("iron(III) sulfide"));
    EXPECT_EQ(w->soluble->caption(), QStringLiteral("reacts with water"));  // Fe3+ and S2- give FeS, S and Fe(OH)3
    EXPECT_EQ(w->anpic->x(), w->catpic->x() + w->catpic->width());
    QTest::mouseClick(w->options[QStringLiteral("po4")], Qt::LeftButton);
    snapshot(w, QStringLiteral("ionizer-FePO4"));
    QTest::mouseClick(w->options[QStringLiteral("al")], Qt::LeftButton);
    QTest::mouseClick(w->options[QStringLiteral("Cl")], Qt::LeftButton);
    EXPECT_EQ(w->formula->caption(), QStringLiteral("aluminum chloride"));
    EXPECT_EQ(w->soluble->caption(), QStringLiteral("soluble in water"));
    EXPECT_TRUE(msgs.empty());
}

TEST_F(DrillWindowTest, EveryFormulaStandsInsideItsFrame) {
    auto* w = static_cast<ionizer*>(openFromTasks(1, QStringLiteral("ionizer")));
    ASSERT_NE(w, nullptr);
    // The grey box around the formula: 2880..4200 by 2160..2520 twips.
    const QRect box(QPoint(twipsToPx(2880), twipsToPx(2160)), QPoint(twipsToPx(4200) - 1, twipsToPx(2520) - 1));
    // The blank columns a picture shows at one side, against its corner's colour.
    const auto blankColumns = [](const QLabel* l, bool right) {
        const QImage img = l->pixmap().toImage();
        const QRgb ground = img.pixel(right ? img.width() - 1 : 0, 0);
        int n = 0;
        for (bool blank = true; blank && n < img.width(); n += blank) {
            const int x = right ? img.width() - 1 - n : n;
            for (int y = 0; y < img.height() && blank; ++y) blank = img.pixel(x, y) == ground;
        }
        return n;
    };
    for (const Ion& c : cations())
        for (const Ion& a : anions()) {
            QTest::mouseClick(w->options[QString::fromLatin1(c.option)], Qt::LeftButton);
            QTest::mouseClick(w->options[QString::fromLatin1(a.option)], Qt::LeftButton);
            const QString pair = QString::fromLatin1(c.name) + QString::fromLatin1(a.name);
            EXPECT_EQ(w->formula->caption(), pair);
            EXPECT_TRUE(box.contains(w->catpic->geometry())) << pair.toStdString();
            EXPECT_TRUE(box.contains(w->anpic->geometry())) << pair.toStdString();
            EXPECT_EQ(w->anpic->x(), w->catpic->x() + w->catpic->width()) << pair.toStdString();
            // One formula, not two words ("FePO4", not "Fe PO4"): at most two blank columns
            // between the cation's letters and the anion's.
            EXPECT_LE(blankColumns(w->catpic, true) + blankColumns(w->anpic, false), 2) << pair.toStdString();
            EXPECT_FALSE(w->soluble->caption().isEmpty()) << pair.toStdString();
        }
    EXPECT_TRUE(msgs.empty());
}

TEST_F(DrillWindowTest, OxidationNumbers) {
    auto* w = static_cast<oxprog*>(openFromTasks(3, QStringLiteral("oxprog")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->eox->caption(), QStringLiteral("   4  "));
    EXPECT_FALSE(w->disc->isVisibleTo(w));
    EXPECT_FALSE(w->chargenumber->isVisibleTo(w));
    EXPECT_FALSE(w->num->isVisibleTo(w));
    // Methane: oxygen down to 0, hydrogen up to 4.
    for (int i = 0; i < 3; ++i) w->SpinButton3_SpinDown();
    w->SpinButton1_SpinUp();
    w->SpinButton1_SpinUp();
    w->SpinButton1_SpinUp();  // stops at 4
    EXPECT_EQ(w->hydrogenCount, 4);
    EXPECT_EQ(w->eox->caption(), QStringLiteral("  -4  "));
    EXPECT_FALSE(w->olabel->isVisibleTo(w));
    EXPECT_FALSE(w->disc->isVisibleTo(w));
    w->SpinButton1_SpinDown();  // H3C is no real species
    EXPECT_TRUE(w->disc->isVisibleTo(w));
    for (int i = 0; i < 6; ++i) w->chargeButton_SpinDown();
    EXPECT_EQ(w->speciesCharge, -3);
    EXPECT_EQ(w->chargenumber->caption(), QStringLiteral("-3"));
    w->elements[QStringLiteral("Lead")]->setValue(true);
    EXPECT_EQ(w->elabel->caption(), QStringLiteral("Pb"));
    EXPECT_FALSE(w->SpinButton1->isVisibleTo(w));
    EXPECT_FALSE(w->hlabel->isVisibleTo(w));
    EXPECT_NEAR(kit::leftTwipsOf(w->oxidlabel), 1480, 15);  // to the nearest pixel
    EXPECT_EQ(w->num->x(), w->elabel->x() + w->elabel->width());
    w->SpinButton3_SpinDown();  // PbO
    EXPECT_EQ(w->eox->caption(), QStringLiteral("   2  "));
    EXPECT_FALSE(w->disc->isVisibleTo(w));
}

TEST_F(DrillWindowTest, SignificantFigures) {
    auto* w = static_cast<sigfigs*>(openFromTasks(7, QStringLiteral("sigfigs")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->signlabel->caption(), QStringLiteral("+"));
    QTest::keyClicks(w->entry1, QStringLiteral("12.11"));
    QTest::keyClicks(w->entry2, QStringLiteral("18.0"));
    QTest::mouseClick(w->Calculate, Qt::LeftButton);
    EXPECT_EQ(w->answerbox->caption(), QStringLiteral("30.1"));
    QTest::mouseClick(w->Multiplication, Qt::LeftButton);
    EXPECT_EQ(w->signlabel->caption(), QStringLiteral("x"));
    w->entry2->setText(QStringLiteral("1,0"));
    QTest::mouseClick(w->Calculate, Qt::LeftButton);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Only numbers, please."));
    EXPECT_EQ(msgs[0].title, QStringLiteral("Invalid Entry"));
    EXPECT_EQ(w->answerbox->caption(), QStringLiteral("30.1"));  // the previous answer stays
    // A number finite as a double but too large for the single-precision values is never
    // held as infinity; the entry is refused: written out it needs far more than ten digits.
    for (const char* big : {"1e39", "3.5e38", "-1e39"}) {
        msgs.clear();
        w->entry1->setText(QString::fromLatin1(big));
        w->entry2->setText(QStringLiteral("2"));
        QTest::mouseClick(w->Calculate, Qt::LeftButton);
        EXPECT_TRUE(std::isfinite(w->firstValue)) << big;
        EXPECT_EQ(w->secondValue, 2.0f);
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].text, QStringLiteral("Written out in full, that number needs more than ten digits."));
    }
    // 25.0 / 0.050 = 500 to two figures: written so that both count, and taken back as an entry.
    msgs.clear();
    QTest::mouseClick(w->Division, Qt::LeftButton);
    w->entry1->setText(QStringLiteral("25.0"));
    w->entry2->setText(QStringLiteral("0.050"));
    QTest::mouseClick(w->Calculate, Qt::LeftButton);
    EXPECT_EQ(w->answerbox->caption(), QStringLiteral("5.0E2"));
    QTest::mouseClick(w->Multiplication, Qt::LeftButton);
    w->entry1->setText(w->answerbox->caption());
    w->entry2->setText(QStringLiteral("2.0"));
    QTest::mouseClick(w->Calculate, Qt::LeftButton);
    EXPECT_EQ(w->answerbox->caption(), QStringLiteral("1.0E3"));
    EXPECT_EQ(w->firstValue, 500.0f);
    EXPECT_TRUE(msgs.empty());
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->answerbox->caption(), QString());
    EXPECT_EQ(w->entry1->text(), QString());
    EXPECT_EQ(w->signlabel->caption(), QStringLiteral("x"));
}

TEST_F(DrillWindowTest, SolutionMaking) {
    auto* w = static_cast<Solutions*>(openFromTasks(4, QStringLiteral("Solutions")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label13->caption(), QString(11, ' '));
    w->Text1->setText(QStringLiteral("K4(Fe(CN)6)"));
    w->conc->setText(QStringLiteral("0.1"));
    QTest::mouseClick(w->calculator, Qt::LeftButton);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("K4[Fe(CN)6] "));
    EXPECT_TRUE(w->grams->caption().endsWith(QStringLiteral(" g of K4[Fe(CN)6] needed for the solution")));
    EXPECT_EQ(w->Label3->caption(), QStringLiteral(" 0.1 mol/L x  .25 L =  .025 mol"));
    // K4[Fe(CN)6]: 4 x 39.0983 + 55.845 + 6 x 12.011 + 6 x 14.007 = 368.346 g/mol (IUPAC weights
    // as the element table holds them give 368.34 to 368.35).
    EXPECT_TRUE(w->Label13->caption().startsWith(QStringLiteral(" 368.3"))) << w->Label13->caption().toStdString();
    const QString before = w->Label4->caption();
    w->Text1->setText(QStringLiteral("Xx2"));
    QTest::mouseClick(w->calculator, Qt::LeftButton);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Invalid Element"));
    EXPECT_EQ(w->Label4->caption(), before);
    w->Text1->setText(QStringLiteral("NaCl"));
    w->conc->setText(QStringLiteral("abc"));
    QTest::mouseClick(w->calculator, Qt::LeftButton);
    EXPECT_EQ(msgs.size(), 2u);
    EXPECT_EQ(w->Label4->caption(), before);
    w->flasks[QStringLiteral("o1000ml")]->setValue(true);
    w->conc->setText(QStringLiteral("2"));
    QTest::mouseClick(w->calculator, Qt::LeftButton);
    EXPECT_EQ(w->Label3->caption(), QStringLiteral(" 2 mol/L x  1 L =  2 mol"));
    EXPECT_TRUE(w->grams->caption().endsWith(QStringLiteral("needed for the solution")));
    // 10 M is beyond the 5.4 M of saturated sodium chloride: the mass is worked out and
    // the note beside it says that no such solution can be made.
    w->conc->setText(QStringLiteral("10"));
    QTest::mouseClick(w->calculator, Qt::LeftButton);
    EXPECT_TRUE(w->grams->caption().contains(QStringLiteral("g of NaCl needed for the solution. Cannot be made: ")))
        << w->grams->caption().toStdString();
    EXPECT_TRUE(w->grams->caption().endsWith(QStringLiteral("36.0 g of NaCl in 100 g, about 5.4 M.")));
}

TEST_F(DrillWindowTest, Molarity) {
    auto* w = static_cast<molarity*>(openFromTasks(5, QStringLiteral("molarity")));
    ASSERT_NE(w, nullptr);
    w->grams->setValue(25);
    EXPECT_EQ(w->nograms->caption(), QStringLiteral("25"));
    w->vol->setText(QStringLiteral("0"));
    QTest::mouseClick(w->Calculate, Qt::LeftButton);
    EXPECT_EQ(w->mol->caption(), QStringLiteral("0"));
    // NaOH, 39.997 g/mol: 25 g in 0.5 L is 1.2501 M, cut to five characters.
    w->text1->setText(QStringLiteral("NaOH"));
    w->vol->setText(QStringLiteral("0.5"));
    QTest::mouseClick(w->Calculate, Qt::LeftButton);
    EXPECT_EQ(w->mol->caption(), QStringLiteral("1.250"));
    w->vol->setText(QStringLiteral("-1"));
    QTest::mouseClick(w->Calculate, Qt::LeftButton);
    EXPECT_EQ(msgs.size(), 1u);
    EXPECT_EQ(w->mol->caption(), QStringLiteral("1.250"));
    // 1 g of water in 100000 L: 1 / (100000 x 18.014) M, with its exponent, read in full.
    w->text1->setText(QStringLiteral("H2O"));
    w->vol->setText(QStringLiteral("100000"));
    w->grams->setValue(1);
    QTest::mouseClick(w->Calculate, Qt::LeftButton);
    EXPECT_EQ(w->mol->caption(), QStringLiteral("5.551E-07"));
    EXPECT_GE(w->mol->contentsRect().width(), w->mol->fontMetrics().horizontalAdvance(w->mol->caption()));
}

TEST_F(DrillWindowTest, DimensionalAnalysisAndQuiz) {
    auto* w = static_cast<diman*>(openFromTasks(6, QStringLiteral("diman")));
    ASSERT_NE(w, nullptr);
    // The title spelled as the menu row that opens the window.
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(shell::kTasksMenu[6].words));
    EXPECT_TRUE(w->Conversion[1]->isVisibleTo(w));
    EXPECT_FALSE(w->Conversion[20]->isVisibleTo(w));
    EXPECT_FALSE(w->Conversion[65]->isVisibleTo(w));
    QTest::mouseClick(w->Conversion[9], Qt::LeftButton);
    snapshot(w, QStringLiteral("diman-one-factor"));
    EXPECT_EQ(w->answer->caption(), QStringLiteral("1000"));
    EXPECT_EQ(w->toplabel->caption(), QStringLiteral("g^ 1"));
    EXPECT_EQ(w->botlabel->caption(), QStringLiteral("kg^ 1"));
    EXPECT_TRUE(w->Line1->isVisibleTo(w));
    EXPECT_NEAR(w->Line1->to().x() - w->Line1->from().x(), twipsToPx(500), 1);
    // Nine factors fill the chain; a tenth only warns.
    for (int i = 0; i < 8; ++i) QTest::mouseClick(w->Conversion[3 + (i % 2)], Qt::LeftButton);
    EXPECT_EQ(w->chain.size(), 9);
    EXPECT_TRUE(w->OperationDup1->isVisibleTo(w));
    EXPECT_EQ(w->OperationDup1->picture(), w->Operation[5]->picture());
    QTest::mouseClick(w->Conversion[3], Qt::LeftButton);
    EXPECT_EQ(w->chain.size(), 9);
    EXPECT_TRUE(w->Warning->isVisibleTo(w));
    QTest::mouseClick(w->Operation[2], Qt::LeftButton);
    EXPECT_FALSE(w->Warning->isVisibleTo(w));
    EXPECT_EQ(w->chain.size(), 8);
    EXPECT_EQ(w->chain.at(2), 4);
    // The group options keep the chain.
    const QString answer = w->answer->caption();
    w->OptDensityVolume->setValue(true);
    EXPECT_TRUE(w->Conversion[40]->isVisibleTo(w));
    EXPECT_FALSE(w->Conversion[1]->isVisibleTo(w));
    EXPECT_EQ(w->answer->caption(), answer);

    // The molar-mass factors come from the element table's weights: 1 L of 0.246 M NiCl2
    // at 58.6934 + 2 x 35.45 = 129.59 g/mol is 0.246 x 129.59 = 31.87914 g.
    w->OptMolarityMW->setValue(true);
    for (int slot = w->chain.size(); slot >= 1; --slot) QTest::mouseClick(w->Operation[slot], Qt::LeftButton);
    EXPECT_EQ(w->chain.size(), 0);
    QTest::mouseClick(w->Conversion[20], Qt::LeftButton);
    QTest::mouseClick(w->Conversion[26], Qt::LeftButton);
    EXPECT_EQ(w->answer->caption(), QStringLiteral("31.87914"));
    EXPECT_EQ(w->toplabel->caption(), QStringLiteral("g^ 1"));
    EXPECT_EQ(w->botlabel->caption(), QStringLiteral("L^ 1"));

    // A quiz: 5 km, then 1000 m / 1 km and 1E9 nm / 1 m.
    QAction* item = action(w, "Quiz_Example1");
    ASSERT_NE(item, nullptr);
    item->trigger();
    quiz* q = quiz::existing();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Question->caption(), QStringLiteral("How many nm are in 5 km?"));
    EXPECT_EQ(w->chain.size(), 1);
    EXPECT_EQ(w->answer->caption(), QStringLiteral("5"));
    EXPECT_EQ(w->normlabel->caption(), QStringLiteral("km^ 1"));
    // The unit stands a blank after the number: "5 km", not "5km".
    {
        const QImage shot = w->grab().toImage();
        const auto number = painted::inkSpan(shot, w->answer, w);
        const auto unit = painted::inkSpan(shot, w->normlabel, w);
        ASSERT_TRUE(number.first <= number.second && unit.first <= unit.second);
        EXPECT_GE(unit.first - number.second - 1, QFontMetrics(w->answer->font()).horizontalAdvance(QLatin1Char(' ')));
    }
    w->OptLengthMass->setValue(true);
    QTest::mouseClick(w->Conversion[7], Qt::LeftButton);
    QTest::mouseClick(w->Conversion[1], Qt::LeftButton);
    EXPECT_EQ(w->answer->caption(), QStringLiteral("5E+12"));
    EXPECT_EQ(w->normlabel->caption(), QStringLiteral("nm^ 1"));
    EXPECT_FALSE(w->Line1->isVisibleTo(w));
    // Three more factors of 1E9 nm / 1 m would leave single precision: the fourth is refused.
    QTest::mouseClick(w->Conversion[1], Qt::LeftButton);
    QTest::mouseClick(w->Conversion[1], Qt::LeftButton);
    QTest::mouseClick(w->Conversion[1], Qt::LeftButton);
    EXPECT_EQ(msgs.size(), 1u);
    EXPECT_EQ(w->chain.size(), 5);
    // Removing slot 1 leaves the rest of the chain.
    while (w->chain.size() > 0) QTest::mouseClick(w->Operation[1], Qt::LeftButton);
    EXPECT_EQ(w->answer->caption(), QStringLiteral("0"));
    EXPECT_FALSE(w->Directions->isVisibleTo(w));
    EXPECT_EQ(w->toplabel->caption(), QString());

    w->close();
    flush();
    EXPECT_EQ(quiz::existing(), nullptr);
    EXPECT_TRUE(tasksEnabled());
}

TEST_F(DrillWindowTest, MissingDataKeepsTheWindowClosedAndTheMenuUsable) {
    // A data folder with only the menu's art and a short symbol table (105 of 106 symbols).
    DataFolder data;
    ASSERT_TRUE(data.copy({"ZVpicts/menus/tasks.png"}));
    ASSERT_TRUE(data.write(QStringLiteral("dtxt/atsym.dt"), QByteArray("\"X\"\r\n").repeated(105)));
    data.use();
    const struct { int index; const char* name; const char* file; } drills[] = {
        {0, "eqbal1", "nh4no3.png"}, {1, "ionizer", "Image1.bmp"}, {4, "Solutions", "atsym.dt"}, {5, "molarity", "atsym.dt"}};
    for (const auto& d : drills) {
        msgs.clear();
        auto* t = static_cast<shell::PictureMenu*>(Forms::show(QStringLiteral("tasks")));
        ASSERT_NE(t, nullptr);
        t->menuselect_Click(d.index);
        flush();
        EXPECT_EQ(Forms::existing(QString::fromLatin1(d.name)), nullptr) << d.name;
        EXPECT_TRUE(t->isEnabled()) << d.name;
        ASSERT_FALSE(msgs.empty()) << d.name;
        EXPECT_TRUE(msgs[0].text.contains(QString::fromLatin1(d.file), Qt::CaseInsensitive)) << msgs[0].text.toStdString();
    }
}

} // namespace
