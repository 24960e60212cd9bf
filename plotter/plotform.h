#pragma once
// Quindo's graph window: the data window draws on it; moving the mouse shows the
// data coordinates under it, a double-click writes a label of the user's own.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "plotter/model/placement.h"
#include <QFont>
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

    // What a double-click label keeps off: the markers, curves and labels of the drawing,
    // in its pixels; and where labels may stand, inside the frame and its ticks (empty
    // before a drawing). A drawing sets both afresh.
    GraphInk ink;
    QRectF labelRoom;
    // Clears the drawing, its labels and the record of its ink.
    void clearDrawing();
    // Empties the coordinates under the mouse, which belong to a drawing no longer shown.
    void clearReadout();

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
    // The face in which a text fits `width` pixels, whole: a narrower cut of it first, then,
    // where even the narrowest cut is too wide, a smaller size.
    static QFont fittedWhole(const QFont& face, const QString& text, double width);
};

} // namespace quindo
