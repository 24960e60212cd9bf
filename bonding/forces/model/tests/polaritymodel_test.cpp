// The polarity model against hand calculations: vector ends, the resultant with its
// zero threshold and floor, and the three kinds of arrowhead.
#include "bonding/forces/model/polaritymodel.h"
#include "core/elements.h"
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace zv::bonding::polarity;

namespace {
std::array<float, 4> en(Element c, Element t1, Element t2, Element t3 = fluorine) {
    return {c.electronegativity, t1.electronegativity, t2.electronegativity, t3.electronegativity};
}
} // namespace

// The program's own electronegativities, as the periodic table reads them.
TEST(PolarityModel, ElectronegativitiesAreTheElementTablesPaulingValues) {
    const std::vector<float> table = zv::shell::readSingleTable(QStringLiteral("en.dt"), 100, 110);
    for (const Element& e : {hydrogen, fluorine, chlorine, bromine, boron, aluminium, beryllium, magnesium})
        EXPECT_EQ(e.electronegativity, table[size_t(e.atomicNumber)]) << e.symbol;
    // Pauling values (revised scale): chlorine is not oxygen's 3.44, let alone 3.5.
    EXPECT_FLOAT_EQ(chlorine.electronegativity, 3.16f);
    EXPECT_FLOAT_EQ(fluorine.electronegativity, 3.98f);
}

// Every molecule the menus can make: symmetric ones (all terminal atoms alike) are
// nonpolar, every other one is polar, whichever central atom it has.
TEST(PolarityModel, EveryVerdictFollowsTheSymmetry) {
    const Element terminals[] = {hydrogen, fluorine, chlorine, bromine};
    for (const Element& c : {boron, aluminium})
        for (const Element& t1 : terminals)
            for (const Element& t2 : terminals)
                for (const Element& t3 : terminals) {
                    const bool symmetric = t1.symbol == t2.symbol && t2.symbol == t3.symbol;
                    EXPECT_EQ(dipoles(trigonalPlanar(), en(c, t1, t2, t3)).polar, !symmetric)
                        << c.symbol << t1.symbol << t2.symbol << t3.symbol;
                }
    for (const Element& c : {beryllium, magnesium})
        for (const Element& t1 : terminals)
            for (const Element& t2 : terminals)
                EXPECT_EQ(dipoles(linear(), en(c, t1, t2)).polar, t1.symbol != t2.symbol) << c.symbol << t1.symbol << t2.symbol;
}

TEST(PolarityModel, ResultantOfTrigonalAndLinearMolecules) {
    // A = 1.5 (dx2 + dx3), B = 1.5 floor(0.928 dy2 + dy1 + 0.928 dy3) for AX3; A = dx1 + dx2 for AX2.
    struct Case { const char* name; const Geometry* g; std::array<float, 4> en; bool polar; double A, B; };
    const Case cases[] = {
        // Differences: B-F 3.98 - 2.04 = 1.94, B-H 0.16, Al-F 2.37, Be-F 2.41, Be-H 0.63.
        // dx = -+400/2.4 d, dy1 = -500/2.4 d, dy2 = dy3 = 270/2.4 d.
        // 0.928 x 218.25 x 2 - 404.17 = 0.91, floor 0
        {"BF3", &trigonalPlanar(), en(boron, fluorine, fluorine, fluorine), false, 0, 0},
        // 0.928 x 266.625 x 2 - 493.75 = 1.11, floor 1, x 1.5 = 1.5 < 2
        {"AlF3", &trigonalPlanar(), en(aluminium, fluorine, fluorine, fluorine), false, 0, 0},
        // dx: -323.33 + 26.67 -> 1.5 x -296.67 = -445; dy: 0.928 x (218.25 + 18) - 404.17
        // = -184.93 -> floor -185 -> -277.5
        {"BF2H", &trigonalPlanar(), en(boron, fluorine, fluorine, hydrogen), true, -445, -277.5},
        // top H: -33.33 + 0.928 x 436.5 = 371.74 -> 371 -> 556.5
        {"BHF2", &trigonalPlanar(), en(boron, hydrogen, fluorine, fluorine), true, 0, 556.5},
        {"BeF2", &linear(), en(beryllium, fluorine, fluorine), false, 0, 0},
        // 180 x 2.41 - 180 x 0.63 = 320.4
        {"BeFH", &linear(), en(beryllium, fluorine, hydrogen), true, 320.4, 0},
        // Mg-Cl 3.16 - 1.31 = 1.85, Mg-Br 1.65: 180 x 0.2 = 36
        {"MgClBr", &linear(), en(magnesium, chlorine, bromine), true, 36, 0},
    };
    for (const Case& c : cases) {
        const Dipoles d = dipoles(*c.g, c.en);
        EXPECT_EQ(d.polar, c.polar) << c.name;
        EXPECT_NEAR(d.A, c.A, 1e-3) << c.name;
        EXPECT_NEAR(d.B, c.B, 1e-9) << c.name;
    }
}

TEST(PolarityModel, VectorEndsFollowTheDifference) {
    // AlF3, d = 2.37: 2.37 / 2.4 of the design lengths (500 up, 400 across and 270 down).
    const Dipoles d = dipoles(trigonalPlanar(), en(aluminium, fluorine, fluorine, fluorine));
    EXPECT_NEAR(d.ends[0].x, 2205, 1e-3);
    EXPECT_NEAR(d.ends[0].y, 1791.25, 1e-3);  // 2285 - 493.75
    EXPECT_NEAR(d.ends[1].x, 1265, 1e-3);     // 1660 - 395
    EXPECT_NEAR(d.ends[1].y, 3101.625, 1e-3); // 2835 + 266.625
    EXPECT_NEAR(d.ends[2].x, 2915, 1e-3);
    ASSERT_EQ(d.bondHeads.size(), 6u);
    EXPECT_NEAR(d.bondHeads[0].to.x, 2205 - 45, 1e-3);
    EXPECT_NEAR(d.bondHeads[0].to.y, 1791.25 + 60, 1e-3);
    const Dipoles l = dipoles(linear(), en(beryllium, fluorine, fluorine));
    ASSERT_EQ(l.bondHeads.size(), 4u);
    EXPECT_NEAR(l.ends[0].x, 2833.8, 1e-3);  // 2400 + 180 x 2.41
    EXPECT_NEAR(l.ends[1].x, 1111.2, 1e-3);
    EXPECT_NEAR(l.bondHeads[3].to.y, 1000, 1e-9);
}

TEST(PolarityModel, ArrowheadsOfTheResultant) {
    // Oblique: L = sqrt(445^2 + 277.5^2) = 524.4 > 300 -> spread 0.15; r = L - 70.
    const Dipoles ob = dipoles(trigonalPlanar(), en(boron, fluorine, fluorine, hydrogen));
    EXPECT_NEAR(ob.tip.x, 2755, 1e-3);
    EXPECT_NEAR(ob.tip.y, 1822.5, 1e-9);
    EXPECT_DOUBLE_EQ(ob.spread, 0.15);
    const double L = std::hypot(445.0, 277.5), theta = std::asin(-277.5 / L), r = L - 70;
    ASSERT_EQ(ob.resultantHead.size(), 2u);
    EXPECT_NEAR(ob.resultantHead[0].to.x, 3200 - r * std::cos(theta - 0.15), 1e-3);
    EXPECT_NEAR(ob.resultantHead[0].to.y, 2100 + r * std::sin(theta - 0.15), 1e-3);
    // Vertical: down to (3200, 2656.5), heads at (3230, 2581.5) and (3170, 2581.5).
    const Dipoles v = dipoles(trigonalPlanar(), en(boron, hydrogen, fluorine, fluorine));
    EXPECT_NEAR(v.tip.y, 2656.5, 1e-9);
    EXPECT_NEAR(v.resultantHead[0].to.x, 3230, 1e-9);
    EXPECT_NEAR(v.resultantHead[0].to.y, 2581.5, 1e-9);
    EXPECT_NEAR(v.resultantHead[1].to.x, 3170, 1e-9);
    // Linear: to (2320.4, 2500), heads at (2240.4, 2550) and (2240.4, 2450).
    const Dipoles h = dipoles(linear(), en(beryllium, fluorine, hydrogen));
    EXPECT_NEAR(h.tip.x, 2320.4, 1e-3);
    EXPECT_NEAR(h.resultantHead[0].to.x, 2240.4, 1e-3);
    EXPECT_NEAR(h.resultantHead[0].to.y, 2550, 1e-9);
    EXPECT_NEAR(h.resultantHead[1].to.y, 2450, 1e-9);
}
