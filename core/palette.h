#pragma once
#include <QColor>

namespace zv {
// The 16-colour palette, colour n from 0 to 15 (out-of-range n gives black).
QColor qbColor(int n);

// The light grey of window backgrounds and of boxes that take no input.
inline const QColor kLightGrey(192, 192, 192);

// The chosen row of a list: a blue on which white words read at 6.6:1.
inline const QColor kChosenRow(31, 95, 153);
} // namespace zv
