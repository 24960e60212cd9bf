#pragma once
// Reading a plot's axis numbers off the painted window, as a student does: each number's
// ink centred on the pixel where its plot draws the value it names (under a horizontal
// axis, on the column; beside a vertical one, on the row), and a tick drawn there.
#include "testing/painted.h"
#include "testing/plotcheck.h"
#include "platform/kit.h"
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace zv::painted {

// Within a pixel and a half of its value, as the program's placement promises.
using zv::kNumberReach;

// One label that shows one number of an axis, and the value it names.
struct AxisNumber {
    const QLabel* label;
    double value;
};

// Every number under a horizontal axis (`across`) or beside a vertical one stands at the
// pixel where `box` draws its value, read from the window's paint (plotcheck.h: within
// kNumberReach, its ink as wide as its text).
inline void expectNumbersAtValues(QWidget* window, const PictureBox* box, const std::vector<AxisNumber>& numbers,
                                  bool across) {
    const QImage img = window->grab().toImage();
    for (const AxisNumber& n : numbers) {
        SCOPED_TRACE(n.label->text().toStdString());
        ASSERT_TRUE(n.label->isVisibleTo(window));
        // Its area less a pixel's edge, where a neighbour's frame may reach.
        const NumberReading r = readNumber(img, window, areaIn(n.label, window).adjusted(1, 1, -1, -1), n.label->text(),
                                           n.label->font(), box, n.value, across);
        ASSERT_TRUE(r.inked);
        EXPECT_NEAR(r.off, 0, kNumberReach);
        if (across) {
            EXPECT_NEAR(r.width, r.textWidth, 2);
        }
    }
}

// Whether `box` shows a tick of the horizontal axis at x: a drawn pixel, other than the
// box's back colour, in the column where it draws x within `rows` pixels of its bottom
// (or of its top, with `atTop`). A value on the frame's own edge counts as ticked there.
inline bool tickAt(const PictureBox* box, double x, int rows, bool atTop = false) {
    const QImage& img = box->image();
    const int column = static_cast<int>(std::floor(box->toPixel(x, box->topY()).x() + 1e-9));
    if (column < 0 || column >= img.width()) return column == -1 || column == img.width();
    for (int i = 0; i < rows; ++i) {
        const int y = atTop ? i : img.height() - 1 - i;
        if (opaque(img.pixel(column, y)) != opaque(box->background().rgb())) return true;
    }
    return false;
}

// Every number shown along an axis of `box` (each value its labels and printed numbers are
// placed at, those of hidden or empty labels left out) has the kit's tick at its value: recorded as
// a tick of that axis, and showing in the frame's colour on the drawing's outermost pixel of
// the column (row) where the box draws the value, which no mark inside the scale covers.
// A box with no number shown fails: the check would say nothing.
inline void expectTickAtEveryNumber(const PictureBox* box) {
    const QImage& img = box->image();
    int checked = 0;
    for (const PictureBox::AxisNumbers& n : box->axisNumbers()) {
        if (!n.label || !n.label->isVisibleTo(box->window())) continue;
        if (const auto* l = qobject_cast<const QLabel*>(n.label.data()); l && l->text().isEmpty()) continue;
        const bool across = n.axis == Qt::Horizontal;
        for (double v : n.values) {
            ++checked;
            SCOPED_TRACE(testing::Message() << box->objectName().toStdString() << (across ? " across at " : " up at ")
                                            << v << " (" << n.label->objectName().toStdString() << ")");
            const auto& ticks = box->ticks();
            const bool noted = std::any_of(ticks.begin(), ticks.end(), [&](const PictureBox::AxisTick& t) {
                return t.axis == n.axis && std::abs(t.value - v) < 1e-9;
            });
            EXPECT_TRUE(noted);
            const QPointF at = box->toPixel(across ? v : box->leftX(), across ? box->topY() : v);
            const QPoint outer = across ? QPoint(int(std::floor(at.x() + 1e-9)), img.height() - 1)
                                        : QPoint(0, int(std::floor(at.y() + 1e-9)));
            ASSERT_TRUE(img.rect().contains(outer));
            EXPECT_EQ(img.pixelColor(outer), kit::kFrameEdge);
        }
    }
    EXPECT_GT(checked, 0) << box->objectName().toStdString() << " shows no number";
}

} // namespace zv::painted
