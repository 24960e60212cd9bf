#pragma once
// Where the clip generator puts the moving parts of its clips. The generator draws
// with these numbers and the movie control's tests read the decoded frames back
// against them, so a clip and its check cannot drift apart.
#include <cmath>

namespace clipgeom {

// ---- movies/piston.avi: a piston in a cylinder; frame 0 holds 2.32 L of gas, frame 45 none.
constexpr int kPistonWidth = 128, kPistonHeight = 331, kPistonFrames = 46;
constexpr double kPistonFullLitres = 2.32;
constexpr double kGasFloorY = 314;     // pixel row of zero volume (the cylinder's inner floor)
constexpr double kPixelsPerLitre = 110;
constexpr int kPistonThickness = 14;
constexpr int kCylinderInnerLeft = 50, kCylinderInnerRight = 116;
constexpr int kPistonProbeX = 56;      // a column through the piston but clear of its rod

inline double pistonLitres(int frame) { return kPistonFullLitres * (45 - frame) / 45.0; }
// Pixel row of the piston's lower face (the top of the gas) in a frame.
inline double pistonFaceY(int frame) { return kGasFloorY - pistonLitres(frame) * kPixelsPerLitre; }

// ---- movies/meter.avi: a pressure gauge; frame 0 reads 2000 mmHg, frame 45 reads 0.
constexpr int kMeterWidth = 109, kMeterHeight = 91, kMeterFrames = 46;
constexpr double kDialX = 54.5, kDialY = 46.5, kDialRadius = 38;
constexpr double kNeedleLength = 31;
inline double meterMmHg(int frame) { return 2000.0 * (45 - frame) / 45.0; }
// Needle angle in degrees, counter-clockwise from 3 o'clock: 0 mmHg at 225 (lower
// left), 2000 mmHg at -45 (lower right), 1000 mmHg straight up.
inline double needleDegrees(double mmHg) { return 225.0 - 270.0 * mmHg / 2000.0; }

// ---- movies/smflask.avi and movies/smallblu.avi: vapor rising in a closed flask.
constexpr int kFlaskWidth = 120, kFlaskHeight = 150, kFlaskFrames = 62;
constexpr double kLiquidTopY = 112;    // the liquid's surface
constexpr double kVaporTopY = 44;      // the flask's shoulder; vapor fills the space below
// Vapor molecules drawn in frame k: the number grows with the vapor pressure.
inline int vaporDots(int frame) { return int(std::lround(frame * 2.5)); }

// ---- movies/vapor01.avi: molecules leaving a liquid surface as it warms.
constexpr int kVaporWidth = 312, kVaporHeight = 357, kVaporFrames = 72, kVaporFps = 12;

// ---- movies/CFast.avi, Cmed.avi, Cslow.avi, CAll.avi: a magnetic-sector mass spectrometer.
constexpr int kSpecWidth = 321, kSpecHeight = 400, kSpecFrames = 72;
constexpr double kBeamX = 52, kFieldTopY = 178;  // ions enter the field here, going down
// Radius of the ions' path in the field (pixels), for light, medium and heavy ions:
// r grows with the square root of the mass, so the light ions bend most.
constexpr double kRadius[3] = {44, 70, 105};
// Where each kind lands on the detector (the arc is a half circle).
inline double landingX(int kind) { return kBeamX + 2 * kRadius[kind]; }

// ---- movies/pip.avi: a 50 mL burette draining; frame k has delivered k / 0.72 mL, so
// frame 36 shows it empty at the 50 mark. The scale reads 0 at the top, 50 at the bottom.
constexpr int kPipWidth = 82, kPipHeight = 286, kPipFrames = 37;
constexpr double kPipFramesPerMl = 0.72;
constexpr double kPipZeroY = 22;        // pixel row of the 0 mL mark
constexpr double kPipPixelsPerMl = 4.6; // so the 50 mL mark stands at row 252
constexpr int kPipTubeLeft = 30, kPipTubeRight = 50;  // inner walls of the tube
constexpr int kPipProbeX = 45;          // a column inside the tube, clear of the marks
inline double pipDeliveredMl(int frame) { return frame / kPipFramesPerMl; }
// Pixel row of the liquid's surface in a frame.
inline double pipLevelY(int frame) { return kPipZeroY + pipDeliveredMl(frame) * kPipPixelsPerMl; }

// ---- movies/radiosh.avi and movies/radioex.avi: a sample decaying. Frame k stands for
// k / 50 of the sample decayed: nuclei leave the isotope clip and gather in the
// products clip, so frame k shows kRadioNuclei - radioDecayed(k) parent nuclei and
// radioDecayed(k) product nuclei, each on its own place of a fixed grid.
constexpr int kRadioShWidth = 238, kRadioShHeight = 181;  // the isotope (parent) nuclei
constexpr int kRadioExWidth = 227, kRadioExHeight = 180;  // the inert products
constexpr int kRadioFrames = 51;
constexpr int kRadioNuclei = 60;
constexpr int kRadioColumns = 10;   // nuclei a row; six rows
constexpr double kRadioSpacing = 20, kRadioRowStep = 18, kRadioBall = 7;  // pixels
inline int radioDecayed(int frame) { return int(std::lround(kRadioNuclei * frame / 50.0)); }
// Centre of parent nucleus i: rows from the top of the sample, every other row set in
// by half a place, as atoms pack in a solid.
inline double radioParentX(int i) { return 19 + (i / kRadioColumns % 2) * kRadioSpacing / 2 + (i % kRadioColumns) * kRadioSpacing; }
inline double radioParentY(int i) { return 54 + (i / kRadioColumns) * kRadioRowStep; }
// Centre of product nucleus i: they settle from the bottom row up, left to right.
inline double radioProductX(int i) { return 14 + (i / kRadioColumns % 2) * kRadioSpacing / 2 + (i % kRadioColumns) * kRadioSpacing; }
inline double radioProductY(int i) { return 160 - (i / kRadioColumns) * kRadioRowStep; }

} // namespace clipgeom
