// Quindo: drawing a full graph, opening a full file, and the program's start.
#include "core/datapaths.h"
#include "platform/messages.h"
#include "plotter/plotform.h"
#include "plotter/xyin.h"
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace quindo;

namespace {

xyin* fullWindow() {
    xyin* w = Main();
    for (int r = 0; r < 200; ++r) {
        w->setCellText(r, 1, QString::number(r * 0.05, 'g', 6));
        w->setCellText(r, 2, QString::number(3 + 2 * std::sin(r * 0.1) + r * 0.01, 'g', 6));
    }
    w->txtplotlabels[0]->setText("time (s)");
    w->txtplotlabels[1]->setText("absorbance");
    w->txtplotlabels[2]->setText("Two hundred points");
    w->lpoints->setChecked(true);
    w->mnugrid->setChecked(true);
    w->lsq->setChecked(true);
    w->chkplot->setEnabled(true);
    w->chkplot->setValue(1);
    return w;
}

void closeAll() {
    // The benchmark's points are not kept: the question whether to save them answers No.
    zv::setMessageHook([](const zv::ShownMessage&) { return zv::MessageAnswer::No; });
    if (xyin* w = xyin::existing()) w->unload();
    plotform::unloadIfLoaded();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    zv::setMessageHook(nullptr);
}

// plot() of 200 points with markers, connecting lines, grid lines and the fitted line.
void BM_Plot200(benchmark::State& state) {
    xyin* w = fullWindow();
    for (auto _ : state) w->plot();
    closeAll();
}
BENCHMARK(BM_Plot200)->Unit(benchmark::kMillisecond);

// Open File of a 200-point file, from the chosen name to the graph drawn.
void BM_OpenFile200(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("full.dat");
    xyin* w = fullWindow();
    w->fileDialogHook = [&](bool save, const QString&) { return path; };
    w->mnusave_Click();
    w->newfile_Click();
    w->chkplot->setEnabled(true);
    w->chkplot->setValue(1);
    for (auto _ : state) {
        w->mnuload_Click();
        if (w->data.pointCount != 200) state.SkipWithError("the file was not read");
    }
    xyin::fileDialogHook = nullptr;
    closeAll();
}
BENCHMARK(BM_OpenFile200)->Unit(benchmark::kMillisecond);

// The data window created, shown and painted.
void BM_DataWindowFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        xyin* w = Main();
        w->repaint();
        state.PauseTiming();
        closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DataWindowFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

// The quindo program from its start to its data window painted (and left at once).
void BM_QuindoStart(benchmark::State& state) {
    const QString program = zv::besideExecutable(QStringLiteral("quindo"));
    if (!QFileInfo(program).isExecutable()) {
        state.SkipWithError("quindo is not built beside the benchmark");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZV_EXIT_AFTER_FIRST_PAINT", "1");
    if (!env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, {});
        if (!p.waitForFinished(10000) || p.exitCode() != 0) {
            state.SkipWithError("quindo did not start and leave");
            break;
        }
    }
}
BENCHMARK(BM_QuindoStart)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
