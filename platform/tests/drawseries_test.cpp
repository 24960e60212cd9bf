// The kit's series where their points crowd: marks a spacing apart along each line, the point
// just added marked where it stands, one edge triangle where a run leaves the plot and one
// where it ends, and lines that run together taking turns, three series at one place at the
// most. Each on a drawing whose scale puts a unit on a pixel, so that the cases say where
// each point stands.
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace zv;

namespace {

// A drawing 201 pixels wide and 101 high on which (x, y) stands in the middle of pixel
// column x, row 100 - y.
struct UnitPlot {
    QWidget parent;
    PictureBox* plot;
    UnitPlot() : plot(kit::pictureBox(&parent, "plot", 0, 0, 3015, 1515, false)) {
        parent.resize(300, 200);
        plot->setScale(-0.5, 100.5, 200.5, -0.5);
    }
    std::vector<PictureBox::PlottedMark> marks(const QColor& colour, bool triangles = false) const {
        std::vector<PictureBox::PlottedMark> out;
        for (const PictureBox::PlottedMark& m : plot->plottedMarks())
            if (m.colour == colour && isEdgeTriangle(m.shape) == triangles) out.push_back(m);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.middle.x() < b.middle.x(); });
        return out;
    }
};

int apartBy(QPoint a, QPoint b) { return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())); }

// The points of y = f(x) from x = a to b, `step` apart across.
std::vector<QPointF> line(double a, double b, double step, const std::function<double(double)>& f) {
    std::vector<QPointF> out;
    for (double x = a; x <= b + 1e-9; x += step) out.emplace_back(x, f(x));
    return out;
}

const QColor kColours[] = {QColor(0, 0, 160), QColor(160, 0, 0), QColor(0, 112, 0), QColor(128, 0, 128), QColor(0, 0, 0)};

} // namespace

// A series whose points stand a pixel or less apart: its marks stand along its line a spacing
// apart, across or up whichever is more, and no further (a pixel more where a step of the
// points passes the spacing), so that none reads as a band and no stretch of the line is left
// without its marks. The line's last point is marked first, so the mark before it stands
// between one spacing and two from it. Flat, sloping, steep and curved lines.
TEST(DrawSeries, CrowdedMarksStandASpacingApartAlongTheLine) {
    const struct {
        const char* what;
        std::vector<QPointF> points;
    } cases[] = {
        {"flat, a point a pixel", line(10, 190, 1, [](double) { return 50; })},
        {"sloping, half a pixel", line(10, 190, 0.5, [](double x) { return 10 + 0.4 * x; })},
        {"steep, a tenth of a pixel", line(60, 100, 0.1, [](double x) { return 2 * (x - 60) + 10; })},
        {"curved, a third of a pixel", line(5, 195, 1.0 / 3, [](double x) { return 50 + 40 * std::sin(x / 30); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnitPlot p;
        drawSeries(p.plot, {PlotSeries{c.points, MarkShape::Disc, Qt::black}});
        std::vector<PictureBox::PlottedMark> marks = p.marks(Qt::black);
        ASSERT_GE(marks.size(), 2u);
        // Along the line: the points are in order of x.
        for (size_t i = 1; i < marks.size(); ++i) {
            const int gap = apartBy(marks[i - 1].middle, marks[i].middle);
            EXPECT_GE(gap, kMarkSpacing) << marks[i].x;
            EXPECT_LE(gap, i + 1 < marks.size() ? kMarkSpacing + 1 : 2 * kMarkSpacing - 1) << marks[i].x;
        }
        // Both ends of the line carry a mark.
        EXPECT_EQ(marks.front().x, c.points.front().x());
        EXPECT_EQ(marks.back().x, c.points.back().x());
    }
}

// The point named first (the one the student just added) is marked where it stands, wherever
// the spacing from the line's start would have put the marks round it: between two of them,
// a pixel from the line's start or from its end, and on a line that another series runs along
// a pixel under it (its mark and the other's keep each other in sight there).
TEST(DrawSeries, ThePointJustAddedIsMarkedWhereItStands) {
    const std::vector<QPointF> flat = line(10, 190, 1, [](double) { return 50; });
    const struct {
        const char* what;
        size_t named;
        bool beside;  // another series' line a pixel under it
    } cases[] = {{"between two spaced marks", 94, false}, {"a pixel from the start", 1, false},
                 {"a pixel from the end", flat.size() - 2, false}, {"with a line under it", 94, true},
                 {"with a line under it, at the start", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnitPlot p;
        std::vector<PlotSeries> series = {PlotSeries{flat, MarkShape::PlusLine, kColours[0], {c.named}}};
        if (c.beside) series.insert(series.begin(), PlotSeries{line(10, 190, 1, [](double) { return 49; }), MarkShape::CrossLine, kColours[1]});
        drawSeries(p.plot, series);
        const std::vector<PictureBox::PlottedMark> marks = p.marks(kColours[0]);
        EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [&](const auto& m) { return m.x == flat[c.named].x(); }))
            << "no mark at " << flat[c.named].x();
    }
}

// A run of points beyond the top of the scale shows one triangle where it leaves the plot and
// one at its last point, the line coming back between; a run whose last triangle would touch
// or stand within a spacing of the first shows that one alone. The triangles stand a spacing
// apart at least, so a run across 9 pixels shows two, across 8 one.
TEST(DrawSeries, ARunBeyondTheScaleShowsATriangleWhereItLeavesAndOneWhereItEnds) {
    const struct {
        const char* what;
        double from, to;  // the run above the top, in x
        size_t triangles;
    } cases[] = {{"one point", 100, 100, 1},        {"two points 3 px apart", 100, 103, 1},
                 {"across 6 px", 100, 106, 1},      {"across 8 px", 100, 108, 1},
                 {"across 9 px", 100, 109, 2},      {"across 60 px", 100, 160, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnitPlot p;
        std::vector<QPointF> points;
        for (double x = 60; x <= 190; x += 1) points.emplace_back(x, x >= c.from && x <= c.to ? 150 : 60);
        drawSeries(p.plot, {PlotSeries{points, MarkShape::Disc, Qt::black}});
        const std::vector<PictureBox::PlottedMark> triangles = p.marks(Qt::black, true);
        ASSERT_EQ(triangles.size(), c.triangles);
        EXPECT_EQ(triangles.front().x, c.from);
        EXPECT_EQ(triangles.back().x, c.triangles == 2 ? c.to : c.from);
    }
}

// Lines that lie on one another, or a pixel or two apart, all the way: two to five of them.
// Every series shows marks along the whole line (one in each half at least), no place carries
// the marks of more than three series, and any two marks of different series either stand at
// one place or do not meet at all: where more than three run together, their marks take
// turns along the line rather than stand a few pixels off each other's.
TEST(DrawSeries, LinesThatRunTogetherTakeTurnsThreeAtOnePlaceAtTheMost) {
    const struct {
        const char* what;
        int lines;
        double apart;  // pixels between one line and the next, up
    } cases[] = {{"two on one another", 2, 0}, {"three on one another", 3, 0}, {"four on one another", 4, 0},
                 {"five on one another", 5, 0}, {"five a pixel apart", 5, 1}, {"four half a pixel apart", 4, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnitPlot p;
        std::vector<PlotSeries> series;
        for (int k = 0; k < c.lines; ++k)
            series.push_back(PlotSeries{line(10, 190, 1, [&](double x) { return 20 + 0.3 * x + k * c.apart; }), seriesShape(k), kColours[k]});
        drawSeries(p.plot, series);
        const auto& marks = p.plot->plottedMarks();
        for (int k = 0; k < c.lines; ++k) {
            const std::vector<PictureBox::PlottedMark> own = p.marks(kColours[k]);
            EXPECT_TRUE(std::any_of(own.begin(), own.end(), [](const auto& m) { return m.x < 100; })) << k;
            EXPECT_TRUE(std::any_of(own.begin(), own.end(), [](const auto& m) { return m.x >= 100; })) << k;
        }
        for (const PictureBox::PlottedMark& m : marks) {
            std::vector<QRgb> atItsPlace = {m.colour.rgb()};
            for (const PictureBox::PlottedMark& o : marks) {
                if (o.colour == m.colour) continue;
                const int apart = apartBy(o.middle, m.middle);
                EXPECT_TRUE(apart <= kPlaceReach || apart >= 2 * kMarkReach + 1)
                    << "marks at " << m.x << " and " << o.x << " stand " << apart << " px apart";
                if (apart <= kPlaceReach && std::find(atItsPlace.begin(), atItsPlace.end(), o.colour.rgb()) == atItsPlace.end())
                    atItsPlace.push_back(o.colour.rgb());
            }
            EXPECT_LE(int(atItsPlace.size()), kSeriesAtOnePlace) << "at " << m.x;
        }
    }
}

// A series added to a plot that shows marks already (a window that draws one more series
// onto what it drew): the marks on the plot stay as they are, and the new series' marks keep
// a spacing from those of its colour and shape.
TEST(DrawSeries, MarksThePlotShowsAlreadyStayAndTheNewOnesKeepApartFromThem) {
    UnitPlot p;
    drawSeries(p.plot, {PlotSeries{line(10, 190, 1, [](double) { return 50; }), MarkShape::Disc, Qt::black}});
    const std::vector<PictureBox::PlottedMark> before = p.marks(Qt::black);
    drawSeries(p.plot, {PlotSeries{line(10, 190, 1, [](double x) { return 30 + 0.2 * x; }), MarkShape::Disc, Qt::black}});
    const std::vector<PictureBox::PlottedMark> after = p.marks(Qt::black);
    ASSERT_GT(after.size(), before.size());
    for (const PictureBox::PlottedMark& m : before)
        EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const auto& a) { return a.middle == m.middle && a.x == m.x; }));
    for (size_t i = 0; i < after.size(); ++i)
        for (size_t j = i + 1; j < after.size(); ++j) EXPECT_GE(apartBy(after[i].middle, after[j].middle), kMarkSpacing);
}

namespace {
// The most series whose marks stand at one place: round any mark, the series (by colour, an
// edge triangle being of its colour's series) with a mark within kPlaceReach of it, its own
// among them.
int mostSeriesAtOnePlace(const std::vector<PictureBox::PlottedMark>& marks) {
    int most = 0;
    for (const PictureBox::PlottedMark& m : marks) {
        std::vector<QRgb> there;
        for (const PictureBox::PlottedMark& o : marks)
            if (apartBy(o.middle, m.middle) <= kPlaceReach && std::find(there.begin(), there.end(), o.colour.rgb()) == there.end())
                there.push_back(o.colour.rgb());
        most = std::max(most, int(there.size()));
    }
    return most;
}
} // namespace

// Five series whose points coincide, each at the same x and y as the others': a single point,
// points far apart, points a mark's spacing or less apart along one line, and points beyond the
// top; with the last series' last point named first (the one the student just added) or none.
// However they come, no place shows the marks of more than three series; a single point shows
// three series' marks, the most one place may carry, and a series of several places inside the
// plot shows a mark at one of them at least (beyond it, a run whose triangles would crowd a
// place leaves its line to show it).
TEST(DrawSeries, FiveSeriesOnTheSamePointsShowThreeAtOnePlaceAtTheMost) {
    const struct {
        const char* what;
        std::vector<QPointF> points;
        bool inside = true;
    } cases[] = {
        {"one point", {{100, 50}}},
        {"five points 40 px apart", line(20, 180, 40, [](double) { return 50; })},
        {"points 4 px apart", line(20, 180, 4, [](double x) { return 20 + 0.3 * x; })},
        {"points a pixel apart", line(20, 180, 1, [](double x) { return 50 + 30 * std::sin(x / 25); })},
        {"two points beyond the top, 40 px apart", {{60, 150}, {100, 150}}, false},
    };
    for (const auto& c : cases)
        for (const bool named : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (named ? ", the last series' last point named first" : ""));
            UnitPlot p;
            std::vector<PlotSeries> series;
            for (int k = 0; k < 5; ++k) series.push_back(PlotSeries{c.points, seriesShape(k), kColours[k]});
            if (named) series.back().markFirst = {c.points.size() - 1};
            drawSeries(p.plot, series);
            const auto& marks = p.plot->plottedMarks();
            EXPECT_LE(mostSeriesAtOnePlace(marks), kSeriesAtOnePlace);
            if (c.points.size() == 1) {
                EXPECT_EQ(mostSeriesAtOnePlace(marks), kSeriesAtOnePlace);
            } else if (c.inside) {
                for (int k = 0; k < 5; ++k)
                    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [&](const auto& m) { return m.colour == kColours[k]; }))
                        << "no mark of series " << k;
            }
        }
}

// Five series each naming its latest point first (each run's latest addition), where those
// points coincide or stand a pixel or two apart: a point each on one another or apart, lines
// on one another or a pixel or two apart up, lines meeting at their latest point from all
// sides, and runs from one shared start whose latest points stand in one column (the last as
// five solutes' first additions stand, the start the water's point 3 px back: two find no
// room at their latest point, and the second finds it at the start only where it hides a
// mark). Naming a point first never brings the marks of more than three series to one place;
// and each named point has a mark of its series within its spacing unless every point of its
// series there would crowd a place (a point each on one another leaves room for three).
TEST(DrawSeries, PointsNamedFirstThatCoincideCrowdNoPlace) {
    const struct {
        const char* what;
        std::function<std::vector<QPointF>(int k)> points;  // series k's
        std::array<int, 5> shape = {0, 1, 2, 3, 4};          // series k's: seriesShape(shape[k])
    } cases[] = {
        {"a point each, on one another", [](int) { return std::vector<QPointF>{{100, 50}}; }},
        {"a point each, a pixel apart up", [](int k) { return std::vector<QPointF>{{100, 50.0 + k}}; }},
        {"a point each, 2 px apart across", [](int k) { return std::vector<QPointF>{{100.0 + 2 * k, 50}}; }},
        {"lines on one another", [](int) { return line(20, 120, 1, [](double x) { return 20 + 0.3 * x; }); }},
        {"lines a pixel apart", [](int k) { return line(20, 120, 1, [k](double x) { return 20 + 0.3 * x + k; }); }},
        {"lines a pixel and a half apart", [](int k) { return line(20, 120, 1, [k](double x) { return 20 + 0.3 * x + 1.5 * k; }); }},
        {"lines 2 px apart", [](int k) { return line(20, 120, 1, [k](double x) { return 20 + 0.3 * x + 2 * k; }); }},
        {"lines meeting at their latest point", [](int k) { return line(20, 100, 1, [k](double x) { return 50 + (k - 2) * 0.4 * (100 - x); }); }},
        {"one start, the latest points a pixel apart 4 px on",
         [](int k) { return std::vector<QPointF>{{100, 50}, {104, 50.0 - k}}; }},
        {"one start, the latest points 2 px apart 3 px on",
         [](int k) { return std::vector<QPointF>{{100, 50}, {103, 46.0 + 2 * k}}; }},
        {"one start, the latest points within 2 px of one another 3 px on",
         [](int k) { return std::vector<QPointF>{{100, 50}, {103, 50 - std::array{1.96, 1.88, 1.37, 0.16, 0.88}[size_t(k)]}}; },
         {0, 2, 1, 4, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnitPlot p;
        std::vector<PlotSeries> series;
        for (int k = 0; k < 5; ++k) {
            series.push_back(PlotSeries{c.points(k), seriesShape(c.shape[size_t(k)]), kColours[k]});
            series.back().markFirst = {series.back().points.size() - 1};
        }
        drawSeries(p.plot, series);
        const std::vector<PictureBox::PlottedMark> marks = p.plot->plottedMarks();
        EXPECT_LE(mostSeriesAtOnePlace(marks), kSeriesAtOnePlace);
        for (int k = 0; k < 5; ++k) {
            const std::vector<QPointF>& points = series[size_t(k)].points;
            const MarkShape shape = series[size_t(k)].shape;
            const auto placeOf = [&](const QPointF& q) { return placeMark(p.plot, q.x(), q.y(), shape).middle; };
            const QPoint named = placeOf(points.back());
            if (std::any_of(marks.begin(), marks.end(), [&](const auto& m) {
                    return m.colour == kColours[k] && apartBy(m.middle, named) < kMarkSpacing;
                }))
                continue;
            // No mark near it: a mark at any point of its series within its spacing would crowd.
            for (const QPointF& q : points) {
                if (apartBy(placeOf(q), named) >= kMarkSpacing) continue;
                std::vector<PictureBox::PlottedMark> with = marks;
                with.push_back({q.x(), q.y(), placeOf(q), shape, kColours[k]});
                EXPECT_GT(mostSeriesAtOnePlace(with), kSeriesAtOnePlace) << "series " << k << " left unmarked with room at " << q.x();
            }
        }
    }
}
