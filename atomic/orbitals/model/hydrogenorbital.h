#pragma once
// Real hydrogen-like orbitals (nuclear charge 1, distances in Bohr radii) and the
// pictures of them that the orbital windows show: the wave function in the plane of
// the picture, its two phases in two colours, shaded by density, with the outline of
// the surface that holds 90 % of the electron. GUI-free: QtGui's QImage only.
#include <QImage>
#include <QString>
#include <vector>

namespace zv::atomic {

enum class Angular { S, Px, Py, Pz, Dxy, Dxz, Dyz, Dx2y2, Dz2 };

struct OrbitalSpec {
    int n = 1;
    int l = 0;
    Angular shape = Angular::S;
};

// Orbital named as in the picture files ("1s", "2px", "3dx2-y2", "4dz2", "3dxz").
// Returns false for a name that is not an orbital of shells 1 to 4 with l <= 2.
bool orbitalFromName(const QString& name, OrbitalSpec& out);

// Normalised radial function R_nl(r), r in Bohr radii.
double radial(int n, int l, double r);
// Normalised real angular factor at the direction of (x, y, z) (any length > 0).
double angular(Angular a, double x, double y, double z);
// The whole wave function at a point.
double psi(const OrbitalSpec& o, double x, double y, double z);

// |psi| on the surface that encloses the given share of the probability (0.9 for the
// usual boundary picture), found on a 3-D grid.
double boundaryLevel(const OrbitalSpec& o, double share = 0.9);

// The two axes of a picture: the horizontal axis is x; the vertical axis is y, except
// for dz2 (whose symmetry axis is z) and the xz / yz orbitals, which are drawn in the
// plane that holds their lobes.
struct PicturePlane {
    int vertical = 1;   // 1 = y, 2 = z
    int horizontal = 0; // 0 = x, 1 = y
};
PicturePlane planeOf(const OrbitalSpec& o);

// Draws the orbital in its plane: positive phase in warm red, negative in blue, white
// where the function vanishes (the nodes), the 90 % outline darker, the nucleus as a
// dot at the centre pixel. The picture is scaled so that the outline fills it.
QImage renderOrbital(const OrbitalSpec& o, int width, int height);

// Size of every orbital picture; the nucleus lies at the centre pixel.
constexpr int kOrbitalPictureWidth = 127;
constexpr int kOrbitalPictureHeight = 109;

// Names of every picture file in the folder orb, without the extension.
std::vector<QString> orbitalPictureNames();

} // namespace zv::atomic
