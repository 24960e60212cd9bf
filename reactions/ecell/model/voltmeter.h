#pragma once
// The volt meter of the cell drawing (ZVpicts/ecell/cell.bmp, 278 x 240 pixels): a round
// dial with seven marks, and a needle that the window draws over it for the cell's
// voltage. The drawing's generator and the window both take the dial from here, so that
// the needle turns about the drawn pivot and points at the drawn marks. Pixels of the
// drawing, y downwards; angles in degrees counter-clockwise from the right.
#include <algorithm>
#include <cmath>

namespace zv::reactions::voltmeter {

constexpr double centreX = 165, centreY = 44, radius = 22;       // the dial
constexpr double markInner = 17, markOuter = 20;                 // the marks, from the centre
constexpr double pivotX = 165, pivotY = 50, needleLength = 18;   // the needle
// A centre-zero meter: upright at 0 V, one mark (20 degrees) a volt, 3 V at the end marks.
constexpr double uprightDegrees = 90, degreesPerVolt = 20, fullScaleVolts = 3;
constexpr int marks = 7;
inline double markDegrees(int i) { return uprightDegrees + fullScaleVolts * degreesPerVolt - i * degreesPerVolt; }

// The needle's angle for a voltage: right for a positive one, left for a negative one,
// and resting against the end mark beyond full scale.
inline double needleDegrees(double volts) {
    if (!std::isfinite(volts)) volts = 0;
    return uprightDegrees - std::clamp(volts, -fullScaleVolts, fullScaleVolts) * degreesPerVolt;
}
struct Point { double x, y; };
inline Point needleTip(double volts) {
    const double a = needleDegrees(volts) * 3.14159265358979 / 180;
    return {pivotX + needleLength * std::cos(a), pivotY - needleLength * std::sin(a)};
}

} // namespace zv::reactions::voltmeter
