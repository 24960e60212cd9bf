// The limiting-reagent window: its calculation over every mix a series can reach, the
// window opened to its first paint, and the handlers (an addition, a reaction choice, a
// set change, a fixed amount) recomputed and repainted.
#include "stn.h"
#include "benchutil.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace zv;
using namespace zv::reactions;

using zv::bench::flush;
using zv::bench::fonts;
using zv::bench::openAndPaint;

namespace {

// Runs one handler per iteration on an open window, then lets it paint what changed.
template <class Step>
void limitingHandler(benchmark::State& state, Step step) {
    fonts();
    stn* w = stn::show();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        step(w, n++);
        QCoreApplication::processEvents();
    }
    w->unload();
    flush();
}

void BM_limitingCalcAmountsSeries(benchmark::State& state) {
    StoichRecord r;
    const char* f[12] = {"1", "AgNO3", "169.87", "1", "NaCl", "58.44", "1", "AgCl", "143.32", "1", "NaNO3", "84.99"};
    for (int k = 0; k < 12; ++k) r.field[k] = QString::fromLatin1(f[k]);
    for (auto _ : state)
        for (int g = 0; g <= kMaxAddedGrams; ++g) benchmark::DoNotOptimize(calcAmounts(r, g, 20));
    state.SetItemsProcessed(state.iterations() * (kMaxAddedGrams + 1));
}
void BM_limitingLoadTables(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadStoichTables());
}
void BM_limitingOpen(benchmark::State& s) { openAndPaint<stn>(s); }
void BM_limitingAddRightClick(benchmark::State& s) {
    limitingHandler(s, [](stn* w, int) {
        if (w->addedGrams >= kMaxAddedGrams) w->Command1_Click();
        w->r1add_MouseDown(2);
    });
}
void BM_limitingChooseReaction(benchmark::State& s) {
    limitingHandler(s, [](stn* w, int n) { w->Option[1 + n % kStoichReactions]->click(); });
}
void BM_limitingChooseSet(benchmark::State& s) {
    limitingHandler(s, [](stn* w, int n) { w->chooseSet(1 + n % kStoichSets); });
}
void BM_limitingFixedAmount(benchmark::State& s) {
    limitingHandler(s, [](stn* w, int n) { (n % 2 ? w->Option7 : w->Option8)->setValue(true); });
}

} // namespace

BENCHMARK(BM_limitingCalcAmountsSeries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_limitingLoadTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_limitingOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_limitingAddRightClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_limitingChooseReaction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_limitingChooseSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_limitingFixedAmount)->Unit(benchmark::kMicrosecond);
