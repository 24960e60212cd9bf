#pragma once
// Metallic bonding: the metals of periods 4, 5 and 6 from group IA to group IIB, their
// melting points, and how far their s and d electrons fill the band of their period.
// The band has twelve electron places; the lower six are bonding, the upper six
// antibonding, so the melting point climbs while the bonding half fills and falls as
// the antibonding half fills.
#include <QColor>
#include <QString>
#include <array>

namespace zv::bonding {

struct MetalPeriod {
    int period;
    const char* band;           // band picture drawn by the window
    const char* periodPicture;  // the braces labelled bonding and antibonding
    int colour;                 // palette colour of the filled band
    int step;                   // twips of band height per electron
};

struct MetalElement {
    const char* button;  // button name, also the element's key
    const char* symbol;  // button caption
    int period;
    int electrons;        // s and d electrons: the column counted from group IA, 1 to 12
    double meltingPoint;  // degrees Celsius
};

namespace metal {

constexpr int kBandPlaces = 12;   // electron places in a band
constexpr int kBandWidth = 500;   // twips

const std::array<MetalPeriod, 3>& periods();
const std::array<MetalElement, 36>& elements();
// The row of a button name; nullptr for an unknown name.
const MetalElement* element(const QString& button);
// The row of period 4, 5 or 6 (any other period gives period 4's row).
const MetalPeriod& period(int p);

// Twips inside the band picture, y downward from its top.
int bandHeight(const MetalPeriod& p);               // 12 steps
int halfLine(const MetalPeriod& p);                 // 6 steps: bonding below, antibonding above
int boxTop(const MetalElement& e);                  // (12 - n) steps: the lowest n places are filled

// The colour the filled part of a band is drawn in: its period's red, green or blue,
// darkened where needed (the hue kept) to stand at 3:1 or more on the band's grey
// (192, 192, 192): red (192, 0, 0) and green (0, 110, 0), the colours of the period's
// number and braces; the palette's blue (0, 0, 255) stands at 4.7:1 as it is.
QColor bandColour(const MetalPeriod& p);

// The melting point as the label shows it: plain decimal text, no unit ("63.5", "-38.83").
QString meltingText(const MetalElement& e);

} // namespace metal
} // namespace zv::bonding
