#include "atomic/spectrometry/model/isotopepattern.h"
#include <algorithm>
#include <cmath>

namespace zv::atomic {

namespace {
struct Source { const char* symbol; int16_t mass; float pct[3]; };
// Natural abundances in percent at the lightest mass and one and two mass units above it.
const Source kIsotopes[13] = {
    {"", 0, {0, 0, 0}},
    {"H", 1, {99.985f, 0.015f, 0}},
    {"B", 10, {19.9f, 80.1f, 0}},
    {"C", 12, {98.9f, 1.1f, 0}},
    {"N", 14, {99.63f, 0.37f, 0}},
    {"O", 16, {99.76f, 0.04f, 0.2f}},
    {"F", 19, {100, 0, 0}},
    {"Si", 28, {92.23f, 4.67f, 3.1f}},
    {"P", 31, {100, 0, 0}},
    {"S", 32, {95.02f, 0.75f, 4.21f}},
    {"Cl", 35, {75.77f, 0, 24.23f}},
    {"Br", 79, {50.69f, 0, 49.31f}},
    {"I", 127, {100, 0, 0}},
};

// The heavy isotope each element contributes (offset in the table) and the largest
// number of heavy atoms the model considers (-1: up to the atom count).
struct Heavy { int row; int offset; int maxHeavy; };
const Heavy kHeavy[] = {
    {kH, 1, 2}, {kB, 1, -1}, {kC, 1, 2}, {kN, 1, 2}, {kO, 2, 2}, {kS, 2, 1}, {kCl, 2, -1}, {kBr, 2, -1},
};

int thirdElement(MoleculeType t) {
    switch (t) {
    case MoleculeType::CHNO: return kN;
    case MoleculeType::Sulfide: return kS;
    case MoleculeType::Fluoride: return kF;
    case MoleculeType::Chloride: return kCl;
    case MoleculeType::Bromide: return kBr;
    case MoleculeType::Iodide: return kI;
    default: return 0;
    }
}
} // namespace

int IsotopeRow::mostAbundantMass() const {
    int best = 0;
    for (int j = 1; j < 3; ++j)
        if (fraction[j] > fraction[best]) best = j;
    return lightestMass + best;
}

IsotopePattern::IsotopePattern() {
    for (int r = 1; r <= 12; ++r) {
        isotopeTable[r].symbol = kIsotopes[r].symbol;
        isotopeTable[r].lightestMass = kIsotopes[r].mass;
        for (int j = 0; j < 3; ++j) isotopeTable[r].fraction[j] = kIsotopes[r].pct[j] / 100.0f;
    }
    factorialTable[0] = 1;
    for (int k = 1; k < kHeavySlots - 1; ++k) factorialTable[k] = k * factorialTable[k - 1];
}

int IsotopePattern::barElement(MoleculeType type, int bar) {
    switch (bar) {
    case 1: return type == MoleculeType::BoronHydride ? kB : kC;
    case 2: return kH;
    case 3: return thirdElement(type);
    case 4: return type == MoleculeType::CHNO ? kO : 0;
    default: return 0;
    }
}

std::pair<int, int> IsotopePattern::countRange(MoleculeType type, int bar) {
    switch (barElement(type, bar)) {
    case kB: case kC: case kH: return {1, kMaxCount};
    case kN: case kO: case kCl: case kBr: return {1, 8};
    case kS: return {1, 2};
    case kF: case kI: return {1, 20};
    default: return {0, 0};
    }
}

void IsotopePattern::clearElementCounts() { elementCount.fill(0); }

void IsotopePattern::computeElementDistributions() {
    for (const Heavy& h : kHeavy) {
        const int n = elementCount[h.row];
        if (n <= 0) continue;
        const int last = h.maxHeavy < 0 ? n : std::min(h.maxHeavy, n);
        const float a = isotopeTable[h.row].fraction[h.offset];
        const float b = 1.0f - a;
        for (int k = 0; k <= last; ++k) {
            const double coefficient = factorialTable[n] / (factorialTable[n - k] * factorialTable[k]);
            heavyCountProbability[h.row][k] = static_cast<float>(
                coefficient * std::pow(static_cast<double>(a), k) * std::pow(static_cast<double>(b), n - k));
        }
    }
}

void IsotopePattern::calculate(MoleculeType type, int n1, int n2, int n3, int n4) {
    clearElementCounts();
    for (auto& row : heavyCountProbability) row.fill(0.0f);

    const int counts[5] = {0, n1, n2, n3, n4};
    for (int bar = 1; bar <= 4; ++bar) {
        const int row = barElement(type, bar);
        if (row == 0) continue;
        // Counts beyond what the bar allows would overrun the tables; a count below
        // the bar's range means the element is absent.
        elementCount[row] = static_cast<int16_t>(std::clamp(counts[bar], 0, countRange(type, bar).second));
    }

    int mass = 0, nominal = 0;
    for (int r = 1; r <= 12; ++r) {
        mass += elementCount[r] * isotopeTable[r].lightestMass;
        nominal += elementCount[r] * isotopeTable[r].mostAbundantMass();
    }
    lowestMass = static_cast<int16_t>(mass);
    nominalMass = static_cast<int16_t>(nominal);

    switch (type) {
    case MoleculeType::BoronHydride: highestOffset = static_cast<int16_t>(elementCount[kB] + 1); break;
    case MoleculeType::Chloride: highestOffset = static_cast<int16_t>(2 * elementCount[kCl] + 1); break;
    case MoleculeType::Bromide: highestOffset = static_cast<int16_t>(2 * elementCount[kBr] + 1); break;
    case MoleculeType::Sulfide: highestOffset = 3; break;
    default: highestOffset = 2; break;
    }

    computeElementDistributions();

    switch (type) {
    case MoleculeType::Hydrocarbon:
    case MoleculeType::Fluoride:
    case MoleculeType::Iodide: {
        const float h0 = P(kC, 0) * P(kH, 0);
        const float h1 = P(kC, 1) + P(kH, 1);
        const float h2 = P(kC, 1) * P(kH, 1) + P(kH, 2) + P(kC, 2);
        peakHeight[0] = h0;
        peakHeight[1] = h1;
        peakHeight[2] = h2;
        break;
    }
    case MoleculeType::CHNO: {
        // One 17O atom: its abundance is a fifth of that of 18O.
        const float h0 = P(kC, 0) * P(kH, 0) * P(kN, 0) * P(kO, 0);
        const float h1 = P(kC, 1) + P(kH, 1) + P(kN, 1) + P(kO, 1) / 5.0f;
        const float h2 = P(kC, 1) * P(kH, 1) + P(kH, 2) + P(kC, 2) + P(kO, 1);
        peakHeight[0] = h0;
        peakHeight[1] = h1;
        peakHeight[2] = h2;
        break;
    }
    case MoleculeType::Sulfide: {
        // One 33S atom: 34S is 5.61 times as abundant.
        const float h0 = P(kC, 0) * P(kH, 0) * P(kS, 0);
        const double h1 = static_cast<double>(P(kC, 1) + P(kH, 1)) + static_cast<double>(P(kS, 1)) / 5.61;
        const float h2 = P(kC, 1) * P(kH, 1) + P(kH, 2) + P(kC, 2) + P(kS, 1);
        const float h3 = P(kS, 1) * P(kC, 1);
        peakHeight[0] = h0;
        peakHeight[1] = h1;
        peakHeight[2] = h2;
        peakHeight[3] = h3;
        break;
    }
    case MoleculeType::BoronHydride: {
        const int n = elementCount[kB];
        peakHeight[0] = static_cast<float>(P(kB, 0) * P(kH, 0));
        for (int j = 1; j <= n + 1; ++j)
            peakHeight[j] = static_cast<float>(P(kH, 0) * P(kB, j) + P(kH, 1) * P(kB, j - 1));
        break;
    }
    case MoleculeType::Chloride:
    case MoleculeType::Bromide: {
        const int x = type == MoleculeType::Chloride ? kCl : kBr;
        const int n = elementCount[x];
        const float A = P(kC, 0) * P(kH, 0);
        const float B = P(kC, 1) + P(kH, 1);
        for (int j = 0; j <= n; ++j) {
            peakHeight[2 * j] = static_cast<float>(P(x, j) * A);
            peakHeight[2 * j + 1] = static_cast<float>(P(x, j) * B);
        }
        break;
    }
    }
}

double IsotopePattern::largestPeak() const {
    double top = 0;
    for (int j = 0; j <= highestOffset && j < kPeakSlots; ++j) top = std::max(top, peakHeight[j]);
    return top;
}

} // namespace zv::atomic
