#include "reactions/rates/model/ratesmodel.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::reactions::ratesmodel {

float rateConstant(float preFactor, float activationEnergyKJ, float temperatureK) {
    const double x = -static_cast<double>(activationEnergyKJ) / (static_cast<double>(temperatureK) * gasConstant);
    const float factor = preFactor * arrheniusFactor;  // single times single
    return static_cast<float>(static_cast<double>(factor) * std::exp(x));
}

float activationEnergyOf(int vscroll2) { return static_cast<float>(vscroll2 / 2.5); }
double energyChangeOf(int vscroll1) { return static_cast<int16_t>(50 - vscroll1) / 2.5; }
float initialConcOf(int vscroll3) { return static_cast<float>(vscroll3 / 10.0); }
float temperatureOf(int vscroll4) { return static_cast<float>(vscroll4 + kelvinOffset); }

float concentrationAt(float initialConc, float k, int t) {
    const float exponent = -k * static_cast<float>(t);  // single
    return static_cast<float>(static_cast<double>(initialConc) * std::exp(static_cast<double>(exponent)));
}

Run react(float initialConc, float k) {
    Run run;
    for (int t = 0; t <= runSeconds; ++t) {
        run.timePoints[static_cast<size_t>(t)] = static_cast<float>(t);
        run.concPoints[static_cast<size_t>(t)] = concentrationAt(initialConc, k, t);
    }
    run.initialRate = run.concPoints[1] - run.concPoints[0];
    return run;
}

QString initialRateText(float initialRate) {
    QString number = numText(initialRate);
    if (number.startsWith(QLatin1Char(' '))) number.remove(0, 1);  // the blank below stands for it
    return QStringLiteral("Initial rate = ") + number + QStringLiteral(" M/s");
}

int16_t countRun(int16_t runCount, int16_t lastChanged) {
    if (lastChanged < 1 || lastChanged > 4) return runCount;
    return runCount < INT16_MAX ? static_cast<int16_t>(runCount + 1) : runCount;
}

Rgb solutionColour(float x) {
    // 255 x of a single needs 32 bits: exact in a double, so the halves are true halves.
    const double c = 255.0 - 255.0 * static_cast<double>(x);
    const int v = static_cast<int>(std::clamp(roundHalfEven(std::isfinite(c) ? c : 255.0), 0.0, 255.0));
    return {v, v, 255};
}

QString activationText(int vscroll2) { return numText(activationEnergyOf(vscroll2)) + QStringLiteral(" kJ/mol"); }

QString energyChangeText(int vscroll1) { return numText(energyChangeOf(vscroll1)) + QStringLiteral(" kJ/mol"); }

QString concentrationText(int vscroll3) { return numText(vscroll3 / 10.0) + QStringLiteral(" M"); }

QString temperatureText(int vscroll4) { return numText(vscroll4); }

// One bar step is 0.4 kJ, 10 twips: whole twips without a rounding.
int16_t transitionLevelY(int vscroll2) { return static_cast<int16_t>(zeroLevelY - twipsPerBarStep * vscroll2); }

int16_t productsLevelY(int vscroll1) {
    const auto steps = static_cast<int16_t>(50 - vscroll1);
    return static_cast<int16_t>(zeroLevelY - twipsPerBarStep * steps);
}

int transitionLabelTop(int16_t levelY) { return levelY - 500; }
int productsLabelTop(int16_t levelY) { return levelY + 75; }

Profile profile(const Segment& reactants, const Segment& transition, const Segment& products) {
    const int r = cornerRadius;
    Profile p{};
    p.rising = {reactants.x2 + 150, reactants.y2 - 100, transition.x1 - 150, transition.y1 + 100};
    p.falling = {transition.x2 + 150, transition.y2 + 100, products.x1 - 150, products.y1 - 100};
    // Seen from a corner's centre, its line's end stands 150 across and r - 100 = 50 towards
    // the level: each arc stops at that angle, where its line begins, and turns no hook
    // past it (a quarter turn would run 50 twips, three pixels, beyond the line's end).
    const double join = std::atan2(double(r - 100), 150.0);
    p.corners[0] = {double(reactants.x2), double(reactants.y2 - r), double(r), 3 * pi / 2, 2 * pi - join};
    p.corners[1] = {double(transition.x1), double(transition.y1 + r), double(r), pi / 2, pi - join};
    p.corners[2] = {double(transition.x2), double(transition.y2 + r), double(r), join, pi / 2};
    p.corners[3] = {double(products.x1), double(products.y1 - r), double(r), pi + join, 3 * pi / 2};
    return p;
}

} // namespace zv::reactions::ratesmodel
