#include "drills/balancing.h"
#include "drills/diman.h"
#include "drills/ionizer.h"
#include "drills/oxprog.h"
#include "drills/sigfigs.h"
#include "drills/solutions.h"

namespace zv::drills {
// Registers this subsystem's windows by name (its topic menu shows them by name).
void registerWindows() {
    eqbal1::registerForm(QStringLiteral("eqbal1"));
    eqbal2::registerForm(QStringLiteral("eqbal2"));
    eqbal3::registerForm(QStringLiteral("eqbal3"));
    ionizer::registerForm(QStringLiteral("ionizer"));
    oxprog::registerForm(QStringLiteral("oxprog"));
    sigfigs::registerForm(QStringLiteral("sigfigs"));
    Solutions::registerForm(QStringLiteral("Solutions"));
    molarity::registerForm(QStringLiteral("molarity"));
    diman::registerForm(QStringLiteral("diman"));
    quiz::registerForm(QStringLiteral("quiz"));
}
} // namespace zv::drills
