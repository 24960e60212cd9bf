// Isotope patterns checked against the binomial formula worked by hand and against the
// heights quoted for well-known molecules.
#include "atomic/spectrometry/model/isotopepattern.h"
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

using namespace zv::atomic;

namespace {
// Probability that exactly k of n atoms are the heavy isotope of fraction a.
double binom(int n, int k, double a) {
    if (k > n) return 0;
    double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c * std::pow(a, k) * std::pow(1 - a, n - k);
}
constexpr double aH = 0.00015, aB = 0.801, aC = 0.011, aN = 0.0037, aO = 0.002, aS = 0.0421, aCl = 0.2423;

void expectRel(double actual, double expected, double rel, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-12) << what;
}
} // namespace

TEST(IsotopeTable, HoldsFractionsAndFactorials) {
    IsotopePattern m;
    EXPECT_EQ(m.isotopeTable[kB].symbol, "B");
    EXPECT_EQ(m.isotopeTable[kB].lightestMass, 10);
    EXPECT_EQ(m.isotopeTable[kI].lightestMass, 127);
    EXPECT_EQ(m.isotopeTable[kCl].fraction[2], 24.23f / 100.0f);
    EXPECT_EQ(m.isotopeTable[kO].fraction[1], 0.04f / 100.0f);
    EXPECT_EQ(m.isotopeTable[kSi].fraction[2], 3.1f / 100.0f);
    EXPECT_EQ(m.factorialTable[0], 1.0);
    EXPECT_EQ(m.factorialTable[10], 3628800.0);
    EXPECT_NEAR(m.factorialTable[70] / 1.197857166996989e100, 1.0, 1e-12);
    EXPECT_TRUE(std::isfinite(m.factorialTable[79]));
}

TEST(IsotopePattern, PropaneAsShownAtStart) {
    IsotopePattern m;
    m.calculate(MoleculeType::Hydrocarbon, 3, 8, 1, 1);
    EXPECT_EQ(m.lowestMass, 44);
    EXPECT_EQ(m.highestOffset, 2);
    const double pc0 = binom(3, 0, aC), pc1 = binom(3, 1, aC), pc2 = binom(3, 2, aC);
    const double ph0 = binom(8, 0, aH), ph1 = binom(8, 1, aH), ph2 = binom(8, 2, aH);
    expectRel(m.peakHeight[0], pc0 * ph0, 1e-6, "M");
    expectRel(m.peakHeight[1], pc1 + ph1, 1e-6, "M+1");
    expectRel(m.peakHeight[2], pc1 * ph1 + ph2 + pc2, 1e-6, "M+2");
    expectRel(m.peakHeight[0], 0.9662, 1e-4, "quoted M");
    expectRel(m.peakHeight[1], 0.03348, 1e-3, "quoted M+1");
    expectRel(m.peakHeight[2], 0.000398, 2e-3, "quoted M+2");
    expectRel(m.largestPeak(), m.peakHeight[0], 1e-15, "largest");
}

TEST(IsotopePattern, OneCarbonHasNoTwoCarbon13Term) {
    IsotopePattern m;
    m.calculate(MoleculeType::Hydrocarbon, 1, 4, 1, 1);
    EXPECT_EQ(m.lowestMass, 16);
    EXPECT_EQ(m.heavyCountProbability[kC][2], 0.0f);
    expectRel(m.peakHeight[2], binom(1, 1, aC) * binom(4, 1, aH) + binom(4, 2, aH), 1e-6, "methane M+2");
}

// The heights quoted for typical molecules, to the digits quoted.
TEST(IsotopePattern, QuotedMolecules) {
    struct Case {
        const char* name;
        MoleculeType type;
        int n1, n2, n3, n4;
        int lowest, nominal, highest;
        std::vector<double> heights;
    };
    // Lowest mass: every atom its lightest isotope. Nominal mass (IUPAC): every atom its most
    // abundant isotope (11B at 80.1%, 35Cl, 32S, 12C, 1H, 14N, 16O), so only B2H6 differs:
    // 2 x 11 + 6 x 1 = 28 against 2 x 10 + 6 = 26.
    const Case cases[] = {
        {"CH3Cl", MoleculeType::Chloride, 1, 3, 1, 1, 50, 50, 3, {0.7490, 0.008676, 0.2395, 0.002774}},
        {"B2H6", MoleculeType::BoronHydride, 2, 6, 1, 1, 26, 28, 3, {0.03957, 0.3185, 0.6413, 0.000577}},
        {"CH4S", MoleculeType::Sulfide, 1, 4, 1, 1, 48, 48, 3, {0.9468, 0.01910, 0.04211, 0.000463}},
        {"C3H8NO", MoleculeType::CHNO, 3, 8, 1, 1, 74, 74, 2, {0.9607, 0.03758, 0.002398}},
        {"C2H5Br", MoleculeType::Bromide, 2, 5, 1, 1, 108, 108, 3, {}},  // 79Br 50.69% over 81Br
        {"B10H14", MoleculeType::BoronHydride, 10, 14, 1, 1, 114, 124, 11, {}},
    };
    for (const Case& c : cases) {
        IsotopePattern m;
        m.calculate(c.type, c.n1, c.n2, c.n3, c.n4);
        EXPECT_EQ(m.lowestMass, c.lowest) << c.name;
        EXPECT_EQ(m.nominalMass, c.nominal) << c.name;
        EXPECT_EQ(m.highestOffset, c.highest) << c.name;
        for (size_t j = 0; j < c.heights.size(); ++j)
            EXPECT_NEAR(m.peakHeight[j], c.heights[j], c.heights[j] * 2e-3) << c.name << " offset " << j;
    }
}

TEST(IsotopePattern, FixedSumsOfSulfidesAndChnoCompounds) {
    IsotopePattern m;
    m.calculate(MoleculeType::Sulfide, 2, 6, 2, 1);  // C2H6S2
    EXPECT_EQ(m.lowestMass, 2 * 12 + 6 + 2 * 32);
    // Only one 34S atom is considered, even with two sulfur atoms.
    EXPECT_EQ(m.heavyCountProbability[kS][2], 0.0f);
    const double pc1 = binom(2, 1, aC), ph1 = binom(6, 1, aH), ps1 = binom(2, 1, aS);
    expectRel(m.peakHeight[1], pc1 + ph1 + ps1 / 5.61, 1e-6, "33S share of M+1");
    expectRel(m.peakHeight[3], ps1 * pc1, 1e-6, "M+3");

    m.calculate(MoleculeType::CHNO, 2, 7, 3, 2);  // C2H7N3O2
    EXPECT_EQ(m.lowestMass, 24 + 7 + 42 + 32);
    const double po1 = binom(2, 1, aO);
    expectRel(m.peakHeight[1], binom(2, 1, aC) + binom(7, 1, aH) + binom(3, 1, aN) + po1 / 5, 1e-6, "M+1");
    expectRel(m.peakHeight[2], binom(2, 1, aC) * binom(7, 1, aH) + binom(7, 2, aH) + binom(2, 2, aC) + po1, 1e-6,
              "M+2");
}

TEST(IsotopePattern, BromoethaneHasTwinPeaksWithSmallSatellites) {
    IsotopePattern m;
    m.calculate(MoleculeType::Bromide, 2, 5, 1, 1);
    EXPECT_EQ(m.lowestMass, 108);
    ASSERT_EQ(m.highestOffset, 3);
    EXPECT_NEAR(m.peakHeight[2] / m.peakHeight[0], 0.4931 / 0.5069, 1e-5);
    EXPECT_LT(m.peakHeight[1], 0.05 * m.peakHeight[0]);
    EXPECT_LT(m.peakHeight[3], 0.05 * m.peakHeight[2]);
}

TEST(IsotopePattern, EightChlorinesGiveEighteenPeaks) {
    IsotopePattern m;
    m.calculate(MoleculeType::Chloride, 2, 3, 8, 1);  // C2H3Cl8
    EXPECT_EQ(m.lowestMass, 24 + 3 + 8 * 35);
    ASSERT_EQ(m.highestOffset, 17);
    const double A = binom(2, 0, aC) * binom(3, 0, aH), B = binom(2, 1, aC) + binom(3, 1, aH);
    for (int j = 0; j <= 8; ++j) {
        expectRel(m.peakHeight[2 * j], binom(8, j, aCl) * A, 1e-5, "chlorine peak");
        expectRel(m.peakHeight[2 * j + 1], binom(8, j, aCl) * B, 1e-5, "satellite");
    }
}

TEST(IsotopePattern, AtMostTwoDeuteriumAtomsForSeventyHydrogens) {
    IsotopePattern m;
    m.calculate(MoleculeType::Hydrocarbon, 30, 70, 1, 1);
    EXPECT_GT(m.heavyCountProbability[kH][2], 0.0f);
    EXPECT_EQ(m.heavyCountProbability[kH][3], 0.0f);
    expectRel(m.heavyCountProbability[kH][2], binom(70, 2, aH), 1e-5, "P_H(2)");
}

TEST(IsotopePattern, LargestMoleculesStayWithinTheTables) {
    IsotopePattern m;
    m.calculate(MoleculeType::Iodide, 70, 70, 20, 1);
    EXPECT_EQ(m.lowestMass, 3450);

    // Boron counts beyond 39 need more than 41 peak slots: every count the bar allows fits.
    for (int nB : {39, 40, 55, 70}) {
        m.calculate(MoleculeType::BoronHydride, nB, 6, 1, 1);
        ASSERT_EQ(m.highestOffset, nB + 1);
        ASSERT_LT(m.highestOffset, IsotopePattern::kPeakSlots);
        double sum = 0;
        for (int j = 0; j <= m.highestOffset; ++j) {
            ASSERT_TRUE(std::isfinite(m.peakHeight[j]));
            sum += m.peakHeight[j];
        }
        // Hydrogen's two terms cover nearly all of its distribution.
        EXPECT_NEAR(sum, binom(6, 0, aH) + binom(6, 1, aH), 1e-5) << nB;
        expectRel(m.peakHeight[nB + 1], binom(6, 1, aH) * binom(nB, nB, aB), 1e-4, "last boron peak");
    }
}

TEST(IsotopePattern, CountsOutsideTheBarsAreBroughtIntoRange) {
    IsotopePattern m;
    m.calculate(MoleculeType::Chloride, 1, 3, 500, 1);
    EXPECT_EQ(m.highestOffset, 17);
    EXPECT_EQ(m.elementCount[kCl], 8);
    m.calculate(MoleculeType::BoronHydride, 32000, -5, 1, 1);
    EXPECT_EQ(m.highestOffset, IsotopePattern::kMaxCount + 1);
    EXPECT_EQ(m.elementCount[kH], 0);
    for (int j = 0; j <= m.highestOffset; ++j) EXPECT_TRUE(std::isfinite(m.peakHeight[j]));
}

TEST(IsotopePattern, EachCalculationStartsFromZero) {
    IsotopePattern m;
    m.calculate(MoleculeType::CHNO, 3, 8, 4, 4);
    m.calculate(MoleculeType::Hydrocarbon, 3, 8, 4, 4);  // bars 3 and 4 are not used now
    EXPECT_EQ(m.elementCount[kN], 0);
    EXPECT_EQ(m.elementCount[kO], 0);
    EXPECT_EQ(m.heavyCountProbability[kN][0], 0.0f);
    EXPECT_EQ(m.lowestMass, 44);
}
