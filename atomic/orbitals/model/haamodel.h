#pragma once
// The hydrogen absorption and emission window's model: the levels, the incident and
// emitted wavelengths, the orbital slots, and the random choices of a run (the excited
// p orbital, each lower level, each new orbital). No widgets; the random numbers are
// passed in so that a run can be replayed.
#include <QString>
#include <functional>

namespace zv::atomic::haa {

constexpr int kLevels = 6;

int levelHeight(int n);               // twips of the line of level n
QString incidentText(int n);          // "102.6 nm"; empty for level 1
QString emissionWavelength(int upper, int lower);  // "656.3"; empty where none
QString orbitalFileName(int slot);    // "2px.orb"; empty for an unused slot
QString orbitalTitle(int slot);       // "Hydrogen Atom: 2px"
int orbitalL(int slot);               // 0 for unused slots
QString orbitalName(int slot);        // "2px"

using Draw = std::function<float()>;  // a uniform number in [0, 1)

// The p orbital an electron lifted to level n goes to: slots 10n + k are drawn until
// one with l = 1 comes up (npx with probability 5/9, npy with 4/9).
int excitedSlot(int level, const Draw& u);
// The level the electron falls to from `level`, each lower level equally likely.
int lowerLevel(int level, float u);
// The orbital of the lower level: from r and the l of the orbital being left.
int slotAfterFall(int lower, float r, int leavingL);

// Whether one photon can carry the electron between orbitals with these l: the selection
// rule of electric dipole emission, delta l = +1 or -1.
bool singlePhotonAllowed(int fromL, int toL);

// One fall of a cascade: the lower level, its orbital, and the photons emitted (1, or 2
// for the two-photon decay of 2s).
struct Fall { int lower = 1, slot = 10, photons = 1; };
// The fall from `level`, leaving the orbital `leavingSlot`. Each try draws the lower level
// and then r, as lowerLevel and slotAfterFall take them; a jump one photon cannot make
// (3s or 3d to 1s) is drawn again. An electron that has no allowed jump at all (2s, whose
// only lower orbital is 1s) returns to 1s by emitting two photons at once.
Fall fall(int level, int leavingSlot, const Draw& u);

// One emission of a cascade, as a run shows it. The two photons of 2s share the energy of
// one 121.6 nm photon in a continuous spread, so they have no wavelength text.
struct Emission { int upper, lower, slot; QString wavelength; int photons = 1; };

} // namespace zv::atomic::haa
