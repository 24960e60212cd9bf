#include "plotter/model/fit.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace quindo {

QString fitText(float slope, float intercept, float correlation) {
    return QStringLiteral("Slope = ") + zv::numText(slope) + QStringLiteral("   Intercept = ") + zv::numText(intercept) +
           QStringLiteral("  Corr. Coef = ") + zv::cutKeepingExponent(zv::numText(correlation), 6);
}

QString fitTextWithoutCorrelation(float slope, float intercept) {
    return QStringLiteral("Slope = ") + zv::numText(slope) + QStringLiteral("   Intercept = ") + zv::numText(intercept) +
           QStringLiteral("  Corr. Coef = none (y constant)");
}

FitOutcome leastSquares(const Column& x, const Column& y, int n, double lo, double hi) {
    n = std::min(n, kMaxPoints);
    if (n < 2) return {std::nullopt, FitFault::TooFewPoints};
    int i = 1;
    while (i <= n && !(double(x[i]) >= lo)) ++i;
    int j = n;
    while (j >= 1 && !(double(x[j]) <= hi)) --j;
    // Every point before i lies left of the range and every point after j right of it, so
    // with j < i + 1 the range holds point i alone, or (j < i) none at all.
    if (i > n || j < 1 || j - i + 1 < 2) return {std::nullopt, FitFault::FewInRange};
    bool distinct = false;
    for (int k = i + 1; k <= j && !distinct; ++k) distinct = x[k] != x[i];
    if (!distinct) return {std::nullopt, FitFault::SameX};

    const double m = j - i + 1;
    double Sx = 0, Sy = 0, Sxx = 0, Sxy = 0;
    for (int k = i; k <= j; ++k) {
        const double xk = x[k], yk = y[k];
        Sx += xk;
        Sy += yk;
        Sxx += xk * xk;
        Sxy += xk * yk;
    }
    // The sums about the means as well: r is taken from them, and they check the plain sums.
    const double xMean = Sx / m, yMean = Sy / m;
    double Dxx = 0, Dyy = 0, Dxy = 0;
    for (int k = i; k <= j; ++k) {
        const double dx = double(x[k]) - xMean, dy = double(y[k]) - yMean;
        Dxx += dx * dx;
        Dyy += dy * dy;
        Dxy += dx * dy;
    }
    if (!(Dxx > 0) || !std::isfinite(Dxx)) return {std::nullopt, FitFault::SameX};
    // The line from the plain sums, b = (m Sxy - Sx Sy) / D and a = (Sy Sxx - Sx Sxy) / D
    // with D = m Sxx - Sx^2, as the instructions give it. D equals m Dxx; where the two
    // part (x near 1E+38, or x that differ only in their last digits, where m Sxx - Sx^2
    // cancels every digit) the line comes from the sums about the means instead, which
    // is the same line without the cancellation.
    const double D = m * Sxx - Sx * Sx;
    double b = 0, a = 0;
    if (D > 0 && std::isfinite(D) && std::fabs(D - m * Dxx) <= 1e-9 * m * Dxx) {
        b = (m * Sxy - Sx * Sy) / D;
        a = (Sy * Sxx - Sx * Sxy) / D;
    } else {
        b = Dxy / Dxx;
        a = yMean - b * xMean;
    }
    Fit f;
    f.slope = static_cast<float>(b);
    f.intercept = static_cast<float>(a);
    if (!std::isfinite(f.slope) || !std::isfinite(f.intercept)) return {std::nullopt, FitFault::TooLarge};
    // r whatever the size of the slope: a perfect line of small slope (0.0100 to 0.0050
    // mol/L over 5000 s) has r = 1. A line of points that all share one y has no
    // correlation coefficient: it says so.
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
    return {f, FitFault::None};
}

FitOutcome leastSquares(const PlotData& data, double lo, double hi) {
    return leastSquares(data.xData, data.yData, data.pointCount, lo, hi);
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
