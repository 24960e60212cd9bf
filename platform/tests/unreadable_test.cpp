// Pictures and movie clips that are there but cannot be read (no permission to read
// them, a read error, damaged contents) are reported as such, naming the file and why:
// not as missing, not as no picture or clip.
#include "core/datapaths.h"
#include "platform/images.h"
#include "core/fieldfile.h"
#include "platform/movie.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "core/tests/faultyfiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

using namespace zv;

namespace {

struct UnreadableData : ::testing::Test {
    QTemporaryDir dir;
    QString savedRoot;
    std::vector<ShownMessage> seen;
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        savedRoot = dataRoot();
        setMessageHook([this](const ShownMessage& r) {
            seen.push_back(r);
            return MessageAnswer::Ok;
        });
    }
    void TearDown() override {
        setDataRoot(savedRoot);
        setMessageHook([](const ShownMessage&) { return MessageAnswer::Ok; });
    }
    // Copies a shipped file into the temporary data folder as an unreadable one.
    bool unreadableCopy(const char* shipped, const char* folder, const char* name) {
        QFile real(dataPath(QString::fromLatin1(shipped)));
        if (!real.open(QIODevice::ReadOnly)) return false;
        QDir(dir.path()).mkpath(QString::fromLatin1(folder));
        return faulty::unopenable(dir.path() + '/' + folder + '/' + name, real.readAll());
    }
};

} // namespace

TEST_F(UnreadableData, APictureThatCannotBeReadIsNamedAsSuch) {
    if (!unreadableCopy("ZVpicts\\menus\\about.png", "ZVpicts", "secret.png") ||
        !unreadableCopy("sybwmf\\ideal.svg", "sybwmf", "secret.svg"))
        GTEST_SKIP() << "no file here is unreadable to this user";
    setDataRoot(dir.path());
    struct Case { const char* name; const char* shown; };
    for (const Case& c : {Case{"ZVpicts\\secret.png", "ZVpicts/secret.png"}, Case{"sybwmf\\secret.wmf", "sybwmf/secret.svg"}}) {
        const char* name = c.name;
        try {
            readPicture(QString::fromLatin1(name));
            ADD_FAILURE() << name << " was read";
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text.startsWith(QStringLiteral("The picture \"%1\" ").arg(QLatin1String(c.shown)))) << e.text.toStdString();
            EXPECT_TRUE(e.text.contains("cannot be read: Permission denied")) << e.text.toStdString();
            EXPECT_FALSE(e.text.contains("not found", Qt::CaseInsensitive)) << e.text.toStdString();
        }
    }
    // A picture a window can do without says the same and comes back blank.
    EXPECT_TRUE(pictureOrBlank(QStringLiteral("ZVpicts\\secret.png")).isNull());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.contains("Permission denied")) << seen[0].text.toStdString();
}

TEST_F(UnreadableData, AClipThatCannotBeReadIsNamedAsSuch) {
    if (!unreadableCopy("movies\\smallblu.avi", "movies", "secret.avi")) GTEST_SKIP() << "no file here is unreadable to this user";
    setDataRoot(dir.path());
    PictureBox box(nullptr, false);
    box.resize(120, 150);
    MovieControl movie;
    movie.setDisplay(&box);
    movie.setFileName(QStringLiteral("movies\\secret.avi"));
    movie.command(QStringLiteral("Open"));
    EXPECT_FALSE(movie.isOpen());
    EXPECT_TRUE(box.picture().isNull());
    ASSERT_EQ(seen.size(), 1u);
    const QString& text = seen[0].text;
    EXPECT_TRUE(text.contains("movies/secret.avi")) << text.toStdString();
    EXPECT_TRUE(text.contains("cannot be read: Permission denied")) << text.toStdString();
    EXPECT_FALSE(text.contains("not a movie clip")) << text.toStdString();
}

// A damaged equation picture is named as it lies in the data folder, the .svg that serves
// the window's .wmf name, with the reason it cannot be shown; so is a damaged bitmap.
TEST_F(UnreadableData, ADamagedPictureIsNamedAsItLiesAndSaysWhy) {
    QFile svgFile(dataPath(QStringLiteral("sybwmf\\ideal.svg")));
    QFile pngFile(dataPath(QStringLiteral("ZVpicts\\menus\\about.png")));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly) && pngFile.open(QIODevice::ReadOnly));
    const QByteArray svg = svgFile.readAll(), png = pngFile.readAll();
    ASSERT_TRUE(QDir(dir.path()).mkpath("sybwmf") && QDir(dir.path()).mkpath("ZVpicts"));
    const auto write = [](const QByteArray& bytes) {
        return [bytes](const QString& p) {
            QFile f(p);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
    };
    // A bitmap 5000 pixels wide and one high (24 bits a pixel, rows padded to 4 bytes).
    QByteArray wide = "BM";
    const auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    wide += u32(54 + 15000) + u32(0) + u32(54) + u32(40) + u32(5000) + u32(1) + u16(1) + u16(24) + u32(0) + u32(15000) +
            u32(2835) + u32(2835) + u32(0) + u32(0) + QByteArray(15000, '\x7f');
    QByteArray noise(600, '\0');
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 73 + 41) % 251);
    // A picture made longer without changing what it shows: an SVG by a comment, a PNG by
    // bytes after its end.
    const auto longer = [](const QByteArray& picture, qint64 size) {
        if (picture.startsWith("\x89PNG")) return picture + QByteArray(size - picture.size(), '\0');
        QByteArray padded = picture + "<!--";
        return padded + QByteArray(size - padded.size() - 3, ' ') + "-->";
    };
    // Ten groups each holding ten of the last: ten thousand million squares in a kilobyte.
    QByteArray repeatedGroups = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                "width=\"400\" height=\"400\"><defs><path id=\"g0\" d=\"M0 0H400V400z\"/>";
    for (int g = 1; g <= 10; ++g) {
        repeatedGroups += "<g id=\"g" + QByteArray::number(g) + "\">";
        for (int i = 0; i < 10; ++i) repeatedGroups += "<use xlink:href=\"#g" + QByteArray::number(g - 1) + "\"/>";
        repeatedGroups += "</g>";
    }
    repeatedGroups += "</defs><use xlink:href=\"#g10\"/></svg>";
    const QByteArray large = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4000\" height=\"4000\">";
    QByteArray zigzag = "<polygon points=\"";
    for (int i = 0; i < 1000; ++i) zigzag += QByteArray::number(i * 4) + (i % 2 ? " 0 " : " 4000 ");
    zigzag += "\"/>";
    struct Case {
        const char* what;
        const char* file;        // as it lies in the data folder
        const char* name;        // as the window asks for it
        std::function<bool(const QString&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"cut", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf", write(svg.left(svg.size() / 2)), "it is not a whole SVG picture ("},
        {"empty", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf", write(QByteArray()), "it is empty"},
        {"random bytes", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf", write(noise), "it is not a whole SVG picture ("},
        {"a read error", "sybwmf/ideal.svg", "sybwmf\\IDEAL.wmf", [](const QString& p) { return faulty::readError(p); },
         "Input/output error"},
        {"a size beyond any picture", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf",
         write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100000\" height=\"10\"/>"),
         "it states a size of 100000 by 10 pixels"},
        {"no size", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf",
         write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"10\"/>"), "it states no size"},
        // A bitmap in another format is refused before any decoder sees it.
        {"a bitmap that is no PNG", "ZVpicts/wide.bmp", "ZVpicts\\wide.bmp", write(wide),
         "it is a BMP picture, and the program reads bitmaps only as PNG pictures"},
        // Files far longer than any picture of their kind, refused before they are read.
        {"an SVG just over the longest", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf", write(longer(svg, kMaxSvgBytes + 1)),
         "it is 16385 bytes long, far longer than any picture of the program (16384 bytes at most for an SVG picture)"},
        {"a bitmap just over the longest", "ZVpicts/about.png", "ZVpicts\\About.png", write(longer(png, kMaxBitmapBytes + 1)),
         "it is 1048577 bytes long, far longer than any picture of the program (1048576 bytes at most for a bitmap)"},
        // Short SVG pictures whose drawing would hold the window for seconds or minutes,
        // refused before they are drawn.
        {"a group repeated in groups", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf", write(repeatedGroups), "it repeats parts of itself"},
        {"shapes covering a large canvas", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf",
         write(large + QByteArray("<path d=\"M0 0H4e3V4e3z\"/>").repeated(30) + "</svg>"), "drawing it would take the work of"},
        {"a wide line in tiny dashes", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf",
         write(large + "<path d=\"M0 0L4e3 4e3\" stroke=\"red\" stroke-width=\"3e3\" stroke-dasharray=\"1 1\"/></svg>"),
         "drawing it would take the work of"},
        {"letters the size of the canvas", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf",
         write(large + QByteArray("<text y=\"3e3\" font-size=\"3e3\">WW</text>").repeated(4) + "</svg>"),
         "drawing it would take the work of"},
        {"a thousand edges from top to bottom", "sybwmf/ideal.svg", "sybwmf\\ideal.wmf", write(large + zigzag + "</svg>"),
         "drawing it would take the work of"},
        {"cut bitmap", "ZVpicts/about.png", "ZVpicts\\About.png", write(png.left(png.size() / 2)), "it is not a whole PNG picture ("},
        {"bitmap of random bytes", "ZVpicts/about.png", "ZVpicts\\About.png", write("\x89PNG" + noise), "it is not a whole PNG picture ("},
    };
    setDataRoot(dir.path());
    for (const Case& c : cases) {
        const QString path = dir.path() + '/' + c.file;
        QFile::remove(path);
        if (!c.make(path)) {
            std::fprintf(stderr, "%s cannot be made here: left out\n", c.what);
            continue;
        }
        // Twice: the second time the measure of the drawing's work is the one remembered.
        for (int time = 0; time < 2; ++time) {
            try {
                readPicture(QString::fromLatin1(c.name));
                ADD_FAILURE() << c.what << " was read";
            } catch (const DataError& e) {
                const QString start = QStringLiteral("The picture \"%1\" cannot be read: ").arg(QLatin1String(c.file));
                EXPECT_TRUE(e.text.startsWith(start)) << c.what << ": " << e.text.toStdString();
                EXPECT_TRUE(e.text.contains(QLatin1String(c.says))) << c.what << ": " << e.text.toStdString();
                EXPECT_TRUE(e.text.endsWith(" (" + path + ").")) << c.what << ": " << e.text.toStdString();
                // A reason stands between the colon and the path.
                EXPECT_GT(e.text.size(), start.size() + path.size() + 4) << c.what << ": " << e.text.toStdString();
            }
        }
    }
}

// Every picture the program ships loads: the longest files allowed and the most work
// allowed are far beyond them. An SVG picture of exactly the longest length still loads.
TEST_F(UnreadableData, EveryShippedPictureLoadsAndTheLongestAllowedToo) {
    for (const char* f : shippedDataFiles()) {
        const QString file = QString::fromLatin1(f);
        if (!file.endsWith(".svg") && !file.endsWith(".png") && !file.endsWith(".bmp") && !file.endsWith(".orb")) continue;
        EXPECT_FALSE(readPicture(file).isNull()) << f;
    }
    QFile svgFile(dataPath(QStringLiteral("sybwmf\\ideal.svg")));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    QByteArray svg = svgFile.readAll() + "<!--";
    svg += QByteArray(kMaxSvgBytes - svg.size() - 3, ' ') + "-->";
    ASSERT_EQ(svg.size(), kMaxSvgBytes);
    ASSERT_TRUE(QDir(dir.path()).mkpath("sybwmf"));
    QFile out(dir.path() + "/sybwmf/ideal.svg");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(svg) == svg.size());
    out.close();
    setDataRoot(dir.path());
    EXPECT_EQ(readPicture(QStringLiteral("sybwmf\\ideal.wmf")).size(), QSize(204, 132));
}
