#include "core/captionink.h"
#include "core/palette.h"
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace zv {

namespace {

// The contrast of each colour against one background, worked out once per colour: a painted
// caption holds a few dozen colours over thousands of pixels.
class RatioOf {
public:
    explicit RatioOf(const QColor& background) : back(background) {}
    double operator()(QRgb c) {
        const auto [it, added] = known.try_emplace(c, 0.0);
        if (added) it->second = contrastRatio(QColor(c), back);
        return it->second;
    }

private:
    QColor back;
    std::unordered_map<QRgb, double> known;
};

// What a pixel shows over `back`: a pixel of partial cover shows the background through it.
QRgb shownOver(QRgb pixel, const QColor& back) {
    const QColor px = QColor::fromRgba(pixel);
    const double a = px.alphaF();
    return QColor::fromRgbF(float(px.redF() * a + back.redF() * (1 - a)),
                            float(px.greenF() * a + back.greenF() * (1 - a)),
                            float(px.blueF() * a + back.blueF() * (1 - a)))
        .rgb();
}

} // namespace

Ink darkestOf(const std::vector<QRgb>& pixels, const QColor& background) {
    RatioOf ratioOf(background);
    Ink best{1, background.rgb()}, second = best;
    for (QRgb c : pixels) {
        const Ink ink{ratioOf(c), c};
        if (ink.ratio > best.ratio) second = best, best = ink;
        else if (ink.ratio > second.ratio) second = ink;
    }
    return second;
}

double darkestInk(const QImage& painted, const QColor& background) {
    const QColor back = background.toRgb();
    const QRgb ground = back.rgb();
    // A pixel that shows the background stands out by 1, which never counts: the ground,
    // most of a caption's picture, is passed over, and each other pixel value is measured
    // once however many pixels show it.
    std::vector<QRgb> inked;
    const int w = painted.width(), h = painted.height();
    const bool direct = painted.format() == QImage::Format_RGB32 || painted.format() == QImage::Format_ARGB32;
    const QRgb opaque = painted.format() == QImage::Format_RGB32 ? 0xff000000u : 0u;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = direct ? reinterpret_cast<const QRgb*>(painted.constScanLine(y)) : nullptr;
        for (int x = 0; x < w; ++x) {
            const QRgb px = direct ? line[x] | opaque : painted.pixel(x, y);
            if (px != ground) inked.push_back(px);
        }
    }
    std::sort(inked.begin(), inked.end());
    // How many pixels show each colour.
    std::vector<std::pair<QRgb, int>> shown;
    for (size_t i = 0; i < inked.size();) {
        size_t j = i;
        while (j < inked.size() && inked[j] == inked[i]) ++j;
        const QRgb c = qAlpha(inked[i]) == 255 ? inked[i] : shownOver(inked[i], back);
        if (c != ground) shown.emplace_back(c, int(j - i));
        i = j;
    }
    // The second greatest contrast among the pixels (counting each pixel), as darkestOf finds it.
    RatioOf ratioOf(back);
    double best = 1, second = 1;
    for (const auto& [c, n] : shown) {
        const double r = ratioOf(c);
        if (r > best) second = n >= 2 ? r : best, best = r;
        else if (r > second) second = r;
    }
    return second;
}

double paintedContrast(const QString& text, const QFont& font, const QColor& ink, const QColor& background) {
    const QFontMetricsF fm(font);
    const QSize size(int(std::ceil(fm.horizontalAdvance(text))) + 8, int(std::ceil(fm.height())) + 8);
    // An opaque ground, as a window's: text on it is smoothed as on the screen.
    QImage img(size, QImage::Format_RGB32);
    img.fill(background);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QPointF(4, 4 + fm.ascent()), text);
    }
    return darkestInk(img, background);
}

QColor captionInk(const QColor& c, const QColor& background, const QFont& font, const QString& text) {
    const auto reads = [&](const QColor& ink) {
        return contrastRatio(ink, background) >= kCaptionColour &&
               paintedContrast(text, font, ink, background) >= kCaptionPainted;
    };
    if (reads(c)) return c;
    // The largest whole-channel scale k (0..255 of 255) at which the darker colour still
    // reads: darker only reads better, so halving finds it.
    const auto scaled = [&](int k) { return QColor(c.red() * k / 255, c.green() * k / 255, c.blue() * k / 255); };
    int lo = 0, hi = 255;  // lo reads (black is the last resort), hi does not
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (reads(scaled(mid)) ? lo : hi) = mid;
    }
    return scaled(lo);
}

} // namespace zv
