#include "drills/balancing.h"
#include "drills/diman.h"
#include "drills/ionizer.h"
#include "drills/oxprog.h"
#include "drills/sigfigs.h"
#include "drills/solutions.h"

namespace zv::drills {
// Registers this subsystem's windows by name (its topic menu shows them by name).
void registerWindows() {
    eqbal1::registerForm();
    eqbal2::registerForm();
    eqbal3::registerForm();
    ionizer::registerForm();
    oxprog::registerForm();
    sigfigs::registerForm();
    Solutions::registerForm();
    molarity::registerForm();
    diman::registerForm();
    quiz::registerForm();
}
} // namespace zv::drills
