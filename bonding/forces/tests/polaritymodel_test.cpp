// The polarity model against hand calculations: vector ends, the resultant with its
// zero threshold and floor, and the three kinds of arrowhead.
#include "bonding/forces/polaritymodel.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace zv::bonding::polarity;

namespace {
std::array<float, 4> en(Element c, Element t1, Element t2, Element t3 = fluorine) {
    return {c.electronegativity, t1.electronegativity, t2.electronegativity, t3.electronegativity};
}
} // namespace

TEST(PolarityModel, ResultantOfTrigonalAndLinearMolecules) {
    // A = 1.5 (dx2 + dx3), B = 1.5 floor(0.928 dy2 + dy1 + 0.928 dy3) for AX3; A = dx1 + dx2 for AX2.
    struct Case { const char* name; const Geometry* g; std::array<float, 4> en; bool polar; double A, B; };
    const Case cases[] = {
        // 0.928 x 225 x 2 - 416.67 = 0.93, floor 0
        {"BF3", &trigonalPlanar(), en(boron, fluorine, fluorine, fluorine), false, 0, 0},
        // 0.928 x 270 x 2 - 500 = 1.12, floor 1, x 1.5 = 1.5 < 2
        {"AlF3", &trigonalPlanar(), en(aluminium, fluorine, fluorine, fluorine), false, 0, 0},
        // dx: -333.33 + 16.67 -> -475; dy: 208.8 - 416.67 + 10.44 = -197.4 -> floor -198 -> -297
        {"BF2H", &trigonalPlanar(), en(boron, fluorine, fluorine, hydrogen), true, -475, -297},
        // top H (0.1): -20.83 + 0.928 x 450 = 396.77 -> 396 -> 594
        {"BHF2", &trigonalPlanar(), en(boron, hydrogen, fluorine, fluorine), true, 0, 594},
        {"BeF2", &linear(), en(beryllium, fluorine, fluorine), false, 0, 0},
        // 180 x 2.5 - 180 x 0.6 = 342
        {"BeFH", &linear(), en(beryllium, fluorine, hydrogen), true, 342, 0},
        {"MgClBr", &linear(), en(magnesium, chlorine, bromine), true, 180 * 2.3 - 180 * 1.8, 0},
    };
    for (const Case& c : cases) {
        const Dipoles d = dipoles(*c.g, c.en);
        EXPECT_EQ(d.polar, c.polar) << c.name;
        EXPECT_NEAR(d.A, c.A, 1e-3) << c.name;
        EXPECT_NEAR(d.B, c.B, 1e-9) << c.name;
    }
}

TEST(PolarityModel, VectorEndsFollowTheDifference) {
    const Dipoles d = dipoles(trigonalPlanar(), en(aluminium, fluorine, fluorine, fluorine));
    EXPECT_NEAR(d.ends[0].x, 2205, 1e-3);
    EXPECT_NEAR(d.ends[0].y, 1785, 1e-3);  // 2285 - 500: the design position
    EXPECT_NEAR(d.ends[1].x, 1260, 1e-3);
    EXPECT_NEAR(d.ends[1].y, 3105, 1e-3);
    EXPECT_NEAR(d.ends[2].x, 2920, 1e-3);
    ASSERT_EQ(d.bondHeads.size(), 6u);
    EXPECT_NEAR(d.bondHeads[0].to.x, 2205 - 45, 1e-3);
    EXPECT_NEAR(d.bondHeads[0].to.y, 1785 + 60, 1e-3);
    const Dipoles l = dipoles(linear(), en(beryllium, fluorine, fluorine));
    ASSERT_EQ(l.bondHeads.size(), 4u);
    EXPECT_NEAR(l.ends[0].x, 2850, 1e-3);  // 2400 + 180 x 2.5
    EXPECT_NEAR(l.ends[1].x, 1095, 1e-3);
    EXPECT_NEAR(l.bondHeads[3].to.y, 1000, 1e-9);
}

TEST(PolarityModel, ArrowheadsOfTheResultant) {
    // Oblique: L = sqrt(475^2 + 297^2) = 560.2 > 300 -> spread 0.15; r = L - 70.
    const Dipoles ob = dipoles(trigonalPlanar(), en(boron, fluorine, fluorine, hydrogen));
    EXPECT_NEAR(ob.tip.x, 2725, 1e-3);
    EXPECT_NEAR(ob.tip.y, 1803, 1e-9);
    EXPECT_DOUBLE_EQ(ob.spread, 0.15);
    const double L = std::hypot(475.0, 297.0), theta = std::asin(-297 / L), r = L - 70;
    ASSERT_EQ(ob.resultantHead.size(), 2u);
    EXPECT_NEAR(ob.resultantHead[0].to.x, 3200 - r * std::cos(theta - 0.15), 1e-3);
    EXPECT_NEAR(ob.resultantHead[0].to.y, 2100 + r * std::sin(theta - 0.15), 1e-3);
    // Vertical: down to (3200, 2694), heads at (3230, 2619) and (3170, 2619).
    const Dipoles v = dipoles(trigonalPlanar(), en(boron, hydrogen, fluorine, fluorine));
    EXPECT_NEAR(v.tip.y, 2694, 1e-9);
    EXPECT_NEAR(v.resultantHead[0].to.x, 3230, 1e-9);
    EXPECT_NEAR(v.resultantHead[0].to.y, 2619, 1e-9);
    EXPECT_NEAR(v.resultantHead[1].to.x, 3170, 1e-9);
    // Linear: to (2342, 2500), heads at (2262, 2550) and (2262, 2450).
    const Dipoles h = dipoles(linear(), en(beryllium, fluorine, hydrogen));
    EXPECT_NEAR(h.tip.x, 2342, 1e-3);
    EXPECT_NEAR(h.resultantHead[0].to.x, 2262, 1e-3);
    EXPECT_NEAR(h.resultantHead[0].to.y, 2550, 1e-9);
    EXPECT_NEAR(h.resultantHead[1].to.y, 2450, 1e-9);
}
