#pragma once
// Property plots of the periodic table window: a property against atomic number for all
// elements, against period for one group, against group for one period. The model gives
// each plot's axis texts, scale and the lines, or the series of marked points, to draw; the
// window draws them.
#include "shell/periodic/table/model/tablemodel.h"
#include <QString>
#include <optional>
#include <vector>

namespace zv::periodic {

// The items of "Atomic Number Graphs", in menu order.
enum class AtomicItem { Atwgt, Density, MeltPoint, boilpoint, Ea, electroneg, IE, covradii, ionicradii, isotopes };

// Tick steps: up the vertical axis and along the horizontal one (the ticks themselves are
// the plot kit's, all of one length).
struct Ticks {
    double yStep, xStep;
};

struct AtomicSetup {
    QString title, minLabel, maxLabel;
    double yMax = 0;
    std::optional<Ticks> ticks;
};
AtomicSetup atomicSetup(AtomicItem item);

// A plot of one group against period, or of one period against group. `code` tells plots
// of the same property and kind apart: a plot with the last code does not clear the area.
struct SliceSetup {
    int code = 0;
    double yMax = 0;
    QString minLabel, maxLabel, title;
    std::optional<Ticks> ticks;   // drawn with the horizontal ticks up to 18
};
// The property Indexes of the two slice menus, in menu order; each names its property as
// its plots title it.
const std::vector<int>& sliceIndexes();
// Property Index of the menus (1..8 and 11); nothing for any other Index.
std::optional<SliceSetup> periodPlotSetup(int index);   // against period ("Graph Group vs ...")
std::optional<SliceSetup> groupPlotSetup(int index);    // against group ("Graph Period vs ...")

// Property values, entry k for element k (1..105), entries 0 and 106..110 zero. Density
// is the leading number of its text, so "-10" stays the mark of a missing value. The plots
// hold a value only for an element the table shows (1 to 105) that its table does not mark
// -10: the zeros no table item fills are no values, and nothing is drawn for them.
std::vector<float> atomicValues(const ElementData& d, AtomicItem item);
std::vector<float> sliceValues(const ElementData& d, int index);

struct Segment {
    double x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};
struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
};

// A number of the horizontal axis, shown centred under the value x.
struct AxisNumber {
    double x;
    QString text;
    bool operator==(const AxisNumber&) const = default;
};

struct PlotDrawing {
    // Values at the inner left, top, right and bottom edges of the plot area.
    double left = 0, top = 1, right = 1, bottom = 0;
    QString yTitle, xTitle, Label24, Label25, Label23, Label10;
    // The values the end numbers name, where each stands: Label24 and Label25 under the
    // horizontal axis at the atomic numbers they read, Label23 and Label10 beside the
    // vertical axis at the leading numbers of their texts (the atomic weight's "265" stands
    // below the plot's top of 270).
    double Label24At = 0, Label25At = 0, Label23At = 0, Label10At = 0;
    // The period and group plots number their horizontal axis under the points
    // themselves (Label24 stays empty for them).
    std::vector<AxisNumber> xNumbers;
    // The lines joining each value to the next along the plot's order where both are held.
    std::vector<Segment> lines;
    // The values that no line reaches, their neighbours on the line both without one
    // (hydrogen's electronegativity, helium having none; samarium's and gadolinium's, two
    // apart with none between), or on a plot against period the one value of its group
    // (xenon's ionic radius): each drawn as a point of its own, the kit's mark, however near
    // another lone value stands.
    std::vector<Point> lonePoints;
    // The points of a plot against period, in order of period, where the group has two or
    // more: a series, a line through them with each point marked.
    std::vector<Point> points;
    bool refused = false;         // nothing drawn: "Sorry, no graph available"
    bool noCorrelation = false;   // drawn, then the note on the lanthanides and actinides
};

PlotDrawing plotVsAtomicNumber(const std::vector<float>& values, const AtomicSetup& setup);
PlotDrawing plotVsPeriod(const std::vector<float>& values, const ElementData& d, int group, const SliceSetup& setup);
PlotDrawing plotVsGroup(const std::vector<float>& values, const ElementData& d, int period, const SliceSetup& setup);

// Where the ticks stand: up the vertical axis from y = 1 up to yMax, along the horizontal
// one from x = 1 up to tickXLimit, each step taken as the nearest whole number (halves to
// even).
struct TickPlaces {
    std::vector<double> up, across;
};
TickPlaces tickPlaces(const Ticks& t, double yMax, double tickXLimit);

// What lasts between plots: the code of the last period or group plot, and the last
// position of the horizontal ticks, which only the plots with ticks of their own set.
struct PlotMemory {
    std::optional<int> lastPlotCode;
    double tickXLimit = 0;
    // Starts a period or group plot with `code`: true when the area must be cleared first.
    bool beginSlicePlot(int code);
};

} // namespace zv::periodic
