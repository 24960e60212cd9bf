#pragma once
// The light wave that the photoelectric and spectrum windows draw: a table of one
// sine period over 200 entries, lifted by 1 so that it runs from 0 to 2, read at
// indices scaled by the wavelength so that one plot unit stands for 4 nm.
#include <array>

namespace zv::atomic {

using WaveTable = std::array<float, 801>;

// waveTable(i) = sin(i * 3.1415926 / 100) + 1, i = 0 to 800, in single precision.
WaveTable makeWaveTable();

// Index into the table for plot unit i of a wave of `wavelengthNm`:
// 800 * i / wavelength, to the nearest whole number with halves to even,
// kept within the table.
int waveIndex(int i, double wavelengthNm);

} // namespace zv::atomic
