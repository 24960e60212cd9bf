// Pictures and movie clips that are there but cannot be read (no permission to read
// them) are reported as such, naming the file: not as missing, not as no picture or clip.
#include "core/datapaths.h"
#include "platform/images.h"
#include "core/fieldfile.h"
#include "platform/movie.h"
#include "platform/msgbox.h"
#include "platform/picturebox.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zv;

namespace {

// Makes `path` a file that exists but cannot be opened for reading: a file without any
// permission, or, where permissions do not bind (the tests run as root in CI), a link to
// a kernel setting that only may be written, by root too. False when neither works here.
bool makeUnreadable(const QString& path, const QByteArray& bytes) {
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
    }
    QFile::setPermissions(path, QFileDevice::Permissions());
    if (!QFile(path).open(QIODevice::ReadOnly)) return true;
    QFile::remove(path);
    if (!QFile::link(QStringLiteral("/proc/sys/vm/drop_caches"), path)) return false;
    return QFileInfo(path).isFile() && !QFile(path).open(QIODevice::ReadOnly);
}

struct UnreadableData : ::testing::Test {
    QTemporaryDir dir;
    QString savedRoot;
    std::vector<MsgRecord> seen;
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        savedRoot = dataRoot();
        setMsgHook([this](const MsgRecord& r) {
            seen.push_back(r);
            return MsgResult::Ok;
        });
    }
    void TearDown() override {
        setDataRoot(savedRoot);
        setMsgHook([](const MsgRecord&) { return MsgResult::Ok; });
    }
    // Copies a shipped file into the temporary data folder as an unreadable one.
    bool unreadableCopy(const char* shipped, const char* folder, const char* name) {
        QFile real(dataPath(QString::fromLatin1(shipped)));
        if (!real.open(QIODevice::ReadOnly)) return false;
        QDir(dir.path()).mkpath(QString::fromLatin1(folder));
        return makeUnreadable(dir.path() + '/' + folder + '/' + name, real.readAll());
    }
};

} // namespace

TEST_F(UnreadableData, APictureThatCannotBeReadIsNamedAsSuch) {
    if (!unreadableCopy("ZVpicts\\menus\\about.png", "ZVpicts", "secret.png") ||
        !unreadableCopy("sybwmf\\ideal.svg", "sybwmf", "secret.svg"))
        GTEST_SKIP() << "no file here is unreadable to this user";
    setDataRoot(dir.path());
    for (const char* name : {"ZVpicts\\secret.png", "sybwmf\\secret.wmf"}) {
        try {
            loadPicture(QString::fromLatin1(name));
            ADD_FAILURE() << name << " was read";
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text.contains(QString::fromLatin1(name))) << e.text.toStdString();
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
    EXPECT_TRUE(text.contains("movies\\secret.avi")) << text.toStdString();
    EXPECT_TRUE(text.contains("cannot be read: Permission denied")) << text.toStdString();
    EXPECT_FALSE(text.contains("not a movie clip")) << text.toStdString();
}
