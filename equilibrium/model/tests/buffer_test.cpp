// Both buffer windows' arithmetic against the Henderson-Hasselbalch relation with
// each window's own divisor for ln 10.
#include "equilibrium/model/buffermodel.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace zv::equilibrium;

TEST(BufferPH, PairsAndMeter) {
    struct Case { int pair; int acid, base; double pH; const char* meter; };
    // pH = -ln Ka / 2.3 + ln(base/acid) / 2.3 (divisor 2.3).
    const Case cases[] = {
        {0, 10, 10, 3.3505, " pH =  3.3"},
        {1, 10, 10, 4.7501, " pH =  4.7"},
        {2, 10, 10, 7.2157, " pH =  7.2"},
        {3, 10, 10, 9.2622, " pH =  9.2"},
        {0, 100, 10, 2.3494, " pH =  2.3"},   // 3.3505 - ln 10 / 2.3
        {3, 10, 100, 10.2633, " pH =  10."},  // x = 10.2601
        {1, 50, 25, 4.4487, " pH =  4.4"},
    };
    for (const Case& c : cases) {
        const BufferPair& p = kBufferPairs[c.pair];
        const double hand = -std::log(double(p.Ka)) / 2.3 + std::log((c.base / 100.0) / (c.acid / 100.0)) / 2.3;
        const double pH = bufferPH(p.Ka, c.acid / 100.0f, c.base / 100.0f);
        EXPECT_NEAR(pH, hand, 1e-6);
        EXPECT_NEAR(pH, c.pH, 1e-4) << p.name;
        EXPECT_EQ(meterText(pH), QString::fromLatin1(c.meter)) << p.name;
    }
    EXPECT_EQ(bufferConcentrationText(25), "0.25 M");
    EXPECT_EQ(bufferConcentrationText(10), "0.10 M");
    EXPECT_EQ(bufferConcentrationText(99), "0.99 M");
    EXPECT_EQ(bufferConcentrationText(100), "1.0 M");
}

TEST(BufferGame, PHShownAndTarget) {
    struct Case { int pair; double acid, base; double pH; double shown; double left; };
    // pH = -ln(Ka * acid / base) / 2.33 (divisor 2.33), cut to one decimal.
    const Case cases[] = {
        {1, 0.5, 0.5, 4.6889, 4.6, 2265},
        {3, 0.5, 0.5, 12.2973, 12.2, 885 + 300 * 12.2},
        {0, 1.0, 0.1, 1.8639, 1.8, 885 + 300 * 1.8},
        {2, 0.1, 1.0, 8.1110, 8.1, 885 + 300 * 8.1},
        {3, 1.0, 0.1, 11.3091, 11.3, 885 + 300 * 11.3},
    };
    for (const Case& c : cases) {
        const double Ka = kGamePairs[c.pair].Ka;
        const double pH = gamePH(Ka, c.acid, c.base);
        EXPECT_NEAR(pH, -std::log(Ka * c.acid / c.base) / 2.33, 1e-12);
        EXPECT_NEAR(pH, c.pH, 1e-4);
        EXPECT_DOUBLE_EQ(shownPH(pH, Ka), c.shown);
        EXPECT_NEAR(arrowLeft(shownPH(pH, Ka)), c.left, 1e-9);
    }
    EXPECT_TRUE(meetsTarget(4.6, 46));
    EXPECT_FALSE(meetsTarget(4.6, 47));
    EXPECT_TRUE(meetsTarget(12.2, 122));
    EXPECT_TRUE(meetsTarget(0.7, 7));  // 0.7 * 10 is not exactly 7 in binary
    EXPECT_EQ(targetFromDraw(0.0f), 0);
    EXPECT_EQ(targetFromDraw(0.5f), 70);
    EXPECT_EQ(targetFromDraw(0.99999f), 140);
    EXPECT_EQ(targetFromDraw(2.5f / 140), 2);  // half to even
    // 9.0 lies outside every pair's reachable range (ratio 0.1 to 10).
    for (const auto& p : kGamePairs) {
        const double lo = gamePH(p.Ka, 1.0, 0.1), hi = gamePH(p.Ka, 0.1, 1.0);
        EXPECT_FALSE(lo <= 9.0 && 9.0 <= hi) << p.option;
    }
}
