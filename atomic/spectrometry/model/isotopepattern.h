#pragma once
// Isotope pattern of a small molecular ion: every element is a mixture of its lightest
// isotope and one heavier isotope, the number of heavy atoms of each element follows a
// binomial distribution, and the peaks above the lowest mass are built from fixed sums
// of those per-element terms. A teaching approximation: the heights are probabilities,
// not normalised; the drawing scales them to the largest peak.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace zv::atomic {

// Molecule types, one per item of the "Molecule Type" menu.
enum class MoleculeType { Hydrocarbon, CHNO, BoronHydride, Sulfide, Fluoride, Chloride, Bromide, Iodide };

// Rows of the isotope table (1 to 12; row 0 is unused).
enum IsotopeRowIndex : int { kH = 1, kB, kC, kN, kO, kF, kSi, kP, kS, kCl, kBr, kI };

struct IsotopeRow {
    std::string symbol;
    int16_t lightestMass = 0;
    std::array<float, 3> fraction{};  // at mass offsets 0, 1 and 2
    // Mass number of the most abundant of the three.
    int mostAbundantMass() const;
};

class IsotopePattern {
public:
    // The largest count any scroll bar allows (C, B and H).
    static constexpr int kMaxCount = 70;
    // Heavy-atom counts 0 to 80 are kept; no element count exceeds 70.
    static constexpr int kHeavySlots = 81;
    // A boron hydride of 70 boron atoms has peaks at offsets 0 to 71, the most of any type.
    static constexpr int kPeakSlots = kMaxCount + 2;

    IsotopePattern();  // fills the isotope and factorial tables

    // Computes lowestMass, nominalMass, highestOffset and peakHeight for a molecule type from the
    // values of the four count bars (the bars a type does not use are ignored). Counts
    // outside what the type's bars allow are brought into that range.
    void calculate(MoleculeType type, int n1, int n2, int n3, int n4);

    // Largest of 0 and the heights at offsets 0 to highestOffset.
    double largestPeak() const;

    // The range of the count bar k (1 to 4) under a type: {lowest, highest}; {0, 0} when unused.
    static std::pair<int, int> countRange(MoleculeType type, int bar);
    // The element each count bar holds under a type (a row index), 0 when unused.
    static int barElement(MoleculeType type, int bar);

    std::array<IsotopeRow, 13> isotopeTable;
    std::array<double, kHeavySlots> factorialTable{};
    std::array<int16_t, 13> elementCount{};
    std::array<std::array<float, kHeavySlots>, 13> heavyCountProbability{};
    // Mass number of the molecular ion made only of the lightest isotope of each element:
    // the mass of peak offset 0.
    int16_t lowestMass = 0;
    // Nominal mass (IUPAC): the mass number of the ion made of the most abundant isotope
    // of each element. It equals lowestMass except for boron, whose 11B outweighs 10B.
    int16_t nominalMass = 0;
    int16_t highestOffset = 0;
    std::array<double, kPeakSlots> peakHeight{};

private:
    void clearElementCounts();
    void computeElementDistributions();
    float P(int row, int k) const { return heavyCountProbability[row][k]; }
};

} // namespace zv::atomic
