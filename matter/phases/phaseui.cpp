#include "phaseui.h"
#include "images.h"
#include <QPixmap>

namespace zv::matter {

QFont uiFont(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

Label* makeLabel(QWidget* parent, const QString& name, const QString& text, double left, double top,
                 double width, double height, const QFont& font) {
    auto* l = new Label(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    placeInTwips(l, left, top, width, height);  // created in its parent already
    return l;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, double left,
                        double top, double width, double height) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(uiFont());
    placeInTwips(b, left, top, width, height);  // created in its parent already
    return b;
}

void showPicture(QLabel* image, const QString& pictureName, double left, double top) {
    const QImage img = loadPicture(pictureName);
    image->setPixmap(QPixmap::fromImage(img));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Designed size in twips at 15 a pixel, then fitted to this screen's twips per pixel.
    const double fx = twipsPerPixelX() / 15.0, fy = twipsPerPixelY() / 15.0;
    const double w = img.width() * 15.0 * fx, h = img.height() * 15.0 * fy;
    placeInTwips(image, left, top, w, h);
}

} // namespace zv::matter
