/*
 * Holds the fixed data and the random choices behind a hydrogen absorption and emission run.
 * Heights and wavelength strings are looked up by level, and orbital slots (10 × level plus a
 * position in the level) carry a name and an l. excitedSlot picks the p orbital an electron is
 * lifted to. fall then draws a lower level and a new slot through lowerLevel and slotAfterFall,
 * keeping only a jump that changes l by one. Every random number comes from the caller's Draw, so
 * the same sequence of numbers replays the same run.
 */
#include "atomic/orbitals/model/haamodel.h"
#include <cmath>
#include <cstdlib>

namespace zv::atomic::haa {

namespace {
// Indexed by level, so entry 0 is unused padding.
constexpr int kHeights[kLevels + 1] = {0, 3000, 1800, 1200, 1080, 960, 915};
const char* const kIncident[kLevels + 1] = {"", "", "121.6 nm", "102.6 nm", "97.3 nm", "95.0 nm", "93.8 nm"};
// [upper][lower]
const char* const kEmitted[kLevels + 1][kLevels + 1] = {
    {}, {},
    {"", "121.6"},
    {"", "102.6", "656.3"},
    {"", "97.3", "486.1", "1875"},
    {"", "95.0", "434.0", "1282", "4052"},
    {"", "93.8", "410.2", "1094", "2624", "7459"},
};
// slot / 10 is the level; l feeds the single-photon selection rule in fall.
struct Slot { int slot; const char* name; int l; };
constexpr Slot kSlots[] = {
    {10, "1s", 0},      {20, "2s", 0},   {21, "2px", 1}, {22, "2py", 1}, {30, "3dx2-y2", 2}, {31, "3dxy", 2},
    {32, "3px", 1},     {33, "3py", 1},  {34, "3s", 0},  {43, "4px", 1}, {44, "4py", 1},
};
// Linear search; an unlisted slot gives nullptr, which the lookups below turn into empty text or l
// = 0.
const Slot* find(int slot) {
    for (const Slot& s : kSlots)
        if (s.slot == slot) return &s;
    return nullptr;
}
bool levelOk(int n) { return n >= 0 && n <= kLevels; }
} // namespace

int levelHeight(int n) { return levelOk(n) ? kHeights[n] : 0; }
QString incidentText(int n) { return levelOk(n) ? QString::fromLatin1(kIncident[n]) : QString(); }
QString emissionWavelength(int upper, int lower) {
    if (!levelOk(upper) || !levelOk(lower)) return QString();
    // Rows 0 and 1, and every column past a row's listed strings, are null pointers from aggregate
    // initialisation, so for example (2, 5) gives an empty string.
    const char* t = kEmitted[upper][lower];
    return t ? QString::fromLatin1(t) : QString();
}
QString orbitalName(int slot) { const Slot* s = find(slot); return s ? QString::fromLatin1(s->name) : QString(); }
QString orbitalFileName(int slot) { const Slot* s = find(slot); return s ? orbitalName(slot) + ".orb" : QString(); }
QString orbitalTitle(int slot) {
    const Slot* s = find(slot);
    return s ? QStringLiteral("Hydrogen Atom: ") + orbitalName(slot) : QString();
}
int orbitalL(int slot) { const Slot* s = find(slot); return s ? s->l : 0; }

int excitedSlot(int level, const Draw& u) {
    if (level < 2 || level > 4) return 0;
    for (int tries = 0; tries < 100000; ++tries) {
        // Worked for level 2: u below 0.1 gives 20 (2s, l = 0, drawn again), u from 0.1 to 0.6
        // gives 21 (px), and u from 0.6 to 1 gives 22 (py), hence px with probability 0.5 / 0.9 =
        // 5/9.
        const int slot = 10 * level + int(std::floor(double(u()) * level + 0.8));
        if (orbitalL(slot) == 1) return slot;
    }
    return 10 * level + level - 1;  // a broken random source: take the px orbital
}

int lowerLevel(int level, float u) {
    // Level 4, u = 0.5: x = 2.5, so level 2; the clamps keep u at 0 or near 1 inside 1 .. level −
    // 1.
    const float x = u * float(level - 1) + 1.0f;
    int lower = int(std::floor(x));
    if (lower < 1) lower = 1;
    if (lower > level - 1) lower = level - 1;
    return lower;
}

int slotAfterFall(int lower, float r, int leavingL) {
    switch (lower) {
    // At level 3 only 3dxy, 3dx2-y2 and 3s can be reached; leaving a p orbital for level 2 always
    // lands in 2s, and any other lower level is 1s.
    case 3: return double(r) > 0.66 ? 31 : (double(r) > 0.33 ? 30 : 34);
    case 2: return leavingL == 1 ? 20 : (double(r) > 0.5 ? 21 : 22);
    default: return 10;
    }
}

bool singlePhotonAllowed(int fromL, int toL) { return std::abs(fromL - toL) == 1; }

namespace {
// The first allowed single-photon jump from `level`, trying one r from each band of
// slotAfterFall (its thresholds are 0.33, 0.5 and 0.66); false when there is none.
bool firstAllowedFall(int level, int fromL, Fall& found) {
    // Tries lower levels from the highest down; the four r values fall one in each band of
    // slotAfterFall. From 3px (l = 1), level 2 gives slot 20 at once, so the result is {2, 20, 1}.
    for (int lower = level - 1; lower >= 1; --lower)
        for (float r : {0.1f, 0.4f, 0.6f, 0.9f}) {
            const int slot = slotAfterFall(lower, r, fromL);
            if (singlePhotonAllowed(fromL, orbitalL(slot))) {
                found = {lower, slot, 1};
                return true;
            }
        }
    return false;
}
} // namespace

Fall fall(int level, int leavingSlot, const Draw& u) {
    const int fromL = orbitalL(leavingSlot);
    Fall allowed;
    // Computed before drawing, so that even a random source that never produces an allowed jump
    // still ends on one.
    const bool anyAllowed = firstAllowedFall(level, fromL, allowed);
    for (int tries = 0; tries < 100000; ++tries) {
        const int lower = lowerLevel(level, u());
        const int slot = slotAfterFall(lower, u(), fromL);
        if (singlePhotonAllowed(fromL, orbitalL(slot))) return {lower, slot, 1};
        // From 2s the only target is 1s (l 0 to 0), there is no allowed jump, and the first draw
        // is taken as a two-photon decay, {1, 10, 2}.
        if (!anyAllowed) return {lower, slot, 2};
    }
    return anyAllowed ? allowed : Fall{1, 10, 2};  // a broken random source
}

} // namespace zv::atomic::haa
