// zv_electrolpics: draws the pictures of the electrolysis window.
//
//   QT_QPA_PLATFORM=offscreen zv_electrolpics /work/main/data
//
// writes (PNG data under the names the window loads), in ZVpicts/electrol/:
//   switchopen.bmp, switchclosed.bmp   a knife switch in the circuit's wire (33 x 101)
//   ampdial.bmp                        the ammeter's dial, marked in amperes (76 x 63)
//   cell.bmp                           a beaker of blue electrolyte with the black rod
//                                      that is plated hanging into it (146 x 252)
//
// Each picture is checked as a person would look at it: its size, not blank, text inside
// the picture, the switch inside the part of its picture that the window shows, and the
// rod's immersed part exactly where the window draws the plated dots.

#include "core/fonts.h"
#include "reactions/electrolysis/model/electrolysismodel.h"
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
#include <cmath>
#include <cstdio>

using namespace zv::reactions;

namespace {

using zvtools::sans;

QString g_root;
int g_faults = 0;

const QColor kWindowGrey(192, 192, 192);   // the window's background
const QColor kSolution(60, 120, 220);      // the electrolyte
const QColor kAir(228, 236, 240);          // inside the beaker above the liquid
const QColor kRod(0, 0, 0);

void fault(const QString& what) {
    std::fprintf(stderr, "electrolpics: %s\n", qPrintable(what));
    ++g_faults;
}

QImage canvas(int w, int h, const QColor& back) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(back);
    return img;
}

void save(const QImage& img, const QString& name, int w, int h) {
    if (img.width() != w || img.height() != h) fault(name + QStringLiteral(" has the wrong size"));
    if (zvtools::plain(img)) fault(name + QStringLiteral(" is blank"));
    const QString path = g_root + QStringLiteral("/ZVpicts/electrol/") + name;
    if (!zvtools::writePng(img, path)) fault(QStringLiteral("cannot write ") + path);
}

// Everything outside the rectangle `shown` must be the background: the window's box
// shows only that part of the picture.
void checkInside(const QImage& img, const QRect& shown, const QColor& back, const QString& name) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!shown.contains(x, y) && img.pixelColor(x, y) != back) {
                fault(name + QStringLiteral(": drawing at (%1, %2) lies outside the part the window shows").arg(x).arg(y));
                return;
            }
}

// The knife switch stands in the vertical wire, which runs 20 pixels from the picture's
// left edge (the wire's twips position less the box's). The window shows the top left
// 25 x 89 pixels of the open switch and 29 x 89 of the closed one, the closed picture 5
// pixels lower: its contacts are drawn 5 pixels higher so that they stay in place.
void knifeSwitch(bool closed) {
    const QString name = closed ? QStringLiteral("switchclosed.bmp") : QStringLiteral("switchopen.bmp");
    const int wireX = 20;
    const int shift = closed ? 5 : 0;
    const int contactY = 20 - shift, pivotY = 70 - shift;
    QImage img = canvas(33, 101, kWindowGrey);
    QPainter p(&img);
    // The wire up to the upper contact and down from the pivot.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(wireX, 0, wireX, contactY - 3);
    p.drawLine(wireX, pivotY, wireX, 88);
    // Upper contact: a small clip open to the blade's side.
    p.fillRect(QRect(wireX - 2, contactY - 3, 5, 2), QColor(90, 90, 90));
    p.fillRect(QRect(wireX + 1, contactY - 3, 2, 7), QColor(90, 90, 90));
    // Insulating base under the pivot.
    p.fillRect(QRect(wireX - 4, pivotY + 3, 9, 4), QColor(120, 60, 20));
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF pivot(wireX, pivotY);
    const QPointF tip = closed ? QPointF(wireX, contactY - 1) : QPointF(wireX - 15, contactY + 6);
    p.setPen(QPen(QColor(70, 70, 70), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, tip);
    // The handle at the blade's end.
    const QPointF along = (tip - pivot) / std::hypot(tip.x() - pivot.x(), tip.y() - pivot.y());
    p.setPen(QPen(QColor(160, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip - along * 4, tip - along * 9);
    p.setPen(Qt::black);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(pivot, 2.5, 2.5);
    p.end();
    checkInside(img, QRect(0, 0, closed ? 29 : 25, 89), kWindowGrey, name);
    if (img.pixelColor(wireX, 0) != Qt::black || img.pixelColor(wireX, 88) != Qt::black)
        fault(name + QStringLiteral(": the wire does not meet the box's edges"));
    save(img, name, 33, 101);
}

// The ammeter's face: a scale from 0 to 100 A on an arc about the needle's pivot, a tick
// every 10 A, and the unit under it.
void ampereDial() {
    const QString name = QStringLiteral("ampdial.bmp");
    QImage img = canvas(76, 63, QColor(250, 248, 236));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRect(QRectF(0.5, 0.5, 75, 62));
    const QPointF c(kDialPivotX, kDialPivotY);
    const double r = kDialRadius;
    p.setPen(QPen(Qt::black, 1));
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    for (int amps = 0; amps <= 100; amps += 10) {
        const double a = M_PI * (1 - amps / 100.0);
        const double inner = amps % 50 == 0 ? r - 7 : r - 4;
        p.drawLine(QPointF(c.x() + inner * std::cos(a), c.y() - inner * std::sin(a)),
                   QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a)));
    }
    p.setBrush(Qt::black);
    p.drawEllipse(c, 2, 2);

    // Labels: each must lie inside the picture and clear of the others.
    struct Text { QString s; QFont f; QPointF at; Qt::Alignment align; };
    const Text texts[] = {
        {QStringLiteral("0"), sans(8), QPointF(c.x() - r, c.y() + 10), Qt::AlignHCenter},
        {QStringLiteral("50"), sans(8), QPointF(c.x(), c.y() - r + 17), Qt::AlignHCenter},
        {QStringLiteral("100"), sans(8), QPointF(c.x() + r, c.y() + 10), Qt::AlignHCenter},
        {QStringLiteral("Amperes"), sans(8, true), QPointF(c.x(), c.y() + 10), Qt::AlignHCenter},
    };
    std::vector<QRectF> boxes;
    for (const Text& t : texts) {
        QFontMetricsF fm(t.f);
        const double w = fm.horizontalAdvance(t.s);
        QRectF box(t.at.x() - w / 2, t.at.y() - fm.ascent(), w, fm.ascent() + fm.descent());
        if (box.right() > 75) box.moveRight(74.5);  // the last label keeps inside the rim
        if (!QRectF(1, 1, 74, 61).contains(box)) fault(name + QStringLiteral(": \"") + t.s + QStringLiteral("\" leaves the dial"));
        for (const QRectF& other : boxes)
            if (other.intersects(box)) fault(name + QStringLiteral(": \"") + t.s + QStringLiteral("\" runs into another label"));
        boxes.push_back(box);
        p.setFont(t.f);
        p.setPen(Qt::black);
        p.drawText(QPointF(box.left(), t.at.y()), t.s);
    }
    p.end();
    save(img, name, 76, 63);
}

// The cell: the battery's wire enters 13 pixels down the left edge and holds the rod, the
// ammeter's wire 69 pixels down and holds the other electrode, a grey plate on the left.
// The rod hangs into blue electrolyte whose surface is the rod's first immersed row.
void cell() {
    const QString name = QStringLiteral("cell.bmp");
    QImage img = canvas(146, 252, kWindowGrey);
    QPainter p(&img);
    const int left = 10, right = 136, rim = 92, bottom = 242;
    // Beaker: air above, electrolyte from the surface down.
    p.fillRect(QRect(left, rim, right - left + 1, kRodTop - rim), kAir);
    p.fillRect(QRect(left, kRodTop, right - left + 1, bottom - kRodTop + 1), kSolution);
    // Glass: walls, bottom and a lip, kept clear of the rod's surroundings.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawLine(left - 1, rim - 2, left - 1, bottom + 1);
    p.drawLine(right + 1, rim - 2, right + 1, bottom + 1);
    p.drawLine(left - 1, bottom + 1, right + 1, bottom + 1);
    p.drawLine(left - 4, rim - 2, left - 1, rim - 2);
    p.drawLine(right + 1, rim - 2, right + 4, rim - 2);
    p.setPen(QPen(QColor(245, 250, 255), 1));
    p.drawLine(left + 2, rim + 4, left + 2, bottom - 4);  // a highlight on the glass
    // The rod, from its clamp to its lower end.
    const int rodMid = (kRodLeft + kRodRight) / 2;
    p.fillRect(QRect(kRodLeft, 28, kRodRight - kRodLeft + 1, kRodBottom - 28 + 1), kRod);
    p.fillRect(QRect(rodMid - 5, 22, 11, 6), QColor(150, 150, 150));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(0, 13, rodMid, 13);
    p.drawLine(rodMid, 13, rodMid, 21);
    // The other electrode.
    p.fillRect(QRect(18, 72, 11, 150), QColor(120, 120, 125));
    p.fillRect(QRect(18, 69, 11, 3), QColor(150, 150, 150));
    p.drawLine(0, 69, 17, 69);
    p.end();

    // The dots fall on x kRodLeft..kRodRight, y kRodTop..kRodBottom: all of it rod, with
    // electrolyte on every side below the surface and air just above it.
    for (int y = kRodTop; y <= kRodBottom; ++y) {
        for (int x = kRodLeft; x <= kRodRight; ++x)
            if (img.pixelColor(x, y) != kRod) fault(name + QStringLiteral(": (%1, %2) is not rod").arg(x).arg(y));
        if (img.pixelColor(kRodLeft - 1, y) != kSolution || img.pixelColor(kRodRight + 1, y) != kSolution)
            fault(name + QStringLiteral(": the rod is wider than its immersed part at row %1").arg(y));
    }
    for (int x = kRodLeft; x <= kRodRight; ++x)
        if (img.pixelColor(x, kRodBottom + 1) != kSolution) fault(name + QStringLiteral(": the rod reaches below row %1").arg(kRodBottom));
    if (img.pixelColor(kRodLeft - 1, kRodTop - 1) != kAir || img.pixelColor(kRodLeft - 1, kRodTop) != kSolution)
        fault(name + QStringLiteral(": the surface is not at the rod's first immersed row"));
    save(img, name, 146, 252);
}

} // namespace

int main(int argc, char** argv) {
    zvtools::checkArgs(argc, argv, "usage: zv_electrolpics DATA_FOLDER", 1, 1);
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    g_root = QString::fromLocal8Bit(argv[1]);
    knifeSwitch(false);
    knifeSwitch(true);
    ampereDial();
    cell();
    if (g_faults) return 1;
    std::printf("electrolpics: pictures written under %s/ZVpicts/electrol\n", qPrintable(g_root));
    return 0;
}
