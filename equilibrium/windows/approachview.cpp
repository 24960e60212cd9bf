#include "equilibrium/windows/approachview.h"
#include "equilibrium/model/approachmodel.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "core/palette.h"
#include <algorithm>
#include <cmath>

namespace zv::equilibrium {

// Blue, black, red and teal. Their names beside the curves stand on the windows' grey
// (192, 192, 192 at its darkest), so each is dark enough to read there at 4.5:1 (WCAG 2):
// the red and the teal are deeper shades of the palette's red and dark cyan.
const QColor kSpeciesColours[4] = {QColor(0, 0, 255), QColor(0, 0, 0), QColor(160, 0, 0), QColor(0, 85, 85)};

namespace {

constexpr int kGap = 3;  // pixels between a label and the plot, another label or a control

// Places the shown labels of one side: level with their curves' ends (`centres`, pixels
// on the labels' parent), beside the plot, clear of each other and of the obstacles.
void placeColumn(const ApproachView& v, const std::array<Label*, 4>& labels, const std::array<double, 4>& centres,
                 const bool shown[4], bool leftOfPlot) {
    const QRect plot = v.plot->geometry();
    QWidget* parent = v.plot->parentWidget();
    std::vector<int> which;
    int widest = 0;
    for (int i = 0; i < 4; ++i) {
        if (!shown[i]) continue;
        which.push_back(i);
        widest = std::max(widest, labels[i]->width());
    }
    const int left = leftOfPlot ? plot.left() - kGap - widest : plot.right() + 1 + kGap;
    const int right = left + widest;
    // The column may reach a little above and below the plot, never into a control that
    // shares its width, nor past the window.
    double lo = plot.top() - 8, hi = plot.bottom() + 8;
    for (QWidget* o : v.obstacles) {
        if (!o || o->isHidden()) continue;
        const QRect r = o->geometry();
        if (r.right() < left || r.left() > right) continue;
        if (r.center().y() < plot.center().y()) lo = std::max(lo, double(r.bottom() + 1 + kGap));
        else hi = std::min(hi, double(r.top() - kGap));
    }
    lo = std::max(lo, 0.0);
    hi = std::min(hi, double(parent->height()));
    std::vector<double> wish, heights;
    for (int i : which) {
        wish.push_back(centres[i]);
        heights.push_back(labels[i]->height());
    }
    const std::vector<double> tops = spreadLabels(wish, heights, lo, hi, 0);
    for (size_t k = 0; k < which.size(); ++k) {
        Label* l = labels[which[k]];
        const int x = leftOfPlot ? plot.left() - kGap - l->width() : left;
        l->move(x, int(std::lround(tops[k])));
    }
}

} // namespace

void drawApproach(ApproachView& v, const std::array<double, 4>& start, const std::array<double, 4>& eq,
                  const QStringList& names, bool hasB, bool hasD) {
    const auto f = approachShape();
    v.plot->clear();
    if (v.eiimage) {
        v.eiimage->raise();
        v.eiimage->hide();
    }
    v.plot->repaint();
    const std::array<float, 4> fin = {float(eq[0]), float(eq[1]), float(eq[2]), float(eq[3])};
    const float ymax = plotTop(start, fin, hasB, hasD);
    // Time 0 to 100 across and 0 to the largest concentration up (a mixture of nothing has
    // no height: its flat curves stand at the foot of a range of 1). Here curves run along
    // the ends of the ranges as a rule, not as an exception: a species that hardly reacts
    // stays at the top all the way, a product at a trace along 0, and every curve starts at
    // the left end; so the plot keeps on every side the room a curve along a range's end
    // needs, and every curve with its marks stands clear inside the frame.
    const double top = ymax > 0 ? double(ymax) : 1.0;
    scaleWithRoom(v.plot, 0, top, 100, 0, PlotRoom::all(kCurveRoom));

    const bool shown[4] = {true, hasB, true, hasD};
    // Each species' curve is a line a pixel wide through its 101 values, with its series mark
    // some 30 pixels apart along it (at every tenth moment, 0, 10, ... 100, where it runs on
    // its own). Equal starting amounts of two species that react one to one stay equal all the
    // way, and a trace of a reactant runs along 0 with its product's trace: their lines lie on
    // one another, and their marks take turns along them, each in sight. The four shapes are
    // ones whose strokes never run along each other's at any distance, where curves cross or
    // run a few pixels apart.
    {
        static constexpr int kShapeOf[4] = {0, 1, 3, 4};
        const int tenMoments = int(v.plot->toPixel(10, 0).x() - v.plot->toPixel(0, 0).x());
        std::vector<PlotSeries> series;
        for (int sp : {0, 2, 1, 3}) {
            if (!shown[sp]) continue;
            PlotSeries s{{}, seriesShape(kShapeOf[sp]), kSpeciesColours[sp]};
            for (int t = 0; t <= 100; ++t) s.points.emplace_back(t, curveValue(start[sp], eq[sp], f[t]));
            s.spacing = tenMoments;
            series.push_back(std::move(s));
        }
        drawSeries(v.plot, series);
    }
    // The final list first: it is one of the controls the labels keep clear of.
    v.final->setCaption(finalList(names, eq, hasB, hasD));
    // Label centres level with the curves' ends, in the pixels of the plot's parent.
    const QPoint inner = v.plot->geometry().topLeft() + v.plot->contentsRect().topLeft();
    std::array<double, 4> startY{}, endY{};
    for (int i = 0; i < 4; ++i) {
        startY[i] = inner.y() + v.plot->toPixel(0, start[i]).y();
        endY[i] = inner.y() + v.plot->toPixel(100, eq[i]).y();
    }
    placeColumn(v, v.startLabels, startY, shown, true);
    placeColumn(v, v.endLabels, endY, shown, false);
    for (int i = 0; i < 4; ++i) {
        v.startLabels[i]->setVisible(shown[i]);
        v.endLabels[i]->setVisible(shown[i]);
    }
}

} // namespace zv::equilibrium
