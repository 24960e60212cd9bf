// Faults the program survives at start and on its way: a folder whose path holds blanks
// and letters beyond ASCII, a missing movie decoder module, clip, picture or table. The
// first two start this very test program again from a folder made for the case (with its
// data beside it, as an installation has), where a probe reports what it found.
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/form.h"
#include "platform/images.h"
#include "platform/movie.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zv;

namespace {

// A program folder: this test program, the module and the data it is given.
struct ProgramFolder {
    QTemporaryDir temp;
    QString bin;
    bool ok = false;
    ProgramFolder(const QString& subfolder, bool withDecoder) {
        if (!temp.isValid()) return;
        bin = temp.path() + '/' + subfolder;
        const QString exeDir = QCoreApplication::applicationDirPath();
        const QString real = dataRoot();
        ok = QDir().mkpath(bin + "/data/dtxt") && QDir().mkpath(bin + "/data/movies") &&
             QDir().mkpath(bin + "/data/ZVpicts/menus") &&
             QFile::copy(QCoreApplication::applicationFilePath(), bin + "/probe");
        for (const QString& f : {QStringLiteral("dtxt/atsym.dt"), QStringLiteral("dtxt/atweight.dt"),
                                 QStringLiteral("movies/smallblu.avi"), QStringLiteral("ZVpicts/menus/about.png")})
            ok = ok && QFile::copy(real + '/' + f, bin + "/data/" + f);
        if (withDecoder) ok = ok && QFile::copy(exeDir + "/libzvmovie.so", bin + "/libzvmovie.so");
    }
    // Runs the probe there, with no data folder named in the environment; its output.
    QString run(const QString& mode, int* exitCode) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("ZV_DATA_DIR");
        env.insert("ZV_PROBE", mode);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(QDir::rootPath());  // never the data's folder
        p.start(bin + "/probe", {"--gtest_also_run_disabled_tests", "--gtest_filter=StartupProbe.DISABLED_Report"});
        p.waitForFinished(120000);
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromUtf8(p.readAll());
    }
};

struct Messages {
    std::vector<ShownMessage> seen;
    Messages() { setMessageHook([this](const ShownMessage& r) { seen.push_back(r); return MessageAnswer::Ok; }); }
    ~Messages() { setMessageHook([](const ShownMessage&) { return MessageAnswer::Ok; }); }
};

class pictureWindow : public FormT<pictureWindow> {
public:
    static constexpr const char* kName = "pictureWindow";
    pictureWindow() {}
    void Form_Load() override { readPicture(QStringLiteral("ZVpicts\\nosuch.bmp")); }
};
class tableWindow : public FormT<tableWindow> {
public:
    static constexpr const char* kName = "tableWindow";
    tableWindow() {}
    void Form_Load() override { FieldFile::openData(QStringLiteral("dtxt\\nosuch.dt")).readText(); }
};
class goodWindow : public FormT<goodWindow> {
public:
    static constexpr const char* kName = "goodWindow";
    goodWindow() {}
    void Form_Load() override { FieldFile::openData(QStringLiteral("dtxt\\atsym.dt")).readText(); }
};

} // namespace

// Runs only as the program started by the tests below: reports what it finds.
TEST(StartupProbe, DISABLED_Report) {
    const QByteArray mode = qgetenv("ZV_PROBE");
    std::vector<ShownMessage> seen;
    setMessageHook([&](const ShownMessage& r) { seen.push_back(r); return MessageAnswer::Ok; });
    std::printf("ROOT %s\n", dataRoot().toUtf8().constData());
    FieldFile f = FieldFile::openData(QStringLiteral("dtxt\\ATSYM.DT"));
    std::printf("FIRST %s\n", f.readText().toUtf8().constData());
    std::printf("PICTURE %d\n", readPicture(QStringLiteral("ZVpicts\\menus\\about.png")).isNull() ? 0 : 1);
    PictureBox box;
    box.resize(120, 150);
    MovieControl movie;
    movie.setDisplay(&box);
    movie.setFileName(QStringLiteral("movies\\smallblu.avi"));
    movie.command(QStringLiteral("Open"));
    movie.command(QStringLiteral("Seek"));
    std::printf("MOVIE %d %d\n", movie.isOpen() ? 1 : 0, movie.length());
    // The program goes on: a table read after the failure still reads.
    std::printf("AFTER %s\n", FieldFile::openData(QStringLiteral("dtxt\\atweight.dt")).readText().toUtf8().constData());
    std::printf("MESSAGES %d\n", int(seen.size()));
    for (const ShownMessage& r : seen) std::printf("MESSAGE %s\n", r.text.toUtf8().constData());
    std::fflush(stdout);
    EXPECT_FALSE(mode.isEmpty());
}

TEST(Startup, AFolderWithBlanksAndAccentedLettersFindsItsData) {
    const QString sub = QStringLiteral("Chemistry Programs/Zelvarin 6 \u00DCbungen \u00E9t\u00E9 \u0141\u00F3d\u017A/bin");
    ProgramFolder folder(sub, true);
    ASSERT_TRUE(folder.ok);
    int code = 0;
    const QString out = folder.run("path", &code);
    EXPECT_EQ(code, 0) << out.toStdString();
    EXPECT_TRUE(out.contains("ROOT " + QDir(folder.bin + "/data").absolutePath() + "\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("FIRST H\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("PICTURE 1\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("MOVIE 1 62\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("MESSAGES 0\n")) << out.toStdString();
}

TEST(Startup, AMissingDecoderModuleSaysSoOnceAndTheProgramGoesOn) {
    ProgramFolder folder("no decoder", false);
    ASSERT_TRUE(folder.ok);
    int code = 0;
    const QString out = folder.run("nodecoder", &code);
    EXPECT_EQ(code, 0) << out.toStdString();
    EXPECT_TRUE(out.contains("MOVIE 0 0\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("AFTER 1.008\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("MESSAGES 1\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("libzvmovie.so")) << out.toStdString();
}

// A window whose picture or table is missing is not shown; one message names the file,
// and the next window opens as usual.
TEST(Startup, AMissingPictureOrTableStopsOnlyItsWindow) {
    pictureWindow::registerForm();
    tableWindow::registerForm();
    goodWindow::registerForm();
    struct Case { const char* window; const char* file; };
    for (const Case c : {Case{"pictureWindow", "nosuch.bmp"}, Case{"tableWindow", "nosuch.dt"}}) {
        Messages log;
        EXPECT_EQ(Forms::show(c.window), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(log.seen.size(), 1u) << c.window;
        EXPECT_TRUE(log.seen[0].text.contains(c.file)) << log.seen[0].text.toStdString();
        Form* good = Forms::show("goodWindow");
        EXPECT_NE(good, nullptr);
        EXPECT_EQ(log.seen.size(), 1u);
        Forms::unload("goodWindow");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
