#pragma once
// Density of an ideal gas, d = P M / (R T), as the density window shows it.
#include <QString>
#include <array>

namespace zv::matter {

struct DensityModel {
    static constexpr double R = 0.082057;  // L atm / (mol K)

    struct Gas { const char* option; const char* caption; double molarMass; };
    // o2, n2, h2, co2, xe, in the order of the option buttons.
    static const std::array<Gas, 5>& gases();

    // grams per litre; 0 when the temperature is not above zero (never reached by the bars)
    static double density(double molarMass, double pressureAtm, double temperatureK);
    // "1.14E+00": the scientific pattern applied to the 15-digit number text of d.
    static QString densityText(double d);
    // The pressure label: the plain number text of the bar value in tenths ("0.1", "2.5", "3").
    static QString pressureText(int barValue);
    static QString temperatureText(int barValue);
};

} // namespace zv::matter
