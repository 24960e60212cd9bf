#pragma once
// Program-wide shared variables and the hand-offs between windows: the instruction
// viewer, the lent tools (periodic table, molecular weight) and the way back to menus.
#include "platform/form.h"
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace zv::shell {

// Relative path of the instruction text the viewer reads when it is created, and the
// title its caller gives it.
extern QString instructionFile;
extern QString instructionTitle;
// Name of the window to show and enable again when a lent tool closes.
extern QString returnForm;
// Folder prefix put in front of some picture and data names ("orb\\").
extern QString dataFolder;
// Largest reaction extent tried by the equilibrium solver while it runs.
extern double maxExtent;

// Opens the instruction viewer with a topic's text and sets its title. The viewer reads
// its file only when it is created; while it is open only the title changes.
void showInstructions(const QString& file, const QString& title);

// Lends `tool` ("periodic" or "molweight") to `asker`: returnForm names the asker, the
// asker is disabled and the tool shown. If the tool cannot be created the asker is
// enabled again at once.
void lendTool(Form* asker, const QString& tool);
// Notes who lent a tool when the lender does its own showing/disabling (the tools menu).
void noteLender(const QString& tool, const QString& lender);

// The close of a lent tool: show and enable returnForm, destroy the tool and the viewer,
// and set returnForm back to the main menu. The window that lent this tool is enabled
// too, so that a chain of two tools never leaves a topic window disabled.
void closeToReturnForm(Form* tool);

// How an exit brings its menu back. Most menus stayed open underneath and are only
// enabled; some windows show the menu as well (loading it when it is not open, and raising it).
enum class MenuOnExit { Enable, Show };

// Brings `menu` back and closes nothing: enables it, or shows and enables it.
void bringBackMenu(const QString& menu, MenuOnExit how = MenuOnExit::Enable);

// A topic window's exit: bring the topic menu back, destroy the viewer and the window.
void exitToMenu(Form* window, const QString& menu, MenuOnExit how = MenuOnExit::Enable);
// The same, to the menu a row of which opens the window (menuOpening in shell/menuareas.h).
void exitToMenu(Form* window, MenuOnExit how = MenuOnExit::Enable);

// The Tools menu every topic window carries, in one line:
//   addToolsMenu(this, "ZVinst\\gaslaws.txt", "Gas Laws", [this]{ mnuExit_Click(); });
struct ToolsMenu {
    QMenu* menu = nullptr;
    QAction* instruct = nullptr;
    QAction* periodictable = nullptr;
    QAction* molecularweight = nullptr;
    QAction* mnuExit = nullptr;
};
ToolsMenu addToolsMenu(Form* window, const QString& instructionText, const QString& title,
                       std::function<void()> exitToMenuHandler);

} // namespace zv::shell
