#pragma once
// The phototube's current: none for light of too long a wavelength, a narrow rise
// around the metal's threshold wavelength, and proportional to the light's intensity
// below it (2 microamperes per unit of relative intensity at full efficiency).
#include <vector>

namespace zv::atomic {

enum class CathodeMetal { Sodium, Potassium, Cesium };

// Threshold wavelength of the cathode metal in nm: 452, 540, 580.
int thresholdNm(CathodeMetal m);

// Fraction of photons that free an electron near the threshold, by
// k = threshold + 5 - wavelength (0 to 9); 0 outside that band. Kept in double
// precision so that whole-number targets such as 2 x 25 x 0.24 = 12 are not a hair short.
double thresholdEfficiency(int k);

struct PhotocurrentTarget {
    double target = 0;   // microamperes
    bool cutOff = false; // the wavelength is at or beyond threshold + 6: the current falls to 0
};
// Target current for a wavelength (nm), a relative intensity (0 to 100) and a threshold (nm).
PhotocurrentTarget photocurrentTarget(int wavelengthNm, int intensity, int thresholdNm);

// The whole numbers the gauge is set to, one after another, on its way from `from` to
// `target`: +1 steps when the target is larger, else -1 steps, never passing the target.
// The first value is `from` itself, so the list is never empty.
std::vector<int> countToTarget(int from, double target);

} // namespace zv::atomic
