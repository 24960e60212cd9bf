// Photocurrent targets and the gauge's count, worked by hand from the efficiency table.
#include "atomic/spectrometry/model/lightwave.h"
#include "atomic/spectrometry/model/photoelectric.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace zv::atomic;

TEST(Photocurrent, ThresholdsOfTheThreeMetals) {
    EXPECT_EQ(thresholdNm(CathodeMetal::Sodium), 452);
    EXPECT_EQ(thresholdNm(CathodeMetal::Potassium), 540);
    EXPECT_EQ(thresholdNm(CathodeMetal::Cesium), 580);
}

TEST(Photocurrent, SodiumAtHalfIntensityAcrossTheThreshold) {
    struct Case { int w; double target; bool cutOff; };
    const Case cases[] = {
        {200, 100, false}, {440, 100, false}, {447, 100, false}, {448, 100, false}, {449, 95, false},
        {452, 74, false},  {456, 9, false},   {457, 5, false},   {458, 0, true},    {800, 0, true},
    };
    for (const Case& c : cases) {
        const PhotocurrentTarget t = photocurrentTarget(c.w, 50, 452);
        EXPECT_NEAR(t.target, c.target, 1e-9) << c.w;
        EXPECT_EQ(t.cutOff, c.cutOff) << c.w;
    }
}

TEST(Photocurrent, CountStopsAtTheLastWholeNumberBeforeAFractionalTarget) {
    // 2 x 37 x 0.09 = 6.66: up to 6 from below, down to 7 from above.
    EXPECT_EQ(countToTarget(0, 6.66), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(countToTarget(10, 6.66), (std::vector<int>{10, 9, 8, 7}));
    // Potassium at 545 nm, intensity 37: 3.7 counts up to 3.
    EXPECT_EQ(countToTarget(0, photocurrentTarget(545, 37, 540).target).back(), 3);
    // Already there: the gauge is set once.
    EXPECT_EQ(countToTarget(100, 100), (std::vector<int>{100}));
    EXPECT_EQ(countToTarget(0, 0), (std::vector<int>{0}));
    // A step from 0 to full current passes every whole number.
    EXPECT_EQ(countToTarget(0, 200).size(), 201u);
}

// Whole-number targets must be reached exactly: in single precision 0.95 and 0.24 sit a
// hair below their decimal value, and 2 x 10 x 0.95 would stop the gauge at 18.
TEST(Photocurrent, WholeNumberTargetsAreReachedForEveryIntensity) {
    for (int I = 0; I <= 100; ++I) {
        for (int k = 0; k <= 9; ++k) {
            const int w = 452 + 5 - k;
            const double t = photocurrentTarget(w, I, 452).target;
            const long long hundredths = 2LL * I * std::llround(thresholdEfficiency(k) * 100);
            const long long whole = hundredths / 100;
            EXPECT_EQ(countToTarget(0, t).back(), whole) << "I=" << I << " k=" << k;
        }
    }
}

TEST(LightWave, TableAndIndices) {
    const WaveTable t = makeWaveTable();
    EXPECT_FLOAT_EQ(t[0], 1.0f);
    EXPECT_FLOAT_EQ(t[50], 2.0f);
    EXPECT_NEAR(t[150], 0.0f, 1e-6);
    EXPECT_NEAR(t[800], 1.0f, 1e-5);
    // At 800 nm one period spans 200 units; at 200 nm four periods do.
    EXPECT_EQ(waveIndex(200, 800), 200);
    EXPECT_EQ(waveIndex(50, 200), 200);
    EXPECT_EQ(waveIndex(200, 200), 800);
    // Halves go to the even neighbour: 800 x 5 / 16 = 250 exactly; 800 x 1 / 320 = 2.5 -> 2.
    EXPECT_EQ(waveIndex(1, 320), 2);
    EXPECT_EQ(waveIndex(3, 320), 8);  // 7.5 -> 8
    // Nothing outside the table, whatever the wavelength.
    EXPECT_EQ(waveIndex(199, 1), 800);
    EXPECT_EQ(waveIndex(10, 0), 0);
    EXPECT_EQ(waveIndex(10, NAN), 0);
}
