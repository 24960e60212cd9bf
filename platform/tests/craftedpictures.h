#pragma once
// Pictures made to cost the picture loader as much as its limits let them (the most pixels
// at the costliest depth, text chunks that inflate a thousandfold, entities that expand,
// groups nested thousands deep, shapes that cover the canvas again and again), and pictures
// just beyond those limits. The picture test checks what the loader does with each; the
// picture benchmark (bench/pictures_bench.cpp) times it.
#include "platform/images.h"
#include <QByteArray>
#include <png.h>

namespace zv::crafted {

inline QByteArray be32(quint32 v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

// The CRC of a PNG chunk (ISO 3309, as the PNG format gives it), over its type and data.
inline quint32 crc32(const QByteArray& bytes) {
    quint32 c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

inline QByteArray chunk(const char* type, const QByteArray& data) {
    const QByteArray body = QByteArray(type, 4) + data;
    return be32(quint32(data.size())) + body + be32(crc32(body));
}

// A zlib stream of `bytes` (qCompress puts the length before it).
inline QByteArray zlibStream(const QByteArray& bytes) { return qCompress(bytes, 9).mid(4); }

// A PNG of zero pixels in the given form, compressed as tightly as zlib goes.
inline QByteArray blankPng(int width, int height, int bitDepth, int colorType, bool interlaced) {
    const int channels = colorType == PNG_COLOR_TYPE_RGBA ? 4 : colorType == PNG_COLOR_TYPE_RGB ? 3 : 1;
    const int rowBytes = 1 + width * channels * bitDepth / 8;
    // Adam7 rows, pass by pass, each with its filter byte; every byte is 0.
    qint64 raw = 0;
    if (!interlaced) {
        raw = qint64(height) * rowBytes;
    } else {
        static const int start[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
        static const int step[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
        for (int p = 0; p < 7; ++p) {
            const int cols = (width - start[p][0] + step[p][0] - 1) / step[p][0];
            const int rows = (height - start[p][1] + step[p][1] - 1) / step[p][1];
            if (cols > 0 && rows > 0) raw += qint64(rows) * (1 + qint64(cols) * channels * bitDepth / 8);
        }
    }
    const QByteArray header = be32(quint32(width)) + be32(quint32(height)) + char(bitDepth) + char(colorType) + char(0) +
                              char(0) + char(interlaced ? 1 : 0);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", zlibStream(QByteArray(raw, '\0'))) +
           chunk("IEND", QByteArray());
}

// A PNG with `chunks` put before its picture data.
inline QByteArray withChunks(const QByteArray& png, const QByteArray& chunks) {
    const int afterHeader = 8 + 12 + 13;
    return png.left(afterHeader) + chunks + png.mid(afterHeader);
}

// A one-pixel PNG carrying text chunks up to `length` bytes, each of which inflates to eight
// million bytes: a megabyte of them inflates to gigabytes.
inline QByteArray inflatingTextsPng(qint64 length) {
    const QByteArray one = chunk("zTXt", QByteArray("Comment\0\0", 9) + zlibStream(QByteArray(8000000, '\0')));
    const QByteArray pixel = blankPng(1, 1, 8, PNG_COLOR_TYPE_RGB, false);
    QByteArray texts;
    while (pixel.size() + texts.size() + one.size() <= length) texts += one;
    return withChunks(pixel, texts);
}

// A progressive JPEG 4096 pixels square whose one scan, of the first coefficient of one
// component, stands again and again until the file is `length` bytes long: each pass over
// it costs the decoder a walk over all 262,144 blocks, its few bytes decoding as zeros.
inline QByteArray progressiveJpeg(qint64 length, int* scans) {
    QByteArray j = "\xFF\xD8";
    j += QByteArray("\xFF\xDB\x00\x43\x00", 5) + QByteArray(64, '\x01');                      // quantisation: all 1
    j += QByteArray("\xFF\xC2\x00\x0B\x08\x10\x00\x10\x00\x01\x01\x11\x00", 13);            // 4096 x 4096, progressive
    j += QByteArray("\xFF\xC4\x00\x14\x00\x01", 6) + QByteArray(15, '\0') + QByteArray(1, '\0');  // one code: "no change"
    const QByteArray scan = QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00", 10) + QByteArray(25, '\0');
    *scans = 0;
    while (j.size() + scan.size() + 2 <= length) {
        j += scan;
        ++*scans;
    }
    return j + "\xFF\xD9";
}

inline QByteArray svgHead(int side) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(side) + "\" height=\"" +
           QByteArray::number(side) + "\">";
}

// An SVG whose text is an entity of ten entities of ten ... ten levels deep: ten thousand
// million letters in a kilobyte.
inline QByteArray expandingEntitiesSvg() {
    QByteArray svg = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a0 \"xxxxxxxxxx\">";
    for (int k = 1; k < 10; ++k)
        svg += QByteArray("<!ENTITY a") + QByteArray::number(k) + " \"" +
               QByteArray("&a" + QByteArray::number(k - 1) + ";").repeated(10) + "\">";
    return svg + "]><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><text y=\"50\">&a9;</text></svg>";
}

// An SVG of one square inside as many nested groups as `length` bytes hold.
inline QByteArray nestedGroupsSvg(qint64 length, int* depth) {
    const QByteArray head = svgHead(2048), square = "<rect width=\"9\" height=\"9\"/>";
    *depth = int((length - head.size() - square.size() - 6) / 7);
    return head + QByteArray("<g>").repeated(*depth) + square + QByteArray("</g>").repeated(*depth) + "</svg>";
}

// An SVG of as many small squares as `length` bytes hold, on a canvas `side` pixels square.
inline QByteArray manySquaresSvg(int side, qint64 length, int* squares) {
    const QByteArray square = "<rect width=\"9\" height=\"9\"/>";
    QByteArray svg = svgHead(side);
    *squares = 0;
    while (svg.size() + square.size() + 6 <= length) {
        svg += square;
        ++*squares;
    }
    return svg + "</svg>";
}

// An SVG of `times` squares each covering the whole canvas, `side` pixels square.
inline QByteArray coveredCanvasSvg(int side, int times) {
    const QByteArray s = QByteArray::number(side);
    return svgHead(side) + ("<rect width=\"" + s + "\" height=\"" + s + "\"/>").repeated(times) + "</svg>";
}

} // namespace zv::crafted
