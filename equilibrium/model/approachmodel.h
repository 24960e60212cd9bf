#pragma once
// The approach-to-equilibrium plot: every species follows one exponential approach
// from its starting to its equilibrium concentration over a dimensionless time of
// 0 to 100; value labels stand at both ends of each curve, those that would overlap
// are pushed aside, and a list gives the equilibrium concentrations.
#include <QString>
#include <QStringList>
#include <array>

namespace zv::equilibrium {

// f(t) = 1 - e^(-t/10) for t = 0..100, single precision.
std::array<float, 101> approachShape();

// Concentration of a curve at time t: start + (final - start) * f(t).
double curveValue(double start, double final, float f);

// Top of the plot scale: the largest concentration drawn (B and D only when they take part).
float plotTop(const std::array<double, 4>& start, const std::array<float, 4>& final, bool hasB, bool hasD);

// Top of a value label in twips: ymax at `top` (720 for the general window, whose plot
// starts there; 900 for the iron-thiocyanate window), 0 at top + 2940.
double labelTop(double conc, float ymax, double top = 720);

// Which of the labels A, B, C move 150 twips aside, from the four label tops: A when it
// is within 60 twips of B, C or D; B when within 60 of C or D; C when within 60 of D.
// Labels of species that take no part count too.
std::array<bool, 3> labelsPushed(const std::array<double, 4>& tops);
constexpr double kLabelPush = 150;  // twips

// "Initial Concentrations" with one line "name= value" per species that takes part
// (A always, B when b > 0, C when c > 0, D when d > 0), values in the number text.
QString initialList(const QString& heading, const QStringList& names, const std::array<double, 4>& start,
                    double b, double c, double d);
// "Near Equilibrium" with one line "name=4.00E-02" per species drawn (A and C always).
QString finalList(const QStringList& names, const std::array<float, 4>& final, bool hasB, bool hasD);

} // namespace zv::equilibrium
