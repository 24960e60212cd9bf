#include "drills/model/oxidationmodel.h"
#include "core/numtext.h"
#include <cmath>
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

QString oxidationText(double x) {
    // Every number the drill reaches is a fraction with a denominator of at most 6, whose
    // halves (5/4, 3/4) are exact in binary, so the rounding below is the decimal one; and
    // none rounds up to the next power of ten (5/6 and 59/6 come nearest), so each keeps
    // the places its size gives it.
    auto rounded = [x](int decimals) {
        const double scale = std::pow(10.0, decimals);
        return std::round(x * scale) / scale;  // halves away from zero
    };
    const double size = std::fabs(x);
    const int decimals = size < 1 ? 2 : size < 10 ? 1 : 0;
    return "  " + numText(rounded(decimals)) + "  ";
}
QString fixedOxidationText(int x) { return "  " + numText(x) + "  "; }

namespace {
struct Species { const char* symbol; int h, n, o, c; };
// The real species the drill's counts can build: substances that keep at room
// temperature, molecules and ions that exist in water, and the ions of common salts.
// Every one carries hydrogen as +1 and oxygen as -2, so x = (2o - h + c) / n is its
// element's true (average) oxidation number: peroxo species (H2SO5, H2S2O8, H3PO5,
// whose O-O oxygen is -1) and radicals such as NO3 and CH2 are left out, and so are
// acids known only as their salts (H2SO3, H2S2O3, H2S2O4, H2S2O5). Two oxides stand under
// both of the formulas they are written with: vanadium(IV) oxide, a network solid whose
// formula gives only the ratio of its atoms, as VO2 and V2O4; phosphorus(V) oxide as its
// molecule P4O10 and its empirical formula P2O5. Sources: CRC Handbook
// of Chemistry and Physics, "Physical Constants of Inorganic Compounds" and "... of
// Organic Compounds"; Greenwood and Earnshaw, Chemistry of the Elements. The table is
// checked, name by name, against each species' oxidation number by
// tools/drillart/check_oxspecies.py. One row a line: hydrogen, element, oxygen, charge.
const std::vector<Species>& stableSpecies() {
    static const std::vector<Species> s = {
        {"C", 0, 1, 0, 0},   // carbon (graphite, diamond)
        {"C", 0, 1, 1, 0},   // carbon monoxide
        {"C", 0, 1, 2, 0},   // carbon dioxide
        {"C", 0, 3, 2, 0},   // carbon suboxide
        {"C", 2, 1, 3, 0},   // carbonic acid
        {"C", 1, 1, 3, -1},  // hydrogen carbonate
        {"C", 0, 1, 3, -2},  // carbonate
        {"C", 0, 2, 0, -2},  // carbide (acetylide) of CaC2
        {"C", 4, 1, 0, 0},   // methane
        {"C", 2, 2, 0, 0},   // ethyne (acetylene)
        {"C", 4, 2, 0, 0},   // ethene (ethylene)
        {"C", 4, 3, 0, 0},   // propyne, propadiene
        {"C", 4, 4, 0, 0},   // but-1-en-3-yne (vinylacetylene)
        {"C", 4, 1, 1, 0},   // methanol
        {"C", 2, 1, 1, 0},   // methanal (formaldehyde)
        {"C", 2, 1, 2, 0},   // methanoic (formic) acid
        {"C", 1, 1, 2, -1},  // methanoate (formate)
        {"C", 4, 2, 1, 0},   // ethanal (acetaldehyde), oxirane
        {"C", 4, 2, 2, 0},   // ethanoic (acetic) acid, methyl formate
        {"C", 3, 2, 2, -1},  // ethanoate (acetate)
        {"C", 4, 2, 3, 0},   // glycolic acid
        {"C", 3, 2, 3, -1},  // glycolate
        {"C", 2, 2, 2, 0},   // ethanedial (glyoxal)
        {"C", 2, 2, 3, 0},   // glyoxylic acid
        {"C", 1, 2, 3, -1},  // glyoxylate
        {"C", 4, 3, 1, 0},   // propenal (acrolein)
        {"C", 4, 3, 2, 0},   // propenoic (acrylic) acid
        {"C", 3, 3, 2, -1},  // propenoate (acrylate)
        {"C", 4, 3, 3, 0},   // pyruvic acid, ethylene carbonate
        {"C", 3, 3, 3, -1},  // pyruvate
        {"C", 2, 3, 2, 0},   // propynoic (propiolic) acid
        {"C", 1, 3, 2, -1},  // propynoate (propiolate)
        {"C", 4, 4, 1, 0},   // furan
        {"C", 4, 4, 2, 0},   // diketene, but-2-ynoic (tetrolic) acid
        {"C", 3, 4, 2, -1},  // but-2-ynoate (tetrolate)
        {"C", 2, 4, 3, 0},   // maleic anhydride
        {"C", 4, 4, 3, 0},   // succinic anhydride
        {"C", 4, 5, 2, 0},   // furfural
        {"C", 4, 5, 3, 0},   // 2-furoic acid
        {"C", 3, 5, 3, -1},  // 2-furoate

        {"N", 0, 2, 0, 0},   // nitrogen
        {"N", 0, 1, 0, -3},  // nitride of Li3N, Mg3N2
        {"N", 0, 2, 1, 0},   // dinitrogen monoxide
        {"N", 0, 1, 1, 0},   // nitrogen monoxide
        {"N", 0, 1, 1, 1},   // nitrosyl (nitrosonium) of NOBF4, NOHSO4
        {"N", 0, 2, 3, 0},   // dinitrogen trioxide
        {"N", 1, 1, 2, 0},   // nitrous acid
        {"N", 0, 1, 2, -1},  // nitrite
        {"N", 0, 1, 2, 0},   // nitrogen dioxide
        {"N", 0, 2, 4, 0},   // dinitrogen tetroxide
        {"N", 0, 2, 5, 0},   // dinitrogen pentoxide
        {"N", 0, 1, 2, 1},   // nitryl (nitronium) of NO2BF4
        {"N", 1, 1, 3, 0},   // nitric acid
        {"N", 0, 1, 3, -1},  // nitrate
        {"N", 1, 2, 2, -1},  // hydrogen hyponitrite
        {"N", 0, 2, 2, -2},  // hyponitrite
        {"N", 1, 2, 3, -1},  // hydrogen trioxodinitrate
        {"N", 0, 2, 3, -2},  // trioxodinitrate (of Angeli's salt)

        {"S", 0, 1, 0, 0},   // sulfur
        {"S", 2, 1, 0, 0},   // hydrogen sulfide
        {"S", 1, 1, 0, -1},  // hydrogen sulfide ion
        {"S", 0, 1, 0, -2},  // sulfide
        {"S", 2, 2, 0, 0},   // disulfane
        {"S", 0, 2, 0, -2},  // disulfide of pyrite FeS2
        {"S", 0, 1, 2, 0},   // sulfur dioxide
        {"S", 1, 1, 3, -1},  // hydrogen sulfite
        {"S", 0, 1, 3, -2},  // sulfite
        {"S", 0, 1, 3, 0},   // sulfur trioxide
        {"S", 2, 1, 4, 0},   // sulfuric acid
        {"S", 1, 1, 4, -1},  // hydrogen sulfate
        {"S", 0, 1, 4, -2},  // sulfate
        {"S", 0, 2, 3, -2},  // thiosulfate
        {"S", 0, 2, 4, -2},  // dithionite
        {"S", 0, 2, 5, -2},  // disulfite
        {"S", 2, 2, 6, 0},   // dithionic acid
        {"S", 0, 2, 6, -2},  // dithionate
        {"S", 2, 2, 7, 0},   // disulfuric acid
        {"S", 0, 2, 7, -2},  // disulfate

        {"P", 0, 1, 0, 0},   // phosphorus (red, black)
        {"P", 0, 4, 0, 0},   // white phosphorus P4
        {"P", 0, 1, 0, -3},  // phosphide of Na3P, Ca3P2
        {"P", 3, 1, 0, 0},   // phosphane (phosphine)
        {"P", 4, 1, 0, 1},   // phosphonium of PH4I
        {"P", 4, 2, 0, 0},   // diphosphane
        {"P", 3, 1, 2, 0},   // phosphinic (hypophosphorous) acid
        {"P", 2, 1, 2, -1},  // phosphinate (hypophosphite)
        {"P", 3, 1, 3, 0},   // phosphonic (phosphorous) acid
        {"P", 2, 1, 3, -1},  // hydrogen phosphonate
        {"P", 1, 1, 3, -2},  // phosphonate (phosphite)
        {"P", 4, 2, 5, 0},   // diphosphonic acid
        {"P", 3, 2, 5, -1},  // trihydrogen diphosphonate
        {"P", 2, 2, 5, -2},  // dihydrogen diphosphonate
        {"P", 0, 4, 6, 0},   // tetraphosphorus hexoxide
        {"P", 0, 4, 7, 0},   // tetraphosphorus heptoxide
        {"P", 0, 4, 8, 0},   // tetraphosphorus octoxide
        {"P", 0, 4, 9, 0},   // tetraphosphorus nonoxide
        {"P", 0, 4, 10, 0},  // tetraphosphorus decoxide
        {"P", 0, 2, 5, 0},   // the same oxide by its empirical formula, P2O5
        {"P", 4, 2, 6, 0},   // hypophosphoric acid
        {"P", 3, 2, 6, -1},  // trihydrogen hypophosphate
        {"P", 2, 2, 6, -2},  // dihydrogen hypophosphate
        {"P", 1, 2, 6, -3},  // hydrogen hypophosphate
        {"P", 3, 1, 4, 0},   // phosphoric acid
        {"P", 4, 1, 4, 1},   // tetrahydroxyphosphonium
        {"P", 2, 1, 4, -1},  // dihydrogen phosphate
        {"P", 1, 1, 4, -2},  // hydrogen phosphate
        {"P", 0, 1, 4, -3},  // phosphate
        {"P", 1, 1, 3, 0},   // metaphosphoric acid
        {"P", 0, 1, 3, -1},  // metaphosphate
        {"P", 0, 3, 9, -3},  // trimetaphosphate
        {"P", 4, 2, 7, 0},   // diphosphoric (pyrophosphoric) acid
        {"P", 3, 2, 7, -1},  // trihydrogen diphosphate
        {"P", 2, 2, 7, -2},  // dihydrogen diphosphate
        {"P", 1, 2, 7, -3},  // hydrogen diphosphate

        {"V", 0, 1, 0, 0},   // vanadium
        {"V", 0, 1, 0, 2},   // vanadium(II) ion
        {"V", 2, 1, 2, 0},   // vanadium(II) hydroxide
        {"V", 0, 1, 1, 0},   // vanadium(II) oxide
        {"V", 3, 1, 3, 0},   // vanadium(III) hydroxide
        {"V", 0, 2, 3, 0},   // vanadium(III) oxide
        {"V", 0, 3, 5, 0},   // V3O5
        {"V", 0, 4, 7, 0},   // V4O7
        {"V", 0, 5, 9, 0},   // V5O9
        {"V", 0, 6, 11, 0},  // V6O11
        {"V", 0, 1, 1, 2},   // oxovanadium(IV) (vanadyl)
        {"V", 2, 1, 3, 0},   // oxovanadium(IV) hydroxide
        {"V", 1, 2, 5, -1},  // hydrogen divanadate(IV)
        {"V", 0, 4, 9, -2},  // tetravanadate(IV)
        {"V", 0, 1, 2, 0},   // vanadium(IV) oxide
        {"V", 0, 2, 4, 0},   // vanadium(IV) oxide written V2O4: a network solid, the same ratio
        {"V", 0, 1, 2, 1},   // dioxovanadium(V)
        {"V", 0, 2, 5, 0},   // vanadium(V) oxide
        {"V", 3, 1, 4, 0},   // vanadic acid
        {"V", 2, 1, 4, -1},  // dihydrogen vanadate
        {"V", 1, 1, 4, -2},  // hydrogen vanadate
        {"V", 0, 1, 4, -3},  // orthovanadate
        {"V", 0, 1, 3, -1},  // metavanadate
        {"V", 1, 2, 7, -3},  // hydrogen divanadate

        {"Pb", 0, 1, 0, 0},  // lead
        {"Pb", 0, 1, 0, 2},  // lead(II) ion
        {"Pb", 0, 1, 1, 0},  // lead(II) oxide
        {"Pb", 0, 1, 2, -2}, // plumbite
        {"Pb", 0, 2, 3, 0},  // lead(II,IV) oxide Pb2O3
        {"Pb", 0, 1, 2, 0},  // lead(IV) oxide
        {"Pb", 0, 1, 3, -2}, // metaplumbate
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
