#pragma once
// The fixture the window tests share: the menus and a group's windows registered once,
// message boxes recorded instead of shown, and after each test every window enabled and
// unloaded so the next test starts from the program as it opens.
#include "testing/flushevents.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "shell/picturemenu.h"
#include "shell/shared.h"
#include "platform/windowcheck.h"
#include "core/datapaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace zv {

struct WindowTest : ::testing::Test {
    std::vector<ShownMessage> msgs;

    // Registers the menus and `registerGroup`'s windows, each once (the test program's
    // start has mapped the faces as the program's does).
    static void registerOnce(void (*registerGroup)()) {
        static bool started = false;
        if (!started) {
            started = true;
            shell::registerShellWindows();
        }
        static std::set<void (*)()> registered;
        if (registerGroup && registered.insert(registerGroup).second) registerGroup();
    }
    void SetUp() override {
        setMessageHook([this](const ShownMessage& r) { msgs.push_back(r); return MessageAnswer::Ok; });
    }
    void TearDown() override {
        for (const QString& n : Forms::names()) {
            if (Form* f = Forms::existing(n)) f->setEnabled(true);
            Forms::unload(n);
        }
        flush();
        setMessageHook([](const ShownMessage&) { return MessageAnswer::Ok; });
    }
    // A data folder of the test's own, to meet a window with missing or damaged data: a
    // temporary folder that holds only what the test puts in it (copies of the real data's
    // files and folders, empty folders, files written whole). use() makes it the data root
    // until it goes, even when a check stops the test half-way; with() makes it the root for
    // one step only, so that what follows reads the real data again.
    class DataFolder {
    public:
        DataFolder() : m_real(dataRoot()) {}
        ~DataFolder() {
            if (m_used) setDataRoot(m_real);
        }
        DataFolder(const DataFolder&) = delete;
        DataFolder& operator=(const DataFolder&) = delete;

        QString path() const { return m_dir.path(); }
        // A path in it, or in the real data: "dtxt/co.dt".
        QString file(const QString& relative) const { return m_dir.filePath(relative); }
        QString realFile(const QString& relative) const { return m_real + QLatin1Char('/') + relative; }
        // An empty folder ("orb"): the data the window wants is missing.
        bool folder(const QString& relative) const { return QDir(path()).mkpath(relative); }
        // Copies of the real data's files, or of every file of its folders ("ZVpicts/gases",
        // "dtxt/co.dt"), each in the same place here; false when one is missing.
        bool copy(std::initializer_list<QString> relatives) const {
            bool all = true;
            for (const QString& r : relatives) {
                const QFileInfo from(realFile(r));
                if (from.isDir()) {
                    all &= folder(r);
                    for (const QString& f : QDir(from.filePath()).entryList(QDir::Files))
                        all &= QFile::copy(from.filePath() + QLatin1Char('/') + f, file(r + QLatin1Char('/') + f));
                } else {
                    all &= folder(QFileInfo(r).path()) && QFile::copy(from.filePath(), file(r));
                }
            }
            return all;
        }
        // Writes `bytes` as the whole of a file here, in place of what it held.
        bool write(const QString& relative, const QByteArray& bytes) const {
            if (!folder(QFileInfo(relative).path())) return false;
            QFile f(file(relative));
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
        }
        bool remove(const QString& relative) const { return QFile::remove(file(relative)); }
        // Line `line` (from 1) of a file here replaced by `text`, the file's other lines and
        // line ends kept: a table of one item a line damaged at one item.
        bool replaceLine(const QString& relative, int line, const QByteArray& text) const {
            QFile f(file(relative));
            if (!f.open(QIODevice::ReadOnly)) return false;
            QList<QByteArray> lines = f.readAll().split('\n');
            f.close();
            if (line < 1 || line > lines.size()) return false;
            QByteArray& old = lines[line - 1];
            old = text + (old.endsWith('\r') ? "\r" : "");
            return write(relative, lines.join('\n'));
        }

        // This folder is the data root from now until it goes.
        void use() {
            m_used = true;
            setDataRoot(path());
        }
        // Runs `step` with this folder as the data root, then puts back the root it found.
        template <class Step>
        decltype(auto) with(Step&& step) {
            struct Back {
                QString root;
                ~Back() { setDataRoot(root); }
            } back{dataRoot()};
            setDataRoot(path());
            return step();
        }

    private:
        QTemporaryDir m_dir;
        QString m_real;
        bool m_used = false;
    };

    // The messages shown while it lives, recorded instead of shown, for a test outside the
    // fixture (the fixture records them in `msgs`).
    class RecordedMessages {
    public:
        RecordedMessages() {
            setMessageHook([this](const ShownMessage& r) { seen.push_back(r); return MessageAnswer::Ok; });
        }
        ~RecordedMessages() {
            setMessageHook([](const ShownMessage&) { return MessageAnswer::Ok; });
        }
        RecordedMessages(const RecordedMessages&) = delete;
        RecordedMessages& operator=(const RecordedMessages&) = delete;
        std::vector<ShownMessage> seen;
    };

    // Whether colour c stands within `reach` pixels of a user point of a picture box.
    static bool drawnNear(const PictureBox* box, double x, double y, const QColor& c, int reach = 3) {
        const QPoint p = box->toPixel(x, y).toPoint();
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (box->image().rect().contains(q) && box->image().pixelColor(q).rgb() == c.rgb()) return true;
            }
        return false;
    }
    // Whether a picture box shows nothing but its back colour.
    static bool blank(const PictureBox* box) {
        const QImage& img = box->image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != box->background().rgb()) return false;
        return true;
    }
    // Runs the deletes and events a closed window leaves behind.
    static void flush() { flushEvents(); }
    // Writes a window's picture when ZV_SNAPSHOT_DIR names a folder (to look at it).
    static void snapshot(QWidget* w, const QString& name) {
        const QString dir = qEnvironmentVariable("ZV_SNAPSHOT_DIR");
        if (!dir.isEmpty()) w->grab().save(dir + "/" + name + ".png");
    }
    // Fails with every text of the window that a student cannot read whole and every
    // picture shown without its transparency (see windowcheck.h), naming each control.
    static void expectReadable(const QWidget* window) {
        for (const ReadingFault& f : readingFaults(window)) ADD_FAILURE() << describe(f).toStdString();
    }

    // A topic window's Tools menu: its instruction item shows `file` under `title` without
    // a message; its exit item, and the window manager's close of a window opened afresh,
    // each unload the window (the instructions with it) and give `menu` back. `open` shows
    // the window (as its menu does, or with W::show()); the menu is then shown disabled, as
    // it stands while one of its windows is open, so a window that forgets to enable it fails.
    template <class W>
    void checkToolsAndExits(W* (*open)(), const QString& file, const QString& title, const QString& menu) {
        auto openOverDisabledMenu = [&] {
            W* w = open();
            Form* m = Forms::show(menu);
            EXPECT_NE(m, nullptr) << menu.toStdString();
            if (m) m->setEnabled(false);
            return w;
        };
        W* w = openOverDisabledMenu();
        ASSERT_NE(w, nullptr);
        w->tools.instruct->trigger();
        flush();
        EXPECT_EQ(shell::instructionFile, file);
        EXPECT_EQ(shell::instructionTitle, title);
        ASSERT_NE(Forms::existing(QStringLiteral("Instructions")), nullptr);
        EXPECT_TRUE(msgs.empty());  // the text exists
        w->tools.mnuExit->trigger();
        flush();
        EXPECT_EQ(W::existing(), nullptr);
        EXPECT_EQ(Forms::existing(QStringLiteral("Instructions")), nullptr);
        ASSERT_NE(Forms::existing(menu), nullptr);
        EXPECT_TRUE(Forms::existing(menu)->isEnabled());

        w = openOverDisabledMenu();
        ASSERT_NE(w, nullptr);
        w->close();
        flush();
        EXPECT_EQ(W::existing(), nullptr);
        ASSERT_NE(Forms::existing(menu), nullptr);
        EXPECT_TRUE(Forms::existing(menu)->isEnabled());
    }
    // The same for a window built on shell::TopicWindow, whose menu is the one a row of
    // which opens it.
    template <class W>
    void checkToolsAndExits(W* (*open)(), const QString& file, const QString& title) {
        checkToolsAndExits(open, file, title, W::menu());
    }
};

} // namespace zv
