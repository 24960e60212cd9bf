// The gas windows: opening each window to its first paint, and one move of a bar on
// each (recompute, texts, movie frames, plot point, repaint).
#include "matter/gases/density.h"
#include "matter/gases/gases.h"
#include "matter/gases/gaslaw.h"
#include "matter/gases/henrys.h"
#include "bench/benchutil.h"
#include <QCoreApplication>
#include <QFont>
#include <benchmark/benchmark.h>

using namespace zv::matter;

using zv::OptionButton;
using zv::bench::flush;
using zv::bench::openAndPaintThen;

namespace {

// Moves a bar back and forth between two values, so that every step is a change.
template <class W, class Setup, class Bar>
void barChange(benchmark::State& state, Setup setup, Bar bar, int a, int b) {
    W* w = W::show();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    setup(w);
    QCoreApplication::processEvents();
    bool flip = false;
    for (auto _ : state) {
        bar(w)->setValue(flip ? a : b);
        flip = !flip;
        QCoreApplication::processEvents();  // the paint of what changed
    }
    w->unload();
    gasLaw2::unloadIfLoaded();
    flush();
}

void BM_GasLawOpen(benchmark::State& s) { openAndPaintThen<gaslaw>(s, gasLaw2::unloadIfLoaded); }
void BM_DensityOpen(benchmark::State& s) { openAndPaintThen<Density>(s, gasLaw2::unloadIfLoaded); }
void BM_HenrysOpen(benchmark::State& s) { openAndPaintThen<henrys>(s, gasLaw2::unloadIfLoaded); }
void BM_GasesOpen(benchmark::State& s) { openAndPaintThen<gases>(s, gasLaw2::unloadIfLoaded); }

void BM_GasLawTemperatureBar(benchmark::State& s) {
    barChange<gaslaw>(s, [](gaslaw* w) { w->var[2]->setValue(true); }, [](gaslaw* w) { return w->VScroll3; }, 30, 35);
}
void BM_GasLawDialogPressureBar(benchmark::State& s) {
    barChange<gaslaw>(
        s, [](gaslaw* w) { w->var[1]->setValue(true); }, [](gaslaw*) { return gasLaw2::existing()->PScroll2; }, 3, 7);
}
void BM_DensityPressureBar(benchmark::State& s) {
    barChange<Density>(s, [](Density* w) { w->co2->setValue(true); }, [](Density* w) { return w->pressure; }, 10, 11);
}
void BM_HenrysPressureBar(benchmark::State& s) {
    barChange<henrys>(s, [](henrys* w) { w->co2->setValue(true); }, [](henrys* w) { return w->Pressure; }, 3, 4);
}
void BM_GasesVolumeBar(benchmark::State& s) {
    barChange<gases>(
        s, [](gases* w) { w->Redlich->setValue(true); w->change_Click(); }, [](gases* w) { return w->Volume; }, 5, 6);
}

// One more kelvin after a student has swept the temperature bar from end to end for every
// gas under every model: forty runs of up to five hundred points, the most the graph holds.
void BM_GasesTemperatureBarAfterEverySweep(benchmark::State& state) {
    gases* w = gases::show();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    OptionButton* models[] = {w->Ideal, w->Real, w->Berthelot, w->Dieterici, w->Redlich};
    for (OptionButton* gas : {w->xenon, w->He, w->CH4, w->C4H10, w->co2, w->CCl4, w->water, w->Cl2}) {
        gas->setValue(true);
        for (OptionButton* model : models) {
            model->setValue(true);
            for (int t = w->temperature->min(); t != w->temperature->max(); t += w->temperature->max() < w->temperature->min() ? -1 : 1)
                w->temperature->setValue(t);
        }
    }
    QCoreApplication::processEvents();
    const int low = w->temperature->max();

    bool flip = false;
    for (auto _ : state) {
        w->temperature->setValue(flip ? low : low + 1);
        flip = !flip;
        QCoreApplication::processEvents();
    }
    w->unload();
    gasLaw2::unloadIfLoaded();
    flush();
}

} // namespace

BENCHMARK(BM_GasLawOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DensityOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HenrysOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_GasesOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_GasLawTemperatureBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GasLawDialogPressureBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DensityPressureBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HenrysPressureBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GasesVolumeBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GasesTemperatureBarAfterEverySweep)->Unit(benchmark::kMicrosecond);
