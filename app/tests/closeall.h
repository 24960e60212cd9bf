#pragma once
// For the tests that walk the way back: closes every window, so that the next case starts
// from a program with nothing open and no lender noted.
#include "platform/form.h"
#include "shell/menuareas.h"
#include "shell/shared.h"
#include "testing/flushevents.h"

namespace zv {

inline void closeEveryWindow() {
    // A lent tool closed after its lender goes back to returnForm, which names no window.
    shell::returnForm = QString::fromLatin1(shell::kMainMenu);
    // Twice: a lent tool's close shows the window it goes back to.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& n : Forms::names()) Forms::unload(n);
        flushEvents();
    }
    shell::returnForm = QString::fromLatin1(shell::kMainMenu);
}

} // namespace zv
