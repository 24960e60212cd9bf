#pragma once
// The orbital-shapes window's model: the 23 orbital boxes 1s to 4d, the picture each
// shows and the letters of its two axes. No widgets.
#include <QString>

namespace zv::atomic::orbshape {

constexpr int kBoxes = 23;

QString orbitalName(int k);    // "2pz"
QString pictureName(int k);    // "2py.orb" (pz, dxz and dyz use the py or dxy picture)
QString horizontalAxis(int k); // "x" or "y"
QString verticalAxis(int k);   // "y" or "z"
int boxLeft(int k);
int boxTop(int k);

// Where the axes of the display cross, in the display's own units (1905 across, 1620 down).
constexpr double kAxisX = 930;
constexpr double kAxisY = 780;
constexpr double kDisplayWidth = 1905;
constexpr double kDisplayHeight = 1620;

} // namespace zv::atomic::orbshape
