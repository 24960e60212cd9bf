/*
 * Models the burette arithmetic, the pH of the sulfur titration and the silver potential curve of
 * the halide titration, with no widgets involved. A window calls BuretteStand::take for each
 * portion, then step when it is accepted, and reads sulfurPH or a curve entry at the new volume.
 * The halide window builds the whole 501-entry curve once with halideCurve, copies the amounts
 * with storeHalides, and then indexes it with curveEntry. The precipitate text and its visibility
 * depend on the sample index and the equivalence volumes the curve produced.
 */
#include "analysis/labtitrationmodel.h"
#include "analysis/calcmodel.h"
#include "platform/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::analysis {

bool BuretteStand::take(double ml) {
    portion = ml;
    buretteVolume = buretteVolume - portion;
    return buretteVolume >= 0;
}

// Worked example: 0.3 + 0.1 may sum to just under 0.4; adding 0.001 and multiplying by 100 gives
// 40.1, floor gives 40, and the result is 0.40.
void BuretteStand::step() { volumeAdded = std::floor((portion + volumeAdded + 0.001) * 100) / 100; }

double sulfurPH(int sampleIndex, double molesAcid, double volumeAdded) {
    const double solutionVolume = volumeAdded + 50;  // ml
    if (sampleIndex >= 13 && sampleIndex <= 15) {
        const double n = kNaOHMolarity * volumeAdded / 1000;  // mol NaOH added
        const double A = 2 * molesAcid;                       // mol NaOH the acid takes
        // Once the base exceeds the acid, the excess hydroxide in mol per litre sets the pH
        // through pOH.
        if (n > A) return 14 + std::log10((n - A) / solutionVolume * 1000);
        if (std::fabs(A - n) < 1e-8) return 7;
        // While acid is left, its remaining hydrogen ions in mol per litre give the pH directly.
        return -std::log10((A - n) / solutionVolume * 1000);
    }
    // Samples without acid see only hydroxide, so the pH starts at 7 for 0 ml and rises from
    // there.
    const double hydroxideConc = kNaOHMolarity * volumeAdded / solutionVolume;
    return hydroxideConc == 0 ? 7 : 14 + std::log10(hydroxideConc);
}

namespace {
// Successive drops of the curve after an equivalence point, 0.1 ml apart.
constexpr int16_t chlorideSteps[29] = {30, 24, 20, 18, 9, 5, 4, 4, 3, 3, 2, 3, 2, 2, 3,
                                       2, 2, 2, 3, 2, 2, 3, 2, 2, 2, 1, 2, 2, 1};
constexpr int16_t iodideSteps[29] = {70, 53, 37, 32, 28, 25, 21, 18, 12, 8, 5, 4, 3, 3, 2,
                                     2, 3, 2, 2, 2, 3, 2, 2, 1, 2, 3, 2, 2, 1};
constexpr int16_t transitionSteps[20] = {1, 2, 1, 1, 2, 2, 2, 3, 2, 2, 3, 3, 2, 2, 3, 3, 3, 4, 3, 16};
constexpr int16_t blankCurve[45] = {750, 600, 520, 460, 400, 370, 335, 310, 290, 270, 248, 228, 210, 195, 180,
                                    165, 142, 128, 115, 105, 97,  90,  84,  79,  75,  71,  68,  64,  61,  58,
                                    55,  52,  49,  45,  42,  40,  37,  35,  32,  30,  28,  27,  25,  23,  22};

int16_t whole(double v) { return static_cast<int16_t>(std::clamp<long long>(roundHalfEvenInt(v), -32768, 32767)); }
// Worked example: 5.25 ml gives floor(52.5) = 52. The result is clamped to the range -1 to 1000,
// and a non-finite volume becomes entry 0.
int entryOf(double ml) {
    const double e = std::floor(10 * ml);
    return std::isfinite(e) ? static_cast<int>(std::clamp(e, -1.0, 1000.0)) : 0;
}
} // namespace

HalideResult halideCurve(int k, const SampleCompound& p, double massClI) {
    HalideResult h;
    PotentialCurve& c = h.curve;
    // Samples outside 16..23 get the blank curve: the table for the first 45 entries and 20 mV
    // after that. Their halogen flag stays false, so storeHalides ignores them.
    if (k < 16 || k > 23 || p.molarMass <= 0) {
        for (int i = 0; i < kCurvePoints; ++i) c[i] = i < 45 ? blankCurve[i] : 20;
        return h;
    }
    h.halogen = true;
    // Only chloride exists up to 18, only iodide from 22, and both in 19..21.
    h.molesCl = k <= 21 ? p.molecularCounts[Cl] * massClI / p.molarMass : 0;
    h.molesI = k >= 19 ? p.molecularCounts[I] * massClI / p.molarMass : 0;
    // Moles divided by 0.4 M give litres of AgNO3, and the factor of 1000 turns them into
    // millilitres.
    h.volumeEq2 = (h.molesI + h.molesCl) / kAgNO3Molarity * 1000;
    h.volumeEq1 = h.molesI / kAgNO3Molarity * 1000;
    const int E1 = entryOf(h.volumeEq1), E2 = entryOf(h.volumeEq2);
    // The gentle slopes divide by these; a portion far outside the drawn ones keeps them positive.
    const double d1 = std::max(1, E1 - 29), d2 = std::max(1, E2 - 29);
    auto in = [](int i) { return i >= 0 && i < kCurvePoints; };
    for (int i = 0; i < kCurvePoints; ++i) c[i] = 20;

    // Walks keep the table's arithmetic even where an entry falls outside the curve.
    if (k >= 22) {  // iodide drop after the only equivalence point
        int y = 370, n = 1;
        for (int i = E1; i < kCurvePoints; ++i) {
            if (n < 30) { if (in(i)) c[i] = static_cast<int16_t>(y); y -= iodideSteps[n - 1]; ++n; }
            else if (in(i)) c[i] = 20;
        }
    }
    // The passes run in order: iodide first, then chloride. The chloride pass overwrites the
    // iodide entries it reaches, down to E1.
    if (k >= 19) {  // iodide rise before the first equivalence point
        int y = 370, n = 1;
        for (int i = E1; i >= 0; --i) {
            if (n < 30) { if (in(i)) c[i] = static_cast<int16_t>(y); y += iodideSteps[n - 1]; ++n; }
            else if (in(i)) c[i] = whole(750 - i * 30.0 / d1);
        }
    }
    if (k <= 21) {
        int y = 180, n = 1;  // chloride drop after the last equivalence point
        for (int i = E2; i < kCurvePoints; ++i) {
            if (n < 30) { if (in(i)) c[i] = static_cast<int16_t>(y); y -= chlorideSteps[n - 1]; ++n; }
            else if (in(i)) c[i] = 20;
        }
        y = 180;  // and the rise before it
        n = 1;
        for (int i = E2; i >= 0; --i) {
            if (n < 30) {
                if (in(i)) c[i] = static_cast<int16_t>(y);
                y += chlorideSteps[n - 1];
                ++n;
            } else if (k <= 18 || i >= E1 + 20) {
                if (in(i)) c[i] = whole(390 - i * 50.0 / d2);
            } else if (i < E1) {
                break;  // below the iodide point the iodide values stand
            } else {
                // the 20 entries just after the iodide point fall back to the chloride plateau
                if (n == 30) y = in(i + 1) ? c[i + 1] : y;
                else y += transitionSteps[std::min(n - 30, 19)];
                if (in(i)) c[i] = static_cast<int16_t>(std::clamp(y, -32768, 32767));
                ++n;
            }
        }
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

// Worked example: 0.25 ml gives 2.5, which rounds to even 2. Negative volumes map to entry 0 and
// volumes past 50 ml to entry 500.
int curveEntry(double volumeAdded) {
    return static_cast<int>(std::clamp<long long>(roundHalfEvenInt(10 * volumeAdded), 0, kCurvePoints - 1));
}

QString precipitateText(int k) {
    if (k >= 16 && k <= 18) return QStringLiteral("the precipitate formed is white");
    if (k == 22 || k == 23) return QStringLiteral("the precipitate formed is yellow");
    return QString();
}

// The comparisons are strict, so the line appears only after the equivalence volume is passed.
// Samples 19..21 never show it.
bool precipitateShows(int k, double v, double eq1, double eq2) {
    return (k >= 16 && k <= 18 && v > eq2) || ((k == 22 || k == 23) && v > eq1);
}

} // namespace zv::analysis
