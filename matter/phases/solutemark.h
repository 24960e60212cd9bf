#pragma once
// The mark of a solute's points in the solution experiments, as the plots and the legend
// samples beside the solutes' formulas draw it: the kit's series shape of the solute's place
// in its list.
#include "platform/plotmarks.h"

namespace zv::matter {

inline MarkShape soluteShape(int index) { return seriesShape(index); }

} // namespace zv::matter
