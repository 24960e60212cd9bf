#include "bonding/metals/metal.h"
#include "bonding/metals/ml6mos.h"
#include "bonding/metals/orbital.h"
#include "bonding/metals/spectra.h"

namespace zv::bonding {
// Registers the windows on transition metals and metals by name; the topic menu shows them by name.
void registerMetalWindows() {
    Metal::registerForm();
    orbital::registerForm();
    ml6mos::registerForm();
    spectra::registerForm();
}
} // namespace zv::bonding
