// A clip's file is read once while it stays the same: a window opened again, or another
// control showing the same clip, takes the pictures read before; a file that changed is
// read afresh.
#include "core/datapaths.h"
#include "platform/movie.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace zv;

namespace {

// Opens `path` again and again until an opening takes the pictures of the one before: a
// file written moments ago is read at every opening until its clock has moved on. False
// if that never comes (half a minute) or the clip does not open.
bool openUntilShared(MovieControl& m, const QString& path) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        if (!m.openPath(path)) return false;
        if (!m.fileReadAtOpening()) return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

TEST(MovieRead, ASecondOpeningSharesThePicturesAndDecodesItsOwnFrames) {
    const QString flask = dataPath(QStringLiteral("movies\\smflask.avi"));
    MovieControl first, second;
    ASSERT_TRUE(first.openPath(flask));
    ASSERT_TRUE(openUntilShared(second, flask));
    EXPECT_EQ(second.length(), 62);
    EXPECT_EQ(second.framesDecoded(), 1);  // its first frame, decoded by this opening
    for (int f : {0, 30, 61}) EXPECT_EQ(second.frame(f), first.frame(f)) << f;
    EXPECT_EQ(second.framesDecoded(), 3);
}

TEST(MovieRead, AFileReplacedIsReadAfreshNotTakenFromBefore) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/clip.avi");
    ASSERT_TRUE(QFile::copy(dataPath(QStringLiteral("movies\\piston.avi")), path));
    MovieControl piston;
    ASSERT_TRUE(piston.openPath(path));
    EXPECT_TRUE(piston.fileReadAtOpening());  // just written: read, whatever came before
    ASSERT_TRUE(openUntilShared(piston, path));
    ASSERT_EQ(piston.length(), 46);
    const QImage pistonFrame = piston.frame(7);

    // The same path, now another clip: its pictures, never the piston's kept ones.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(dataPath(QStringLiteral("movies\\smflask.avi")), path));
    MovieControl flask;
    ASSERT_TRUE(flask.openPath(path));
    EXPECT_TRUE(flask.fileReadAtOpening());
    EXPECT_EQ(flask.length(), 62);
    ASSERT_TRUE(openUntilShared(flask, path));
    EXPECT_EQ(flask.length(), 62);
    EXPECT_EQ(flask.frame(0).size(), QSize(120, 150));
    // The piston's control keeps the pictures it opened.
    EXPECT_EQ(piston.frame(7), pistonFrame);
    EXPECT_EQ(piston.frame(40).size(), QSize(128, 331));
}
