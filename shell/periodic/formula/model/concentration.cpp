#include "shell/periodic/formula/model/concentration.h"
#include "core/numtext.h"
#include <cmath>

namespace zv::periodic {

const char* const kEnterAllValues = "enter all values";
const char* const kSoluteOutweighsSolution =
    "The grams of solute must be less than the grams of solution (1000 x density x liters): please check the values.";

namespace {
const QString& tooLarge() {
    static const QString s = QStringLiteral("These values are too large or too small to compute; please check them.");
    return s;
}
} // namespace

Concentrations computeConcentrations(const SolutionMakeUp& in) {
    Concentrations c;
    const double g = in.grams, M = in.molarMass, V = in.liters, d = in.density;
    if (!std::isfinite(g) || !std::isfinite(M) || !std::isfinite(V) || !std::isfinite(d)) {
        c.message = tooLarge();
        return c;
    }
    if (g < 0) {
        c.message = QStringLiteral("The grams of solute cannot be negative.");
        return c;
    }
    if (!(M > 0)) { c.message = QString::fromLatin1(kEnterAllValues); return c; }
    const double n = g / M;  // moles of solute
    if (!(V > 0)) { c.message = QString::fromLatin1(kEnterAllValues); return c; }
    const double molarity = n / V;
    if (!std::isfinite(n) || !std::isfinite(molarity)) { c.message = tooLarge(); return c; }
    c.molarity = molarity;
    if (!(d > 0)) { c.message = QString::fromLatin1(kEnterAllValues); return c; }

    const double solutionGrams = 1000 * d * V;
    if (!std::isfinite(solutionGrams)) { c.message = tooLarge(); return c; }
    if (!(g < solutionGrams)) { c.message = QString::fromLatin1(kSoluteOutweighsSolution); return c; }
    const double waterGrams = solutionGrams - g;
    const double molality = n / (waterGrams / 1000);
    const double fraction = n / (waterGrams / kWaterMolarMass + n);
    const double percent = 100 * g / solutionGrams;
    if (!std::isfinite(molality) || !std::isfinite(fraction) || !std::isfinite(percent)) {
        c.message = tooLarge();
        return c;
    }
    c.molality = molality;
    c.moleFraction = fraction;
    c.weightPercent = percent;
    return c;
}

QString concentrationText(double v) {
    QString t = numText(v);
    if (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
    return cutKeepingExponent(t, 7);
}
QString weightPercentText(double v) { return cutKeepingExponent(plainText(v), 5); }

} // namespace zv::periodic
