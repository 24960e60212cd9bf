// Axis numbers placed from a plot's scale: the pixel a value is drawn at, a number centred
// under or level beside it, and a label that holds a whole axis with its title.
#include "platform/kit.h"
#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace zv;

namespace {
// A framed box whose inner 100 x 50 pixels start at (41, 11) on a 300 x 120 parent (its
// frame's width f is the style's: the box starts at 41 - f), 0 to 200 across with a
// margin of 10 at each end (a pixel is 2.2 units), 10 down to 0 up.
struct Plot {
    QWidget parent;
    PictureBox* box;
    Plot() {
        parent.resize(300, 120);
        box = kit::pictureBox(&parent, "plot", 600, 150, 1530, 780);
        const int f = box->contentsRect().left();
        box->setGeometry(41 - f, 11 - f, 100 + 2 * f, 50 + 2 * f);
        box->setScale(-10, 10, 210, 0);
    }
};
} // namespace

TEST(AxisNumbers, ValuesStandAtTheMiddleOfThePixelTheirLinesFill) {
    setTwipsPerPixel(15, 15);
    Plot p;
    ASSERT_EQ(p.box->contentsRect().size(), QSize(100, 50));
    // x = 0 lies 10 / 2.2 = 4.55 pixels in: the line fills inner column 4, whose middle is
    // 4.5, at 41 + 4.5 on the parent. x = 100 lies 110 / 2.2 = 50 pixels in, on column 50's
    // edge (a rounding error short of it, in doubles). y = 10 is the top row: 11 + 0.5.
    struct Case { double x, column; };
    for (const Case c : {Case{0, 45.5}, Case{100, 41 + 50.5}, Case{200, 41 + 95.5}})
        EXPECT_DOUBLE_EQ(columnOf(p.box, c.x, &p.parent), c.column) << c.x;
    EXPECT_DOUBLE_EQ(rowOf(p.box, 10, &p.parent), 11.5);
    EXPECT_DOUBLE_EQ(rowOf(p.box, 5, &p.parent), 11 + 25.5);
    // The same pixel as a line drawn there.
    p.box->line(100, 0, 100, 10, Qt::black);
    EXPECT_EQ(p.box->image().pixelColor(50, 20), QColor(Qt::black));
    EXPECT_EQ(p.box->image().pixelColor(49, 20), QColor(Qt::white));
}

TEST(AxisNumbers, NumbersAreCentredOnTheirValuesAndKeepTheirOtherSide) {
    setTwipsPerPixel(15, 15);
    Plot p;
    // Too narrow for its text: it widens, centred on the column.
    Label* under = kit::label(&p.parent, "under", "200", 0, 960, 90, 255);
    placeUnder(under, p.box, 200);
    EXPECT_GE(under->width(), QFontMetricsF(under->font()).horizontalAdvance("200"));
    EXPECT_NEAR(QRectF(under->geometry()).center().x(), 41 + 95.5, 0.5);
    EXPECT_EQ(under->y(), 64);
    EXPECT_TRUE(under->alignment() & Qt::AlignHCenter);
    // Near its parent's edge it narrows on both sides, still centred, and stays inside.
    p.parent.resize(145, 120);
    placeUnder(under, p.box, 200);
    EXPECT_EQ(under->geometry(), QRect(128, 64, 17, 17));
    // Beside: its left edge, width and right alignment stay; its middle on the row of y.
    Label* beside = kit::label(&p.parent, "beside", "5", 15, 0, 540, 255, kit::face(), Qt::AlignRight);
    placeBeside(beside, p.box, 5);
    EXPECT_EQ(beside->x(), 1);
    EXPECT_EQ(beside->width(), 36);
    EXPECT_NEAR(QRectF(beside->geometry()).center().y(), 36.5, 0.5);
    EXPECT_EQ(beside->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

TEST(AxisNumbers, AnAxisLabelDrawsEachNumberAtItsValueAndTheTitleUnderTheBoxsMiddle) {
    setTwipsPerPixel(15, 15);
    Plot p;
    // Laid out for another face with blanks, and starting right of the first value's column.
    const QString caption = QStringLiteral(" 0      100      200          speed (m/s)");
    AxisLabel* axis = kit::axisLabel(&p.parent, "axis", caption, 900, 960, 1500, 540, kit::face(),
                                     Qt::AlignHCenter | Qt::AlignTop);
    axis->placeNumbers(p.box, {0, 100, 200});
    EXPECT_EQ(axis->text(), caption);  // the caption is kept as it was
    const std::vector<DrawnText> shown = axis->shownTexts();
    ASSERT_EQ(shown.size(), 4u);
    const double columns[] = {45.5, 41 + 50.5, 41 + 95.5};
    for (int i = 0; i < 3; ++i) {
        const QRect room = shown[size_t(i)].room.translated(axis->pos());
        EXPECT_EQ(shown[size_t(i)].text, QString::number(100 * i));
        EXPECT_NEAR(QRectF(room).center().x(), columns[i], 1) << i;
        // Every number inside the label, which widened to the left to hold the first.
        EXPECT_TRUE(axis->rect().contains(shown[size_t(i)].room)) << i;
    }
    EXPECT_LT(axis->x(), 60);
    EXPECT_EQ(axis->y(), 64);
    // The title's words, joined by single blanks, on the next line, under the box's middle.
    EXPECT_EQ(shown[3].text, QStringLiteral("speed (m/s)"));
    EXPECT_EQ(shown[3].room.top(), shown[0].room.bottom() + 1);
    EXPECT_NEAR(QRectF(shown[3].room.translated(axis->pos())).center().x(), 41 + 50, 1);
    // A label one line high keeps the title on the numbers' line.
    axis->resize(axis->width(), 17);
    EXPECT_EQ(axis->shownTexts()[3].room.top(), axis->shownTexts()[0].room.top());
}

// Numbers printed on a strip under a plot number it while the strip shows them: a clear of
// the strip (a new spectrum's numbers to come) takes the old ones off the plot's record, so
// a plot is never held to numbers no student sees.
TEST(AxisNumbers, AStripsPrintedNumbersLeaveThePlotWhenTheStripIsCleared) {
    setTwipsPerPixel(15, 15);
    Plot p;
    PictureBox* strip = kit::pictureBox(&p.parent, "strip", 600, 960, 1530, 300);
    strip->setScale(0, 0, 100, 1);
    printUnder(strip, p.box, 50, 0, QStringLiteral("50"));
    printUnder(strip, p.box, 150, 0, QStringLiteral("150"));
    ASSERT_EQ(p.box->axisNumbers().size(), 1u);
    EXPECT_EQ(p.box->axisNumbers().front().printed, QStringList({"50", "150"}));
    EXPECT_EQ(p.box->axisNumbers().front().values, std::vector<double>({50, 150}));
    strip->clear();
    EXPECT_TRUE(p.box->axisNumbers().empty());
    // Printed again: only what the strip shows now.
    printUnder(strip, p.box, 150, 0, QStringLiteral("150"));
    ASSERT_EQ(p.box->axisNumbers().size(), 1u);
    EXPECT_EQ(p.box->axisNumbers().front().printed, QStringList({"150"}));
    EXPECT_EQ(p.box->axisNumbers().front().values, std::vector<double>({150}));
}
