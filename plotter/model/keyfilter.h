#pragma once
// The number-entry key filter of the cell editor and the axis-range boxes. It only
// counts what was typed since its last reset; it knows nothing of the caret or of the
// text already in the box.
#include <vector>

namespace quindo {

class KeyFilter {
public:
    // Character codes the filter knows.
    static constexpr int kEnter = 13, kBackspace = 8, kMinus = 45, kPoint = 46, kBigE = 69, kSmallE = 101;

    // Passes the key code through the filter; returns it unchanged, or 0 when the key
    // is swallowed.
    int filter(int key);
    void reset();

    int typedCount() const { return m_count; }
    bool pointTyped() const { return m_point; }
    bool exponentTyped() const { return m_exponent; }

private:
    void append(int key);
    int last() const { return m_count > 0 ? m_keys[m_count - 1] : 0; }

    std::vector<int> m_keys;
    int m_count = 0;
    bool m_point = false;
    bool m_exponent = false;
};

} // namespace quindo
