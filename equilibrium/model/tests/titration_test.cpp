// The titration model against hand calculations of the pH in each region, the indicator
// colour, the volume rounding, the burette's limits and the clip frame.
#include "equilibrium/model/titrationmodel.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace zv::equilibrium;

namespace {

const double kLn10 = 2.302585093;  // the titration's own divisor

Titration setUp(int acid, float acidConc, float baseConc, int indicator = 0) {
    Titration t;
    t.chooseAcid(acid);
    t.chooseIndicator(indicator);
    t.acidConc = acidConc;
    t.baseConc = baseConc;
    t.startingPoint();
    return t;
}

// Adds `ml` in steps of `step` and returns the model.
void add(Titration& t, float step, int times) {
    t.stepVolume = step;
    for (int i = 0; i < times; ++i) t.addBase();
}

// Hand pH of a strong acid after v mL: excess H+ or OH- over the total volume.
double strongPH(double ca, double cb, double v) {
    const double nA = ca * 0.025, nB = cb * v / 1000, V = 0.025 + v / 1000;
    if (nB > nA) return 14 + std::log((nB - nA) / V) / kLn10;
    return -std::log((nA - nB) / V) / kLn10;
}

TEST(Titration, StrongAcidRegions) {
    struct Case { int ml; double pH; const char* text; };
    const Case cases[] = {
        {1, 0.336, " .3"}, {24, 1.99, " 1.9"}, {25, 7, " 7"}, {26, 11.99, " 11.9"}, {50, 13.22, " 13.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ml);
        Titration t = setUp(0, 0.5f, 0.5f);
        add(t, 1, c.ml);
        EXPECT_FLOAT_EQ(t.volumeAdded, float(c.ml));
        if (c.ml == 25) EXPECT_EQ(t.currentPH, 7.0f);
        else EXPECT_NEAR(t.currentPH, strongPH(0.5, 0.5, c.ml), 1e-5);
        EXPECT_NEAR(t.currentPH, c.pH, 0.005);
        EXPECT_EQ(t.pHText(), QString::fromLatin1(c.text));
    }
    // Starting points: 0.5 M gives -log 0.5 = 0.30103; 1.0 M gives exactly 0, shown " 0".
    EXPECT_NEAR(setUp(0, 0.5f, 0.5f).currentPH, 0.30103, 1e-6);
    EXPECT_EQ(setUp(0, 0.5f, 0.5f).pHText(), " .3");
    Titration one = setUp(0, 1.0f, 0.5f);
    EXPECT_EQ(one.currentPH, 0.0f);
    EXPECT_FALSE(std::signbit(one.currentPH));
    EXPECT_EQ(one.pHText(), " 0");
}

TEST(Titration, WeakAcidRegions) {
    // Starting point: -log sqrt(c Ka).
    EXPECT_NEAR(setUp(1, 0.5f, 0.5f).currentPH, -std::log(std::sqrt(0.5 * 1.8e-5)) / kLn10, 1e-5);
    EXPECT_NEAR(setUp(1, 0.5f, 0.5f).currentPH, 2.523, 0.001);
    EXPECT_NEAR(setUp(1, 0.1f, 0.1f).currentPH, 2.872, 0.001);

    // Equivalence: the conjugate base hydrolyses, x^2 + Kb x - Kb C = 0.
    auto equivalencePH = [](double Ka, double nA, double V) {
        const double Kb = 1e-14 / Ka, C = nA / V;
        const double x = (-Kb + std::sqrt(Kb * Kb + 4 * Kb * C)) / 2;
        return 14 + std::log(x) / kLn10;
    };
    struct Case { int acid; float ca, cb; int ones, tenths; double pH; double tol; };
    const Case cases[] = {
        {1, 0.1f, 0.1f, 12, 5, 4.745, 0.001},   // half-equivalence: pKa
        {1, 0.1f, 0.1f, 25, 0, 8.72, 0.01},     // equivalence
        {1, 0.1f, 0.1f, 24, 1, 8.72, 0.01},     // within 1e-4 mol: the equivalence formula
        {1, 0.1f, 0.1f, 26, 0, 11.29, 0.01},    // excess OH- (plus the hydrolysis x)
        {2, 0.5f, 0.5f, 12, 5, 7.456, 0.001},
        {2, 0.5f, 0.5f, 25, 0, 10.43, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ones + c.tenths / 10.0);
        Titration t = setUp(c.acid, c.ca, c.cb);
        add(t, 1, c.ones);
        add(t, 0.1f, c.tenths);
        const double v = c.ones + c.tenths / 10.0;
        EXPECT_FLOAT_EQ(t.volumeAdded, float(v));
        EXPECT_NEAR(t.currentPH, c.pH, c.tol);
        const double nA = c.ca * 0.025, nB = c.cb * v / 1000, V = 0.025 + v / 1000;
        if (c.ones == 25 || c.ones == 24) { EXPECT_NEAR(t.currentPH, equivalencePH(kAcids[c.acid].Ka, nA, V), 1e-4); }
        if (c.tenths == 5) { EXPECT_NEAR(t.currentPH, -std::log(kAcids[c.acid].Ka) / kLn10 + std::log(nB / (nA - nB)) / kLn10, 1e-4); }
    }
}

TEST(Titration, VolumeRoundingFlaskAndFrame) {
    Titration t = setUp(0, 0.5f, 0.5f);
    add(t, 0.05f, 3);
    EXPECT_FLOAT_EQ(t.volumeAdded, 0.15f);
    add(t, 0.05f, 1);
    EXPECT_FLOAT_EQ(t.volumeAdded, 0.2f);  // 0.15 + 0.05 does not fall to 0.19
    EXPECT_EQ(t.flaskLevel, 25);           // small additions leave the flask level
    EXPECT_EQ(t.volumeText(), " .2mL");
    add(t, 1, 1);
    EXPECT_EQ(t.flaskLevel, 26);
    EXPECT_EQ(t.volumeText(), " 1.2mL");

    struct Frame { float ml; int frame; };
    const Frame frames[] = {{0.05f, 0}, {25, 18}, {50, 36}, {0.7f, 1}, {1.5f, 1}, {2.5f, 2}};
    for (const Frame& f : frames) {
        Titration u;
        u.volumeAdded = f.ml;
        EXPECT_EQ(u.movieFrame(), f.frame) << f.ml;
    }
}

TEST(Titration, BuretteLimits) {
    // Holding "1 mL" from 0: fifty additions, then nothing more.
    Titration t = setUp(0, 0.5f, 0.5f);
    t.stepVolume = 1;
    int accepted = 0;
    for (int i = 0; i < 60; ++i) accepted += t.addBase() ? 1 : 0;
    EXPECT_EQ(accepted, 50);
    EXPECT_FLOAT_EQ(t.volumeAdded, 50);
    EXPECT_EQ(t.movieFrame(), 36);
    EXPECT_EQ(t.flaskLevel, 75);

    // 49.5 mL in small steps: a 1 mL step is refused, and so is everything after it.
    Titration s = setUp(0, 0.5f, 0.5f);
    add(s, 1, 49);
    add(s, 0.1f, 5);
    EXPECT_FLOAT_EQ(s.volumeAdded, 49.5f);
    s.stepVolume = 1;
    EXPECT_FALSE(s.addBase());
    s.stepVolume = 0.05f;
    EXPECT_FALSE(s.addBase());
    EXPECT_FLOAT_EQ(s.volumeAdded, 49.5f);
    s.refill();
    EXPECT_TRUE(s.addBase());
    EXPECT_FLOAT_EQ(s.volumeAdded, 0.05f);
}

TEST(Titration, IndicatorColours) {
    struct Case { int indicator; float pH; QColor colour; };
    const Case cases[] = {
        {0, 3.8f, QColor(255, 128, 0)},     // f = 0.5: 127.5 rounds to the even 128
        {0, 1.0f, QColor(255, 0, 0)},       // acid form
        {0, 12.0f, QColor(255, 255, 0)},    // base form
        {1, 9.3f, QColor(255, 180, 217)},   // halfway: (255+104.96)/2 = 179.98, (255+179.2)/2 = 217.1
        {1, 13.0f, QColor(255, 105, 179)},
        {2, 2.0f, QColor(255, 255, 255)},
        {2, 13.0f, QColor(0, 46, 115)},
    };
    for (const Case& c : cases) {
        Titration t;
        t.chooseIndicator(c.indicator);
        t.currentPH = c.pH;
        // Hand mix: f = r / (r + 1), r = 10^(pH - pK).
        const double r = std::pow(10.0, double(c.pH) - double(kIndicators[c.indicator].pK)), f = r / (r + 1);
        const double green = (1 - f) * kIndicators[c.indicator].acidColour[1] + f * kIndicators[c.indicator].baseColour[1];
        EXPECT_NEAR(t.flaskColour().green(), green, 0.51);
        EXPECT_EQ(t.flaskColour(), c.colour) << kIndicators[c.indicator].name << " " << c.pH;
    }
}

} // namespace
