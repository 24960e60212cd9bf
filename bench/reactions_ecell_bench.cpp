// The electrochemical-cell window: opened to its first paint, and one elecclick (six
// pictures read anew, the voltage, the arrows) repainted, from an option click and from a
// scroll-bar change; the cell model alone for every pair of electrodes.
#include "benchutil.h"
#include "ecell.h"
#include "ecellmodel.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace zv;
using namespace zv::reactions;

namespace {

// Runs one handler per iteration on an open window, then lets it paint what changed.
template <class Step>
void ecellHandler(benchmark::State& state, Step step) {
    bench::fonts();
    ecell* w = ecell::show();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        step(w, n++);
        w->repaint();
        QCoreApplication::processEvents();
    }
    w->unload();
    bench::flush();
}

void ecell_BM_Open(benchmark::State& s) { bench::openAndPaint<ecell>(s); }

// Copper on the right, zinc and silver by turns on the left: the voltage changes sign on
// every click, so the arrows and both reaction pictures change too.
void ecell_BM_OptionClick(benchmark::State& s) {
    ecellHandler(s, [](ecell* w, int n) {
        if (n == 0) w->rightOptions[3]->setValue(true);
        w->leftOptions[n % 2 ? 0 : 6]->setValue(true);
    });
}

// One scroll-bar change: one elecclick with its six pictures.
void ecell_BM_ConcentrationBar(benchmark::State& s) {
    ecellHandler(s, [](ecell* w, int n) { w->HScroll1->setValue(n % 2 ? 1 : 100); });
}

void ecell_BM_ModelAllPairs(benchmark::State& s) {
    using namespace ecellmodel;
    for (auto _ : s)
        for (const Electrode& l : kElectrodeTable)
            for (const Electrode& r : kElectrodeTable) {
                const VoltageDisplay d = voltageDisplay(cellVoltage(l, r, 37, 81));
                benchmark::DoNotOptimize(d);
            }
}

} // namespace

BENCHMARK(ecell_BM_Open)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ecell_BM_OptionClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(ecell_BM_ConcentrationBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(ecell_BM_ModelAllPairs)->Unit(benchmark::kMicrosecond);
