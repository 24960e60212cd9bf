#pragma once
// Axis ranges chosen from the data, tick values and tick-label texts. No drawing here.
#include "plotter/model/plotdata.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace quindo {

struct Extremes {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// Smallest and largest x and y of points 1..n; point 1 is read also when n is 0.
Extremes dataExtremes(const Column& x, const Column& y, int n);

// The tick the ladder gives a data range, compared in single precision; nullopt
// when no row of the ladder holds the range.
std::optional<double> ladderTick(float range);

struct AutoAxes {
    // x-min, x-max, y-min, y-max, x-tick, y-tick as plain number texts.
    std::array<QString, 6> box;
    // "(value)" for the data's own x-min, x-max, y-min, y-max.
    std::array<QString, 4> extreme;
};

AutoAxes autoAxes(const Column& x, const Column& y, int n);
// The four "(value)" texts alone (Auto Axes switched off).
std::array<QString, 4> extremeTexts(const Extremes& e);

// Tick values lo, lo + tick, ... up to hi. A tick that overshoots hi by rounding alone
// still counts (and is set to hi). No ticks for a tick that is not positive.
struct Ticks {
    std::vector<double> values;
    bool tooMany = false;   // more than maxTicks would be needed: values stays empty
};
inline constexpr int kMaxTicks = 1000;
Ticks tickValues(double lo, double hi, double tick, int maxTicks = kMaxTicks);

// The label rule of one axis for one drawing. `precision` is the axis's label
// precision: -1 (automatic) becomes 2, 3 or 4 here and the caller keeps the new value.
class TickLabeler {
public:
    TickLabeler(double lo, double hi, int& precision);
    QString label(double t) const;
    const QString& ref() const { return m_ref; }
    int width() const { return m_width; }     // P' of this drawing
    int refDecimals() const { return m_decimals; }

private:
    QString m_ref;
    int m_width = 0;
    int m_decimals = 0;
};

// The labels of every tick of an axis. With `automatic` set (the precision was not
// chosen by the user), the cut labels stand only where each reads its tick's value (to a
// millionth of the tick or of the spacing, the noise of single-precision limits) and no two
// read alike; else every tick is written in as many places as the most any tick needs
// (11.5, 12.5, ...; 0.10, 0.35, 0.60, 0.85), or, from ten million on and where more than
// ten places would be needed, as its number text (1E+07, 1E-12).
std::vector<QString> axisLabels(double lo, double hi, double tick, const std::vector<double>& ticks,
                                int& precision, bool automatic);

// The trimmed number text: the signed-blank text of a double without its leading blank.
QString trimmedText(double v);

} // namespace quindo
