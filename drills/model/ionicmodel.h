#pragma once
// Ionic compounds: ten cations and ten anions, the compound's name, the two formula
// pictures whose subscripts balance the charges, and its solubility in water.
#include <QString>
#include <array>

namespace zv::drills {

struct Ion {
    const char* option;  // the option button's name
    const char* name;    // stored name; an anion's begins with a blank
    int charge;          // size of the charge, 1 to 3
    const char* symbol;  // formula of the ion
};

const std::array<Ion, 10>& cations();
const std::array<Ion, 10>& anions();

// Picture file of the cation part ("Ca3.bmp"), chosen by the cation and the anion's charge;
// empty when no picture applies (a field still empty or 0).
QString cationPicture(const QString& symbol, int cationCharge, int anionCharge);
// Picture file of the anion part ("PO4-2.bmp"), chosen by the anion and the cation's charge.
QString anionPicture(const QString& symbol, int cationCharge);

// Solubility in water, judged against the window's line: a compound dissolving to more
// than 0.1 g in 100 g of water dissolves; up to 1 g it is called slightly soluble, above
// that soluble; at 0.1 g or less insoluble. Four compounds cannot exist in water at all:
// the sulfides and carbonates of aluminum and iron(III) react with it.
enum class Solubility { Soluble, SlightlySoluble, Insoluble, ReactsWithWater };
// Grams of the compound that dissolve in 100 g of water near 20 degC; below 0 when the
// compound reacts with water. NaN for a name outside the ion table.
double solubilityGrams(const QString& cationName, const QString& anionName);
Solubility solubilityClass(double grams);
// "soluble in water", "slightly soluble in water", "insoluble in water" or "reacts with
// water"; for ammonium hydroxide and ammonium sulfide, which are known only as
// solutions, what they are in water; empty when no anion (or no cation) is chosen.
QString solubility(const QString& cationName, const QString& anionName);

} // namespace zv::drills
