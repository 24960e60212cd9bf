#include "tablemodel.h"
#include "elements.h"
#include "numtext.h"
#include <cmath>

namespace zv::periodic {

using shell::kNotAvailable;

ElementData::ElementData() {
    const size_t n = kArraySize + 1;
    elementSymbol.assign(n, QString());
    densityText.assign(n, QString());
    elementName.assign(n, QString());
    for (auto* v : {&atomicWeight, &ionizationEnergy, &meltingPoint, &boilingPoint, &electronAffinity, &groupNumber,
                    &electronegativity, &ionicRadius, &isotopeCount, &covalentRadius, &cosmicAbundance,
                    &atomizationHeat})
        v->assign(n, 0.0f);
    periodNumber.assign(n, 0);
}

ElementData ElementData::load() {
    using namespace shell;
    ElementData d;
    // The order and counts of the reads are the window's own: a short table fails here,
    // naming the file, before anything of the window is shown.
    d.elementSymbol = readTextTable(QStringLiteral("atsym.dt"), 105, kArraySize);
    d.densityText = readTextTable(QStringLiteral("atdens.dt"), 104, kArraySize);
    d.elementName = readTextTable(QStringLiteral("atnames.dt"), 105, kArraySize);
    d.atomicWeight = readSingleTable(QStringLiteral("atweight.dt"), 104, kArraySize);
    d.ionizationEnergy = readSingleTable(QStringLiteral("ie.dt"), 104, kArraySize);
    d.meltingPoint = readSingleTable(QStringLiteral("meltp.dt"), 104, kArraySize);
    d.boilingPoint = readSingleTable(QStringLiteral("boilp.dt"), 104, kArraySize);
    d.electronAffinity = readSingleTable(QStringLiteral("ea.dt"), 86, kArraySize);
    d.groupNumber = readSingleTable(QStringLiteral("gn.dt"), 105, kArraySize);
    d.periodNumber = readIntegerTable(QStringLiteral("period.dt"), 105, kArraySize);
    d.electronegativity = readSingleTable(QStringLiteral("en.dt"), 100, kArraySize);
    d.ionicRadius = readSingleTable(QStringLiteral("ir.dt"), 104, kArraySize);
    d.isotopeCount = readSingleTable(QStringLiteral("iso.dt"), 104, kArraySize);
    d.covalentRadius = readSingleTable(QStringLiteral("cr.dt"), 104, kArraySize);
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

SymbolPlace symbolPlace(const ElementData& d, int k) {
    SymbolPlace s;
    if (k < 1 || k > ElementData::kLast) return s;
    const double g = d.groupNumber[k];
    const int p = d.periodNumber[k];
    if ((k >= 58 && k <= 71) || (k >= 90 && k <= 103)) {
        s.drawn = true;
        s.x = 14 * (g - 19) + 58;
        s.y = k <= 71 ? 116 : 128;
        return s;
    }
    switch (d.elementSymbol[k].size()) {
    case 1: s = {true, 14 * (g - 1) + 29, 12.0 * (p - 1) + 14, false}; break;
    case 2: s = {true, 14 * (g - 1) + 27.5, 12.0 * (p - 1) + 14, false}; break;
    case 3: s = {true, 13.9 * (g - 1) + 27, 12.5 * (p - 1) + 14, true}; break;
    default: break;
    }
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

Lookup lookupText(const ElementData& d, const QString& s) {
    Lookup l;
    if (s.isEmpty()) return l;
    const char16_t c1 = s[0].unicode();
    // The name path keeps room for 25 characters: no element's name comes near that,
    // so a longer text is simply no name.
    if (c1 > 57 && s.size() >= 3) {
        if (s.size() <= 25) {
            const QString cap = capitalisedName(s);
            for (int k = 1; k <= ElementData::kLast; ++k)
                if (cap == d.elementName[k]) { l.selected = k; l.found = true; }
        }
        l.clearText = true;
    }
    if (c1 >= '0' && c1 <= '9') {
        l.selected = val(s);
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

PanelTexts panelTexts(const ElementData& d, int n) {
    PanelTexts t;
    if (n < 0 || n > ElementData::kArraySize) return t;
    t.Label4 = QString::number(n);
    t.Label3 = d.elementSymbol[n];
    t.Label15 = d.elementName[n];
    t.Label9 = numText(d.atomicWeight[n]) + QStringLiteral(" a.m.u.");
    t.Label6 = d.densityText[n] == QStringLiteral("-10") ? QStringLiteral(" Not Available")
                                                          : QStringLiteral(" ") + d.densityText[n] + QStringLiteral(" g/mL");
    t.Label12 = valueText(d.meltingPoint[n], QStringLiteral("K"));
    t.Label14 = valueText(d.boilingPoint[n], QStringLiteral("K"));
    t.Label17 = valueText(d.cosmicAbundance[n], QString());
    t.Label19 = valueText(d.electronAffinity[n], QStringLiteral(" kJ/mol"));
    t.Label21 = valueText(d.ionizationEnergy[n], QStringLiteral(" kJ/mol"));
    t.Label33 = valueText(d.atomizationHeat[n], QStringLiteral(" kJ/mol"));
    t.Label30 = valueText(d.covalentRadius[n], QStringLiteral("pm"));
    t.Label34 = valueText(d.ionicRadius[n], QStringLiteral("pm"));
    t.Label32 = valueText(d.electronegativity[n], QString());
    t.Label35 = valueText(d.isotopeCount[n], QString());
    return t;
}

} // namespace zv::periodic
