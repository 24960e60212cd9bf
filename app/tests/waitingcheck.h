#pragma once
// What the readability walk checks of the waiting (shell/shared.h) after every step, apart
// from what it checks of the texts, so that its own test (walk_test.cpp) can walk probe
// windows through it and see what it finds: a window a step shows was opened through the
// shell's calls, and no window stands disabled with nothing over it that it waits for. Each
// finding names the window and the step; the readability test fails on each.
#include "platform/form.h"
#include "shell/shared.h"
#include "testing/walkactions.h"
#include <QStringList>
#include <set>

namespace zv::walk {

class WaitingCheck {
public:
    // The walk's Opened: a window a step shows is opened through the shell's calls, which note
    // who opened it and how; one shown by hand would neither be waited for nor close with its
    // opener. The menus, which walk::menus() names, open their windows themselves.
    void opened(Form* window, const QString& step, Form* shown) {
        if (isMenu(shown->formName()) || shell::isNoted(shown)) return;
        m_found << QStringLiteral("%1 shows %2 outside the shell's calls  [after %3]").arg(window->formName(), shown->formName(), step);
    }
    // After every step (the walk's Look, `name` the window looked at): every window on the
    // screen that stands disabled waits for a window that stands over it; one that waits for
    // nothing would stay unusable. Each window is named once, with the first step that left
    // it so.
    void looked(const QString& name, const QString& step) {
        for (const QPointer<Form>& f : shownWindows())
            if (f && !f->isEnabled() && !shell::waitsForOpenWindow(f->formName()) && m_disabled.insert(f->formName()).second)
                m_found << QStringLiteral("%1 stands disabled with nothing over it that it waits for  [after %2, looking at %3]")
                               .arg(f->formName(), step, name);
    }
    // What it found, in the order the walk found it.
    const QStringList& found() const { return m_found; }

private:
    QStringList m_found;
    std::set<QString> m_disabled;
};

} // namespace zv::walk
