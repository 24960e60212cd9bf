#pragma once
// Coulomb's law between a stationary and a mobile ion in a picture of about 302 by 302
// units (x: 14.35 twips a unit, y: 11.95 twips a unit; 30 units to the angstrom). No
// widgets: the window reads its controls, calls these and shows the results.
#include <QString>
#include <vector>

namespace zv::bonding::coulombmodel {

// The stationary ion's centre, picture units.
constexpr double centreX = 142.165;
constexpr double centreY = 150.625;
constexpr double unitsPerAngstrom = 30;
constexpr double elementaryCharge = 1.60218E-19;  // C
constexpr double coulombConstant = 9.0E9;         // N m^2 / C^2

// Distance of (x, y) from the stationary ion's centre, angstrom.
double ionDistance(float x, float y);
// "Distance =" with the first 5 characters of the distance's number text (" 2.11") and the angstrom's sign, " Å", as the scale bar writes it.
QString distanceText(double angstrom);
// Product of the two charges in C^2, from the two charge captions (their numeric values).
double chargeProduct(const QString& charge1, const QString& charge2);
// 9E9 x product / (d x 1E-11)^2: a hundred times the force in newtons (d in angstrom).
double forceValue(double angstrom, double product);

struct Segment { double x1, y1, x2, y2; };

// Everything one redraw shows, for charges that are both non-zero.
struct Forces {
    bool repulsion = false;
    QString forceText;           // number text of the force value ("-5.174805E-07")
    QString label;               // "Force of attraction: 5.17"
    int pictureExponent = -9;    // the power of ten pictured beside the label, -6 to -11
    std::vector<Segment> lines;  // mobile shaft, its two barbs, stationary shaft, its two barbs
};
// The ion pictures are spheres 32 pixels across: half their width and height in units.
constexpr double ionRadiusX = 33.45 / 2, ionRadiusY = 40.17 / 2;
// The forces with the mobile ion's centre at (x, y), picture units. The pictured power of
// ten is two below the force value's own exponent, so mantissa and picture give newtons.
// Each arrow keeps its direction but starts at its ion's surface, not at its centre: the
// ion pictures cover their centres, and the short arrows of distant ions (12 units at 5
// angstrom) would lie wholly under them. Attracted ions' arrows point at each other: each
// is shortened to half the gap between the pictures less kArrowClearance (never below
// kShortestArrow), so both heads show apart.
Forces forces(float x, float y, int centreCharge, int mobileCharge, double product);
constexpr double kArrowClearance = 1.5;  // units kept free between an arrow's tip and the gap's middle
constexpr double kShortestArrow = 8;     // units: a head and a little shaft
// Every head opens at least kBarbSpread units to each side of the shaft; a narrower barb
// is drawn kBarbLength units behind the tip at that spread.
constexpr double kBarbSpread = 3, kBarbLength = 6;
// Half-angle of the barbs (radians) for a separation s (picture units) and charge factor m.
double barbAngle(double s, double m);

// Texts of a charge after a click on one of its buttons: the label on the ion, the
// charge caption beside the buttons, and whether the ion's picture changes (to red when
// a raise makes it positive, to blue when a lowering makes it 0 or negative).
struct ChargeTexts { QString ionLabel, caption; bool makeRed = false, makeBlue = false; };
ChargeTexts raisedCharge(int newCharge);
ChargeTexts loweredCharge(int newCharge);
constexpr int maxCharge = 3;

// --- The drag of the mobile ion -------------------------------------------------
// Picture edges in the window's twips, and the ion's size in picture units.
constexpr double pictureLeft = 1440, pictureTop = 120, pictureRight = 5775, pictureBottom = 3735;
constexpr double twipsPerUnitX = 14.35, twipsPerUnitY = 11.95;
struct Place { double left, top; };
// Puts the ion back inside the picture from a pointer at window twips (X, Y).
Place park(double X, double Y, Place ion);
// The ion dragged onto the stationary ion, by where the drag last left the background.
Place overStationaryIon(int leaveX, int leaveY, Place ion);
// A drop on the picture's background at (X, Y) picture units: where the ion and the two
// charge labels go (each label to the side away from its ion's arrow).
struct Drop { Place ion; double mobileLabelLeft, mobileLabelTop, centreLabelLeft; };
Drop drop(double X, double Y, int centreCharge, int mobileCharge);
// The centre of an ion whose top left corner stands at `ion`.
inline double centreOfX(Place ion) { return ion.left + 16.25; }
inline double centreOfY(Place ion) { return ion.top + 20.085; }
// Window twips of a picture point.
inline double windowX(double x) { return pictureLeft + x * twipsPerUnitX; }
inline double windowY(double y) { return pictureTop + y * twipsPerUnitY; }

} // namespace zv::bonding::coulombmodel
