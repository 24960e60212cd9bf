// The formula parser with the molecular-weight window's arithmetic, on the element
// tables the window reads. The input is the text typed into the formula box.
#include "fuzz/check.h"
#include "core/elements.h"
#include "core/formula.h"
#include "core/datapaths.h"
#include "shell/periodic/formula/model/molweightmodel.h"
#include <cstdint>
#include <set>

using namespace fuzzcheck;
using namespace zv::periodic;

namespace {

struct Tables {
    std::vector<QString> symbols;
    std::vector<float> weights;
    Tables() {
        zv::setDataRoot(QStringLiteral(ZV_DATA_DIR));
        symbols = zv::shell::readTextTable(QStringLiteral("atsym.dt"), 106, 106);
        weights = zv::shell::readSingleTable(QStringLiteral("atweight.dt"), 104, 106);
    }
};

int elementOf(const Tables& t, const QString& symbol) {
    for (int k = 1; k <= kLastFormulaElement; ++k)
        if (t.symbols[size_t(k)] == symbol) return k;
    return 0;
}

void checkAccepted(const Tables& t, const FormulaResult& r, const QString& text) {
    std::set<QString> seen;
    double total = 0;
    for (const FormulaEntry& e : r.entries) {
        require(e.atoms >= 1 && std::isfinite(e.atoms), "every count is at least 1 and finite", text);
        const int k = elementOf(t, e.symbol);
        require(k != 0, "every symbol is a known element", text);
        require(seen.insert(e.symbol).second, "every symbol appears once", text);
        require(e.weight == t.weights[size_t(k)], "every weight is the element's", text);
        total += e.atoms * double(e.weight);
    }
    require(std::isfinite(r.formulaWeight) && r.formulaWeight == total, "the formula weight is the finite sum", text);
}

void checkColumns(const WeightColumns& c, const QString& text) {
    if (!c.ok()) {
        require(c.error == FormulaError::NumberTooLarge, "the columns refuse only a number too large", text);
        return;
    }
    for (const QString* s : {&c.symbols, &c.weights, &c.atoms, &c.inFormula, &c.percents, &c.formulaWeight})
        requireShown(*s, "a column of the molecular-weight window");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Tables t;
    if (size > 4096) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const FormulaResult r = parseFormula(text, t.symbols, t.weights);
    if (!r.ok()) {
        require(!r.message().isEmpty(), "a refused formula says why", text);
        // A count refused after the rewrite leaves the rewritten text in the box (the
        // rewrite comes first); that text is refused again.
        if (r.rewritten) require(!parseFormula(r.formula, t.symbols, t.weights).ok(), "a refused rewrite stays refused", text);
        return 0;
    }
    checkAccepted(t, r, text);
    const WeightColumns c = weightColumns(r);
    checkColumns(c, text);

    // Calculate again: the box holds the rewritten text when the parse rewrote it.
    const QString box = r.rewritten ? r.formula : text;
    const FormulaResult again = parseFormula(box, t.symbols, t.weights);
    require(again.ok(), "an accepted formula is accepted again after its rewrite", text);
    require(!again.rewritten, "a rewritten formula is not rewritten again", text);
    require(again.entries.size() == r.entries.size(), "the second calculation finds the same elements", text);
    for (size_t i = 0; i < r.entries.size(); ++i)
        require(again.entries[i].symbol == r.entries[i].symbol && again.entries[i].atoms == r.entries[i].atoms,
                "the second calculation gives the same counts", text);
    const WeightColumns c2 = weightColumns(again);
    require(c2.error == c.error && c2.percents == c.percents && c2.inFormula == c.inFormula &&
                c2.formulaWeight == c.formulaWeight,
            "the second calculation shows the same columns", text);
    return 0;
}
