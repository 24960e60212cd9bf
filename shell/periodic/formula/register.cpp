#include "shell/periodic/formula/molweight.h"
#include "shell/periodic/formula/units.h"

namespace zv::periodic {
// Registers this group's windows by name; the menus show them by name.
void registerFormulaWindows() {
    molweight::registerForm();
    units::registerForm();
}
} // namespace zv::periodic
