#pragma once
// What Zelvarin6's tests that walk every registered window, and the handler timings, add to
// the walk (testing/windowwalk.h): the program's outside world replaced (no other program
// started, a fixed clock, typed answers, the viewer's open dialog cancelled), its menus,
// which are opened and never walked, and the Tools menu every topic window carries, whose
// items are not the window's own.
#include "app/registerall.h"
#include "core/clock.h"
#include "platform/messages.h"
#include "shell/menus.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "testing/windowwalk.h"
#include "viewer/moleculeviewer.h"
#include <memory>

namespace zv::walk {

// The menus: windows whose choices open other windows.
inline const QStringList& menus() {
    static const QStringList names = {"Zelvarin", "tools", "matter", "atomic", "molecularOld", "molecular", "equilib",
                                      "reactmenu", "thermo", "Organic", "tasks", "aboutzv", "Instructions"};
    return names;
}

// An item of the Tools menu every topic window carries: its Exit goes back to the window's
// menu, and the others open the tools (the instructions, the periodic table, the molecular
// weight), windows walked on their own. Told by the item itself, never by its caption: an
// option or an item that only names a tool ("Molarity and Molecular Weight") is an action
// of the window like any other. Every other control that leaves its window is found by
// doing it (everyAction).
inline bool isToolsItem(const Form* w, const QAction* a) {
    const auto* topic = dynamic_cast<const shell::TopicForm*>(w);
    if (!topic || !a) return false;
    const shell::ToolsMenu& m = topic->toolsMenu();
    return a == m.instruct || a == m.periodictable || a == m.molecularweight || a == m.mnuExit;
}

// Every window registered, with nothing outside the test reached, and the walk told of the
// menus and the Tools menu; undone at the end of scope.
struct Stage {
    Stage() {
        registerAllWindows();
        program() = {menus(), isToolsItem, nullptr};
        shell::tools::startProgram = [](const QString&) { return true; };
        setClock(std::make_shared<FakeClock>());
        setAskTextHook([](const QString&, const QString&, QString& answer) { answer = "abc"; return true; });
        // A modal dialog would block the run.
        viewer::rotator::openDialog = [](QWidget*, const QString&, const QString&, const QString&) { return QString(); };
    }
    ~Stage() {
        program() = {};
        setClock(nullptr);
        setAskTextHook(nullptr);
        shell::tools::startProgram = nullptr;
        viewer::rotator::openDialog = nullptr;
    }
};

} // namespace zv::walk
