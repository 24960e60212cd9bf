#include "equilibrium/model/buffermodel.h"
#include "core/numtext.h"
#include "equilibrium/model/chargebalance.h"
#include <cmath>

namespace zv::equilibrium {

namespace {
const double kLn10 = std::log(10.0);
} // namespace

// Ka at 25 C from standard tables (CRC Handbook: HNO2, acetic acid, H2PO4-, NH4+).
const BufferPair kBufferPairs[4] = {
    {"HNO2/NO2-", 4.5e-4f, "= 3.35"},
    {"CH3CO2H/CH3CO2-", 1.8e-5f, "= 4.74"},
    {"H2PO4-/HPO42-", 6.2e-8f, "= 7.21"},
    {"NH4+/NH3", 5.6e-10f, "= 9.25"},
};

double bufferPH(float Ka, float acid, float base) {
    return -std::log(double(Ka)) / kLn10 + std::log(double(base) / double(acid)) / kLn10;
}

QString meterText(double pH) {
    const double x = std::floor(pH * 100 + 0.5) / 100 + 0.0001;
    return QStringLiteral(" pH = ") + zv::cut(numText(x), 4);
}

QString bufferConcentrationText(int v) {
    if (float(v) / 100.0f == 1.0f) return QStringLiteral("1.0 M");
    return QStringLiteral("0.") + QString::number(v) + QStringLiteral(" M");
}

// Constants at 25 C from the CRC Handbook of Chemistry and Physics (dissociation
// constants of organic and inorganic acids in aqueous solution): phthalic acid pKa1 2.94
// and pKa2 5.43, phosphoric acid pKa3 12.32; acetic acid 1.8e-5 (CRC pKa 4.756) and
// phosphoric acid's second constant 6.2e-8 (CRC pKa 7.198) to two figures.
const GamePair kGamePairs[4] = {
    {"c6", std::pow(10.0, -2.94), std::pow(10.0, -5.43)},
    {"ch3", 1.8e-5, 0},
    {"h2po4", 6.2e-8, 0},
    {"h2po42", std::pow(10.0, -12.32), 0},
};

double gamePH(double Ka, double Ka2, double acid, double base) {
    // The acid and its sodium salt: the acid in all its forms acid + base, Na+ = base.
    return -std::log10(diproticAcidHydrogen(acid + base, Ka, Ka2, base));
}

double shownPH(double pH, double Ka) {
    const QString text = numText(pH).trimmed();
    return leadingNumber(text.left(Ka == kGamePairs[3].Ka ? 4 : 3));
}

double arrowLeft(double p) { return 885 + 300 * p; }

bool meetsTarget(double shown, int targetTenths) { return roundHalfEvenInt(shown * 10) == targetTenths; }

int targetFromDraw(float r) { return int(roundHalfEvenInt(double(r * 140.0f))); }

} // namespace zv::equilibrium
