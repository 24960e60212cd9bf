// Every kind of data file the windows read (an element table, a bond table, a bitmap, an
// equation picture, a movie clip), planted missing, as a folder, failing to read or with
// damaged contents: each message names the file one way, as it lies in the data folder
// (forward slashes, its own spelling, whatever spelling the window asks for), and gives the
// true reason.
#include "bonding/forces/model/bondlengthmodel.h"
#include "core/elements.h"
#include "core/fieldfile.h"
#include "core/tests/faultyfiles.h"
#include "platform/images.h"
#include "platform/movie.h"
#include "platform/picturebox.h"
#include "testing/windowtest.h"
#include <QFileInfo>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

using namespace zv;

namespace {

using DataFolder = WindowTest::DataFolder;

// What loading a file says: the data error's text, or the message a clip shows; empty when
// it loads.
QString faultOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const DataError& e) {
        return e.text;
    }
    return QString();
}

QString clipFault(const QString& name) {
    WindowTest::RecordedMessages msgs;
    PictureBox box(nullptr, false);
    box.resize(120, 150);
    MovieControl movie;
    movie.setDisplay(&box);
    movie.setFileName(name);
    movie.command(QStringLiteral("Open"));
    return msgs.seen.empty() ? QString() : msgs.seen.front().text;
}

struct Kind {
    const char* file;  // as it lies in the data folder
    std::function<QString()> load;  // asks for it as a window does, spelled otherwise
    QByteArray damaged;
    const char* damagedSays;
};

} // namespace

TEST(DataFaults, EveryKindOfFileIsNamedAsItLiesWithTheTrueReason) {
    QByteArray noise(40000, '\0');
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919) >> 3);
    namespace bl = bonding::bondlength;
    const Kind kinds[] = {
        {"dtxt/atweight.dt", [] { return faultOf([] { shell::readSingleTable(QStringLiteral("ATWEIGHT.dt"), 106, 106); }); },
         "1.008\r\nabc\r\n", "is damaged: item 2 \"abc\" is not a number"},
        {"dtxt/hbrdata.txt", [] { return faultOf([] { bl::readTable(QStringLiteral("dtxt\\HBRdata.txt")); }); }, "  \r\n",
         "is damaged: no pair of bond length and energy"},
        {"dtxt/hcldata.txt", [] { return faultOf([] { bl::readTable(QStringLiteral("DTXT\\hcldata.txt")); }); },
         "1.00, -2.0\r\n0.99, -1.0\r\n", "is damaged: pair 2: the bond length 0.99 does not follow 1 in ascending order"},
        {"dtxt/hfdata.txt", [] { return faultOf([] { bl::readTable(QStringLiteral("dtxt\\HFdata.txt")); }); },
         "1.00, abc\r\n", "is damaged: item 2 \"abc\" is not a number"},
        {"ZVpicts/menus/about.png", [] { return faultOf([] { loadPicture(QStringLiteral("ZVpicts\\Menus\\ABOUT.png")); }); },
         "\x89PNG" + noise.left(600), "cannot be read: it is not a whole PNG picture ("},
        {"sybwmf/ideal.svg", [] { return faultOf([] { loadPicture(QStringLiteral("sybwmf\\Ideal.wmf")); }); },
         "<svg xmlns=\"http://www.w3.org/2000/svg\"", "cannot be read: it is not a whole SVG picture ("},
        {"movies/piston.avi", [] { return clipFault(QStringLiteral("movies\\PISTON.avi")); }, noise,
         "cannot be shown: it is not a movie clip that can be read"},
    };
    struct Plant {
        const char* what;
        std::function<bool(DataFolder&, const Kind&)> make;
        const char* says;  // empty: the kind's own word on its damaged contents
    };
    const Plant plants[] = {
        {"missing", [](DataFolder& d, const Kind& k) { return d.folder(QFileInfo(k.file).path()); }, "is missing"},
        {"a folder", [](DataFolder& d, const Kind& k) { return d.folder(k.file); }, "is a folder"},
        {"a read error",
         [](DataFolder& d, const Kind& k) { return d.folder(QFileInfo(k.file).path()) && faulty::readError(d.file(k.file)); },
         "cannot be read: Input/output error"},
        {"damaged contents", [](DataFolder& d, const Kind& k) { return d.write(k.file, k.damaged); }, ""},
    };
    for (const Kind& k : kinds)
        for (const Plant& p : plants) {
            SCOPED_TRACE(std::string(k.file) + ", " + p.what);
            DataFolder data;
            if (!p.make(data, k)) {
                std::fprintf(stderr, "%s cannot be planted here: left out\n", p.what);
                continue;
            }
            const QString text = data.with(k.load);
            ASSERT_FALSE(text.isEmpty()) << "it loaded";
            EXPECT_TRUE(text.contains(QLatin1String(k.file))) << text.toStdString();
            EXPECT_FALSE(text.contains(QLatin1Char('\\'))) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String(*p.says ? p.says : k.damagedSays))) << text.toStdString();
        }
}
