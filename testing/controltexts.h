#pragma once
// What the plot and wording checks say of a control: the name a fault gives it, and where
// its drawn texts stand in its window.
#include "platform/captions.h"
#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace zv {

// A control by its object name, or by its class when it has none.
inline QString controlName(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Where a control's texts are drawn, in the window's pixels (their laid-out boxes).
inline QRect textsArea(const QWidget* c, const QWidget* window) {
    QRect area;
    for (const DrawnText& t : drawnTexts(c)) {
        const QRect text = QFontMetrics(t.font).boundingRect(t.room, t.flags, t.text);
        area |= (text & t.clip).translated(c->mapTo(window, QPoint(0, 0)));
    }
    return area;
}

} // namespace zv
