#pragma once
// Small controls with the event rules the windows rely on: a label whose caption
// change runs its handler, option buttons whose selection in code runs their click
// handler, a check box whose click passes its new value, a gauge and a spin button.
#include "platform/captions.h"
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace zv {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& caption = QString(), QWidget* parent = nullptr);
    QString caption() const { return text(); }
    // Runs changed() at once when the text differs; the same text runs nothing.
    void setCaption(const QString& s);
    void setAutoSize(bool on);
    // Whether a click on the label runs a handler.
    bool clickable() const;
    // The texts the label shows, as it lays them out: its caption (labelTexts). A label that
    // paints its own way says here what it draws.
    virtual std::vector<DrawnText> shownTexts() const;
signals:
    void changed();
    void clicked();
    // A click with the mouse button that made it: left 1, right 2, middle 4.
    void mouseClick(int button);
    void doubleClicked();
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // A plain caption wider than its box (our faces are wider than the ones the windows
    // were laid out in) is drawn in a narrower cut of its face, so no letter is cut off.
    void paintEvent(QPaintEvent* e) override;
private:
    bool m_autoSize = false;
    bool m_pressed = false;
    int m_button = 0;
};

// What mouse and key events report to the handlers, as bits they test: the mouse buttons
// (left 1, right 2, middle 4; a move reports every button held) and the shift state
// (Shift 1, Ctrl 2, Alt 4). Every control and window takes them from here.
int mouseButtonCode(Qt::MouseButtons b);
int shiftState(Qt::KeyboardModifiers m);

// A command button that also reports which mouse button clicked it (left 1, right 2,
// middle 4); the keyboard's click counts as the left button. clicked() stays the
// left-button click Qt gives. A caption wider than the button wraps onto more lines,
// as every button of the window kit does.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& text = QString(), QWidget* parent = nullptr);
    // True when the caption does not fit on one line and is drawn wrapped.
    bool wrapsCaption() const;
    // The rectangle a wrapped caption is laid out in.
    static QRect captionRoom(const QPushButton* b);
signals:
    void mouseClick(int button);
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
private:
    int m_otherButton = 0;  // right or middle button held down on this button
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& text = QString(), QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    // Selecting in code runs click() when the button was not selected before.
    void setValue(bool on);
signals:
    void click();
protected:
    // Under a window's focus rules (Form::setFocusRules) the focus selects the option.
    void focusInEvent(QFocusEvent* e) override;
    // A caption wider than its room is drawn narrower, in the cut its list shares
    // (captionFont).
    void paintEvent(QPaintEvent* e) override;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text = QString(), QWidget* parent = nullptr);
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v);   // runs click(v) when the value changes
signals:
    void click(int value);
protected:
    // A caption wider than its room is drawn narrower, as an option's is.
    void paintEvent(QPaintEvent* e) override;
};

// A bar (or needle) gauge whose whole-number value the program sets. It may stand on a
// background picture (a flask under the bar, a dial under the needle): the picture is
// drawn at its own size from the top left corner, and the bar or needle over it inside
// the inner area (the gauge less its margins).
class Gauge : public QWidget {
    Q_OBJECT
public:
    enum class Style { HorizontalBar, VerticalBar, Needle };
    explicit Gauge(QWidget* parent = nullptr);
    void setRange(int mn, int mx);
    void setValue(double v);   // fractional values are rounded, then clamped
    int value() const { return m_value; }
    int min() const { return m_min; }
    int max() const { return m_max; }
    void setBarColor(const QColor& c);
    QColor barColor() const { return m_fore; }
    void setStyle(Style s);
    // Background picture; a null image removes it (the plain white face comes back).
    void setPicture(const QImage& img);
    const QImage& picture() const { return m_picture; }
    // Pixels between the gauge's edges and the area the bar fills or the needle sweeps
    // (2 each way unless set): fits the bar inside a flask or the needle to a dial.
    void setInnerMargins(int left, int top, int right, int bottom);
    QRect innerRect() const;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    int m_min = 0, m_max = 100, m_value = 0;
    QColor m_fore = QColor(0, 0, 128);
    Style m_style = Style::HorizontalBar;
    QImage m_picture;
    QMargins m_inner{2, 2, 2, 2};
};

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(Qt::Orientation o = Qt::Vertical, QWidget* parent = nullptr);
signals:
    void spinUp();
    void spinDown();
};

} // namespace zv
