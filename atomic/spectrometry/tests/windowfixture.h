#pragma once
// Shared set-up of the window tests: the shell's menus and this group's windows
// registered, message boxes recorded, every window unloaded after each test.
#include "form.h"
#include "instructions.h"
#include "msgbox.h"
#include "picturebox.h"
#include "picturemenu.h"
#include "shared.h"
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <vector>

namespace zv::atomic {
void registerSpectrometryWindows();
}

inline void flushEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

struct WindowTest : ::testing::Test {
    std::vector<zv::MsgRecord> msgs;
    static void SetUpTestSuite() {
        zv::shell::registerShellWindows();
        zv::atomic::registerSpectrometryWindows();
    }
    void SetUp() override {
        zv::setMsgHook([this](const zv::MsgRecord& r) { msgs.push_back(r); return zv::MsgResult::Ok; });
    }
    void TearDown() override {
        for (const QString& n : zv::Forms::names()) zv::Forms::unload(n);
        flushEvents();
        zv::setMsgHook([](const zv::MsgRecord&) { return zv::MsgResult::Ok; });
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
    // Writes a window's picture when ZV_SNAPSHOT_DIR names a folder (to look at it).
    static void snapshot(QWidget* w, const QString& name) {
        const QString dir = qEnvironmentVariable("ZV_SNAPSHOT_DIR");
        if (!dir.isEmpty()) w->grab().save(dir + "/" + name + ".png");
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
