#pragma once
// The windows that open only from another, which they read as they open (an approach reads
// its set-up window's values), and how a tool that opens every window opens them: from that
// window, as a student does, by the button that opens them.
#include "platform/form.h"
#include "platform/scrollbar.h"
#include <QAbstractButton>
#include <QApplication>
#include <QString>
#include <algorithm>
#include <vector>

namespace zvtools {

// The opener, the bars to raise above their designed values first (the iron thiocyanate
// set-up starts with no concentrations, which React refuses) and the button that opens it.
struct OpenedFrom {
    const char *window, *opener;
    std::vector<const char*> raisedBars;
    const char* button;
};
inline const std::vector<OpenedFrom>& openedFrom() {
    static const std::vector<OpenedFrom> table = {
        {"equi2", "equi1", {}, "react"},
        {"fescn2", "fescn1", {"cas", "cbs"}, "react"},
    };
    return table;
}
// The row of a window that opens only from another; nullptr for one that opens on its own.
inline const OpenedFrom* openedFrom(const QString& window) {
    for (const OpenedFrom& o : openedFrom())
        if (window == QLatin1String(o.window)) return &o;
    return nullptr;
}

// Shows the opener of `o`, its bars raised, ready for its button; nullptr if it cannot open.
inline zv::Form* showOpener(const OpenedFrom& o) {
    zv::Form* opener = zv::Forms::show(QString::fromLatin1(o.opener));
    if (!opener) return nullptr;
    for (const char* bar : o.raisedBars)
        if (auto* b = opener->findChild<zv::ScrollBar*>(QString::fromLatin1(bar))) b->setValue(std::max(b->min(), b->max()) / 2);
    return opener;
}

// Presses the opener's button; the window it opened, or nullptr.
inline zv::Form* pressOpenersButton(zv::Form* opener, const OpenedFrom& o) {
    if (auto* button = opener->findChild<QAbstractButton*>(QString::fromLatin1(o.button))) button->click();
    QApplication::processEvents();
    return zv::Forms::existing(QString::fromLatin1(o.window));
}

} // namespace zvtools
