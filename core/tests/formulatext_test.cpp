#include "core/formulamarkup.h"
#include "core/formulatext.h"

#include <QFontMetricsF>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

using namespace zv;

namespace {

constexpr RunPlace L = RunPlace::Line, D = RunPlace::Lowered, U = RunPlace::Raised;
using Runs = std::vector<FormulaRun>;

struct MarkupCase {
    const char* markup;  // UTF-8
    bool digitsLowered;
    bool trueMinus;
    Runs runs;
};

std::ostream& operator<<(std::ostream& os, const MarkupCase& c) { return os << '"' << c.markup << '"'; }

FormulaRun run(const char* text, RunPlace place) { return {QString::fromUtf8(text), place}; }

class MarkupCases : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupCases, SplitsIntoRuns) {
    const MarkupCase& c = GetParam();
    EXPECT_EQ(parseFormulaMarkup(QString::fromUtf8(c.markup), {c.digitsLowered, c.trueMinus}), c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    FormulaMarkup, MarkupCases,
    ::testing::Values(
        MarkupCase{"", false, false, {}},
        MarkupCase{"H_2O", false, false, {run("H", L), run("2", D), run("O", L)}},
        MarkupCase{"C_12H_22O_11", false, false,
                   {run("C", L), run("12", D), run("H", L), run("22", D), run("O", L), run("11", D)}},
        // Each mark is a run of its own, even beside another.
        MarkupCase{"X_1_2", false, false, {run("X", L), run("1", D), run("2", D)}},
        MarkupCase{"SO_4^{2-}", false, false, {run("SO", L), run("4", D), run("2-", U)}},
        MarkupCase{"SO_4^{2-}", false, true, {run("SO", L), run("4", D), run("2\u2212", U)}},
        // A hyphen on the line stays one.
        MarkupCase{"a-b^-", false, true, {run("a-b", L), run("\u2212", U)}},
        MarkupCase{"CO_3^2- + H^+", false, false,
                   {run("CO", L), run("3", D), run("2-", U), run(" + H", L), run("+", U)}},
        // Signs are raised only after "^"; a lowered run is digits only.
        MarkupCase{"m^3", false, false, {run("m", L), run("3", U)}},
        MarkupCase{"x_+", false, false, {run("x_+", L)}},
        MarkupCase{"ML_{n} MOs", false, false, {run("ML", L), run("n", D), run(" MOs", L)}},
        // Marks with nothing to lower or raise are ordinary characters.
        MarkupCase{"a_b ^ c_", false, false, {run("a_b ^ c_", L)}},
        MarkupCase{"^", false, false, {run("^", L)}},
        // Unbalanced braces: a group runs to the end; a lone "}" or "{" is a character.
        MarkupCase{"Zn^{2+", false, false, {run("Zn", L), run("2+", U)}},
        MarkupCase{"a}b{c", false, false, {run("a}b{c", L)}},
        MarkupCase{"x_{}y^{}", false, false, {run("xy", L)}},
        MarkupCase{"_{a{b}c", false, false, {run("a{b", D), run("c", L)}},
        // Plain digits are lowered in formulas, not in coefficients.
        MarkupCase{"H2O", false, false, {run("H2O", L)}},
        MarkupCase{"H2O", true, false, {run("H", L), run("2", D), run("O", L)}},
        MarkupCase{"C12H22", true, false, {run("C", L), run("12", D), run("H", L), run("22", D)}},
        MarkupCase{"2H2 + O2 \u2192 2H2O", true, false,
                   {run("2H", L), run("2", D), run(" + O", L), run("2", D), run(" \u2192 2H", L), run("2", D),
                    run("O", L)}},
        // An arrow begins a term as a blank does: the coefficient after it stays on the line.
        MarkupCase{"A\u21922B", true, false, {run("A\u21922B", L)}},
        MarkupCase{"12 Ca(NO3)2", true, false,
                   {run("12 Ca(NO", L), run("3", D), run(")", L), run("2", D)}},
        MarkupCase{"[H2O2]", true, false, {run("[H", L), run("2", D), run("O", L), run("2", D), run("]", L)}},
        // Marked and plain counts together; after a charge a digit counts again.
        MarkupCase{"Fe2^{3+}2", true, false, {run("Fe", L), run("2", D), run("3+", U), run("2", D)}}));

// Layout: positions are the sums of the faces' own advances, so the expected values come
// from QFontMetricsF directly.
class FormulaLayoutTest : public ::testing::Test {
protected:
    FormulaStyle style() const {
        FormulaStyle s;
        s.line = face(20, false);
        s.lowered = face(14, false);
        s.raised = face(12, true);
        s.drop = 6;
        s.rise = 9;
        return s;
    }
    static QFont face(int px, bool bold) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(px);
        f.setBold(bold);
        return f;
    }
};

TEST_F(FormulaLayoutTest, RunsFollowOnFromTheBaseline) {
    const FormulaStyle s = style();
    const QFontMetricsF line(s.line), low(s.lowered), high(s.raised);
    const FormulaLayout l = layoutFormula(parseFormulaMarkup(QStringLiteral("SO_4^{2-}")), s, QPointF(10, 50));
    ASSERT_EQ(l.runs.size(), 3u);
    const double x1 = 10 + line.horizontalAdvance(QStringLiteral("SO"));
    const double x2 = x1 + low.horizontalAdvance(QStringLiteral("4"));
    EXPECT_EQ(l.runs[0].at, QPointF(10, 50));
    EXPECT_EQ(l.runs[1].at, QPointF(x1, 56));
    EXPECT_EQ(l.runs[2].at, QPointF(x2, 41));
    EXPECT_EQ(l.runs[1].font, s.lowered);
    EXPECT_EQ(l.runs[2].font, s.raised);
    EXPECT_EQ(l.end, x2 + high.horizontalAdvance(QStringLiteral("2-")));
    EXPECT_EQ(formulaWidth(parseFormulaMarkup(QStringLiteral("SO_4^{2-}")), s), l.end - 10);
}

TEST_F(FormulaLayoutTest, LoweredRunsTakeTheirExtraSpace) {
    FormulaStyle s = style();
    s.loweredLead = 1;
    s.loweredTrail = 2;
    const QFontMetricsF line(s.line), low(s.lowered);
    const FormulaLayout l = layoutFormula(parseFormulaMarkup(QStringLiteral("N_2O")), s);
    ASSERT_EQ(l.runs.size(), 3u);
    const double n = line.horizontalAdvance(QStringLiteral("N"));
    EXPECT_EQ(l.runs[1].at.x(), n + 1);
    EXPECT_EQ(l.runs[2].at.x(), n + 1 + low.horizontalAdvance(QStringLiteral("2")) + 2);
}

TEST_F(FormulaLayoutTest, CharacterByCharacterPlacesEachCharacter) {
    FormulaStyle s = style();
    s.characterByCharacter = true;
    const QFontMetricsF line(s.line), low(s.lowered);
    const FormulaLayout l = layoutFormula(parseFormulaMarkup(QStringLiteral("CO12"), {true}), s);
    ASSERT_EQ(l.runs.size(), 4u);
    const double o = line.horizontalAdvance(QLatin1Char('C'));
    const double one = o + line.horizontalAdvance(QLatin1Char('O'));
    EXPECT_EQ(l.runs[1].text, QStringLiteral("O"));
    EXPECT_EQ(l.runs[1].at, QPointF(o, 0));
    EXPECT_EQ(l.runs[2].at, QPointF(one, 6));
    EXPECT_EQ(l.runs[3].at, QPointF(one + low.horizontalAdvance(QLatin1Char('1')), 6));
    EXPECT_EQ(l.runs[3].place, RunPlace::Lowered);
}

// A charge right after a count stands over it, its ink clear of the count's ink by the
// gap, and the formula goes on after the wider of the two.
TEST_F(FormulaLayoutTest, StackedChargeStandsClearOverItsCount) {
    FormulaStyle s = style();
    s.stackGap = 2;
    s.rise = 0;  // so low that only the gap decides the height
    const QFontMetricsF line(s.line), low(s.lowered), high(s.raised);
    const FormulaLayout l = layoutFormula(parseFormulaMarkup(QStringLiteral("SO_4^{2-}x")), s);
    ASSERT_EQ(l.runs.size(), 4u);
    const double x1 = line.horizontalAdvance(QStringLiteral("SO"));
    EXPECT_EQ(l.runs[2].at.x(), x1);
    const double countTop = 6 + low.tightBoundingRect(QStringLiteral("4")).top();
    const double chargeBottom = l.runs[2].at.y() + high.tightBoundingRect(QStringLiteral("2-")).bottom();
    EXPECT_DOUBLE_EQ(countTop - chargeBottom, 2);
    const double after = x1 + std::max(low.horizontalAdvance(QStringLiteral("4")), high.horizontalAdvance(QStringLiteral("2-")));
    EXPECT_EQ(l.runs[3].at.x(), after);

    // A charge high enough already keeps its rise; one after plain text is not stacked.
    s.rise = 40;
    EXPECT_EQ(layoutFormula(parseFormulaMarkup(QStringLiteral("SO_4^{2-}")), s).runs[2].at.y(), -40);
    const FormulaLayout plain = layoutFormula(parseFormulaMarkup(QStringLiteral("Na^+")), s);
    EXPECT_EQ(plain.runs[1].at, QPointF(line.horizontalAdvance(QStringLiteral("Na")), -40));
}

} // namespace
