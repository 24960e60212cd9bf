#include "platform/plotmarks.h"
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace zv {

namespace {
// The pixels of a straight run from a to b, each step one pixel along the longer way.
void addRun(std::vector<QPoint>& out, QPoint a, QPoint b) {
    const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps ? double(i) / steps : 0.0;
        out.emplace_back(int(std::lround(a.x() + t * (b.x() - a.x()))), int(std::lround(a.y() + t * (b.y() - a.y()))));
    }
}

void addOutline(std::vector<QPoint>& out, std::initializer_list<QPoint> corners) {
    const QPoint* p = corners.begin();
    for (size_t i = 0; i < corners.size(); ++i) addRun(out, p[i], p[(i + 1) % corners.size()]);
}
} // namespace

std::vector<QPoint> markPixels(MarkShape shape, int reach) {
    const int r = std::max(1, reach);
    std::vector<QPoint> out;
    switch (shape) {
    case MarkShape::Circle:
    case MarkShape::Disc:
        // The pixels whose centres lie within r and a fifth of the middle one's (a ring of the
        // outer ones, more than r less a half out, for the outline), round at any size.
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const double d = std::hypot(dx, dy);
                if (d <= r + 0.2 && (shape == MarkShape::Disc || d > r - 0.5)) out.emplace_back(dx, dy);
            }
        break;
    case MarkShape::Square: {
        // A pixel smaller all round: at full size its edges would run through the circle's
        // ring and the triangle's base and hide them.
        const int q = std::max(1, r - 1);
        addOutline(out, {{-q, -q}, {q, -q}, {q, q}, {-q, q}});
        break;
    }
    case MarkShape::Block:
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) out.emplace_back(dx, dy);
        break;
    case MarkShape::Triangle:
        addOutline(out, {{0, -r}, {r, r}, {-r, r}});
        break;
    case MarkShape::Plus:
        addRun(out, {-r, 0}, {r, 0});
        addRun(out, {0, -r}, {0, r});
        break;
    case MarkShape::Cross:
        addRun(out, {-r, -r}, {r, r});
        addRun(out, {-r, r}, {r, -r});
        break;
    case MarkShape::Above:
        // Rows widening downward from the tip: 1, 3, 5, ... pixels.
        for (int dy = -r; dy <= r; ++dy) {
            const int half = (dy + r) / 2;
            for (int dx = -half; dx <= half; ++dx) out.emplace_back(dx, dy);
        }
        break;
    }
    std::sort(out.begin(), out.end(), [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void drawMark(PictureBox* plot, double x, double y, MarkShape shape, const QColor& colour) {
    const QPointF px = plot->toPixel(x, y);
    if (!std::isfinite(px.x()) || !std::isfinite(px.y())) return;
    // Each pixel set at its centre, so that it lands there whatever the rounding.
    const QPointF middle(std::floor(px.x()) + 0.5, std::floor(px.y()) + 0.5);
    PictureBox::Batch batch(*plot);
    for (const QPoint& d : markPixels(shape)) {
        const QPointF at = plot->toUser(middle + QPointF(d));
        plot->point(at.x(), at.y(), colour);
    }
}

MarkSample::MarkSample(QWidget* parent, MarkShape shape, const QColor& colour)
    : QWidget(parent), m_shape(shape), m_colour(colour) {}

void MarkSample::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPoint middle(width() / 2, height() / 2);
    for (const QPoint& d : markPixels(m_shape)) p.fillRect(QRect(middle + d, QSize(1, 1)), m_colour);
}

} // namespace zv
