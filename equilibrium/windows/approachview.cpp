#include "equilibrium/windows/approachview.h"
#include "equilibrium/model/approachmodel.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "platform/palette.h"

namespace zv::equilibrium {

const QColor kSpeciesColours[4] = {QColor(0, 0, 255), QColor(0, 0, 0), QColor(255, 0, 0), qbColor(3)};

void drawApproach(ApproachView& v, const std::array<double, 4>& start, const std::array<double, 4>& eq,
                  const QStringList& names, bool hasB, bool hasD) {
    using kit::leftTwipsOf;
    using kit::topTwipsOf;
    const auto f = approachShape();
    v.plot->cls();
    if (v.eiimage) {
        v.eiimage->raise();
        v.eiimage->hide();
    }
    v.plot->repaint();
    const std::array<float, 4> fin = {float(eq[0]), float(eq[1]), float(eq[2]), float(eq[3])};
    const float ymax = plotTop(start, fin, hasB, hasD);
    v.plot->setScale(0, ymax, 100, 0);

    std::array<double, 4> tops{}, endTops{};
    for (int i = 0; i < 4; ++i) {
        tops[i] = labelTop(start[i], ymax, v.labelTopOffset);
        endTops[i] = labelTop(eq[i], ymax, v.labelTopOffset);
        moveToTwips(v.startLabels[i], leftTwipsOf(v.startLabels[i]), tops[i]);
    }
    const auto pushStart = labelsPushed(tops);
    for (int i = 0; i < 3; ++i) {
        if (!pushStart[i]) continue;
        Label* l = v.startLabels[i];
        if (v.pushStartUp) moveToTwips(l, leftTwipsOf(l), tops[i] - kLabelPush);
        else moveToTwips(l, leftTwipsOf(l) - kLabelPush, tops[i]);
    }
    const bool shown[4] = {true, hasB, true, hasD};
    for (int s : {0, 2, 1, 3}) {
        if (!shown[s]) continue;
        v.startLabels[s]->show();
        for (int t = 0; t <= 100; ++t) v.plot->circle(t, curveValue(start[s], eq[s], f[t]), 0.5, kSpeciesColours[s]);
    }
    for (int i = 0; i < 4; ++i) moveToTwips(v.endLabels[i], leftTwipsOf(v.endLabels[i]), endTops[i]);
    const auto pushEnd = labelsPushed(endTops);
    for (int i = 0; i < 3; ++i)
        if (pushEnd[i]) moveToTwips(v.endLabels[i], leftTwipsOf(v.endLabels[i]) + kLabelPush, endTops[i]);
    for (int i = 0; i < 4; ++i) v.endLabels[i]->setVisible(shown[i]);
    v.final->setCaption(finalList(names, fin, hasB, hasD));
}

} // namespace zv::equilibrium
