/*
 * Checks a proposed molecular formula against the current sample. The text goes through the shared
 * formula parser, and each parsed entry is mapped onto one of the seven analysis element slots.
 * The counts are then compared with the sample's, first exactly and then as a common multiple. The
 * checks run in a fixed order (parser refusals, counts, foreign elements, exact match, ratio), and
 * the first one that decides returns. A rewritten text from the parser stays in the result even
 * when a later check fails.
 */
#include "analysis/model/formulacheck.h"
#include "core/formula.h"
#include <cmath>

namespace zv::analysis {

FormulaCheck checkFormula(const QString& text, const std::vector<QString>& symbols, const SampleCompound& sample) {
    FormulaCheck out;
    const periodic::FormulaResult parsed = periodic::parseFormula(text, symbols, {});
    // What a formula the parser refuses is told.
    struct Refusal { periodic::FormulaError error; const char* message; };
    static constexpr Refusal refusals[] = {
        {periodic::FormulaError::InvalidElement, "invalid element"},
        {periodic::FormulaError::IncorrectParentheses, "incorrect parentheses"},
        {periodic::FormulaError::TooManyElements, "A formula may hold at most 50 element symbols."},
        {periodic::FormulaError::NumberTooLarge, "The counts of a formula may not exceed 32767."},
    };
    // A parser error that is not in the table does not stop the check; the entries are examined as
    // returned.
    for (const Refusal& r : refusals)
        if (parsed.error == r.error) {
            out.outcome = FormulaOutcome::InputError;
            out.message = QString::fromLatin1(r.message);
            return out;
        }

    if (parsed.rewritten) out.rewritten = parsed.formula;

    // Every count is checked before any mapping. An infinite or NaN count gets the 32767 message,
    // and a count such as 2.5 gets the whole-number message.
    for (const periodic::FormulaEntry& e : parsed.entries) {
        if (!std::isfinite(e.atoms) || e.atoms > kMaxCount) {
            out.outcome = FormulaOutcome::InputError;
            out.message = QStringLiteral("The counts of a formula may not exceed 32767.");
            return out;
        }
        if (e.atoms != std::floor(e.atoms)) {
            out.outcome = FormulaOutcome::InputError;
            out.message = QStringLiteral("The counts of a formula must be whole numbers.");
            return out;
        }
    }

    // Atomic numbers of the analysis elements, in the lab's element order.
    static const int atomic[kElements] = {6, 1, 7, 16, 8, 17, 53};
    // An atomic number past the end of `symbols` gives an empty symbol, and that empty symbol
    // never matches an entry.
    auto symbol = [&](int z) { return z < static_cast<int>(symbols.size()) ? symbols[z] : QString(); };
    for (const periodic::FormulaEntry& e : parsed.entries) {
        int slot = -1;
        for (int k = 0; k < kElements; ++k)
            if (!symbol(atomic[k]).isEmpty() && e.symbol == symbol(atomic[k])) { slot = k; break; }
        if (slot < 0) {
            out.outcome = FormulaOutcome::Foreign;
            out.verdict = QStringLiteral("The samples can only contain C, H, N, S, O, Cl and I");
            return out;
        }
        // The checks above keep this count whole and at most 32767, so it fits the 16-bit slot. If
        // the parser returns the same element twice, the later count replaces the earlier one.
        out.enteredCounts[slot] = static_cast<int16_t>(e.atoms);
    }

    // This compares all seven slots, O included, so an exact match needs every count equal.
    if (out.enteredCounts == sample.molecularCounts) {
        out.outcome = FormulaOutcome::Correct;
        out.verdict = QStringLiteral("correct !");
        return out;
    }

    // The ratio test: every count a fixed multiple of the sample's, carbon setting the factor.
    bool ratioMatches = true;
    double referenceRatio = 0;
    // Worked example: for sample C6H6 and entry C3H3, the reference ratio is 6/3 = 2, H gives 6/3
    // = 2, and the outcome is Ratio. An entry with no C fails whenever the sample has C, so an
    // empty formula ends as Incorrect.
    if (out.enteredCounts[C] != 0) referenceRatio = double(sample.molecularCounts[C]) / out.enteredCounts[C];
    else if (sample.molecularCounts[C] != 0) ratioMatches = false;
    for (int k = 1; k < kElements && ratioMatches; ++k) {
        const int mine = out.enteredCounts[k], theirs = sample.molecularCounts[k];
        if (mine != 0) {
            // The quotients are compared within 1e-5 rather than exactly.
            if (std::fabs(referenceRatio - double(theirs) / mine) > 1e-5) ratioMatches = false;
        } else if (theirs != 0) {
            ratioMatches = false;
        }
    }
    if (!ratioMatches) {
        out.outcome = FormulaOutcome::Incorrect;
        out.verdict = QStringLiteral("incorrect");
        return out;
    }
    out.outcome = FormulaOutcome::Ratio;
    out.verdict = QStringLiteral("The ratio of the elements is correct, but the correct sum formula is ") +
                  sample.molecularFormula;
    return out;
}

} // namespace zv::analysis
