#pragma once
// The orbital-energy window's model: the energies (hartree) of 1s, 2s, 2p, 3s and 3p
// for hydrogen to argon, the box occupancies, and where each box, name label and
// energy text goes for one element. No widgets.
#include <QString>
#include <array>

namespace zv::atomic::orbnrg {

constexpr int kElements = 18;
constexpr int kSubshells = 5;  // 1s, 2s, 2p, 3s, 3p
constexpr int kBoxes = 9;

struct Table {
    std::array<QString, kElements + 1> symbol;
    std::array<std::array<float, kSubshells + 1>, kElements + 1> energy{};  // [Z][s], hartree
    std::array<std::array<int16_t, kBoxes + 1>, kElements + 1> boxes{};      // [Z][k]
    static Table load();  // "dtxt\\orbnrg.dt"; throws zv::DataError
};

// Subshell (1..5) of box k (1..9), and the fixed left edge of the box in twips.
int subshellOfBox(int k);
int boxLeft(int k);
// Name of subshell s ("1s" .. "3p").
QString subshellName(int s);
// Box whose top places the name label of subshell s (1, 2, 3, 6, 7).
int labelBox(int s);

struct Layout {
    std::array<float, kBoxes + 1> boxTop{};         // twips
    std::array<bool, kBoxes + 1> boxVisible{};
    std::array<float, kSubshells + 1> labelTop{};   // twips, in the panel
    std::array<bool, kSubshells + 1> labelVisible{};
    std::array<QString, kSubshells + 1> energyText; // "1s:-1313 kJ/mol", "2s: unoccupied"
};

// Top of a box for an energy E (hartree): 2000 twips for 0, 1200 twips lower per hartree.
float boxTopFor(float energy);
// E in kJ/mol, rounded down to a whole number.
double kilojoules(float energy);
Layout layoutFor(const Table& t, int z);

} // namespace zv::atomic::orbnrg
