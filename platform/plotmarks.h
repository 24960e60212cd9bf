#pragma once
// The marks of a plot's points and the room round its ranges. Every point a plot shows is a
// kit mark, 7 pixels across in its series' colour: a solid disc where a plot shows one series,
// and on a plot of several each series in one shape of kSeriesShapes, so that a student tells
// the series apart where they overlap and finds each in its legend (a sample of the same mark
// beside the option or name of its series, or a caption in the series' colour). A window
// draws a scatter of single points with drawMark, one point at a time onto what its plot
// shows with drawMarkApart (a trail of settings, where a mark stands for the points near it),
// a value of its own (one no line reaches, a compound submitted) with drawLoneMark, which
// never lets another mark stand for it, and a series whose points can stand closer than a
// mark (a bar stepped a tenth, a curve computed at every moment) with drawSeries, which
// draws a line through the points and spaces their marks along it. A point beyond the
// plot's scale never vanishes: it shows as a triangle against the edge it lies beyond,
// pointing out toward it, level with where the point would stand. Every plot is scaled with
// scaleWithRoom, so that a mark at the end of a range stands whole inside the frame.
#include "platform/picturebox.h"
#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <cstddef>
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
// range stands whole where it belongs, a clear pixel between it and the frame: a mark's reach
// and a pixel and a half.
constexpr double kPlotRoom = kMarkReach + 1.5;

// The room round a range that a curve running along its end needs (a species that hardly
// reacts stays at the top all the way, a product at a trace along 0, a gas that hardly
// dissolves along 0 M): with the kit's room its marks stand a pixel off the frame and its
// line reads as a second frame line; a mark's reach more keeps the line and its marks plainly
// inside.
constexpr double kCurveRoom = kPlotRoom + kMarkReach;

// The least distance between the middles of two marks of one series, across or up: a mark
// and two clear pixels, so that each reads as a mark of its own and not as a band.
constexpr int kMarkSpacing = 2 * kMarkReach + 3;

// The room an edge triangle takes along a side of the drawing: a clear pixel to the frame,
// its 2 reaches and middle, and a clear pixel after it. A range that ends this far in keeps
// what the window draws at the range's end (an axis' title, a number's line) clear of the
// triangles of points beyond it.
constexpr double kEdgeHintRoom = 2 * kMarkReach + 3;

// The share of its pixels a mark keeps in its own colour where marks of other series stand
// over it, for it to read as its shape: three fifths.
constexpr double kMarkInSight = 0.6;

// Marks of different series whose middles stand within kPlaceReach pixels of each other,
// across and up, stand at one place. The kit's shapes keep three fifths of themselves for any
// two there and for three in one column (kColumnShapes); four or more make one many-coloured
// blot, however they are drawn. So no place carries marks of more than kSeriesAtOnePlace
// series: where more lines run together, their marks take turns along them.
constexpr int kPlaceReach = 2;
constexpr int kSeriesAtOnePlace = 3;

// The pixels of room round each end of a plot's ranges inside its drawing: the kit's own
// (kPlotRoom) on every side, more where a side needs it (kCurveRoom where a curve runs along
// an end, a strip for what a window prints inside its drawing, the number under the right
// end) or none (an axis whose ends are its drawing's edges).
struct PlotRoom {
    double left = kPlotRoom, top = kPlotRoom, right = kPlotRoom, bottom = kPlotRoom;
    static constexpr PlotRoom all(double room) { return {room, room, room, room}; }
    // The kit's room, and past the right end at least `right` pixels (roomPastLastNumber:
    // the number and unit under that end keep to the window).
    static constexpr PlotRoom rightAtLeast(double right) {
        PlotRoom r;
        r.right = right > kPlotRoom ? right : kPlotRoom;
        return r;
    }
};
// What a pixel of a plot's drawing is worth on each axis (x rightward, y upward on the plot's
// scale), for a window that sets a text or a gap some pixels off a point.
struct UnitsPerPixel {
    double x = 0, y = 0;
};
// Scales `plot` to x from `left` to `right` and y from `bottom` up to `top` (or down, where
// `top` is below `bottom`), with `room` round the ranges: a range d on n pixels with m of them
// round it runs d / (n - m) a pixel. Every plot is scaled through this, so that all plots keep
// the same room and no window works out a scale of its own.
UnitsPerPixel scaleWithRoom(PictureBox* plot, double left, double top, double right, double bottom,
                            const PlotRoom& room = {});

// The marker's pixels, as offsets from its middle pixel. An edge triangle's tip stands
// `reach` pixels from its middle, toward the edge.
std::vector<QPoint> markPixels(MarkShape shape, int reach = kMarkReach);

// Where drawMark puts the point (x, y) of `plot` and in which shape: round the drawing
// pixel where the plot draws it when that pixel lies in the drawing (moved in, when a
// marker there would touch the frame or be cut by it), otherwise as the edge triangle of
// the edge it lies beyond (the one it lies furthest beyond, past a corner), level with the
// point, its tip a pixel inside the drawing. Either way a clear pixel stands between the
// mark and the frame, so that no mark reads as a notch in the frame's line. Not a number:
// nowhere.
struct MarkPlace {
    bool shown = false;
    QPoint middle;
    MarkShape shape{};
};
MarkPlace placeMark(const PictureBox* plot, double x, double y, MarkShape shape);

// Whether two marks placed so share a pixel.
bool marksOverlap(const MarkPlace& a, const MarkPlace& b);

// Draws the marker of the point (x, y) on `plot` (see placeMark), and records it with the
// plot for the tests that measure every plot's marks.
void drawMark(PictureBox* plot, double x, double y, MarkShape shape, const QColor& colour);

// One series of a plot drawn with drawSeries: its points in the order its line runs through
// them (a point not a number breaks the line), its mark and colour.
struct PlotSeries {
    std::vector<QPointF> points;
    MarkShape shape{};
    QColor colour;
    // The points whose marks matter most (the one the student just added): marked before the
    // others, so that the spacing leaves them and moves the others.
    std::vector<size_t> markFirst = {};
    // The points that may carry a mark (every whole gram); none named: every point.
    std::vector<size_t> markOnly = {};
    // The least distance between two of its marks, across or up, in pixels: kMarkSpacing, or
    // more for a curve whose marks serve to tell it from others rather than to show its points
    // (a curve computed at every moment).
    int spacing = kMarkSpacing;
};
// Puts `p` among a series' points kept in order of x, once at each x (a bar that comes back
// to a value gives its point again): in its place, or over the point already at its x.
// Returns its index.
size_t putInOrder(std::vector<QPointF>& points, QPointF p);
// Draws series of points as a student reads them where they crowd. Each series is a line a
// pixel wide through its points, clipped a pixel inside the frame, all lines before any mark
// so that no line runs across one. Its marks stand at its points where these stand a spacing
// apart, and spaced along the line where they crowd: no two marks of a series (its colour and
// shape, over all its runs) within a spacing of each other. Every mark keeps the marks it
// meets of the other series in sight, and no place carries marks of more than
// kSeriesAtOnePlace series. The marks are chosen in this order:
// - where a run of points goes beyond the scale, one edge triangle where it leaves the plot
//   and one at its last point, unless that one would touch the first (never a comb);
// - the points named first, where they stand or at the nearest point of their line within a
//   spacing, in sight of the others where they can be, and never where they crowd a place (one
//   with no room for that is left to the steps below);
// - each line's last point;
// - the other points from each line's start, the series taking a mark each in turn, each
//   mark where it meets no other series' mark or only those at its very place: lines that
//   run together mark one place together, three at the most, or take turns along it;
// - a line that left without a mark (a short one beside another's marks) shows one all the
//   same, where it keeps the others in sight.
// Drawn all together, a mark may still lose more of itself to a chain of others: the latest
// such mark taken goes. Marks the plot shows already (a window adding a series to what it
// drew) stay, and the new ones keep apart from them as from their own.
void drawSeries(PictureBox* plot, const std::vector<PlotSeries>& series);

// Draws the point's mark as drawMark does, for a window that adds one point at a time to
// what its plot shows, unless a mark of its series (its colour and shape, or for a point
// beyond the scale an edge triangle of its colour) already stands within kMarkSpacing: that
// one stands for it, as drawSeries spaces a crowded series' marks. Whether it drew one.
bool drawMarkApart(PictureBox* plot, double x, double y, MarkShape shape, const QColor& colour);

// Draws the mark of a value of its own, as drawMark does: a value that stands alone on a plot
// of lines (no line reaches it), or a point a student adds one at a time that is a value in
// its own right (a compound submitted). Every such value has its own mark at its own place,
// however near another stands, as a student who reads the value looks for it there: no mark
// stands for another as drawMarkApart's do, since these are no crowded trail. Only where a
// mark of its series stands at its very place (the same value again, or the same plot drawn
// over itself) is it not drawn twice. Whether it drew one.
bool drawLoneMark(PictureBox* plot, double x, double y, MarkShape shape, const QColor& colour);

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
