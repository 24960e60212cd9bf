/*
 * Reads the orbital-energy table and turns one element's energies into positions and texts. Each
 * box takes its subshell's energy, boxTopFor maps that energy to a height, and layoutFor derives
 * visibility, label heights and kJ/mol strings from those heights. Table::load reads the file in a
 * fixed order: for each element a symbol and five energies, then every element's box values.
 */
#include "atomic/orbitals/model/orbenergymodel.h"
#include "core/fieldfile.h"
#include "core/numtext.h"
#include <cmath>

namespace zv::atomic::orbnrg {

namespace {
// Indexed from 1; boxes 3–5 share subshell 3 (2p) and boxes 7–9 share subshell 5 (3p).
constexpr int kBoxSubshell[kBoxes + 1] = {0, 1, 2, 3, 3, 3, 4, 5, 5, 5};
constexpr int kBoxLeft[kBoxes + 1] = {0, 840, 840, 1560, 2160, 2760, 840, 1560, 2160, 2760};
constexpr int kLabelBox[kSubshells + 1] = {0, 1, 2, 3, 6, 7};
constexpr const char* kNames[kSubshells + 1] = {"", "1s", "2s", "2p", "3s", "3p"};
constexpr double kHartreeToKJ = 2625.5;
} // namespace

Table Table::load() {
    Table t;
    FieldFile f = FieldFile::openData(QStringLiteral("dtxt\\orbnrg.dt"));
    for (int z = 1; z <= kElements; ++z) {
        t.symbol[z] = f.readText();
        for (int s = 1; s <= kSubshells; ++s) t.energy[z][s] = f.readSingle();
    }
    for (int z = 1; z <= kElements; ++z)
        for (int k = 1; k <= kBoxes; ++k) t.boxes[z][k] = f.readInteger();
    f.close();
    return t;
}

int subshellOfBox(int k) { return k >= 1 && k <= kBoxes ? kBoxSubshell[k] : 0; }
int boxLeft(int k) { return k >= 1 && k <= kBoxes ? kBoxLeft[k] : 0; }
QString subshellName(int s) { return s >= 1 && s <= kSubshells ? QString::fromLatin1(kNames[s]) : QString(); }
int labelBox(int s) { return s >= 1 && s <= kSubshells ? kLabelBox[s] : 0; }

// E = −0.5 gives 2000 + 600 = 2600 twips.
float boxTopFor(float energy) { return 2000.0f + 1200.0f * (-energy); }

// Rounds down, so −0.5 hartree gives −1312.75, which becomes −1313.
double kilojoules(float energy) { return std::floor(double(energy) * kHartreeToKJ); }

Layout layoutFor(const Table& t, int z) {
    Layout L;
    if (z < 1 || z > kElements) return L;
    for (int k = 1; k <= kBoxes; ++k) {
        L.boxTop[k] = boxTopFor(t.energy[z][subshellOfBox(k)]);
        // Unoccupied subshells (top 2000) and levels far below the panel stay hidden.
        L.boxVisible[k] = !(L.boxTop[k] < 2001.0f || L.boxTop[k] > 5999.0f);
    }
    if (z == 13) L.boxVisible[3] = L.boxVisible[4] = L.boxVisible[5] = false;
    for (int s = 1; s <= kSubshells; ++s) {
        const float e = t.energy[z][s];
        // Turned into panel coordinates: a box at 2600 puts its label at 1030.
        L.labelTop[s] = L.boxTop[labelBox(s)] + 430.0f - 2000.0f;
        L.labelVisible[s] = !(e == 0.0f || L.labelTop[s] > 3900.0f);
        const QString head = subshellName(s) + QLatin1Char(':');
        // 1s always shows a number, even at 0; any other subshell shows one only when its energy
        // is negative, and "unoccupied" otherwise.
        if (s == 1 || e < 0.0f) {
            const double v = kilojoules(e);
            L.energyText[s] = head + (std::isfinite(v) ? zv::numText(v) : QStringLiteral(" 0")) + QStringLiteral(" kJ/mol");
        } else {
            L.energyText[s] = head + QStringLiteral(" unoccupied");
        }
    }
    return L;
}

} // namespace zv::atomic::orbnrg
