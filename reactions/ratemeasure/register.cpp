#include "reactions/ratemeasure/rates1.h"

namespace zv::reactions {
// Registers this folder's windows by name (the reactions topic menu shows them by name).
void registerRatemeasure() { rates1::registerForm(); }
} // namespace zv::reactions
