// zv_thermopics: draws the pictures of the thermochemistry windows.
//
//   QT_QPA_PLATFORM=offscreen zv_thermopics /work/main/data
//
// writes (PNG data under the names the windows load)
//   ZVpicts/0.bmp .. 5.bmp          water, wood, glass, iron, copper, aluminum (57 x 57)
//   ZVpicts/thermo/shelf0..5.bmp    the same objects as the shelf shows them (53 x 53)
//   ZVpicts/thermo/wood, copper, glasscube, bunsen, finaloc   specific heat
//   ZVpicts/thermo/calorimeter, bomb, degc                   bomb calorimeter
//   ZVpicts/thermo/gibbsrxn, kjmol (the unit kJ)             Gibbs energy
//   ZVpicts/thermo/balla, ballb, plus, arrow, dh             bond energy
//
// Each picture is checked as a person would look at it: the right size, not blank, and
// text that fits inside its picture.

#include "core/canvas.h"
#include "core/fonts.h"
#include "core/formulatext.h"
#include "tools/common/picturefile.h"
#include "tools/common/toolargs.h"
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

using zvtools::sans;

QString g_root;
int g_faults = 0;

void fault(const QString& what) {
    std::fprintf(stderr, "thermopics: %s\n", qPrintable(what));
    ++g_faults;
}

QImage canvas(int w, int h, const QColor& back = Qt::white) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(back);
    return img;
}

// A picture that stands on the window's own colour, whatever that is: clear around what
// is drawn.
QImage clearCanvas(int w, int h) { return zv::clearImage(QSize(w, h), QImage::Format_ARGB32); }

// Writes the picture and checks that it is not one plain colour.
void save(const QImage& img, const QString& name) {
    if (zvtools::plain(img)) fault(name + " is blank");
    const QString path = g_root + QStringLiteral("/ZVpicts/") + name;
    if (!zvtools::writePng(img, path)) fault(QStringLiteral("cannot write ") + path);
}

// Text with digits as subscripts (formulas), drawn from a baseline; returns the x after it.
// Leading digits (after a space, "+" or the arrow) are coefficients, full size.
double formula(QPainter* p, double x, double base, const QString& text, int px, bool measureOnly = false) {
    zv::FormulaStyle style;
    style.line = sans(px);
    style.lowered = style.raised = sans(std::max(6, px * 7 / 10));
    style.drop = px * 0.3;
    style.characterByCharacter = true;
    zv::MarkupRules rules;
    rules.digitsLowered = true;
    const auto runs = zv::parseFormulaMarkup(text, rules);
    return measureOnly ? zv::layoutFormula(runs, style, QPointF(x, base)).end
                       : zv::drawFormula(*p, runs, style, QPointF(x, base));
}

void cube(const QString& name, const QColor& face, const QColor& grain) {
    QImage img = clearCanvas(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF front({QPointF(2, 16), QPointF(48, 16), QPointF(48, 62), QPointF(2, 62)});
    const QPolygonF top({QPointF(2, 16), QPointF(16, 2), QPointF(62, 2), QPointF(48, 16)});
    const QPolygonF side({QPointF(48, 16), QPointF(62, 2), QPointF(62, 48), QPointF(48, 62)});
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(face);
    p.drawPolygon(front);
    p.setBrush(face.lighter(130));
    p.drawPolygon(top);
    p.setBrush(face.darker(130));
    p.drawPolygon(side);
    p.setPen(QPen(grain, 1));
    for (int y = 22; y < 60; y += 7) p.drawLine(QPointF(5, y), QPointF(45, y + 2));
    save(img, QStringLiteral("thermo/") + name + QStringLiteral(".bmp"));
}

void bunsen() {
    // 123 x 143 px: the flame stands in the top band that the window's white cover hides.
    QImage img = canvas(123, 143);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath flame;
    flame.moveTo(41, 1);
    flame.cubicTo(57, 12, 55, 27, 41, 32);
    flame.cubicTo(27, 27, 25, 12, 41, 1);
    QRadialGradient g(41, 24, 18);
    g.setColorAt(0, QColor(255, 255, 120));
    g.setColorAt(0.5, QColor(255, 140, 0));
    g.setColorAt(1, QColor(220, 40, 0));
    p.fillPath(flame, g);
    QPainterPath inner;
    inner.moveTo(41, 15);
    inner.cubicTo(47, 22, 46, 29, 41, 31);
    inner.cubicTo(36, 29, 35, 22, 41, 15);
    p.fillPath(inner, QColor(90, 120, 255));
    QLinearGradient metal(33, 0, 49, 0);
    metal.setColorAt(0, QColor(90, 90, 90));
    metal.setColorAt(0.5, QColor(210, 210, 210));
    metal.setColorAt(1, QColor(90, 90, 90));
    p.fillRect(QRectF(33, 33, 16, 83), metal);            // barrel
    p.fillRect(QRectF(49, 96, 26, 6), QColor(120, 120, 120));  // gas inlet
    p.setBrush(QColor(70, 70, 70));
    p.setPen(Qt::black);
    p.drawRoundedRect(QRectF(10, 116, 62, 20), 4, 4);     // base
    save(img, QStringLiteral("thermo/bunsen.bmp"));
}

void verticalText(const QString& name, const QString& text, int w, int h) {
    QImage img = clearCanvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(w - 4, h - 2);  // the letters' foot a few pixels clear of the plot beside the picture
    p.rotate(-90);
    p.setFont(sans(12, true));
    if (QFontMetricsF(p.font()).horizontalAdvance(text) > h - 4) fault(name + QStringLiteral(": text too long"));
    p.drawText(QPointF(0, 0), text);
    save(img, QStringLiteral("thermo/") + name);
}

void textPicture(const QString& name, const QString& text, int w, int h, const QFont& f, const QColor& c,
                 const QColor& back = Qt::white) {
    QImage img = canvas(w, h, back);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    p.setPen(c);
    if (QFontMetricsF(f).horizontalAdvance(text) > w) fault(name + QStringLiteral(": text too wide"));
    p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, text);
    save(img, QStringLiteral("thermo/") + name);
}

void calorimeter() {
    // 182 x 211 px: insulated jacket, water, the bomb in the middle, thermometer, stirrer.
    QImage img = canvas(182, 211, QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(160, 140, 110));
    p.drawRect(QRectF(8, 40, 166, 166));                  // jacket
    p.setBrush(QColor(150, 200, 255));
    p.drawRect(QRectF(20, 60, 142, 136));                 // water
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(QRectF(61, 81, 62, 60), 8, 8);      // the bomb (under the flash area)
    p.setPen(QPen(QColor(180, 0, 0), 1));
    p.drawLine(QPointF(80, 81), QPointF(80, 20));         // ignition wires
    p.drawLine(QPointF(104, 81), QPointF(104, 20));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(140, 4, 10, 150), 5, 5);     // thermometer
    p.setBrush(Qt::red);
    p.drawEllipse(QPointF(145, 156), 7, 7);
    p.fillRect(QRectF(143, 90, 4, 60), Qt::red);
    p.drawLine(QPointF(36, 20), QPointF(36, 170));        // stirrer, from below the title
    p.drawLine(QPointF(26, 170), QPointF(46, 170));
    p.setFont(sans(10, true));
    p.drawText(QPointF(4, 14), QStringLiteral("Bomb calorimeter"));
    save(img, QStringLiteral("thermo/calorimeter.bmp"));
}

void bomb() {
    // 71 x 69 px close-up: the steel bomb with its sample cup and fuse wire.
    QImage img = canvas(71, 69, QColor(150, 200, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(QRectF(4, 4, 63, 61), 8, 8);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(14, 14, 43, 41));
    p.setBrush(QColor(200, 170, 60));
    p.drawRect(QRectF(26, 40, 20, 10));                   // sample cup
    p.setPen(QPen(QColor(180, 0, 0), 1));
    p.drawLine(QPointF(20, 14), QPointF(36, 40));
    p.drawLine(QPointF(51, 14), QPointF(36, 40));
    save(img, QStringLiteral("thermo/bomb.bmp"));
}

void gibbsReactions() {
    // One equation a row, level with the five options (row pitch about 40 px).
    const int w = 262, h = 196;
    QImage img = canvas(w, h, QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const QString arrow = QString(QChar(0x2192));
    const QString rows[] = {
        QStringLiteral("2Fe2O3(s) + 3C(s) %1 3CO2(g) + 4Fe(s)").arg(arrow),
        QStringLiteral("Si(s) + 2Cl2(g) %1 SiCl4(l)").arg(arrow),
        QStringLiteral("N2O4(g) %1 2NO2(g)").arg(arrow),
        QStringLiteral("CaCO3(s) %1 CaO(s) + CO2(g)").arg(arrow),
        QStringLiteral("2HCl(aq) + Na2CO3(s) %1").arg(arrow),
    };
    const double base[] = {20, 61, 101, 140, 168};
    for (int r = 0; r < 5; ++r) {
        int px = 12;
        while (px > 6 && formula(&p, 2, 0, rows[r], px, true) > w - 2) --px;
        formula(&p, 2, base[r], rows[r], px);
    }
    // The fifth reaction continues on a second line under its option.
    const QString tail = QStringLiteral("   2NaCl(aq) + H2O(l) + CO2(g)");
    int px = 12;
    while (px > 6 && formula(&p, 2, 0, tail, px, true) > w - 2) --px;
    formula(&p, 2, 183, tail, px);
    save(img, QStringLiteral("thermo/gibbsrxn.bmp"));
}

void ball(const QString& name, const QColor& c) {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(11, 11, 18);
    g.setColorAt(0, c.lighter(180));
    g.setColorAt(0.6, c);
    g.setColorAt(1, c.darker(180));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    save(img, QStringLiteral("thermo/") + name);
}

void plus() {
    QImage img = canvas(21, 20);
    QPainter p(&img);
    p.fillRect(QRectF(8, 2, 5, 16), Qt::black);
    p.fillRect(QRectF(2, 8, 17, 4), Qt::black);
    save(img, QStringLiteral("thermo/plus.bmp"));
}

void arrow() {
    QImage img = canvas(42, 28);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(2, 12, 28, 4), Qt::black);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(28, 4), QPointF(40, 14), QPointF(28, 24)}));
    save(img, QStringLiteral("thermo/arrow.bmp"));
}

QImage object(int k, int size) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 57.0;
    p.scale(s, s);
    p.setPen(QPen(Qt::black, 1));
    switch (k) {
    case 0: {  // water in a beaker
        p.setBrush(QColor(230, 240, 255));
        p.drawRect(QRectF(12, 8, 33, 44));
        p.setBrush(QColor(60, 130, 255));
        p.drawRect(QRectF(13, 24, 31, 27));
        break;
    }
    case 1:  // wood block
        p.setBrush(QColor(170, 110, 50));
        p.drawRect(QRectF(8, 14, 41, 30));
        p.setPen(QColor(110, 60, 20));
        for (int y = 19; y < 44; y += 6) p.drawLine(QPointF(10, y), QPointF(47, y + 1));
        break;
    case 2:  // glass marble-like block
        p.setBrush(QColor(200, 240, 235));
        p.drawRoundedRect(QRectF(9, 12, 39, 33), 6, 6);
        p.setPen(Qt::white);
        p.drawLine(QPointF(14, 18), QPointF(24, 16));
        break;
    case 3:  // iron, dark grey
        p.setBrush(QColor(80, 80, 90));
        p.drawRect(QRectF(9, 14, 39, 29));
        break;
    case 4:  // copper
        p.setBrush(QColor(200, 110, 50));
        p.drawRect(QRectF(9, 14, 39, 29));
        break;
    default:  // aluminum
        p.setBrush(QColor(210, 210, 220));
        p.drawRect(QRectF(9, 14, 39, 29));
        break;
    }
    return img;
}

} // namespace

int main(int argc, char** argv) {
    zvtools::checkArgs(argc, argv, "usage: zv_thermopics DATA_FOLDER", 1, 1);
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    g_root = QString::fromLocal8Bit(argv[1]);

    cube(QStringLiteral("wood"), QColor(170, 110, 50), QColor(110, 60, 20));
    cube(QStringLiteral("copper"), QColor(200, 110, 50), QColor(160, 80, 30));
    cube(QStringLiteral("glasscube"), QColor(190, 235, 230), QColor(230, 250, 250));
    bunsen();
    verticalText(QStringLiteral("finaloc.bmp"), QStringLiteral("final \u00b0C"), 18, 80);

    calorimeter();
    bomb();
    textPicture(QStringLiteral("degc.bmp"), QStringLiteral("\u00b0C"), 22, 18, sans(13, true), Qt::black);

    gibbsReactions();
    // The unit of dG: kJ, as dH beside it (for the reaction as written).
    textPicture(QStringLiteral("kjmol.bmp"), QStringLiteral("kJ"), 24, 18, sans(12, true), Qt::black,
                QColor(192, 192, 192));

    ball(QStringLiteral("balla.bmp"), QColor(0, 0, 255));
    ball(QStringLiteral("ballb.bmp"), QColor(255, 0, 0));
    plus();
    arrow();
    // Red a shade darker than the palette's, as the value beside it, to read on white (5.9:1).
    textPicture(QStringLiteral("dh.bmp"), QStringLiteral("\u0394H"), 40, 32, sans(22, true), QColor(204, 0, 0));

    for (int k = 0; k < 6; ++k) {
        save(object(k, 57), QStringLiteral("%1.bmp").arg(k));
        save(object(k, 53), QStringLiteral("thermo/shelf%1.bmp").arg(k));
    }
    if (g_faults) return 1;
    std::printf("thermopics: pictures written under %s/ZVpicts\n", qPrintable(g_root));
    return 0;
}
