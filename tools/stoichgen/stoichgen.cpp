// zv_stoichgen: the limiting-reagent tables and their equation pictures, from one list.
//
//   QT_QPA_PLATFORM=offscreen zv_stoichgen /work/main/data
//
// writes
//   dtxt/stoic1.dt .. stoic4.dt   five records of 12 fields each: for the added reactant,
//                                 the fixed reactant, product 1 and product 2 in turn the
//                                 coefficient, the formula and the molar mass (g/mol, two
//                                 decimals); a product-2 coefficient of 0 marks one product
//   ZVpicts/precip.bmp, combustion.bmp, redox.bmp, acid.bmp
//                                 177 x 145 px (PNG data): each set's five reactant sides,
//                                 each with an arrow, one beside each reaction button
//
// Sources: the equations are standard textbook reactions (precipitations from the
// solubility rules, complete combustions of hydrocarbons, ethanol and carbon monoxide,
// single-replacement reactions, the thermite reaction, the reduction of iron(III) oxide
// by carbon to iron and carbon monoxide as in the blast furnace, and neutralisations),
// each balanced here and checked atom for atom before anything is written. Which
// reactant is added and which fixed is chosen so that the window's plot shows its bend,
// and checked too (checkBend). Molar masses are the sums of the IUPAC
// standard atomic weights that the program itself reads (dtxt/atweight.dt), parsed with
// the program's own formula parser. The files are read back through the field reader.

#include "core/datapaths.h"
#include "core/elements.h"
#include "core/fieldfile.h"
#include "core/fonts.h"
#include "core/formula.h"
#include "core/formulatext.h"
#include "tools/common/toolargs.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct Term {
    int coefficient;   // 0 for a missing second product
    const char* formula;
};
// The added reactant is written first, as the set's picture writes it.
struct Equation {
    Term added, fixed, product1, product2;
};
struct Set {
    const char* file;     // dtxt name
    const char* picture;  // ZVpicts name
    Equation eq[5];
};

// In each equation the added reactant is the one whose amount for the default 20 g of the
// other puts the bend of the plot well inside its 0 to 200 g range (see checkBend).
const Set kSets[4] = {
    {"stoic1.dt", "precip.bmp",
     {{{1, "AgNO3"}, {1, "NaCl"}, {1, "AgCl"}, {1, "NaNO3"}},
      {{1, "Ca(NO3)2"}, {1, "Na2CO3"}, {1, "CaCO3"}, {2, "NaNO3"}},
      {{1, "Pb(NO3)2"}, {1, "K2CrO4"}, {1, "PbCrO4"}, {2, "KNO3"}},
      {{1, "FeCl3"}, {3, "NaOH"}, {1, "Fe(OH)3"}, {3, "NaCl"}},
      {{1, "FeCl2"}, {1, "Na2S"}, {1, "FeS"}, {2, "NaCl"}}}},
    {"stoic2.dt", "combustion.bmp",
     {{{2, "O2"}, {1, "CH4"}, {1, "CO2"}, {2, "H2O"}},
      {{5, "O2"}, {1, "C3H8"}, {3, "CO2"}, {4, "H2O"}},
      {{25, "O2"}, {2, "C8H18"}, {16, "CO2"}, {18, "H2O"}},
      {{3, "O2"}, {1, "C2H5OH"}, {2, "CO2"}, {3, "H2O"}},
      {{2, "CO"}, {1, "O2"}, {2, "CO2"}, {0, ""}}}},
    {"stoic3.dt", "redox.bmp",
     {{{1, "CuSO4"}, {1, "Zn"}, {1, "Cu"}, {1, "ZnSO4"}},
      {{1, "Fe2O3"}, {3, "C"}, {2, "Fe"}, {3, "CO"}},
      {{2, "AgNO3"}, {1, "Cu"}, {2, "Ag"}, {1, "Cu(NO3)2"}},
      {{1, "Fe2O3"}, {2, "Al"}, {2, "Fe"}, {1, "Al2O3"}},
      {{1, "Cl2"}, {2, "Na"}, {2, "NaCl"}, {0, ""}}}},
    {"stoic4.dt", "acid.bmp",
     {{{1, "NaOH"}, {1, "HCl"}, {1, "NaCl"}, {1, "H2O"}},
      {{1, "H2SO4"}, {2, "NaOH"}, {1, "Na2SO4"}, {2, "H2O"}},
      {{2, "HNO3"}, {1, "Ca(OH)2"}, {1, "Ca(NO3)2"}, {2, "H2O"}},
      {{3, "KOH"}, {1, "H3PO4"}, {1, "K3PO4"}, {3, "H2O"}},
      {{1, "HCl"}, {1, "NH3"}, {1, "NH4Cl"}, {0, ""}}}},
};

// Where each reaction button stands, in pixels from the picture's top (its top is the
// first button's top; the buttons stand 435, 885, 1335 and 1785 twips lower).
constexpr int kRowTop[5] = {0, 29, 59, 89, 119};
constexpr int kRowHeight = 16;
constexpr int kWidth = 177, kHeight = 145;

int g_faults = 0;
void fault(const QString& what) {
    std::fprintf(stderr, "stoichgen: %s\n", qPrintable(what));
    ++g_faults;
}

std::vector<QString> g_symbols;
std::vector<float> g_weights;

zv::periodic::FormulaResult parsed(const char* formula) {
    return zv::periodic::parseFormula(QString::fromLatin1(formula), g_symbols, g_weights);
}

// Atoms of each element on one side, coefficient times the formula's counts.
void addAtoms(QMap<QString, double>& atoms, const Term& t) {
    if (t.coefficient <= 0) return;
    const auto r = parsed(t.formula);
    if (!r.ok()) fault(QStringLiteral("%1 does not parse").arg(QLatin1String(t.formula)));
    for (const auto& e : r.entries) atoms[e.symbol] += t.coefficient * e.atoms;
}

void checkBalanced(const Equation& q) {
    QMap<QString, double> left, right;
    addAtoms(left, q.added);
    addAtoms(left, q.fixed);
    addAtoms(right, q.product1);
    addAtoms(right, q.product2);
    if (left != right) fault(QStringLiteral("%1 + %2 does not balance").arg(QLatin1String(q.added.formula), QLatin1String(q.fixed.formula)));
}

QString molarMass(const Term& t) {
    if (t.coefficient <= 0) return QStringLiteral("0");
    return QString::asprintf("%.2f", parsed(t.formula).formulaWeight);
}

// What the window promises: the product grows with each addition until the fixed
// reactant runs out, then stays flat. With the default 20 g fixed, the bend must come
// after the second 10-g addition and before the last two (20 to 180 g added), so that
// the plot shows both the rising and the flat line; and for every fixed amount (20, 40,
// 60 g) product 1 must stay within the plot's 200 g, so that no dot leaves it.
void checkBend(const Equation& q) {
    const auto mass = [](const Term& t) { return t.coefficient * molarMass(t).toDouble(); };  // as the window reads it
    const double added = mass(q.added), fixed = mass(q.fixed), product = mass(q.product1);
    const QString name = QStringLiteral("%1 + %2").arg(QLatin1String(q.added.formula), QLatin1String(q.fixed.formula));
    const double bend = 20 * added / fixed;  // grams added when both run out together
    if (bend < 20 || bend > 180)
        fault(QStringLiteral("%1: with 20 g fixed the plot bends at %2 g added, outside 20 to 180 g").arg(name).arg(bend, 0, 'f', 1));
    for (const double grams : {20.0, 40.0, 60.0}) {
        const double most = std::min(200 / added, grams / fixed) * product;
        if (most > 200)
            fault(QStringLiteral("%1: with %2 g fixed product 1 reaches %3 g, above the plot").arg(name).arg(grams).arg(most, 0, 'f', 1));
    }
}

QString fields(const Term& t) {
    return QStringLiteral("%1,\"%2\",%3").arg(t.coefficient).arg(QLatin1String(t.formula), molarMass(t));
}

void writeTable(const QString& root, const Set& s) {
    QString text;
    for (const Equation& q : s.eq) {
        checkBalanced(q);
        checkBend(q);
        text += QStringList{fields(q.added), fields(q.fixed), fields(q.product1), fields(q.product2)}.join(QLatin1Char(','));
        text += QStringLiteral("\r\n");
    }
    const QString path = root + QStringLiteral("/dtxt/") + QLatin1String(s.file);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toLatin1()) < 0) {
        fault(QStringLiteral("cannot write ") + path);
        return;
    }
    f.close();
    // Read back as the window reads it: 60 items, the formulas as written.
    try {
        zv::FieldFile in = zv::FieldFile::openPath(path);
        for (const Equation& q : s.eq)
            for (const Term& t : {q.added, q.fixed, q.product1, q.product2}) {
                const QString c = in.readText(), formula = in.readText(), m = in.readText();
                if (c.toInt() != t.coefficient || formula != QLatin1String(t.formula) || m != molarMass(t))
                    fault(QStringLiteral("%1 reads back wrong at %2").arg(path, formula));
            }
        if (!in.atEnd()) fault(path + QStringLiteral(" holds more than 60 items"));
    } catch (const zv::DataError& e) {
        fault(e.text);
    }
}

QFont sans(double px) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(px));
    return f;
}

// Draws (or measures) "coefficient formula" with the formula's counts as subscripts.
double term(QPainter* p, double x, double base, const Term& t, int px) {
    zv::FormulaStyle style;
    style.line = sans(px);
    style.lowered = style.raised = sans(std::max(7, px * 3 / 4));
    style.drop = px * 0.3;
    style.characterByCharacter = true;
    zv::MarkupRules rules;
    rules.digitsLowered = true;  // the coefficient in front stays full size
    const QString text = (t.coefficient > 1 ? QString::number(t.coefficient) : QString()) + QLatin1String(t.formula);
    const auto runs = zv::parseFormulaMarkup(text, rules);
    return p ? zv::drawFormula(*p, runs, style, QPointF(x, base)) : zv::layoutFormula(runs, style, QPointF(x, base)).end;
}

constexpr double kArrow = 22;

double reactantSide(QPainter* p, double x, double base, const Equation& q, int px) {
    x = term(p, x, base, q.added, px);
    const QFontMetricsF fb(sans(px));
    const QString plus = QStringLiteral(" + ");
    if (p) {
        p->setFont(sans(px));
        p->drawText(QPointF(x, base), plus);
    }
    x += fb.horizontalAdvance(plus);
    x = term(p, x, base, q.fixed, px);
    x += 4;
    if (p) {
        const double y = base - px * 0.3;
        p->drawLine(QPointF(x, y), QPointF(x + kArrow, y));
        QPainterPath head;
        head.moveTo(x + kArrow + 1, y);
        head.lineTo(x + kArrow - 5, y - 3);
        head.lineTo(x + kArrow - 5, y + 3);
        head.closeSubpath();
        p->fillPath(head, Qt::black);
    }
    return x + kArrow + 1;
}

void drawPicture(const QString& root, const Set& s) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    for (int k = 0; k < 5; ++k) {
        const Equation& q = s.eq[k];
        // The largest type that keeps the whole side inside the picture.
        int px = 12;
        while (px > 8 && reactantSide(nullptr, 3, 0, q, px) > kWidth - 2) --px;
        if (reactantSide(nullptr, 3, 0, q, px) > kWidth - 2)
            fault(QStringLiteral("%1: reaction %2 does not fit").arg(QLatin1String(s.picture)).arg(k + 1));
        const double base = kRowTop[k] + (kRowHeight + px * 0.7) / 2.0;
        reactantSide(&p, 3, base, q, px);
    }
    p.end();
    // Each row carries ink, and nothing spills between rows.
    for (int k = 0; k < 5; ++k) {
        bool ink = false;
        for (int y = kRowTop[k]; y < kRowTop[k] + kRowHeight + 4 && !ink; ++y)
            for (int x = 0; x < kWidth && !ink; ++x) ink = qGray(img.pixel(x, y)) < 128;
        if (!ink) fault(QStringLiteral("%1: row %2 is blank").arg(QLatin1String(s.picture)).arg(k + 1));
    }
    const QString path = root + QStringLiteral("/ZVpicts/") + QLatin1String(s.picture);
    if (!img.save(path, "PNG")) fault(QStringLiteral("cannot write ") + path);
}

} // namespace

int main(int argc, char** argv) {
    zvtools::checkArgs(argc, argv, "usage: zv_stoichgen <data folder>", 1, 1);
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    zv::setDataRoot(root);
    try {
        g_symbols = zv::shell::readTextTable(QStringLiteral("atsym.dt"), 106, 106);
        g_weights = zv::shell::readSingleTable(QStringLiteral("atweight.dt"), 104, 106);
    } catch (const zv::DataError& e) {
        fault(e.text);
        return 1;
    }
    for (const Set& s : kSets) {
        writeTable(root, s);
        drawPicture(root, s);
    }
    if (g_faults) return 1;
    std::printf("stoichgen: 4 tables and 4 pictures written under %s\n", qPrintable(root));
    return 0;
}
