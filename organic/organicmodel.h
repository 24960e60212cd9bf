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
// Mass (g/mol, whole) of each base group (NH2 16, C6H4COOH 121, COOH 45) and substituent.
int baseMass(int group);
int substituentMass(int substituent);
// Whether substituent s fits base group b (it is enabled while b is chosen).
bool fits(int group, int substituent);
// One of the 21 compounds; nullptr for a pair outside them.
struct Compound { int group, substituent; double pH; const char* name; };
const Compound* compound(int group, int substituent);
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
