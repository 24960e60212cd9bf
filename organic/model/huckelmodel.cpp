#include "organic/model/huckelmodel.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::organic::hmo {

double element(int n, bool ring, int i, int j, double alpha, double beta, double gamma) {
    if (i == j) return alpha;
    if (i == j + 1) return beta;
    if (ring && i == j + n - 1) return beta;
    if (i == j + 2) return gamma;
    if (ring && i == j + n - 2) return gamma;
    return 0.0;
}

void buildMatrix(int n, bool ring, double alpha, double beta, double gamma, double* packed) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j) packed[triangular(i) + j] = element(n, ring, i, j, alpha, beta, gamma);
}

std::optional<double> parameter(const QString& text) {
    const double v = leadingNumber(text);
    if (!std::isfinite(v) || std::fabs(v) > kParameterLimit) return std::nullopt;
    return v;
}

int stepOrbital(int current, int button, int n) {
    if (button == 1) ++current;
    else if (button == 2) --current;
    if (current > n - 1) current = 0;
    if (current < 0) current = n - 1;
    return current;
}

QString moCaption(int current) { return QStringLiteral("MO #") + plainText(current); }

Point carbon(int k, int n, bool ring) {
    if (ring) {
        const double theta = 6.28318530718 / n;
        return {2 * std::cos(k * theta), 2 * std::sin(k * theta)};
    }
    return {k * 7.6 / (n - 1) - 3.8, (k % 2) * 3 - 1.5};
}

double pictureHalfHeight(int width, int height) {
    return width > 0 ? kPictureHalfWidth * height / width : kPictureHalfWidth;
}

Lobes lobes(Point p, double c) {
    const double r = std::fabs(c);
    if (c > 0) return {{p.x, p.y + r}, {p.x, p.y - r}, r};
    return {{p.x, p.y - r}, {p.x, p.y + r}, r};
}

Range levelRange(const double* eigenvalues, int n) {
    if (n <= 0) return {-kFlatMargin, kFlatMargin};
    // From the first level, not from fixed +-100000: parameters may reach 10^6 kJ/mol.
    double lo = eigenvalues[0], hi = eigenvalues[0];
    for (int m = 1; m < n; ++m) {
        lo = std::min(lo, eigenvalues[m]);
        hi = std::max(hi, eigenvalues[m]);
    }
    const double range = hi - lo;
    if (!(range > 0)) return {lo - kFlatMargin, lo + kFlatMargin};
    return {lo - range / 5, hi + range / 5};
}

QString energyText(double e) { return format(e, QStringLiteral("###00.00")); }

void markDegenerate(const double* eigenvalues, int n, int* degenerate) {
    for (int m = 0; m < n; ++m) degenerate[m] = 0;
    for (int m = 0; m + 1 < n; ++m) degenerate[m] = eigenvalues[m + 1] - eigenvalues[m] < kDegenerate ? 1 : 0;
}

double levelLeft(const int* degenerate, int m) {
    return -0.5 - degenerate[m] + (m > 0 ? degenerate[m - 1] : 0);
}

} // namespace zv::organic::hmo
