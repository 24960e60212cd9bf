#pragma once
// Dimensional analysis: a chain of up to nine conversion factors, multiplied out, with
// the units that do not cancel. Units are compared by name only.
#include <QString>
#include <array>
#include <vector>

namespace zv::drills {

constexpr int kUnitCount = 11;
const std::array<const char*, kUnitCount>& unitNames();  // "g", "cm", "mm", ...

struct Factor {
    int index;              // k
    float numerator;        // value over the line
    float denominator;      // value under it
    std::array<int, kUnitCount> exponents;  // of each unit; cm^3 is "cm" with 3
    const char* top;        // picture text over the line (markup: "_2" subscript, "^3" superscript)
    const char* bottom;     // under it; empty for a starting quantity
};

// Every factor: 1-12 length and mass, 20-27 molarity and molecular weight, 40-47 density
// and volume, 60-69 the quizzes' starting quantities.
const std::vector<Factor>& factors();
const Factor* factor(int k);

constexpr int kMaxChain = 9;

struct ChainResult {
    bool ok = true;       // false: the chain leaves single precision's normal range
    float value = 0;      // N / D
    QString answer;       // plain text of the value ("5E+12")
    std::array<float, kUnitCount> unitSums{};
    QString top, bottom;  // unit texts: "g^ 1mol^ 1", "kg^ 1"
};
ChainResult evaluateChain(const std::vector<int>& chain);

// Whether appending k keeps every partial product and the value within single precision.
bool canAppend(const std::vector<int>& chain, int k);

} // namespace zv::drills
