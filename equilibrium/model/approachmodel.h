#pragma once
// The approach-to-equilibrium plot: every species follows one exponential approach
// from its starting to its equilibrium concentration over a dimensionless time of
// 0 to 100 (a schematic shape, the same for every K: the plot shows where the mixture
// starts and where it ends, not how fast it gets there); value labels stand beside
// both ends of each curve, spread apart where they would overlap, and a list gives the
// equilibrium concentrations.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace zv::equilibrium {

// f(t) = 1 - e^(-t/10) for t = 0..100, single precision.
std::array<float, 101> approachShape();

// Concentration of a curve at time t: start + (final - start) * f(t).
double curveValue(double start, double final, float f);

// Top of the plot scale: the largest concentration drawn (B and D only when they take part).
float plotTop(const std::array<double, 4>& start, const std::array<float, 4>& final, bool hasB, bool hasD);

// Tops of labels of the given heights that want their centres at `centres`, spread so
// that no two overlap (at least `gap` apart) and all stand between `lo` (the highest
// top) and `hi` (the lowest bottom); each as near its wish as that allows, in the order
// of the wishes (equal wishes keep the labels' order). Pixels or any one unit.
std::vector<double> spreadLabels(const std::vector<double>& centres, const std::vector<double>& heights, double lo,
                                 double hi, double gap);

// "Initial Concentrations" with one line "name= value" per species that takes part
// (A always, B when b > 0, C when c > 0, D when d > 0), values in the number text.
QString initialList(const QString& heading, const QStringList& names, const std::array<double, 4>& start,
                    double b, double c, double d);
// "Near Equilibrium" with one line "name=4.00E-02" per species drawn (A and C always), each
// concentration as the plot holds it, in single precision; one below single precision's
// normal range (a trace under 1.2E-38 mol/L), where a float keeps fewer than three digits
// of it or none, is written from the double.
QString finalList(const QStringList& names, const std::array<double, 4>& equilibrium, bool hasB, bool hasD);

} // namespace zv::equilibrium
