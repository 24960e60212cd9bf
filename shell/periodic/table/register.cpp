#include "shell/periodic/table/periodic.h"

namespace zv::periodic {
// Registers this group's windows by name; the menus show them by name.
void registerTableWindows() { periodic::registerForm(); }
} // namespace zv::periodic
