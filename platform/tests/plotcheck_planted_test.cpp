// The plot check's limits, each met by a fault planted a pixel or a digit past it: a number
// 2 px off its value, a stroke 2 px from a number's column, an edge triangle over one
// column of a word, a number that reads another value than the one it stands at. Each
// with its neighbour just inside the limit, which passes.
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "testing/plotcheck.h"
#include "platform/tests/numberedplot.h"
#include <QFontMetricsF>
#include <functional>
#include <gtest/gtest.h>

using namespace zv;

namespace {

// The numbered plot, ticked at its numbers (or only up its side), shown.
struct Plot : NumberedPlot {
    explicit Plot(bool ticked = true, const char* top = "100") : NumberedPlot(QStringLiteral("planted"), top) {
        if (ticked)
            for (double x : {0, 200}) kit::tickAcross(plot, x);
        for (double y : {0, 100}) kit::tickUp(plot, y);
        form.show();
    }
    // The drawing column a value stands in.
    int column(double x) const { return int(std::floor(plot->toPixel(x, 0).x())); }
};

bool anyStartsWith(const QStringList& faults, const QString& start) {
    return std::any_of(faults.begin(), faults.end(), [&](const QString& f) { return f.startsWith(start); });
}

// How far a number stands from its value, as the check reads it.
double offOf(Plot& p, Label* l, double value, bool across) {
    const QImage shot = p.form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area = QRect(l->mapTo(&p.form, QPoint(0, 0)), l->size()).adjusted(1, 1, -1, -1);
    return readNumber(shot, &p.form, area, l->text(), l->font(), p.plot, value, across).off;
}

} // namespace

// A number moved whole pixels along its axis from where its placement left it: the one
// beside the plot's top (100) and the one under its left end (0). Within the pixel and a
// half the placement promises it passes, past it it is found, whichever half pixel the
// placement left it at: so 2 px off is found wherever that reads 2.0.
TEST(PlotCheckLimits, ANumberTwoPixelsOffItsValueIsFound) {
    const struct {
        const char* name;
        double value;
        bool across;
        const char* text;
    } numbers[] = {{"beside100", 100, false, "100"}, {"under200", 200, true, "200"},
                   // Inks an odd and an even number of pixels wide: one reads whole pixels off.
                   {"under0", 0, true, "0"}, {"under0", 0, true, "0.0"}, {"under0", 0, true, "0.00"}};
    bool exactlyTwo = false;
    for (const auto& n : numbers) {
        for (const int by : {-3, -2, -1, 1, 2, 3}) {
            SCOPED_TRACE(std::string(n.text) + " moved " + std::to_string(by));
            Plot p;
            Label* l = p.c->findChild<Label*>(n.name);
            l->setCaption(QString::fromLatin1(n.text));
            l->move(l->pos() + (n.across ? QPoint(by, 0) : QPoint(0, by)));
            const double off = offOf(p, l, n.value, n.across);
            exactlyTwo |= std::abs(off) == 2.0;
            const QStringList faults = p.faults();
            const QString found = QStringLiteral("%1 \"%2\": stands %3 px off").arg(n.name, l->text()).arg(off, 0, 'f', 1);
            EXPECT_EQ(anyStartsWith(faults, found), std::abs(off) > 1.5) << off << "\n" << faults.join('\n').toStdString();
        }
    }
    EXPECT_TRUE(exactlyTwo);  // one of the moves reads 2 px off
}

// The numbers under the plot ticked by a stroke drawn in from the bottom edge another way
// than the kit's tick (a grid line's end): a pixel off the number's column still marks it,
// two pixels off leave the number without a tick.
TEST(PlotCheckLimits, AStrokeTwoPixelsFromANumbersColumnIsNoTick) {
    for (const int by : {-2, -1, 1, 2}) {
        SCOPED_TRACE(by);
        Plot p(false);
        for (const double x : {0.0, 200.0}) {
            const int col = p.column(x) + (x == 0 ? by : 0);
            std::vector<QPoint> stroke;
            for (int k = 0; k < 4; ++k) stroke.push_back(QPoint(col, p.plot->innerHeight() - 1 - k));
            p.plot->fillCells(stroke, Qt::black);
        }
        const QStringList faults = p.faults();
        const bool found = anyStartsWith(faults, "plot: the number 0 of its horizontal axis (under0) has no tick");
        EXPECT_EQ(found, std::abs(by) > 1) << faults.join('\n').toStdString();
    }
}

// A point above the scale, its triangle at the plot's top, and a word printed beside it
// that reaches over the triangle's first column, or ends a column short of it.
TEST(PlotCheckLimits, AnEdgeTriangleOverOneColumnOfAWordIsFound) {
    for (const bool over : {true, false}) {
        SCOPED_TRACE(over);
        Plot p;
        drawMark(p.plot, 100, 200, MarkShape::Circle, Qt::black);
        const PictureBox::PlottedMark& m = p.plot->plottedMarks().back();
        ASSERT_TRUE(isEdgeTriangle(m.shape));
        int first = 1 << 20;
        for (const QPoint& d : markPixels(m.shape)) first = std::min(first, m.middle.x() + d.x());
        const QString word = QStringLiteral("Wxyz");
        const double width = QFontMetricsF(p.plot->font()).horizontalAdvance(word);
        // The word's last column is the triangle's first (or the one before it): it ends
        // half a pixel into that column.
        const double end = over ? first + 0.5 : first - 0.5;
        p.plot->printAt(p.plot->toUser(QPointF(end - width, 0)).x(), p.plot->topY(), word);
        const QStringList faults = p.faults();
        EXPECT_EQ(anyStartsWith(faults, "plot \"Wxyz\": the edge triangle of 100, 200 lies on this text"), over)
            << faults.join('\n').toStdString();
    }
}

// The number at the top of the vertical axis reads the value it stands at, to its last
// digit: "100" and "100.0" at 100 pass; "110", "99", "101" or "99.5" there name another
// point.
TEST(PlotCheckLimits, ANumberReadingAnotherValueThanItsOwnIsFound) {
    const struct {
        const char* text;
        bool found;
    } cases[] = {{"100", false}, {"100.0", false}, {"110", true}, {"99", true}, {"101", true}, {"99.5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Plot p(true, c.text);
        const QStringList faults = p.faults();
        EXPECT_EQ(anyStartsWith(faults, QStringLiteral("beside100 \"%1\": reads %1 but stands at 100").arg(c.text)), c.found)
            << faults.join('\n').toStdString();
    }
}

namespace {
// A mark of `shape` planted with its middle at a drawing pixel, as drawMark records one.
void plantMark(PictureBox* plot, QPoint middle, MarkShape shape, const QColor& colour = Qt::black) {
    std::vector<QPoint> cells = markPixels(shape);
    for (QPoint& c : cells) c += middle;
    plot->fillCells(cells, colour);
    const QPointF at = plot->toUser(QPointF(middle) + QPointF(0.5, 0.5));
    plot->notePlottedMark({at.x(), at.y(), middle, shape, colour});
}
} // namespace

// Two marks of one series (colour and shape) a pixel nearer each time: they overlap from the
// first pixel they share, a disc 6 px from another, a + 6 px off in its row, or 3 px off
// in both directions for an x; 7 px apart, or on the very same pixel (one point drawn
// again), they pass. Marks of two shapes or colours on each other are the other checks'.
TEST(PlotCheckLimits, TwoMarksOfOneSeriesSharingAPixelAreFound) {
    const struct {
        MarkShape shape;
        QPoint apart;
        bool found;
    } cases[] = {{MarkShape::Disc, {6, 0}, true},       {MarkShape::Disc, {7, 0}, false},
                 {MarkShape::Disc, {0, 6}, true},       {MarkShape::Disc, {0, 0}, false},
                 {MarkShape::PlusLine, {6, 0}, true},   {MarkShape::PlusLine, {4, 4}, false},
                 {MarkShape::CrossLine, {3, 3}, true},  {MarkShape::CrossLine, {2, 0}, true},
                 {MarkShape::CrossLine, {1, 0}, false}, {MarkShape::Corners, {6, 6}, true},
                 {MarkShape::Corners, {7, 6}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.shape) << " " << c.apart.x() << ", " << c.apart.y());
        Plot p;
        plantMark(p.plot, QPoint(50, 40), c.shape);
        plantMark(p.plot, QPoint(50, 40) + c.apart, c.shape);
        const QStringList faults = p.faults();
        EXPECT_EQ(anyStartsWith(faults, "plot: marks of one series in #000000 overlap each other, 1 pairs"), c.found)
            << faults.join('\n').toStdString();
    }
}

// Two values that each stand alone (drawLoneMark) are each drawn at its own place however near
// the other: touching marks pass while neither middle lies under the other's mark (5 px
// apart, or 4 across and 1 up), and are found once one does (3 px, or 3 by 3). A lone value
// beside an ordinary mark of its series is found as any two are, and a lone value drawn again
// at its very place is one mark.
TEST(PlotCheckLimits, LoneValuesTouchingPassWhileEachMiddleShows) {
    const struct {
        QPoint apart;
        bool bothAlone, found;
    } cases[] = {{{5, 0}, true, false}, {{4, 1}, true, false}, {{0, 5}, true, false}, {{3, 0}, true, true},
                 {{3, 3}, true, true},  {{5, 0}, false, true}, {{0, 0}, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.apart.x() << ", " << c.apart.y() << (c.bothAlone ? " alone" : ""));
        Plot p;
        const auto value = [&](QPoint middle) { return p.plot->toUser(QPointF(middle) + QPointF(0.5, 0.5)); };
        const QPointF a = value(QPoint(50, 40)), b = value(QPoint(50, 40) + c.apart);
        EXPECT_TRUE(drawLoneMark(p.plot, a.x(), a.y(), MarkShape::Disc, Qt::black));
        if (c.bothAlone) EXPECT_EQ(drawLoneMark(p.plot, b.x(), b.y(), MarkShape::Disc, Qt::black), c.apart != QPoint(0, 0));
        else drawMark(p.plot, b.x(), b.y(), MarkShape::Disc, Qt::black);
        EXPECT_EQ(p.plot->plottedMarks().size(), c.apart == QPoint(0, 0) ? 1u : 2u);
        const QStringList faults = p.faults();
        EXPECT_EQ(anyStartsWith(faults, "plot: marks of one series in #000000 overlap each other, 1 pairs"), c.found)
            << faults.join('\n').toStdString();
    }
}

// Two edge triangles of one series side by side on the top edge: 6 columns apart their bases
// share a pixel, 7 apart they pass; and a mark or a triangle with a pixel on the drawing's
// outermost row or column stands on the frame's line, one a pixel further in passes.
TEST(PlotCheckLimits, EdgeTrianglesOverlappingAndMarksOnTheFrameAreFound) {
    for (const int apart : {6, 7}) {
        Plot p;
        plantMark(p.plot, QPoint(50, kMarkReach + 1), MarkShape::Above);
        plantMark(p.plot, QPoint(50 + apart, kMarkReach + 1), MarkShape::Above);
        const QStringList faults = p.faults();
        EXPECT_EQ(anyStartsWith(faults, "plot: edge triangles of one series in #000000 overlap each other"), apart == 6)
            << faults.join('\n').toStdString();
    }
    const int w = 200, h = 100;  // the drawing's pixels
    const struct {
        QPoint middle;
        MarkShape shape;
        bool found;
    } cases[] = {{{kMarkReach, 50}, MarkShape::Disc, true},          {{kMarkReach + 1, 50}, MarkShape::Disc, false},
                 {{100, h - 1 - kMarkReach}, MarkShape::Disc, true}, {{100, h - 2 - kMarkReach}, MarkShape::Disc, false},
                 {{100, kMarkReach}, MarkShape::Above, true},        {{100, kMarkReach + 1}, MarkShape::Above, false},
                 {{w - 1 - kMarkReach, 50}, MarkShape::Right, true}, {{w - 2 - kMarkReach, 50}, MarkShape::Right, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.middle.x() << ", " << c.middle.y());
        Plot p;
        ASSERT_EQ(p.plot->innerWidth(), w);
        ASSERT_EQ(p.plot->innerHeight(), h);
        plantMark(p.plot, c.middle, c.shape);
        const QStringList faults = p.faults();
        const bool found = std::any_of(faults.begin(), faults.end(), [](const QString& f) {
            return f.startsWith("plot: the ") && f.endsWith("in #000000 stands on the frame's line");
        });
        EXPECT_EQ(found, c.found) << faults.join('\n').toStdString();
    }
}

// A series whose points stand 3.6 px apart, rising past the plot's top: each point drawn
// with drawMark makes a band of marks and a comb of edge triangles, both found; the same
// points drawn with drawSeries are a line with its marks spaced along it, one triangle where
// it leaves the plot and one at its end, and nothing is found. The line stays a pixel inside
// the frame.
TEST(PlotCheckLimits, ACrowdedSeriesIsFoundAndTheKitsSeriesPasses) {
    std::vector<QPointF> points;
    for (double x = 0; x <= 200; x += 4) points.emplace_back(x, x * 0.8);
    for (const bool kit : {false, true}) {
        SCOPED_TRACE(kit);
        Plot p;
        if (kit) drawSeries(p.plot, {PlotSeries{points, MarkShape::Disc, Qt::black}});
        else
            for (const QPointF& q : points) drawMark(p.plot, q.x(), q.y(), MarkShape::Disc, Qt::black);
        const QStringList faults = p.faults();
        EXPECT_EQ(anyStartsWith(faults, "plot: marks of one series in #000000 overlap each other"), !kit)
            << faults.join('\n').toStdString();
        EXPECT_EQ(anyStartsWith(faults, "plot: edge triangles of one series in #000000 overlap each other"), !kit)
            << faults.join('\n').toStdString();
        if (!kit) continue;
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        int triangles = 0;
        for (const PictureBox::PlottedMark& m : p.plot->plottedMarks()) triangles += isEdgeTriangle(m.shape);
        EXPECT_EQ(triangles, 2);
        // 110 up at 0.8 a unit is 137.5 across: some 125 px of line to there, a mark every
        // kMarkSpacing or more along it.
        EXPECT_GE(p.plot->plottedMarks().size(), 2u + 125 / (2 * kMarkSpacing));
        EXPECT_LE(p.plot->plottedMarks().size(), 2u + 125 / kMarkSpacing + 1);
        // No pixel of the series (the ticks' grey aside) on the drawing's outermost ones.
        const QImage& img = p.plot->image();
        for (int x = 0; x < img.width(); ++x)
            for (const int y : {0, img.height() - 1}) EXPECT_NE(img.pixelColor(x, y), QColor(Qt::black)) << x << ", " << y;
        for (int y = 0; y < img.height(); ++y)
            for (const int x : {0, img.width() - 1}) EXPECT_NE(img.pixelColor(x, y), QColor(Qt::black)) << x << ", " << y;
        // Without the clip the line would run on to the top row: it reaches the row under it.
        bool nearTop = false;
        for (int x = 0; x < img.width(); ++x) nearTop |= img.pixelColor(x, 1) == QColor(Qt::black);
        EXPECT_TRUE(nearTop);
    }
}

// Marks of several series at one place: three within 2 px of each other pass (the kit's
// shapes keep three fifths of themselves there), a fourth within 2 px of one of them is found,
// one 3 px off passes; a row of marks 2 px apart holds two others within 2 px of each; an edge
// triangle is of its colour's series, so beside that series' mark it adds none.
TEST(PlotCheckLimits, MarksOfMoreThanThreeSeriesAtOnePlaceAreFound) {
    const QColor colours[] = {QColor(200, 0, 0), QColor(0, 120, 0), QColor(150, 0, 150), QColor(0, 0, 200)};
    struct Planted {
        QPoint middle;
        MarkShape shape;
        int series;  // its colour
    };
    const MarkShape plus = MarkShape::PlusLine, diamond = MarkShape::DottedDiamond, corners = MarkShape::Corners,
                    cross = MarkShape::CrossLine, above = MarkShape::Above;
    const int top = kMarkReach + 1;  // an edge triangle's row
    const struct {
        const char* what;
        std::vector<Planted> marks;
        bool found;
    } cases[] = {
        {"three on one pixel", {{{60, 40}, plus, 0}, {{60, 40}, diamond, 1}, {{60, 40}, corners, 2}}, false},
        {"four on one pixel", {{{60, 40}, plus, 0}, {{60, 40}, diamond, 1}, {{60, 40}, corners, 2}, {{60, 40}, cross, 3}}, true},
        {"a fourth 2 px off", {{{60, 40}, plus, 0}, {{60, 40}, diamond, 1}, {{60, 40}, corners, 2}, {{62, 38}, cross, 3}}, true},
        {"a fourth 3 px off", {{{60, 40}, plus, 0}, {{60, 40}, diamond, 1}, {{60, 40}, corners, 2}, {{63, 40}, cross, 3}}, false},
        {"four in a row 2 px apart", {{{60, 40}, plus, 0}, {{62, 40}, diamond, 1}, {{64, 40}, corners, 2}, {{66, 40}, cross, 3}}, false},
        {"three and an edge triangle of the first",
         {{{60, top}, plus, 0}, {{60, top}, diamond, 1}, {{60, top}, corners, 2}, {{61, top}, above, 0}}, false},
        {"three and an edge triangle of a fourth",
         {{{60, top}, plus, 0}, {{60, top}, diamond, 1}, {{60, top}, corners, 2}, {{61, top}, above, 3}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Plot p;
        for (const Planted& m : c.marks) plantMark(p.plot, m.middle, m.shape, colours[m.series]);
        const QStringList faults = p.faults();
        const bool found = std::any_of(faults.begin(), faults.end(), [](const QString& f) {
            return f.startsWith("plot: ") && f.contains(QStringLiteral("within 2 px of marks of more than 2 other series"));
        });
        EXPECT_EQ(found, c.found) << faults.join('\n').toStdString();
    }
}
