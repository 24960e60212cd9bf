#include "core/elements.h"
#include "core/formula.h"
#include "core/tests/tables_fixture.h"
#include <gtest/gtest.h>
#include <utility>

using namespace zv::periodic;
using formula_tests::Tables;
using formula_tests::tables;

namespace {

using Counts = std::vector<std::pair<const char*, double>>;

struct Case {
    const char* formula;
    FormulaError error;
    Counts counts;             // symbol and atoms, in the order of first appearance
    const char* parsed = nullptr;  // the rewritten text, when the parse rewrites it
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << '"' << c.formula << '"'; }

class FormulaCases : public ::testing::TestWithParam<Case> {};

TEST_P(FormulaCases, CountsErrorsAndRewrite) {
    const Case& c = GetParam();
    const FormulaResult r = parseFormula(QString::fromUtf8(c.formula), tables().symbols, tables().weights);
    ASSERT_EQ(r.error, c.error) << r.message().toStdString();
    ASSERT_EQ(r.entries.size(), c.counts.size());
    for (size_t i = 0; i < c.counts.size(); ++i) {
        EXPECT_EQ(r.entries[i].symbol, QString::fromLatin1(c.counts[i].first)) << "entry " << i;
        EXPECT_EQ(r.entries[i].atoms, c.counts[i].second) << c.counts[i].first;
    }
    if (c.error == FormulaError::None) {
        const QString expected = c.parsed ? QString::fromLatin1(c.parsed) : QString::fromUtf8(c.formula) + ' ';
        EXPECT_EQ(r.formula, expected);
        EXPECT_EQ(r.rewritten, c.parsed != nullptr);
    }
}

const FormulaError ok = FormulaError::None;
const FormulaError badElement = FormulaError::InvalidElement;
const FormulaError badParens = FormulaError::IncorrectParentheses;

INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaCases,
    ::testing::Values(
        Case{"H2O", ok, {{"H", 2}, {"O", 1}}},
        Case{"Ca3(PO4)2", ok, {{"Ca", 3}, {"P", 2}, {"O", 8}}},
        Case{"CH3COOH", ok, {{"C", 2}, {"H", 4}, {"O", 2}}},
        Case{"Fe2(SO4)3", ok, {{"Fe", 2}, {"S", 3}, {"O", 12}}},
        // one level of nesting becomes a bracket pair, with the blank the parse appends
        Case{"K4(Fe(CN)6)", ok, {{"K", 4}, {"Fe", 1}, {"C", 6}, {"N", 6}}, "K4[Fe(CN)6] "},
        Case{"Ca3(Fe(CN)6)2", ok, {{"Ca", 3}, {"Fe", 2}, {"C", 12}, {"N", 12}}, "Ca3[Fe(CN)6]2 "},
        Case{"Ca3[Fe(CN)6]2", ok, {{"Ca", 3}, {"Fe", 2}, {"C", 12}, {"N", 12}}},
        Case{"K4[Fe(CN)6] ", ok, {{"K", 4}, {"Fe", 1}, {"C", 6}, {"N", 6}}},
        Case{"[Cu(NH3)4]SO4", ok, {{"Cu", 1}, {"N", 4}, {"H", 12}, {"S", 1}, {"O", 4}}},
        // an inner group without a number keeps the outer factor
        Case{"(Mg(OH))2", ok, {{"Mg", 2}, {"O", 2}, {"H", 2}}, "[Mg(OH)]2 "},
        Case{"Al2(Si(OH)2)3", ok, {{"Al", 2}, {"Si", 3}, {"O", 6}, {"H", 6}}, "Al2[Si(OH)2]3 "},
        // case decides between one symbol and two
        Case{"NO", ok, {{"N", 1}, {"O", 1}}},
        Case{"No", ok, {{"No", 1}}},
        Case{"Co", ok, {{"Co", 1}}},
        Case{"CO", ok, {{"C", 1}, {"O", 1}}},
        Case{"Lr", ok, {{"Lr", 1}}},
        // blanks are skipped, also inside a number
        Case{"C1 2H", ok, {{"C", 12}, {"H", 1}}},
        Case{" H 2 O ", ok, {{"H", 2}, {"O", 1}}},
        Case{"", ok, {}},
        // a zero count, or a group number of zero, counts as none
        Case{"H0", ok, {{"H", 1}}},
        Case{"(OH)0", ok, {{"O", 1}, {"H", 1}}},
        // order of parentheses is not checked where no group has to be read
        Case{"Ca)OH(", ok, {{"Ca", 1}, {"O", 1}, {"H", 1}}},
        Case{"H2o", badElement, {}},
        Case{"aH2", badElement, {}},
        Case{"Xx", badElement, {}},
        Case{"Cx", badElement, {}},
        Case{"NaCl.", badElement, {}},
        Case{"H_2", badElement, {}},
        Case{"H2\tO", badElement, {}},
        Case{"H2-O", badElement, {}},
        Case{"H\xE2\x82\x82O", badElement, {}},  // a subscript two
        Case{"C a", badElement, {}},
        Case{"Rf", badElement, {}},  // elements above 103 take no part
        Case{"Sg", badElement, {}},
        Case{"Ca(OH", badParens, {}},
        Case{"CaOH)", badParens, {}},
        // balanced counts in an order that cannot be read
        Case{"H)(O(H)2", badParens, {}},
        Case{"C[H3", badParens, {}},
        Case{"C]2", badParens, {}},
        Case{"[[H]2]3", badParens, {}},
        Case{"(H[OH]2)3", badParens, {}},
        Case{"[H[O]2", badParens, {}},  // a bracket opened inside a bracket group
        // deeper nesting, or two inner groups, would be counted with the wrong factors
        Case{"Na(Ca(Mg(OH)2)3)4", badParens, {}},
        Case{"Ca(Fe(CN)6(OH)2)3", badParens, {}},
        // the character check comes before the parentheses check
        Case{"Ca(OH.", badElement, {}}));

TEST(ParseFormula, FormulaWeightIsTheSumOfCountsTimesSingleWeights) {
    const Tables& t = tables();
    FormulaResult r = parseFormula("Ca3(PO4)2", t.symbols, t.weights);
    ASSERT_TRUE(r.ok());
    // 3 x 40.078 + 2 x 30.973762 + 8 x 15.999
    EXPECT_NEAR(r.formulaWeight, 310.173524, 2e-5);
    EXPECT_FLOAT_EQ(r.entries[0].weight, 40.078f);
    EXPECT_FLOAT_EQ(r.entries[1].weight, 30.973762f);
    const double exact = 3 * double(40.078f) + 2 * double(30.973762f) + 8 * double(15.999f);
    EXPECT_DOUBLE_EQ(r.formulaWeight, exact);

    r = parseFormula("K4(Fe(CN)6)", t.symbols, t.weights);
    // 4 x 39.0983 + 55.845 + 6 x 12.011 + 6 x 14.007
    EXPECT_NEAR(r.formulaWeight, 368.3462, 2e-4);
}

TEST(ParseFormula, WeightsAreOptionalForCallersThatOnlyCount) {
    const FormulaResult r = parseFormula("C6H12O6", tables().symbols, {});
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.entries.size(), 3u);
    EXPECT_EQ(r.entries[1].atoms, 12);
    EXPECT_EQ(r.entries[1].weight, 0.0f);
    EXPECT_EQ(r.formulaWeight, 0);
}

TEST(ParseFormula, AtMostFiftySymbolsBeforeMerging) {
    const Tables& t = tables();
    FormulaResult r = parseFormula(QString(50, 'H'), t.symbols, t.weights);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries[0].atoms, 50);

    r = parseFormula(QString(51, 'H'), t.symbols, t.weights);
    EXPECT_EQ(r.error, FormulaError::TooManyElements);
    EXPECT_TRUE(r.entries.empty());
    EXPECT_FALSE(r.message().isEmpty());

    // the limit counts occurrences, not distinct elements
    r = parseFormula(QString("CH3").repeated(26), t.symbols, t.weights);
    EXPECT_EQ(r.error, FormulaError::TooManyElements);
}

TEST(ParseFormula, CountsTooLargeToComputeAreRefused) {
    const Tables& t = tables();
    FormulaResult r = parseFormula("C" + QString(400, '9'), t.symbols, t.weights);
    EXPECT_EQ(r.error, FormulaError::NumberTooLarge);
    EXPECT_TRUE(r.entries.empty());
    // a count that is finite itself but whose weight is not
    r = parseFormula("C" + QString(308, '9'), t.symbols, t.weights);
    EXPECT_EQ(r.error, FormulaError::NumberTooLarge);
    // long but computable counts are read exactly as their digits say
    r = parseFormula("C12345678901234567", t.symbols, t.weights);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.entries[0].atoms, 12345678901234567.0);
}

TEST(ParseFormula, ErrorTexts) {
    EXPECT_EQ(formulaErrorText(FormulaError::InvalidElement), "Invalid Element");
    EXPECT_EQ(formulaErrorText(FormulaError::IncorrectParentheses), "Incorrect Parentheses");
    EXPECT_TRUE(formulaErrorText(FormulaError::None).isEmpty());
}

// A symbol table of the caller's own: matching is exact, the first element with a
// symbol wins, and nothing above 103 is matched even when the table holds it.
TEST(ParseFormula, UsesTheCallersTable) {
    std::vector<QString> sym(107);
    std::vector<float> wt(107, 0.0f);
    sym[1] = "H"; wt[1] = 1.0f;
    sym[2] = "Qz"; wt[2] = 7.0f;   // an invented symbol is matched as any other
    sym[3] = "H"; wt[3] = 99.0f;   // a second "H" is never reached
    sym[104] = "Zz";
    FormulaResult r = parseFormula("QzH2", sym, wt);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.entries.size(), 2u);
    EXPECT_EQ(r.entries[1].weight, 1.0f);
    EXPECT_DOUBLE_EQ(r.formulaWeight, 9.0);
    EXPECT_EQ(parseFormula("Zz", sym, wt).error, FormulaError::InvalidElement);
    EXPECT_EQ(parseFormula("O", sym, wt).error, FormulaError::InvalidElement);
    // a short table is not read past its end
    EXPECT_EQ(parseFormula("He", std::vector<QString>{QString(), "H"}, {}).error, FormulaError::InvalidElement);
}

} // namespace
