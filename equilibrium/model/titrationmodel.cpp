#include "equilibrium/model/titrationmodel.h"
#include "equilibrium/model/cuttext.h"
#include "platform/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::equilibrium {

const Indicator kIndicators[3] = {
    {"Methyl Orange", 3.8f, {255, 0, 0}, {255, 255, 0}},
    {"Phenolphthalein", 9.3f, {255, 255, 255}, {255, 104.96f, 179.2f}},
    {"Thymolphthalein", 9.9f, {255, 255, 255}, {0, 46.08f, 115.2f}},
};

const Acid kAcids[3] = {
    {"HCl", "[HCl]", 1, 0},
    {"HOAc", "[HOAc]", 0, 1.8e-5},
    {"HClO", "[HClO]", 0, 3.5e-8},
};

namespace {
// A pH of exactly 0 is shown as " 0", never as a negative zero.
float noNegativeZero(float v) { return v == 0 ? 0.0f : v; }
} // namespace

void Titration::chooseAcid(int index) {
    const Acid& a = kAcids[index];
    acidType = a.type;
    if (a.type == 0) {
        acidKa = a.Ka;
        conjugateKb = 1.0e-14 / acidKa;
    }
}

void Titration::chooseIndicator(int index) {
    const Indicator& in = kIndicators[index];
    indicatorPK = in.pK;
    std::copy(in.acidColour, in.acidColour + 3, acidColour);
    std::copy(in.baseColour, in.baseColour + 3, baseColour);
}

float Titration::pHFromOH(float oh) { return noNegativeZero(float(14 - (-std::log(double(oh)) / kLn10))); }
float Titration::pHFromH(float h) { return noNegativeZero(float(-std::log(double(h)) / kLn10)); }

void Titration::startingPoint() {
    if (acidType == 1)
        currentPH = pHFromH(acidConc);
    else
        currentPH = noNegativeZero(float(-std::log(std::sqrt(double(acidConc) * acidKa)) / kLn10));
    acidMoles = acidConc * kFlaskVolume;
}

void Titration::refill() {
    buretteLeft = kBuretteMl;
    volumeAdded = 0;
}

bool Titration::addBase() {
    if (volumeAdded > 50) return false;
    buretteLeft = buretteLeft - stepVolume;
    if (buretteLeft < 0) return false;
    calcnextstep();
    return true;
}

void Titration::calcnextstep() {
    // The 0.001 keeps sums such as 0.15 + 0.05 from falling below their hundredth.
    volumeAdded = float(std::floor((double(stepVolume + volumeAdded) + 0.001) * 100) / 100);
    flaskLevel = std::clamp(int(roundHalfEvenInt(double(flaskLevel) + double(stepVolume))), 0, 100);
    const float nB = float(double(volumeAdded) / 1000 * double(baseConc));
    const double V = double(volumeAdded) / 1000 + 0.025;
    const float nA = acidMoles;
    if (acidType == 1) {
        if (nB > nA)
            currentPH = pHFromOH(float(double(nB - nA) / V));
        else if (float(nA - nB) < 1.0e-8f)
            currentPH = 7;
        else
            currentPH = pHFromH(float(double(nA - nB) / V));
        return;
    }
    const double Kb = conjugateKb;
    const double C = double(nA) / V;
    const double x = (-Kb + std::sqrt(Kb * Kb + 4 * Kb * C)) / 2;  // hydrolysis of the conjugate base
    if (nB > nA)
        currentPH = pHFromOH(float(double(nB - nA) / V + x));
    else if (float(nA - nB) < 1.0e-4f)
        currentPH = pHFromOH(float(x));
    else
        currentPH = noNegativeZero(float(-std::log(acidKa) / kLn10 + std::log(double(nB / (nA - nB))) / kLn10));
}

QColor Titration::flaskColour() const {
    const float r = float(std::pow(10.0, double(currentPH - indicatorPK)));
    const float f = r / (r + 1);
    int c[3];
    for (int i = 0; i < 3; ++i) {
        const float v = (1 - f) * acidColour[i] + f * baseColour[i];
        c[i] = std::clamp(int(roundHalfEvenInt(double(v))), 0, 255);
    }
    return QColor(c[0], c[1], c[2]);
}

int Titration::movieFrame() const { return int(roundHalfEvenInt(double(volumeAdded) * 0.72)); }

QString Titration::volumeText() const { return numText(volumeAdded) + QStringLiteral("mL"); }

QString Titration::pHText() const { return cut(numText(currentPH)); }

} // namespace zv::equilibrium
