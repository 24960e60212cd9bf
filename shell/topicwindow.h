#pragma once
// The base of a topic window: a window that a row of a topic menu opens. It knows its menu
// from the menus' table (shell/menuareas.h: the menu a row of which opens its kName),
// builds the Tools menu every topic window carries, and on closing goes back to that menu:
// the menu is enabled again and the instructions close with the window.
//
//   class henrys : public shell::TopicWindow<henrys> {
//       static constexpr const char* kName = "henrys";   // the name the menu row opens
//       static constexpr shell::WayBackSettings kWayBack{.showsMenu = shell::ShowsMenu::Always,
//                                                        .closesTool = "molweight"};
//       ...
//   };
//   henrys::henrys() { tools = addTools("ZVinst\\henrys.txt", "Henry's Law"); }
//
// Every close, by the Tools menu's Exit or by the window manager, runs Form_Unload, and the
// base's Form_Unload is the way back, the whole of it: the menus shown or enabled, the lent
// tool and the instructions closed, a lent tool's return to its lender, and the tools the
// window lent closed with it. A window with more to do when it closes (a window of its own
// to close, a timer to stop) overrides Form_Unload, does its part, then calls
// TopicWindow::Form_Unload; without that call its menu stays disabled. Exit is
// exitToMenu(), the same close, told apart where a setting says so. No window does any of
// the way back by hand, and none writes an Exit handler.
//
// Settings. A window whose design goes back otherwise than the plain case states its way
// back as one value, kWayBack, in its public section: a WayBackSettings (below, where each
// field is explained) with designated initializers, in the fields' order. Every field left
// out keeps the plain case, a misspelt field does not compile, and a window without
// kWayBack goes back in the plain case. Only the base reads it.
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

// Whether the way back shows the menu (ShowsMenu) and which closes leave the instruction
// viewer open (KeepInstructions): by no close, by a close by the window manager only (Exit
// is the exception to showing, the window manager's close to closing the viewer), or by
// every close.
enum class ShowsMenu { Never, OnExit, Always };
enum class KeepInstructions { Never, OnClose, Always };

// A menu a window leads on to besides its own: that of `window`, shown by Exit or by every
// close.
struct WayOn {
    enum Shown { ByExit, ByEveryClose };
    const char* window = nullptr;
    Shown shown = ByExit;
};

// A window's way back, the whole list of what can differ from the plain case. Each default
// is the plain case: the menu a row of which opens the window is enabled (it stayed open,
// disabled, underneath), the instruction viewer closes, and lent tools stay open.
struct WayBackSettings {
    // Goes back to the menu of that window instead of the one a row of which opens this
    // window: for a window no menu row opens (it is reached from another topic window),
    // and for the molecule viewer, which goes back to the bonding menu.
    const char* menuOf = nullptr;
    // Always: the way back shows the menu (loading it when it is closed, raising it) as well
    // as enabling it, for a window whose design shows its menu on leaving. OnExit: Exit
    // shows it, a close by the window manager only enables it.
    ShowsMenu showsMenu = ShowsMenu::Never;
    // OnClose: closing the window by the window manager leaves the instruction viewer open,
    // Exit still closes it (a window whose design unloads the viewer in its Exit item only).
    // Always: every close leaves it open (a window whose design never unloads it).
    KeepInstructions keepsInstructions = KeepInstructions::Never;
    // The lent tool ("periodic" or "molweight") that closes with the instruction viewer
    // (every close, or Exit only, as keepsInstructions says), whichever window lent it: it
    // goes back to its lender as its own close does, and what it lent in turn (the periodic
    // table the molecular weight lent) closes with it. The tool closes before the viewer.
    const char* closesTool = nullptr;
    // The menu of wayOn.window the window leads on to as well as going back to its own.
    // ByExit: Exit shows and enables that menu first, and its own menu then comes over it.
    // ByEveryClose: every close shows that menu over its own (shown, not enabled); where the
    // build has no such menu, the window's own menu is shown in its place.
    WayOn wayOn{};
    // Every close first sets returnForm (shell/shared.h) back to the main menu, so that a
    // tool nothing open lent any more goes back to the main menu.
    bool resetsReturn = false;
    // A tool that windows lend (the periodic table, the molecular weight): every close
    // shows and enables the windows that lent it still open, closes the tools it lent in
    // turn and the instructions (closeToReturnForm, shell/shared.h), in place of the way
    // back to a menu.
    bool lentTool = false;
};

// The topic menu `window` goes back to under `way`: the one a row of which opens it (or
// way.menuOf); "" when no row does.
QString menuOf(const QString& window, const WayBackSettings& way);

// What every topic window shares, whatever its class: TopicWindow<T> below builds it from
// T's kWayBack.
class TopicForm : public Form {
public:
    TopicForm(const QString& name, const WayBackSettings& way);

    const WayBackSettings& wayBack() const { return m_way; }
    // The topic menu this window goes back to; "" for none.
    const QString& backMenu() const { return m_menu; }
    // The menu this window leads on to (wayOn), or "" when it leads nowhere or the menu is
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

    // Closes this window for `other`, which takes its place (a drill of the same set, the
    // other polarity window): the way back does not run, and whoever opened this window
    // stands to `other` as it stood to this one (switchWindows, shell/shared.h): the menu
    // that waited for this window waits for `other`. When `other` cannot be opened, the
    // menu takes the student back and is usable again.
    void switchTo(const QString& other);

private:
    // The menu step of the way back: the menu shown or enabled, the way on shown.
    void backToMenu(bool byExit);

    WayBackSettings m_way;
    QString m_menu;
    ToolsMenu m_tools;
    bool m_exiting = false;    // the close running is an Exit
    bool m_switching = false;  // the close running is a switch to another window
};

template <class T>
class TopicWindow : public FormT<T, TopicForm> {
public:
    // The plain way back, for a window that states none; a window's own kWayBack hides it.
    static constexpr WayBackSettings kWayBack{};

    TopicWindow() : FormT<T, TopicForm>(T::kWayBack) {}

    // The topic menu this window goes back to.
    static QString menu() { return menuOf(QString::fromLatin1(T::kName), T::kWayBack); }
};

} // namespace zv::shell
