#include "analysis/model/labtitrationmodel.h"
#include "analysis/model/calcmodel.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::analysis {

bool BuretteStand::take(double ml) {
    portion = ml;
    buretteVolume = buretteVolume - portion;
    return buretteVolume >= 0;
}

void BuretteStand::step() { volumeAdded = std::floor((portion + volumeAdded + 0.001) * 100) / 100; }

QString BuretteStand::volumeText() const {
    return QStringLiteral("volume added:  ") + format(volumeAdded, QStringLiteral("0.0")) + QStringLiteral(" mL");
}

double sulfurPH(int sampleIndex, double molesAcid, double volumeAdded) {
    const double solutionVolume = volumeAdded + 50;  // ml
    if (sampleIndex >= 13 && sampleIndex <= 15) {
        const double litres = solutionVolume / 1000;
        const double sulfate = std::max(0.0, molesAcid) / litres;                // mol/l, all forms
        const double sodium = std::max(0.0, kNaOHMolarity * volumeAdded / 1000) / litres;  // mol/l
        // The charge left over at a trial [H+]; it rises with [H+], so halving the interval
        // of log10 [H+] finds its zero.
        auto excess = [&](double h) {
            const double K = kSulfuricKa2;
            return h + sodium - sulfate * (h + 2 * K) / (h + K) - kWaterKw / h;
        };
        double lo = -16, hi = 2;
        for (int i = 0; i < 200 && hi - lo > 1e-13; ++i) {
            const double mid = (lo + hi) / 2;
            (excess(std::pow(10.0, mid)) > 0 ? hi : lo) = mid;
        }
        return -(lo + hi) / 2;
    }
    const double hydroxideConc = kNaOHMolarity * volumeAdded / solutionVolume;
    return hydroxideConc == 0 ? 7 : 14 + std::log10(hydroxideConc);
}

namespace {
int16_t whole(double v) { return static_cast<int16_t>(std::clamp<long long>(roundHalfEvenInt(v), -32767, 32767)); }
// The positive root of s^2 + b s - k = 0 (k > 0), without cancellation for either sign of b.
double positiveRoot(double b, double k) {
    const double d = std::sqrt(b * b + 4 * k);
    return b > 0 ? 2 * k / (b + d) : (d - b) / 2;
}
} // namespace

double silverConcentration(double molesI, double molesCl, double ml) {
    const double litres = (kHalideSolution + std::max(0.0, ml)) / 1000;
    struct Halide { double conc, ksp; };
    Halide x[2];
    int n = 0;
    if (molesI > 0) x[n++] = {molesI / litres, kKspAgI};
    if (molesCl > 0) x[n++] = {molesCl / litres, kKspAgCl};
    // The [Ag+] at which each halide starts to precipitate, lowest first.
    if (n == 2 && x[1].ksp / x[1].conc < x[0].ksp / x[0].conc) std::swap(x[0], x[1]);
    const double silver = kAgNO3Molarity * std::max(0.0, ml) / 1000 / litres;  // mol/l added
    if (n == 0) return silver;
    if (silver <= 0) return x[0].ksp / x[0].conc;
    // Silver balance: added = free + precipitated, where a halide X above its threshold
    // leaves Ksp / [Ag+] in solution: s + sum(c - Ksp / s) = added.
    const double t0 = x[0].ksp / x[0].conc;
    if (silver <= t0) return silver;  // not even the least soluble halide precipitates
    if (n == 1 || t0 <= 0) return positiveRoot(x[0].conc - silver, x[0].ksp);
    const double t1 = x[1].ksp / x[1].conc;
    if (t1 + x[0].conc - x[0].ksp / t1 >= silver) return positiveRoot(x[0].conc - silver, x[0].ksp);
    return positiveRoot(x[0].conc + x[1].conc - silver, x[0].ksp + x[1].ksp);
}

double silverPotential(double silver) { return kSilverE0 + kNernstSlope * std::log10(silver); }

HalideResult halideCurve(int k, const SampleCompound& p, double massClI) {
    HalideResult h;
    const bool halogen = k >= 16 && k <= 23 && p.molarMass > 0;
    if (halogen) {
        h.halogen = true;
        h.molesCl = k <= 21 ? p.molecularCounts[Cl] * massClI / p.molarMass : 0;
        h.molesI = k >= 19 ? p.molecularCounts[I] * massClI / p.molarMass : 0;
        h.volumeEq2 = (h.molesI + h.molesCl) / kAgNO3Molarity * 1000;
        h.volumeEq1 = h.molesI / kAgNO3Molarity * 1000;
    }
    for (int i = 0; i < kCurvePoints; ++i) {
        const double s = silverConcentration(h.molesI, h.molesCl, i / 10.0);
        h.curve[i] = s > 0 && std::isfinite(s) ? whole(silverPotential(s)) : kNoReading;
    }
    return h;
}

void storeHalides(AnalysisRecord& r, const HalideResult& h) {
    if (!h.halogen) return;
    r.molesCl = h.molesCl;
    r.molesI = h.molesI;
    r.volumeEq2 = h.volumeEq2;
    r.volumeEq1 = h.volumeEq1;
}

int curveEntry(double volumeAdded) {
    return static_cast<int>(std::clamp<long long>(roundHalfEvenInt(10 * volumeAdded), 0, kCurvePoints - 1));
}

QString precipitateText(int k) {
    if (k >= 16 && k <= 18) return QStringLiteral("the precipitate formed is white");
    if (k == 22 || k == 23) return QStringLiteral("the precipitate formed is yellow");
    return QString();
}

bool precipitateShows(int k, double v, double eq1, double eq2) {
    return (k >= 16 && k <= 18 && v > eq2) || ((k == 22 || k == 23) && v > eq1);
}

} // namespace zv::analysis
