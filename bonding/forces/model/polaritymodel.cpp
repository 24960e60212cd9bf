#include "bonding/forces/model/polaritymodel.h"
#include <cmath>

namespace zv::bonding::polarity {

const Geometry& trigonalPlanar() {
    // A difference of 2.4 gives the full design length: 500 twips up, or 400 across and 270 down
    // (the largest difference here, F on Al, is 2.37).
    static const Geometry g{3,
                            {{{{2205, 2285}, {0, -500 / 2.4}, {-45, 60}, {45, 60}},
                              {{1660, 2835}, {-400 / 2.4, 270 / 2.4}, {30, -90}, {90, 0}},
                              {{2520, 2820}, {400 / 2.4, 270 / 2.4}, {-30, -90}, {-90, 0}}}},
                            {3200, 2100},
                            true};
    return g;
}

const Geometry& linear() {
    static const Geometry g{2,
                            {{{{2400, 1050}, {180, 0}, {-80, 50}, {-80, -50}},
                              {{1545, 1050}, {-180, 0}, {80, 50}, {80, -50}},
                              {{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
                            {2000, 2500},
                            false};
    return g;
}

namespace {
int sign(double v) { return (v > 0) - (v < 0); }
} // namespace

Dipoles dipoles(const Geometry& g, const std::array<float, 4>& en) {
    Dipoles d;
    std::array<Vec, 3> delta{};
    for (int k = 1; k <= g.terminals; ++k) {
        const BondVector& v = g.vectors[size_t(k - 1)];
        d.difference[size_t(k)] = en[size_t(k)] - en[0];
        // Line ends are held in single precision, as the line controls hold them.
        const float ex = float(v.start.x + d.difference[size_t(k)] * v.perUnit.x);
        const float ey = float(v.start.y + d.difference[size_t(k)] * v.perUnit.y);
        d.ends[size_t(k - 1)] = {ex, ey};
        delta[size_t(k - 1)] = {ex - v.start.x, ey - v.start.y};
        const Vec e = d.ends[size_t(k - 1)];
        d.bondHeads.push_back({e, {e.x + v.head1.x, e.y + v.head1.y}});
        d.bondHeads.push_back({e, {e.x + v.head2.x, e.y + v.head2.y}});
    }
    if (g.trigonal) {
        d.A = 1.5 * (delta[1].x + delta[2].x);
        d.B = 1.5 * std::floor(0.928 * delta[1].y + delta[0].y + 0.928 * delta[2].y);
    } else {
        d.A = delta[0].x + delta[1].x;
        d.B = 0;
    }
    if (std::fabs(d.A) < 2) d.A = 0;
    if (std::fabs(d.B) < 2) d.B = 0;
    d.polar = d.A != 0 || d.B != 0;
    if (!d.polar) return d;
    const Vec o = g.origin, t{o.x + d.A, o.y + d.B};
    d.tip = t;
    const auto head = [&](Vec p) { d.resultantHead.push_back({t, p}); };
    if (!g.trigonal || d.B == 0) {
        const double back = g.trigonal ? -50 : -80, side = g.trigonal ? 30 : 50;
        head({t.x + back * sign(d.A), t.y + side});
        head({t.x + back * sign(d.A), t.y - side});
    } else if (d.A == 0) {
        head({t.x + 30, t.y - 75 * sign(d.B)});
        head({t.x - 30, t.y - 75 * sign(d.B)});
    } else {
        const double L = std::sqrt(d.A * d.A + d.B * d.B);
        const double c = d.B / L;
        const double theta = std::atan(c / std::sqrt(1 - c * c));
        d.spread = L > 300 ? 0.15 : L > 250 ? 0.17 : L > 175 ? 0.25 : L > 100 ? 0.3 : 0.35;
        const double r = L - 70, s = d.A > 0 ? 1 : -1;
        head({o.x + s * r * std::cos(theta - d.spread), o.y + r * std::sin(theta - d.spread)});
        head({o.x + s * r * std::cos(theta + d.spread), o.y + r * std::sin(theta + d.spread)});
    }
    return d;
}

} // namespace zv::bonding::polarity
