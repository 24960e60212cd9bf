#include "platform/scrollbar.h"
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

namespace zv {

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* parent) : QWidget(parent), m_bar(new QScrollBar(o, this)) {
    m_bar->setTracking(true);
    // Bars take the focus when clicked, as every control of the window kit does: windows run
    // their lost-focus handlers when the student moves on to another control.
    m_bar->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_bar);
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
