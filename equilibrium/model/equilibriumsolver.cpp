#include "equilibrium/model/equilibriumsolver.h"
#include <cmath>

namespace zv::equilibrium {

namespace {
double power(double x, double n) { return n == 0 ? 1.0 : std::pow(x, n); }
} // namespace

double numerator(const Mixture& m) { return power(m.C, m.c) * power(m.D, m.d); }
double denominator(const Mixture& m) { return power(m.A, m.a) * power(m.B, m.b); }

Direction direction(const Mixture& m, float K) { return direction(m, double(K)); }

Direction direction(const Mixture& m, double K) {
    const double R = denominator(m);
    const double Q = R > 0 ? numerator(m) / R : 0.0;  // no value counts as 0
    const double k = K;
    if (R != 0 && Q < k) return Direction::Forward;
    if (R == 0 || Q > k) return Direction::Reverse;
    return Direction::None;
}

double extentLimit(const Mixture& m, Direction dir) {
    if (dir == Direction::Forward) {
        double limit = 0.999999 * m.A;
        if (m.b != 0 && m.B / m.b < m.A / m.a) limit = 0.999999 * m.a * m.B / m.b;
        return limit;
    }
    if (dir == Direction::Reverse) {
        double limit = 0.999999 * m.C;
        if (m.d != 0 && m.D / m.d < m.C / m.c) limit = 0.999999 * m.c * m.D / m.d;
        return limit;
    }
    return 0;
}

Mixture advanced(const Mixture& m, Direction dir, double x) {
    Mixture t = m;
    if (dir == Direction::Forward) {
        t.A = m.A - x;
        t.B = m.B - m.b * x / m.a;
        t.C = m.C + m.c * x / m.a;
        t.D = m.D + m.d * x / m.a;
    } else if (dir == Direction::Reverse) {
        t.A = m.A + m.a * x / m.c;
        t.B = m.B + m.b * x / m.c;
        t.C = m.C - x;
        t.D = m.D - m.d * x / m.c;
    }
    return t;
}

SolveResult solveEquilibrium(Mixture& m, float K) { return solveEquilibrium(m, double(K)); }

SolveResult solveEquilibrium(Mixture& m, double K) {
    SolveResult r;
    r.direction = direction(m, K);
    if (r.direction == Direction::None) return r;
    r.maxExtent = extentLimit(m, r.direction);
    double step = r.maxExtent / 2;
    const bool forward = r.direction == Direction::Forward;
    const double kPrime = 1.0 / K;  // reverse constant, from the given value
    const double target = forward ? K : kPrime;
    // Every mixture, kept or tried, is the starting one moved by one extent, so that the
    // amounts stay balanced by the coefficients however many passes add to the extent.
    const Mixture start = m;
    double extent = 0;
    bool refused = false;
    auto pass = [&](const Mixture& t, double trial) {
        ++r.passes;
        const double q = forward ? numerator(t) / denominator(t) : denominator(t) / numerator(t);
        if (q < target) {
            m = t;
            extent = trial;
        } else {
            step /= 2;
            refused = true;
        }
    };
    while (r.passes < kPasses) pass(advanced(start, r.direction, extent + step), extent + step);
    // The 60 passes leave the step between the extent limit over 2^30 (trials kept and
    // refused in turn) and over 2^61 (every trial refused), far coarser than a trace
    // species. Once a refused trial bounds the equilibrium from above (and nothing went
    // below 0, as it can past the extent limit), the same passes narrow it on until the
    // step no longer moves any concentration.
    if (!refused || !(m.A >= 0 && m.B >= 0 && m.C >= 0 && m.D >= 0)) return r;
    while (r.passes < kMostPasses) {
        const Mixture t = advanced(start, r.direction, extent + step);
        if (t.A == m.A && t.B == m.B && t.C == m.C && t.D == m.D) break;
        pass(t, extent + step);
    }
    return r;
}

bool withinExtentLimit(const Mixture& m, float K) {
    if (!std::isfinite(K) || !(K > 0)) return false;
    const Direction dir = direction(m, K);
    if (dir == Direction::None) return true;
    const Mixture t = advanced(m, dir, extentLimit(m, dir));
    if (dir == Direction::Forward) {
        const double q = numerator(t) / denominator(t);
        return q >= double(K);
    }
    const double kPrime = 1.0 / double(K);
    if (!std::isfinite(kPrime)) return false;
    const double q = denominator(t) / numerator(t);
    return q >= kPrime;
}

} // namespace zv::equilibrium
