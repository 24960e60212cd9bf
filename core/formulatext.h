#pragma once
// Draws chemical formulas with their lowered counts and raised charges (the runs of
// core/formulamarkup.h) with a QPainter, from a baseline: one renderer for the picture
// generators and the windows. A style gives the three faces and how far the lowered and
// raised runs move off the line; the layout says where each run stands, so that a caller
// can measure a formula, draw it, outline it as a path or check its ink.
#include "core/formulamarkup.h"

#include <QFont>
#include <QPointF>
#include <vector>

class QPainter;
class QPainterPath;

namespace zv {

struct FormulaStyle {
    QFont line;     // the type on the line
    QFont lowered;  // the counts' (smaller) type
    QFont raised;   // the charges' type
    double drop = 0;  // pixels a lowered run's baseline stands below the line's
    double rise = 0;  // pixels a raised run's baseline stands above it
    // Extra pixels before and after each lowered run.
    double loweredLead = 0, loweredTrail = 0;
    // With a gap of zero or more, a raised run right after a lowered one stands over it
    // (SO4 with 2- over the 4, as chemistry prints it), raised further where it takes to
    // keep its ink this many pixels clear of the lowered ink. Below zero it follows on.
    double stackGap = -1;
    // Each character placed on its own, at the sum of the advances before it (no kerning
    // between characters).
    bool characterByCharacter = false;
};

struct PlacedRun {
    QString text;
    RunPlace place = RunPlace::Line;
    QPointF at;  // the left end of its baseline
    QFont font;
};

struct FormulaLayout {
    std::vector<PlacedRun> runs;
    double end = 0;  // the x after the formula
};

// Where each run stands when the formula's line begins at `origin` (its baseline).
FormulaLayout layoutFormula(const std::vector<FormulaRun>& runs, const FormulaStyle& style, QPointF origin = {});

// The advance of the whole formula: the sum of its runs' advances (and lowered runs' extra space).
double formulaWidth(const std::vector<FormulaRun>& runs, const FormulaStyle& style);

// Draws the formula in the painter's pen from `origin` on its baseline; returns the x after it.
double drawFormula(QPainter& p, const std::vector<FormulaRun>& runs, const FormulaStyle& style, QPointF origin);

// Adds the outlines of the formula's glyphs to a path; returns the x after it.
double addFormula(QPainterPath& path, const std::vector<FormulaRun>& runs, const FormulaStyle& style, QPointF origin);

} // namespace zv
