#pragma once
// Chemical formulas as they are typed in the program's sources: a small markup that says
// which characters stand on the line, which are lowered (counts, subscripts) and which
// are raised (charges, powers). Qt Core only, so that any reader of typed text can use it;
// core/formulatext.h lays the runs out and draws them.
//
//   _2  _12    the digits after "_" are lowered         "H_2O", "C_12H_22O_11"
//   ^3  ^2-    the digits and signs after "^" are raised "m^3", "CO_3^2-"
//   _{..} ^{..} a group lowered or raised, up to "}"     "Zn^{2+}", "ML_{n}"
//
// A "_" or "^" followed by none of these is an ordinary character; a group without its
// "}" runs to the end of the text. Every "_", "^" and group is a run of its own, so
// "_1_2" is two lowered runs; text on the line is gathered into one run.
#include <QString>
#include <vector>

namespace zv {

enum class RunPlace { Line, Lowered, Raised };

struct FormulaRun {
    QString text;
    RunPlace place = RunPlace::Line;
    bool operator==(const FormulaRun&) const = default;
};

struct MarkupRules {
    // Also lowers the plain digits of a formula ("H2O"), but not a coefficient: digits at
    // the start of the text or after a space, "+" or an arrow stay on the line
    // ("2 H2 + O2" lowers only the 2s after H and O).
    bool digitsLowered = false;
    // A hyphen in a raised run is printed as a true minus sign (U+2212).
    bool trueMinus = false;
};

// The runs of a markup text, never empty texts; empty for an empty markup.
std::vector<FormulaRun> parseFormulaMarkup(const QString& markup, const MarkupRules& rules = {});

} // namespace zv
