#pragma once
#include <QImage>
#include <QString>

namespace zv {
// Loads a picture by its program name ("ZVpicts\\Agg.bmp", "orb\\2px.orb",
// "sybwmf\\vdw.wmf"). Metafile names are served by an SVG of the same base name.
// The format is decided from the content, so "*.orb" files may hold PNG data.
// Throws DataError naming the file when it is missing or unreadable.
QImage loadPicture(const QString& name);
// Renders an SVG (or any picture) at a given pixel size.
QImage loadPictureSized(const QString& name, const QSize& size);
// The same as loadPicture for a picture a window can do without: a missing or unreadable
// one is named in a message and comes back empty, so its holder stays blank and the
// window goes on.
QImage pictureOrBlank(const QString& name);
// What is wrong with a picture that cannot be found, naming it as it lies in the data
// folder (the .svg that serves a metafile name).
QString pictureFaultText(const QString& name);
} // namespace zv
