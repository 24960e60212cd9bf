// The drills: one significant-figure answer and one nine-factor chain with its unit
// texts (each well under 5 microseconds), and the handlers that a click runs.
#include "drills/balancing.h"
#include "drills/diman.h"
#include "drills/model/dimanmodel.h"
#include "drills/sigfigs.h"
#include "drills/model/sigfigsmodel.h"
#include "bench/benchutil.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace zv::drills;

using zv::bench::flush;

namespace {

void BM_SigFigAnswer(benchmark::State& state) {
    const QString a = QStringLiteral("0.0020"), b = QStringLiteral("3.1"), op = QStringLiteral("x");
    for (auto _ : state) benchmark::DoNotOptimize(sigFigCalculate(a, b, op));
}
BENCHMARK(BM_SigFigAnswer);

void BM_NineFactorChain(benchmark::State& state) {
    const std::vector<int> chain = {62, 45, 22, 24, 10, 9, 12, 11, 25};
    for (auto _ : state) benchmark::DoNotOptimize(evaluateChain(chain));
}
BENCHMARK(BM_NineFactorChain);

void BM_SigFigsCalculateClick(benchmark::State& state) {
    sigfigs* w = sigfigs::show();
    if (!w) { state.SkipWithError("sigfigs could not be created"); return; }
    w->entry1->setText(QStringLiteral("120."));
    w->entry2->setText(QStringLiteral("2.00"));
    w->Multiplication_Click();
    for (auto _ : state) {
        w->Calculate_Click();
        w->repaint();
    }
    w->unload();
    flush();
}
BENCHMARK(BM_SigFigsCalculateClick)->Unit(benchmark::kMicrosecond);

void BM_DimanFactorClicks(benchmark::State& state) {
    diman* w = diman::show();
    if (!w) { state.SkipWithError("diman could not be created"); return; }
    for (int i = 0; i < 8; ++i) w->Conversion_Click(9 + i % 2);
    for (auto _ : state) {  // add a ninth factor and take the first out again
        w->Conversion_Click(3);
        w->Operation_Click(1);
        w->repaint();
    }
    w->unload();
    flush();
}
BENCHMARK(BM_DimanFactorClicks)->Unit(benchmark::kMicrosecond);

void BM_BalanceCoefficientClick(benchmark::State& state) {
    eqbal3* w = eqbal3::show();
    if (!w) { state.SkipWithError("eqbal3 could not be created"); return; }
    int button = 1;
    for (auto _ : state) {
        w->drill.coefficient_MouseUp(1, button);
        button = button == 1 ? 2 : 1;
        w->repaint();
    }
    w->unload();
    flush();
}
BENCHMARK(BM_BalanceCoefficientClick)->Unit(benchmark::kMicrosecond);

} // namespace
