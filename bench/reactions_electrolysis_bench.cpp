// The electrolysis window: opened to its first paint, and one timer tick at 50 A (its
// fifty plated dots, the clock text and the repaint), which must stay within 4 ms.
#include "benchutil.h"
#include "clock.h"
#include "electrolysis.h"
#include "electrolysismodel.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace zv;
using namespace zv::reactions;

namespace {

void electrolysis_Open(benchmark::State& s) {
    // The process's first window pays for fonts and styles once: open one outside the timing.
    zv::bench::fonts();
    if (electrolysis* w = electrolysis::show()) w->unload();
    zv::bench::flush();
    zv::bench::openAndPaint<electrolysis>(s);
}

void electrolysis_TickAt50A(benchmark::State& state) {
    zv::bench::fonts();
    electrolysis* w = electrolysis::show();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    w->Timer1->stop();  // ticks are driven here, one an iteration
    w->Vamp->setValue(100);
    w->Picture2_Click();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w->Timer1_Timer();
        w->repaint();
        QCoreApplication::processEvents();
    }
    state.counters["dots"] = w->model.dotsPerTick;
    w->unload();
    zv::bench::flush();
}

// The model's part of a tick: the Faraday arithmetic and fifty dot positions.
void electrolysis_ModelTick(benchmark::State& state) {
    Electrolysis e;
    e.chooseMetal(3);
    e.setCurrent(100);
    e.closeSwitch();
    Random r;
    for (auto _ : state) {
        e.tick();
        for (int i = 0; i < e.dotsPerTick; ++i) benchmark::DoNotOptimize(nextDot(r));
    }
}

} // namespace

BENCHMARK(electrolysis_Open)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(electrolysis_TickAt50A)->Unit(benchmark::kMillisecond);
BENCHMARK(electrolysis_ModelTick)->Unit(benchmark::kMicrosecond);
