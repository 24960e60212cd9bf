#include "thermo/model/thermomodels.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace zv::thermo {

namespace spheat {

std::array<float, 3> computeRise(int heatAdded, int blockMass) {
    std::array<float, 3> r{};
    for (size_t i = 0; i < 3; ++i) r[i] = static_cast<float>(heatAdded / (blockMass * specificHeat[i]));
    return r;
}

float blockTemp(float rise, int flameSeconds, int seconds) {
    const float rate = rise / static_cast<float>(flameSeconds);
    return startTemp + rate * static_cast<float>(seconds);
}

QString tempText(float t) { return cut(numText(t), 5) + QStringLiteral(" \u00b0C"); }
QString finalText(float t) {
    return QStringLiteral("20.0 \u00b0C \u2192 ") + cut(numText(t), 5).trimmed() + QStringLiteral(" \u00b0C");
}
QString flameText(int seconds) { return numText(seconds) + QStringLiteral(" second flame"); }

Rect block(int i, int blockMass) {
    const float volume = static_cast<float>(blockMass) / density[static_cast<size_t>(i)];
    const double side = 700 * std::pow(static_cast<double>(volume), 0.333);
    const double width = side;
    const double height = i == 1 ? 1.1 * side : side;
    return {centreX[static_cast<size_t>(i)] - width / 2, centreY - height / 2, width, height};
}

} // namespace spheat

namespace calorim {

const std::array<Fuel, 9> fuels = {{
    {"benz", "Benzoic Acid", 771.2, 122.12},
    {"naph", "Naphthalene", 1232.5, 128.17},
    {"tola", "m-Toluic Acid", 928.6, 136.15},
    {"tnt", "Trinitrotoluene", 820.7, 227.13},
    {"nitro", "Nitroglycerin", 368.4, 227.1},
    {"sucrose", "Sucrose", 1349.6, 342.3},
    {"lactose", "Lactose", 1350.8, 342.3},
    {"citric", "Citric Acid", 474.5, 192.1},
    // N2H4(l) + O2 -> N2 + 2H2O(l): 2(-285.83) - 50.63 = -622.29 kJ/mol = 148.7 kcal/mol
    // (NBS tables). The bomb condenses the water, as for the other fuels.
    {"hydrazine", "Hydrazine", 148.7, 32.05},
}};

QString massText(int value, const QString& unit) {
    return numText(value) + (value % 10 == 0 ? QStringLiteral(". ") : QStringLiteral(" ")) + unit;
}

QString dragText(int value, const QString& unit) { return numText(value) + QStringLiteral(" ") + unit; }

float deltaT(const Fuel& f, double sampleGrams, int waterGrams) {
    const double moles = sampleGrams / f.molarMass;
    const double heat = 1000 * f.kcalPerMol * moles;
    return static_cast<float>(heat / (waterGrams + vesselCapacity));
}

QString changeText(float dT) {
    const float final = dT + 20.0f;
    // The degree sign as the window's axis title and About box write it, and an arrow.
    return QStringLiteral("20.00 \u00b0C \u2192 ") + cut(numText(final), 6).trimmed() + QStringLiteral(" \u00b0C");
}

std::vector<Point> curve(float dT) {
    std::vector<Point> pts;
    pts.reserve(200);
    for (int t = 1; t <= 200; ++t) pts.push_back({0.025 * t, dT - dT * std::exp(-0.02 * t)});
    return pts;
}

std::vector<double> flashRadii() {
    std::vector<double> r;
    for (int i = 0; i <= 6; ++i)
        for (int k = 0; k < 14; ++k) r.push_back(i + (1 + 0.3 * k));
    return r;
}

} // namespace calorim

namespace gibbs {

// dH and dS at 298.15 K from the standard enthalpies of formation and entropies of the
// NBS tables (Wagman et al., J. Phys. Chem. Ref. Data 11 (1982), Suppl. 2):
//   2Fe2O3 + 3C -> 3CO2 + 4Fe:    3(-393.509) - 2(-824.2) = 467.873 kJ;
//                                 3(213.74) + 4(27.28) - 2(87.40) - 3(5.740) = 558.32 J/K
//   Si + 2Cl2 -> SiCl4(l):        -687.0 kJ; 239.7 - 18.83 - 2(223.066) = -225.26 J/K
//   N2O4 -> 2NO2:                 2(33.18) - 9.16 = 57.20 kJ; 2(240.06) - 304.29 = 175.83 J/K
//   CaCO3 -> CaO + CO2:           -635.09 - 393.509 + 1206.92 = 178.321 kJ;
//                                 39.75 + 213.74 - 92.9 = 160.59 J/K
//   2HCl(aq) + Na2CO3 -> 2NaCl(aq) + H2O(l) + CO2:
//                                 2(-407.27) - 285.83 - 393.509 - 2(-167.159) + 1130.68 = -28.881 kJ;
//                                 2(115.5) + 69.91 + 213.74 - 2(56.5) - 134.98 = 266.67 J/K
const std::array<Reaction, 5> reactions = {{
    {467.873, 558.32}, {-687.0, -225.26}, {57.20, 175.83}, {178.321, 160.59}, {-28.881, 266.67}}};

int16_t storedDeltaH(int r) { return static_cast<int16_t>(roundHalfEven(reactions.at(static_cast<size_t>(r)).dH)); }
int16_t storedDeltaS(int r) { return static_cast<int16_t>(roundHalfEven(reactions.at(static_cast<size_t>(r)).dS)); }

float deltaG(int deltaH, int deltaS, int temperature) {
    // In whole joules, exactly, and only then in kJ: dS / 1000 has no exact binary value, so
    // dH - (dS / 1000) T would leave a hair where the two terms cancel (-255 kJ, -170 J/K at
    // 1500 K gave 2.84E-14 for 0, printed as such and drawn black instead of red).
    const long long joules = 1000LL * deltaH - static_cast<long long>(deltaS) * temperature;
    return static_cast<float>(static_cast<double>(joules) / 1000.0);
}

QString deltaGText(float g) {
    const QString whole = plainText(g);
    int head = g <= 0 ? 5 : 4;
    QString t = cutKeepingExponent(whole, head);
    // Within a hundredth of 0 the cut leaves zeros only ("0.00" of 0.005, "-0.00" of
    // -0.005), which would read 0 beside a point drawn by its sign: the text goes on to
    // the value's first digit that is not 0, so it keeps that sign (" .005", "-.005").
    while (g != 0 && leadingNumber(t) == 0 && head < whole.size()) t = cutKeepingExponent(whole, ++head);
    return numText(static_cast<float>(leadingNumber(t)));
}

void Path::take(double t, double g) {
    const std::pair<double, double> p(t, g);
    if (m_points.empty()) {
        m_points.push_back(p);
        return;
    }
    const std::pair<double, double> last = m_points.back();
    if (last == p) return;
    const auto [from, to] = std::minmax(last, p);
    if (m_steps.insert({from.first, from.second, to.first, to.second}).second) {
        m_points.push_back(p);
        return;
    }
    // The step is drawn already: a loose end (a point that starts afresh) moves on, and a line
    // leaves off here.
    const bool looseEnd = m_points.size() == 1 || std::isnan(m_points[m_points.size() - 2].first);
    if (looseEnd) m_points.back() = p;
    else {
        m_points.emplace_back(std::nan(""), std::nan(""));
        m_points.push_back(p);
    }
}

void Path::clear() {
    m_points.clear();
    m_steps.clear();
}

} // namespace gibbs

namespace bonde {

int16_t deltaH(int aa, int bb, int ab) { return static_cast<int16_t>(aa + bb - 2 * ab); }

QString dhText(int dh) {
    return QStringLiteral("= ") + plainText(dh) + (dh % 10 == 0 ? QStringLiteral(". kJ") : QStringLiteral(" kJ"));
}

QString thermicText(int dh) {
    if (dh < 0) return QStringLiteral("Exothermic");
    if (dh > 0) return QStringLiteral("Endothermic");
    return QString();
}

QString energyText(int e) { return numText(e) + QStringLiteral(" kJ/mol"); }

QString totalText(int ab) {
    return QStringLiteral("2 x ") + plainText(ab) + QStringLiteral(" = ") + plainText(2 * ab) + QStringLiteral(" kJ");
}

Bar aaBond(int e) { return {1065 - e / 10.0, 30 + e / 5.0, 515 - e / 2.0}; }
double a2Left(int e) { return 1190 - e / 2.0; }
double plusLeft(int e) { return 1940 - (2070 - (a2Left(e) + 400)) / 2; }
Bar bbBond(int e) { return {1065 - e / 10.0, 30 + e / 5.0, 465 - e / 2.0}; }
double b2Left(int e) { return 2895 - e / 2.0; }
Bar abBond(int e, int which) { return {(which == 1 ? 675 : 1470) - e / 10.0, 30 + e / 5.0, 476 - e / 2.0}; }
double abBallLeft(int e) { return 5225 - e / 2.0; }

} // namespace bonde

namespace mixing {

const QString msgOccupied = QStringLiteral("There is already an object in the chamber.");
const QString msgUsed = QStringLiteral("Object already used, please select a different object.");
const QString msgNothingToSend = QStringLiteral("No object in Temperature Controller, please select another object.");
const QString msgAlreadyEmpty = QStringLiteral("Temperature Controller already empty.");
const QString msgBelowAbsoluteZero =
    QStringLiteral("Nothing can be colder than absolute zero, -273.15 C (0 K).");
const QString msgWaterRange =
    QStringLiteral("Water is liquid only from 0 C to 100 C at normal pressure; this window mixes it as a liquid.");
const QString msgWaterWouldFreeze =
    QStringLiteral("The water would cool below 0 C and begin to freeze; this window mixes it only as a liquid. "
                   "Warm the object first.");
const QString msgWaterWouldBoil =
    QStringLiteral("The water would warm above 100 C and begin to boil; this window mixes it only as a liquid. "
                   "Cool the object first.");

QString Chamber::pick(int k) {
    if (k < 0 || k >= kObjects) return QString();
    if (controllerFull) return msgOccupied;
    if (!onShelf[static_cast<size_t>(k)]) return msgUsed;
    onShelf[static_cast<size_t>(k)] = false;
    controllerFull = true;
    controllerObject = static_cast<int16_t>(k);
    lastPicked = static_cast<int16_t>(k);
    objTemp[static_cast<size_t>(k)] = 20;
    return QString();
}

QString Chamber::send() {
    if (!controllerFull || controllerObject < 0 || chamberSlot >= kObjects) return msgNothingToSend;
    // The mix as it would be, checked before anything moves.
    Chamber after = *this;
    after.inChamber[static_cast<size_t>(controllerObject)] = 1;
    const float q = after.mix();
    if (after.inChamber[kWater] && q < kWaterFreezes) return msgWaterWouldFreeze;
    if (after.inChamber[kWater] && q > kWaterBoils) return msgWaterWouldBoil;
    controllerFull = false;
    temperature = QStringLiteral("20");
    inChamber[static_cast<size_t>(controllerObject)] = 1;
    controllerObject = -1;
    ++chamberSlot;
    finaltemp = finalText(q);
    const auto whole = static_cast<int16_t>(roundHalfEven(q));
    for (int j = 0; j < kObjects; ++j)
        if (inChamber[static_cast<size_t>(j)]) objTemp[static_cast<size_t>(j)] = whole;
    return QString();
}

QString Chamber::remove() {
    if (!controllerFull || controllerObject < 0) return msgAlreadyEmpty;
    controllerFull = false;
    inChamber[static_cast<size_t>(controllerObject)] = 0;
    temperature = QStringLiteral("20");
    onShelf[static_cast<size_t>(controllerObject)] = true;
    return QString();
}

void Chamber::empty() {
    onShelf.fill(true);
    controllerFull = false;
    inChamber.fill(0);
    temperature = QStringLiteral("20");
    chamberSlot = 0;
    finaltemp.clear();
}

QString Chamber::spinLimit(int step) const {
    if (!controllerFull || controllerObject < 0) return QString();
    const int next = objTemp[static_cast<size_t>(controllerObject)] + step;
    if (next < kAbsoluteZero) return msgBelowAbsoluteZero;
    if (controllerObject == kWater && (next < kWaterFreezes || next > kWaterBoils)) return msgWaterRange;
    return QString();
}

bool Chamber::spin(int step) {
    if (!controllerFull || controllerObject < 0 || !spinLimit(step).isEmpty()) return false;
    const double shown = leadingNumber(temperature) + step;
    const int next = objTemp[static_cast<size_t>(controllerObject)] + step;
    if (shown < std::numeric_limits<int16_t>::min() || shown > std::numeric_limits<int16_t>::max() ||
        next < std::numeric_limits<int16_t>::min() || next > std::numeric_limits<int16_t>::max())
        return false;
    temperature = numText(static_cast<float>(shown));
    objTemp[static_cast<size_t>(controllerObject)] = static_cast<int16_t>(next);
    return true;
}

float Chamber::mix() const {
    // The specific heats are given to the thousandth and the temperatures in whole degrees,
    // so both sums are whole numbers of thousandths, added exactly; only their quotient is
    // rounded. A single-precision sum left a hair where the heats cancel (wood at -41 °C
    // with aluminum at 80 °C: 2.866E-06 for 0).
    long long heat = 0, capacity = 0;
    for (size_t j = 0; j < kObjects; ++j) {
        if (!inChamber[j]) continue;
        const long long c = std::llround(static_cast<double>(specificHeat[j]) * 1000);
        heat += objTemp[j] * c;
        capacity += c;
    }
    return capacity > 0 ? static_cast<float>(static_cast<double>(heat) / static_cast<double>(capacity)) : 0.0f;
}

QString Chamber::finalText(float q) {
    QString t = numText(q);
    if (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
    return cutKeepingExponent(t, 5);
}

} // namespace mixing

} // namespace zv::thermo
