#include "plotter/model/axes.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace quindo {

namespace {
// Three allowances for noise, each sized to what it absorbs, so that they differ:
// A tick past hi by this part of a tick still counts: it holds only the rounding of a double
// sum of decimal steps (0.1 + 0.1 + 0.1 > 0.3 by 6e-17), and stays a tenth of the label
// tolerance, so that a last tick set onto hi moves far less than a label may read off.
constexpr double kTickSlack = 1e-7;
// A label may read this part of its tick or of the spacing off its tick: it must hold the
// noise of limits formed in single precision (4.8999998 for 4.9, 4e-8 of it), with room, and
// stays far below the spacing between two ticks.
constexpr double kLabelTolerance = 1e-6;
// The cut rule lifts a value by a millionth (times 1000001, then over 1000000, in that order)
// before it cuts its text, so that a value the noise put just under its digits (4.8999998)
// cuts to them and not a digit lower: a fixed part of the rule, not a measure of the noise.
constexpr double kCutLiftTimes = 1000001.0, kCutLiftOver = 1000000.0;

// A limit formed in single precision that would leave the single range keeps its
// double value, so that no box ever shows an infinity.
QString singleText(double v) {
    float f = static_cast<float>(v);
    return std::isfinite(f) ? zv::plainText(f) : zv::plainText(v);
}
} // namespace

Extremes dataExtremes(const Column& x, const Column& y, int n) {
    Extremes e;
    e.minX = e.maxX = x[1];
    e.minY = e.maxY = y[1];
    for (int k = 2; k <= n && k <= kMaxPoints; ++k) {
        if (x[k] < e.minX) e.minX = x[k];
        else if (x[k] > e.maxX) e.maxX = x[k];
        if (y[k] < e.minY) e.minY = y[k];
        else if (y[k] > e.maxY) e.maxY = y[k];
    }
    return e;
}

std::optional<double> ladderTick(float r) {
    struct Row { double lo, hi; bool loIn, hiIn; double tick; };
    static const Row rows[] = {
        {4000, 10000, false, true, 1000}, {2000, 4000, false, true, 500}, {1000, 2000, false, true, 200},
        {400, 1000, false, true, 100},    {200, 400, false, true, 50},    {100, 200, false, true, 20},
        {40, 100, false, true, 10},       {20, 40, false, true, 5},       {10, 20, true, true, 2},
        {4, 10, false, false, 1},         {2, 4, false, true, 0.5},       {1, 2, false, true, 0.2},
        {0.4, 1, false, true, 0.1},       {0.2, 0.4, false, true, 0.05},  {0.1, 0.2, false, true, 0.02},
        {0.04, 0.1, false, true, 0.01},   {0.02, 0.04, false, true, 0.005}, {0.01, 0.02, false, true, 0.002},
        {0.004, 0.01, true, true, 0.001},
    };
    if (!std::isfinite(r)) return std::nullopt;
    for (const Row& row : rows) {
        const float lo = static_cast<float>(row.lo), hi = static_cast<float>(row.hi);
        bool above = row.loIn ? r >= lo : r > lo;
        bool below = row.hiIn ? r <= hi : r < hi;
        if (above && below) return row.tick;
    }
    return std::nullopt;
}

std::array<QString, 4> extremeTexts(const Extremes& e) {
    auto par = [](float v) { return QStringLiteral("(") + zv::plainText(v) + QStringLiteral(")"); };
    return {par(e.minX), par(e.maxX), par(e.minY), par(e.maxY)};
}

AutoAxes autoAxes(const Column& x, const Column& y, int n) {
    const Extremes e = dataExtremes(x, y, n);
    AutoAxes out;
    out.extreme = extremeTexts(e);

    // x: single precision when the tick is a whole number, else double, so that the
    // limits can show every digit of a single-precision datum.
    {
        const float rx = e.maxX - e.minX;
        const double rxd = std::isfinite(rx) ? double(rx) : double(e.maxX) - double(e.minX);
        std::optional<double> lt = ladderTick(rx);
        double sx = lt ? *lt : (rxd + 1.0) / 10.0;
        const bool whole = std::isfinite(rx) && std::isfinite(sx) && sx == std::floor(sx);
        double xmin, xmax;
        QString tickText;
        if (whole) {
            const float sxf = lt ? static_cast<float>(*lt) : (rx + 1.0f) / 10.0f;
            xmin = double(e.minX - sxf);
            xmax = double(e.maxX + sxf);
            if (!std::isfinite(xmin)) xmin = double(e.minX) - double(sxf);
            if (!std::isfinite(xmax)) xmax = double(e.maxX) + double(sxf);
            tickText = singleText(double(sxf));
        } else {
            xmin = double(e.minX) - sx;
            xmax = double(e.maxX) + sx;
            tickText = zv::plainText(sx);
        }
        if (e.minX > 0 && rxd > 0.7 * double(e.maxX)) xmin = 0;
        if (e.maxX < 0) xmax = 0;
        if (rxd < 0.001 || rxd > 10000) tickText = QStringLiteral("0");
        out.box[0] = whole ? singleText(xmin) : zv::plainText(xmin);
        out.box[1] = whole ? singleText(xmax) : zv::plainText(xmax);
        out.box[4] = tickText;
    }
    // y: single precision throughout.
    {
        const float ry = e.maxY - e.minY;
        const double ryd = std::isfinite(ry) ? double(ry) : double(e.maxY) - double(e.minY);
        std::optional<double> lt = ladderTick(ry);
        float sy = lt ? static_cast<float>(*lt) : (ry + 1.0f) / 10.0f;
        double ymin = double(e.minY - sy), ymax = double(e.maxY + sy);
        if (!std::isfinite(sy) || !std::isfinite(ymin) || !std::isfinite(ymax)) {
            // The range itself leaves single precision: form the limits in double.
            const double syd = std::isfinite(sy) ? double(sy) : (ryd + 1.0) / 10.0;
            ymin = double(e.minY) - syd;
            ymax = double(e.maxY) + syd;
        }
        if (e.minY > 0 && ryd > 0.7 * double(e.maxY)) ymin = 0;
        if (e.maxY < 0) ymax = 0;
        out.box[2] = singleText(ymin);
        out.box[3] = singleText(ymax);
        out.box[5] = (ryd < 0.001 || ryd > 10000) ? QStringLiteral("0") : singleText(double(sy));
    }
    return out;
}

Ticks tickValues(double lo, double hi, double tick, int maxTicks) {
    Ticks t;
    if (!(tick > 0) || !std::isfinite(tick) || !std::isfinite(lo) || !std::isfinite(hi) || lo > hi) return t;
    const double slack = tick * kTickSlack;
    const double count = std::floor((hi - lo + slack) / tick) + 1;
    if (!std::isfinite(count) || count > maxTicks) {
        t.tooMany = true;
        return t;
    }
    for (int k = 0; k < static_cast<int>(count) + 1; ++k) {
        double v = lo + k * tick;
        if (v > hi + slack) break;
        if (v > hi) v = hi;
        t.values.push_back(v);
    }
    return t;
}

QString trimmedText(double v) {
    QString s = zv::numText(v);
    if (s.startsWith(' ')) s.remove(0, 1);
    return s;
}

namespace {
int decimalsOf(const QString& s) {
    int dot = s.indexOf('.');
    return dot < 0 ? 0 : s.size() - dot - 1;
}

// A number text as its digits and its exponent from the "E" on (empty when it has none):
// the digits are cut, the exponent is always kept, so that a cut never changes the power.
std::pair<QString, QString> digitsAndExponent(const QString& s) {
    const int e = s.indexOf('E');
    if (e < 0) return {s, QString()};
    return {s.left(e), s.mid(e)};
}
} // namespace

TickLabeler::TickLabeler(double lo, double hi, int& precision) {
    const double big = std::fabs(lo) > hi ? std::fabs(lo) : hi;
    if (precision == -1) precision = big >= 1000 ? 4 : big >= 100 ? 3 : 2;
    const auto [text, exponent] = digitsAndExponent(trimmedText(big * kCutLiftTimes / kCutLiftOver));
    m_width = precision;
    m_ref = zv::cut(text, precision);
    if (m_ref.contains('.')) {
        m_width = precision + 1;
        m_ref = zv::cut(text, m_width);
        m_decimals = decimalsOf(m_ref);
    }
    if (!m_ref.isEmpty()) m_ref += exponent;
}

QString TickLabeler::label(double t) const {
    double v = t * kCutLiftTimes / kCutLiftOver;
    if (std::fabs(v) < 1e-10) v = 0;
    const auto [digits, exponent] = digitsAndExponent(trimmedText(v));
    QString L = zv::cut(digits, v >= 0 ? m_width : m_width + 1);
    if (L.isEmpty()) return L;
    const int d = decimalsOf(L);
    if (d > m_decimals && zv::leadingNumber(L) != 0) L.chop(d - m_decimals);
    if (L.endsWith('.')) L.chop(1);
    if (L.startsWith('.')) L.prepend('0');
    else if (L.startsWith(QLatin1String("-."))) L = QStringLiteral("-0") + L.mid(1);
    if (std::fabs(zv::leadingNumber(L + exponent)) > zv::leadingNumber(m_ref)) L.chop(1);
    // A small negative tick cut to its written places reads as zero: never "-0.0".
    if (L.startsWith('-') && zv::leadingNumber(L) == 0) L.remove(0, 1);
    return L.isEmpty() || zv::leadingNumber(L) == 0 ? L : L + exponent;
}

namespace {
// Most places after the point an automatic label is written to; a tick that needs more
// (1E-12 apart) is written as its number text.
constexpr int kMaxPlaces = 10;

// How far a label may read from its tick and still name it: kLabelTolerance of the tick or
// of the spacing, whichever is larger.
double tolerance(double t, double spacing) { return kLabelTolerance * std::max(std::fabs(t), std::fabs(spacing)); }

bool readsValue(const QString& L, double t, double spacing) {
    return std::fabs(zv::leadingNumber(L) - t) <= tolerance(t, spacing);
}

// Places after the point that write v to within `within`, or -1 when more than kMaxPlaces
// would be needed.
int placesToWrite(double v, double within) {
    for (int d = 0; d <= kMaxPlaces; ++d) {
        const double scale = std::pow(10.0, d);
        if (std::fabs(std::round(v * scale) / scale - v) <= within) return d;
    }
    return -1;
}

// The cut labels stand while each reads its tick's value and no two read alike; a label
// with an exponent is replaced too, as the cut of an exponent text is no label to keep.
bool cutLabelsStand(const std::vector<QString>& labels, const std::vector<double>& ticks, double spacing) {
    std::set<QString> seen;
    for (size_t k = 0; k < ticks.size(); ++k) {
        const QString& L = labels[k];
        if (L.isEmpty() || L.contains('E') || !seen.insert(L).second || !readsValue(L, ticks[k], spacing)) return false;
    }
    return true;
}

// The number texts of the ticks (exponent form from ten million on and below 1E-4): in
// single precision, as the points are, where each names its tick and no two read alike,
// else in double. A tick that is zero but for the noise of its sum reads 0.
std::vector<QString> numberTexts(const std::vector<double>& ticks, double spacing) {
    std::vector<double> values = ticks;
    for (double& t : values)
        if (std::fabs(t) <= tolerance(0, spacing)) t = 0;
    std::vector<QString> out;
    std::set<QString> distinct;
    bool named = true;
    for (size_t k = 0; k < values.size(); ++k) {
        out.push_back(zv::plainText(static_cast<float>(values[k])));
        distinct.insert(out.back());
        named = named && readsValue(out.back(), values[k], spacing);
    }
    if (!named || distinct.size() < values.size())
        for (size_t k = 0; k < values.size(); ++k) out[k] = zv::plainText(values[k]);
    return out;
}
} // namespace

std::vector<QString> axisLabels(double lo, double hi, double tick, const std::vector<double>& ticks,
                                int& precision, bool automatic) {
    TickLabeler rule(lo, hi, precision);
    std::vector<QString> out;
    out.reserve(ticks.size());
    for (double t : ticks) out.push_back(rule.label(t));
    if (!automatic || cutLabelsStand(out, ticks, tick)) return out;
    // From ten million on, a label written out runs to as many digits as the number has (22
    // for 1E+21): such an axis takes the number texts of its ticks.
    double biggest = 0;
    for (double t : ticks) biggest = std::max(biggest, std::fabs(t));
    if (biggest >= 1e7) return numberTexts(ticks, tick);
    // Else every tick in as many places as the most any tick needs (lo's and the
    // spacing's), the spacing's own judged against itself so that ticks close beside large
    // values still read apart (1000.0001 beside 1000).
    int places = placesToWrite(tick, tolerance(0, tick));
    for (size_t k = 0; k < ticks.size() && places >= 0; ++k) {
        const int need = placesToWrite(ticks[k], tolerance(ticks[k], tick));
        places = need < 0 ? -1 : std::max(places, need);
    }
    if (places < 0) return numberTexts(ticks, tick);
    const QString pattern = places == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(places, '0');
    std::set<QString> distinct;
    for (size_t k = 0; k < ticks.size(); ++k) {
        out[k] = zv::format(ticks[k], pattern);
        distinct.insert(out[k]);
    }
    // Ticks a spacing apart that the places' rounding still writes alike (a spacing next to
    // the noise of its ticks) take their number texts.
    return distinct.size() < ticks.size() ? numberTexts(ticks, tick) : out;
}

} // namespace quindo
