#include "plotter/model/fit.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace quindo {

QString fitText(float slope, float intercept, float correlation) {
    return QStringLiteral("Slope = ") + zv::numText(slope) + QStringLiteral("   Intercept = ") + zv::numText(intercept) +
           QStringLiteral("  Corr. Coef = ") + zv::cut(zv::numText(correlation), 6);
}

std::optional<Fit> leastSquares(const Column& x, const Column& y, int n, double lo, double hi) {
    n = std::min(n, kMaxPoints);
    if (n < 2) return std::nullopt;
    int i = 1;
    while (i <= n && !(double(x[i]) >= lo)) ++i;
    int j = n;
    while (j >= 1 && !(double(x[j]) <= hi)) --j;
    if (i > n || j < 1 || j - i + 1 < 2) return std::nullopt;
    bool distinct = false;
    for (int k = i + 1; k <= j && !distinct; ++k) distinct = x[k] != x[i];
    if (!distinct) return std::nullopt;

    const double m = j - i + 1;
    double Sx = 0, Sy = 0, Sxx = 0, Syy = 0, Sxy = 0;
    for (int k = i; k <= j; ++k) {
        const double xk = x[k], yk = y[k];
        Sx += xk;
        Sy += yk;
        Sxx += xk * xk;
        Syy += yk * yk;
        Sxy += xk * yk;
    }
    const double D = m * Sxx - Sx * Sx;
    if (!(D > 0) || !std::isfinite(D)) return std::nullopt;
    const double num = m * Sxy - Sx * Sy;
    const double b = num / D;
    const double a = (Sy * Sxx - Sx * Sxy) / D;
    Fit f;
    f.slope = static_cast<float>(b);
    f.intercept = static_cast<float>(a);
    if (!std::isfinite(f.slope) || !std::isfinite(f.intercept)) return std::nullopt;
    double r = 0;
    if (!(f.slope >= -0.00001f && f.slope <= 0.00001f)) {
        const double vy = m * Syy - Sy * Sy;
        if (vy > 0) r = std::fabs(num) / (std::sqrt(vy) * std::sqrt(D));
        if (!std::isfinite(r)) r = 0;
    }
    f.correlation = static_cast<float>(r);
    f.first = i;
    f.last = j;
    f.text = fitText(f.slope, f.intercept, f.correlation);
    return f;
}

std::optional<Segment> clipFitLine(double b, double a, double xMin, double xMax, double yMin, double yMax) {
    if (!std::isfinite(b) || !std::isfinite(a) || xMin > xMax || yMin > yMax) return std::nullopt;
    double lo = xMin, hi = xMax;
    if (b == 0) {
        if (a < yMin || a > yMax) return std::nullopt;
    } else {
        double xa = (yMin - a) / b, xb = (yMax - a) / b;
        if (xa > xb) std::swap(xa, xb);
        lo = std::max(lo, xa);
        hi = std::min(hi, xb);
        if (!(lo <= hi)) return std::nullopt;
    }
    auto yAt = [&](double xv) { return std::clamp(b * xv + a, yMin, yMax); };
    return Segment{lo, yAt(lo), hi, yAt(hi)};
}

} // namespace quindo
