#pragma once
// The energy axis at the left of the orbital diagrams (electron configurations, quantum
// numbers, orbital shapes): a 3-pixel shaft from (1080, bottom) up to (1080, 480) twips,
// a 2-pixel arrow head, and the word "Energy" (12 points bold, narrower where the room asks)
// beside it.
#include "platform/kit.h"

namespace zv::atomic {

struct EnergyAxis {
    kit::LineShape *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr;
    Label* Label20 = nullptr;
};
EnergyAxis makeEnergyAxis(QWidget* client, double bottom);

// A subshell's name beside its boxes: the label's object name, its text and its place in twips.
struct NameLabel { const char* name; const char* text; int left, top; };

} // namespace zv::atomic
