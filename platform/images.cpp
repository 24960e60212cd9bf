#include "platform/images.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/msgbox.h"
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <png.h>

namespace zv {
namespace {
// PNG files are decoded with libpng directly: going through Qt's image reader makes
// its first use scan every image plugin on the machine, which costs more than a
// menu's whole first paint.
QImage readPng(const QString& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    QByteArray native = QFile::encodeName(path);
    if (!png_image_begin_read_from_file(&image, native.constData())) return QImage();
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_BGRA;  // the byte order of QImage's 32-bit formats on little-endian machines
    // An opaque picture is kept opaque, so that drawing it needs no blending.
    QImage img(static_cast<int>(image.width), static_cast<int>(image.height),
               alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (img.isNull() || !png_image_finish_read(&image, nullptr, img.bits(), static_cast<png_int_32>(img.bytesPerLine()), nullptr)) {
        png_image_free(&image);
        return QImage();
    }
    return img;
}

} // namespace

QString pictureFaultText(const QString& name) {
    QStringList names{name};
    if (name.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive)) names << name.left(name.size() - 4) + ".svg";
    return dataFaultText(QStringLiteral("picture"), names);
}

namespace {
QString resolve(const QString& name, bool& svg) {
    svg = false;
    QString path = dataPath(name);
    if (path.isEmpty() && name.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive)) {
        path = dataPath(name.left(name.size() - 4) + ".svg");
        svg = !path.isEmpty();
    } else if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        svg = true;
    }
    if (path.isEmpty()) throw DataError(pictureFaultText(name));
    return path;
}
} // namespace

QImage loadPictureSized(const QString& name, const QSize& size) {
    bool svg = false;
    QString path = resolve(name, svg);
    // A picture that is there but cannot be opened (no permission to read it) is said to
    // be so: the decoders would report it as missing or as not a picture.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("The picture \"%1\" cannot be read: %2 (%3).").arg(name, file.errorString(), path));
    if (svg) {
        QSvgRenderer r(path);
        if (!r.isValid()) throw DataError(QStringLiteral("The picture \"%1\" cannot be read.").arg(name));
        QSize s = size.isValid() ? size : r.defaultSize();
        QImage img(s, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        r.render(&p);
        return img;
    }
    // Name the format from the file's first bytes: letting the reader decide from the
    // content loads every image plugin there is, which costs more than the decoding.
    QByteArray format;
    {
        const QByteArray head = file.read(8);
        if (head.startsWith("\x89PNG")) format = "png";
        else if (head.startsWith("\xFF\xD8")) format = "jpeg";
        else if (head.startsWith("BM")) format = "bmp";
        else if (head.startsWith("GIF8")) format = "gif";
        file.close();
    }
    if (format == "png" && Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        QImage img = readPng(path);
        if (img.isNull()) throw DataError(QStringLiteral("The picture \"%1\" cannot be read.").arg(name));
        if (size.isValid() && img.size() != size) img = img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return img;
    }
    QImageReader reader(path, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    QImage img = reader.read();
    if (img.isNull())
        throw DataError(QStringLiteral("The picture \"%1\" cannot be read: %2.").arg(name, reader.errorString()));
    if (size.isValid() && img.size() != size) img = img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img;
}

QImage loadPicture(const QString& name) { return loadPictureSized(name, QSize()); }

QImage pictureOrBlank(const QString& name) {
    try {
        return loadPicture(name);
    } catch (const DataError& e) {
        msgBox(e.text);
    } catch (const std::exception& e) {
        msgBox(QString::fromUtf8(e.what()));
    }
    return QImage();
}

} // namespace zv
