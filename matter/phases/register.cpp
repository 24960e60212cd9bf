#include "boltzform.h"
#include "boltzform2.h"
#include "collig.h"
#include "debroglies.h"
#include "dissol.h"
#include "pertab.h"
#include "points.h"

namespace zv::matter {
// Registers this group's windows by name; the menus show them by name.
void registerPhaseWindows() {
    boltzform2::registerForm(QStringLiteral("boltzform2"));
    boltzform::registerForm(QStringLiteral("boltzform"));
    debroglies::registerForm(QStringLiteral("debroglies"));
    points::registerForm(QStringLiteral("points"));
    pertab::registerForm(QStringLiteral("pertab"));
    Dissol::registerForm(QStringLiteral("Dissol"));
    collig::registerForm(QStringLiteral("collig"));
}
} // namespace zv::matter
