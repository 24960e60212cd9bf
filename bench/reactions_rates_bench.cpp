// The rates-of-reaction window: opened to its first paint, "React" (101 points plotted and
// the beaker faded) and a bar change (rate constant and energy diagram redrawn), each
// repainted; and the model's run alone.
#include "benchutil.h"
#include "rates.h"
#include "ratesmodel.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace zv;
using namespace zv::reactions;

namespace {

// Runs one handler per iteration on an open window, then lets it paint what changed.
template <class Step>
void ratesHandler(benchmark::State& state, Step step) {
    bench::fonts();
    rates* w = rates::show();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        step(w, n++);
        QCoreApplication::processEvents();
    }
    w->unload();
    bench::flush();
}

void rates_Open(benchmark::State& s) { bench::openAndPaint<rates>(s); }

void rates_React(benchmark::State& s) {
    ratesHandler(s, [](rates* w, int) { w->plot->click(); });
}

// Alternates the bars that move the diagram and the rate constant.
void rates_BarChange(benchmark::State& s) {
    ratesHandler(s, [](rates* w, int n) {
        switch (n % 4) {
            case 0: w->VScroll1->setValue(n % 8 ? 20 : 130); break;
            case 1: w->VScroll2->setValue(n % 8 == 1 ? 105 : 150); break;
            case 2: w->VScroll3->setValue(n % 8 == 2 ? 1 : 10); break;
            default: w->VScroll4->setValue(n % 8 == 3 ? 0 : 50); break;
        }
    });
}

void rates_ModelRun(benchmark::State& s) {
    float ea = 42;
    for (auto _ : s) {
        const float k = ratesmodel::rateConstant(ratesmodel::preFactorAtLoad, ea, 298);
        benchmark::DoNotOptimize(ratesmodel::react(1.0f, k));
        ea = ea < 60 ? ea + 0.4f : 42;
    }
}

} // namespace

BENCHMARK(rates_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(rates_React)->Unit(benchmark::kMillisecond);
BENCHMARK(rates_BarChange)->Unit(benchmark::kMillisecond);
BENCHMARK(rates_ModelRun)->Unit(benchmark::kMicrosecond);
