// Faults found by fuzzing the formula parser and the molecular-weight arithmetic, each
// kept as a case: a rewritten formula must read the same on the next calculation, and a
// weight the columns cannot show is refused instead of shown as " Inf%".
#include "core/elements.h"
#include "core/formula.h"
#include "core/tests/tables_fixture.h"
#include "shell/periodic/formula/molweight.h"
#include "shell/periodic/formula/model/molweightmodel.h"
#include "shell/periodic/formula/tests/window_fixture.h"
#include <QTest>

using namespace zv::periodic;
using namespace formula_tests;

namespace {

FormulaResult parse(const QString& s) { return parseFormula(s, tables().symbols, tables().weights); }

} // namespace

// The text the box holds after a calculation reads again to the same counts, and is not
// rewritten a second time; a formula whose rewrite would read otherwise is refused.
TEST(FuzzFound, ARewrittenFormulaReadsTheSameOnTheNextCalculation) {
    for (const char* f : {"K4(Fe(CN)6)", "Cu(NH3)4SO4", "Ca3(PO4)2", "(Co(NH3)6)Cl3", "Al2(SO4)3(H2O)18",
                          "K3(Fe(C2O4)3)3H2O", "((CH3)3C)2O"}) {
        const FormulaResult r = parse(f);
        ASSERT_TRUE(r.ok()) << f;
        const QString box = r.rewritten ? r.formula : QString::fromLatin1(f);
        const FormulaResult again = parse(box);
        ASSERT_TRUE(again.ok()) << f;
        EXPECT_FALSE(again.rewritten) << f;
        ASSERT_EQ(again.entries.size(), r.entries.size()) << f;
        for (size_t i = 0; i < r.entries.size(); ++i) {
            EXPECT_EQ(again.entries[i].symbol, r.entries[i].symbol) << f;
            EXPECT_EQ(again.entries[i].atoms, r.entries[i].atoms) << f;
        }
    }
    // The fuzzer's case: its rewrite "C[()])0C(() " would be refused by the next press.
    for (const char* f : {"C(()))0C(()", "C(()))0C(() "}) {
        const FormulaResult r = parse(f);
        EXPECT_EQ(r.error, FormulaError::IncorrectParentheses) << f;
        EXPECT_FALSE(r.rewritten) << f;
        EXPECT_TRUE(r.entries.empty()) << f;
    }
}

// Weight in formula w = atoms x atomic weight; percent = 100 x (w / W). From 10^15 on a
// weight's text takes the exponent form, which the 6-character column would cut off.
TEST(FuzzFound, WeightsTheColumnsCannotShowAreRefused) {
    struct Case { QString formula; FormulaError error; };
    const Case cases[] = {
        {"H1" + QString(307, '0'), FormulaError::NumberTooLarge},          // 100 * w overflowed to " Inf%"
        {"C" + QString(300, '9'), FormulaError::NumberTooLarge},
        {"C100000000000000", FormulaError::NumberTooLarge},                // 1.2011E+15 g/mol
        {"H99999999999999", FormulaError::None},                           // 1.008E+14: digits still
        {"H600000000000000He100000000000000", FormulaError::NumberTooLarge},  // each fits, W does not
        {"H2O", FormulaError::None},
    };
    for (const Case& c : cases) {
        const WeightColumns w = weightColumns(parse(c.formula));
        EXPECT_EQ(w.error, c.error) << c.formula.left(20).toStdString();
        if (w.ok()) {
            for (const QString& s : {w.inFormula, w.percents, w.formulaWeight}) {
                EXPECT_FALSE(s.contains("Inf", Qt::CaseInsensitive)) << s.toStdString();
                EXPECT_FALSE(s.contains("E+")) << s.toStdString();
            }
        } else {
            EXPECT_TRUE(w.percents.isEmpty() && w.formulaWeight.isEmpty());
        }
    }
    // H99999999999999: all of W is hydrogen; 100 * (w / W) = 100 exactly.
    EXPECT_EQ(weightColumns(parse("H99999999999999")).percents, "100%\n\r");
}

// Water by hand through the model: H 2 x 1.008 = 2.016 (11.19 %), O 15.999 (88.80 %).
TEST(FuzzFound, PercentsAreSharesOfTheFormulaWeight) {
    const WeightColumns w = weightColumns(parse("H2O"));
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.percents, "11.19%\n\r88.80%\n\r");
    EXPECT_EQ(w.formulaWeight, " 18.014 g/mol");
}

// A share below 0.0001 % keeps its exponent: in HC1000000 hydrogen's is
// 100 x 1.008 / (1.008 + 12011000) = 8.392306E-06 %, cut to "8.392" and its exponent.
TEST(FuzzFound, TinyPercentKeepsItsExponent) {
    const WeightColumns w = weightColumns(parse("HC1000000"));
    ASSERT_TRUE(w.ok());
    EXPECT_TRUE(w.percents.startsWith("8.392E-06%\n\r")) << w.percents.toStdString();
}

namespace {
struct FuzzFoundWindow : FormulaWindowTest {};
} // namespace

TEST_F(FuzzFoundWindow, AWeightTooLargeShowsTheNumberTooLargeMessage) {
    molweight* m = molweight::show();
    ASSERT_NE(m, nullptr);
    m->Text1->setText("H2O");
    QTest::mouseClick(m->calculator, Qt::LeftButton);
    const int height = m->Label11->height();
    m->Text1->setText("H1" + QString(307, '0'));
    QTest::mouseClick(m->calculator, Qt::LeftButton);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.startsWith("Number Too Large")) << msgs[0].text.toStdString();
    for (zv::Label* l : {m->Label7, m->Label8, m->Label9, m->Label10, m->Label11, m->Label13})
        EXPECT_TRUE(l->caption().isEmpty());
    EXPECT_EQ(m->Label11->height(), height);
    // The box keeps the student's text, and the next formula works as before.
    m->Text1->setText("NaCl");
    QTest::mouseClick(m->calculator, Qt::LeftButton);
    EXPECT_EQ(msgs.size(), 1u);
    EXPECT_EQ(m->Label7->caption(), "Na\n\rCl\n\r");
}
