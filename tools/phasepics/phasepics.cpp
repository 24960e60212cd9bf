// Draws the small pictures of the phases-and-solutions windows: the gas legend of the
// speed distributions, the solute legends of the two solution experiments and the unit
// picture "degrees Celsius" that completes axis titles. Rows of the legends are 32 pixels
// apart, the spacing of the option buttons they stand beside.
#include "core/canvas.h"
#include "core/captionink.h"
#include "core/fonts.h"
#include "core/formulatext.h"
#include "core/palette.h"
#include "matter/phases/model/boltzmodel.h"
#include "tools/common/toolargs.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

QFont font(int px, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QImage blank(int w, int h) { return zv::clearImage(QSize(w, h), QImage::Format_ARGB32); }

// The legends are shown on the window's face, (239, 239, 239), and every word in them is a
// caption there: its painted strokes read at 5:1 (core/captionink.h), a margin over the
// 4.5:1 a text needs, the thin strokes of the small words too. (A picture's pixels are what
// every screen shows, so its strokes are measured here once.) A word that does not read is
// reported and fails the run.
constexpr QRgb kWindowFace = 0xffefefef;

bool readsOnFace(const QPainterPath& path, const QSize& size, const QColor& colour, const QString& what) {
    QImage alone = blank(size.width(), size.height());
    {
        QPainter p(&alone);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, colour);
    }
    const QColor face = QColor::fromRgb(kWindowFace);
    const double asColour = zv::contrastRatio(colour, face), painted = zv::darkestInk(alone, face);
    if (painted >= zv::kCaptionPainted) return true;
    std::fprintf(stderr, "legend: \"%s\" reads at %.2f:1 as painted (its colour %.2f:1) on the window\n",
                 qPrintable(what), painted, asColour);
    return false;
}

// Draws a formula with its digits as subscripts; returns the x after it. `ok` turns false
// when it does not read on the window's face.
double drawFormula(QPainter& p, double x, double baseline, const QString& formula, int px, const QColor& colour,
                   bool& ok) {
    zv::FormulaStyle style;
    style.line = font(px, true);
    style.lowered = style.raised = font(px * 3 / 4, true);
    style.drop = px * 0.3;
    style.characterByCharacter = true;
    zv::MarkupRules rules;
    rules.digitsLowered = true;
    const zv::FormulaLayout l = zv::layoutFormula(zv::parseFormulaMarkup(formula, rules), style, QPointF(x, baseline));
    QPainterPath all;
    for (const zv::PlacedRun& r : l.runs) all.addText(r.at, r.font, r.text);
    p.fillPath(all, colour);
    ok &= readsOnFace(p.transform().map(all), QSize(p.device()->width(), p.device()->height()), colour, formula);
    return l.end;
}

double drawText(QPainter& p, double x, double baseline, const QString& text, int px, const QColor& colour, bool& ok) {
    const QFont f = font(px, false);
    QPainterPath path;
    path.addText(QPointF(x, baseline), f, text);
    p.fillPath(path, colour);
    ok &= readsOnFace(p.transform().map(path), QSize(p.device()->width(), p.device()->height()), colour, text);
    return x + QFontMetricsF(f).horizontalAdvance(text);
}

bool save(const QImage& img, const QString& dir, const QString& name) {
    const QString path = dir + QLatin1Char('/') + name;
    if (img.isNull()) return false;  // its fault is already reported
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Gas legend: symbol and molar mass in the colour of the gas's curve (the window's model
// gives it), with a short stroke of that colour as on a plot legend.
QImage gasLegend() {
    // Molar masses as the window computes with them (neon 20.18 g/mol, its IUPAC standard
    // atomic weight 20.180).
    const char* rows[][2] = {{"He", " 4 g/mol"},  {"Ne", " 20.18 g/mol"}, {"N2", " 28 g/mol"},
                             {"O2", " 32 g/mol"}, {"CO2", " 44 g/mol"},   {"Xe", " 131 g/mol"}};
    // 86 pixels is all the room beside the options in the window's gas box.
    const int width = 86;
    QImage img = blank(width, 192);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    bool ok = true;
    for (int i = 0; i < 6; ++i) {
        const QColor colour = zv::matter::speedGases()[size_t(i)].colour;
        const double top = 32.0 * i;
        p.setPen(QPen(colour, 1));
        p.setBrush(colour);
        p.drawRect(QRectF(2, top + 12, 6, 6));
        const double x = drawFormula(p, 10, top + 20, QString::fromLatin1(rows[i][0]), 12, colour, ok);
        const double end = drawText(p, x, top + 20, QString::fromLatin1(rows[i][1]), 9, colour, ok);
        if (end > width) {
            std::fprintf(stderr, "gas legend: \"%s%s\" does not fit in %d pixels\n", rows[i][0], rows[i][1], width);
            return QImage();
        }
    }
    return ok ? img : QImage();
}

// KOH in a magenta dark enough to read at 6:1 on the window's face ((192, 0, 192) stood at
// 4.56:1), the hue of its points.
const QColor kPotassiumHydroxide(160, 0, 160);

QImage soluteLegend(const QStringList& formulas, const QList<QColor>& colours, int width, int centreOffset) {
    QImage img = blank(width, 160);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    bool ok = true;
    for (int i = 0; i < formulas.size(); ++i) {
        const double baseline = 32.0 * i + centreOffset + 5;
        drawFormula(p, 2, baseline, formulas[i], 14, colours[i], ok);
    }
    return ok ? img : QImage();
}

QImage degreesCelsius() {
    QImage img = blank(24, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont f = font(14, true);
    QPainterPath path;
    path.addText(QPointF(1, 14), f, QString::fromUtf8("\u00B0C"));
    p.fillPath(path, Qt::black);
    return img;
}

} // namespace

int main(int argc, char** argv) {
    zvtools::checkArgs(argc, argv, "usage: zv_phasepics OUTPUT_FOLDER", 1, 1);
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    bool ok = true;
    ok &= save(gasLegend(), dir, QStringLiteral("gaslegnd.bmp"));
    ok &= save(soluteLegend({"KOH", "NaCl", "NH4NO3", "NaOH", "H2SO4"},
                            {kPotassiumHydroxide, QColor(128, 64, 64), QColor(192, 0, 0), QColor(0, 112, 112),
                             QColor(0, 0, 255)},
                            80, 14),
               dir, QStringLiteral("disslegn.bmp"));
    ok &= save(soluteLegend({"KOH", "NaCl", "NH4NO3", "C12H22O11", "C2H4(OH)2"},
                            {kPotassiumHydroxide, QColor(128, 64, 64), QColor(192, 0, 0), QColor(0, 112, 112),
                             QColor(0, 0, 255)},
                            132, 15),
               dir, QStringLiteral("colllegn.bmp"));
    ok &= save(degreesCelsius(), dir, QStringLiteral("degc.bmp"));
    return ok ? 0 : 1;
}
