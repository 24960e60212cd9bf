#include "bonding/forces/coulomb.h"
#include "bonding/forces/plotme.h"
#include "bonding/forces/polarity.h"

namespace zv::bonding {
// Registers the windows on forces between charges and bonds by name; the topic menu
// shows them by name.
void registerForceWindows() {
    coulomb::registerForm();
    plotme::registerForm();
    polar3::registerForm();
    polar4::registerForm();
}
} // namespace zv::bonding
