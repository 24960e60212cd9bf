#pragma once
// Equation balancing: the three reactions, their coefficient bounds and the atoms of
// each element on either side for a set of coefficients a, b, c, d.
#include <QString>
#include <array>

namespace zv::drills {

struct Reaction {
    const char* caption;                   // window caption
    std::array<const char*, 4> coefficients;  // names of the coefficient labels, left to right
    std::array<int, 4> bounds;             // highest coefficient of each species
    std::array<const char*, 3> elements;   // frames' rows, top to bottom
    std::array<const char*, 3> reactantLabels, productLabels;
    std::array<const char*, 4> species;    // pictures of the species, each with the sign after it
    const char* movie;
    double clientWidth, clientHeight;      // twips
    double pictureLeft, pictureWidth, pictureHeight;  // the movie area
};

// 0: 2 NH4NO3 -> 2 N2 + 4 H2O + O2; 1: 2 Fe2O3 + 3 C -> 4 Fe + 3 CO2; 2: C2H6O + 3 O2 -> 2 CO2 + 3 H2O.
const Reaction& reaction(int which);

using Coefficients = std::array<int, 4>;
using Counts = std::array<int, 3>;  // atoms of the frame's three elements

Counts reactantAtoms(int which, const Coefficients& k);
Counts productAtoms(int which, const Coefficients& k);
inline bool balanced(int which, const Coefficients& k) { return reactantAtoms(which, k) == productAtoms(which, k); }

// A count label's caption: the element, a colon, a blank and the number's text with its
// own leading blank ("N:  2").
QString countText(const char* element, int count);

// A coefficient after a click: the left button (1) adds one up to the bound, any other
// button takes one away down to 1.
int stepCoefficient(int value, int button, int bound);

} // namespace zv::drills
