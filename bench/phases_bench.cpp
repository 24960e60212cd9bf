// Phases and solutions windows: opening to the first paint, and one scroll-bar change
// (recompute, texts, movie frames, plot) including the repaint it causes.
#include "matter/phases/boltzform.h"
#include "matter/phases/boltzform2.h"
#include "matter/phases/collig.h"
#include "matter/phases/debroglies.h"
#include "matter/phases/dissol.h"
#include "matter/phases/pertab.h"
#include "matter/phases/points.h"
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <benchmark/benchmark.h>

using namespace zv::matter;

namespace {
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

template <class T>
void BM_Open(benchmark::State& state) {
    for (auto _ : state) {
        T* w = T::load();
        if (!w) {
            state.SkipWithError("window could not be created");
            break;
        }
        w->show();
        w->repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        w->unload();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(BM_Open, boltzform2)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Open, boltzform)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Open, debroglies)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Open, points)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Open, pertab)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Open, Dissol)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Open, collig)->Unit(benchmark::kMillisecond);

// Steps a bar back and forth through its range, one change per iteration.
template <class W, class Bar>
void stepBar(benchmark::State& state, W* w, Bar* bar, int lo, int hi) {
    int v = lo, dir = 1;
    for (auto _ : state) {
        v += dir;
        if (v >= hi || v <= lo) dir = -dir;
        bar->setValue(v);
        w->repaint();
    }
}

void BM_GasTemperatureChange(benchmark::State& state) {
    boltzform2* w = boltzform2::show();
    stepBar(state, w, w->temp, 200, 600);
    w->unload();
    settle();
}
BENCHMARK(BM_GasTemperatureChange)->Unit(benchmark::kMicrosecond);

void BM_GasCalculate(benchmark::State& state) {
    boltzform2* w = boltzform2::show();
    for (auto _ : state) {
        w->Calculate_Click();
        w->repaint();
    }
    w->unload();
    settle();
}
BENCHMARK(BM_GasCalculate)->Unit(benchmark::kMicrosecond);

void BM_LiquidCalculate(benchmark::State& state) {
    boltzform* w = boltzform::show();
    for (auto _ : state) {
        w->Calculate_Click();
        w->repaint();
    }
    w->unload();
    settle();
}
BENCHMARK(BM_LiquidCalculate)->Unit(benchmark::kMicrosecond);

void BM_WaveVelocityChange(benchmark::State& state) {
    debroglies* w = debroglies::show();
    w->e->setValue(true);
    stepBar(state, w, w->velocity, 1, 75);
    w->unload();
    settle();
}
BENCHMARK(BM_WaveVelocityChange)->Unit(benchmark::kMicrosecond);

void BM_VaporTemperatureChange(benchmark::State& state) {
    points* w = points::show();
    stepBar(state, w, w->HScroll1, 273, 373);
    w->unload();
    settle();
}
BENCHMARK(BM_VaporTemperatureChange)->Unit(benchmark::kMicrosecond);

void BM_PhaseTemperatureChange(benchmark::State& state) {
    pertab* w = pertab::show();
    // Large steps so that many cells change colour each time.
    int v = 1, dir = 1;
    for (auto _ : state) {
        v += dir * 397;
        if (v >= 6000 || v <= 1) {
            dir = -dir;
            v = std::clamp(v, 1, 6000);
        }
        w->HScroll1->setValue(v);
        w->repaint();
    }
    w->unload();
    settle();
}
BENCHMARK(BM_PhaseTemperatureChange)->Unit(benchmark::kMicrosecond);

void BM_DissolutionAddition(benchmark::State& state) {
    Dissol* w = Dissol::show();
    for (auto _ : state) {
        if (w->soluteMass.full()) w->cls_Click();
        w->salltadd_Click();
        w->repaint();
    }
    w->unload();
    settle();
}
BENCHMARK(BM_DissolutionAddition)->Unit(benchmark::kMicrosecond);

void BM_ColligativeAddition(benchmark::State& state) {
    collig* w = collig::show();
    for (auto _ : state) {
        if (w->soluteMass.full()) w->cmdNewExp_Click();
        w->cmdSolute_Click();
        w->repaint();
    }
    w->unload();
    settle();
}
BENCHMARK(BM_ColligativeAddition)->Unit(benchmark::kMicrosecond);
} // namespace
