/*
 * Fixed table for the orbital-shapes window, indexed by box 1 to 23: orbital name, picture file
 * and designed place. Several boxes reuse another's picture, with pz using the py one and dxz and
 * dyz the dxy one. They tell apart only by the axis letters from horizontalAxis and verticalAxis,
 * which are keyed on the same box numbers. Indices outside 1..23 give empty text or 0.
 */
#include "atomic/orbitals/model/orbviewmodel.h"

namespace zv::atomic::orbshape {

namespace {
struct Box { const char* orbital; const char* picture; int left, top; };
constexpr Box kBoxTable[kBoxes + 1] = {
    {"", "", 0, 0},
    {"1s", "1s.orb", 1560, 2985},           {"2s", "2s.orb", 1560, 2160},
    {"2px", "2px.orb", 2040, 2160},         {"2py", "2py.orb", 2400, 2160},
    {"2pz", "2py.orb", 2745, 2160},         {"3s", "3s.orb", 1575, 1440},
    {"3px", "3px.orb", 2040, 1440},         {"3py", "3py.orb", 2400, 1440},
    {"3pz", "3py.orb", 2760, 1440},         {"4s", "4s.orb", 1545, 720},
    {"3dxy", "3dxy.orb", 3435, 1440},       {"3dxz", "3dxy.orb", 3765, 1440},
    {"3dyz", "3dxy.orb", 4110, 1440},       {"3dx2-y2", "3dx2-y2.orb", 4455, 1440},
    {"3dz2", "3dz2.orb", 4800, 1440},       {"4px", "4px.orb", 2040, 720},
    {"4py", "4py.orb", 2400, 720},          {"4pz", "4py.orb", 2760, 720},
    {"4dxy", "4dxy.orb", 3435, 720},        {"4dxz", "4dxy.orb", 3765, 720},
    {"4dyz", "4dxy.orb", 4110, 720},        {"4dx2-y2", "4dx2-y2.orb", 4455, 720},
    {"4dz2", "4dz2.orb", 4800, 720},
};
bool inRange(int k) { return k >= 1 && k <= kBoxes; }
} // namespace

QString orbitalName(int k) { return inRange(k) ? QString::fromLatin1(kBoxTable[k].orbital) : QString(); }
QString pictureName(int k) { return inRange(k) ? QString::fromLatin1(kBoxTable[k].picture) : QString(); }
int boxLeft(int k) { return inRange(k) ? kBoxTable[k].left : 0; }
int boxTop(int k) { return inRange(k) ? kBoxTable[k].top : 0; }

QString horizontalAxis(int k) {
    // Boxes 13 and 21 are 3dyz and 4dyz, the only ones drawn with y across.
    return (k == 13 || k == 21) ? QStringLiteral("y") : QStringLiteral("x");
}

QString verticalAxis(int k) {
    switch (k) {
    // These are the pz (5, 9, 18), dxz and dyz (12, 13, 20, 21) and dz2 (15, 23) boxes.
    case 5: case 9: case 12: case 13: case 15: case 18: case 20: case 21: case 23: return QStringLiteral("z");
    default: return QStringLiteral("y");
    }
}

} // namespace zv::atomic::orbshape
