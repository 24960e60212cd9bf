#pragma once
// The pH of a solution of one acid or base from its exact charge balance with water's
// ion product: strong ones fully dissociated, weak ones by their Ka or Kb, water's own
// H+ and OH- counted (so 1e-7 M HCl is pH 6.79, not 7 and not 6.69). Ideal solutions;
// the largest concentrations are hypothetical for substances that do not dissolve or
// exist that concentrated. Values single precision; the strip takes a colour by pH range.
#include <QString>
#include <array>

namespace zv::equilibrium {

enum class Strength { StrongAcid, WeakAcid, StrongBase, WeakBase };

struct Substance {
    const char* item;     // menu item name
    const char* caption;  // menu caption
    const char* key;      // speciesKey
    Strength strength;
    float K;              // Ka or Kb (weak ones)
};
extern const Substance kSubstances[13];  // six acids then seven bases
int substanceIndex(const QString& key);  // -1 when unknown

// Concentrations above 0 and up to 18 mol/L are accepted.
bool validConcentration(float c);
// pH of substance `index` at concentration c (valid), to a millionth, with a pH just
// above 7 (below 7.01) taken as exactly 7.
float solutionPH(int index, float c);
// " pH = " and the number text of the pH cut downward to two decimals (" pH = -1.26").
QString pHPanelText(float pH);
// The strip's colour for a pH, as red, green, blue.
std::array<int, 3> stripColour(float pH);

} // namespace zv::equilibrium
