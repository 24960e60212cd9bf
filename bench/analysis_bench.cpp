// The elemental analysis laboratory: the halide titration's potential curve of each
// halogen sample at its largest portion, and each handler of the lab's windows with the
// repaint it causes.
#include "analysis/analysis.h"
#include "analysis/combustion.h"
#include "analysis/model/labmodel.h"
#include "shell/shared.h"
#include "analysis/labtitration.h"
#include "analysis/model/labtitrationmodel.h"
#include <benchmark/benchmark.h>

namespace zv::analysis { void registerWindows(); }
namespace zv::shell { void registerShellWindows(); }

using namespace zv;
using namespace zv::analysis;

namespace {

// Largest Cl and I portion drawn for samples 16 to 23, g.
double largestPortion(int sample) {
    switch (sample) {
    case 16: return 0.999;
    case 17: return 0.599;
    case 18: return 0.699;
    case 19: return 1.399;
    default: return 1.499;
    }
}

void potentialCurve(benchmark::State& state) {
    const int sample = static_cast<int>(state.range(0));
    const SampleTable table = fillSampleTable();
    const double mass = largestPortion(sample);
    for (auto _ : state) {
        HalideResult h = halideCurve(sample, table[sample], mass);
        benchmark::DoNotOptimize(h.curve.data());
    }
}
BENCHMARK(potentialCurve)->DenseRange(16, 23)->Unit(benchmark::kMicrosecond);

void registerOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    shell::registerShellWindows();
    registerWindows();
}

// The hub with a sample of `index` drawn, shown and painted once.
Analysis* hubWith(int index) {
    registerOnce();
    Analysis* hub = Analysis::show();
    if (!hub) return nullptr;
    hub->RandomSample_Click();
    record().sampleIndex = static_cast<int16_t>(index);
    drawPortions(record(), [] { return 0.5; });
    hub->repaint();
    return hub;
}

void closeAll() {
    for (const QString& n : Forms::names()) {
        if (Form* f = Forms::existing(n)) f->setEnabled(true);
        Forms::unload(n);
    }
}

void categoryHandler(benchmark::State& state) {
    Analysis* hub = hubWith(1);
    if (!hub) { state.SkipWithError("hub not created"); return; }
    for (auto _ : state) {
        hub->HalogenSample_Click();
        hub->repaint();
    }
    closeAll();
}
BENCHMARK(categoryHandler)->Unit(benchmark::kMillisecond);

void formulaCheckHandler(benchmark::State& state) {
    Analysis* hub = hubWith(11);
    if (!hub) { state.SkipWithError("hub not created"); return; }
    for (auto _ : state) {
        hub->Text1->setText(QStringLiteral("((CH3)2)2O"));
        hub->submit_Click();
        hub->repaint();
    }
    closeAll();
}
BENCHMARK(formulaCheckHandler)->Unit(benchmark::kMillisecond);

void simulateAndCheckHandlers(benchmark::State& state) {
    hubWith(3);
    for (auto _ : state) {
        state.PauseTiming();
        CandHcombustion::unloadIfLoaded();
        CandHcombustion* w = CandHcombustion::show();
        w->repaint();
        state.ResumeTiming();
        w->simulate_Click();
        w->repaint();
        w->Ccol.percent->setText(QStringLiteral("70"));
        w->Csubmit_Click();
        w->repaint();
        w->Ctryagain_Click();
        w->repaint();
    }
    closeAll();
}
BENCHMARK(simulateAndCheckHandlers)->Unit(benchmark::kMillisecond);

void titrationPortionAndRepeat(benchmark::State& state) {
    hubWith(20);
    ClandItitration* t = ClandItitration::show();
    if (!t) { state.SkipWithError("titration not created"); return; }
    t->repaint();
    for (auto _ : state) {
        t->add01_Click();
        t->repaint();
        t->add1_Click();
        t->repaint();
        t->repeat_Click();
        t->repaint();
    }
    closeAll();
}
BENCHMARK(titrationPortionAndRepeat)->Unit(benchmark::kMillisecond);

} // namespace
