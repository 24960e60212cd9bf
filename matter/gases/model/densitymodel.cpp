#include "matter/gases/model/densitymodel.h"
#include "core/atomweights.h"
#include "core/numtext.h"
#include <cmath>

namespace zv::matter {

const std::array<DensityModel::Gas, 5>& DensityModel::gases() {
    static const std::array<Gas, 5> g = {{
        // Molar masses from the element table's standard atomic weights.
        {"o2", "O2", 2 * atomweight::O},            // 31.998
        {"n2", "N2", 2 * atomweight::N},            // 28.014
        {"h2", "H2", 2 * atomweight::H},            // 2.016
        {"co2", "CO2", atomweight::C + 2 * atomweight::O},  // 44.009
        {"xe", "Xe", atomweight::Xe},               // 131.293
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
    return format(leadingNumber(numText(d)), QStringLiteral("SCIENTIFIC"));
}

QString DensityModel::pressureText(int v) { return plainText(v / 10.0); }
QString DensityModel::temperatureText(int v) { return plainText(v); }

} // namespace zv::matter
