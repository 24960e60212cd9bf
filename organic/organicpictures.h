#pragma once
// Structure pictures of the organic windows: loaded when a handler asks for one. A
// missing picture is reported by its name and the holder keeps what it showed.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;
namespace zv { class PictureBox; }

namespace zv::organic {

// "ZVpicts\" + name + ".bmp"
QString zvpict(const QString& name);

// The pictures one window has shown, kept decoded while the window lives: showing one
// again (the next turn of a rotation, a compound picked twice) reads and decodes
// nothing. A missing picture is not kept, so it is reported again each time.
class PictureCache {
public:
    // The picture, read on first use; a null image (after a message naming it) when missing.
    QImage image(const QString& pictureName);
    // The same as a pixmap, converted once.
    QPixmap pixmap(const QString& pictureName);
    // The same scaled smoothly to `size` (a stretched image control), scaled once.
    QPixmap pixmap(const QString& pictureName, const QSize& size);
private:
    QHash<QString, QImage> m_images;
    QHash<QString, QPixmap> m_pixmaps;
};

// Shows the picture at its own size in an image control; false (after a message) when missing.
bool showPictureIn(QLabel* image, const QString& pictureName, PictureCache* cache = nullptr);
// Shows the picture stretched to the image control's size (an image with stretching on).
bool stretchPictureIn(QLabel* image, const QString& pictureName, PictureCache* cache = nullptr);
// The colour a control really stands on (a group box's inside is a shade darker than the
// window's grey): its parent painted without its children, the commonest colour where the
// control is.
QColor paintedBehind(QWidget* control);
// Replaces a picture box's picture; false (after a message) when missing.
bool pictureInto(PictureBox* box, const QString& pictureName, PictureCache* cache = nullptr);

} // namespace zv::organic
