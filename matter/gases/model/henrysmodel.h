#pragma once
// Henry's law at 25 degrees C: the molar solubility s = k P of a gas in water.
#include <QColor>
#include <QString>
#include <array>

namespace zv::matter {

struct HenryModel {
    struct Gas { const char* option; const char* caption; double k; QColor colour; };
    // k in mol/(L mmHg); the colour of its points and of its marker beside its option.
    // Order of the option buttons. Nitrogen, oxygen and hydrogen share the plot's 0.015 M
    // top, so their points can stand on one graph: navy, magenta and green, apart in
    // lightness (about 2:1 from one to the next) as well as in hue. Carbon dioxide (maroon) has a top of its own. Each stands
    // at 3:1 or more on the white plot and on the frame's grey.
    static const std::array<Gas, 4>& gases();  // n2, o2, co2, h2
    static const Gas* gas(const QString& option);

    // The ticks of the pressure axis, one each atmosphere.
    static constexpr int kAtmTicks = 5;

    // Solubility in mol/L at the bar value v (tenths of an atmosphere): k times the
    // pressure in mmHg. The product is taken through its 15-digit number text, which
    // drops the last-bit noise of the binary product.
    static double solubility(int v, double k);
    // First 7 characters of the plain number text, an exponent kept ("0.00340", "6.3992E-05").
    static QString solubilityText(double s);
    // The top of the solubility plot (mol/L) for a gas of constant k: the first of
    // 0.015, 0.03, 0.05, 0.1, 0.2, 0.5 and 1 M that holds its solubility at the bar's
    // 5 atm (3800 mmHg), so every point the window computes lands inside the plot.
    static double plotTop(double k);
    // The pressure label: the plain number text of v / 10 ("0.1", "2.5", "0").
    static QString pressureText(int v);
};

} // namespace zv::matter
