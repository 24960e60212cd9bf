#pragma once
// Henry's law at 25 degrees C: the molar solubility s = k P of a gas in water.
#include <QColor>
#include <QString>
#include <array>

namespace zv::matter {

struct HenryModel {
    struct Gas { const char* option; const char* caption; double k; int colour; };
    // k in mol/(L mmHg); colour from the 16-colour palette. Order of the option buttons.
    static const std::array<Gas, 4>& gases();  // n2, o2, co2, h2
    static const Gas* gas(const QString& option);

    // Solubility in mol/L at the bar value v (tenths of an atmosphere): k times the
    // pressure in mmHg. The product is taken through its 15-digit number text, which
    // drops the last-bit noise of the binary product.
    static double solubility(int v, double k);
    // First 7 characters of the plain number text ("0.00340", "6.3992E").
    static QString solubilityText(double s);
    // The top of the solubility plot (mol/L) for a gas of constant k: the first of
    // 0.015, 0.03, 0.05, 0.1, 0.2, 0.5 and 1 M that holds its solubility at the bar's
    // 5 atm (3800 mmHg), so every point the window computes lands inside the plot.
    static double plotTop(double k);
    // The pressure label: the plain number text of v / 10 ("0.1", "2.5", "0").
    static QString pressureText(int v);
};

} // namespace zv::matter
