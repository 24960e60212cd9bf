// zv_radiopics: draws the isotope symbols beside the option buttons of the decay window.
//
//   QT_QPA_PLATFORM=offscreen zv_radiopics /work/main/data
//
// writes (PNG data under the names the window loads, 64 x 32 pixels on white)
//   ZVpicts/radio/u238.bmp   238 U      ZVpicts/radio/u235.bmp   235 U
//   ZVpicts/radio/th232.bmp  232 Th     ZVpicts/radio/k40.bmp    40 K
// each the mass number raised before the element's symbol, both in red, as nuclide
// symbols are written (IUPAC: the mass number as a left superscript); flush left and
// centred from top to bottom, so that each stands level with and close to its button.
//
// Each picture is checked as a person would look at it: the right size, red ink on a
// white ground that reads at 4.5:1 or more (WCAG 2 contrast), and the whole symbol inside
// the picture.

#include "core/fonts.h"
#include "tools/common/toolargs.h"
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 64, kHeight = 32;
// Red a shade darker than pure red (whose 4.0:1 on white is too faint for a text): 6.1:1.
const QColor kInk(200, 0, 0);

int g_faults = 0;
void fault(const QString& what) {
    std::fprintf(stderr, "radiopics: %s\n", qPrintable(what));
    ++g_faults;
}

QFont font(int px) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(true);
    return f;
}

void symbol(const QString& root, const QString& file, const QString& mass, const QString& element) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kInk);
    const QFont big = font(22), small = font(12);
    const QFontMetricsF fb(big), fs(small);
    // Flush left, a few pixels in, so that the symbol stands right beside its option
    // button; centred from top to bottom, level with the button's circle.
    const double width = fs.horizontalAdvance(mass) + 1 + fb.horizontalAdvance(element);
    const double x = 3, base = std::round((kHeight + fb.capHeight()) / 2);
    if (x + width > kWidth - 1) fault(file + ": the symbol is wider than its picture");
    p.setFont(small);
    p.drawText(QPointF(x, base - fb.capHeight() + fs.capHeight()), mass);  // raised to the symbol's cap line
    p.setFont(big);
    p.drawText(QPointF(x + fs.horizontalAdvance(mass) + 1, base), element);
    p.end();

    // Red ink, and none of it touching the edges (the symbol is whole).
    int red = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int xx = 0; xx < kWidth; ++xx) {
            const QColor c = img.pixelColor(xx, y);
            const bool ink = c.red() - c.green() > 60;
            red += ink;
            if (ink && (xx == 0 || y == 0 || xx == kWidth - 1 || y == kHeight - 1)) {
                fault(file + ": the symbol touches the picture's edge");
                xx = kWidth, y = kHeight;
            }
        }
    if (red < 40) fault(file + ": too little red ink");
    // The letters' solid core against the white: WCAG 2 contrast of relative luminances.
    const auto luminance = [](const QColor& c) {
        const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    double darkest = 1;
    for (int y = 0; y < kHeight; ++y)
        for (int xx = 0; xx < kWidth; ++xx) darkest = std::min(darkest, luminance(img.pixelColor(xx, y)));
    if ((1 + 0.05) / (darkest + 0.05) < 4.5) fault(file + ": the symbol reads below 4.5:1 on white");
    // The ink's middle row is the picture's, within a pixel.
    int top = kHeight, bottom = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int xx = 0; xx < kWidth; ++xx)
            if (img.pixelColor(xx, y).red() - img.pixelColor(xx, y).green() > 60) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (std::abs(top + bottom + 1 - kHeight) > 2) fault(file + ": the symbol is not centred from top to bottom");
    const QString path = root + QStringLiteral("/ZVpicts/radio/") + file;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, "PNG")) fault(QStringLiteral("cannot write ") + path);
    else std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv) {
    zvtools::checkArgs(argc, argv, "usage: zv_radiopics data-folder", 1, 1);
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    const QString root = QString::fromLocal8Bit(argv[1]);
    symbol(root, QStringLiteral("u238.bmp"), QStringLiteral("238"), QStringLiteral("U"));
    symbol(root, QStringLiteral("u235.bmp"), QStringLiteral("235"), QStringLiteral("U"));
    symbol(root, QStringLiteral("th232.bmp"), QStringLiteral("232"), QStringLiteral("Th"));
    symbol(root, QStringLiteral("k40.bmp"), QStringLiteral("40"), QStringLiteral("K"));
    return g_faults ? 1 : 0;
}
