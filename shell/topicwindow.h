#pragma once
// The base of a topic window: a window that a row of a topic menu opens. It knows its menu
// from the menus' table (shell/menuareas.h: the menu a row of which opens its kName),
// builds the Tools menu every topic window carries, and on closing goes back to that menu:
// the menu is enabled again and the instructions close with the window.
//
//   class henrys : public shell::TopicWindow<henrys> {
//       static constexpr const char* kName = "henrys";         // the name the menu row opens
//       static constexpr bool kShowsMenu = true;               // settings, below
//       static constexpr const char* kClosesTool = "molweight";
//       ...
//   };
//   henrys::henrys() { tools = addTools("ZVinst\\henrys.txt", "Henry's Law"); }
//
// Every close, by the Tools menu's Exit or by the window manager, runs Form_Unload, and the
// base's Form_Unload is the way back, the whole of it: the menus shown or enabled, the lent
// tool and the instructions closed, a lent tool's return to its lender. A window with more
// to do when it closes (a window of its own to close, a timer to stop) overrides
// Form_Unload, does its part, then calls TopicWindow::Form_Unload; without that call its
// menu stays disabled. Exit is exitToMenu(), the same close, told apart where a setting
// says so. No window does any of the way back by hand: it states its settings.
//
// Settings. A window states those it needs in its public section; each is off unless
// stated, and only the base reads them:
//
//   static constexpr bool kShowsMenu = true;
//     The way back shows the menu (loading it when it is closed, raising it) as well as
//     enabling it. For a window whose design shows its menu on leaving; the others only
//     enable it, as it stayed open, disabled, underneath.
//   static constexpr bool kShowsMenuOnExit = true;
//     Exit shows the menu; a close by the window manager only enables it.
//   static constexpr auto kKeepsInstructions = KeepInstructions::OnClose;
//     Closing the window by the window manager leaves the instruction viewer open; Exit
//     still closes it. For a window whose design unloads the viewer in its Exit item only.
//   static constexpr auto kKeepsInstructions = KeepInstructions::Always;
//     Every close, Exit as well, leaves the viewer open. For a window whose design never
//     unloads it.
//   static constexpr const char* kClosesTool = "molweight";
//     The lent tool ("periodic" or "molweight") closes with the instruction viewer (every
//     close, or Exit only, as kKeepsInstructions says), whichever window lent it: it goes
//     back to its lender as its own close does. The tool closes before the viewer.
//   static constexpr const char* kMenuOf = "eqbal1";
//     The window goes back to the menu of that window, not to the one a row of which opens
//     it. For a window that no menu row opens (it is reached from another topic window),
//     and for the molecule viewer, which goes back to the bonding menu.
//   static constexpr WayOn kWayOn{"MDIForm1", WayOn::ByExit};
//     The window leads on to the menu that opens that window as well as going back to its
//     own: Exit shows and enables that menu first, and its own menu then comes over it.
//   static constexpr WayOn kWayOn{"MDIForm1", WayOn::ByEveryClose};
//     Every close shows that menu over its own (it is shown, not enabled); where the build
//     has no such menu, the window's own menu is shown in its place.
//   static constexpr bool kResetsReturn = true;
//     Every close first sets returnForm (shell/shared.h) back to the main menu, so that a
//     tool lent from here and still open goes back to the main menu.
//   static constexpr bool kLentTool = true;
//     A tool that windows lend (the periodic table, the molecular weight): every close
//     shows and enables the window that lent it and closes the instructions
//     (closeToReturnForm, shell/shared.h), in place of the way back to a menu.
//   static constexpr bool kExitEnablesMenu = true;
//     With kLentTool: Exit also enables the tool's own menu after its return (the
//     molecular weight, whose Exit wakes the tools menu whichever window lent it).
#include "platform/form.h"
#include "shell/menuareas.h"
#include "shell/shared.h"
#include <QString>

class QAction;
class QMenu;

namespace zv::shell {

// The Tools menu every topic window carries: instructions, periodic table, molecular
// weight, and Exit.
struct ToolsMenu {
    QMenu* menu = nullptr;
    QAction* instruct = nullptr;
    QAction* periodictable = nullptr;
    QAction* molecularweight = nullptr;
    QAction* mnuExit = nullptr;
};

// Which closes of a window leave the instruction viewer open (kKeepsInstructions).
enum class KeepInstructions { Never, OnClose, Always };

// The menu a window leads on to (kWayOn): that of `window`, shown by Exit or by every close.
struct WayOn {
    enum Shown { ByExit, ByEveryClose };
    const char* window;
    Shown shown;
};

// A window's way back, as its settings state it (above).
struct WayBack {
    QString menu;                  // the topic menu it goes back to; "" for none
    bool showsMenu = false;        // kShowsMenu
    bool showsMenuOnExit = false;  // kShowsMenuOnExit
    KeepInstructions keepsInstructions = KeepInstructions::Never;
    QString closesTool;            // kClosesTool; "" for none
    bool resetsReturn = false;     // kResetsReturn
    bool lentTool = false;         // kLentTool
    bool exitEnablesMenu = false;  // kExitEnablesMenu
    QString wayOn;                 // the menu of kWayOn; "" for none
    WayOn::Shown wayOnShown = WayOn::ByExit;
};

// What every topic window shares, whatever its class: TopicWindow<T> below builds it from
// T's settings.
class TopicForm : public Form {
public:
    TopicForm(const QString& name, WayBack way);

    const WayBack& wayBack() const { return m_way; }
    // The menu this window leads on to (kWayOn), or "" when it leads nowhere or the menu is
    // not part of this build.
    QString wayOnMenu() const;
    // The Tools menu that addTools built (the tests trigger its items as a student does).
    const ToolsMenu& toolsMenu() const { return m_tools; }

    // The Tools menu: the instructions `instructionText` under `title`, the lent tools, and
    // Exit, which runs exitToMenu(). Public, so that the controls several windows share (the
    // polarity and balancing panels) build it for their window in its place among the menus.
    ToolsMenu addTools(const QString& instructionText, const QString& title);

    // The way back, run by every close, as the settings above state it.
    void Form_Unload(bool& cancel) override;

    // Exit: closes this window, so that its way back runs as an Exit's. Nothing closes when
    // the window refuses to (its Form_Unload cancels).
    void exitToMenu();

    // Closes this window for `other`, which takes its place (a drill of the same set): the
    // way back does not run, unless `other` cannot be opened, when its menu takes the
    // student back.
    void switchTo(const QString& other);

private:
    // The menu step of the way back: the menu shown or enabled, the way on shown.
    void backToMenu(bool byExit);

    WayBack m_way;
    ToolsMenu m_tools;
    bool m_exiting = false;    // the close running is an Exit
    bool m_switching = false;  // the close running is a switch to another window
};

template <class T>
class TopicWindow : public FormT<T, TopicForm> {
public:
    TopicWindow() : FormT<T, TopicForm>(way()) {}

    // The topic menu this window goes back to.
    static QString menu() {
        if constexpr (requires { T::kMenuOf; })
            return QString::fromLatin1(menuOpening(T::kMenuOf));
        else
            return QString::fromLatin1(menuOpening(T::kName));
    }

    // The way back that T's settings state.
    static WayBack way() {
        WayBack w;
        w.menu = menu();
        if constexpr (requires { T::kShowsMenu; }) w.showsMenu = T::kShowsMenu;
        if constexpr (requires { T::kShowsMenuOnExit; }) w.showsMenuOnExit = T::kShowsMenuOnExit;
        if constexpr (requires { T::kKeepsInstructions; }) w.keepsInstructions = T::kKeepsInstructions;
        if constexpr (requires { T::kClosesTool; }) w.closesTool = QString::fromLatin1(T::kClosesTool);
        if constexpr (requires { T::kResetsReturn; }) w.resetsReturn = T::kResetsReturn;
        if constexpr (requires { T::kLentTool; }) w.lentTool = T::kLentTool;
        if constexpr (requires { T::kExitEnablesMenu; }) w.exitEnablesMenu = T::kExitEnablesMenu;
        if constexpr (requires { T::kWayOn; }) {
            w.wayOn = QString::fromLatin1(menuOpening(T::kWayOn.window));
            w.wayOnShown = T::kWayOn.shown;
        }
        return w;
    }
};

} // namespace zv::shell
