#include "matter/phases/boltzform.h"
#include "matter/phases/boltzform2.h"
#include "matter/phases/collig.h"
#include "matter/phases/debroglies.h"
#include "matter/phases/dissol.h"
#include "matter/phases/pertab.h"
#include "matter/phases/points.h"

namespace zv::matter {
// Registers this group's windows by name; the menus show them by name.
void registerPhaseWindows() {
    boltzform2::registerForm();
    boltzform::registerForm();
    debroglies::registerForm();
    points::registerForm();
    pertab::registerForm();
    Dissol::registerForm();
    collig::registerForm();
}
} // namespace zv::matter
