// zv_ratespics: draws the pictures of the rates-of-reaction window.
//
//   QT_QPA_PLATFORM=offscreen zv_ratespics /work/main/data
//
// writes (PNG data under the names the window loads)
//   ZVpicts/rates/beaker.bmp   an empty glass beaker on the window's grey (108 x 116)
//   ZVpicts/rates/degc.bmp     the unit degree Celsius (18 x 17)
//   ZVpicts/rates/eaxis.bmp    the energy axis: an upward arrow marked E (27 x 93)
//
// Each picture is checked as a person would look at it: the right size, not blank, text
// inside its picture, and the beaker's inside left clear where the window lays the
// solution over it.

#include "core/fonts.h"
#include "tools/common/picturefile.h"
#include "tools/common/toolargs.h"
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

using zvtools::sans;

QString g_root;
int g_faults = 0;
const QColor grey(192, 192, 192);  // the window's background

void fault(const QString& what) {
    std::fprintf(stderr, "ratespics: %s\n", qPrintable(what));
    ++g_faults;
}

QImage canvas(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(grey);
    return img;
}

void save(const QImage& img, const QString& name, QSize size) {
    if (img.size() != size) fault(name + " has the wrong size");
    if (zvtools::plain(img)) fault(name + " is blank");
    const QString path = g_root + QStringLiteral("/ZVpicts/rates/") + name;
    if (!zvtools::writePng(img, path)) fault(QStringLiteral("cannot write ") + path);
}

// Text placed at a point; a fault when it leaves the picture.
void text(QPainter& p, const QImage& img, const QString& name, QPointF at, const QString& s, const QFont& f) {
    p.setFont(f);
    const QRectF r = QFontMetricsF(f).tightBoundingRect(s).translated(at);
    if (!QRectF(img.rect()).contains(r)) fault(name + ": \"" + s + "\" leaves the picture");
    p.drawText(at, s);
}

// The solution box covers the beaker picture from (12, 31) to (97, 106): the glass stands
// just outside it, its walls at x 9-10 and 99-100 and its floor at y 107-108.
void beaker() {
    const QSize size(108, 116);
    const QRect liquid(12, 31, 85, 75);
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor glass(70, 90, 110);
    // The inside of the empty glass, faintly tinted.
    p.fillRect(QRect(11, 6, 88, 101), QColor(228, 236, 240));
    QPainterPath wall;
    wall.moveTo(4, 4);              // the spout's lip on the left
    wall.quadTo(9, 5, 9.5, 10);
    wall.lineTo(9.5, 104);
    wall.quadTo(9.5, 108, 13.5, 108);
    wall.lineTo(95.5, 108);
    wall.quadTo(99.5, 108, 99.5, 104);
    wall.lineTo(99.5, 7);
    wall.quadTo(99.5, 5, 102.5, 4.5);  // the rim turned out on the right
    p.setPen(QPen(glass, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wall);
    // Graduations above the liquid's place and a highlight on the glass.
    p.setPen(QPen(glass, 1));
    for (int y : {14, 22}) p.drawLine(QPointF(13, y + 0.5), QPointF(y == 14 ? 24 : 19, y + 0.5));
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.drawLine(QPointF(92, 10), QPointF(92, 26));
    // The shadow on the bench under the floor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(QRectF(14, 110, 82, 4));
    p.end();
    // What the window covers must be the plain inside, the walls just beyond it.
    for (int y = liquid.top(); y <= liquid.bottom(); ++y)
        for (int x = liquid.left(); x <= liquid.right(); ++x)
            if (img.pixelColor(x, y) == glass) fault(QStringLiteral("beaker: glass under the solution"));
    if (img.pixelColor(9, 60).blue() > 160 || img.pixelColor(99, 60).blue() > 160 || img.pixelColor(50, 108).blue() > 160)
        fault(QStringLiteral("beaker: a wall or the floor is missing"));
    save(img, QStringLiteral("beaker.bmp"), size);
}

void degreeCelsius() {
    QImage img = canvas(18, 17);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    text(p, img, QStringLiteral("degc.bmp"), QPointF(0, 13), QStringLiteral("\u00b0C"), sans(12, true));
    p.end();
    save(img, QStringLiteral("degc.bmp"), QSize(18, 17));
}

// An arrow pointing up the energy scale, with a bold E beside it. The window stands the
// beaker over this picture's lower part (from row 64 down, where the beaker's right wall
// lies under the shaft's column): the arrow ends above it, or the beaker's corner would
// be hidden and its liquid seem to run over the wall.
constexpr int kBeakerTop = 64;
void energyAxis() {
    QImage img = canvas(27, 93);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(19, kBeakerTop - 6), QPointF(19, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(19, 1), QPointF(25, 14), QPointF(13, 14)}));
    p.setPen(Qt::black);
    text(p, img, QStringLiteral("eaxis.bmp"), QPointF(1, 52), QStringLiteral("E"), sans(14, true));
    p.end();
    const QColor ground = img.pixelColor(0, img.height() - 1);
    for (int y = kBeakerTop - 2; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != ground) {
                fault(QStringLiteral("eaxis.bmp: ink where the beaker stands"));
                y = img.height();
                break;
            }
    save(img, QStringLiteral("eaxis.bmp"), QSize(27, 93));
}

} // namespace

int main(int argc, char** argv) {
    zvtools::checkArgs(argc, argv, "usage: zv_ratespics DATA_FOLDER", 1, 1);
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    g_root = QString::fromLocal8Bit(argv[1]);
    beaker();
    degreeCelsius();
    energyAxis();
    if (g_faults) return 1;
    std::printf("ratespics: pictures written under %s/ZVpicts/rates\n", qPrintable(g_root));
    return 0;
}
