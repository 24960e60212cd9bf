#include "plotter/model/placement.h"
#include "core/segmentclip.h"
#include <algorithm>
#include <cmath>
#include <tuple>

namespace quindo {

namespace {

long long area(const QRect& a, const QRect& b) {
    const QRect i = a.intersected(b);
    return i.isValid() ? static_cast<long long>(i.width()) * i.height() : 0;
}

} // namespace

QPoint graphWindowPlace(const QRect& screen, const QRect& data, const std::vector<QRect>& keepClear,
                        const QSize& graph) {
    const int w = graph.width(), h = graph.height();
    const auto onScreen = [&](int x, int y) {
        x = std::max(screen.left(), std::min(x, screen.left() + screen.width() - w));
        y = std::max(screen.top(), std::min(y, screen.top() + screen.height() - h));
        return QPoint(x, y);
    };
    const int right = screen.left() + screen.width() - w, bottom = screen.top() + screen.height() - h;
    const QPoint candidates[] = {
        onScreen(data.left() + data.width() + kWindowGap, data.top()),    // right of the data window
        onScreen(data.left(), data.top() + data.height() + kWindowGap),   // below it
        onScreen(data.left() - kWindowGap - w, data.top()),               // left of it
        onScreen(data.left(), data.top() - kWindowGap - h),               // above it
        onScreen(right, bottom),                                          // the screen's corners
        onScreen(right, screen.top()),
        onScreen(screen.left(), bottom),
        onScreen(screen.left(), screen.top()),
    };
    // The parts the student works in first, then the rest of the data window; the first
    // candidate of the least wins.
    QPoint best = candidates[0];
    std::tuple<long long, long long> least{-1, -1};
    for (const QPoint& p : candidates) {
        const QRect at(p, graph);
        long long covered = 0;
        for (const QRect& k : keepClear) covered += area(at, k);
        const std::tuple<long long, long long> cost{covered, area(at, data)};
        if (std::get<0>(least) < 0 || cost < least) {
            least = cost;
            best = p;
        }
    }
    return best;
}

bool touches(const QRectF& r, const GraphInk& ink) {
    for (const QRectF& b : ink.boxes)
        if (r.intersects(b)) return true;
    for (const GraphInk::Curve& c : ink.curves) {
        const double half = std::max(0.5, c.width / 2);
        if (zv::segmentMeets(c.line.p1(), c.line.p2(), r.adjusted(-half, -half, half, half))) return true;
    }
    return false;
}

QPointF labelPlace(const QRectF& room, const QSizeF& size, const QPointF& wanted, const GraphInk& ink) {
    const double w = size.width(), h = size.height();
    const double lastLeft = room.left() + room.width() - w, lastTop = room.top() + room.height() - h;
    const auto inRoom = [&](double x, double y) {
        return QPointF(std::max(room.left(), std::min(x, lastLeft)), std::max(room.top(), std::min(y, lastTop)));
    };
    // Near the right side the label ends at the click instead of beginning there.
    double left = wanted.x();
    if (left > lastLeft) left = wanted.x() - w;
    const QPointF first = inRoom(left, wanted.y());
    // A pixel of the graph's own between a label and any ink.
    const auto clearAt = [&](const QPointF& p, const GraphInk& near) {
        return !touches(QRectF(p, size).adjusted(-1, -1, 1, 1), near);
    };
    if (clearAt(first, ink)) return first;

    const double reach = std::max(w, 3 * h);
    // Only the ink that a place within reach could touch is looked at.
    const QRectF around = QRectF(first, size).adjusted(-reach - 2, -reach - 2, reach + 2, reach + 2);
    GraphInk near;
    for (const QRectF& b : ink.boxes)
        if (around.intersects(b)) near.boxes.push_back(b);
    for (const GraphInk::Curve& c : ink.curves)
        if (zv::segmentMeets(c.line.p1(), c.line.p2(), around.adjusted(-c.width, -c.width, c.width, c.width)))
            near.curves.push_back(c);

    struct Place {
        double distance;
        QPointF at;
    };
    std::vector<Place> places;
    const int steps = static_cast<int>(std::ceil(reach / 2));
    for (int i = -steps; i <= steps; ++i)
        for (int j = -steps; j <= steps; ++j) {
            const double dx = 2.0 * i, dy = 2.0 * j;
            if (dx * dx + dy * dy > reach * reach) continue;
            const QPointF p = inRoom(first.x() + dx, first.y() + dy);
            const double ex = p.x() - first.x(), ey = p.y() - first.y();
            places.push_back({ex * ex + ey * ey, p});
        }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.distance < b.distance; });
    for (const Place& p : places)
        if (clearAt(p.at, near)) return p.at;
    return first;
}

} // namespace quindo
