#include "core/palette.h"
#include <algorithm>
#include <array>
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
    // Each of the 256 channel values made linear once: the readings of painted captions ask
    // for thousands of luminances.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double s = v / 255.0;
            t[size_t(v)] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    const QRgb rgb = c.rgb();
    return 0.2126 * linear[size_t(qRed(rgb))] + 0.7152 * linear[size_t(qGreen(rgb))] + 0.0722 * linear[size_t(qBlue(rgb))];
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace zv
