// The decay window's handler that must keep pace: one advance recomputes the sample,
// seeks both clips to the new frame and repaints (within 4 ms). The window is reset to
// a new sample, outside the timing, before the clips reach their last frame, so every
// timed advance decodes a frame it has not shown yet.
#include "benchutil.h"
#include "menus.h"
#include "radioact.h"
#include "radioactmodel.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace zv::reactions;

namespace zv::reactions { void registerRadioactive(); }

namespace {

void radioactive_setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    zv::bench::fonts();
    zv::shell::registerShellWindows();
    registerRadioactive();
}

void radioactive_Advance(benchmark::State& state) {
    radioactive_setUp();
    radioact* w = radioact::show();
    if (!w) { state.SkipWithError("radioact window could not be created"); return; }
    QCoreApplication::processEvents();
    int isotope = 0;
    for (auto _ : state) {
        if (w->model.frame() >= 45) {
            state.PauseTiming();
            isotope = (isotope + 1) % 4;  // a new sample: frame 0 again
            w->model.choose(isotope);
            state.ResumeTiming();
        }
        w->Command1_Click();
        w->repaint();
        QCoreApplication::processEvents();
    }
    w->unload();
    zv::bench::flush();
}
BENCHMARK(radioactive_Advance)->Unit(benchmark::kMicrosecond);

void radioactive_Model(benchmark::State& state) {
    RadioactiveDecay d;
    d.choose(1);
    for (auto _ : state) {
        if (d.steps > 60) d.choose(1);
        d.advance(1);
        benchmark::DoNotOptimize(d.elapsedText());
        benchmark::DoNotOptimize(d.amountText());
        benchmark::DoNotOptimize(d.frame());
    }
}
BENCHMARK(radioactive_Model);

} // namespace
