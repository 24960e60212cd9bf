// The dissolution and colligative-properties windows driven through their controls.
#include "matter/phases/collig.h"
#include "matter/phases/dissol.h"
#include "matter/phases/solutemark.h"
#include "matter/phases/tests/phasefixture.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "testing/painted.h"
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace zv;
using zv::matter::collig;
using zv::matter::Dissol;
using namespace zv::matter;

namespace {
// Each series' colour, that of its formula in the legend beside the options.
const QColor kPotassiumHydroxide(160, 0, 160), kSodiumChloride(128, 64, 64), kAmmoniumNitrate(192, 0, 0),
    kTeal(0, 112, 112), kBlue(0, 0, 255);
}

TEST_F(PhaseWindowTest, DissolutionStartsWithPotassiumHydroxideInOneHundredGrams) {
    Dissol* w = Dissol::show();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->soluteOptions[0]->isChecked());
    EXPECT_TRUE(w->Option6->isChecked());
    EXPECT_EQ(w->Option6->text(), "100. g");
    EXPECT_EQ(w->Option7->text(), "500. g");
    EXPECT_EQ(w->waterMass, 100);
    EXPECT_EQ(w->molarMass, 56.12);
    EXPECT_EQ(w->heatSolution, -57.61);
    EXPECT_EQ(w->Label4->text(), "0");
    EXPECT_EQ(w->Label5->text(), "");
    // 0 to 5 g across and 40 to 21 degrees down (every temperature lies between 21.26 and
    // 37.9), each end a mark's reach and a pixel and a half in from the drawing's edge, so
    // that a point there is drawn whole where it belongs.
    const double edge = kMarkReach + 1.5;
    EXPECT_NEAR(w->plot->toPixel(0, 40).y(), edge, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(0, 21).y(), w->plot->innerHeight() - edge, 1e-9);
    EXPECT_EQ(w->Label10->text(), "21");
    EXPECT_NEAR(w->plot->toPixel(0, 0).x(), edge, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(5, 0).x(), w->plot->innerWidth() - edge, 1e-9);
}

TEST_F(PhaseWindowTest, DissolutionAddsTenthsUpToFiveGrams) {
    Dissol* w = Dissol::show();
    QTest::mouseClick(w->salltadd, Qt::LeftButton);
    EXPECT_EQ(w->Label4->text(), " .10 g added");
    EXPECT_EQ(w->Label5->text(), "25.0 \u00b0C \u2192 25.2 \u00b0C");
    EXPECT_TRUE(colourNear(w->plot, 0.1, 25.2451, kPotassiumHydroxide, 2));
    for (int i = 2; i <= 10; ++i) w->salltadd_Click();
    EXPECT_EQ(w->Label4->text(), " 1.00 g added");
    EXPECT_EQ(w->Label5->text(), "25.0 \u00b0C \u2192 27.4 \u00b0C");
    for (int i = 11; i <= 50; ++i) w->salltadd_Click();
    EXPECT_EQ(w->Label4->text(), " 5.00 g added");
    EXPECT_EQ(w->Label5->text(), "25.0 \u00b0C \u2192 36.9 \u00b0C");
    EXPECT_EQ(w->soluteMass.grams(), 5.0);
    const QImage full = w->plot->image();
    w->salltadd_Click();  // the fifty-first click changes nothing
    EXPECT_EQ(w->soluteMass.tenths(), 50);
    EXPECT_EQ(w->Label4->text(), " 5.00 g added");
    EXPECT_EQ(w->plot->image(), full);
}

// KOH and H2SO4 release nearly the same heat per gram, so their points nearly coincide;
// at 0.1 g in 100 g of water (heat capacity 4.186 x 100 + 2 x 0.1 = 418.8 J/K):
//   KOH   0.1 / 56.12 mol x 57.61 kJ/mol = 102.655 J, T = 25 + 102.655 / 418.8 = 25.2451
//   H2SO4 0.1 / 98.07581 mol x 95.3 kJ/mol = 97.170 J, T = 25 + 97.170 / 418.8 = 25.2320
// Each run ends in its solute's mark: whichever was added last, both marks show round the
// spot, each with three fifths of its pixels in its own colour.
TEST_F(PhaseWindowTest, DissolutionMarksTheTwoSeriesThatRunTogetherApart) {
    Dissol* w = Dissol::show();
    for (const int first : {0, 4}) {   // KOH first, then H2SO4 first
        w->cls_Click();
        for (const int solute : {first, 4 - first}) {
            w->soluteOptions[size_t(solute)]->setValue(true);
            w->salltadd_Click();
        }
        EXPECT_EQ(countColour(w->plot, Qt::black), 0) << first;
        ASSERT_EQ(w->plot->plottedMarks().size(), 2u) << first;
        for (const PictureBox::PlottedMark& m : w->plot->plottedMarks()) {
            const auto [shown, of] = markShowing(w->plot, m);
            EXPECT_GE(shown, 0.6 * of) << first;
        }
    }
}

TEST_F(PhaseWindowTest, DissolutionSoluteChoiceKeepsThePointsAndWaterChoiceClears) {
    Dissol* w = Dissol::show();
    for (int i = 0; i < 10; ++i) w->salltadd_Click();
    w->soluteOptions[2]->setValue(true);  // NH4NO3
    EXPECT_EQ(w->Label4->text(), "0");
    EXPECT_EQ(w->soluteMass.tenths(), 0);
    EXPECT_GT(countColour(w->plot, kPotassiumHydroxide), 0);  // KOH points stay
    w->salltadd_Click();
    EXPECT_EQ(w->Label4->text(), " .10 g added");
    EXPECT_TRUE(colourNear(w->plot, 0.1, 24.96, kAmmoniumNitrate, 3));
    for (int i = 2; i <= 50; ++i) w->salltadd_Click();
    EXPECT_EQ(w->Label5->text(), "25.0 \u00b0C \u2192 21.2 \u00b0C");

    struct C { int option; const char* text; QColor colour; };
    const C cases[] = {{1, "25.0 \u00b0C \u2192 24.2 \u00b0C", kSodiumChloride},
                       {3, "25.0 \u00b0C \u2192 37.9 \u00b0C", kTeal},
                       {4, "25.0 \u00b0C \u2192 36.3 \u00b0C", kBlue}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.text);
        w->soluteOptions[c.option]->setValue(true);
        for (int i = 0; i < 50; ++i) w->salltadd_Click();
        EXPECT_EQ(w->Label5->text(), c.text);
        EXPECT_GT(countColour(w->plot, c.colour), 0);
        // Each solute's points show on the white plot.
        EXPECT_GE(zv::painted::colourContrast(w->plot->image(), c.colour), 3.0);
    }

    // 500 g of water: the plot is cleared and 5.0 g gives what 1.0 g gave in 100 g.
    w->soluteOptions[0]->setValue(true);
    QTest::mouseClick(w->Option7, Qt::LeftButton);
    EXPECT_EQ(w->waterMass, 500);
    EXPECT_EQ(countColour(w->plot, kAmmoniumNitrate), 0);
    EXPECT_EQ(w->Label4->text(), "0");
    for (int i = 0; i < 50; ++i) w->salltadd_Click();
    EXPECT_EQ(w->Label5->text(), "25.0 \u00b0C \u2192 27.4 \u00b0C");
    // Clear Plot restarts the mass and keeps the temperature text.
    QTest::mouseClick(w->cls, Qt::LeftButton);
    EXPECT_EQ(w->Label4->text(), "0");
    EXPECT_EQ(w->Label5->text(), "25.0 \u00b0C \u2192 27.4 \u00b0C");
    EXPECT_EQ(countColour(w->plot, kPotassiumHydroxide), 0);
}

TEST_F(PhaseWindowTest, ColligativeWindowStartsReadyForAnExperiment) {
    collig* w = collig::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cmdSolute->text(), "Begin Experiment");
    EXPECT_EQ(w->Label1->text(), " 0");
    EXPECT_EQ(w->boiling->text(), "100");
    EXPECT_EQ(w->freezing->text(), "0");
    EXPECT_TRUE(w->soluteOptions[0]->isChecked());
    EXPECT_TRUE(w->Option6->isChecked());
    EXPECT_EQ(w->waterMass, 100);
    EXPECT_EQ(w->vantHoff, 2);
    // Tick marks every half degree on the left edge of both graphs, none between.
    const auto tickAt = [](const PictureBox* box, double degrees) {
        const int row = int(std::floor(box->toPixel(0, degrees).y()));
        return box->image().pixelColor(0, row) == kit::kFrameEdge;
    };
    EXPECT_TRUE(tickAt(w->bpplot, 101));
    EXPECT_TRUE(tickAt(w->bpplot, 102));
    EXPECT_TRUE(tickAt(w->fpplot, -2));
    EXPECT_TRUE(tickAt(w->fpplot, -4));
    EXPECT_FALSE(tickAt(w->fpplot, -2.25));
}

TEST_F(PhaseWindowTest, ColligativeWindowAddsSoluteAndLocksTheWater) {
    collig* w = collig::show();
    QTest::mouseClick(w->cmdSolute, Qt::LeftButton);
    EXPECT_EQ(w->cmdSolute->text(), "Add Solute");
    EXPECT_FALSE(w->Option6->isEnabled());
    EXPECT_FALSE(w->Option7->isEnabled());
    EXPECT_EQ(w->Label1->text(), " .1");
    EXPECT_EQ(w->boiling->text(), " 100.01");
    EXPECT_EQ(w->freezing->text(), "-.066");
    EXPECT_TRUE(colourNear(w->bpplot, 0.1, w->solutionBp, kPotassiumHydroxide, 2));
    EXPECT_TRUE(colourNear(w->fpplot, 0.1, w->solutionFp, kPotassiumHydroxide, 2));
    for (int i = 2; i <= 10; ++i) w->cmdSolute_Click();
    EXPECT_EQ(w->Label1->text(), " 1");
    EXPECT_EQ(w->boiling->text(), " 100.18");
    EXPECT_EQ(w->freezing->text(), "-.662");
    for (int i = 11; i <= 50; ++i) w->cmdSolute_Click();
    EXPECT_EQ(w->Label1->text(), " 5");
    EXPECT_EQ(w->boiling->text(), " 100.91");
    EXPECT_EQ(w->freezing->text(), "-3.31");
    const QImage bp = w->bpplot->image(), fp = w->fpplot->image();
    w->cmdSolute_Click();
    EXPECT_EQ(w->soluteMass.tenths(), 50);
    EXPECT_EQ(w->bpplot->image(), bp);
    EXPECT_EQ(w->fpplot->image(), fp);
    // The highest and lowest points lie inside the graphs.
    EXPECT_TRUE(colourNear(w->fpplot, 5.0, -3.31, kPotassiumHydroxide, 2));

    // A new solute restarts the mass, unlocks the water and keeps the graphs.
    w->soluteOptions[4]->setValue(true);  // ethylene glycol
    EXPECT_EQ(w->Label1->text(), "0");
    EXPECT_TRUE(w->Option6->isEnabled());
    EXPECT_EQ(w->cmdSolute->text(), "Add Solute");
    EXPECT_GT(countColour(w->bpplot, kPotassiumHydroxide), 0);
    for (int i = 0; i < 50; ++i) w->cmdSolute_Click();
    // 5.0 g of C2H6O2 (62.07 g/mol) in 100 g: 0.8055 mol/kg, +0.412 and -1.498 degrees
    EXPECT_EQ(w->boiling->text(), " 100.41");
    EXPECT_EQ(w->freezing->text(), "-1.49");
    EXPECT_GT(countColour(w->fpplot, kBlue), 0);
}

// The first point (0.1 g: near 100 and 0 degrees) and the last (5.0 g) are drawn whole, and
// each axis number stands beside its value: the value's line passes through the number's box.
// The run is marked at its latest point and at every whole gram, and drawn as a line from
// pure water's point through all of its points.
TEST_F(PhaseWindowTest, ColligativeGraphsShowTheirEndPointsWholeBesideTrueNumbers) {
    collig* w = collig::show();
    w->cmdSolute_Click();
    EXPECT_EQ(w->bpplot->plottedMarks().size(), 1u);
    EXPECT_EQ(pointsOffPlace(w->bpplot), 0);
    EXPECT_EQ(pointsOffPlace(w->fpplot), 0);
    for (int i = 2; i <= 13; ++i) w->cmdSolute_Click();
    for (const PictureBox* p : {w->bpplot, w->fpplot}) {
        std::vector<double> grams;
        for (const PictureBox::PlottedMark& m : p->plottedMarks()) grams.push_back(m.x);
        std::sort(grams.begin(), grams.end());
        EXPECT_EQ(grams, (std::vector<double>{1.0, 1.3}));
        // Half way between 0.6 and 0.7 g, where no mark stands, the line in KOH's colour:
        // 0.65 g of KOH in 100 g lowers the freezing point by 1.86 x 2 x 0.65 / 56.12 / 0.1 = 0.431.
        EXPECT_TRUE(colourNear(w->fpplot, 0.65, -0.431, kPotassiumHydroxide, 1));
    }
    for (int i = 14; i <= 50; ++i) w->cmdSolute_Click();
    EXPECT_EQ(w->fpplot->plottedMarks().size(), 5u);  // one at each whole gram
    EXPECT_EQ(pointsOffPlace(w->bpplot), 0);
    EXPECT_EQ(pointsOffPlace(w->fpplot), 0);

    struct Case { const QLabel* number; const PictureBox* box; double value; bool across; };
    const Case cases[] = {
        {w->Label12, w->bpplot, 102, false}, {w->Label15, w->bpplot, 100, false},
        {w->Label14, w->fpplot, 0, false},   {w->Label13, w->fpplot, -4, false},
        {w->Label2, w->bpplot, 0, true},     {w->Label4, w->bpplot, 5, true},
        {w->Label10, w->fpplot, 0, true},    {w->Label5, w->fpplot, 5, true},
    };
    for (const Case& c : cases) {
        const QRectF area = areaOnWindow(c.number);
        const QPointF at = onWindow(c.box, c.across ? c.value : 0, c.across ? c.box->topY() : c.value);
        if (c.across) EXPECT_TRUE(at.x() >= area.left() && at.x() <= area.right()) << c.number->text().toStdString();
        else EXPECT_TRUE(at.y() >= area.top() && at.y() <= area.bottom()) << c.number->text().toStdString();
        // Its tick stands at the value: up from the lower edge, or in from the left one.
        const QImage& img = c.box->image();
        const QPointF drawn = c.box->toPixel(c.across ? c.value : 0, c.across ? 0 : c.value);
        const QPoint px(int(std::floor(drawn.x())), int(std::floor(drawn.y())));
        const QPoint tick = c.across ? QPoint(std::min(px.x(), img.width() - 1), img.height() - 2)
                                     : QPoint(1, std::clamp(px.y(), 0, img.height() - 1));
        EXPECT_LT(QColor(img.pixel(tick)).lightness(), 128) << c.number->text().toStdString();
    }
    // The temperatures' unit beside each plot, written in the numbers' face.
    for (const QLabel* unit : {w->Image1, w->Image2}) {
        EXPECT_EQ(unit->text(), QStringLiteral("\u00b0C"));
        EXPECT_EQ(unit->font(), w->Label12->font());
    }
    // Each "5" ends 8 pixels or more short of the window's right edge.
    for (QLabel* five : {w->Label4, w->Label5}) {
        const QRect ink = painted::inkRect(five);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(w->client()->width() - 1 - ink.right(), 8) << five->objectName().toStdString();
    }
    // Under each plot, the "0" and the "5" stand on one line.
    EXPECT_EQ(w->Label2->geometry().center().y(), w->Label4->geometry().center().y());
    EXPECT_EQ(painted::labelTextRect(w->Label2).top(), painted::labelTextRect(w->Label4).top());
    EXPECT_EQ(painted::labelTextRect(w->Label10).top(), painted::labelTextRect(w->Label5).top());
}

TEST_F(PhaseWindowTest, ColligativeWindowSucroseInFiveHundredGramsAndNewExperiment) {
    collig* w = collig::show();
    w->soluteOptions[3]->setValue(true);
    w->Option7->setValue(true);
    EXPECT_EQ(w->waterMass, 500);
    w->cmdSolute_Click();
    EXPECT_EQ(w->freezing->text(), "-.001");
    EXPECT_EQ(w->boiling->text(), " 100.00");
    QTest::mouseClick(w->cmdNewExp, Qt::LeftButton);
    EXPECT_EQ(w->cmdSolute->text(), "Begin Experiment");
    EXPECT_TRUE(w->Option7->isEnabled());
    EXPECT_EQ(w->Label1->text(), "0");
    EXPECT_EQ(w->freezing->text(), "-.001");  // the texts stay until the next addition
    // Both graphs lose their points and keep their ticks: drawn again after the clear, once
    // each (5 half degrees and the grams' two ends on the boiling graph, 9 and 2 on the freezing).
    for (const PictureBox* p : {w->bpplot, w->fpplot}) {
        EXPECT_TRUE(p->plottedMarks().empty());
        EXPECT_EQ(countColour(p, kTeal), 0);
    }
    EXPECT_EQ(w->bpplot->ticks().size(), 7u);
    EXPECT_EQ(w->fpplot->ticks().size(), 11u);
    const auto tickAt = [](const PictureBox* box, double degrees) {
        const int row = int(std::floor(box->toPixel(0, degrees).y()));
        return box->image().pixelColor(0, row) == kit::kFrameEdge;
    };
    EXPECT_TRUE(tickAt(w->bpplot, 101.5));
    EXPECT_TRUE(tickAt(w->fpplot, -3.5));
    // With 500 g, 5.0 g of KOH gives the points of 1.0 g in 100 g.
    w->soluteOptions[0]->setValue(true);
    for (int i = 0; i < 50; ++i) w->cmdSolute_Click();
    EXPECT_EQ(w->boiling->text(), " 100.18");
    EXPECT_EQ(w->freezing->text(), "-.662");
}

TEST_F(PhaseWindowTest, PicturesKeepTheirPixelsOnAScreenOfTwelveTwipsAPixel) {
    setTwipsPerPixel(12, 12);
    Dissol* d = Dissol::show();
    collig* c = collig::show();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(c, nullptr);
    for (QLabel* image : {d->Image2, c->Image3}) {
        ASSERT_FALSE(image->pixmap().isNull()) << image->objectName().toStdString();
        EXPECT_EQ(image->size(), image->pixmap().size()) << image->objectName().toStdString();
    }
    d->unload();
    c->unload();
    flush();
    setTwipsPerPixel(15, 15);
}

// Every solute's points are drawn in the colour its formula has in the legend picture beside
// the options (a row of 32 pixels each, top to bottom in the options' order), in both
// experiments, each colour reads on the white plots, and right of each formula a sample of
// the solute's mark stands clear of the formula's ink.
TEST_F(PhaseWindowTest, SolutePointsTakeTheirFormulasColourInTheLegend) {
    Dissol* d = Dissol::show();
    collig* c = collig::show();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(c, nullptr);
    const QImage dissolLegend = d->Image2->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage colligLegend = c->Image3->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    struct Case { int option; QColor colour; };
    const Case cases[] = {{0, kPotassiumHydroxide}, {1, kSodiumChloride}, {2, kAmmoniumNitrate}, {3, kTeal}, {4, kBlue}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.option);
        d->cls_Click();
        d->soluteOptions[size_t(k.option)]->setValue(true);
        d->salltadd_Click();
        c->cmdNewExp_Click();
        c->soluteOptions[size_t(k.option)]->setValue(true);
        c->cmdSolute_Click();
        EXPECT_TRUE(painted::shows(dissolLegend, QRect(0, 32 * k.option, dissolLegend.width(), 32), k.colour));
        EXPECT_TRUE(painted::shows(colligLegend, QRect(0, 32 * k.option, colligLegend.width(), 32), k.colour));
        EXPECT_GT(countColour(d->plot, k.colour), 0);
        EXPECT_GT(countColour(c->bpplot, k.colour), 0);
        EXPECT_GT(countColour(c->fpplot, k.colour), 0);
        EXPECT_GE(contrastRatio(k.colour, c->bpplot->background()), 3.0);
        struct Legend { const QLabel* picture; const QImage& image; const MarkSample* sample; const PictureBox* plot; };
        const Legend legends[] = {{d->Image2, dissolLegend, d->soluteMarks[size_t(k.option)], d->plot},
                                  {c->Image3, colligLegend, c->soluteMarks[size_t(k.option)], c->fpplot}};
        for (const Legend& l : legends) {
            ASSERT_NE(l.sample, nullptr);
            EXPECT_EQ(l.sample->colour(), k.colour);
            EXPECT_EQ(l.sample->shape(), l.plot->plottedMarks().back().shape);
            // KOH, NaCl and NH4NO3 are in both experiments: each in one mark in both.
            if (k.option < 3) {
                EXPECT_EQ(l.sample->shape(), c->soluteMarks[size_t(k.option)]->shape());
            }
            int inkRight = -1;
            for (int y = 32 * k.option; y < std::min(l.image.height(), 32 * (k.option + 1)); ++y)
                for (int x = 0; x < l.image.width(); ++x)
                    if (qAlpha(l.image.pixel(x, y)) > 0) inkRight = std::max(inkRight, x);
            const int sampleMiddle = l.sample->mapTo(l.sample->window(), QPoint(l.sample->width() / 2, 0)).x();
            EXPECT_LT(l.picture->mapTo(l.picture->window(), QPoint(inkRight, 0)).x(), sampleMiddle - kMarkReach);
        }
    }
    snapshot(d, QStringLiteral("dissol-legend"));
    snapshot(c, QStringLiteral("collig-legend"));
}

namespace {
// One of the two experiments as a student drives it: a fresh experiment in `water` grams of
// water, a solute chosen by its option, one addition; and the plots it shows.
struct Experiment {
    const char* name;
    std::function<void(int water)> restart;
    std::function<void(int solute)> choose;
    std::function<void()> add;
    std::vector<const PictureBox*> plots;
};
Experiment dissolution(Dissol* w) {
    return {"Dissol", [w](int water) { (water == 100 ? w->Option6 : w->Option7)->click(); },
            [w](int solute) { w->soluteOptions[size_t(solute)]->setValue(true); }, [w] { w->salltadd_Click(); },
            {w->plot}};
}
Experiment colligative(collig* w) {
    return {"collig",
            [w](int water) {
                w->cmdNewExp_Click();
                (water == 100 ? w->Option6 : w->Option7)->setValue(true);
            },
            [w](int solute) { w->soluteOptions[size_t(solute)]->setValue(true); }, [w] { w->cmdSolute_Click(); },
            {w->bpplot, w->fpplot}};
}
// How many other solutes have a mark within 2 pixels of `m`'s place, across and up.
int solutesBeside(const std::vector<PictureBox::PlottedMark>& marks, const PictureBox::PlottedMark& m) {
    std::vector<QRgb> others;
    for (const PictureBox::PlottedMark& o : marks) {
        const QPoint d = o.middle - m.middle;
        if (o.colour != m.colour && std::max(std::abs(d.x()), std::abs(d.y())) <= kPlaceReach &&
            std::find(others.begin(), others.end(), o.colour.rgb()) == others.end())
            others.push_back(o.colour.rgb());
    }
    return int(others.size());
}
// Every order of the five solutes.
std::vector<std::vector<int>> everyOrder() {
    std::vector<std::vector<int>> orders;
    std::vector<int> order = {0, 1, 2, 3, 4};
    do orders.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));
    return orders;
}
} // namespace

// Where the solutes' curves meet in 100 g of water, every mark on every plot still shows three
// fifths of itself: after one addition of each solute (the dissolution), a few, ten and fifty,
// in every order a student could add them (fifty in five orders, each solute first once: the
// picture is the same in every order). Every run starts where the water was before any solute
// went in (25 degrees, 100 and 0 degrees), the curves of the three that release heat in the
// dissolution run within a few pixels to 5 g, and those of KOH and NaCl in the colligative
// graphs on one another, so their marks stand a pixel or a few apart in one column at each
// whole gram and at the latest points. Each run is a line through its points, with its
// solute's mark at its whole grams and its latest point, five a graph at each of those but
// where the marks of more than three solutes would stand within 2 pixels of one place: there
// some take turns, and no place carries more than three. (Every other count is swept below,
// without the orders.)
TEST_F(PhaseWindowTest, SolutionMarksAllShowWhereTheCurvesMeetInEveryOrder) {
    Dissol* d = Dissol::show();
    collig* c = collig::show();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(c, nullptr);
    const std::vector<std::vector<int>> every = everyOrder();
    std::vector<std::vector<int>> eachFirst;
    for (size_t i = 0; i < every.size(); i += every.size() / 5) eachFirst.push_back(every[i]);
    const struct {
        Experiment experiment;
        std::vector<int> additions;
    } cases[] = {{dissolution(d), {1, 3, 10, 50}}, {colligative(c), {3, 10, 50}}};
    for (const auto& [e, counts] : cases)
        for (const int additions : counts) {
            std::vector<QImage> first;
            for (const std::vector<int>& order : additions < 50 ? every : eachFirst) {
                SCOPED_TRACE(testing::Message() << e.name << ", " << additions << " additions of each, in the order "
                                                << order[0] << order[1] << order[2] << order[3] << order[4]);
                e.restart(100);
                for (const int solute : order) {
                    e.choose(solute);
                    for (int i = 0; i < additions; ++i) e.add();
                }
                for (size_t p = 0; p < e.plots.size(); ++p) {
                    const PictureBox* plot = e.plots[p];
                    const auto& marks = plot->plottedMarks();
                    EXPECT_LE(marks.size(), size_t(5 * std::max(1, additions / 10)));
                    for (const PictureBox::PlottedMark& m : marks) {
                        const auto [shown, of] = markShowing(plot, m);
                        EXPECT_GE(shown, 0.6 * of) << plot->objectName().toStdString() << " mark at " << m.x << ", " << m.y;
                        EXPECT_LE(solutesBeside(marks, m), kSeriesAtOnePlace - 1) << plot->objectName().toStdString() << " mark at " << m.x << ", " << m.y;
                    }
                    if (first.size() <= p) first.push_back(plot->image());
                    else EXPECT_EQ(plot->image(), first[p]) << plot->objectName().toStdString();
                }
                if (HasFailure()) return;
            }
        }
}

// In 500 g of water the solutes change the temperatures a fifth as much, and the curves of
// several stand within a pixel of one another at every point (KOH's and NaCl's all the way,
// and all five near the start): their values coincide on the plot, and such marks cannot
// each show. Every other mark shows three fifths of itself after a few and ten additions of
// each, driven through both windows (every count is swept below).
TEST_F(PhaseWindowTest, InFiveHundredGramsEveryMarkApartFromAnotherSolutesPointShows) {
    Dissol* d = Dissol::show();
    collig* c = collig::show();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(c, nullptr);
    const Experiment experiments[] = {dissolution(d), colligative(c)};
    int apart = 0;
    for (const Experiment& e : experiments)
        for (const int additions : {3, 10}) {
            SCOPED_TRACE(testing::Message() << e.name << ", " << additions << " additions of each in 500 g");
            e.restart(500);
            for (const int solute : {0, 1, 2, 3, 4}) {
                e.choose(solute);
                for (int i = 0; i < additions; ++i) e.add();
            }
            for (const PictureBox* plot : e.plots) {
                const auto& marks = plot->plottedMarks();
                ASSERT_EQ(marks.size(), size_t(5 * std::max(1, additions / 10)));
                for (const PictureBox::PlottedMark& m : marks) {
                    const QPointF at = plot->toPixel(m.x, m.y);
                    const bool coincides = std::any_of(marks.begin(), marks.end(), [&](const PictureBox::PlottedMark& o) {
                        const QPointF other = plot->toPixel(o.x, o.y);
                        return o.colour != m.colour && std::hypot(other.x() - at.x(), other.y() - at.y()) <= 1.0;
                    });
                    if (coincides) continue;
                    ++apart;
                    const auto [shown, of] = markShowing(plot, m);
                    EXPECT_GE(shown, 0.6 * of) << plot->objectName().toStdString() << " mark at " << m.x << ", " << m.y;
                }
            }
        }
    // Not every mark coincides with another: the check looks at some.
    EXPECT_GT(apart, 0);
}

namespace {
// One plot of a solution experiment, drawn as its window draws it after n additions of each
// solute in `water` grams: every solute's run from the water's value through its points.
struct SweepPlot {
    const char* name;
    PictureBox* plot;
    double start;
    QColor (*colourOf)(int);
    double (*value)(int solute, double water, double grams);
};
SoluteRuns sweepRuns(const SweepPlot& s, int additions, double water) {
    SoluteRuns runs;
    for (int solute = 0; solute < 5; ++solute)
        for (int k = 1; k <= additions; ++k) runs.add(solute, k / 10.0, s.value(solute, water, k / 10.0));
    return runs;
}
// Draws the runs on the window's plot, on its scale, as its window does after its ticks.
void drawSweep(const SweepPlot& s, const SoluteRuns& runs) {
    s.plot->clear();
    drawSoluteRuns(s.plot, runs, s.start, s.colourOf);
}
} // namespace

// Every count of additions from 1 to 50 of each solute, in 100 g and in 500 g of water, on the
// boiling, freezing and dissolution plots: every mark keeps three fifths of itself in its
// colour, but for one standing on another solute's point (within a pixel of it), where two
// marks on one pixel cannot both show. After one addition of each on the freezing plot in
// 100 g, NaCl's on KOH's point and sucrose's on ethylene glycol's: the five latest points
// stand within 2 px of one another there, a place carries three solutes' marks at the most,
// and NH4NO3's and ethylene glycol's marks stand back at the water's point, 3 px off the
// others. After one addition of each in the dissolution in 500 g, NH4NO3's on NaCl's point.
// The latest points of the five stand in one column a pixel or a few apart: where a latest
// point's mark would bury another's, it stands at the point before, a tenth of a gram back
// along its line. Each run shows its mark within a mark's spacing of its latest point.
//
// The plots are drawn by the windows' own drawing (drawSoluteRuns, on the windows' plots and
// scales) from the models' values, not by 300 runs of clicks through the windows: the
// drawing is the same, which one count driven through the window checks.
TEST_F(PhaseWindowTest, EveryCountOfAdditionsKeepsEveryMarkInSight) {
    Dissol* d = Dissol::show();
    collig* c = collig::show();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(c, nullptr);
    const SweepPlot plots[] = {
        {"boiling", c->bpplot, 100, [](int s) { return colligSolute(s).colour; },
         [](int s, double water, double g) {
             return double(colligativePoint(colligSolute(s).vantHoff, colligSolute(s).molarMass, water, g).boilingPoint);
         }},
        {"freezing", c->fpplot, 0, [](int s) { return colligSolute(s).colour; },
         [](int s, double water, double g) {
             return double(float(colligativePoint(colligSolute(s).vantHoff, colligSolute(s).molarMass, water, g).freezingPoint));
         }},
        {"dissolution", d->plot, 25, [](int s) { return dissolSolute(s).colour; },
         [](int s, double water, double g) { return finalTemperature(dissolSolute(s).heatSolution, dissolSolute(s).molarMass, water, g); }},
    };
    // Eight additions of each in 100 g, driven through the colligative window: the same marks.
    colligative(c).restart(100);
    for (int solute = 0; solute < 5; ++solute) {
        colligative(c).choose(solute);
        for (int i = 0; i < 8; ++i) colligative(c).add();
    }
    snapshot(c, QStringLiteral("collig-eight-each"));
    for (const SweepPlot* s : {&plots[0], &plots[1]}) {
        const std::vector<PictureBox::PlottedMark> driven = s->plot->plottedMarks();
        drawSweep(*s, sweepRuns(*s, 8, 100));
        const auto& drawn = s->plot->plottedMarks();
        ASSERT_EQ(drawn.size(), driven.size()) << s->name;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].middle, driven[i].middle) << s->name;
            EXPECT_EQ(drawn[i].shape, driven[i].shape) << s->name;
            EXPECT_EQ(drawn[i].colour, driven[i].colour) << s->name;
        }
    }
    int onAnother = 0;
    for (const SweepPlot& s : plots)
        for (const double water : {100.0, 500.0})
            for (int n = 1; n <= 50; ++n) {
                SCOPED_TRACE(testing::Message() << s.name << ", " << n << " additions of each in " << water << " g");
                const SoluteRuns runs = sweepRuns(s, n, water);
                drawSweep(s, runs);
                const auto& marks = s.plot->plottedMarks();
                for (const SoluteRun& r : runs.runs()) {
                    const QPointF latest = s.plot->toPixel(r.points.back().grams, r.points.back().value);
                    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [&](const PictureBox::PlottedMark& m) {
                        const QPointF at = s.plot->toPixel(m.x, m.y);
                        return m.colour == s.colourOf(r.solute) && std::max(std::abs(at.x() - latest.x()), std::abs(at.y() - latest.y())) < kMarkSpacing;
                    })) << r.solute;
                }
                for (const PictureBox::PlottedMark& m : marks) {
                    const auto [shown, of] = markShowing(s.plot, m);
                    if (5 * shown >= 3 * of) continue;
                    const QPointF at = s.plot->toPixel(m.x, m.y);
                    const bool coincides = std::any_of(runs.runs().begin(), runs.runs().end(), [&](const SoluteRun& r) {
                        return s.colourOf(r.solute) != m.colour && std::any_of(r.points.begin(), r.points.end(), [&](const SolutePoint& p) {
                                   const QPointF other = s.plot->toPixel(p.grams, p.value);
                                   return std::hypot(other.x() - at.x(), other.y() - at.y()) <= 1.0;
                               });
                    });
                    onAnother += coincides;
                    EXPECT_TRUE(coincides) << "mark at " << m.x << ", " << m.y << " shows " << shown << " of " << of;
                }
            }
    EXPECT_LE(onAnother, 3);  // the three above
}
