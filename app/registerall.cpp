#include "app/registerall.h"
#include "shell/picturemenu.h"
#include <QFont>

namespace zv::periodic { void registerWindows(); }
namespace zv::matter { void registerWindows(); }
namespace zv::atomic { void registerWindows(); }
namespace zv::bonding { void registerWindows(); }
namespace zv::viewer { void registerWindows(); }
namespace zv::equilibrium { void registerWindows(); }
namespace zv::reactions { void registerWindows(); }
namespace zv::thermo { void registerWindows(); }
namespace zv::organic { void registerWindows(); }
namespace zv::analysis { void registerWindows(); }
namespace zv::drills { void registerWindows(); }

namespace zv {

void registerAllWindows() {
    shell::registerShellWindows();
    periodic::registerWindows();
    matter::registerWindows();
    atomic::registerWindows();
    bonding::registerWindows();
    viewer::registerWindows();
    equilibrium::registerWindows();
    reactions::registerWindows();
    thermo::registerWindows();
    organic::registerWindows();
    analysis::registerWindows();
    drills::registerWindows();
}

void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

} // namespace zv
