#include "matter/gases/density.h"
#include "matter/gases/gases.h"
#include "matter/gases/gaslaw.h"
#include "matter/gases/henrys.h"

namespace zv::matter {
// Registers this group's windows by name; the menus show them by name. The gas-laws
// dialog is not in any menu: only its main window opens it.
void registerGasWindows() {
    gaslaw::registerForm();
    henrys::registerForm();
    gases::registerForm();
    Density::registerForm();
}
} // namespace zv::matter
