#pragma once
// Physical constants, CODATA 2018 (Tiesinga et al., Rev. Mod. Phys. 93, 025010 (2021)):
// exact where the SI of 2019 fixes them, otherwise the recommended values. One set for
// every window that computes with them.

namespace zv {

constexpr double kPlanck = 6.62607015e-34;          // J s, exact
constexpr double kSpeedOfLight = 299792458.0;       // m/s, exact
constexpr double kElectronMass = 9.1093837015e-31;  // kg
constexpr double kProtonMass = 1.67262192369e-27;   // kg
constexpr double kNeutronMass = 1.67492749804e-27;  // kg
constexpr double kGasConstant = 8.314462618;        // J/(mol K), exact (Avogadro x Boltzmann)

} // namespace zv
