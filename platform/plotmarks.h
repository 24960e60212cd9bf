#pragma once
// The markers of a plot's points: each series in a shape of its own, a few pixels across,
// so that a student tells the series apart where they overlap and finds each in its
// legend, a sample of the same marker beside the option or name of its series. Drawn on
// one spot, the outlines each keep pixels that none of the others covers (the circle's
// ring passes through a diamond's, so there is none, and the square is a size smaller),
// whichever is drawn last.
#include "platform/picturebox.h"
#include <QColor>
#include <QPoint>
#include <QWidget>
#include <vector>

namespace zv {

enum class MarkShape {
    Circle,    // outlines
    Square,
    Triangle,  // point up
    Plus,      // a +
    Cross,     // an x
    Disc,      // filled
    Block,     // a filled square
    Above,     // a filled triangle pointing up: a point that lies above the plot's top
};

// How far a marker reaches from its middle pixel: 7 pixels across (the square 5).
constexpr int kMarkReach = 3;

// The marker's pixels, as offsets from its middle pixel.
std::vector<QPoint> markPixels(MarkShape shape, int reach = kMarkReach);

// Draws the marker on `plot` round the pixel where it draws (x, y).
void drawMark(PictureBox* plot, double x, double y, MarkShape shape, const QColor& colour);

// A legend's sample of a marker: the same pixels, centred in the widget.
class MarkSample : public QWidget {
public:
    MarkSample(QWidget* parent, MarkShape shape, const QColor& colour);
    MarkShape shape() const { return m_shape; }
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    MarkShape m_shape;
    QColor m_colour;
};

} // namespace zv
