// The organic windows: the eigen-routine alone at 120 carbons, "Calcuate" at 120 carbons
// (matrix, eigen-routine, orbital picture, level diagram, repaint), and each window's
// handlers (an option, Submit, rotate, an orbital step).
#include "conanal.h"
#include "heat.h"
#include "huckel.h"
#include "huckelmodel.h"
#include "markov.h"
#include "organicph.h"
#include "orgbp.h"
#include "rsp.h"
#include "benchutil.h"
#include <QCoreApplication>
#include <QFont>
#include <benchmark/benchmark.h>
#include <vector>

using namespace zv::organic;

using zv::bench::flush;

namespace {

void RspAt120(benchmark::State& state) {
    const int n = 120;
    const bool ring = state.range(0);
    std::vector<double> packed(hmo::triangular(n)), w(n), z(n * n);
    for (auto _ : state) {
        hmo::buildMatrix(n, ring, -169, -89, 0, packed.data());
        benchmark::DoNotOptimize(rsp(n, n, hmo::triangular(n), packed.data(), w.data(), 1, z.data(), 1e-14));
    }
}
BENCHMARK(RspAt120)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

template <class W>
W* openWindow(benchmark::State& state) {
    W* w = W::show();
    if (!w) state.SkipWithError("window could not be created");
    QCoreApplication::processEvents();
    return w;
}
template <class W>
void closeWindow(W* w) {
    if (w) w->unload();
    flush();
}

void CalculateAt120(benchmark::State& state) {
    huckel* w = openWindow<huckel>(state);
    if (!w) return;
    if (state.range(0)) w->cyclic->setValue(true);
    for (int i = 0; i < 120; ++i) w->Cincrease_Click();
    for (auto _ : state) {
        w->recalc_Click();
        w->repaint();
    }
    closeWindow(w);
}
BENCHMARK(CalculateAt120)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void OrbitalStepAt120(benchmark::State& state) {
    huckel* w = openWindow<huckel>(state);
    if (!w) return;
    for (int i = 0; i < 120; ++i) w->Cincrease_Click();
    w->recalc_Click();
    for (auto _ : state) {
        w->CycleMO_MouseDown(1);
        w->repaint();
    }
    closeWindow(w);
}
BENCHMARK(OrbitalStepAt120)->Unit(benchmark::kMillisecond);

void AciditySubmit(benchmark::State& state) {
    Organicph* w = openWindow<Organicph>(state);
    if (!w) return;
    const int subs[] = {0, 8, 9, 10, 11, 13, 14, 15};
    int i = 0;
    for (auto _ : state) {
        w->s[subs[i++ % 8]]->setValue(true);
        w->submit_Click();
        w->repaint();
    }
    closeWindow(w);
}
BENCHMARK(AciditySubmit)->Unit(benchmark::kMillisecond);

void BoilingPointPick(benchmark::State& state) {
    orgbp* w = openWindow<orgbp>(state);
    if (!w) return;
    int i = 0;
    for (auto _ : state) {
        w->alkyl[i++ % 10]->setValue(true);
        w->repaint();
    }
    closeWindow(w);
}
BENCHMARK(BoilingPointPick)->Unit(benchmark::kMillisecond);

void HydrogenationPick(benchmark::State& state) {
    heat* w = openWindow<heat>(state);
    if (!w) return;
    int i = 1;
    for (auto _ : state) {
        w->molecule[i++ % 12]->setValue(true);
        w->repaint();
    }
    closeWindow(w);
}
BENCHMARK(HydrogenationPick)->Unit(benchmark::kMillisecond);

void Rotate(benchmark::State& state) {
    conanal* w = openWindow<conanal>(state);
    if (!w) return;
    w->molecule[state.range(0)]->setValue(true);
    for (auto _ : state) {
        w->Command1_Click();
        w->repaint();
    }
    closeWindow(w);
}
BENCHMARK(Rotate)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void React(benchmark::State& state) {
    markov* w = openWindow<markov>(state);
    if (!w) return;
    int i = 0;
    for (auto _ : state) {
        w->baseg[i % 5]->setValue(true);
        w->react_Click();
        w->repaint();
        ++i;
    }
    closeWindow(w);
}
BENCHMARK(React)->Unit(benchmark::kMillisecond);

} // namespace
