#include "testing/plotcheck.h"
#include "platform/captions.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "testing/controltexts.h"
#include "testing/painted.h"
#include <QAbstractButton>
#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace zv {

namespace {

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

// The frame of a box reads on its four sides: at a quarter, the middle and three quarters
// along each, the frame's outermost pixel at 3:1 against the box's back colour and against
// the pixel outside it.
void checkFrame(const QImage& shot, const QWidget* window, const PictureBox* box, std::vector<ReadingFault>& faults) {
    const QString name = controlName(box);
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
            faults.push_back({controlName(n.control), n.text, QStringLiteral("reads %1 but stands at %2").arg(n.text, valueText(n.value))});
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
            faults.push_back({controlName(n.control), n.text,
                              QStringLiteral("reads %1 but stands where its axis reads %2").arg(n.text, valueText(want))});
    }
}

void noteOff(const NumberReading& r, const QWidget* control, const QString& text, const PictureBox* box, double value,
             std::vector<ReadingFault>& faults) {
    if (!r.inked || atItsValue(r)) return;  // covered whole by a control above it, or at its value
    faults.push_back({controlName(control), text,
                      std::abs(r.off) > kNumberReach
                          ? QStringLiteral("stands %1 px off where %2 draws %3").arg(r.off, 0, 'f', 1).arg(controlName(box), valueText(value))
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
            faults.push_back({controlName(n.label), label ? label->text() : QString(),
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
    QRect area;    // where its numbers stand, in the window's pixels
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
            if (under) sides[0].push_back({c, text, t});
            else if (left) sides[1].push_back({c, text, t});
            else if (right) sides[2].push_back({c, text, t});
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

// A graduated tube drawn in a box (a burette): a drawing four times as high as it is wide at
// least, two thin walls running down nearly its whole height, and between them short
// strokes in the walls' colour, each in from one wall and thin, evenly spaced down the tube. The rows of the graduations, in the drawing's pixels;
// none when the drawing is no such tube.
std::vector<int> tubeGraduations(const PictureBox* box) {
    const QImage& img = box->image();
    const int w = img.width(), h = img.height();
    if (w < 5 || h < 4 * w) return {};
    const auto at = [&](int x, int y) { return img.pixel(x, y) | 0xff000000u; };
    // A wall: a column nine tenths of whose pixels are one colour, where the columns on
    // either side hold that colour in fewer than half their rows.
    const auto share = [&](int x, QRgb c) {
        int n = 0;
        for (int y = 0; y < h; ++y) n += at(x, y) == c;
        return n;
    };
    struct Wall {
        int x;
        QRgb colour;
    };
    std::vector<Wall> walls;
    for (int x = 0; x < w; ++x) {
        std::map<QRgb, int> count;
        for (int y = 0; y < h; ++y) ++count[at(x, y)];
        const auto most = std::max_element(count.begin(), count.end(), [](auto a, auto b) { return a.second < b.second; });
        if (10 * most->second < 9 * h) continue;
        const bool thin = (x == 0 || 2 * share(x - 1, most->first) < h) && (x == w - 1 || 2 * share(x + 1, most->first) < h);
        if (thin) walls.push_back({x, most->first});
    }
    if (walls.size() != 2 || walls[0].colour != walls[1].colour || walls[1].x - walls[0].x < 4) return {};
    const QRgb ink = walls[0].colour;
    const int left = walls[0].x, right = walls[1].x, inside = right - left - 1;
    // A graduation: a run of the walls' colour from the inside of a wall, two pixels long at
    // least and short of the other wall, with none of it in the rows just above and below.
    std::vector<int> rows;
    for (int y = 1; y + 1 < h; ++y)
        for (const int from : {left + 1, right - 1}) {
            const int step = from == left + 1 ? 1 : -1;
            int run = 0;
            while (run < inside && at(from + step * run, y) == ink) ++run;
            if (run < 2 || run >= inside - 1) continue;
            bool thin = true;
            for (int k = 0; k < run && thin; ++k) thin = at(from + step * k, y - 1) != ink && at(from + step * k, y + 1) != ink;
            if (thin) {
                rows.push_back(y);
                break;
            }
        }
    if (rows.size() < 3) return {};
    // Evenly spaced: every gap within a pixel of the first.
    for (size_t i = 2; i < rows.size(); ++i)
        if (std::abs((rows[i] - rows[i - 1]) - (rows[1] - rows[0])) > 1) return {};
    return rows;
}

// Whether the numbers found beside a box read a tube's graduations: the box draws no plot of
// its own, its drawing is a graduated tube, and every number, in a label of its own, stands
// level with one of the graduations (its middle within two pixels of the graduation's).
// Such numbers are the scale of an instrument drawn in the window, not a plot's axis.
bool readTubeScale(const QWidget* window, const PictureBox* box, const std::vector<Unplaced>& numbers) {
    if (box->drawsPlot() || numbers.empty()) return false;
    const std::vector<int> rows = tubeGraduations(box);
    if (rows.empty()) return false;
    const int top = innerOrigin(box, window).y();
    return std::all_of(numbers.begin(), numbers.end(), [&](const Unplaced& n) {
        if (!qobject_cast<const QLabel*>(n.control)) return false;
        const double middle = (n.area.top() + n.area.bottom() + 1) / 2.0;
        return std::any_of(rows.begin(), rows.end(), [&](int row) { return std::abs(middle - (top + row + 0.5)) <= 2; });
    });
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
    const QString name = controlName(box);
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
    const QString name = controlName(box);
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
                                       controlName(n.label))});
            break;
        }
    }
}

// Every mark shows (kMarkShown of its pixels in its own colour at least, spread over 5 by
// 5 pixels: a later mark or curve of another series covering more hides it), no edge
// triangle lies on a text, and every colour of marks has its legend.
void checkMarks(const QImage& shot, const QWidget* window, const PictureBox* box, std::vector<ReadingFault>& faults) {
    const QString name = controlName(box);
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
    // Two series drawn in one shape are told apart by their colours alone: plainly, not by a
    // shade.
    std::map<MarkShape, std::vector<QRgb>> coloursOf;
    for (const auto& [rgb, shapes] : shapesOf)
        if (shapes.size() == 1) coloursOf[*shapes.begin()].push_back(rgb);
    for (const auto& [shape, rgbs] : coloursOf)
        for (size_t i = 0; i < rgbs.size(); ++i)
            for (size_t j = i + 1; j < rgbs.size(); ++j)
                if (const double d = colourDistance(QColor::fromRgb(rgbs[i]), QColor::fromRgb(rgbs[j])); d < kSeriesColourDistance)
                    faults.push_back({name, QString(),
                                      QStringLiteral("marks in %1 and %2 share one shape, their colours %3 apart, not %4")
                                          .arg(hex(QColor::fromRgb(rgbs[i])), hex(QColor::fromRgb(rgbs[j])))
                                          .arg(d, 0, 'f', 1)
                                          .arg(kSeriesColourDistance)});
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

// A series reads as marks only where they stand apart: two marks of one series (its colour
// and shape) that share pixels make a band or a blot, two of its edge triangles a comb. A mark
// drawn again on its own pixel is one mark. And every mark and edge triangle keeps a clear
// pixel between it and the frame: one touching the frame's line reads as a notch in it.
void checkMarksApart(const PictureBox* box, std::vector<ReadingFault>& faults) {
    const QString name = controlName(box);
    const auto& marks = box->plottedMarks();
    const int w = box->innerWidth(), h = box->innerHeight();
    for (const PictureBox::PlottedMark& m : marks) {
        const std::vector<QPoint> pixels = markPixels(m.shape);
        const bool touches = std::any_of(pixels.begin(), pixels.end(), [&](QPoint d) {
            const QPoint p = m.middle + d;
            return p.x() <= 0 || p.y() <= 0 || p.x() >= w - 1 || p.y() >= h - 1;
        });
        if (touches) {
            faults.push_back({name, QString(),
                              QStringLiteral("%1 of %2, %3 in %4 stands on the frame's line")
                                  .arg(isEdgeTriangle(m.shape) ? QStringLiteral("the edge triangle") : QStringLiteral("the mark"),
                                       valueText(m.x), valueText(m.y), hex(m.colour))});
            break;  // one points at the plot
        }
    }
    // The marks by series (an edge triangle stands for a point of any shape: by its colour),
    // each series swept across from the left.
    std::map<std::pair<QRgb, int>, std::vector<const PictureBox::PlottedMark*>> series;
    for (const PictureBox::PlottedMark& m : marks)
        series[{opaque(m.colour), isEdgeTriangle(m.shape) ? -1 : int(m.shape)}].push_back(&m);
    for (auto& [key, list] : series) {
        std::sort(list.begin(), list.end(), [](auto a, auto b) { return a->middle.x() < b->middle.x(); });
        int pairs = 0;
        const PictureBox::PlottedMark *firstA = nullptr, *firstB = nullptr;
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = i + 1; j < list.size() && list[j]->middle.x() - list[i]->middle.x() <= 2 * kMarkReach; ++j) {
                const PictureBox::PlottedMark &a = *list[i], &b = *list[j];
                if (a.middle == b.middle && a.shape == b.shape) continue;
                // Two values that each stand alone are each drawn at its own place however
                // near, as long as neither middle lies under the other's mark: each still
                // reads as a mark of its own, and none is a trail the kit would space.
                if (a.alone && b.alone && (std::abs(a.middle.x() - b.middle.x()) > kMarkReach ||
                                           std::abs(a.middle.y() - b.middle.y()) > kMarkReach))
                    continue;
                if (!marksOverlap({true, a.middle, a.shape}, {true, b.middle, b.shape})) continue;
                if (pairs++ == 0) firstA = &a, firstB = &b;
            }
        if (pairs > 0)
            faults.push_back({name, QString(),
                              QStringLiteral("%1 in %2 overlap each other, %3 pairs (the first at %4, %5 and %6, %7)")
                                  .arg(key.second < 0 ? QStringLiteral("edge triangles of one series")
                                                      : QStringLiteral("marks of one series"),
                                       hex(QColor::fromRgb(key.first)))
                                  .arg(pairs)
                                  .arg(valueText(firstA->x), valueText(firstA->y), valueText(firstB->x), valueText(firstB->y))});
    }
    // No place carries the marks of more than kSeriesAtOnePlace series: a mark with marks of
    // more than kSeriesAtOnePlace - 1 other series within kPlaceReach of it is a blot of
    // colours and shapes, however much of each shows. An edge triangle is of its colour's
    // series, whatever shape that draws in.
    const auto sameSeries = [](const PictureBox::PlottedMark& a, const PictureBox::PlottedMark& b) {
        return opaque(a.colour) == opaque(b.colour) && (a.shape == b.shape || isEdgeTriangle(a.shape) || isEdgeTriangle(b.shape));
    };
    int crowded = 0;
    const PictureBox::PlottedMark* first = nullptr;
    int most = 0;
    for (const PictureBox::PlottedMark& m : marks) {
        std::vector<const PictureBox::PlottedMark*> others;
        for (const PictureBox::PlottedMark& o : marks) {
            const QPoint d = o.middle - m.middle;
            if (std::max(std::abs(d.x()), std::abs(d.y())) > kPlaceReach || sameSeries(o, m)) continue;
            if (std::none_of(others.begin(), others.end(), [&](const auto* k) { return sameSeries(*k, o); })) others.push_back(&o);
        }
        if (int(others.size()) < kSeriesAtOnePlace) continue;
        if (crowded++ == 0) first = &m;
        most = std::max(most, int(others.size()) + 1);
    }
    if (crowded > 0)
        faults.push_back({name, QString(),
                          QStringLiteral("%1 marks stand within %2 px of marks of more than %3 other series (the first at %4, %5 in %6; %7 series at one place)")
                              .arg(crowded)
                              .arg(kPlaceReach)
                              .arg(kSeriesAtOnePlace - 1)
                              .arg(valueText(first->x), valueText(first->y), hex(first->colour))
                              .arg(most)});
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
            faults.push_back({controlName(box), caption->second,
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

double colourDistance(const QColor& a, const QColor& b) {
    // sRGB to CIE L*a*b* under D65: linear light, then XYZ, then the cube-root scale.
    const auto lab = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
        const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
        const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
        const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
        const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

bool atItsValue(const NumberReading& r) {
    return r.inked && std::abs(r.off) <= kNumberReach && std::abs(r.width - r.textWidth) <= 2;
}

std::vector<ReadingFault> plotFaults(const QWidget* window) {
    std::vector<ReadingFault> faults;
    const QImage shot = const_cast<QWidget*>(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const PictureBox* box : window->findChildren<PictureBox*>()) {
        if (!box->isVisibleTo(window) || !box->isVisible() || coveredWhole(box)) continue;
        std::vector<Unplaced> unplaced = unplacedNumbers(window, box);
        if (readTubeScale(window, box, unplaced)) unplaced.clear();
        const bool plot = box->drawsPlot() || !unplaced.empty();
        if (plot || whitePanel(box)) checkFrame(shot, window, box, faults);
        if (!plot) continue;
        for (const Unplaced& u : unplaced)
            faults.push_back({controlName(u.control), u.text,
                              qobject_cast<const PictureBox*>(u.control)
                                  ? QStringLiteral("numbers printed beside %1 not placed at their values").arg(controlName(box))
                                  : QStringLiteral("a number beside %1 not placed at its value").arg(controlName(box))});
        checkNumbers(shot, window, box, faults);
        checkTicks(shot, window, box, faults);
        checkMarks(shot, window, box, faults);
        checkMarksApart(box, faults);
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

std::vector<ReadingFault> plotAndTickFaults(const QWidget* window) {
    std::vector<ReadingFault> faults = plotFaults(window);
    for (ReadingFault& f : numberTickFaults(window)) faults.push_back(std::move(f));
    return faults;
}

} // namespace zv
