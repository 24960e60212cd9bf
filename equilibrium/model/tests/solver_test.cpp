// The equilibrium solver against hand solutions of the equilibrium expressions, the
// approach plot's arithmetic, and the number-shortening cut.
#include "equilibrium/model/approachmodel.h"
#include "equilibrium/model/cuttext.h"
#include "equilibrium/model/equilibriumsolver.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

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

// An independent solution of a A + b B <=> c C + d D, in long double: the reaction
// coordinate z (mol/L of reaction; species i is start_i + nu_i z, nu negative for the
// reactants) runs between zLow, where a product runs out, and zHigh, where a reactant
// does; ln Q - ln K rises from -inf to +inf between them. The root is found by
// bisecting the logarithm of its distance from the nearer end, with every species
// written from that end (what is left over there plus nu times the distance), so that a
// species at a trace is as exact as a large one.
struct Exact { long double conc[4]; };

Exact exactEquilibrium(const Mixture& m, double K) {
    const long double start[4] = {m.A, m.B, m.C, m.D};
    const long double nu[4] = {-(long double)m.a, -(long double)m.b, (long double)m.c, (long double)m.d};
    long double zLow = -INFINITY, zHigh = INFINITY;
    int lowSpecies = -1, highSpecies = -1;
    for (int i = 0; i < 4; ++i) {
        if (nu[i] > 0 && -start[i] / nu[i] > zLow) { zLow = -start[i] / nu[i]; lowSpecies = i; }
        if (nu[i] < 0 && -start[i] / nu[i] < zHigh) { zHigh = -start[i] / nu[i]; highSpecies = i; }
    }
    long double fromLow[4], fromHigh[4];  // what each species is at either end
    for (int i = 0; i < 4; ++i) {
        fromLow[i] = i == lowSpecies ? 0 : start[i] + nu[i] * zLow;
        fromHigh[i] = i == highSpecies ? 0 : start[i] + nu[i] * zHigh;
    }
    const long double width = zHigh - zLow, lnK = std::log((long double)K);
    // Species at distance p from the low end (high = false) or from the high end.
    auto species = [&](long double p, bool high, long double out[4]) {
        for (int i = 0; i < 4; ++i) out[i] = high ? fromHigh[i] - nu[i] * p : fromLow[i] + nu[i] * p;
    };
    auto excess = [&](long double p, bool high) {  // ln Q - ln K
        long double c[4], sum = -lnK;
        species(p, high, c);
        for (int i = 0; i < 4; ++i)
            if (nu[i] != 0) sum += nu[i] * std::log(c[i]);
        return sum;
    };
    const bool high = excess(width / 2, false) > 0 ? false : true;
    // From the low end the root lies below width / 2 where the excess is positive; from
    // the high end the excess falls with p, and the root again lies below width / 2.
    long double lo = std::log(width / 2) - 9000, hi = std::log(width / 2);
    for (int it = 0; it < 200; ++it) {
        const long double mid = (lo + hi) / 2;
        const long double e = excess(std::exp(mid), high);
        if ((e < 0) != high) lo = mid; else hi = mid;
    }
    Exact r;
    species(std::exp((lo + hi) / 2), high, r.conc);
    return r;
}

// A table of starting mixtures of every reaction the approach windows and the salt
// window solve, with K from 1e-38 to 1e38: every run the set-up window accepts ends with
// every concentration, the smallest too, within a millionth of the independent solution
// (the list shows three figures), and with the amounts balanced by the coefficients.
TEST(Solver, EveryConcentrationToThreeFiguresAtAnyAcceptedK) {
    struct Reaction { double a, b, c, d; };
    const Reaction reactions[] = {{1, 0, 1, 0}, {1, 0, 2, 0}, {1, 0, 1, 1}, {1, 4, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}};
    const double amounts[] = {0, 0.01, 0.35, 1, 2};
    int accepted = 0, acceptedAtEnds[2][2] = {};  // [K 1e-38 and below / 1e38 and up][forward / reverse]
    double worst = 0;
    for (const Reaction& rx : reactions)
        for (double A : amounts)
            for (double B : amounts)
                for (double C : amounts)
                    for (double D : amounts) {
                        const Mixture start{rx.a, rx.b, rx.c, rx.d, A, rx.b ? B : 0, C, rx.d ? D : 0};
                        if (rx.b == 0 && B != 0) continue;
                        if (rx.d == 0 && D != 0) continue;
                        if (denominator(start) == 0 && numerator(start) == 0) continue;  // no side complete
                        // 1e-38 to 1e38, and the ends of single precision: its least value
                        // (1.4e-45) and its largest (3.4e38).
                        for (int e = -39; e <= 39; ++e) {
                            const float K = e == -39   ? std::numeric_limits<float>::denorm_min()
                                            : e == 39  ? std::numeric_limits<float>::max()
                                                       : std::pow(10.0f, float(e));
                            if (!withinExtentLimit(start, K)) continue;
                            Mixture m = start;
                            const SolveResult r = solveEquilibrium(m, K);
                            if (r.direction == Direction::None) continue;
                            ++accepted;
                            if (e <= -38 || e >= 38) ++acceptedAtEnds[e > 0][r.direction == Direction::Reverse];
                            EXPECT_LE(r.passes, kMostPasses);
                            const Exact x = exactEquilibrium(start, double(K));
                            const double got[4] = {m.A, m.B, m.C, m.D}, was[4] = {start.A, start.B, start.C, start.D};
                            const double nu[4] = {-rx.a, -rx.b, rx.c, rx.d};
                            for (int i = 0; i < 4; ++i) {
                                if (nu[i] == 0) {
                                    EXPECT_EQ(got[i], was[i]);
                                    continue;
                                }
                                const double want = double(x.conc[i]);
                                ASSERT_GT(want, 0);
                                const double err = std::fabs(got[i] - want) / want;
                                worst = std::max(worst, err);
                                EXPECT_LT(err, 1e-6) << "reaction " << rx.a << rx.b << rx.c << rx.d << " start " << A
                                                     << " " << B << " " << C << " " << D << " K " << K << " species "
                                                     << i << ": " << got[i] << " for " << want;
                            }
                            // One extent moved them all: the change over nu is the same for every
                            // species that takes part, to the rounding of the largest amount.
                            const double z = (got[2] - was[2]) / nu[2];
                            const double largest = std::max({was[0], was[1], was[2], was[3], got[0], got[1], got[2], got[3]});
                            for (int i = 0; i < 4; ++i)
                                if (nu[i] != 0) {
                                    EXPECT_NEAR((got[i] - was[i]) / nu[i], z, 1e-15 * largest);
                                }
                        }
                    }
    // The table reaches both ends of K where the window takes them (a forward run at the
    // least K, a reverse run at the largest: the other way round the limiting species would
    // have to fall below a millionth of itself), and many runs between.
    EXPECT_GT(accepted, 3000);
    EXPECT_GT(acceptedAtEnds[0][0], 0);
    EXPECT_GT(acceptedAtEnds[1][1], 0);
    std::printf("%d accepted runs, largest relative error %.3g\n", accepted, worst);
}

// The cases of the concentrations a plain 60-pass run could not show: a trace species at
// an extreme K, against the expression solved by hand.
TEST(Solver, TraceSpeciesByHand) {
    struct Case { const char* what; Mixture start; float K; int species; double want; };
    const Case cases[] = {
        // M + 4L from 0.01 each: [ML4] = K [M][L]^4 = K 0.01 (0.01)^4, the change in M and L
        // far below their digits.
        {"ML4, K 1e-12", {1, 4, 1, 0, 0.01, 0.01, 0, 0}, 1e-12f, 2, double(1e-12f) * 1e-10},
        {"ML4, K 1e-10", {1, 4, 1, 0, 0.01, 0.01, 0, 0}, 1e-10f, 2, double(1e-10f) * 1e-10},
        // A <=> B from 0.01 of B: [A] = [B] / K.
        {"A from B, K 1e19", {1, 0, 1, 0, 0, 0, 0.01, 0}, 1e19f, 0, 0.01 / double(1e19f)},
        {"A from B, K 1e38", {1, 0, 1, 0, 0, 0, 0.01, 0}, 1e38f, 0, 0.01 / double(1e38f)},
        // HA from 0.35 of H+ and A-: [HA] = 0.35^2 / K.
        {"HA, K 1e30", {1, 0, 1, 1, 0, 0, 0.35, 0.35}, 1e30f, 0, 0.35 * 0.35 / double(1e30f)},
        // A <=> 2B from 1 M of A: [B]^2 = K.
        {"2B, K 1e-38", {1, 0, 2, 0, 1, 0, 0, 0}, 1e-38f, 2, std::sqrt(double(1e-38f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(withinExtentLimit(c.start, c.K));
        Mixture m = c.start;
        solveEquilibrium(m, c.K);
        const double got[4] = {m.A, m.B, m.C, m.D};
        EXPECT_NEAR(got[c.species], c.want, 1e-9 * c.want);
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
}

TEST(ApproachPlot, LabelsSpreadApart) {
    // A run of labels that touch stands where the mean of (wish - offset in the run) puts
    // it, the least-squares place; then it is held inside [lo, hi]. Heights 13, no gap.
    struct Case { std::vector<double> centres; double lo, hi; std::vector<double> tops; };
    const Case cases[] = {
        {{10, 50}, 0, 100, {3.5, 43.5}},               // apart: each at its wish
        {{50, 50}, 0, 100, {37, 50}},                   // level ends: centred pair, first on top
        {{60, 50}, 0, 100, {55, 42}},                   // the higher wish stands higher: (43.5 + 40.5) / 2
        {{0, 0, 0}, 0, 100, {0, 13, 26}},               // held at the top
        {{100, 100}, 0, 100, {74, 87}},                 // held at the bottom
        {{10, 20, 30}, 0, 200, {0.5, 13.5, 26.5}},      // (3.5 + 0.5 - 2.5) / 3 = 0.5
        {{10, 20, 30}, 5, 200, {5, 18, 31}},            // the same run below a control
        {{30, 10, 80, 81}, 0, 200, {23.5, 3.5, 67.5, 80.5}}, // 10 and 30 apart; 80 and 81 a pair: (73.5 + 61.5) / 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centres.size());
        const std::vector<double> heights(c.centres.size(), 13);
        const auto tops = spreadLabels(c.centres, heights, c.lo, c.hi, 0);
        ASSERT_EQ(tops.size(), c.tops.size());
        for (size_t i = 0; i < tops.size(); ++i) EXPECT_NEAR(tops[i], c.tops[i], 1e-9) << i;
    }
    // With a gap, uneven heights and many labels: never overlapping, always inside, in
    // the order of the wishes.
    const std::vector<double> centres = {48, 48, 49, 200, 199, 120}, heights = {13, 15, 13, 13, 20, 13};
    const auto tops = spreadLabels(centres, heights, 40, 205, 2);
    for (size_t i = 0; i < tops.size(); ++i) {
        EXPECT_GE(tops[i], 40);
        EXPECT_LE(tops[i] + heights[i], 205 + 1e-9);
        for (size_t j = 0; j < tops.size(); ++j) {
            if (i == j) continue;
            const bool above = tops[i] < tops[j];
            if (above) { EXPECT_LE(tops[i] + heights[i] + 2, tops[j] + 1e-9) << i << " " << j; }
            if (centres[i] < centres[j]) { EXPECT_TRUE(above) << i << " " << j; }
        }
    }
    EXPECT_NEAR(tops[5], 120 - 6.5, 1e-9);  // alone: at its wish
}

TEST(ApproachPlot, Lists) {
    const QStringList names = {"[A]", "[B]", "[B]", "[D]"};
    EXPECT_EQ(initialList("Initial Concentrations", names, {0.1, 0.1, 0, 0}, 0, 1, 0),
              QStringLiteral("Initial Concentrations\r\n[A]= .1\r\n[B]= 0"));
    EXPECT_EQ(finalList(names, {0.04, 0.1, 0.06, 0}, false, false),
              QStringLiteral("Near Equilibrium\r\n[A]=4.00E-02\r\n[B]=6.00E-02"));
    const QStringList ha = {"[HA]", "[B]", "[H+]", "[A-]"};
    EXPECT_EQ(initialList("Initial Concentrations", ha, {0.35, 0, 0, 0}, 0, 1, 1),
              QStringLiteral("Initial Concentrations\r\n[HA]= .35\r\n[H+]= 0\r\n[A-]= 0"));
    EXPECT_EQ(finalList(ha, {0.005903, 0, 0.094097, 0.094097}, false, true),
              QStringLiteral("Near Equilibrium\r\n[HA]=5.90E-03\r\n[H+]=9.41E-02\r\n[A-]=9.41E-02"));
    // A trace keeps its three figures, also below what a float holds (1.2E-38 and down).
    const QStringList ml4 = {"[M]", "[L]", "[ML4]", "[D]"};
    EXPECT_EQ(finalList(ml4, {0.01, 0.01, 1e-22, 0}, true, false),
              QStringLiteral("Near Equilibrium\r\n[M]=1.00E-02\r\n[L]=1.00E-02\r\n[ML4]=1.00E-22"));
    EXPECT_EQ(finalList(ml4, {0.01, 0.01, 1.5e-48, 0}, true, false),
              QStringLiteral("Near Equilibrium\r\n[M]=1.00E-02\r\n[L]=1.00E-02\r\n[ML4]=1.50E-48"));
    EXPECT_EQ(finalList(names, {2.94e-41, 0, 0.01, 0}, false, false),
              QStringLiteral("Near Equilibrium\r\n[A]=2.94E-41\r\n[B]=1.00E-02"));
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
