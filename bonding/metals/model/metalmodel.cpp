#include "bonding/metals/model/metalmodel.h"
#include "core/numtext.h"

namespace zv::bonding::metal {

const std::array<MetalPeriod, 3>& periods() {
    static const std::array<MetalPeriod, 3> p{{
        {4, "p4", "pm4", 12, 150},
        {5, "p5", "pm5", 2, 200},
        {6, "p6", "pm6", 9, 250},
    }};
    return p;
}

const std::array<MetalElement, 36>& elements() {
    // Melting points in degrees Celsius (CRC Handbook of Chemistry and Physics, 97th ed.,
    // "Melting, boiling, triple, and critical points of the elements"), the values of the
    // periodic table's own melting-point table (dtxt\meltp.dt, in kelvins).
    static const std::array<MetalElement, 36> e{{
        {"k", "K", 4, 1, 63.5},       {"ca", "Ca", 4, 2, 842},     {"sc", "Sc", 4, 3, 1541},
        {"ti", "Ti", 4, 4, 1668},     {"v", "V", 4, 5, 1910},      {"cr", "Cr", 4, 6, 1907},
        {"mn", "Mn", 4, 7, 1246},     {"fe", "Fe", 4, 8, 1538},    {"co", "Co", 4, 9, 1495},
        {"ni", "Ni", 4, 10, 1455},    {"Cu", "Cu", 4, 11, 1084.62}, {"zn", "Zn", 4, 12, 419.53},
        {"rb", "Rb", 5, 1, 39.3},     {"sr", "Sr", 5, 2, 777},     {"y", "Y", 5, 3, 1522},
        {"zr", "Zr", 5, 4, 1855},     {"nb", "Nb", 5, 5, 2477},    {"mo", "Mo", 5, 6, 2623},
        {"tc", "Tc", 5, 7, 2157},     {"ru", "Ru", 5, 8, 2334},    {"rh", "Rh", 5, 9, 1964},
        {"pd", "Pd", 5, 10, 1554.9},  {"ag", "Ag", 5, 11, 961.78}, {"cd", "Cd", 5, 12, 321.07},
        {"cs", "Cs", 6, 1, 28.5},     {"ba", "Ba", 6, 2, 727},     {"la", "La", 6, 3, 920},
        {"hf", "Hf", 6, 4, 2233},     {"ta", "Ta", 6, 5, 3017},    {"w", "W", 6, 6, 3422},
        {"re", "Re", 6, 7, 3186},     {"os", "Os", 6, 8, 3033},    {"ir", "Ir", 6, 9, 2446},
        {"pt", "Pt", 6, 10, 1768.2},  {"au", "Au", 6, 11, 1064.18}, {"hg", "Hg", 6, 12, -38.83},
    }};
    return e;
}

const MetalElement* element(const QString& button) {
    for (const MetalElement& e : elements())
        if (button == QLatin1String(e.button)) return &e;
    return nullptr;
}

const MetalPeriod& period(int p) {
    for (const MetalPeriod& r : periods())
        if (r.period == p) return r;
    return periods()[0];
}

int bandHeight(const MetalPeriod& p) { return kBandPlaces * p.step; }
int halfLine(const MetalPeriod& p) { return kBandPlaces / 2 * p.step; }
int boxTop(const MetalElement& e) { return (kBandPlaces - e.electrons) * period(e.period).step; }

QString meltingText(const MetalElement& e) { return plainText(e.meltingPoint); }

QColor bandColour(const MetalPeriod& p) {
    switch (p.period) {
    case 4: return {192, 0, 0};
    case 5: return {0, 110, 0};
    default: return {0, 0, 255};
    }
}

} // namespace zv::bonding::metal
