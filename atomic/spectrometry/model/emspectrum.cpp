#include "atomic/spectrometry/model/emspectrum.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::atomic {

PhotonReading photonReading(double x) {
    if (!std::isfinite(x)) x = kSpectrumLeftNm;
    x = std::clamp(x, kSpectrumLeftNm, kSpectrumRightNm);
    PhotonReading r;
    r.wavelength = static_cast<float>(x);
    // The frequency and energy are those of the wavelength the student reads, the whole
    // number of nanometres, so that c / wavelength worked by hand gives the digits shown.
    const float shown = std::floor(r.wavelength);
    r.frequency = static_cast<float>(kSpeedOfLightNmPerS / shown);
    r.energy = static_cast<float>(r.frequency * kPlanck);
    r.wavelengthText = numText(static_cast<int>(std::floor(r.wavelength))) + QStringLiteral(" nm");
    r.frequencyText = cut(numText(r.frequency), 5);
    r.energyText = cut(numText(r.energy), 5);
    return r;
}

} // namespace zv::atomic
