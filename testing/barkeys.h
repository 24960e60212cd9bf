#pragma once
// The arrows pressed on every scroll bar a window shows, as a student presses them once the
// bar has the focus (a click gives it): Right on a horizontal bar and Down on a vertical one
// move the thumb toward the right or bottom end, Left and Up toward the left or top end. A
// bar standing at the end a key moves toward is set to its middle first, through its value;
// a bar of one value has nowhere to go. Both programs' tests take it over their windows.
// A student reaches a bar the mouse cannot (one another control covers) by the keyboard
// alone, so every bar shown is pressed, covered or not. A bar that takes the focus outside
// the kit's ScrollBar keeps Qt's own keys (a horizontal one runs them backwards): each one a
// window shows is a fault. (The bars of a text box's scroll area take no focus.)
#include "platform/form.h"
#include "platform/scrollbar.h"
#include "testing/flushevents.h"
#include <QAbstractSlider>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

namespace zv {

struct BarKeyFindings {
    QStringList checked;  // "window bar", each bar pressed
    QStringList faults;   // what a press did that it should not, one a press
};

// Presses the arrows on every shown, enabled bar of `window`, noting what each did. A small
// step may move the thumb less than a pixel: the key is pressed again, each press moving the
// bar's position the key's way and the thumb never the other way, until the thumb has moved
// a pixel; a bar that reaches its end first is set to its middle and pressed again from there.
inline void pressArrowsOnEveryBar(Form* window, BarKeyFindings& found) {
    for (const QAbstractSlider* s : window->findChildren<QAbstractSlider*>())
        if (s->isVisible() && s->focusPolicy() != Qt::NoFocus && !qobject_cast<ScrollBar*>(s->parentWidget()))
            found.faults << QStringLiteral("%1 %2: a bar that takes the keys outside the kit's scroll bar")
                                .arg(window->formName(), s->objectName());
    QPointer<Form> w = window;
    const QList<ScrollBar*> bars = window->findChildren<ScrollBar*>();
    for (ScrollBar* b : bars) {
        QPointer<ScrollBar> bar = b;
        if (!w || !bar || !bar->isVisible() || !bar->isEnabled() || bar->min() == bar->max()) continue;
        const QString where = w->formName() + QLatin1Char(' ') + bar->objectName();
        const bool across = bar->bar()->orientation() == Qt::Horizontal;
        const auto thumbAt = [&] {
            const QPoint c = bar->thumbRect().center();
            return across ? c.x() : c.y();
        };
        const struct {
            Qt::Key key;
            const char* name;
            int way;  // +1 toward the right or bottom end
        } presses[] = {{across ? Qt::Key_Right : Qt::Key_Down, across ? "Right" : "Down", +1},
                       {across ? Qt::Key_Left : Qt::Key_Up, across ? "Left" : "Up", -1}};
        found.checked << where;
        for (const auto& p : presses) {
            const auto atEnd = [&] { return bar->bar()->sliderPosition() == (p.way > 0 ? bar->bar()->maximum() : bar->bar()->minimum()); };
            bool moved = false, wrong = false;
            for (int round = 0; round < 2 && !moved && !wrong && w && bar; ++round) {
                if (round > 0 || atEnd()) bar->setValue(bar->min() + (bar->max() - bar->min()) / 2);
                flushEvents();
                const int from = w && bar ? thumbAt() : 0;
                while (!moved && !wrong && w && bar && !atEnd()) {
                    const int before = bar->bar()->sliderPosition(), value = bar->value(), thumb = thumbAt();
                    bar->setFocus(Qt::MouseFocusReason);
                    QTest::keyClick(bar->bar(), p.key);
                    flushEvents();
                    if (!w || !bar) break;
                    const int along = thumbAt() - thumb;
                    wrong = (bar->bar()->sliderPosition() - before) * p.way <= 0 || along * p.way < 0;
                    if (wrong)
                        found.faults << QStringLiteral("%1: %2 moved the thumb %3 px %4 (its value from %5 to %6)")
                                            .arg(where, QLatin1String(p.name))
                                            .arg(along)
                                            .arg(across ? QStringLiteral("right") : QStringLiteral("down"))
                                            .arg(value)
                                            .arg(bar->value());
                    moved = thumbAt() != from;
                }
            }
            if (!moved && !wrong && w && bar)
                found.faults << QStringLiteral("%1: %2 pressed to the bar's end never moved the thumb").arg(where, QLatin1String(p.name));
        }
    }
}

} // namespace zv
