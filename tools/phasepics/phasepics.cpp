// Draws the small pictures of the phases-and-solutions windows: the gas legend of the
// speed distributions, the solute legends of the two solution experiments and the unit
// picture "degrees Celsius" that completes axis titles. Rows of the legends are 32 pixels
// apart, the spacing of the option buttons they stand beside.
#include "core/fonts.h"
#include "core/formulatext.h"
#include "core/palette.h"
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

// Draws a formula with its digits as subscripts; returns the x after it.
double drawFormula(QPainter& p, double x, double baseline, const QString& formula, int px, const QColor& colour,
                   bool outline = false) {
    zv::FormulaStyle style;
    style.line = font(px, true);
    style.lowered = style.raised = font(px * 3 / 4, true);
    style.drop = px * 0.3;
    style.characterByCharacter = true;
    zv::MarkupRules rules;
    rules.digitsLowered = true;
    const zv::FormulaLayout l = zv::layoutFormula(zv::parseFormulaMarkup(formula, rules), style, QPointF(x, baseline));
    for (const zv::PlacedRun& r : l.runs) {
        QPainterPath path;
        path.addText(r.at, r.font, r.text);
        if (outline) p.strokePath(path, QPen(QColor(64, 64, 64), 1.6));
        p.fillPath(path, colour);
    }
    return l.end;
}

double drawText(QPainter& p, double x, double baseline, const QString& text, int px, const QColor& colour,
                bool outline = false) {
    const QFont f = font(px, false);
    QPainterPath path;
    path.addText(QPointF(x, baseline), f, text);
    if (outline) p.strokePath(path, QPen(QColor(64, 64, 64), 1.4));
    p.fillPath(path, colour);
    return x + QFontMetricsF(f).horizontalAdvance(text);
}

QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

bool save(const QImage& img, const QString& dir, const QString& name) {
    const QString path = dir + QLatin1Char('/') + name;
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Gas legend: symbol and molar mass in the colour of the gas's curve, with a short
// stroke of that colour as on a plot legend.
QImage gasLegend() {
    struct Row { const char* gas; const char* mass; QColor colour; };
    // Molar masses as the window computes with them (neon 20.18 g/mol, its IUPAC standard
    // atomic weight 20.180).
    const Row rows[] = {
        {"He", " 4 g/mol", QColor(0, 0, 128)},   {"Ne", " 20.18 g/mol", QColor(0, 128, 0)},
        {"N2", " 28 g/mol", QColor(0, 128, 128)}, {"O2", " 32 g/mol", QColor(128, 0, 0)},
        {"CO2", " 44 g/mol", QColor(128, 0, 128)}, {"Xe", " 131 g/mol", QColor(255, 255, 0)},
    };
    // 86 pixels is all the room beside the options in the window's gas box.
    const int width = 86;
    QImage img = blank(width, 192);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 6; ++i) {
        // A light colour (xenon's yellow) stands on a dark chip so that it can be read.
        const bool light = qGray(rows[i].colour.rgb()) > 150;
        const double top = 32.0 * i;
        if (light) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(64, 64, 64));
            p.drawRoundedRect(QRectF(0, top + 6, width, 19), 3, 3);
        }
        p.setPen(QPen(rows[i].colour, 1));
        p.setBrush(rows[i].colour);
        p.drawRect(QRectF(2, top + 12, 6, 6));
        const double x = drawFormula(p, 10, top + 20, QString::fromLatin1(rows[i].gas), 12, rows[i].colour);
        const double end = drawText(p, x, top + 20, QString::fromLatin1(rows[i].mass), 9, rows[i].colour);
        if (end > width) {
            std::fprintf(stderr, "gas legend: \"%s%s\" does not fit in %d pixels\n", rows[i].gas, rows[i].mass, width);
            return QImage();
        }
    }
    return img;
}

// The legends are shown on the window's face, (239, 239, 239): each formula is a caption
// and reads at 4.5:1 or more there. A legend drawn before this rule only warns.
constexpr QRgb kWindowFace = 0xffefefef;

QImage soluteLegend(const QStringList& formulas, const QList<QColor>& colours, int width, int centreOffset,
                    bool mustRead = true) {
    for (int i = 0; i < formulas.size(); ++i)
        if (const double r = zv::contrastRatio(colours[i], QColor(kWindowFace)); r < 4.5) {
            std::fprintf(stderr, "%s: solute legend: \"%s\" reads at %.2f:1 on the window\n",
                         mustRead ? "error" : "warning", qPrintable(formulas[i]), r);
            if (mustRead) return QImage();
        }
    QImage img = blank(width, 160);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < formulas.size(); ++i) {
        const double baseline = 32.0 * i + centreOffset + 5;
        drawFormula(p, 2, baseline, formulas[i], 14, colours[i]);
    }
    return img;
}

QImage degreesCelsius() {
    QImage img = blank(24, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(15);
    f.setBold(true);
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
                            {QColor(192, 0, 192), QColor(128, 64, 64), QColor(192, 0, 0), QColor(0, 112, 112),
                             QColor(0, 0, 255)},
                            80, 14),
               dir, QStringLiteral("disslegn.bmp"));
    ok &= save(soluteLegend({"KOH", "NaCl", "NH4NO3", "C12H22O11", "C2H4(OH)2"},
                            {QColor(192, 0, 192), QColor(128, 64, 64), QColor(192, 0, 0), QColor(0, 112, 112),
                             QColor(0, 0, 255)},
                            132, 15),
               dir, QStringLiteral("colllegn.bmp"));
    ok &= save(degreesCelsius(), dir, QStringLiteral("degc.bmp"));
    return ok ? 0 : 1;
}
