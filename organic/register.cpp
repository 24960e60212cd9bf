#include "conanal.h"
#include "heat.h"
#include "huckel.h"
#include "markov.h"
#include "molstruct.h"
#include "organicph.h"
#include "orgbp.h"

namespace zv::organic {
// Registers this subsystem's windows by name (its topic menu shows them by name).
void registerWindows() {
    molstruct::registerForm(QStringLiteral("molstruct"));
    huckel::registerForm(QStringLiteral("huckel"));
    Organicph::registerForm(QStringLiteral("Organicph"));
    orgbp::registerForm(QStringLiteral("orgbp"));
    heat::registerForm(QStringLiteral("heat"));
    conanal::registerForm(QStringLiteral("conanal"));
    markov::registerForm(QStringLiteral("markov"));
}
} // namespace zv::organic
