// zv_forcegen: draws the pictures of the Coulomb's-law window.
//
//   QT_QPA_PLATFORM=offscreen zv_forcegen /work/main/data
//
// writes ZVpicts/coulomb/
//   redatom.bmp, blueatom.bmp   32 x 32 shaded ions (positive red, negative blue)
//   Image6.bmp, Image8.bmp      33 x 33 raise button, pressed and released
//   Image7.bmp, Image9.bmp      32 x 32 lower button, pressed and released
//   angstrom.bmp                13 x 16 angstrom sign of the scale bar
//   x10m6.bmp ... x10m11.bmp    "x 10" with the exponent -6 ... -11 (43 x 25, or 51 x 24
//                               for the two-digit exponents)
// All PNG data. Each picture is checked after it is written: its size, and a pixel that
// shows what its name says.

#include "core/fonts.h"
#include "tools/common/toolargs.h"
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

int failures = 0;

void check(bool ok, const QString& what) {
    if (!ok) {
        std::fprintf(stderr, "zv_forcegen: %s\n", qPrintable(what));
        ++failures;
    }
}

QImage blank(int w, int h, bool transparent) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(transparent ? QColor(Qt::transparent) : QColor(192, 192, 192));
    return img;
}

QImage ion(const QColor& base) {
    QImage img = blank(32, 32, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(12, 11), 18, QPointF(11, 10));
    g.setColorAt(0, base.lighter(190));
    g.setColorAt(0.45, base);
    g.setColorAt(1, base.darker(220));
    p.setBrush(g);
    p.setPen(QPen(base.darker(300), 1));
    p.drawEllipse(QRectF(1, 1, 30, 30));
    return img;
}

// A grey bevelled button with a triangle pointing up (raise) or down (lower).
QImage chargeButton(int size, bool up, bool pressed) {
    QImage img = blank(size, size, false);
    QPainter p(&img);
    const int s = size - 1;
    const QColor light(255, 255, 255), dark(128, 128, 128), black(0, 0, 0);
    p.setPen(pressed ? black : light);
    p.drawLine(0, 0, s, 0);
    p.drawLine(0, 0, 0, s);
    p.setPen(pressed ? light : black);
    p.drawLine(0, s, s, s);
    p.drawLine(s, 0, s, s);
    p.setPen(dark);
    if (pressed) {
        p.drawLine(1, 1, s - 1, 1);
        p.drawLine(1, 1, 1, s - 1);
    } else {
        p.drawLine(1, s - 1, s - 1, s - 1);
        p.drawLine(s - 1, 1, s - 1, s - 1);
    }
    p.setRenderHint(QPainter::Antialiasing);
    const double o = pressed ? 1 : 0, m = size / 2.0 + o;
    QPainterPath tri;
    if (up) {
        tri.moveTo(m, 7 + o);
        tri.lineTo(size - 8 + o, size - 10 + o);
        tri.lineTo(8 + o, size - 10 + o);
    } else {
        tri.moveTo(m, size - 7 + o);
        tri.lineTo(size - 8 + o, 10 + o);
        tri.lineTo(8 + o, 10 + o);
    }
    tri.closeSubpath();
    p.fillPath(tri, QColor(0, 0, 128));
    return img;
}

QImage angstrom() {
    QImage img = blank(13, 16, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 13, 16), Qt::AlignCenter, QString(QChar(0x00C5)));
    return img;
}

QImage power(int exponent) {
    const bool wide = exponent <= -10;
    QImage img = blank(wide ? 51 : 43, wide ? 24 : 25, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPixelSize(13);
    big.setBold(true);
    QFont small = big;
    small.setPixelSize(10);
    p.setPen(Qt::black);
    p.setFont(big);
    p.drawText(QPointF(1, 20), QStringLiteral("x 10"));
    const double x = 1 + QFontMetricsF(big).horizontalAdvance(QStringLiteral("x 10"));
    p.setFont(small);
    p.drawText(QPointF(x, 10), QString::number(exponent));
    return img;
}

void save(const QImage& img, const QString& dir, const QString& name) {
    check(img.save(dir + "/" + name, "PNG"), "cannot write " + name);
    const QImage back(dir + "/" + name, "PNG");
    check(back.size() == img.size(), name + ": size does not read back");
}

} // namespace

int main(int argc, char** argv) {
    zvtools::checkArgs(argc, argv, "usage: zv_forcegen DATA_FOLDER", 1, 1);
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    const QString dir = QString::fromLocal8Bit(argv[1]) + "/ZVpicts/coulomb";
    QDir().mkpath(dir);

    const QImage red = ion(QColor(220, 0, 0)), blue = ion(QColor(0, 0, 220));
    check(red.pixelColor(16, 16).red() > 150 && red.pixelColor(16, 16).blue() < 100, "red ion is not red");
    check(blue.pixelColor(16, 16).blue() > 150 && blue.pixelColor(16, 16).red() < 100, "blue ion is not blue");
    check(red.pixelColor(0, 0).alpha() == 0, "ion corners must be transparent");
    save(red, dir, QStringLiteral("redatom.bmp"));
    save(blue, dir, QStringLiteral("blueatom.bmp"));

    const QImage raisePressed = chargeButton(33, true, true), raiseReleased = chargeButton(33, true, false);
    const QImage lowerPressed = chargeButton(32, false, true), lowerReleased = chargeButton(32, false, false);
    check(raiseReleased.pixelColor(0, 0) == QColor(255, 255, 255), "released button must be lit at the top left");
    check(raisePressed.pixelColor(0, 0) == QColor(0, 0, 0), "pressed button must be dark at the top left");
    // The raise triangle is wide at the bottom, the lower triangle at the top.
    check(raiseReleased.pixelColor(10, 22) == QColor(0, 0, 128) && raiseReleased.pixelColor(10, 9) != QColor(0, 0, 128),
          "raise button must point up");
    check(lowerReleased.pixelColor(10, 10) == QColor(0, 0, 128) && lowerReleased.pixelColor(10, 22) != QColor(0, 0, 128),
          "lower button must point down");
    save(raisePressed, dir, QStringLiteral("Image6.bmp"));
    save(lowerPressed, dir, QStringLiteral("Image7.bmp"));
    save(raiseReleased, dir, QStringLiteral("Image8.bmp"));
    save(lowerReleased, dir, QStringLiteral("Image9.bmp"));

    const QImage a = angstrom();
    int dark = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) dark += a.pixelColor(x, y).alpha() > 128;
    check(dark > 15, "angstrom sign is empty");
    save(a, dir, QStringLiteral("angstrom.bmp"));

    for (int e = -6; e >= -11; --e) {
        const QImage img = power(e);
        int ink = 0;
        for (int x = img.width() / 2; x < img.width(); ++x)
            for (int y = 0; y < 12; ++y) ink += img.pixelColor(x, y).lightness() < 96;
        check(ink > 5, QStringLiteral("x10m%1: no exponent drawn").arg(-e));
        save(img, dir, QStringLiteral("x10m%1.bmp").arg(-e));
    }
    return failures ? 1 : 0;
}
