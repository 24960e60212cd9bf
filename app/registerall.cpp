/*
 * Gathers the registration of every window group of the program into one call. The shell's windows
 * are registered first, then each subject area's windows through its own registerWindows, declared
 * at the top of this file rather than in a shared header.
 */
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

// main calls this before its first Forms::show, so the main menu and every window the menus open
// can be found by name.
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

} // namespace zv
