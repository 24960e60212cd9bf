// The organic windows driven headless: what each shows at opening, its handlers against
// the tables, and the ways back to the Organic menu.
#include "organic/conanal.h"
#include "core/datapaths.h"
#include "platform/form.h"
#include "organic/heat.h"
#include "organic/huckel.h"
#include "platform/images.h"
#include "shell/instructions.h"
#include "organic/markov.h"
#include "organic/molstruct.h"
#include "platform/messages.h"
#include "platform/plotmarks.h"
#include "organic/model/organicmodel.h"
#include "organic/organicph.h"
#include "organic/orgbp.h"
#include "organic/organicpictures.h"
#include "shell/picturemenu.h"
#include "shell/shared.h"
#include "testing/axisreading.h"
#include "testing/painted.h"
#include "testing/plotcheck.h"
#include "testing/windowtest.h"
#include "core/palette.h"
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <set>

using namespace zv;
using namespace zv::organic;

namespace zv::organic { void registerWindows(); }

namespace {

struct OrganicWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerWindows); }
    // The Organic menu disabled, as while one of its windows is open.
    static void menuDisabled() {
        Form* m = Forms::show(QStringLiteral("Organic"));
        ASSERT_NE(m, nullptr);
        m->setEnabled(false);
    }
    template <class T> static T* open() {
        T* w = T::show();
        EXPECT_NE(w, nullptr);
        flush();
        return w;
    }
    static QColor centre(PictureBox* p, double x, double y) { return p->colorAt(x, y); }
};

// Every caption, option and value of every window, as it opens: its text colour against the
// colour really painted behind it reads at 4.5:1 or more.
TEST_F(OrganicWindowTest, EveryCaptionReadsWhereItIsPainted) {
    auto check = [](Form* w) {
        ASSERT_TRUE(w);
        flush();
        const auto faint = painted::faintCaptions(w);
        EXPECT_TRUE(faint.empty()) << w->objectName().toStdString() << "\n" << painted::describe(faint);
        w->close();
        flush();
    };
    menuDisabled();
    check(open<orgbp>());
    check(open<markov>());
    check(open<Organicph>());
    check(open<huckel>());
    check(open<conanal>());
    check(open<heat>());
    check(open<molstruct>());
}

TEST_F(OrganicWindowTest, EveryPictureAnyWindowAsksForExists) {
    std::set<QString> names;
    for (int b = 0; b < acidity::kGroups; ++b)
        for (int s = 0; s < acidity::kSubstituents; ++s)
            if (acidity::fits(b, s)) {
                names.insert(acidity::structurePicture(b, s));
                names.insert(acidity::windowPicture(b, s));
            }
    for (int a = 0; a < boiling::kAlkyls; ++a)
        for (int g = 0; g < boiling::kGroups; ++g) names.insert(boiling::picture(a, g));
    for (int i = 0; i < hydrogenation::kAlkenes; ++i) names.insert(QString::fromLatin1(hydrogenation::alkene(i).picture));
    for (auto m : {conformation::Molecule::Ethane, conformation::Molecule::Butane, conformation::Molecule::Cyclohexane})
        for (int a = 0; a <= 420; a += 60) {
            names.insert(conformation::step(m, a).picture);
        }
    for (int b = 0; b < 5; ++b) {
        names.insert(markovnikov::basePicture(b));
        names.insert(markovnikov::reagentPicture(b));
        for (int r = 0; r < 5; ++r) names.insert(markovnikov::productPicture(b, r));
    }
    EXPECT_EQ(names.size(), 42u + 70 + 12 + 17 + 35);
    for (const QString& n : names) {
        const QImage img = readPicture(QStringLiteral("ZVpicts\\") + n + QStringLiteral(".bmp"));
        EXPECT_FALSE(img.isNull()) << n.toStdString();
    }
}

TEST_F(OrganicWindowTest, HuckelBenzeneLevelsAndStepping) {
    menuDisabled();
    huckel* w = open<huckel>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Cnum->caption(), QStringLiteral("4"));
    EXPECT_EQ(w->currentMO, -1);
    // No energy axis before there are levels to read on it.
    EXPECT_FALSE(w->energyUnit->isVisible());
    EXPECT_TRUE(w->orbout->ticks().empty());
    // The red counts read on the grey they are painted on, still red.
    for (Label* count : {w->Cnum, w->Hnum}) {
        const painted::TextOnGround p = painted::textPastIndicator(count);
        EXPECT_GE(p.ratio, 4.5) << count->objectName().toStdString();
        EXPECT_EQ(p.ink.hue(), 0);
    }
    w->cyclic->setValue(true);
    EXPECT_EQ(w->Hnum->caption(), QStringLiteral("4"));
    w->Cincrease_Click();
    w->Cincrease_Click();
    EXPECT_EQ(w->Cnum->caption(), QStringLiteral("6"));
    EXPECT_EQ(w->Hnum->caption(), QStringLiteral("6"));
    QTest::mouseClick(w->recalc, Qt::LeftButton);
    snapshot(w, QStringLiteral("huckel-benzene"));
    expectReadable(w);
    EXPECT_EQ(w->currentMO, 0);
    EXPECT_EQ(w->CycleMO->text(), QStringLiteral("MO #0"));
    EXPECT_EQ(w->topE->caption(), QStringLiteral("80.20"));
    EXPECT_EQ(w->botE->caption(), QStringLiteral("-418.20"));
    // The diagram's ends are read as an axis: each number stands level with the row its
    // value is drawn on, the kit's room inside the frame, at a tick of its own drawn from
    // the frame inward, left of the frame; the unit between the two numbers.
    {
        const hmo::Range r = hmo::levelRange(w->eigenvalues.data(), 6);
        EXPECT_NEAR(w->orbout->toPixel(0, r.hi).y(), kPlotRoom, 1e-9);
        EXPECT_NEAR(w->orbout->toPixel(0, r.lo).y(), w->orbout->innerHeight() - kPlotRoom, 1e-9);
        painted::expectNumbersAtValues(w, w->orbout, {{w->topE, r.hi}, {w->botE, r.lo}}, false);
        std::vector<double> ticks;
        for (const PictureBox::AxisTick& t : w->orbout->ticks()) ticks.push_back(t.value);
        EXPECT_EQ(ticks, (std::vector<double>{r.hi, r.lo}));
        const QImage shot = w->grab().toImage();
        for (Label* number : {w->topE, w->botE}) {
            const auto [first, last] = painted::inkSpan(shot, number, w);
            ASSERT_LE(first, last);
            EXPECT_LT(last, w->orbout->mapTo(w, QPoint(0, 0)).x() - 1) << number->caption().toStdString();
        }
        ASSERT_NE(w->energyUnit, nullptr);
        EXPECT_EQ(w->energyUnit->caption(), QStringLiteral("kJ/mol"));
        EXPECT_TRUE(w->energyUnit->isVisible());
        EXPECT_GT(w->energyUnit->y(), w->topE->geometry().bottom());
        EXPECT_LT(w->energyUnit->geometry().bottom(), w->botE->y());
    }
    const double expected[] = {-347, -258, -258, -80, -80, 9};
    for (int m = 0; m < 6; ++m) EXPECT_NEAR(w->eigenvalues[m], expected[m], 1e-9);
    EXPECT_EQ(w->degenerate[1], 1);
    EXPECT_EQ(w->degenerate[3], 1);
    // The lowest level is drawn highlighted in the centre; the degenerate pair side by side.
    EXPECT_EQ(w->orbout->colorAt(0, -347), QColor(0, 0, 255));
    EXPECT_EQ(w->orbout->colorAt(-1, -258), QColor(0, 0, 0));
    EXPECT_EQ(w->orbout->colorAt(1, -258), QColor(0, 0, 0));
    // Right button from orbital 0 wraps to 5; six left presses come back.
    QTest::mouseClick(w->CycleMO, Qt::RightButton);
    EXPECT_EQ(w->currentMO, 5);
    EXPECT_EQ(w->CycleMO->text(), QStringLiteral("MO #5"));
    for (int i = 0; i < 6; ++i) QTest::mouseClick(w->CycleMO, Qt::LeftButton);
    EXPECT_EQ(w->currentMO, 5);
    QTest::mouseClick(w->CycleMO, Qt::MiddleButton);
    EXPECT_EQ(w->currentMO, 5);
    // Orbital 0 of benzene: all upper lobes blue (every coefficient one sign, up to the
    // solver's sign) at radius 1/sqrt(6) over each carbon.
    w->CycleMO_MouseDown(1);
    ASSERT_EQ(w->currentMO, 0);
    const double r = 1 / std::sqrt(6.0);
    const QColor upper = w->MOpic->colorAt(2, 0 + r * 1.2);
    for (int k = 0; k < 6; ++k) {
        const hmo::Point p = hmo::carbon(k, 6, true);
        EXPECT_EQ(w->MOpic->colorAt(p.x, p.y + r), upper) << k;
    }
}

// No orbital's lobes are cut by the picture's frame: for short chains the end carbons carry
// the largest coefficients (allyl's 0.71, butadiene's 0.60), and a ring's lobes rise highest.
TEST_F(OrganicWindowTest, HuckelLobesStayInsideThePicture) {
    menuDisabled();
    huckel* w = open<huckel>();
    ASSERT_TRUE(w);
    const auto edgeClear = [w] {
        const QImage& img = w->MOpic->image();
        const QRgb back = w->MOpic->background().rgb();
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, 0) != back || img.pixel(x, img.height() - 1) != back) return false;
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(0, y) != back || img.pixel(img.width() - 1, y) != back) return false;
        return true;
    };
    struct Case { int carbons; bool ring; };
    for (const Case& c : {Case{3, false}, Case{4, false}, Case{5, false}, Case{3, true}, Case{4, true}}) {
        w->Linear->setValue(!c.ring);
        w->cyclic->setValue(c.ring);
        while (w->Cnum->caption().toInt() > c.carbons) w->Cdecrease_Click();
        while (w->Cnum->caption().toInt() < c.carbons) w->Cincrease_Click();
        w->recalc_Click();
        for (int mo = 0; mo < c.carbons; ++mo) {
            EXPECT_TRUE(edgeClear()) << c.carbons << (c.ring ? " ring" : " chain") << ", MO #" << w->currentMO;
            w->CycleMO_MouseDown(1);
        }
    }
}

// Both pictures stand white on the window's grey, framed on all four sides: the middle of
// each edge stands out from the white inside (a sunken frame's light lower and right edges
// would be white on white and leave the pictures half-framed).
TEST_F(OrganicWindowTest, HuckelPicturesAreFramedOnAllFourSides) {
    menuDisabled();
    huckel* w = open<huckel>();
    ASSERT_TRUE(w);
    const QImage img = w->grab().toImage();
    for (PictureBox* box : {w->orbout, w->MOpic}) {
        const QRect r(box->mapTo(w, QPoint(0, 0)), box->size());
        for (const QPoint edge : {QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom()),
                                  QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y())})
            EXPECT_GE(contrastRatio(img.pixelColor(edge), box->background()), 1.5)
                << box->objectName().toStdString() << " at " << edge.x() << ", " << edge.y();
    }
}

TEST_F(OrganicWindowTest, HuckelBeforeAnyCalculationAndBadParameters) {
    menuDisabled();
    huckel* w = open<huckel>();
    ASSERT_TRUE(w);
    // Stepping before a calculation: all levels 0, a fixed range, no nan.
    QTest::mouseClick(w->CycleMO, Qt::LeftButton);
    EXPECT_EQ(w->currentMO, 0);
    EXPECT_EQ(w->topE->caption(), QStringLiteral("10.00"));
    EXPECT_EQ(w->botE->caption(), QStringLiteral("-10.00"));
    QTest::mouseClick(w->recalc, Qt::LeftButton);
    const double butadiene[] = {-313.005, -224.005, -113.995, -24.995};
    for (int m = 0; m < 4; ++m) EXPECT_NEAR(w->eigenvalues[m], butadiene[m], 0.001);
    EXPECT_EQ(w->topE->caption(), QStringLiteral("32.61"));
    // A huge beta is refused by name and the results stay.
    w->beta->setText(QStringLiteral("1e308"));
    msgs.clear();
    w->recalc_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains(QStringLiteral("beta")));
    EXPECT_NEAR(w->eigenvalues[0], -313.005, 0.001);
    // Junk counts as 0: beta = gamma = 0 gives four levels at alpha.
    w->beta->setText(QStringLiteral("junk"));
    w->recalc_Click();
    for (int m = 0; m < 4; ++m) EXPECT_DOUBLE_EQ(w->eigenvalues[m], -169);
    EXPECT_EQ(w->topE->caption(), QStringLiteral("-159.00"));
    // n raised to 120 without a calculation: drawing stays inside the arrays.
    // The formula's parts follow one another, each wide enough for its text: C10H12 reads
    // as such, and C120H122 still stands clear of the level diagram.
    auto formulaReads = [w](int n) {
        const Label* parts[] = {w->Label5, w->Cnum, w->Label7, w->Hnum};
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(parts[i]->width(), QFontMetrics(parts[i]->font()).horizontalAdvance(parts[i]->caption())) << n;
            if (i > 0) {
                EXPECT_GE(parts[i]->x(), parts[i - 1]->x() + parts[i - 1]->width()) << n;
            }
        }
        EXPECT_LE(w->Hnum->x() + w->Hnum->width(), w->orbout->x()) << n;
        EXPECT_GT(w->Cnum->y(), w->Label5->y()) << n;  // the counts sit lower, as subscripts
    };
    for (int i = 0; i < 6; ++i) w->Cincrease_Click();
    EXPECT_EQ(w->Cnum->caption(), QStringLiteral("10"));
    formulaReads(10);
    for (int i = 0; i < 130; ++i) w->Cincrease_Click();
    EXPECT_EQ(w->Cnum->caption(), QStringLiteral("120"));
    EXPECT_EQ(w->Hnum->caption(), QStringLiteral("122"));
    formulaReads(120);
    w->CycleMO_MouseDown(2);
    EXPECT_EQ(w->currentMO, 119);
    for (int i = 0; i < 130; ++i) w->Cdecrease_Click();
    EXPECT_EQ(w->Cnum->caption(), QStringLiteral("3"));
}

TEST_F(OrganicWindowTest, HuckelExitsBothWays) {
    for (bool viaMenu : {true, false}) {
        menuDisabled();
        huckel* w = open<huckel>();
        ASSERT_TRUE(w);
        molstruct::show();
        if (viaMenu) w->tools.mnuExit->trigger();
        else w->close();
        flush();
        EXPECT_EQ(huckel::existing(), nullptr);
        EXPECT_EQ(molstruct::existing(), nullptr);
        ASSERT_NE(Forms::existing(QStringLiteral("Organic")), nullptr);
        EXPECT_TRUE(Forms::existing(QStringLiteral("Organic"))->isEnabled());
    }
}

// Every compound submitted has its own mark, at its own place, however near another of its
// group stands (isopropylamine 4 px over trimethylamine, o-anisic acid 5 px from
// o-chlorobenzoic acid): only where another compound's mark holds its very pixel (ethylamine
// on dimethylamine, both 45.09 g/mol) does that one stand for it, and the same compound
// submitted again adds none. The plot check finds nothing.
TEST_F(OrganicWindowTest, EveryCompoundSubmittedHasItsOwnMark) {
    menuDisabled();
    Organicph* w = open<Organicph>();
    ASSERT_TRUE(w);
    w->plot_Click();
    w->cgraph_Click();
    for (int g = 0; g < acidity::kGroups; ++g) {
        w->b_Click(g);
        for (int s = 0; s < acidity::kSubstituents; ++s) {
            if (!acidity::fits(g, s)) continue;
            const acidity::Compound& c = *acidity::compound(g, s);
            w->s_Click(s);
            const MarkPlace place = placeMark(w->plot2, c.molecularWeight, acidity::pH(c), w->groupShape(g));
            for (int again = 0; again < 2; ++again) w->submit_Click();
            const auto& marks = w->plot2->plottedMarks();
            EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [&](const PictureBox::PlottedMark& m) {
                          return m.middle == place.middle && m.shape == place.shape && m.colour == w->legendColour(g);
                      }), 1)
                << c.name;
        }
    }
    flush();
    for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
}

TEST_F(OrganicWindowTest, AcidityBuildsSubmitsAndViews) {
    menuDisabled();
    Organicph* w = open<Organicph>();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->view->isEnabled());
    EXPECT_FALSE(w->plot2->isVisible());
    EXPECT_EQ(w->nam->caption(), QStringLiteral("Ethylamine"));
    for (auto* s : w->s) EXPECT_FALSE(s->isChecked());
    // Submit before any choice: ammonia, plotted at its molecular weight 17.03.
    w->submit_Click();
    EXPECT_EQ(w->answer->caption(), QStringLiteral("11.62"));
    EXPECT_EQ(w->nam->caption(), QStringLiteral("Ammonia"));
    EXPECT_TRUE(w->view->isEnabled());
    EXPECT_NEAR(w->totalMass, 17.031, 1e-6);
    // The outline, radius 1.5 in x units, right of the centre (17.03, 11.62).
    EXPECT_EQ(w->plot2->colorAt(17.031 + 1.5, 11.624), QColor(0, 0, 128));

    // pH from the pKa by the quadratic (see the model test); weight from the formula.
    struct Case { int b, s; const char* pH; const char* name; double mass; };
    const Case cases[] = {{0, 8, "12.33", "Methylamine", 31.058},             // CH5N
                          {0, 9, "12.36", "Dimethylamine", 45.085},           // C2H7N
                          {1, 1, "1.46", "o-Chloro-benzene carboxylic acid", 156.565},
                          {1, 5, "2.05", "o-Anisic acid (2-methoxybenzoic acid)", 152.149},  // C8H8O3
                          {2, 3, "1.44", "Chloroacetic acid", 94.494},        // C2H3ClO2
                          {2, 13, "2.44", "Propanoic acid", 74.079}};         // C3H6O2
    for (const Case& c : cases) {
        w->b[c.b]->setValue(true);
        w->s[c.s]->setValue(true);
        w->submit_Click();
        EXPECT_EQ(w->answer->caption(), QString::fromLatin1(c.pH));
        EXPECT_EQ(w->nam->caption(), QString::fromLatin1(c.name));
        EXPECT_NEAR(w->totalMass, c.mass, 1e-6);
        expectReadable(w);  // the longer names wrap whole inside their label
    }
    // Benzoic acid enables exactly its six substituents.
    w->b[1]->setValue(true);
    for (int i = 0; i < acidity::kSubstituents; ++i)
        EXPECT_EQ(w->s[i]->isEnabled(), (i == 0 || i == 1 || i == 2 || i == 5 || i == 6 || i == 8)) << i;
    // Propanoic's CH3CH2 (13) was chosen: it does not fit benzoic acid, so it is cleared.
    EXPECT_FALSE(w->s[13]->isChecked());
    msgs.clear();
    w->submit_Click();
    EXPECT_EQ(msgs.size(), 1u);
    EXPECT_EQ(w->nam->caption(), QStringLiteral("Propanoic acid"));
    // Show Graph, the legend colours; Hide Graph brings the structure back.
    w->s[6]->setValue(true);
    w->plot_Click();
    EXPECT_TRUE(w->plot2->isVisible());
    EXPECT_FALSE(w->dot->isVisible());
    // The legend: green darkened (its hue kept) until it reads on the frame's grey.
    const QColor green = w->b[1]->palette().color(QPalette::WindowText);
    EXPECT_EQ(green.hue(), 120);
    EXPECT_EQ(w->b[0]->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // Measured where they are painted, on the group box's own grey.
    for (int i = 0; i < acidity::kGroups; ++i) EXPECT_GE(painted::textPastIndicator(w->b[i]).ratio, 4.5) << i;
    EXPECT_EQ(w->answer->caption(), QStringLiteral("1.10"));  // o-nitrobenzoic acid, pKa 2.17
    // Each point in its group's caption colour, which reads on the white plot too, and in its
    // group's one mark, the one the sample after its option shows with the legend. The
    // heaviest compound's, 167.12 g/mol, stands whole inside the plot, where it belongs, not
    // as an edge triangle.
    EXPECT_NEAR(w->totalMass, 167.120, 1e-6);  // C7H5NO4
    ASSERT_FALSE(w->plot2->plottedMarks().empty());
    const MarkShape groupMark[] = {MarkShape::PlusLine, MarkShape::CrossLine, MarkShape::DottedDiamond};
    for (int i = 0; i < acidity::kGroups; ++i) {
        const MarkSample* sample = w->sample[size_t(i)];
        ASSERT_NE(sample, nullptr);
        EXPECT_TRUE(sample->isVisible()) << i;
        EXPECT_EQ(sample->shape(), groupMark[i]) << i;
        EXPECT_EQ(sample->colour(), w->b[i]->palette().color(QPalette::WindowText)) << i;
        EXPECT_GT(sample->x(), w->b[i]->geometry().right()) << i;
        EXPECT_LE(sample->geometry().right(), w->Frame1->width() - 8) << i;
        EXPECT_LE(w->b[i]->fontMetrics().horizontalAdvance(w->b[i]->text()) + 20, w->b[i]->width()) << i;
    }
    std::set<int> groupsSeen;
    for (const PictureBox::PlottedMark& m : w->plot2->plottedMarks())
        for (int i = 0; i < acidity::kGroups; ++i)
            if (m.colour == w->sample[size_t(i)]->colour()) {
                EXPECT_EQ(m.shape, groupMark[i]) << m.x;
                groupsSeen.insert(i);
            }
    EXPECT_EQ(groupsSeen.size(), 3u);
    flush();
    for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
    const PictureBox::PlottedMark& heaviest = w->plot2->plottedMarks().back();
    EXPECT_EQ(heaviest.shape, MarkShape::CrossLine);
    EXPECT_EQ(heaviest.colour, w->b[1]->palette().color(QPalette::WindowText));
    EXPECT_GE(zv::contrastRatio(heaviest.colour, w->plot2->background()), 3.0);
    EXPECT_NEAR(heaviest.middle.x() + 0.5, w->plot2->toPixel(w->totalMass, 0).x(), 1);
    EXPECT_EQ(w->plot2->colorAt(w->totalMass, acidity::pH(*acidity::compound(1, 6))), heaviest.colour);
    snapshot(w, QStringLiteral("Organicph-graph"));
    expectReadable(w);
    // A tick at each number of both axes, with the points, and after Clear Graph.
    painted::expectTickAtEveryNumber(w->plot2);
    w->cgraph_Click();
    EXPECT_TRUE(w->plot2->plottedMarks().empty());
    painted::expectTickAtEveryNumber(w->plot2);
    w->hgraph_Click();
    EXPECT_FALSE(w->plot2->isVisible());
    EXPECT_TRUE(w->dot->isVisible());
    for (const MarkSample* sample : w->sample) EXPECT_FALSE(sample->isVisible());  // with the legend
    // View opens the structure window with the second picture; twice shows one window.
    w->view_Click();
    w->view_Click();
    ASSERT_NE(molstruct::existing(), nullptr);
    EXPECT_FALSE(molstruct::existing()->molecular->pixmap().isNull());
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(molstruct::existing(), nullptr);
    EXPECT_EQ(Organicph::existing(), nullptr);
}

TEST_F(OrganicWindowTest, BoilingPointsOpenOnMethaneAndPlot) {
    menuDisabled();
    orgbp* w = open<orgbp>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->bpointout->caption(), QStringLiteral("-161 \u00b0C"));
    EXPECT_TRUE(w->alkyl[0]->isChecked());
    EXPECT_TRUE(w->group[0]->isChecked());
    // The focus picked Methyl once more: a magenta disc over the red one, magenta darkened
    // (its hue kept) until it reads on the window and on the white graph.
    const QColor window = w->client()->palette().color(QPalette::Window);
    const QColor magenta = w->Graph->penColor;
    EXPECT_EQ(magenta.hue(), QColor(255, 0, 255).hue());
    EXPECT_GE(zv::contrastRatio(magenta, window), 4.5);
    EXPECT_EQ(w->Graph->colorAt(16.043, -161), magenta);
    // Every caption reads on its background, in its option's hue.
    for (int a = 0; a < boiling::kAlkyls; ++a) {
        const QColor c = w->alkyl[a]->palette().color(QPalette::WindowText);
        EXPECT_GE(zv::contrastRatio(c, window), 4.5) << a;
        EXPECT_EQ(c.hue(), paletteColor(boiling::alkylColour(a)).hue()) << a;
    }
    for (int g = 0; g < boiling::kGroups; ++g)
        EXPECT_GE(zv::contrastRatio(w->group[g]->palette().color(QPalette::WindowText), window), 4.5) << g;
    // Measured on the painted pixels: the group boxes are a shade darker than the window.
    for (OptionButton* o : w->alkyl) EXPECT_GE(painted::textPastIndicator(o).ratio, 4.5) << o->objectName().toStdString();
    for (OptionButton* o : w->group) EXPECT_GE(painted::textPastIndicator(o).ratio, 4.5) << o->objectName().toStdString();
    // The series of each list stay apart: sec-butyl's yellow and hexyl's olive (and the
    // hydroxyl's yellow and iodine's olive) would darken to the same dark yellow.
    for (int a = 0; a < boiling::kAlkyls; ++a)
        for (int b = a + 1; b < boiling::kAlkyls; ++b)
            EXPECT_TRUE(seriesApart(w->seriesColour(boiling::alkylColour(a)), w->seriesColour(boiling::alkylColour(b))))
                << a << " " << b;
    for (int g = 0; g < boiling::kGroups; ++g)
        for (int h = g + 1; h < boiling::kGroups; ++h)
            EXPECT_TRUE(seriesApart(w->seriesColour(boiling::groupColour(g)), w->seriesColour(boiling::groupColour(h))))
                << g << " " << h;
    w->alkyl[9]->setValue(true);
    w->group[4]->setValue(true);
    EXPECT_EQ(w->bpointout->caption(), QStringLiteral(" 181 \u00b0C"));
    const QColor olive = w->Graph->penColor;
    EXPECT_EQ(olive.hue(), QColor(128, 128, 0).hue());
    EXPECT_TRUE(drawnNear(w->Graph, 212.074, 181, olive, 3));  // hexyl iodide, C6H13I
    w->alkyl[0]->setValue(true);
    EXPECT_EQ(w->bpointout->caption(), QStringLiteral(" 42 \u00b0C"));
    EXPECT_EQ(w->Graph->colorAt(141.939, 42), magenta);  // methyl iodide, CH3I
    w->reset_Click();
    EXPECT_EQ(w->Graph->colorAt(141.939, 42), w->Graph->background());
    EXPECT_EQ(w->bpointout->caption(), QStringLiteral(" 42 \u00b0C"));
    // Show Labels, then every alkane: each name drawn once, none over another or a disc.
    w->Show_Labels->setValue(true);
    w->group[0]->setValue(true);
    for (int a = 0; a < boiling::kAlkyls; ++a) w->alkyl[a]->setValue(true);
    // Propane and isopropyl-H, butane and sec-butyl-H, isobutyl-H and tert-butyl-H are the
    // same compounds at the same place: seven names for ten picks.
    std::set<QString> names;
    for (int a = 0; a < boiling::kAlkyls; ++a) names.insert(boiling::name(a, 0));
    EXPECT_EQ(names.size(), 7u);
    snapshot(w, QStringLiteral("orgbp-alkanes"));
    expectReadable(w);
    {
        // Every compound picked both ways, group last and alkyl last: each point in the mark
        // of the option picked last, the one the samples after that colour's options show;
        // every mark in sight, read off the painted window. The graph is a scatter of
        // compounds, no series along a line that the kit could space marks along: with all
        // seventy on it, compounds of one colour a few pixels apart (isomers in one column,
        // neighbours in weight and boiling point) overlap, which the plot check finds and this
        // test leaves aside.
        const auto checkPlot = [&] {
            for (const ReadingFault& f : plotFaults(w))
                if (!describe(f).contains(QStringLiteral("marks of one series")))
                    ADD_FAILURE() << describe(f).toStdString();
        };
        w->Show_Labels->setValue(false);
        w->reset_Click();
        for (int g = 0; g < boiling::kGroups; ++g)
            for (int a = 0; a < boiling::kAlkyls; ++a) {
                w->a_Click(a);
                w->f_Click(g);
                const PictureBox::PlottedMark& m = w->Graph->plottedMarks().back();
                EXPECT_EQ(m.shape, orgbp::seriesShape(boiling::groupColour(g))) << a << " " << g;
                EXPECT_EQ(m.colour, w->seriesColour(boiling::groupColour(g)));
            }
        flush();
        checkPlot();
        w->reset_Click();
        for (int a = 0; a < boiling::kAlkyls; ++a)
            for (int g = 0; g < boiling::kGroups; ++g) {
                w->f_Click(g);
                w->a_Click(a);
                EXPECT_EQ(w->Graph->plottedMarks().back().shape, orgbp::seriesShape(boiling::alkylColour(a)));
            }
        flush();
        checkPlot();
        snapshot(w, QStringLiteral("orgbp-every-compound"));
        // The samples: after their options, on their rows, inside their frames, in their
        // colour's mark; the options' captions whole.
        const auto after = [&](OptionButton* o, MarkSample* s, QGroupBox* frame, int colour) {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->parentWidget(), frame);
            EXPECT_EQ(s->shape(), orgbp::seriesShape(colour));
            EXPECT_EQ(s->colour(), w->seriesColour(colour));
            EXPECT_GT(s->x(), o->geometry().right()) << o->objectName().toStdString();
            EXPECT_EQ(s->geometry().center().y(), o->geometry().center().y());
            EXPECT_LE(s->geometry().right(), frame->width() - 4);
            EXPECT_LE(o->fontMetrics().horizontalAdvance(o->text()) + 20, o->width()) << o->objectName().toStdString();
        };
        for (int a = 0; a < boiling::kAlkyls; ++a)
            after(w->alkyl[a], w->alkylSample[size_t(a)], w->AlkylFrame, boiling::alkylColour(a));
        for (int g = 0; g < boiling::kGroups; ++g)
            after(w->group[g], w->groupSample[size_t(g)], w->FunctionFrame, boiling::groupColour(g));
        // The alkyl frame, widened to the left, stays 8 pixels in from the window's side
        // and clear of the functional groups' frame.
        EXPECT_GE(w->AlkylFrame->x(), 8);
        EXPECT_LT(w->AlkylFrame->geometry().right(), w->FunctionFrame->x());
    }
    w->close();
    flush();
    EXPECT_EQ(orgbp::existing(), nullptr);
    EXPECT_TRUE(Forms::existing(QStringLiteral("Organic"))->isEnabled());
}

// Both ways back show the menu again, even a hidden one, and close the instructions and the
// structure picture with the window.
TEST_F(OrganicWindowTest, HeatExitsBothWays) {
    for (bool viaMenu : {true, false}) {
        menuDisabled();
        Forms::existing(QStringLiteral("Organic"))->hide();
        heat* w = open<heat>();
        ASSERT_TRUE(w);
        molstruct::show();
        w->tools.instruct->trigger();
        flush();
        ASSERT_NE(shell::Instructions::existing(), nullptr);
        if (viaMenu) w->tools.mnuExit->trigger();
        else w->close();
        flush();
        EXPECT_EQ(heat::existing(), nullptr) << viaMenu;
        EXPECT_EQ(molstruct::existing(), nullptr) << viaMenu;
        EXPECT_EQ(shell::Instructions::existing(), nullptr) << viaMenu;
        Form* menu = Forms::existing(QStringLiteral("Organic"));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible()) << viaMenu;
        EXPECT_TRUE(menu->isEnabled()) << viaMenu;
    }
}

TEST_F(OrganicWindowTest, HeatOpensOnEthyleneAndPlotsEveryAlkene) {
    menuDisabled();
    heat* w = open<heat>();
    ASSERT_TRUE(w);
    const QColor window = w->client()->palette().color(QPalette::Window);
    EXPECT_EQ(w->hheat->caption(), QStringLiteral("32.6"));
    // Ethylene's red, darkened until it reads on the window: value, caption and disc alike.
    const QColor red = w->hheat->palette().color(QPalette::WindowText);
    EXPECT_EQ(red.hue(), 0);
    EXPECT_GE(zv::contrastRatio(red, window), 4.5);
    EXPECT_EQ(w->molecule[0]->palette().color(QPalette::WindowText), red);
    // An alkene's mark, where its point stands: the colour its alkene's shape is drawn in
    // there, whole (black where any of it is missing or mixed).
    const auto markAt = [w](int alkene, double mass, double kcal) {
        const MarkShape shape = heat::alkeneShape(alkene);
        const MarkPlace place = placeMark(w->plot, mass, kcal, shape);
        std::set<QRgb> seen;
        for (const QPoint& d : markPixels(shape)) seen.insert(w->plot->image().pixel(place.middle + d));
        return seen.size() == 1 ? QColor::fromRgb(*seen.begin()) : QColor(Qt::black);
    };
    EXPECT_EQ(markAt(0, 28, 32.6), red);
    painted::expectTickAtEveryNumber(w->plot);
    for (int i = 0; i < hydrogenation::kAlkenes; ++i) {
        const QColor c = w->molecule[i]->palette().color(QPalette::WindowText);
        EXPECT_GE(zv::contrastRatio(c, window), 4.5) << i;
        EXPECT_NEAR(c.hue(), hydrogenation::alkene(i).colour.hue(), 1) << i;  // whole channels: within a degree
        // Measured where it is painted, on the group box's own grey.
        EXPECT_GE(painted::textPastIndicator(w->molecule[i]).ratio, 4.5) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_TRUE(seriesApart(c, w->molecule[j]->palette().color(QPalette::WindowText))) << i << " " << j;
        // The legend: beside the name, right of its text, the sample of the alkene's mark.
        const MarkSample* sample = w->sample[size_t(i)];
        EXPECT_EQ(sample->shape(), heat::alkeneShape(i));
        EXPECT_EQ(sample->colour(), c);
        EXPECT_GT(sample->geometry().left(), w->molecule[i]->geometry().right());
        EXPECT_LT(sample->geometry().right(), w->Frame1->width() - 2);
        EXPECT_TRUE(sample->geometry().intersects(QRect(sample->x(), w->molecule[i]->y(), 1, w->molecule[i]->height())));
    }
    // The alkenes of one molecular weight each in a shape of their own.
    for (const std::set<int>& column : {std::set<int>{2, 4, 6, 8}, std::set<int>{3, 9, 10, 11}, std::set<int>{5, 7}}) {
        std::set<MarkShape> shapes;
        for (int i : column) shapes.insert(heat::alkeneShape(i));
        EXPECT_EQ(shapes.size(), column.size());
    }
    EXPECT_GE(painted::textPastIndicator(w->hheat).ratio, 4.5);
    // Ethylene's option stands below the group box's top line: down the box's right-hand
    // part (clear of the title), the first pixel darker than the window is that line.
    {
        const QImage img = w->Frame1->grab().toImage();
        const int x = img.width() - 12;
        int line = -1;
        for (int y = 0; y < img.height() && line < 0; ++y)
            if (zv::contrastRatio(img.pixelColor(x, y), window) > 1.1) line = y;
        ASSERT_GE(line, 0);
        EXPECT_GT(w->molecule[0]->y(), line);
        EXPECT_LT(w->molecule[hydrogenation::kAlkenes - 1]->geometry().bottom(), img.height() - 2);
    }
    for (int i = 0; i < hydrogenation::kAlkenes; ++i) w->molecule[i]->setValue(true);
    EXPECT_EQ(w->hheat->caption(), QStringLiteral("26.4"));
    painted::expectTickAtEveryNumber(w->plot);
    snapshot(w, QStringLiteral("heat-all"));
    expectReadable(w);
    // Dark purple RGB(64, 0, 64) already reads and is kept.
    EXPECT_EQ(markAt(11, 84, 26.4), QColor(64, 0, 64));
    EXPECT_EQ(markAt(5, 70, 28.1), w->molecule[5]->palette().color(QPalette::WindowText));
    EXPECT_EQ(markAt(8, 56, 28.1), w->molecule[8]->palette().color(QPalette::WindowText));
    // The data are heats of hydrogenation (ethylene 32.6 kcal/mol given out, NIST
    // -136 kJ/mol for C2H4 + H2 -> C2H6); the instructions' title says so too.
    w->tools.instruct->trigger();
    flush();
    EXPECT_EQ(shell::instructionFile, QStringLiteral("ZVinst\\heat.txt"));
    EXPECT_EQ(shell::instructionTitle, QStringLiteral("Heats of Hydrogenation"));
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(heat::existing(), nullptr);
}

TEST_F(OrganicWindowTest, ConformationsCycle) {
    menuDisabled();
    conanal* w = open<conanal>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->molecule[0]->isChecked());
    EXPECT_EQ(w->con->caption(), QStringLiteral("eclipsed"));
    EXPECT_EQ(w->angle->caption(), QStringLiteral("0"));
    const char* const ethane[] = {"staggered", "eclipsed", "staggered", "eclipsed", "staggered", "eclipsed",
                                  "eclipsed"};
    const char* const angles[] = {"60", "120", "180", "240", "300", "360", "0"};
    for (int i = 0; i < 7; ++i) {
        w->Command1_Click();
        EXPECT_EQ(w->con->caption(), QString::fromLatin1(ethane[i])) << i;
        EXPECT_EQ(w->angle->caption(), QString::fromLatin1(angles[i])) << i;
    }
    w->molecule[1]->setValue(true);
    for (int i = 0; i < 3; ++i) w->Command1_Click();
    EXPECT_EQ(w->con->caption(), QStringLiteral("staggered, anti"));
    w->molecule[2]->setValue(true);
    EXPECT_EQ(w->con->caption(), QStringLiteral("Chair"));
    EXPECT_FALSE(w->angle->isVisible());
    for (int i = 0; i < 7; ++i) w->Command1_Click();
    EXPECT_EQ(w->con->caption(), QStringLiteral("Half-chair"));
    EXPECT_EQ(conformation::step(conformation::Molecule::Cyclohexane, 420).picture, QStringLiteral("halfchair"));
    w->Command1_Click();
    EXPECT_EQ(w->con->caption(), QStringLiteral("Chair"));
    EXPECT_EQ(w->torsionAngle, 0);
    w->molecule[0]->setValue(true);
    EXPECT_TRUE(w->angle->isVisible());
    EXPECT_EQ(w->angle->caption(), QStringLiteral("0"));
}

// Each molecule's energy diagram on the kit's plot: its energies every 5 kJ/mol beside it
// and its angles every 60 degrees under it, each at its value; its conformations a solid
// mark each on the curve, named in the marks' colour; the ring without angles.
TEST_F(OrganicWindowTest, EnergyDiagramOfEachMolecule) {
    menuDisabled();
    conanal* w = open<conanal>();
    ASSERT_TRUE(w);
    struct Case { int molecule; size_t energies, angles; const char* title; const char* firstName; };
    const Case cases[] = {{1, 6, 7, "C-C-C-C torsion angle (degrees)", "syn"},
                          {2, 11, 0, "ring inversion", "chair"},
                          {0, 4, 7, "H-C-C-H torsion angle (degrees)", "eclipsed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        w->molecule[c.molecule]->setValue(true);
        w->repaint();
        std::vector<painted::AxisNumber> energies, angles;
        for (size_t k = 0; k < w->energyNumbers.size(); ++k) {
            EXPECT_EQ(w->energyNumbers[k]->isVisible(), k < c.energies) << k;
            if (k < c.energies) energies.push_back({w->energyNumbers[k], 5.0 * double(k)});
        }
        for (size_t k = 0; k < w->angleNumbers.size(); ++k) {
            EXPECT_EQ(w->angleNumbers[k]->isVisible(), k < c.angles) << k;
            if (k < c.angles) angles.push_back({w->angleNumbers[k], 60.0 * double(k)});
        }
        painted::expectNumbersAtValues(w, w->poten, energies, false);
        painted::expectNumbersAtValues(w, w->poten, angles, true);
        EXPECT_EQ(w->angleTitle->caption(), QLatin1String(c.title));
        const auto& marks = w->poten->plottedMarks();
        ASSERT_EQ(marks.size(), 7u);
        for (const PictureBox::PlottedMark& m : marks) {
            EXPECT_EQ(m.shape, MarkShape::Disc) << m.x;  // every conformation inside the scale
            EXPECT_EQ(m.colour, marks.front().colour);
        }
        ASSERT_EQ(w->poten->printedTexts().size(), 7u);
        EXPECT_EQ(w->poten->printedTexts().front().text, QLatin1String(c.firstName));
        EXPECT_EQ(w->poten->printedTexts().front().color, marks.front().colour);
        snapshot(w, QStringLiteral("conanal-%1").arg(c.molecule));
    }
}

// The names' places are found once for each molecule at each size of the drawing, and taken
// again at every later drawing: a molecule's names stand where they stand when it is the first
// drawn, whichever molecule was drawn before it, and at each of two sizes where they stand at
// that size.
TEST_F(OrganicWindowTest, NamesStandInEachMoleculesOwnPlacesAtEachSize) {
    menuDisabled();
    conanal* w = open<conanal>();
    ASSERT_TRUE(w);
    using Places = std::vector<std::pair<QString, QPointF>>;
    const auto drawn = [w](int molecule, QSize size) {
        w->poten->resize(size);
        flush();
        w->molecule[molecule]->setValue(true);
        w->Command1_Click();   // drawn again at this size, if choosing it did not draw it
        Places places;
        for (const PictureBox::PrintedText& t : w->poten->printedTexts()) places.emplace_back(t.text, t.at);
        return places;
    };
    const QSize designed = w->poten->size(), wider = designed + QSize(designed.width() / 2, 0);
    constexpr int kEthane = 0, kButane = 1;
    for (int molecule : {kEthane, kButane}) {
        const int other = 1 - molecule;
        for (QSize size : {designed, wider}) {
            SCOPED_TRACE((molecule == kEthane ? "ethane, " : "butane, ") + std::to_string(size.width()) + " pixels wide");
            conanal::forgetNameRooms();
            const Places first = drawn(molecule, size);
            ASSERT_EQ(first.size(), 7u);
            conanal::forgetNameRooms();
            drawn(other, size);
            EXPECT_EQ(drawn(molecule, size), first);
            conanal::forgetNameRooms();
            drawn(molecule, size == wider ? designed : wider);
            EXPECT_EQ(drawn(molecule, size), first);
        }
    }
}

TEST_F(OrganicWindowTest, MarkovnikovPairsAndTheTwo) {
    menuDisabled();
    markov* w = open<markov>();
    ASSERT_TRUE(w);
    snapshot(w, QStringLiteral("markov-opening"));
    EXPECT_FALSE(w->Label2->isVisible());
    struct Case { int base, reagent; bool two; };
    const Case cases[] = {{4, 4, true}, {4, 1, false}, {3, 3, true}, {0, 4, false}, {3, 0, false}};
    for (const Case& c : cases) {
        w->baseg[c.base]->setValue(true);
        w->addg[c.reagent]->setValue(true);
        w->react_Click();
        EXPECT_EQ(w->Label2->isVisible(), c.two) << c.base << c.reagent;
        EXPECT_EQ(markovnikov::productPicture(c.base, c.reagent),
                  QStringLiteral("b%1a%2").arg(c.base).arg(c.reagent));
    }
    // A new reagent leaves the last product and "2" until React.
    w->baseg[4]->setValue(true);
    w->addg[4]->setValue(true);
    w->react_Click();
    w->addg[1]->setValue(true);
    EXPECT_TRUE(w->Label2->isVisible());
    w->close();
    flush();
    EXPECT_EQ(markov::existing(), nullptr);
}

TEST_F(OrganicWindowTest, MissingPictureIsNamedAndTheHolderKeepsItsPicture) {
    menuDisabled();
    markov* w = open<markov>();
    ASSERT_TRUE(w);
    w->react_Click();
    const QColor before = w->total->colorAt(10, 10);
    msgs.clear();
    EXPECT_FALSE(pictureInto(w->total, QStringLiteral("ZVpicts\\nosuch.bmp")));
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains(QStringLiteral("nosuch")));
    EXPECT_EQ(w->total->colorAt(10, 10), before);
}

// The row a label's words stand on, read off the painted window: the lowest ink of its
// first letter (a capital or a digit, which has no descender).
int baselineRow(const QImage& shot, const QLabel* l, const QWidget* window) {
    // Its area less two rows at the foot, where a box drawn round it may pass.
    const QRect area = painted::textArea(l, window).adjusted(0, 0, 0, -2);
    const auto letters = painted::inkStretches(shot, area, true, 1);
    if (letters.empty()) return -1;
    const QRect first(letters.front().first, area.top(), letters.front().second - letters.front().first + 1, area.height());
    const auto rows = painted::inkStretches(shot, first, false, 1);
    return rows.empty() ? -1 : rows.back().second;
}

// "Name" and the compound's name read as one line, on one baseline, and the graph's two
// buttons end inside the window, clear of its right edge.
TEST_F(OrganicWindowTest, AcidityNameOnOneLineAndButtonsInside) {
    menuDisabled();
    Organicph* w = open<Organicph>();
    ASSERT_TRUE(w);
    w->submit_Click();
    w->plot_Click();
    w->repaint();
    const QImage shot = w->grab().toImage();
    ASSERT_GE(baselineRow(shot, w->Label4, w), 0);
    EXPECT_NEAR(baselineRow(shot, w->nam, w), baselineRow(shot, w->Label4, w), 1);
    for (QPushButton* b : {w->hgraph, w->cgraph}) {
        ASSERT_TRUE(b->isVisible());
        EXPECT_LE(b->geometry().right(), w->client()->width() - 1 - 4) << b->text().toStdString();
        EXPECT_GT(b->geometry().left(), w->plot2->geometry().right()) << b->text().toStdString();
    }
    snapshot(w, QStringLiteral("Organicph-graph"));
}

// The boiling point's value stands on the baseline of "Boiling Point=" before it.
TEST_F(OrganicWindowTest, BoilingPointValueOnTheBaselineOfItsCaption) {
    menuDisabled();
    orgbp* w = open<orgbp>();
    ASSERT_TRUE(w);
    for (int a : {0, 5}) {
        w->alkyl[a]->setValue(true);
        w->repaint();
        const QImage shot = w->grab().toImage();
        SCOPED_TRACE(w->bpointout->caption().toStdString());
        // The value's digits, past its sign: the lowest ink of the whole value (no descenders).
        const QRect value = painted::textArea(w->bpointout, w).adjusted(0, 0, 0, -2);
        const auto rows = painted::inkStretches(shot, value, false, 1);
        ASSERT_FALSE(rows.empty());
        EXPECT_NEAR(rows.back().second, baselineRow(shot, w->bpointlabel, w), 1);
    }
    snapshot(w, QStringLiteral("orgbp-hexyl"));
}

} // namespace

// A point is added per click: the same alkene clicked again, or the same compound submitted
// again, leaves the one mark it drew, not a second over it.
TEST_F(OrganicWindowTest, TheSameClickTwiceLeavesOneMark) {
    menuDisabled();
    {
        heat* w = open<heat>();
        ASSERT_TRUE(w);
        QTest::mouseClick(w->molecule[3], Qt::LeftButton);
        flush();
        ASSERT_TRUE(w->molecule[3]->isChecked());
        const size_t once = w->plot->plottedMarks().size();
        QTest::mouseClick(w->molecule[3], Qt::LeftButton);
        flush();
        EXPECT_EQ(w->plot->plottedMarks().size(), once);
        // Another alkene still adds its own.
        QTest::mouseClick(w->molecule[4], Qt::LeftButton);
        flush();
        EXPECT_EQ(w->plot->plottedMarks().size(), once + 1);
        w->close();
        flush();
    }
    {
        Organicph* w = open<Organicph>();
        ASSERT_TRUE(w);
        w->b[0]->setValue(true);
        w->s[8]->setValue(true);   // methylamine
        QTest::mouseClick(w->submit, Qt::LeftButton);
        flush();
        EXPECT_EQ(w->nam->caption(), QStringLiteral("Methylamine"));
        const size_t once = w->plot2->plottedMarks().size();
        EXPECT_EQ(once, 1u);
        QTest::mouseClick(w->submit, Qt::LeftButton);
        flush();
        EXPECT_EQ(w->plot2->plottedMarks().size(), once);
        w->close();
        flush();
    }
}
