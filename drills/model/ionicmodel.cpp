#include "drills/model/ionicmodel.h"
#include <cmath>
#include <numeric>

namespace zv::drills {

const std::array<Ion, 10>& cations() {
    static const std::array<Ion, 10> c = {{{"nh4", "ammonium", 1, "NH4"}, {"li", "lithium", 1, "Li"},
                                           {"na", "sodium", 1, "Na"}, {"ca", "calcium", 2, "Ca"},
                                           {"ba", "barium", 2, "Ba"}, {"ag", "silver", 1, "Ag"},
                                           {"fe2", "iron(II)", 2, "Fe"}, {"fe3", "iron(III)", 3, "Fe"},
                                           {"al", "aluminum", 3, "Al"}, {"pb", "lead(II)", 2, "Pb"}}};
    return c;
}

const std::array<Ion, 10>& anions() {
    static const std::array<Ion, 10> a = {{{"f", " fluoride", 1, "F"}, {"Cl", " chloride", 1, "Cl"},
                                           {"Br", " bromide", 1, "Br"}, {"o", " hydroxide", 1, "OH"},
                                           {"s", " sulfide", 2, "S"}, {"co3", " carbonate", 2, "CO3"},
                                           {"so4", " sulfate", 2, "SO4"}, {"po4", " phosphate", 3, "PO4"},
                                           {"no3", " nitrate", 1, "NO3"}, {"clo4", " perchlorate", 1, "ClO4"}}};
    return a;
}

namespace {
// The file of an ion taken `count` times: a one-atom ion takes the digit ("Li2"), a
// polyatomic one a hyphen and the digit ("NH4-2").
QString pictureName(const QString& base, int count, bool polyatomic) {
    if (count <= 1) return base + ".bmp";
    return base + (polyatomic ? "-" : "") + QString::number(count) + ".bmp";
}
bool valid(int charge) { return charge >= 1 && charge <= 3; }
} // namespace

QString cationPicture(const QString& symbol, int cationCharge, int anionCharge) {
    if (!valid(anionCharge)) return {};
    bool known = false;
    for (const Ion& c : cations())
        if (symbol == QLatin1String(c.symbol) && (symbol != QLatin1String("Fe") || c.charge == cationCharge)) known = true;
    if (!known || !valid(cationCharge)) return {};
    const int count = anionCharge / std::gcd(cationCharge, anionCharge);
    // Silver and aluminum taken once have their own names.
    if (count == 1 && symbol == QLatin1String("Ag")) return QStringLiteral("Agg.bmp");
    if (count == 1 && symbol == QLatin1String("Al")) return QStringLiteral("All.bmp");
    return pictureName(symbol, count, symbol == QLatin1String("NH4"));
}

QString anionPicture(const QString& symbol, int cationCharge) {
    if (!valid(cationCharge)) return {};
    for (const Ion& a : anions()) {
        if (symbol != QLatin1String(a.symbol)) continue;
        const int count = cationCharge / std::gcd(cationCharge, a.charge);
        const QString base = symbol == QLatin1String("F") ? QStringLiteral("f") : symbol;
        return pictureName(base, count, symbol.size() > 1 && symbol != QLatin1String("Cl") && symbol != QLatin1String("Br"));
    }
    return {};
}

namespace {
constexpr double kReacts = -1;
// Grams dissolving in 100 g of water near 20 degC, rows in the order of the cations,
// columns in the order of the anions: fluoride, chloride, bromide, hydroxide, sulfide,
// carbonate, sulfate, phosphate, nitrate, perchlorate. Sources: CRC Handbook of
// Chemistry and Physics, "Aqueous Solubility of Inorganic Compounds at Various
// Temperatures" (mass percents w converted to 100 w / (100 - w) g per 100 g of water) and
// "Physical Constants of Inorganic Compounds"; for the sparingly soluble salts the molar
// solubility from the CRC "Solubility Product Constants" (25 degC) times the molar mass
// (for MX2 s = (Ksp / 4)^(1/3), for M3X2 and M2X3 (Ksp / 108)^(1/5), and so on). Values
// of 100 stand for "very soluble"; the figures that decide a class near the line are the
// ones to trust.
//   - "ammonium hydroxide" is a solution of ammonia; ammonium sulfide exists in solution.
//   - LiF 0.13, Ca(OH)2 0.17, BaF2 0.16, CaSO4 0.20, AlF3 0.5, Ag2SO4 0.80, PbCl2 0.99,
//     PbBr2 0.97 lie above the 0.1 g line and are slightly soluble; PbF2 0.064 and FeF2
//     0.079 (Ksp 2.36E-6) lie below it and are insoluble.
//   - CaS: slightly soluble with partial hydrolysis (Merck Index: 1 g in 100 to 1000 g).
//   - silver hydroxide comes down as silver oxide, Ag2O (0.0025 g).
//   - Al2S3, Fe2S3, Al2(CO3)3 and Fe2(CO3)3: the ions give the hydroxide and H2S or CO2
//     (iron(III) also oxidizes sulfide to sulfur), so these salts never form in water.
constexpr double kGrams[10][10] = {
    //  F-       Cl-      Br-      OH-      S2-      CO3 2-   SO4 2-   PO4 3-   NO3-     ClO4-
    {83,      37,      74,      100,     100,     100,     75,      58,      192,     21},       // ammonium
    {0.13,    83,      166,     12.8,    100,     1.33,    34,      0.027,   70,      56},       // lithium
    {4.1,     36,      91,      109,     19,      22,      20,      12,      88,      205},      // sodium
    {0.0016,  75,      143,     0.17,    0.3,     0.0006,  0.20,    0.002,   129,     189},      // calcium
    {0.16,    36,      100,     3.9,     7.7,     0.0010,  0.00024, 0.0008,  9.1,     290},      // barium
    {172,     0.00019, 1.4e-5,  0.0025,  6e-16,   0.0035,  0.80,    0.0018,  216,     557},      // silver
    {0.079,   64,      117,     2.1e-5,  3.5e-9,  6.5e-5,  26,      9e-7,    84,      100},      // iron(II)
    {5.9,     92,      100,     1.1e-9,  kReacts, kReacts, 100,     5.9e-7,  82,      100},      // iron(III)
    {0.5,     46,      100,     2e-8,    kReacts, kReacts, 36,      1.2e-9,  74,      133},      // aluminum
    {0.064,   0.99,    0.97,    0.016,   2.3e-13, 7e-6,    0.0044,  1.2e-7,  54,      440},      // lead
};
int indexOf(const QString& name, const std::array<Ion, 10>& ions) {
    for (int i = 0; i < 10; ++i)
        if (name == QLatin1String(ions[i].name)) return i;
    return -1;
}
} // namespace

double solubilityGrams(const QString& cation, const QString& anion) {
    const int c = indexOf(cation, cations()), a = indexOf(anion, anions());
    return c < 0 || a < 0 ? std::nan("") : kGrams[c][a];
}

Solubility solubilityClass(double g) {
    if (g < 0) return Solubility::ReactsWithWater;
    if (g > 1) return Solubility::Soluble;
    if (g > 0.1) return Solubility::SlightlySoluble;
    return Solubility::Insoluble;
}

QString solubility(const QString& cation, const QString& anion) {
    const double g = solubilityGrams(cation, anion);
    if (std::isnan(g)) return {};
    // Neither can be isolated as a solid: their ions are found only in water.
    if (cation == QLatin1String("ammonium") && anion == QLatin1String(" hydroxide"))
        return QStringLiteral("only in water: ammonia solution");
    if (cation == QLatin1String("ammonium") && anion == QLatin1String(" sulfide"))
        return QStringLiteral("only in water: NH4HS and NH3");
    switch (solubilityClass(g)) {
    case Solubility::Soluble: return QStringLiteral("soluble in water");
    case Solubility::SlightlySoluble: return QStringLiteral("slightly soluble in water");
    case Solubility::Insoluble: return QStringLiteral("insoluble in water");
    case Solubility::ReactsWithWater: return QStringLiteral("reacts with water");
    }
    return {};
}

} // namespace zv::drills
