#include "drills/oxidationmodel.h"
#include "platform/numtext.h"
#include <vector>

namespace zv::drills {

const std::array<OxElement, 6>& oxElements() {
    static const std::array<OxElement, 6> e = {{{"Carbon", "C", 2, 1, 3, 4, 5, 3},
                                                {"Nitrogen", "N", 1, 1, 2, 1, 2, 5},
                                                {"Sulfur", "S", 2, 1, 4, 2, 2, 8},
                                                {"Phosphorus", "P", 3, 1, 4, 4, 4, 10},
                                                {"Vanadium", "V", 3, 1, 4, 3, 6, 11},
                                                {"Lead", "Pb", 0, 1, 2, 0, 4, 3}}};
    return e;
}

const OxElement* oxElement(const QString& s) {
    for (const OxElement& e : oxElements())
        if (s == QLatin1String(e.symbol) || s == QLatin1String(e.option)) return &e;
    return nullptr;
}

double oxidationNumber(int h, int n, int o, int c) { return (2.0 * o - h + c) / (n < 1 ? 1 : n); }

QString oxidationText(double x) { return "  " + cut(numText(x), 4) + "  "; }
QString fixedOxidationText(int x) { return "  " + numText(x) + "  "; }

namespace {
struct Species { const char* symbol; int h, n, o, c; };
// Real species by element (hydrogen, element, oxygen, charge). Rows whose counts lie
// beyond the drill's spin-button bounds are left out: they could never match.
const std::vector<Species>& stableSpecies() {
    static const std::vector<Species> s = {
        {"C", 2, 1, 3, 0}, {"C", 0, 1, 1, 0}, {"C", 0, 1, 2, 0}, {"C", 2, 2, 0, 0}, {"C", 4, 2, 0, 0},
        {"C", 4, 1, 0, 0}, {"C", 0, 3, 2, 0}, {"C", 1, 1, 3, -1}, {"C", 0, 1, 3, -2}, {"C", 2, 1, 0, 0},
        {"N", 1, 1, 2, 0}, {"N", 1, 1, 3, 0}, {"N", 0, 1, 3, 0}, {"N", 0, 2, 5, 0}, {"N", 0, 2, 4, 0},
        {"N", 0, 1, 2, 0}, {"N", 0, 2, 3, 0}, {"N", 0, 1, 1, 0}, {"N", 0, 2, 1, 0}, {"N", 0, 2, 0, 0},
        {"S", 2, 1, 0, 0}, {"S", 0, 1, 2, 0}, {"S", 0, 1, 3, 0}, {"S", 2, 1, 4, 0}, {"S", 2, 2, 8, 0},
        {"S", 2, 2, 3, 0}, {"S", 2, 1, 5, 0}, {"S", 2, 2, 7, 0}, {"S", 2, 2, 6, 0}, {"S", 2, 2, 5, 0},
        {"S", 2, 2, 4, 0}, {"S", 0, 2, 0, 0}, {"S", 0, 1, 3, -2}, {"S", 1, 1, 4, -1}, {"S", 0, 1, 4, -2},
        {"S", 0, 2, 4, -2}, {"S", 0, 2, 5, -2}, {"S", 0, 2, 6, -2}, {"S", 0, 2, 7, -2},
        {"P", 0, 4, 6, 0}, {"P", 3, 1, 4, 0}, {"P", 4, 2, 6, 0}, {"P", 3, 1, 3, 0}, {"P", 3, 1, 2, 0},
        {"P", 4, 2, 0, 0}, {"P", 3, 1, 0, 0}, {"P", 4, 2, 7, 0}, {"P", 3, 1, 5, 0}, {"P", 0, 4, 10, 0},
        {"P", 1, 1, 4, -2}, {"P", 0, 1, 4, -3}, {"P", 2, 1, 4, -1}, {"P", 2, 2, 6, -2}, {"P", 1, 1, 3, -2},
        {"P", 2, 1, 2, -1}, {"P", 4, 1, 4, 1}, {"P", 2, 2, 7, -2}, {"P", 3, 2, 7, -1},
        {"V", 0, 2, 5, 0}, {"V", 0, 1, 2, 0}, {"V", 0, 2, 3, 0}, {"V", 0, 1, 1, 0}, {"V", 0, 4, 7, 0},
        {"V", 0, 5, 9, 0}, {"V", 0, 6, 11, 0}, {"V", 3, 1, 4, 0}, {"V", 0, 1, 2, 1}, {"V", 0, 4, 9, -2},
        {"V", 0, 1, 0, 2}, {"V", 0, 1, 4, -3}, {"V", 1, 1, 4, -2}, {"V", 2, 1, 4, -1}, {"V", 1, 1, 3, -1},
        {"Pb", 0, 1, 2, 0}, {"Pb", 0, 1, 1, 0},
    };
    return s;
}
} // namespace

bool isStableSpecies(const QString& symbol, int h, int n, int o, int c) {
    for (const Species& s : stableSpecies())
        if (symbol == QLatin1String(s.symbol) && s.h == h && s.n == n && s.o == o && s.c == c) return true;
    return false;
}

} // namespace zv::drills
