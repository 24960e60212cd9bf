#pragma once
// Quindo's graph window: the data window draws on it; moving the mouse shows the
// data coordinates under it, a double-click writes a label of the user's own.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include <QRectF>

namespace quindo {

class plotform : public zv::FormT<plotform> {
    Q_OBJECT
public:
    static constexpr const char* kName = "plotform";
    plotform();

    zv::PictureBox* pic;     // the drawing area, scaled by each drawing
    zv::Label* xcoor;
    zv::Label* ycoor;
    zv::Label* Label1;       // hidden; measures tick-label widths

    double lastX = 0, lastY = 0;   // last mouse position in graph units

    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Form_DblClick();

    // Width of a text in graph units as the hidden measuring label takes it.
    double labelWidth(const QString& text) const;
    // Outer width of the window in twips.
    double outerWidthTwips() const;
    void setDrawSize(double points);
    // The drawing's pixels in which a text stands whole and kEdgeMargin pixels or more from
    // every side of the window (the drawing fills the window).
    QRectF textRoom() const;
};

} // namespace quindo
