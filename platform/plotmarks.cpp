#include "platform/plotmarks.h"
#include "core/segmentclip.h"
#include <QPainter>
#include <algorithm>
#include <array>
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

namespace {
// placeMark for the point the plot draws at drawing pixel `px`, on a drawing of `width` by
// `height` pixels.
MarkPlace placeAt(QPointF px, int width, int height, MarkShape shape) {
    if (std::isnan(px.x()) || std::isnan(px.y())) return {};
    constexpr int r = kMarkReach;
    // The pixel the plot draws the point in, as a one-pixel line there fills it; a position
    // beyond any int is as far beyond the edge as one a pixel out.
    const auto cell = [](double v, int size) {
        return static_cast<int>(std::clamp(std::floor(v + 1e-9), -1.0, double(size)));
    };
    const int column = cell(px.x(), width), row = cell(px.y(), height);
    // Kept whole inside the drawing with a clear pixel to the frame (a drawing narrower than
    // that keeps its middle).
    const auto inside = [](int v, int size) { return size > 2 * r + 2 ? std::clamp(v, r + 1, size - 2 - r) : size / 2; };
    // Top, bottom, left, right: whether the point lies beyond that edge, and how far.
    const bool out[4] = {row < 0, row >= height, column < 0, column >= width};
    const double beyond[4] = {-px.y(), px.y() - height, -px.x(), px.x() - width};
    int furthest = -1;
    for (int i = 0; i < 4; ++i)
        if (out[i] && (furthest < 0 || beyond[i] > beyond[furthest])) furthest = i;
    switch (furthest) {
    case -1: return {true, QPoint(inside(column, width), inside(row, height)), shape};
    case 0: return {true, QPoint(inside(column, width), inside(0, height)), MarkShape::Above};
    case 1: return {true, QPoint(inside(column, width), inside(height, height)), MarkShape::Below};
    case 2: return {true, QPoint(inside(0, width), inside(row, height)), MarkShape::Left};
    default: return {true, QPoint(inside(width, width), inside(row, height)), MarkShape::Right};
    }
}
} // namespace

MarkPlace placeMark(const PictureBox* plot, double x, double y, MarkShape shape) {
    const QPointF px = plot->toPixel(x, y);
    return placeAt(px, plot->innerWidth(), plot->innerHeight(), shape);
}

bool marksOverlap(const MarkPlace& a, const MarkPlace& b) {
    if (!a.shown || !b.shown) return false;
    const QPoint apart = b.middle - a.middle;
    if (std::abs(apart.x()) > 2 * kMarkReach || std::abs(apart.y()) > 2 * kMarkReach) return false;
    const std::vector<QPoint> mine = markPixels(a.shape), theirs = markPixels(b.shape);
    return std::any_of(theirs.begin(), theirs.end(), [&](QPoint d) {
        return std::binary_search(mine.begin(), mine.end(), d + apart,
                                  [](QPoint p, QPoint q) { return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x(); });
    });
}

namespace {
void drawPlacedMark(PictureBox* plot, double x, double y, const MarkPlace& place, const QColor& colour, bool alone) {
    std::vector<QPoint> cells = markPixels(place.shape);
    for (QPoint& c : cells) c += place.middle;
    plot->fillCells(cells, colour);
    plot->notePlottedMark({x, y, place.middle, place.shape, colour, alone});
}
} // namespace

void drawMark(PictureBox* plot, double x, double y, MarkShape shape, const QColor& colour) {
    const MarkPlace place = placeMark(plot, x, y, shape);
    if (place.shown) drawPlacedMark(plot, x, y, place, colour, false);
}

namespace {
// Whether a mark of the series of `place` and `colour` (its shape, or for a point beyond the
// scale any edge triangle of its colour) stands less than `apart` pixels from it, across and up.
bool seriesMarkWithin(const PictureBox* plot, const MarkPlace& place, const QColor& colour, int apart) {
    return std::any_of(plot->plottedMarks().begin(), plot->plottedMarks().end(), [&](const PictureBox::PlottedMark& m) {
        const bool series = m.colour.rgb() == colour.rgb() &&
                            (isEdgeTriangle(place.shape) ? isEdgeTriangle(m.shape) : m.shape == place.shape);
        const QPoint d = m.middle - place.middle;
        return series && std::max(std::abs(d.x()), std::abs(d.y())) < apart;
    });
}
} // namespace

bool drawLoneMark(PictureBox* plot, double x, double y, MarkShape shape, const QColor& colour) {
    const MarkPlace place = placeMark(plot, x, y, shape);
    if (!place.shown || seriesMarkWithin(plot, place, colour, 1)) return false;
    drawPlacedMark(plot, x, y, place, colour, true);
    return true;
}

bool drawMarkApart(PictureBox* plot, double x, double y, MarkShape shape, const QColor& colour) {
    const MarkPlace place = placeMark(plot, x, y, shape);
    if (!place.shown || seriesMarkWithin(plot, place, colour, kMarkSpacing)) return false;
    drawPlacedMark(plot, x, y, place, colour, false);
    return true;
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
// The mark's pixels as bits of the 7 by 7 square, worked out once a shape (the ten of
// MarkShape, Disc to Right).
quint64 maskOf(MarkShape shape) {
    static const std::array<quint64, 10> masks = [] {
        std::array<quint64, 10> out{};
        for (int s = 0; s < 10; ++s)
            for (const QPoint& d : markPixels(MarkShape(s))) out[size_t(s)] |= quint64(1) << ((d.y() + kMarkReach) * kSide + d.x() + kMarkReach);
        return out;
    }();
    return masks[std::clamp(size_t(shape), size_t(0), masks.size() - 1)];
}
std::vector<PlacedMark> placeAll(const PictureBox* plot, const std::vector<SeriesMark>& marks) {
    std::vector<PlacedMark> out;
    out.reserve(marks.size());
    for (const SeriesMark& m : marks) {
        PlacedMark p;
        const MarkPlace place = placeMark(plot, m.x, m.y, m.shape);
        if (place.shown) p = {true, place.middle, maskOf(place.shape), m.colour.rgb()};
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

namespace {
// The least share any of `placed` shows drawn in `order` (0 or less for one that no longer
// reads as its shape).
double leastIn(const std::vector<PlacedMark>& placed, const std::vector<size_t>& order) {
    double least = 1;
    for (size_t k = 0; k < order.size(); ++k) {
        const std::vector<size_t> later(order.begin() + std::ptrdiff_t(k) + 1, order.end());
        least = std::min(least, shownUnder(placed, order[k], meeting(placed, order[k], later)));
    }
    return least;
}

// The order drawMarksInSight draws `placed` in (indices, first drawn first).
std::vector<size_t> orderInSight(const std::vector<PlacedMark>& placed) {
    // Marks alike (one series' point drawn again) stand together: one to order, all drawn.
    std::vector<size_t> left;
    std::vector<std::vector<size_t>> alike(placed.size());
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
    order.reserve(placed.size());
    while (!left.empty()) {
        const auto best = std::max_element(left.begin(), left.end(), [&](size_t a, size_t b) {
            return shown[a] != shown[b] ? shown[a] < shown[b] : before(b, a);
        });
        const size_t taken = *best;
        left.erase(best);
        for (size_t i : alike[taken]) order.push_back(i);
        for (size_t j : meeting(placed, taken, left)) shown[j] = shownUnder(placed, j, meeting(placed, j, left));
    }
    return order;
}
} // namespace

double leastShown(const PictureBox* plot, const std::vector<SeriesMark>& marks, const std::vector<size_t>& order) {
    return std::max(0.0, leastIn(placeAll(plot, marks), order));
}

void drawMarksInSight(PictureBox* plot, const std::vector<SeriesMark>& marks) {
    for (size_t i : orderInSight(placeAll(plot, marks))) drawMark(plot, marks[i].x, marks[i].y, marks[i].shape, marks[i].colour);
}

size_t putInOrder(std::vector<QPointF>& points, QPointF p) {
    auto at = std::lower_bound(points.begin(), points.end(), p.x(), [](const QPointF& q, double x) { return q.x() < x; });
    if (at != points.end() && at->x() == p.x()) *at = p;
    else at = points.insert(at, p);
    return size_t(at - points.begin());
}

namespace {
bool finite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// How far apart two pixels stand, across or up, whichever is more.
int apartBy(QPoint a, QPoint b) { return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())); }

// The plot's scale, read once: asking the box a point at a time costs it a look at its size.
struct DrawingScale {
    explicit DrawingScale(const PictureBox* plot)
        : origin(plot->toPixel(0, 0)), unit(plot->toPixel(1, 1) - origin), width(plot->innerWidth()), height(plot->innerHeight()) {}
    QPointF pixelOf(const QPointF& p) const { return origin + QPointF(p.x() * unit.x(), p.y() * unit.y()); }
    QPointF userOf(const QPointF& px) const { return QPointF((px.x() - origin.x()) / unit.x(), (px.y() - origin.y()) / unit.y()); }
    QPointF origin, unit;
    int width, height;
};

// Each series' line through its points, a pixel inside the frame: a line beyond the scale
// ends there, and never runs along the frame as a second frame line.
void drawLines(PictureBox* plot, const DrawingScale& scale, const std::vector<PlotSeries>& series) {
    const QRectF inside(1, 1, std::max(0, scale.width - 2) - 1e-3, std::max(0, scale.height - 2) - 1e-3);
    std::vector<QLineF> shown;
    for (const PlotSeries& s : series) {
        shown.clear();
        for (size_t i = 1; i < s.points.size(); ++i) {
            QPointF a = scale.pixelOf(s.points[i - 1]), b = scale.pixelOf(s.points[i]);
            if (!finite(a) || !finite(b) || !clipSegment(inside, a, b)) continue;
            shown.emplace_back(scale.userOf(a), scale.userOf(b));
        }
        plot->lines(shown, s.colour);
    }
}

// Which series a mark is of: its colour and shape, an edge triangle standing for a point of
// any shape of its colour.
struct SeriesKey {
    QRgb colour = 0;
    int shape = -1;  // -1: an edge triangle
    static SeriesKey of(const QColor& colour, MarkShape shape) {
        return {colour.rgb(), isEdgeTriangle(shape) ? -1 : int(shape)};
    }
    bool sameAs(const SeriesKey& o) const { return colour == o.colour && (shape == o.shape || shape < 0 || o.shape < 0); }
};

// The marks drawSeries chooses for its series, step by step: where each point's mark would
// stand, the marks taken so far (of every series, to keep each in sight of the others and no
// place crowded; of each series, to keep its own apart; its edge triangles by its colour), and
// which of them must stay.
class SeriesMarks {
public:
    SeriesMarks(const PictureBox* plot, const DrawingScale& scale, const std::vector<PlotSeries>& series);
    void markEdgeHints();
    void markNamedFirst();
    void markLineEnds();
    void markInTurns();
    void markEveryLine();
    void dropHidden();
    void draw(PictureBox* plot) const;

private:
    // What a mark asks of the marks round it, beside standing a spacing from its own:
    // Uncrowded: that no place carries marks of more than kSeriesAtOnePlace series (the point
    //   just added shows where that holds, whatever it hides);
    // InSight: that too, and that it and every mark it meets of the other series stay in sight;
    // Turn: that too, and that every mark of another series it meets stands at its place.
    enum class Room { Uncrowded, InSight, Turn };
    bool mark(size_t k, size_t i, Room room);
    bool markNear(size_t k, size_t i, Room room);
    bool inSight(const PlacedMark& candidate) const;
    bool atItsPlace(const PlacedMark& candidate) const;
    int seriesAt(QPoint at, const SeriesKey& own, const PlacedMark* extra = nullptr, const SeriesKey* extraKey = nullptr) const;
    bool crowds(const PlacedMark& candidate, const SeriesKey& key) const;
    bool ownWithin(size_t k, size_t i, int reach) const;
    PlacedMark placed(size_t k, size_t i) const {
        return PlacedMark{true, m_places[k][i].middle, maskOf(m_places[k][i].shape), m_series[k].colour.rgb()};
    }
    SeriesKey keyOf(size_t k, size_t i) const { return SeriesKey::of(m_series[k].colour, m_places[k][i].shape); }
    int spacingOf(size_t k) const { return std::max(kMarkSpacing, m_series[k].spacing); }
    bool candidate(size_t k, size_t i) const { return i < m_candidates[k].size() && m_candidates[k][i]; }
    void take(size_t k, size_t i, bool fixed);
    void drop(size_t j);

    const std::vector<PlotSeries>& m_series;
    std::vector<std::vector<MarkPlace>> m_places;
    std::vector<std::vector<bool>> m_candidates;  // the points that may carry a mark
    // The marks taken, each with its point, its series, whether it must stay (an edge
    // triangle, a point named first, a mark the plot showed already) and whether the plot
    // shows it already.
    std::vector<PlacedMark> m_taken;
    std::vector<SeriesMark> m_marks;
    std::vector<SeriesKey> m_keys;
    std::vector<bool> m_fixed, m_shown;
    bool m_naming = false;  // marking the points named first
};

SeriesMarks::SeriesMarks(const PictureBox* plot, const DrawingScale& scale, const std::vector<PlotSeries>& series)
    : m_series(series), m_places(series.size()), m_candidates(series.size()) {
    for (size_t k = 0; k < series.size(); ++k) {
        for (const QPointF& p : series[k].points) m_places[k].push_back(placeAt(scale.pixelOf(p), scale.width, scale.height, series[k].shape));
        m_candidates[k].assign(m_places[k].size(), series[k].markOnly.empty());
        for (size_t i : series[k].markOnly)
            if (i < m_candidates[k].size()) m_candidates[k][i] = true;
    }
    // The marks the plot shows already (a window adding a series to those it drew) stand:
    // the new marks keep apart from them as from their own, and in sight of them.
    for (const PictureBox::PlottedMark& m : plot->plottedMarks()) {
        m_taken.push_back({true, m.middle, maskOf(m.shape), m.colour.rgb()});
        m_marks.push_back({m.x, m.y, m.shape, m.colour});
        m_keys.push_back(SeriesKey::of(m.colour, m.shape));
        m_fixed.push_back(true);
        m_shown.push_back(true);
    }
}

void SeriesMarks::take(size_t k, size_t i, bool fixed) {
    m_taken.push_back(placed(k, i));
    m_marks.push_back({m_series[k].points[i].x(), m_series[k].points[i].y(), m_series[k].shape, m_series[k].colour});
    m_keys.push_back(keyOf(k, i));
    m_fixed.push_back(fixed);
    m_shown.push_back(false);
}

void SeriesMarks::drop(size_t j) {
    const auto at = std::ptrdiff_t(j);
    m_taken.erase(m_taken.begin() + at);
    m_marks.erase(m_marks.begin() + at);
    m_keys.erase(m_keys.begin() + at);
    m_fixed.erase(m_fixed.begin() + at);
    m_shown.erase(m_shown.begin() + at);
}

// Whether a mark of series k stands within `reach` of point i, across or up: a point on the
// very pixel of one is marked by it already. Along a line the mark that stands near is most
// often the one its series took last: the marks are looked at from the latest back.
bool SeriesMarks::ownWithin(size_t k, size_t i, int reach) const {
    const SeriesKey key = keyOf(k, i);
    for (size_t j = m_taken.size(); j-- > 0;)
        if (m_keys[j].colour == key.colour && m_keys[j].shape == key.shape && apartBy(m_taken[j].middle, m_places[k][i].middle) < reach)
            return true;
    return false;
}

// Whether a mark there leaves it and every mark it meets of the other series as much in sight
// as they were (three fifths, or what they kept already where less).
bool SeriesMarks::inSight(const PlacedMark& candidate) const {
    std::vector<PlacedMark> cluster;
    bool others = false;
    for (const PlacedMark& t : m_taken)
        if (meet(t, candidate)) cluster.push_back(t), others |= t.colour != candidate.colour;
    if (!others) return true;
    const double before = leastIn(cluster, orderInSight(cluster));
    cluster.push_back(candidate);
    return leastIn(cluster, orderInSight(cluster)) >= std::min(kMarkInSight, before);
}

// Whether every mark of another series that a mark there meets stands at its place (within
// kPlaceReach): lines that run together then mark one place together or take turns, and
// never stand a few pixels off each other's marks.
bool SeriesMarks::atItsPlace(const PlacedMark& candidate) const {
    return std::all_of(m_taken.begin(), m_taken.end(), [&](const PlacedMark& t) {
        return t.colour == candidate.colour || !meet(t, candidate) || apartBy(t.middle, candidate.middle) <= kPlaceReach;
    });
}

// How many series have a mark at the place `at` (within kPlaceReach), counting own's, among
// the marks taken and `extra`.
int SeriesMarks::seriesAt(QPoint at, const SeriesKey& own, const PlacedMark* extra, const SeriesKey* extraKey) const {
    std::vector<SeriesKey> series = {own};
    const auto count = [&](const SeriesKey& s) {
        if (std::none_of(series.begin(), series.end(), [&](const SeriesKey& o) { return o.sameAs(s); })) series.push_back(s);
    };
    for (size_t j = 0; j < m_taken.size(); ++j)
        if (apartBy(m_taken[j].middle, at) <= kPlaceReach) count(m_keys[j]);
    if (extra && apartBy(extra->middle, at) <= kPlaceReach) count(*extraKey);
    return int(series.size());
}

// Whether a mark there would bring the marks of more than kSeriesAtOnePlace series to its
// place or to the place of a mark beside it.
bool SeriesMarks::crowds(const PlacedMark& candidate, const SeriesKey& key) const {
    if (seriesAt(candidate.middle, key) > kSeriesAtOnePlace) return true;
    for (size_t j = 0; j < m_taken.size(); ++j)
        if (apartBy(m_taken[j].middle, candidate.middle) <= kPlaceReach &&
            seriesAt(m_taken[j].middle, m_keys[j], &candidate, &key) > kSeriesAtOnePlace)
            return true;
    return false;
}

// Marks point i of series k if it lies on the plot, stands a spacing from its series' other
// marks and has the room asked for.
bool SeriesMarks::mark(size_t k, size_t i, Room room) {
    if (i >= m_places[k].size() || !m_places[k][i].shown || isEdgeTriangle(m_places[k][i].shape)) return false;
    if (ownWithin(k, i, spacingOf(k))) return false;
    const PlacedMark p = placed(k, i);
    if (room == Room::Turn && !atItsPlace(p)) return false;
    if (crowds(p, keyOf(k, i)) || (room != Room::Uncrowded && !inSight(p))) return false;
    take(k, i, m_naming);
    return true;
}

// Each run of points beyond the scale: a triangle at its first point and its last, which the
// marks then keep in sight, unless the last would touch the first: one hint where a line
// leaves the plot and one where it comes back or ends, never a comb. Where another series'
// triangle stands there already (two lines leaving the plot together), it moves into its run,
// a mark or two at the most, to where both show; where none does (both runs a point long),
// the line leaving the plot is all that shows of it.
void SeriesMarks::markEdgeHints() {
    for (size_t k = 0; k < m_series.size(); ++k) {
        const std::vector<MarkPlace>& at = m_places[k];
        const auto beyond = [&](size_t i) { return at[i].shown && isEdgeTriangle(at[i].shape); };
        // Whether a triangle of its colour stands within a spacing: the one where the run
        // left, or another run's.
        const auto hinted = [&](size_t j) {
            for (size_t t = 0; t < m_taken.size(); ++t)
                if (m_keys[t].colour == m_series[k].colour.rgb() && m_keys[t].shape < 0 && apartBy(m_taken[t].middle, at[j].middle) < kMarkSpacing)
                    return true;
            return false;
        };
        for (size_t i = 0; i < at.size();) {
            if (!beyond(i)) {
                ++i;
                continue;
            }
            size_t last = i;
            while (last + 1 < at.size() && beyond(last + 1)) ++last;
            for (const bool leaving : {true, false}) {
                const size_t end = leaving ? i : last;
                for (size_t j = end; j >= i && j <= last; j = leaving ? j + 1 : j - 1) {
                    if (apartBy(at[j].middle, at[end].middle) > 2 * kMarkSpacing) break;
                    const PlacedMark p = placed(k, j);
                    if (!crowds(p, keyOf(k, j)) && inSight(p)) {
                        if (!hinted(j)) take(k, j, true);
                        break;
                    }
                    if (j == 0) break;
                }
            }
            i = last + 1;
        }
    }
}

// Marks point i of series k where it stands, or else at the nearest point of its line within
// a mark's spacing, with the room asked for.
bool SeriesMarks::markNear(size_t k, size_t i, Room room) {
    const std::vector<MarkPlace>& at = m_places[k];
    bool done = mark(k, i, room);
    for (size_t step = 1; !done && step < at.size(); ++step) {
        bool near = false;
        for (const size_t j : {i - step, i + step}) {
            if (j >= at.size() || !at[j].shown || apartBy(at[j].middle, at[i].middle) >= kMarkSpacing) continue;
            near = true;
            if (!done) done = mark(k, j, room);
        }
        if (!near && step > size_t(kMarkSpacing)) break;
    }
    return done;
}

// The points named first (the one the student just added): each marked where it stands, or,
// where that would hide another series' mark or crowd its place, at the nearest point of its
// line within a mark's spacing where it does neither. Where none does, it shows where it stands
// all the same, or else at the nearest point of its line within that spacing, whatever it
// hides, but never where it crowds a place: lines whose latest points coincide (every solute's
// first addition) would each bring their mark there, and four or five marks at one place make
// one blot of colours in which none reads. Where even that leaves no room, its line is left to
// the steps after. They stay.
void SeriesMarks::markNamedFirst() {
    m_naming = true;
    for (size_t k = 0; k < m_series.size(); ++k)
        for (size_t i : m_series[k].markFirst)
            if (i < m_places[k].size() && m_places[k][i].shown && !markNear(k, i, Room::InSight)) markNear(k, i, Room::Uncrowded);
    m_naming = false;
}

// Each line's last point (where a run stops, or the latest value of a bar swept upward).
void SeriesMarks::markLineEnds() {
    for (size_t k = 0; k < m_series.size(); ++k) {
        const size_t n = m_places[k].size();
        if (n > 0 && candidate(k, n - 1)) mark(k, n - 1, Room::InSight);
    }
}

// The other points from each line's start, the series taking one mark each in turn, so that
// lines that run together share their places along them: each mark where it meets no mark of
// another series, or only marks standing at its very place (no more than kSeriesAtOnePlace
// series there). Taken one series after another, the first would mark every place of a line
// that others run along, and leave them nowhere to stand.
void SeriesMarks::markInTurns() {
    std::vector<std::vector<size_t>> order(m_series.size());
    for (size_t k = 0; k < m_series.size(); ++k) {
        if (!m_series[k].markOnly.empty()) order[k] = m_series[k].markOnly;
        else
            for (size_t i = 0; i < m_places[k].size(); ++i) order[k].push_back(i);
    }
    std::vector<size_t> next(m_series.size(), 0);
    for (bool left = true; left;) {
        left = false;
        for (size_t k = 0; k < m_series.size(); ++k) {
            while (next[k] < order[k].size() && !mark(k, order[k][next[k]], Room::Turn)) ++next[k];
            if (next[k] < order[k].size()) ++next[k], left = true;
        }
    }
}

// A line the turns left without a mark (a short line beside another's marks, where every
// point of it met one off its place) shows one all the same, where it keeps the marks it meets
// in sight: from its last point back, the first that does. A student finds each line by its
// mark.
void SeriesMarks::markEveryLine() {
    for (size_t k = 0; k < m_series.size(); ++k) {
        const bool marked = std::any_of(m_keys.begin(), m_keys.end(), [&](const SeriesKey& key) {
            return key.colour == m_series[k].colour.rgb() && (key.shape < 0 || key.shape == int(m_series[k].shape));
        });
        for (size_t i = m_places[k].size(); !marked && i-- > 0;)
            if (candidate(k, i) && mark(k, i, Room::InSight)) break;
    }
}

// Each mark was taken where it kept the marks round it in sight (a point named first where it
// could) and its place uncrowded; drawn all together in one order, a mark may still lose more
// to a chain of others. While that is so, the latest mark taken that need not stay goes, among
// the hidden one and those it meets. No place needs a mark to go: every mark, the named ones
// too, was taken only where it crowds none.
void SeriesMarks::dropHidden() {
    for (;;) {
        const std::vector<size_t> order = orderInSight(m_taken);
        std::vector<std::pair<double, size_t>> hidden;
        for (size_t k = 0; k < order.size(); ++k) {
            const std::vector<size_t> later(order.begin() + std::ptrdiff_t(k) + 1, order.end());
            const double share = shownUnder(m_taken, order[k], meeting(m_taken, order[k], later));
            if (share < kMarkInSight) hidden.emplace_back(share, order[k]);
        }
        std::sort(hidden.begin(), hidden.end());
        size_t drop = m_taken.size();
        const auto latestOf = [&](const std::vector<size_t>& among) {
            for (size_t j : among)
                if (!m_fixed[j] && (drop == m_taken.size() || j > drop)) drop = j;
            return drop != m_taken.size();
        };
        bool found = false;
        for (size_t h = 0; !found && h < hidden.size(); ++h) {
            std::vector<size_t> near = meeting(m_taken, hidden[h].second, order);
            near.push_back(hidden[h].second);
            found = latestOf(near);
        }
        if (!found) return;
        this->drop(drop);
    }
}

// The new marks in the order that keeps each most in sight (drawMarksInSight's).
void SeriesMarks::draw(PictureBox* plot) const {
    for (size_t i : orderInSight(m_taken))
        if (!m_shown[i]) drawMark(plot, m_marks[i].x, m_marks[i].y, m_marks[i].shape, m_marks[i].colour);
}
} // namespace

void drawSeries(PictureBox* plot, const std::vector<PlotSeries>& series) {
    PictureBox::Batch batch(*plot);
    const DrawingScale scale(plot);
    // Every line before any mark, so that no line runs across a mark.
    drawLines(plot, scale, series);
    SeriesMarks marks(plot, scale, series);
    // The marks that matter first: the hints where a line leaves the plot and where it comes
    // back or ends (the student reads that much of it nowhere else), and the points named,
    // where the student looks for the point just added.
    marks.markEdgeHints();
    marks.markNamedFirst();
    // Then the lines' ends, the other points in turns, and a mark for a line left without.
    marks.markLineEnds();
    marks.markInTurns();
    marks.markEveryLine();
    marks.dropHidden();
    marks.draw(plot);
}

MarkSample::MarkSample(QWidget* parent, MarkShape shape, const QColor& colour)
    : QWidget(parent), m_shape(shape), m_colour(colour) {}

void MarkSample::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPoint middle(width() / 2, height() / 2);
    for (const QPoint& d : markPixels(m_shape)) p.fillRect(QRect(middle + d, QSize(1, 1)), m_colour);
}

UnitsPerPixel scaleWithRoom(PictureBox* plot, double left, double top, double right, double bottom,
                            const PlotRoom& room) {
    const QRect inside = plot->contentsRect();
    const double perPixelX = (right - left) / std::max(1.0, inside.width() - room.left - room.right);
    const double perPixelY = (top - bottom) / std::max(1.0, inside.height() - room.top - room.bottom);
    plot->setScale(left - room.left * perPixelX, top + room.top * perPixelY, right + room.right * perPixelX,
                   bottom - room.bottom * perPixelY);
    return {perPixelX, perPixelY};
}

} // namespace zv
