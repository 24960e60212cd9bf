#pragma once
// Where a straight segment meets a rectangle: a plot's line clipped to its drawing, a
// leader line kept off the labels of a drawing. Plain geometry, no drawing.
#include <QPointF>
#include <QRectF>

namespace zv {

// The part of the segment from `a` to `b` inside `r`, by Liang and Barsky's clipping: `a`
// and `b` moved to its ends; false, leaving them as they were, where none of it is inside.
bool clipSegment(const QRectF& r, QPointF& a, QPointF& b);

// Whether the segment from `a` to `b` meets `r`.
inline bool segmentMeets(QPointF a, QPointF b, const QRectF& r) { return clipSegment(r, a, b); }

} // namespace zv
