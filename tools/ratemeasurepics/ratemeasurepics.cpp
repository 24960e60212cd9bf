// zv_ratemeasurepics: draws the picture of the rate-measurement window.
//
//   QT_QPA_PLATFORM=offscreen zv_ratemeasurepics /work/main/data
//
// writes (PNG data under the name the window loads)
//   ZVpicts/rates1/h2o2.bmp   the concentration axis title [H2O2], written upward (19 x 43)
//
// The picture is checked as a person would look at it: the right size, ink in it, and
// the whole title inside the picture with a margin.

#include "core/fonts.h"
#include "core/formulatext.h"
#include "tools/common/toolargs.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

int g_faults = 0;

void fault(const QString& what) {
    std::fprintf(stderr, "ratemeasurepics: %s\n", qPrintable(what));
    ++g_faults;
}

QFont sans(int px, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// The text "[H2O2]" with its 2s as subscripts.
const std::vector<zv::FormulaRun> kTitle = zv::parseFormulaMarkup(QStringLiteral("[H_2O_2]"));

zv::FormulaStyle titleStyle() {
    zv::FormulaStyle s;
    s.line = sans(11, true);
    s.lowered = s.raised = sans(8, true);
    s.drop = 3;
    s.characterByCharacter = true;
    return s;
}

// 19 x 43 px: the title rotated a quarter turn, read from the bottom up, centred.
void concentrationTitle(const QString& root) {
    const int w = 19, h = 43;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const double length = zv::formulaWidth(kTitle, titleStyle());
    if (length > h - 2) fault(QStringLiteral("h2o2.bmp: the title is longer than the picture"));
    // After the turn, x runs up the picture and y to the right; the baseline stands so
    // that capitals and the lowered 2s both fit across the 19 pixels.
    p.translate(w / 2.0 + 5, (h + length) / 2.0);
    p.rotate(-90);
    zv::drawFormula(p, kTitle, titleStyle(), QPointF(0, 0));
    p.end();

    // Ink inside, and none on the outer pixel ring (nothing cut off).
    int ink = 0, edge = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                ++ink;
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1) ++edge;
            }
    if (ink < 40) fault(QStringLiteral("h2o2.bmp: hardly any ink"));
    if (edge) fault(QStringLiteral("h2o2.bmp: the title touches the edge"));
    const QString path = root + QStringLiteral("/ZVpicts/rates1/h2o2.bmp");
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, "PNG")) fault(QStringLiteral("cannot write ") + path);
}

} // namespace

int main(int argc, char** argv) {
    zvtools::checkArgs(argc, argv, "usage: zv_ratemeasurepics DATA_FOLDER", 1, 1);
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    concentrationTitle(QString::fromLocal8Bit(argv[1]));
    if (g_faults) return 1;
    std::printf("ratemeasurepics: picture written under %s/ZVpicts/rates1\n", argv[1]);
    return 0;
}
