#include "equilibrium/model/phmodel.h"
#include "platform/numtext.h"
#include <cmath>

namespace zv::equilibrium {

// Ka and Kb at 25 C from standard tables.
const Substance kSubstances[13] = {
    {"hydcl", "HCl", "hydcl", Strength::StrongAcid, 0},
    {"hydfl", "HF", "hydfl", Strength::WeakAcid, 7.2e-4f},
    {"cyanide", "HCN", "cyanide", Strength::WeakAcid, 4.0e-10f},
    {"nitrous", "HNO2", "nitrous", Strength::WeakAcid, 4.5e-4f},
    {"Phenol", "C6H5OH", "phenol", Strength::WeakAcid, 1.3e-10f},
    {"acetic", "HOAc", "acetic", Strength::WeakAcid, 1.8e-5f},
    {"lye", "NaOH", "lye", Strength::StrongBase, 0},
    {"trimethylamine", "(CH3)3N", "trimeth", Strength::WeakBase, 7.4e-5f},
    {"dimeth", "(CH3)2NH", "dimeth", Strength::WeakBase, 7.4e-4f},
    {"methylamine", "(CH3)NH2", "meth", Strength::WeakBase, 5.0e-4f},
    {"aniline", "C6H5NH2", "aniline", Strength::WeakBase, 4.2e-10f},
    {"ammonia", "NH3", "ammonia", Strength::WeakBase, 1.8e-5f},
    {"pyridine", "C5H5N", "pyridine", Strength::WeakBase, 1.5e-9f},
};

namespace {
constexpr double kLn10 = 2.3025851;
constexpr double kWater = 1.0e-7;  // mol/L of H+ or OH- from water
} // namespace

int substanceIndex(const QString& key) {
    for (int i = 0; i < 13; ++i)
        if (key == QLatin1String(kSubstances[i].key)) return i;
    return -1;
}

bool validConcentration(float c) { return c > 0 && c <= 18; }

float weakRoot(float K, float C) {
    const float disc = K * K + 4 * 1 * (C * K);
    return float((-K + std::sqrt(double(disc))) / 2);
}

float solutionPH(int index, float c) {
    const Substance& s = kSubstances[index];
    float pH = 0;
    switch (s.strength) {
    case Strength::StrongAcid: pH = float(-std::log(double(c) + kWater) / kLn10 + 0.0001); break;
    case Strength::WeakAcid: pH = float(-std::log(double(weakRoot(s.K, c)) + kWater) / kLn10); break;
    case Strength::StrongBase: pH = float(14 - (-std::log(double(c) + kWater) / kLn10)); break;
    case Strength::WeakBase: pH = float(14 - (-std::log(double(weakRoot(s.K, c)) + kWater) / kLn10)); break;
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
    if (pH <= 3) return {125, 3, 46};
    if (pH <= 5) return {255, 44, 28};
    if (pH < 7) return {205, 100, 33};
    if (pH == 7) return {255, 153, 26};
    if (pH <= 9) return {0, 195, 67};
    return {46, 44, 255};
}

} // namespace zv::equilibrium
