#include "organic/organicpictures.h"
#include "platform/fieldfile.h"
#include "platform/images.h"
#include "platform/kit.h"
#include "platform/msgbox.h"
#include "platform/picturebox.h"
#include <QLabel>
#include <QPixmap>

namespace zv::organic {

QString zvpict(const QString& name) { return QStringLiteral("ZVpicts\\") + name + QStringLiteral(".bmp"); }

namespace {
bool load(const QString& pictureName, QImage& img) {
    try {
        img = loadPicture(pictureName);
        return true;
    } catch (const DataError& e) {
        msgBox(e.text);
    } catch (const std::exception& e) {
        msgBox(QString::fromUtf8(e.what()));
    }
    return false;
}
} // namespace

bool showPictureIn(QLabel* image, const QString& pictureName) {
    QImage img;
    if (!load(pictureName, img)) return false;
    kit::showImage(image, img);
    return true;
}

bool stretchPictureIn(QLabel* image, const QString& pictureName) {
    QImage img;
    if (!load(pictureName, img)) return false;
    image->setScaledContents(true);
    image->setPixmap(QPixmap::fromImage(img));
    return true;
}

bool pictureInto(PictureBox* box, const QString& pictureName) {
    QImage img;
    if (!load(pictureName, img)) return false;
    box->setPicture(img);
    return true;
}

} // namespace zv::organic
