// The molecule viewer: the menu and the whole viewer from creation to the first paint;
// for the largest molecule it holds (105 atoms, 200 bonds) a drag step, a release with
// the depth-sorted sprites, and the load and first drawing of a 100-atom file.
#include "viewer/molecular.h"
#include "viewer/moleculeviewer.h"
#include "shell/menus.h"
#include "bench/benchutil.h"
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace zv::viewer;

using zv::bench::flush;
using zv::bench::loadShowAndPaint;

namespace {
// A tangle of n atoms on a helix, each bonded to the next and, for the bonds past n - 1,
// to the atom three further on: as many bonds as the file allows.
Structure bigMolecule(int n, int bonds) {
    Structure s;
    s.name = QStringLiteral("benchmark");
    s.atomCount = static_cast<int16_t>(n);
    const char* labels[] = {"C", "H", "O", "N", "Cl", "F", "S", "Br"};
    for (int k = 1; k <= n; ++k) {
        s.x[k] = static_cast<float>(4 * std::cos(k * 0.6));
        s.y[k] = static_cast<float>(4 * std::sin(k * 0.6));
        s.z[k] = static_cast<float>(0.15 * k - 7);
        s.label[k] = QString::fromLatin1(labels[k % 8]);
    }
    s.bondCount = static_cast<int16_t>(bonds);
    for (int b = 1; b <= bonds; ++b) {
        const int a = (b - 1) % (n - 3) + 1;
        s.bonds[b] = {static_cast<int16_t>(b % 3 + 1), static_cast<int16_t>(a),
                      static_cast<int16_t>(b < n ? a + 1 : a + 3)};
    }
    return s;
}

MDIForm1* viewerWithBigMolecule() {
    MDIForm1* w = MDIForm1::load();
    if (!w) return nullptr;
    w->show();
    w->model.install(bigMolecule(105, 200));
    w->model.centreMolecule();
    return w;
}

void dragStep(benchmark::State& state) {
    MDIForm1* w = viewerWithBigMolecule();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    w->plot->Form_MouseDown(1, 100, 100);
    int x = 0;
    for (auto _ : state) w->plot->Form_MouseMove(1, 100 + (x++ % 50), 120);
    w->plot->Form_MouseUp(1, 100, 120);
    w->unload();
    flush();
}

void release(benchmark::State& state) {
    MDIForm1* w = viewerWithBigMolecule();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    int x = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w->plot->Form_MouseDown(1, 100, 100);
        w->plot->Form_MouseMove(1, 100 + (x++ % 50), 120);
        state.ResumeTiming();
        w->plot->Form_MouseUp(1, 100, 120);
    }
    w->unload();
    flush();
}

void loadHundredAtoms(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hundred.txt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(writeStructure(bigMolecule(100, 200)));
    f.close();
    MDIForm1* w = MDIForm1::load();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    w->show();
    rotator::openDialog = [path](QWidget*, const QString&, const QString&, const QString&) { return path; };
    for (auto _ : state) {
        w->panel->fileget_Click();
        w->plot->repaint();
    }
    rotator::openDialog = nullptr;
    w->unload();
    flush();
}
} // namespace

BENCHMARK(loadShowAndPaint<molecular>)->Name("open/molecular")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(loadShowAndPaint<MDIForm1>)->Name("open/viewer")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(dragStep)->Name("viewer/drag step 105 atoms 200 bonds")->Unit(benchmark::kMillisecond);
BENCHMARK(release)->Name("viewer/release 105 atoms 200 bonds")->Unit(benchmark::kMillisecond);
BENCHMARK(loadHundredAtoms)->Name("viewer/load and draw 100 atoms")->Unit(benchmark::kMillisecond);
// The bonding menu, built on the same picture menu, for comparison with open/molecular.
BENCHMARK(loadShowAndPaint<zv::shell::molecularOld>)->Name("open/molecularOld")->Unit(benchmark::kMillisecond)->Iterations(20);
