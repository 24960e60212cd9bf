#include "platform/kit.h"
#include "platform/images.h"
#include "platform/captions.h"
#include "core/captionink.h"
#include "core/datatext.h"
#include "core/fonts.h"
#include "core/palette.h"
#include <QEvent>
#include <QFocusEvent>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace zv::kit {

QFont face(const QString& family, double points, bool bold, bool italic) {
    QFont f(family);
    const QStringList families = familiesFor(family);
    if (families != QStringList{family}) f.setFamilies(families);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont narrow(QFont f) {
    f.setStretch(QFont::SemiCondensed);
    return f;
}

void place(QWidget* w, QWidget* parent, double left, double top, double width, double height) {
    if (w->parentWidget() != parent) w->setParent(parent);
    moveToTwips(w, left, top);  // the one rounding of a twips position to pixels
    w->resize(std::max(1, static_cast<int>(std::lround(width / horizontalTwipsPerPixel()))),
              std::max(1, static_cast<int>(std::lround(height / verticalTwipsPerPixel()))));
}

void setTextColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void setBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setWindowBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QColor captionInk(const QWidget* control, const QColor& c, const QColor& background, const QString& sample) {
    // Every text it shows must read: the darkest colour any of them needs (the same hue
    // scaled, so the darkest is the one of least luminance).
    QColor ink = zv::captionInk(c, background, control->font(), sample.isEmpty() ? QStringLiteral("Ag") : sample);
    for (const DrawnText& t : drawnTexts(control)) {
        const QColor r = zv::captionInk(c, background, t.font, t.text);
        if (relativeLuminance(r) < relativeLuminance(ink)) ink = r;
    }
    return ink;
}

QColor captionInk(const std::vector<const QWidget*>& controls, const QColor& c, const QColor& background) {
    QColor ink = c;
    for (const QWidget* control : controls) {
        const QColor r = captionInk(control, c, background);
        if (relativeLuminance(r) < relativeLuminance(ink)) ink = r;
    }
    return ink;
}

namespace {
template <class W>
W* named(W* w, const QString& name, const QFont& f, QWidget* parent, double l, double t, double wd, double h) {
    w->setObjectName(name);
    w->setFont(f);
    place(w, parent, l, t, wd, h);
    return w;
}
} // namespace

Label* label(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
             double height, const QFont& f, Qt::Alignment align) {
    auto* l = named(new Label(text, parent), name, f, parent, left, top, width, height);
    l->setAlignment(align);
    return l;
}

AxisLabel* axisLabel(QWidget* parent, const QString& name, const QString& text, double left, double top,
                     double width, double height, const QFont& f, Qt::Alignment align) {
    auto* l = named(new AxisLabel(text, parent), name, f, parent, left, top, width, height);
    l->setAlignment(align);
    return l;
}

CommandButton* button(QWidget* parent, const QString& name, const QString& text, double left, double top,
                      double width, double height, const QFont& f) {
    return named(new CommandButton(text, parent), name, f, parent, left, top, width, height);
}

OptionButton* option(QWidget* parent, const QString& name, const QString& text, double left, double top,
                     double width, double height, const QFont& f) {
    return named(new OptionButton(text, parent), name, f, parent, left, top, width, height);
}

CheckBox* check(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
                double height, const QFont& f) {
    return named(new CheckBox(text, parent), name, f, parent, left, top, width, height);
}

QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text, double left, double top,
                   double width, double height, const QFont& f) {
    return named(new QLineEdit(text, parent), name, f, parent, left, top, width, height);
}

void showWholeText(QPlainTextEdit* box, const QString& text) {
    // A widget that is not shown receives its size when it first shows; until then a box's
    // text area keeps the default size of a hidden widget. The box and its text area get
    // their sizes now, as the showing would, and the showing sends them no second one.
    for (QWidget* w : {static_cast<QWidget*>(box), box->viewport()}) {
        if (!w->testAttribute(Qt::WA_PendingResizeEvent)) continue;
        QResizeEvent e(w->size(), QSize());
        QCoreApplication::sendEvent(w, &e);
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    box->setWordWrapMode(wrapModeFor(text));
    box->setPlainText(text);
}

namespace {
ScrollBar* bar(Qt::Orientation o, QWidget* parent, const QString& name, int min, int max, int smallStep,
               int largeStep, int value, double left, double top, double width, double height) {
    auto* s = new ScrollBar(o, parent);
    s->setObjectName(name);
    s->setRange(min, max);
    s->setSmallChange(smallStep);
    s->setLargeChange(largeStep);
    s->setValue(value);  // nothing is connected yet: no handler runs
    place(s, parent, left, top, width, height);
    return s;
}
} // namespace

ScrollBar* vbar(QWidget* parent, const QString& name, int min, int max, int smallStep, int largeStep, int value,
                double left, double top, double width, double height) {
    return bar(Qt::Vertical, parent, name, min, max, smallStep, largeStep, value, left, top, width, height);
}

ScrollBar* hbar(QWidget* parent, const QString& name, int min, int max, int smallStep, int largeStep, int value,
                double left, double top, double width, double height) {
    return bar(Qt::Horizontal, parent, name, min, max, smallStep, largeStep, value, left, top, width, height);
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                 double width, double height, const QFont& f) {
    return named(new QGroupBox(caption, parent), name, f, parent, left, top, width, height);
}

QFrame* box(QWidget* parent, const QString& name, double left, double top, double width, double height,
            bool border) {
    auto* b = new QFrame(parent);
    b->setObjectName(name);
    if (border) {
        b->setFrameStyle(QFrame::Box | QFrame::Plain);
        b->setLineWidth(1);
    }
    place(b, parent, left, top, width, height);
    return b;
}

PictureBox* pictureBox(QWidget* parent, const QString& name, double left, double top, double width, double height,
                       bool border) {
    auto* p = new PictureBox(parent, border);
    p->setObjectName(name);
    place(p, parent, left, top, width, height);
    return p;
}

PictureBox* plotArea(QWidget* parent, const QString& name, double left, double top, double width, double height) {
    PictureBox* p = pictureBox(parent, name, left, top, width, height, true);
    frameWholeOnWhite(p);
    p->setPlot(true);
    return p;
}

MarkSample* markSample(QWidget* parent, const QString& name, MarkShape shape, const QColor& colour, double left,
                       double top, double width, double height) {
    auto* sample = new MarkSample(parent, shape, colour);
    sample->setObjectName(name);
    place(sample, parent, left, top, width, height);
    return sample;
}

namespace {
// The drawing pixel a one-pixel line at v fills (a value a rounding error short of a
// pixel's edge lies on it), kept within reach of an int.
int cellOf(double v) { return static_cast<int>(std::clamp(std::floor(v + 1e-9), -1e6, 1e6)); }
} // namespace

void tickAcross(PictureBox* plot, double x, int length) {
    const int column = cellOf(plot->toPixel(x, plot->topY()).x());
    std::vector<QPoint> cells;
    for (int i = 1; i <= std::max(length, 1); ++i) cells.emplace_back(column, plot->innerHeight() - i);
    plot->fillCells(cells, kFrameEdge);
    plot->noteTick(x, Qt::Horizontal);
}

void tickDown(PictureBox* plot, double x) {
    const int column = cellOf(plot->toPixel(x, plot->topY()).x());
    std::vector<QPoint> cells;
    for (int i = 0; i < kTickLength; ++i) cells.emplace_back(column, i);
    plot->fillCells(cells, kFrameEdge);
}

void tickUp(PictureBox* plot, double y) {
    const int row = cellOf(plot->toPixel(plot->leftX(), y).y());
    std::vector<QPoint> cells;
    for (int i = 0; i < kTickLength; ++i) cells.emplace_back(i, row);
    plot->fillCells(cells, kFrameEdge);
    plot->noteTick(y, Qt::Vertical);
}

void tickUpMirrored(PictureBox* plot, double y) {
    const int row = cellOf(plot->toPixel(plot->leftX(), y).y());
    std::vector<QPoint> cells;
    for (int i = 1; i <= kTickLength; ++i) cells.emplace_back(plot->innerWidth() - i, row);
    plot->fillCells(cells, kFrameEdge);
}

void frameWholeOnWhite(QFrame* f) {
    QPalette p = f->palette();
    p.setColor(QPalette::Light, kFrameEdge);
    p.setColor(QPalette::Dark, kFrameEdge);
    f->setPalette(p);
}

MovieControl* movie(QObject* parent, const QString& name) {
    auto* m = new MovieControl(parent);
    m->setObjectName(name);
    return m;
}

QListWidget* listBox(QWidget* parent, const QString& name, double left, double top, double width, double height,
                     const QFont& f) {
    auto* list = named(new QListWidget(parent), name, f, parent, left, top, width, height);
    // The chosen row in a blue dark enough for its white words to read at more than 4.5:1.
    QPalette p = list->palette();
    p.setColor(QPalette::Highlight, kChosenRow);
    p.setColor(QPalette::HighlightedText, Qt::white);
    list->setPalette(p);
    return list;
}

SpinButton* spinButton(QWidget* parent, const QString& name, double left, double top, double width, double height,
                       Qt::Orientation o) {
    auto* s = new SpinButton(o, parent);
    s->setObjectName(name);
    place(s, parent, left, top, width, height);
    return s;
}

Gauge* gauge(QWidget* parent, const QString& name, int min, int max, double left, double top, double width,
             double height, Gauge::Style style) {
    auto* g = new Gauge(parent);
    g->setObjectName(name);
    g->setRange(min, max);
    g->setStyle(style);
    place(g, parent, left, top, width, height);
    return g;
}

QLabel* image(QWidget* parent, const QString& name, double left, double top) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(l, parent, left, top, 15, 15);
    return l;
}

void showImage(QLabel* l, const QImage& img) {
    l->setPixmap(QPixmap::fromImage(img));
    l->resize(img.size());
}

void loadInto(QLabel* l, const QString& pictureName) { showImage(l, readPicture(pictureName)); }

void loadOrBlank(QLabel* l, const QString& pictureName) {
    const QImage img = pictureOrBlank(pictureName);
    if (img.isNull()) l->clear();
    else showImage(l, img);
}

LineShape::LineShape(QWidget* parent, double x1, double y1, double x2, double y2, int width, const QColor& color)
    : QWidget(parent), m_width(width), m_color(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnds(x1, y1, x2, y2);
    show();
}

void LineShape::setEnds(double x1, double y1, double x2, double y2) {
    m_a = QPointF(x1 / horizontalTwipsPerPixel(), y1 / verticalTwipsPerPixel());
    m_b = QPointF(x2 / horizontalTwipsPerPixel(), y2 / verticalTwipsPerPixel());
    const int pad = m_width + 1;
    QRect r = QRectF(m_a, m_b).normalized().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    setGeometry(r);
    update();
}

void LineShape::setColor(const QColor& c) {
    m_color = c;
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_a.x() != m_b.x() && m_a.y() != m_b.y());
    p.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m_a - pos(), m_b - pos());
}

void SpanArrow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    const double y = height() / 2.0;
    const double head = std::min(5.0, height() / 2.0);
    const double right = width() - 0.5;
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(0.5, y), QPointF(right, y));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(0, y), QPointF(head * 1.6, y - head * 0.8), QPointF(head * 1.6, y + head * 0.8)}));
    p.drawPolygon(QPolygonF({QPointF(width(), y), QPointF(width() - head * 1.6, y - head * 0.8),
                             QPointF(width() - head * 1.6, y + head * 0.8)}));
}

SpanArrow* spanArrow(QWidget* parent, const QString& name, double left, double top, double width, double height) {
    return named(new SpanArrow(parent), name, parent->font(), parent, left, top, width, height);
}

LineShape* line(QWidget* parent, const QString& name, double x1, double y1, double x2, double y2, int width,
                const QColor& color) {
    auto* l = new LineShape(parent, x1, y1, x2, y2, width, color);
    l->setObjectName(name);
    return l;
}

double leftTwipsOf(const QWidget* w) { return w->x() * horizontalTwipsPerPixel(); }
double topTwipsOf(const QWidget* w) { return w->y() * verticalTwipsPerPixel(); }

namespace {
class FocusWatch : public QObject {
public:
    FocusWatch(QObject* parent, std::function<void()> h) : QObject(parent), m_h(std::move(h)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason && m_h)
                m_h();
        }
        return QObject::eventFilter(o, e);
    }
private:
    std::function<void()> m_h;
};
} // namespace

void onLostFocus(QWidget* w, std::function<void()> handler) {
    w->installEventFilter(new FocusWatch(w, std::move(handler)));
}

void onLostFocus(ScrollBar* bar, std::function<void()> handler) {
    bar->bar()->installEventFilter(new FocusWatch(bar, std::move(handler)));
}

} // namespace zv::kit
