#include "bonding/metals/metalmodel.h"
#include "platform/numtext.h"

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
    // Melting points in degrees Celsius as the window has always shown them.
    static const std::array<MetalElement, 36> e{{
        {"k", "K", 4, 1, 63.25},      {"ca", "Ca", 4, 2, 839},     {"sc", "Sc", 4, 3, 1539},
        {"ti", "Ti", 4, 4, 1660},     {"v", "V", 4, 5, 1890},      {"cr", "Cr", 4, 6, 1857},
        {"mn", "Mn", 4, 7, 1244},     {"fe", "Fe", 4, 8, 1535},    {"co", "Co", 4, 9, 1495},
        {"ni", "Ni", 4, 10, 1453},    {"Cu", "Cu", 4, 11, 1083},   {"zn", "Zn", 4, 12, 420},
        {"rb", "Rb", 5, 1, 38.89},    {"sr", "Sr", 5, 2, 769},     {"y", "Y", 5, 3, 1523},
        {"zr", "Zr", 5, 4, 1852},     {"nb", "Nb", 5, 5, 2468},    {"mo", "Mo", 5, 6, 2617},
        {"tc", "Tc", 5, 7, 2172},     {"ru", "Ru", 5, 8, 2310},    {"rh", "Rh", 5, 9, 1966},
        {"pd", "Pd", 5, 10, 1554},    {"ag", "Ag", 5, 11, 961.93}, {"cd", "Cd", 5, 12, 320.9},
        {"cs", "Cs", 6, 1, 28.4},     {"ba", "Ba", 6, 2, 725},     {"la", "La", 6, 3, 920},
        {"hf", "Hf", 6, 4, 2227},     {"ta", "Ta", 6, 5, 2996},    {"w", "W", 6, 6, 3410},
        {"re", "Re", 6, 7, 3180},     {"os", "Os", 6, 8, 3045},    {"ir", "Ir", 6, 9, 2410},
        {"pt", "Pt", 6, 10, 1772},    {"au", "Au", 6, 11, 1064},   {"hg", "Hg", 6, 12, -38.87},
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

} // namespace zv::bonding::metal
