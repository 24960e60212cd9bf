#pragma once
// For the tests that walk the way back: watches every window for being brought back while
// it is on its way out (shown, raised or made usable while it closes). A window that closes
// is never brought back: whatever runs during its close (the windows it opened closing, the
// tools it lent going back) leaves it as it is.
#include "platform/form.h"
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <utility>

namespace zv {

class WayOutWatch : public QObject {
public:
    WayOutWatch() { qApp->installEventFilter(this); }
    ~WayOutWatch() override { qApp->removeEventFilter(this); }
    WayOutWatch(const WayOutWatch&) = delete;
    WayOutWatch& operator=(const WayOutWatch&) = delete;

    // What was brought back since the last call, one line each.
    QStringList take() { return std::exchange(m_found, {}); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto* f = qobject_cast<const Form*>(o);
        if (!f || !f->isUnloading()) return false;
        const QString name = f->formName();
        if (e->type() == QEvent::Show) m_found << name + " is shown again on its way out";
        if (e->type() == QEvent::ZOrderChange) m_found << name + " is raised again on its way out";
        if (e->type() == QEvent::EnabledChange && f->isEnabled()) m_found << name + " is made usable on its way out";
        return false;
    }

private:
    QStringList m_found;
};

} // namespace zv
