#include "core/captionink.h"
#include "core/palette.h"
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zv {

Ink darkestOf(const std::vector<QRgb>& pixels, const QColor& background) {
    Ink best{1, background.rgb()}, second = best;
    for (QRgb c : pixels) {
        const Ink ink{contrastRatio(QColor(c), background), c};
        if (ink.ratio > best.ratio) second = best, best = ink;
        else if (ink.ratio > second.ratio) second = ink;
    }
    return second;
}

double darkestInk(const QImage& painted, const QColor& background) {
    const QColor back = background.toRgb();
    std::vector<QRgb> shown;
    shown.reserve(size_t(painted.width()) * size_t(painted.height()));
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QColor px = QColor::fromRgba(painted.pixel(x, y));
            // A pixel of partial cover shows the background through it.
            const double a = px.alphaF();
            shown.push_back(QColor::fromRgbF(float(px.redF() * a + back.redF() * (1 - a)),
                                             float(px.greenF() * a + back.greenF() * (1 - a)),
                                             float(px.blueF() * a + back.blueF() * (1 - a)))
                                .rgb());
        }
    return darkestOf(shown, back).ratio;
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
