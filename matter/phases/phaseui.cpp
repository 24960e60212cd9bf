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

Label* makeLabel(Form* form, QWidget* parent, const QString& name, const QString& text, double left, double top,
                 double width, double height, const QFont& font) {
    auto* l = new Label(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    if (parent == form->client()) form->placeTwips(l, left, top, width, height);
    else placeInside(l, left, top, width, height);
    return l;
}

QPushButton* makeButton(Form* form, QWidget* parent, const QString& name, const QString& text, double left,
                        double top, double width, double height) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(uiFont());
    if (parent == form->client()) form->placeTwips(b, left, top, width, height);
    else placeInside(b, left, top, width, height);
    return b;
}

void placeInside(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

void showPicture(Form* form, QLabel* image, const QString& pictureName, double left, double top) {
    const QImage img = loadPicture(pictureName);
    image->setPixmap(QPixmap::fromImage(img));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Designed size in twips at 15 a pixel, then fitted to this screen's twips per pixel.
    const double fx = twipsPerPixelX() / 15.0, fy = twipsPerPixelY() / 15.0;
    const double w = img.width() * 15.0 * fx, h = img.height() * 15.0 * fy;
    if (image->parentWidget() == form->client()) form->placeTwips(image, left, top, w, h);
    else placeInside(image, left, top, w, h);
}

} // namespace zv::matter
