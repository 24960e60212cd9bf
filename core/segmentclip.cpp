#include "core/segmentclip.h"
#include <algorithm>

namespace zv {

bool clipSegment(const QRectF& r, QPointF& a, QPointF& b) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // Each side in turn: the segment's part on the inner side of it, as a range of t.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    // With both ends inside, every side leaves t0 at 0 and t1 at 1: a plot's line of a few
    // thousand points lies mostly inside, and is spared the divisions.
    const auto within = [&r](const QPointF& e) {
        return e.x() >= r.left() && e.x() <= r.right() && e.y() >= r.top() && e.y() <= r.bottom();
    };
    const bool wholeInside = within(a) && within(b);
    for (int i = 0; i < 4 && !wholeInside; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;  // parallel to the side and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF from = a;
    a = from + t0 * QPointF(dx, dy);
    b = from + t1 * QPointF(dx, dy);
    return true;
}

} // namespace zv
