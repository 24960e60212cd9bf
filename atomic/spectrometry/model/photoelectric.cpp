#include "atomic/spectrometry/model/photoelectric.h"
#include <cmath>

namespace zv::atomic {

int thresholdNm(CathodeMetal m) {
    switch (m) {
    case CathodeMetal::Sodium: return 452;
    case CathodeMetal::Potassium: return 540;
    case CathodeMetal::Cesium: return 580;
    }
    return 452;
}

double thresholdEfficiency(int k) {
    static const double kEfficiency[10] = {0.05, 0.09, 0.14, 0.24, 0.5, 0.74, 0.86, 0.91, 0.95, 1.0};
    return k >= 0 && k <= 9 ? kEfficiency[k] : 0.0;
}

PhotocurrentTarget photocurrentTarget(int w, int intensity, int T) {
    PhotocurrentTarget r;
    if (T - 5 < w && w < T + 6) {
        r.target = 2.0 * intensity * thresholdEfficiency(T + 5 - w);
    } else if (w < T - 4) {
        r.target = 2.0 * intensity;
    } else {
        r.target = 0;
        r.cutOff = true;
    }
    return r;
}

std::vector<int> countToTarget(int from, double target) {
    std::vector<int> steps;
    if (!std::isfinite(target)) target = 0;
    const int step = target > from ? 1 : -1;
    for (int i = from; step > 0 ? i <= target : i >= target; i += step) steps.push_back(i);
    if (steps.empty()) steps.push_back(from);  // never happens: `from` always qualifies
    return steps;
}

} // namespace zv::atomic
