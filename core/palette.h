#pragma once
#include <QColor>

namespace zv {
// The 16-colour palette, colour n from 0 to 15 (out-of-range n gives black).
QColor qbColor(int n);

// The light grey of window backgrounds and of boxes that take no input.
inline const QColor kLightGrey(192, 192, 192);
} // namespace zv
