// A clip's file is read once while it stays the same: a window opened again, or another
// control showing the same clip, takes the pictures read before; a file that changed is
// read afresh. The store's clock and the step of the files' stamps are the tests' own: a
// step of a century puts every file a test writes within one step, so that a file rewritten
// in place keeps its stamp, as on a file system whose clock is coarse; the clock set a step
// later lets every file settle. Nothing waits for the real clock.
#include "core/datapaths.h"
#include "platform/movie.h"
#include "platform/movieclip.h"
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zv;

namespace {

constexpr qint64 kCentury = qint64(36525) * 24 * 3600 * 1000000000;  // ns

// The store's rules for one test, put back as they were after it.
struct StoreSetting {
    movieclip::StoreRules* rules = movieclip::storeRules();
    movieclip::StoreRules shipped = rules ? *rules : movieclip::StoreRules{};
    qint64 later = 0;  // ns the store's clock runs ahead of the system's
    StoreSetting() {
        if (!rules) return;
        rules->stampStep = kCentury;
        rules->now = [this] { return QDateTime::currentMSecsSinceEpoch() * 1000000 + later; };
    }
    ~StoreSetting() {
        if (rules) *rules = shipped;
    }
    StoreSetting(const StoreSetting&) = delete;
    StoreSetting& operator=(const StoreSetting&) = delete;
    // A whole step has passed since every file was written: they have settled.
    void settle() { later = kCentury + qint64(1000000000); }
};

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` over the file in place: the same file, its bytes replaced.
bool writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Whether a new control opening `path` reads its file (rather than take kept pictures).
bool readsItsFile(const QString& path) {
    MovieControl m;
    return m.openPath(path) && m.fileReadAtOpening();
}

} // namespace

TEST(MovieRead, ASecondOpeningSharesThePicturesAndDecodesItsOwnFrames) {
    StoreSetting store;
    ASSERT_TRUE(store.rules);
    store.settle();
    const QString flask = dataPath(QStringLiteral("movies\\smflask.avi"));
    MovieControl first, second;
    ASSERT_TRUE(first.openPath(flask));
    ASSERT_TRUE(second.openPath(flask));
    EXPECT_FALSE(second.fileReadAtOpening());
    EXPECT_EQ(second.length(), 62);
    EXPECT_EQ(second.framesDecoded(), 1);  // its first frame, decoded by this opening
    for (int f : {0, 30, 61}) EXPECT_EQ(second.frame(f), first.frame(f)) << f;
    EXPECT_EQ(second.framesDecoded(), 3);
}

TEST(MovieRead, AFileReplacedIsReadAfreshNotTakenFromBefore) {
    StoreSetting store;
    ASSERT_TRUE(store.rules);
    store.settle();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/clip.avi");
    ASSERT_TRUE(QFile::copy(dataPath(QStringLiteral("movies\\piston.avi")), path));
    MovieControl piston;
    ASSERT_TRUE(piston.openPath(path));
    EXPECT_TRUE(piston.fileReadAtOpening());
    ASSERT_TRUE(piston.openPath(path));
    EXPECT_FALSE(piston.fileReadAtOpening());
    ASSERT_EQ(piston.length(), 46);
    const QImage pistonFrame = piston.frame(7);

    // The same path, now another clip: its pictures, never the piston's kept ones.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(dataPath(QStringLiteral("movies\\smflask.avi")), path));
    MovieControl flask;
    ASSERT_TRUE(flask.openPath(path));
    EXPECT_TRUE(flask.fileReadAtOpening());
    EXPECT_EQ(flask.length(), 62);
    ASSERT_TRUE(flask.openPath(path));
    EXPECT_FALSE(flask.fileReadAtOpening());
    EXPECT_EQ(flask.length(), 62);
    EXPECT_EQ(flask.frame(0).size(), QSize(120, 150));
    // The piston's control keeps the pictures it opened.
    EXPECT_EQ(piston.frame(7), pistonFrame);
    EXPECT_EQ(piston.frame(40).size(), QSize(128, 331));
}

// A file written twice within one step of its stamps may keep one stamp: a file changed
// less than a step ago is read at every opening, and kept only once a step has passed.
TEST(MovieRead, AClipRewrittenInPlaceWithinTheStampsStepIsReadAgain) {
    StoreSetting store;
    ASSERT_TRUE(store.rules);
    EXPECT_EQ(store.shipped.stampStep, qint64(2) * 1000000000);   // FAT's, the coarsest
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/clip.avi");
    const QByteArray good = bytesOf(dataPath(QStringLiteral("movies\\piston.avi")));
    ASSERT_TRUE(writeInPlace(path, good));
    EXPECT_TRUE(readsItsFile(path));
    // The same size, the same file, its first picture damaged.
    QByteArray damaged = good;
    const qsizetype firstPicture = damaged.indexOf("\xFF\xD8\xFF");
    ASSERT_GT(firstPicture, 0);
    damaged[firstPicture + 1] = '\0';
    ASSERT_TRUE(writeInPlace(path, damaged));
    MovieControl m;
    QString why;
    EXPECT_FALSE(m.openPath(path, &why));
    EXPECT_EQ(why, QStringLiteral("the file is damaged"));

    ASSERT_TRUE(writeInPlace(path, good));
    EXPECT_TRUE(readsItsFile(path));
    EXPECT_TRUE(readsItsFile(path));
    store.settle();
    EXPECT_TRUE(readsItsFile(path));
    EXPECT_FALSE(readsItsFile(path));
}

// The store holds at most its bound, counted as the memory its pictures are held in: more
// clips than that push out those used least lately, and a clip larger than the bound is read
// for its opening alone and pushes out nothing.
TEST(MovieRead, MoreThanTheBoundOfClipsMakesTheOldestReadAgain) {
    StoreSetting store;
    ASSERT_TRUE(store.rules);
    EXPECT_EQ(store.shipped.bound, qint64(64) * 1024 * 1024);
    store.settle();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray pip = bytesOf(dataPath(QStringLiteral("movies\\pip.avi")));
    ASSERT_FALSE(pip.isEmpty());
    QString clip[3];
    for (int i = 0; i < 3; ++i) {
        clip[i] = dir.path() + QStringLiteral("/clip%1.avi").arg(i);
        ASSERT_TRUE(writeInPlace(clip[i], pip));
    }
    // What one clip holds: the block its pictures were copied into, larger than its file.
    store.rules->bound = qint64(1) << 40;
    const qint64 before = movieclip::storeHeld().bytes;
    ASSERT_TRUE(readsItsFile(clip[0]));
    const qint64 one = movieclip::storeHeld().bytes - before;
    EXPECT_GE(one, pip.size());

    store.rules->bound = 2 * one + one / 2;
    ASSERT_TRUE(readsItsFile(clip[1]));
    ASSERT_TRUE(readsItsFile(clip[2]));
    EXPECT_EQ(movieclip::storeHeld().clips, 2);
    EXPECT_EQ(movieclip::storeHeld().bytes, 2 * one);
    EXPECT_FALSE(readsItsFile(clip[2]));
    EXPECT_FALSE(readsItsFile(clip[1]));
    EXPECT_TRUE(readsItsFile(clip[0]));   // the oldest, pushed out by the third
    EXPECT_TRUE(readsItsFile(clip[2]));   // now the least used lately, pushed out by the first

    store.rules->bound = one - 1;
    EXPECT_TRUE(readsItsFile(clip[1]));
    EXPECT_TRUE(readsItsFile(clip[1]));
    EXPECT_EQ(movieclip::storeHeld().clips, 2);   // the others, not pushed out for it
}

// A file that changes while it is read is read, but its pictures are not kept: its stamp
// taken before the read no longer tells its bytes.
TEST(MovieRead, AClipWhoseFileChangedWhileItWasReadIsNotKept) {
    StoreSetting store;
    ASSERT_TRUE(store.rules);
    store.settle();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/clip.avi");
    const QByteArray good = bytesOf(dataPath(QStringLiteral("movies\\piston.avi")));
    ASSERT_TRUE(writeInPlace(path, good));
    store.rules->whileRead = [&](const QString&) { writeInPlace(path, good + "more"); };
    EXPECT_TRUE(readsItsFile(path));
    store.rules->whileRead = nullptr;
    // The file as it was before the read, its stamp the one taken then.
    ASSERT_TRUE(writeInPlace(path, good));
    EXPECT_TRUE(readsItsFile(path));
    EXPECT_FALSE(readsItsFile(path));
}
