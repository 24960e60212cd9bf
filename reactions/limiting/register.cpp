#include "reactions/limiting/stn.h"

namespace zv::reactions {
// Registers this folder's windows by name (the reactions topic menu shows them by name).
void registerLimiting() { stn::registerForm(); }
} // namespace zv::reactions
