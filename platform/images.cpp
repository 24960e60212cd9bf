#include "images.h"
#include "datapaths.h"
#include "fieldfile.h"
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace zv {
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
    if (path.isEmpty())
        throw DataError(QStringLiteral("The picture \"%1\" is missing (looked for %2).").arg(name, dataPathForMessage(name)));
    return path;
}
} // namespace

QImage loadPictureSized(const QString& name, const QSize& size) {
    bool svg = false;
    QString path = resolve(name, svg);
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
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            QByteArray head = f.read(8);
            if (head.startsWith("\x89PNG")) format = "png";
            else if (head.startsWith("\xFF\xD8")) format = "jpeg";
            else if (head.startsWith("BM")) format = "bmp";
            else if (head.startsWith("GIF8")) format = "gif";
        }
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

} // namespace zv
