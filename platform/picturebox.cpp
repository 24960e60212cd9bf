#include "platform/picturebox.h"
#include "platform/controls.h"
#include "platform/form.h"
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace zv {

class PictureBox::Canvas {
public:
    explicit Canvas(const PictureBox& box) {
        if (box.m_batchDepth == 0) {
            m_p = &m_own.emplace(&box.m_image);
            return;
        }
        m_p = box.m_batchPainter.get();
        if (!m_p->isActive()) m_p->begin(&box.m_image);
        // What an earlier call of the batch may have left that a new painter would not have.
        m_p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_p->setBrush(Qt::NoBrush);
    }
    QPainter& operator*() const { return *m_p; }

private:
    std::optional<QPainter> m_own;
    QPainter* m_p;
};

PictureBox::Batch::Batch(PictureBox& box) : m_box(box) {
    if (m_box.m_batchDepth++ == 0 && !m_box.m_batchPainter) m_box.m_batchPainter = std::make_unique<QPainter>();
}

PictureBox::Batch::~Batch() {
    if (--m_box.m_batchDepth > 0) return;
    m_box.pauseBatch();
    if (m_box.m_batchChanged) m_box.update();
    m_box.m_batchChanged = false;
}

void PictureBox::pauseBatch() const {
    if (m_batchPainter && m_batchPainter->isActive()) m_batchPainter->end();
}

void PictureBox::changed() {
    if (m_batchDepth > 0) m_batchChanged = true;
    else update();
}

PictureBox::PictureBox(QWidget* parent, bool border) : QFrame(parent) {
    if (border) setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(border ? 1 : 0);
    m_font = font();
    m_image = QImage(1, 1, QImage::Format_RGB32);
    m_image.fill(m_back);
    resetScale();
}

PictureBox::~PictureBox() = default;

void PictureBox::syncSize() const {
    QSize s = contentsRect().size().expandedTo(QSize(1, 1));
    if (s == m_image.size()) return;
    pauseBatch();
    QImage img(s, QImage::Format_RGB32);
    img.fill(m_back);
    QPainter p(&img);
    if (!m_picture.isNull()) p.drawImage(0, 0, m_picture);
    p.drawImage(0, 0, m_image);
    p.end();
    m_image = img;
    if (!m_userScale) {
        m_left = 0;
        m_top = 0;
        m_right = m_image.width() * horizontalTwipsPerPixel();
        m_bottom = m_image.height() * verticalTwipsPerPixel();
    }
}

double PictureBox::sx() const { syncSize(); return m_image.width() / (m_right - m_left); }
double PictureBox::sy() const { syncSize(); return m_image.height() / (m_bottom - m_top); }

void PictureBox::setScale(double left, double top, double right, double bottom) {
    if (right == left) right = left + 1;
    if (bottom == top) bottom = top + 1;
    m_left = left; m_top = top; m_right = right; m_bottom = bottom;
    m_userScale = true;
}

void PictureBox::resetScale() {
    syncSize();
    m_userScale = false;
    m_left = 0; m_top = 0;
    m_right = std::max(1, m_image.width()) * horizontalTwipsPerPixel();
    m_bottom = std::max(1, m_image.height()) * verticalTwipsPerPixel();
}

QPointF PictureBox::toPixel(double x, double y) const { return {(x - m_left) * sx(), (y - m_top) * sy()}; }
QPointF PictureBox::toUser(const QPointF& px) const { return {m_left + px.x() / sx(), m_top + px.y() / sy()}; }

void PictureBox::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    syncSize();
}

void PictureBox::clear() {
    syncSize();
    pauseBatch();
    m_image.fill(m_back);
    if (!m_picture.isNull()) {
        QPainter p(&m_image);
        p.drawImage(0, 0, m_picture);
    }
    penX = m_left;
    penY = m_top;
    m_printed.clear();
    m_strokeColors.clear();
    m_marks.clear();
    m_plottedMarks.clear();
    m_ticks.clear();
    m_dots = 0;
    changed();
}

void PictureBox::setBackground(const QColor& c) { m_back = c; clear(); }

void PictureBox::setPicture(const QImage& img, bool autoSize) {
    // A picture with transparent parts keeps them: the box's back colour shows through.
    if (img.isNull()) m_picture = QImage();
    else m_picture = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (autoSize && !m_picture.isNull()) {
        int fw = 2 * frameWidth();
        resize(m_picture.width() + fw, m_picture.height() + fw);
    }
    clear();
}

void PictureBox::noteStroke(const QColor& c) {
    if (drawMode != DrawMode::Copy) return;
    const QRgb rgb = c.rgb();
    if (std::find(m_strokeColors.begin(), m_strokeColors.end(), rgb) == m_strokeColors.end() && m_strokeColors.size() < 256)
        m_strokeColors.push_back(rgb);
}

void PictureBox::beginPen(QPainter& p, const QColor& c) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(c, penWidth, penStyle, Qt::RoundCap);
    if (drawMode != DrawMode::Copy) {
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        if (drawMode == DrawMode::Invert) pen.setColor(Qt::white);
    }
    p.setPen(pen);
}

void PictureBox::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, penColor); }

void PictureBox::line(double x1, double y1, double x2, double y2, const QColor& c) {
    const QLineF one(x1, y1, x2, y2);
    lines(std::span(&one, 1), c);
}

void PictureBox::lines(std::span<const QLineF> onScale, const QColor& c) {
    if (onScale.empty()) return;
    syncSize();
    Canvas canvas(*this);
    QPainter& p = *canvas;
    beginPen(p, c);
    const double perX = sx(), perY = sy();
    const auto pixelOf = [&](const QPointF& at) { return QPointF((at.x() - m_left) * perX, (at.y() - m_top) * perY); };
    bool drawn = false;
    for (const QLineF& l : onScale) {
        const QPointF a = pixelOf(l.p1()), b = pixelOf(l.p2());
        if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y())) continue;
        if (a == b) p.drawPoint(a);
        else p.drawLine(a, b);
        drawn = true;
        penX = l.x2();
        penY = l.y2();
    }
    if (!drawn) return;
    noteStroke(c);
    changed();
}

void PictureBox::lineTo(double x, double y, const QColor& c) { line(penX, penY, x, y, c); }

void PictureBox::box(double x1, double y1, double x2, double y2, const QColor& c, bool filled) {
    syncSize();
    Canvas canvas(*this);
    QPainter& p = *canvas;
    beginPen(p, c);
    QRectF r(toPixel(x1, y1), toPixel(x2, y2));
    r = r.normalized();
    if (filled) {
        p.fillRect(r.adjusted(0, 0, 1, 1), drawMode == DrawMode::Copy ? c : QColor(Qt::white));
        if (drawMode == DrawMode::Copy) forgetTextsUnder(r.adjusted(0, 0, 1, 1));
    } else {
        p.drawRect(r);
    }
    noteStroke(c);
    penX = x2;
    penY = y2;
    changed();
}

void PictureBox::circle(double x, double y, double r, const QColor& c) { ellipse(x, y, r, c, 1.0); }

void PictureBox::ellipse(double x, double y, double r, const QColor& c, double aspect) {
    syncSize();
    Canvas canvas(*this);
    QPainter& p = *canvas;
    beginPen(p, c);
    if (fillSolid) p.setBrush(fillColor);
    QPointF ctr = toPixel(x, y);
    double rx = std::fabs(r * sx());
    double ry = aspect >= 1 ? rx : rx * aspect;
    if (aspect > 1) { ry = rx; rx = rx / aspect; }
    if (std::isfinite(rx) && std::isfinite(ry) && std::isfinite(ctr.x()) && std::isfinite(ctr.y())) {
        p.drawEllipse(ctr, rx, ry);
        noteStroke(c);
        if (fillSolid) noteStroke(fillColor);
        if (drawMode == DrawMode::Copy && std::max(rx, ry) <= kMarkRadius) {
            const double pen = penWidth / 2.0;
            m_marks.push_back({QRectF(ctr.x() - rx - pen, ctr.y() - ry - pen, 2 * (rx + pen), 2 * (ry + pen)),
                               fillSolid ? fillColor : c});
            // An animation that never clears keeps only its latest marks.
            if (m_marks.size() > 4000) m_marks.erase(m_marks.begin(), m_marks.begin() + 1000);
        }
    }
    penX = x;
    penY = y;
    changed();
}

void PictureBox::arc(double x, double y, double r, const QColor& c, double start, double end, double aspect) {
    syncSize();
    Canvas canvas(*this);
    QPainter& p = *canvas;
    beginPen(p, c);
    QPointF ctr = toPixel(x, y);
    double rx = std::fabs(r * sx()), ry = rx * aspect;
    bool pieStart = start < 0, pieEnd = end < 0;
    start = std::fabs(start);
    end = std::fabs(end);
    double span = end - start;
    if (span <= 0) span += 2 * M_PI;
    QRectF rect(ctr.x() - rx, ctr.y() - ry, 2 * rx, 2 * ry);
    p.drawArc(rect, int(std::lround(start * 180 / M_PI * 16)), int(std::lround(span * 180 / M_PI * 16)));
    noteStroke(c);
    if (pieStart) p.drawLine(ctr, QPointF(ctr.x() + rx * std::cos(start), ctr.y() - ry * std::sin(start)));
    if (pieEnd) p.drawLine(ctr, QPointF(ctr.x() + rx * std::cos(end), ctr.y() - ry * std::sin(end)));
    changed();
}

void PictureBox::point(double x, double y, const QColor& c) {
    syncSize();
    Canvas canvas(*this);
    QPainter& p = *canvas;
    beginPen(p, c);
    QPointF a = toPixel(x, y);
    if (penWidth <= 1) p.drawPoint(QPoint(int(std::floor(a.x())), int(std::floor(a.y()))));
    else p.drawPoint(a);
    noteStroke(c);
    if (drawMode == DrawMode::Copy) ++m_dots;
    penX = x;
    penY = y;
    changed();
}

void PictureBox::fillCells(const std::vector<QPoint>& cells, const QColor& c) {
    syncSize();
    pauseBatch();
    const QRgb rgb = c.rgb() | 0xff000000u;
    for (const QPoint& cell : cells)
        if (m_image.rect().contains(cell)) m_image.setPixel(cell, rgb);
    noteStroke(c);
    changed();
}

namespace {
// A window that keeps adding points without clearing keeps only its latest records.
template <class T> void keepLatest(std::vector<T>& list) {
    if (list.size() > 4000) list.erase(list.begin(), list.begin() + 1000);
}
} // namespace

void PictureBox::notePlottedMark(const PlottedMark& m) {
    m_plottedMarks.push_back(m);
    keepLatest(m_plottedMarks);
}

void PictureBox::noteTick(double value, Qt::Orientation axis) {
    m_ticks.push_back({value, axis});
    keepLatest(m_ticks);
}

void PictureBox::noteAxisNumbers(const QLabel* label, std::vector<double> values, Qt::Orientation axis) const {
    std::erase_if(m_axisNumbers, [label](const AxisNumbers& n) { return !n.label || n.label == label; });
    m_axisNumbers.push_back({label, std::move(values), axis, {}});
}

void PictureBox::notePrintedNumber(const PictureBox* on, const QString& text, double value) const {
    auto it = std::find_if(m_axisNumbers.begin(), m_axisNumbers.end(), [on](const AxisNumbers& n) { return n.label == on; });
    if (it == m_axisNumbers.end()) it = m_axisNumbers.insert(m_axisNumbers.end(), {on, {}, Qt::Horizontal, {}});
    const qsizetype same = it->printed.indexOf(text);
    if (same >= 0) {
        it->values[size_t(same)] = value;
        return;
    }
    it->printed << text;
    it->values.push_back(value);
}

std::vector<PictureBox::AxisNumbers> PictureBox::axisNumbers() const {
    std::vector<AxisNumbers> alive;
    for (const AxisNumbers& n : m_axisNumbers) {
        if (!n.label) continue;
        const auto* strip = qobject_cast<const PictureBox*>(n.label.data());
        if (!strip || n.printed.isEmpty()) {
            alive.push_back(n);
            continue;
        }
        // Numbers printed on a picture box number this plot only while the box still shows
        // them: a clear of the box takes them away, whatever the plot was told before.
        AxisNumbers shown{n.label, {}, n.axis, {}};
        for (qsizetype i = 0; i < n.printed.size(); ++i) {
            const QString& text = n.printed[i];
            const auto& onStrip = strip->printedTexts();
            if (std::any_of(onStrip.begin(), onStrip.end(), [&](const PrintedText& t) { return t.text == text; })) {
                shown.printed << text;
                shown.values.push_back(n.values[size_t(i)]);
            }
        }
        if (!shown.printed.isEmpty()) alive.push_back(std::move(shown));
    }
    return alive;
}

bool PictureBox::drawsPlot() const {
    return m_plot || !m_plottedMarks.empty() || !m_ticks.empty() || !axisNumbers().empty();
}

namespace {
// A premultiplied pixel laid over an opaque one.
QRgb overOpaque(QRgb src, QRgb under) {
    const int a = qAlpha(src);
    if (a == 255) return src;
    const auto mix = [a](int s, int u) { return s + (u * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(src), qRed(under)), mix(qGreen(src), qGreen(under)), mix(qBlue(src), qBlue(under)));
}

// Whole pixel of a position: the same cell point() marks, robust to the last bit of a
// scale that lands on a whole number; kept within a range that any box stays inside.
double pixelCell(double v) { return std::clamp(std::floor(v + 1e-9), -1e9, 1e9); }
} // namespace

void PictureBox::copyPicture(const QImage& src, double x, double y, RasterOp op) {
    if (src.isNull()) return;
    syncSize();
    const QPointF a = toPixel(x, y);
    if (!std::isfinite(a.x()) || !std::isfinite(a.y())) return;
    blend(src, src.rect(), QRectF(pixelCell(a.x()), pixelCell(a.y()), src.width(), src.height()), op);
}

void PictureBox::copyPicture(const QImage& src, double x, double y, double w, double h, const QRect& from,
                              RasterOp op) {
    if (src.isNull()) return;
    syncSize();
    const QRect part = (from.isEmpty() ? src.rect() : from).intersected(src.rect());
    if (part.isEmpty()) return;
    const QPointF a = toPixel(x, y), b = toPixel(x + w, y + h);
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y())) return;
    const double left = pixelCell(std::min(a.x(), b.x())), top = pixelCell(std::min(a.y(), b.y()));
    const double right = pixelCell(std::max(a.x(), b.x())), bottom = pixelCell(std::max(a.y(), b.y()));
    blend(src, part, QRectF(left, top, right - left, bottom - top), op);
}

// Each pixel of the box inside `dest` takes the picture pixel of `part` that falls on it
// (nearest pixel), combined by `op`. Only the visible pixels are visited, whatever the
// size of `dest`. A transparent picture pixel leaves the drawing as it is: it stands on
// the drawing for a copy, on white for a mask and on black for a sprite (the values that
// change nothing), and a partly transparent one in proportion.
void PictureBox::blend(const QImage& picture, const QRect& part, const QRectF& dest, RasterOp op) {
    if (dest.width() < 1 || dest.height() < 1) return;
    const QRectF visible = dest.intersected(QRectF(m_image.rect()));
    if (visible.isEmpty()) return;
    if (op == RasterOp::Copy && !picture.hasAlphaChannel()) forgetTextsUnder(visible);
    const bool alpha = picture.hasAlphaChannel();
    const QImage src = picture.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    pauseBatch();
    const int x0 = int(visible.left()), x1 = int(visible.right()), y0 = int(visible.top()), y1 = int(visible.bottom());
    const double fx = part.width() / dest.width(), fy = part.height() / dest.height();
    for (int py = y0; py < y1; ++py) {
        const int sy = std::min(part.bottom(), part.top() + int((py - dest.top()) * fy));
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        QRgb* d = reinterpret_cast<QRgb*>(m_image.scanLine(py));
        for (int px = x0; px < x1; ++px) {
            const int sx = std::min(part.right(), part.left() + int((px - dest.left()) * fx));
            const QRgb dv = d[px] & 0x00ffffffu;
            QRgb sv = s[sx];
            if (alpha) {
                const QRgb under = op == RasterOp::Copy ? dv : op == RasterOp::And ? 0x00ffffffu : 0u;
                sv = overOpaque(sv, under);
            }
            sv &= 0x00ffffffu;
            QRgb r = sv;
            switch (op) {
            case RasterOp::Copy: break;
            case RasterOp::And: r = sv & dv; break;
            case RasterOp::Xor: r = sv ^ dv; break;
            case RasterOp::Or: r = sv | dv; break;
            }
            d[px] = r | 0xff000000u;
        }
    }
    update(QRect(x0, y0, x1 - x0, y1 - y0).translated(contentsRect().topLeft()));
}

void PictureBox::forgetTextsUnder(const QRectF& covered) {
    std::erase_if(m_marks, [&](const Mark& m) { return covered.contains(m.area); });
    if (m_printed.empty()) return;
    std::erase_if(m_printed, [&](const PrintedText& t) {
        const QFontMetricsF fm(t.font);
        const QSizeF line(fm.horizontalAdvance(t.text), fm.height());
        return covered.contains(QRectF(t.at, t.upward ? line.transposed() : line));
    });
}

void PictureBox::printAt(double x, double y, const QString& text) {
    penX = x;
    penY = y;
    print(text);
}

void PictureBox::print(const QString& text) {
    syncSize();
    const QPointF a = toPixel(penX, penY);
    const QFontMetricsF fm(m_font);
    draw(text, a, false);
    // Print ends its line: the next one starts below, at the same x
    penY = toUser(QPointF(a.x(), a.y() + fm.height())).y();
    changed();
}

void PictureBox::printUpward(double x, double y, const QString& text) {
    syncSize();
    draw(text, toPixel(x, y), true);
    changed();
}

void PictureBox::draw(const QString& text, const QPointF& a, bool upward) {
    Canvas canvas(*this);
    QPainter& p = *canvas;
    p.setFont(m_font);
    p.setPen(drawMode == DrawMode::Copy ? penColor : QColor(Qt::white));
    if (drawMode != DrawMode::Copy) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QFontMetricsF fm(m_font);
    if (upward) {
        // The line turned a quarter counter-clockwise about its box's top left corner, which
        // then stands at a, the text's start at the bottom.
        p.save();
        p.translate(a.x(), a.y() + fm.horizontalAdvance(text));
        p.rotate(-90);
        p.drawText(QPointF(0, fm.ascent()), text);
        p.restore();
    } else {
        p.drawText(QPointF(a.x(), a.y() + fm.ascent()), text);
    }
    if (text.isEmpty()) return;
    const auto same = std::find_if(m_printed.begin(), m_printed.end(), [&](const PrintedText& t) {
        return t.at == a && t.upward == upward && t.text == text && t.font == m_font;
    });
    if (drawMode != DrawMode::Copy && same != m_printed.end()) m_printed.erase(same);  // inverted back: erased
    else if (same == m_printed.end()) m_printed.push_back({text, m_font, a, upward, penColor});
    // A box that prints without ever clearing keeps only its latest texts.
    if (m_printed.size() > 4000) m_printed.erase(m_printed.begin(), m_printed.begin() + 1000);
}

double PictureBox::textWidth(const QString& text) const {
    QFontMetricsF fm(m_font);
    return fm.horizontalAdvance(text) / std::fabs(sx());
}
double PictureBox::textHeight(const QString&) const {
    QFontMetricsF fm(m_font);
    return fm.height() / std::fabs(sy());
}

QColor PictureBox::colorAt(double x, double y) const {
    QPointF a = toPixel(x, y);
    int px = int(std::floor(a.x())), py = int(std::floor(a.y()));
    if (px < 0 || py < 0 || px >= m_image.width() || py >= m_image.height()) return QColor();
    return QColor(m_image.pixel(px, py));
}

void PictureBox::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), m_image);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    m_pressed = true;
    QPointF u = toUser(e->position() - contentsRect().topLeft());
    emit mouseDown(mouseButtonCode(e->button()), shiftState(e->modifiers()), u.x(), u.y());
}
void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    QPointF u = toUser(e->position() - contentsRect().topLeft());
    emit mouseMove(mouseButtonCode(e->buttons()), shiftState(e->modifiers()), u.x(), u.y());
}
void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    QPointF u = toUser(e->position() - contentsRect().topLeft());
    emit mouseUp(mouseButtonCode(e->button()), shiftState(e->modifiers()), u.x(), u.y());
    if (m_pressed && rect().contains(e->position().toPoint())) emit clicked();
    m_pressed = false;
}
void PictureBox::mouseDoubleClickEvent(QMouseEvent*) { emit dblClick(); }

} // namespace zv

#include "moc_picturebox.cpp"
