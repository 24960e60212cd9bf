#include "atomic/orbitals/aufbau.h"
#include "atomic/orbitals/haaform.h"
#include "atomic/orbitals/orbenergy.h"
#include "atomic/orbitals/orbview.h"
#include "atomic/orbitals/qnumbers.h"

namespace zv::atomic {
// Registers this group's windows by name; the menus show them by name.
void registerOrbitalWindows() {
    aufbau::registerForm();
    orbenergy::registerForm();
    qnumbers::registerForm();
    haaform::registerForm();
    orbview::registerForm();
}
} // namespace zv::atomic
