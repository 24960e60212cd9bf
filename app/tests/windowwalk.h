#pragma once
// What the tests that walk every registered window share: the program's outside world
// replaced (no other program started, a fixed clock, typed answers, the viewer's open
// dialog cancelled) and which buttons and menu items leave a window rather than act in it.
#include "core/clock.h"
#include "shell/menus.h"
#include "viewer/moleculeviewer.h"
#include "platform/msgbox.h"
#include "app/registerall.h"
#include "shell/shared.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace zv::walk {

// The menus: windows whose choices open other windows.
inline const QStringList& menus() {
    static const QStringList names = {"Zelvarin", "tools", "matter", "atomic", "molecularOld", "molecular", "equilib",
                                      "reactmenu", "thermo", "Organic", "tasks", "aboutzv", "Instructions"};
    return names;
}

// A button or menu item that closes its window or goes to another one.
inline bool isExit(const QString& text) {
    const QString t = text.toLower();
    return t.contains("exit") || t.contains("return") || t.contains("quit") || t.contains("main menu") ||
           t.contains("close") || t.contains("instructions") || t.contains("periodic") || t.contains("molecular weight");
}

// Every window registered, with nothing outside the test reached; undone at the end of scope.
struct Stage {
    Stage() {
        registerAllWindows();
        shell::tools::startProgram = [](const QString&) { return true; };
        setClock(std::make_shared<FakeClock>());
        setInputHook([](const QString&, const QString&, QString& answer) { answer = "abc"; return true; });
        // A modal dialog would block the run.
        viewer::rotator::openDialog = [](QWidget*, const QString&, const QString&, const QString&) { return QString(); };
    }
    ~Stage() {
        setClock(nullptr);
        setInputHook(nullptr);
        shell::tools::startProgram = nullptr;
        viewer::rotator::openDialog = nullptr;
    }
};

} // namespace zv::walk
