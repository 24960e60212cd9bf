#include "reactions/electrolysis/electrolysis.h"

namespace zv::reactions {
// Registers this folder's windows by name (the reactions topic menu shows them by name).
void registerElectrolysis() { electrolysis::registerForm(); }
} // namespace zv::reactions
