#pragma once
#include <QColor>

namespace zv {
// The 16-colour palette, colour n from 0 to 15 (out-of-range n gives black).
QColor paletteColor(int n);

// WCAG 2 relative luminance of a colour: each sRGB channel made linear, weighted 0.2126
// red, 0.7152 green, 0.0722 blue; 0 for black, 1 for white.
double relativeLuminance(const QColor& c);
// WCAG 2 contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with the lighter one's
// luminance on top: from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);

// The light grey of window backgrounds and of boxes that take no input.
inline const QColor kLightGrey(192, 192, 192);

// Blue words on the light grey: the palette's blue (4.7:1 there) made darker, to read at
// 6.3:1, a margin over the 4.5:1 a text needs for faces whose smoothed strokes come out lighter.
inline const QColor kBlueOnGrey(0, 0, 200);

// The chosen row of a list, and the program's highlight (an open menu title, the menu item
// under the pointer): a blue on which white words read at 6.6:1.
inline const QColor kChosenRow(31, 95, 153);
} // namespace zv
