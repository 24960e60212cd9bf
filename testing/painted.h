#pragma once
// What a student can read, measured on the pixels a window really paints: the colour a text
// or a line stands on (the commonest colour of its area), the ink that stands out most from
// it, where a control's text stands, and where ink is drawn (the gaps between texts).
// Contrast is the program's own, zv::contrastRatio (WCAG 2: (L1 + 0.05) / (L2 + 0.05) of the
// relative luminances); a text needs 4.5:1 against what it stands on, a curve or marker 3:1.
#include "core/palette.h"
#include "platform/picturebox.h"
#include <QAbstractButton>
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zv::painted {

inline QRgb opaque(QRgb c) { return c | 0xFF000000u; }

// The commonest colour of the pixels of `r`: what a text or a line there stands on. Of
// colours equally common, the lowest RGB value, so the answer never hangs on the order of a
// count; white when `r` misses the picture.
inline QColor backgroundOf(const QImage& img, const QRect& r) {
    std::map<QRgb, int> count;
    const QRect in = r.intersected(img.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) ++count[opaque(img.pixel(x, y))];
    QRgb best = 0xFFFFFFFFu;
    int most = -1;
    for (const auto& [rgb, n] : count)
        if (n > most) most = n, best = rgb;
    return QColor::fromRgb(best);
}
inline QColor backgroundOf(const QImage& img) { return backgroundOf(img, img.rect()); }

// The contrast of the pixel of `r` that stands out most against the area's commonest one:
// for a text, its glyphs' solid core (a smoothed stroke's full colour) against the colour it
// is really drawn on. 1 when the area is of one colour or misses the picture.
inline double inkContrast(const QImage& img, const QRect& r) {
    const QColor back = backgroundOf(img, r);
    const QRect in = r.intersected(img.rect());
    double best = 1.0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            best = std::max(best, contrastRatio(QColor::fromRgb(opaque(img.pixel(x, y))), back));
    return best;
}
inline double inkContrast(const QImage& img) { return inkContrast(img, img.rect()); }

// A control's whole rectangle in `window`'s pixels.
inline QRect areaIn(const QWidget* control, const QWidget* window) {
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// The ink contrast of a control's area in the grabbed window, with whatever the window
// paints over or under it.
inline double controlContrast(QWidget* window, const QWidget* control) {
    return inkContrast(window->grab().toImage(), areaIn(control, window));
}

// The ink contrast of a widget as it paints itself, `inset` pixels of its edge left out
// (frames and borders are not its text).
inline double ownContrast(QWidget* w, int inset = 2) {
    const QImage img = w->grab().toImage();
    return inkContrast(img, img.rect().adjusted(inset, inset, -inset, -inset));
}

// Whether colour c is painted anywhere in `r`.
inline bool shows(const QImage& img, const QRect& r, const QColor& c) {
    const QRect in = r.intersected(img.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if (opaque(img.pixel(x, y)) == opaque(c.rgb())) return true;
    return false;
}

// The contrast of a data colour against the commonest colour of the picture it is drawn
// in; 0 when none of it is painted there.
inline double colourContrast(const QImage& img, const QColor& c) {
    return shows(img, img.rect(), c) ? contrastRatio(c, backgroundOf(img)) : 0;
}

// A control's text colour against the commonest colour of `area` (in its parent's
// coordinates) grabbed from its parent, with all that is painted there (a group box's own
// shade, a picture behind it).
struct TextOnGround {
    QColor ink, background;
    double ratio;
};
inline TextOnGround textOnGround(QWidget* w, const QRect& area) {
    const QImage img = w->parentWidget()->grab(area).toImage();
    const QColor back = backgroundOf(img);
    const QColor ink = w->palette().color(w->foregroundRole());
    return {ink, back, contrastRatio(ink, back)};
}
inline TextOnGround textOnGround(QWidget* w) { return textOnGround(w, w->geometry()); }

// A control's rectangle on its parent, past the round indicator of an option or check box
// (a push button's or a label's whole rectangle).
inline QRect pastIndicator(const QWidget* w) {
    QRect r = w->geometry();
    if (qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QPushButton*>(w))
        r.setLeft(r.left() + w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                  w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w));
    return r;
}
inline TextOnGround textPastIndicator(QWidget* w) { return textOnGround(w, pastIndicator(w)); }

// The shown, enabled controls of `window` that carry a caption: labels with a text (not a
// picture), options and check boxes.
inline std::vector<QWidget*> captionedControls(const QWidget* window) {
    std::vector<QWidget*> found;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisible() || !c->isEnabled()) continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c)) {
            if (!l->pixmap().isNull()) continue;
            text = l->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(c); b && !qobject_cast<QPushButton*>(c)) {
            text = b->text();
        }
        if (!text.trimmed().isEmpty()) found.push_back(c);
    }
    return found;
}

// Where a control's text stands, in `window`'s pixels: a label's contents, an option's or
// check box's words beside its indicator, a push button's face.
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

// Where a one-line label's text really stands, in its parent's coordinates: the text's
// advance and the font's height, placed inside the label by its alignment.
inline QRect labelTextRect(const QLabel* l) {
    const QFontMetrics fm(l->font());
    const QSize size(fm.horizontalAdvance(l->text()), fm.height());
    const QRect inside = QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, l->contentsRect());
    return inside.translated(l->pos());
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
        const double r = contrastRatio(ink, backgroundOf(img, area));
        if (r < least) faint.push_back({w->objectName().toStdString(), text.toStdString(), r});
    }
    return faint;
}

// The captions of `window` (captionedControls) whose colour reads below `least`:1 against
// the colour painted behind their words, past an option's or check box's indicator: what a
// window shows as it opens, measured once for every caption.
inline std::vector<Reading> faintCaptions(QWidget* window, double least = 4.5) {
    std::vector<Reading> faint;
    for (QWidget* c : captionedControls(window)) {
        const double r = textPastIndicator(c).ratio;
        if (r >= least) continue;
        const auto* l = qobject_cast<const QLabel*>(c);
        const auto* b = qobject_cast<const QAbstractButton*>(c);
        faint.push_back({c->objectName().toStdString(), (l ? l->text() : b ? b->text() : QString()).toStdString(), r});
    }
    return faint;
}

inline std::string describe(const std::vector<Reading>& faint) {
    std::string s;
    for (const Reading& r : faint) s += r.control + " \"" + r.text + "\" " + std::to_string(r.ratio) + ":1\n";
    return s;
}

// The shown labels of a window with a text or a picture whose ink reads below 4.5:1 in the
// window's paint (their contents less a pixel's edge), each as "window after step: label
// "text" ratio:1". ZV_CONTRAST_SHOTS=<folder> keeps each measured paint, to look at.
inline QStringList dimLabels(QWidget* w, const QString& step) {
    QStringList dim;
    const QImage img = w->grab().toImage();
    static const QString shots = qEnvironmentVariable("ZV_CONTRAST_SHOTS");
    if (!shots.isEmpty()) img.save(QStringLiteral("%1/%2-%3.png").arg(shots, w->objectName(), step).replace(QLatin1Char(' '), QLatin1Char('_')));
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(w) || (l->text().trimmed().isEmpty() && l->pixmap().isNull())) continue;
        const QRect r(l->mapTo(w, l->contentsRect().topLeft()), l->contentsRect().size());
        const double c = inkContrast(img, r.adjusted(1, 1, -1, -1));
        if (c < 4.5)
            dim << QStringLiteral("%1 after %2: %3 \"%4\" %5:1").arg(w->objectName(), step, l->objectName(), l->text()).arg(c, 0, 'f', 2);
    }
    return dim;
}

// The columns of `r` in which some pixel differs from `back`: where something is drawn.
inline std::vector<int> inkedColumns(const QImage& img, const QRect& r, const QColor& back) {
    std::vector<int> cols;
    const QRect in = r.intersected(img.rect());
    for (int x = in.left(); x <= in.right(); ++x)
        for (int y = in.top(); y <= in.bottom(); ++y)
            if (opaque(img.pixel(x, y)) != opaque(back.rgb())) {
                cols.push_back(x);
                break;
            }
    return cols;
}

// The stretches of `r` that hold ink (pixels other than the area's commonest colour), each
// as [first, last] column (`across` true) or row, told apart by at least `gap` blank
// columns or rows: the letters of a number stay one stretch, two numbers two.
inline std::vector<std::pair<int, int>> inkStretches(const QImage& img, const QRect& r, bool across, int gap) {
    const QRect in = r.intersected(img.rect());
    const QRgb back = opaque(backgroundOf(img, in).rgb());
    std::vector<std::pair<int, int>> found;
    const int from = across ? in.left() : in.top(), to = across ? in.right() : in.bottom();
    int blank = gap;
    for (int i = from; i <= to; ++i) {
        bool ink = false;
        for (int j = across ? in.top() : in.left(); !ink && j <= (across ? in.bottom() : in.right()); ++j)
            ink = opaque(across ? img.pixel(i, j) : img.pixel(j, i)) != back;
        if (!ink) {
            ++blank;
            continue;
        }
        if (blank >= gap || found.empty()) found.push_back({i, i});
        else found.back().second = i;
        blank = 0;
    }
    return found;
}

// Where a plot draws a value of its scale, in `window`'s pixels, worked out from the
// scale alone: the middle of the pixel column (row) a one-pixel line at x (y) fills, the
// pixel whose left (upper) edge is the last at or before the value's place.
inline double valueColumn(const PictureBox* box, double x, const QWidget* window) {
    const double at = (x - box->leftX()) / box->spanX() * box->contentsRect().width();
    return box->mapTo(window, box->contentsRect().topLeft()).x() + std::floor(at + 1e-9) + 0.5;
}
inline double valueRow(const PictureBox* box, double y, const QWidget* window) {
    const double at = (y - box->topY()) / box->spanY() * box->contentsRect().height();
    return box->mapTo(window, box->contentsRect().topLeft()).y() + std::floor(at + 1e-9) + 0.5;
}

// Horizontal extent [first, last] of the drawn pixels of a control's text, in `window`'s
// pixels ({1, 0} when nothing is drawn).
inline std::pair<int, int> inkSpan(const QImage& img, const QWidget* w, const QWidget* window) {
    const QRect area = textArea(w, window);
    const std::vector<int> cols = inkedColumns(img, area, backgroundOf(img, area));
    if (cols.empty()) return {1, 0};
    return {cols.front(), cols.back()};
}

// The text of `window` whose painted ink comes nearest its left or right edge, and how many
// blank pixels stand between them: a text that touches the window's edge reads as cut.
struct EdgeMargin {
    std::string control, text;
    int pixels = 1 << 20;
};
inline EdgeMargin textEdgeMargin(QWidget* window) {
    const QImage img = window->grab().toImage();
    EdgeMargin least;
    for (QWidget* c : captionedControls(window)) {
        const auto [first, last] = inkSpan(img, c, window);
        if (first > last) continue;
        const int margin = std::min(first, img.width() - 1 - last);
        if (margin >= least.pixels) continue;
        const auto* l = qobject_cast<const QLabel*>(c);
        const auto* b = qobject_cast<const QAbstractButton*>(c);
        least = {c->objectName().toStdString(), (l ? l->text() : b ? b->text() : QString()).toStdString(), margin};
    }
    return least;
}

// The pixels a control paints itself that differ from its own background colour, as a
// rectangle on its parent (empty when it paints nothing else).
inline QRect inkRect(QWidget* c) {
    const QImage img = c->grab().toImage();
    const QRgb ground = opaque(c->palette().color(c->backgroundRole()).rgb());
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (opaque(img.pixel(x, y)) != ground) ink |= QRect(x, y, 1, 1);
    return ink.translated(c->pos());
}

} // namespace zv::painted
