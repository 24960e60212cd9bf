#include "matter/phases/model/vapormodel.h"
#include "core/numtext.h"
#include <cmath>

namespace zv::matter {

static const Liquid kLiquids[kLiquidCount] = {
    {"Methanol", 35200.0f, 337.7f},
    // Ethanol: not its heat of vaporization at the boiling point (38.56 kJ/mol in the CRC
    // Handbook; 42.32 kJ/mol at 25 C) but a value between the two.
    {"Ethanol", 39300.0f, 351.5f},
    // Acetic acid: a round heat of vaporization that, with its boiling point, brings the
    // curve close to the measured vapor pressure at 25 C: 15.42 mmHg against 15.7 (40300
    // would meet it). The calorimetric value at the boiling point (about 24 kJ/mol) is low
    // because the vapor there is largely dimers.
    {"Acetic Acid", 40500.0f, 391.3f},
    {"Water", 40700.0f, 373.0f},
    {"Benzene", 30800.0f, 353.0f},
};

const Liquid& liquid(int index) {
    if (index < 0 || index >= kLiquidCount) index = 3;
    return kLiquids[index];
}

float vaporPressureAtm(float heatVap, float boilPoint, int temperatureK) {
    const float invBoil = 1.0f / boilPoint;  // single precision, as stored
    const double e = (static_cast<double>(heatVap) / 8.314) * (static_cast<double>(invBoil) - 1.0 / temperatureK);
    return static_cast<float>(std::exp(e));
}

QString pressureText(float atm) {
    const float mmHg = atm * 760.0f;
    return cut(numText(mmHg), 6) + QStringLiteral(" mmHg");
}

int flaskFrame(float atm) {
    const double k = std::floor(static_cast<double>(atm) * 61.0 / 3.3);
    if (!std::isfinite(k) || k < 0) return 0;
    return static_cast<int>(k);
}

QString celsiusText(int temperatureK) {
    return numText(temperatureK - 273) + QStringLiteral(" \u00b0C");
}

} // namespace zv::matter
