#include "equilibrium/windows/buffers.h"
#include "equilibrium/windows/equi.h"
#include "equilibrium/windows/fescn.h"
#include "equilibrium/windows/lechat.h"
#include "equilibrium/windows/ph.h"
#include "equilibrium/windows/titration.h"

namespace zv::equilibrium {
// Registers the equilibrium windows by name; the topic menu shows them by name.
void registerEquilibriumWindows() {
    equi1::registerForm();
    equi2::registerForm();
    fescn1::registerForm();
    fescn2::registerForm();
    buffer::registerForm();
    bufsol::registerForm();
    titration::registerForm();
    ph::registerForm();
    lechat::registerForm();
}
} // namespace zv::equilibrium
