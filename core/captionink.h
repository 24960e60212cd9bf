#pragma once
// How a text reads as it is painted, and the colour that makes a caption read. Smoothing
// greys the thin strokes of a small face towards the background, so a caption may never be
// painted in its own colour: a student reads its darkest ink, the painted pixel that stands
// out most from the background. Contrast is contrastRatio (WCAG 2, core/palette.h).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

namespace zv {

// A caption's colour is given a margin over the 4.5:1 a text needs: the colour reads at 6:1
// on its background and its painted strokes at 5:1, so that a screen that smooths a face
// further still shows it readable.
constexpr double kCaptionColour = 6.0;
constexpr double kCaptionPainted = 5.0;

// The ink among `pixels` that stands out most from `background`, shown by two pixels at
// least (so that one stray pixel does not count): its contrast and colour. A contrast of 1
// (and the background's colour) when fewer than two pixels are given.
struct Ink {
    double ratio;
    QRgb colour;
};
Ink darkestOf(const std::vector<QRgb>& pixels, const QColor& background);

// The contrast against `background` of the darkest ink of `painted`: of its pixels, the one
// that stands out most from the background, shown by two pixels at least (so that one stray
// pixel does not count). 1 when fewer than two pixels differ from it. Transparent pixels
// show the background.
double darkestInk(const QImage& painted, const QColor& background);

// `text` in `font` painted in `ink` on `background` as a control paints it, measured by
// darkestInk.
double paintedContrast(const QString& text, const QFont& font, const QColor& ink, const QColor& background);

// The colour a caption of `text` in `font` is drawn in on the light `background`: `c` itself
// when it reads there at kCaptionColour and its painted strokes at kCaptionPainted, else the
// same hue made darker (red, green and blue scaled down together) just until both hold
// (black at the most).
QColor captionInk(const QColor& c, const QColor& background, const QFont& font, const QString& text);

} // namespace zv
