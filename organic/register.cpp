#include "organic/conanal.h"
#include "organic/heat.h"
#include "organic/huckel.h"
#include "organic/markov.h"
#include "organic/molstruct.h"
#include "organic/organicph.h"
#include "organic/orgbp.h"

namespace zv::organic {
// Registers this subsystem's windows by name (its topic menu shows them by name).
void registerWindows() {
    molstruct::registerForm();
    huckel::registerForm();
    Organicph::registerForm();
    orgbp::registerForm();
    heat::registerForm();
    conanal::registerForm();
    markov::registerForm();
}
} // namespace zv::organic
