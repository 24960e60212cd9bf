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
// calls TopicWindow::Form_Unload (or exitToMenu()).
#include "platform/form.h"
#include "shell/menuareas.h"
#include "shell/shared.h"

namespace zv::shell {

template <class T, class Base = Form>
class TopicWindow : public FormT<T, Base> {
public:
    using FormT<T, Base>::FormT;

    // The topic menu this window goes back to.
    static QString menu() { return QString::fromLatin1(menuOpening(T::kName)); }

    void Form_Unload(bool&) override { exitToMenu(); }

protected:
    // The Tools menu: the instructions `instructionText` under `title`, the lent tools, and
    // Exit, which closes the window (and so goes back to the menu).
    ToolsMenu addTools(const QString& instructionText, const QString& title) {
        return addToolsMenu(this, instructionText, title, [this] { this->unload(); });
    }
    // Back to the menu: enable it, close the instructions and this window.
    void exitToMenu() { shell::exitToMenu(this, menu()); }
};

} // namespace zv::shell
