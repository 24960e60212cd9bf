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

// Every factor: 1-12 length and mass, 20-27 molarity and molecular weight (molar masses
// from the element table's atomic weights, to the hundredth the texts show), 40-47
// density and volume, 60-69 the quizzes' starting quantities.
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

// The chain the student builds, slot 1 first, with its result worked out once at every
// change (the window shows the answer and the unit texts from the same evaluation).
class FactorChain {
public:
    enum class Append { Added, Full, OutOfRange };
    // Appends factor k: Full when nine slots are taken, OutOfRange when k is no factor or
    // would take the value beyond single precision; the chain changes only when Added.
    Append append(int k);
    // Takes out slot `slot` (1 to size()); the later factors move up one slot.
    void remove(int slot);
    // A quiz's start: the chain holds only k.
    void startWith(int k);
    void clear();

    int size() const { return static_cast<int>(m_factors.size()); }
    bool empty() const { return m_factors.empty(); }
    // The factor in slot 1 to size(); 0 for an empty slot.
    int at(int slot) const;
    const std::vector<int>& factors() const { return m_factors; }
    const ChainResult& result() const { return m_result; }

private:
    void evaluate() { m_result = evaluateChain(m_factors); }
    std::vector<int> m_factors;
    ChainResult m_result = evaluateChain({});
};

} // namespace zv::drills
