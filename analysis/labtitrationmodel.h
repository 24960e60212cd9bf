#pragma once
// The two titrations that finish the sulfur and the halide determinations: the burette
// stand (50 ml, portions of 1 or 0.1 ml, the volume held to 0.01 ml), the pH of the
// sulfuric acid titrated with NaOH, and the silver electrode's potential curve for the
// halides titrated with AgNO3.
#include "analysis/labmodel.h"
#include <array>
#include <cstdint>

namespace zv::analysis {

// The burette and the volume added. A refused portion is still taken from the burette,
// so once it is overdrawn every later portion is refused until the titration restarts.
struct BuretteStand {
    double volumeAdded = 0;   // ml added so far
    double portion = 0;       // ml of the portion being added
    double buretteVolume = 50;  // ml left; may become negative
    void restart() { volumeAdded = 0; portion = 0; buretteVolume = 50; }
    // Takes `ml` from the burette; true when it held enough (then call step()).
    bool take(double ml);
    // Adds the portion to the volume, held to 0.01 ml (the 0.001 absorbs the error of
    // adding 0.1 repeatedly).
    void step();
};
// Burette level at the meniscus for `ml` added, in the burette picture's user units.
constexpr double kLevelTop = 70.1, kLevelPerMl = 1.145;
inline double buretteLevel(double ml) { return kLevelTop - kLevelPerMl * ml; }

// pH after `volumeAdded` ml of 0.70 M NaOH into 50 ml holding `molesAcid` mol H2SO4
// (two NaOH per acid); a sample outside 13..15 holds no acid.
double sulfurPH(int sampleIndex, double molesAcid, double volumeAdded);

// ---- halide titration with 0.4 M AgNO3 ----
constexpr int kCurvePoints = 501;  // one entry every 0.1 ml, 0..50 ml
using PotentialCurve = std::array<int16_t, kCurvePoints>;

struct HalideResult {
    bool halogen = false;     // samples 16..23: the moles and volumes below are set
    double molesCl = 0, molesI = 0, volumeEq1 = 0, volumeEq2 = 0;
    PotentialCurve curve{};
};
// The whole curve of the current sample; entry i belongs to i / 10 ml.
HalideResult halideCurve(int sampleIndex, const SampleCompound& sample, double massClI);
// Copies the halide amounts into the record (halogen samples only).
void storeHalides(AnalysisRecord& r, const HalideResult& h);
// The entry of the curve shown at `volumeAdded` ml (nearest 0.1 ml, halves to even).
int curveEntry(double volumeAdded);
// "the precipitate formed is white" / "... yellow"; empty for the other samples.
QString precipitateText(int sampleIndex);
// The precipitate line shows once the volume passes the sample's equivalence point.
bool precipitateShows(int sampleIndex, double volumeAdded, double volumeEq1, double volumeEq2);

} // namespace zv::analysis
