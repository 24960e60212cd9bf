// zv_ecellpics: draws the pictures of the electrochemical-cell window.
//
//   QT_QPA_PLATFORM=offscreen zv_ecellpics /work/main/data
//
// writes (PNG data under the names the window loads)
//   ZVpicts/Ag.bmp Al.bmp Cd.bmp Cu.bmp H.bmp Sn.bmp wee.bmp   electrodes (wee is zinc), 65 x 25
//   ZVpicts/Agion.bmp ... Znion.bmp                            the electrodes' ions, 57 x 25
//   ZVpicts/Agrxn.bmp ... Znrxn.bmp                            oxidation at the electrode, 121 x 25
//   ZVpicts/Agflip.bmp ... Znflip.bmp                          the same half-reaction reversed, 121 x 25
//   ZVpicts/ecell/cell.bmp                                     the cell drawing, 278 x 240,
//                                                              its meter without a needle
//   ZVpicts/ecell/leftlegend.bmp, rightlegend.bmp              the couples beside the options, 65 x 265, 68 x 264
//   ZVpicts/ecell/leftarrow.bmp, rightarrow.bmp                arrow templates, 59 x 13
//
// Sizes: the electrode pictures go into holders of 73 and 65 pixels' width and are shown
// unscaled from their top left corner, so they are drawn at the smaller; the others at
// their holders' sizes.
//
// The half-reactions are the standard reduction couples of the electrochemical series
// (CRC Handbook of Chemistry and Physics, "Electrochemical Series"; Atkins, Physical
// Chemistry, table of standard potentials at 298 K):
//   Ag+ + e- -> Ag        Al3+ + 3e- -> Al      Cd2+ + 2e- -> Cd     Cu2+ + 2e- -> Cu
//   2H+ + 2e- -> H2       Sn2+ + 2e- -> Sn      Zn2+ + 2e- -> Zn
// The window shows an electrode's "reaction" picture while it works as the anode, so that
// picture is the oxidation, and its "flipped" picture, the reduction, while it works as
// the cathode. The hydrogen electrode is hydrogen gas over platinum.
//
// Each picture is checked as a person would look at it: the right size, not blank, its
// text inside the picture, and no two pictures alike.

#include "core/fonts.h"
#include "core/formulatext.h"
#include "reactions/ecell/model/voltmeter.h"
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
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

namespace vm = zv::reactions::voltmeter;

using zvtools::sans;

QString g_root;
int g_faults = 0;
std::map<QString, QImage> g_written;

void fault(const QString& what) {
    std::fprintf(stderr, "ecellpics: %s\n", qPrintable(what));
    ++g_faults;
}

QImage canvas(int w, int h, const QColor& back = Qt::white) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(back);
    return img;
}

// Writes the picture after checking its size, that it is not one plain colour and that no
// other picture of this set looks the same.
void save(const QImage& img, const QString& name, QSize size) {
    if (img.size() != size)
        fault(QStringLiteral("%1 is %2 x %3, not %4 x %5").arg(name).arg(img.width()).arg(img.height())
                  .arg(size.width()).arg(size.height()));
    if (zvtools::plain(img)) fault(name + QStringLiteral(" is blank"));
    for (const auto& [other, picture] : g_written)
        if (picture == img) fault(name + QStringLiteral(" looks the same as ") + other);
    g_written[name] = img;
    const QString path = g_root + QStringLiteral("/ZVpicts/") + name;
    if (!zvtools::writePng(img, path)) fault(QStringLiteral("cannot write ") + path);
}

// Chemistry text with real superscripts and subscripts: "Zn^{2+}", "H_{2}", "e^{-}", a
// charge's hyphen printed as a true minus sign.
std::vector<zv::FormulaRun> runs(const QString& markup) {
    zv::MarkupRules rules;
    rules.trueMinus = true;
    return zv::parseFormulaMarkup(markup, rules);
}

zv::FormulaStyle markupStyle(int px) {
    zv::FormulaStyle s;
    s.line = sans(px);
    s.lowered = s.raised = sans(px * 2 / 3 + 1);
    s.drop = px * 0.25;
    s.rise = px * 0.42;
    return s;
}

double markupWidth(const QString& markup, int px) { return zv::formulaWidth(runs(markup), markupStyle(px)); }

// Draws the markup with its left end at x on the baseline; returns the right end.
double drawMarkup(QPainter& p, double x, double base, const QString& markup, int px, const QColor& c = Qt::black) {
    p.setPen(c);
    return zv::drawFormula(p, runs(markup), markupStyle(px), QPointF(x, base));
}

// Centres one line of markup in a rectangle, and faults when it does not fit.
void centred(QPainter& p, const QRectF& box, const QString& markup, int px, const QString& picture,
             const QColor& c = Qt::black) {
    const double w = markupWidth(markup, px);
    if (w > box.width() - 2) fault(QStringLiteral("%1: \"%2\" is too wide").arg(picture, markup));
    const QFontMetricsF fm(sans(px));
    const double base = box.center().y() + (fm.ascent() - fm.descent()) / 2;
    if (base - fm.ascent() < box.top() - 1 || base + fm.descent() > box.bottom() + 2)
        fault(QStringLiteral("%1: \"%2\" is too tall").arg(picture, markup));
    drawMarkup(p, box.center().x() - w / 2, base, markup, px, c);
}

struct Couple {
    QString file;        // the file names begin with this (H for hydrogen)
    QString electrodeFile;
    QString metal;       // the reduced form as the equations write it
    QString ion;         // the ion with its charge
    QString reduction;   // the standard reduction half-reaction
    QString oxidation;   // the same reversed
    QString electrode;   // what the electrode picture says
    QColor rod;          // the electrode's colour
    QColor solution;     // the ion's solution (blue for copper, colourless for the rest)
};

const QString kArrow = QString(QChar(0x2192));

std::vector<Couple> couples() {
    auto c = [](const char* file, const char* electrodeFile, const char* metal, const char* ion, const char* oxidised,
                const char* electrons, const char* electrode, QColor rod, QColor solution) {
        const QString ionSide = QString::fromLatin1(oxidised);
        const QString e = QString::fromLatin1(electrons) + QStringLiteral("e^{-}");
        const QString reduced = QString::fromLatin1(metal);
        return Couple{QString::fromLatin1(file), QString::fromLatin1(electrodeFile), reduced, QString::fromLatin1(ion),
                      ionSide + QStringLiteral(" + ") + e + QStringLiteral(" ") + kArrow + QStringLiteral(" ") + reduced,
                      reduced + QStringLiteral(" ") + kArrow + QStringLiteral(" ") + ionSide + QStringLiteral(" + ") + e,
                      QString::fromLatin1(electrode), rod, solution};
    };
    const QColor clear(235, 245, 255);
    return {
        c("Ag", "Ag", "Ag", "Ag^{+}", "Ag^{+}", "", "Ag(s)", QColor(200, 200, 205), clear),
        c("Al", "Al", "Al", "Al^{3+}", "Al^{3+}", "3", "Al(s)", QColor(215, 220, 225), clear),
        c("Cd", "Cd", "Cd", "Cd^{2+}", "Cd^{2+}", "2", "Cd(s)", QColor(170, 175, 185), clear),
        c("Cu", "Cu", "Cu", "Cu^{2+}", "Cu^{2+}", "2", "Cu(s)", QColor(200, 110, 60), QColor(150, 200, 255)),
        c("H", "H", "H_{2}", "H^{+}", "2H^{+}", "2", "Pt, H_{2}(g)", QColor(225, 225, 230), clear),
        c("Sn", "Sn", "Sn", "Sn^{2+}", "Sn^{2+}", "2", "Sn(s)", QColor(185, 190, 195), clear),
        c("Zn", "wee", "Zn", "Zn^{2+}", "Zn^{2+}", "2", "Zn(s)", QColor(160, 170, 185), clear),
    };
}

// The electrode: a short rod of its metal (platinum with bubbles for hydrogen) and its name.
void electrodePicture(const Couple& k) {
    const QString name = k.electrodeFile + QStringLiteral(".bmp");
    QImage img = canvas(65, 25);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient metal(3, 0, 11, 0);
    metal.setColorAt(0, k.rod.darker(140));
    metal.setColorAt(0.5, k.rod.lighter(115));
    metal.setColorAt(1, k.rod.darker(140));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(metal);
    p.drawRect(QRectF(3.5, 2.5, 8, 20));
    if (k.file == QLatin1String("H")) {
        p.setBrush(Qt::white);
        for (const QPointF& b : {QPointF(14, 18), QPointF(15, 11), QPointF(14.5, 5)}) p.drawEllipse(b, 1.8, 1.8);
    }
    centred(p, QRectF(16, 0, 49, 25), k.electrode, 11, name);
    save(img, name, QSize(65, 25));
}

// The ion in solution: its formula on a drop of its solution.
void ionPicture(const Couple& k) {
    const QString name = k.file + QStringLiteral("ion.bmp");
    QImage img = canvas(57, 25);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 120, 170), 1));
    p.setBrush(k.solution);
    p.drawRoundedRect(QRectF(0.5, 0.5, 56, 24), 6, 6);
    centred(p, QRectF(0, 0, 57, 25), k.ion + QStringLiteral("(aq)"), 11, name);
    save(img, name, QSize(57, 25));
}

void reactionPicture(const QString& name, const QString& equation) {
    QImage img = canvas(121, 25);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    centred(p, QRectF(0, 0, 121, 25), equation, 11, name);
    save(img, name, QSize(121, 25));
}

// A black arrow across a 59 x 13 picture.
QImage arrowPicture(bool right) {
    QImage img = canvas(59, 13);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(3, 6.5), QPointF(50, 6.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(57, 6.5), QPointF(45, 1), QPointF(45, 12)}));
    p.end();
    return right ? img : img.mirrored(true, false);
}

// The legend beside a column of option buttons: the seven couples from top to bottom, each
// centred on its button's middle (pixels from the legend's top).
void legend(const QString& name, QSize size, const std::vector<double>& middles) {
    const QStringList couples = {QStringLiteral("Ag^{+}/Ag"), QStringLiteral("Sn^{2+}/Sn"), QStringLiteral("Cd^{2+}/Cd"),
                                 QStringLiteral("Zn^{2+}/Zn"), QStringLiteral("Cu^{2+}/Cu"), QStringLiteral("2H^{+}/H_{2}(g)"),
                                 QStringLiteral("Al^{3+}/Al")};
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 7; ++i)
        centred(p, QRectF(0, middles[static_cast<size_t>(i)] - 12, size.width(), 24), couples[i], 11, name);
    save(img, name, size);
}

// Option buttons' middles in a frame (twips), less the legend's top, in pixels.
std::vector<double> middles(const std::vector<double>& tops, double legendTop) {
    std::vector<double> out;
    for (double t : tops) out.push_back((t + 495 / 2.0 - legendTop) / 15.0);
    return out;
}

// The cell: two beakers with an electrode each, the wire over a volt meter between them,
// and a salt bridge of anions X-. The arrow boxes of the window stand above the wire left
// and right of the meter (x 64..123 and 208..267, y 24..37) and above the bridge (x 136..195,
// y 88..101), so the wire and the bridge run just beneath them.
void cellDrawing() {
    const QString name = QStringLiteral("ecell/cell.bmp");
    QImage img = canvas(278, 240);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double wireY = vm::centreY, leftX = 60, rightX = 222, meterX = vm::centreX;

    // Solutions and beakers.
    const QColor solution(205, 225, 255);
    for (double x0 : {8.0, 168.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(solution);
        p.drawRect(QRectF(x0 + 2, 150, 98, 84));
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath beaker;
        beaker.moveTo(x0 - 3, 116);
        beaker.lineTo(x0, 119);
        beaker.lineTo(x0, 230);
        beaker.quadTo(x0, 235, x0 + 5, 235);
        beaker.lineTo(x0 + 97, 235);
        beaker.quadTo(x0 + 102, 235, x0 + 102, 230);
        beaker.lineTo(x0 + 102, 116);
        p.drawPath(beaker);
        p.setPen(QPen(QColor(90, 120, 200), 1));
        p.drawLine(QPointF(x0 + 2, 150), QPointF(x0 + 100, 150));  // the surface
    }

    // Salt bridge: an upturned U tube from beaker to beaker, filled with the salt's anions.
    QPainterPath bridge;
    bridge.moveTo(88, 200);
    bridge.lineTo(88, 114);
    bridge.lineTo(202, 114);
    bridge.lineTo(202, 200);
    p.setPen(QPen(QColor(60, 60, 60), 18, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bridge);
    p.setPen(QPen(QColor(250, 240, 200), 14, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(bridge);
    for (const QPointF& at : {QPointF(88, 130), QPointF(88, 170), QPointF(120, 114), QPointF(170, 114),
                              QPointF(202, 130), QPointF(202, 170)})
        centred(p, QRectF(at.x() - 9, at.y() - 7, 18, 14), QStringLiteral("X^{-}"), 9, name, QColor(150, 0, 0));

    // Wire, meter and electrodes.
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawLine(QPointF(leftX, 60), QPointF(leftX, wireY));
    p.drawLine(QPointF(leftX, wireY), QPointF(meterX - vm::radius, wireY));
    p.drawLine(QPointF(meterX + vm::radius, wireY), QPointF(rightX, wireY));
    p.drawLine(QPointF(rightX, wireY), QPointF(rightX, 60));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(250, 250, 235));
    p.drawEllipse(QPointF(meterX, wireY), vm::radius, vm::radius);
    p.setPen(QPen(Qt::black, 1));
    for (int t = 0; t < vm::marks; ++t) {  // the dial's scale; the window draws the needle
        const double a = vm::markDegrees(t) * 3.14159265 / 180;
        p.drawLine(QPointF(meterX + vm::markInner * std::cos(a), wireY - vm::markInner * std::sin(a)),
                   QPointF(meterX + vm::markOuter * std::cos(a), wireY - vm::markOuter * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(vm::pivotX, vm::pivotY), 1.5, 1.5);  // the needle's pivot
    centred(p, QRectF(meterX - 10, wireY + 8, 20, 14), QStringLiteral("V"), 11, name);  // below the pivot
    QLinearGradient metal(0, 0, 12, 0);
    metal.setColorAt(0, QColor(120, 120, 130));
    metal.setColorAt(0.5, QColor(225, 225, 230));
    metal.setColorAt(1, QColor(120, 120, 130));
    p.setPen(QPen(Qt::black, 1));
    for (double x : {leftX, rightX}) {
        p.setBrush(metal);
        p.setBrushOrigin(QPointF(x - 6, 0));
        p.drawRect(QRectF(x - 6, 60, 12, 150));
    }
    save(img, name, QSize(278, 240));
}

} // namespace

int main(int argc, char** argv) {
    zvtools::checkArgs(argc, argv, "usage: zv_ecellpics DATA_FOLDER", 1, 1);
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    g_root = QString::fromLocal8Bit(argv[1]);

    for (const Couple& k : couples()) {
        electrodePicture(k);
        ionPicture(k);
        reactionPicture(k.file + QStringLiteral("rxn.bmp"), k.oxidation);
        reactionPicture(k.file + QStringLiteral("flip.bmp"), k.reduction);
    }
    cellDrawing();
    legend(QStringLiteral("ecell/leftlegend.bmp"), QSize(65, 265), middles({240, 840, 1440, 2040, 2640, 3225, 3825}, 270));
    legend(QStringLiteral("ecell/rightlegend.bmp"), QSize(68, 264), middles({240, 810, 1395, 2025, 2625, 3225, 3810}, 285));
    save(arrowPicture(false), QStringLiteral("ecell/leftarrow.bmp"), QSize(59, 13));
    save(arrowPicture(true), QStringLiteral("ecell/rightarrow.bmp"), QSize(59, 13));

    if (g_faults) {
        std::fprintf(stderr, "ecellpics: %d fault(s)\n", g_faults);
        return 1;
    }
    std::printf("ecellpics: %zu pictures written\n", g_written.size());
    return 0;
}
