#include "equilibrium/model/lechatmodel.h"

namespace zv::equilibrium {

const LeChatelierReaction kLeChatelierReactions[6] = {
    {"endo1", "PCl5 \u2192 PCl3 + Cl2", true, "ZVpicts\\lechat\\rxnen.bmp", "ZVpicts\\lechat\\PCl5.bmp"},
    {"endo2", "N2 + O2 \u2192 2NO", true, "ZVpicts\\lechat\\rxnen2.bmp", "ZVpicts\\lechat\\N2O2.bmp"},
    {"endo3", "2CH4 + O2 \u2192 CH3OCH3 + H2O", false, "ZVpicts\\lechat\\rxnen3.bmp", "ZVpicts\\lechat\\2CH4.bmp"},
    {"exo1", "N2 + 3H2 \u2192 2NH3", false, "ZVpicts\\lechat\\rxnex1.bmp", "ZVpicts\\lechat\\2NH3.bmp"},
    {"exo2", "2HI \u2192 H2 + I2", true, "ZVpicts\\lechat\\rxnex2.bmp", "ZVpicts\\lechat\\2HI.bmp"},
    {"exo3", "H2O + CO \u2192 HCOOH", false, "ZVpicts\\lechat\\rxnex3.bmp", "ZVpicts\\lechat\\HCOOH.bmp"},
};

const char* const kStressTexts[5] = {"Concentration of Reactants ", "Concentration of Products", "Pressure",
                                     "Temperature", "Volume"};

namespace {
const char* const kNone = "ZVpicts\\lechat\\arrow1.bmp";
const char* const kToProducts = "ZVpicts\\lechat\\arrow2.bmp";
const char* const kToReactants = "ZVpicts\\lechat\\arrow3.bmp";

// [reaction][stress] = {increase, decrease}. The temperature rows follow each reaction's
// real enthalpy sign; the mole texts keep each reaction's own wording.
const Shift kTable[6][5][2] = {
    {{{"toward products", kToProducts}, {"toward reactants", kToReactants}},
     {{"toward reactants", kToReactants}, {"toward products", kToProducts}},
     {{"toward fewer moles", kToReactants}, {"toward more moles", kToProducts}},
     {{"toward products", kToProducts}, {"toward reactants", kToReactants}},
     {{"toward more moles", kToProducts}, {"toward fewer moles", kToReactants}}},
    {{{"toward products", kToProducts}, {"toward reactants", kToReactants}},
     {{"toward reactants", kToReactants}, {"toward products", kToProducts}},
     {{"none", kNone}, {"none", kNone}},
     {{"toward products", kToProducts}, {"toward reactants", kToReactants}},
     {{"none", kNone}, {"none", kNone}}},
    {{{"toward products", kToProducts}, {"toward reactants", kToReactants}},
     {{"toward reactants", kToReactants}, {"toward products", kToProducts}},
     {{"toward fewer moles", kToProducts}, {"toward more moles", kToReactants}},
     {{"toward reactants", kToReactants}, {"toward products", kToProducts}},  // exothermic
     {{"toward more moles", kToReactants}, {"toward fewer moles", kToProducts}}},
    {{{"toward products", kToProducts}, {"toward reactants", kToReactants}},
     {{"toward reactants", kToReactants}, {"toward products", kToProducts}},
     {{"towards fewer moles", kToProducts}, {"towards more moles", kToReactants}},
     {{"toward reactants", kToReactants}, {"toward products", kToProducts}},
     {{"towards more moles", kToReactants}, {"towards fewer moles", kToProducts}}},
    {{{"toward products", kToProducts}, {"toward reactants", kToReactants}},
     {{"toward reactants", kToReactants}, {"toward products", kToProducts}},
     {{"none", kNone}, {"none", kNone}},
     {{"toward products", kToProducts}, {"toward reactants", kToReactants}},  // endothermic
     {{"none", kNone}, {"none", kNone}}},
    {{{"toward products", kToProducts}, {"toward reactants", kToReactants}},
     {{"toward reactants", kToReactants}, {"toward products", kToProducts}},
     {{"towards fewer moles", kToProducts}, {"towards more moles", kToReactants}},
     {{"toward reactants", kToReactants}, {"toward products", kToProducts}},
     {{"towards more moles", kToReactants}, {"towards fewer moles", kToProducts}}},
};
} // namespace

Shift leChatelier(int reaction, int stress, bool increase) { return kTable[reaction][stress][increase ? 0 : 1]; }

} // namespace zv::equilibrium
