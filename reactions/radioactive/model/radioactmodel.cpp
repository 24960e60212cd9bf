#include "reactions/radioactive/model/radioactmodel.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::reactions {

double RadioactiveDecay::halfLifeOf(int i) {
    const IsotopeInfo& iso = kIsotopes[size_t(std::clamp(i, 0, int(kIsotopes.size()) - 1))];
    return iso.power * iso.factor;
}

void RadioactiveDecay::choose(int i) {
    steps = 0;
    halfLife = halfLifeOf(i);
}

void RadioactiveDecay::advance(int n) {
    steps = int16_t(std::clamp(int(steps) + n, 0, int(kMaxSteps)));
}

double RadioactiveDecay::elapsedYears() const {
    // The count is exact in single precision and 2 x 10^8 is too, so their product in
    // double is the exact number of years (a single-precision product would turn 43
    // steps into 8.599999 billion years).
    return double(float(steps)) * double(kStepYears);
}

double RadioactiveDecay::remainingFraction() const {
    const double k = std::log(2.0) / halfLife;
    return std::exp(-k * elapsedYears());
}

QString RadioactiveDecay::elapsedText() const {
    return numText(elapsedYears() / 1e9) + QStringLiteral(" billion years");
}

std::optional<QString> RadioactiveDecay::amountText(double kg) {
    if (kg > 0.0999999) return cutNumber(kg, 5) + QStringLiteral(" kg");
    // Below 0.1 kg the plain text's first characters would be zeros and its last ones
    // random digits: the exponent form keeps mantissa and exponent together.
    if (kg < 0.0999999) return cutKeepingExponent(sciText(kg), 5) + QStringLiteral(" kg");
    return std::nullopt;
}

int RadioactiveDecay::frame() const {
    const double f = std::floor(kLastFrame - kLastFrame * remainingFraction());
    return int(std::clamp(f, 0.0, double(kLastFrame)));
}

} // namespace zv::reactions
