#include "analysis/analysis.h"
#include "analysis/calculation.h"
#include "analysis/combustion.h"
#include "analysis/labtitration.h"

namespace zv::analysis {
// Registers this subsystem's windows by name: the tasks menu opens the hub by name, and
// the window benchmark and the tests open every window directly.
void registerWindows() {
    Analysis::registerForm(QStringLiteral("Analysis"));
    CandHcombustion::registerForm(QStringLiteral("CandHcombustion"));
    Ncombustion::registerForm(QStringLiteral("Ncombustion"));
    Scombustion::registerForm(QStringLiteral("Scombustion"));
    ClandIcombustion::registerForm(QStringLiteral("ClandIcombustion"));
    CandHcalculation::registerForm(QStringLiteral("CandHcalculation"));
    Ncalculation::registerForm(QStringLiteral("Ncalculation"));
    Scalculation::registerForm(QStringLiteral("Scalculation"));
    ClandIcalculation::registerForm(QStringLiteral("ClandIcalculation"));
    Stitration::registerForm(QStringLiteral("Stitration"));
    ClandItitration::registerForm(QStringLiteral("ClandItitration"));
}
} // namespace zv::analysis
