// The markers that tell a plot's series apart.
#include "platform/plotmarks.h"
#include "platform/kit.h"
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

using namespace zv;

namespace {
QSet<QPoint> asSet(const std::vector<QPoint>& v) { return QSet<QPoint>(v.begin(), v.end()); }
QRect extent(const std::vector<QPoint>& v) {
    QRect r;
    for (const QPoint& p : v) r |= QRect(p, QSize(1, 1));
    return r;
}
const MarkShape kOutlines[] = {MarkShape::Circle, MarkShape::Square, MarkShape::Triangle, MarkShape::Plus,
                               MarkShape::Cross};
} // namespace

// Every marker is 7 pixels across and high (the square 5), round its middle pixel, with no
// pixel twice.
TEST(PlotMarks, EveryShapeIsSevenPixelsAcrossRoundItsMiddle) {
    for (MarkShape s : {MarkShape::Circle, MarkShape::Square, MarkShape::Triangle, MarkShape::Plus, MarkShape::Cross,
                        MarkShape::Disc, MarkShape::Block, MarkShape::Above}) {
        SCOPED_TRACE(int(s));
        const auto pixels = markPixels(s);
        EXPECT_EQ(extent(pixels), s == MarkShape::Square ? QRect(-2, -2, 5, 5) : QRect(-3, -3, 7, 7));
        EXPECT_EQ(asSet(pixels).size(), qsizetype(pixels.size()));
    }
    // The filled ones, counted by hand: the disc's rows 3, 5, 7, 7, 7, 5, 3; the block 7 by 7;
    // the triangle pointing up rows of 1, 1, 3, 3, 5, 5, 7.
    EXPECT_EQ(markPixels(MarkShape::Disc).size(), 37u);
    EXPECT_EQ(markPixels(MarkShape::Block).size(), 49u);
    EXPECT_EQ(markPixels(MarkShape::Above).size(), 25u);
    // The outlines: the circle's ring of 3 + 2 + 2 + 2 + 2 + 2 + 3 (the pixels more than 2.5
    // and at most 3.2 out), the square's of 16, the plus and the cross 13 each.
    EXPECT_EQ(markPixels(MarkShape::Circle).size(), 16u);
    EXPECT_EQ(markPixels(MarkShape::Square).size(), 16u);
    EXPECT_EQ(markPixels(MarkShape::Plus).size(), 13u);
    EXPECT_EQ(markPixels(MarkShape::Cross).size(), 13u);
}

// Drawn on one spot, each outline keeps pixels that none of the others covers, so that
// whichever comes last, every series there still shows.
TEST(PlotMarks, EachOutlineShowsUnderAllTheOthers) {
    for (MarkShape s : kOutlines) {
        QSet<QPoint> own = asSet(markPixels(s));
        for (MarkShape other : kOutlines)
            if (other != s) own.subtract(asSet(markPixels(other)));
        EXPECT_GE(own.size(), 2) << int(s);
    }
}

// On a plot the marker stands round the pixel where the plot draws its point, in its
// colour; the legend's sample paints the same pixels round its middle.
TEST(PlotMarks, DrawnRoundThePointAndInTheLegend) {
    QWidget parent;
    parent.resize(200, 200);
    PictureBox* plot = kit::pictureBox(&parent, "plot", 0, 0, 1515, 1515, false);  // 101 by 101 pixels
    plot->setScale(0, 100, 100, 0);
    const QColor colour(0, 0, 200);
    drawMark(plot, 50, 50, MarkShape::Triangle, colour);
    const QPointF at = plot->toPixel(50, 50);
    const QPoint middle(int(at.x()), int(at.y()));
    QSet<QPoint> drawn;
    const QImage& img = plot->image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == colour) drawn.insert(QPoint(x, y) - middle);
    EXPECT_EQ(drawn, asSet(markPixels(MarkShape::Triangle)));

    MarkSample sample(&parent, MarkShape::Cross, colour);
    sample.resize(15, 15);
    const QImage painted = sample.grab().toImage();
    QSet<QPoint> shown;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (painted.pixelColor(x, y) == colour) shown.insert(QPoint(x, y) - QPoint(7, 7));
    EXPECT_EQ(shown, asSet(markPixels(MarkShape::Cross)));
}
