#pragma once
// Celsius to kelvin: T(K) = t(C) + 273.15.
#include <QString>

namespace zv::matter {

struct KelvinModel {
    // Kelvin for a bar value in whole degrees Celsius.
    static double kelvin(int celsius);
    // The plain number text of the kelvin value ("273.15").
    static QString kelvinText(int celsius);
};

} // namespace zv::matter
