// The pH of acids and bases against hand solutions of the exact charge balance, the
// panel text and the strip colours.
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
    // Hand: the charge balance with Kw = 1e-14, solved apart for each row.
    //   strong acid  [H+] - Kw / [H+] = C;  strong base the same for [OH-], pH = 14 - pOH;
    //   weak acid    [H+] = C Ka / (Ka + [H+]) + Kw / [H+];  weak base the same with Kb for [OH-].
    // The panel cuts the pH down to two decimals; a pH in (7, 7.01) is taken as 7.
    struct Case { const char* key; float c; double pH; const char* panel; QColor strip; };
    const Case cases[] = {
        {"hydcl", 0.1f, 1.0, " pH =  1", QColor(125, 3, 46)},
        {"hydcl", 1.0f, 0.0, " pH =  0", QColor(125, 3, 46)},
        {"hydcl", 18.0f, -1.255273, " pH = -1.26", QColor(125, 3, 46)},
        {"hydcl", 1.0e-7f, 6.791012, " pH =  6.79", QColor(205, 100, 33)},  // not 6.69: water counted once
        {"hydcl", 1.0e-9f, 6.997829, " pH =  6.99", QColor(205, 100, 33)},
        {"lye", 18.0f, 15.255273, " pH =  15.25", QColor(46, 44, 255)},
        {"lye", 0.1f, 13.0, " pH =  13", QColor(46, 44, 255)},
        {"lye", 1.0e-7f, 7.208988, " pH =  7.2", QColor(0, 195, 67)},
        {"lye", 1.0e-9f, 7.0, " pH =  7", QColor(255, 153, 26)},  // 7.00217 taken as 7
        {"hydfl", 0.1f, 2.089754, " pH =  2.08", QColor(125, 3, 46)},
        {"cyanide", 0.1f, 5.198929, " pH =  5.19", QColor(205, 100, 33)},
        {"nitrous", 0.1f, 2.187958, " pH =  2.18", QColor(125, 3, 46)},
        {"phenol", 0.1f, 5.442869, " pH =  5.44", QColor(205, 100, 33)},
        {"acetic", 0.1f, 2.875277, " pH =  2.87", QColor(125, 3, 46)},
        {"acetic", 1.0e-6f, 6.017821, " pH =  6.01", QColor(205, 100, 33)},
        {"trimeth", 0.1f, 11.394220, " pH =  11.39", QColor(46, 44, 255)},  // Kb 6.3e-5
        {"dimeth", 0.1f, 11.850243, " pH =  11.85", QColor(46, 44, 255)},   // Kb 5.4e-4
        {"meth", 0.1f, 11.807325, " pH =  11.8", QColor(46, 44, 255)},      // Kb 4.4e-4
        {"aniline", 0.1f, 8.811662, " pH =  8.81", QColor(0, 195, 67)},
        {"ammonia", 0.1f, 11.124723, " pH =  11.12", QColor(46, 44, 255)},
        {"pyridine", 0.1f, 9.088034, " pH =  9.08", QColor(46, 44, 255)},
        {"pyridine", 1.0e-6f, 7.029958, " pH =  7.02", QColor(0, 195, 67)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const int i = substanceIndex(QString::fromLatin1(c.key));
        ASSERT_GE(i, 0);
        const float pH = solutionPH(i, c.c);
        EXPECT_NEAR(pH, c.pH, 2e-6);
        EXPECT_EQ(pHPanelText(pH), QString::fromLatin1(c.panel));
        EXPECT_EQ(strip(pH), c.strip);
        EXPECT_FALSE(pH == 0 && std::signbit(pH));  // never a negative zero
    }
    // The menu names the formula as it is written: CH3NH2.
    EXPECT_STREQ(kSubstances[substanceIndex("meth")].caption, "CH3NH2");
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
