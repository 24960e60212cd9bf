#include "controls.h"
#include "picturebox.h"
#include "scrollbar.h"
#include <QScrollBar>
#include <gtest/gtest.h>
#include <vector>

using namespace zv;

TEST(ScrollBar, ChangeRunsOnlyForNewValuesAndNests) {
    ScrollBar sb(Qt::Horizontal);
    sb.setRange(0, 100);
    std::vector<int> seen;
    QObject::connect(&sb, &ScrollBar::change, [&](int v) {
        seen.push_back(v);
        if (v == 50) sb.setValue(60);  // a handler that sets the bar nests at once
    });
    sb.setValue(10);
    sb.setValue(10);
    sb.setValue(50);
    EXPECT_EQ(seen, (std::vector<int>{10, 50, 60}));
    EXPECT_EQ(sb.value(), 60);
}

TEST(ScrollBar, MinAboveMaxAndRangeClamp) {
    ScrollBar sb(Qt::Vertical);
    sb.setRange(100, 0);  // the larger value at the top end
    EXPECT_EQ(sb.value(), 0);
    sb.setValue(80);
    EXPECT_EQ(sb.bar()->value(), 20);  // 20 steps down from the top
    sb.bar()->setValue(30);            // the student moves the thumb down
    EXPECT_EQ(sb.value(), 70);
    std::vector<int> seen;
    QObject::connect(&sb, &ScrollBar::change, [&](int v) { seen.push_back(v); });
    sb.setRange(50, 0);                // clamps 70 to 50 and reports it
    EXPECT_EQ(sb.value(), 50);
    EXPECT_EQ(seen, (std::vector<int>{50}));
    sb.setValue(500);
    EXPECT_EQ(sb.value(), 50);
}

TEST(Controls, LabelAndOptionEvents) {
    Label l;
    int changes = 0;
    QObject::connect(&l, &Label::changed, [&] { ++changes; });
    l.setCaption("a");
    l.setCaption("a");
    l.setCaption("b");
    EXPECT_EQ(changes, 2);

    QWidget host;
    OptionButton a("a", &host), b("b", &host);
    int clicksA = 0, clicksB = 0;
    QObject::connect(&a, &OptionButton::click, [&] { ++clicksA; });
    QObject::connect(&b, &OptionButton::click, [&] { ++clicksB; });
    a.setValue(true);
    a.setValue(true);
    b.setValue(true);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
    EXPECT_FALSE(a.value());

    Gauge g;
    g.setRange(0, 10);
    g.setValue(2.5);
    EXPECT_EQ(g.value(), 2);
    g.setValue(99);
    EXPECT_EQ(g.value(), 10);
}

TEST(PictureBox, UserScaleInvertAndRetention) {
    PictureBox pb(nullptr, false);
    pb.resize(101, 51);
    pb.setScale(0, 10, 100, 0);  // y grows upwards
    pb.line(0, 5, 100, 5, Qt::red);
    EXPECT_EQ(pb.point(50, 5), QColor(Qt::red));
    QPointF px = pb.toPixel(100, 0);
    EXPECT_DOUBLE_EQ(px.x(), 101);
    EXPECT_DOUBLE_EQ(px.y(), 51);
    // drawing the same line twice in invert mode restores the picture
    QImage before = pb.image();
    pb.drawMode = PictureBox::DrawMode::Invert;
    pb.line(10, 0, 10, 10, Qt::black);
    EXPECT_NE(pb.image(), before);
    pb.line(10, 0, 10, 10, Qt::black);
    EXPECT_EQ(pb.image(), before);
    pb.drawMode = PictureBox::DrawMode::Copy;
    pb.hide();
    pb.show();
    EXPECT_EQ(pb.point(50, 5), QColor(Qt::red));
    pb.cls();
    EXPECT_EQ(pb.point(50, 5), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(pb.scaleLeft(), 0);  // clearing keeps the scale
    EXPECT_DOUBLE_EQ(pb.scaleHeight(), -10);
}
