#include "shell/periodic/formula/model/concentration.h"
#include <gtest/gtest.h>
#include <limits>

using namespace zv::periodic;

namespace {
SolutionMakeUp makeUp(double g, double M, double V, double d) { return {g, M, V, d}; }
}

// The solution weighs 1000 d V grams; the water is that less the solute's grams.
struct HandCase {
    SolutionMakeUp in;
    const char *molarity, *molality, *fraction, *percent;  // the window's cut texts
};

// Real solutions, each worked by hand from n = g / M, solution = 1000 d V, water =
// solution - g: molality = n / (water / 1000), x = n / (water / 18.015 + n),
// weight % = 100 g / solution.
TEST(Concentrations, HandCalculationsOfRealSolutions) {
    const HandCase cases[] = {
        // 1 mol NaCl in 1 L of d 1.04: 1040 g of solution, 981.56 g of water;
        // 1 / 0.98156 = 1.018786 mol/kg, 1 / (54.4857 + 1) = .0180226, 5844 / 1040 = 5.6192 %.
        {{58.44, 58.44, 1, 1.04}, "1", "1.01878", ".018022", "5.619"},
        // The same salt with d 1: 941.56 g of water; 1 / 0.94156 = 1.062067, 5.844 %.
        {{58.44, 58.44, 1, 1}, "1", "1.06206", ".018773", "5.844"},
        // 20 g glucose (180 g/mol) in 0.5 L of d 1.2: 600 g of solution, 580 g of water;
        // (1/9) / 0.58 = .1915708, (1/9) / (32.1954 + 1/9) = .0034392, 2000 / 600 = 3.333 %.
        {{20, 180, 0.5, 1.2}, ".222222", ".191570", ".003439", "3.333"},
        // 2 mol NaCl in 1 L of d 1: 883.12 g of water; 2 / 0.88312 = 2.264697, 11.688 %.
        {{116.88, 58.44, 1, 1}, "2", "2.26469", ".039199", "11.68"},
    };
    for (const HandCase& t : cases) {
        const Concentrations c = computeConcentrations(t.in);
        EXPECT_TRUE(c.message.isEmpty());
        ASSERT_TRUE(c.molarity && c.molality && c.moleFraction && c.weightPercent);
        EXPECT_EQ(concentrationText(*c.molarity), t.molarity) << t.in.grams;
        EXPECT_EQ(concentrationText(*c.molality), t.molality) << t.in.grams;
        EXPECT_EQ(concentrationText(*c.moleFraction), t.fraction) << t.in.grams;
        EXPECT_EQ(weightPercentText(*c.weightPercent), t.percent) << t.in.grams;
    }
    // The formulas once more in full precision for the first solution.
    const Concentrations c = computeConcentrations(makeUp(58.44, 58.44, 1, 1.04));
    EXPECT_DOUBLE_EQ(*c.molarity, 1.0);
    EXPECT_DOUBLE_EQ(*c.molality, 1 / 0.98156);
    EXPECT_DOUBLE_EQ(*c.moleFraction, 1 / (981.56 / 18.015 + 1));
    EXPECT_DOUBLE_EQ(*c.weightPercent, 100 * 58.44 / 1040);
}

// A solute of the solution's own mass or more leaves no water: the molarity stands,
// the other three are refused with a message of their own.
TEST(Concentrations, SoluteAsHeavyAsTheSolutionIsRefused) {
    for (const SolutionMakeUp& in : {makeUp(1000, 58.44, 1, 1), makeUp(1500, 100, 1, 1.2), makeUp(600, 60, 0.5, 1)}) {
        const Concentrations c = computeConcentrations(in);
        EXPECT_EQ(c.message, QString::fromLatin1(kSoluteOutweighsSolution)) << in.grams;
        ASSERT_TRUE(c.molarity);
        EXPECT_DOUBLE_EQ(*c.molarity, in.grams / in.molarMass / in.liters);
        EXPECT_FALSE(c.molality || c.moleFraction || c.weightPercent);
    }
    // Just under the solution's mass is a (very concentrated) solution.
    const Concentrations c = computeConcentrations(makeUp(999, 58.44, 1, 1));
    EXPECT_TRUE(c.message.isEmpty());
    EXPECT_DOUBLE_EQ(*c.molality, 999 / 58.44 / 0.001);
    EXPECT_DOUBLE_EQ(*c.weightPercent, 99.9);
}

TEST(Concentrations, ChecksInOrderAndKeepsWhatWasComputed) {
    struct { SolutionMakeUp in; bool molarity; bool rest; const char* message; } cases[] = {
        {makeUp(10, 0, 1, 1), false, false, "enter all values"},
        {makeUp(10, -5, 0, 0), false, false, "enter all values"},
        {makeUp(10, 58.44, 0, 1), false, false, "enter all values"},
        {makeUp(10, 58.44, -1, 1), false, false, "enter all values"},
        {makeUp(10, 58.44, 1, 0), true, false, "enter all values"},
        {makeUp(10, 58.44, 1, -1), true, false, "enter all values"},
        {makeUp(0, 58.44, 1, 1), true, true, ""},
    };
    for (const auto& t : cases) {
        const Concentrations c = computeConcentrations(t.in);
        EXPECT_EQ(c.message, QString::fromLatin1(t.message));
        EXPECT_EQ(c.molarity.has_value(), t.molarity);
        EXPECT_EQ(c.molality.has_value(), t.rest);
        EXPECT_EQ(c.moleFraction.has_value(), t.rest);
        EXPECT_EQ(c.weightPercent.has_value(), t.rest);
    }
    const Concentrations none = computeConcentrations(makeUp(0, 58.44, 1, 1));
    EXPECT_EQ(*none.molarity, 0);
    EXPECT_EQ(*none.weightPercent, 0);
    EXPECT_EQ(weightPercentText(0), "0");
}

TEST(Concentrations, NegativeGramsAndOverflowsAreRefusedWholly) {
    const SolutionMakeUp cases[] = {
        makeUp(-1, 58.44, 1, 1),
        makeUp(1e308, 1e-10, 1, 1),              // moles overflow
        makeUp(1, 1, 1e-320, 1),                 // molarity overflows
        makeUp(1, 58.44, 1e300, 1e300),          // water's mass overflows
        makeUp(std::numeric_limits<double>::infinity(), 1, 1, 1),
    };
    for (const SolutionMakeUp& in : cases) {
        const Concentrations c = computeConcentrations(in);
        EXPECT_FALSE(c.message.isEmpty()) << in.grams << " " << in.molarMass;
        EXPECT_NE(c.message, "enter all values");
        EXPECT_FALSE(c.molality || c.moleFraction || c.weightPercent);
    }
    EXPECT_FALSE(computeConcentrations(makeUp(-1, 58.44, 1, 1)).molarity);
}

TEST(Concentrations, TextsAreCutNotRounded) {
    EXPECT_EQ(concentrationText(2.0 / 3), ".666666");
    EXPECT_EQ(concentrationText(123.456789), "123.456");
    EXPECT_EQ(concentrationText(6.483316e-05), "6.48331E-05");  // the cut keeps the power
    EXPECT_EQ(weightPercentText(99.99999), "99.99");
    EXPECT_EQ(weightPercentText(0.5), "0.5");
}

// The least solute that takes the texts to exponent form: 1 mg of NaCl (58.44 g/mol) in a
// litre of density 1. n = 0.001 / 58.44 = 1.7111567E-05 mol; molality n / 0.999999 kg =
// 1.7111585E-05; mole fraction n / (999.999 / 18.015 + n) = 3.0826510E-07; weight percent
// 100 x 0.001 / 1000 = 0.0001 exactly, still plain and cut to "0.000". 0.125 mg gives 1.25E-05 %.
TEST(Concentrations, SmallValuesKeepTheirExponent) {
    const Concentrations c = computeConcentrations(makeUp(0.001, 58.44, 1, 1));
    ASSERT_TRUE(c.molarity && c.molality && c.moleFraction && c.weightPercent);
    EXPECT_EQ(concentrationText(*c.molarity), "1.71115E-05");
    EXPECT_EQ(concentrationText(*c.molality), "1.71115E-05");
    EXPECT_EQ(concentrationText(*c.moleFraction), "3.08265E-07");
    EXPECT_EQ(weightPercentText(*c.weightPercent), "0.000");
    const Concentrations less = computeConcentrations(makeUp(0.000125, 58.44, 1, 1));
    ASSERT_TRUE(less.weightPercent);
    EXPECT_EQ(weightPercentText(*less.weightPercent), "1.25E-05");
    EXPECT_EQ(weightPercentText(1.234567e-05), "1.234E-05");
}
