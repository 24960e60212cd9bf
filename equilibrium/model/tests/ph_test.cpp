// The pH of acids and bases against hand solutions of the exact charge balance, the
// panel text and the strip colours.
#include "equilibrium/model/phmodel.h"
#include <gtest/gtest.h>
#include <cmath>
#include <QColor>

using namespace zv::equilibrium;

namespace {
// Universal indicator paper, by the pH units each colour marks (edges halfway between).
const QColor kRed(220, 20, 20), kOrange(255, 140, 0), kYellow(255, 230, 0), kGreen(0, 170, 50),
    kBlueGreen(0, 160, 150), kBlue(30, 70, 230), kIndigo(75, 0, 160), kViolet(130, 30, 170);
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
        {"hydcl", 0.1f, 1.0, " pH =  1", kRed},
        {"hydcl", 1.0f, 0.0, " pH =  0", kRed},
        {"hydcl", 18.0f, -1.255273, " pH = -1.26", kRed},
        {"hydcl", 1.0e-7f, 6.791012, " pH =  6.79", kGreen},  // not 6.69: water counted once
        {"hydcl", 1.0e-9f, 6.997829, " pH =  6.99", kGreen},
        {"lye", 18.0f, 15.255273, " pH =  15.25", kViolet},
        {"lye", 0.1f, 13.0, " pH =  13", kViolet},
        {"lye", 1.0e-7f, 7.208988, " pH =  7.2", kGreen},
        {"lye", 1.0e-9f, 7.0, " pH =  7", kGreen},  // 7.00217 taken as 7
        {"hydfl", 0.1f, 2.089754, " pH =  2.08", kRed},
        {"cyanide", 0.1f, 5.198929, " pH =  5.19", kYellow},
        {"nitrous", 0.1f, 2.187958, " pH =  2.18", kRed},
        {"phenol", 0.1f, 5.442869, " pH =  5.44", kYellow},
        {"acetic", 0.1f, 2.875277, " pH =  2.87", kRed},
        {"acetic", 1.0e-6f, 6.017821, " pH =  6.01", kYellow},
        {"trimeth", 0.1f, 11.394220, " pH =  11.39", kIndigo},  // Kb 6.3e-5
        {"dimeth", 0.1f, 11.850243, " pH =  11.85", kIndigo},   // Kb 5.4e-4
        {"meth", 0.1f, 11.807325, " pH =  11.8", kIndigo},      // Kb 4.4e-4
        {"aniline", 0.1f, 8.811662, " pH =  8.81", kBlue},
        {"ammonia", 0.1f, 11.124723, " pH =  11.12", kIndigo},
        {"pyridine", 0.1f, 9.088034, " pH =  9.08", kBlue},
        {"pyridine", 1.0e-6f, 7.029958, " pH =  7.02", kGreen},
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
    // The paper's scale: red to 3, orange at 4, yellow at 5 and 6, green at neutral 7,
    // blue-green at 8, blue at 9 and 10, indigo at 11 and 12, violet from 13.
    struct Edge { float pH; QColor colour; };
    const Edge edges[] = {{-1, kRed},     {3.49f, kRed},      {3.5f, kOrange},     {4, kOrange},   {4.5f, kYellow},
                          {6.49f, kYellow}, {6.5f, kGreen},   {7, kGreen},        {7.49f, kGreen}, {7.5f, kBlueGreen},
                          {8, kBlueGreen}, {8.5f, kBlue},     {10.49f, kBlue},    {10.5f, kIndigo}, {12.49f, kIndigo},
                          {12.5f, kViolet}, {14, kViolet},    {15.3f, kViolet}};
    for (const Edge& e : edges) EXPECT_EQ(strip(e.pH), e.colour) << e.pH;
    for (float ok : {18.0f, 0.001f, 1e-9f}) EXPECT_TRUE(validConcentration(ok)) << ok;
    for (float bad : {18.01f, 0.0f, -1.0f, INFINITY, NAN}) EXPECT_FALSE(validConcentration(bad)) << bad;
    EXPECT_EQ(substanceIndex("Hydcl"), -1);  // keys are compared exactly
    EXPECT_EQ(pHPanelText(-0.0f), " pH =  0");
}
