// The salt pH and rate-measurement windows: the pH of all 25 salts, each window opened
// to its first paint, and their handlers recomputed and repainted (a salt choice; a
// change of measuring method, which computes and draws the 501-point curve afresh; a
// tangent and a secant from mouse releases).
#include "benchutil.h"
#include "ratemeasuremodel.h"
#include "rates1.h"
#include "saltph.h"
#include "saltphmodel.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace zv;
using namespace zv::reactions;

using zv::bench::flush;
using zv::bench::fonts;
using zv::bench::openAndPaint;

namespace {

// Runs one handler per iteration on an open window, then lets it paint what changed.
template <class W, class Step>
void handler(benchmark::State& state, Step step) {
    fonts();
    W* w = W::show();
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

// One iteration: every cation with every anion, as the window's choices set them.
void BM_saltph_FindphAll25(benchmark::State& state) {
    for (auto _ : state) {
        for (int c = 0; c < salts::kCations; ++c)
            for (int a = 0; a < salts::kAnions; ++a) {
                salts::SaltState s;
                salts::chooseCation(s, c);
                salts::chooseAnion(s, a);
                benchmark::DoNotOptimize(salts::findph(s, c, a));
            }
    }
}
// The same with the texts the label shows (number text, then its two-decimal rounding).
void BM_saltph_FindphAll25WithTexts(benchmark::State& state) {
    for (auto _ : state) {
        for (int c = 0; c < salts::kCations; ++c)
            for (int a = 0; a < salts::kAnions; ++a) {
                salts::SaltState s;
                salts::chooseCation(s, c);
                salts::chooseAnion(s, a);
                benchmark::DoNotOptimize(salts::roundedPHText(salts::phText(salts::findph(s, c, a).ph)));
            }
    }
}

void BM_saltph_Open(benchmark::State& s) { openAndPaint<saltph>(s); }
void BM_saltph_CationOption(benchmark::State& s) {
    handler<saltph>(s, [](saltph* w, int n) { w->cation[static_cast<size_t>(n % salts::kCations)]->setValue(true); });
}

void BM_ratemeasure_Open(benchmark::State& s) { openAndPaint<rates1>(s); }
void BM_ratemeasure_MethodChange(benchmark::State& s) {
    handler<rates1>(s, [](rates1* w, int n) { (n % 2 ? w->Instantrate : w->rateovertime)->setValue(true); });
}
void BM_ratemeasure_Tangent(benchmark::State& s) {
    handler<rates1>(s, [](rates1* w, int n) {
        if (n == 0) w->Instantrate->setValue(true);
        w->Picture1_MouseUp(1, 0, n % 500, 0.5);
    });
}
void BM_ratemeasure_Secant(benchmark::State& s) {
    handler<rates1>(s, [](rates1* w, int n) {
        if (n == 0) w->rateovertime->setValue(true);
        w->Picture1_MouseUp(1, 0, (n * 37) % 500, 0.5);
    });
}
void BM_ratemeasure_CurveModel(benchmark::State& state) {
    ratecurve::Curve c;
    for (auto _ : state) {
        c.compute();
        benchmark::DoNotOptimize(c.concentration.data());
    }
}

} // namespace

BENCHMARK(BM_saltph_FindphAll25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_saltph_FindphAll25WithTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_saltph_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_saltph_CationOption)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ratemeasure_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ratemeasure_MethodChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ratemeasure_Tangent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ratemeasure_Secant)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ratemeasure_CurveModel)->Unit(benchmark::kMicrosecond);
