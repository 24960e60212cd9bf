// zv_equilpics: draws the pictures of the equilibrium windows.
//
//   QT_QPA_PLATFORM=offscreen zv_equilpics /work/main/data
//
// writes under ZVpicts/equilib (PNG data under the .bmp names the windows load):
//   rxn1..rxn4.bmp  the four general reactions, black on white, at the sizes of their
//                   picture boxes (A <=> B, A <=> 2B, HA <=> H+ + A-, M + 4L <=> ML4);
//   busy.bmp        the figure with a speech bubble shown while the solver works.
// Each picture is read back and checked: the size it must have, and ink inside it.

#include "core/canvas.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "tools/common/toolargs.h"
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <vector>

namespace {

const char* kSans = "DejaVu Sans";

// A run of text: plain, raised (charges) or lowered (counts).
struct Piece {
    QString text;
    int shift;  // 0 plain, +1 raised, -1 lowered
};

// The equilibrium arrows: a half-headed arrow to the right over one to the left.
void drawEquilibriumArrow(QPainter& p, double x, double y, double len) {
    p.drawLine(QPointF(x, y - 2), QPointF(x + len, y - 2));
    p.drawLine(QPointF(x + len, y - 2), QPointF(x + len - 5, y - 6));
    p.drawLine(QPointF(x, y + 2), QPointF(x + len, y + 2));
    p.drawLine(QPointF(x, y + 2), QPointF(x + 5, y + 6));
}

// Formula text with a small markup: "_2" or "_{a}" lowers, "^{2-}" raises, "<=>" draws
// the equilibrium arrows. Returns the pieces to draw.
std::vector<Piece> parseFormula(const QString& m) {
    std::vector<Piece> out;
    QString plain;
    auto flush = [&] {
        if (!plain.isEmpty()) out.push_back({plain, 0});
        plain.clear();
    };
    for (int i = 0; i < m.size(); ++i) {
        if (m.mid(i, 3) == QLatin1String("<=>")) {
            flush();
            out.push_back({QStringLiteral("<=>"), 0});
            i += 2;
        } else if ((m[i] == QLatin1Char('_') || m[i] == QLatin1Char('^')) && i + 1 < m.size()) {
            flush();
            const int shift = m[i] == QLatin1Char('_') ? -1 : 1;
            QString run;
            if (m[i + 1] == QLatin1Char('{')) {
                const int close = m.indexOf(QLatin1Char('}'), i + 2);
                run = m.mid(i + 2, close - i - 2);
                i = close;
            } else {
                int j = i + 1;
                while (j < m.size() && m[j].isDigit()) run += m[j++];
                i = j - 1;
            }
            out.push_back({run, shift});
        } else {
            plain += m[i];
        }
    }
    flush();
    return out;
}

// A formula on a transparent ground, as wide as its text (or w by h when given),
// the text left-aligned (or centred in a given width).
QImage formula(const QString& markup, const QColor& colour, int pixelSize, int w = 0, int h = 0, bool bold = false) {
    const std::vector<Piece> pieces = parseFormula(markup);
    QFont big(QString::fromLatin1(kSans));
    big.setPixelSize(pixelSize);
    big.setBold(bold);
    QFont small = big;
    small.setPixelSize(pixelSize * 2 / 3 + 1);
    const QFontMetricsF fb(big), fs(small);
    const double arrowLen = pixelSize + 4;
    auto widthOf = [&](const Piece& pc) {
        if (pc.text == QLatin1String("<=>")) return arrowLen + 8;
        return pc.shift == 0 ? fb.horizontalAdvance(pc.text) : fs.horizontalAdvance(pc.text);
    };
    double total = 0;
    for (const Piece& pc : pieces) total += widthOf(pc);
    if (w == 0) w = int(std::ceil(total)) + 4;
    if (h == 0) h = int(std::ceil(fb.height() + fs.ascent() / 2)) + 4;
    zv::Canvas canvas(QSize(w, h), QPainter::TextAntialiasing);
    QPainter& p = canvas.painter();
    p.setPen(QPen(colour, 1));
    double x = w > total + 4 && w != int(std::ceil(total)) + 4 ? (w - total) / 2 : 2;
    const double base = (h + fb.ascent() - fb.descent()) / 2 + 1;
    for (const Piece& pc : pieces) {
        if (pc.text == QLatin1String("<=>")) {
            drawEquilibriumArrow(p, x + 4, base - fb.ascent() / 3, arrowLen);
        } else if (pc.shift == 0) {
            p.setFont(big);
            p.drawText(QPointF(x, base), pc.text);
        } else {
            p.setFont(small);
            p.drawText(QPointF(x, pc.shift > 0 ? base - fb.ascent() / 2 : base + fs.ascent() / 3), pc.text);
        }
        x += widthOf(pc);
    }
    return canvas.take();
}

// Several formulas one under another, each centred on a given row.
QImage formulaRows(int w, int h, const std::vector<std::pair<QString, int>>& rows, int pixelSize) {
    zv::Canvas canvas(QSize(w, h));
    QPainter& p = canvas.painter();
    for (const auto& [text, centreY] : rows) {
        const QImage line = formula(text, Qt::black, pixelSize);
        p.drawImage(QPointF(0, centreY - line.height() / 2.0), line);
    }
    return canvas.take();
}

// An arrow w by h pointing down (or up).
QImage arrowPicture(int w, int h, const QColor& c, bool down) {
    zv::Canvas canvas(QSize(w, h), QPainter::Antialiasing);
    QPainter& p = canvas.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double mid = w / 2.0;
    if (down) {
        p.drawRect(QRectF(mid - 1.5, 0, 3, h - 10));
        p.drawPolygon(QPolygonF({QPointF(0, h - 11), QPointF(w, h - 11), QPointF(mid, h)}));
    } else {
        p.drawRect(QRectF(mid - 1.5, 10, 3, h - 10));
        p.drawPolygon(QPolygonF({QPointF(0, 11), QPointF(w, 11), QPointF(mid, 0)}));
    }
    return canvas.take();
}

// An equation drawn centred in a w by h picture; "<=>" stands for the equilibrium arrows.
QImage equation(int w, int h, const std::vector<Piece>& pieces, int pixelSize = 14) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont big(QString::fromLatin1(kSans));
    big.setPixelSize(pixelSize);
    QFont small = big;
    small.setPixelSize(pixelSize * 2 / 3 + 1);
    const QFontMetricsF fb(big), fs(small);
    const double arrowLen = 18;
    auto widthOf = [&](const Piece& pc) {
        if (pc.text == QLatin1String("<=>")) return arrowLen + 6;
        return pc.shift == 0 ? fb.horizontalAdvance(pc.text) : fs.horizontalAdvance(pc.text);
    };
    double total = 0;
    for (const Piece& pc : pieces) total += widthOf(pc);
    double x = (w - total) / 2;
    const double base = h / 2.0 + fb.ascent() / 2 - 1;
    p.setPen(Qt::black);
    for (const Piece& pc : pieces) {
        if (pc.text == QLatin1String("<=>")) {
            drawEquilibriumArrow(p, x + 3, base - fb.ascent() / 3, arrowLen);
        } else if (pc.shift == 0) {
            p.setFont(big);
            p.drawText(QPointF(x, base), pc.text);
        } else {
            p.setFont(small);
            p.drawText(QPointF(x, pc.shift > 0 ? base - fb.ascent() / 2 : base + 3), pc.text);
        }
        x += widthOf(pc);
    }
    return img;
}

QImage busyPicture() {
    QImage img(290, 279, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // The figure: head, body, arms at a desk with a calculator.
    p.setBrush(QColor(255, 224, 189));
    p.drawEllipse(QPointF(70, 150), 22, 22);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(70, 172), QPointF(70, 230));
    p.drawLine(QPointF(70, 190), QPointF(105, 215));
    p.drawLine(QPointF(70, 190), QPointF(40, 215));
    p.drawLine(QPointF(70, 230), QPointF(50, 270));
    p.drawLine(QPointF(70, 230), QPointF(90, 270));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(100, 205, 40, 28));
    p.drawLine(QPointF(20, 240), QPointF(170, 240));
    // The speech bubble.
    p.setBrush(Qt::white);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(110, 20, 170, 90), 30, 30);
    QPainterPath tail;
    tail.moveTo(140, 100);
    tail.lineTo(92, 135);
    tail.lineTo(165, 105);
    tail.closeSubpath();
    p.drawPath(bubble.united(tail));
    QFont f(QString::fromLatin1(kSans));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRectF(115, 25, 160, 80), Qt::AlignCenter, QStringLiteral("Calculating...\nplease wait"));
    return img;
}

// Ink: an opaque pixel that is not white.
// A glass beaker on the window's grey, 97 by 97 pixels; the inside stays white so an
// empty flask shows as clear glass.
QImage flaskPicture() {
    QImage img(97, 97, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 250, 255));
    p.drawRect(QRectF(16, 6, 65, 83));
    p.setPen(QPen(QColor(40, 40, 40), 2.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath wall;
    wall.moveTo(10, 4);
    wall.quadTo(14, 5, 14, 10);
    wall.lineTo(14, 86);
    wall.quadTo(14, 91, 19, 91);
    wall.lineTo(78, 91);
    wall.quadTo(83, 91, 83, 86);
    wall.lineTo(83, 6);
    p.drawPath(wall);
    // Volume marks on the right wall.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    for (int y = 26; y <= 76; y += 10) p.drawLine(QPointF(86, y), QPointF(92, y));
    return img;
}

bool hasInk(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            if (qAlpha(px) > 128 && qGray(px) < 200) return true;
        }
    return false;
}

int failures = 0;
void save(const QString& folder, const QString& name, const QImage& img) {
    const QString path = folder + QLatin1Char('/') + name;
    QImage back;
    if (!img.save(path, "PNG") || !back.load(path, "PNG") || back.size() != img.size() || !hasInk(back)) {
        std::fprintf(stderr, "equilpics: %s was not written as drawn\n", qPrintable(path));
        ++failures;
    }
}

} // namespace

int main(int argc, char** argv) {
    zvtools::checkArgs(argc, argv, "usage: zv_equilpics DATA_FOLDER", 1, 1);
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/ZVpicts/equilib");
    QDir().mkpath(folder);
    const QString arrow = QStringLiteral("<=>");
    save(folder, "rxn1.bmp", equation(66, 21, {{"A", 0}, {arrow, 0}, {"B", 0}}));
    save(folder, "rxn2.bmp", equation(71, 22, {{"A", 0}, {arrow, 0}, {"2B", 0}}));
    save(folder, "rxn3.bmp", equation(107, 21, {{"HA", 0}, {arrow, 0}, {"H", 0}, {"+", 1}, {" + A", 0}, {"-", 1}}));
    save(folder, "rxn4.bmp", equation(130, 25, {{"M + 4L", 0}, {arrow, 0}, {"ML", 0}, {"4", -1}}));
    save(folder, "busy.bmp", busyPicture());

    // The buffer pH window: acid and base formulas over the bars, the Ka texts and the
    // pKa heading in blue, and the names of the pairs. Ka values: standard tables at 25 C
    // (HNO2 4.5e-4, acetic acid 1.8e-5, H2PO4- 6.2e-8, NH4+ 5.6e-10). The blue is the
    // window's own for words on its grey, as its pKa value beside the heading is written.
    const QString buf = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/ZVpicts/buffer");
    QDir().mkpath(buf);
    const QColor blue = zv::kBlueOnGrey;
    const char* acids[4] = {"[HNO_2]", "[CH_3CO_2H]", "[H_2PO_4^{-}]", "[NH_4^{+}]"};
    const char* bases[4] = {"[NO_2^{-}]", "[CH_3CO_2^{-}]", "[HPO_4^{2-}]", "[NH_3]"};
    const char* kas[4] = {"K_{a}(HNO_2) = 4.5 x 10^{-4}", "K_{a}(CH_3CO_2H) = 1.8 x 10^{-5}",
                          "K_{a}(H_2PO_4^{-}) = 6.2 x 10^{-8}", "K_{a}(NH_4^{+}) = 5.6 x 10^{-10}"};
    const char* names[4] = {"HNO_2/NO_2^{-}", "CH_3CO_2H/CH_3CO_2^{-}", "H_2PO_4^{-}/HPO_4^{2-}", "NH_4^{+}/NH_3"};
    for (int i = 0; i < 4; ++i) {
        save(buf, QStringLiteral("acid%1.bmp").arg(i), formula(QString::fromLatin1(acids[i]), Qt::black, 13));
        save(buf, QStringLiteral("base%1.bmp").arg(i), formula(QString::fromLatin1(bases[i]), Qt::black, 13));
        save(buf, QStringLiteral("ka%1.bmp").arg(i), formula(QString::fromLatin1(kas[i]), blue, 14));
        // The pair's name fills a picture box, so it stands on the window's grey.
        const QImage name = formula(QString::fromLatin1(names[i]), Qt::black, 13);
        QImage pair(name.size(), QImage::Format_RGB32);
        pair.fill(QColor(192, 192, 192));
        QPainter(&pair).drawImage(0, 0, name);
        save(buf, QStringLiteral("pair%1.bmp").arg(i), pair);
    }
    save(buf, "pka.bmp", formula(QStringLiteral("pK_{a}"), blue, 15, 31, 21));

    // The buffer-making game: the list of pairs beside the options, and the two arrows.
    // Ka: phthalic acid 1.15e-3 (and 3.7e-6), acetic acid 1.8e-5, H2PO4- 6.2e-8, HPO4 2- 4.8e-13 (as the game uses).
    const QString sol = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/ZVpicts/bufsol");
    QDir().mkpath(sol);
    save(sol, "pairs.bmp",
         formulaRows(210, 115,
                     {{QStringLiteral("C_6H_4(CO_2H)_2<=>C_6H_4(CO_2H)(CO_2)^{-}"), 14},
                      {QStringLiteral("CH_3CO_2H<=>CH_3CO_2^{-}"), 42},
                      {QStringLiteral("H_2PO_4^{-}<=>HPO_4^{2-}"), 70},
                      {QStringLiteral("HPO_4^{2-}<=>PO_4^{3-}"), 98}},
                     10));
    save(sol, "blue.bmp", arrowPicture(11, 34, QColor(0, 0, 255), true));
    save(sol, "red.bmp", arrowPicture(11, 34, QColor(255, 0, 0), false));

    // The pH window: each substance's formula in dark red on the window's grey.
    const QString phDir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/ZVpicts/ph");
    QDir().mkpath(phDir);
    const char* formulas[13][2] = {
        {"hydcl", "HCl"},       {"hydfl", "HF"},           {"cyanide", "HCN"},        {"nitrous", "HNO_2"},
        {"phenol", "C_6H_5OH"}, {"acetic", "CH_3CO_2H"},   {"lye", "NaOH"},           {"trimeth", "(CH_3)_3N"},
        {"dimeth", "(CH_3)_2NH"}, {"meth", "CH_3NH_2"},    {"aniline", "C_6H_5NH_2"}, {"ammonia", "NH_3"},
        {"pyridine", "C_5H_5N"},
    };
    for (const auto& f : formulas) {
        QImage img = formula(QString::fromLatin1(f[1]), QColor(128, 0, 0), 15, 0, 0, true);
        QImage grey(img.size(), QImage::Format_RGB32);
        grey.fill(QColor(192, 192, 192));
        QPainter(&grey).drawImage(0, 0, img);
        save(phDir, QString::fromLatin1(f[0]) + QStringLiteral(".bmp"), grey);
    }

    // The Le Chatelier window: each reaction with its gas states and its standard enthalpy
    // change (from standard enthalpies of formation at 25 C: PCl5 -> PCl3 + Cl2 +88 kJ,
    // N2 + O2 -> 2NO +181 kJ, 2CH4 + O2 -> CH3OCH3 + H2O(g) -276 kJ, N2 + 3H2 -> 2NH3
    // -92 kJ, 2HI -> H2 + I2(g) +9 kJ, H2O(g) + CO -> HCOOH(g) -26 kJ); the result pictures
    // put reactants left and products right of the arrow box (pixels 112 to 153), which
    // the window fills; the three arrows: none, toward products, toward reactants.
    const QString lc = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/ZVpicts/lechat");
    QDir().mkpath(lc);
    struct LeChat { const char* picture; const char* reactants; const char* products; const char* dH; const char* result; };
    const LeChat rows[6] = {
        {"rxnen.bmp", "PCl_5(g)", "PCl_3(g) + Cl_2(g)", "+88 kJ", "PCl5.bmp"},
        {"rxnen2.bmp", "N_2(g) + O_2(g)", "2NO(g)", "+181 kJ", "N2O2.bmp"},
        {"rxnen3.bmp", "2CH_4(g) + O_2(g)", "CH_3OCH_3(g) + H_2O(g)", "-276 kJ", "2CH4.bmp"},
        {"rxnex1.bmp", "N_2(g) + 3H_2(g)", "2NH_3(g)", "-92 kJ", "2NH3.bmp"},
        {"rxnex2.bmp", "2HI(g)", "H_2(g) + I_2(g)", "+9 kJ", "2HI.bmp"},
        {"rxnex3.bmp", "H_2O(g) + CO(g)", "HCOOH(g)", "-26 kJ", "HCOOH.bmp"},
    };
    for (const LeChat& r : rows) {
        const QString eq = QString::fromLatin1(r.reactants) + QStringLiteral("<=>") + QString::fromLatin1(r.products) +
                           QStringLiteral("   \u0394H = ") + QString::fromLatin1(r.dH);
        QImage pic(337, 33, QImage::Format_RGB32);
        pic.fill(Qt::white);
        {
            QPainter p(&pic);
            // The largest type that fits the box.
            QImage text = formula(eq, Qt::black, 13);
            for (int px = 12; px >= 8 && text.width() > 335; --px) text = formula(eq, Qt::black, px);
            if (text.width() > 337) std::fprintf(stderr, "equilpics: %s is too wide\n", r.picture), ++failures;
            p.drawImage(QPointF((337 - text.width()) / 2.0, (33 - text.height()) / 2.0), text);
        }
        save(lc, QString::fromLatin1(r.picture), pic);
        QImage res(337, 25, QImage::Format_RGB32);
        res.fill(Qt::white);
        {
            QPainter p(&res);
            const QImage left = formula(QString::fromLatin1(r.reactants), Qt::black, 12);
            const QImage right = formula(QString::fromLatin1(r.products), Qt::black, 12);
            p.drawImage(QPointF(std::max(0, 110 - left.width()), (25 - left.height()) / 2.0), left);
            p.drawImage(QPointF(156, (25 - right.height()) / 2.0), right);
            if (left.width() > 110 || 156 + right.width() > 337)
                std::fprintf(stderr, "equilpics: %s does not fit beside the arrow box\n", r.result), ++failures;
        }
        save(lc, QString::fromLatin1(r.result), res);
    }
    {
        QImage none(41, 17, QImage::Format_RGB32);
        none.fill(Qt::white);
        QPainter p(&none);
        QFont f(QString::fromLatin1(kSans));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 41, 17), Qt::AlignCenter, QStringLiteral("none"));
        p.end();
        save(lc, "arrow1.bmp", none);
        for (int dir = 0; dir < 2; ++dir) {
            QImage a(41, 17, QImage::Format_RGB32);
            a.fill(Qt::white);
            QPainter q(&a);
            q.setRenderHint(QPainter::Antialiasing);
            q.setPen(QPen(QColor(255, 0, 0), 2.5));
            q.drawLine(QPointF(4, 8.5), QPointF(37, 8.5));
            q.setPen(Qt::NoPen);
            q.setBrush(QColor(255, 0, 0));
            if (dir == 0) q.drawPolygon(QPolygonF({QPointF(40, 8.5), QPointF(30, 2), QPointF(30, 15)}));
            else q.drawPolygon(QPolygonF({QPointF(1, 8.5), QPointF(11, 2), QPointF(11, 15)}));
            q.end();
            save(lc, dir == 0 ? "arrow2.bmp" : "arrow3.bmp", a);
        }
    }

    // The titration flask under the gauge's bar: a beaker whose inner body (16 px in from
    // the sides, 14 from the top, 8 from the bottom) is where the gauge draws the solution.
    const QString tit = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/ZVpicts/titration");
    QDir().mkpath(tit);
    save(tit, "flask.bmp", flaskPicture());
    return failures == 0 ? 0 : 1;
}
