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

// Common solubility rules (more than 0.1 g in 100 g of water): nitrates and perchlorates
// dissolve; chlorides and bromides except of silver and lead; fluorides except of calcium,
// barium, silver and lead; sulfates except of barium and lead; hydroxides, sulfides,
// carbonates and phosphates only of the alkali metals and ammonium.
// Returns "soluble in water", "insoluble in water", or empty when no anion is chosen.
QString solubility(const QString& cationName, const QString& anionName);

} // namespace zv::drills
