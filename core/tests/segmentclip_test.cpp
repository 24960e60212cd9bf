// Clipping a segment to a rectangle: the part inside, both ends moved onto it, or none.
#include "core/segmentclip.h"
#include <gtest/gtest.h>

namespace {

using zv::clipSegment;

TEST(SegmentClip, KeepsThePartInsideOrNone) {
    const QRectF r(1, 1, 8, 6);  // x 1 to 9, y 1 to 7
    struct Case {
        const char* what;
        QPointF a, b;
        bool meets;
        QPointF from, to;  // where the ends stand after, when it meets
    };
    const Case cases[] = {
        {"both ends inside", {2, 2}, {8, 6}, true, {2, 2}, {8, 6}},
        {"both ends on the frame", {1, 1}, {9, 7}, true, {1, 1}, {9, 7}},
        {"one point inside", {3, 3}, {3, 3}, true, {3, 3}, {3, 3}},
        {"across the left side", {-1, 4}, {5, 4}, true, {1, 4}, {5, 4}},
        {"across both sides", {-3, 2}, {13, 2}, true, {1, 2}, {9, 2}},
        {"out through the bottom corner", {5, 3}, {13, 11}, true, {5, 3}, {9, 7}},
        {"beyond the right side", {10, 2}, {12, 6}, false, {}, {}},
        {"along the top, outside it", {0, 0}, {10, 0}, false, {}, {}},
        {"past a corner", {8, -1}, {11, 2}, false, {}, {}},
        {"one point outside", {0, 3}, {0, 3}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointF a = c.a, b = c.b;
        ASSERT_EQ(clipSegment(r, a, b), c.meets);
        if (c.meets) {
            EXPECT_DOUBLE_EQ(a.x(), c.from.x());
            EXPECT_DOUBLE_EQ(a.y(), c.from.y());
            EXPECT_DOUBLE_EQ(b.x(), c.to.x());
            EXPECT_DOUBLE_EQ(b.y(), c.to.y());
        } else {
            EXPECT_TRUE(a.x() == c.a.x() && a.y() == c.a.y());  // left as they were
            EXPECT_TRUE(b.x() == c.b.x() && b.y() == c.b.y());
        }
    }
}

} // namespace
