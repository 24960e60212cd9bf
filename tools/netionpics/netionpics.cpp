// zv_netionpics: draws the pictures of the net ionic equation drill and its solubility table.
//
//   QT_QPA_PLATFORM=offscreen zv_netionpics /work/main/data
//
// writes PNG data under the .bmp names the drill loads:
//   ZVpicts/ion1..ion3.bmp        the three molecular equations (409 x 33)
//   ZVpicts/comp11..comp34.bmp    each equation's four compounds, as asked (72 x 25), all in
//                                 the 11-pixel type of the question's words around them
//   ZVpicts/netion1..netion3.bmp  the balanced net ionic equations (233 x 25)
//   ZVpicts/1_1a ... 3_2a.bmp     the dissolved ions with their coefficients (57 x 25)
//   ZVpicts/prod1..prod3.bmp      the three precipitates (59 x 33)
//   ZVpicts/netionic/arrow.bmp    the reaction arrow of the ion row (21 x 13)
//   ZVpicts/netionic/soltable.bmp the solubility rules, greyscale (593 x 222)
//
// The three reactions are precipitations of a sparingly soluble salt from two dissolved
// salts (solubility products at 25 C from the CRC Handbook of Chemistry and Physics,
// "Solubility Product Constants"):
//   1  2AgNO3(aq) + CaCl2(aq)   -> 2AgCl(s) + Ca(NO3)2(aq)   Ksp(AgCl)  = 1.77e-10
//   2  BaCl2(aq) + Na2SO4(aq)   -> BaSO4(s) + 2NaCl(aq)      Ksp(BaSO4) = 1.08e-10
//   3  Pb(NO3)2(aq) + 2NaCl(aq) -> PbCl2(s) + 2NaNO3(aq)     Ksp(PbCl2) = 1.70e-5
// The solubility rules are those of the general chemistry texts (e.g. Petrucci, General
// Chemistry, and Zumdahl, Chemistry, tables of solubility rules for ionic compounds).
//
// The drill's own key and picture names (NetIonDrill) decide which file each ion box
// shows; every picture is drawn from one table of ions below, and the generator refuses
// to write anything unless, for every equation: the molecular equation balances atom for
// atom; each compound's two ion pictures hold as many ions as the key says and exactly
// its atoms with no net charge; the precipitate gives none; and the net ionic equation
// drawn balances in atoms and charge and is ion 0 + ion 3 -> ion 4 in lowest terms.
// Each picture is read back and checked for its size and for ink inside it. The ion and
// precipitate pictures, which stand side by side in the drill's ion row, share one type
// size and one baseline; a charge over a subscript (NO3-, SO4 2-) stands clear of it,
// which is checked from the pixels. Every text is lettered in the program's one sans face,
// DejaVu Sans, and where each stands is listed in netion.lettering beside this file, for the
// pictures' test.

#include "core/fonts.h"
#include "core/formulatext.h"
#include "reactions/netionic/model/netionmodel.h"
#include "tools/common/lettering.h"
#include "tools/common/picturefile.h"
#include "tools/common/toolargs.h"
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <vector>

using zv::reactions::NetIonDrill;

namespace {

const QColor kGround(192, 192, 192);  // the drill's window colour
const QChar kMinus(0x2212);

// A drawn picture and where its texts stand: each text's ink box and its markup.
struct Picture {
    QImage image;
    std::vector<std::pair<QRectF, QString>> texts;
};

bool g_failed = false;
void fail(const QString& why) {
    std::fprintf(stderr, "zv_netionpics: %s\n", qPrintable(why));
    g_failed = true;
}

// ---- chemistry ----

using Atoms = std::map<QString, int>;

// Atoms of a formula such as "Ca(NO3)2", times `times`.
void addAtoms(const QString& f, int& i, int times, Atoms& out) {
    while (i < f.size()) {
        if (f[i] == QLatin1Char(')')) return;
        Atoms part;
        if (f[i] == QLatin1Char('(')) {
            ++i;
            addAtoms(f, i, 1, part);
            ++i;  // ')'
        } else {
            QString sym(f[i++]);
            while (i < f.size() && f[i].isLower()) sym += f[i++];
            part[sym] = 1;
        }
        int n = 0;
        while (i < f.size() && f[i].isDigit()) n = n * 10 + f[i++].digitValue();
        for (const auto& [s, c] : part) out[s] += c * (n ? n : 1) * times;
    }
}
Atoms atomsOf(const QString& formula, int times) {
    Atoms a;
    int i = 0;
    addAtoms(formula, i, times, a);
    return a;
}
void add(Atoms& into, const Atoms& a) {
    for (const auto& [s, c] : a) into[s] += c;
}

// A species as drawn: coefficient, formula, charge, phase.
struct Species {
    int count;
    const char* formula;
    int charge;
    const char* phase;  // "aq" or "s"
};

// Drawing markup: digits in a formula become subscripts, the charge a superscript.
QString markup(const Species& s, bool withCount = true) {
    QString m;
    if (withCount && s.count > 1) m += QString::number(s.count);
    const QString f = QString::fromLatin1(s.formula);
    for (int i = 0; i < f.size(); ++i) {
        if (f[i].isDigit() && i > 0) m += QStringLiteral("_") + f[i];
        else m += f[i];
    }
    if (s.charge != 0) {
        QString c = std::abs(s.charge) > 1 ? QString::number(std::abs(s.charge)) : QString();
        c += s.charge > 0 ? QStringLiteral("+") : QString(kMinus);
        m += QStringLiteral("^{") + c + QStringLiteral("}");
    }
    return m + QStringLiteral("(") + QLatin1String(s.phase) + QStringLiteral(")");
}

// The dissolved ions, one picture each. A name used by several equations is one ion.
const std::map<QString, Species> kIons = {
    {"1_1a", {2, "Ag", +1, "aq"}}, {"1_1b", {2, "NO3", -1, "aq"}}, {"1_2a", {1, "Ca", +2, "aq"}},
    {"1_2b", {2, "Cl", -1, "aq"}}, {"2_1a", {1, "Ba", +2, "aq"}},  {"2_2a", {2, "Na", +1, "aq"}},
    {"2_2b", {1, "SO4", -2, "aq"}}, {"3_1a", {1, "Pb", +2, "aq"}}, {"3_2a", {2, "Na", +1, "aq"}},
};

struct Reaction {
    Species compounds[4];  // two reactants, the precipitate, the other product
};
const Reaction kReactions[3] = {
    {{{2, "AgNO3", 0, "aq"}, {1, "CaCl2", 0, "aq"}, {2, "AgCl", 0, "s"}, {1, "Ca(NO3)2", 0, "aq"}}},
    {{{1, "BaCl2", 0, "aq"}, {1, "Na2SO4", 0, "aq"}, {1, "BaSO4", 0, "s"}, {2, "NaCl", 0, "aq"}}},
    {{{1, "Pb(NO3)2", 0, "aq"}, {2, "NaCl", 0, "aq"}, {1, "PbCl2", 0, "s"}, {2, "NaNO3", 0, "aq"}}},
};

QString baseName(const QString& picture) {  // "ZVpicts\\1_1b.bmp" -> "1_1b"
    QString s = picture.mid(picture.lastIndexOf(QLatin1Char('\\')) + 1);
    return s.left(s.size() - 4);
}

// The net ionic equation of reaction n: ion 0 + ion 3 -> ion 4, in lowest terms.
std::vector<Species> netEquation(int n) {
    const Species a = kIons.at(baseName(NetIonDrill::ionPicture(n, 0)));
    const Species b = kIons.at(baseName(NetIonDrill::ionPicture(n, 3)));
    const Species p = kReactions[n - 1].compounds[2];
    const int g = std::gcd(std::gcd(a.count, b.count), p.count);
    return {{a.count / g, a.formula, a.charge, a.phase}, {b.count / g, b.formula, b.charge, b.phase},
            {p.count / g, p.formula, p.charge, p.phase}};
}

QString atomsText(const Atoms& a) {
    QString s;
    for (const auto& [sym, c] : a)
        if (c) s += sym + QString::number(c) + QLatin1Char(' ');
    return s;
}

// Everything the drill's key and sharing of pictures demand of the chemistry.
void checkChemistry() {
    for (int n = 1; n <= 3; ++n) {
        const Reaction& r = kReactions[n - 1];
        Atoms left, right;
        for (int k = 0; k < 4; ++k) add(k < 2 ? left : right, atomsOf(QLatin1String(r.compounds[k].formula), r.compounds[k].count));
        if (left != right) fail(QStringLiteral("equation %1 does not balance: %2 -> %3").arg(n).arg(atomsText(left), atomsText(right)));
        // Compound k's ion boxes: 0 1, 2 3, (4 whole), 6 7.
        const int boxes[4][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}};
        for (int k = 0; k < 4; ++k) {
            const int key = NetIonDrill::ionsProduced(n, k + 1);
            if (k == 2) {
                if (key != 0 || QLatin1String(r.compounds[2].phase) != QLatin1String("s"))
                    fail(QStringLiteral("equation %1: compound 3 must be the precipitate, giving no ions").arg(n));
                if (baseName(NetIonDrill::ionPicture(n, 4)) != QStringLiteral("prod%1").arg(n))
                    fail(QStringLiteral("equation %1: box 4 is not the precipitate's picture").arg(n));
                continue;
            }
            int ions = 0, charge = 0;
            Atoms a;
            for (int b : boxes[k]) {
                const QString name = baseName(NetIonDrill::ionPicture(n, b));
                if (!kIons.count(name)) {
                    fail(QStringLiteral("no ion drawn for %1").arg(name));
                    return;
                }
                const Species& s = kIons.at(name);
                ions += s.count;
                charge += s.count * s.charge;
                add(a, atomsOf(QLatin1String(s.formula), s.count));
            }
            if (ions != key) fail(QStringLiteral("equation %1 compound %2: %3 ions drawn, the key says %4").arg(n).arg(k + 1).arg(ions).arg(key));
            if (charge != 0) fail(QStringLiteral("equation %1 compound %2: ions carry charge %3").arg(n).arg(k + 1).arg(charge));
            if (a != atomsOf(QLatin1String(r.compounds[k].formula), r.compounds[k].count))
                fail(QStringLiteral("equation %1 compound %2: ions %3are not the compound").arg(n).arg(k + 1).arg(atomsText(a)));
        }
        const std::vector<Species> net = netEquation(n);
        Atoms nl = atomsOf(QLatin1String(net[0].formula), net[0].count), nr = atomsOf(QLatin1String(net[2].formula), net[2].count);
        add(nl, atomsOf(QLatin1String(net[1].formula), net[1].count));
        if (nl != nr || net[0].count * net[0].charge + net[1].count * net[1].charge != 0)
            fail(QStringLiteral("net ionic equation %1 does not balance").arg(n));
    }
}

// ---- drawing ----

// Formulas are drawn from the shared markup ("NO_3^{-}", "Hg_2^{2+}"); "->" between them
// is the reaction arrow, drawn here.

// What a markup line occupies: its advance, and the top and bottom of its ink relative to
// the baseline (y grows downwards, so the top is negative).
struct Extent {
    double width = 0, top = 0, bottom = 0;
};
// Which pieces a call draws: all of them, or only the lowered or only the raised ones
// (to check from the pixels that a charge keeps clear of the subscript under it).
enum class Only { All, Lowered, Raised };

// A charge stands this many pixels clear above the subscript it sits over.
constexpr double kStackGap = 2;

// Draws (or, with p null, only measures) a markup line with its baseline at y. A
// superscript right after a subscript stands above it (SO4 2-), as chemistry prints it,
// raised as far as it takes to keep its ink clear of the subscript's.
Extent drawLine(QPainter* p, const QString& m, double x, double y, const QFont& big, Only only = Only::All) {
    zv::FormulaStyle style;
    style.line = big;
    style.lowered = big;
    style.lowered.setPixelSize(std::max(6, big.pixelSize() * 7 / 10));
    // Charges in bold: a minus sign in small type is a single faint row of pixels.
    style.raised = style.lowered;
    style.raised.setBold(true);
    const QFontMetricsF fb(big), fs(style.lowered);
    style.drop = fs.ascent() * 0.35;
    style.rise = fb.ascent() * 0.45;
    style.stackGap = kStackGap;
    const double arrowLen = big.pixelSize() * 1.6;
    const double x0 = x;
    Extent e;
    auto ink = [&](const QRectF& r, double base) {
        if (r.isEmpty()) return;
        e.top = std::min(e.top, base + r.top());
        e.bottom = std::max(e.bottom, base + r.bottom());
    };
    const bool plain = only == Only::All;
    const QStringList sides = m.split(QStringLiteral("->"));
    for (qsizetype k = 0; k < sides.size(); ++k) {
        if (k > 0) {
            const double a = x + 5, b = x + 5 + arrowLen, ay = std::round(y - fb.xHeight() / 2) + 0.5;
            if (p && plain) {
                p->drawLine(QPointF(a, ay), QPointF(b, ay));
                p->drawLine(QPointF(b, ay), QPointF(b - 4, ay - 3));
                p->drawLine(QPointF(b, ay), QPointF(b - 4, ay + 3));
            }
            ink(QRectF(0, ay - y - 3, 1, 6), y);
            x = b + 5;
        }
        const zv::FormulaLayout l = zv::layoutFormula(zv::parseFormulaMarkup(sides[k]), style, QPointF(x, y));
        for (const zv::PlacedRun& r : l.runs) {
            ink(QFontMetricsF(r.font).tightBoundingRect(r.text), r.at.y());
            const bool shown = plain || (only == Only::Lowered && r.place == zv::RunPlace::Lowered) ||
                               (only == Only::Raised && r.place == zv::RunPlace::Raised);
            if (p && shown) {
                p->setFont(r.font);
                p->drawText(r.at, r.text);
            }
        }
        x = l.end;
    }
    e.width = x - x0;
    return e;
}

// The largest type, up to `maxPx`, in which every markup fits a w by h picture (with a
// pixel to spare around it); type below 9 pixels would be unreadable and fails.
int fittingPixels(const QStringList& markups, int w, int h, int maxPx) {
    QFont f = zvtools::sans(maxPx);
    for (int px = maxPx;; --px) {
        f.setPixelSize(px);
        bool fits = true;
        for (const QString& m : markups) {
            const Extent e = drawLine(nullptr, m, 0, 0, f);
            fits = fits && e.width <= w - 4 && e.bottom - e.top <= h - 4;
        }
        if (fits) return px;
        if (px <= 9) {
            fail(QStringLiteral("\"%1\" does not fit %2 x %3").arg(markups.join(QStringLiteral("\", \""))).arg(w).arg(h));
            return px;
        }
    }
}

// The baseline that centres the ink of all the markups in type px on a picture h high.
double sharedBaseline(const QStringList& markups, int h, int px) {
    const QFont f = zvtools::sans(px);
    double top = 0, bottom = 0;
    for (const QString& m : markups) {
        const Extent e = drawLine(nullptr, m, 0, 0, f);
        top = std::min(top, e.top);
        bottom = std::max(bottom, e.bottom);
    }
    return std::round((h - (bottom - top)) / 2 - top);
}

// Ink rows of an image (the rows holding any pixel other than the ground), or none.
std::pair<int, int> inkRows(const QImage& img, const QColor& ground) {
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).rgb() != ground.rgb()) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

// One line of markup centred across a w by h picture on the drill's grey, in type px on
// the given baseline. A charge over a subscript is checked from the pixels: a clear row
// must part them.
Picture formula(const QString& m, int w, int h, int px, double base) {
    const QFont f = zvtools::sans(px);
    const Extent e = drawLine(nullptr, m, 0, 0, f);
    const double width = e.width;
    const double left = std::round((w - width) / 2);
    auto draw = [&](Only only) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(kGround);
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Qt::black);
        drawLine(&p, m, left, base, f, only);
        return img;
    };
    if (m.contains(QStringLiteral("}")) && m.contains(QLatin1Char('_'))) {
        const auto lowered = inkRows(draw(Only::Lowered), kGround), raised = inkRows(draw(Only::Raised), kGround);
        if (lowered.first >= 0 && raised.first >= 0 && raised.second >= lowered.first - 1 && raised.first <= lowered.second)
            fail(QStringLiteral("\"%1\": the charge touches the subscript").arg(m));
    }
    const QImage img = draw(Only::All);
    const auto rows = inkRows(img, kGround);
    if (rows.first <= 0 || rows.second >= h - 1) fail(QStringLiteral("\"%1\" leaves its %2 x %3 picture").arg(m).arg(w).arg(h));
    return {img, {{QRectF(left, base + e.top, width, e.bottom - e.top), m}}};
}

// A picture of its own: the largest type that fits, its ink centred.
Picture formula(const QString& m, int w, int h, int maxPx = 15) {
    const int px = fittingPixels({m}, w, h, maxPx);
    return formula(m, w, h, px, sharedBaseline({m}, h, px));
}

// The ion row's arrow: black on the grey the window draws around it, no smoothing.
Picture arrowPicture() {
    QImage img(21, 13, QImage::Format_RGB32);
    img.fill(QColor(191, 191, 191));
    for (int x = 2; x <= 13; ++x)
        for (int y = 5; y <= 7; ++y) img.setPixel(x, y, qRgb(0, 0, 0));
    for (int x = 12; x <= 18; ++x) {
        const int half = 18 - x;  // the head narrows to its point at x = 18
        for (int y = 6 - half; y <= 6 + half; ++y)
            if (y >= 0 && y < 13) img.setPixel(x, y, qRgb(0, 0, 0));
    }
    return {img, {}};
}

// The solubility rules: two ruled tables in the program's sans face, heading rows bold. Each
// text stands kCellPad pixels in from its cell's sides, and its rows are high enough for a
// raised charge to stay clear of the line over it.
constexpr double kCellPad = 8;
Picture solubilityTable() {
    Picture drawn;
    QImage img(593, 222, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const QFont body = zvtools::sans(12), head = zvtools::sans(12, true);
    const double left = 4, mid = 318, right = 588;
    auto cellText = [&](const QString& m, double x0, double x1, double top, double height, const QFont& f) {
        const double w = drawLine(nullptr, m, 0, 0, f).width;
        if (w > x1 - x0 - 2 * kCellPad) fail(QStringLiteral("solubility table: \"%1\" is wider than its cell").arg(m));
        const QFontMetricsF fm(f);
        const double base = std::round(top + (height + fm.ascent() - fm.descent()) / 2);
        drawLine(&p, m, x0 + kCellPad, base, f);
        const Extent e = drawLine(nullptr, m, 0, 0, f);
        if (e.width > 0) drawn.texts.push_back({QRectF(x0 + kCellPad, base + e.top, e.width, e.bottom - e.top), m});
    };
    auto rule = [&](double x0, double y0, double x1, double y1) { p.drawLine(QPointF(x0, y0), QPointF(x1, y1)); };
    // Each row: left cell lines, right cell.
    struct Row {
        QStringList left;
        QString right;
    };
    auto table = [&](double top, const QString& h1, const QString& h2, const std::vector<Row>& rows, double rowH) {
        double y = top;
        rule(left, y, right, y);
        cellText(h1, left, mid, y, 21, head);
        cellText(h2, mid, right, y, 21, head);
        y += 21;
        rule(left, y, right, y);
        for (const Row& r : rows) {
            const double hRow = rowH * r.left.size();
            for (int i = 0; i < r.left.size(); ++i) cellText(r.left[i], left, mid, y + i * rowH, rowH, body);
            cellText(r.right, mid, right, y, hRow, body);
            y += hRow;
            rule(left, y, right, y);
        }
        rule(left, top, left, y);
        rule(mid, top, mid, y);
        rule(right, top, right, y);
        return y;
    };
    const QString m = QString(kMinus);
    const double end1 = table(3, QStringLiteral("Soluble Compounds"), QStringLiteral("Exceptions"),
                              {{{QStringLiteral("Almost all salts of Na^{+}, K^{+}, and NH_4^{+}")}, QString()},
                               {{QStringLiteral("All salts of Cl^{%1}, Br^{%1}, and I^{%1}").arg(m)},
                                QStringLiteral("Halides of Ag^{+}, Hg_2^{2+}, and Pb^{2+}")},
                               {{QStringLiteral("Compounds containing F^{%1}").arg(m)},
                                QStringLiteral("Fluorides of Mg^{2+}, Ca^{2+}, Ba^{2+}, Pb^{2+}")},
                               {{QStringLiteral("Salts of NO_3^{%1}, ClO_3^{%1}, ClO_4^{%1}, CH_3CO_2^{%1}").arg(m)}, QString()},
                               {{QStringLiteral("Salts of SO_4^{2%1}").arg(m)}, QStringLiteral("Sulfates of Sr^{2+}, Ba^{2+}, Pb^{2+}")}},
                              20);
    table(end1 + 14, QStringLiteral("Insoluble Compounds"), QStringLiteral("Exceptions"),
          {{{QStringLiteral("All salts of CO_3^{2%1}, PO_4^{3%1}, C_2O_4^{2%1}, CrO_4^{2%1}, S^{2%1}").arg(m),
             QStringLiteral("Most metal hydroxides and oxides")},
            QStringLiteral("Salts of NH_4^{+}, and the alkali metal cations")}},
          20);
    p.end();
    drawn.image = img.convertToFormat(QImage::Format_Grayscale8);
    return drawn;
}

bool hasInk(const QImage& img, const QColor& ground) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).rgb() != ground.rgb()) return true;
    return false;
}

// Where the texts of the pictures stand, for the pictures' test, by their paths from ZVpicts.
zvtools::Lettering g_lettering(QStringLiteral("ZVpicts"));
QString g_pictures;

void save(const QString& folder, const QString& name, const Picture& drawn, const QColor& ground, const QSize& size) {
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    const QImage& img = drawn.image;
    const QString listed =
        QDir(QFileInfo(g_pictures).absoluteFilePath()).relativeFilePath(QFileInfo(path).absoluteFilePath());
    for (const auto& [ink, words] : drawn.texts) g_lettering.add(listed, ink, words);
    QImage back;
    if (img.size() != size) fail(QStringLiteral("%1 is %2 x %3, not %4 x %5").arg(name).arg(img.width()).arg(img.height()).arg(size.width()).arg(size.height()));
    if (!img.save(path, "PNG") || !back.load(path, "PNG") || back.size() != size || !hasInk(back, ground))
        fail(QStringLiteral("%1 did not read back as drawn").arg(path));
}

} // namespace

int main(int argc, char** argv) {
    zvtools::checkArgs(argc, argv, "usage: zv_netionpics <data folder>", 1, 1);
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    checkChemistry();
    if (g_failed) return 1;
    const QString pics = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/ZVpicts");
    g_pictures = pics;
    const QSize ionSize(57, 25), prodSize(59, 33);
    // The ion row: every dissolved ion and every precipitate in one type, on one baseline
    // (their boxes share a top), so that the row reads as one equation.
    QStringList ions, prods;
    for (const auto& [name, ion] : kIons) ions << markup(ion);
    for (const Reaction& r : kReactions) prods << markup(r.compounds[2]);
    const int rowPx = std::min(fittingPixels(ions, ionSize.width(), ionSize.height(), 15),
                               fittingPixels(prods, prodSize.width(), prodSize.height(), 15));
    const double rowBase = sharedBaseline(ions + prods, ionSize.height(), rowPx);
    for (const auto& [name, ion] : kIons)
        save(pics, name + QStringLiteral(".bmp"), formula(markup(ion), ionSize.width(), ionSize.height(), rowPx, rowBase), kGround, ionSize);
    // The compound asked about stands inside the question "How many ions does ... produce?",
    // whose words are 8.25-point type, 11 pixels: every compound in that one type, on one
    // baseline, not each as large as its box allows.
    QStringList compounds;
    for (const Reaction& r : kReactions)
        for (int k = 0; k < 4; ++k) compounds << markup(r.compounds[k]);
    const QSize compSize(72, 25);
    const int compPx = fittingPixels(compounds, compSize.width(), compSize.height(), 11);
    const double compBase = sharedBaseline(compounds, compSize.height(), compPx);
    for (int n = 1; n <= 3; ++n) {
        const Reaction& r = kReactions[n - 1];
        QString eq;
        for (int k = 0; k < 4; ++k) {
            eq += markup(r.compounds[k]);
            if (k == 0 || k == 2) eq += QStringLiteral(" + ");
            if (k == 1) eq += QStringLiteral(" -> ");
            save(pics, QStringLiteral("comp%1%2.bmp").arg(n).arg(k + 1),
                 formula(markup(r.compounds[k]), compSize.width(), compSize.height(), compPx, compBase), kGround, compSize);
        }
        save(pics, QStringLiteral("ion%1.bmp").arg(n), formula(eq, 409, 33, 16), kGround, QSize(409, 33));
        save(pics, QStringLiteral("prod%1.bmp").arg(n), formula(markup(r.compounds[2]), prodSize.width(), prodSize.height(), rowPx, rowBase),
             kGround, prodSize);
        const std::vector<Species> net = netEquation(n);
        save(pics, QStringLiteral("netion%1.bmp").arg(n),
             formula(markup(net[0]) + QStringLiteral(" + ") + markup(net[1]) + QStringLiteral(" -> ") + markup(net[2]), 233, 25),
             kGround, QSize(233, 25));
    }
    save(pics + QStringLiteral("/netionic"), QStringLiteral("arrow.bmp"), arrowPicture(), QColor(191, 191, 191), QSize(21, 13));
    const Picture drawnTable = solubilityTable();
    const QImage& table = drawnTable.image;
    for (int y = 0; y < table.height(); ++y)
        for (int x = 0; x < table.width(); ++x) {
            const QRgb c = table.pixel(x, y);
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) {
                fail(QStringLiteral("the solubility table is not greyscale"));
                y = table.height();
                break;
            }
        }
    save(pics + QStringLiteral("/netionic"), QStringLiteral("soltable.bmp"), drawnTable, Qt::white, QSize(593, 222));
    if (!g_lettering.write()) fail(QStringLiteral("the lettering list did not write"));
    return g_failed ? 1 : 0;
}
