#pragma once
// The pH of a 1 M salt solution from fixed acid and base constants. A neutral salt is
// 7; an acidic cation or a basic anion alone is a weak acid or weak base whose ion
// molarity comes from five passes of x = sqrt((C - x) K) started at 0; a weak-acid
// cation with a weak-base anion is one equilibrium, HA+ + B- <=> A + HB, from 1 M of the
// cation and the formula's count of anions (2 M in Fe(CN)2), solved by the shared
// equilibrium solver; three hydroxides are insoluble and their pH follows from
// the solubility product. Logarithms are turned into pH with the divisor 2.303.
#include <QString>
#include <cstdint>

namespace zv::reactions::salts {

constexpr double kWater = 1e-14;      // Kw at 25 C
constexpr double kLog10 = 2.303;      // -ln(h) / 2.303 is the pH (the rounded ln 10)
constexpr int kPasses = 5;            // passes of the root iteration
constexpr double kCubeRoot = 0.3333;  // power taken for the cube root of Ksp / 4

// What an ion does in water.
enum Kind : int16_t { Neutral = 0, Acidic = 1, Basic = 2, Hydroxide = 3 };

struct Cation {
    const char* caption;
    int16_t kind;
    double ka;           // acid constant of an acidic cation (0: the choice leaves ka as it was)
    int16_t anionCount;  // anions per formula unit: the cation's charge (all anions are 1-)
    double ksp;          // solubility product of its hydroxide; 0 when the hydroxide dissolves
};
struct Anion {
    const char* caption;
    int16_t kind;
    double kb;  // base constant of a basic anion (0: left as it was)
};

constexpr int kCations = 5;
constexpr int kAnions = 5;
// Every ion is captioned one way, its charge in parentheses after the formula.
constexpr Cation kCationTable[kCations] = {
    {"NH4(+)", Acidic, 5.6e-10, 1, 0},
    {"Fe(2+)", Acidic, 3.2e-10, 2, 7.9e-15},
    {"Na(+)", Neutral, 0, 1, 0},
    {"Ca(2+)", Neutral, 0, 2, 7.9e-6},
    {"Ni(2+)", Acidic, 2.5e-11, 2, 2.8e-16},
};
constexpr Anion kAnionTable[kAnions] = {
    {"Cl(-)", Neutral, 0},
    {"F(-)", Basic, 1.4e-11},
    {"OH(-)", Hydroxide, 0},
    {"CN(-)", Basic, 2.5e-5},
    {"NO3(-)", Neutral, 0},
};

// The window's state: each choice sets its kind, its own constant and (a cation) the
// anion count, and leaves the others as they were; the pH reads a constant only with the
// kinds that set it.
struct SaltState {
    int16_t cationKind = Neutral;
    int16_t anionKind = Neutral;
    double ka = 0;
    double kb = 0;
    int16_t anionCount = 0;  // molarity of the anion in a 1 M solution
};
void chooseCation(SaltState& s, int index);
void chooseAnion(SaltState& s, int index);

// Molarity x of H+ (or OH-) of a weak acid (or base) of constant k at molarity c:
// five passes of x = ((c - x) k)^0.5 from x = 0.
double weakIonMolarity(double c, double k);

// pH by the kinds of the two ions: 7, 14, or that of the weak acid, weak base or the
// acid-base pair (the pair's equilibrium constant Ka Kb / Kw kept in double precision).
double phByKinds(const SaltState& s);

// The pH of a saturated insoluble hydroxide M(OH)2: s = (Ksp / 4)^0.3333, [OH-] = 2 s.
double hydroxidePH(double ksp);

// Whether the chosen pair is one of the insoluble hydroxides (Fe, Ni, Ca with OH-).
bool insolubleHydroxide(int cation, int anion);

// Molar solubility of a hydroxide M(OH)2 in mol/L from its Ksp: s = (Ksp / 4)^(1/3).
double hydroxideSolubility(double ksp);
// The note under the pH for such a hydroxide: "slightly soluble" from 1E-3 mol/L
// (Ca(OH)2, 0.0125 mol/L, about 0.9 g/L), "insoluble" below (Fe(OH)2, Ni(OH)2).
QString hydroxideNote(double ksp);

// The pH of a chosen pair and whether the insoluble-hydroxide note shows.
struct SaltPH {
    double ph = 7;
    bool note = false;
};
SaltPH findph(const SaltState& s, int cation, int anion);

// The pH as first written: the general number text ("7", "4.62507796...").
QString phText(double ph);
// What the pH label then shows: its value rounded to two decimals on the text's own
// decimal digits, an exact half to the even digit, in the same form ("4.63", "7", "10").
QString roundedPHText(const QString& text);

// The expected range by the kinds (kept in a hidden label): "= 7", "<7", ">7", ...
QString rangeText(int cationKind, int anionKind);

} // namespace zv::reactions::salts
