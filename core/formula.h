#pragma once
// The chemical-formula parser: checks a formula such as CuSO4, Ca3(PO4)2 or K4(Fe(CN)6),
// rewrites one level of nested parentheses into brackets, reads the counts with their
// group factors and merges repeated elements. No widgets: the molecular-weight window,
// the elemental analysis and the solution drills all call this one function.
#include <QString>
#include <vector>

namespace zv::periodic {

struct FormulaEntry {
    QString symbol;   // as found in the formula
    double atoms = 0; // atoms of this element in the whole formula
    float weight = 0; // its atomic weight, g/mol (0 when the caller gave no weights)
};

enum class FormulaError {
    None,
    InvalidElement,        // a character that has no place in a formula, or an unknown symbol
    IncorrectParentheses,  // groups that do not open and close in a readable order
    TooManyElements,       // more element symbols than the list can hold
    NumberTooLarge,        // a count (or the weight it gives) beyond what can be computed
};

// Most element symbols (counted before repeated ones are merged) a formula may hold.
constexpr int kMaxFormulaEntries = 50;
// Only elements 1 to 103 take part in formulas.
constexpr int kLastFormulaElement = 103;

struct FormulaResult {
    FormulaError error = FormulaError::None;
    std::vector<FormulaEntry> entries;  // one per distinct symbol, in order of first appearance
    double formulaWeight = 0;           // sum of atoms times atomic weight, in list order
    QString formula;                    // the text parsed: the input, one blank appended, groups rewritten
    bool rewritten = false;             // nested parentheses were turned into brackets

    bool ok() const { return error == FormulaError::None; }
    // The message the student sees for the error ("Invalid Element", ...); empty when ok.
    QString message() const;
};

QString formulaErrorText(FormulaError e);

// Parses `text` against the element tables as the windows read them: `symbols[k]` and
// `weights[k]` belong to atomic number k (entry 0 unused); only 1..103 are matched.
// `weights` may be shorter or empty when a caller needs only the counts.
FormulaResult parseFormula(const QString& text, const std::vector<QString>& symbols,
                           const std::vector<float>& weights);

} // namespace zv::periodic
