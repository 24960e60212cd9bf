#include "platform/axisnumbers.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace zv {

namespace {
// The box's drawing origin (its inner top left corner) in the pixels of `on`.
QPointF innerOrigin(const PictureBox* box, const QWidget* on) {
    const QWidget* window = box->window();
    return QPointF(on->mapFrom(window, box->mapTo(window, box->contentsRect().topLeft())));
}

// The middle of the whole pixel a line at drawing position v fills (the painter fills the
// pixel whose left or upper edge lies at or before v); a value that lands a rounding error
// short of a pixel's edge is taken to lie on it.
double pixelMiddle(double v) { return std::floor(v + 1e-9) + 0.5; }

int roundToPixel(double v) { return static_cast<int>(std::lround(v)); }
} // namespace

double columnOf(const PictureBox* box, double x, const QWidget* on) {
    return innerOrigin(box, on).x() + pixelMiddle(box->toPixel(x, box->topY()).x());
}

double rowOf(const PictureBox* box, double y, const QWidget* on) {
    return innerOrigin(box, on).y() + pixelMiddle(box->toPixel(box->leftX(), y).y());
}

void placeUnder(QLabel* number, const PictureBox* box, double x) {
    QWidget* parent = number->parentWidget();
    if (!parent) return;
    number->setAlignment(Qt::AlignHCenter | (number->alignment() & Qt::AlignVertical_Mask));
    // Room for the whole text (and an even share of a frame on each side), never less; but
    // kept inside the parent: near its edge the label narrows on both sides, and our label
    // draws its caption, still centred, in a narrower cut.
    const double column = columnOf(box, x, parent);
    const int frame = number->width() - number->contentsRect().width();
    const int need = static_cast<int>(std::ceil(QFontMetricsF(number->font()).horizontalAdvance(number->text()))) + frame;
    const double inside = 2 * std::min(column, parent->width() - column);
    const int width = std::max(1, std::min(std::max(number->width(), need), static_cast<int>(std::floor(inside))));
    number->setGeometry(roundToPixel(column - width / 2.0), number->y(), width, number->height());
    box->noteAxisNumbers(number, {x}, Qt::Horizontal);
}

void placeBeside(QLabel* number, const PictureBox* box, double y) {
    QWidget* parent = number->parentWidget();
    if (!parent) return;
    number->setAlignment((number->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    number->move(number->x(), roundToPixel(rowOf(box, y, parent) - number->height() / 2.0));
    box->noteAxisNumbers(number, {y}, Qt::Vertical);
}

void printUnder(PictureBox* strip, const PictureBox* plot, double x, double y, const QString& text) {
    // The strip's drawing pixel of the plot's column, less half the text's advance.
    const double column = columnOf(plot, x, strip) - strip->contentsRect().left();
    const double half = QFontMetricsF(strip->drawFont()).horizontalAdvance(text) / 2.0;
    strip->printAt(strip->toUser(QPointF(column - half, 0)).x(), y, text);
    plot->notePrintedNumber(strip, text, x);
}

namespace {
QString firstWord(const QString& text) { return text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty); }
} // namespace

void placeNumberWithUnit(QLabel* caption, const PictureBox* box, double x) {
    QWidget* parent = caption->parentWidget();
    if (!parent) return;
    caption->setAlignment(Qt::AlignLeft | (caption->alignment() & Qt::AlignVertical_Mask));
    const QFontMetricsF fm(caption->font());
    const double column = columnOf(box, x, parent);
    const int left = roundToPixel(column - fm.horizontalAdvance(firstWord(caption->text())) / 2.0) -
                     caption->contentsRect().left();
    const int frame = caption->width() - caption->contentsRect().width();
    const int need = static_cast<int>(std::ceil(fm.horizontalAdvance(caption->text()))) + frame;
    const int width = std::max(1, std::min(std::max(caption->width(), need), parent->width() - left));
    caption->setGeometry(left, caption->y(), width, caption->height());
    box->noteAxisNumbers(caption, {x}, Qt::Horizontal);
}

double reachPastNumber(const QLabel* caption) {
    const QFontMetricsF fm(caption->font());
    return fm.horizontalAdvance(caption->text()) - fm.horizontalAdvance(firstWord(caption->text())) / 2.0;
}

double roomPastLastNumber(const PictureBox* plot, double reach) {
    const QWidget* parent = plot->parentWidget();
    if (!parent) return 0;
    const double plotRight = plot->x() + plot->contentsRect().right() + 1;
    return reach - (parent->width() - plotRight) + kEdgeMargin + 1;
}

double roomPastLastNumber(const PictureBox* plot, const QLabel* caption) {
    return roomPastLastNumber(plot, reachPastNumber(caption));
}

void AxisLabel::placeNumbers(const PictureBox* box, std::vector<double> values) {
    m_box = box;
    m_values = std::move(values);
    box->noteAxisNumbers(this, m_values, Qt::Horizontal);
    // Widen the label, keeping its top and height, to hold every number where it stands.
    QRect want = geometry();
    for (const Placed& placed : layout()) want |= placed.room.translated(pos());
    setGeometry(want.left(), y(), want.width(), height());
    update();
}

std::vector<AxisLabel::Placed> AxisLabel::layout() const {
    if (!m_box || !parentWidget()) return {};
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = text().split(blanks, Qt::SkipEmptyParts);
    const QFontMetricsF fm(font());
    const int lineHeight = static_cast<int>(std::ceil(fm.height()));
    auto roomAt = [&](const QString& s, double centre, int top) {
        const double advance = fm.horizontalAdvance(s);
        return QRect(roundToPixel(centre - advance / 2.0), top, static_cast<int>(std::ceil(advance)), lineHeight);
    };
    QStringList numbers, title;
    for (const QString& w : words) {
        bool isNumber = false;
        w.toDouble(&isNumber);
        if (isNumber && numbers.size() < static_cast<qsizetype>(m_values.size())) numbers << w;
        else title << w;
    }
    const QRect inside = contentsRect();
    const bool ownLine = !title.isEmpty() && inside.height() >= 2 * lineHeight;
    const int block = ownLine ? 2 * lineHeight : lineHeight;
    int top = inside.top();
    if (alignment() & Qt::AlignBottom) top = inside.bottom() + 1 - block;
    else if (alignment() & Qt::AlignVCenter) top = inside.top() + (inside.height() - block) / 2;
    std::vector<Placed> texts;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        texts.push_back({numbers[i], roomAt(numbers[i], columnOf(m_box, m_values[size_t(i)], this), top)});
    if (!title.isEmpty()) {
        const QString joined = title.join(QLatin1Char(' '));
        const double middle = innerOrigin(m_box, this).x() + m_box->contentsRect().width() / 2.0;
        texts.push_back({joined, roomAt(joined, middle, ownLine ? top + lineHeight : top)});
    }
    return texts;
}

std::vector<DrawnText> AxisLabel::shownTexts() const {
    if (!m_box) return Label::shownTexts();
    std::vector<DrawnText> out;
    for (const Placed& placed : layout()) {
        DrawnText t;
        t.control = this;
        t.text = placed.text;
        t.font = font();
        t.room = placed.room;
        t.flags = Qt::AlignLeft | Qt::AlignTop;
        t.clip = rect();
        out.push_back(t);
    }
    return out;
}

void AxisLabel::paintEvent(QPaintEvent* e) {
    if (!m_box) {
        Label::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(font());
    for (const Placed& placed : layout())
        style()->drawItemText(&p, placed.room, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(), placed.text,
                              foregroundRole());
}

} // namespace zv

#include "moc_axisnumbers.cpp"
