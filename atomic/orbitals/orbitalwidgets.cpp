#include "orbitalwidgets.h"
#include "controls.h"
#include "form.h"
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zv::atomic {

LineShape::LineShape(QWidget* parent, double x1, double y1, double x2, double y2, int width, const QColor& color)
    : QWidget(parent), m_width(width), m_color(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnds(x1, y1, x2, y2);
    show();
}

void LineShape::setEnds(double x1, double y1, double x2, double y2) {
    m_a = QPointF(x1 / twipsPerPixelX(), y1 / twipsPerPixelY());
    m_b = QPointF(x2 / twipsPerPixelX(), y2 / twipsPerPixelY());
    const int pad = m_width + 1;
    QRect r = QRectF(m_a, m_b).normalized().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    setGeometry(r);
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_a.x() != m_b.x() && m_a.y() != m_b.y());
    p.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m_a - pos(), m_b - pos());
}

double leftTwipsOf(const QWidget* w) { return w->x() * twipsPerPixelX(); }
double topTwipsOf(const QWidget* w) { return w->y() * twipsPerPixelY(); }

QFont sansFont(double points, bool bold) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

EnergyAxis makeEnergyAxis(QWidget* client, double bottom) {
    EnergyAxis a;
    a.Line1 = new LineShape(client, 1080, bottom, 1080, 480, 3);
    a.Line2 = new LineShape(client, 1080, 480, 960, 720, 2);
    a.Line3 = new LineShape(client, 1080, 480, 1200, 720, 2);
    auto* l = new Label(QStringLiteral("Energy"), client);
    l->setObjectName(QStringLiteral("Label20"));
    l->setFont(sansFont(12, true));
    l->setAutoSize(true);
    moveToTwips(l, 0, 2400);
    a.Label20 = l;
    return a;
}

} // namespace zv::atomic
