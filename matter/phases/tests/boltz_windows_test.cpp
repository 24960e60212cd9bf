// The two Boltzmann windows driven through their controls.
#include "matter/phases/boltzform.h"
#include "platform/plotmarks.h"
#include "matter/phases/boltzform2.h"
#include "matter/phases/tests/phasefixture.h"
#include "platform/kit.h"
#include "testing/painted.h"
#include <QFontMetrics>
#include <QRawFont>
#include <QScrollBar>
#include <QTest>
#include <cmath>

using namespace zv;
using zv::matter::boltzform;
using zv::matter::boltzform2;

TEST_F(PhaseWindowTest, GasWindowStartsWithOxygenTheLineAndTheTicks) {
    boltzform2* w = boltzform2::show();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->o2->isChecked());
    EXPECT_EQ(w->gasMolarMass, 32);
    EXPECT_EQ(w->tlab->text(), "300. K");
    EXPECT_EQ(w->percent->text(), "");
    EXPECT_EQ(w->temp->value(), 300);
    EXPECT_EQ(w->lab4->text(), " 0       250     500     750    1000   1250   1500  1750   2000"
                               "                             molecular speed (m/s)");
    // The 1000 m/s line in dark red, and a tick on the bottom edge at every speed numbered,
    // 2000 m/s at the right end included, none between.
    EXPECT_TRUE(colourNear(w->plot, 200, 110, paletteColor(4), 0));
    const QImage& img = w->plot->image();
    // 0 to 400 across and 0 to 220 down with the kit's room round both ranges, more past 400
    // for the "2000" under it; the 1000 m/s line through that room, frame to frame.
    EXPECT_NEAR(w->plot->toPixel(0, 0).x(), kPlotRoom, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(0, 0).y(), kPlotRoom, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(0, 220).y(), w->plot->innerHeight() - kPlotRoom, 1e-9);
    EXPECT_LE(w->plot->toPixel(400, 0).x(), w->plot->innerWidth() - kPlotRoom + 1e-9);
    const int thousand = int(std::floor(w->plot->toPixel(200, 0).x()));
    EXPECT_EQ(img.pixelColor(thousand, 0), paletteColor(4));
    EXPECT_EQ(img.pixelColor(thousand, img.height() - 1 - kit::kTickLength), paletteColor(4));
    const auto tickAt = [&](double x) {
        return img.pixelColor(int(std::floor(w->plot->toPixel(x, 0).x())), img.height() - 1) == kit::kFrameEdge;
    };
    for (int x = 0; x <= 400; x += 50) EXPECT_TRUE(tickAt(x)) << x;
    EXPECT_FALSE(tickAt(125));
    // The last number, "2000", ends 8 pixels or more inside the window.
    const auto [first, last] = painted::inkSpan(w->grab().toImage(), w->lab4, w);
    ASSERT_LE(first, last);
    EXPECT_GE(w->width() - 1 - last, 8);
    // The legend picture keeps its pixels.
    ASSERT_NE(w->Image1->pixmap().isNull(), true);
    EXPECT_EQ(w->Image1->size(), w->Image1->pixmap().size());
    // The legend, neon's 20.18 g/mol its longest row, stays inside the gas box.
    EXPECT_TRUE(w->Frame1->contentsRect().contains(w->Image1->geometry()));
}

TEST_F(PhaseWindowTest, GasWindowTemperatureLabelFollowsTheBar) {
    boltzform2* w = boltzform2::show();
    w->temp->setValue(250);
    EXPECT_EQ(w->tlab->text(), " 250. K");
    w->temp->setValue(251);
    EXPECT_EQ(w->tlab->text(), " 251 K");
    EXPECT_EQ(w->gasTemperature, 251);
    // While the thumb is dragged the label follows as well.
    w->temp->bar()->setSliderDown(true);
    w->temp->bar()->setSliderPosition(400);
    EXPECT_EQ(w->temp->value(), 600);
    EXPECT_EQ(w->tlab->text(), " 600. K");
    w->temp->bar()->setSliderPosition(399);
    EXPECT_EQ(w->tlab->text(), " 599 K");
    w->temp->bar()->setSliderDown(false);
    EXPECT_EQ(w->gasTemperature, 599);
}

TEST_F(PhaseWindowTest, GasWindowCalculatesCurvesInTheGasColour) {
    boltzform2* w = boltzform2::show();
    QTest::mouseClick(w->calculate, Qt::LeftButton);
    EXPECT_EQ(w->percent->text(), " .51%");
    ASSERT_EQ(w->speedDistribution.size(), 601u);
    // Peak of O2 at 300 K: index 79, 6500/79 units high, drawn in dark red.
    EXPECT_TRUE(colourNear(w->plot, 79, 220 - 6500.0 / 79, paletteColor(4)));

    // Choosing helium draws nothing until Calculate.
    const QImage before = w->plot->image();
    w->He->setValue(true);
    EXPECT_EQ(w->plot->image(), before);
    EXPECT_EQ(w->gasMolarMass, 4);
    w->temp->setValue(600);
    w->Calculate_Click();
    EXPECT_EQ(w->percent->text(), " 83.%");
    EXPECT_TRUE(colourNear(w->plot, 316, 220 - 6500.0 / 316, paletteColor(1)));
    // The oxygen curve stays.
    EXPECT_TRUE(colourNear(w->plot, 79, 220 - 6500.0 / 79, paletteColor(4)));

    // The same settings again draw the same curve: no visible change.
    const QImage twice = w->plot->image();
    w->Calculate_Click();
    EXPECT_EQ(w->plot->image(), twice);

    struct C { OptionButton* gas; int t; const char* text; QColor colour; };
    const C cases[] = {
        {w->He, 300, " 65.%", QColor(0, 0, 128)},  {w->n2, 300, " 1.0%", QColor(0, 96, 96)},
        {w->co2, 300, "< 0.10%", QColor(128, 0, 128)}, {w->o2, 200, "< 0.10%", QColor(128, 0, 0)},
        {w->sf6, 200, "< 0.10%", QColor(90, 90, 0)}, {w->ne, 600, " 25.%", QColor(0, 100, 0)},  // neon, 20.18 g/mol
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.text);
        c.gas->setValue(true);
        w->temp->setValue(c.t);
        w->Calculate_Click();
        EXPECT_EQ(w->percent->text(), c.text);
        EXPECT_EQ(w->curveColour, c.colour);
    }
    EXPECT_DOUBLE_EQ(w->gasMolarMass, 20.18);  // neon, chosen last
    // Xe at 200 K: the tallest peak (index 32, 203 units) stays inside the plot.
    EXPECT_TRUE(colourNear(w->plot, 32, 220 - 203.125, QColor(90, 90, 0)));
}

TEST_F(PhaseWindowTest, GasWindowClearPlotRestoresTheEmptyPlot) {
    boltzform2* w = boltzform2::show();
    const QImage empty = w->plot->image();
    w->Calculate_Click();
    EXPECT_NE(w->plot->image(), empty);
    QTest::mouseClick(w->clearplot, Qt::LeftButton);
    EXPECT_EQ(w->percent->text(), "");
    EXPECT_EQ(w->plot->image(), empty);
}

TEST_F(PhaseWindowTest, LiquidWindowStartsOnMediumWithItsEscapeLine) {
    boltzform* w = boltzform::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->escapeX, 9);
    EXPECT_TRUE(w->optforce[1]->isChecked());
    EXPECT_EQ(w->optforce[2]->text(), "Weak");
    EXPECT_EQ(w->optforce[0]->text(), "Strong");
    EXPECT_LT(w->optforce[2]->y(), w->optforce[1]->y());  // weak on top, strong at the bottom
    EXPECT_LT(w->optforce[1]->y(), w->optforce[0]->y());
    EXPECT_EQ(w->tlab->text(), "300. K");
    EXPECT_EQ(w->percent->text(), "");
    EXPECT_TRUE(colourNear(w->plot, 9, 100, paletteColor(4), 0));
    // The energy axis's title with a real arrow, in a face that draws it, whole in its label.
    EXPECT_EQ(w->Label4->text(), QStringLiteral("Molecular Energy \u2192"));
    EXPECT_TRUE(QRawFont::fromFont(w->Label4->font()).supportsCharacter(QChar(0x2192)));
    EXPECT_LE(QFontMetrics(w->Label4->font()).horizontalAdvance(w->Label4->text()), w->Label4->width());
}

TEST_F(PhaseWindowTest, LiquidWindowSharesBeyondTheEscapeEnergy) {
    boltzform* w = boltzform::show();
    struct C { int strength; int t; const char* text; };
    const C cases[] = {{2, 300, " 99.%"}, {1, 300, " 57.%"}, {0, 300, " .88%"}, {0, 200, " 0%"}, {0, 500, " 7.2%"}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.text);
        w->optforce[c.strength]->setValue(true);
        w->temp->setValue(c.t);
        QTest::mouseClick(w->calculate, Qt::LeftButton);
        EXPECT_EQ(w->percent->text(), c.text);
        EXPECT_EQ(w->liquidTemperature, c.t);
    }
    EXPECT_EQ(w->tlab->text(), " 500. K");
    w->temp->setValue(333);
    EXPECT_EQ(w->tlab->text(), " 333 K");
}

TEST_F(PhaseWindowTest, LiquidWindowMovesTheEscapeLineThroughTheCurves) {
    boltzform* w = boltzform::show();
    // 0 to 18 across and 0 to 220 downward with the kit's room round both ranges: the curves'
    // feet, at 220, run kPlotRoom pixels above the drawing's bottom, off the frame.
    EXPECT_NEAR(w->plot->toPixel(0, 0).x(), kPlotRoom, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(18, 0).x(), w->plot->innerWidth() - kPlotRoom, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(0, 0).y(), kPlotRoom, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(0, 220).y(), w->plot->innerHeight() - kPlotRoom, 1e-9);
    w->Calculate_Click();
    for (int x = 0; x < w->plot->innerWidth(); ++x) EXPECT_NE(w->plot->image().pixelColor(x, w->plot->innerHeight() - 1), Qt::black) << x;
    // The first curve is black; its peak lies at x = sqrt(82).
    EXPECT_TRUE(colourNear(w->plot, std::sqrt(82.0), 220 - 12000.0 / 82, Qt::black));
    // Changing the strength recomputes nothing, but moves the line: the old one is wiped
    // in white through the curve, the new one drawn in dark red.
    const QString before = w->percent->text();
    w->optforce[0]->setValue(true);
    EXPECT_EQ(w->percent->text(), before);
    EXPECT_EQ(w->escapeX, 14);
    EXPECT_EQ(countColour(w->plot, paletteColor(4)) > 0, true);
    const QPointF nine = w->plot->toPixel(9, 0);
    for (int y = 0; y < w->plot->image().height(); ++y)
        EXPECT_EQ(QColor(w->plot->image().pixel(int(nine.x()), y)), paletteColor(15)) << y;
    EXPECT_TRUE(colourNear(w->plot, 14, 50, paletteColor(4), 0));
    // The next curve takes the next colour.
    w->Calculate_Click();
    EXPECT_TRUE(colourNear(w->plot, std::sqrt(82.0), 220 - 12000.0 / 82, paletteColor(1)));
    // Clear Plot leaves the escape line alone.
    w->clearplot_Click();
    EXPECT_EQ(w->percent->text(), "");
    EXPECT_TRUE(colourNear(w->plot, 14, 50, paletteColor(4), 0));
    EXPECT_EQ(countColour(w->plot, paletteColor(1)), 0);
}

TEST_F(PhaseWindowTest, LiquidWindowStrengthChoiceClosesTheInstructions) {
    boltzform* w = boltzform::show();
    w->tools.instruct->trigger();
    ASSERT_NE(shell::Instructions::existing(), nullptr);
    w->optforce[2]->setValue(true);
    flush();
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_EQ(w->escapeX, 4);
}

// Each gas's curve shows on the white plot (3:1 or more, measured on the drawn pixels)
// and no two gases share a colour.
TEST_F(PhaseWindowTest, GasWindowCurvesShowOnTheWhitePlotEachInItsOwnColour) {
    using zv::painted::colourContrast;
    boltzform2* w = boltzform2::show();
    OptionButton* gases[6] = {w->He, w->ne, w->n2, w->o2, w->co2, w->sf6};
    std::vector<QColor> seen;
    for (OptionButton* g : gases) {
        SCOPED_TRACE(g->objectName().toStdString());
        w->clearplot_Click();
        g->setValue(true);
        w->Calculate_Click();
        EXPECT_GE(colourContrast(w->plot->image(), w->curveColour), 3.0);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), w->curveColour), 0);
        seen.push_back(w->curveColour);
    }
}
