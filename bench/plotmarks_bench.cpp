// drawSeries on the most a window's plot holds: a gas graph a student has swept from end to
// end along the temperature bar for every gas under every model, forty lines of 351 points
// on a plot 152 by 160 pixels, five models' lines of one gas lying close where the gas is
// thin. The handler that adds a point draws them all again, so this is most of its time.
#include "platform/plotmarks.h"
#include <QApplication>
#include <QColor>
#include <benchmark/benchmark.h>

using namespace zv;

namespace {

std::vector<PlotSeries> everyGasUnderEveryModel() {
    const QColor modelColours[] = {Qt::black, Qt::red, Qt::blue, Qt::darkGreen, Qt::magenta};
    std::vector<PlotSeries> series;
    for (int gas = 0; gas < 8; ++gas)
        for (int model = 0; model < 5; ++model) {
            PlotSeries s{{}, kSeriesShapes[model], modelColours[model]};
            // Pressure against temperature at one volume: near the ideal line, each gas and
            // model a little off it, more so where it is cold.
            for (int t = 150; t <= 500; ++t)
                s.points.emplace_back(t, 0.0821 * t * (1.0 - (gas * 0.004 + model * 0.002) * 300.0 / t));
            series.push_back(std::move(s));
        }
    series.back().markFirst.push_back(series.back().points.size() - 1);
    return series;
}

void BM_DrawSeriesEveryGasUnderEveryModel(benchmark::State& state) {
    PictureBox plot(nullptr, true);
    plot.resize(154, 162);
    plot.setScale(150, 42, 500, 0);
    const std::vector<PlotSeries> series = everyGasUnderEveryModel();
    for (auto _ : state) {
        plot.clear();
        drawSeries(&plot, series);
    }
    state.counters["marks"] = double(plot.plottedMarks().size());
}

} // namespace

BENCHMARK(BM_DrawSeriesEveryGasUnderEveryModel)->Unit(benchmark::kMicrosecond);
