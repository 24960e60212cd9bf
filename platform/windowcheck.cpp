#include "platform/windowcheck.h"
#include "core/canvas.h"
#include "core/captionink.h"
#include "platform/captions.h"
#include "platform/picturebox.h"
#include <QDebug>
#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace zv {
namespace {

// Coverage above which a pixel counts as part of a letter: the faint edge of a smoothed
// letter may touch a neighbour or the edge of its control without hiding anything.
constexpr int kInk = 96;

// A text as a control or a picture box shows it, in the control's pixels.
struct Piece {
    const QWidget* control;
    QString text;
    QFont font;
    QRectF room;  // a printed text's stands at fractions of a pixel
    int flags;
    QRect clip;
    bool scrolls;
    bool rich;
    bool upward = false;   // turned a quarter counter-clockwise in its room
    bool printed = false;  // printed on a picture box's drawing, not laid out in a room
    QColor ink = QColor();  // the colour it is drawn in; invalid where only the pixels tell
};

Piece pieceOf(const DrawnText& t) {
    Piece p{t.control, t.text, t.font, QRectF(t.room), t.flags, t.clip, t.scrolls, t.rich};
    // A caption is drawn in its control's text colour, unless it is a list's row (drawn in
    // the chosen row's colours when chosen) or markup that colours its own words: those are
    // read off the painted pixels.
    const bool ownColours = t.scrolls || (t.rich && t.text.contains(QLatin1String("color"), Qt::CaseInsensitive));
    p.ink = ownColours ? QColor() : t.control->palette().color(t.control->foregroundRole());
    return p;
}

// The letters of a text as they are laid out: a coverage mask and where its top left
// pixel stands, relative to the top left corner of the text's room.
struct Letters {
    QImage mask;    // Format_Alpha8, cropped to the letters
    QPoint offset;  // of the mask's first pixel from the room's corner
};

// Draws the text as its control does, with room to spare around its room, and crops the
// result to its letters.
Letters layOut(const Piece& t) {
    // Laid out at the room's fraction of a pixel from a whole pixel corner.
    const QPointF fraction(t.room.left() - std::floor(t.room.left()), t.room.top() - std::floor(t.room.top()));
    const QRectF roomF(fraction, t.room.size());
    const QRect room = roomF.toAlignedRect();
    QRect area = room;
    QTextDocument doc;
    QPointF docAt;
    if (t.rich) {
        doc.setDocumentMargin(0);
        doc.setDefaultFont(t.font);
        QTextOption o;
        o.setAlignment(Qt::Alignment(t.flags) & Qt::AlignHorizontal_Mask);
        o.setWrapMode(t.flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        doc.setDefaultTextOption(o);
        doc.setHtml(t.text);
        doc.setTextWidth(room.width());
        const QSizeF s = doc.size();
        double y = 0;
        if (t.flags & Qt::AlignVCenter) y = (room.height() - s.height()) / 2;
        else if (t.flags & Qt::AlignBottom) y = room.height() - s.height();
        docAt = fraction + QPointF(0, y);
        area = area.united(QRectF(docAt, QSizeF(std::max(s.width(), doc.idealWidth()), s.height())).toAlignedRect());
    } else if (!t.upward) {
        area = area.united(QFontMetricsF(t.font).boundingRect(roomF, t.flags | Qt::TextDontClip, t.text).toAlignedRect());
    }
    const int pad = 4 + t.font.pixelSize() / 2 + int(t.font.pointSizeF());
    area.adjust(-pad, -pad, pad, pad);
    QImage img;
    {
        Canvas canvas(area.size());
        QPainter& p = canvas.painter();
        p.translate(-area.topLeft());
        if (t.rich) {
            p.translate(docAt);
            doc.drawContents(&p);
        } else if (t.upward) {
            p.setFont(t.font);
            p.setPen(Qt::black);
            p.translate(roomF.left(), roomF.top() + QFontMetricsF(t.font).horizontalAdvance(t.text));
            p.rotate(-90);
            p.drawText(QPointF(0, QFontMetricsF(t.font).ascent()), t.text);
        } else {
            p.setFont(t.font);
            p.setPen(Qt::black);
            p.drawText(roomF, t.flags | Qt::TextDontClip, t.text);  // the whole text, to see what is cut
        }
        img = canvas.take();
    }
    int left = img.width(), top = img.height(), right = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) > kInk) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return {};
    const QRect box(QPoint(left, top), QPoint(right, bottom));
    return {img.copy(box).convertToFormat(QImage::Format_Alpha8), area.topLeft() + box.topLeft()};
}

// The same text in the same face and room is laid out once per run: a window test checks
// a window after every action, and most texts stay as they were.
const Letters& lettersOf(const Piece& t) {
    static std::map<QString, Letters> cache;  // its entries stay where they are as it grows
    const auto eighths = [](double v) { return QString::number(std::lround(8 * (v - std::floor(v)))); };
    const QString key = t.text + QChar(0x1f) + t.font.key() + QChar(0x1f) + QString::number(t.font.stretch()) +
                        QChar(0x1f) + QString::number(t.room.width()) + QLatin1Char('x') +
                        QString::number(t.room.height()) + QChar(0x1f) + eighths(t.room.left()) + QLatin1Char(',') +
                        eighths(t.room.top()) + QChar(0x1f) + QString::number(t.flags) +
                        (t.rich ? QStringLiteral("r") : QString()) + (t.upward ? QStringLiteral("u") : QString());
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, layOut(t)).first;
    return it->second;
}

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QRect rectIn(const QWidget* w, const QWidget* window, const QRect& r) {
    return r.translated(w == window ? QPoint(0, 0) : w->mapTo(window, QPoint(0, 0)));
}

// A text as the window shows it: its letters in window pixels, cut to what its control and
// the containers round it show.
struct Shown {
    const Piece* text;
    QString name;
    const QImage* mask;
    QPoint at;       // window pixel of the mask's first pixel
    QRect seen;      // the letters' box, cut to what is shown
    QRegion hidden;  // the part of it under controls stacked above
    QRgb back = 0;   // the colour most of the pixels round its letters show
};

bool inked(const QImage& mask, const QPoint& p) { return mask.constScanLine(p.y())[p.x()] > kInk; }

// The coverage of a letter at a window pixel (0 outside the letters).
int coverage(const QImage& mask, const QPoint& p) {
    return QRect(QPoint(0, 0), mask.size()).contains(p) ? mask.constScanLine(p.y())[p.x()] : 0;
}

QString hex(QRgb c) { return QColor(c).name(); }

QString ratioText(double r) { return QString::number(std::floor(r * 100) / 100, 'f', 2) + QStringLiteral(":1"); }

// The colour that most of the given pixels show.
QRgb commonest(const std::map<QRgb, int>& counts) {
    QRgb best = 0;
    int most = -1;
    for (const auto& [c, n] : counts)
        if (n > most) best = c, most = n;
    return best;
}

// How a shown text reads against what is painted round its letters: the darkest ink of its
// painted letters (the pixel that stands out most from the background, shown by two pixels
// at least, so that one stray pixel does not count) against the colour most of the pixels
// round its letters show (which it returns: 0 when too little of the text shows to tell).
// Its colour alone does not tell: smoothing greys a thin stroke's pixels towards the
// background, so a small face may never be painted in its own colour, and a student reads
// what is painted.
QRgb checkInk(const QImage& shot, const QString& name, const QString& text, const QImage& mask, QPoint at,
              const QRect& seen, const QRegion& hidden, std::vector<ReadingFault>& faults) {
    const QRect around = seen.adjusted(-1, -1, 1, 1) & shot.rect();
    std::vector<QRgb> ink;
    std::map<QRgb, int> back;
    int solid = 0;  // pixels of the letters' solid core
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            const QPoint p(x, y);
            if (!hidden.isEmpty() && hidden.contains(p)) continue;
            const QRgb px = shot.pixel(p) | 0xff000000u;
            // The background is read a pixel away from every letter, and the ink a pixel
            // round them too: the smoothed edge of a letter may fall a pixel further in the
            // window than in the check's own drawing.
            int nearest = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) nearest = std::max(nearest, coverage(mask, p - at + QPoint(dx, dy)));
            if (nearest == 0) ++back[px];
            else if (seen.contains(p)) {
                ink.push_back(px);
                solid += coverage(mask, p - at) >= 224;
            }
        }
    if (solid < 2 || back.empty()) return 0;
    const QRgb bg = commonest(back);
    const auto [ratio, fg] = darkestOf(ink, QColor(bg));
    if (ratio < kTextContrast)
        faults.push_back({name, text, QStringLiteral("reads at %1 (%2 on %3)").arg(ratioText(ratio), hex(fg), hex(bg))});
    return bg;
}

// Every curve, line and marker of a drawing stands out from the box's back colour, and
// every small circle (a plotted point) is drawn whole inside the box.
void checkDrawing(const PictureBox* box, std::vector<ReadingFault>& faults) {
    if (!box->picture().isNull()) return;  // drawn on a picture: its colours are the picture's
    const QImage& img = box->image();
    if (img.isNull()) return;
    const QRgb back = box->background().rgb() | 0xff000000u;
    std::map<QRgb, int> faint;  // colours drawn with that stand out too little, and how many pixels show them
    for (QRgb c : box->strokeColors())
        if ((c | 0xff000000u) != back && contrastRatio(QColor(c), QColor(back)) < kGraphicContrast) faint[c | 0xff000000u] = 0;
    if (!faint.empty())
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if (const auto it = faint.find(line[x] | 0xff000000u); it != faint.end()) ++it->second;
        }
    for (const auto& [c, n] : faint)
        if (n >= 6)  // not drawn over since, nor a speck
            faults.push_back({nameOf(box), QString(),
                              QStringLiteral("drawing in %1 stands at %2 on %3")
                                  .arg(hex(c), ratioText(contrastRatio(QColor(c), QColor(back))), hex(back))});
    const QRectF inside = QRectF(img.rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const PictureBox::Mark& m : box->marks()) {
        if (m.color.rgb() == back || !m.area.intersects(inside) || inside.contains(m.area)) continue;
        const QRect cells = m.area.toAlignedRect() & img.rect();
        bool still = false;  // not drawn over since
        for (int y = cells.top(); y <= cells.bottom() && !still; ++y)
            for (int x = cells.left(); x <= cells.right() && !still; ++x) still = img.pixel(x, y) == m.color.rgb();
        if (!still) continue;
        const QPointF c = m.area.center();
        faults.push_back({nameOf(box), QString(),
                          QStringLiteral("point at %1, %2 px cut by the picture's edge").arg(qRound(c.x())).arg(qRound(c.y()))});
        break;  // one is enough to point at the plot
    }
}

void checkPicture(const PictureBox* box, std::vector<ReadingFault>& faults) {
    const QImage& pic = box->picture();
    if (pic.isNull() || !pic.hasAlphaChannel()) return;
    const QImage hidden = pic.convertToFormat(QImage::Format_RGB32);  // what a picture without transparency shows
    const QImage& img = box->image();
    const QRgb back = box->background().rgb();
    int clear = 0, lost = 0;
    for (int y = 0; y < std::min(pic.height(), img.height()); ++y)
        for (int x = 0; x < std::min(pic.width(), img.width()); ++x) {
            if (qAlpha(pic.pixel(x, y)) != 0) continue;
            ++clear;
            const QRgb h = hidden.pixel(x, y);
            if (h != back && img.pixel(x, y) == h) ++lost;
        }
    if (clear > 0 && 2 * lost > clear)
        faults.push_back({nameOf(box), QString(), QStringLiteral("picture shown without its transparency")});
}

// A control that paints all of its area, hiding what lies under it.
bool opaque(const QWidget* w) {
    if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent)) return true;
    if (qobject_cast<const PictureBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
        qobject_cast<const QLineEdit*>(w) || qobject_cast<const QScrollBar*>(w) || qobject_cast<const QMenuBar*>(w))
        return true;
    const auto* button = qobject_cast<const QPushButton*>(w);
    return button && !button->isFlat();
}

// The opaque controls stacked above c, or above a container of c, up to the window.
struct Cover {
    const QWidget* by;
    QRect area;  // window pixels
};
std::vector<Cover> coversOf(const QWidget* c, const QWidget* window) {
    std::vector<Cover> out;
    for (const QWidget* x = c; x && x != window && !x->isWindow(); x = x->parentWidget()) {
        const QWidget* parent = x->parentWidget();
        if (!parent) break;
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(x)) + 1; i > 0 && i < siblings.size(); ++i) {
            const auto* s = qobject_cast<const QWidget*>(siblings[i]);
            if (s && !s->isWindow() && s->isVisible() && opaque(s)) out.push_back({s, rectIn(s, window, s->rect())});
        }
    }
    return out;
}

// The texts a control shows: its captions, and what a picture box has printed on its
// drawing (clipped to the drawing).
std::vector<Piece> piecesOf(const QWidget* c) {
    std::vector<Piece> out;
    for (const DrawnText& t : drawnTexts(c)) out.push_back(pieceOf(t));
    if (const auto* box = qobject_cast<const PictureBox*>(c)) {
        const QRect inner = box->contentsRect();
        for (const PictureBox::PrintedText& p : box->printedTexts()) {
            const QFontMetricsF fm(p.font);
            const QSizeF line(fm.horizontalAdvance(p.text) + 1, fm.height());
            const QRectF room(p.at + QPointF(inner.topLeft()), p.upward ? line.transposed() : line);
            out.push_back(
                {c, p.text, p.font, room, int(Qt::AlignLeft | Qt::AlignTop), inner, false, false, p.upward, true, p.color});
        }
    }
    return out;
}

// Whether a line or mark of the drawing runs through a text printed on it: pixels that
// differ clearly from what the text alone, laid over its background, would show there
// (where no other text stands: those are found as texts over texts).
bool crossed(const QImage& shot, const std::vector<Shown>& shown, size_t i) {
    const Shown& a = shown[i];
    const QRgb ink = a.text->ink.rgb();
    int foreign = 0;
    for (int y = a.seen.top(); y <= a.seen.bottom(); ++y)
        for (int x = a.seen.left(); x <= a.seen.right(); ++x) {
            const QPoint p(x, y);
            if (!a.hidden.isEmpty() && a.hidden.contains(p)) continue;
            bool other = false;
            for (size_t j = 0; j < shown.size() && !other; ++j)
                other = j != i && shown[j].seen.contains(p) && coverage(*shown[j].mask, p - shown[j].at) > 0;
            if (other) continue;
            const int c = coverage(*a.mask, p - a.at);
            const auto expect = [&](int (*channel)(QRgb)) {
                return channel(a.back) + (channel(ink) - channel(a.back)) * c / 255;
            };
            const QRgb px = shot.pixel(p);
            const int off = std::max({std::abs(qRed(px) - expect(qRed)), std::abs(qGreen(px) - expect(qGreen)),
                                      std::abs(qBlue(px) - expect(qBlue))});
            foreign += off > 96;
        }
    return foreign >= 3;
}

} // namespace

std::vector<ReadingFault> readingFaults(const QWidget* window) {
    std::vector<ReadingFault> faults;
    const QImage shot = const_cast<QWidget*>(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<Shown> shown;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    std::vector<std::vector<Piece>> perControl;
    perControl.reserve(size_t(controls.size()));
    for (const QWidget* c : controls) {
        if (!c->isVisible()) continue;
        if (const auto* box = qobject_cast<const PictureBox*>(c)) {
            checkPicture(box, faults);
            checkDrawing(box, faults);
        }
        perControl.push_back(piecesOf(c));
        if (perControl.back().empty()) continue;
        const std::vector<Cover> covers = coversOf(c, window);
        for (const Piece& t : perControl.back()) {
            const Letters& l = lettersOf(t);
            if (l.mask.isNull()) continue;
            const QPoint corner(int(std::floor(t.room.left())), int(std::floor(t.room.top())));
            const QPoint at = rectIn(c, window, QRect(corner + l.offset, QSize(1, 1))).topLeft();
            const QRect letters(at, l.mask.size());
            // What is shown: the control's own clip, then every container's area up to the
            // window. A list scrolls its items up and down: only its sides cut them.
            const QWidget* cutBy = nullptr;
            QRect seen = letters;
            // The tip of a letter, one row of pixels above or below, may go without changing
            // what it reads; a column at either side may not (it can be all of an "l").
            const auto clipTo = [&](const QWidget* w, QRect r) {
                if (t.scrolls) r.setTop(std::numeric_limits<int>::min() / 4), r.setBottom(std::numeric_limits<int>::max() / 4);
                if (!cutBy && !r.adjusted(0, -1, 0, 1).contains(seen)) cutBy = w;
                seen &= r;
            };
            // A caption is drawn within its room and cut at its edges; a printed text only at
            // the picture's.
            clipTo(c, rectIn(c, window, t.printed || t.scrolls ? t.clip : t.clip & t.room.toAlignedRect()));
            for (const QWidget* a = c->parentWidget(); a && seen.isValid(); a = a == window ? nullptr : a->parentWidget())
                clipTo(a, rectIn(a, window, a->rect()));
            if (qEnvironmentVariableIsSet("ZV_READING_DEBUG"))
                qDebug() << nameOf(c) << t.text << t.font.toString() << t.room << "letters" << letters << "seen" << seen;
            if (seen.isEmpty()) continue;  // placed where nothing of it shows
            // Under a control stacked above it: hidden on purpose when all of it is, a fault
            // when a part is.
            QRegion hidden;
            const QWidget* hiddenBy = nullptr;
            for (const Cover& cover : covers)
                if (cover.area.intersects(seen)) {
                    hidden += cover.area & seen;
                    if (!hiddenBy) hiddenBy = cover.by;
                }
            int letterPixels = 0, hiddenPixels = 0;
            for (int y = seen.top(); y <= seen.bottom(); ++y)
                for (int x = seen.left(); x <= seen.right(); ++x)
                    if (inked(l.mask, QPoint(x, y) - at)) {
                        ++letterPixels;
                        hiddenPixels += !hidden.isEmpty() && hidden.contains(QPoint(x, y));
                    }
            if (letterPixels == 0 || hiddenPixels == letterPixels) continue;
            const QString name = nameOf(c);
            if (hiddenPixels > 0)
                faults.push_back({name, t.text, QStringLiteral("partly hidden under %1").arg(nameOf(hiddenBy))});
            if (cutBy) {
                QStringList sides;
                if (seen.left() > letters.left()) sides << QStringLiteral("left %1 px").arg(seen.left() - letters.left());
                if (seen.right() < letters.right()) sides << QStringLiteral("right %1 px").arg(letters.right() - seen.right());
                if (seen.top() > letters.top()) sides << QStringLiteral("top %1 px").arg(seen.top() - letters.top());
                if (seen.bottom() < letters.bottom())
                    sides << QStringLiteral("bottom %1 px").arg(letters.bottom() - seen.bottom());
                faults.push_back({name, t.text,
                                  QStringLiteral("cut by %1 (%2)")
                                      .arg(cutBy == c ? QStringLiteral("its own edge") : nameOf(cutBy), sides.join(", "))});
            }
            if (t.scrolls) {  // only the items in view can meet other texts
                const QRect view = rectIn(c, window, t.clip);
                const QRect row = rectIn(c, window, t.room.toAlignedRect());
                if (row.top() < view.top() || row.bottom() > view.bottom()) continue;
            }
            // A disabled control's greyed words are meant to recede.
            const auto* box = qobject_cast<const PictureBox*>(c);
            QRgb back = 0;
            if (c->isEnabled() && shot.size() == window->size())
                back = checkInk(shot, name, t.text, l.mask, at, seen, hidden, faults);
            if (!t.printed || !box || !box->picture().isNull()) back = 0;  // only a text on a plain drawing is crossed
            shown.push_back({&t, name, &l.mask, at, seen, hidden, back});
        }
    }
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].back != 0 && crossed(shot, shown, i))
            faults.push_back({shown[i].name, shown[i].text->text, QStringLiteral("drawn over a line or mark of the drawing")});
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& a = shown[i];
            const Shown& b = shown[j];
            const QRect both = a.seen & b.seen;
            if (both.isEmpty()) continue;
            int common = 0;
            for (int y = both.top(); y <= both.bottom() && common < 2; ++y)
                for (int x = both.left(); x <= both.right() && common < 2; ++x) {
                    const QPoint p(x, y);
                    common += inked(*a.mask, p - a.at) && inked(*b.mask, p - b.at) && !a.hidden.contains(p) &&
                              !b.hidden.contains(p);
                }
            if (common >= 2)
                faults.push_back({a.name, a.text->text,
                                  QStringLiteral("drawn over %1 \"%2\"").arg(b.name, b.text->text)});
        }
    return faults;
}

QString describe(const ReadingFault& f) {
    QString text = f.text;
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return f.text.isEmpty() ? QStringLiteral("%1: %2").arg(f.control, f.what)
                            : QStringLiteral("%1 \"%2\": %3").arg(f.control, text, f.what);
}

} // namespace zv
