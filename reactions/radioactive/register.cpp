#include "reactions/radioactive/radioact.h"

namespace zv::reactions {
// Registers this folder's windows by name (the reactions topic menu shows them by name).
void registerRadioactive() { radioact::registerForm(); }
} // namespace zv::reactions
