// The organic windows: the eigen-routine alone at 120 carbons, "Calculate" at 120 carbons
// (matrix, eigen-routine, orbital picture, level diagram, repaint), and each window's
// handlers (an option, Submit, rotate, an orbital step).
#include "organic/conanal.h"
#include "organic/heat.h"
#include "organic/huckel.h"
#include "organic/model/huckelmodel.h"
#include "organic/markov.h"
#include "organic/organicph.h"
#include "organic/orgbp.h"
#include "organic/model/rsp.h"
#include "bench/benchutil.h"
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

// Submit, its posted events and a repaint of the whole window, one compound after another.
void AciditySubmit(benchmark::State& state) {
    struct Pair { int b, s; };
    static const Pair pairs[] = {{0, 0}, {0, 8}, {0, 15}, {1, 1}, {1, 6}, {2, 3}, {2, 8}, {2, 13}};
    zv::bench::eachHandler<Organicph>(state, [](Organicph* w, int n) {
        const Pair& p = pairs[n % 8];
        w->b[p.b]->setValue(true);
        w->s[p.s]->setValue(true);
        w->submit_Click();
    });
}
BENCHMARK(AciditySubmit)->Unit(benchmark::kMillisecond);

// An alkyl group picked, with "Show Labels" off (0) or on (1): the disc, the names placed
// afresh round every disc on the graph, and the graph redrawn. Every functional group in
// turn, so the graph fills up to all seventy compounds.
void BoilingPointPick(benchmark::State& state) {
    const bool labels = state.range(0);
    zv::bench::eachHandler<orgbp>(state, [labels](orgbp* w, int n) {
        if (n == 0 && labels) w->Show_Labels->setValue(true);
        if (n % 10 == 0) w->group[(n / 10) % 7]->setValue(true);
        w->alkyl[n % 10]->setValue(true);
    });
}
BENCHMARK(BoilingPointPick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void HydrogenationPick(benchmark::State& state) {
    zv::bench::eachHandler<heat>(state, [](heat* w, int n) { w->molecule[(n + 1) % 12]->setValue(true); });
}
BENCHMARK(HydrogenationPick)->Unit(benchmark::kMillisecond);

// "rotate" on ethane (0), butane (1) and cyclohexane (2), with its posted events and a
// repaint of the whole window.
void Rotate(benchmark::State& state) {
    const int m = static_cast<int>(state.range(0));
    zv::bench::eachHandler<conanal>(state, [m](conanal* w, int n) {
        if (n == 0) w->molecule[m]->setValue(true);
        w->Command1_Click();
    });
}
BENCHMARK(Rotate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A molecule option (ethane, butane, cyclohexane in turn): restarts at 0 degrees.
void ChooseMolecule(benchmark::State& state) {
    zv::bench::eachHandler<conanal>(state, [](conanal* w, int n) { w->molecule[n % 3]->setValue(true); });
}
BENCHMARK(ChooseMolecule)->Unit(benchmark::kMillisecond);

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
