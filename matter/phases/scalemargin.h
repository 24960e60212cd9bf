#pragma once
// A plot's scale reaches a little beyond its axes' values so that a point plotted on an
// axis' end is drawn whole inside the box; the scale labels beside the box then move with
// their values.
#include "platform/picturebox.h"
#include <QWidget>
#include <cmath>

namespace zv::matter {

// Moves `label` along the box's side by the pixels `value` moved from where it stood on the
// scale `oldLow`..`oldHigh` (across the box's inner width or height) to where it stands on the
// box's scale now.
inline void followValue(QWidget* label, const PictureBox* box, Qt::Orientation along, double value, double oldLow,
                        double oldHigh) {
    if (along == Qt::Horizontal) {
        const double now = box->toPixel(value, box->scaleTop()).x();
        const double before = (value - oldLow) / (oldHigh - oldLow) * box->innerWidth();
        label->move(label->x() + static_cast<int>(std::lround(now - before)), label->y());
    } else {
        const double now = box->toPixel(box->scaleLeft(), value).y();
        const double before = (value - oldLow) / (oldHigh - oldLow) * box->innerHeight();
        label->move(label->x(), label->y() + static_cast<int>(std::lround(now - before)));
    }
}

} // namespace zv::matter
