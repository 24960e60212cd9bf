#include "reactions/netionic/netion.h"
#include "reactions/netionic/solutable.h"

namespace zv::reactions {
// Registers this folder's windows by name (the reactions topic menu shows them by name).
void registerNetionic() {
    netion::registerForm();
    solutable::registerForm();
}
} // namespace zv::reactions
