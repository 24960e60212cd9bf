#include "testing/plotcheck.h"
#include "platform/captions.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "testing/painted.h"
#include <QAbstractButton>
#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace zv {

namespace {

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString hex(const QColor& c) { return c.name(); }

QString ratioText(double r) { return QString::number(std::floor(r * 100) / 100, 'f', 2) + QStringLiteral(":1"); }

QString valueText(double v) { return QString::number(v, 'g', 6); }

// The drawing's top left pixel in the window's pixels.
QPoint innerOrigin(const PictureBox* box, const QWidget* window) {
    return box->mapTo(window, box->contentsRect().topLeft());
}

// The drawing pixel a one-pixel line at v fills.
int cellOf(double v) { return static_cast<int>(std::clamp(std::floor(v + 1e-9), -1e6, 1e6)); }

QRgb opaque(const QColor& c) { return c.rgb() | 0xff000000u; }

// A number at the start of a text, alone or with a word or two after it (its unit): what
// stands at an axis' end. A sentence that begins with a number is no axis number.
bool startsWithNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[-+\\x{2212}]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?(\\s|[^\\s\\w]|$)"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return number.match(text).hasMatch() && text.trimmed().split(blanks).size() <= 3;
}

// The words of a control's drawn texts that read as numbers, in order, each with its face.
std::vector<std::pair<QString, QFont>> numbersShown(const QWidget* c) {
    std::vector<std::pair<QString, QFont>> found;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const DrawnText& t : drawnTexts(c))
        for (const QString& word : t.text.split(blanks, Qt::SkipEmptyParts)) {
            bool number = false;
            word.toDouble(&number);
            if (number) found.push_back({word, t.font});
        }
    return found;
}

// Where a control's texts are drawn, in the window's pixels (their laid-out boxes).
QRect textsArea(const QWidget* c, const QWidget* window) {
    QRect area;
    for (const DrawnText& t : drawnTexts(c)) {
        const QRect text = QFontMetrics(t.font).boundingRect(t.room, t.flags, t.text);
        area |= (text & t.clip).translated(c->mapTo(window, QPoint(0, 0)));
    }
    return area;
}

// The frame of a box reads on its four sides: at a quarter, the middle and three quarters
// along each, the frame's outermost pixel at 3:1 against the box's back colour and against
// the pixel outside it.
void checkFrame(const QImage& shot, const QWidget* window, const PictureBox* box, std::vector<ReadingFault>& faults) {
    const QString name = nameOf(box);
    if (box->frameWidth() < 1) {
        faults.push_back({name, QString(), QStringLiteral("has no frame")});
        return;
    }
    const QRect r(box->mapTo(window, QPoint(0, 0)), box->size());
    const char* sideNames[] = {"top", "bottom", "left", "right"};
    for (int side = 0; side < 4; ++side) {
        double worst = 1e9;
        QString detail;
        for (double along : {0.25, 0.5, 0.75}) {
            const int x = r.left() + int(r.width() * along), y = r.top() + int(r.height() * along);
            const QPoint edges[] = {{x, r.top()}, {x, r.bottom()}, {r.left(), y}, {r.right(), y}};
            const QPoint outs[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            const QPoint edge = edges[side], out = edge + outs[side];
            if (!shot.rect().contains(edge)) continue;
            const QColor line = shot.pixelColor(edge);
            const double inside = contrastRatio(line, box->background());
            const double outside = shot.rect().contains(out) ? contrastRatio(line, shot.pixelColor(out)) : 21;
            if (std::min(inside, outside) < worst) {
                worst = std::min(inside, outside);
                detail = QStringLiteral("%1 on %2 inside, %3 outside")
                             .arg(hex(line), hex(box->background()), shot.rect().contains(out) ? hex(shot.pixelColor(out)) : QString("-"));
            }
        }
        if (worst < kGraphicContrast)
            faults.push_back({name, QString(),
                              QStringLiteral("frame's %1 edge stands at %2 (%3)").arg(sideNames[side], ratioText(worst), detail)});
    }
}

// Where a text printed on a picture box stands, in the window's pixels, a pixel round it.
QRect printedArea(const PictureBox* strip, const PictureBox::PrintedText& t, const QWidget* window) {
    const QFontMetricsF fm(t.font);
    const QRectF room(t.at + QPointF(innerOrigin(strip, window)), QSizeF(fm.horizontalAdvance(t.text), fm.height()));
    return room.toAlignedRect().adjusted(-1, 0, 1, 0);
}

// A number's text as the number it reads, with half a unit of its last digit (a text that
// is no plain number, a power of ten written out, reads none).
struct ReadText {
    bool number = false;
    double value = 0, half = 0;
};
ReadText readText(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[-+\\x{2212}]?\\d+\\.?(\\d*)$"));
    const QString t = text.trimmed();
    const QRegularExpressionMatch m = number.match(t);
    if (!m.hasMatch()) return {};
    return {true, QString(t).replace(QChar(0x2212), QLatin1Char('-')).toDouble(), 0.5 * std::pow(10.0, -double(m.capturedLength(1)))};
}

// One number of an axis: the control that shows it, its text and the value it is placed at.
struct AxisNumber {
    const QWidget* control;
    QString text;
    double value;
};

// The numbers of one axis read the values they stand at. An axis numbered in its plot's
// own units (half its numbers other than 0 or more read their values exactly) reads every
// value so: a 370 standing at 360 names the wrong point. Elsewhere a number a little off its
// value (within a tenth of it) is the same fault; one far off stands on a plot drawn in
// other units than its numbers (the plot in its own scale, the numbers in the student's),
// and such an axis holds one scale: from its first number to its last, every number in
// between reads its value on that line.
void checkNumberTexts(const std::vector<AxisNumber>& numbers, std::vector<ReadingFault>& faults) {
    std::vector<std::pair<AxisNumber, ReadText>> read;
    for (const AxisNumber& n : numbers)
        if (const ReadText r = readText(n.text); r.number) read.push_back({n, r});
    if (read.empty()) return;
    const auto near = [](const ReadText& r, double want) { return std::abs(r.value - want) <= r.half * (1 + 1e-9) + 1e-12 * std::abs(want); };
    size_t exact = 0, counted = 0;
    for (const auto& [n, r] : read)
        if (n.value != 0) ++counted, exact += near(r, n.value);
    const bool ownUnits = counted > 0 && 2 * exact >= counted;
    bool off = false;
    for (const auto& [n, r] : read)
        if (!near(r, n.value) && (ownUnits || std::abs(r.value - n.value) <= 0.1 * std::abs(n.value))) {
            faults.push_back({nameOf(n.control), n.text, QStringLiteral("reads %1 but stands at %2").arg(n.text, valueText(n.value))});
            off = true;
        }
    if (ownUnits || off) return;
    if (read.size() < 3) return;
    const auto [lo, hi] = std::minmax_element(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.first.value < b.first.value; });
    if (hi->first.value == lo->first.value) return;
    const double slope = (hi->second.value - lo->second.value) / (hi->first.value - lo->first.value);
    for (const auto& [n, r] : read) {
        const double want = lo->second.value + slope * (n.value - lo->first.value);
        if (!near(r, want))
            faults.push_back({nameOf(n.control), n.text,
                              QStringLiteral("reads %1 but stands where its axis reads %2").arg(n.text, valueText(want))});
    }
}

void noteOff(const NumberReading& r, const QWidget* control, const QString& text, const PictureBox* box, double value,
             std::vector<ReadingFault>& faults) {
    if (!r.inked || atItsValue(r)) return;  // covered whole by a control above it, or at its value
    faults.push_back({nameOf(control), text,
                      std::abs(r.off) > kNumberReach
                          ? QStringLiteral("stands %1 px off where %2 draws %3").arg(r.off, 0, 'f', 1).arg(nameOf(box), valueText(value))
                          : QStringLiteral("its ink at %1 is %2 px wide, the number %3").arg(valueText(value)).arg(r.width).arg(r.textWidth)});
}

// Every number registered with the plot stands at its value: each number a label shows, in
// order, and each number printed on a picture box (the last print of its text).
void checkNumbers(const QImage& shot, const QWidget* window, const PictureBox* box, std::vector<ReadingFault>& faults) {
    std::vector<AxisNumber> axes[2];  // across, up
    for (const PictureBox::AxisNumbers& n : box->axisNumbers()) {
        if (!n.label->isVisibleTo(window)) continue;
        const bool across = n.axis == Qt::Horizontal;
        if (const auto* strip = qobject_cast<const PictureBox*>(n.label.data()); strip && !n.printed.isEmpty()) {
            const auto& texts = strip->printedTexts();
            for (qsizetype i = 0; i < n.printed.size(); ++i) {
                const auto t = std::find_if(texts.rbegin(), texts.rend(), [&](const auto& p) { return p.text == n.printed[i]; });
                if (t == texts.rend() || t->upward) continue;  // cleared since
                axes[across ? 0 : 1].push_back({strip, t->text, n.values[size_t(i)]});
                noteOff(readNumber(shot, window, printedArea(strip, *t, window), t->text, t->font, box, n.values[size_t(i)], across),
                        strip, t->text, box, n.values[size_t(i)], faults);
            }
            continue;
        }
        const auto shown = numbersShown(n.label);
        if (shown.empty()) continue;  // nothing to read yet
        const auto* label = qobject_cast<const QLabel*>(n.label.data());
        if (shown.size() < n.values.size()) {
            faults.push_back({nameOf(n.label), label ? label->text() : QString(),
                              QStringLiteral("shows %1 numbers for the %2 values it is placed at").arg(shown.size()).arg(n.values.size())});
            continue;
        }
        // Its area less a pixel's edge, where a neighbour's frame may reach.
        const QRect area = painted::areaIn(n.label, window).adjusted(1, 1, -1, -1);
        for (size_t i = 0; i < n.values.size(); ++i) {
            noteOff(readNumber(shot, window, area, shown[i].first, shown[i].second, box, n.values[i], across), n.label,
                    shown[i].first, box, n.values[i], faults);
            axes[across ? 0 : 1].push_back({n.label, shown[i].first, n.values[i]});
        }
    }
    for (const auto& axis : axes) checkNumberTexts(axis, faults);
}

// The labels with a number, and the picture boxes that print numbers, standing just outside
// the box's frame, under it or beside it, that are not registered with any plot: numbers of
// its axes that nothing places at their values. Beside a box that draws no plot of its own,
// only an axis: two numbers at least on one side (a single number beside a picture is a
// reading, not an axis).
struct Unplaced {
    const QWidget* control;
    QString text;  // its first number
};
std::vector<Unplaced> unplacedNumbers(const QWidget* window, const PictureBox* box) {
    // A label placed at the values of any plot is measured there.
    std::set<const QWidget*> placed;
    for (const PictureBox* b : window->findChildren<PictureBox*>())
        for (const PictureBox::AxisNumbers& n : b->axisNumbers()) placed.insert(n.label);
    const QRect r(box->mapTo(window, QPoint(0, 0)), box->size());
    std::vector<Unplaced> sides[3];  // under, left, right
    const auto beside = [&](const QWidget* c, const QString& text, const QRect& t, int count) {
        if (t.isEmpty()) return;
        const QPoint m = t.center();
        const bool under = t.top() >= r.bottom() - 2 && t.top() <= r.bottom() + 9 && m.x() >= r.left() - 12 &&
                           m.x() <= r.right() + 12;
        const bool left = t.right() <= r.left() + 2 && t.right() >= r.left() - 12 && m.y() >= r.top() - 8 &&
                          m.y() <= r.bottom() + 8;
        const bool right = t.left() >= r.right() - 2 && t.left() <= r.right() + 12 && m.y() >= r.top() - 8 &&
                           m.y() <= r.bottom() + 8;
        for (int k = 0; k < count; ++k) {
            if (under) sides[0].push_back({c, text});
            else if (left) sides[1].push_back({c, text});
            else if (right) sides[2].push_back({c, text});
        }
    };
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (placed.count(l) || !l->isVisibleTo(window) || !l->pixmap().isNull() || box->isAncestorOf(l)) continue;
        if (startsWithNumber(l->text())) beside(l, l->text(), textsArea(l, window), 1);
    }
    for (const PictureBox* strip : window->findChildren<PictureBox*>()) {
        if (strip == box || placed.count(strip) || !strip->isVisibleTo(window) || box->isAncestorOf(strip)) continue;
        QRect area;
        QString first;
        int count = 0;
        for (const PictureBox::PrintedText& t : strip->printedTexts())
            if (!t.upward && startsWithNumber(t.text)) {
                area |= printedArea(strip, t, window);
                if (count++ == 0) first = t.text;
            }
        if (count) beside(strip, first, area, count);
    }
    std::vector<Unplaced> found;
    std::set<const QWidget*> once;
    for (const auto& side : sides)
        if (box->drawsPlot() || side.size() >= 2)
            for (const Unplaced& u : side)
                if (once.insert(u.control).second) found.push_back(u);
    return found;
}

// A short stroke standing off an edge of the drawing as a tick would, but not touching it:
// a run of 2 to 8 pixels of one colour straight in from the edge, 1 to 6 pixels short of
// it, with nothing beside it or past its ends. The drawing's texts and the kit's marks
// are left out.
struct StrayTick {
    int side;   // 0 top, 1 bottom, 2 left, 3 right
    int along;  // its column (row)
    int gap;    // pixels between it and the edge
};
std::vector<StrayTick> strayTicks(const PictureBox* box) {
    const QImage& img = box->image();
    const QRgb back = opaque(box->background());
    const int w = img.width(), h = img.height();
    QRegion skip;
    for (const PictureBox::PrintedText& t : box->printedTexts()) {
        const QFontMetricsF fm(t.font);
        const QSizeF line(fm.horizontalAdvance(t.text), fm.height());
        skip += QRectF(t.at, t.upward ? line.transposed() : line).toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    for (const PictureBox::PlottedMark& m : box->plottedMarks())
        skip += QRect(m.middle - QPoint(kMarkReach + 1, kMarkReach + 1), QSize(2 * kMarkReach + 3, 2 * kMarkReach + 3));
    const auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? back : (img.pixel(x, y) | 0xff000000u); };
    std::vector<StrayTick> found;
    for (int side = 0; side < 4; ++side) {
        const bool rows = side < 2;  // a tick of the top or bottom edge runs up and down a column
        const int length = rows ? h : w, across = rows ? w : h;
        for (int a = 0; a < across; ++a) {
            // Pixel k in from the edge, and its neighbours along the edge.
            const auto pixel = [&](int k, int side2) {
                const int in = side == 0 || side == 2 ? k : length - 1 - k;
                return rows ? at(a + side2, in) : at(in, a + side2);
            };
            const auto point = [&](int k) {
                const int in = side == 0 || side == 2 ? k : length - 1 - k;
                return rows ? QPoint(a, in) : QPoint(in, a);
            };
            int k = 0;
            while (k <= 6 && pixel(k, 0) == back) ++k;
            if (k == 0 || k > 6) continue;
            const QRgb ink = pixel(k, 0);
            int run = 0;
            while (k + run < length && pixel(k + run, 0) == ink) ++run;
            if (run < 2 || run > 8 || pixel(k + run, 0) != back) continue;
            bool alone = true;
            for (int j = k - 1; j <= k + run && alone; ++j) alone = pixel(j, -1) == back && pixel(j, 1) == back;
            if (!alone || skip.contains(point(k)) || skip.contains(point(k + run - 1))) continue;
            found.push_back({side, a, k});
        }
    }
    return found;
}

void checkTicks(const QImage& shot, const QWidget* window, const PictureBox* box, std::vector<ReadingFault>& faults) {
    const QString name = nameOf(box);
    const QPoint origin = innerOrigin(box, window);
    const QRgb back = opaque(box->background());
    for (const PictureBox::AxisTick& t : box->ticks()) {
        const bool across = t.axis == Qt::Horizontal;
        const QPointF px = across ? box->toPixel(t.value, box->topY()) : box->toPixel(box->leftX(), t.value);
        const int cell = cellOf(across ? px.x() : px.y());
        if (cell < 0 || cell >= (across ? box->innerWidth() : box->innerHeight())) {
            faults.push_back({name, QString(), QStringLiteral("tick at %1 lies beyond the plot").arg(valueText(t.value))});
            continue;
        }
        bool whole = true;
        for (int i = 0; i < kit::kTickLength && whole; ++i) {
            const QPoint p = across ? origin + QPoint(cell, box->innerHeight() - 1 - i) : origin + QPoint(i, cell);
            whole = shot.rect().contains(p) && (shot.pixel(p) | 0xff000000u) != back;
        }
        if (!whole)
            faults.push_back({name, QString(),
                              QStringLiteral("tick at %1 does not show whole in the %2 where the plot draws it (drawn before the scale changed?)")
                                  .arg(valueText(t.value), across ? QStringLiteral("column") : QStringLiteral("row"))});
    }
    const char* sideNames[] = {"top", "bottom", "left", "right"};
    for (const StrayTick& s : strayTicks(box)) {
        faults.push_back({name, QString(),
                          QStringLiteral("a tick at %1 %2 of the %3 edge stands %4 px off the frame")
                              .arg(s.side < 2 ? QStringLiteral("column") : QStringLiteral("row"))
                              .arg(s.along)
                              .arg(sideNames[s.side])
                              .arg(s.gap)});
        break;  // one points at the plot
    }
}

// Every number of an axis stands at a tick: a number whose tick a clear wiped out (or
// that never had one) points at nothing on the frame. A kit tick in its column (row), or
// a stroke drawn another way in from either edge there, within a pixel (a grid line).
void checkNumberTicks(const QWidget* window, const PictureBox* box, std::vector<ReadingFault>& faults) {
    const QString name = nameOf(box);
    const QRgb back = opaque(box->background());
    const QImage& img = box->image();
    const auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height() && (img.pixel(x, y) | 0xff000000u) != back;
    };
    for (const PictureBox::AxisNumbers& n : box->axisNumbers()) {
        if (!n.label || !n.label->isVisibleTo(window)) continue;
        const bool across = n.axis == Qt::Horizontal;
        const auto cellAt = [&](double v) {
            const QPointF p = across ? box->toPixel(v, box->topY()) : box->toPixel(box->leftX(), v);
            return cellOf(across ? p.x() : p.y());
        };
        const auto stroke = [&](int cell) {
            const int w = img.width(), h = img.height();
            for (int c = cell - 1; c <= cell + 1; ++c)
                if (across ? (inked(c, h - 1) && inked(c, h - 2)) || (inked(c, 0) && inked(c, 1))
                           : (inked(0, c) && inked(1, c)) || (inked(w - 1, c) && inked(w - 2, c)))
                    return true;
            return false;
        };
        const auto untick = std::find_if(n.values.begin(), n.values.end(), [&](double v) {
            return !stroke(cellAt(v)) && std::none_of(box->ticks().begin(), box->ticks().end(), [&](const PictureBox::AxisTick& t) {
                return t.axis == n.axis && cellAt(t.value) == cellAt(v);
            });
        });
        if (untick != n.values.end()) {
            faults.push_back({name, QString(),
                              QStringLiteral("the number %1 of its %2 axis (%3) has no tick")
                                  .arg(valueText(*untick), across ? QStringLiteral("horizontal") : QStringLiteral("vertical"),
                                       nameOf(n.label))});
            break;
        }
    }
}

// Every mark shows (kMarkShown of its pixels in its own colour at least, spread over 5 by
// 5 pixels: a later mark or curve of another series covering more hides it), no edge
// triangle lies on a text, and every colour of marks has its legend.
void checkMarks(const QImage& shot, const QWidget* window, const PictureBox* box, std::vector<ReadingFault>& faults) {
    const QString name = nameOf(box);
    const QPoint origin = innerOrigin(box, window);
    const auto& marks = box->plottedMarks();
    std::map<QRgb, MarkShape> colours;
    bool hidden = false;
    for (const PictureBox::PlottedMark& m : marks) {
        colours.emplace(opaque(m.colour), m.shape);
        if (hidden) continue;  // one hidden mark points at the plot
        const std::vector<QPoint> pixels = markPixels(m.shape);
        QRect shownArea;
        int shown = 0;
        std::map<QRgb, int> over;  // what covers the rest
        for (const QPoint& d : pixels) {
            const QPoint p = origin + m.middle + d;
            const QRgb at = shot.rect().contains(p) ? (shot.pixel(p) | 0xff000000u) : opaque(box->background());
            if (at == opaque(m.colour)) ++shown, shownArea |= QRect(p, QSize(1, 1));
            else ++over[at];
        }
        if (shown < kMarkShown * double(pixels.size()) || shownArea.width() < 5 || shownArea.height() < 5) {
            const auto most = std::max_element(over.begin(), over.end(), [](auto a, auto b) { return a.second < b.second; });
            faults.push_back({name, QString(),
                              QStringLiteral("mark of %1, %2 shows %3 of its %4 pixels in %5%6")
                                  .arg(valueText(m.x), valueText(m.y))
                                  .arg(shown)
                                  .arg(pixels.size())
                                  .arg(hex(m.colour))
                                  .arg(most == over.end() ? QString() : QStringLiteral(", the rest under %1").arg(hex(QColor::fromRgb(most->first))))});
            hidden = true;
        }
    }
    // An edge triangle points at a value beyond the plot; on a number or a word it hides
    // what the student reads.
    std::vector<std::pair<QRect, QString>> texts;
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisibleTo(window) && l->pixmap().isNull() && !l->text().trimmed().isEmpty())
            for (const DrawnText& t : drawnTexts(l)) {
                const QRect laid = QFontMetrics(t.font).tightBoundingRect(t.text).isEmpty()
                                       ? QRect()
                                       : (QFontMetrics(t.font).boundingRect(t.room, t.flags, t.text) & t.clip)
                                             .translated(l->mapTo(window, QPoint(0, 0)));
                if (!laid.isEmpty()) texts.push_back({laid, t.text});
            }
    for (const PictureBox* b : window->findChildren<PictureBox*>())
        if (b->isVisibleTo(window))
            for (const PictureBox::PrintedText& t : b->printedTexts())
                if (!t.upward && !t.text.trimmed().isEmpty()) texts.push_back({printedArea(b, t, window).adjusted(1, 0, -1, 0), t.text});
    for (const PictureBox::PlottedMark& m : marks) {
        if (!isEdgeTriangle(m.shape)) continue;
        QRect area;
        for (const QPoint& d : markPixels(m.shape)) area |= QRect(origin + m.middle + d, QSize(1, 1));
        const auto on = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first.intersects(area); });
        if (on != texts.end()) {
            faults.push_back({name, on->second,
                              QStringLiteral("the edge triangle of %1, %2 lies on this text").arg(valueText(m.x), valueText(m.y))});
            break;
        }
    }
    // A student reads a series by its colour and its shape: each colour in one shape at every
    // point (the edge triangles stand for points beyond the scale, in any series), the shape
    // of its legend's sample where it has one.
    const QList<MarkSample*> samples = window->findChildren<MarkSample*>();
    std::map<QRgb, std::set<MarkShape>> shapesOf;
    for (const PictureBox::PlottedMark& m : marks)
        if (!isEdgeTriangle(m.shape)) shapesOf[opaque(m.colour)].insert(m.shape);
    for (const auto& [rgb, shapes] : shapesOf) {
        if (shapes.size() > 1) {
            faults.push_back({name, QString(),
                              QStringLiteral("marks in %1 drawn in %2 shapes, not one").arg(hex(QColor::fromRgb(rgb))).arg(shapes.size())});
            continue;
        }
        for (const MarkSample* s : samples)
            if (s->isVisibleTo(window) && opaque(s->colour()) == rgb && s->shape() != *shapes.begin()) {
                faults.push_back({s->objectName().isEmpty() ? QStringLiteral("MarkSample") : s->objectName(), QString(),
                                  QStringLiteral("legend sample of the marks in %1 shows another shape than %2 draws them in")
                                      .arg(hex(QColor::fromRgb(rgb)), name)});
                break;
            }
    }
    // Each colour's legend: a sample of the marker, or a caption, in that very colour.
    for (const auto& [rgb, shape] : colours) {
        if (rgb == 0xff000000u) continue;  // the ink of the axes needs no legend
        const QColor colour = QColor::fromRgb(rgb);
        bool legend = false;
        for (const MarkSample* s : samples) {
            if (!s->isVisibleTo(window) || opaque(s->colour()) != rgb) continue;
            legend = true;
            const QRect area(s->mapTo(window, QPoint(0, 0)), s->size());
            const QColor ground = painted::backgroundOf(shot, area);
            if (contrastRatio(colour, ground) < kGraphicContrast)
                faults.push_back({s->objectName().isEmpty() ? QStringLiteral("MarkSample") : s->objectName(), QString(),
                                  QStringLiteral("legend sample %1 stands at %2 on %3")
                                      .arg(hex(colour), ratioText(contrastRatio(colour, ground)), hex(ground))});
        }
        for (const QWidget* c : window->findChildren<QWidget*>()) {
            if (legend) break;
            if (!c->isVisibleTo(window) || (!qobject_cast<const QLabel*>(c) && !qobject_cast<const QAbstractButton*>(c)))
                continue;
            legend = !drawnTexts(c).empty() && opaque(c->palette().color(c->foregroundRole())) == rgb;
        }
        for (const PictureBox* b : window->findChildren<PictureBox*>())
            for (const PictureBox::PrintedText& t : b->printedTexts()) legend |= opaque(t.color) == rgb;
        if (!legend)
            faults.push_back({name, QString(), QStringLiteral("marks in %1 have no legend or caption in their colour").arg(hex(colour))});
    }
    if (box->dotsDrawn() > 0)
        faults.push_back({name, QString(), QStringLiteral("points drawn pixel by pixel, not as the kit's marks")});
    if (!box->marks().empty()) {
        double widest = 0;
        for (const PictureBox::Mark& m : box->marks()) widest = std::max(widest, std::max(m.area.width(), m.area.height()));
        faults.push_back({name, QString(),
                          QStringLiteral("points drawn as small circles (%1 px across), not as the kit's marks").arg(widest, 0, 'f', 1)});
    }
}

// Every series a caption names in its colour shows its curve on the plot: a curve drawn
// wholly under another's (two series with the same values) leaves the student one curve
// for two names. A curve showing fewer pixels than a mark is across is lost.
void checkCurves(const QWidget* window, const PictureBox* box, std::vector<ReadingFault>& faults) {
    const QImage& img = box->image();
    if (img.isNull()) return;
    std::set<QRgb> plain = {opaque(box->background()), 0xff000000u, 0xffffffffu, opaque(kit::kFrameEdge)};
    for (const PictureBox::PlottedMark& m : box->plottedMarks()) plain.insert(opaque(m.colour));
    // The captions in each colour, from the window's labels and buttons and the texts
    // printed on its pictures (not on this plot: their own ink would count as the curve).
    std::map<QRgb, QString> captions;
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window) || (!qobject_cast<const QLabel*>(c) && !qobject_cast<const QAbstractButton*>(c)))
            continue;
        const std::vector<DrawnText> drawn = drawnTexts(c);
        if (!drawn.empty()) captions.try_emplace(opaque(c->palette().color(c->foregroundRole())), drawn.front().text);
    }
    for (const MarkSample* s : window->findChildren<MarkSample*>())
        if (s->isVisibleTo(window)) captions.try_emplace(opaque(s->colour()), QStringLiteral("its legend's sample"));
    for (const PictureBox* b : window->findChildren<PictureBox*>())
        if (b != box && b->isVisibleTo(window))
            for (const PictureBox::PrintedText& t : b->printedTexts()) captions.try_emplace(opaque(t.color), t.text);
    constexpr int kLeast = 2 * kMarkReach + 1;
    for (const QRgb c : box->strokeColors()) {
        const QRgb colour = c | 0xff000000u;
        const auto caption = captions.find(colour);
        if (plain.count(colour) || caption == captions.end()) continue;
        int shown = 0;
        for (int y = 0; y < img.height() && shown < kLeast; ++y)
            for (int x = 0; x < img.width() && shown < kLeast; ++x) shown += (img.pixel(x, y) | 0xff000000u) == colour;
        if (shown < kLeast)
            faults.push_back({nameOf(box), caption->second,
                              QStringLiteral("its curve in %1 shows %2 pixels on the plot (drawn under another?)")
                                  .arg(hex(QColor::fromRgb(colour)))
                                  .arg(shown)});
    }
}

// A drawing panel: a box in the sunken frame a picture box takes, on a white ground, with
// no picture of its own, that the program draws or prints on (the sunken frame's light
// edges vanish against the white).
bool whitePanel(const PictureBox* box) {
    return box->frameShape() == QFrame::Panel && box->frameShadow() == QFrame::Sunken && box->frameWidth() > 0 &&
           box->picture().isNull() && opaque(box->background()) == 0xffffffffu &&
           (!box->strokeColors().empty() || !box->printedTexts().empty());
}

// Whether a box stacked above it (a sibling shown later) covers it whole: the student sees
// only that one.
bool coveredWhole(const PictureBox* box) {
    const QWidget* parent = box->parentWidget();
    if (!parent) return false;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<PictureBox*>(box)) + 1; i > 0 && i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const PictureBox*>(siblings[i]);
        if (above && above->isVisible() && above->geometry().contains(box->geometry())) return true;
    }
    return false;
}

} // namespace

NumberReading readNumber(const QImage& shot, const QWidget* window, const QRect& area, const QString& text,
                         const QFont& font, const PictureBox* box, double value, bool across) {
    NumberReading r;
    // The numbers' line: the topmost line of ink (an axis title may follow it).
    const auto lines = painted::inkStretches(shot, area, false, 1);
    if (lines.empty()) return r;
    r.inked = true;
    if (!across) {
        r.off = (lines.front().first + lines.back().second + 1) / 2.0 - painted::valueRow(box, value, window);
        return r;
    }
    const double want = painted::valueColumn(box, value, window);
    const QRect line(area.left(), lines.front().first, area.width(), lines.front().second - lines.front().first + 1);
    // The stretch of ink nearest the value is the number.
    const auto runs = painted::inkStretches(shot, line, true, 3);
    const auto middle = [](std::pair<int, int> s) { return (s.first + s.second + 1) / 2.0; };
    const auto nearest = *std::min_element(runs.begin(), runs.end(), [&](auto a, auto b) {
        return std::abs(middle(a) - want) < std::abs(middle(b) - want);
    });
    r.off = middle(nearest) - want;
    r.width = nearest.second - nearest.first + 1;
    r.textWidth = QFontMetrics(font).tightBoundingRect(text).width();
    return r;
}

bool atItsValue(const NumberReading& r) {
    return r.inked && std::abs(r.off) <= kNumberReach && std::abs(r.width - r.textWidth) <= 2;
}

std::vector<ReadingFault> plotFaults(const QWidget* window) {
    std::vector<ReadingFault> faults;
    const QImage shot = const_cast<QWidget*>(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const PictureBox* box : window->findChildren<PictureBox*>()) {
        if (!box->isVisibleTo(window) || !box->isVisible() || coveredWhole(box)) continue;
        const std::vector<Unplaced> unplaced = unplacedNumbers(window, box);
        const bool plot = box->drawsPlot() || !unplaced.empty();
        // A plot drawn on a picture of its own (a burette's glass) is framed by its picture.
        if ((plot && (box->picture().isNull() || box->isPlotArea())) || whitePanel(box)) checkFrame(shot, window, box, faults);
        if (!plot) continue;
        for (const Unplaced& u : unplaced)
            faults.push_back({nameOf(u.control), u.text,
                              qobject_cast<const PictureBox*>(u.control)
                                  ? QStringLiteral("numbers printed beside %1 not placed at their values").arg(nameOf(box))
                                  : QStringLiteral("a number beside %1 not placed at its value").arg(nameOf(box))});
        checkNumbers(shot, window, box, faults);
        checkTicks(shot, window, box, faults);
        checkMarks(shot, window, box, faults);
        checkCurves(window, box, faults);
    }
    return faults;
}

std::vector<ReadingFault> numberTickFaults(const QWidget* window) {
    std::vector<ReadingFault> faults;
    for (const PictureBox* box : window->findChildren<PictureBox*>())
        if (box->isVisibleTo(window) && box->isVisible() && !coveredWhole(box) && box->drawsPlot())
            checkNumberTicks(window, box, faults);
    return faults;
}

QString wordingFault(const QString& text) {
    struct Rule {
        QRegularExpression pattern;
        const char* why;
    };
    // A number: not part of a word or a formula before it ("H2O", "C12", "1s2" are no
    // quantities), with its decimals.
    const QString number = QStringLiteral("(?<![\\w.\\x{2070}-\\x{209F}])[-+\\x{2212}]?(\\d+[.,]?\\d*|[.,]\\d+)");
    // The units a quantity carries in these windows, longest first so that "mmHg" is not
    // read as "m"; none that an orbital's letter (s, p, d, f) or a bare symbol could be.
    const QString units = QStringLiteral(
        "(mmHg|torr|kPa|atm|mL|nm|pm|cm|mm|\\x{00C5}|\\x{212B}|\\x{00B0}C|\\x{00B0}F|kJ|kcal|cal|J|K|g|kg|mg|"
        "mol|M|L|Pa|eV|amu|Hz|V|mV|A|mA)");
    static const std::vector<Rule> rules = {
        {QRegularExpression(number + units + QStringLiteral("(?![\\w\\x{2070}-\\x{209F}])")),
         "a number glued to its unit"},
        {QRegularExpression(QStringLiteral("\\bangstroms?\\b"), QRegularExpression::CaseInsensitiveOption),
         "the unit spelt out (\u00C5)"},
        {QRegularExpression(QStringLiteral("\\bdeg(rees?|\\.)?\\s*(C|Celsius|centigrade)\\b"),
                            QRegularExpression::CaseInsensitiveOption),
         "the unit spelt out (\u00B0C)"},
        {QRegularExpression(QStringLiteral("^\\s*[-+\\x{2212}]\\s+\\d+\\s*$")), "a charge with a blank after its sign"},
        {QRegularExpression(QStringLiteral("^\\s*\\d+[A-Z][a-z]?\\s*$")),
         "a count before an element's symbol, read as its mass number"},
    };
    for (const Rule& r : rules) {
        const QRegularExpressionMatch m = r.pattern.match(text);
        if (m.hasMatch()) return QStringLiteral("%1 (\"%2\")").arg(QString::fromUtf8(r.why), m.captured(0).trimmed());
    }
    // A formula broken by a blank: a short text of two or three formulas (element symbols,
    // counts and charges), one of them with a lowered count, read as one ("Fe PO₄").
    static const QRegularExpression formula(QStringLiteral(
        "^\\(?([A-Z][a-z]?[\\x{2080}-\\x{2089}]*)+\\)?[\\x{2080}-\\x{2089}]*[\\x{00B2}\\x{00B3}\\x{00B9}\\x{2070}-\\x{207B}]*$"));
    static const QRegularExpression lowered(QStringLiteral("[\\x{2080}-\\x{2089}]"));
    const QStringList parts = text.simplified().split(QLatin1Char(' '));
    if (parts.size() >= 2 && parts.size() <= 3 && text.contains(lowered) &&
        std::all_of(parts.begin(), parts.end(), [](const QString& p) { return formula.match(p).hasMatch(); }))
        return QStringLiteral("a formula broken by a blank (\"%1\")").arg(text.simplified());
    return QString();
}

QString programFace() { return QFontInfo(kit::face()).family(); }

std::vector<ReadingFault> wordingFaults(const QWidget* window) {
    std::vector<ReadingFault> faults;
    const QString face = programFace();
    QImage shot;  // the window's paint, grabbed when a text comes near its side
    std::set<QString> seen;  // each text and fault once
    const auto check = [&](const QWidget* c, QString text, const QFont* font) {
        if (text.trimmed().isEmpty()) return;
        const QString why = wordingFault(text);
        if (!why.isEmpty() && seen.insert(text + why).second) faults.push_back({nameOf(c), text, why});
        if (!font) return;
        // One fault a face, naming the first text found in it.
        const QString family = QFontInfo(*font).family();
        if (family != face && seen.insert(family).second)
            faults.push_back({QStringLiteral("texts"), QString(),
                              QStringLiteral("in %1, not the program's %2 (%3 \"%4\" first)").arg(family, face, nameOf(c), text)});
    };
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window)) continue;
        for (const DrawnText& t : drawnTexts(c)) {
            // Kept off the window's sides: a text against the edge reads as cut. Its laid-out
            // box tells which texts come near a side; their painted ink, how near.
            if (!t.scrolls && !t.text.trimmed().isEmpty()) {
                const QRect laid = (QFontMetrics(t.font).boundingRect(t.room, t.flags, t.text) & t.clip)
                                       .translated(c->mapTo(window, QPoint(0, 0)));
                if (!laid.isEmpty() && std::min(laid.left(), window->width() - 1 - laid.right()) < kEdgeMargin) {
                    if (shot.isNull()) shot = const_cast<QWidget*>(window)->grab().toImage();
                    const std::vector<int> ink = painted::inkedColumns(shot, laid, painted::backgroundOf(shot, laid));
                    const int margin = ink.empty() ? kEdgeMargin : std::min(ink.front(), shot.width() - 1 - ink.back());
                    if (margin < kEdgeMargin && seen.insert(t.text + QStringLiteral("edge")).second)
                        faults.push_back({nameOf(c), t.text,
                                          QStringLiteral("stands %1 px from the window's side, not %2").arg(margin).arg(kEdgeMargin)});
                }
            }
            QString text = t.text;
            if (t.rich) {
                QTextDocument doc;
                doc.setHtml(text);
                text = doc.toPlainText();
            }
            check(c, text, &t.font);
        }
        if (const auto* box = qobject_cast<const PictureBox*>(c))
            for (const PictureBox::PrintedText& t : box->printedTexts()) check(c, t.text, &t.font);
        if (const auto* edit = qobject_cast<const QLineEdit*>(c)) check(c, edit->text(), nullptr);
    }
    // Two captions side by side on one line, closer than a blank, read as one text ("3"
    // and "C" read "3C").
    struct Piece {
        const QWidget* control;
        QString text;
        QRect area;
        int blank;
    };
    std::vector<Piece> pieces;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(window) || l->text().trimmed().isEmpty() || !l->pixmap().isNull()) continue;
        const std::vector<DrawnText> texts = drawnTexts(l);
        if (texts.size() != 1 || texts.front().rich || texts.front().text.contains(QLatin1Char('\n'))) continue;
        const QFontMetrics fm(texts.front().font);
        pieces.push_back({l, texts.front().text, textsArea(l, window), fm.horizontalAdvance(QLatin1Char(' '))});
    }
    // The piece that stands right after each, closer than a blank, on its line.
    const auto next = [&](const Piece& a) -> const Piece* {
        const Piece* found = nullptr;
        for (const Piece& b : pieces) {
            const int gap = b.area.left() - a.area.right() - 1;
            const int common = std::min(a.area.bottom(), b.area.bottom()) - std::max(a.area.top(), b.area.top()) + 1;
            if (&a != &b && gap >= -1 && gap < a.blank && 2 * common >= std::min(a.area.height(), b.area.height()) &&
                (!found || b.area.left() < found->area.left()))
                found = &b;
        }
        return found;
    };
    std::set<const Piece*> followers;
    for (const Piece& a : pieces)
        if (const Piece* b = next(a)) followers.insert(b);
    for (const Piece& first : pieces) {
        if (followers.count(&first)) continue;
        // A run of pieces read as one text, each piece fine alone ("C", "4", "H", "6" read
        // "C4H6"; "3" and "C" read "3C").
        QString joined = first.text.trimmed();
        QStringList names{nameOf(first.control)};
        bool fineAlone = wordingFault(first.text).isEmpty();
        for (const Piece* p = next(first); p && names.size() < 12; p = next(*p)) {
            joined += p->text.trimmed();
            names << QStringLiteral("%1 \"%2\"").arg(nameOf(p->control), p->text);
            fineAlone &= wordingFault(p->text).isEmpty();
        }
        if (names.size() < 2 || !fineAlone) continue;
        const QString why = wordingFault(joined);
        if (!why.isEmpty() && seen.insert(joined + why).second)
            faults.push_back({nameOf(first.control), first.text,
                              QStringLiteral("beside %1 reads as one: %2").arg(names.mid(1).join(QStringLiteral(", ")), why)});
    }
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (const QAction* a : bar->findChildren<QAction*>()) check(bar, QString(a->text()).remove(QLatin1Char('&')), nullptr);
    check(window, window->windowTitle(), nullptr);
    return faults;
}

} // namespace zv
