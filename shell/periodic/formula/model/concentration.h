#pragma once
// Concentration units of a solution of a solute in water: molarity, molality, mole
// fraction and weight percent from the grams and molar mass of the solute, the volume
// of the solution and its density.
//
// The density and volume give the mass of the whole solution, 1000 d V grams (d in
// g/mL, V in L); the water is what is left once the solute is taken away:
//   molality      = n / ((1000 d V - g) / 1000)         mol per kg of water
//   mole fraction = n / ((1000 d V - g) / 18.015 + n)   18.015 g/mol of water
//   weight %      = 100 g / (1000 d V)
// with n = g / M moles of solute. Molarity is n / V.
#include <QString>
#include <optional>

namespace zv::periodic {

constexpr double kWaterMolarMass = 18.015;  // g/mol of H2O

struct SolutionMakeUp {
    double grams = 0;      // g of solute
    double molarMass = 0;  // g/mol
    double liters = 0;     // L of solution
    double density = 0;    // g/mL of solution
};

struct Concentrations {
    // Each result is present only when it could be computed; the window leaves the
    // label of a missing one as it was.
    std::optional<double> molarity, molality, moleFraction, weightPercent;
    QString message;  // what stopped the calculation, empty when all four were computed
};

// Checks in the order molar mass, volume, density ("enter all values"); the molarity
// is computed before the density is checked, so a bad density still gives it. A solute
// that weighs as much as the solution or more leaves no water: the molarity is given,
// the other three are refused with their own message. Negative grams and values too
// large to compute are refused with their own message.
Concentrations computeConcentrations(const SolutionMakeUp& in);

// Texts the window shows: the first 7 characters of the number text without its blank
// (molarity, molality, mole fraction) and the first 5 of the plain text (weight percent);
// an exponent text keeps its exponent ("1.2345E-05").
QString concentrationText(double v);
QString weightPercentText(double v);

extern const char* const kEnterAllValues;
extern const char* const kSoluteOutweighsSolution;

} // namespace zv::periodic
