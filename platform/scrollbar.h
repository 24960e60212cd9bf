#pragma once
// A scroll bar with the semantics the windows rely on: Min may lie above or below Max
// (Min stands at the top or left end, or at the right of a bar laid out right to left, as
// every bar of a program started with -reverse is); change() runs for every new value (arrows,
// track, end of a drag, code) and only when the value really changes; scroll() runs
// while the thumb is dragged; a range change clamps the value and reports it. The keys move
// the thumb the way they point, whichever end Min stands at: Left and Up a small step toward
// the left or top end, Right and Down toward the right or bottom end, Page Up and Page Down a
// large step the same ways, Home to the left or top end and End to the other; each press
// that moves it reports one change. The mouse wheel scrolls as Qt's bar does.
#include <QRect>
#include <QWidget>

class QScrollBar;

namespace zv {

class ScrollBar : public QWidget {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation o, QWidget* parent = nullptr);

    int value() const { return m_value; }
    int min() const { return m_min; }
    int max() const { return m_max; }
    int smallChange() const { return m_small; }
    int largeChange() const { return m_large; }

    void setValue(int v);
    void setMin(int v);
    void setMax(int v);
    void setRange(int mn, int mx);
    void setSmallChange(int v);
    void setLargeChange(int v);

    QScrollBar* bar() const { return m_bar; }  // for tests that drive the real control
    // Where the thumb stands, in the Qt bar's pixels (for tests that check where it moved).
    QRect thumbRect() const;

signals:
    void change(int value);
    void scroll(int value);

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int toValue(int pos) const;
    int toPos(int value) const;
    void syncBar();
    void fromBar(int pos);
    int clamp(int v) const;

    QScrollBar* m_bar;
    int m_min = 0, m_max = 32767, m_value = 0, m_small = 1, m_large = 1;
    bool m_syncing = false;
};

} // namespace zv
