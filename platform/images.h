#pragma once
#include <QImage>
#include <QString>

namespace zv {
// Loads a picture by its program name ("ZVpicts\\Agg.bmp", "orb\\2px.orb",
// "sybwmf\\vdw.wmf"). Metafile names are served by an SVG of the same base name.
// A bitmap is read as a PNG picture whatever its name's extension ("*.orb" and "*.bmp" files
// hold PNG data), known by its first bytes; a bitmap in any other format is refused before
// it is decoded, as no other decoder can be bounded in time. Only the chunks of a PNG file
// that make the picture are decoded.
// Throws DataError when it is missing or cannot be read (no permission, a read error,
// empty, cut short, not a picture, another format), naming the file as it lies in the data
// folder (the .svg that serves a metafile name) and saying why.
QImage readPicture(const QString& name);
// The largest side of a picture in pixels, well above every picture of the program (the
// menus' 634): a damaged file that states a larger size is refused, not given the memory.
inline constexpr int kMaxPictureSide = 4096;
// The most pixels a picture may cover, thirteen times the largest of the program (634 by
// 477): decoding a bitmap and clearing the canvas of a drawing take time for every pixel
// (the libpng decoder about a second for the largest sides' sixteen million), so a
// larger picture is refused before either starts.
inline constexpr qint64 kMaxPicturePixels = 2048 * 2048;
// The longest picture file of each kind that is read, far beyond the longest the program
// ships (its equation pictures, SVG, are under 2 KB; its bitmaps, PNG, under 90 KB): a longer
// file is refused before it is read, so that no data file can keep a window waiting.
inline constexpr qint64 kMaxSvgBytes = 16 * 1024;
inline constexpr qint64 kMaxBitmapBytes = 1024 * 1024;
// The most work drawing an SVG picture may take, in pixels covered shape by shape (a shape
// drawn twice counts twice), a line's pixel counted as 4 and a curved outline's as 8 (what
// each costs beside a filled rectangle's), with each edge's rows counted again for every
// other edge on them: four times the largest canvas, about a tenth of a second, where the
// program's own pictures take under a million. A picture that would take more is refused
// before it is drawn: thousands of shapes each filling a large canvas, a wide line cut into
// tiny dashes, letters the size of the canvas or a thousand edges zigzagging from top to
// bottom would hold a window for minutes.
inline constexpr double kMaxSvgDrawingWork = 4.0 * kMaxPictureSide * kMaxPictureSide;
// Renders an SVG (or any picture) at a given pixel size.
QImage readPictureSized(const QString& name, const QSize& size);
// The same as readPicture for a picture a window can do without: a missing or unreadable
// one is named in a message and comes back empty, so its holder stays blank and the
// window goes on.
QImage pictureOrBlank(const QString& name);
// What is wrong with a picture that cannot be found, naming it as it lies in the data
// folder (the .svg that serves a metafile name).
QString pictureFaultText(const QString& name);
} // namespace zv
