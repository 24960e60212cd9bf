#include "reactions/ecell/ecell.h"

namespace zv::reactions {
// Registers this folder's windows by name (the reactions topic menu shows them by name).
void registerEcell() { ecell::registerForm(); }
} // namespace zv::reactions
