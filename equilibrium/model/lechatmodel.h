#pragma once
// Le Chatelier's principle for six gas reactions as a fixed decision table: a stress
// (more or less of the reactants or products, pressure, temperature, volume) applied up
// or down shifts the equilibrium toward the products, toward the reactants, or not at all.
// Heat counts as a product of an exothermic reaction and as a reactant of an endothermic
// one; higher pressure or smaller volume favours the side with fewer moles of gas.

namespace zv::equilibrium {

struct LeChatelierReaction {
    const char* item;     // menu item name
    const char* caption;  // menu caption
    bool endothermic;     // its real sign of the enthalpy change
    const char* reactionPicture;
    const char* resultPicture;
};
// In reaction order 0..5. The enthalpy changes (standard enthalpies of formation, 25 C):
// PCl5 -> PCl3 + Cl2 +88 kJ; N2 + O2 -> 2NO +181 kJ; 2CH4 + O2 -> CH3OCH3 + H2O(g) -276 kJ;
// N2 + 3H2 -> 2NH3 -92 kJ; 2HI -> H2 + I2(g) +9 kJ; H2O(g) + CO -> HCOOH(g) -26 kJ.
extern const LeChatelierReaction kLeChatelierReactions[6];

enum class Stress { Reactants, Products, Pressure, Temperature, Volume };
extern const char* const kStressTexts[5];

struct Shift {
    const char* change;  // "toward products"
    const char* arrow;   // the arrow picture
};

// The answer for reaction 0..5, stress 0..4, increased or decreased.
Shift leChatelier(int reaction, int stress, bool increase);

} // namespace zv::equilibrium
