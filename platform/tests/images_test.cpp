// The picture loader decodes only what it can bound: every picture the program ships is
// PNG or SVG by its first bytes, a bitmap in any other format is refused before a byte of it
// is decoded, and a PNG or SVG picture made as costly as the loader's limits let it be (the
// most pixels at the costliest depth, text chunks that inflate a thousandfold, entities that
// expand, groups nested thousands deep, shapes that cover the canvas again and again) is
// read whole, while one a step beyond a limit is refused before it is decoded or drawn,
// with the usual message that names the file and the reason. How long each takes is the
// picture benchmark's to measure (bench/pictures_bench.cpp); the crafted pictures are made
// when the test runs (craftedpictures.h).
#include "platform/tests/craftedpictures.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/images.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <png.h>

using namespace zv;
using namespace zv::crafted;

namespace {

struct CraftedPictures : ::testing::Test {
    QTemporaryDir dir;
    QString savedRoot;
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("ZVpicts") && QDir(dir.path()).mkpath("sybwmf"));
        savedRoot = dataRoot();
        setDataRoot(dir.path());
    }
    void TearDown() override { setDataRoot(savedRoot); }

    struct Outcome {
        QImage image;
        QString fault;
    };
    // Writes the picture as `file` in the data folder and loads it by `name`.
    Outcome load(const char* file, const char* name, const QByteArray& bytes) {
        QFile f(dir.path() + '/' + file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        Outcome o;
        try {
            o.image = readPicture(QString::fromLatin1(name));
        } catch (const DataError& e) {
            o.fault = e.text;
        }
        return o;
    }
    QString faultText(const char* file, const QString& why) const {
        return QStringLiteral("The picture \"%1\" cannot be read: %2 (%3/%1).").arg(QLatin1String(file), why, dir.path());
    }
};

} // namespace

// The program's pictures are PNG bitmaps (whatever their extension) and SVG drawings, by
// their first bytes: the loader may refuse every other format.
TEST(Pictures, EveryShippedPictureIsPngOrSvgByItsFirstBytes) {
    int pictures = 0;
    for (const char* f : shippedDataFiles()) {
        const QString file = QString::fromLatin1(f);
        const bool inPictureFolder = file.startsWith("ZVpicts/") || file.startsWith("orb/") || file.startsWith("sybwmf/");
        if (!inPictureFolder && !file.endsWith(".png") && !file.endsWith(".bmp") && !file.endsWith(".svg")) continue;
        QFile in(dataPath(file));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << f;
        const QByteArray start = in.read(8);
        if (file.endsWith(".svg")) EXPECT_TRUE(start.startsWith("<?xml") || start.startsWith("<svg")) << f;
        else EXPECT_EQ(start, QByteArray("\x89PNG\r\n\x1a\n")) << f;
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
}

// A bitmap in another format is refused from its first bytes, whatever its name says, before
// any decoder sees it: a progressive JPEG whose one scan stands 29,954 times in under a
// megabyte took the image reader about 50 seconds of work.
TEST_F(CraftedPictures, ABitmapInAnotherFormatIsRefusedByItsFirstBytes) {
    int scans = 0;
    const QByteArray jpeg = progressiveJpeg(kMaxBitmapBytes, &scans);
    ASSERT_LE(jpeg.size(), kMaxBitmapBytes);
    ASSERT_GT(scans, 29000);
    struct Case { const char* what; QByteArray bytes; const char* says; };
    const Case cases[] = {
        {"a progressive JPEG scanned again and again", jpeg, "it is a JPEG picture"},
        {"a BMP picture", "BM" + QByteArray(60, '\0'), "it is a BMP picture"},
        {"a GIF picture", "GIF89a" + QByteArray(30, '\0'), "it is a GIF picture"},
        {"a text", "not a picture at all\n", "it is not a PNG picture (by its first bytes)"},
    };
    for (const Case& c : cases) {
        const Outcome o = load("ZVpicts/crafted.bmp", "ZVpicts\\Crafted.bmp", c.bytes);
        EXPECT_TRUE(o.image.isNull()) << c.what;
        EXPECT_EQ(o.fault, faultText("ZVpicts/crafted.bmp", QLatin1String(c.says) +
                                                                 ", and the program reads bitmaps only as PNG pictures"))
            << c.what;
    }
}

// PNG and SVG pictures made as costly as the loader's limits let them be are read whole, at
// their size and no more; a step beyond a limit (a pixel more, a side too long, the canvas
// covered once more than the drawing's work allows) is refused before it is decoded or
// drawn, and so are entities that expand and groups nested past the XML reader's depth. A
// PNG's chunks that do not make the picture are left out, so the text chunks that would
// inflate to gigabytes leave a one-pixel picture readable.
TEST_F(CraftedPictures, PicturesAtTheLimitsAreReadWholeAndAStepBeyondIsRefused) {
    // The sizes below stand at the limits.
    ASSERT_EQ(qint64(2048) * 2048, kMaxPicturePixels);
    ASSERT_EQ(4096, kMaxPictureSide);
    const QByteArray texts = inflatingTextsPng(kMaxBitmapBytes);
    ASSERT_LE(texts.size(), kMaxBitmapBytes);
    ASSERT_GT(texts.size(), kMaxBitmapBytes * 99 / 100);
    int depth = 0, squares = 0;
    const QByteArray nested = nestedGroupsSvg(kMaxSvgBytes, &depth);
    const QByteArray manySmall = manySquaresSvg(2048, kMaxSvgBytes, &squares);
    ASSERT_GT(depth, 2000);
    ASSERT_GT(squares, 500);
    for (const QByteArray& svg : {nested, manySmall}) {
        ASSERT_LE(svg.size(), kMaxSvgBytes);
        ASSERT_GT(svg.size(), kMaxSvgBytes - 40);
    }
    // Each cover of the whole canvas is a canvas of drawing work, and every shape costs a
    // little more than its pixels: the drawing allows one cover fewer than its work holds.
    const int covers = int(kMaxSvgDrawingWork / double(kMaxPicturePixels));
    ASSERT_EQ(covers * double(kMaxPicturePixels), kMaxSvgDrawingWork);
    struct Case {
        const char* what;
        const char* file;
        const char* name;
        QByteArray bytes;
        QSize size;        // when it is read
        const char* says;  // when it is refused
    };
    const Case cases[] = {
        {"a PNG of the most pixels at 16 bits a channel with transparency, interlaced", "ZVpicts/large.bmp",
         "ZVpicts\\large.bmp", blankPng(2048, 2048, 16, PNG_COLOR_TYPE_RGBA, true), QSize(2048, 2048), nullptr},
        {"a PNG of the most pixels in colour, as the program's own are", "ZVpicts/large.bmp", "ZVpicts\\large.bmp",
         blankPng(4096, 1024, 8, PNG_COLOR_TYPE_RGB, false), QSize(4096, 1024), nullptr},
        {"a PNG of the largest sides", "ZVpicts/large.bmp", "ZVpicts\\large.bmp",
         blankPng(kMaxPictureSide, kMaxPictureSide, 8, PNG_COLOR_TYPE_RGB, false), QSize(),
         "it states a size of 4096 by 4096 pixels, larger than any picture of the program"},
        {"a PNG one pixel over the most", "ZVpicts/large.bmp", "ZVpicts\\large.bmp",
         blankPng(2049, 2048, 8, PNG_COLOR_TYPE_GRAY, false), QSize(), "it states a size of 2049 by 2048 pixels"},
        {"a one-pixel PNG with a megabyte of text chunks that inflate to gigabytes", "ZVpicts/texts.bmp", "ZVpicts\\texts.bmp",
         texts, QSize(1, 1), nullptr},
        {"a PNG that states a side of 100,000 pixels", "ZVpicts/wide.bmp", "ZVpicts\\wide.bmp",
         blankPng(100000, 1, 8, PNG_COLOR_TYPE_RGB, false), QSize(), "it states a size of 100000 by 1 pixels"},
        {"an SVG whose entities expand ten thousand million times", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf",
         expandingEntitiesSvg(), QSize(), "it is not a whole SVG picture ("},
        {"an SVG of groups nested two thousand deep", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf", nested, QSize(),
         "it holds no SVG picture"},
        {"an SVG of five hundred small squares on a canvas of the most pixels", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf",
         manySmall, QSize(2048, 2048), nullptr},
        {"an SVG of five hundred small squares on the largest canvas", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf",
         manySquaresSvg(4000, kMaxSvgBytes, &squares), QSize(), "it states a size of 4000 by 4000 pixels"},
        {"an SVG that covers a canvas of the most pixels as often as its drawing's work allows", "sybwmf/ideal.svg",
         "sybwmf\\ideal.wmf", coveredCanvasSvg(2048, covers - 1), QSize(2048, 2048), nullptr},
        {"an SVG that covers it once more", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf", coveredCanvasSvg(2048, covers), QSize(),
         "drawing it would take the work of"},
    };
    for (const Case& c : cases) {
        const Outcome o = load(c.file, c.name, c.bytes);
        if (c.says) {
            EXPECT_TRUE(o.image.isNull()) << c.what;
            EXPECT_TRUE(o.fault.startsWith(QStringLiteral("The picture \"%1\" cannot be read: %2").arg(QLatin1String(c.file), QLatin1String(c.says))))
                << c.what << ": " << o.fault.toStdString();
            EXPECT_TRUE(o.fault.endsWith(QStringLiteral(" (%1/%2).").arg(dir.path(), QLatin1String(c.file)))) << o.fault.toStdString();
        } else {
            EXPECT_TRUE(o.fault.isEmpty()) << c.what << ": " << o.fault.toStdString();
            EXPECT_EQ(o.image.size(), c.size) << c.what;
        }
    }
}
