#pragma once
// The two titrations that finish the sulfur and the halide determinations: the burette
// stand (50 ml, portions of 1 or 0.1 ml, the volume held to 0.01 ml), the pH of the
// sulfuric acid titrated with NaOH, and the silver electrode's potential curve for the
// halides titrated with AgNO3.
#include "analysis/model/labmodel.h"
#include <array>
#include <climits>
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
    // The readout of the volume added, to one decimal: "volume added:  13.6 mL".
    QString volumeText() const;
};
// Burette level at the meniscus for `ml` added, in the burette picture's user units.
constexpr double kLevelTop = 70.1, kLevelPerMl = 1.145;
inline double buretteLevel(double ml) { return kLevelTop - kLevelPerMl * ml; }

// Sulfuric acid gives its first proton completely and its second only in part:
// HSO4- <=> H+ + SO4 2-, Ka2 = 1.0E-2 at 25 degC (CRC Handbook, "Dissociation Constants
// of Inorganic Acids and Bases"); water's ion product is 1.0E-14.
constexpr double kSulfuricKa2 = 1.0e-2;
constexpr double kWaterKw = 1.0e-14;
// pH after `volumeAdded` ml of 0.70 M NaOH into 50 ml holding `molesAcid` mol H2SO4
// (two NaOH per acid), from the charge balance [H+] + [Na+] = [HSO4-] + 2[SO4 2-] + [OH-];
// a sample outside 13..15 holds no acid and shows the NaOH alone.
double sulfurPH(int sampleIndex, double molesAcid, double volumeAdded);

// ---- halide titration with 0.4 M AgNO3 ----
//
// The silver electrode follows the Nernst equation for Ag+ + e- -> Ag at 25 degC:
// E = E0 + 59.16 mV x log10 [Ag+], against the standard hydrogen electrode, so it rises
// 59 mV for every tenfold rise of [Ag+]. While a halide is left, the silver halide's
// solubility product holds [Ag+] down: [Ag+] = Ksp / [X-]. Data: CRC Handbook of
// Chemistry and Physics, "Electrochemical Series" (E0 = 0.7996 V) and "Solubility
// Product Constants" (AgCl 1.77E-10, AgI 8.52E-17).
constexpr double kSilverE0 = 799.6;           // mV
constexpr double kNernstSlope = 59.16;        // mV per tenfold [Ag+], RT ln10 / F at 298.15 K
constexpr double kKspAgCl = 1.77e-10;         // mol^2/l^2
constexpr double kKspAgI = 8.52e-17;          // mol^2/l^2
constexpr double kHalideSolution = 50;        // ml of solution holding the halides
constexpr int kCurvePoints = 501;  // one entry every 0.1 ml, 0..50 ml
using PotentialCurve = std::array<int16_t, kCurvePoints>;
// An entry with no reading: at 0 ml a halide-free solution holds no silver ion, so
// the electrode has no defined potential and no point is drawn.
constexpr int16_t kNoReading = INT16_MIN;
// The plot's potential range (mV, bottom and top) and its labelled heights.
constexpr double kPotentialBottom = -200, kPotentialTop = 800;

// [Ag+] in mol/l after `ml` of 0.4 M AgNO3 reached `molesI` iodide and `molesCl`
// chloride in 50 ml: the silver balance with each halide precipitating once its
// solubility product is passed. At 0 ml the limit of the first drop (the solution just
// saturated with the least soluble silver halide); 0 when nothing holds silver back.
double silverConcentration(double molesI, double molesCl, double ml);
// The electrode's potential in mV for a silver ion concentration (mol/l) above 0.
double silverPotential(double silver);

struct HalideResult {
    bool halogen = false;     // samples 16..23: the moles and volumes below are set
    double molesCl = 0, molesI = 0, volumeEq1 = 0, volumeEq2 = 0;
    PotentialCurve curve{};
};
// The whole curve of the current sample in whole mV (halves to even); entry i belongs
// to i / 10 ml.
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
