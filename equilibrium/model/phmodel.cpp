#include "equilibrium/model/phmodel.h"
#include "core/numtext.h"
#include "equilibrium/model/chargebalance.h"
#include <cmath>

namespace zv::equilibrium {

// Ka and Kb at 25 C from standard tables (CRC Handbook of Chemistry and Physics,
// dissociation constants of organic and inorganic acids and bases; the amines' Kb from
// their conjugate acids' pKa: (CH3)3NH+ 9.80, (CH3)2NH2+ 10.73, CH3NH3+ 10.64).
const Substance kSubstances[13] = {
    {"hydcl", "HCl", "hydcl", Strength::StrongAcid, 0},
    {"hydfl", "HF", "hydfl", Strength::WeakAcid, 7.2e-4f},
    {"cyanide", "HCN", "cyanide", Strength::WeakAcid, 4.0e-10f},
    {"nitrous", "HNO2", "nitrous", Strength::WeakAcid, 4.5e-4f},
    {"Phenol", "C6H5OH", "phenol", Strength::WeakAcid, 1.3e-10f},
    {"acetic", "HOAc", "acetic", Strength::WeakAcid, 1.8e-5f},
    {"lye", "NaOH", "lye", Strength::StrongBase, 0},
    {"trimethylamine", "(CH3)3N", "trimeth", Strength::WeakBase, 6.3e-5f},
    {"dimeth", "(CH3)2NH", "dimeth", Strength::WeakBase, 5.4e-4f},
    {"methylamine", "CH3NH2", "meth", Strength::WeakBase, 4.4e-4f},
    {"aniline", "C6H5NH2", "aniline", Strength::WeakBase, 4.2e-10f},
    {"ammonia", "NH3", "ammonia", Strength::WeakBase, 1.8e-5f},
    {"pyridine", "C5H5N", "pyridine", Strength::WeakBase, 1.5e-9f},
};

int substanceIndex(const QString& key) {
    for (int i = 0; i < 13; ++i)
        if (key == QLatin1String(kSubstances[i].key)) return i;
    return -1;
}

bool validConcentration(float c) { return c > 0 && c <= 18; }

float solutionPH(int index, float c) {
    const Substance& s = kSubstances[index];
    // A base's balance is the acid's with [OH-] for [H+]: pH = 14 - pOH.
    float pH = 0;
    switch (s.strength) {
    case Strength::StrongAcid: pH = float(pFunction(strongAcidHydrogen(c))); break;
    case Strength::WeakAcid: pH = float(pFunction(weakAcidHydrogen(c, s.K))); break;
    case Strength::StrongBase: pH = float(14 - pFunction(strongAcidHydrogen(c))); break;
    case Strength::WeakBase: pH = float(14 - pFunction(weakAcidHydrogen(c, s.K))); break;
    }
    if (pH > 7 && pH < 7.01f) pH = 7;
    return pH;
}

QString pHPanelText(float pH) {
    float shown = std::floor(pH * 100.0f) / 100.0f;
    if (shown == 0) shown = 0;  // never "-0"
    return QStringLiteral(" pH = ") + numText(shown);
}

std::array<int, 3> stripColour(float pH) {
    // The usual universal indicator paper, each colour over the whole pH units it marks
    // (a band's edges halfway between them): red up to 3, orange at 4, yellow at 5 and 6,
    // green at 7, blue-green at 8, blue at 9 and 10, indigo at 11 and 12, violet from 13.
    if (pH < 3.5f) return {220, 20, 20};     // red
    if (pH < 4.5f) return {255, 140, 0};     // orange
    if (pH < 6.5f) return {255, 230, 0};     // yellow
    if (pH < 7.5f) return {0, 170, 50};      // green
    if (pH < 8.5f) return {0, 160, 150};     // blue-green
    if (pH < 10.5f) return {30, 70, 230};    // blue
    if (pH < 12.5f) return {75, 0, 160};     // indigo
    return {130, 30, 170};                   // violet
}

} // namespace zv::equilibrium
