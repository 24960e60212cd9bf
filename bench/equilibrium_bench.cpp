// The equilibrium models and the handlers that must keep pace: the solver's passes for
// each general reaction and the iron-thiocyanate mixture (and for trace amounts at an
// extreme K), the approach plot's drawing, one titration addition in the window (the held
// "1 mL" repeats every 20 ms), a buffer bar move, a dip of the pH strip and a Le Chatelier
// run.
#include "equilibrium/windows/buffers.h"
#include "equilibrium/windows/equi.h"
#include "equilibrium/model/equilibriumsolver.h"
#include "platform/form.h"
#include "equilibrium/windows/lechat.h"
#include "shell/menus.h"
#include "equilibrium/windows/ph.h"
#include "shell/shared.h"
#include "equilibrium/windows/titration.h"
#include "equilibrium/model/titrationmodel.h"
#include "bench/benchutil.h"
#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

using namespace zv::equilibrium;

namespace zv::equilibrium { void registerEquilibriumWindows(); }

using zv::bench::flush;

namespace {
struct Run { Mixture start; float K; };
const Run kRuns[8] = {
    {{1, 0, 1, 0, 0.1, 0, 0, 0}, 1.5f},       // A <=> B
    {{1, 0, 2, 0, 0.1, 0, 0, 0}, 1.5f},       // A <=> 2B
    {{1, 0, 1, 1, 0.1, 0, 0, 0}, 1.5f},       // HA <=> H+ + A-
    {{1, 4, 1, 0, 0.1, 0.1, 0, 0}, 1.5f},     // M + 4L <=> ML4
    {{1, 1, 1, 0, 0.001, 0.001, 0, 0}, 1200}, // Fe3+ + SCN- <=> Fe(SCN)2+
    // Traces that the passes after the first 60 find: 1e-22 M of ML4, 1e-21 M of A, and
    // 1.5e-55 M of ML4 at the least K single precision holds.
    {{1, 4, 1, 0, 0.01, 0.01, 0, 0}, 1e-12f},
    {{1, 0, 1, 0, 0, 0, 0.01, 0}, 1e19f},
    {{1, 4, 1, 0, 0.01, 0.01, 0, 0}, 1.4e-45f},
};

void BM_Solver(benchmark::State& state) {
    const Run& run = kRuns[state.range(0)];
    int passes = 0;
    for (auto _ : state) {
        Mixture m = run.start;
        const SolveResult r = solveEquilibrium(m, run.K);
        passes = r.passes;
        benchmark::DoNotOptimize(m);
    }
    state.counters["passes"] = passes;
}
BENCHMARK(BM_Solver)->DenseRange(0, 7);

void BM_TitrationModelStep(benchmark::State& state) {
    Titration t;
    t.chooseAcid(1);
    t.chooseIndicator(1);
    t.acidConc = 0.1f;
    t.baseConc = 0.1f;
    t.startingPoint();
    t.stepVolume = 0.05f;
    for (auto _ : state) {
        if (t.volumeAdded > 49) t.refill();
        t.addBase();
        benchmark::DoNotOptimize(t.flaskColour());
    }
}
BENCHMARK(BM_TitrationModelStep);

void setUpWindows() {
    static bool done = false;
    if (done) return;
    done = true;
    zv::shell::registerShellWindows();
    registerEquilibriumWindows();
}

void BM_TitrationAddition(benchmark::State& state) {
    setUpWindows();
    titration* w = titration::show();
    if (!w) { state.SkipWithError("titration window could not be created"); return; }
    w->model.stepVolume = 1;
    for (auto _ : state) {
        if (w->model.volumeAdded >= 50) {
            state.PauseTiming();
            w->Command4_Click();
            state.ResumeTiming();
        }
        w->addBase();
        QCoreApplication::processEvents();
    }
    w->unload();
    flush();
}
BENCHMARK(BM_TitrationAddition)->Unit(benchmark::kMicrosecond);

void BM_ApproachWindow(benchmark::State& state) {
    setUpWindows();
    equi1* setup = equi1::show();
    if (!setup) { state.SkipWithError("set-up window could not be created"); return; }
    setup->rxn_Click(int(state.range(0)));
    for (auto _ : state) {
        setup->react_Click();
        equi2* a = equi2::existing();
        if (a) a->repaint();
        state.PauseTiming();
        if (a) a->exit_Click();
        flush();
        state.ResumeTiming();
    }
    setup->unload();
    flush();
}
BENCHMARK(BM_ApproachWindow)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

void BM_BufferBar(benchmark::State& state) {
    setUpWindows();
    buffer* w = buffer::show();
    if (!w) { state.SkipWithError("buffer window could not be created"); return; }
    int v = 10;
    for (auto _ : state) {
        v = v == 100 ? 10 : v + 1;
        w->AcidConc->setValue(v);
        w->repaint();
    }
    w->unload();
    flush();
}
BENCHMARK(BM_BufferBar)->Unit(benchmark::kMicrosecond);

void BM_PHDip(benchmark::State& state) {
    setUpWindows();
    ph* w = ph::show();
    if (!w) { state.SkipWithError("pH window could not be created"); return; }
    w->substance_Click(11);
    for (auto _ : state) w->dipbut_Click();
    w->unload();
    flush();
}
BENCHMARK(BM_PHDip)->Unit(benchmark::kMicrosecond);

void BM_LeChatelierRun(benchmark::State& state) {
    setUpWindows();
    lechat* w = lechat::show();
    if (!w) { state.SkipWithError("Le Chatelier window could not be created"); return; }
    w->reaction_Click(3);
    w->Stress->setCurrentRow(2);
    w->increase->setChecked(true);
    for (auto _ : state) {
        w->run_Click();
        w->repaint();
    }
    w->unload();
    flush();
}
BENCHMARK(BM_LeChatelierRun)->Unit(benchmark::kMicrosecond);

} // namespace
