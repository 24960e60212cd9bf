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

// Fits the points from the first with x >= lo to the last with x <= hi (every point
// between them takes part). No value (nullopt) when those points hold fewer than two
// distinct x, when no point lies in the range, or when the line would leave the
// single-precision range.
std::optional<Fit> leastSquares(const Column& x, const Column& y, int n, double lo, double hi);

QString fitText(float slope, float intercept, float correlation);
// The result line when y does not vary, so that no correlation coefficient exists.
QString fitTextWithoutCorrelation(float slope, float intercept);

// The part of the line y = slope * x + intercept over lo..hi in x that lies inside
// yMin..yMax; nullopt when none of it does.
struct Segment { double x1, y1, x2, y2; };
std::optional<Segment> clipFitLine(double slope, double intercept, double xMin, double xMax, double yMin,
                                   double yMax);

} // namespace quindo
