// The table model: picture geometry, typed lookups and the information panel's texts,
// checked against hand-worked positions and the element tables' own values.
#include "shell/periodic/table/model/tablemodel.h"
#include "shell/periodic/table/model/tests/realdata.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <limits>

using namespace zv::periodic;
using table_tests::realData;

TEST(TableLayout, RowBandsIncludeBothEndsAndLeaveTheGaps) {
    const std::pair<int, int> cases[] = {
        {0, 0},  {13, 0}, {14, 1},  {25, 1},  {26, 2},  {37, 2},  {38, 3},  {86, 7},
        {97, 7}, {98, 0}, {114, 0}, {115, 8}, {126, 8}, {127, 9}, {138, 9}, {139, 0}, {158, 0}};
    for (const auto& [y, row] : cases) EXPECT_EQ(hitRow(y), row) << "y = " << y;
}

TEST(TableLayout, ColumnBandsOfTheBodyAndOfTheLowerRows) {
    struct Case { int x, y, column; };
    const Case cases[] = {
        {25, 50, 0},  {26, 50, 1},   {39, 50, 1},   {40, 50, 2},   {53, 50, 2},  {54, 50, 3},
        {67, 50, 3},  {68, 50, 4},   {82, 50, 4},   {83, 50, 5},   {96, 50, 5},  {97, 50, 6},
        {264, 50, 17}, {265, 50, 18}, {278, 50, 18}, {279, 50, 0},
        // From y = 100 on the lower rows' bands apply, also in the gap above them.
        {60, 99, 3},  {60, 100, 19}, {56, 120, 0},  {57, 120, 19}, {70, 120, 19}, {71, 120, 20},
        {113, 120, 23}, {126, 120, 23}, {127, 120, 24}, {139, 120, 24}, {140, 120, 25},
        {238, 130, 32}, {251, 130, 32}, {252, 130, 0}};
    for (const Case& c : cases) EXPECT_EQ(hitColumn(c.x, c.y), c.column) << "x = " << c.x << ", y = " << c.y;
}

TEST(TableLayout, CellBoxesOfBodyAndLowerRows) {
    EXPECT_EQ(cellBox(1, 1), (CellBox{27, 14, 39, 24}));
    EXPECT_EQ(cellBox(4, 8), (CellBox{125, 50, 137, 60}));
    EXPECT_EQ(cellBox(7, 5), (CellBox{83, 86, 95, 96}));
    EXPECT_EQ(cellBox(8, 19), (CellBox{58, 115, 70, 125}));
    EXPECT_EQ(cellBox(9, 32), (CellBox{240, 127, 252, 137}));
    EXPECT_EQ(cellBox(0, 0), (CellBox{0, 0, 0, 0}));
    EXPECT_EQ(cellBox(3, 0), (CellBox{0, 38, 0, 48}));
}

TEST(TableLayout, CellsExistOnlyWhereElementsStand) {
    EXPECT_TRUE(cellHoldsElement(1, 1));
    EXPECT_TRUE(cellHoldsElement(1, 17));
    EXPECT_TRUE(cellHoldsElement(1, 18));
    for (int c = 2; c <= 16; ++c) EXPECT_FALSE(cellHoldsElement(1, c)) << c;
    for (int c = 3; c <= 12; ++c) EXPECT_FALSE(cellHoldsElement(2, c)) << c;
    EXPECT_TRUE(cellHoldsElement(3, 13));
    EXPECT_TRUE(cellHoldsElement(7, 5));
    EXPECT_FALSE(cellHoldsElement(7, 6));
    EXPECT_FALSE(cellHoldsElement(8, 18));
    EXPECT_TRUE(cellHoldsElement(9, 32));
    EXPECT_FALSE(cellHoldsElement(9, 33));
    EXPECT_FALSE(cellHoldsElement(0, 1));
}

// Every element's cell, found from its period and group, holds that element, and the
// middle pixel of the cell's box hit-tests back to the same cell.
TEST(TableLayout, EveryElementRoundTripsBetweenCellAndPixel) {
    const ElementData& d = realData();
    for (int n = 1; n <= ElementData::kLast; ++n) {
        const int row = d.periodNumber[n];
        const int column = int(d.groupNumber[n]);
        ASSERT_TRUE(cellHoldsElement(row, column)) << n;
        EXPECT_EQ(elementInCell(d, row, column), n);
        const CellBox b = cellBox(row, column);
        const int x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
        EXPECT_EQ(hitRow(y), row) << n;
        EXPECT_EQ(hitColumn(x, y), column) << n;
    }
    EXPECT_EQ(elementInCell(d, 1, 17), 1);   // hydrogen's second place
    EXPECT_EQ(elementInCell(d, 1, 5), 0);
    EXPECT_EQ(elementInCell(d, 6, 3), 57);   // lanthanum stays in the body
    EXPECT_EQ(elementInCell(d, 6, 4), 72);
    EXPECT_EQ(elementInCell(d, 8, 19), 58);
    EXPECT_EQ(elementInCell(d, 9, 32), 103);
}

// Every symbol stands in its element's own cell: the body by period and group, cerium
// to lutetium and thorium to lawrencium in the two rows below.
TEST(TableLayout, SymbolCellsByPeriodGroupAndLowerRow) {
    ElementData d = realData();
    for (int k = 1; k <= ElementData::kLast; ++k) {
        const SymbolCell s = symbolCell(d, k);
        ASSERT_TRUE(s.drawn) << k;
        EXPECT_EQ(elementInCell(d, hitRow(s.cell.top), hitColumn(s.cell.left, s.cell.top)), k) << k;
    }
    EXPECT_EQ(symbolCell(d, 1).cell, cellBox(1, 1));
    EXPECT_EQ(symbolCell(d, 26).cell, (CellBox{27 + 14 * 7, 14 + 12 * 3, 27 + 14 * 7 + 12, 14 + 12 * 3 + 10}));
    EXPECT_EQ(symbolCell(d, 57).cell, cellBox(6, 3));   // lanthanum stays in the body
    EXPECT_EQ(symbolCell(d, 58).cell, cellBox(8, 19));
    EXPECT_EQ(symbolCell(d, 103).cell, cellBox(9, 32));
    EXPECT_EQ(symbolCell(d, 104).cell, cellBox(7, 4));
    // Up to three letters are drawn; longer or empty symbols are not.
    d.elementSymbol[105] = "Unp";
    EXPECT_TRUE(symbolCell(d, 105).drawn);
    d.elementSymbol[105] = "Unpx";
    EXPECT_FALSE(symbolCell(d, 105).drawn);
    d.elementSymbol[105] = "";
    EXPECT_FALSE(symbolCell(d, 105).drawn);
    EXPECT_FALSE(symbolCell(d, 0).drawn);
    EXPECT_FALSE(symbolCell(d, 106).drawn);
}

TEST(TextLookup, NamesNumbersAndSymbols) {
    const ElementData& d = realData();
    struct Case { const char* text; int element; };   // 0 = refused
    const Case cases[] = {
        {"carbon", 6}, {"CARBON", 6}, {"Carbon", 6}, {"cArBoN", 6}, {"6", 6}, {"C", 6}, {"c", 0},
        {"6.4", 6}, {"6.5", 6}, {"7.5", 8}, {"0.6", 1}, {"0", 0}, {"0.5", 0}, {"106", 0}, {"105", 105},
        {"105.4", 0}, {"104.5", 104}, {"tin", 50}, {"Tin", 50}, {"TIN", 50}, {"Sn", 50}, {"na", 0}, {"Na", 11},
        {"Ti", 22}, {"He", 2}, {"HE", 0}, {"hydrogen", 1}, {"6abc", 6}, {" 6", 0}, {"-3", 0}, {".5", 0},
        {"nan", 0}, {"inf", 0}, {"1e999", 0}, {"99999999999999999999999999", 0}, {"1e-5", 0},
        {"Hydrogenhydrogenhydrogenhydrogen", 0}, {"Rutherfordium", 104}, {"Xx", 0}};
    for (const Case& c : cases) {
        const Lookup l = lookupText(d, QString::fromLatin1(c.text));
        if (c.element == 0) {
            EXPECT_FALSE(lookupAccepted(l)) << c.text;
        } else {
            ASSERT_TRUE(lookupAccepted(l)) << c.text;
            EXPECT_EQ(nearestElement(l.selected), c.element) << c.text;
        }
    }
}

// A name written two ways is found in both, whichever the table holds; other near
// misses stay refused.
TEST(TextLookup, BothSpellingsOfANameAreFound) {
    ElementData d = realData();
    struct Case { const char* text; int element; };
    const Case cases[] = {{"aluminium", 13}, {"Aluminum", 13}, {"ALUMINIUM", 13}, {"caesium", 55}, {"Cesium", 55},
                          {"sulphur", 16},   {"sulfur", 16},   {"alumin", 0},      {"cesiium", 0}};
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            const Lookup l = lookupText(d, QString::fromLatin1(c.text));
            if (c.element == 0) {
                EXPECT_FALSE(lookupAccepted(l)) << c.text;
            } else {
                ASSERT_TRUE(lookupAccepted(l)) << c.text << " pass " << pass;
                EXPECT_EQ(nearestElement(l.selected), c.element) << c.text;
            }
        }
        // The other spelling in the table finds the same elements.
        d.elementName[13] = d.elementName[13] == "Aluminum" ? "Aluminium" : "Aluminum";
        d.elementName[55] = d.elementName[55] == "Cesium" ? "Caesium" : "Cesium";
        d.elementName[16] = d.elementName[16] == "Sulfur" ? "Sulphur" : "Sulfur";
    }
}

TEST(TextLookup, WhichTextsAreCleared) {
    const ElementData& d = realData();
    EXPECT_TRUE(lookupText(d, "C").clearText);
    EXPECT_TRUE(lookupText(d, "c").clearText);      // refused, but a symbol-shaped text
    EXPECT_TRUE(lookupText(d, "6").clearText);
    EXPECT_TRUE(lookupText(d, "carbonx").clearText);
    EXPECT_FALSE(lookupText(d, "-3").clearText);    // fits none of the three forms
    EXPECT_FALSE(lookupText(d, " 6").clearText);
    EXPECT_FALSE(lookupText(d, "").found);
}

TEST(TextLookup, ThreeLettersStartingWithTAreNeverSymbols) {
    ElementData d = realData();
    d.elementSymbol[104] = "Tzz";
    d.elementSymbol[105] = "Uzz";
    EXPECT_FALSE(lookupAccepted(lookupText(d, "Tzz")));
    ASSERT_TRUE(lookupAccepted(lookupText(d, "Uzz")));
    EXPECT_EQ(nearestElement(lookupText(d, "Uzz").selected), 105);
    d.elementSymbol[104] = "Tz";   // two letters are compared
    EXPECT_EQ(nearestElement(lookupText(d, "Tz").selected), 104);
}

TEST(TextLookup, CapitalisedForm) {
    EXPECT_EQ(capitalisedName("cARBON"), "Carbon");
    EXPECT_EQ(capitalisedName("Carbon"), "Carbon");
    EXPECT_EQ(capitalisedName("iron 2"), "Iron 2");
}

TEST(NearestElement, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(nearestElement(6.5), 6);
    EXPECT_EQ(nearestElement(7.5), 8);
    EXPECT_EQ(nearestElement(0.5), 0);
    EXPECT_EQ(nearestElement(0.6), 1);
    EXPECT_EQ(nearestElement(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(nearestElement(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(nearestElement(1e30), 0);
}

// Texts worked by hand from the tables' items for iron (26) and helium (2).
TEST(PanelTexts, IronFromTheTables) {
    const PanelTexts t = panelTexts(realData(), 26);
    EXPECT_EQ(t.Label4, "26");
    EXPECT_EQ(t.Label3, "Fe");
    EXPECT_EQ(t.Label15, "Iron");
    EXPECT_EQ(t.Label9, " 55.845 a.m.u.");
    EXPECT_EQ(t.Label6, " 7.874 g/mL");
    EXPECT_EQ(t.Label12, " 1811 K");
    EXPECT_EQ(t.Label14, " 3134 K");
    EXPECT_EQ(t.Label17, " Not Available");   // no table holds cosmic abundances
    EXPECT_EQ(t.Label19, " 14.8 kJ/mol");     // 0.153236 eV x 96.48533212 = 14.785
    EXPECT_EQ(t.Label21, " 762.5 kJ/mol");
    EXPECT_EQ(t.Label33, " Not Available");   // nor heats of atomization
    EXPECT_EQ(t.Label30, " 132 pm");
    EXPECT_EQ(t.Label34, " 64.5 pm (Fe3+)");    // Shannon's high-spin Fe3+, coordination 6
    EXPECT_EQ(t.Label32, " 1.83");
    EXPECT_EQ(t.Label35, " 4");
}

// Every value with a unit, for every element, is written one way: the number, a blank, the
// unit ("13.99 K", "31 pm"), never the two run together; a note follows in brackets after
// a blank (" 3915 K (sublimes)", " 16 pm (C4+)").
TEST(PanelTexts, EveryUnitStandsABlankAfterItsNumber) {
    const ElementData& d = realData();
    const QRegularExpression written(QStringLiteral(
        "^ ?-?[0-9.]+(E[-+][0-9]+)? (K|pm|kJ/mol|g/mL|a\\.m\\.u\\.)( \\((sublimes|[A-Z][a-z]?[1-9]?[+-](, CN [1-9])?)\\))?$"));
    for (int n = 1; n <= ElementData::kLast; ++n) {
        const PanelTexts t = panelTexts(d, n);
        for (const QString* s : {&t.Label9, &t.Label6, &t.Label12, &t.Label14, &t.Label19, &t.Label21, &t.Label33,
                                 &t.Label30, &t.Label34}) {
            if (*s == QStringLiteral(" Not Available")) continue;
            EXPECT_TRUE(written.match(*s).hasMatch()) << n << ": \"" << s->toStdString() << "\"";
        }
    }
}

// What a teacher checks first in the panel, each worked from its reference by hand:
// graphite and grey arsenic sublime at 1 atm, so the one temperature given for both points
// says so; each ionic radius names its ion (Shannon 1976, coordination 6 unless shown);
// nitrogen, like the noble gases, forms no stable anion; ruthenium's affinity is the
// measured 1.04638 eV x 96.48533212 = 100.960 kJ/mol.
TEST(PanelTexts, SublimationPointsIonsAndAffinitiesAsATeacherReadsThem) {
    const ElementData& d = realData();
    struct Case { int z; const char* melting; const char* boiling; const char* ionic; };
    const Case cases[] = {
        {6, " 3915 K (sublimes)", " 3915 K (sublimes)", " 16 pm (C4+)"},
        {33, " 887 K (sublimes)", " 887 K (sublimes)", " 58 pm (As3+)"},
        {5, " 2348 K", " 4273 K", " 27 pm (B3+)"},
        {14, " 1687 K", " 3538 K", " 40 pm (Si4+)"},
        {7, " 63.15 K", " 77.355 K", " 146 pm (N3-, CN 4)"},
        {15, " 317.3 K", " 553.65 K", " 212 pm (P3-)"},  // Pauling's phosphide; Shannon has none
        {46, " 1828.05 K", " 3236 K", " 64 pm (Pd2+, CN 4)"},   // square planar
        {54, " 161.4 K", " 165.051 K", " 48 pm (Xe8+)"},        // xenon(VIII), as in perxenates
        {85, " Not Available", " Not Available", " 62 pm (At7+)"},
        {88, " 973 K", " Not Available", " 148 pm (Ra2+, CN 8)"},
        {2, " Not Available", " 4.222 K", " Not Available"},
    };
    for (const Case& c : cases) {
        const PanelTexts t = panelTexts(d, c.z);
        EXPECT_EQ(t.Label12, c.melting) << c.z;
        EXPECT_EQ(t.Label14, c.boiling) << c.z;
        EXPECT_EQ(t.Label34, c.ionic) << c.z;
    }
    // Only these two sublime at 1 atm among the elements shown.
    for (int z = 1; z <= ElementData::kLast; ++z) EXPECT_EQ(sublimes(d, z), z == 6 || z == 33) << z;
    EXPECT_EQ(panelTexts(d, 7).Label19, " 0 kJ/mol");
    EXPECT_EQ(panelTexts(d, 44).Label19, " 101 kJ/mol");
}

// An ion of irion.dt: the element's own symbol, a charge, and a coordination number where
// it is not 6. Anything else (another element's ion, a bare number, a word) is refused.
TEST(RadiusIons, OnlyAnIonOfTheElementItself) {
    struct Case { const char* ion; const char* symbol; bool ok; };
    const Case cases[] = {
        {"C4+", "C", true},       {"F-", "F", true},          {"N3-, CN 4", "N", true},
        {"Ra2+, CN 12", "Ra", true}, {"", "He", true},        {"Cl-", "C", false},
        {"C4+", "Ca", false},     {"C", "C", false},           {"C10+", "C", false},
        {"C4", "C", false},       {"C4+ ", "C", false},        {"N3-, CN 0", "N", false},
        {"Nan", "Na", false},     {"Inf+", "I", false},        {"C4+", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isIonOf(c.ion, c.symbol), c.ok) << c.ion << " of " << c.symbol;
}

TEST(PanelTexts, MissingValuesAndSmallNumbers) {
    const ElementData& d = realData();
    const PanelTexts he = panelTexts(d, 2);
    EXPECT_EQ(he.Label9, " 4.002602 a.m.u.");
    EXPECT_EQ(he.Label6, " 0.0001785 g/mL");   // the density is shown as the file writes it
    EXPECT_EQ(he.Label12, " Not Available");   // helium does not freeze at 1 atm
    EXPECT_EQ(he.Label14, " 4.222 K");          // helium-4's normal boiling point on the ITS-90
    EXPECT_EQ(he.Label32, " Not Available");
    EXPECT_EQ(he.Label34, " Not Available");
    EXPECT_EQ(he.Label19, " 0 kJ/mol");        // 0 is a value, not the mark of a missing one
    EXPECT_EQ(panelTexts(d, 85).Label6, " Not Available");   // astatine's density
}

// Every table is read up to dubnium: a value no source gives shows the missing mark,
// never an unread 0.
TEST(PanelTexts, HeaviestElementsShowTheMissingMark) {
    const ElementData& d = realData();
    const PanelTexts db = panelTexts(d, 105);
    EXPECT_EQ(db.Label3, d.elementSymbol[105]);
    EXPECT_EQ(db.Label9, " 268 a.m.u.");
    for (const QString* s : {&db.Label6, &db.Label12, &db.Label14, &db.Label19, &db.Label21, &db.Label30,
                             &db.Label34, &db.Label32, &db.Label35})
        EXPECT_EQ(*s, " Not Available");
    for (int n = 87; n <= 105; ++n)
        if (n != 90 && n != 92) { EXPECT_EQ(panelTexts(d, n).Label19, " Not Available") << n; }
    EXPECT_EQ(panelTexts(d, 90).Label19, " 58.6 kJ/mol");   // thorium's measured value
    for (int n = 103; n <= 105; ++n) EXPECT_EQ(panelTexts(d, n).Label32, " Not Available") << n;
}

// Every value of every kind set to the mark of a missing value: only the atomic weight
// has no missing test, and a density text other than "-10" is shown as it is.
TEST(PanelTexts, EveryMissingMark) {
    ElementData d;
    d.elementSymbol[3] = "Li";
    d.elementName[3] = "Lithium";
    d.densityText[3] = "-10";
    for (auto* v : {&d.atomicWeight, &d.ionizationEnergy, &d.meltingPoint, &d.boilingPoint, &d.electronAffinity,
                    &d.electronegativity, &d.ionicRadius, &d.isotopeCount, &d.covalentRadius, &d.cosmicAbundance,
                    &d.atomizationHeat})
        (*v)[3] = -10.0f;
    const PanelTexts t = panelTexts(d, 3);
    EXPECT_EQ(t.Label9, "-10 a.m.u.");
    for (const QString* s : {&t.Label6, &t.Label12, &t.Label14, &t.Label17, &t.Label19, &t.Label21, &t.Label33,
                             &t.Label30, &t.Label34, &t.Label32, &t.Label35})
        EXPECT_EQ(*s, " Not Available");
    d.densityText[3] = "-10.0";
    EXPECT_EQ(panelTexts(d, 3).Label6, " -10.0 g/mL");
    d.meltingPoint[3] = -10.5f;
    EXPECT_EQ(panelTexts(d, 3).Label12, "-10.5 K");
}

// The shipped tables against their references: CRC Handbook melting and boiling points
// (T = t + 273.15, whole degrees to the kelvin), the fixed points of the ITS-90 where an
// element is one, IUPAC standard atomic weights; and predictions, never measured, show
// the missing mark rather than a number.
TEST(ShippedTables, MeasuredValuesAndNeverMeasuredOnes) {
    const ElementData& d = realData();
    struct Case { const char* what; const std::vector<float>& table; int z; float value; };
    const Case cases[] = {
        {"Al boiling, 2519 degC", d.boilingPoint, 13, 2792},
        {"Co boiling, 2927 degC", d.boilingPoint, 27, 3200},
        {"Ni boiling, 2913 degC", d.boilingPoint, 28, 3186},
        {"S melting, 115.21 degC", d.meltingPoint, 16, 388.36f},
        {"Cl melting, -101.5 degC (171.65 K, to the CRC's tenth)", d.meltingPoint, 17, 171.6f},
        {"Ar boiling, -185.85 degC", d.boilingPoint, 18, 87.30f},
        {"Au melting, 1064.18 degC", d.meltingPoint, 79, 1337.33f},
        {"Cu boiling, 2562 degC (2835.15 K)", d.boilingPoint, 29, 2835},
        {"Hg boiling, 356.62 degC", d.boilingPoint, 80, 629.77f},
        {"Kr boiling, 119.73 K (NIST)", d.boilingPoint, 36, 119.73f},
        {"He boiling, 4.222 K (ITS-90)", d.boilingPoint, 2, 4.222f},
        // the ITS-90 fixed points, K: the triple points of neon, oxygen, argon and mercury,
        // gallium's melting point and the freezing points of indium, tin, zinc, aluminum,
        // silver and copper
        {"Ne triple point", d.meltingPoint, 10, 24.5561f},
        {"O triple point", d.meltingPoint, 8, 54.3584f},
        {"Ar triple point", d.meltingPoint, 18, 83.8058f},
        {"Hg triple point", d.meltingPoint, 80, 234.3156f},
        {"Ga melting", d.meltingPoint, 31, 302.9146f},
        {"In freezing", d.meltingPoint, 49, 429.7485f},
        {"Sn freezing", d.meltingPoint, 50, 505.078f},
        {"Zn freezing", d.meltingPoint, 30, 692.677f},
        {"Al freezing", d.meltingPoint, 13, 933.473f},
        {"Ag freezing", d.meltingPoint, 47, 1234.93f},
        {"Cu freezing", d.meltingPoint, 29, 1357.77f},
        {"Pb melting, 327.46 degC", d.meltingPoint, 82, 600.61f},
        {"Th melting, 1750 degC (2023.15 K)", d.meltingPoint, 90, 2023},
        {"I melting, 113.7 degC", d.meltingPoint, 53, 386.85f},
        {"Na melting, 97.794 degC", d.meltingPoint, 11, 370.944f},
        {"Bi melting, 271.406 degC", d.meltingPoint, 83, 544.556f},
        {"Si melting, 1414 degC (1687.15 K)", d.meltingPoint, 14, 1687},
        {"H melting, -259.16 degC", d.meltingPoint, 1, 13.99f},
        {"Cl boiling, -34.04 degC", d.boilingPoint, 17, 239.11f},
        {"N boiling, -195.795 degC (NIST)", d.boilingPoint, 7, 77.355f},
        {"Br boiling, 58.8 degC", d.boilingPoint, 35, 331.95f},
        {"H boiling, -252.879 degC", d.boilingPoint, 1, 20.271f},
        {"S boiling, 444.61 degC", d.boilingPoint, 16, 717.76f},
        {"W boiling, 5555 degC (5828.15 K)", d.boilingPoint, 74, 5828},
        {"Au boiling, 2856 degC (3129.15 K)", d.boilingPoint, 79, 3129},
        {"Pb boiling, 1749 degC (2022.15 K)", d.boilingPoint, 82, 2022},
        {"Bk melting, 986 degC (1259.15 K)", d.meltingPoint, 97, 1259},
        {"Cf melting, 900 degC (1173.15 K)", d.meltingPoint, 98, 1173},
        {"Es melting, 860 degC (1133.15 K)", d.meltingPoint, 99, 1133},
        // Measured, not predicted, at 96.48533 kJ/mol per eV: 2.41578 eV = 233.088 kJ/mol
        // (Leimbach et al. 2020); 4.96 eV = 478.567 kJ/mol (Sato et al. 2015); polonium
        // 8.41807 eV = 812.220 kJ/mol; nobelium 6.62621 eV = 639.332 kJ/mol (Chhetri et
        // al. 2018).
        {"At electron affinity", d.electronAffinity, 85, 233.1f},
        {"Lr ionization energy", d.ionizationEnergy, 103, 478.6f},
        {"Po ionization energy", d.ionizationEnergy, 84, 812.2f},
        {"No ionization energy", d.ionizationEnergy, 102, 639.3f},
        // IUPAC 2021 standard atomic weights (argon: its conventional value).
        {"Be weight", d.atomicWeight, 4, 9.0121831f},
        {"Ar weight", d.atomicWeight, 18, 39.95f},
        {"Mn weight", d.atomicWeight, 25, 54.938043f},
        {"As weight", d.atomicWeight, 33, 74.921595f},
        {"Se weight", d.atomicWeight, 34, 78.971f},
        {"Y weight", d.atomicWeight, 39, 88.905838f},
        {"Nb weight", d.atomicWeight, 41, 92.90637f},
        {"Mo weight", d.atomicWeight, 42, 95.95f},
        {"Cd weight", d.atomicWeight, 48, 112.414f},
        {"Yb weight", d.atomicWeight, 70, 173.045f},
        {"Hf weight", d.atomicWeight, 72, 178.486f},
        {"Th weight", d.atomicWeight, 90, 232.0377f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.table[c.z], c.value) << c.what;
    // The panel's texts of these values, and of those below, as a student reads them.
    struct Shown { const char* what; int z; QString PanelTexts::*label; const char* text; };
    const Shown shown[] = {
        {"At electron affinity", 85, &PanelTexts::Label19, " 233.1 kJ/mol"},
        {"Lr ionization energy", 103, &PanelTexts::Label21, " 478.6 kJ/mol"},
        {"Cd weight", 48, &PanelTexts::Label9, " 112.414 a.m.u."},
        {"Th weight", 90, &PanelTexts::Label9, " 232.0377 a.m.u."},
        // The panel shows every digit the references give.
        {"Ga melting", 31, &PanelTexts::Label12, " 302.9146 K"},
        {"Hg triple point", 80, &PanelTexts::Label12, " 234.3156 K"},
        {"N boiling", 7, &PanelTexts::Label14, " 77.355 K"},
        {"Po ionization energy", 84, &PanelTexts::Label21, " 812.2 kJ/mol"},
        // Measured electron affinities (Ning and Lu 2022), eV x 96.48533212 rounded to 0.1:
        // gallium 0.301166 -> 29.058, lanthanum 0.557546 -> 53.795, rhenium 0.060396 ->
        // 5.827, thallium 0.320053 -> 30.880, hafnium 0.178 -> 17.174, gadolinium 0.212 ->
        // 20.455, praseodymium 0.10923 -> 10.539; ytterbium forms no stable anion and shows
        // 0, as the noble gases do.
        {"Ga electron affinity", 31, &PanelTexts::Label19, " 29.1 kJ/mol"},
        {"La electron affinity", 57, &PanelTexts::Label19, " 53.8 kJ/mol"},
        {"Re electron affinity", 75, &PanelTexts::Label19, " 5.8 kJ/mol"},
        {"Tl electron affinity", 81, &PanelTexts::Label19, " 30.9 kJ/mol"},
        {"Hf electron affinity", 72, &PanelTexts::Label19, " 17.2 kJ/mol"},
        {"Gd electron affinity", 64, &PanelTexts::Label19, " 20.5 kJ/mol"},
        {"Pr electron affinity", 59, &PanelTexts::Label19, " 10.5 kJ/mol"},
        {"Yb electron affinity", 70, &PanelTexts::Label19, " 0 kJ/mol"},
        // Allred's values for uranium to plutonium, worked out from their compounds, stay.
        {"U electronegativity", 92, &PanelTexts::Label32, " 1.38"},
        {"Np electronegativity", 93, &PanelTexts::Label32, " 1.36"},
        {"Pu electronegativity", 94, &PanelTexts::Label32, " 1.28"},
        // Measured first ionization energies that replace older ones, eV x 96.48533212:
        // actinium 5.380226 -> 519.113, curium 5.992241 -> 578.163, einsteinium 6.36840 ->
        // 614.458, technetium 7.11938 -> 686.916 (NIST ASD); those of protactinium and
        // dubnium were never measured, nor rutherfordium's, only predicted.
        {"Ac ionization energy", 89, &PanelTexts::Label21, " 519.1 kJ/mol"},
        {"Cm ionization energy", 96, &PanelTexts::Label21, " 578.2 kJ/mol"},
        {"Es ionization energy", 99, &PanelTexts::Label21, " 614.5 kJ/mol"},
        {"Tc ionization energy", 43, &PanelTexts::Label21, " 686.9 kJ/mol"},
        {"Pa ionization energy", 91, &PanelTexts::Label21, " Not Available"},
        {"Db ionization energy", 105, &PanelTexts::Label21, " Not Available"},
        {"Rf ionization energy", 104, &PanelTexts::Label21, " Not Available"},
        // No table holds cosmic abundances or heats of atomization: the panel says so, as
        // the instructions do.
        {"Fe cosmic abundance", 26, &PanelTexts::Label17, " Not Available"},
        {"Fe heat of atomization", 26, &PanelTexts::Label33, " Not Available"},
    };
    for (const Shown& c : shown) EXPECT_EQ(panelTexts(d, c.z).*c.label, c.text) << c.what;
    // Estimates, never measured, read as missing: the electronegativities placed by the
    // trend of a column (francium, astatine, radium, actinium, thorium, protactinium,
    // polonium) or extrapolated along the actinides from americium on, and those of
    // promethium, europium, terbium and ytterbium interpolated between their neighbours;
    // the electron affinities of technetium and polonium (estimates), of promethium,
    // samarium, holmium and erbium (calculated only) and of europium and thulium (measured,
    // disputed).
    for (int z : {61, 63, 65, 70, 84, 85, 87, 88, 89, 90, 91, 95, 96, 97, 98, 99, 100, 101, 102})
        EXPECT_EQ(panelTexts(d, z).Label32, " Not Available") << z;
    for (int z : {43, 84, 61, 62, 67, 68, 63, 69}) EXPECT_EQ(panelTexts(d, z).Label19, " Not Available") << z;
    // Boiling points only extrapolated, and disagreeing between tables, read as missing:
    // radium, actinium (about 3500 K, give or take 300 K), americium.
    for (int z : {88, 89, 95}) EXPECT_EQ(panelTexts(d, z).Label14, " Not Available") << z;
    // Predicted, never measured: melting points of At, Fr and Fm to Lr, boiling points
    // of At and Fr.
    for (int z : {85, 87, 100, 101, 102, 103}) {
        EXPECT_EQ(panelTexts(d, z).Label12, " Not Available") << z;
    }
    for (int z : {85, 87}) EXPECT_EQ(panelTexts(d, z).Label14, " Not Available") << z;
}
