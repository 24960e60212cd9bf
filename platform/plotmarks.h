#pragma once
// The markers of a plot's points: every plotted point is drawn with drawMark, a marker 7
// pixels across in its series' colour: a solid disc where a plot shows one series, and on a
// plot of several series each series in one shape of kSeriesShapes at every point, so that a
// student tells the series apart where they overlap and finds each in its legend (a sample of
// the same marker beside the option or name of its series, or a caption in the series'
// colour). A point beyond the
// plot's scale never vanishes: drawMark shows it as a triangle against the edge it lies
// beyond, pointing out toward it, level with where the point would stand.
#include "platform/picturebox.h"
#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <vector>

namespace zv {

enum class MarkShape {
    Disc,  // a round spot, the mark of a plot's one series
    // The marks of a plot of several series (kSeriesShapes), lines a pixel wide that cross
    // or nest: a + and an x, an open diamond round a dot, a round ring, and a square's four
    // corners.
    PlusLine,
    CrossLine,
    DottedDiamond,
    Ring,
    Corners,
    // The edge triangles, pointing out of the plot, for a point beyond its top, bottom, left
    // or right edge; drawMark chooses them, a window draws the data shapes above.
    Above,
    Below,
    Left,
    Right,
    // The round spot by its other name.
    Circle = Disc,
};

// The shapes of the series of a plot that shows several: series i in kSeriesShapes[i]
// (more series than shapes take them again, in colours that tell them apart, where their
// points never meet). Their strokes cross or nest rather than cover each other: any of them
// standing on one pixel together, or any two a pixel or two apart either way, each still
// shows three fifths of its pixels or more (8 of 13 at the worst) in whichever order they
// are drawn, and what shows spans 5 by 5 pixels.
inline constexpr MarkShape kSeriesShapes[] = {MarkShape::PlusLine, MarkShape::CrossLine, MarkShape::DottedDiamond,
                                              MarkShape::Ring, MarkShape::Corners};
// Three of them keep three fifths of themselves standing in one column (or one row) within a
// pixel of each other, in whichever order they are drawn: the +, the dotted diamond and the
// corners (8 of 13 at the worst). A plot whose series are drawn at the same x values and may
// all three come within a pixel of each other there (three gases at one pressure) gives
// those series these. Three of the others, or any three standing a pixel apart both ways,
// can bury one (no four marks of lines a pixel wide, 7 pixels across and alike under turns
// and mirrors, keep three fifths for any three within a pixel and any two within 2 px).
inline constexpr MarkShape kColumnShapes[] = {MarkShape::PlusLine, MarkShape::DottedDiamond, MarkShape::Corners};
// The shape of series `i` of a plot of several.
MarkShape seriesShape(int i);
bool isEdgeTriangle(MarkShape shape);

// How far a marker reaches from its middle pixel: 7 pixels across.
constexpr int kMarkReach = 3;

// The room a plot keeps round its ranges inside its drawing, so that a mark at the end of a
// range stands whole where it belongs: a mark's reach and a pixel and a half.
constexpr double kPlotRoom = kMarkReach + 1.5;

// Scales `plot` to x from `left` to `right` and y from `bottom` up to `top` (or down, where
// `top` is below `bottom`), with kPlotRoom pixels of the drawing round each range, and
// `rightRoom` pixels past the right end where the number under it needs more. A range d on
// n pixels with m of them round it runs d / (n - m) a pixel. Every plot whose points or
// curves reach its ranges' ends is scaled through this, so that all plots keep the same
// room. Returns what a pixel of the drawing is worth on each axis (x rightward, y upward
// on the plot's scale), for a window that sets a text or a gap some pixels off a point.
struct UnitsPerPixel {
    double x = 0, y = 0;
};
UnitsPerPixel scaleWithRoom(PictureBox* plot, double left, double top, double right, double bottom,
                            double rightRoom = 0);

// The marker's pixels, as offsets from its middle pixel. An edge triangle's tip stands
// `reach` pixels from its middle, toward the edge.
std::vector<QPoint> markPixels(MarkShape shape, int reach = kMarkReach);

// Where drawMark puts the point (x, y) of `plot` and in which shape: round the drawing
// pixel where the plot draws it when that pixel lies in the drawing (moved in whole, when
// a marker there would be cut by the edge), otherwise as the edge triangle of the edge it
// lies beyond (the one it lies furthest beyond, past a corner), its tip on the drawing's
// outermost pixels, level with the point. Not a number: nowhere.
struct MarkPlace {
    bool shown = false;
    QPoint middle;
    MarkShape shape{};
};
MarkPlace placeMark(const PictureBox* plot, double x, double y, MarkShape shape);

// Draws the marker of the point (x, y) on `plot` (see placeMark), and records it with the
// plot for the tests that measure every plot's marks.
void drawMark(PictureBox* plot, double x, double y, MarkShape shape, const QColor& colour);

// A mark to draw with drawMarksInSight: the point (x, y) of its series' shape and colour.
struct SeriesMark {
    double x = 0, y = 0;
    MarkShape shape{};
    QColor colour;
};
// How much of each mark shows (its pixels in its own colour, the marks of other colours
// drawn after it covering the rest) when `marks` are drawn in the order `order` (indices
// into `marks`, first drawn first): the least share of any mark, or 0 for one whose shown
// pixels span less than 5 by 5.
double leastShown(const PictureBox* plot, const std::vector<SeriesMark>& marks, const std::vector<size_t>& order);
// Draws every mark with drawMark, in the order that leaves the most hidden of them as much
// of itself in sight as any order could: from the bottom up, each time the mark that shows
// most under all the marks still to come. Where many series meet (curves that start at one
// point, a column of them at each whole unit) no fixed order of the series serves every
// meeting; this one serves each, and depends only on the marks, not on the order they are
// given in.
void drawMarksInSight(PictureBox* plot, const std::vector<SeriesMark>& marks);

// A legend's sample of a marker: the same pixels, centred in the widget.
// Q_OBJECT so that findChildren<MarkSample*> finds only samples, not every widget.
class MarkSample : public QWidget {
    Q_OBJECT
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
