#include "core/palette.h"

namespace zv {
QColor qbColor(int n) {
    static const int rgb[16][3] = {{0, 0, 0},     {0, 0, 128},   {0, 128, 0},     {0, 128, 128},
                                   {128, 0, 0},   {128, 0, 128}, {128, 128, 0},   {192, 192, 192},
                                   {128, 128, 128}, {0, 0, 255}, {0, 255, 0},     {0, 255, 255},
                                   {255, 0, 0},   {255, 0, 255}, {255, 255, 0},   {255, 255, 255}};
    if (n < 0 || n > 15) n = 0;
    return QColor(rgb[n][0], rgb[n][1], rgb[n][2]);
}
} // namespace zv
