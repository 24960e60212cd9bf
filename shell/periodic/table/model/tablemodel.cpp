#include "shell/periodic/table/model/tablemodel.h"
#include "core/datapaths.h"
#include "core/elements.h"
#include "core/fieldfile.h"
#include "core/numtext.h"
#include "core/singleprecision.h"
#include <QRegularExpression>
#include <cmath>

namespace zv::periodic {

using shell::kNotAvailable;

ElementData::ElementData() {
    const size_t n = kArraySize + 1;
    elementSymbol.assign(n, QString());
    densityText.assign(n, QString());
    elementName.assign(n, QString());
    radiusIon.assign(n, QString());
    for (auto* v : {&atomicWeight, &ionizationEnergy, &meltingPoint, &boilingPoint, &electronAffinity, &groupNumber,
                    &electronegativity, &ionicRadius, &isotopeCount, &covalentRadius, &cosmicAbundance,
                    &atomizationHeat})
        v->assign(n, 0.0f);
    // No table holds these two: they are marked missing, so the panel says so.
    cosmicAbundance.assign(n, kNotAvailable);
    atomizationHeat.assign(n, kNotAvailable);
    periodNumber.assign(n, 0);
}

namespace {
// A table of dtxt as a message names it: as it lies in the data folder ("dtxt/gn.dt"), as the
// reader's own messages about the same file do.
QString shownTable(const char* file) { return dataFault({QStringLiteral("dtxt/") + QLatin1String(file)}).shown; }
} // namespace

ElementData ElementData::load() {
    using namespace shell;
    ElementData d;
    // The order of the reads is the window's own. Every table is read for each element the
    // table shows, so an element whose value is not known shows the tables' -10 mark
    // ("Not Available") and never an unread 0. A short table fails here, naming the file,
    // before anything of the window is shown.
    d.elementSymbol = readTextTable(QStringLiteral("atsym.dt"), kLast, kArraySize);
    d.densityText = readTextTable(QStringLiteral("atdens.dt"), kLast, kArraySize);
    // The density plot takes the leading number of each text as a single-precision value:
    // one beyond that range (1e39) would become infinite there and its segment vanish.
    // The panel shows the text itself, so it must be a density as it stands: a number of
    // at least 0 (not "-0", "nan" or "n/a", which the plot would draw at 0), or the -10
    // mark of a value not known.
    for (int k = 1; k <= kLast; ++k) {
        const QString& text = d.densityText[k];
        if (!finiteAsSingle(leadingNumber(text)))
            throw DataError(QStringLiteral("The data file \"%1\" is damaged: item %2 %3 is too large "
                                           "for a single-precision number.")
                                .arg(shownTable("atdens.dt"))
                                .arg(k)
                                .arg(quotedItem(text)));
        double density = 0;
        if (text != QLatin1String("-10") &&
            !(parseNumber(text, density) && density >= 0 && !text.trimmed().startsWith(QLatin1Char('-'))))
            throw DataError(QStringLiteral("The data file \"%1\" is damaged: item %2 %3 is not a "
                                           "density (a number of at least 0, or -10 where it is not known).")
                                .arg(shownTable("atdens.dt"))
                                .arg(k)
                                .arg(quotedItem(text)));
    }
    d.elementName = readTextTable(QStringLiteral("atnames.dt"), kLast, kArraySize);
    d.atomicWeight = readSingleTable(QStringLiteral("atweight.dt"), kLast, kArraySize);
    d.ionizationEnergy = readSingleTable(QStringLiteral("ie.dt"), kLast, kArraySize);
    d.meltingPoint = readSingleTable(QStringLiteral("meltp.dt"), kLast, kArraySize);
    d.boilingPoint = readSingleTable(QStringLiteral("boilp.dt"), kLast, kArraySize);
    d.electronAffinity = readSingleTable(QStringLiteral("ea.dt"), kLast, kArraySize);
    d.groupNumber = readSingleTable(QStringLiteral("gn.dt"), kLast, kArraySize);
    // A group number places the element in a column of the picture and is rounded to
    // that column: one that names no column is a damaged table, not a place to draw.
    for (int k = 1; k <= kLast; ++k) {
        const long long column = roundHalfEvenInt(d.groupNumber[k]);
        if (column < 1 || column > kLastColumn)
            throw DataError(QStringLiteral("The data file \"%1\" is damaged: item %2 (%3) is not a "
                                           "column of the table (1 to %4).")
                                .arg(shownTable("gn.dt"))
                                .arg(k)
                                .arg(plainText(d.groupNumber[k]))
                                .arg(kLastColumn));
    }
    d.periodNumber = readIntegerTable(QStringLiteral("period.dt"), kLast, kArraySize);
    d.electronegativity = readSingleTable(QStringLiteral("en.dt"), kLast, kArraySize);
    d.ionicRadius = readSingleTable(QStringLiteral("ir.dt"), kLast, kArraySize);
    d.isotopeCount = readSingleTable(QStringLiteral("iso.dt"), kLast, kArraySize);
    d.covalentRadius = readSingleTable(QStringLiteral("cr.dt"), kLast, kArraySize);
    // The ion of each radius stands beside it in the panel: it must be an ion of that
    // element, so that no edited table can show a radius under another element's ion.
    // Either table may be the one edited, so the message names both.
    d.radiusIon = readTextTable(QStringLiteral("irion.dt"), kLast, kArraySize);
    for (int k = 1; k <= kLast; ++k) {
        if (isIonOf(d.radiusIon[k], d.elementSymbol[k])) continue;
        throw DataError(QStringLiteral("The data file \"%1\" is damaged: item %2 %3 is not an ion of element %2, "
                                       "whose symbol in \"%4\" is %5 (an ion is written as \"C4+\" or "
                                       "\"N3-, CN 4\"), nor empty.")
                            .arg(shownTable("irion.dt"))
                            .arg(k)
                            .arg(quotedItem(d.radiusIon[k]))
                            .arg(shownTable("atsym.dt"))
                            .arg(quotedItem(d.elementSymbol[k])));
    }
    return d;
}

// ---- rows and cells of the picture ----

namespace {
constexpr int kRowFirst[10] = {1, 1, 3, 11, 19, 37, 55, 87, 58, 90};
constexpr int kRowLast[10] = {0, 2, 10, 18, 36, 54, 86, 105, 71, 103};
} // namespace

int rowFirst(int row) { return row >= 1 && row <= 9 ? kRowFirst[row] : 1; }
int rowLast(int row) { return row >= 1 && row <= 9 ? kRowLast[row] : 0; }

int hitRow(int y) {
    for (int r = 1; r <= 7; ++r)
        if (y >= 14 + 12 * (r - 1) && y <= 25 + 12 * (r - 1)) return r;
    if (y >= 115 && y <= 126) return 8;
    if (y >= 127 && y <= 138) return 9;
    return 0;
}

int hitColumn(int x, int y) {
    if (y < 100) {
        if (x >= 26 && x <= 39) return 1;
        if (x >= 40 && x <= 53) return 2;
        if (x >= 54 && x <= 67) return 3;
        if (x >= 68 && x <= 82) return 4;
        for (int c = 5; c <= 18; ++c)
            if (x >= 83 + 14 * (c - 5) && x <= 96 + 14 * (c - 5)) return c;
        return 0;
    }
    // The lower rows: the bands of columns 23 and 24 share x = 126, which the first takes.
    for (int c = 19; c <= 23; ++c)
        if (x >= 57 + 14 * (c - 19) && x <= 70 + 14 * (c - 19)) return c;
    for (int c = 24; c <= 32; ++c)
        if (x >= 126 + 14 * (c - 24) && x <= 139 + 14 * (c - 24)) return c;
    return 0;
}

int cellTop(int row) {
    if (row >= 1 && row <= 7) return 14 + 12 * (row - 1);
    if (row == 8) return 115;
    if (row == 9) return 127;
    return 0;
}
int cellBottom(int row) {
    if (row >= 1 && row <= 7) return cellTop(row) + 10;
    if (row == 8) return 125;
    if (row == 9) return 137;
    return 0;
}
int cellLeft(int column) {
    if (column >= 1 && column <= 18) return 27 + 14 * (column - 1);
    if (column >= 19 && column <= 32) return 58 + 14 * (column - 19);
    return 0;
}
int cellRight(int column) { return cellLeft(column) ? cellLeft(column) + 12 : 0; }

CellBox cellBox(int row, int column) {
    return {cellLeft(column), cellTop(row), cellRight(column), cellBottom(row)};
}

bool cellHoldsElement(int row, int column) {
    switch (row) {
    case 1: return column == 1 || column == 17 || column == 18;
    case 2:
    case 3: return column == 1 || column == 2 || (column >= 13 && column <= 18);
    case 4:
    case 5:
    case 6: return column >= 1 && column <= 18;
    case 7: return column >= 1 && column <= 5;
    case 8:
    case 9: return column >= 19 && column <= 32;
    default: return false;
    }
}

int elementInCell(const ElementData& d, int row, int column) {
    if (!cellHoldsElement(row, column)) return 0;
    if (row == 1 && column == 17) return 1;
    for (int n = rowFirst(row); n <= rowLast(row) && n < int(d.groupNumber.size()); ++n)
        if (d.groupNumber[n] == float(column)) return n;
    return 0;
}

SymbolCell symbolCell(const ElementData& d, int k) {
    SymbolCell s;
    if (k < 1 || k > ElementData::kLast) return s;
    const qsizetype length = d.elementSymbol[k].size();
    if (length < 1 || length > 3) return s;
    const int column = int(roundHalfEvenInt(d.groupNumber[k]));
    int row = d.periodNumber[k];
    if (k >= 58 && k <= 71) row = 8;
    else if (k >= 90 && k <= 103) row = 9;
    if (!cellHoldsElement(row, column)) return s;
    s.drawn = true;
    s.cell = cellBox(row, column);
    return s;
}

// ---- looking an element up by text ----

QString capitalisedName(const QString& s) {
    QString out = s;
    for (int i = 0; i < out.size(); ++i) {
        const char16_t c = out[i].unicode();
        if (i == 0) {
            if (!(c >= 'A' && c <= 'Z')) out[i] = QChar(char16_t(c - 32));
        } else if (c >= 'A' && c <= 'Z') {
            out[i] = QChar(char16_t(c + 32));
        }
    }
    return out;
}

namespace {
// The other spelling of a name that is written two ways; the text itself otherwise.
QString otherSpelling(const QString& name) {
    static const std::pair<const char*, const char*> pairs[] = {
        {"Aluminium", "Aluminum"}, {"Caesium", "Cesium"}, {"Sulphur", "Sulfur"}};
    for (const auto& [a, b] : pairs) {
        if (name == QLatin1String(a)) return QString::fromLatin1(b);
        if (name == QLatin1String(b)) return QString::fromLatin1(a);
    }
    return name;
}
} // namespace

Lookup lookupText(const ElementData& d, const QString& s) {
    Lookup l;
    if (s.isEmpty()) return l;
    const char16_t c1 = s[0].unicode();
    // The name path keeps room for 25 characters: no element's name comes near that,
    // so a longer text is simply no name.
    if (c1 > 57 && s.size() >= 3) {
        if (s.size() <= 25) {
            const QString cap = capitalisedName(s);
            const QString other = otherSpelling(cap);
            for (int k = 1; k <= ElementData::kLast; ++k)
                if (cap == d.elementName[k] || other == d.elementName[k]) { l.selected = k; l.found = true; }
        }
        l.clearText = true;
    }
    if (c1 >= '0' && c1 <= '9') {
        l.selected = leadingNumber(s);
        l.found = true;
        l.clearText = true;
    }
    // Symbols are case-sensitive ("na" is no symbol). A three-letter text starting with
    // T is a name (Tin), never a symbol.
    if (c1 > 57 && s.size() <= 3) {
        if (!(s.size() == 3 && (c1 == 'T' || c1 == 't'))) {
            for (int k = 1; k <= ElementData::kLast; ++k)
                if (s == d.elementSymbol[k]) { l.selected = k; l.found = true; }
        }
        l.clearText = true;
    }
    return l;
}

bool lookupAccepted(const Lookup& l) {
    // A number too large to be finite, or far beyond the table, names no element.
    if (!l.found || !std::isfinite(l.selected)) return false;
    if (l.selected > ElementData::kLast) return false;
    return nearestElement(l.selected) >= 1;
}

int nearestElement(double selected) {
    if (!std::isfinite(selected) || selected > ElementData::kLast + 1 || selected < -1) return 0;
    return int(roundHalfEvenInt(selected));
}

// ---- the information panel ----

QString valueText(float v, const QString& unit) {
    if (v == kNotAvailable) return QStringLiteral(" Not Available");
    return numText(v) + unit;
}

bool sublimes(const ElementData& d, int n) {
    if (n < 1 || n > ElementData::kArraySize) return false;
    const float melt = d.meltingPoint[n], boil = d.boilingPoint[n];
    return melt == boil && melt > 0;
}

bool isIonOf(const QString& ion, const QString& symbol) {
    if (ion.isEmpty()) return true;
    if (symbol.isEmpty() || !ion.startsWith(symbol)) return false;
    static const QRegularExpression charge(QStringLiteral("^[1-9]?[+-](, CN [1-9][0-9]?)?$"));
    return charge.match(ion.mid(symbol.size())).hasMatch();
}

PanelTexts panelTexts(const ElementData& d, int n) {
    PanelTexts t;
    if (n < 0 || n > ElementData::kArraySize) return t;
    t.Label4 = QString::number(n);
    t.Label3 = d.elementSymbol[n];
    t.Label15 = d.elementName[n];
    t.Label9 = numText(d.atomicWeight[n]) + QStringLiteral(" a.m.u.");
    t.Label6 = d.densityText[n] == QStringLiteral("-10") ? QStringLiteral(" Not Available")
                                                          : QStringLiteral(" ") + d.densityText[n] + QStringLiteral(" g/mL");
    t.Label12 = valueText(d.meltingPoint[n], QStringLiteral(" K"));
    t.Label14 = valueText(d.boilingPoint[n], QStringLiteral(" K"));
    if (sublimes(d, n)) {
        t.Label12 += QStringLiteral(" (sublimes)");
        t.Label14 += QStringLiteral(" (sublimes)");
    }
    t.Label17 = valueText(d.cosmicAbundance[n], QString());
    t.Label19 = valueText(d.electronAffinity[n], QStringLiteral(" kJ/mol"));
    t.Label21 = valueText(d.ionizationEnergy[n], QStringLiteral(" kJ/mol"));
    t.Label33 = valueText(d.atomizationHeat[n], QStringLiteral(" kJ/mol"));
    t.Label30 = valueText(d.covalentRadius[n], QStringLiteral(" pm"));
    t.Label34 = valueText(d.ionicRadius[n], QStringLiteral(" pm"));
    if (d.ionicRadius[n] != kNotAvailable && !d.radiusIon[n].isEmpty())
        t.Label34 += QStringLiteral(" (") + d.radiusIon[n] + QLatin1Char(')');
    t.Label32 = valueText(d.electronegativity[n], QString());
    t.Label35 = valueText(d.isotopeCount[n], QString());
    return t;
}

} // namespace zv::periodic
