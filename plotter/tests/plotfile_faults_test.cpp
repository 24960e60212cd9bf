// Faults found by fuzzing Open File and Save File, each kept as a case, and saves that
// fail on a full disk or into a folder that cannot hold the file. The seed files of the
// Open File harness are checked here to be exactly what Save File writes.
#include "platform/messages.h"
#include "plotter/model/plotfile.h"
#include "plotter/xyin.h"
#include "plotter/model/tests/filebytes.h"
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <functional>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quindo;
using quindo::test::readAll;
using quindo::test::writeAll;

namespace {


PlotFileContents contents(std::vector<QString> xs, std::vector<QString> ys, std::array<QString, 6> info,
                          std::array<QString, 3> labels) {
    PlotFileContents c;
    c.xTexts = std::move(xs);
    c.yTexts = std::move(ys);
    c.info = std::move(info);
    c.labels = std::move(labels);
    return c;
}

bool same(const PlotFileContents& a, const PlotFileContents& b) {
    return a.xTexts == b.xTexts && a.yTexts == b.yTexts && a.info == b.info && a.labels == b.labels;
}

const QString kBom = QString(QChar(0xFEFF));

} // namespace

// A byte-order mark belongs before "DATA" only, where Open File reads the file as if it
// were not there. Starting a later field it is a format character, which no text holds:
// Open File refuses it by its line, a save refuses a text that holds one.
TEST(PlotFileFaults, AByteOrderMarkBelongsBeforeTheFirstLineOnly) {
    const QByteArray plain = plotFileBytes(contents({"1", "2"}, {"3", "4"}, {"0", "5", "0", "5", "1", "1"}, {"x", "y", "t"}));
    EXPECT_TRUE(same(readPlotFile("\xEF\xBB\xBF" + plain, "marked.dat"), readPlotFile(plain, "plain.dat")));
    const QString refused = QStringLiteral("The file \"a.dat\" is damaged: line %1 holds the format character U+FEFF "
                                           "(character 1 of the line), which no text of a Quindo data file holds.");
    struct Case { QByteArray file; int line; };
    const Case cases[] = {
        {QByteArray(plain).replace("\r\nt\r\n", "\r\n\xEF\xBB\xBFt\r\n"), 15},
        {"DATA\r\n 0 \r\n0\r\n1\r\n0\r\n1\r\n1\r\n1\r\n\xEF\xBB\xBF\"\r\ny\r\nt\r\n", 9},   // the mark and a quote
    };
    for (const Case& c : cases) {
        try {
            readPlotFile(c.file, "a.dat");
            ADD_FAILURE() << c.line;
        } catch (const OpenError& e) {
            EXPECT_EQ(e.text, refused.arg(c.line));
        }
    }
    EXPECT_THROW(plotFileBytes(contents({kBom + "1.5"}, {"2"}, {"0", "5", "0", "5", "1", "1"}, {"mass", "", ""})),
                 SaveRefusal);
}

// No Quindo file comes near 1 MiB; one that is larger (blank lines by the million after
// its header) is refused with the open error, without being read.
TEST(PlotFileFaults, AFileOverOneMebibyteIsRefusedUnread) {
    QByteArray big = "DATA\r\n 2 \r\n";
    big += QByteArray(kMaxPlotFileBytes + 1 - big.size(), '\n');
    ASSERT_EQ(big.size(), kMaxPlotFileBytes + 1);
    try {
        readPlotFile(big, "blank.dat");
        FAIL() << "a file over 1 MiB was read";
    } catch (const OpenError& e) {
        EXPECT_FALSE(e.incompatible);
        EXPECT_TRUE(e.text.contains("blank.dat"));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("blank.dat");
    ASSERT_TRUE(writeAll(path, big));
    EXPECT_THROW(openPlotFile(path), OpenError);

    // Just within the limit, the trailing blank lines are no items.
    QByteArray fits = plotFileBytes(contents({"1", "2"}, {"3", "4"}, {"0", "5", "0", "5", "1", "1"}, {"x", "y", "t"}));
    fits += QByteArray(kMaxPlotFileBytes - fits.size(), '\n');
    ASSERT_TRUE(writeAll(path, fits));
    const PlotFileContents c = openPlotFile(path);
    EXPECT_EQ(c.labels[2], "t");
}

// Open File reads regular files only: a named pipe would keep it waiting for a writer
// for ever, a folder is no data file, links that lead round reach none. Each is named for
// what it is. A path to nothing says the file does not exist.
TEST(PlotFileFaults, OpenFileRefusesPipesFoldersAndLinkLoops) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.dat");
    quindo::test::GuardedFifo fifo(pipe);
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
    ASSERT_TRUE(QFile::link("loop2.dat", dir.filePath("loop1.dat")) && QFile::link("loop1.dat", dir.filePath("loop2.dat")));
    const std::pair<QString, const char*> cases[] = {
        {pipe, "it is not a regular file."},
        {dir.filePath("folder.dat"), "it is a folder."},
        {dir.filePath("loop1.dat"), "it is a link in a loop of links that never reaches a file."},
    };
    for (const auto& [path, reason] : cases) {
        try {
            openPlotFile(path);
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const OpenError& e) {
            EXPECT_FALSE(e.incompatible);
            EXPECT_EQ(e.text, QStringLiteral("The file \"%1\" cannot be opened: %2").arg(path, QLatin1String(reason)))
                << e.text.toStdString();
        }
    }
    EXPECT_FALSE(fifo.released()) << "Open File waited on the pipe";
    try {
        openPlotFile(dir.filePath("none.dat"));
        ADD_FAILURE();
    } catch (const OpenError& e) {
        EXPECT_TRUE(e.text.contains("none.dat") && !e.text.contains("regular file")) << e.text.toStdString();
    }
}

// The Open File harness starts from files that Save File wrote: each seed is exactly the
// bytes a save of its own contents gives. ZV_WRITE_SEEDS=1 writes them afresh.
TEST(PlotFileFaults, SeedFilesAreWhatSaveFileWrites) {
    struct Seed { const char* name; PlotFileContents c; };
    std::vector<Seed> seeds = {
        {"saved-linear.dat", contents({"1", "2", "3", "4", "5"}, {"2.1", "3.9", "6.2", "7.8", "10.1"},
                                      {"0", "6", "0", "12", "1", "2"}, {"time, s", "distance, m", "Cart 1"})},
        {"saved-beer.dat", contents({"0", ".1", ".2", ".3", ".4"}, {"0", ".152", ".301", ".449", ".602"},
                                    {"0", ".5", "0", ".7", ".1", ".1"}, {"concentration, M", "absorbance", "Beer's law"})},
        {"saved-empty.dat", contents({}, {}, {"", "", "", "", "", ""}, {"", "", ""})},
        {"saved-negative.dat", contents({"-5", "-2.5", "0", "2.5", "5"}, {"25", "6.25", "0", "6.25", "25"},
                                        {"-6", "6", "-1", "30", "2", "5"}, {" x ", "y \"squared\"", "Parabola, y = x^2"})},
        {"saved-exponents.dat", contents({"1E-05", "2E-05", "3.5E-05"}, {"6.02E+23", "1.2E+24", "2.1E+24"},
                                         {"0", "4E-05", "0", "3E+24", "1E-05", "1E+24"}, {"mol", "particles", ""})},
        {"saved-unicode.dat", contents({"273.15", "298.15"}, {"0", "25"}, {"270", "300", "0", "30", "10", "5"},
                                       {"T / K", "\u03B8 / \u00B0C", "Kelvin and Celsius"})},
        // Tick labels that the cut would make read other values: Auto Axes from 100.3 with
        // tick 1 (its cut reads 100 under 100.3), and axes of the student's own from 0.5 with
        // tick 2, from 0.1 with tick 0.25, and ticks 1E-12 apart.
        {"saved-tenths.dat", contents({"101.3", "105.2", "109.9"}, {"12.5", "15.1", "17.9"},
                                      {"0.5", "10", "0.1", "1", "2", "0.25"}, {"t, s", "T, C", ""})},
        {"saved-tiny-ticks.dat", contents({"0", "1E-12", "3E-12"}, {"0", "1", "2"},
                                          {"0", "3E-12", "-2E-11", "2E-11", "1E-12", "1E-11"}, {"", "", ""})},
    };
    std::vector<QString> many;
    for (int k = 1; k <= kMaxPoints; ++k) many.push_back(QString::number(k));
    seeds.push_back({"saved-full.dat", contents(many, many, {"0", "200", "0", "200", "20", "20"}, {"n", "n", "200 points"})});

    const QString folder = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath("../../fuzz/corpus/plotfile_fuzz");
    const bool write = qgetenv("ZV_WRITE_SEEDS") == "1";
    for (const Seed& s : seeds) {
        const QByteArray bytes = plotFileBytes(s.c);
        const QString path = QDir(folder).filePath(s.name);
        if (write) { ASSERT_TRUE(writeAll(path, bytes)) << path.toStdString(); }
        EXPECT_EQ(readAll(path), bytes) << s.name;
        EXPECT_TRUE(same(readPlotFile(bytes, s.name), s.c)) << s.name;
    }
}

namespace {

class QuindoSaveFaults : public ::testing::Test {
protected:
    void SetUp() override {
        zv::setMessageHook([this](const zv::ShownMessage& r) {
            msgs.push_back(r);
            return answer;
        });
        xyin::fileDialogHook = [this](bool, const QString&) { return savePath; };
        w = Main();
        ASSERT_NE(w, nullptr);
        w->setCellText(0, 1, "1");
        w->setCellText(0, 2, "2");
        w->txtplotlabels[2]->setText(QString(200, 'n'));  // more than the full disk takes
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        // The typed points are thrown away without a save.
        zv::setMessageHook([](const zv::ShownMessage&) { return zv::MessageAnswer::No; });
        if (xyin* x = xyin::existing()) x->unload();
        EXPECT_EQ(xyin::existing(), nullptr) << "the data window stayed open";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zv::setMessageHook([](const zv::ShownMessage&) { return zv::MessageAnswer::Ok; });
        xyin::fileDialogHook = nullptr;
    }
    // Writes `bytes` as `name` in the folder and opens it in a new grid (the set-up's point
    // not kept), with no message.
    void openAfresh(const QString& name, const QByteArray& bytes) {
        savePath = dir.filePath(name);
        ASSERT_TRUE(writeAll(savePath, bytes));
        answer = zv::MessageAnswer::No;
        w->newfile_Click();
        msgs.clear();
        w->mnuload_Click();
        ASSERT_TRUE(msgs.empty());
    }
    void expectRefused() {
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].text, "Disk Error- try again");
        EXPECT_EQ(msgs[0].title, "Save Error");
    }
    // Nothing but the old file in the folder: no temporary was left behind.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    xyin* w = nullptr;
    QString savePath;
    std::vector<zv::ShownMessage> msgs;
    zv::MessageAnswer answer = zv::MessageAnswer::Ok;
};

// The disk fills during the save: the old file keeps every byte. A file-size limit gives
// the same write error as a full disk, and holds for root as for anyone.
TEST_F(QuindoSaveFaults, AFullDiskKeepsTheOldFile) {
    savePath = dir.filePath("old.dat");
    const QByteArray old = "DATA\r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nold\r\n";
    ASSERT_TRUE(writeAll(savePath, old));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved;
    full.rlim_cur = 64;
    std::fflush(stdout);  // nothing of the test's own output may meet the limit
    std::fflush(stderr);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    w->mnusave_Click();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    expectRefused();
    EXPECT_EQ(readAll(savePath), old);
    EXPECT_EQ(entries(), QStringList{"old.dat"});
    // With room again the same save goes through.
    msgs.clear();
    w->mnusave_Click();
    EXPECT_TRUE(msgs.empty());
    EXPECT_TRUE(readAll(savePath).endsWith(QString(200, 'n').toLatin1() + "\r\n"));
}

// A folder nobody can write into, also root: its path passes through a regular file.
TEST_F(QuindoSaveFaults, AFolderThatCannotHoldTheFileChangesNothing) {
    const QString notAFolder = dir.filePath("plain");
    ASSERT_TRUE(writeAll(notAFolder, "a file, not a folder"));
    savePath = notAFolder + "/x.dat";
    w->mnusave_Click();
    expectRefused();
    EXPECT_EQ(readAll(notAFolder), "a file, not a folder");
    EXPECT_EQ(entries(), QStringList{"plain"});
    msgs.clear();
    w->mnusavetab_Click();
    expectRefused();
}

// A read-only folder: the permission holds only for users other than root.
TEST_F(QuindoSaveFaults, AReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the full-disk and file-as-folder cases cover root";
    QDir(dir.path()).mkdir("ro");
    savePath = dir.filePath("ro/old.dat");
    ASSERT_TRUE(writeAll(savePath, "old contents"));
    QFile::setPermissions(dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    w->mnusave_Click();
    QFile::setPermissions(dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    expectRefused();
    EXPECT_EQ(readAll(savePath), "old contents");
}

// Save File onto something that is not a regular file, onto a file of several names, or
// onto a link that never leads to a file, is refused with a message that says what it is;
// the thing itself is left untouched (the rename of a save would replace a pipe, a device,
// a socket or a link by a file, or part a hard link).
TEST_F(QuindoSaveFaults, ASaveOntoAnythingButAPlainFileIsRefused) {
    const auto symlink = [this](const char* target, const char* name) {
        return ::symlink(target, QFile::encodeName(dir.filePath(name)).constData()) == 0;
    };
    struct Target {
        const char* name;
        const char* says;
        std::function<bool(const QString&)> make;
        const char* watch = nullptr;   // what must stay as it was, when not the name itself
    };
    const Target targets[] = {
        {"pipe.dat", "is a named pipe, not a regular file",
         [](const QString& p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        // A device node of its own in the test's folder (the null device's numbers), never
        // the system's: where nodes cannot be made, the case is left out.
        {"device.dat", "is a device, not a regular file",
         [](const QString& p) { return mknod(QFile::encodeName(p).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
        {"socket.dat", "is a socket, not a regular file",
         [](const QString& p) {
             const QByteArray name = QFile::encodeName(p);
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             if (size_t(name.size()) >= sizeof a.sun_path) return false;
             std::memcpy(a.sun_path, name.constData(), size_t(name.size()));
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             if (fd < 0) return false;
             const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
             ::close(fd);   // the socket's name stays in the folder
             return bound;
         }},
        {"folder.dat", "is a folder, not a regular file", [](const QString& p) { return QDir().mkdir(p); }},
        {"linked.dat", "has 2 names (hard links)", [this](const QString& p) {
             return writeAll(p, "old contents") && ::link(QFile::encodeName(p).constData(),
                                                          QFile::encodeName(dir.filePath("other-name.dat")).constData()) == 0;
         }},
        // loop1 -> loop2 -> loop1
        {"loop1", "is a link in a loop of links that never reaches a file, not a regular file",
         [&](const QString&) { return symlink("loop2", "loop1") && symlink("loop1", "loop2"); }},
        {"self.dat", "is a link in a loop of links that never reaches a file, not a regular file",
         [&](const QString&) { return symlink("self.dat", "self.dat"); }},
        // a file inside a folder that is a loop of links: the folder link stays
        {"round/x.dat", "is a path through links that lead round in a loop or too deep to follow, not a regular file",
         [&](const QString&) { return symlink("round2", "round") && symlink("round", "round2"); }, "round"},
    };
    for (const Target& t : targets) {
        savePath = dir.filePath(t.name);
        if (!t.make(savePath)) {
            std::fprintf(stderr, "%s cannot be made here: left out\n", t.name);
            continue;
        }
        // lstat(): a link is looked at itself, not at what it leads to.
        const QByteArray watched = QFile::encodeName(t.watch ? dir.filePath(t.watch) : savePath);
        const QString linkTarget = QFileInfo(QFile::decodeName(watched)).symLinkTarget();
        struct stat before {};
        ASSERT_EQ(::lstat(watched.constData(), &before), 0) << t.name;
        for (void (xyin::*save)() : {&xyin::mnusave_Click, &xyin::mnusavetab_Click}) {
            msgs.clear();
            (w->*save)();
            ASSERT_EQ(msgs.size(), 1u) << t.name;
            EXPECT_TRUE(msgs[0].text.contains(savePath) && msgs[0].text.contains(t.says)) << msgs[0].text.toStdString();
            EXPECT_TRUE(msgs[0].text.contains("Nothing was written")) << msgs[0].text.toStdString();
            EXPECT_EQ(msgs[0].title, "Save Error");
            struct stat after {};
            ASSERT_EQ(::lstat(watched.constData(), &after), 0) << t.name;
            EXPECT_EQ(after.st_ino, before.st_ino) << t.name << " was replaced";
            EXPECT_EQ(after.st_mode, before.st_mode) << t.name;
            EXPECT_EQ(after.st_nlink, before.st_nlink) << t.name;
            EXPECT_EQ(QFileInfo(QFile::decodeName(watched)).symLinkTarget(), linkTarget) << t.name;
        }
    }
    EXPECT_EQ(readAll(dir.filePath("linked.dat")), "old contents");
    EXPECT_EQ(readAll(dir.filePath("other-name.dat")), "old contents");
    // A link to a plain file saves into that file; a link to nothing makes it.
    ASSERT_TRUE(writeAll(dir.filePath("real.dat"), "old"));
    ASSERT_TRUE(QFile::link(dir.filePath("real.dat"), dir.filePath("link.dat")));
    ASSERT_TRUE(QFile::link(dir.filePath("made.dat"), dir.filePath("dangling.dat")));
    for (const char* name : {"link.dat", "dangling.dat"}) {
        savePath = dir.filePath(name);
        msgs.clear();
        w->mnusave_Click();
        EXPECT_TRUE(msgs.empty()) << name;
        EXPECT_TRUE(QFileInfo(savePath).isSymLink()) << name;
    }
    EXPECT_TRUE(readAll(dir.filePath("real.dat")).startsWith("DATA\r\n"));
    EXPECT_TRUE(readAll(dir.filePath("made.dat")).startsWith("DATA\r\n"));
}

// A student's 8-bit file, opened and saved unchanged, keeps every byte; a text typed into
// it that 8-bit text cannot hold makes the file UTF-8, and Open File shows every text
// whole. New starts a UTF-8 file again.
// A file with a NUL byte in a point is refused with the open error naming its line and
// character; the grid, the boxes and the labels stay as they were. A character no text
// holds, pasted into a cell, an axis box or a label, or committed there by an input method,
// is taken out, so a save never writes one and the saved file opens again.
TEST_F(QuindoSaveFaults, AControlByteNeverReachesACellOrASavedFile) {
    savePath = dir.filePath("nul.dat");
    ASSERT_TRUE(writeAll(savePath, QByteArray("DATA\r\n 1 \r\n1\0\r\n2\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", 35)));
    answer = zv::MessageAnswer::No;
    msgs.clear();
    w->mnuload_Click();
    ASSERT_EQ(msgs.size(), 2u);   // whether to save the typed point first, then the error
    EXPECT_EQ(msgs[1].title, "Openfile Error");
    EXPECT_EQ(msgs[1].text, "Error- Please Try again.\r\nThe file \"" + savePath +
                                "\" is damaged: line 3 holds a NUL character (character 2 of the line), which no text "
                                "of a Quindo data file holds.");
    EXPECT_EQ(w->data.cell(0, 1), "1");
    EXPECT_EQ(w->data.cell(0, 2), "2");
    EXPECT_EQ(w->txtplotlabels[2]->text(), QString(200, 'n'));

    // What each box takes from a paste: the refused characters between "3" and ".5" go.
    const QString pasted = QStringLiteral("3") + QChar(0x01) + QChar(0x1b) + QChar(0x85) + QChar(0x202e) + QChar(0x2028) +
                           QChar(0xfeff) + QChar(0xd800) + QChar(0x200b) + QStringLiteral(".5\r\n");
    for (QLineEdit* box : {w->Text1, w->txtplotinfo[4], w->txtplotlabels[0]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        box->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        box->paste();
        EXPECT_EQ(box->text(), "3.5");
        EXPECT_EQ(box->cursorPosition(), 3);
    }
    EXPECT_EQ(w->data.cell(0, 1), "3.5");
    // Typed by an input method: "4", an override and "2" committed at once.
    w->Text1->setFocus();
    w->Text1->selectAll();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("4") + QChar(0x202e) + QStringLiteral("2"));
    QCoreApplication::sendEvent(w->Text1, &typed);
    EXPECT_EQ(w->Text1->text(), "42");
    EXPECT_EQ(w->data.cell(0, 1), "42");
    savePath = dir.filePath("clean.dat");
    answer = zv::MessageAnswer::Ok;
    msgs.clear();
    w->mnusave_Click();
    EXPECT_TRUE(msgs.empty());
    const QByteArray saved = readAll(savePath);
    EXPECT_TRUE(saved.startsWith("DATA\r\n 1 \r\n42\r\n2\r\n")) << saved.toStdString();
    w->newfile_Click();
    w->mnuload_Click();
    EXPECT_EQ(w->data.cell(0, 1), "42");
    EXPECT_EQ(w->txtplotinfo[4]->text(), "3.5");
    EXPECT_EQ(w->txtplotlabels[0]->text(), "3.5");

    // A text that holds one all the same (put there by the program, not typed) is never
    // written otherwise: the save is refused with the text named, and the file kept.
    w->txtplotlabels[2]->setText(QStringLiteral("Run") + QChar(0x2028) + QStringLiteral("1"));
    msgs.clear();
    w->mnusave_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].title, "Save Error");
    EXPECT_EQ(msgs[0].text, "The title holds the line separator U+2028, which no text of a Quindo data file holds, so it "
                            "cannot be saved as it stands. Nothing was written; please take it out and save again.");
    EXPECT_EQ(readAll(savePath), saved);
}

TEST_F(QuindoSaveFaults, AnEightBitFileIsSavedAsItWasRead) {
    const QByteArray latin1 = "DATA\r\n 2 \r\n1\r\n2.5\r\n2\r\n4.9\r\n0\r\n3\r\n0\r\n6\r\n1\r\n1\r\n"
                              "Temp\xE9rature (\xB0" "C)\r\nmasse (\xB5g)\r\nCaf\xE9\r\n";
    ASSERT_NO_FATAL_FAILURE(openAfresh("eleve.dat", latin1));
    EXPECT_EQ(w->txtplotlabels[2]->text(), QString::fromUtf16(u"Caf\u00E9"));
    w->mnusave_Click();
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(readAll(savePath), latin1);
    w->mnusavetab_Click();
    EXPECT_EQ(readAll(savePath), QByteArray("1\t2.5\r\n2\t4.9\r\n"));

    ASSERT_TRUE(writeAll(savePath, latin1));
    w->mnuload_Click();
    // The euro sign is a letter of the code page; the Greek capital delta is not.
    w->txtplotlabels[2]->setText(QString::fromUtf16(u"Caf\u00E9, 2 \u20AC"));
    w->mnusave_Click();
    EXPECT_TRUE(readAll(savePath).endsWith("\"Caf\xE9, 2 \x80\"\r\n")) << readAll(savePath).toStdString();
    w->txtplotlabels[2]->setText(QString::fromUtf16(u"Caf\u00E9, \u0394T"));
    w->mnusave_Click();
    const QByteArray utf8 = readAll(savePath);
    EXPECT_TRUE(utf8.endsWith("masse (\xC2\xB5g)\r\n\"Caf\xC3\xA9, \xCE\x94T\"\r\n")) << utf8.toStdString();
    w->newfile_Click();
    w->mnuload_Click();
    EXPECT_EQ(w->txtplotlabels[0]->text(), QString::fromUtf16(u"Temp\u00E9rature (\u00B0C)"));
    EXPECT_EQ(w->txtplotlabels[2]->text(), QString::fromUtf16(u"Caf\u00E9, \u0394T"));
    // Once UTF-8, the file stays so.
    w->txtplotlabels[2]->setText(QString::fromUtf16(u"Caf\u00E9"));
    w->mnusave_Click();
    EXPECT_TRUE(readAll(savePath).endsWith("Caf\xC3\xA9\r\n"));
    // New: a new file is UTF-8.
    w->newfile_Click();
    w->setCellText(0, 1, "1");
    w->setCellText(0, 2, "2");
    w->txtplotlabels[2]->setText(QString::fromUtf16(u"\u00E9"));
    w->mnusave_Click();
    EXPECT_TRUE(readAll(savePath).endsWith("\r\n\xC3\xA9\r\n"));
    EXPECT_TRUE(msgs.empty());
}

// An 8-bit file that a save has made UTF-8 is UTF-8 from then on, without being opened
// again: a later save of texts that 8-bit text could hold writes them as UTF-8 too, so
// the file never holds both kinds of letters. The label goes from alpha (which makes the
// file UTF-8) to e acute (which 8-bit text could hold as the one byte E9).
TEST_F(QuindoSaveFaults, AFileMadeUtf8StaysUtf8AtTheNextSave) {
    const QByteArray latin1 = "DATA\r\n 1 \r\n1\r\n2\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nCaf\xE9\r\n";
    ASSERT_NO_FATAL_FAILURE(openAfresh("eleve.dat", latin1));
    ASSERT_EQ(w->txtplotlabels[2]->text(), QString::fromUtf16(u"Caf\u00E9"));

    w->txtplotlabels[2]->setText(QString::fromUtf16(u"\u03B1"));
    w->mnusave_Click();
    EXPECT_EQ(readAll(savePath), QByteArray("DATA\r\n 1 \r\n1\r\n2\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\xCE\xB1\r\n"));
    w->txtplotlabels[2]->setText(QString::fromUtf16(u"\u00E9"));
    w->mnusave_Click();
    EXPECT_EQ(readAll(savePath), QByteArray("DATA\r\n 1 \r\n1\r\n2\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\xC3\xA9\r\n"));
    // The export follows the file: UTF-8 now.
    w->setCellText(0, 1, QString::fromUtf16(u"\u00E9"));
    savePath = dir.filePath("eleve.txt");
    w->mnusavetab_Click();
    EXPECT_EQ(readAll(savePath), QByteArray("\xC3\xA9\t2\r\n"));
    EXPECT_TRUE(msgs.empty());
}

} // namespace
