// The formula parser on a formula with one nested group, against the real element tables.
#include "core/elements.h"
#include "core/formula.h"
#include <benchmark/benchmark.h>

namespace {

void parseNestedFormula(benchmark::State& state) {
    std::vector<QString> symbols;
    std::vector<float> weights;
    try {
        symbols = zv::shell::readTextTable(QStringLiteral("atsym.dt"), 106, 106);
        weights = zv::shell::readSingleTable(QStringLiteral("atweight.dt"), 104, 106);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const QString formula = QStringLiteral("K4(Fe(CN)6)");
    for (auto _ : state) {
        zv::periodic::FormulaResult r = zv::periodic::parseFormula(formula, symbols, weights);
        benchmark::DoNotOptimize(r.formulaWeight);
    }
}
BENCHMARK(parseNestedFormula)->Unit(benchmark::kMicrosecond);

} // namespace
