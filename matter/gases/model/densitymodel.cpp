#include "matter/gases/model/densitymodel.h"
#include "core/numtext.h"
#include <cmath>

namespace zv::matter {

const std::array<DensityModel::Gas, 5>& DensityModel::gases() {
    static const std::array<Gas, 5> g = {{
        {"o2", "O2", 31.998},
        {"n2", "N2", 28.014},
        {"h2", "H2", 2.0158},
        {"co2", "CO2", 44.009},
        {"xe", "Xe", 131.29},
    }};
    return g;
}

double DensityModel::density(double M, double P, double T) {
    if (!(T > 0)) return 0;
    const double d = (M * P) / (T * R);
    return std::isfinite(d) ? d : 0;
}

QString DensityModel::densityText(double d) {
    // The pattern rounds the number text, not the full binary value.
    return format(val(numText(d)), QStringLiteral("SCIENTIFIC"));
}

QString DensityModel::pressureText(int v) { return plainText(v / 10.0); }
QString DensityModel::temperatureText(int v) { return plainText(v); }

} // namespace zv::matter
