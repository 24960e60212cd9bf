#include "viewer/molecular.h"
#include "viewer/moleculeviewer.h"

namespace zv::viewer {
// Registers this subsystem's windows by name: the menu shows the viewer by name, and the
// exit of the metallic-bonding window shows the menu by name.
void registerWindows() {
    MDIForm1::registerForm();
    molecular::registerForm();
}
} // namespace zv::viewer
