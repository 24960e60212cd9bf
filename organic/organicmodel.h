#pragma once
// The tables and choice rules of the organic windows: acidity of amines and acids,
// boiling points of R-X, heats of hydrogenation of alkenes, conformations by torsion
// angle and Markovnikov products. All values as the windows show them.
#include <QColor>
#include <QString>
#include <array>

namespace zv::organic {

// ---- acidity: pH of a 1 M solution of an amine or carboxylic acid --------------------
namespace acidity {
constexpr int kGroups = 3, kSubstituents = 16;
constexpr double kWater = 1.0e-14;  // Kw at 25 °C
// Whether substituent s fits base group b (it is enabled while b is chosen).
bool fits(int group, int substituent);
// One of the 21 compounds; nullptr for a pair outside them. pKa is that of the acid, or
// for an amine (group 0) that of its conjugate acid BH+; molecularWeight in g/mol.
struct Compound { int group, substituent; double pKa; const char* name; double molecularWeight; };
const Compound* compound(int group, int substituent);
inline bool isBase(const Compound& c) { return c.group == 0; }
// pH of a solution of `molar` mol/L of a monoprotic acid (base = false) or base (true)
// whose acid form has pKa, from the exact charge balance with water's own ions:
// acid [H+] = [A-] + [OH-], base [H+] + [BH+] = [OH-].
double solutionPH(double pKa, bool base, double molar);
// The pH of the compound's 1 M solution (for the benzoic acids, which do not dissolve
// that far, a hypothetical 1 M solution).
double pH(const Compound& c);
// The pH as shown: two decimals, rounded ("2.38", "11.62").
QString pHText(double pH);
// Pictures: the structure "b_s" and the structure window's "bms".
QString structurePicture(int group, int substituent);
QString windowPicture(int group, int substituent);
// Point colour of each base group on the graph (palette 1, 2, 4).
QColor groupColour(int group);
QString groupCaption(int group);
QString substituentCaption(int substituent);
} // namespace acidity

// ---- boiling points of R-X ------------------------------------------------------------------
namespace boiling {
constexpr int kAlkyls = 10, kGroups = 7;
double boilingPoint(int alkyl, int group);  // degrees Celsius
double molecularWeight(int alkyl, int group);
QString name(int alkyl, int group);
QString picture(int alkyl, int group);   // "a{a}f{g}"
int alkylColour(int alkyl);               // palette colour of the option and its discs
int groupColour(int group);
QString alkylCaption(int alkyl);
QString alkylControl(int alkyl);
QString groupCaption(int group);
QString groupControl(int group);
double groupTop(int group);               // twips: shown Hydrogen, Fluorine, Hydroxyl, Chlorine, ...
} // namespace boiling

// ---- heats of hydrogenation -----------------------------------------------------------------
namespace hydrogenation {
constexpr int kAlkenes = 12;
struct Alkene { const char* caption; const char* heat; double mass; const char* picture; QColor colour; double top; };
const Alkene& alkene(int i);
} // namespace hydrogenation

// ---- conformations by torsion angle -------------------------------------------------------
namespace conformation {
enum class Molecule { Ethane, Butane, Cyclohexane };
struct Step { QString name, picture, potential; bool showAngle; };
// What one press of "rotate" shows at `angle` (0, 60, ...); the angle after the press
// wraps to -60 at the end of the molecule's cycle (360 for the chains, 420 for the ring).
Step step(Molecule m, double angle);
bool cycleEnds(Molecule m, double angle);
} // namespace conformation

// ---- Markovnikov addition -----------------------------------------------------------------
namespace markovnikov {
QString basePicture(int base);             // "base{i}"
QString reagentPicture(int reagent);       // "add{i}"
QString productPicture(int base, int reagent);  // "b{i}a{j}"
// An alkyne (1-hexyne, propyne) with a halogen molecule takes two equivalents: the "2".
bool twoEquivalents(int base, int reagent);
} // namespace markovnikov

} // namespace zv::organic
