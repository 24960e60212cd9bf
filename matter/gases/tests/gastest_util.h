#pragma once
#include "platform/kit.h"
// Shared fixture pieces for the gas windows' tests.
#include "testing/flushevents.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include <QCoreApplication>
#include <QRectF>
#include <QTest>
#include <QWidget>
#include <vector>

namespace gastest {

// The pixels of one colour on a plot, and their bounding box in the plot's own units.
struct Marks {
    int count = 0;
    QRectF user;  // bounding box in user units (normalised)
    QPointF centre() const { return user.center(); }
};

inline Marks marks(const zv::PictureBox* box, const QColor& c) {
    Marks m;
    const QImage& img = box->image();
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) == c) {
                ++m.count;
                x0 = std::min(x0, x); y0 = std::min(y0, y);
                x1 = std::max(x1, x); y1 = std::max(y1, y);
            }
    if (m.count) {
        QPointF a = box->toUser(QPointF(x0, y0)), b = box->toUser(QPointF(x1 + 1, y1 + 1));
        m.user = QRectF(a, b).normalized();
    }
    return m;
}

// A click on an option button's circle, where a student clicks it.
inline void clickOption(QWidget* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(7, option->height() / 2));
}

// Every pixel that is not the background.
inline int drawnPixels(const zv::PictureBox* box) {
    const QImage& img = box->image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) != box->background()) ++n;
    return n;
}

// The pixels drawn other than the axes' ticks (in the frame's colour).
inline int drawnBesideTicks(const zv::PictureBox* box) {
    return drawnPixels(box) - marks(box, zv::kit::kFrameEdge).count;
}

} // namespace gastest
