#include "equilibrium/model/approachmodel.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace zv::equilibrium {

std::array<float, 101> approachShape() {
    std::array<float, 101> f{};
    for (int t = 0; t <= 100; ++t) f[t] = float(1 - std::exp(-t / 10.0));
    return f;
}

double curveValue(double start, double final, float f) { return start + (final - start) * double(f); }

float plotTop(const std::array<double, 4>& s, const std::array<float, 4>& f, bool hasB, bool hasD) {
    double y = std::max({s[0], s[2], double(f[0]), double(f[2])});
    if (hasB) y = std::max({y, s[1], double(f[1])});
    if (hasD) y = std::max({y, s[3], double(f[3])});
    return float(y);
}

std::vector<double> spreadLabels(const std::vector<double>& centres, const std::vector<double>& heights, double lo,
                                 double hi, double gap) {
    const size_t n = centres.size();
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return centres[x] < centres[y]; });
    // Blocks of labels stacked without room between them. A block stands where the mean
    // of its members' wishes puts it, inside [lo, hi]; blocks that overlap merge, until
    // none do (each merge leaves one block fewer, so this ends).
    struct Block { size_t first, count; double top, height; };
    std::vector<Block> blocks;
    auto place = [&](Block& b) {
        double sum = 0, offset = 0;
        for (size_t k = 0; k < b.count; ++k) {
            const size_t i = order[b.first + k];
            sum += centres[i] - (offset + heights[i] / 2);
            offset += heights[i] + gap;
        }
        b.height = offset - gap;
        b.top = std::clamp(sum / double(b.count), lo, std::max(lo, hi - b.height));
    };
    for (size_t k = 0; k < n; ++k) {
        blocks.push_back({k, 1, 0, 0});
        place(blocks.back());
        while (blocks.size() > 1) {
            Block& prev = blocks[blocks.size() - 2];
            const Block& last = blocks.back();
            if (prev.top + prev.height + gap <= last.top) break;
            prev.count += last.count;
            blocks.pop_back();
            place(blocks.back());
        }
    }
    std::vector<double> tops(n);
    for (const Block& b : blocks) {
        double y = b.top;
        for (size_t k = 0; k < b.count; ++k) {
            const size_t i = order[b.first + k];
            tops[i] = y;
            y += heights[i] + gap;
        }
    }
    return tops;
}

QString initialList(const QString& heading, const QStringList& names, const std::array<double, 4>& s, double b,
                    double c, double d) {
    QString text = heading + QStringLiteral("\r\n") + names.value(0) + QLatin1Char('=') + numText(s[0]);
    if (b > 0) text += QStringLiteral("\r\n") + names.value(1) + QLatin1Char('=') + numText(s[1]);
    if (c > 0) text += QStringLiteral("\r\n") + names.value(2) + QLatin1Char('=') + numText(s[2]);
    if (d > 0) text += QStringLiteral("\r\n") + names.value(3) + QLatin1Char('=') + numText(s[3]);
    return text;
}

QString finalList(const QStringList& names, const std::array<double, 4>& eq, bool hasB, bool hasD) {
    const QString sci = QStringLiteral("SCIENTIFIC");
    auto shown = [&](double v) {
        const float f = float(v);
        return format(std::fabs(f) < std::numeric_limits<float>::min() && v != 0 ? v : double(f), sci);
    };
    QString text = QStringLiteral("Near Equilibrium");
    text += QStringLiteral("\r\n") + names.value(0) + QLatin1Char('=') + shown(eq[0]);
    if (hasB) text += QStringLiteral("\r\n") + names.value(1) + QLatin1Char('=') + shown(eq[1]);
    text += QStringLiteral("\r\n") + names.value(2) + QLatin1Char('=') + shown(eq[2]);
    if (hasD) text += QStringLiteral("\r\n") + names.value(3) + QLatin1Char('=') + shown(eq[3]);
    return text;
}

} // namespace zv::equilibrium
