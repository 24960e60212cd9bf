// The equilibrium solver against hand solutions of the equilibrium expressions, the
// approach plot's arithmetic, and the number-shortening cut.
#include "equilibrium/model/approachmodel.h"
#include "equilibrium/model/cuttext.h"
#include "equilibrium/model/equilibriumsolver.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace zv::equilibrium;

namespace {

double quotient(const Mixture& m) { return numerator(m) / denominator(m); }

struct SolveCase {
    const char* what;
    Mixture start;
    float K;
    Direction dir;
    double A, B, C, D;  // hand solution; negative means "check only the quotient"
};

// Hand solutions (x = extent):
//  A <=> B:        x / (0.1 - x) = 1.5                 -> x = 0.06
//  A <=> 2B:       (2x)^2 / (0.1 - x) = 1.5            -> 4x^2 + 1.5x - 0.15 = 0
//  HA <=> H+ + A-: x^2 / (0.1 - x) = 1.5               -> x^2 + 1.5x - 0.15 = 0
//  M + 4L <=> ML4: x / ((0.1 - x)(0.1 - 4x)^4) = 1.5   (B limits: 0.1/4 < 0.1)
const double x2 = (-1.5 + std::sqrt(1.5 * 1.5 + 16 * 0.15)) / 8;
const double x3 = (-1.5 + std::sqrt(1.5 * 1.5 + 4 * 0.15)) / 2;

const SolveCase kCases[] = {
    {"A<=>B forward", {1, 0, 1, 0, 0.1, 0, 0, 0}, 1.5f, Direction::Forward, 0.04, 0, 0.06, 0},
    {"A<=>B reverse from product", {1, 0, 1, 0, 0, 0, 0.1, 0}, 1.5f, Direction::Reverse, 0.04, 0, 0.06, 0},
    {"A<=>2B", {1, 0, 2, 0, 0.1, 0, 0, 0}, 1.5f, Direction::Forward, 0.1 - x2, 0, 2 * x2, 0},
    {"HA<=>H+ + A-", {1, 0, 1, 1, 0.1, 0, 0, 0}, 1.5f, Direction::Forward, 0.1 - x3, 0, x3, x3},
    {"HA reverse", {1, 0, 1, 1, 0, 0, 0.1, 0.1}, 1.5f, Direction::Reverse, 0.1 - x3, 0, x3, x3},
    {"M+4L<=>ML4", {1, 4, 1, 0, 0.1, 0.1, 0, 0}, 1.5f, Direction::Forward, -1, -1, -1, -1},
    {"small K forward", {1, 0, 1, 0, 0.1, 0, 0, 0}, 0.25f, Direction::Forward, 0.08, 0, 0.02, 0},
};

TEST(Solver, MatchesHandSolutions) {
    for (const SolveCase& tc : kCases) {
        SCOPED_TRACE(tc.what);
        Mixture m = tc.start;
        const SolveResult r = solveEquilibrium(m, tc.K);
        EXPECT_EQ(r.direction, tc.dir);
        const double q = quotient(m);
        // The run never passes K: forward ends just below it, reverse just above.
        if (tc.dir == Direction::Forward) EXPECT_LT(q, tc.K);
        else EXPECT_GT(q, tc.K);
        EXPECT_NEAR(q, tc.K, 1e-9 * tc.K);
        // Conservation by the coefficient ratios.
        const double ext = (tc.start.A - m.A);
        EXPECT_NEAR(m.B, tc.start.B - tc.start.b * ext / tc.start.a, 1e-15);
        EXPECT_NEAR(m.C, tc.start.C + tc.start.c * ext / tc.start.a, 1e-15);
        EXPECT_NEAR(m.D, tc.start.D + tc.start.d * ext / tc.start.a, 1e-15);
        if (tc.A >= 0) {
            EXPECT_NEAR(m.A, tc.A, 1e-11);
            EXPECT_NEAR(m.B, tc.B, 1e-11);
            EXPECT_NEAR(m.C, tc.C, 1e-11);
            EXPECT_NEAR(m.D, tc.D, 1e-11);
        }
        for (double v : {m.A, m.B, m.C, m.D}) EXPECT_GE(v, 0);
        EXPECT_EQ(m.a, tc.start.a);
        EXPECT_EQ(m.b, tc.start.b);
        EXPECT_EQ(m.c, tc.start.c);
        EXPECT_EQ(m.d, tc.start.d);
    }
}

TEST(Solver, LimitingSpeciesBoundsTheExtent) {
    // B runs out first in M + 4L: 0.999999 * 1 * 0.1 / 4.
    Mixture m{1, 4, 1, 0, 0.1, 0.1, 0, 0};
    EXPECT_DOUBLE_EQ(extentLimit(m, Direction::Forward), 0.999999 * 0.025);
    const SolveResult r = solveEquilibrium(m, 1.5f);
    EXPECT_DOUBLE_EQ(r.maxExtent, 0.999999 * 0.025);
    EXPECT_NEAR(m.C, 1.5e-5, 0.1e-5);
    // D runs out first in the reverse of HA when [A-] < [H+].
    Mixture h{1, 0, 1, 1, 0, 0, 0.1, 0.05};
    EXPECT_DOUBLE_EQ(extentLimit(h, Direction::Reverse), 0.999999 * 0.05);
}

TEST(Solver, AlreadyAtEquilibriumIsLeftAlone) {
    Mixture m{1, 0, 1, 0, 0.1, 0, 0.1, 0};
    const SolveResult r = solveEquilibrium(m, 1.0f);
    EXPECT_EQ(r.direction, Direction::None);
    EXPECT_EQ(m.A, 0.1);
    EXPECT_EQ(m.C, 0.1);
}

TEST(Solver, ExtentLimitCheck) {
    struct Case { Mixture m; float K; bool within; };
    // A <=> B from 0.1 of A: at the limit C/A = 0.0999999 / 1e-7 = 999999.
    const Case cases[] = {
        {{1, 0, 1, 0, 0.1, 0, 0, 0}, 1.5f, true},
        {{1, 0, 1, 0, 0.1, 0, 0, 0}, 1e5f, true},
        {{1, 0, 1, 0, 0.1, 0, 0, 0}, 1e6f, false},
        {{1, 0, 1, 0, 0.1, 0, 0, 0}, INFINITY, false},
        {{1, 0, 1, 0, 0, 0, 0.1, 0}, 1e-5f, true},
        {{1, 0, 1, 0, 0, 0, 0.1, 0}, 1e-7f, false},  // reverse quotient at the limit < 1/K
        {{1, 0, 1, 0, 0, 0, 0.1, 0}, 1e-39f, false},
        {{1, 0, 1, 0, 0.1, 0, 0.1, 0}, 1.0f, true},   // already at equilibrium
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.K);
        EXPECT_EQ(withinExtentLimit(c.m, c.K), c.within);
        if (c.within && std::isfinite(c.K)) {
            Mixture m = c.m;
            solveEquilibrium(m, c.K);
            for (double v : {m.A, m.B, m.C, m.D}) EXPECT_GE(v, 0);
        }
    }
}

TEST(ApproachPlot, ShapeTopsAndPushes) {
    const auto f = approachShape();
    EXPECT_EQ(f[0], 0.0f);
    EXPECT_EQ(f[10], float(1 - std::exp(-1.0)));
    EXPECT_EQ(f[100], float(1 - std::exp(-10.0)));
    // Within 0.005 % of the way at t = 100.
    EXPECT_LT(std::abs(curveValue(0.1, 0.04, f[100]) - 0.04), 0.00005 * 0.06);

    EXPECT_FLOAT_EQ(plotTop({0.1, 0.1, 0, 0}, {0.04f, 0.5f, 0.06f, 0.9f}, false, false), 0.1f);
    EXPECT_FLOAT_EQ(plotTop({0.1, 0.1, 0, 0}, {0.04f, 0.5f, 0.06f, 0.9f}, true, false), 0.5f);
    EXPECT_FLOAT_EQ(plotTop({0.1, 0.1, 0, 0}, {0.04f, 0.5f, 0.06f, 0.9f}, true, true), 0.9f);

    EXPECT_NEAR(labelTop(0.1, 0.1f), 720, 1e-3);  // ymax is single, the caption double
    EXPECT_NEAR(labelTop(0, 0.1f), 3660, 1e-9);
    EXPECT_NEAR(labelTop(0.05, 0.1f), 2190, 1e-3);

    struct Case { std::array<double, 4> tops; std::array<bool, 3> pushed; };
    const Case cases[] = {
        {{720, 720, 3660, 3660}, {true, false, true}},    // hidden B level with A still pushes A
        {{720, 2000, 3660, 3000}, {false, false, false}},
        {{720, 2000, 3000, 3059}, {false, false, true}},
        {{720, 2000, 3000, 3060}, {false, false, false}},  // 60 apart is far enough
        {{1000, 2000, 1059, 3000}, {true, false, false}},
        {{1000, 2000, 3000, 1990}, {false, true, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(labelsPushed(c.tops), c.pushed);
}

TEST(ApproachPlot, Lists) {
    const QStringList names = {"[A]", "[B]", "[B]", "[D]"};
    EXPECT_EQ(initialList("Initial Concentrations", names, {0.1, 0.1, 0, 0}, 0, 1, 0),
              QStringLiteral("Initial Concentrations\r\n[A]= .1\r\n[B]= 0"));
    EXPECT_EQ(finalList(names, {0.04f, 0.1f, 0.06f, 0}, false, false),
              QStringLiteral("Near Equilibrium\r\n[A]=4.00E-02\r\n[B]=6.00E-02"));
    const QStringList ha = {"[HA]", "[B]", "[H+]", "[A-]"};
    EXPECT_EQ(initialList("Initial Concentrations", ha, {0.35, 0, 0, 0}, 0, 1, 1),
              QStringLiteral("Initial Concentrations\r\n[HA]= .35\r\n[H+]= 0\r\n[A-]= 0"));
    EXPECT_EQ(finalList(ha, {0.005903f, 0, 0.094097f, 0.094097f}, false, true),
              QStringLiteral("Near Equilibrium\r\n[HA]=5.90E-03\r\n[H+]=9.41E-02\r\n[A-]=9.41E-02"));
}

TEST(Cut, Texts) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {" 12", " 12"},           {" 2.99", " 2.9"},     {"-1.5", "-1.5"},
        {" 5.181116E-06", " 5.1E-06"}, {" 1.234567E-05", " 1.2E-05"},
        {" 4.744727", " 4.7"},    {" .30103", " .3"},    {"-.5", "-.5"},
        {" 7", " 7"},             {" 1E-05", " 1E-05"},  {"-1E-05", "-1E-05"},
        {" 11.99", " 11.9"},      {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(cut(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

} // namespace
