#include "drills/ionicmodel.h"
#include <numeric>

namespace zv::drills {

const std::array<Ion, 10>& cations() {
    static const std::array<Ion, 10> c = {{{"nh4", "ammonium", 1, "NH4"}, {"li", "lithium", 1, "Li"},
                                           {"na", "sodium", 1, "Na"}, {"ca", "calcium", 2, "Ca"},
                                           {"ba", "barium", 2, "Ba"}, {"ag", "silver", 1, "Ag"},
                                           {"fe2", "iron(II)", 2, "Fe"}, {"fe3", "iron(III)", 3, "Fe"},
                                           {"al", "aluminum", 3, "Al"}, {"pb", "lead", 2, "Pb"}}};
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

QString solubility(const QString& cation, const QString& anion) {
    auto among = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (cation == QLatin1String(n)) return true;
        return false;
    };
    bool soluble;
    if (anion == QLatin1String(" bromide") || anion == QLatin1String(" chloride")) soluble = !among({"lead", "silver"});
    else if (anion == QLatin1String(" fluoride")) soluble = !among({"calcium", "silver", "barium", "lead"});
    else if (anion == QLatin1String(" sulfate")) soluble = !among({"barium", "lead"});
    else if (anion == QLatin1String(" nitrate") || anion == QLatin1String(" perchlorate")) soluble = true;
    else if (anion == QLatin1String(" hydroxide") || anion == QLatin1String(" sulfide") ||
             anion == QLatin1String(" phosphate") || anion == QLatin1String(" carbonate"))
        soluble = among({"lithium", "ammonium", "sodium"});
    else return {};
    return soluble ? QStringLiteral("soluble in water") : QStringLiteral("insoluble in water");
}

} // namespace zv::drills
