#pragma once
#include <QColor>

namespace zv {
// The 16-colour palette, colour n from 0 to 15 (out-of-range n gives black).
QColor qbColor(int n);
} // namespace zv
