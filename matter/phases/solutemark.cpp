#include "matter/phases/solutemark.h"
#include <algorithm>
#include <array>
#include <vector>

namespace zv::matter {

namespace {
// Where the curves meet, the marks stand in one column a pixel or a few apart: KOH's and
// NaCl's on one another at every whole gram of the boiling and freezing points (nearly the
// same particles per gram), and all five at their latest points, where every curve has just
// left the water's value. The + and the dotted diamond of the two that run together keep
// three fifths each stacked there, one over the other; the x, the corners and the ring go to
// the others. No place carries the marks of more than three solutes: where more would stand
// within 2 pixels (the first whole gram, the latest points), the kit's drawSeries leaves a
// whole gram's mark to the others or sets a latest one a tenth of a gram back along its line.
// So after every count of additions from 1 to 50 of each solute, in 100 g and in 500 g of
// water, every mark in both experiments keeps three fifths of itself, but for one on the very
// pixel of another solute's point (KOH's and NaCl's after one addition on the freezing graph
// in 100 g, KOH's and H2SO4's in the dissolution in 500 g), where no two marks can both show.
constexpr std::array<MarkShape, 5> kShapes = {MarkShape::PlusLine, MarkShape::DottedDiamond, MarkShape::CrossLine,
                                              MarkShape::Corners, MarkShape::Ring};
} // namespace

MarkShape soluteShape(int index) { return kShapes[size_t(std::clamp(index, 0, int(kShapes.size()) - 1))]; }

void drawSoluteRuns(PictureBox* plot, const SoluteRuns& runs, double start, QColor (*colourOf)(int solute)) {
    // The runs by solute, so that the plot shows the same whichever order they came in.
    std::vector<const SoluteRun*> bySolute;
    for (const SoluteRun& r : runs.runs()) bySolute.push_back(&r);
    std::stable_sort(bySolute.begin(), bySolute.end(), [](const SoluteRun* a, const SoluteRun* b) { return a->solute < b->solute; });
    std::vector<PlotSeries> series;
    for (const SoluteRun* r : bySolute) {
        PlotSeries s{{QPointF(0, start)}, soluteShape(r->solute), colourOf(r->solute)};
        for (const SolutePoint& p : r->points) {
            if (SoluteRuns::wholeGram(p) || &p == &r->points.back()) s.markOnly.push_back(s.points.size());
            s.points.emplace_back(p.grams, p.value);
        }
        if (!r->points.empty()) s.markFirst.push_back(s.points.size() - 1);
        series.push_back(std::move(s));
    }
    drawSeries(plot, series);
}

} // namespace zv::matter
