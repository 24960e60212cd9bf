#pragma once
// The least-squares line through the points of the graph's x range.
#include "plotter/model/plotdata.h"
#include <QString>
#include <optional>

namespace quindo {

struct Fit {
    float slope = 0, intercept = 0;
    // |r| of the points, whatever the size of the slope; none (and 0) when y does not vary.
    float correlation = 0;
    bool hasCorrelation = true;
    int first = 0, last = 0;   // points first..last took part
    QString text;              // the result line printed under the graph
};

// Why a fit has no line.
enum class FitFault {
    None,
    TooFewPoints,   // fewer than two points in all
    FewInRange,     // the x range holds fewer than two points
    SameX,          // the points of the x range share one x
    TooLarge,       // the slope or the intercept lies beyond single precision
};

struct FitOutcome {
    std::optional<Fit> fit;
    FitFault fault = FitFault::None;
};

// Fits the points from the first with x >= lo to the last with x <= hi (every point
// between them takes part). The slope and intercept are stored in single precision; no
// line, with the reason, when there are fewer than two points, when fewer than two of them
// lie in the x range, when those of the range share one x, or when the line leaves single
// precision.
FitOutcome leastSquares(const Column& x, const Column& y, int n, double lo, double hi);
// The fit of the points of the grid as gridToArrays() last read them.
FitOutcome leastSquares(const PlotData& data, double lo, double hi);

// The result line: slope and intercept as single-precision number texts (up to seven
// significant digits), then the first 6 characters of |r|'s text, its exponent kept.
QString fitText(float slope, float intercept, float correlation);
// The result line when y does not vary, so that no correlation coefficient exists.
QString fitTextWithoutCorrelation(float slope, float intercept);

// The part of the line y = slope * x + intercept over lo..hi in x that lies inside
// yMin..yMax; nullopt when none of it does.
struct Segment { double x1, y1, x2, y2; };
std::optional<Segment> clipFitLine(double slope, double intercept, double xMin, double xMax, double yMin,
                                   double yMax);

} // namespace quindo
