// The hydrogen-like wave functions behind the orbital pictures, against their closed
// forms, their normalisation and their nodes; and the pictures drawn from them.
#include "atomic/orbitals/model/hydrogenorbital.h"
#include <QColor>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace zv::atomic;

namespace {
OrbitalSpec orbitalNamed(const char* name) {
    OrbitalSpec o;
    EXPECT_TRUE(orbitalFromName(QString::fromLatin1(name), o)) << name;
    return o;
}
} // namespace

TEST(HydrogenOrbital, RadialFunctionsMatchTheirClosedForms) {
    for (double r : {0.0, 0.3, 1.0, 2.0, 4.5, 9.0, 17.0}) {
        EXPECT_NEAR(radial(1, 0, r), 2 * std::exp(-r), 1e-12) << r;
        EXPECT_NEAR(radial(2, 0, r), (2 - r) * std::exp(-r / 2) / (2 * std::sqrt(2.0)), 1e-12) << r;
        EXPECT_NEAR(radial(2, 1, r), r * std::exp(-r / 2) / (2 * std::sqrt(6.0)), 1e-12) << r;
        EXPECT_NEAR(radial(3, 0, r), 2 * (27 - 18 * r + 2 * r * r) * std::exp(-r / 3) / (81 * std::sqrt(3.0)), 1e-12);
        EXPECT_NEAR(radial(3, 1, r), 4 * r * (6 - r) * std::exp(-r / 3) / (81 * std::sqrt(6.0)), 1e-12);
        EXPECT_NEAR(radial(3, 2, r), 4 * r * r * std::exp(-r / 3) / (81 * std::sqrt(30.0)), 1e-12);
    }
}

TEST(HydrogenOrbital, RadialFunctionsAreNormalisedWithNMinusLMinusOneNodes) {
    for (int n = 1; n <= 4; ++n) {
        for (int l = 0; l < n; ++l) {
            double sum = 0;
            int nodes = 0;
            double prev = radial(n, l, 1e-6);
            const double dr = 0.005;
            for (double r = dr / 2; r < 120; r += dr) {
                const double R = radial(n, l, r);
                sum += R * R * r * r * dr;
                if (r > 1e-3 && (R > 0) != (prev > 0) && std::fabs(R) + std::fabs(prev) > 0) ++nodes;
                prev = R;
            }
            EXPECT_NEAR(sum, 1.0, 1e-6) << n << l;
            EXPECT_EQ(nodes, n - l - 1) << n << l;
        }
    }
    // The 3s nodes lie at (9 -+ 3 sqrt 3) / 2 Bohr radii.
    EXPECT_NEAR(radial(3, 0, (9 - 3 * std::sqrt(3.0)) / 2), 0, 1e-12);
    EXPECT_NEAR(radial(3, 0, (9 + 3 * std::sqrt(3.0)) / 2), 0, 1e-12);
}

TEST(HydrogenOrbital, AngularFactorsAreNormalisedAndPointTheRightWay) {
    const Angular all[] = {Angular::S, Angular::Px, Angular::Py, Angular::Pz, Angular::Dxy,
                           Angular::Dxz, Angular::Dyz, Angular::Dx2y2, Angular::Dz2};
    for (Angular a : all) {
        // Midpoint rule over the sphere.
        const int nt = 200, np = 400;
        double sum = 0;
        for (int i = 0; i < nt; ++i) {
            const double th = (i + 0.5) * std::numbers::pi / nt;
            for (int j = 0; j < np; ++j) {
                const double ph = (j + 0.5) * 2 * std::numbers::pi / np;
                const double y = angular(a, std::sin(th) * std::cos(ph), std::sin(th) * std::sin(ph), std::cos(th));
                sum += y * y * std::sin(th) * (std::numbers::pi / nt) * (2 * std::numbers::pi / np);
            }
        }
        EXPECT_NEAR(sum, 1.0, 1e-3) << int(a);
    }
    EXPECT_GT(angular(Angular::Px, 1, 0, 0), 0);
    EXPECT_NEAR(angular(Angular::Px, 0, 1, 0), 0, 1e-15);
    EXPECT_GT(angular(Angular::Dx2y2, 1, 0, 0), 0);
    EXPECT_LT(angular(Angular::Dx2y2, 0, 1, 0), 0);
    EXPECT_GT(angular(Angular::Dz2, 0, 0, 1), 0);
    EXPECT_LT(angular(Angular::Dz2, 1, 0, 0), 0);
    EXPECT_NEAR(angular(Angular::Dxy, 1, 0, 0), 0, 1e-15);
    EXPECT_GT(angular(Angular::Dxy, 1, 1, 0), 0);
}

TEST(HydrogenOrbital, NamesOfThePictureFiles) {
    OrbitalSpec o;
    EXPECT_TRUE(orbitalFromName("3dx2-y2", o));
    EXPECT_EQ(o.n, 3);
    EXPECT_EQ(o.l, 2);
    EXPECT_EQ(o.shape, Angular::Dx2y2);
    EXPECT_FALSE(orbitalFromName("1p", o));   // l must be below n
    EXPECT_FALSE(orbitalFromName("2d", o));
    EXPECT_FALSE(orbitalFromName("5s", o));
    EXPECT_FALSE(orbitalFromName("", o));
    EXPECT_FALSE(orbitalFromName("3dq", o));
    for (const QString& n : orbitalPictureNames()) EXPECT_TRUE(orbitalFromName(n, o)) << n.toStdString();
}

// The 1s boundary radius holding 90 % of the electron solves 1 - e^-2R (1 + 2R + 2R^2) = 0.9.
TEST(HydrogenOrbital, NinetyPercentBoundaryOfOneS) {
    double lo = 0.5, hi = 10;
    for (int i = 0; i < 80; ++i) {
        const double m = (lo + hi) / 2;
        const double inside = 1 - std::exp(-2 * m) * (1 + 2 * m + 2 * m * m);
        (inside < 0.9 ? lo : hi) = m;
    }
    const double expected = 2 * std::exp(-lo) / (2 * std::sqrt(std::numbers::pi));
    EXPECT_NEAR(boundaryLevel(orbitalNamed("1s")), expected, expected * 0.01);
}

// Pixels of the pictures: phases in two colours, white along the nodal planes, the
// nucleus at the centre, outer lobes of 2s and 3px opposite to the inner ones.
TEST(HydrogenOrbital, PicturesShowPhasesAndNodes) {
    const int w = kOrbitalPictureWidth, h = kOrbitalPictureHeight, cx = w / 2, cy = h / 2;
    auto reddish = [](QRgb c) { return qRed(c) > qBlue(c) + 40; };
    auto bluish = [](QRgb c) { return qBlue(c) > qRed(c) + 40; };
    auto whiteish = [](QRgb c) { return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225; };

    QImage px = renderOrbital(orbitalNamed("2px"), w, h);
    ASSERT_EQ(px.size(), QSize(w, h));
    EXPECT_EQ(QColor(px.pixel(cx, cy)), QColor(0, 0, 0));  // nucleus
    EXPECT_TRUE(reddish(px.pixel(cx + 25, cy)));            // +x lobe positive
    EXPECT_TRUE(bluish(px.pixel(cx - 25, cy)));             // -x lobe negative
    EXPECT_TRUE(whiteish(px.pixel(cx, cy - 30)));           // the yz nodal plane

    QImage py = renderOrbital(orbitalNamed("2py"), w, h);
    EXPECT_TRUE(reddish(py.pixel(cx, cy - 25)));            // +y is up
    EXPECT_TRUE(bluish(py.pixel(cx, cy + 25)));

    QImage dxy = renderOrbital(orbitalNamed("3dxy"), w, h);
    EXPECT_TRUE(reddish(dxy.pixel(cx + 20, cy - 20)));
    EXPECT_TRUE(bluish(dxy.pixel(cx - 20, cy - 20)));
    EXPECT_TRUE(whiteish(dxy.pixel(cx + 30, cy)));          // nodes along the axes

    QImage dz2 = renderOrbital(orbitalNamed("3dz2"), w, h);          // drawn in the xz plane
    EXPECT_TRUE(reddish(dz2.pixel(cx, cy - 25)));
    EXPECT_TRUE(bluish(dz2.pixel(cx + 25, cy)));

    // 2s: positive core, a white spherical node, a negative outer shell.
    QImage s2 = renderOrbital(orbitalNamed("2s"), w, h);
    int firstBlue = -1, whiteBefore = -1;
    for (int x = cx + 2; x < w; ++x) {
        QRgb c = s2.pixel(x, cy);
        if (whiteBefore < 0 && whiteish(c)) whiteBefore = x;
        if (bluish(c)) { firstBlue = x; break; }
    }
    EXPECT_TRUE(reddish(s2.pixel(cx + 2, cy)));
    EXPECT_GT(whiteBefore, 0);
    EXPECT_GT(firstBlue, whiteBefore);
}
