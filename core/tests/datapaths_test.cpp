// Data names resolved in the data folder, and what a message says of one that is not a file.
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zv;

namespace {
// A data folder "root" inside a temporary folder, with a table beside it (outside it).
struct DataFolder {
    QTemporaryDir tmp;
    QString root = tmp.path() + "/root";
    DataFolder() {
        QDir(tmp.path()).mkpath("root/DTXT/atsym.dt");  // a folder where a table belongs
        QDir(tmp.path()).mkpath("root/sybwmf");
        QFile(tmp.path() + "/x.dt").open(QIODevice::WriteOnly);
        QFile(root + "/DTXT/ok.dt").open(QIODevice::WriteOnly);
        mkfifo(QFile::encodeName(root + "/DTXT/pipe.dt").constData(), 0600);
        QFile::link(root + "/DTXT/nothing.dt", root + "/DTXT/gone.dt");   // a link to nothing
        // Links in a loop: two that lead to each other, one to itself, a folder to itself.
        QFile::link(root + "/DTXT/loop2.dt", root + "/DTXT/loop1.dt");
        QFile::link(root + "/DTXT/loop1.dt", root + "/DTXT/loop2.dt");
        QFile::link(root + "/DTXT/self.dt", root + "/DTXT/self.dt");
        QFile::link(root + "/orb", root + "/orb");
        setDataRoot(root);
    }
    ~DataFolder() { setDataRoot(QString()); }
};
} // namespace

TEST(DataPaths, NamesResolveCaseBlindAndStayInTheDataFolder) {
    DataFolder d;
    struct Case { const char* name; bool found; };
    const Case cases[] = {
        {"dtxt\\OK.dt", true},
        {"./dtxt/ok.dt", true},
        {"dtxt\\atsym.dt", false},        // a folder
        {"dtxt\\pipe.dt", false},         // a named pipe
        {"dtxt\\gone.dt", false},         // a link to nothing
        {"dtxt\\loop1.dt", false},        // links in a loop
        {"orb\\1s.orb", false},           // in a folder that is a link to itself
        {"..\\x.dt", false},              // there, but outside the data folder
        {"dtxt\\..\\..\\x.dt", false},
        {"dtxt\\nosuch.dt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dataPath(QString::fromLatin1(c.name)).isEmpty(), !c.found) << c.name;
}

// The message names the file as it lies in the data folder: the shipped file's spelling
// ("dtxt/atweight.dt" however a window writes it; the .svg that serves an .wmf name), else
// the folders as found and the rest as asked; and says what is wrong.
TEST(DataPaths, FaultsNameTheFileAsItLiesAndWhatIsWrong) {
    DataFolder d;
    struct Case { QStringList names; const char* shown; const char* fault; };
    const Case cases[] = {
        {{"dtxt\\Atweight.dt"}, "dtxt/atweight.dt", "is missing"},
        {{"sybwmf\\ideal.wmf", "sybwmf\\ideal.svg"}, "sybwmf/ideal.svg", "is missing"},
        {{"dtxt\\nosuch.dt"}, "DTXT/nosuch.dt", "is missing"},
        {{"dtxt\\atsym.dt"}, "DTXT/atsym.dt", "is a folder"},
        {{"dtxt\\pipe.dt"}, "DTXT/pipe.dt", "is not a regular file"},
        {{"dtxt\\GONE.dt"}, "DTXT/gone.dt", "is missing"},   // a link to nothing is no file at all
        {{"x.wmf", "dtxt\\PIPE.dt"}, "DTXT/pipe.dt", "is not a regular file"},
        {{"..\\x.dt"}, "../x.dt", "leaves the data folder"},
        // Links that lead round are said to, in the words of the plotter's saves.
        {{"dtxt\\LOOP1.dt"}, "DTXT/loop1.dt", "is a link in a loop of links that never reaches a file"},
        {{"dtxt\\self.dt"}, "DTXT/self.dt", "is a link in a loop of links that never reaches a file"},
        {{"x.wmf", "dtxt\\loop2.dt"}, "DTXT/loop2.dt", "is a link in a loop of links that never reaches a file"},
        {{"orb\\1s.orb"}, "orb/1s.orb", "is a path through links that lead round in a loop or too deep to follow"},
    };
    for (const Case& c : cases) {
        const DataFault f = dataFault(c.names);
        EXPECT_EQ(f.shown, QLatin1String(c.shown)) << c.names.join(' ').toStdString();
        EXPECT_EQ(f.fault, QLatin1String(c.fault)) << c.names.join(' ').toStdString();
        EXPECT_EQ(f.path, d.root + '/' + QLatin1String(c.shown));
    }
    // A file that is there is named as it lies in the data folder, its folders' spelling kept.
    EXPECT_EQ(shownDataName(dataPath(QStringLiteral("dtxt\\OK.dt"))), QLatin1String("DTXT/ok.dt"));
    // The data file's message keeps its shape.
    try {
        FieldFile::openData(QStringLiteral("dtxt\\Atweight.dt"));
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_EQ(e.text, "The data file \"dtxt/atweight.dt\" is missing (looked for " + d.root + "/dtxt/atweight.dt).");
    }
    try {
        FieldFile::openData(QStringLiteral("dtxt\\loop1.dt"));
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_EQ(e.text, "The data file \"DTXT/loop1.dt\" is a link in a loop of links that never reaches a file (looked for " +
                              d.root + "/DTXT/loop1.dt).");
    }
    // Nothing loops on the way to a file that is there, or to nothing.
    for (const char* path : {"/DTXT/ok.dt", "/DTXT/gone.dt", "/DTXT/nosuch.dt"})
        EXPECT_EQ(linkLoopFault(d.root + QLatin1String(path)), QString()) << path;
}

// A path that is no file that can be read is said to be what it is, in the words of the
// data files' messages, whoever asks: a reader of a file the student picks uses them too.
TEST(DataPaths, APathThatIsNoFileSaysWhatItIs) {
    DataFolder d;
    struct Case { const char* path; const char* fault; };
    const Case cases[] = {
        {"/DTXT/ok.dt", ""},
        {"/DTXT/nosuch.dt", "is missing"},
        {"/DTXT/gone.dt", "is missing"},
        {"/DTXT/atsym.dt", "is a folder"},
        {"/DTXT/pipe.dt", "is not a regular file"},
        {"/DTXT/loop1.dt", "is a link in a loop of links that never reaches a file"},
        {"/DTXT/self.dt", "is a link in a loop of links that never reaches a file"},
        {"/orb/1s.orb", "is a path through links that lead round in a loop or too deep to follow"},
    };
    for (const Case& c : cases) EXPECT_EQ(fileFault(d.root + QLatin1String(c.path)), QLatin1String(c.fault)) << c.path;
    EXPECT_EQ(fileFault(QStringLiteral("/dev/null")), QLatin1String("is not a regular file"));
}
