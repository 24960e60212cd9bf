#include "atomic/orbitals/energyaxis.h"
#include "platform/form.h"
#include <QFontMetricsF>
#include <algorithm>

namespace zv::atomic {

EnergyAxis makeEnergyAxis(QWidget* client, double bottom) {
    EnergyAxis a;
    a.Line1 = kit::line(client, QStringLiteral("Line1"), 1080, bottom, 1080, 480, 3);
    a.Line2 = kit::line(client, QStringLiteral("Line2"), 1080, 480, 960, 720, 2);
    a.Line3 = kit::line(client, QStringLiteral("Line3"), 1080, 480, 1200, 720, 2);
    // The word centred in the room between the window's edge and the shaft (whose left
    // side stands 1.5 pixels before its middle), so that it touches neither: with a few
    // pixels clear on both sides, in the face's narrower cut where the room asks for it.
    const double room = 1080 - 1.5 * horizontalTwipsPerPixel();
    constexpr double kClearPx = 6;
    QFont f = kit::face(QStringLiteral("MS Sans Serif"), 12, true);
    const QString word = QStringLiteral("Energy");
    if (QFontMetricsF(f).horizontalAdvance(word) > room / horizontalTwipsPerPixel() - 2 * kClearPx) f = kit::narrow(f);
    a.Label20 = kit::label(client, QStringLiteral("Label20"), word, 0, 2400, 1080, 285, f);
    a.Label20->setAutoSize(true);
    moveToTwips(a.Label20, std::max(0.0, (room - a.Label20->width() * horizontalTwipsPerPixel()) / 2), 2400);
    return a;
}

} // namespace zv::atomic
