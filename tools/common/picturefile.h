#pragma once
// What the picture generators share: the lettering face, the check that a drawing is not
// one plain colour, and the PNG writer that makes the picture's folder first.
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QString>

namespace zvtools {

// DejaVu Sans at a pixel size: the same letters on every machine that builds the pictures.
inline QFont sans(int px, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// True when every pixel has the colour of the first: a drawing that went wrong.
inline bool plain(const QImage& img) {
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != first) return false;
    return true;
}

// Writes the picture as PNG data at `path`, its folder made first; false when it cannot.
inline bool writePng(const QImage& img, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, "PNG");
}

} // namespace zvtools
