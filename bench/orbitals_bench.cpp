// The orbital windows: time from creation to the first paint, and the update of the
// electron-configuration window after a click on an element.
#include "atomic/orbitals/aufbau.h"
#include "atomic/orbitals/haaform.h"
#include "atomic/orbitals/orbenergy.h"
#include "atomic/orbitals/orbview.h"
#include "atomic/orbitals/qnumbers.h"
#include "bench/benchutil.h"
#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

using zv::bench::loadShowAndPaint;

namespace {

// A click in the small table: the hit test, the element search, the boxes that change
// and the notation, drawn at once. Alternates between two elements far apart so that
// most boxes change every time.
void aufbauClick(benchmark::State& state) {
    using zv::atomic::aufbau;
    aufbau* w = aufbau::load();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    w->show();
    QCoreApplication::processEvents();
    const double cells[2][2] = {{20, 30}, {60, 175}};  // lithium, thorium
    int i = 0;
    for (auto _ : state) {
        w->Picture1_MouseMove(0, 0, cells[i][0], cells[i][1]);
        w->Picture1_Click();
        w->repaint();
        i ^= 1;
    }
    w->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

BENCHMARK(loadShowAndPaint<zv::atomic::aufbau>)->Name("open/aufbau")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(loadShowAndPaint<zv::atomic::orbenergy>)->Name("open/orbenergy")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(loadShowAndPaint<zv::atomic::qnumbers>)->Name("open/qnumbers")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(loadShowAndPaint<zv::atomic::haaform>)->Name("open/haaform")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(loadShowAndPaint<zv::atomic::orbview>)->Name("open/orbview")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(aufbauClick)->Name("aufbau/click")->Unit(benchmark::kMillisecond);
