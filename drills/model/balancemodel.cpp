#include "drills/model/balancemodel.h"
#include "core/numtext.h"

namespace zv::drills {

const Reaction& reaction(int which) {
    static const Reaction r[3] = {
        {"Balancing Equations", {"nh4no3", "n2", "h2o", "o2"}, {10, 10, 10, 10}, {"N", "O", "H"},
         {"nllab", "ollab", "hllab"}, {"nrlab", "orlab", "hrlab"}, {"nh4no3", "n2", "h2o", "o2"},
         "movies\\K2N2MH2O.avi", 5910, 3945, 600, 4935, 2910},
        {"Equation Balancing", {"fe2o3", "c", "fe", "co2"}, {10, 10, 10, 10}, {"Fe", "O", "C"},
         {"fellab", "ollab", "cllab"}, {"ferlab", "orlab", "crlab"}, {"fe2o3", "c", "fe", "co2"},
         "movies\\kfeo.avi", 6000, 3900, 210, 4920, 2955},
        {"Equation Balancing", {"hexane", "o2", "co2", "h2o"}, {10, 40, 20, 30}, {"C", "O", "H"},
         {"cllab", "ollab", "hllab"}, {"crlab", "orlab", "hrlab"}, {"c2h6o", "o2b", "co2b", "h2ob"},
         "movies\\kc2h60.avi", 6000, 3870, 570, 4935, 2955},
    };
    return r[which < 0 || which > 2 ? 0 : which];
}

Counts reactantAtoms(int which, const Coefficients& k) {
    const int a = k[0], b = k[1];
    switch (which) {
    case 0: return {2 * a, 3 * a, 4 * a};      // NH4NO3: N2 O3 H4
    case 1: return {2 * a, 3 * a, b};          // Fe2O3 + C
    default: return {2 * a, a + 2 * b, 6 * a}; // C2H6O + O2
    }
}

Counts productAtoms(int which, const Coefficients& k) {
    const int b = k[1], c = k[2], d = k[3];
    switch (which) {
    case 0: return {2 * b, c + 2 * d, 2 * c};  // N2 + H2O + O2
    case 1: return {c, 2 * d, d};              // Fe + CO2
    default: return {c, 2 * c + d, 2 * d};     // CO2 + H2O
    }
}

QString countText(const char* element, int count) { return QString::fromLatin1(element) + ": " + numText(count); }

int stepCoefficient(int value, int button, int bound) {
    if (button == 1) return value + 1 > bound ? bound : value + 1;
    return value - 1 < 1 ? 1 : value - 1;
}

} // namespace zv::drills
