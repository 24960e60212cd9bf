#pragma once
// Values held in single precision. A double that is finite may still be too large for
// a float: 1e39 passes a finiteness check as a double and becomes infinity once it is
// stored, so a value that ends up in a float is checked at that precision.
#include <cmath>
#include <limits>

namespace zv {

// True when v is finite and stays finite when stored as a float (|v| up to the largest
// single-precision value). Values too small for a float still pass: they read as 0.
inline bool finiteAsSingle(double v) {
    return std::isfinite(v) && std::fabs(v) <= double(std::numeric_limits<float>::max());
}

} // namespace zv
