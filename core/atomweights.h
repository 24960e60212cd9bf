#pragma once
// Standard atomic weights in g/mol (IUPAC 2021, Prohaska et al., Pure Appl. Chem. 94, 573
// (2022)), as the program's element table holds them (dtxt\atweight.dt, which the
// Molecular Weight tool reads), for the models that work out molar masses in fixed
// tables of their own. One set for all of them, checked against the table.

namespace zv::atomweight {

constexpr double H = 1.008;
constexpr double C = 12.011;
constexpr double N = 14.007;
constexpr double O = 15.999;
constexpr double F = 18.998403162;
constexpr double Na = 22.98976928;
constexpr double Al = 26.9815384;
constexpr double S = 32.06;
constexpr double Cl = 35.45;
constexpr double K = 39.0983;
constexpr double Ca = 40.078;
constexpr double Ni = 58.6934;
constexpr double Cu = 63.546;
constexpr double Br = 79.904;
constexpr double Ag = 107.8682;
constexpr double I = 126.90447;
constexpr double Xe = 131.293;
constexpr double Au = 196.96657;

} // namespace zv::atomweight
