#include "equilibrium/windows/buffers.h"
#include "equilibrium/windows/equi.h"
#include "equilibrium/windows/fescn.h"
#include "equilibrium/windows/lechat.h"
#include "equilibrium/windows/ph.h"
#include "equilibrium/windows/titration.h"

namespace zv::equilibrium {
// Registers the equilibrium windows by name; the topic menu shows them by name.
void registerEquilibriumWindows() {
    equi1::registerForm(QStringLiteral("equi1"));
    equi2::registerForm(QStringLiteral("equi2"));
    fescn1::registerForm(QStringLiteral("fescn1"));
    fescn2::registerForm(QStringLiteral("fescn2"));
    buffer::registerForm(QStringLiteral("buffer"));
    bufsol::registerForm(QStringLiteral("bufsol"));
    titration::registerForm(QStringLiteral("titration"));
    ph::registerForm(QStringLiteral("ph"));
    lechat::registerForm(QStringLiteral("lechat"));
}
} // namespace zv::equilibrium
