#include "shell/periodic/formula/model/molweightmodel.h"
#include "core/numtext.h"
#include <cmath>
#include <vector>

namespace zv::periodic {

namespace {
const QString kLineEnd = QStringLiteral("\n\r");

QString withoutBlank(QString s) {
    if (s.startsWith(QLatin1Char(' '))) s.remove(0, 1);
    return s;
}
} // namespace

WeightColumns weightColumns(const FormulaResult& r) {
    WeightColumns c;
    if (!r.ok()) {
        c.error = r.error;
        return c;
    }
    std::vector<double> w(r.entries.size());
    double total = 0;
    for (size_t i = 0; i < r.entries.size(); ++i) {
        w[i] = r.entries[i].atoms * static_cast<double>(r.entries[i].weight);
        total += w[i];
        if (!(std::fabs(w[i]) < kLargestShownWeight) || !(std::fabs(total) < kLargestShownWeight)) {
            c.error = FormulaError::NumberTooLarge;
            return c;
        }
    }
    for (size_t i = 0; i < r.entries.size(); ++i) {
        const FormulaEntry& e = r.entries[i];
        c.symbols += e.symbol + kLineEnd;
        c.atoms += withoutBlank(numText(e.atoms)) + kLineEnd;
        c.weights += withoutBlank(numText(e.weight)) + kLineEnd;
        c.inFormula += withoutBlank(cut(numText(w[i]), 6)) + kLineEnd;
        // The share first, then the percent: 100 * w alone can overflow where w / W cannot.
        // Only a damaged weight table could give a zero total; never divide by it.
        const double pct = total != 0 ? 100 * (w[i] / total) : 0.0;
        c.percents += withoutBlank(cutKeepingExponent(numText(pct), 6)) + QStringLiteral("%") + kLineEnd;
    }
    if (!r.entries.empty()) c.formulaWeight = cut(numText(total), 7) + QStringLiteral(" g/mol");
    return c;
}

} // namespace zv::periodic
