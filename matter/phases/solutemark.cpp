#include "matter/phases/solutemark.h"
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace zv::matter {

namespace {
// Where the curves meet, the marks stand in one column a pixel or a few apart: KOH's and
// NaCl's on one another at every whole gram of the boiling and freezing points (nearly the
// same particles per gram), and all five at the first additions, where every curve has just
// left the water's value. The + and the dotted diamond of the two that run together keep
// three fifths each stacked there, one over the other; the x, the corners and the ring go to
// the others. Of the ways to give the kit's five marks to the five places, only this one
// keeps every mark in sight after a few, ten and fifty additions of each solute in 100 g of
// water in both experiments, and after one in the dissolution.
constexpr std::array<MarkShape, 5> kShapes = {MarkShape::PlusLine, MarkShape::DottedDiamond, MarkShape::CrossLine,
                                              MarkShape::Corners, MarkShape::Ring};
} // namespace

MarkShape soluteShape(int index) { return kShapes[size_t(std::clamp(index, 0, int(kShapes.size()) - 1))]; }

void drawSoluteRuns(PictureBox* plot, const SoluteRuns& runs, double start, QColor (*colourOf)(int solute)) {
    // The runs by solute, so that the plot shows the same whichever order they came in.
    std::vector<const SoluteRun*> bySolute;
    for (const SoluteRun& r : runs.runs()) bySolute.push_back(&r);
    std::stable_sort(bySolute.begin(), bySolute.end(), [](const SoluteRun* a, const SoluteRun* b) { return a->solute < b->solute; });
    PictureBox::Batch batch(*plot);
    std::vector<std::tuple<int, double, double>> marked;  // solute, grams, value
    for (const SoluteRun* r : bySolute) {
        const QColor colour = colourOf(r->solute);
        SolutePoint from{0, start};
        for (const SolutePoint& p : r->points) {
            plot->line(from.grams, from.value, p.grams, p.value, colour);
            from = p;
            if (SoluteRuns::wholeGram(p) || &p == &r->points.back()) marked.emplace_back(r->solute, p.grams, p.value);
        }
    }
    std::sort(marked.begin(), marked.end());
    std::vector<SeriesMark> marks;
    for (const auto& [solute, grams, value] : marked) marks.push_back({grams, value, soluteShape(solute), colourOf(solute)});
    drawMarksInSight(plot, marks);
}

} // namespace zv::matter
