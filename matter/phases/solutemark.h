#pragma once
// The mark of a solute's points in the solution experiments, as the plots and the legend
// samples beside the solutes' formulas draw it.
#include "matter/phases/model/solutemodel.h"
#include "platform/plotmarks.h"

namespace zv::matter {

inline MarkShape markOf(SoluteMark m) {
    switch (m) {
    case SoluteMark::Cross: return MarkShape::Cross;
    case SoluteMark::Diamond: return MarkShape::Diamond;
    case SoluteMark::OpenSquare: return MarkShape::OpenSquare;
    case SoluteMark::Triangle: return MarkShape::Triangle;
    case SoluteMark::Plus: return MarkShape::Plus;
    case SoluteMark::Disc: break;
    }
    return MarkShape::Disc;
}

} // namespace zv::matter
