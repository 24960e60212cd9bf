#pragma once
// Choosing the shape of a point drawn over others of another colour, so that
// none hides.
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include <QColor>
#include <QHash>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace zv::matter {

// Of `candidates`, the first shape in which the marks of `points` in `colour`
// leave every mark already on `plot` in another colour showing most of itself
// (three fifths of its pixels in its own colour, over at least 5 by 5 pixels):
// a later series or point drawn over an earlier one never hides it. None does:
// the one that hides least.
inline MarkShape
shapeLeavingOthersSeen(const PictureBox *plot,
                       const std::vector<QPointF> &points, const QColor &colour,
                       std::initializer_list<MarkShape> candidates) {
  const auto &marks = plot->plottedMarks();
  const auto key = [](QPoint p) {
    return (qint64(p.x()) << 32) ^ quint32(p.y());
  };
  // The colour each pixel shows now, the later mark over the earlier.
  QHash<qint64, QRgb> top;
  for (const PictureBox::PlottedMark &m : marks)
    for (const QPoint &d : markPixels(m.shape))
      top[key(m.middle + d)] = m.colour.rgb();
  MarkShape best = *candidates.begin();
  double bestShare = -1;
  for (MarkShape shape : candidates) {
    QHash<qint64, QRgb> after = top;
    for (const QPointF &p : points) {
      const MarkPlace place = placeMark(plot, p.x(), p.y(), shape);
      if (!place.shown)
        continue;
      for (const QPoint &d : markPixels(place.shape))
        after[key(place.middle + d)] = colour.rgb();
    }
    double least = 1;
    for (const PictureBox::PlottedMark &m : marks) {
      if (m.colour.rgb() == colour.rgb())
        continue;
      const std::vector<QPoint> pixels = markPixels(m.shape);
      QRect area;
      int shown = 0;
      for (const QPoint &d : pixels)
        if (after.value(key(m.middle + d)) == m.colour.rgb())
          ++shown, area |= QRect(m.middle + d, QSize(1, 1));
      const double share = area.width() < 5 || area.height() < 5
                               ? 0
                               : double(shown) / double(pixels.size());
      least = std::min(least, share);
    }
    if (least >= 0.6)
      return shape;
    if (least > bestShare)
      bestShare = least, best = shape;
  }
  return best;
}

} // namespace zv::matter
