// The bonding windows: opening each window to its first paint (plotme reading its three
// tables), and the handlers a student drives: a drag step of the mobile ion, a redraw of
// the MO diagram after a bar change, "Get Spectrum", and "Plot Data" with every length of
// all three molecules overlaid.
#include "bonding/forces/model/bondlengthmodel.h"
#include "bonding/forces/coulomb.h"
#include "bonding/metals/metal.h"
#include "bonding/metals/ml6mos.h"
#include "bonding/metals/orbital.h"
#include "bonding/forces/plotme.h"
#include "bonding/forces/polarity.h"
#include "bonding/metals/spectra.h"
#include "bench/benchutil.h"
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace zv::bonding;

using zv::bench::flush;
using zv::bench::openAndPaint;

namespace {

// One drag of the mobile ion: picked up, moved over the picture and dropped there, which
// recomputes the forces, redraws the arrows and repaints. Alternates between two drops.
void coulombDragStep(benchmark::State& state) {
    coulomb* w = coulomb::show();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    QCoreApplication::processEvents();
    const double drops[2][2] = {{200, 100}, {80, 200}};
    int i = 0;
    for (auto _ : state) {
        w->mobile_MouseDown();
        w->dragMoveTo(w->clientPixelOf(drops[i][0] - 10, drops[i][1] - 10));
        w->dragReleaseAt(w->clientPixelOf(drops[i][0], drops[i][1]));
        QCoreApplication::processEvents();  // the paint of what changed
        i ^= 1;
    }
    // Both drops land on the picture and draw the arrows; anything else measured nothing.
    const double lastX = drops[i ^ 1][0];
    if (w->dragging() || w->arrowsShown != 1 || std::abs(w->mobileX - lastX) > 1)
        state.SkipWithError("the drop did not land on the picture");
    w->unload();
    flush();
}

// The sigma bar moved between two values: the whole diagram drawn again and repainted.
void ml6mosRedraw(benchmark::State& state) {
    ml6mos* w = ml6mos::show();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    QCoreApplication::processEvents();
    bool flip = false;
    for (auto _ : state) {
        w->sigma->setValue(flip ? 10 : 40);
        flip = !flip;
        QCoreApplication::processEvents();
    }
    w->unload();
    flush();
}

// "Get Spectrum" on the window as it opens: the curve computed and drawn, then painted.
void spectraGetSpectrum(benchmark::State& state) {
    spectra* w = spectra::show();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w->Command2->click();
        QCoreApplication::processEvents();
    }
    w->unload();
    flush();
}

// "Plot Data" with Overlay ticked and each molecule holding every tabulated length: the
// axes, three sorted grids and some 2,700 circles and lines, then the paint.
void plotmeOverlayAll(benchmark::State& state) {
    namespace bl = bondlength;
    plotme* w = plotme::show();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    size_t lengths = 0;
    for (int m = 0; m < bl::moleculeCount; ++m) {
        const bl::Table& t = w->bondTable[size_t(m)];
        auto& pts = w->userPoints[size_t(m)];
        pts.clear();
        for (size_t i = 0; i < t.length.size(); ++i) pts.push_back({t.length[i], t.energy[i] + bl::molecule(m).energyOffset});
        lengths += pts.size();
    }
    w->Overlay->setChecked(true);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w->plotit->click();
        QCoreApplication::processEvents();
    }
    state.counters["points"] = double(lengths);
    w->unload();
    flush();
}

} // namespace

BENCHMARK(openAndPaint<Metal>)->Name("open/Metal")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(openAndPaint<orbital>)->Name("open/orbital")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(openAndPaint<ml6mos>)->Name("open/ml6mos")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(openAndPaint<spectra>)->Name("open/spectra")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(openAndPaint<coulomb>)->Name("open/coulomb")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(openAndPaint<plotme>)->Name("open/plotme")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(openAndPaint<polar3>)->Name("open/polar3")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(openAndPaint<polar4>)->Name("open/polar4")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(coulombDragStep)->Name("coulomb/drag-step")->Unit(benchmark::kMillisecond);
BENCHMARK(ml6mosRedraw)->Name("ml6mos/sigma-bar")->Unit(benchmark::kMillisecond);
BENCHMARK(spectraGetSpectrum)->Name("spectra/get-spectrum")->Unit(benchmark::kMillisecond);
BENCHMARK(plotmeOverlayAll)->Name("plotme/plot-data-overlay-all")->Unit(benchmark::kMillisecond);
