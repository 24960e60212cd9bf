#include "matter/gases/model/realgasmodel.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::matter {

const std::array<RealGasModel::Gas, 8>& RealGasModel::gases() {
    static const std::array<Gas, 8> g = {{
        {"xenon", "Xe", 4.194, 0.05105, 165.9, 150},
        {"He", "He", 0.0341, 0.0237, 4.056, 1},
        {"CH4", "CH4", 2.253, 0.04278, 111.51, 100},
        {"C4H10", "C4H10", 14.47, 0.1226, 272.5, 250},
        {"co2", "CO2", 3.592, 0.04267, 194.5, 175},
        {"CCl4", "CCl4", 20.39, 0.1383, 349.8, 325},
        {"water", "H2O", 5.464, 0.03049, 373.15, 360},
        {"Cl2", "Cl2", 6.493, 0.05622, 238.94, 220},
    }};
    return g;
}

const RealGasModel::Gas* RealGasModel::gas(const QString& option) {
    for (const Gas& g : gases())
        if (option == QLatin1String(g.option)) return &g;
    return nullptr;
}

const RealGasModel::ModelInfo& RealGasModel::info(Model m) {
    static const ModelInfo infos[] = {
        {"Ideal", "Ideal Gas", 9, "sybwmf\\ideal.wmf"},
        {"Real", "VanderWaals Equation", 2, "sybwmf\\vander.wmf"},
        {"Berthelot", "Berthelot Equation", 13, "sybwmf\\brthlot.wmf"},
        {"Dieterici", "Dieterici Equation", 0, "sybwmf\\dieter.wmf"},
        {"Redlich", "Redlich-Kwong Equation", 12, "sybwmf\\redlich.wmf"},
    };
    return infos[static_cast<int>(m)];
}

RealGasModel::Critical RealGasModel::critical(double a, double b) {
    return {8.0 * a / (27.0 * R * b), a / (27.0 * b * b)};
}

RealGasModel::Constants RealGasModel::constants(Model m, double a, double b) {
    switch (m) {
    case Model::Berthelot: {
        const Critical c = critical(a, b);
        return {27.0 * R * R * c.temperature * c.temperature * c.temperature / (64.0 * c.pressure), b};
    }
    case Model::RedlichKwong: {
        const Critical c = critical(a, b);
        return {0.42748 * R * R * std::pow(c.temperature, 2.5) / c.pressure, 0.08664 * R * c.temperature / c.pressure};
    }
    default:
        return {a, b};
    }
}

double RealGasModel::pressure(Model m, double vdwA, float vdwB, double n, double V, double T) {
    const Constants k = constants(m, vdwA, vdwB);
    const double a = k.a, b = k.b;
    double P = 0;
    switch (m) {
    case Model::Ideal:
        P = n * R * T / V;
        break;
    case Model::VanDerWaals:
        P = n * R * T / (V - n * b) - a * n * n / (V * V);
        break;
    case Model::Berthelot:
        P = n * R * T / (V - n * b) - a * n * n / (T * V * V);
        break;
    case Model::Dieterici:
        P = (n * R * T / (V - n * b)) / std::exp(a * n / (R * T * V));
        break;
    case Model::RedlichKwong:
        P = n * R * T / (V - n * b) - a * n * n / (std::sqrt(T) * V * (V + n * b));
        break;
    }
    return std::isfinite(P) ? P : 0;
}

QString RealGasModel::pressureText(double P) {
    return format(P, QStringLiteral("####0.0000")) + QStringLiteral(" atm");
}

RealGasModel::Scale RealGasModel::graphScale(double pLow, double pHigh, double xLow, double xHigh) {
    const double lo = std::min(pLow, pHigh), hi = std::max(pLow, pHigh);
    double span = hi - lo;
    Scale s{xLow, xHigh, lo - 0.05 * span, hi + 0.05 * span};
    // A flat line (never met by the bars' ranges) still gets a visible band.
    if (!(s.yTop > s.yBottom)) { s.yBottom = lo - 0.5; s.yTop = hi + 0.5; }
    if (!(s.xHigh > s.xLow)) s.xHigh = s.xLow + 1;
    return s;
}

} // namespace zv::matter
