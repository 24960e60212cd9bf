#pragma once
// Where things stand: the graph window on the screen beside the data window, and a label
// that a double-click writes on the graph. Plain geometry in pixels, no drawing here.
#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <vector>

namespace quindo {

// Pixels between the graph window and the data window it stands beside.
inline constexpr int kWindowGap = 8;

// The top left corner of a new graph window of outer size `graph` on the screen's
// available rectangle `screen`, given the data window's outer rectangle `data` and the
// parts of it the student must keep reaching (its menu bar and its grid, in screen
// pixels). Beside the data window (right of it, then below, left, above) where the screen
// has room; else at the screen's corner or the side of the data window that covers none
// of those parts and least of the data window. The window stays on the screen (its top
// left corner on it when it is larger than the screen).
QPoint graphWindowPlace(const QRect& screen, const QRect& data, const std::vector<QRect>& keepClear,
                        const QSize& graph);

// What a label written on the graph keeps off where it can: the markers (their boxes) and
// the other labels, and the curves (lines from point to point and the fitted line, each
// `width` pixels wide), in the drawing's pixels.
struct GraphInk {
    std::vector<QRectF> boxes;
    struct Curve {
        QLineF line;
        double width = 1;
    };
    std::vector<Curve> curves;
};

// Whether the rectangle touches any of the ink.
bool touches(const QRectF& r, const GraphInk& ink);

// The top left corner of a label of `size` (its clear patch) whose wanted top left corner
// is `wanted`, the point clicked at its left end: the label stands inside `room` (the plot
// area within its frame and ticks), to the inner side of the click near an edge (ending at
// the click near the right side, below the top side, above the bottom side), and where it
// would cover ink, at the nearest place within reach (a label's width, or three of its
// heights where that is more) that covers none. Where no place within reach is clear it
// stays where it was wanted. A label wider or higher than the room begins at its left or
// top side.
QPointF labelPlace(const QRectF& room, const QSizeF& size, const QPointF& wanted, const GraphInk& ink);

} // namespace quindo
