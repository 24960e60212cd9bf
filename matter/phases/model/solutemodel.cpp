#include "matter/phases/model/solutemodel.h"
#include "core/numtext.h"
#include <cmath>

namespace zv::matter {

const DissolSolute& dissolSolute(int index) {
    // The legend's colours: the designed text colours, KOH's magenta (192, 0, 192) and NaOH's
    // teal (0, 128, 128) darkened to read at 6:1 on the window.
    static const DissolSolute solutes[kDissolSoluteCount] = {
        {"KOH", -57.61, 56.12, QColor(160, 0, 160)},
        {"NaCl", 3.88, 58.44, QColor(128, 64, 64)},
        {"NH4NO3", 25.69, 80.05, QColor(192, 0, 0)},
        {"NaOH", -44.51, 40.0, QColor(0, 112, 112)},
        {"H2SO4", -95.3, 98.07581, QColor(0, 0, 255)},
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

void SoluteRuns::add(int solute, double grams, double value) {
    if (!m_open || m_runs.empty() || m_runs.back().solute != solute) m_runs.push_back({solute, {}});
    m_open = true;
    m_runs.back().points.push_back({grams, value});
}

bool SoluteRuns::wholeGram(const SolutePoint& p) {
    const long tenths = std::lround(p.grams * 10.0);
    return tenths > 0 && tenths % 10 == 0;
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
    // The legend's colours, as for the dissolution: KOH's magenta (255, 0, 255) and
    // sucrose's teal (0, 128, 128) darkened to read at 6:1 on the window.
    static const ColligSolute solutes[kColligSoluteCount] = {
        {"KOH", 2, 56.12, QColor(160, 0, 160)},
        {"NaCl", 2, 58.44, QColor(128, 64, 64)},
        {"NH4NO3", 2, 80.05, QColor(192, 0, 0)},
        {"sucrose", 1, 342.3, QColor(0, 112, 112)},
        {"ethylene glycol", 1, 62.07, QColor(0, 0, 255)},  // C2H6O2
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
