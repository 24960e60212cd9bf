#include "concentration.h"
#include <gtest/gtest.h>
#include <limits>

using namespace zv::periodic;

namespace {
SolutionMakeUp makeUp(double g, double M, double V, double d) { return {g, M, V, d}; }
}

// One mole of sodium chloride in a litre of solution of density 1: one kilogram of water.
TEST(Concentrations, HandCalculationForOneMoleInOneLitre) {
    const Concentrations c = computeConcentrations(makeUp(58.44, 58.44, 1, 1));
    EXPECT_TRUE(c.message.isEmpty());
    ASSERT_TRUE(c.molarity && c.molality && c.moleFraction && c.weightPercent);
    EXPECT_DOUBLE_EQ(*c.molarity, 1.0);
    EXPECT_DOUBLE_EQ(*c.molality, 1.0);
    EXPECT_DOUBLE_EQ(*c.moleFraction, 1.0 / (1000.0 / 18 + 1));
    EXPECT_DOUBLE_EQ(*c.weightPercent, 100 * 58.44 / (1000 + 58.44));
    EXPECT_EQ(concentrationText(*c.molarity), "1");
    EXPECT_EQ(concentrationText(*c.moleFraction), ".017681");
    EXPECT_EQ(weightPercentText(*c.weightPercent), "5.521");
}

TEST(Concentrations, DensityScalesTheWater) {
    // 20 g of glucose (180 g/mol) in 0.5 L of density 1.2: 600 g of water
    const Concentrations c = computeConcentrations(makeUp(20, 180, 0.5, 1.2));
    ASSERT_TRUE(c.weightPercent);
    const double n = 20.0 / 180;
    EXPECT_DOUBLE_EQ(*c.molarity, n / 0.5);
    EXPECT_DOUBLE_EQ(*c.molality, n / 0.6);
    EXPECT_DOUBLE_EQ(*c.moleFraction, n / (600.0 / 18 + n));
    EXPECT_DOUBLE_EQ(*c.weightPercent, 100 * 20.0 / 620);
    EXPECT_EQ(concentrationText(1 / 1.2), ".833333");
    EXPECT_EQ(weightPercentText(100 * 20.0 / 620), "3.225");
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
    EXPECT_EQ(concentrationText(6.483316e-05), "6.48331");
    EXPECT_EQ(weightPercentText(99.99999), "99.99");
    EXPECT_EQ(weightPercentText(0.5), "0.5");
}
