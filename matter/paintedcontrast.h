#pragma once
// Test help for the matter windows: WCAG 2 contrast measured on painted pixels.
#include <QColor>
#include "core/palette.h"
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

namespace zv::matter::testing {

// WCAG 2 contrast ratio, (L1 + 0.05) / (L2 + 0.05).
inline double contrast(const QColor& a, const QColor& b) { return zv::contrastRatio(a, b); }

// The commonest colour of the pixels in `r`: what the text or line stands on.
inline QColor backgroundOf(const QImage& img, const QRect& r) {
    std::map<QRgb, int> count;
    const QRect in = r.intersected(img.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) ++count[img.pixel(x, y) & 0xFFFFFF];
    QRgb best = 0;
    int most = -1;
    for (const auto& [rgb, n] : count)
        if (n > most) { most = n; best = rgb; }
    return QColor(best);
}

// Contrast of the strongest painted pixel in `r` against the commonest one: for text
// this is the glyphs' solid core against the colour it is really drawn on.
inline double paintedContrast(const QImage& img, const QRect& r) {
    const QColor back = backgroundOf(img, r);
    const QRect in = r.intersected(img.rect());
    double best = 1.0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) best = std::max(best, contrast(QColor(img.pixel(x, y)), back));
    return best;
}

// The same for a whole widget as it paints itself, `inset` pixels of its edge left out
// (frames and borders are not its text).
inline double paintedContrast(QWidget* w, int inset = 2) {
    const QImage img = w->grab().toImage();
    return paintedContrast(img, img.rect().adjusted(inset, inset, -inset, -inset));
}

// The contrast of colour c against the commonest colour near where it is painted in
// `img`; 0 when c is not painted at all.
inline double paintedColourContrast(const QImage& img, const QColor& c) {
    const QRgb want = c.rgb() & 0xFFFFFF;
    bool found = false;
    for (int y = 0; y < img.height() && !found; ++y)
        for (int x = 0; x < img.width() && !found; ++x) found = (img.pixel(x, y) & 0xFFFFFF) == want;
    if (!found) return 0;
    return contrast(c, backgroundOf(img, img.rect()));
}

// Where a one-line label's text really stands, in its parent's coordinates: the text's
// advance and the font's height, placed inside the label by its alignment.
inline QRect paintedTextRect(const QLabel* l) {
    const QFontMetrics fm(l->font());
    const QSize size(fm.horizontalAdvance(l->text()), fm.height());
    const QRect inside = QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, l->contentsRect());
    return inside.translated(l->pos());
}

} // namespace zv::matter::testing
