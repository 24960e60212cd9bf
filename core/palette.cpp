#include "core/palette.h"
#include <algorithm>
#include <cmath>

namespace zv {
QColor paletteColor(int n) {
    static const int rgb[16][3] = {{0, 0, 0},     {0, 0, 128},   {0, 128, 0},     {0, 128, 128},
                                   {128, 0, 0},   {128, 0, 128}, {128, 128, 0},   {192, 192, 192},
                                   {128, 128, 128}, {0, 0, 255}, {0, 255, 0},     {0, 255, 255},
                                   {255, 0, 0},   {255, 0, 255}, {255, 255, 0},   {255, 255, 255}};
    if (n < 0 || n > 15) n = 0;
    return QColor(rgb[n][0], rgb[n][1], rgb[n][2]);
}

double relativeLuminance(const QColor& c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace zv
