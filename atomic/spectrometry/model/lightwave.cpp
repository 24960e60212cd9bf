#include "atomic/spectrometry/model/lightwave.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::atomic {

WaveTable makeWaveTable() {
    WaveTable t{};
    for (int i = 0; i <= 800; ++i)
        t[i] = static_cast<float>(std::sin(i * 3.1415926 / 100) + 1);
    return t;
}

int waveIndex(int i, double wavelengthNm) {
    if (!(wavelengthNm > 0) || !std::isfinite(wavelengthNm)) return 0;
    const long long k = roundHalfEvenInt(800.0 * i / wavelengthNm);
    return static_cast<int>(std::clamp<long long>(k, 0, 800));
}

} // namespace zv::atomic
