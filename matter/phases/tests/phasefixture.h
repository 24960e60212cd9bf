#pragma once
// The phase windows' tests: the shared window fixture with these windows registered, and
// the data root and the menu to return to set back after each test.
#include "core/datapaths.h"
#include "platform/form.h"
#include "shell/instructions.h"
#include "shell/menus.h"
#include "platform/messages.h"
#include "core/palette.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "shell/shared.h"
#include "testing/windowtest.h"
#include <gtest/gtest.h>
#include <cmath>
#include <utility>
#include <vector>

namespace zv::matter {
void registerPhaseWindows();
}

struct PhaseWindowTest : zv::WindowTest {
    static void SetUpTestSuite() { registerOnce(zv::matter::registerPhaseWindows); }
    void TearDown() override {
        zv::WindowTest::TearDown();
        zv::setDataRoot(QString());
        zv::shell::returnForm = QStringLiteral("Zelvarin");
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
    // Pixels of colour c within `reach` pixels, either way, of the pixel where the box draws
    // (x, y): what shows of a mark there.
    static int colourRound(const zv::PictureBox* box, double x, double y, const QColor& c, int reach) {
        const QPointF at = box->toPixel(x, y);
        const QPoint middle(int(std::floor(at.x())), int(std::floor(at.y())));
        const QImage& img = box->image();
        int n = 0;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint q = middle + QPoint(dx, dy);
                n += img.rect().contains(q) && img.pixelColor(q) == c ? 1 : 0;
            }
        return n;
    }
    // The pixels of a plotted mark that show in its colour on the drawing, and how many it has.
    static std::pair<int, int> markShowing(const zv::PictureBox* box, const zv::PictureBox::PlottedMark& m) {
        const std::vector<QPoint> pixels = zv::markPixels(m.shape);
        const QImage& img = box->image();
        int shown = 0;
        for (const QPoint& d : pixels) {
            const QPoint q = m.middle + d;
            shown += img.rect().contains(q) && img.pixelColor(q) == m.colour ? 1 : 0;
        }
        return {shown, int(pixels.size())};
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
    // The plotted points not drawn whole where they belong: a mark moved in from an edge that
    // would cut it, or shown as the triangle of an edge the point lies beyond.
    static int pointsOffPlace(const zv::PictureBox* box) {
        int n = 0;
        for (const zv::PictureBox::PlottedMark& m : box->plottedMarks()) {
            const QPointF px = box->toPixel(m.x, m.y);
            n += m.middle != QPoint(int(std::floor(px.x())), int(std::floor(px.y()))) ? 1 : 0;
        }
        return n;
    }
    // A user point of the box in its window's pixels.
    static QPointF onWindow(const zv::PictureBox* box, double x, double y) {
        return QPointF(box->mapTo(box->window(), box->contentsRect().topLeft())) + box->toPixel(x, y);
    }
    // A control's area in its window's pixels.
    static QRectF areaOnWindow(const QWidget* w) { return QRectF(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())); }
};
