#pragma once
// The spectrometry windows' tests: the shared window fixture with these windows registered,
// and the atomic menu they are opened from.
#include "platform/form.h"
#include "platform/picturebox.h"
#include "shell/instructions.h"
#include "shell/picturemenu.h"
#include "shell/shared.h"
#include "testing/flushevents.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace zv::atomic {
void registerSpectrometryWindows();
}

using zv::flushEvents;

struct SpectrometryWindowTest : zv::WindowTest {
    static void SetUpTestSuite() { registerOnce(zv::atomic::registerSpectrometryWindows); }
    void TearDown() override {
        zv::WindowTest::TearDown();
        zv::shell::returnForm = QStringLiteral("Zelvarin");
    }
    // The atomic menu, shown, with picture `index` chosen.
    zv::Form* openFromAtomicMenu(int index) {
        auto* menu = dynamic_cast<zv::shell::PictureMenu*>(zv::Forms::show(QStringLiteral("atomic")));
        EXPECT_NE(menu, nullptr);
        if (!menu) return nullptr;
        menu->menuselect_Click(index);
        return menu;
    }
    static bool atomicEnabled() {
        zv::Form* a = zv::Forms::existing(QStringLiteral("atomic"));
        return a && a->isEnabled();
    }
};

// True when some pixel of the picture box inside the user rectangle has this colour
// (each of red, green and blue within `tolerance`: text is drawn smoothed).
inline bool anyPixel(const zv::PictureBox* box, double x1, double y1, double x2, double y2, const QColor& c,
                     int tolerance = 0) {
    const QImage& img = box->image();
    QPointF a = box->toPixel(x1, y1), b = box->toPixel(x2, y2);
    const int left = std::max(0, int(std::floor(std::min(a.x(), b.x()))));
    const int right = std::min(img.width() - 1, int(std::ceil(std::max(a.x(), b.x()))));
    const int top = std::max(0, int(std::floor(std::min(a.y(), b.y()))));
    const int bottom = std::min(img.height() - 1, int(std::ceil(std::max(a.y(), b.y()))));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (std::abs(qRed(img.pixel(x, y)) - c.red()) <= tolerance &&
                std::abs(qGreen(img.pixel(x, y)) - c.green()) <= tolerance &&
                std::abs(qBlue(img.pixel(x, y)) - c.blue()) <= tolerance)
                return true;
    return false;
}

// True when some pixel of the image differs from the colour.
inline bool anyPixelOtherThan(const QImage& img, const QColor& c) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) != c) return true;
    return false;
}
