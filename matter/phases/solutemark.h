#pragma once
// How the solution experiments plot their additions, one way for the dissolution's
// temperatures and the boiling and freezing points alike: each solute in one colour and one
// mark, in every plot and in the legend beside its formula.
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "matter/phases/model/solutemodel.h"
#include <QColor>

namespace zv::matter {

// The mark of the solute in the place `index` of the options (0 KOH, 1 NaCl, 2 NH4NO3, then
// each experiment's own two), the same in both experiments.
MarkShape soluteShape(int index);

// Draws every run on `plot`, over what it shows (a cleared plot and its ticks), with the kit's
// drawSeries: each run a line a pixel wide in its solute's colour from `start` (the value with
// no solute in) at no mass through its points, and its solute's mark at its latest point,
// where the curve has got to, and at every whole gram, where a student reads the curves off,
// unless that stands within a mark of the latest. The additions themselves stand some 3
// pixels apart, closer than marks can be told apart. The marks are drawn in the order that
// keeps each most in sight where the curves meet; the plot is the same whichever order the
// solutes were added in.
void drawSoluteRuns(PictureBox* plot, const SoluteRuns& runs, double start, QColor (*colourOf)(int solute));

} // namespace zv::matter
