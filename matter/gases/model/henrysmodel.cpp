#include "matter/gases/model/henrysmodel.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::matter {

const std::array<HenryModel::Gas, 4>& HenryModel::gases() {
    static const std::array<Gas, 4> g = {{
        {"n2", "N2", 8.42e-7, QColor(0, 0, 128)},
        {"o2", "O2", 1.66e-6, QColor(0, 150, 0)},
        {"co2", "CO2", 4.48e-5, QColor(128, 0, 0)},
        {"h2", "H2", 1.07e-6, QColor(150, 0, 150)},
    }};
    return g;
}

const HenryModel::Gas* HenryModel::gas(const QString& option) {
    for (const Gas& g : gases())
        if (option == QLatin1String(g.option)) return &g;
    return nullptr;
}

double HenryModel::solubility(int v, double k) {
    const double product = v * k * 760;
    const double s = leadingNumber(numText(product)) / 10;
    return std::isfinite(s) ? s : 0;
}

double HenryModel::plotTop(double k) {
    const double most = k * 50 * 760 / 10;  // at the bar's top, 5 atm
    for (double top : {0.015, 0.03, 0.05, 0.1, 0.2, 0.5, 1.0})
        if (most <= top) return top;
    return std::max(1.0, most);
}

QString HenryModel::solubilityText(double s) { return cutKeepingExponent(plainText(s), 7); }
QString HenryModel::pressureText(int v) { return plainText(v / 10.0); }

} // namespace zv::matter
