// zv_menuart: draws the background pictures of the picture menus and of the
// About window.
//
// Every menu window shows one picture and lays invisible click areas over the
// words of its choices. The click areas are the windows' own geometry in twips
// (15 twips a pixel), from the table the menus lay them from (shell/menuareas.h),
// so each word is drawn inside the pixel rectangle of the area that answers to
// it. Run with the output folder as argument:
//
//   QT_QPA_PLATFORM=offscreen zv_menuart data/ZVpicts/menus
//   QT_QPA_PLATFORM=offscreen zv_menuart --areas /tmp/menus   (outlines the areas)
//
// The program checks that every word lies inside its area and exits with
// status 1 (after writing the pictures) when one does not. Where each text stands is
// listed in menus.lettering beside this file, for the pictures' test.

#include "core/captionink.h"
#include "core/formulatext.h"
#include "core/palette.h"
#include "tools/common/lettering.h"
#include "tools/common/toolargs.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

#include "core/fonts.h"
#include "shell/menuareas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <span>
#include <vector>

namespace {

constexpr double kTwipsPerPixel = 15.0;

using namespace zv::shell;

QRectF pixels(const TwipsRect &a)
{
    return QRectF(a.left / kTwipsPerPixel, a.top / kTwipsPerPixel, a.width / kTwipsPerPixel,
                  a.height / kTwipsPerPixel);
}

// ---------------------------------------------------------------------------
// Colours: each topic keeps one accent, used on its main-menu card and its menu.

struct Theme {
    QColor accent; // bullets, rules, icons
    QColor dark;   // heading text
    QColor tint;   // soft backgrounds
};

const Theme kToolsTheme{QColor(0x3b, 0x6e, 0xa5), QColor(0x1f, 0x3f, 0x66), QColor(0xe3, 0xee, 0xf8)};
const Theme kTasksTheme{QColor(0xd9, 0x8a, 0x12), QColor(0x8a, 0x4f, 0x05), QColor(0xfd, 0xf1, 0xdc)};
const Theme kAtomicTheme{QColor(0x55, 0x4f, 0xc9), QColor(0x2e, 0x29, 0x86), QColor(0xea, 0xe9, 0xfb)};
const Theme kMolecularTheme{QColor(0x2f, 0x9b, 0x5f), QColor(0x1a, 0x5f, 0x39), QColor(0xe2, 0xf5, 0xea)};
const Theme kEquilibTheme{QColor(0x1f, 0x72, 0xd6), QColor(0x0f, 0x44, 0x8a), QColor(0xe2, 0xee, 0xfc)};
const Theme kMatterTheme{QColor(0x12, 0x93, 0x93), QColor(0x0a, 0x5c, 0x5c), QColor(0xdf, 0xf4, 0xf4)};
const Theme kReactTheme{QColor(0xd6, 0x45, 0x3d), QColor(0x8f, 0x22, 0x1c), QColor(0xfc, 0xe7, 0xe5)};
const Theme kThermoTheme{QColor(0xe8, 0x6a, 0x17), QColor(0x9a, 0x3d, 0x05), QColor(0xfd, 0xec, 0xdf)};
const Theme kOrganicTheme{QColor(0x8e, 0x44, 0xad), QColor(0x5b, 0x23, 0x73), QColor(0xf3, 0xe7, 0xf8)};
const Theme kQuitTheme{QColor(0xc0, 0x39, 0x2b), QColor(0x8a, 0x1f, 0x15), QColor(0xfb, 0xe6, 0xe3)};

const QColor kInk(0x1f, 0x29, 0x37);
const QColor kSoftInk(0x5b, 0x67, 0x78);

// Where each text of the picture being drawn stands, for the pictures' test.
zvtools::Lettering g_lettering(QStringLiteral("ZVpicts/menus"));
QString g_picture;

void letter(const QPainter &p, const QRectF &ink, const QString &text) { g_lettering.add(g_picture, p, ink, text); }
void letter(const QPainter &p, const QFont &font, const QPointF &at, const QString &text)
{
    g_lettering.add(g_picture, p, font, at, text);
}

// The face of a button lettered in white: the accent made darker (red, green and blue scaled
// down together) just until white reads at 5:1 on the lightest shade of its gradient.
QColor buttonFace(const QColor &accent)
{
    for (int k = 100; k > 0; --k) {
        const QColor c(accent.red() * k / 100, accent.green() * k / 100, accent.blue() * k / 100);
        if (zv::contrastRatio(Qt::white, c.lighter(112)) >= zv::kCaptionPainted)
            return c;
    }
    return Qt::black;
}

// ---------------------------------------------------------------------------
// Text layout and the inside-the-area check.

struct Checker {
    int failures = 0;
    QString picture;
    void require(bool ok, const QString &what)
    {
        if (!ok) {
            ++failures;
            std::fprintf(stderr, "%s: %s\n", qPrintable(picture), qPrintable(what));
        }
    }
};

QFont makeFont(const QString &family, int pixelSize, int weight = QFont::Normal, bool italic = false,
               int stretch = QFont::Unstretched)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setStretch(stretch);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Greedy word wrap at width maxW.
QStringList wrapWords(const QString &text, const QFontMetricsF &fm, double maxW)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString tryLine = line.isEmpty() ? word : line + ' ' + word;
        if (line.isEmpty() || fm.horizontalAdvance(tryLine) <= maxW)
            line = tryLine;
        else {
            lines << line;
            line = word;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// Height of a block of lines measured from the cap line of the first line to
// the descender of the last.
double blockHeight(const QFontMetricsF &fm, int lines)
{
    return fm.capHeight() + fm.descent() + (lines - 1) * fm.lineSpacing();
}

bool blockFits(const QString &text, const QFont &font, const QSizeF &room)
{
    const QFontMetricsF fm(font);
    const QStringList lines = wrapWords(text, fm, room.width());
    for (const QString &l : lines)
        if (fm.horizontalAdvance(l) > room.width())
            return false;
    return blockHeight(fm, int(lines.size())) <= room.height();
}

enum class HAlign { Left, Center };

// Draws text wrapped inside box, centred vertically, and checks that the ink of
// every line stays inside the click area.
void drawBlock(QPainter &p, const QString &text, const QFont &font, const QRectF &box, HAlign align,
               const QColor &colour, const QRectF &area, Checker &check)
{
    const QFontMetricsF fm(font);
    const QStringList lines = wrapWords(text, fm, box.width());
    const double h = blockHeight(fm, int(lines.size()));
    double baseline = box.top() + (box.height() - h) / 2 + fm.capHeight();
    p.save();
    p.setFont(font);
    p.setPen(colour);
    for (const QString &l : lines) {
        const double w = fm.horizontalAdvance(l);
        const double x = align == HAlign::Left ? box.left() : box.center().x() - w / 2;
        p.drawText(QPointF(x, baseline), l);
        const QRectF ink = fm.tightBoundingRect(l).translated(x, baseline);
        letter(p, ink, l);
        check.require(area.contains(ink),
                      QString("\"%1\" ink (%2,%3 %4x%5) leaves its area (%6,%7 %8x%9)")
                          .arg(l)
                          .arg(ink.left(), 0, 'f', 1)
                          .arg(ink.top(), 0, 'f', 1)
                          .arg(ink.width(), 0, 'f', 1)
                          .arg(ink.height(), 0, 'f', 1)
                          .arg(area.left(), 0, 'f', 1)
                          .arg(area.top(), 0, 'f', 1)
                          .arg(area.width(), 0, 'f', 1)
                          .arg(area.height(), 0, 'f', 1));
        baseline += fm.lineSpacing();
    }
    p.restore();
}

// Largest pixel size (from maxPx down) at which every text fits its room.
int fitSize(const QString &family, int weight, int stretch, const std::vector<std::pair<QString, QSizeF>> &items,
            int maxPx, int minPx)
{
    for (int px = maxPx; px > minPx; --px) {
        const QFont f = makeFont(family, px, weight, false, stretch);
        bool all = true;
        for (const auto &[text, room] : items)
            all = all && blockFits(text, f, room);
        if (all)
            return px;
    }
    return minPx;
}

// ---------------------------------------------------------------------------
// Drawing helpers.

// Maps a 100 x 100 drawing space, centred on the origin, into r.
class UnitSpace {
public:
    UnitSpace(QPainter &p, const QRectF &r, double rotate = 0) : p_(p)
    {
        p.save();
        p.translate(r.center());
        const double s = std::min(r.width(), r.height()) / 100.0;
        p.scale(s, s);
        p.rotate(rotate);
    }
    ~UnitSpace() { p_.restore(); }
    UnitSpace(const UnitSpace &) = delete;
    UnitSpace &operator=(const UnitSpace &) = delete;

private:
    QPainter &p_;
};

void shadedBall(QPainter &p, QPointF c, double r, const QColor &base)
{
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.35);
    g.setColorAt(0.0, base.lighter(190));
    g.setColorAt(0.45, base);
    g.setColorAt(1.0, base.darker(170));
    p.setPen(QPen(base.darker(240), std::max(0.6, r * 0.09)));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void stick(QPainter &p, QPointF a, QPointF b, double w)
{
    p.setPen(QPen(QColor(0x55, 0x5d, 0x68), w + 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(0xc9, 0xcf, 0xd6), w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// ---------------------------------------------------------------------------
// Icons. Each draws inside r (a 100-unit square space).

void drawWrenchUnits(QPainter &p)
{
    QPainterPath head;
    head.addEllipse(QPointF(31, 0), 17, 17);
    QPainterPath jaw; // open end, slightly flared toward the mouth
    jaw.moveTo(26, -5);
    jaw.lineTo(52, -9);
    jaw.lineTo(52, 9);
    jaw.lineTo(26, 5);
    jaw.closeSubpath();
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-40, -6.5, 72, 13), 6.5, 6.5);
    QPainterPath ring;
    ring.addEllipse(QPointF(-39, 0), 12, 12);
    QPainterPath hole;
    hole.addEllipse(QPointF(-39, 0), 5.5, 5.5);
    const QPainterPath w = head.united(handle).united(ring).subtracted(jaw).subtracted(hole);

    QLinearGradient g(QPointF(0, -17), QPointF(0, 17));
    g.setColorAt(0.0, QColor(0xf1, 0xf4, 0xf8));
    g.setColorAt(0.5, QColor(0xa9, 0xb4, 0xc1));
    g.setColorAt(1.0, QColor(0x6b, 0x77, 0x85));
    p.setPen(QPen(QColor(0x36, 0x3f, 0x4a), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(w);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5b, 0x66, 0x73, 150));
    p.drawRoundedRect(QRectF(-26, -2, 40, 4), 2, 2);
}

void drawWrench(QPainter &p, const QRectF &r, const Theme &)
{
    UnitSpace u(p, r, -45);
    p.scale(1.25, 1.25);
    drawWrenchUnits(p);
}

void drawTwoWrenches(QPainter &p, const QRectF &r, const Theme &)
{
    {
        UnitSpace u(p, r, -45);
        p.scale(1.25, 1.25);
        drawWrenchUnits(p);
    }
    {
        UnitSpace u(p, r, -135);
        p.scale(1.25, -1.25);
        drawWrenchUnits(p);
    }
}

void drawCalculatorUnits(QPainter &p, const Theme &t)
{
    const QRectF body(-32, -46, 64, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(body.translated(3, 3), 9, 9);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0, QColor(0x4d, 0x5a, 0x6c));
    g.setColorAt(1, QColor(0x2a, 0x33, 0x40));
    p.setPen(QPen(QColor(0x1a, 0x20, 0x2c), 1.6));
    p.setBrush(g);
    p.drawRoundedRect(body, 9, 9);
    const QRectF disp(-25, -39, 50, 20);
    p.setBrush(QColor(0xcf, 0xf3, 0xd9));
    p.setPen(QPen(QColor(0x1a, 0x20, 0x2c), 1.2));
    p.drawRoundedRect(disp, 3, 3);
    QFont f = makeFont("DejaVu Sans Mono", 13, QFont::Bold);
    p.setFont(f);
    p.setPen(QColor(0x1e, 0x3a, 0x2a));
    // Right-aligned in the display, the line's height centred on it.
    const QFontMetricsF dfm(f);
    const QPointF at(disp.right() - 3 - dfm.horizontalAdvance("6.02"),
                     disp.top() + (disp.height() - dfm.height()) / 2 + dfm.ascent());
    p.drawText(at, "6.02");
    letter(p, f, at, "6.02");
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const QRectF key(-25 + col * 13.33, -12 + row * 13.5, 10.5, 10.5);
            QColor c = (col == 3) ? t.accent : (row == 0 ? QColor(0x9a, 0xa5, 0xb3) : QColor(0xe7, 0xeb, 0xf0));
            p.setPen(QPen(c.darker(150), 0.8));
            p.setBrush(c);
            p.drawRoundedRect(key, 2.2, 2.2);
        }
}

void drawCalculator(QPainter &p, const QRectF &r, const Theme &t)
{
    UnitSpace u(p, r);
    drawCalculatorUnits(p, t);
}

void drawAtom(QPainter &p, const QRectF &r, const Theme &t)
{
    UnitSpace u(p, r);
    const double rx = 47, ry = 16.5;
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.rotate(k * 60);
        p.setPen(QPen(t.accent, 2.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), rx, ry);
        p.restore();
    }
    const QColor proton(0xe0, 0x4a, 0x3f), neutron(0x8f, 0x9b, 0xa8);
    shadedBall(p, QPointF(-4.5, -3.5), 6.5, neutron);
    shadedBall(p, QPointF(4.5, -3.5), 6.5, proton);
    shadedBall(p, QPointF(-4.5, 4.5), 6.5, proton);
    shadedBall(p, QPointF(4.5, 4.5), 6.5, neutron);
    const double phase[3] = {3.4, 0.3, 3.4}; // spread round the nucleus
    for (int k = 0; k < 3; ++k) {
        const double a = k * 60 * M_PI / 180, th = phase[k];
        const QPointF e(rx * std::cos(th), ry * std::sin(th));
        const QPointF rot(e.x() * std::cos(a) - e.y() * std::sin(a), e.x() * std::sin(a) + e.y() * std::cos(a));
        shadedBall(p, rot, 5, QColor(0x2b, 0x8a, 0xe6));
    }
}

void drawMolecule(QPainter &p, const QRectF &r, const Theme &)
{
    UnitSpace u(p, r);
    // Ethanol, ball and stick; listed back to front.
    struct Atom { QPointF at; double r; QColor c; };
    const QColor C(0x4a, 0x4f, 0x57), O(0xe0, 0x3e, 0x3e), H(0xf2, 0xf2, 0xf2);
    const std::vector<Atom> atoms = {
        {{-22, -26}, 6.5, H}, // 0 behind C1
        {{6, -32}, 6.5, H},   // 1 behind C2
        {{-26, 4}, 12, C},    // 2 C1
        {{4, -8}, 12, C},     // 3 C2
        {{31, 6}, 11, O},     // 4 O
        {{46, -8}, 6.5, H},   // 5 on O
        {{-46, -6}, 6.5, H},  // 6
        {{-34, 28}, 6.5, H},  // 7
        {{12, 18}, 6.5, H},   // 8
    };
    const int bonds[][2] = {{2, 3}, {3, 4}, {4, 5}, {2, 0}, {2, 6}, {2, 7}, {3, 1}, {3, 8}};
    for (const auto &b : bonds)
        stick(p, atoms[b[0]].at, atoms[b[1]].at, 3.6);
    for (const Atom &a : atoms)
        shadedBall(p, a.at, a.r, a.c);
}

void drawEquilibrium(QPainter &p, const QRectF &r, const Theme &t)
{
    UnitSpace u(p, r);
    QPainterPath top;
    top.moveTo(-42, -9);
    top.lineTo(40, -9);
    top.lineTo(24, -24);
    QPainterPath bottom;
    bottom.moveTo(42, 9);
    bottom.lineTo(-40, 9);
    bottom.lineTo(-24, 24);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t.accent, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(top);
    p.setPen(QPen(QColor(0xe8, 0x8a, 0x1a), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bottom);
}

void drawLatticeN(QPainter &p, const QRectF &r, const Theme &t, int n)
{
    UnitSpace u(p, r);
    const double d = 84.0 / ((n - 1) * 1.6);
    const double c = (n - 1) / 2.0;
    auto at = [&](int i, int j, int k) {
        return QPointF((i - c) * d + (k - c) * d * 0.6, -(j - c) * d - (k - c) * d * 0.42);
    };
    // Bonds first, back layers before front ones.
    for (int k = n - 1; k >= 0; --k)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                if (i + 1 < n) stick(p, at(i, j, k), at(i + 1, j, k), 2.2);
                if (j + 1 < n) stick(p, at(i, j, k), at(i, j + 1, k), 2.2);
                if (k + 1 < n) stick(p, at(i, j, k), at(i, j, k + 1), 2.2);
            }
    for (int k = n - 1; k >= 0; --k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const bool big = (i + j + k) % 2 == 0;
                // Back layers a little paler, for depth.
                const QColor base = big ? QColor(0x3f, 0xb9, 0x5a) : t.accent.darker(110);
                shadedBall(p, at(i, j, k), d * (big ? 0.27 : 0.18), base.lighter(100 + 14 * k));
            }
}

void drawLattice(QPainter &p, const QRectF &r, const Theme &t) { drawLatticeN(p, r, t, 3); }
void drawSmallLattice(QPainter &p, const QRectF &r, const Theme &t) { drawLatticeN(p, r, t, 2); }

QPainterPath flaskOutline()
{
    QPainterPath f;
    f.moveTo(-9, -42);
    f.lineTo(-9, -12);
    f.lineTo(-37, 33);
    f.quadTo(-42, 43, -31, 43);
    f.lineTo(31, 43);
    f.quadTo(42, 43, 37, 33);
    f.lineTo(9, -12);
    f.lineTo(9, -42);
    f.closeSubpath();
    return f;
}

void drawFlask(QPainter &p, const QRectF &r, const Theme &t)
{
    UnitSpace u(p, r);
    const QPainterPath f = flaskOutline();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 236, 250, 170));
    p.drawPath(f);
    // Liquid with a gentle wave.
    QPainterPath liquid;
    liquid.moveTo(-60, 10);
    liquid.cubicTo(-30, 4, -10, 16, 10, 9);
    liquid.cubicTo(25, 4, 40, 12, 60, 8);
    liquid.lineTo(60, 60);
    liquid.lineTo(-60, 60);
    liquid.closeSubpath();
    QLinearGradient lg(0, 5, 0, 43);
    lg.setColorAt(0, t.accent.lighter(135));
    lg.setColorAt(1, t.accent);
    p.setBrush(lg);
    p.drawPath(f.intersected(liquid));
    // Bubbles.
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.4));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(-10, 30), 4, 4);
    p.drawEllipse(QPointF(6, 22), 3, 3);
    p.drawEllipse(QPointF(14, 34), 2.5, 2.5);
    p.drawEllipse(QPointF(-2, -4), 2.5, 2.5);
    p.drawEllipse(QPointF(2, -24), 2, 2);
    // Glass highlight and graduation marks.
    p.setPen(QPen(QColor(255, 255, 255, 210), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-5, -38), QPointF(-5, -16));
    p.setPen(QPen(QColor(0x2d, 0x37, 0x48, 160), 1.2));
    for (int k = 0; k < 3; ++k) {
        const double y = -4 + k * 9;
        const double edge = 9 + 28 * (y + 12) / 45; // right wall of the cone at y
        p.drawLine(QPointF(edge - 10, y), QPointF(edge - 3, y));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x2d, 0x37, 0x48), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(f);
    p.setBrush(QColor(220, 236, 250));
    p.drawRoundedRect(QRectF(-13, -47, 26, 6), 2.5, 2.5);
}

void drawThermometerUnits(QPainter &p, const Theme &)
{
    QPainterPath tube;
    tube.addRoundedRect(QRectF(-9, -47, 18, 76), 9, 9);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(0, 32), 15, 15);
    const QPainterPath glass = tube.united(bulb);
    p.setPen(QPen(QColor(0x2d, 0x37, 0x48), 2.2));
    p.setBrush(QColor(0xf7, 0xfa, 0xfc));
    p.drawPath(glass);
    const QColor red(0xe0, 0x3b, 0x2f);
    QLinearGradient g(-10, 0, 10, 0);
    g.setColorAt(0, red.lighter(130));
    g.setColorAt(1, red.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    QPainterPath mercury;
    mercury.addRoundedRect(QRectF(-4, -20, 8, 52), 4, 4);
    mercury.addEllipse(QPointF(0, 32), 10, 10);
    p.drawPath(mercury.simplified());
    p.setPen(QPen(QColor(0x2d, 0x37, 0x48), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 8; ++k) {
        const double y = -38 + k * 7.5;
        p.drawLine(QPointF(12, y), QPointF(k % 2 ? 16 : 20, y));
    }
    p.setPen(QPen(QColor(255, 255, 255, 220), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-5.5, -40), QPointF(-5.5, -24));
}

void drawThermometer(QPainter &p, const QRectF &r, const Theme &t)
{
    UnitSpace u(p, r);
    drawThermometerUnits(p, t);
}

// 2-(3-methylphenyl)ethanol in skeletal form, scaled to fill the box.
void drawSkeletal(QPainter &p, const QRectF &r, const Theme &)
{
    const double R = 20;
    QPointF v[6];
    for (int k = 0; k < 6; ++k)
        v[k] = QPointF(R * std::cos(k * M_PI / 3), R * std::sin(k * M_PI / 3));
    QPainterPath bonds;
    bonds.addPolygon(QPolygonF({v[0], v[1], v[2], v[3], v[4], v[5], v[0]}));
    // Inner lines of the alternating double bonds.
    for (int k : {0, 2, 4}) {
        const QPointF a = v[k] * 0.74, b = v[(k + 1) % 6] * 0.74;
        bonds.moveTo(a + (b - a) * 0.12);
        bonds.lineTo(b - (b - a) * 0.12);
    }
    const QPointF s = R * QPointF(std::cos(M_PI / 6), -std::sin(M_PI / 6));
    const QPointF s2(s.x(), -s.y());
    const QPointF p1 = v[0] + s, p2 = p1 + s2, p3 = p2 + s;
    bonds.moveTo(v[0]);
    bonds.lineTo(p1);
    bonds.lineTo(p2);
    bonds.lineTo(p2 + (p3 - p2) * 0.62); // stops short of the OH label
    bonds.moveTo(v[4]);
    bonds.lineTo(v[4] + QPointF(-R * 0.5, -R * 0.87));
    const QFont f = makeFont("DejaVu Sans", 18, QFont::Bold);
    QPainterPath label;
    label.addText(QPointF(p3.x() - 4, p3.y() + QFontMetricsF(f).capHeight() / 2), f, "OH");

    const QRectF box = bonds.boundingRect().united(label.boundingRect()).adjusted(-2, -2, 2, 2);
    const double scale = std::min(r.width() / box.width(), r.height() / box.height());
    p.save();
    p.translate(r.center());
    p.scale(scale, scale);
    p.translate(-box.center());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x22, 0x2a, 0x35), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bonds);
    p.setPen(Qt::NoPen);
    // Oxygen's red made deep enough to read at 5.7:1 on the organic topic's pale violet.
    p.setBrush(QColor(0xb0, 0x20, 0x20));
    p.drawPath(label);
    letter(p, label.boundingRect(), "OH");
    p.restore();
}

void drawPencilUnits(QPainter &p, const QColor &body)
{
    // Along x from -50 (eraser) to +50 (point), 14 units thick.
    p.setPen(QPen(QColor(0x3a, 0x2c, 0x20), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xf2, 0x8b, 0xa0));
    p.drawRoundedRect(QRectF(-50, -7, 12, 14), 4, 4);
    p.setBrush(QColor(0xb8, 0xc0, 0xc8));
    p.drawRect(QRectF(-40, -7.5, 8, 15));
    QLinearGradient g(0, -7, 0, 7);
    g.setColorAt(0, body.lighter(125));
    g.setColorAt(0.5, body);
    g.setColorAt(1, body.darker(125));
    p.setBrush(g);
    p.drawRect(QRectF(-32, -7, 58, 14));
    p.setBrush(QColor(0xf1, 0xd3, 0xa6));
    QPolygonF tip;
    tip << QPointF(26, -7) << QPointF(48, 0) << QPointF(26, 7);
    p.drawPolygon(tip);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    QPolygonF lead;
    lead << QPointF(41.5, -2.1) << QPointF(48, 0) << QPointF(41.5, 2.1);
    p.drawPolygon(lead);
    p.setPen(QPen(body.darker(150), 0.8));
    p.drawLine(QPointF(-32, -2.3), QPointF(26, -2.3));
    p.drawLine(QPointF(-32, 2.3), QPointF(26, 2.3));
}

void drawRulerUnits(QPainter &p)
{
    const QRectF body(-50, -11, 100, 22);
    p.setPen(QPen(QColor(0x7a, 0x5b, 0x2a), 1.2));
    QLinearGradient g(0, -11, 0, 11);
    g.setColorAt(0, QColor(0xfb, 0xe7, 0xb4));
    g.setColorAt(1, QColor(0xee, 0xc9, 0x7a));
    p.setBrush(g);
    p.drawRoundedRect(body, 2, 2);
    p.setPen(QPen(QColor(0x6b, 0x4a, 0x1a), 0.9));
    for (int k = 0; k <= 46; ++k) {
        const double x = -46 + k * 2;
        const double len = k % 10 == 0 ? 9 : (k % 5 == 0 ? 6.5 : 4);
        p.drawLine(QPointF(x, -11), QPointF(x, -11 + len));
    }
}

void drawTasksArt(QPainter &p, const QRectF &r, const Theme &t)
{
    UnitSpace u(p, r);
    p.save();
    p.translate(-4, 18);
    p.rotate(-28);
    p.scale(0.95, 0.95);
    drawRulerUnits(p);
    p.restore();
    p.save();
    p.translate(-6, -14);
    p.rotate(62);
    p.scale(0.8, 0.8);
    drawPencilUnits(p, QColor(0xf4, 0xb4, 0x1a));
    p.restore();
    p.save();
    p.translate(-22, -6);
    p.rotate(-60);
    p.scale(0.72, 0.72);
    drawPencilUnits(p, QColor(0x3b, 0x82, 0xd6));
    p.restore();
    p.save();
    p.translate(28, 22);
    p.rotate(8);
    p.scale(0.42, 0.42);
    drawCalculatorUnits(p, t);
    p.restore();
}

// Big equation for the equilibrium menu: N2 + 3 H2 over the double arrow over 2 NH3.
void drawEquation(QPainter &p, const QRectF &r, const Theme &t)
{
    zv::FormulaStyle style;
    style.line = makeFont("DejaVu Sans", 40, QFont::Bold);
    style.lowered = style.raised = makeFont("DejaVu Sans", 24, QFont::Bold);
    style.drop = QFontMetricsF(style.line).capHeight() * 0.35;
    style.loweredLead = 1;
    style.loweredTrail = 1;
    QPainterPath left, right;
    zv::addFormula(left, zv::parseFormulaMarkup("N_2 + 3H_2"), style, QPointF(0, 0));
    zv::addFormula(right, zv::parseFormulaMarkup("2NH_3"), style, QPointF(0, 0));
    auto place = [&](QPainterPath path, double cy, const QString &words) {
        const QRectF b = path.boundingRect();
        path.translate(r.center().x() - b.center().x(), cy - b.center().y());
        // A soft 3-D look: a darker copy offset down-right, then the face.
        p.setPen(Qt::NoPen);
        p.setBrush(t.dark);
        p.drawPath(path.translated(3, 3));
        QLinearGradient g(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
        g.setColorAt(0, t.accent.lighter(140));
        g.setColorAt(1, t.accent);
        p.setBrush(g);
        p.setPen(QPen(t.dark, 1));
        p.drawPath(path);
        letter(p, path.boundingRect(), words);
    };
    place(left, r.top() + r.height() * 0.17, "N2 + 3H2");
    drawEquilibrium(p, QRectF(r.center().x() - 60, r.center().y() - 60, 120, 120), t);
    place(right, r.top() + r.height() * 0.83, "2NH3");
}

void drawThermoArt(QPainter &p, const QRectF &r, const Theme &t)
{
    // A flame under a beaker beside a thermometer.
    UnitSpace u(p, r);
    p.save();
    p.translate(22, -2);
    p.scale(0.95, 0.95);
    drawThermometerUnits(p, t);
    p.restore();
    // Beaker of water above the flame.
    p.save();
    p.translate(0, -12);
    QPainterPath beaker;
    beaker.moveTo(-44, -10);
    beaker.lineTo(-42, 22);
    beaker.quadTo(-42, 26, -38, 26);
    beaker.lineTo(-12, 26);
    beaker.quadTo(-8, 26, -8, 22);
    beaker.lineTo(-6, -10);
    p.setPen(Qt::NoPen);
    QPainterPath water;
    water.addRect(QRectF(-50, 4, 50, 30));
    QPainterPath beakerFill = beaker;
    beakerFill.closeSubpath();
    p.setBrush(QColor(0x7c, 0xc4, 0xf0));
    p.drawPath(beakerFill.intersected(water));
    p.setPen(QPen(QColor(0x2d, 0x37, 0x48), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(beaker);
    // Steam.
    p.setPen(QPen(QColor(0x9a, 0xa5, 0xb3), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 3; ++k) {
        QPainterPath s;
        const double x = -34 + k * 9;
        s.moveTo(x, -14);
        s.cubicTo(x - 4, -20, x + 4, -24, x, -30);
        p.drawPath(s);
    }
    p.restore();
    // Flame.
    QPainterPath flame;
    flame.moveTo(-25, 46);
    flame.cubicTo(-38, 44, -36, 36, -30, 30);
    flame.cubicTo(-31, 36, -27, 36, -27, 33);
    flame.cubicTo(-28, 27, -24, 25, -22, 22);
    flame.cubicTo(-22, 28, -14, 30, -15, 38);
    flame.cubicTo(-15, 44, -20, 46, -25, 46);
    QLinearGradient fg(0, 22, 0, 46);
    fg.setColorAt(0, QColor(0xff, 0xb3, 0x2a));
    fg.setColorAt(1, QColor(0xe8, 0x4a, 0x1a));
    p.setPen(QPen(QColor(0xb8, 0x3a, 0x10), 0.8));
    p.setBrush(fg);
    p.drawPath(flame);
}

void drawPowerSymbol(QPainter &p, QPointF c, double r, const QColor &col)
{
    p.save();
    p.setPen(QPen(col, r * 0.32, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 120 * 16, 300 * 16);
    p.drawLine(c + QPointF(0, -r * 1.15), c + QPointF(0, -r * 0.2));
    p.restore();
}

using IconFn = std::function<void(QPainter &, const QRectF &, const Theme &)>;

// ---------------------------------------------------------------------------
// Shared pieces of the menu pictures.

// A rounded button with its words inside the (clipped) click area.
void drawButton(QPainter &p, const QRectF &area, const QRectF &image, const QString &text, const Theme &t,
                bool power, Checker &check)
{
    const QRectF vis = area.intersected(image);
    const QRectF btn = vis.adjusted(1.5, 2, -1.5, -2);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawRoundedRect(btn.translated(0, 1.5), btn.height() / 2, btn.height() / 2);
    const QColor face = buttonFace(t.accent);
    QLinearGradient g(btn.topLeft(), btn.bottomLeft());
    g.setColorAt(0, face.lighter(112));
    g.setColorAt(1, face.darker(108));
    p.setBrush(g);
    p.setPen(QPen(t.dark, 1));
    p.drawRoundedRect(btn, btn.height() / 2, btn.height() / 2);
    p.restore();

    const double padX = std::min(btn.height() * 0.3, 7.0);
    QRectF room = btn.adjusted(padX, 2, -padX, -2);
    double iconW = 0;
    if (power) {
        iconW = std::min(room.height() * 0.62, 14.0);
        room.setLeft(room.left() + iconW + 4);
    }
    const int px = fitSize("DejaVu Sans", QFont::Bold, QFont::SemiCondensed, {{text, room.size()}}, 16, 7);
    const QFont f = makeFont("DejaVu Sans", px, QFont::Bold, false, QFont::SemiCondensed);
    const QFontMetricsF fm(f);
    const double tw = fm.horizontalAdvance(text);
    const double total = tw + (power ? iconW + 4 : 0);
    const double x0 = btn.center().x() - total / 2;
    if (power)
        drawPowerSymbol(p, QPointF(x0 + iconW / 2, btn.center().y() + 0.5), iconW / 2 * 0.8, Qt::white);
    const QRectF textBox(x0 + (power ? iconW + 4 : 0), room.top(), tw + 0.5, room.height());
    drawBlock(p, text, f, textBox, HAlign::Left, Qt::white, area, check);
}

void softBackground(QPainter &p, const QSize &size, const Theme &t, double bandHeight)
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    QLinearGradient g(0, 0, 0, bandHeight);
    g.setColorAt(0, t.tint);
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, size.width(), bandHeight), g);
    // A few soft circles in the top right corner.
    p.setPen(Qt::NoPen);
    QColor c = t.accent;
    c.setAlpha(22);
    p.setBrush(c);
    p.drawEllipse(QPointF(size.width() - 40, 18), 58, 58);
    c.setAlpha(16);
    p.setBrush(c);
    p.drawEllipse(QPointF(size.width() - 130, -8), 40, 40);
    // Bottom band.
    QLinearGradient b(0, size.height() - 60, 0, size.height());
    QColor tb = t.tint;
    tb.setAlpha(0);
    b.setColorAt(0, tb);
    b.setColorAt(1, t.tint);
    p.fillRect(QRectF(0, size.height() - 60, size.width(), 60), b);
}

struct TopicMenu {
    QString file;
    QSize size;
    QString heading;
    std::span<const MenuChoice> areas; // its way back (the row opening the main menu) is drawn as a button
    Theme theme;
    IconFn art;
    QRectF artRect; // pixels
    bool artDisc;   // soft disc behind the art
    const TwipsRect *label = nullptr; // the window's own label, laid over one of the choices
};

QImage newImage(const QSize &size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

template <class R> void outlineAreas(QPainter &p, std::span<const R> areas)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 0, 160), 1));
    for (const TwipsRect &a : areas)
        p.drawRect(pixels(a).adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

QImage renderTopicMenu(const TopicMenu &m, bool areasFlag, Checker &check)
{
    QImage img = newImage(m.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Theme &t = m.theme;
    const QRectF image(QPointF(0, 0), QSizeF(m.size));
    const int back = wayBack(m.areas);

    // Where the list starts decides how much room the heading has.
    double firstTop = 1e9;
    for (size_t i = 0; i < m.areas.size(); ++i)
        if (int(i) != back)
            firstTop = std::min(firstTop, pixels(m.areas[i]).top());
    softBackground(p, m.size, t, firstTop);

    // Heading and its rule.
    const double headLeft = 28;
    int hpx = 44;
    QFont hf;
    for (; hpx > 20; --hpx) {
        hf = makeFont("DejaVu Serif", hpx, QFont::Bold, true);
        const QFontMetricsF fm(hf);
        if (fm.horizontalAdvance(m.heading) < m.size.width() - headLeft - 60 &&
            fm.capHeight() + fm.descent() < firstTop - 52)
            break;
    }
    const QFontMetricsF hfm(hf);
    const double baseline = std::min(66.0, firstTop - 34 - hfm.descent());
    p.setFont(hf);
    p.setPen(QColor(0, 0, 0, 30));
    p.drawText(QPointF(headLeft + 2, baseline + 2), m.heading);
    p.setPen(t.dark);
    p.drawText(QPointF(headLeft, baseline), m.heading);
    letter(p, hf, QPointF(headLeft, baseline), m.heading);
    const double ruleY = baseline + hfm.descent() + 10;
    QLinearGradient rg(headLeft, 0, m.size.width() - 20, 0);
    rg.setColorAt(0, t.accent);
    QColor fade = t.accent;
    fade.setAlpha(0);
    rg.setColorAt(1, fade);
    p.fillRect(QRectF(headLeft, ruleY, m.size.width() - 20 - headLeft, 3), rg);

    // The topic art.
    if (m.artDisc) {
        p.setPen(Qt::NoPen);
        p.setBrush(t.tint);
        const double rad = std::min(m.artRect.width(), m.artRect.height()) * 0.56;
        p.drawEllipse(m.artRect.center(), rad, rad);
    }
    m.art(p, m.artRect, t);

    // The choices: one font size for the whole list, each line inside its area.
    const double padL = 5, padR = 3, padV = 1.5;
    std::vector<std::pair<QString, QSizeF>> rooms;
    for (size_t i = 0; i < m.areas.size(); ++i) {
        if (int(i) == back)
            continue;
        const QRectF a = pixels(m.areas[i]).intersected(image);
        rooms.push_back({QString::fromUtf8(m.areas[i].words), a.adjusted(padL, padV, -padR, -padV).size()});
    }
    const int px = fitSize("DejaVu Sans", QFont::Normal, QFont::Unstretched, rooms, 20, 9);
    const QFont itemFont = makeFont("DejaVu Sans", px);
    for (size_t i = 0; i < m.areas.size(); ++i) {
        const MenuChoice &ar = m.areas[i];
        const QRectF a = pixels(ar);
        if (int(i) == back) {
            drawButton(p, a, image, ar.words, t, false, check);
            continue;
        }
        const QRectF box = a.intersected(image).adjusted(padL, padV, -padR, -padV);
        const QFontMetricsF fm(itemFont);
        const int nLines = int(wrapWords(ar.words, fm, box.width()).size());
        // Bullet beside the first line, just left of the area.
        const double h = blockHeight(fm, nLines);
        // A menu that lays its own label over a row (the matter menu): the bullet follows
        // the label and the words are left to it. The label covers the row whose area
        // holds its middle.
        const double labelMiddle = m.label ? m.label->top + m.label->height / 2.0 : 0;
        const bool coveredByLabel = m.label && m.label->left >= ar.left && m.label->left < ar.left + ar.width &&
                                    labelMiddle >= ar.top && labelMiddle < ar.top + ar.height;
        const double firstMid = coveredByLabel ? (m.label->top + m.label->height / 2.0) / kTwipsPerPixel
                                               : box.top() + (box.height() - h) / 2 + fm.capHeight() / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(t.accent);
        p.drawEllipse(QPointF(a.left() - 8, firstMid), 4, 4);
        if (!coveredByLabel)
            drawBlock(p, ar.words, itemFont, box, HAlign::Left, kInk, a, check);
    }
    if (areasFlag)
        outlineAreas(p, m.areas);
    return img;
}

// ---------------------------------------------------------------------------
// Main menu.

struct Card {
    int index;
    Theme theme;
    IconFn icon;
};

// A small periodic table silhouette, coloured by block.
void drawMiniPeriodicTable(QPainter &p, const QRectF &r)
{
    const double cw = r.width() / 18, ch = r.height() / 9.6;
    auto cell = [&](int period, int group, const QColor &c) {
        const double y = period < 7 ? r.top() + period * ch : r.top() + (period + 0.6) * ch;
        p.setBrush(c);
        p.drawRoundedRect(QRectF(r.left() + group * cw + 0.6, y + 0.6, cw - 1.2, ch - 1.2), 1.2, 1.2);
    };
    p.save();
    p.setPen(Qt::NoPen);
    const QColor s(0xf2, 0x8b, 0x82), pb(0x7c, 0xc4, 0xf0), d(0xf7, 0xc9, 0x6b), f(0xa9, 0xdf, 0xa0),
        h(0xc7, 0xd2, 0xde);
    cell(0, 0, h);
    cell(0, 17, pb);
    for (int per = 1; per < 7; ++per) {
        cell(per, 0, s);
        cell(per, 1, s);
        for (int g = 12; g < 18; ++g)
            if (per >= 1)
                cell(per, g, pb);
        if (per >= 3)
            for (int g = 2; g < 12; ++g)
                cell(per, g, d);
    }
    for (int row = 7; row < 9; ++row)
        for (int g = 3; g < 17; ++g)
            cell(row, g, f);
    p.restore();
}

QImage renderMainMenu(bool areasFlag, Checker &check)
{
    const QSize size(633, 475);
    QImage img = newImage(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF image(QPointF(0, 0), QSizeF(size));

    // Background: pale blue-grey with a light header.
    QLinearGradient bg(0, 0, 0, size.height());
    bg.setColorAt(0, QColor(0xfb, 0xfd, 0xff));
    bg.setColorAt(1, QColor(0xe8, 0xef, 0xf7));
    p.fillRect(image, bg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3b, 0x6e, 0xa5, 14));
    p.drawEllipse(QPointF(560, 300), 150, 150);
    p.setBrush(QColor(0x8e, 0x44, 0xad, 10));
    p.drawEllipse(QPointF(40, 470), 120, 120);

    // Title.
    const QFont title = makeFont("DejaVu Serif", 50, QFont::Bold, true);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 30));
    p.drawText(QPointF(26, 72), "Zelvarin");
    QLinearGradient tg(0, 30, 0, 72);
    tg.setColorAt(0, QColor(0x2b, 0x5c, 0x9e));
    tg.setColorAt(1, QColor(0x1a, 0x3a, 0x6a));
    QPainterPath tp;
    tp.addText(QPointF(24, 70), title, "Zelvarin");
    const double tEnd = 24 + QFontMetricsF(title).horizontalAdvance("Zelvarin");
    p.setPen(Qt::NoPen);
    p.setBrush(tg);
    p.drawPath(tp);
    letter(p, tp.boundingRect(), "Zelvarin");
    const QFont six = makeFont("DejaVu Sans", 30, QFont::Bold);
    p.setFont(six);
    // The About card's deep orange, which reads on the pale header at 5:1 as the accent
    // orange of the thermometer's card does not.
    p.setPen(QColor(176, 78, 10));
    p.drawText(QPointF(tEnd + 4, 70), "6");
    letter(p, six, QPointF(tEnd + 4, 70), "6");
    const QFont sub = makeFont("DejaVu Sans", 16);
    p.setFont(sub);
    p.setPen(kSoftInk);
    p.drawText(QPointF(27, 102), "Chemistry teaching program");
    letter(p, sub, QPointF(27, 102), "Chemistry teaching program");
    QLinearGradient rg(26, 0, 600, 0);
    rg.setColorAt(0, QColor(0x3b, 0x6e, 0xa5));
    rg.setColorAt(1, QColor(0x3b, 0x6e, 0xa5, 0));
    p.fillRect(QRectF(26, 114, 580, 2.5), rg);

    // Faint fused rings in the free column at the right.
    {
        p.save();
        p.setPen(QPen(QColor(0x3b, 0x6e, 0xa5, 30), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const double R = 28;
        for (int ring = 0; ring < 4; ++ring) {
            const QPointF c(565 - (ring % 2) * R * 0.866, 175 + ring * R * 1.5);
            QPolygonF hex;
            for (int k = 0; k < 6; ++k)
                hex << c + QPointF(R * std::cos(M_PI / 6 + k * M_PI / 3), R * std::sin(M_PI / 6 + k * M_PI / 3));
            p.drawPolygon(hex);
        }
        p.restore();
    }

    // Decoration in the header, clear of the About label at the top right.
    drawMiniPeriodicTable(p, QRectF(430, 44, 180, 62));

    const std::vector<Card> cards = {
        {0, kToolsTheme, drawWrench},        {1, kTasksTheme, drawCalculator},
        {2, kAtomicTheme, drawAtom},         {3, kMolecularTheme, drawMolecule},
        {4, kEquilibTheme, drawEquilibrium}, {5, kMatterTheme, drawSmallLattice},
        {6, kReactTheme, drawFlask},         {7, kThermoTheme, drawThermometer},
        {9, kOrganicTheme, drawSkeletal},
    };
    // Cards of one row share their top and bottom: the overlap of the row's areas.
    const std::vector<std::vector<int>> rows = {{0, 1, 2, 3}, {4, 5, 6, 7, 9}};
    const double inset = 1;
    const double labelPad = 3;
    auto cardRect = [&](int idx, const std::vector<int> &row) {
        double top = -1e9, bottom = 1e9;
        for (int j : row) {
            top = std::max(top, pixels(kZelvarinMenu[j]).top());
            bottom = std::min(bottom, pixels(kZelvarinMenu[j]).bottom());
        }
        const QRectF a = pixels(kZelvarinMenu[idx]);
        return QRectF(a.left() + inset, top + inset, a.width() - 2 * inset, bottom - top - 2 * inset);
    };
    // One label size for all cards, the largest that leaves room for a fair icon.
    const int stretch = QFont::SemiCondensed;
    int lpx = 14;
    for (; lpx > 8; --lpx) {
        const QFont f = makeFont("DejaVu Sans", lpx, QFont::Bold, false, stretch);
        const QFontMetricsF fm(f);
        bool ok = true;
        for (const auto &row : rows)
            for (int idx : row) {
                const QRectF c = cardRect(idx, row);
                const double w = c.width() - 2 * labelPad;
                const QStringList lines = wrapWords(kZelvarinMenu[idx].words, fm, w);
                for (const QString &l : lines)
                    ok = ok && fm.horizontalAdvance(l) <= w;
                ok = ok && lines.size() <= 2 && c.height() - blockHeight(fm, 2) - 14 >= 46;
            }
        if (ok)
            break;
    }
    const QFont labelFont = makeFont("DejaVu Sans", lpx, QFont::Bold, false, stretch);
    const QFontMetricsF lfm(labelFont);
    for (const auto &row : rows) {
        // Labels of a row start at the same height; icons share one size.
        int maxLines = 1;
        for (int idx : row)
            maxLines = std::max<int>(maxLines, int(wrapWords(kZelvarinMenu[idx].words, lfm,
                                                           cardRect(idx, row).width() - 2 * labelPad)
                                                     .size()));
        for (int idx : row) {
            const Card &card = *std::find_if(cards.begin(), cards.end(), [&](const Card &c) { return c.index == idx; });
            const QRectF c = cardRect(idx, row);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x1f, 0x29, 0x37, 22));
            p.drawRoundedRect(c.translated(0, 2), 10, 10);
            p.setBrush(Qt::white);
            p.setPen(QPen(QColor(0xd5, 0xdd, 0xe7), 1));
            p.drawRoundedRect(c, 10, 10);
            // Accent strip along the top of the card.
            QPainterPath strip;
            strip.addRoundedRect(c, 10, 10);
            QPainterPath top;
            top.addRect(QRectF(c.left(), c.top(), c.width(), 5));
            p.setPen(Qt::NoPen);
            p.setBrush(card.theme.accent);
            p.drawPath(strip.intersected(top));

            const double labelH = blockHeight(lfm, maxLines);
            const QRectF labelBox(c.left() + labelPad, c.bottom() - 6 - labelH, c.width() - 2 * labelPad, labelH);
            const double iconTop = c.top() + 9;
            const double iconSide = std::min(c.width() - 10, labelBox.top() - 4 - iconTop);
            const QRectF icon(c.center().x() - iconSide / 2, iconTop, iconSide, iconSide);
            p.setPen(Qt::NoPen);
            p.setBrush(card.theme.tint);
            p.drawEllipse(icon.center(), iconSide * 0.5, iconSide * 0.5);
            card.icon(p, icon.adjusted(iconSide * 0.08, iconSide * 0.08, -iconSide * 0.08, -iconSide * 0.08),
                      card.theme);
            // Fewer lines than the row's most sit at the top of the label room.
            const int n = int(wrapWords(kZelvarinMenu[idx].words, lfm, labelBox.width()).size());
            const QRectF box(labelBox.left(), labelBox.top(), labelBox.width(), blockHeight(lfm, n));
            drawBlock(p, kZelvarinMenu[idx].words, labelFont, box, HAlign::Center, card.theme.dark,
                      pixels(kZelvarinMenu[idx]), check);
        }
    }

    drawButton(p, pixels(kZelvarinMenu[8]), image, kZelvarinMenu[8].words, kQuitTheme, true, check);

    const QFont hint = makeFont("DejaVu Sans", 13, QFont::Normal, true);
    p.setFont(hint);
    // Its thin italic strokes on the blue-grey foot of the page want a deeper grey than
    // the subtitle's to read at 5:1.
    p.setPen(kSoftInk.darker(125));
    const QRectF hintBox(200, 430, 410, 30);
    p.drawText(hintBox, Qt::AlignRight | Qt::AlignVCenter, "Click a picture to open a topic");
    letter(p, p.boundingRect(hintBox, Qt::AlignRight | Qt::AlignVCenter, "Click a picture to open a topic"),
           "Click a picture to open a topic");

    // The About label's spot stays plain.
    const QRectF about = pixels(kZelvarinAboutLabel);
    p.fillRect(about.adjusted(-3, -3, 3, 3), QColor(0xfb, 0xfd, 0xff));

    if (areasFlag) {
        outlineAreas(p, std::span<const MenuChoice>(kZelvarinMenu));
        outlineAreas(p, std::span<const TwipsRect>(&kZelvarinAboutLabel, 1));
    }
    return img;
}

// ---------------------------------------------------------------------------
// About window picture.

QImage renderAbout()
{
    const QSize size(522, 371);
    QImage img = newImage(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    drawAtom(p, QRectF(30, 34, 120, 120), kAtomicTheme);

    const QFont title = makeFont("DejaVu Serif", 46, QFont::Bold, true);
    auto text = [&](const QFont &f, const QColor &ink, QPointF at, const QString &words) {
        p.setFont(f);
        p.setPen(ink);
        p.drawText(at, words);
        letter(p, f, at, words);
    };
    text(title, QColor(0x1f, 0x3f, 0x66), QPointF(172, 86), "Zelvarin6");
    text(makeFont("DejaVu Sans", 18), kInk, QPointF(175, 118), "Chemistry teaching program");
    // A deep orange that reads on the white card at better than 5:1.
    text(makeFont("DejaVu Sans", 15, QFont::Bold), QColor(176, 78, 10), QPointF(175, 146), "Version 6.0");

    QLinearGradient rg(30, 0, 492, 0);
    rg.setColorAt(0, QColor(0x3b, 0x6e, 0xa5));
    rg.setColorAt(1, QColor(0x3b, 0x6e, 0xa5, 0));
    p.fillRect(QRectF(30, 180, 462, 2.5), rg);

    const QStringList credits = {
        "Written by the Zelvarin team",
        "Element data: Blue Obelisk Data Repository (bodr)",
        "Molecule drawings made with RDKit",
        "Built with Qt 6 and FFmpeg",
        "Fonts: DejaVu and Liberation",
    };
    const QFont cf = makeFont("DejaVu Sans", 14);
    double y = 214;
    for (const QString &c : credits) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3b, 0x6e, 0xa5));
        p.drawEllipse(QPointF(40, y - 5), 3, 3);
        text(cf, kInk, QPointF(52, y), c);
        y += 26;
    }
    p.setFont(makeFont("DejaVu Sans", 12, QFont::Normal, true));
    p.setPen(kSoftInk);
    const QRectF footBox(0, 340, size.width(), 20);
    const QString foot = "For students of general chemistry";
    p.drawText(footBox, Qt::AlignCenter, foot);
    letter(p, p.boundingRect(footBox, Qt::AlignCenter, foot), foot);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    const zvtools::ToolArgs args =
        zvtools::checkArgs(argc, argv, "usage: zv_menuart [--areas] OUTPUT_FOLDER", 1, 1, {{"--areas", false}});
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    const bool areasFlag = args.has("--areas");
    const QString outDir = QString::fromLocal8Bit(args.operands[0]);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 2;
    }

    Checker check;
    bool written = true;
    auto save = [&](const QImage &img, const QString &name, QSize expected) {
        if (img.size() != expected) {
            std::fprintf(stderr, "%s: size %dx%d, expected %dx%d\n", qPrintable(name), img.width(), img.height(),
                         expected.width(), expected.height());
            written = false;
        }
        const QString path = QDir(outDir).filePath(name);
        if (!img.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            written = false;
        }
    };

    check.picture = g_picture = "zelvarin.png";
    save(renderMainMenu(areasFlag, check), "zelvarin.png", QSize(633, 475));
    g_picture = "about.png";
    save(renderAbout(), "about.png", QSize(522, 371));

    const std::vector<TopicMenu> menus = {
        {"tools.png", {634, 477}, "Tools and Reference", kToolsMenu, kToolsTheme,
         [](QPainter &p, const QRectF &r, const Theme &t) {
             drawTwoWrenches(p, r, t);
             // The tools themselves at the right: a periodic table and a calculator.
             drawMiniPeriodicTable(p, QRectF(462, 148, 150, 52));
             drawCalculator(p, QRectF(490, 222, 100, 110), t);
         },
         QRectF(22, 150, 146, 146), true},
        {"matter.png", {634, 477}, "Properties of Matter", kMatterMenu, kMatterTheme, drawLattice,
         QRectF(468, 185, 150, 150), true, &kMatterGasesLabel},
        {"atomic.png", {634, 476}, "Atomic Structure", kAtomicMenu, kAtomicTheme, drawAtom,
         QRectF(415, 150, 190, 190), true},
        {"molecularold.png", {632, 473}, "Molecular Structure", kMolecularOldMenu, kMolecularTheme, drawMolecule,
         QRectF(375, 160, 230, 230), true},
        // The molecule viewer's menu without its area 0, which lies under the window's own
        // label "Molecular Structure and Analysis" and stays plain.
        {"molecular.png", {632, 473}, "Molecular Structure", std::span(kMolecularMenu).subspan(1), kMolecularTheme,
         drawMolecule, QRectF(375, 160, 230, 230), true},
        {"equilib.png", {634, 477}, "Equilibria", kEquilibMenu, kEquilibTheme, drawEquation,
         QRectF(380, 150, 230, 230), false},
        {"reactmenu.png", {633, 477}, "Reactivity", kReactMenu, kReactTheme, drawFlask,
         QRectF(400, 150, 200, 200), true},
        {"thermo.png", {631, 475}, "Thermodynamics", kThermoMenu, kThermoTheme, drawThermoArt,
         QRectF(440, 150, 170, 210), true},
        {"organic.png", {633, 475}, "Organic", kOrganicMenu, kOrganicTheme, drawSkeletal,
         QRectF(390, 180, 220, 220), true},
        {"tasks.png", {634, 477}, "Basic Tasks", kTasksMenu, kTasksTheme, drawTasksArt,
         QRectF(425, 140, 190, 190), true},
    };
    for (const TopicMenu &m : menus) {
        check.picture = g_picture = m.file;
        save(renderTopicMenu(m, areasFlag, check), m.file, m.size);
    }
    if (!g_lettering.write()) {
        std::fprintf(stderr, "cannot write %s\n", ZV_LETTERING_LIST);
        written = false;
    }
    if (!written)
        return 1;
    if (check.failures > 0) {
        std::fprintf(stderr, "%d word(s) outside their click areas\n", check.failures);
        return 1;
    }
    return 0;
}
