#include "reactions/rates/rates.h"

namespace zv::reactions {
// Registers this folder's windows by name (the reactions topic menu shows them by name).
void registerRates() { rates::registerForm(); }
} // namespace zv::reactions
