#pragma once
// Visible spectra of five aqua ions, 400 to 800 nm. Each file holds the absorbances of
// a 0.1 M solution in a 1 cm cell at 201 wavelengths (every 2 nm); by Beer's law the
// absorbance at another concentration is the stored one times c / 0.1.
#include <QString>
#include <array>
#include <vector>

namespace zv::bonding {

struct SpectrumIon {
    const char* option;  // option button name
    const char* legend;  // the ion as the legend names it
    const char* file;    // its absorbance spectrum
    int r, g, b;         // colour of its curve and of its name in the legend
    const char* name;    // the ion in words, for a note about its curve
};

namespace spectrum {

constexpr int kPoints = 201;             // 400, 402, ... 800 nm
constexpr int kSlots = 211;              // the window's array; the last ten are never used
constexpr double kStoredMolarity = 0.1;  // mol/L of the stored spectra

using Absorbances = std::array<double, kSlots>;

const std::array<SpectrumIon, 5>& ions();
const SpectrumIon* ion(const QString& option);

// Reads the 201 absorbances of a spectrum file into slots 0 to 200 (the rest are 0).
// Throws DataError naming the file and the item when the file is missing, short or
// holds an item that is not a finite number.
Absorbances read(const QString& file);

double wavelength(int k);              // nm of slot k: 400 + 2k
double concentration(int scrollValue); // mol/L: the scroll value / 1000
QString concentrationText(int scrollValue);  // "0.1 M", "0.125 M", "0 M"

struct Point { double x, y; };
// The curve of "Get Spectrum": points (i, A(i) * c / 0.1) for i = 0 to 200, joined in order.
std::vector<Point> curve(const Absorbances& a, int scrollValue);

// The highest absorbance of a curve (0 for none).
double peak(const std::vector<Point>& curve);
// Whether a curve whose highest absorbance is `peak` rises too little off the axis to be
// told from it, on a plot where one pixel row spans `absorbancePerPixel`: less than three
// rows, the height of the axis's own ticks and less.
bool tooFlatToSee(double peak, double absorbancePerPixel);
// What the window says of such a curve, so that a spectrum that seems missing is explained:
// "Manganese(II) at 0.1 M absorbs at most 0.0033: too little to show." (the
// peak to four decimals).
QString flatCurveNote(const SpectrumIon& ion, int scrollValue, double peak);

struct Tick { double x1, y1, x2, y2; };
// The axis ticks "Clear Plot" draws: one every 50 nm along the bottom, one every 0.2
// absorbance units along the left edge.
std::vector<Tick> ticks();

// Pointer readout over the plot (x in slots, y in absorbance units).
QString wavelengthText(double x);   // whole nm, rounded down
QString absorbanceText(double y);   // five characters, or four and the exponent: "1.23E-05"

} // namespace spectrum
} // namespace zv::bonding
