/*
 * Evaluates real hydrogen wave functions and turns them into pictures. radial and angular multiply
 * into psi; boundaryLevel finds the |psi| whose surface encloses a chosen share of the
 * probability. renderOrbital then samples psi on a supersampled grid in the plane from planeOf,
 * scales the picture so the outline fills it, and shades each pixel by |psi| relative to that
 * level. orbitalFromName turns the picture-file names into an OrbitalSpec, and reach(n) bounds
 * both the probability grid and the outline scan.
 */
#include "atomic/orbitals/model/hydrogenorbital.h"
#include <QColor>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv::atomic {

namespace {
constexpr double kPi = std::numbers::pi;

// Computed in double, so large arguments do not overflow an int; 0 and 1 give 1.
double factorial(int k) {
    double f = 1;
    for (int i = 2; i <= k; ++i) f *= i;
    return f;
}

// Generalised Laguerre polynomial L_k^(alpha)(x) by its three-term recurrence.
double laguerre(int k, double alpha, double x) {
    if (k == 0) return 1.0;
    // Seeds L_0 = 1 and L_1 = 1 + alpha − x, then (i+1) L_{i+1} = (2i+1+alpha−x) L_i − (i+alpha)
    // L_{i−1}.
    double prev = 1.0, cur = 1.0 + alpha - x;
    for (int i = 1; i < k; ++i) {
        double next = ((2.0 * i + 1.0 + alpha - x) * cur - (i + alpha) * prev) / (i + 1.0);
        prev = cur;
        cur = next;
    }
    return cur;
}

struct Point3 { double x, y, z; };

// Picture coordinates (h to the right, v upwards) as a point in space.
Point3 inPlane(const PicturePlane& p, double h, double v) {
    // h lands in x, or in y when horizontal is 1; v lands in y when vertical is 1, otherwise in z;
    // the remaining coordinate stays 0.
    Point3 q{0, 0, 0};
    (p.horizontal == 0 ? q.x : q.y) = h;
    (p.vertical == 1 ? q.y : q.z) = v;
    return q;
}

// Far enough out that the grid holds all but a trace of the electron.
double reach(int n) { return 3.0 * n * n + 6.0; }
} // namespace

bool orbitalFromName(const QString& nameIn, OrbitalSpec& out) {
    // Trimming and lower-casing mean " 2PX " is accepted as 2px.
    const QString name = nameIn.trimmed().toLower();
    // Only a single-digit shell is read, and the rest must match an entry exactly, so a bare "2p"
    // fails.
    if (name.size() < 2 || !name[0].isDigit()) return false;
    const int n = name[0].digitValue();
    if (n < 1 || n > 4) return false;
    const QString rest = name.mid(1);
    struct Entry { const char* text; int l; Angular a; };
    static const Entry table[] = {
        {"s", 0, Angular::S},       {"px", 1, Angular::Px},      {"py", 1, Angular::Py},
        {"pz", 1, Angular::Pz},     {"dxy", 2, Angular::Dxy},    {"dxz", 2, Angular::Dxz},
        {"dyz", 2, Angular::Dyz},   {"dx2-y2", 2, Angular::Dx2y2}, {"dz2", 2, Angular::Dz2},
    };
    for (const Entry& e : table) {
        if (rest == QLatin1String(e.text)) {
            // l must be below n, so names such as "1px" or "2dxy" are rejected.
            if (e.l >= n) return false;
            out = {n, e.l, e.a};
            return true;
        }
    }
    return false;
}

double radial(int n, int l, double r) {
    if (n < 1 || l < 0 || l >= n || r < 0) return 0.0;
    const double rho = 2.0 * r / n;
    // For n = 1, l = 0 the factor is sqrt(8 · 1 / 2) = 2, giving R = 2 e^(−r).
    const double norm = std::sqrt(std::pow(2.0 / n, 3) * factorial(n - l - 1) / (2.0 * n * factorial(n + l)));
    return norm * std::exp(-rho / 2.0) * std::pow(rho, l) * laguerre(n - l - 1, 2.0 * l + 1.0, rho);
}

double angular(Angular a, double x, double y, double z) {
    const double r2 = x * x + y * y + z * z;
    // s is constant and returned before the origin check, so only s is nonzero at the origin; the
    // other shapes divide by r or r² and give 0 there.
    if (a == Angular::S) return 0.5 / std::sqrt(kPi);
    if (r2 <= 0) return 0.0;
    const double r = std::sqrt(r2);
    switch (a) {
    case Angular::Px: return std::sqrt(3.0 / (4 * kPi)) * x / r;
    case Angular::Py: return std::sqrt(3.0 / (4 * kPi)) * y / r;
    case Angular::Pz: return std::sqrt(3.0 / (4 * kPi)) * z / r;
    case Angular::Dxy: return std::sqrt(15.0 / (4 * kPi)) * x * y / r2;
    case Angular::Dxz: return std::sqrt(15.0 / (4 * kPi)) * x * z / r2;
    case Angular::Dyz: return std::sqrt(15.0 / (4 * kPi)) * y * z / r2;
    case Angular::Dx2y2: return std::sqrt(15.0 / (16 * kPi)) * (x * x - y * y) / r2;
    case Angular::Dz2: return std::sqrt(5.0 / (16 * kPi)) * (3 * z * z - r2) / r2;
    case Angular::S: break;
    }
    return 0.0;
}

double psi(const OrbitalSpec& o, double x, double y, double z) {
    return radial(o.n, o.l, std::sqrt(x * x + y * y + z * z)) * angular(o.shape, x, y, z);
}

double boundaryLevel(const OrbitalSpec& o, double share) {
    // Separate the radius from the direction: shells of radius r, and directions spread
    // evenly over the sphere (a Fibonacci lattice) for the orbitals that are not round.
    const int radii = 800;
    // The s factor is the same in every direction, so one direction, filled once before the loop
    // breaks, stands for the whole sphere (solid angle 4π).
    const int directions = o.l == 0 ? 1 : 900;
    const double rmax = reach(o.n);
    const double dr = rmax / radii;
    std::vector<double> dirFactor(directions);
    const double golden = kPi * (3.0 - std::sqrt(5.0));
    for (int k = 0; k < directions; ++k) {
        if (o.l == 0) { dirFactor[k] = angular(o.shape, 0, 0, 1); break; }
        // z is spaced evenly through (−1, 1) and the azimuth steps by the golden angle, which
        // spreads the points evenly over the sphere.
        const double z = 1.0 - (k + 0.5) * 2.0 / directions;
        const double s = std::sqrt(std::max(0.0, 1.0 - z * z));
        dirFactor[k] = angular(o.shape, s * std::cos(golden * k), s * std::sin(golden * k), z);
    }
    const double solid = 4.0 * kPi / directions;
    std::vector<std::pair<double, double>> cells;  // |psi| and the probability of the cell
    cells.reserve(size_t(radii) * directions);
    double total = 0;
    for (int i = 0; i < radii; ++i) {
        // Each cell weight is |psi|² r² dr dΩ at the shell's midpoint; total is the probability
        // the grid itself holds.
        const double r = (i + 0.5) * dr;
        const double R = radial(o.n, o.l, r);
        for (int k = 0; k < directions; ++k) {
            const double p = R * dirFactor[k];
            const double w = p * p * r * r * dr * solid;
            cells.emplace_back(std::fabs(p), w);
            total += w;
        }
    }
    // Cells are taken in order of falling |psi| until their weight reaches share of the grid's
    // total; the |psi| there bounds that region. The last cell is the fallback if rounding keeps
    // the sum short.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    double sum = 0;
    for (const auto& c : cells) {
        sum += c.second;
        if (sum >= share * total) return c.first;
    }
    return cells.empty() ? 0.0 : cells.back().first;
}

PicturePlane planeOf(const OrbitalSpec& o) {
    switch (o.shape) {
    // pz, dxz and dz2 are drawn in the x–z plane, dyz in y–z, and all others in x–y.
    case Angular::Pz: case Angular::Dxz: case Angular::Dz2: return {2, 0};
    case Angular::Dyz: return {2, 1};
    default: return {1, 0};
    }
}

QImage renderOrbital(const OrbitalSpec& o, int width, int height) {
    // At least 8 pixels keeps halfPixels positive (8 / 2 − 3 = 1) and keeps the nucleus dot inside
    // the image.
    width = std::max(width, 8);
    height = std::max(height, 8);
    const PicturePlane plane = planeOf(o);
    const double level = boundaryLevel(o);

    // The farthest point of the outline in the picture's plane sets the scale.
    double extent = 0;
    const double rmax = reach(o.n);
    // For each degree, the scan steps inward from reach(n) in 2000 steps and stops at the first
    // point on the outline; if no direction reaches the level, rmax / 3 is used.
    for (int a = 0; a < 360; ++a) {
        const double c = std::cos(a * kPi / 180), s = std::sin(a * kPi / 180);
        for (double r = rmax; r > 0; r -= rmax / 2000) {
            Point3 q = inPlane(plane, r * c, r * s);
            if (std::fabs(psi(o, q.x, q.y, q.z)) >= level) { extent = std::max(extent, r); break; }
        }
    }
    if (extent <= 0) extent = rmax / 3;
    const double halfPixels = std::min(width, height) / 2.0 - 3.0;
    // For 127 × 109 pixels, halfPixels is 51.5; an outline at 10 Bohr radii gives about 0.206 per
    // pixel, which puts the outline about 48.6 pixels from the centre.
    const double scale = extent * 1.06 / halfPixels;  // Bohr radii per pixel

    const QColor positive(200, 30, 30), negative(25, 70, 200);
    constexpr int sub = 3;
    // Stores 3 × 3 samples per pixel, row by row, with a row length of width · sub.
    std::vector<double> values(size_t(width) * height * sub * sub);
    // Starting at level keeps peak / level at 1 or more, so logSpan is never negative.
    double peak = level;
    for (int j = 0; j < height * sub; ++j) {
        for (int i = 0; i < width * sub; ++i) {
            const double h = ((i + 0.5) / sub - width / 2.0) * scale;
            // Negated because image rows run downward while v points up.
            const double v = -((j + 0.5) / sub - height / 2.0) * scale;
            Point3 q = inPlane(plane, h, v);
            const double p = psi(o, q.x, q.y, q.z);
            values[size_t(j) * width * sub + i] = p;
            peak = std::max(peak, std::fabs(p));
        }
    }
    const double logSpan = std::log(peak / level);

    QImage img(width, height, QImage::Format_RGB32);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            double r = 0, g = 0, b = 0;
            int inside = 0, pos = 0, neg = 0;
            for (int sj = 0; sj < sub; ++sj) {
                for (int si = 0; si < sub; ++si) {
                    const double p = values[size_t(py * sub + sj) * width * sub + px * sub + si];
                    const double m = std::fabs(p) / level;
                    double f;
                    // Inside the outline f runs from 0.45 to 0.95 on a log scale up to the peak;
                    // outside it is 0.42 · m^1.5, so nodes (m = 0) stay white. f then blends white
                    // toward the phase colour.
                    if (m >= 1) {
                        ++inside;
                        f = 0.45 + 0.5 * (logSpan > 0 ? std::clamp(std::log(m) / logSpan, 0.0, 1.0) : 1.0);
                    } else {
                        f = 0.42 * std::pow(m, 1.5);
                    }
                    const QColor& c = p >= 0 ? positive : negative;
                    (p >= 0 ? pos : neg) += m >= 0.5 ? 1 : 0;
                    r += 255 + f * (c.red() - 255);
                    g += 255 + f * (c.green() - 255);
                    b += 255 + f * (c.blue() - 255);
                }
            }
            constexpr double n = sub * sub;
            r /= n; g /= n; b /= n;
            // A pixel is on the outline when some, but not all, of its nine samples are inside.
            if (inside > 0 && inside < sub * sub) {
                // The 90 % outline, a shade darker than its lobe.
                const QColor& c = pos >= neg ? positive : negative;
                r = 0.4 * r + 0.6 * c.red() * 0.55;
                g = 0.4 * g + 0.6 * c.green() * 0.55;
                b = 0.4 * b + 0.6 * c.blue() * 0.55;
            }
            img.setPixel(px, py, qRgb(int(std::lround(r)), int(std::lround(g)), int(std::lround(b))));
        }
    }
    // The nucleus.
    const int cx = width / 2, cy = height / 2;
    // A five-pixel plus sign around the centre pixel.
    for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        img.setPixel(cx + dx, cy + dy, qRgb(0, 0, 0));
    return img;
}

// Sixteen names, each accepted by orbitalFromName.
std::vector<QString> orbitalPictureNames() {
    return {"1s",  "2s",  "2px",  "2py",     "3s",   "3px", "3py",  "3dxy",
            "3dx2-y2", "3dz2", "4s", "4px", "4py", "4dxy", "4dx2-y2", "4dz2"};
}

} // namespace zv::atomic
