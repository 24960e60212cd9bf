#pragma once
// What a student sees on every plot, checked on the window as it is painted, the plots found
// from the window itself (no list of plots): a picture box is a plot when it says so
// (PictureBox::drawsPlot: built with kit::plotArea, drawing the kit's marks or ticks, or
// numbered along an axis by placeUnder, placeBeside, placeNumberWithUnit or an AxisLabel),
// or when a number stands just outside its frame. Numbers beside a drawing of a graduated
// tube (a burette: two walls down the box and evenly spaced strokes in from one), each level
// with a graduation, are the scale of that instrument, and make no plot of it. On every plot:
// - its frame reads on all four sides, at 3:1 against the plot inside and against what lies
//   outside; so does the frame of every white drawing panel;
// - every number registered with it reads the value it is placed at, to its last digit,
//   stands within 1.5 px of where it draws the value, and
//   no number stands just outside its frame unregistered (a plot no test would measure);
// - every kit tick lies inside it, drawn from the frame inward, and no other short stroke
//   stands off the frame as a tick would (and, checked apart, numberTickFaults: every
//   number of an axis stands at a tick);
// - every kit mark shows solid in its colour, kMarkShown of it at least (a mark of another
//   series or a curve drawn over it hides it), the marks of each colour in one shape (that
//   of the colour's legend sample, where it has one), no edge triangle lies on a number or a
//   label, every series named in its colour shows its curve, and each colour of marks other than black has
//   its legend or label in that very colour: a MarkSample, reading at 3:1 on what it stands
//   on, or a caption; two series drawn in one shape differ plainly in colour
//   (kSeriesColourDistance); no two marks of one series share a pixel (a band or a blot where
//   its points crowd: the kit's drawSeries spaces them along the line), nor two of its edge
//   triangles (a comb where a run goes beyond the scale), no place carries the marks of more
//   than kSeriesAtOnePlace series within kPlaceReach (a blot of colours and shapes where lines
//   run together: the kit's drawSeries lets their marks take turns), and every mark and
//   triangle keeps a clear pixel between it and the frame;
// - no point is drawn another way (pixel by pixel, or as a small circle).
// What every text of a window must be is checked apart (testing/wordingcheck.h).
#include "platform/axisnumbers.h"
#include "platform/picturebox.h"
#include "platform/windowcheck.h"
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QString>
#include <vector>

namespace zv {

// Within a pixel and a half of its value, as the program's placement promises.
constexpr double kNumberReach = 1.5;

// The least share of a mark's pixels that must show in its own colour: where one series'
// marks or curve would cover another's by more, the student no longer sees the one under.
constexpr double kMarkShown = 0.6;

// One number of an axis as a label shows it (or a picture box prints it) within `area` of
// the window, read off the window's paint: how far the middle of its ink stands from where
// its plot draws `value` (painted::valueColumn, valueRow): under a horizontal axis, across;
// beside a vertical one, up and down, the middle of all the area's lines. Under an axis, the
// width of that ink against the width of `text` in `font` too (the ink nearest the value is
// this number, on the area's first line of ink, not its neighbour, unit or title).
struct NumberReading {
    bool inked = false;  // some ink was found in the label
    double off = 0;      // pixels from the value's column or row
    int width = 0, textWidth = 0;
};
NumberReading readNumber(const QImage& shot, const QWidget* window, const QRect& area, const QString& text,
                         const QFont& font, const PictureBox* box, double value, bool across);
// Whether the reading is a number standing at its value.
bool atItsValue(const NumberReading& r);

// How far apart two colours look: the CIE 1976 colour difference (ΔE*ab), the straight
// distance between them in CIE L*a*b* (sRGB under D65). About 2.3 is the least a person
// notices side by side; black and white stand 100 apart.
double colourDistance(const QColor& a, const QColor& b);

// The least colour difference between two series of one plot whose marks share a shape:
// their colour is all that tells them apart, and it must do so plainly, not by a shade.
constexpr double kSeriesColourDistance = 40;

// The faults of every plot and white drawing panel of a window as it stands.
std::vector<ReadingFault> plotFaults(const QWidget* window);

// The numbers of a plot's axes that stand at no tick (a kit tick, or a stroke drawn in
// from the frame at their column or row): kept apart from plotFaults while plots drawn
// before the rule gain their ticks.
std::vector<ReadingFault> numberTickFaults(const QWidget* window);

// Both: what the walks of every window hold every plot to.
std::vector<ReadingFault> plotAndTickFaults(const QWidget* window);

} // namespace zv
