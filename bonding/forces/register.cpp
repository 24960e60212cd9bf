#include "bonding/forces/coulomb.h"
#include "bonding/forces/plotme.h"
#include "bonding/forces/polarity.h"

namespace zv::bonding {
// Registers the windows on forces between charges and bonds by name; the topic menu
// shows them by name.
void registerForceWindows() {
    coulomb::registerForm(QStringLiteral("coulomb"));
    plotme::registerForm(QStringLiteral("plotme"));
    polar3::registerForm(QStringLiteral("polar3"));
    polar4::registerForm(QStringLiteral("polar4"));
}
} // namespace zv::bonding
