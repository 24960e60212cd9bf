// The colour of a caption chosen on its painted strokes: a long caption in a thin 8-point
// face (whose smoothed strokes never show their full colour, so the colour is searched), and
// the darkest ink of one painted caption alone.
#include "core/captionink.h"
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const QString kLong = QStringLiteral("2,3-Dimethyl-1-Butene, 3-Methyl-1-Butene and 2-Methyl-2-Butene");

QFont smallFace() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    return f;
}

// A colour that must be made darker (red on the light grey), and one that reads as it is (navy).
void CaptionInkLong(benchmark::State& state) {
    const QColor c = state.range(0) ? QColor(0, 0, 128) : QColor(255, 0, 0);
    const QColor back(192, 192, 192);
    const QFont f = smallFace();
    for (auto _ : state) benchmark::DoNotOptimize(zv::captionInk(c, back, f, kLong));
}
BENCHMARK(CaptionInkLong)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void DarkestInkOfLongCaption(benchmark::State& state) {
    const QColor back(236, 236, 236);
    const QFont f = smallFace();
    QImage img(420, 24, QImage::Format_RGB32);
    img.fill(back);
    {
        QPainter p(&img);
        p.setFont(f);
        p.setPen(QColor(200, 0, 0));
        p.drawText(QPointF(4, 17), kLong);
    }
    for (auto _ : state) benchmark::DoNotOptimize(zv::darkestInk(img, back));
}
BENCHMARK(DarkestInkOfLongCaption)->Unit(benchmark::kMicrosecond);

} // namespace
