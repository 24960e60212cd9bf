#pragma once
// Light of one wavelength of the visible spectrum: its frequency (c / wavelength) and
// the energy of one photon (h x frequency), in single precision as the window shows them.
#include "core/physconst.h"
#include <QString>

namespace zv::atomic {

// The speed of light in the unit of the wavelengths (exact); Planck's constant is
// zv::kPlanck.
constexpr double kSpeedOfLightNmPerS = kSpeedOfLight * 1e9;  // nm/s

// The wavelengths at the left and right edges of the spectrum picture, in nm.
constexpr double kSpectrumLeftNm = 393.0;
constexpr double kSpectrumRightNm = 753.0;

struct PhotonReading {
    float wavelength = 0;   // nm, as clicked
    float frequency = 0;    // Hz, of the whole wavelength shown
    float energy = 0;       // J, of the whole wavelength shown
    QString wavelengthText; // " 589 nm": the whole number of nanometres
    QString frequencyText;  // " 5.08": the first five characters of the number text
    QString energyText;     // " 3.37"
};

// Reading for a click at wavelength x (nm); values outside the picture are taken at
// its nearer edge, so that no click ever shows a number the unit pictures cannot carry.
PhotonReading photonReading(double x);

} // namespace zv::atomic
