// The pH of acids and bases against hand solutions with the window's divisor 2.3025851,
// the panel text and the strip colours.
#include "equilibrium/model/phmodel.h"
#include <gtest/gtest.h>
#include <cmath>
#include <QColor>

using namespace zv::equilibrium;

namespace {
QColor strip(float pH) {
    const auto c = stripColour(pH);
    return QColor(c[0], c[1], c[2]);
}
} // namespace


TEST(AcidBasePH, PanelAndStrip) {
    struct Case { const char* key; float c; const char* panel; QColor strip; };
    const Case cases[] = {
        {"hydcl", 0.1f, " pH =  1", QColor(125, 3, 46)},
        {"hydcl", 1.0f, " pH =  0", QColor(125, 3, 46)},
        {"hydcl", 18.0f, " pH = -1.26", QColor(125, 3, 46)},
        {"lye", 18.0f, " pH =  15.25", QColor(46, 44, 255)},
        {"acetic", 0.1f, " pH =  2.87", QColor(125, 3, 46)},
        {"ammonia", 0.1f, " pH =  11.12", QColor(46, 44, 255)},
        {"aniline", 0.1f, " pH =  8.81", QColor(0, 195, 67)},
        {"pyridine", 0.1f, " pH =  9.09", QColor(46, 44, 255)},
        {"cyanide", 0.1f, " pH =  5.19", QColor(205, 100, 33)},
        {"lye", 0.1f, " pH =  13", QColor(46, 44, 255)},
        {"lye", 1.0e-9f, " pH =  7", QColor(255, 153, 26)},      // 7.004 taken as 7
        {"hydcl", 1.0e-9f, " pH =  6.99", QColor(205, 100, 33)},  // 6.9958
        {"nitrous", 0.1f, " pH =  2.18", QColor(125, 3, 46)},
    };
    const double ln10 = 2.3025851;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const int i = substanceIndex(QString::fromLatin1(c.key));
        ASSERT_GE(i, 0);
        const float pH = solutionPH(i, c.c);
        // Hand: strong -log(c + 1e-7); weak: x from x^2 + Kx - KC = 0.
        const Substance& s = kSubstances[i];
        const double K = s.K, x = (-K + std::sqrt(K * K + 4 * K * c.c)) / 2;
        double hand = 0;
        switch (s.strength) {
        case Strength::StrongAcid: hand = -std::log(c.c + 1e-7) / ln10 + 0.0001; break;
        case Strength::WeakAcid: hand = -std::log(x + 1e-7) / ln10; break;
        case Strength::StrongBase: hand = 14 + std::log(c.c + 1e-7) / ln10; break;
        case Strength::WeakBase: hand = 14 + std::log(x + 1e-7) / ln10; break;
        }
        if (hand > 7 && hand < 7.01) hand = 7;
        EXPECT_NEAR(pH, hand, 2e-4);
        EXPECT_EQ(pHPanelText(pH), QString::fromLatin1(c.panel));
        EXPECT_EQ(strip(pH), c.strip);
    }
}

TEST(AcidBasePH, StripBoundariesAndValidity) {
    struct Case { float pH; QColor colour; };
    const Case cases[] = {
        {3.0f, QColor(125, 3, 46)},   {3.01f, QColor(255, 44, 28)}, {5.0f, QColor(255, 44, 28)},
        {5.01f, QColor(205, 100, 33)}, {6.99f, QColor(205, 100, 33)}, {7.0f, QColor(255, 153, 26)},
        {7.01f, QColor(0, 195, 67)},  {9.0f, QColor(0, 195, 67)},   {9.01f, QColor(46, 44, 255)},
        {-1.0f, QColor(125, 3, 46)},
    };
    for (const Case& c : cases) EXPECT_EQ(strip(c.pH), c.colour) << c.pH;
    for (float ok : {18.0f, 0.001f, 1e-9f}) EXPECT_TRUE(validConcentration(ok)) << ok;
    for (float bad : {18.01f, 0.0f, -1.0f, INFINITY, NAN}) EXPECT_FALSE(validConcentration(bad)) << bad;
    EXPECT_EQ(substanceIndex("Hydcl"), -1);  // keys are compared exactly
    EXPECT_EQ(pHPanelText(-0.0f), " pH =  0");
}
