// Mass spectra (the isotope pattern alone, and computed and drawn by the window's
// Calculate) and the spectrometry windows' time from creation to first paint.
#include "platform/form.h"
#include "atomic/spectrometry/model/isotopepattern.h"
#include "atomic/spectrometry/msform.h"
#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace zv::atomic {
void registerSpectrometryWindows();
}

namespace {
using zv::atomic::MoleculeType;

void registerOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    zv::atomic::registerSpectrometryWindows();
}

struct Molecule { MoleculeType type; int n1, n2, n3, n4; };
// Propane at start-up, the most chlorine peaks, the most boron peaks.
const Molecule kMolecules[] = {
    {MoleculeType::Hydrocarbon, 3, 8, 1, 1},
    {MoleculeType::Chloride, 2, 3, 8, 1},
    {MoleculeType::BoronHydride, 70, 70, 1, 1},
};

void BM_IsotopePattern(benchmark::State& state) {
    const Molecule& m = kMolecules[state.range(0)];
    zv::atomic::IsotopePattern model;
    for (auto _ : state) {
        model.calculate(m.type, m.n1, m.n2, m.n3, m.n4);
        benchmark::DoNotOptimize(model.peakHeight.data());
    }
}
BENCHMARK(BM_IsotopePattern)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Calculate: compute the pattern and draw bars and mass numbers, then paint the window.
void BM_CalculateAndDraw(benchmark::State& state) {
    registerOnce();
    auto* w = zv::atomic::msform::load();
    if (!w) { state.SkipWithError("msform could not be created"); return; }
    const Molecule& m = kMolecules[state.range(0)];
    if (m.type == MoleculeType::Chloride) w->Cl_Click();
    if (m.type == MoleculeType::BoronHydride) w->bh_Click();
    w->n[1]->setValue(m.n1);
    w->n[2]->setValue(m.n2);
    w->n[3]->setValue(m.n3);
    for (auto _ : state) {
        w->calc_Click();
        w->spec->repaint();
        w->speclab->repaint();
    }
    w->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_CalculateAndDraw)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_OpenWindow(benchmark::State& state, const char* name) {
    registerOnce();
    for (auto _ : state) {
        zv::Form* w = zv::Forms::load(QString::fromLatin1(name));
        if (!w) { state.SkipWithError("window could not be created"); break; }
        w->show();
        w->repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        w->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_OpenWindow, msform, "msform")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_OpenWindow, msdisc, "msdisc")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_OpenWindow, msisotopes, "msisotopes")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_OpenWindow, photoeff, "photoeff")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_OpenWindow, spectrumform, "spectrumform")->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace
