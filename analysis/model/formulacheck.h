#pragma once
// The last step of an analysis: the molecular formula the student proposes, parsed,
// mapped onto the seven analysis elements and compared with the sample's formula,
// exactly or in the ratio of its atoms.
#include "analysis/model/labmodel.h"
#include <QString>
#include <array>
#include <vector>

namespace zv::analysis {

enum class FormulaOutcome {
    InputError,  // a message box: the parser refused the text, or a count or length is out of range
    Foreign,     // an element outside C, H, N, S, O, Cl, I
    Correct,     // "correct !"
    Ratio,       // right ratio, wrong multiple
    Incorrect,
};

struct FormulaCheck {
    FormulaOutcome outcome = FormulaOutcome::Incorrect;
    QString message;     // the message box text (InputError)
    QString verdict;     // the hub's Label4 text
    QString rewritten;   // the text to put back in the box (nested groups in brackets); empty: keep
    std::array<int16_t, kElements> enteredCounts{};
};

// Largest count the check works with (a 16-bit count).
constexpr double kMaxCount = 32767;

// `symbols` by atomic number (entries 1..106 as the hub reads them; 1 H, 6 C, 7 N, 8 O,
// 16 S, 17 Cl, 53 I name the analysis elements).
FormulaCheck checkFormula(const QString& text, const std::vector<QString>& symbols, const SampleCompound& sample);

} // namespace zv::analysis
