#pragma once
// Structure pictures of the organic windows: loaded when a handler asks for one. A
// missing picture is reported by its name and the holder keeps what it showed.
#include <QString>

class QLabel;
namespace zv { class PictureBox; }

namespace zv::organic {

// "ZVpicts\" + name + ".bmp"
QString zvpict(const QString& name);
// Shows the picture at its own size in an image control; false (after a message) when missing.
bool showPictureIn(QLabel* image, const QString& pictureName);
// Shows the picture stretched to the image control's size (an image with stretching on).
bool stretchPictureIn(QLabel* image, const QString& pictureName);
// Replaces a picture box's picture; false (after a message) when missing.
bool pictureInto(PictureBox* box, const QString& pictureName);

} // namespace zv::organic
