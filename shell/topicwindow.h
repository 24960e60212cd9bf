#pragma once
// The base of a topic window: a window that a row of a topic menu opens. It knows its menu
// from the menus' table (shell/menuareas.h: the menu a row of which opens its kName),
// builds the Tools menu every topic window carries, and on closing goes back to that menu:
// the menu is enabled again and the instructions close with the window.
//
//   class henrys : public shell::TopicWindow<henrys> {
//       static constexpr const char* kName = "henrys";   // the name the menu row opens
//       ...
//   };
//   henrys::henrys() { tools = addTools("ZVinst\\henrys.txt", "Henry's Law"); }
//
// A window with more to do when it closes overrides Form_Unload, does its own part, then
// calls TopicWindow::Form_Unload (or exitToMenu()). A window whose menu is shown again, not
// only enabled, exits with exitToMenu(MenuOnExit::Show).
//
// A window that no menu row opens (it is reached from another topic window) names that
// window, and goes back to its menu:
//   static constexpr const char* kMenuOf = "eqbal1";
#include "platform/form.h"
#include "shell/menuareas.h"
#include "shell/shared.h"

namespace zv::shell {

template <class T, class Base = Form>
class TopicWindow : public FormT<T, Base> {
public:
    using FormT<T, Base>::FormT;

    // The topic menu this window goes back to.
    static QString menu() {
        if constexpr (requires { T::kMenuOf; })
            return QString::fromLatin1(menuOpening(T::kMenuOf));
        else
            return QString::fromLatin1(menuOpening(T::kName));
    }

    void Form_Unload(bool&) override { exitToMenu(); }

protected:
    // The Tools menu: the instructions `instructionText` under `title`, the lent tools, and
    // Exit, which closes the window (and so goes back to the menu).
    ToolsMenu addTools(const QString& instructionText, const QString& title) {
        return addToolsMenu(this, instructionText, title, [this] { this->unload(); });
    }
    // Back to the menu: enable (or show) it, close the instructions and this window.
    void exitToMenu(MenuOnExit how = MenuOnExit::Enable) { shell::exitToMenu(this, menu(), how); }
    // Only the menu's part of the way back, for a close that leaves the instructions open.
    void bringBackMenu(MenuOnExit how = MenuOnExit::Enable) { shell::bringBackMenu(menu(), how); }
};

} // namespace zv::shell
