#pragma once
// Reading a plot's axis numbers off the painted window, as a student does: each number's
// ink centred on the pixel where its plot draws the value it names (under a horizontal
// axis, on the column; beside a vertical one, on the row), and a tick drawn there.
#include "testing/painted.h"
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace zv::painted {

// One label that shows one number of an axis, and the value it names.
struct AxisNumber {
    const QLabel* label;
    double value;
};

// Within a pixel and a half of its value, as the program's placement promises.
constexpr double kNumberReach = 1.5;

// Every number under a horizontal axis (`across`) or beside a vertical one stands at the
// pixel where `box` draws its value, read from the window's paint.
inline void expectNumbersAtValues(QWidget* window, const PictureBox* box, const std::vector<AxisNumber>& numbers,
                                  bool across) {
    const QImage img = window->grab().toImage();
    for (const AxisNumber& n : numbers) {
        SCOPED_TRACE(n.label->text().toStdString());
        ASSERT_TRUE(n.label->isVisibleTo(window));
        // Its area less a pixel's edge, where a neighbour's frame may reach.
        const QRect area = areaIn(n.label, window).adjusted(1, 1, -1, -1);
        const auto lines = inkStretches(img, area, false, 1);
        ASSERT_FALSE(lines.empty());
        if (!across) {
            EXPECT_NEAR((lines.front().first + lines.back().second + 1) / 2.0, valueRow(box, n.value, window), kNumberReach);
            continue;
        }
        const double want = valueColumn(box, n.value, window);
        const QRect line(area.left(), lines.front().first, area.width(), lines.front().second - lines.front().first + 1);
        const auto runs = inkStretches(img, line, true, 3);
        ASSERT_FALSE(runs.empty());
        const auto nearest = *std::min_element(runs.begin(), runs.end(), [want](auto a, auto b) {
            return std::abs((a.first + a.second + 1) / 2.0 - want) < std::abs((b.first + b.second + 1) / 2.0 - want);
        });
        EXPECT_NEAR((nearest.first + nearest.second + 1) / 2.0, want, kNumberReach);
        EXPECT_NEAR(nearest.second - nearest.first + 1, QFontMetrics(n.label->font()).tightBoundingRect(n.label->text()).width(), 2);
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

} // namespace zv::painted
