#pragma once
// The periodic table window's model: its copy of the element tables, the geometry of
// the table picture (element -> cell, pixel -> row and column), the lookup of a typed
// name, number or symbol, and the texts of the information panel. No widgets here.
#include <QString>
#include <cstdint>
#include <vector>

namespace zv::periodic {

// Entries 0..110, indexed by atomic number; entries no table item fills stay empty or 0.
struct ElementData {
    static constexpr int kArraySize = 110;
    static constexpr int kLast = 105;   // the last element the table shows
    static constexpr int kLastColumn = 32;  // columns 1..18 of the body, 19..32 of the two lower rows

    std::vector<QString> elementSymbol, densityText, elementName;
    // The ion each ionic radius belongs to ("C4+", "N3-, CN 4"), shown beside the value: a
    // radius is one of an ion of one charge and coordination. Empty where none is given.
    std::vector<QString> radiusIon;
    std::vector<float> atomicWeight, ionizationEnergy, meltingPoint, boilingPoint, electronAffinity,
        groupNumber, electronegativity, ionicRadius, isotopeCount, covalentRadius;
    // Part of an element's record, but no table holds them: marked missing (-10) for
    // every element, so the panel shows " Not Available".
    std::vector<float> cosmicAbundance, atomizationHeat;
    std::vector<int16_t> periodNumber;

    ElementData();
    // Reads the fourteen element tables and the ions of the ionic radii from dtxt; throws
    // zv::DataError naming a bad file.
    static ElementData load();
};

// First and last atomic number of each row of the picture: rows 1..7 are the periods,
// 8 and 9 the two rows set below the table. Row 0 (no row) is empty: first > last.
int rowFirst(int row);
int rowLast(int row);

// A cell's pixel box inside the picture; all zero for no cell.
struct CellBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const CellBox&) const = default;
};

// Row under the pointer (0 when none), the bands including both ends.
int hitRow(int y);
// Column under the pointer: the body's bands above y = 100, the lower rows' bands from it.
int hitColumn(int x, int y);
int cellTop(int row);
int cellBottom(int row);
int cellLeft(int column);
int cellRight(int column);
CellBox cellBox(int row, int column);
// True where the table has a cell for an element.
bool cellHoldsElement(int row, int column);
// The element standing in a cell (0 for none). Row 1, column 17 is hydrogen's second place.
int elementInCell(const ElementData& d, int row, int column);

// The cell an element's symbol is printed in: the symbol stands centred in the cell's
// box. Symbols of more than three letters, and elements without a cell, are not drawn.
struct SymbolCell {
    bool drawn = false;
    CellBox cell;
};
SymbolCell symbolCell(const ElementData& d, int k);

// A typed text looked up as a name, a number and a symbol, one test after the other.
// A name written two ways (Aluminium and Aluminum, Caesium and Cesium, Sulphur and
// Sulfur) is found in either spelling.
struct Lookup {
    bool found = false;
    double selected = 0;    // the atomic number found, possibly with a fraction
    bool clearText = false; // the text box is emptied
};
Lookup lookupText(const ElementData& d, const QString& s);
// Whether a lookup names an element the table shows; refused ones keep the old selection.
bool lookupAccepted(const Lookup& l);
// The element of an accepted atomic number: nearest whole number, halves to even.
int nearestElement(double selected);
// The capitalised form a name is compared in ("cARBON" -> "Carbon").
QString capitalisedName(const QString& s);

// The information panel's value texts for element n. A melting point equal to the boiling
// point is a sublimation point (the solid turns straight to vapour at 1 atm: graphite,
// grey arsenic): both say so (" 3915 K (sublimes)"). The ionic radius names its ion
// (" 16 pm (C4+)").
struct PanelTexts {
    QString Label4, Label3, Label15, Label9, Label6, Label12, Label14, Label17, Label19, Label21,
        Label33, Label30, Label34, Label32, Label35;
};
PanelTexts panelTexts(const ElementData& d, int n);
// Whether element n's melting and boiling points are one sublimation point.
bool sublimes(const ElementData& d, int n);
// Whether a text of irion.dt names an ion of the element with symbol `symbol`: the
// symbol, a charge of up to 9 with its sign ("C4+", "F-"), and a coordination number
// where it is not 6 (", CN 4"). An empty text is no ion, and allowed.
bool isIonOf(const QString& ion, const QString& symbol);
// A value's text, or " Not Available" for a value marked -10.
QString valueText(float v, const QString& unit);

} // namespace zv::periodic
