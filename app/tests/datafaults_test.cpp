// Every kind of data file the windows read (an element table, a bond table, a bitmap, an
// equation picture, a movie clip, the text tables of the electron configurations),
// planted missing, as a folder, failing to read, as a link to itself or with damaged
// contents: each message names the file one way, as it lies in the data folder (forward
// slashes, its own spelling, whatever spelling the window asks for), and gives the true
// reason.
#include "atomic/orbitals/model/aufbaumodel.h"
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

// The bytes of a literal, NUL bytes inside it included.
template <size_t N> QByteArray bytes(const char (&s)[N]) { return QByteArray(s, qsizetype(N - 1)); }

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
    std::vector<QString> beside = {};  // the real tables read before it, copied in first
};

// The electron configurations' six tables, read in their order.
QString aufbauTables() {
    return faultOf([] { atomic::econf::Tables::load(); });
}
// Those of the six read before `file`.
std::vector<QString> besideAufbau(const char* file) {
    std::vector<QString> before;
    for (const char* f : {"atsym.dt", "gn.dt", "period.dt", "atnames.dt", "ECNF.dt", "econf.dt"}) {
        if (QLatin1String(f) == QLatin1String(file)) break;
        before.push_back(QStringLiteral("dtxt/") + QLatin1String(f));
    }
    return before;
}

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
        {"ZVpicts/menus/about.png", [] { return faultOf([] { readPicture(QStringLiteral("ZVpicts\\Menus\\ABOUT.png")); }); },
         "\x89PNG" + noise.left(600), "cannot be read: it is not a whole PNG picture ("},
        {"sybwmf/ideal.svg", [] { return faultOf([] { readPicture(QStringLiteral("sybwmf\\Ideal.wmf")); }); },
         "<svg xmlns=\"http://www.w3.org/2000/svg\"", "cannot be read: it is not a whole SVG picture ("},
        {"movies/piston.avi", [] { return clipFault(QStringLiteral("movies\\PISTON.avi")); }, noise,
         "cannot be shown: it is not a movie clip that can be read"},
        // A NUL byte inside an item of a table of texts: refused as the number tables refuse it.
        {"dtxt/atsym.dt", [] { return faultOf([] { shell::readTextTable(QStringLiteral("ATSYM.dt"), 106, 106); }); },
         bytes("\"H\"\r\n\"H\0e\"\r\n"), "is damaged: item 2 \"H\\0e\" holds a NUL byte"},
        {"dtxt/ECNF.dt", aufbauTables, bytes("\"100\"\r\n\"2\0\"\r\n"), "is damaged: item 2 \"2\\0\" holds a NUL byte",
         besideAufbau("ECNF.dt")},
        {"dtxt/atnames.dt", aufbauTables, bytes("Hydrogen\r\nHel\0ium\r\n"),
         "is damaged: item 2 \"Hel\\0ium\" holds a NUL byte", besideAufbau("atnames.dt")},
        {"dtxt/econf.dt", aufbauTables, bytes("\"1\"\r\n\0\r\n"), "is damaged: item 2 \"\\0\" holds a NUL byte",
         besideAufbau("econf.dt")},
        {"dtxt/gn.dt", aufbauTables, bytes("1\r\n18\0\r\n"), "is damaged: item 2 \"18\\0\" holds a NUL byte",
         besideAufbau("gn.dt")},
        {"dtxt/period.dt", aufbauTables, bytes("1\r\n\"1\0\"\r\n"), "is damaged: item 2 \"1\\0\" holds a NUL byte",
         besideAufbau("period.dt")},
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
        {"a link in a loop",
         [](DataFolder& d, const Kind& k) {
             return d.folder(QFileInfo(k.file).path()) && QFile::link(d.file(k.file), d.file(k.file));
         },
         "is a link in a loop of links that never reaches a file"},
        {"damaged contents", [](DataFolder& d, const Kind& k) { return d.write(k.file, k.damaged); }, ""},
    };
    for (const Kind& k : kinds)
        for (const Plant& p : plants) {
            SCOPED_TRACE(std::string(k.file) + ", " + p.what);
            DataFolder data;
            bool copied = true;
            for (const QString& b : k.beside) copied = copied && data.copy({b});
            ASSERT_TRUE(copied);
            if (!p.make(data, k)) {
                std::fprintf(stderr, "%s cannot be planted here: left out\n", p.what);
                continue;
            }
            const QString text = data.with(k.load);
            ASSERT_FALSE(text.isEmpty()) << "it loaded";
            EXPECT_TRUE(text.contains(QLatin1String(k.file))) << text.toStdString();
            // Never as the program spells it, with a backslash after the folder (an escape in a
            // quoted damaged item, "\\0", is no part of the name).
            EXPECT_FALSE(text.contains(QFileInfo(QLatin1String(k.file)).path() + QLatin1Char('\\'), Qt::CaseInsensitive))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String(*p.says ? p.says : k.damagedSays))) << text.toStdString();
        }
}
