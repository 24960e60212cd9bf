#pragma once
// Shortening a number text for display, shared by the titration window and the
// electrolysis window of the reactions topic.
#include <QString>

namespace zv::equilibrium {

// Keeps a number text up to and including the first digit after its point (digits cut,
// not rounded: " 4.744727" -> " 4.7"), or, for an exponent text, its first four and last
// four characters (" 1.234567E-05" -> " 1.2E-05"); an exponent text of 8 characters or
// fewer comes back whole (" 1E-05"), as do texts without a point (" 7").
QString cut(const QString& text);

} // namespace zv::equilibrium
