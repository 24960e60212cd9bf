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

// One emission of a cascade, as a run shows it.
struct Emission { int upper, lower, slot; QString wavelength; };

} // namespace zv::atomic::haa
