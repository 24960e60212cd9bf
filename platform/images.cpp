#include "platform/images.h"
#include "core/canvas.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/msgbox.h"
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <png.h>
#include <algorithm>
#include <climits>

namespace zv {
namespace {
QString tooLarge(const QSize& s) {
    return QStringLiteral("it states a size of %1 by %2 pixels, larger than any picture of the program")
        .arg(s.width())
        .arg(s.height());
}

// PNG files are decoded with libpng directly: going through Qt's image reader makes
// its first use scan every image plugin on the machine, which costs more than a
// menu's whole first paint. `why` gets libpng's own word on a file it cannot decode.
QImage readPng(const QByteArray& bytes, QString& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto damaged = [&] { return QStringLiteral("it is not a whole PNG picture (%1)").arg(QString::fromLatin1(image.message)); };
    if (!png_image_begin_read_from_memory(&image, bytes.constData(), static_cast<size_t>(bytes.size()))) {
        why = damaged();
        png_image_free(&image);
        return QImage();
    }
    if (image.width > static_cast<png_uint_32>(kMaxPictureSide) || image.height > static_cast<png_uint_32>(kMaxPictureSide)) {
        why = tooLarge(QSize(static_cast<int>(std::min<png_uint_32>(image.width, INT_MAX)),
                             static_cast<int>(std::min<png_uint_32>(image.height, INT_MAX))));
        png_image_free(&image);
        return QImage();
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_BGRA;  // the byte order of QImage's 32-bit formats on little-endian machines
    // An opaque picture is kept opaque, so that drawing it needs no blending.
    QImage img(static_cast<int>(image.width), static_cast<int>(image.height),
               alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (img.isNull()) {
        why = tooLarge(QSize(int(image.width), int(image.height)));   // no memory for it
        png_image_free(&image);
        return QImage();
    }
    if (!png_image_finish_read(&image, nullptr, img.bits(), static_cast<png_int_32>(img.bytesPerLine()), nullptr)) {
        why = damaged();
        png_image_free(&image);
        return QImage();
    }
    return img;
}

QString withoutStop(QString s) {
    while (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}

// Why the bytes of an SVG file draw no picture: the XML reader's own word on a file that is
// cut short or is no XML at all, with its line.
QString svgFault(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) xml.readNext();
    if (xml.hasError())
        return QStringLiteral("it is not a whole SVG picture (%1, line %2)").arg(withoutStop(xml.errorString())).arg(xml.lineNumber());
    return QStringLiteral("it holds no SVG picture");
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
    const QString path = resolve(name, svg);
    // Every fault names the file as it lies in the data folder (the .svg that serves a
    // metafile name) and says why it cannot be shown.
    const QString shown = shownDataName(path);
    const auto cannot = [&](const QString& why) {
        return DataError(QStringLiteral("The picture \"%1\" cannot be read: %2 (%3).").arg(shown, why, path));
    };
    // A picture that is there but cannot be opened (no permission to read it) or read to
    // its end (a failing disk) is said to be so: the decoders would report it as missing,
    // as cut short or as no picture.
    const QByteArray bytes = readWholeFile(path, QStringLiteral("picture"), shown);
    if (bytes.isEmpty()) throw cannot(QStringLiteral("it is empty"));
    if (svg) {
        QSvgRenderer r(bytes);
        if (!r.isValid()) throw cannot(svgFault(bytes));
        const QSize s = size.isValid() ? size : r.defaultSize();
        if (s.isEmpty()) throw cannot(QStringLiteral("it states no size"));
        if (s.width() > kMaxPictureSide || s.height() > kMaxPictureSide) throw cannot(tooLarge(s));
        Canvas canvas(s);
        r.render(&canvas.painter());
        return canvas.take();
    }
    // Name the format from the file's first bytes: letting the reader decide from the
    // content loads every image plugin there is, which costs more than the decoding.
    QByteArray format;
    if (bytes.startsWith("\x89PNG")) format = "png";
    else if (bytes.startsWith("\xFF\xD8")) format = "jpeg";
    else if (bytes.startsWith("BM")) format = "bmp";
    else if (bytes.startsWith("GIF8")) format = "gif";
    if (format == "png" && Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        QString why;
        QImage img = readPng(bytes, why);
        if (img.isNull()) throw cannot(why);
        if (size.isValid() && img.size() != size) img = img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return img;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    const QSize stated = reader.size();
    if (stated.isValid() && (stated.width() > kMaxPictureSide || stated.height() > kMaxPictureSide))
        throw cannot(tooLarge(stated));
    QImage img = reader.read();
    if (img.isNull()) throw cannot(reader.errorString());
    // Not every format states its size before it is read.
    if (img.width() > kMaxPictureSide || img.height() > kMaxPictureSide) throw cannot(tooLarge(img.size()));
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
