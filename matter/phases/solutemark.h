#pragma once
// The mark of a solute's points in the solution experiments, as the plots and the legend
// samples beside the solutes' formulas draw it: the kit's series shape of the solute's place
// in its list.
#include "platform/plotmarks.h"

namespace zv::matter {

inline MarkShape soluteShape(int index) { return seriesShape(index); }

// The dissolution plot's marks: KOH, NaOH and H2SO4 rise at nearly the same rate, so their
// marks stand on one another or a pixel or two apart at every whole gram, and the two that
// cool the water meet them at the first grams; each solute takes the shape that keeps most
// in sight where those meet (the corners, the + and the dotted diamond for the three close
// ones, the x and the ring for the two others).
inline MarkShape dissolShape(int index) {
    static constexpr int kShapeOf[] = {4, 1, 3, 0, 2};  // KOH, NaCl, NH4NO3, NaOH, H2SO4
    return seriesShape(index >= 0 && index < 5 ? kShapeOf[index] : 0);
}

} // namespace zv::matter
