#pragma once
// The ways out of the organic windows, back to their topic menu.
#include "platform/form.h"

namespace zv::organic {

// Shows and enables the Organic menu, then unloads the lent molecular-weight tool (when
// `tools`), the instruction viewer (when `tools`) and the structure picture window.
// The caller unloads itself afterwards (or is already unloading).
void backToMenu(bool tools);

} // namespace zv::organic
