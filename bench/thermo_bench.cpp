// The thermochemistry windows: each window opened to its first paint, and each handler
// (bar, option, tick, spin, ignition, add and delete on a full summary) recomputed and
// repainted; the Hess's-law load of two 101-entry tables with both lists filled.
#include "thermo/Gibbs.h"
#include "thermo/bondenrg.h"
#include "thermo/calform.h"
#include "core/datapaths.h"
#include "thermo/heattrans.h"
#include "thermo/hess.h"
#include "thermo/sheat1.h"
#include "bench/benchutil.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zv;
using namespace zv::thermo;

using zv::bench::flush;
using zv::bench::eachHandler;
using zv::bench::openAndPaint;

namespace {

void BM_SpecificHeatOpen(benchmark::State& s) { openAndPaint<sheat1>(s); }
void BM_CalorimeterOpen(benchmark::State& s) { openAndPaint<calform>(s); }
void BM_GibbsOpen(benchmark::State& s) { openAndPaint<Gibbs>(s); }
void BM_BondEnergyOpen(benchmark::State& s) { openAndPaint<bondenrg>(s); }
void BM_HessOpen(benchmark::State& s) { openAndPaint<hess>(s); }
void BM_HeatTransferOpen(benchmark::State& s) { openAndPaint<heattrans>(s); }

void BM_SpecificHeatFlameBar(benchmark::State& s) {
    eachHandler<sheat1>(s, [](sheat1* w, int n) { w->flamet->setValue(n % 2 ? 2 : 4); });
}
void BM_SpecificHeatMassOption(benchmark::State& s) {
    eachHandler<sheat1>(s, [](sheat1* w, int n) { (n % 2 ? w->Option3 : w->Option4)->setValue(true); });
}
void BM_SpecificHeatTick(benchmark::State& s) {
    eachHandler<sheat1>(s, [](sheat1* w, int) {
        if (!w->heat->isEnabled()) w->reset_Click();
        if (w->heat->isEnabled()) w->heat_Click();
        w->Timer1_Timer();
    });
}
void BM_CalorimeterIgnite(benchmark::State& s) {
    eachHandler<calform>(s, [](calform* w, int) { w->ignite_Click(); });
}
void BM_CalorimeterMassBar(benchmark::State& s) {
    eachHandler<calform>(s, [](calform* w, int n) { w->VScroll1->setValue(n % 2 ? 250 : 255); });
}
void BM_GibbsTemperatureBar(benchmark::State& s) {
    eachHandler<Gibbs>(s, [](Gibbs* w, int n) { w->Vstemp->setValue(300 + n % 1000); });
}
void BM_GibbsReactionOption(benchmark::State& s) {
    eachHandler<Gibbs>(s, [](Gibbs* w, int n) { w->Option3D[static_cast<size_t>(n % 5)]->setValue(true); });
}
void BM_BondEnergyBar(benchmark::State& s) {
    eachHandler<bondenrg>(s, [](bondenrg* w, int n) { w->totbenrg->setValue(n % 2 ? 10 : 500); });
}
void BM_HeatTransferSpin(benchmark::State& s) {
    eachHandler<heattrans>(s, [](heattrans* w, int n) {
        if (!w->state.controllerFull) w->object_Click(0);
        if (n % 2) w->deltaT_SpinUp(); else w->deltaT_SpinDown();
    });
}
void BM_HeatTransferSendAndEmpty(benchmark::State& s) {
    eachHandler<heattrans>(s, [](heattrans* w, int n) {
        const int k = n % 7;
        if (k == 6) { w->empty_Click(); return; }
        w->object_Click(k);
        w->send_Click();
    });
}

// Add or delete with 101 lines in the summary.
void BM_HessAddDeleteFull(benchmark::State& s) {
    eachHandler<hess>(s, [](hess* w, int n) {
        while (w->summary->count() < 100) { w->reactions->setCurrentRow(0); w->addfor_Click(); }
        if (n % 2 == 0) {
            w->reverse->setCurrentRow(n % w->reverse->count());
            w->addrev_Click();           // the 101st line
        } else {
            w->summary->setCurrentRow(50);
            w->del_Click();
        }
    });
}

// A data folder with 101 labels and 101 records of five species a side.
struct FullTables {
    QTemporaryDir dir;
    QString saved = dataRoot();
    FullTables() {
        QDir(dir.path()).mkpath(QStringLiteral("dtxt"));
        QFile l(dir.path() + QStringLiteral("/dtxt/labels.txt"));
        l.open(QIODevice::WriteOnly);
        for (int i = 0; i <= 100; ++i) l.write(QStringLiteral("%1,\"X%1O%2\"\n").arg(i).arg(i % 7 + 1).toLatin1());
        l.close();
        QFile r(dir.path() + QStringLiteral("/dtxt/reaction.txt"));
        r.open(QIODevice::WriteOnly);
        for (int i = 0; i <= 100; ++i) {
            QString line = QStringLiteral("%1, 5").arg(-100.25 - i);
            for (int k = 0; k < 5; ++k) line += QStringLiteral(", %1, %2").arg(0.5 * (k + 1)).arg((i + k) % 101);
            line += QStringLiteral(", 5");
            for (int k = 0; k < 5; ++k) line += QStringLiteral(", -%1, %2").arg(k + 1).arg((i + 50 + k) % 101);
            r.write(line.toLatin1() + '\n');
        }
        r.close();
        QDir(dir.path()).mkpath(QStringLiteral("ZVinst"));
        setDataRoot(dir.path());
    }
    ~FullTables() { setDataRoot(saved); }
};

void BM_HessLoadFullTables(benchmark::State& s) {
    FullTables tables;
    for (auto _ : s) {
        hess* w = hess::load();
        if (!w || w->reactions->count() != 101) { s.SkipWithError("tables not loaded"); break; }
        s.PauseTiming();
        w->unload();
        flush();
        s.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_SpecificHeatOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CalorimeterOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_GibbsOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BondEnergyOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HessOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HeatTransferOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SpecificHeatFlameBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpecificHeatMassOption)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpecificHeatTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalorimeterIgnite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalorimeterMassBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GibbsTemperatureBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GibbsReactionOption)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BondEnergyBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeatTransferSpin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeatTransferSendAndEmpty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HessAddDeleteFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HessLoadFullTables)->Unit(benchmark::kMillisecond)->Iterations(20);
