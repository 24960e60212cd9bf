// Redraw of the periodic table's property plots: the plot against atomic number, against
// period for a group and against group for a period, each through to a repaint.
#include "shell/periodic/table/periodic.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {
using Table = zv::periodic::periodic;

Table* table() {
    Table* w = Table::show();
    if (w) QCoreApplication::processEvents();
    return w;
}

void BM_PlotAgainstAtomicNumber(benchmark::State& state) {
    Table* w = table();
    if (!w) { state.SkipWithError("periodic table could not be opened"); return; }
    for (auto _ : state) {
        w->plotAgainstAtomicNumber(zv::periodic::AtomicItem::Atwgt);
        w->plot->repaint();
    }
    w->plot_Click();
}
BENCHMARK(BM_PlotAgainstAtomicNumber)->Unit(benchmark::kMillisecond);

void BM_PlotAgainstPeriod(benchmark::State& state) {
    Table* w = table();
    if (!w) { state.SkipWithError("periodic table could not be opened"); return; }
    int i = 0;
    for (auto _ : state) {
        w->grppropselect_Click(i % 2 ? 1 : 6);   // another property each time: cleared, then drawn
        w->dispatchPeriodGraph(i % 2 ? 18 : 1);
        w->plot->repaint();
        w->plot_Click();
        ++i;
    }
}
BENCHMARK(BM_PlotAgainstPeriod)->Unit(benchmark::kMillisecond);

void BM_PlotAgainstGroup(benchmark::State& state) {
    Table* w = table();
    if (!w) { state.SkipWithError("periodic table could not be opened"); return; }
    int i = 0;
    for (auto _ : state) {
        w->propselect_Click(i % 2 ? 1 : 2);   // another property each time: cleared, then drawn
        w->dispatchGroupGraph(6);
        w->plot->repaint();
        w->plot_Click();
        ++i;
    }
}
BENCHMARK(BM_PlotAgainstGroup)->Unit(benchmark::kMillisecond);
} // namespace
