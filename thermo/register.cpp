#include "thermo/Gibbs.h"
#include "thermo/bondenrg.h"
#include "thermo/calform.h"
#include "thermo/heattrans.h"
#include "thermo/hess.h"
#include "thermo/sheat1.h"

namespace zv::thermo {
// Registers this subsystem's windows by name (its topic menu shows them by name).
void registerWindows() {
    sheat1::registerForm();
    calform::registerForm();
    bondenrg::registerForm();
    Gibbs::registerForm();
    hess::registerForm();
    heattrans::registerForm();
}
} // namespace zv::thermo
