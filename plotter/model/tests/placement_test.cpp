// Where the graph window opens beside the data window, and where a double-click label stands.
#include "plotter/model/placement.h"
#include <gtest/gtest.h>

using namespace quindo;

namespace {

// The data window as it opens: client 9600 by 5460 twips (640 by 364 pixels) under a menu
// bar 24 pixels high; its grid (Left 120, Top 480, 3400 by 4845 twips) and the scroll bar
// beside it (Left 3535, 255 wide) reach from x 8 to 253 and y 32 to 355 of the client.
struct DataWindow {
    QRect frame;
    std::vector<QRect> keepClear;
    explicit DataWindow(QPoint at) : frame(at, QSize(640, 388)) {
        keepClear = {QRect(at, QSize(640, 24)), QRect(at + QPoint(8, 24 + 32), QSize(245, 323))};
    }
};
// The graph window: client 7440 by 6015 twips.
const QSize kGraph(496, 401);

bool coversAny(const QRect& r, const std::vector<QRect>& parts) {
    for (const QRect& p : parts)
        if (r.intersects(p)) return true;
    return false;
}

} // namespace

TEST(GraphWindowPlace, BesideTheDataWindowElseClearOfItsMenuAndGrid) {
    struct Case { const char* what; QRect screen; QPoint data; QPoint expected; };
    const Case cases[] = {
        // 640 + 8 + 496 = 1144 pixels fit across: right of the data window, level with it.
        {"1280 by 1024", {0, 0, 1280, 1024}, {0, 0}, {648, 0}},
        // Not across, not below (388 + 8 + 401 > 768): the screen's bottom right corner,
        // (1024 - 496, 768 - 401), covers only the data window's lower right corner, the
        // far end of its axis panel.
        {"1024 by 768", {0, 0, 1024, 768}, {0, 0}, {528, 367}},
        // A panel 28 pixels high above the available rectangle.
        {"1024 by 768 under a panel", {0, 28, 1024, 740}, {0, 28}, {528, 367}},
        // A data window near the right side: below it (no room right of it).
        {"data window at the right", {0, 0, 1280, 1024}, {600, 40}, {600, 436}},
        // A data window at the bottom: above it.
        {"data window at the bottom", {0, 0, 1024, 1024}, {200, 636}, {200, 227}},
        // 800 by 532 with the data window at (0, 100), x 0 to 639 and y 100 to 487: no side
        // has room, and every place is pushed onto the screen, to x 0 or 304 and y 0, 100 or
        // 131 (532 - 401). At y 0 and 100 the graph covers the menu bar (y 100 to 123); at
        // x 0 the grid (x 8 to 252). The top right corner, (304, 0), covers least of the
        // data window (336 x 301) but 336 x 24 of its menu bar; the bottom right corner,
        // (304, 131), covers more of it (336 x 357) and neither its menu nor its grid.
        {"800 by 532, data window at (0, 100)", {0, 0, 800, 532}, {0, 100}, {304, 131}},
    };
    for (const Case& c : cases) {
        const DataWindow d(c.data);
        const QPoint at = graphWindowPlace(c.screen, d.frame, d.keepClear, kGraph);
        EXPECT_EQ(at, c.expected) << c.what;
        const QRect graph(at, kGraph);
        EXPECT_TRUE(c.screen.contains(graph)) << c.what;
        EXPECT_FALSE(coversAny(graph, d.keepClear)) << c.what;
    }
    // A screen smaller than the graph: its top left corner stays on it.
    const DataWindow d({0, 0});
    EXPECT_EQ(graphWindowPlace(QRect(0, 0, 400, 300), d.frame, d.keepClear, kGraph), QPoint(0, 0));
}

TEST(LabelPlace, InsideTheRoomToTheInnerSideAndOffTheInk) {
    const QRectF room(100, 100, 300, 300);   // x and y from 100 to 400
    const QSizeF size(60, 14);
    const GraphInk none;
    struct Case { const char* what; QPointF wanted; QPointF expected; };
    const Case cases[] = {
        {"in the middle", {200, 200}, {200, 200}},
        {"near the right side: ends at the click", {380, 200}, {320, 200}},
        {"right of the room: against its right side", {420, 200}, {340, 200}},
        {"left of the room", {90, 200}, {100, 200}},
        {"above the room", {200, 95}, {200, 100}},
        {"near the bottom", {200, 395}, {200, 386}},
        {"near the bottom right corner", {390, 395}, {330, 386}},
    };
    for (const Case& c : cases) EXPECT_EQ(labelPlace(room, size, c.wanted, none), c.expected) << c.what;

    // A marker under the label (x 210 to 218, y 205 to 213): the label with its pixel of
    // margin (x - 1 to x + 61, y - 1 to y + 15) clears it 10 up (y 190), 14 down, 19 right
    // or 51 left.
    GraphInk marker;
    marker.boxes = {QRectF(210, 205, 8, 8)};
    EXPECT_EQ(labelPlace(room, size, {200, 200}, marker), QPointF(200, 190));
    // A curve two pixels wide across it at y 205: the label with its margin and the curve's
    // half width (y - 2 to y + 16) clears it 8 down (y 208) or 12 up (y 188).
    GraphInk curve;
    curve.curves = {{QLineF(100, 205, 400, 205), 2}};
    EXPECT_EQ(labelPlace(room, size, {200, 200}, curve), QPointF(200, 208));
    // A slanting curve that crosses the label with neither end inside it.
    GraphInk slant;
    slant.curves = {{QLineF(150, 150, 300, 260), 1}};
    const QPointF off = labelPlace(room, size, {200, 200}, slant);
    EXPECT_NE(off, QPointF(200, 200));
    EXPECT_FALSE(touches(QRectF(off, size), slant));
    // Another label, wider than the search round the first place (x 138 to 322, y 138 to
    // 276: a reach of 60 and 2 pixels more round the label), lies across the way up
    // (x 50 to 450, y 180 to 195): with the marker above, the label clears both 14 down
    // (y 214), not 10 up, where the wide label stands.
    GraphInk wide = marker;
    wide.boxes.push_back(QRectF(50, 180, 400, 15));
    EXPECT_EQ(labelPlace(room, size, {200, 200}, wide), QPointF(200, 214));
    // Curves every 10 pixels: no place within reach is clear, and the label stays.
    GraphInk ruled;
    for (int y = 105; y < 400; y += 10) ruled.curves.push_back({QLineF(100, y, 400, y), 1});
    EXPECT_EQ(labelPlace(room, size, {200, 200}, ruled), QPointF(200, 200));
    // A label wider than the room begins at its left side.
    EXPECT_EQ(labelPlace(room, QSizeF(320, 14), {200, 200}, none), QPointF(100, 200));
}

// A label keeps a pixel of the graph's own between itself and any ink, and keeps as far
// from a curve as half the curve's width: ink that stands just inside that reach moves it
// to the nearest place (in steps of 2 pixels) that is clear. The label (60 by 14, wanted
// at 200, 200) with its pixel spans x - 1 to x + 61 and y - 1 to y + 15; a marker touching
// it only along an edge leaves it clear, a curve touching its reach does not.
TEST(LabelPlace, KeepsAPixelClearOfTheInkAndHalfACurvesWidth) {
    const QRectF room(100, 100, 300, 300);
    const QSizeF size(60, 14);
    const auto boxes = [](QRectF r) { GraphInk i; i.boxes = {r}; return i; };
    const auto curve = [](QLineF l, double width) { GraphInk i; i.curves = {{l, width}}; return i; };
    struct Case { const char* what; GraphInk ink; QPointF expected; };
    const Case cases[] = {
        // y + 15 <= 206: up to 190 (down would take y - 1 >= 214, 216).
        {"a marker a pixel below the label's text", boxes({210, 206, 8, 8}), {200, 190}},
        // x + 61 <= 260: 2 to the left.
        {"a marker at the pixel after the label's end", boxes({260, 190, 8, 30}), {198, 200}},
        // Half of 2: y - 2 > 206, down to 210 (up would take y + 16 < 206, 188).
        {"a curve 2 pixels wide a pixel below the label's text", curve({100, 206, 400, 206}, 2), {200, 210}},
        // Half of 4: x + 63 < 262, 2 to the left.
        {"a curve 4 pixels wide beside the label's end", curve({262, 150, 262, 250}, 4), {198, 200}},
        // Half of 10: y - 6 > 196, down to 204 (up would take y + 20 < 196, 174).
        {"a curve 10 pixels wide along the label's top", curve({100, 196, 400, 196}, 10), {200, 204}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labelPlace(room, size, {200, 200}, c.ink), c.expected) << c.what;
        // Wherever it goes, it touches no ink there, its pixel included.
        const QPointF at = labelPlace(room, size, {200, 200}, c.ink);
        EXPECT_FALSE(touches(QRectF(at, size).adjusted(-1, -1, 1, 1), c.ink)) << c.what;
    }
}
