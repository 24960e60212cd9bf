// The buffer pH window's arithmetic against the Henderson-Hasselbalch relation with
// common logarithms, pH = pKa + log10(base / acid); the game's against the buffer's
// equilibrium solved by hand.
#include "equilibrium/model/buffermodel.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace zv::equilibrium;

TEST(BufferPH, PairsAndMeter) {
    struct Case { int pair; int acid, base; double pH; const char* meter; };
    // pH = -log10 Ka + log10(base / acid).
    const Case cases[] = {
        {0, 10, 10, 3.346787, " pH =  3.3"},
        {1, 10, 10, 4.744727, " pH =  4.7"},
        {2, 10, 10, 7.207608, " pH =  7.2"},
        {3, 10, 10, 9.251812, " pH =  9.2"},
        {0, 100, 10, 2.346787, " pH =  2.3"},   // one unit below pKa
        {3, 10, 100, 10.251812, " pH =  10."},  // x = 10.2501
        {1, 50, 25, 4.443697, " pH =  4.4"},    // 4.744727 + log10 0.5
    };
    for (const Case& c : cases) {
        const BufferPair& p = kBufferPairs[c.pair];
        const double hand = -std::log10(double(p.Ka)) + std::log10((c.base / 100.0) / (c.acid / 100.0));
        const double pH = bufferPH(p.Ka, c.acid / 100.0f, c.base / 100.0f);
        EXPECT_NEAR(pH, hand, 1e-6);
        EXPECT_NEAR(pH, c.pH, 1e-6) << p.name;
        EXPECT_EQ(meterText(pH), QString::fromLatin1(c.meter)) << p.name;
    }
    // Each pKa label states -log10 of the Ka the meter uses, to two decimals.
    const char* labels[4] = {"= 3.35", "= 4.74", "= 7.21", "= 9.25"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_STREQ(kBufferPairs[k].pKa, labels[k]);
        EXPECT_NEAR(-std::log10(double(kBufferPairs[k].Ka)), QString::fromLatin1(labels[k] + 2).toDouble(), 0.005);
    }
    EXPECT_EQ(bufferConcentrationText(25), "0.25 M");
    EXPECT_EQ(bufferConcentrationText(10), "0.10 M");
    EXPECT_EQ(bufferConcentrationText(99), "0.99 M");
    EXPECT_EQ(bufferConcentrationText(100), "1.0 M");
}

TEST(BufferGame, PHShownAndTarget) {
    struct Case { int pair; double acid, base; double pH; double shown; };
    // Hand, for a mol/L HA and b mol/L NaA:
    //   acid side (pH < 7, OH- negligible): Ka = h (b + h) / (a - h), so
    //       h^2 + (b + Ka) h - Ka a = 0, pH = -log10 h;
    //   base side (pH > 7, H+ negligible): A- + H2O <=> HA + OH-, Kb = 1e-14 / Ka = x (a + x) / (b - x), so
    //       x^2 + (a + Kb) x - Kb b = 0, pH = 14 + log10 x.
    // Shown: cut (not rounded) to one decimal.
    const Case cases[] = {
        {1, 0.5, 0.5, 4.744759, 4.7},
        {1, 1.0, 0.1, 3.745585, 3.7},
        {0, 0.5, 0.5, 2.888303, 2.8},
        {0, 1.0, 0.1, 1.938452, 1.9},   // the ratio form says 1.886
        {0, 0.1, 1.0, 3.886677, 3.8},
        {2, 0.5, 0.5, 7.207608, 7.2},
        {2, 0.1, 1.0, 8.207601, 8.2},
        {3, 0.5, 0.5, 12.400023, 12.4},  // Kb 0.0278: PO4 3- is a strong enough base to shift
        {3, 1.0, 0.1, 11.430661, 11.4},
        {3, 0.1, 1.0, 13.059198, 13.0},  // the ratio form says 13.44
        {3, 0.2, 0.7, 12.820550, 12.8},  // the ratio form says 12.99
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pair << " " << c.acid << "/" << c.base);
        const double Ka = kGamePairs[c.pair].Ka;
        const double pH = gamePH(Ka, c.acid, c.base);
        EXPECT_NEAR(pH, c.pH, 2e-6);
        EXPECT_DOUBLE_EQ(shownPH(pH, Ka), c.shown);
        EXPECT_NEAR(arrowLeft(shownPH(pH, Ka)), 885 + 300 * c.shown, 1e-9);
    }
    EXPECT_TRUE(meetsTarget(4.7, 47));
    EXPECT_FALSE(meetsTarget(4.7, 46));
    EXPECT_TRUE(meetsTarget(12.4, 124));
    EXPECT_TRUE(meetsTarget(0.7, 7));  // 0.7 * 10 is not exactly 7 in binary
    EXPECT_EQ(targetFromDraw(0.0f), 0);
    EXPECT_EQ(targetFromDraw(0.5f), 70);
    EXPECT_EQ(targetFromDraw(0.99999f), 140);
    EXPECT_EQ(targetFromDraw(2.5f / 140), 2);  // half to even
    // 9.0 lies outside every pair's reachable range (6.21 to 8.21 and 11.43 to 13.06 on
    // either side of it).
    for (const auto& p : kGamePairs) {
        const double lo = gamePH(p.Ka, 1.0, 0.1), hi = gamePH(p.Ka, 0.1, 1.0);
        EXPECT_FALSE(lo <= 9.0 && 9.0 <= hi) << p.option;
    }
}
