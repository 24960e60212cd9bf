#include "matter/phases/model/solutemodel.h"
#include "core/numtext.h"

namespace zv::matter {

const DissolSolute& dissolSolute(int index) {
    static const DissolSolute solutes[kDissolSoluteCount] = {
        {"KOH", -57.61, 56.12, QColor(192, 0, 192), QColor(255, 0, 255)},
        {"NaCl", 3.88, 58.44, QColor(128, 64, 64), QColor(100, 100, 55)},
        {"NH4NO3", 25.69, 80.05, QColor(192, 0, 0), QColor(255, 0, 0)},
        {"NaOH", -44.51, 40.0, QColor(0, 112, 112), QColor(0, 150, 150)},  // cyan dark enough to show on white
        {"H2SO4", -95.3, 98.07581, QColor(0, 0, 255), QColor(0, 0, 255), DissolMarker::Cross},
    };
    if (index < 0 || index >= kDissolSoluteCount) index = 0;
    return solutes[index];
}

double finalTemperature(double heatSolution, double molarMass, double waterMass, double grams) {
    const double n = grams / molarMass;
    const double q = 1000.0 * heatSolution * n;
    // Heat capacity of the solution: 4.186 J/(g K) for the water, 2 J/(g K) for the solute.
    const double dT = -q / (4.186 * waterMass + 2.0 * grams);
    return 25.0 + dT;
}

QString massAddedText(const SoluteMass& m) {
    QString t = numText(m.grams());
    if (m.tenths() % 10 == 0) t += QStringLiteral(".0");
    return t + QStringLiteral("0 g added");
}

QString temperatureChangeText(double t) {
    return QStringLiteral("25.0 \u00b0C \u2192 ") + cut(numText(t), 5).trimmed() + QStringLiteral(" \u00b0C");
}

const ColligSolute& colligSolute(int index) {
    static const ColligSolute solutes[kColligSoluteCount] = {
        {"KOH", 2, 56.12, QColor(255, 0, 255), QColor(255, 0, 255)},
        {"NaCl", 2, 58.44, QColor(128, 64, 64), QColor(150, 0, 105)},
        {"NH4NO3", 2, 80.05, QColor(192, 0, 0), QColor(255, 0, 0)},
        {"sucrose", 1, 342.3, QColor(0, 112, 112), QColor(0, 128, 128)},
        {"ethylene glycol", 1, 62.07, QColor(0, 0, 255), QColor(0, 0, 255)},  // C2H6O2
    };
    if (index < 0 || index >= kColligSoluteCount) index = 0;
    return solutes[index];
}

ColligPoint colligativePoint(int vantHoff, double molarMass, double waterMass, double grams) {
    ColligPoint p;
    p.molality = vantHoff * (grams / molarMass) / (waterMass / 1000.0);
    p.boilingPoint = static_cast<float>(100.0 + 0.512 * p.molality);
    p.freezingPoint = -1.86 * p.molality;
    return p;
}

QString boilingText(float bp) { return cut(numText(bp), 7); }
QString freezingText(double fp) { return cut(numText(fp), 5); }

} // namespace zv::matter
