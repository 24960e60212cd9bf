// The rates model against hand calculations: the Arrhenius rate constant, the first-order
// run, the solution's blue, the counter, the value labels and the energy-profile geometry.
#include "reactions/rates/model/ratesmodel.h"
#include <QPointF>
#include <gtest/gtest.h>
#include <cmath>

using namespace zv::reactions::ratesmodel;
namespace ratesmodel = zv::reactions::ratesmodel;

namespace {

// k = 2e6 e^(-Ea / (R T)), R = 0.008314 kJ/(mol K).
double handRateConstant(double ea, double t) { return 2e6 * std::exp(-ea / (t * (1e-3 * 8.314))); }

TEST(RatesModel, ArrheniusRateConstant) {
    struct Case { int vscroll2, vscroll4; double expected, tolerance; };
    const Case cases[] = {
        {110, 0, 7.62e-3, 0.005e-3},   // the window as it opens: Ea 44 kJ/mol, 273 K
        {105, 50, 0.323, 0.0005},      // the fastest: Ea 42, 323 K
        {150, 0, 6.61e-6, 0.005e-6},   // the slowest: Ea 60, 273 K
        {125, 25, handRateConstant(50, 298), 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vscroll2);
        const float ea = activationEnergyOf(c.vscroll2);
        const float t = temperatureOf(c.vscroll4);
        const float k = rateConstant(preFactorAtLoad, ea, t);
        EXPECT_NEAR(k, c.expected, c.tolerance);
        // Stored as a single: the double result rounded once.
        EXPECT_EQ(k, static_cast<float>(handRateConstant(ea, t)));
    }
    EXPECT_FLOAT_EQ(activationEnergyOf(110), 44.0f);
    EXPECT_FLOAT_EQ(activationEnergyOf(150), 60.0f);
    EXPECT_FLOAT_EQ(initialConcOf(1), 0.1f);
    EXPECT_FLOAT_EQ(initialConcOf(10), 1.0f);
    EXPECT_FLOAT_EQ(temperatureOf(50), 323.0f);
}

TEST(RatesModel, FirstOrderRunAndItsInitialRate) {
    struct Case { float conc; int vscroll2, vscroll4; const char* rateText; };
    const Case cases[] = {
        // [A](1) - [A](0) = e^(-0.00762002) - 1 = -0.007591069 (single digits)
        {1.0f, 110, 0, "Initial rate = -.007591069 M/s"},
        // a flat curve: -6.616116E-06, in exponent form, a blank on each side
        {1.0f, 150, 0, "Initial rate = -6.616116E-06 M/s"},
    };
    for (const Case& c : cases) {
        const float k = rateConstant(preFactorAtLoad, activationEnergyOf(c.vscroll2), temperatureOf(c.vscroll4));
        const ratesmodel::Run run = react(c.conc, k);
        for (int t : {0, 1, 37, 100}) {
            const auto i = static_cast<size_t>(t);
            EXPECT_EQ(run.timePoints[i], static_cast<float>(t));
            EXPECT_NEAR(run.concPoints[i], c.conc * std::exp(-static_cast<double>(k) * t), 1e-6) << t;
        }
        EXPECT_EQ(run.initialRate, run.concPoints[1] - run.concPoints[0]);
        EXPECT_EQ(initialRateText(run.initialRate), QString::fromLatin1(c.rateText));
    }
    // Hot and easy: below 1e-14 M at 100 s, and the beaker ends white.
    const ratesmodel::Run fast = react(1.0f, rateConstant(preFactorAtLoad, 42, 323));
    EXPECT_LT(fast.concPoints[100], 1e-14f);
    EXPECT_GT(fast.concPoints[100], 0.0f);
    EXPECT_EQ(solutionColour(fast.concPoints[100]), (Rgb{255, 255, 255}));
    // Without a rate the curve is flat at [A]0, and the initial rate is exactly 0.
    const ratesmodel::Run still = react(0.5f, 0.0f);
    EXPECT_EQ(still.concPoints[100], 0.5f);
    EXPECT_EQ(initialRateText(still.initialRate), QStringLiteral("Initial rate = 0 M/s"));
}

TEST(RatesModel, SolutionColourHalvesToEven) {
    struct Case { float x; int c; };
    const Case cases[] = {
        {1.0f, 0},
        {0.5f, 128},   // 127.5 goes to the even 128
        {0.1f, 229},   // the single 0.1 lies just above 0.1: 229.4999996
        {0.3f, 178},   // 178.4999977
        {0.7f, 77},    // the single 0.7 lies just below 0.7: 76.5000030
        {0.0f, 255},
    };
    for (const Case& c : cases) EXPECT_EQ(solutionColour(c.x), (Rgb{c.c, c.c, 255})) << c.x;
}

TEST(RatesModel, RunCounterCountsSetBarsAndStopsAtTheTop) {
    struct Case { int16_t count, lastChanged, expected; };
    const Case cases[] = {{0, 3, 1}, {1, 1, 2}, {7, 4, 8}, {7, 0, 7}, {32766, 2, 32767}, {32767, 1, 32767}};
    for (const Case& c : cases) EXPECT_EQ(countRun(c.count, c.lastChanged), c.expected) << c.count;
}

TEST(RatesModel, ValueLabelsKeepTheSignPlace) {
    struct Case { QString text, expected; };
    const Case cases[] = {
        // Ea = value / 2.5, DE = (50 - value) / 2.5, in kJ/mol, a blank before the unit.
        {activationText(110), " 44 kJ/mol"},
        {activationText(105), " 42 kJ/mol"},
        {activationText(150), " 60 kJ/mol"},
        {activationText(111), " 44.4 kJ/mol"},
        {activationText(137), " 54.8 kJ/mol"},
        {energyChangeText(100), "-20 kJ/mol"},
        {energyChangeText(50), " 0 kJ/mol"},
        {energyChangeText(0), " 20 kJ/mol"},
        {energyChangeText(150), "-40 kJ/mol"},
        {energyChangeText(99), "-19.6 kJ/mol"},
        {concentrationText(10), " 1 M"},
        {concentrationText(5), " .5 M"},
        {concentrationText(1), " .1 M"},
        {temperatureText(0), " 0"},
        {temperatureText(50), " 50"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// Levels 25 twips a kJ above the reactants at 2440: y = 2440 - 25 E, with E the energy the
// labels show (Ea = s2 / 2.5 for the transition state, DE = (50 - v1) / 2.5 for the products).
TEST(RatesModel, LevelsTwentyFiveTwipsAKilojoule) {
    struct Case { int16_t y, expected; };
    const Case cases[] = {
        {transitionLevelY(110), 1340}, {transitionLevelY(105), 1390}, {transitionLevelY(150), 940},
        {productsLevelY(100), 2940},   {productsLevelY(0), 1940},     {productsLevelY(150), 3440},
        {productsLevelY(50), 2440},    // no energy change: level with the reactants
    };
    for (const Case& c : cases) EXPECT_EQ(c.y, c.expected);
    // At every bar value the diagram draws the energy the label states and k uses, and the
    // transition state stays above the products (Ea 42..60 kJ, DE -40..20 kJ).
    for (int s2 = 105; s2 <= 150; ++s2) EXPECT_NEAR(transitionLevelY(s2), 2440 - 25 * activationEnergyOf(s2), 1e-3) << s2;
    for (int v1 = 0; v1 <= 150; ++v1) {
        EXPECT_NEAR(productsLevelY(v1), 2440 - 25 * energyChangeOf(v1), 1e-9) << v1;
        EXPECT_GT(productsLevelY(v1), transitionLevelY(105));
    }
    EXPECT_EQ(transitionLabelTop(1340), 840);
    EXPECT_EQ(productsLabelTop(2940), 3015);
}

// Screen point of an arc's angle (y grows downwards, angles counter-clockwise on the screen).
QPointF arcPoint(const Arc& a, double angle) {
    return {a.x + a.radius * std::cos(angle), a.y - a.radius * std::sin(angle)};
}

TEST(RatesModel, ProfileJoinsTheLevels) {
    struct Case { int vscroll2, vscroll1; ratesmodel::Segment rising, falling; };
    const Case cases[] = {
        {110, 100, {990, 2340, 1650, 1440}, {2310, 1440, 2970, 2840}},  // as the window opens
        {110, 0, {990, 2340, 1650, 1440}, {2310, 1440, 2970, 1840}},    // products above the reactants
        {150, 150, {990, 2340, 1650, 1040}, {2310, 1040, 2970, 3340}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vscroll1);
        const int16_t ts = transitionLevelY(c.vscroll2), pr = productsLevelY(c.vscroll1);
        const ratesmodel::Segment transition{transitionDesign.x1, ts, transitionDesign.x2, ts};
        const ratesmodel::Segment products{productsDesign.x1, pr, productsDesign.x2, pr};
        const Profile p = profile(reactantsLevel, transition, products);
        EXPECT_EQ(p.rising, c.rising);
        EXPECT_EQ(p.falling, c.falling);
        // Each corner meets its level's end: reactants' right end, the transition state's
        // two ends, the products' left end; and reaches the line's side of its level.
        const QPointF meets[] = {arcPoint(p.corners[0], p.corners[0].start), arcPoint(p.corners[1], p.corners[1].start),
                                 arcPoint(p.corners[2], p.corners[2].end), arcPoint(p.corners[3], p.corners[3].end)};
        const QPointF ends[] = {{840, 2440}, {1800, double(ts)}, {2160, double(ts)}, {3120, double(pr)}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(meets[i].x(), ends[i].x(), 0.5) << i;
            EXPECT_NEAR(meets[i].y(), ends[i].y(), 0.5) << i;
            EXPECT_EQ(p.corners[static_cast<size_t>(i)].radius, 150);
        }
        // The other end of each corner is where its line begins, in both directions (a
        // line's end lies sqrt(150^2 + 50^2) - 150 = 8.1 twips off the circle): no part of
        // the arc runs on past the line, as a hook.
        const QPointF joins[] = {arcPoint(p.corners[0], p.corners[0].end), arcPoint(p.corners[1], p.corners[1].end),
                                 arcPoint(p.corners[2], p.corners[2].start), arcPoint(p.corners[3], p.corners[3].start)};
        const QPointF lineEnds[] = {{double(p.rising.x1), double(p.rising.y1)}, {double(p.rising.x2), double(p.rising.y2)},
                                    {double(p.falling.x1), double(p.falling.y1)}, {double(p.falling.x2), double(p.falling.y2)}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(joins[i].x(), lineEnds[i].x(), 8.2) << i;
            EXPECT_NEAR(joins[i].y(), lineEnds[i].y(), 8.2) << i;
        }
    }
    // The first corner turns from straight down (three quarter turns, pi as 3.14159) to
    // the rising line's start, 150 right and 50 down from its centre: 2 pi - atan(50 / 150).
    const Profile p = profile(reactantsLevel, transitionDesign, productsDesign);
    EXPECT_DOUBLE_EQ(p.corners[0].start, 3 * 3.14159 / 2);
    EXPECT_DOUBLE_EQ(p.corners[0].end, 2 * 3.14159 - std::atan(1.0 / 3));
    EXPECT_DOUBLE_EQ(p.corners[0].y, 2440 - 150);
}

} // namespace
