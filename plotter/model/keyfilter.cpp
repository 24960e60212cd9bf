#include "plotter/model/keyfilter.h"

namespace quindo {

void KeyFilter::reset() {
    m_count = 0;
    m_point = false;
    m_exponent = false;
}

void KeyFilter::append(int key) {
    if (static_cast<int>(m_keys.size()) <= m_count) m_keys.resize(m_count + 1);
    m_keys[m_count++] = key;
}

int KeyFilter::filter(int key) {
    if (key >= '0' && key <= '9') {
        append(key);
        return key;
    }
    switch (key) {
    case kEnter:
        m_count = 0;  // the flags stay as they are
        return 0;
    case kBigE:
    case kSmallE:
        if (m_exponent) return 0;
        m_exponent = true;
        append(key);
        return key;
    case kPoint:
        if (m_point) return 0;
        m_point = true;
        append(key);
        return key;
    case kMinus:
        if (m_count == 0 || last() == kBigE || last() == kSmallE) {
            append(key);
            return key;
        }
        return 0;
    case kBackspace:
        if (m_count < 1) return key;
        if (last() == kPoint) m_point = false;
        else if (last() == kBigE || last() == kSmallE) m_exponent = false;
        --m_count;
        return key;
    default:
        return 0;
    }
}

} // namespace quindo
