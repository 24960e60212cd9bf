#include "platform/plotmarks.h"
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zv {

bool isEdgeTriangle(MarkShape shape) {
    return shape == MarkShape::Above || shape == MarkShape::Below || shape == MarkShape::Left ||
           shape == MarkShape::Right;
}

namespace {
// A triangle pointing up, its tip r above the middle: rows widening downward, 1, 1, 3, 3,
// 5, 5, 7 pixels, solid.
std::vector<QPoint> pointingUp(int r) {
    std::vector<QPoint> out;
    for (int dy = -r; dy <= r; ++dy) {
        const int half = (dy + r) / 2;
        for (int dx = -half; dx <= half; ++dx) out.emplace_back(dx, dy);
    }
    return out;
}
} // namespace

std::vector<QPoint> markPixels(MarkShape shape, int reach) {
    const int r = std::max(1, reach);
    std::vector<QPoint> out;
    const auto every = [&](auto inside) {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (inside(dx, dy)) out.emplace_back(dx, dy);
    };
    switch (shape) {
    case MarkShape::Disc:
        // The pixels whose centres lie within r and a fifth of the middle one's: round at any size.
        every([r](int dx, int dy) { return std::hypot(dx, dy) <= r + 0.2; });
        break;
    case MarkShape::PlusLine:
        every([](int dx, int dy) { return dx == 0 || dy == 0; });
        break;
    case MarkShape::CrossLine:
        every([](int dx, int dy) { return std::abs(dx) == std::abs(dy); });
        break;
    case MarkShape::DottedDiamond:
        every([r](int dx, int dy) { return std::abs(dx) + std::abs(dy) == r || (dx == 0 && dy == 0); });
        break;
    case MarkShape::Ring:
        // The edge's middle three pixels on each side: round where the square's corners are cut.
        every([r](int dx, int dy) { return std::max(std::abs(dx), std::abs(dy)) == r && std::min(std::abs(dx), std::abs(dy)) <= 1; });
        break;
    case MarkShape::Corners:
        // Each corner pixel and its two neighbours along the edges.
        every([r](int dx, int dy) { return std::max(std::abs(dx), std::abs(dy)) == r && std::min(std::abs(dx), std::abs(dy)) >= r - 1; });
        break;
    case MarkShape::Above:
        out = pointingUp(r);
        break;
    case MarkShape::Below:
        for (const QPoint& p : pointingUp(r)) out.emplace_back(p.x(), -p.y());
        break;
    case MarkShape::Left:
        for (const QPoint& p : pointingUp(r)) out.emplace_back(p.y(), p.x());
        break;
    case MarkShape::Right:
        for (const QPoint& p : pointingUp(r)) out.emplace_back(-p.y(), p.x());
        break;
    }
    std::sort(out.begin(), out.end(), [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

MarkShape seriesShape(int i) {
    const int n = int(std::size(kSeriesShapes));
    return kSeriesShapes[size_t(((i % n) + n) % n)];
}

MarkPlace placeMark(const PictureBox* plot, double x, double y, MarkShape shape) {
    const QPointF px = plot->toPixel(x, y);
    if (std::isnan(px.x()) || std::isnan(px.y())) return {};
    const int width = plot->innerWidth(), height = plot->innerHeight();
    const int r = kMarkReach;
    // The pixel the plot draws the point in, as a one-pixel line there fills it; a position
    // beyond any int is as far beyond the edge as one a pixel out.
    const auto cell = [](double v, int size) {
        return static_cast<int>(std::clamp(std::floor(v + 1e-9), -1.0, double(size)));
    };
    const int column = cell(px.x(), width), row = cell(px.y(), height);
    // Kept whole inside the drawing (a drawing narrower than a marker keeps its middle).
    const auto inside = [r](int v, int size) { return size > 2 * r ? std::clamp(v, r, size - 1 - r) : size / 2; };
    // Top, bottom, left, right: whether the point lies beyond that edge, and how far.
    const bool out[4] = {row < 0, row >= height, column < 0, column >= width};
    const double beyond[4] = {-px.y(), px.y() - height, -px.x(), px.x() - width};
    int furthest = -1;
    for (int i = 0; i < 4; ++i)
        if (out[i] && (furthest < 0 || beyond[i] > beyond[furthest])) furthest = i;
    switch (furthest) {
    case -1: return {true, QPoint(inside(column, width), inside(row, height)), shape};
    case 0: return {true, QPoint(inside(column, width), r), MarkShape::Above};
    case 1: return {true, QPoint(inside(column, width), height - 1 - r), MarkShape::Below};
    case 2: return {true, QPoint(r, inside(row, height)), MarkShape::Left};
    default: return {true, QPoint(width - 1 - r, inside(row, height)), MarkShape::Right};
    }
}

void drawMark(PictureBox* plot, double x, double y, MarkShape shape, const QColor& colour) {
    const MarkPlace place = placeMark(plot, x, y, shape);
    if (!place.shown) return;
    std::vector<QPoint> cells = markPixels(place.shape);
    for (QPoint& c : cells) c += place.middle;
    plot->fillCells(cells, colour);
    plot->notePlottedMark({x, y, place.middle, place.shape, colour});
}

MarkSample::MarkSample(QWidget* parent, MarkShape shape, const QColor& colour)
    : QWidget(parent), m_shape(shape), m_colour(colour) {}

void MarkSample::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPoint middle(width() / 2, height() / 2);
    for (const QPoint& d : markPixels(m_shape)) p.fillRect(QRect(middle + d, QSize(1, 1)), m_colour);
}

UnitsPerPixel scaleWithRoom(PictureBox* plot, double left, double top, double right, double bottom,
                            double rightRoom) {
    const QRect inside = plot->contentsRect();
    const double after = std::max(kPlotRoom, rightRoom);
    const double perPixelX = (right - left) / std::max(1.0, inside.width() - kPlotRoom - after);
    const double perPixelY = (top - bottom) / std::max(1.0, inside.height() - 2 * kPlotRoom);
    plot->setScale(left - kPlotRoom * perPixelX, top + kPlotRoom * perPixelY, right + after * perPixelX,
                   bottom - kPlotRoom * perPixelY);
    return {perPixelX, perPixelY};
}

} // namespace zv
