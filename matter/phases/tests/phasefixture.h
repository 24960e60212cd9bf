#pragma once
// Shared set-up of the window tests: the shell's windows and this group's windows are
// registered, every message is recorded, and each test ends with every window gone.
#include "platform/datapaths.h"
#include "platform/form.h"
#include "shell/instructions.h"
#include "shell/menus.h"
#include "platform/msgbox.h"
#include "platform/palette.h"
#include "platform/picturebox.h"
#include "shell/shared.h"
#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <vector>

namespace zv::matter {
void registerPhaseWindows();
}

struct PhaseWindowTest : ::testing::Test {
    std::vector<zv::MsgRecord> msgs;
    static void SetUpTestSuite() {
        zv::shell::registerShellWindows();
        zv::matter::registerPhaseWindows();
    }
    void SetUp() override {
        zv::setMsgHook([this](const zv::MsgRecord& r) {
            msgs.push_back(r);
            return zv::MsgResult::Ok;
        });
    }
    void TearDown() override {
        for (const QString& n : zv::Forms::names()) zv::Forms::unload(n);
        flush();
        zv::setDataRoot(QString());
        zv::setMsgHook([](const zv::MsgRecord&) { return zv::MsgResult::Ok; });
        zv::shell::returnForm = QStringLiteral("Zelvarin");
    }
    static void flush() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // True when some pixel within `r` pixels of the user point has colour c.
    static bool colourNear(const zv::PictureBox* box, double x, double y, const QColor& c, int r = 2) {
        const QPointF px = box->toPixel(x, y);
        const QImage& img = box->image();
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const QPoint q(int(px.x()) + dx, int(px.y()) + dy);
                if (img.rect().contains(q) && QColor(img.pixel(q)) == c) return true;
            }
        return false;
    }
    // Pixels of colour c in the whole drawing.
    static int countColour(const zv::PictureBox* box, const QColor& c) {
        const QImage& img = box->image();
        int n = 0;
        const QRgb want = c.rgb();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
        return n;
    }
};
