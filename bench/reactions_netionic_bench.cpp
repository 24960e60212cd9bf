// The net ionic drill: its window and the solubility table opened to their first paint;
// choosing an equation (nine pictures read from the picture folder and the row reset),
// breaking up a compound, and eliminating and judging the ion row, each repainted.
#include "benchutil.h"
#include "netion.h"
#include "solutable.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace zv;
using namespace zv::reactions;

using zv::bench::flush;
using zv::bench::fonts;
using zv::bench::openAndPaint;

namespace {

// Runs one handler per iteration on an open drill, then lets it paint what changed.
template <class Step>
void netionicHandler(benchmark::State& state, Step step) {
    fonts();
    netion* w = netion::show();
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

// Breaks every compound of equation n up with the key's counts, outside any timing.
void netionicBreakAll(netion* w, int n) {
    w->rxn_Click(n);
    for (int k = 1; k <= 4; ++k) {
        w->num[NetIonDrill::ionsProduced(n, k)]->setValue(true);
        w->breakUp_Click(k);
    }
}

void BM_NetionicOpen(benchmark::State& s) { openAndPaint<netion>(s); }
void BM_NetionicSolubilityTableOpen(benchmark::State& s) { openAndPaint<solutable>(s); }

void BM_NetionicChooseEquation(benchmark::State& s) {
    netionicHandler(s, [](netion* w, int n) { w->rxn_Click(1 + n % 3); });
}

void BM_NetionicBreakUp(benchmark::State& s) {
    netionicHandler(s, [&s](netion* w, int) {
        s.PauseTiming();
        w->rxn_Click(1);
        w->num[4]->setValue(true);
        QCoreApplication::processEvents();
        s.ResumeTiming();
        w->breakUp_Click(1);  // shows two ions and loads the next compound's picture
    });
}

void BM_NetionicEliminateAndCheck(benchmark::State& s) {
    netionicHandler(s, [&s](netion* w, int n) {
        s.PauseTiming();
        netionicBreakAll(w, 1 + n % 3);
        for (int i : {1, 2, 6, 7}) w->ion_Click(i);
        QCoreApplication::processEvents();
        s.ResumeTiming();
        w->eliminate_Click();
        QCoreApplication::processEvents();
        w->neteq_Click();
    });
}

} // namespace

BENCHMARK(BM_NetionicOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetionicSolubilityTableOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetionicChooseEquation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetionicBreakUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetionicEliminateAndCheck)->Unit(benchmark::kMillisecond);
