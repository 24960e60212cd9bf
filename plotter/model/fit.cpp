#include "plotter/model/fit.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace quindo {

QString fitText(float slope, float intercept, float correlation) {
    return QStringLiteral("Slope = ") + zv::numText(slope) + QStringLiteral("   Intercept = ") + zv::numText(intercept) +
           QStringLiteral("  Corr. Coef = ") + zv::cut(zv::numText(correlation), 6);
}

QString fitTextWithoutCorrelation(float slope, float intercept) {
    return QStringLiteral("Slope = ") + zv::numText(slope) + QStringLiteral("   Intercept = ") + zv::numText(intercept) +
           QStringLiteral("  Corr. Coef = none (y constant)");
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
    double Sx = 0, Sy = 0, Sxx = 0, Sxy = 0;
    for (int k = i; k <= j; ++k) {
        const double xk = x[k], yk = y[k];
        Sx += xk;
        Sy += yk;
        Sxx += xk * xk;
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
    // r from the deviations from the means, whatever the size of the slope: a perfect line
    // of small slope (0.0100 to 0.0050 mol/L over 5000 s) has r = 1. The sums of squares
    // taken about the means lose no digits to cancellation as m Syy - Sy^2 would.
    // A line of points that all share one y has no correlation coefficient: it says so.
    const double xMean = Sx / m, yMean = Sy / m;
    double Dxx = 0, Dyy = 0, Dxy = 0;
    for (int k = i; k <= j; ++k) {
        const double dx = double(x[k]) - xMean, dy = double(y[k]) - yMean;
        Dxx += dx * dx;
        Dyy += dy * dy;
        Dxy += dx * dy;
    }
    bool yVaries = false;
    for (int k = i + 1; k <= j && !yVaries; ++k) yVaries = y[k] != y[i];
    double r = 0;
    if (yVaries) {
        r = std::fabs(Dxy) / (std::sqrt(Dxx) * std::sqrt(Dyy));
        if (!std::isfinite(r)) r = 0;
        r = std::min(r, 1.0);   // a rounding past 1 is still a perfect line
    }
    f.correlation = static_cast<float>(r);
    f.hasCorrelation = yVaries;
    f.first = i;
    f.last = j;
    f.text = yVaries ? fitText(f.slope, f.intercept, f.correlation) : fitTextWithoutCorrelation(f.slope, f.intercept);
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
