#include "bonding/metals/model/metalmodel.h"
#include "bonding/metals/model/orbitalmodel.h"
#include "core/elements.h"
#include <gtest/gtest.h>
#include <vector>

using namespace zv::bonding;

TEST(MetalModel, EveryElementFillsItsBandFromTheBottom) {
    // Box top = (12 - n) * step; the step is 150, 200, 250 twips in periods 4, 5, 6.
    struct Case { const char* button; const char* text; int period; int n; int boxTop; };
    const Case cases[] = {
        {"k", "63.5", 4, 1, 1650},   {"cr", "1907", 4, 6, 900},  {"Cu", "1084.62", 4, 11, 150}, {"zn", "419.53", 4, 12, 0},
        {"v", "1910", 4, 5, 1050},   {"ru", "2334", 5, 8, 800},  {"ta", "3017", 6, 5, 1750},  {"ir", "2446", 6, 9, 750},
        {"rb", "39.3", 5, 1, 2200},  {"ag", "961.78", 5, 11, 200}, {"cd", "321.07", 5, 12, 0},
        {"cs", "28.5", 6, 1, 2750},  {"w", "3422", 6, 6, 1500},  {"au", "1064.18", 6, 11, 250}, {"hg", "-38.83", 6, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const MetalElement* e = metal::element(c.button);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->period, c.period);
        EXPECT_EQ(e->electrons, c.n);
        EXPECT_EQ(metal::boxTop(*e), c.boxTop);
        EXPECT_EQ(metal::meltingText(*e), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(metal::element("Zn"), nullptr);  // button names are exact: the zinc button is "zn"
}

// Every row against the periodic table's own tables: the symbol of the element in its
// column (period 4 starts at potassium, 19; period 5 at rubidium, 37; period 6 at cesium,
// 55, then lanthanum, 57, and hafnium, 72, onwards), and its melting point, which the
// table holds in kelvins: t = T - 273.15. The table converts a value with decimals exactly
// and rounds one in whole degrees to the kelvin, so the two agree within 0.15 degrees.
TEST(MetalModel, EveryRowAgreesWithThePeriodicTable) {
    const std::vector<QString> symbols = zv::shell::readTextTable(QStringLiteral("atsym.dt"), 106, 110);
    const std::vector<float> kelvins = zv::shell::readSingleTable(QStringLiteral("meltp.dt"), 106, 110);
    const auto atomicNumber = [](int period, int column) {
        if (period == 4) return 18 + column;
        if (period == 5) return 36 + column;
        return column <= 3 ? 54 + column : 68 + column;
    };
    int rows = 0;
    for (const MetalElement& e : metal::elements()) {
        SCOPED_TRACE(e.symbol);
        const size_t z = size_t(atomicNumber(e.period, e.electrons));
        EXPECT_EQ(symbols[z], QString::fromLatin1(e.symbol));
        EXPECT_NEAR(e.meltingPoint, kelvins[z] - 273.15, 0.151);
        ++rows;
    }
    EXPECT_EQ(rows, 36);
}

TEST(MetalModel, ThreePeriodsOfTwelveColumns) {
    int count[7] = {};
    for (const MetalElement& e : metal::elements()) {
        ++count[e.period];
        EXPECT_GE(e.electrons, 1);
        EXPECT_LE(e.electrons, 12);
        const int step = metal::period(e.period).step;
        EXPECT_EQ(metal::boxTop(e), (12 - e.electrons) * step) << e.button;
    }
    EXPECT_EQ(count[4], 12);
    EXPECT_EQ(count[5], 12);
    EXPECT_EQ(count[6], 12);
    const int heights[] = {1800, 2400, 3000}, halves[] = {900, 1200, 1500}, colours[] = {12, 2, 9};
    for (int i = 0; i < 3; ++i) {
        const MetalPeriod& p = metal::period(4 + i);
        EXPECT_EQ(metal::bandHeight(p), heights[i]);
        EXPECT_EQ(metal::halfLine(p), halves[i]);
        EXPECT_EQ(p.colour, colours[i]);
    }
}

TEST(CrystalFieldSplitting, LevelsMoveApartAsTheInteractionGrows) {
    struct Case { int v; int p2Top, p6aTop, lineTopY, lineBotY; };
    const Case cases[] = {{500, 500, 2100, 630, 2100}, {490, 490, 2110, 620, 2110}, {250, 250, 2350, 380, 2350},
                          {0, 0, 2600, 130, 2600}};
    for (const Case& c : cases) {
        const SplittingLayout s = splittingLayout(c.v);
        EXPECT_EQ(s.antibondingTop, c.p2Top) << c.v;
        EXPECT_EQ(s.bondingTop, c.p6aTop) << c.v;
        EXPECT_EQ(s.antibondingLineY, c.lineTopY) << c.v;
        EXPECT_EQ(s.bondingLineY, c.lineBotY) << c.v;
        EXPECT_EQ(s.bondingTop - s.antibondingTop, 2600 - 2 * c.v);  // the gap the student watches
    }
}
