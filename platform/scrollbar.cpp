#include "platform/scrollbar.h"
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cstdlib>

namespace zv {

namespace {
// Qt's bar, with the style option it paints itself with in reach (thumbRect).
class StyledBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    using QScrollBar::initStyleOption;
};

// Whether the Qt bar draws its position 0 (the Min end) at its right or bottom end: a
// horizontal bar laid out right to left (every window of a program started with -reverse) or
// drawn the other way round, a vertical one drawn upside down.
bool minAtRightOrBottom(const QScrollBar* bar) {
    return bar->orientation() == Qt::Horizontal ? bar->invertedAppearance() != bar->isRightToLeft()
                                                : bar->invertedAppearance();
}

// What a key does to the Qt bar, by the screen: the arrows move the thumb the way they point,
// Left and Up toward the left or top end, Right and Down toward the other; Page Up and Page
// Down a large step the same ways; Home to the left or top end and End to the other. Position
// 0 stands at the left or top end unless the bar is drawn mirrored (`mirrored`), where the
// steps toward each end are the other way round.
QAbstractSlider::SliderAction keyAction(int key, bool mirrored) {
    using A = QAbstractSlider;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up: return mirrored ? A::SliderSingleStepAdd : A::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down: return mirrored ? A::SliderSingleStepSub : A::SliderSingleStepAdd;
    case Qt::Key_PageUp: return mirrored ? A::SliderPageStepAdd : A::SliderPageStepSub;
    case Qt::Key_PageDown: return mirrored ? A::SliderPageStepSub : A::SliderPageStepAdd;
    case Qt::Key_Home: return mirrored ? A::SliderToMaximum : A::SliderToMinimum;
    case Qt::Key_End: return mirrored ? A::SliderToMinimum : A::SliderToMaximum;
    default: return A::SliderNoAction;
    }
}
} // namespace

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* parent) : QWidget(parent), m_bar(new StyledBar(o, this)) {
    m_bar->setTracking(true);
    // Bars take the focus when clicked, as every control of the window kit does: windows run
    // their lost-focus handlers when the student moves on to another control.
    m_bar->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_bar);
    // The keys are the kit's own (keyAction): Qt's horizontal bar moves the thumb against the
    // arrow once it has the focus, as it turns its controls round for the wheel.
    m_bar->installEventFilter(this);
    syncBar();
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int pos) {
        if (m_syncing) return;
        fromBar(pos);
    });
    connect(m_bar, &QScrollBar::sliderReleased, this, [this] {
        // The end of a drag reports the value it ends on as a change.
        emit change(m_value);
    });
}

void ScrollBar::resizeEvent(QResizeEvent*) { m_bar->setGeometry(rect()); }

bool ScrollBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_bar && event->type() == QEvent::KeyPress) {
        // Each press, a held key's repeats too, moves the thumb once, and the new value is
        // reported as any other (fromBar).
        const QAbstractSlider::SliderAction action =
            keyAction(static_cast<QKeyEvent*>(event)->key(), minAtRightOrBottom(m_bar));
        if (action != QAbstractSlider::SliderNoAction) {
            m_bar->triggerAction(action);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QRect ScrollBar::thumbRect() const {
    QStyleOptionSlider opt;
    static_cast<StyledBar*>(m_bar)->initStyleOption(&opt);
    return m_bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, m_bar);
}

int ScrollBar::clamp(int v) const {
    int lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    return std::clamp(v, lo, hi);
}
int ScrollBar::toValue(int pos) const { return m_min <= m_max ? m_min + pos : m_min - pos; }
int ScrollBar::toPos(int value) const { return std::abs(value - m_min); }

void ScrollBar::syncBar() {
    m_syncing = true;
    m_bar->setRange(0, std::abs(m_max - m_min));
    m_bar->setSingleStep(std::max(1, m_small));
    m_bar->setPageStep(std::max(1, m_large));
    m_bar->setValue(toPos(m_value));
    m_syncing = false;
}

void ScrollBar::fromBar(int pos) {
    int v = toValue(pos);
    if (v == m_value) return;
    m_value = v;
    if (m_bar->isSliderDown()) emit scroll(v);
    else emit change(v);
}

void ScrollBar::setValue(int v) {
    v = clamp(v);
    if (v == m_value) return;
    m_value = v;
    syncBar();
    emit change(v);
}

void ScrollBar::setRange(int mn, int mx) {
    m_min = mn;
    m_max = mx;
    int v = clamp(m_value);
    bool moved = v != m_value;
    m_value = v;
    syncBar();
    if (moved) emit change(v);
}
void ScrollBar::setMin(int v) { setRange(v, m_max); }
void ScrollBar::setMax(int v) { setRange(m_min, v); }
void ScrollBar::setSmallChange(int v) { m_small = v; syncBar(); }
void ScrollBar::setLargeChange(int v) { m_large = v; syncBar(); }

} // namespace zv

#include "moc_scrollbar.cpp"
