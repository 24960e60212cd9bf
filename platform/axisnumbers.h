#pragma once
// The numbers along a plot's axes, placed from the plot's own scale. A plot keeps a few
// pixels clear inside its frame (so that a point at an axis' end is drawn whole), so its
// values no longer stand at the frame's edges: each number is put centred under (or level
// beside) the pixel where the plot draws its value, where its tick and its points stand.
// Every placement tells the box which label numbers it and at which values
// (PictureBox::axisNumbers), so the tests that walk every window measure each number of
// every plot without a list of their own.
#include "platform/controls.h"
#include "platform/picturebox.h"
#include <QPointer>
#include <vector>

namespace zv {

// Where `box` draws the value x across (or y up or down) of its scale, in the pixels of
// `on` (a widget of the same window): the middle of the pixel column (row) that a
// one-pixel line at that value fills.
double columnOf(const PictureBox* box, double x, const QWidget* on);
double rowOf(const PictureBox* box, double y, const QWidget* on);

// A number under (or over) a horizontal axis: the label keeps its top and its size (at
// least its text's width, at most what stays inside its parent) and centres its text on
// the column where `box` draws x.
void placeUnder(QLabel* number, const PictureBox* box, double x);
// A number beside a vertical axis: the label keeps its left edge, its width and the side
// its text is aligned to, and centres its text on the row where `box` draws y.
void placeBeside(QLabel* number, const PictureBox* box, double y);

// A number printed on `strip` (a picture box under the plot, or the plot itself) with its top
// at the strip's y and its text centred on the column where `plot` draws x: placeUnder for
// a number a window prints rather than shows in a label. The strip's drawing face and scale
// are its own.
void printUnder(PictureBox* strip, const PictureBox* plot, double x, double y, const QString& text);

// A number followed by its unit under a horizontal axis ("5 atm"): the label's text is set
// to the left, its number (the first word) centred on the column where `box` draws x and
// the unit after it. The label keeps its top and height and widens to hold the text, but
// stays inside its parent.
void placeNumberWithUnit(QLabel* caption, const PictureBox* box, double x);
// How far a label placed so reaches right of its number's column, in pixels.
double reachPastNumber(const QLabel* caption);

// The least room between a text and its window's left or right side, in pixels.
constexpr int kEdgeMargin = 8;

// The room past the right end of `plot`'s range (PlotRoom::rightAtLeast) that lets the
// text under that end, reaching `reach` pixels right of its column, end kEdgeMargin pixels
// inside the plot's parent, and a pixel more, as the text's place is rounded to a whole pixel.
double roomPastLastNumber(const PictureBox* plot, double reach);
// The same for `caption`, the number and unit placed under that end by placeNumberWithUnit
// (the plot and the caption share their parent).
double roomPastLastNumber(const PictureBox* plot, const QLabel* caption);

// A label that holds a whole horizontal axis in its caption: the axis's numbers in order,
// and maybe the axis's title among or after them (" 0    250    500 ... speed (m/s)").
// The caption stays as it is; each number is drawn centred on the column where the box
// draws its value (the label widens to hold them all), and the title's words, joined by
// single blanks, centred under the box's middle: on a line of their own under the numbers
// when the label is high enough for two lines, otherwise on the numbers' line.
class AxisLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;
    // The box the numbers belong to and the value of each of the caption's numbers, in
    // order (a caption's word is a number when it reads as one); the positions follow the
    // box wherever it stands.
    void placeNumbers(const PictureBox* box, std::vector<double> values);
    // Each number and the title as they are drawn.
    std::vector<DrawnText> shownTexts() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Placed {
        QString text;
        QRect room;   // in the label's pixels
    };
    std::vector<Placed> layout() const;
    QPointer<const PictureBox> m_box;
    std::vector<double> m_values;
};

} // namespace zv
