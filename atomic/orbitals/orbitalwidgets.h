#pragma once
// Small pieces the orbital windows share: a drawn line placed in twips (the energy
// axes and their arrow heads, the level lines), twips positions, and fonts.
#include "form.h"
#include <QColor>
#include <QFont>
#include <QWidget>

namespace zv { class Form; }

namespace zv::atomic {

// A straight line between two points given in twips of its parent, drawn width pixels wide.
class LineShape : public QWidget {
public:
    LineShape(QWidget* parent, double x1, double y1, double x2, double y2, int width = 1,
              const QColor& color = Qt::black);
    void setEnds(double x1, double y1, double x2, double y2);
    QPointF from() const { return m_a; }
    QPointF to() const { return m_b; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QPointF m_a, m_b;  // pixels, in the parent
    int m_width;
    QColor m_color;
};

double leftTwipsOf(const QWidget* w);
double topTwipsOf(const QWidget* w);

QFont sansFont(double points, bool bold = false);

// The energy axis at the left of the orbital diagrams: a 3-pixel shaft from (x, bottom)
// up to (x, top) and a 2-pixel head, with the word "Energy" (12 points bold).
struct EnergyAxis { LineShape *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr; QWidget* Label20 = nullptr; };
EnergyAxis makeEnergyAxis(QWidget* client, double bottom);

} // namespace zv::atomic
