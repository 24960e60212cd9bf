#include "platform/plotmarks.h"
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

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

namespace {
// A mark where drawMark puts it: its middle pixel and its pixels round it, one bit each of
// the 7 by 7 square (row by row from the top left), in its colour.
struct PlacedMark {
    bool drawn = false;
    QPoint middle;
    quint64 pixels = 0;
    QRgb colour = 0;
    bool operator==(const PlacedMark&) const = default;
};
constexpr int kSide = 2 * kMarkReach + 1;
bool has(quint64 pixels, QPoint d) {
    return std::abs(d.x()) <= kMarkReach && std::abs(d.y()) <= kMarkReach &&
           (pixels >> ((d.y() + kMarkReach) * kSide + d.x() + kMarkReach) & 1u);
}
std::vector<PlacedMark> placeAll(const PictureBox* plot, const std::vector<SeriesMark>& marks) {
    std::vector<PlacedMark> out;
    out.reserve(marks.size());
    for (const SeriesMark& m : marks) {
        PlacedMark p;
        const MarkPlace place = placeMark(plot, m.x, m.y, m.shape);
        if (place.shown) {
            p = {true, place.middle, 0, m.colour.rgb()};
            for (const QPoint& d : markPixels(place.shape)) p.pixels |= quint64(1) << ((d.y() + kMarkReach) * kSide + d.x() + kMarkReach);
        }
        out.push_back(p);
    }
    return out;
}
// Whether two marks' squares meet.
bool meet(const PlacedMark& a, const PlacedMark& b) {
    return a.drawn && b.drawn && std::abs(a.middle.x() - b.middle.x()) < kSide && std::abs(a.middle.y() - b.middle.y()) < kSide;
}
// The share of mark `i` that shows in its own colour with the marks `over` drawn after it
// (a pixel of another colour covers it), less 1 where what shows spans less than 5 by 5 (it
// no longer reads as its shape, however much of it shows); a mark not drawn hides nothing
// and shows whole.
double shownUnder(const std::vector<PlacedMark>& placed, size_t i, const std::vector<size_t>& over) {
    const PlacedMark& m = placed[i];
    if (!m.drawn) return 1;
    int shown = 0, all = 0, left = kSide, right = -1, top = kSide, bottom = -1;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const QPoint d(x - kMarkReach, y - kMarkReach);
            if (!has(m.pixels, d)) continue;
            ++all;
            const QPoint at = m.middle + d;
            const bool covered = std::any_of(over.begin(), over.end(), [&](size_t j) {
                return placed[j].colour != m.colour && has(placed[j].pixels, at - placed[j].middle);
            });
            if (covered) continue;
            ++shown;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    const double share = double(shown) / double(all);
    return right - left < 4 || bottom - top < 4 ? share - 1 : share;
}
// The marks among `among` whose squares meet mark i's, other than i.
std::vector<size_t> meeting(const std::vector<PlacedMark>& placed, size_t i, const std::vector<size_t>& among) {
    std::vector<size_t> out;
    for (size_t j : among)
        if (j != i && meet(placed[i], placed[j])) out.push_back(j);
    return out;
}
} // namespace

double leastShown(const PictureBox* plot, const std::vector<SeriesMark>& marks, const std::vector<size_t>& order) {
    const std::vector<PlacedMark> placed = placeAll(plot, marks);
    double least = 1;
    for (size_t k = 0; k < order.size(); ++k) {
        const std::vector<size_t> later(order.begin() + std::ptrdiff_t(k) + 1, order.end());
        least = std::min(least, shownUnder(placed, order[k], meeting(placed, order[k], later)));
    }
    return std::max(0.0, least);
}

void drawMarksInSight(PictureBox* plot, const std::vector<SeriesMark>& marks) {
    const std::vector<PlacedMark> placed = placeAll(plot, marks);
    // Marks alike (one series' point drawn again) stand together: one to order, all drawn.
    std::vector<size_t> left;
    std::vector<std::vector<size_t>> alike(marks.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto same = std::find_if(left.begin(), left.end(), [&](size_t j) { return placed[j] == placed[i]; });
        if (same == left.end()) left.push_back(i), alike[i].push_back(i);
        else alike[*same].push_back(i);
    }
    // The bottom first: of the marks left, the one that shows most with all the others left
    // drawn over it. Taking one that shows enough never stops the rest from showing as much,
    // so the least share this leaves is the best any order gives. A mark's share changes
    // only when a mark meeting it is taken.
    std::vector<double> shown(placed.size(), 0);
    for (size_t i : left) shown[i] = shownUnder(placed, i, meeting(placed, i, left));
    // Of marks that show alike, the first by where it stands, its colour and shape, so that
    // the order depends on the marks alone.
    const auto before = [&](size_t a, size_t b) {
        const PlacedMark &p = placed[a], &q = placed[b];
        return std::tuple(p.middle.y(), p.middle.x(), p.colour, p.pixels) < std::tuple(q.middle.y(), q.middle.x(), q.colour, q.pixels);
    };
    std::vector<size_t> order;
    order.reserve(marks.size());
    while (!left.empty()) {
        const auto best = std::max_element(left.begin(), left.end(), [&](size_t a, size_t b) {
            return shown[a] != shown[b] ? shown[a] < shown[b] : before(b, a);
        });
        const size_t taken = *best;
        left.erase(best);
        for (size_t i : alike[taken]) order.push_back(i);
        for (size_t j : meeting(placed, taken, left)) shown[j] = shownUnder(placed, j, meeting(placed, j, left));
    }
    for (size_t i : order) drawMark(plot, marks[i].x, marks[i].y, marks[i].shape, marks[i].colour);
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
