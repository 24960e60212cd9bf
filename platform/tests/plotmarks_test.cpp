// The markers of a plot's points: solid, one size, and never lost off the scale.
#include "platform/plotmarks.h"
#include "platform/kit.h"
#include <QImage>
#include <QHash>
#include <QSet>
#include <string>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace zv;

namespace {
QSet<QPoint> asSet(const std::vector<QPoint>& v) { return QSet<QPoint>(v.begin(), v.end()); }
QRect extent(const std::vector<QPoint>& v) {
    QRect r;
    for (const QPoint& p : v) r |= QRect(p, QSize(1, 1));
    return r;
}

// Whether the pixels are one piece (side by side, not only corner to corner) with no hole:
// every pixel of their extent outside them reaches the extent's edge through pixels outside.
bool solid(const std::vector<QPoint>& pixels) {
    const QSet<QPoint> in = asSet(pixels);
    const QRect box = extent(pixels).adjusted(-1, -1, 1, 1);
    const auto flood = [&](QPoint from, auto belongs) {
        QSet<QPoint> seen{from};
        std::vector<QPoint> todo{from};
        while (!todo.empty()) {
            const QPoint p = todo.back();
            todo.pop_back();
            for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = p + d;
                if (box.contains(q) && belongs(q) && !seen.contains(q)) seen.insert(q), todo.push_back(q);
            }
        }
        return seen;
    };
    const QSet<QPoint> piece = flood(pixels.front(), [&](QPoint q) { return in.contains(q); });
    const QSet<QPoint> outside = flood(box.topLeft(), [&](QPoint q) { return !in.contains(q); });
    return piece.size() == in.size() && outside.size() + in.size() == box.width() * box.height();
}

// The drawing pixels of `plot` in `colour`, as offsets from `middle`.
QSet<QPoint> drawnRound(const PictureBox* plot, QPoint middle, const QColor& colour) {
    QSet<QPoint> drawn;
    const QImage& img = plot->image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == colour) drawn.insert(QPoint(x, y) - middle);
    return drawn;
}

const MarkShape kEdges[] = {MarkShape::Above, MarkShape::Below, MarkShape::Left, MarkShape::Right};
} // namespace

// The disc and the edge triangles are solid, one piece without a hole, 7 pixels across and
// high round their middle pixel, with no pixel twice; the counts worked out by hand row by row.
TEST(PlotMarks, EveryShapeIsASolidSpotSevenPixelsAcross) {
    const struct {
        MarkShape shape;
        size_t pixels;
    } cases[] = {
        {MarkShape::Circle, 37},    // rows 3, 5, 7, 7, 7, 5, 3
        {MarkShape::Above, 25},  {MarkShape::Below, 25}, {MarkShape::Left, 25}, {MarkShape::Right, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.shape));
        const auto pixels = markPixels(c.shape);
        EXPECT_EQ(pixels.size(), c.pixels);
        EXPECT_EQ(asSet(pixels).size(), qsizetype(pixels.size()));
        EXPECT_EQ(extent(pixels), QRect(-3, -3, 7, 7));
        EXPECT_TRUE(solid(pixels));
    }
}

namespace {
// What a mark drawn on a plot shows of itself once others are drawn after it: the marks
// stand at their offsets on a canvas, each later one over the earlier, as fillCells paints.
struct Shown {
    double share = 0;  // of its pixels, in its own colour
    QRect area;        // where those lie
};
std::vector<Shown> drawnInOrder(const std::vector<std::pair<MarkShape, QPoint>>& marks) {
    QHash<QPoint, size_t> canvas;
    for (size_t i = 0; i < marks.size(); ++i)
        for (const QPoint& d : markPixels(marks[i].first)) canvas[marks[i].second + d] = i;
    std::vector<Shown> out;
    for (size_t i = 0; i < marks.size(); ++i) {
        const auto pixels = markPixels(marks[i].first);
        Shown s;
        int own = 0;
        for (const QPoint& d : pixels)
            if (canvas.value(marks[i].second + d) == i) ++own, s.area |= QRect(marks[i].second + d, QSize(1, 1));
        s.share = double(own) / double(pixels.size());
        out.push_back(s);
    }
    return out;
}
} // namespace

// The series shapes are lines a pixel wide, 7 pixels across, that cross or nest: their
// counts by hand (a + and an x of two 7-pixel strokes sharing the middle, a diamond's 12
// edge pixels and its middle, a ring of four 3-pixel sides, four corners of 3 pixels).
// Any two of them a pixel or two apart (every offset up to 2 pixels each way), and all five
// on one pixel, in every order they could be drawn, each keep three fifths of their pixels
// in their own colour, spread over 5 by 5 pixels: 8 of 13 at the worst (the + under the
// dotted diamond, which covers its middle and its four tips).
TEST(PlotMarks, SeriesShapesStayInSightOfEachOther) {
    const size_t counts[] = {13, 13, 13, 12, 12};
    ASSERT_EQ(std::size(kSeriesShapes), std::size(counts));
    for (size_t i = 0; i < std::size(kSeriesShapes); ++i) {
        const auto pixels = markPixels(kSeriesShapes[i]);
        EXPECT_EQ(pixels.size(), counts[i]) << i;
        EXPECT_EQ(extent(pixels), QRect(-3, -3, 7, 7)) << i;
        EXPECT_EQ(seriesShape(int(i)), kSeriesShapes[i]);
        EXPECT_EQ(seriesShape(int(i + std::size(kSeriesShapes))), kSeriesShapes[i]);
    }
    double worst = 1;
    const auto keep = [&](const Shown& s, const std::string& what) {
        worst = std::min(worst, s.share);
        EXPECT_GE(s.share, 0.6) << what;
        EXPECT_GE(s.area.width(), 5) << what;
        EXPECT_GE(s.area.height(), 5) << what;
    };
    for (MarkShape under : kSeriesShapes)
        for (MarkShape over : kSeriesShapes) {
            if (under == over) continue;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    keep(drawnInOrder({{under, QPoint(0, 0)}, {over, QPoint(dx, dy)}}).front(),
                         std::to_string(int(under)) + " under " + std::to_string(int(over)) + " at " + std::to_string(dx) +
                             "," + std::to_string(dy));
        }
    std::vector<MarkShape> order(std::begin(kSeriesShapes), std::end(kSeriesShapes));
    std::sort(order.begin(), order.end());
    int orders = 0;
    do {
        std::vector<std::pair<MarkShape, QPoint>> marks;
        for (MarkShape s : order) marks.push_back({s, QPoint(0, 0)});
        const auto shown = drawnInOrder(marks);
        for (size_t i = 0; i < shown.size(); ++i) keep(shown[i], "all five, " + std::to_string(int(order[i])) + " drawn " + std::to_string(i));
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 120);
    EXPECT_DOUBLE_EQ(worst, 8.0 / 13.0);
    // Three pixels apart the promise ends: the x under the dotted diamond's side loses 7 of 13.
    EXPECT_LT(drawnInOrder({{MarkShape::CrossLine, QPoint(0, 0)}, {MarkShape::DottedDiamond, QPoint(-3, 0)}}).front().share, 0.6);
}

// A + and an x: a row and a column against two diagonals, each line meeting each other at
// one pixel at most, so that whatever the distance between them and whichever is drawn
// over the other, each keeps more than two thirds of its pixels (9 of 13 at the worst).
TEST(PlotMarks, PlusAndCrossStayInSightAtAnyDistance) {
    double worst = 1;
    for (int dy = -7; dy <= 7; ++dy)
        for (int dx = -7; dx <= 7; ++dx)
            for (const auto& pair : {std::pair{MarkShape::PlusLine, MarkShape::CrossLine},
                                     std::pair{MarkShape::CrossLine, MarkShape::PlusLine}}) {
                const double share = drawnInOrder({{pair.first, QPoint(0, 0)}, {pair.second, QPoint(dx, dy)}}).front().share;
                worst = std::min(worst, share);
                EXPECT_GT(share, 2.0 / 3.0) << int(pair.first) << " under " << int(pair.second) << " at " << dx << "," << dy;
            }
    EXPECT_DOUBLE_EQ(worst, 9.0 / 13.0);
}

// An edge triangle's tip is its one pixel furthest out, toward the edge it stands for, and
// its base the full width of the marker on the other side.
TEST(PlotMarks, EdgeTrianglesPointOutward) {
    const QPoint out[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QSet<QPoint> pixels = asSet(markPixels(kEdges[i]));
        const QPoint tip = out[i] * kMarkReach;
        const QPoint side(out[i].y(), out[i].x());  // along the edge
        EXPECT_TRUE(pixels.contains(tip));
        EXPECT_FALSE(pixels.contains(tip + side));
        EXPECT_FALSE(pixels.contains(tip - side));
        for (int k = -kMarkReach; k <= kMarkReach; ++k) EXPECT_TRUE(pixels.contains(-tip + side * k));
    }
}

// On a plot the marker stands round the pixel where the plot draws its point, in its
// colour, and the plot records it; the legend's sample paints the same pixels round its middle.
TEST(PlotMarks, DrawnRoundThePointRecordedAndInTheLegend) {
    QWidget parent;
    parent.resize(200, 200);
    PictureBox* plot = kit::pictureBox(&parent, "plot", 0, 0, 1515, 1515, false);  // 101 by 101 pixels
    plot->setScale(0, 100, 100, 0);
    const QColor colour(0, 0, 200);
    drawMark(plot, 50, 50, MarkShape::DottedDiamond, colour);
    // 50 of 0 to 100 across 101 pixels lands at 50.5: the pixel 50, both ways.
    EXPECT_EQ(drawnRound(plot, QPoint(50, 50), colour), asSet(markPixels(MarkShape::DottedDiamond)));
    ASSERT_EQ(plot->plottedMarks().size(), 1u);
    const PictureBox::PlottedMark& m = plot->plottedMarks().front();
    EXPECT_EQ(m.middle, QPoint(50, 50));
    EXPECT_EQ(m.shape, MarkShape::DottedDiamond);
    EXPECT_EQ(m.colour, colour);
    EXPECT_EQ(m.x, 50);
    EXPECT_TRUE(plot->drawsPlot());
    plot->clear();
    EXPECT_TRUE(plot->plottedMarks().empty());

    MarkSample sample(&parent, MarkShape::CrossLine, colour);
    sample.resize(15, 15);
    const QImage painted = sample.grab().toImage();
    QSet<QPoint> shown;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (painted.pixelColor(x, y) == colour) shown.insert(QPoint(x, y) - QPoint(7, 7));
    EXPECT_EQ(shown, asSet(markPixels(MarkShape::CrossLine)));
}

// A point beyond any edge of the scale shows as that edge's triangle, its tip a pixel inside
// the drawing's outermost pixels, level with the point (kept whole and clear of the frame
// near a corner); a point inside but too near an edge for its marker to stand a pixel clear
// of the frame moves in; past a corner the edge it lies furthest beyond wins; a value that
// is no number shows nowhere.
TEST(PlotMarks, APointBeyondTheScaleShowsAsATriangleAtItsEdge) {
    QWidget parent;
    parent.resize(200, 200);
    PictureBox* plot = kit::pictureBox(&parent, "plot", 0, 0, 1515, 1515, false);  // 101 by 101 pixels
    plot->setScale(0, 100, 100, 0);  // x = column, 100 - y = row, to the pixel
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double x, y;
        QPoint middle;
        MarkShape shape;
    } cases[] = {
        // The tip a pixel in from the edge, a clear row or column between it and the frame.
        {40, 130, {40, 4}, MarkShape::Above},   // tip on row 1, column 40
        {40, -5, {40, 96}, MarkShape::Below},   // tip on row 99
        {-20, 60, {4, 40}, MarkShape::Left},    // tip on column 1, row 100 - 60
        {150, 60, {96, 40}, MarkShape::Right},  // tip on column 99
        {1, 150, {4, 4}, MarkShape::Above},     // kept whole at the corner, clear of both edges
        {-1, 200, {4, 4}, MarkShape::Above},    // 100 rows above, one column left: above
        {inf, 50, {96, 50}, MarkShape::Right},
        {50, -inf, {50, 96}, MarkShape::Below},
        // Inside, within a marker's reach and a pixel of the edge: moved in, clear of it.
        {1, 50, {4, 50}, MarkShape::Circle},
        {4, 50, {4, 50}, MarkShape::Circle},
        {99.5, 0.2, {96, 96}, MarkShape::Circle},
    };
    const QColor colour(200, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        plot->clear();
        drawMark(plot, c.x, c.y, MarkShape::Circle, colour);
        EXPECT_EQ(drawnRound(plot, c.middle, colour), asSet(markPixels(c.shape)));
        ASSERT_EQ(plot->plottedMarks().size(), 1u);
        EXPECT_EQ(plot->plottedMarks().front().shape, c.shape);
        EXPECT_EQ(plot->plottedMarks().front().middle, c.middle);
    }
    plot->clear();
    drawMark(plot, std::nan(""), 50, MarkShape::Circle, colour);
    EXPECT_TRUE(drawnRound(plot, QPoint(), colour).isEmpty());
    EXPECT_TRUE(plot->plottedMarks().empty());
}

// The room round a plot's ranges: on a drawing 101 pixels square, each range's end stands
// kPlotRoom (4.5) pixels in from its edge, or the pixels asked past the right end where
// they are more (PlotRoom::rightAtLeast), either way up; a pixel is worth the range over what
// is left of the 101.
TEST(PlotMarks, ScaleWithRoomKeepsTheSameRoomRoundEveryRange) {
    QWidget parent;
    parent.resize(200, 200);
    PictureBox* plot = kit::pictureBox(&parent, "plot", 0, 0, 1515, 1515, false);  // 101 by 101 pixels
    const struct {
        double left, top, right, bottom, rightRoom;
        double afterRight;  // the pixels past the right end of the range
    } cases[] = {
        {0, 10, 100, 0, 0, 4.5},     // 100 on 101 - 9 = 92 pixels
        {0, 0, 100, 1, 0, 4.5},      // y downward: 0 at the top, 1 at the bottom
        {-4, 102, 5, 100, 20, 20},   // a number past the right end asks 20 pixels
        {0, 10, 100, 0, 2, 4.5},     // never less than the room
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ".." << c.right << ", " << c.bottom << ".." << c.top);
        const UnitsPerPixel per = scaleWithRoom(plot, c.left, c.top, c.right, c.bottom, PlotRoom::rightAtLeast(c.rightRoom));
        EXPECT_NEAR(plot->toPixel(c.left, c.bottom).x(), 4.5, 1e-9);
        EXPECT_NEAR(plot->toPixel(c.right, c.bottom).x(), 101 - c.afterRight, 1e-9);
        EXPECT_NEAR(plot->toPixel(c.left, c.top).y(), 4.5, 1e-9);
        EXPECT_NEAR(plot->toPixel(c.left, c.bottom).y(), 101 - 4.5, 1e-9);
        EXPECT_NEAR(per.x, (c.right - c.left) / (101 - 4.5 - c.afterRight), 1e-12);
        EXPECT_NEAR(per.y, (c.top - c.bottom) / (101 - 9.0), 1e-12);
    }
}

// Marks drawn in sight of each other: where five series' marks stand in one column a pixel or
// a few apart (curves leaving one point, a column of them at each whole unit), drawMarksInSight
// draws them in an order whose most hidden mark shows as much as in the best of every order,
// measured on the painted plot, whichever order the marks were given in. In the first three
// columns only 2 of the 120 orders keep every mark three fifths in sight, and they differ
// from column to column; in the last none does. A mark given twice is drawn twice, together.
TEST(PlotMarks, MarksInSightShowAsMuchAsTheBestOrder) {
    QWidget parent;
    parent.resize(200, 200);
    PictureBox* plot = kit::pictureBox(&parent, "plot", 0, 0, 1515, 1515, false);  // 101 by 101 pixels
    plot->setScale(0, 100, 100, 0);  // x = column, 100 - y = row, to the pixel
    const QColor colours[] = {QColor(160, 0, 160), QColor(128, 64, 64), QColor(192, 0, 0), QColor(0, 112, 112), QColor(0, 0, 255)};
    const std::vector<std::vector<int>> columns = {{3, 1, 1, 0, 0}, {3, 1, 0, 2, 3}, {1, 0, 0, 3, 1}, {0, 1, 1, 2, 3}};
    for (const std::vector<int>& rows : columns) {
        SCOPED_TRACE(testing::Message() << rows[0] << rows[1] << rows[2] << rows[3] << rows[4]);
        std::vector<SeriesMark> marks;
        for (size_t i = 0; i < rows.size(); ++i) marks.push_back({50, 50.0 - rows[i], kSeriesShapes[i], colours[i]});
        std::vector<size_t> order = {0, 1, 2, 3, 4};
        double best = 0;
        int keeping = 0;  // the orders that keep every mark three fifths in sight
        do {
            const double least = leastShown(plot, marks, order);
            best = std::max(best, least);
            keeping += least >= 0.6 ? 1 : 0;
        } while (std::next_permutation(order.begin(), order.end()));
        EXPECT_EQ(keeping, rows == columns.back() ? 0 : 2);
        QImage first;
        for (const std::vector<size_t>& given : {std::vector<size_t>{0, 1, 2, 3, 4}, std::vector<size_t>{4, 2, 0, 3, 1}}) {
            std::vector<SeriesMark> inOrder;
            for (size_t i : given) inOrder.push_back(marks[i]);
            plot->clear();
            drawMarksInSight(plot, inOrder);
            ASSERT_EQ(plot->plottedMarks().size(), 5u);
            // What shows of each on the plot: its share, or none where it spans less than 5 by 5.
            double least = 1;
            for (const PictureBox::PlottedMark& m : plot->plottedMarks()) {
                const QSet<QPoint> own = drawnRound(plot, m.middle, m.colour);
                std::vector<QPoint> shown;
                for (const QPoint& d : markPixels(m.shape))
                    if (own.contains(d)) shown.push_back(d);
                const QRect area = extent(shown);
                const double share = double(shown.size()) / double(markPixels(m.shape).size());
                least = std::min(least, area.width() >= 5 && area.height() >= 5 ? share : 0.0);
            }
            EXPECT_DOUBLE_EQ(least, best);
            if (first.isNull()) first = plot->image();
            else EXPECT_EQ(plot->image(), first);
        }
    }
    plot->clear();
    const std::vector<SeriesMark> twice = {{50, 50, MarkShape::PlusLine, colours[0]}, {50, 49, MarkShape::CrossLine, colours[1]},
                                           {50, 50, MarkShape::PlusLine, colours[0]}};
    drawMarksInSight(plot, twice);
    ASSERT_EQ(plot->plottedMarks().size(), 3u);
    const auto& drawn = plot->plottedMarks();
    // The two + marks one after the other, the x before or after both.
    EXPECT_TRUE(drawn[0].shape == drawn[1].shape || drawn[1].shape == drawn[2].shape);
}

// Three in a column within a pixel: the +, the dotted diamond and the corners, standing in one
// column (or one row) each a pixel from the others or on one pixel, in every order, each keep
// three fifths of their pixels, spread over 5 by 5 (8 of 13 at the worst: the + under the
// diamond a pixel off). The +, the x and the ring, three gases at one pressure before, do not:
// the + under the ring on its pixel and the x a pixel above keeps 6 of 13.
TEST(PlotMarks, ColumnShapesStayInSightThreeWithinAPixel) {
    double worst = 1;
    for (const bool column : {true, false})
        for (int a = 0; a <= 1; ++a)
            for (int b = 0; b <= 1; ++b)
                for (int c = 0; c <= 1; ++c) {
                    const int at[] = {a, b, c};
                    std::vector<size_t> order = {0, 1, 2};
                    do {
                        std::vector<std::pair<MarkShape, QPoint>> marks;
                        for (size_t i : order) marks.push_back({kColumnShapes[i], column ? QPoint(0, at[i]) : QPoint(at[i], 0)});
                        for (const Shown& s : drawnInOrder(marks)) {
                            worst = std::min(worst, s.share);
                            EXPECT_GE(s.share, 0.6) << a << b << c;
                            EXPECT_GE(s.area.width(), 5);
                            EXPECT_GE(s.area.height(), 5);
                        }
                    } while (std::next_permutation(order.begin(), order.end()));
                }
    EXPECT_DOUBLE_EQ(worst, 8.0 / 13.0);
    const auto before = drawnInOrder({{MarkShape::PlusLine, QPoint(0, 0)}, {MarkShape::CrossLine, QPoint(0, -1)},
                                      {MarkShape::Ring, QPoint(0, 0)}});
    EXPECT_DOUBLE_EQ(before.front().share, 6.0 / 13.0);
}
