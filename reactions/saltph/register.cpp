#include "reactions/saltph/saltph.h"

namespace zv::reactions {
// Registers this folder's windows by name (the reactions topic menu shows them by name).
void registerSaltph() { saltph::registerForm(); }
} // namespace zv::reactions
