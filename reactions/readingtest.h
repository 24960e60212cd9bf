#pragma once
// Test help for the reactions windows: what a student can read, measured on the pixels a
// window really paints. Contrast is WCAG 2's: (L1 + 0.05) / (L2 + 0.05) of the relative
// luminances; a text needs 4.5:1 against what it stands on, a curve or marker 3:1.
#include <QAbstractButton>
#include "core/palette.h"
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace zv::reactions::reading {

// WCAG 2 contrast ratio, (L1 + 0.05) / (L2 + 0.05).
inline double contrast(const QColor& a, const QColor& b) { return zv::contrastRatio(a, b); }

// The commonest colour of the pixels of `r`: what a text or a line there stands on.
inline QColor backgroundOf(const QImage& img, const QRect& r) {
    std::map<QRgb, int> count;
    const QRect in = r.intersected(img.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) ++count[img.pixel(x, y) | 0xFF000000u];
    QRgb best = 0xFFFFFFFFu;
    int most = -1;
    for (const auto& [rgb, n] : count)
        if (n > most) { most = n; best = rgb; }
    return QColor::fromRgb(best);
}

// Contrast of the strongest pixel of `r` against its commonest one: for the letters of a
// bitmap this is their solid core against the colour they are drawn on.
inline double strongestContrast(const QImage& img, const QRect& r) {
    const QColor back = backgroundOf(img, r);
    const QRect in = r.intersected(img.rect());
    double best = 1.0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) best = std::max(best, contrast(QColor::fromRgb(img.pixel(x, y)), back));
    return best;
}

// Whether colour c is painted anywhere in `r`.
inline bool painted(const QImage& img, const QRect& r, const QColor& c) {
    const QRect in = r.intersected(img.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFFu) == (c.rgb() & 0xFFFFFFu)) return true;
    return false;
}

// Where a control's text stands, in the window's pixels: a label's contents, an option's or
// check box's words beside its indicator, a button's face.
inline QRect textArea(const QWidget* w, const QWidget* window) {
    QRect r = w->contentsRect();
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && (b->isCheckable() && !b->inherits("QPushButton"))) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        r = w->style()->subElementRect(w->inherits("QCheckBox") ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, w);
    } else if (w->inherits("QPushButton")) {
        r = w->rect().adjusted(4, 4, -4, -4);
    }
    return QRect(w->mapTo(window, r.topLeft()), r.size());
}

struct Reading {
    std::string control, text;
    double ratio;
};

// Every shown, enabled text control of `window` (labels, buttons, options) whose text
// colour reads below `least`:1 against the colour that fills most of its text area in the
// painted window. Disabled controls are left out: their grey is meant to read as off.
inline std::vector<Reading> faintTexts(QWidget* window, double least = 4.5) {
    const QImage img = window->grab().toImage();
    std::vector<Reading> faint;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        else continue;
        if (text.trimmed().isEmpty() || !w->isVisibleTo(window) || !w->isEnabled()) continue;
        const QRect area = textArea(w, window).intersected(img.rect());
        if (area.isEmpty()) continue;
        const QColor ink = w->palette().color(w->foregroundRole());
        const double r = contrast(ink, backgroundOf(img, area));
        if (r < least) faint.push_back({w->objectName().toStdString(), text.toStdString(), r});
    }
    return faint;
}

inline std::string describe(const std::vector<Reading>& faint) {
    std::string s;
    for (const Reading& r : faint) s += r.control + " \"" + r.text + "\" " + std::to_string(r.ratio) + ":1\n";
    return s;
}

// The columns of `r` in which some pixel differs from `back`: where something is drawn.
inline std::vector<int> inkedColumns(const QImage& img, const QRect& r, const QColor& back) {
    std::vector<int> cols;
    const QRect in = r.intersected(img.rect());
    for (int x = in.left(); x <= in.right(); ++x)
        for (int y = in.top(); y <= in.bottom(); ++y)
            if ((img.pixel(x, y) & 0xFFFFFFu) != (back.rgb() & 0xFFFFFFu)) {
                cols.push_back(x);
                break;
            }
    return cols;
}

// Horizontal extent [first, last] of the drawn pixels of a widget's text, in window pixels
// ({1, 0} when nothing is drawn).
inline std::pair<int, int> inkSpan(const QImage& img, QWidget* w, const QWidget* window) {
    const QRect area = textArea(w, window);
    const std::vector<int> cols = inkedColumns(img, area, backgroundOf(img, area));
    if (cols.empty()) return {1, 0};
    return {cols.front(), cols.back()};
}

} // namespace zv::reactions::reading
