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
