#include "platform/images.h"
#include "core/canvas.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/messages.h"
#include <QFileInfo>
#include <QHash>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <png.h>
#include <algorithm>
#include <climits>
#include <cmath>

namespace zv {
namespace {
QString tooLarge(const QSize& s) {
    return QStringLiteral("it states a size of %1 by %2 pixels, larger than any picture of the program")
        .arg(s.width())
        .arg(s.height());
}

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// The chunks of a PNG file that make its picture: the header, the palette and transparency,
// the colour space the decoder applies, the data and the end. The others (texts, colour
// profiles, chunks of other programs) are left out before the decoder sees them: a text
// chunk may inflate a thousandfold, and a megabyte of them would hold the window for
// seconds. A chunk that runs past the file's end is handed on with the rest, so that the
// decoder names the damage; so is whatever follows the end.
QByteArray pictureChunks(const QByteArray& png) {
    static const char* const kept[] = {"IHDR", "PLTE", "tRNS", "gAMA", "cHRM", "sRGB", "IDAT", "IEND"};
    QByteArray out = png.left(kPngSignature.size());
    out.reserve(png.size());
    qsizetype at = kPngSignature.size();
    while (at + 12 <= png.size()) {
        const auto* p = reinterpret_cast<const uchar*>(png.constData() + at);
        const qint64 length = (qint64(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        if (at + 12 + length > png.size()) break;
        const QByteArray type = png.mid(at + 4, 4);
        if (std::any_of(std::begin(kept), std::end(kept), [&](const char* k) { return type == k; }))
            out.append(png.constData() + at, qsizetype(12 + length));
        at += qsizetype(12 + length);
        if (type == "IEND") break;
    }
    return out + png.mid(at);
}

// PNG files are decoded with libpng directly: going through Qt's image reader makes
// its first use scan every image plugin on the machine, which costs more than a
// menu's whole first paint. `why` gets libpng's own word on a file it cannot decode.
QImage readPng(const QByteArray& file, QString& why) {
    const QByteArray bytes = pictureChunks(file);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto damaged = [&] { return QStringLiteral("it is not a whole PNG picture (%1)").arg(QString::fromLatin1(image.message)); };
    if (!png_image_begin_read_from_memory(&image, bytes.constData(), static_cast<size_t>(bytes.size()))) {
        why = damaged();
        png_image_free(&image);
        return QImage();
    }
    if (image.width > static_cast<png_uint_32>(kMaxPictureSide) || image.height > static_cast<png_uint_32>(kMaxPictureSide) ||
        qint64(image.width) * image.height > kMaxPicturePixels) {
        why = tooLarge(QSize(static_cast<int>(std::min<png_uint_32>(image.width, INT_MAX)),
                             static_cast<int>(std::min<png_uint_32>(image.height, INT_MAX))));
        png_image_free(&image);
        return QImage();
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // The byte order of QImage's 32-bit formats, whose pixels are whole words.
    image.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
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

// Whether an SVG repeats parts of itself (a <use> element, which may repeat a group that
// repeats another: ten levels of ten make ten thousand million shapes in a kilobyte). No
// picture of the program does, and the drawing could not be measured before it is drawn.
bool repeatsParts(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("use")) return true;
    return false;
}

// A paint device that draws nothing: its engine adds up the work each step of a drawing
// would take, the pixels it would cover on the canvas (a shape drawn twice counts twice)
// weighed by what they cost, so that a picture whose drawing would hold the window is
// refused before a pixel is drawn. Every step costs at least a little, whatever it covers.
class DrawingWork final : public QPaintEngine {
public:
    explicit DrawingWork(const QSize& canvas) : QPaintEngine(QPaintEngine::AllFeatures), m_canvas(QPointF(0, 0), canvas) {}
    double work = 0;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen) m_pen = state.pen();
        if (state.state() & DirtyBrush) m_brush = state.brush();
        if (state.state() & DirtyTransform) m_transform = state.transform();
    }
    void drawPath(const QPainterPath& path) override { shape(path, true); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count <= 0) return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i) path.lineTo(points[i]);
        if (mode != PolylineMode) path.closeSubpath();
        shape(path, mode != PolylineMode);
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { cover(r, 1); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { cover(r, 1); }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { cover(r, 1); }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        cover(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()), kOutlinePixel);
    }

private:
    // What a pixel costs beside one of a filled rectangle, as measured: the curved outlines
    // of large letters and the edges of wide lines take that much more to fill.
    static constexpr double kLinePixel = 4, kOutlinePixel = 8;
    static constexpr double kStepPixels = 64;  // the least a step costs

    // The part of the canvas a rectangle of the drawing covers, each pixel costing `weight`.
    void cover(const QRectF& r, double weight) {
        const QRectF on = m_transform.mapRect(r).intersected(m_canvas);
        work += kStepPixels + (on.isValid() ? on.width() * on.height() * weight : 0);
    }
    // The edges of a shape crossing its rows: filling takes time for each crossing times the
    // crossings of its row (their order is sorted out row by row), so a shape whose thousand
    // edges zigzag from top to bottom takes minutes where a rectangle of its size takes a blink.
    void edges(const QPainterPath& path, double sides) {
        double crossings = 0, top = 1e300, bottom = -1e300;
        for (const QPolygonF& part : path.toSubpathPolygons(m_transform)) {
            for (qsizetype i = 0; i < part.size(); ++i) {
                const QPointF a = part[i], b = part[(i + 1) % part.size()];
                const double lo = std::clamp(std::min(a.y(), b.y()), 0.0, m_canvas.height());
                const double hi = std::clamp(std::max(a.y(), b.y()), 0.0, m_canvas.height());
                crossings += (hi - lo) * sides;
                top = std::min(top, lo);
                bottom = std::max(bottom, hi);
            }
        }
        if (crossings > 0) work += crossings * crossings / std::max(1.0, bottom - top);
    }
    void shape(const QPainterPath& path, bool filled) {
        if (filled && m_brush.style() != Qt::NoBrush) {
            cover(path.controlPointRect(), path.elementCount() > 5 ? kOutlinePixel : 1);
            edges(path, 1);
        }
        if (m_pen.style() == Qt::NoPen) return;
        edges(path, 2);  // a line's outline has two sides
        // A line covers its length times its width, on the canvas or off it; each piece of it
        // (a segment, a dash) is a step of its own and covers at least its width squared.
        const double scale = m_pen.isCosmetic() ? 1 : std::sqrt(std::fabs(m_transform.determinant()));
        const double width = std::max(1.0, m_pen.widthF() * scale);
        const double length = m_transform.map(path).length();
        double pieces = path.elementCount();
        if (m_pen.style() != Qt::SolidLine) {
            double period = 0;
            for (qreal d : m_pen.dashPattern()) period += d;
            const double dashes = double(m_pen.dashPattern().size()) / 2;
            period *= std::max(1.0, m_pen.widthF()) * scale;
            pieces += period > 0 ? length / period * dashes : length;
        }
        work += (length * width + pieces * width * width) * kLinePixel + pieces * kStepPixels;
    }

    QRectF m_canvas;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

class DrawingWorkDevice final : public QPaintDevice {
public:
    explicit DrawingWorkDevice(const QSize& canvas) : m_canvas(canvas), m_work(canvas) {}
    double work() const { return m_work.work; }
    QPaintEngine* paintEngine() const override { return &m_work; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return m_canvas.width();
        case PdmHeight: return m_canvas.height();
        default: return m_reference.metric(m);  // depth and resolution as the picture's own
        }
    }

private:
    struct Reference : QImage {
        Reference() : QImage(1, 1, QImage::Format_ARGB32_Premultiplied) {}
        using QImage::metric;
    };
    QSize m_canvas;
    mutable DrawingWork m_work;
    Reference m_reference;
};

// The work of drawing the picture at `size`, measured without drawing it.
double drawingWork(QSvgRenderer& r, const QSize& size) {
    DrawingWorkDevice device(size);
    QPainter p(&device);
    r.render(&p);
    p.end();
    return device.work();
}

QString tooLong(qint64 bytes, qint64 most, const char* kind) {
    return QStringLiteral("it is %1 bytes long, far longer than any picture of the program (%2 bytes at most for %3)")
        .arg(bytes)
        .arg(most)
        .arg(QLatin1String(kind));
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

// The pictures decoded so far, by their file's bytes and the size asked for: a window loads
// its pictures again each time it opens or shows another option, and decoding a large bitmap
// or drawing an equation costs milliseconds where the reading costs microseconds. The key is
// the contents, so a changed or damaged file is read afresh; bounded in pixels.
class DecodedPictures {
public:
    const QImage* find(const QByteArray& bytes, const QSize& size) const {
        const auto it = m_images.constFind(key(bytes, size));
        return it == m_images.constEnd() ? nullptr : &it.value();
    }
    const QImage& keep(const QByteArray& bytes, const QSize& size, const QImage& img) {
        const qint64 pixels = qint64(img.width()) * img.height();
        if (m_pixels + pixels > kMostPixels) {
            m_images.clear();
            m_pixels = 0;
        }
        m_pixels += pixels;
        return *m_images.insert(key(bytes, size), img);
    }

private:
    static constexpr qint64 kMostPixels = 16 * 1024 * 1024;  // 64 MB of pixels
    static QByteArray key(const QByteArray& bytes, const QSize& size) {
        QByteArray k = bytes;
        const int wh[2] = {size.width(), size.height()};
        k.append(reinterpret_cast<const char*>(wh), sizeof wh);
        return k;
    }
    QHash<QByteArray, QImage> m_images;
    qint64 m_pixels = 0;
};

QImage readPictureSized(const QString& name, const QSize& size) {
    bool svg = false;
    const QString path = resolve(name, svg);
    // Every fault names the file as it lies in the data folder (the .svg that serves a
    // metafile name) and says why it cannot be shown.
    const QString shown = shownDataName(path);
    const auto cannot = [&](const QString& why) {
        return DataError(QStringLiteral("The picture \"%1\" cannot be read: %2 (%3).").arg(shown, why, path));
    };
    // A file far longer than any of its kind is refused unread: reading and drawing it could
    // hold the window for minutes.
    const qint64 most = svg ? kMaxSvgBytes : kMaxBitmapBytes;
    const char* kind = svg ? "an SVG picture" : "a bitmap";
    if (const qint64 stated = QFileInfo(path).size(); stated > most) throw cannot(tooLong(stated, most, kind));
    // A picture that is there but cannot be opened (no permission to read it) or read to
    // its end (a failing disk) is said to be so: the decoders would report it as missing,
    // as cut short or as no picture.
    const QByteArray bytes = readWholeFile(path, QStringLiteral("picture"), shown);
    if (bytes.isEmpty()) throw cannot(QStringLiteral("it is empty"));
    if (bytes.size() > most) throw cannot(tooLong(bytes.size(), most, kind));  // it grew while it was read
    // Bitmaps are read as PNG pictures only, the format of every bitmap the program ships,
    // known by the file's first bytes. A decoder of another format could be held for
    // minutes by a file under the length limit (a progressive JPEG that repeats one scan
    // thousands of times), and none is bounded as the PNG decoder is by the picture's
    // size, so none is started.
    if (!svg && !bytes.startsWith("\x89PNG")) {  // the decoder checks the rest of the signature
        QString kind = QStringLiteral("it is not a PNG picture (by its first bytes)");
        if (bytes.startsWith("\xFF\xD8")) kind = QStringLiteral("it is a JPEG picture");
        else if (bytes.startsWith("BM")) kind = QStringLiteral("it is a BMP picture");
        else if (bytes.startsWith("GIF8")) kind = QStringLiteral("it is a GIF picture");
        throw cannot(kind + QStringLiteral(", and the program reads bitmaps only as PNG pictures"));
    }
    static DecodedPictures decoded;
    if (const QImage* known = decoded.find(bytes, size)) return *known;
    const auto decode = [&]() -> QImage {
        if (svg) {
            if (repeatsParts(bytes))
                throw cannot(QStringLiteral("it repeats parts of itself (a <use> element), which no picture of the program does"));
            QSvgRenderer r(bytes);
            if (!r.isValid()) throw cannot(svgFault(bytes));
            const QSize s = size.isValid() ? size : r.defaultSize();
            if (s.isEmpty()) throw cannot(QStringLiteral("it states no size"));
            if (s.width() > kMaxPictureSide || s.height() > kMaxPictureSide) throw cannot(tooLarge(s));
            if (const double work = drawingWork(r, s); !(work <= kMaxSvgDrawingWork))
                throw cannot(QStringLiteral("drawing it would take the work of %1 million pixels, far more than any picture "
                                            "of the program (%2 million at most)")
                                 .arg(std::isfinite(work) ? std::min(work, 1e15) / 1e6 : 1e9, 0, 'f', 0)
                                 .arg(kMaxSvgDrawingWork / 1e6, 0, 'f', 0));
            if (qint64(s.width()) * s.height() > kMaxPicturePixels) throw cannot(tooLarge(s));
            Canvas canvas(s);
            r.render(&canvas.painter());
            return canvas.take();
        }
        QString why;
        QImage img = readPng(bytes, why);
        if (img.isNull()) throw cannot(why);
        if (size.isValid() && img.size() != size) img = img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return img;
    };
    return decoded.keep(bytes, size, decode());
}

QImage readPicture(const QString& name) { return readPictureSized(name, QSize()); }

QImage pictureOrBlank(const QString& name) {
    try {
        return readPicture(name);
    } catch (const DataError& e) {
        showMessage(e.text);
    } catch (const std::exception& e) {
        showMessage(QString::fromUtf8(e.what()));
    }
    return QImage();
}

} // namespace zv
