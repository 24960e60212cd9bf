#pragma once
// Hess's law: species names and formation-type reactions read from two data tables,
// and the running sum of reactions the student adds forward or reversed.
#include "core/fieldfile.h"
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace zv::thermo {

constexpr int kHessSlots = 101;  // species 0..100, records 0..100, summary lines 0..100

// A stored reaction: first side as written (positive coefficients), second side with
// its coefficients stored negative. dH (kJ) runs from the first side to the second.
struct HessReaction {
    double dH = 0;
    int16_t count2 = 0;
    int16_t count1 = 0;
    std::vector<int16_t> species1, species2;
    std::vector<float> coef1, coef2;
};

struct HessData {
    std::array<QString, kHessSlots> labelTable;
    std::vector<HessReaction> reactionTable;  // at most 101
};

// Readers of "dtxt\labels.txt" and "dtxt\reaction.txt", labels first. Throw DataError
// naming the file and the item for an empty or short file, a non-number, an index,
// species or count out of range, a species the labels leave unnamed, or a 102nd record.
void readLabels(FieldFile& f, HessData& d);
void readReactions(FieldFile& f, HessData& d);
// Throws DataError naming the file when a species of a target reaction of the Reaction
// menu has no name in the labels, or no stored reaction holds it (a cut table).
void checkTargets(const HessData& d);
// Both files, from the data folder, checked against the target reactions.
HessData loadHessData();

// A coefficient as a chemist writes it before a formula: none for 1, otherwise the number
// text without its sign place (".5", "2", "2.5").
QString coefText(float c);
// A formula with its counts lowered: each digit becomes its subscript ("H2O" gives "H₂O").
QString formulaText(const QString& formula);
// A target equation as typed ("C3H8 + 5O2 -> 3CO2 + 4H2O") as the window shows it: each
// term's leading coefficient on the line, the formula's counts lowered, an arrow between the sides.
QString equationText(const QString& typed);
// One side of record r: coefficient and formula entries joined by " + "; the second side
// prints positive.
QString sideText(const HessData& d, const HessReaction& r, bool firstSide);
// Line i of the forward list (second side → first side, ΔH = -dH) and of the reverse list.
QString forwardLine(const HessData& d, int i);
QString reverseLine(const HessData& d, int i);

// A target reaction of the Reaction menu.
struct HessTarget {
    const char* handler;   // menu item's handler name
    const char* group;     // menu group caption
    const char* subgroup;  // sub-group caption or nullptr
    const char* item;      // item caption
    const char* equation;  // text shown
    double dHtarget;       // kJ
};
extern const std::array<HessTarget, 27> hessTargets;

// The summary: enthalpy sum, net coefficients and the record behind each line.
class HessSum {
public:
    double dHsum = 0;
    double dHtarget = 0;
    std::array<int16_t, kHessSlots> summaryIndex{};  // +(record+1) forward, -(record+1) reverse
    std::array<float, kHessSlots> netCoef{};
    int lines = 0;

    // Empties the sum (summaryIndex keeps its stale entries, as they are rewritten on add).
    void reset();
    // Adds record i forward (-dH, stored coefficients added) or in reverse (dH, subtracted).
    // Returns false and changes nothing when i is no record or the summary is full.
    bool add(const HessData& d, int i, bool forward);
    // Takes summary line k out. Returns false and changes nothing when k is no line.
    bool remove(const HessData& d, int k);
    // dHout's text: "###0.00".
    QString dHoutText() const;
    // dHsum, rounded to 15 significant digits, within 0.01 of the target.
    bool matched() const;
    // The resultant line: "reactants → products  ΔH = x.xx", empty unless both sides exist.
    QString resultLine(const HessData& d) const;
};

} // namespace zv::thermo
