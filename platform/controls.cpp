#include "platform/controls.h"
#include "platform/form.h"
#include "core/numtext.h"
#include <QBoxLayout>
#include <QFocusEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace zv {

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void Label::setCaption(const QString& s) {
    if (s == text()) return;
    setText(s);
    if (m_autoSize) adjustSize();
    else if (window()->isVisible()) makeRoomForCaption(this);
    emit changed();
}
void Label::setAutoSize(bool on) { m_autoSize = on; if (on) adjustSize(); }
bool Label::clickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked)) ||
           isSignalConnected(QMetaMethod::fromSignal(&Label::mouseClick)) ||
           isSignalConnected(QMetaMethod::fromSignal(&Label::doubleClicked));
}

std::vector<DrawnText> Label::shownTexts() const { return labelTexts(this); }

void Label::paintEvent(QPaintEvent* e) {
    // Most captions fit, or carry markup: Qt's own painting.
    const std::vector<DrawnText> drawn = labelTexts(this);
    if (drawn.empty() || drawn.front().rich || drawn.front().font == font()) {
        QLabel::paintEvent(e);
        return;
    }
    const DrawnText& t = drawn.front();
    QPainter p(this);
    drawFrame(&p);
    p.setFont(t.font);
    style()->drawItemText(&p, t.room, t.flags, palette(), isEnabled(), t.text, foregroundRole());
}
int mouseButtonCode(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int shiftState(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

void Label::mousePressEvent(QMouseEvent* e) {
    m_pressed = true;
    m_button = mouseButtonCode(e->button());
    QLabel::mousePressEvent(e);
}
void Label::mouseReleaseEvent(QMouseEvent* e) {
    if (m_pressed && rect().contains(e->position().toPoint())) {
        emit clicked();
        if (m_button) emit mouseClick(m_button);
    }
    m_pressed = false;
    QLabel::mouseReleaseEvent(e);
}

CommandButton::CommandButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    connect(this, &QPushButton::clicked, this, [this] { emit mouseClick(1); });
}

QRect CommandButton::captionRoom(const QPushButton* b) { return b->rect().adjusted(4, 2, -4, -2); }

bool CommandButton::wrapsCaption() const {
    if (text().isEmpty() || !icon().isNull()) return false;
    const QRect r = captionRoom(this);
    return fontMetrics().boundingRect(QRect(0, 0, 100000, r.height()), Qt::TextShowMnemonic, text()).width() > r.width();
}

void CommandButton::paintEvent(QPaintEvent* e) {
    if (!wrapsCaption()) {
        QPushButton::paintEvent(e);
        return;
    }
    // The bevel as the style draws it, then the caption wrapped within it.
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    // A word wider than the button is drawn in a narrower cut, as a label's caption is.
    const DrawnText t = drawnTexts(this).front();
    QRect r = t.room;
    if (isDown()) r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                              style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    p.setFont(t.font);
    style()->drawItemText(&p, r, t.flags, palette(), isEnabled(), t.text, QPalette::ButtonText);
}
void CommandButton::mousePressEvent(QMouseEvent* e) {
    const int code = mouseButtonCode(e->button());
    if (code == 2 || code == 4) {
        m_otherButton = code;
        setDown(true);
        e->accept();
        return;
    }
    QPushButton::mousePressEvent(e);
}
void CommandButton::mouseReleaseEvent(QMouseEvent* e) {
    const int code = mouseButtonCode(e->button());
    if (m_otherButton && code == m_otherButton) {
        m_otherButton = 0;
        setDown(false);
        e->accept();
        if (isEnabled() && rect().contains(e->position().toPoint())) emit mouseClick(code);
        return;
    }
    QPushButton::mouseReleaseEvent(e);
}
void Label::mouseDoubleClickEvent(QMouseEvent* e) { emit doubleClicked(); QLabel::mouseDoubleClickEvent(e); }

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    connect(this, &QRadioButton::clicked, this, [this] { emit click(); });
}
namespace {
// Draws a radio or check control, its style option as the control fills it, with its
// caption in the cut its list shares; false when that is the control's own face and the
// control's own painting should draw it.
bool paintFitted(QAbstractButton* b, QStyleOptionButton& opt, QStyle::ControlElement element) {
    if (!plainCaption(opt.text)) return false;
    if (wrapsMarkedCaption(b)) {
        // The mark as the style draws it, then the caption wrapped beside it.
        const DrawnText t = drawnTexts(b).front();
        QStylePainter p(b);
        opt.text.clear();
        p.drawControl(element, opt);
        p.setFont(t.font);
        b->style()->drawItemText(&p, t.room, t.flags, opt.palette, b->isEnabled(), t.text, QPalette::WindowText);
        return true;
    }
    const QFont f = captionFont(b);
    if (f == b->font()) return false;
    QStylePainter p(b);
    p.setFont(f);
    opt.fontMetrics = QFontMetrics(f);
    p.drawControl(element, opt);
    return true;
}
} // namespace

void OptionButton::paintEvent(QPaintEvent* e) {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!paintFitted(this, opt, QStyle::CE_RadioButton)) QRadioButton::paintEvent(e);
}
void CheckBox::paintEvent(QPaintEvent* e) {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!paintFitted(this, opt, QStyle::CE_CheckBox)) QCheckBox::paintEvent(e);
}

void OptionButton::setValue(bool on) {
    if (on == isChecked()) return;
    setChecked(on);
    if (on) emit click();
}

void OptionButton::focusInEvent(QFocusEvent* e) {
    if (!Form::focusRulesApply(this)) {
        QRadioButton::focusInEvent(e);
        return;
    }
    // Qt's button would retune the group's tab stops here, undoing the ones a window
    // sets; under the focus rules the window enters groups itself.
    QWidget::focusInEvent(e);
    switch (e->reason()) {
    case Qt::MouseFocusReason:       // the click that follows selects it
    case Qt::ShortcutFocusReason:    // likewise the mnemonic's click
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return;
    default:
        if (!isChecked()) setValue(true);
    }
}

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    connect(this, &QCheckBox::clicked, this, [this](bool c) { emit click(c ? 1 : 0); });
}
void CheckBox::setValue(int v) {
    bool on = v != 0;
    if (on == isChecked()) return;
    setChecked(on);
    emit click(on ? 1 : 0);
}

Gauge::Gauge(QWidget* parent) : QWidget(parent) {}
void Gauge::setRange(int mn, int mx) { m_min = mn; m_max = mx; setValue(m_value); }
void Gauge::setValue(double v) {
    if (!std::isfinite(v)) v = m_min;
    long long r = roundHalfEvenInt(v);
    if (r < m_min) r = m_min;
    if (r > m_max) r = m_max;
    if (r != m_value) { m_value = static_cast<int>(r); update(); }
}
void Gauge::setBarColor(const QColor& c) { m_fore = c; update(); }
void Gauge::setStyle(Style s) { m_style = s; update(); }
void Gauge::setPicture(const QImage& img) { m_picture = img; update(); }
void Gauge::setInnerMargins(int left, int top, int right, int bottom) {
    m_inner = QMargins(std::max(0, left), std::max(0, top), std::max(0, right), std::max(0, bottom));
    update();
}
QRect Gauge::innerRect() const { return rect().marginsRemoved(m_inner); }
void Gauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (m_picture.isNull()) {
        p.setPen(Qt::gray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        p.drawImage(0, 0, m_picture);  // the picture's own face replaces the outline
    }
    double f = m_max == m_min ? 0 : double(m_value - m_min) / (m_max - m_min);
    const QRect in = innerRect();
    if (in.isEmpty()) return;
    if (m_style == Style::HorizontalBar) {
        p.fillRect(QRect(in.left(), in.top(), int(in.width() * f), in.height()), m_fore);
    } else if (m_style == Style::VerticalBar) {
        int h = int(in.height() * f);
        p.fillRect(QRect(in.left(), in.bottom() - h + 1, in.width(), h), m_fore);
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        QPointF c(in.center().x(), in.bottom());
        double r = std::min(in.width() / 2.0, double(in.height())) - 2;
        if (m_picture.isNull()) {  // a dial picture carries its own scale
            p.setPen(QPen(Qt::black, 1));
            p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
        }
        double a = M_PI * (1 - f);
        p.setPen(QPen(m_fore, 2));
        p.drawLine(c, QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a)));
    }
}

SpinButton::SpinButton(Qt::Orientation o, QWidget* parent) : QWidget(parent) {
    auto* lay = o == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                  : static_cast<QBoxLayout*>(new QHBoxLayout(this));
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setObjectName("up");
    down->setObjectName("down");
    up->setArrowType(o == Qt::Vertical ? Qt::UpArrow : Qt::RightArrow);
    down->setArrowType(o == Qt::Vertical ? Qt::DownArrow : Qt::LeftArrow);
    up->setAutoRepeat(true);
    down->setAutoRepeat(true);
    up->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    down->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (o == Qt::Vertical) { lay->addWidget(up); lay->addWidget(down); }
    else { lay->addWidget(down); lay->addWidget(up); }
    connect(up, &QToolButton::clicked, this, &SpinButton::spinUp);
    connect(down, &QToolButton::clicked, this, &SpinButton::spinDown);
}

} // namespace zv

#include "moc_controls.cpp"
