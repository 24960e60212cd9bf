#pragma once
// The window kit: every window's constructor builds its controls with these, one line
// a control. Fonts by the design's face names (mapped to our fonts at start), twips
// rectangles on a parent (the client area or a frame), the object name each control
// is found by, and the few notices a control reports that Qt does not.
#include "platform/axisnumbers.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/movie.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "platform/scrollbar.h"
#include <QColor>
#include <vector>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

namespace zv::kit {

// A font by its design face name and point size.
QFont face(const QString& family = QStringLiteral("MS Sans Serif"), double points = 8.25, bool bold = false,
           bool italic = false);

// The same face in its narrower cut: the substitute faces run wider than the named ones, and
// a caption that must stay within its designed box takes this one.
QFont narrow(QFont f);

// Places w on `parent` (a window's client area or a frame) at a twips rectangle, at least
// one pixel each way, reparenting it when needed: the one call that sets a control's
// geometry in twips (its position through moveToTwips, which alone rounds a twips position
// to pixels). To resize a control where it stands, pass w->parentWidget().
void place(QWidget* w, QWidget* parent, double left, double top, double width, double height);

// Colours of a control's text and background (the background is filled). A window's
// client area takes setWindowBackground, which colours the area and leaves the text and
// list boxes and option marks on it their own white; setBackground colours a control, and
// a client area only where its boxes and marks are designed in the window's colour too.
void setTextColor(QWidget* w, const QColor& c);
void setBackground(QWidget* w, const QColor& c);
void setWindowBackground(QWidget* w, const QColor& c);
// The colour `c` made readable for the caption of `control` on the light `background`, in
// the face and cut it is drawn in (core/captionink.h: the colour with a margin, its painted
// strokes measured); measured on `sample` too, where its words change (a caption yet to
// be shown).
QColor captionInk(const QWidget* control, const QColor& c, const QColor& background, const QString& sample = QString());
// The colour `c` made readable for every one of `controls` that shows it (the darkest any
// of them needs); `c` itself when there are none.
QColor captionInk(const std::vector<const QWidget*>& controls, const QColor& c, const QColor& background);

Label* label(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
             double height, const QFont& f = face(), Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A label holding a plot's horizontal axis, its numbers and maybe its title
// (platform/axisnumbers.h); its numbers stand at their values once placeNumbers is called.
AxisLabel* axisLabel(QWidget* parent, const QString& name, const QString& text, double left, double top,
                     double width, double height, const QFont& f = face(),
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
CommandButton* button(QWidget* parent, const QString& name, const QString& text, double left, double top,
                      double width, double height, const QFont& f = face());
OptionButton* option(QWidget* parent, const QString& name, const QString& text, double left, double top,
                     double width, double height, const QFont& f = face());
CheckBox* check(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
                double height, const QFont& f = face());
QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text, double left, double top,
                   double width, double height, const QFont& f = face());
// Puts a text into a box that shows it whole (an instruction text), wrapped as
// wrapModeFor() chooses. A box its window does not show yet takes its place's size first,
// as the showing would give it: the text is laid out once, at the width it is shown at,
// and not a second time when the window first shows.
void showWholeText(QPlainTextEdit* box, const QString& text);
// Scroll bars: `min` stands at the top (vertical) or the left end (horizontal) and may
// be larger than `max`. Nothing is connected yet, so setting the value runs no handler.
ScrollBar* vbar(QWidget* parent, const QString& name, int min, int max, int smallStep, int largeStep, int value,
                double left, double top, double width, double height);
ScrollBar* hbar(QWidget* parent, const QString& name, int min, int max, int smallStep, int largeStep, int value,
                double left, double top, double width, double height);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                 double width, double height, const QFont& f = face());
// A plain rectangle (a shape, or a borderless container); `border` draws its outline.
QFrame* box(QWidget* parent, const QString& name, double left, double top, double width, double height,
            bool border = true);
PictureBox* pictureBox(QWidget* parent, const QString& name, double left, double top, double width, double height,
                       bool border = true);
// A plot: a picture box whose frame reads on all four sides (frameWholeOnWhite). Every
// picture box that shows a graph with axes is built with this, so that all plots share
// one frame; the box knows it is a plot (PictureBox::drawsPlot) before it draws anything.
PictureBox* plotArea(QWidget* parent, const QString& name, double left, double top, double width, double height);
// A legend's sample of the mark a plot draws a series in, beside the words that name it.
MarkSample* markSample(QWidget* parent, const QString& name, MarkShape shape, const QColor& colour, double left,
                       double top, double width, double height);
// The frame of a plot, or of any box whose ground is white: a sunken frame's lower and right
// edges are drawn light, so on a white ground they vanish (and against the window's grey
// they barely show). The frame takes one colour on all four sides, kFrameEdge, a grey dark
// enough to stand at 3:1 or more against white, the window greys and black, so that the
// box reads whole whatever stands inside or around it. The frame keeps its width, so what
// the box draws stays where it was.
inline const QColor kFrameEdge(96, 96, 96);
void frameWholeOnWhite(QFrame* f);
// A plot's ticks, drawn on the plot in its frame's colour, kTickLength pixels from the
// frame inward, touching it whatever margin the plot keeps inside its frame: one up from the
// lower edge in the pixel column where the plot draws x, one in from the left edge in the
// pixel row where it draws y. A number placed at that value stands at its tick. A value
// beyond the scale has no tick (it is recorded, so a test finds it). Like any drawing they
// go with a clear, so a plot draws them again after one.
constexpr int kTickLength = 4;
// `length` longer than kTickLength marks a ruler's round values (every fifth and tenth).
void tickAcross(PictureBox* plot, double x, int length = kTickLength);
void tickUp(PictureBox* plot, double y);
// The same tick as tickAcross, down from the upper edge, and as tickUp, in from the right
// edge: mirrors of the numbered ticks, so that a drawing reads against all four edges.
// They number nothing and are not recorded.
void tickDown(PictureBox* plot, double x);
void tickUpMirrored(PictureBox* plot, double y);
// A movie control, found by `name`. It has no area of its own: it shows its clip in the
// picture box named when the clip is opened (MovieControl::setDisplay), and goes with `parent`.
MovieControl* movie(QObject* parent, const QString& name);
QListWidget* listBox(QWidget* parent, const QString& name, double left, double top, double width, double height,
                     const QFont& f = face());
SpinButton* spinButton(QWidget* parent, const QString& name, double left, double top, double width, double height,
                       Qt::Orientation o = Qt::Vertical);
Gauge* gauge(QWidget* parent, const QString& name, int min, int max, double left, double top, double width,
             double height, Gauge::Style style = Gauge::Style::HorizontalBar);

// An image control whose top left corner stands at (left, top); it takes the size of
// the picture that loadInto() or showImage() puts in it.
QLabel* image(QWidget* parent, const QString& name, double left, double top);
// Shows a data picture at its own pixel size in an image control. Throws DataError
// naming the picture when it is missing (call it from Form_Load, never a constructor).
void loadInto(QLabel* image, const QString& pictureName);
// loadInto for a picture the window can do without: a missing one is named in a message
// and the image control keeps its place and size, blank.
void loadOrBlank(QLabel* image, const QString& pictureName);
void showImage(QLabel* image, const QImage& img);

// A straight line between two points given in twips of its parent (a line control).
class LineShape : public QWidget {
public:
    LineShape(QWidget* parent, double x1, double y1, double x2, double y2, int width = 1,
              const QColor& color = Qt::black);
    void setEnds(double x1, double y1, double x2, double y2);
    void setColor(const QColor& c);
    QPointF from() const { return m_a; }
    QPointF to() const { return m_b; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QPointF m_a, m_b;  // pixels, in the parent
    int m_width;
    QColor m_color;
};
LineShape* line(QWidget* parent, const QString& name, double x1, double y1, double x2, double y2, int width = 1,
                const QColor& color = Qt::black);

// A horizontal arrow with a head at each end spanning the whole box (left, top, width, height
// in twips): the bar of a scale, as wide as the distance it stands for, which no run of
// characters can match. Drawn at the box's middle height in the window's text colour.
class SpanArrow : public QWidget {
public:
    using QWidget::QWidget;
    // The heads' ends, pixels in the parent: the arrow's whole span.
    int leftEnd() const { return x(); }
    int rightEnd() const { return x() + width() - 1; }
protected:
    void paintEvent(QPaintEvent*) override;
};
SpanArrow* spanArrow(QWidget* parent, const QString& name, double left, double top, double width, double height);

// Twips position of a control in its parent.
double leftTwipsOf(const QWidget* w);
double topTwipsOf(const QWidget* w);

// Runs `handler` when the control loses the keyboard focus to another control of the
// same window (not when the whole window is deactivated or a menu opens).
void onLostFocus(QWidget* w, std::function<void()> handler);
void onLostFocus(ScrollBar* bar, std::function<void()> handler);

} // namespace zv::kit
