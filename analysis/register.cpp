#include "analysis/analysis.h"
#include "analysis/calculation.h"
#include "analysis/combustion.h"
#include "analysis/labtitration.h"

namespace zv::analysis {
// Registers this subsystem's windows by name: the tasks menu opens the hub by name, and
// the window benchmark and the tests open every window directly.
void registerWindows() {
    Analysis::registerForm();
    CandHcombustion::registerForm();
    Ncombustion::registerForm();
    Scombustion::registerForm();
    ClandIcombustion::registerForm();
    CandHcalculation::registerForm();
    Ncalculation::registerForm();
    Scalculation::registerForm();
    ClandIcalculation::registerForm();
    Stitration::registerForm();
    ClandItitration::registerForm();
}
} // namespace zv::analysis
