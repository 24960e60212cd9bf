#pragma once
// The molecular-weight window's results as its columns show them: for each element of a
// parsed formula its symbol, atomic weight, count, weight in the formula and share of the
// formula weight, and the formula weight in g/mol. No widgets here.
#include "core/formula.h"
#include <QString>

namespace zv::periodic {

// A weight from which the columns could no longer show it: a double's number text takes
// the exponent form from 10^15 on, and the cut to 6 (or 7) characters would drop the
// exponent and show a plainly wrong number.
constexpr double kLargestShownWeight = 1e15;

struct WeightColumns {
    FormulaError error = FormulaError::None;  // NumberTooLarge when a weight cannot be shown
    // One entry a line, each followed by a line feed and a carriage return.
    QString symbols;    // as found in the formula
    QString weights;    // atomic weights (single precision), number text without its blank
    QString atoms;      // counts, number text without its blank
    QString inFormula;  // atoms x atomic weight: the first 6 characters of its text, blank removed
    QString percents;   // 100 x (w / W): the first 6 characters of its text (an exponent kept), blank removed, "%"
    QString formulaWeight;  // the first 7 characters of W's text and " g/mol"; empty for no entry

    bool ok() const { return error == FormulaError::None; }
};

// The columns of a formula that parsed; a refused formula gives its own error and no texts.
WeightColumns weightColumns(const FormulaResult& r);

} // namespace zv::periodic
