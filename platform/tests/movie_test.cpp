#include "../../tools/clipgen/clipgeometry.h"
#include "datapaths.h"
#include "movie.h"
#include "msgbox.h"
#include "picturebox.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <vector>

using namespace zv;

namespace {

// Records every message box while it lives; answers OK.
struct MessageLog {
    std::vector<MsgRecord> seen;
    MessageLog() {
        setMsgHook([this](const MsgRecord& r) {
            seen.push_back(r);
            return MsgResult::Ok;
        });
    }
    ~MessageLog() {
        setMsgHook([](const MsgRecord&) { return MsgResult::Ok; });
    }
};

// A picture box of the given inner size with a movie control showing a clip in it.
struct Player {
    std::unique_ptr<PictureBox> box;
    MovieControl movie;
    Player(const QString& clip, int w, int h, bool border = false) {
        box = std::make_unique<PictureBox>(nullptr, border);
        int fw = border ? 2 * box->frameWidth() : 0;
        box->resize(w + fw, h + fw);
        movie.command("Close");
        movie.setDeviceType("");
        movie.setDisplay(box.get());
        movie.setFileName(clip);
        movie.setTimeFormat(3);
        movie.command("Open");
    }
};

bool reddish(QRgb c) { return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60; }

double colourDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// First dark row in a column of a piston frame: the piston's top.
int pistonTopRow(const QImage& img) {
    for (int y = 20; y < img.height(); ++y) {
        QRgb c = img.pixel(clipgeom::kPistonProbeX, y);
        if (qRed(c) < 150 && qGreen(c) < 150 && qBlue(c) < 170) return y;
    }
    return -1;
}

} // namespace

TEST(MovieClips, EveryClipOpensWithTheFramesItsWindowsNeed) {
    MovieControl::clearClipCache();
    struct Case { const char* name; int frames, width, height; };
    const Case cases[] = {
        {"movies\\piston.avi", 46, 128, 331},   {"movies\\meter.avi", 46, 109, 91},
        {"movies\\smflask.avi", 62, 120, 150},  {"movies\\smallblu.avi", 62, 120, 150},
        {"movies\\vapor01.avi", clipgeom::kVaporFrames, 312, 357},
        {"movies\\CFast.avi", clipgeom::kSpecFrames, 321, 400}, {"movies\\Cmed.avi", clipgeom::kSpecFrames, 321, 400},
        {"movies\\Cslow.avi", clipgeom::kSpecFrames, 321, 400}, {"movies\\CAll.avi", clipgeom::kSpecFrames, 321, 400},
    };
    MessageLog log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovieControl m;
        m.setFileName(QString::fromLatin1(c.name));
        m.command("Open");
        ASSERT_TRUE(m.isOpen());
        EXPECT_EQ(m.length(), c.frames);
        EXPECT_EQ(m.frame(0).size(), QSize(c.width, c.height));
        EXPECT_EQ(m.frame(c.frames - 1).size(), QSize(c.width, c.height));
        EXPECT_TRUE(m.frame(c.frames).isNull());
        EXPECT_TRUE(m.frame(-1).isNull());
        // Every clip moves: its first and last frames differ visibly.
        const QImage a = m.frame(0), b = m.frame(c.frames - 1);
        int differing = 0;
        for (int y = 0; y < a.height(); y += 3)
            for (int x = 0; x < a.width(); x += 3)
                if (colourDistance(a.pixel(x, y), b.pixel(x, y)) > 60) ++differing;
        EXPECT_GT(differing, 20);
    }
    EXPECT_TRUE(log.seen.empty());
}

TEST(MovieClips, PistonStandsWhereItsVolumeSays) {
    Player p("movies\\piston.avi", clipgeom::kPistonWidth, clipgeom::kPistonHeight);
    ASSERT_EQ(p.movie.length(), 46);
    for (int f : {0, 9, 22, 35, 43, 45}) {
        SCOPED_TRACE(f);
        const QImage& img = p.movie.frame(f);
        int top = pistonTopRow(img);
        double expected = clipgeom::pistonFaceY(f) - clipgeom::kPistonThickness;
        EXPECT_NEAR(top, expected, 2.0);
        // Under the piston (when there is room) lies the bluish gas.
        if (f < 43) {
            QRgb gas = img.pixel(clipgeom::kPistonProbeX, int(clipgeom::pistonFaceY(f)) + 4);
            EXPECT_GT(qBlue(gas), qRed(gas) + 20);
        }
    }
    // The piston moves down as the frame grows: frame 0 is 2.32 L, frame 45 none.
    EXPECT_LT(pistonTopRow(p.movie.frame(0)), pistonTopRow(p.movie.frame(20)));
    EXPECT_NEAR(clipgeom::pistonFaceY(45), clipgeom::kGasFloorY, 1e-9);
}

TEST(MovieClips, GaugeNeedlePointsAtThePressure) {
    Player p("movies\\meter.avi", clipgeom::kMeterWidth, clipgeom::kMeterHeight);
    ASSERT_EQ(p.movie.length(), 46);
    auto at = [](double degrees, double r) {
        double a = degrees * M_PI / 180;
        return QPoint(int(std::lround(clipgeom::kDialX + r * std::cos(a))),
                      int(std::lround(clipgeom::kDialY - r * std::sin(a))));
    };
    // The frames the gas-law window asks for: p = 20, 10, 2 and 1 (2000 .. 100 mmHg).
    for (int f : {0, 22, 40, 43, 45}) {
        SCOPED_TRACE(f);
        const QImage& img = p.movie.frame(f);
        double deg = clipgeom::needleDegrees(clipgeom::meterMmHg(f));
        EXPECT_TRUE(reddish(img.pixel(at(deg, 20)))) << "needle missing";
        // A quarter turn away there is no needle.
        EXPECT_FALSE(reddish(img.pixel(at(deg + 90, 20))));
    }
}

TEST(MovieClips, FlaskVaporGrowsWithTheFrame) {
    for (const char* name : {"movies\\smflask.avi", "movies\\smallblu.avi"}) {
        SCOPED_TRACE(name);
        Player p(QString::fromLatin1(name), clipgeom::kFlaskWidth, clipgeom::kFlaskHeight);
        ASSERT_EQ(p.movie.length(), 62);
        bool blue = QString::fromLatin1(name).contains("blu");
        // Coloured pixels in the space above the liquid.
        auto vapor = [&](int f) {
            const QImage& img = p.movie.frame(f);
            int n = 0;
            for (int y = 16; y < int(clipgeom::kLiquidTopY) - 3; ++y)
                for (int x = 0; x < img.width(); ++x) {
                    QRgb c = img.pixel(x, y);
                    int mine = blue ? qBlue(c) : qRed(c), other = blue ? qRed(c) : qBlue(c);
                    if (mine > other + 70) ++n;
                }
            return n;
        };
        int previous = vapor(0);
        EXPECT_LT(previous, 15);
        for (int f : {10, 18, 30, 45, 60, 61}) {
            int now = vapor(f);
            EXPECT_GT(now, previous) << "frame " << f;
            previous = now;
        }
    }
}

TEST(MovieControl, SeekShowsTheFrameAtOnce) {
    Player p("movies\\piston.avi", 128, 331);
    ASSERT_TRUE(p.movie.isOpen());
    EXPECT_EQ(p.box->picture(), p.movie.frame(0));  // opening shows the first frame
    // The gas-law window's start: play 1..1, then seek to the piston frame.
    p.movie.setFrom(1);
    p.movie.setTo(1);
    p.movie.command("Play");
    EXPECT_EQ(p.movie.position(), 1);
    EXPECT_EQ(p.box->picture(), p.movie.frame(1));
    p.movie.setTo(35);
    p.movie.command("seek");
    EXPECT_FALSE(p.movie.isPlaying());
    EXPECT_EQ(p.movie.position(), 35);
    EXPECT_EQ(p.box->picture(), p.movie.frame(35));
    EXPECT_NE(p.movie.frame(35), p.movie.frame(34));
    // Targets outside the clip show its nearest end.
    p.movie.setTo(99);
    p.movie.command("Seek");
    EXPECT_EQ(p.movie.position(), 45);
    p.movie.setTo(-3);
    p.movie.command("Seek");
    EXPECT_EQ(p.movie.position(), 0);
    p.movie.command("Rewind");  // unknown commands do nothing
    EXPECT_EQ(p.movie.position(), 0);
}

TEST(MovieControl, PlayAnimatesTheRangeThenReportsDoneOnce) {
    Player p("movies\\smflask.avi", 120, 150);
    QSignalSpy done(&p.movie, &MovieControl::done);
    std::vector<int> shown;
    p.movie.setFrom(3);
    p.movie.setTo(7);
    QElapsedTimer t;
    t.start();
    p.movie.command("Play");
    EXPECT_TRUE(p.movie.isPlaying());
    EXPECT_EQ(p.movie.position(), 3);
    EXPECT_EQ(done.count(), 0);  // never before the range has been shown
    while (done.count() == 0 && t.elapsed() < 3000) {
        if (shown.empty() || shown.back() != p.movie.position()) shown.push_back(p.movie.position());
        QTest::qWait(5);
    }
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(p.movie.position(), 7);
    EXPECT_EQ(p.box->picture(), p.movie.frame(7));
    EXPECT_FALSE(p.movie.isPlaying());
    // Five frames at the clip's rate, the last one shown for its own time.
    EXPECT_GE(t.elapsed(), 5 * 1000 / p.movie.framesPerSecond() - 30);
    QTest::qWait(150);
    EXPECT_EQ(done.count(), 1);
}

TEST(MovieControl, PlayRangesThatWindowsUse) {
    Player p("movies\\meter.avi", 109, 91);
    QSignalSpy done(&p.movie, &MovieControl::done);
    auto playAndWait = [&](int from, int to) {
        done.clear();
        p.movie.setFrom(from);
        p.movie.setTo(to);
        p.movie.command("Play");
        return done.wait(3000);
    };
    // A single frame (the vapor window shows its flask frames this way).
    ASSERT_TRUE(playAndWait(12, 12));
    EXPECT_EQ(p.movie.position(), 12);
    // From frame 40 to the clip's length (one past its last frame): plays to the end.
    ASSERT_TRUE(playAndWait(40, p.movie.length()));
    EXPECT_EQ(p.movie.position(), 45);
    // Backwards.
    ASSERT_TRUE(playAndWait(5, 2));
    EXPECT_EQ(p.movie.position(), 2);
    EXPECT_EQ(done.count(), 1);
}

TEST(MovieControl, StopSeekAndANewPlayEndThePlayWithoutDone) {
    Player p("movies\\vapor01.avi", 312, 357);
    QSignalSpy done(&p.movie, &MovieControl::done);
    p.movie.setFrom(1);
    p.movie.setTo(p.movie.length());
    p.movie.command("Play");
    QTest::qWait(200);
    p.movie.command("Stop");
    int at = p.movie.position();
    EXPECT_GT(at, 1);
    EXPECT_FALSE(p.movie.isPlaying());
    QTest::qWait(250);
    EXPECT_EQ(p.movie.position(), at);  // stopped where it was
    EXPECT_EQ(done.count(), 0);

    p.movie.command("Play");  // a new play replaces the running one
    p.movie.setFrom(0);
    p.movie.setTo(1);
    p.movie.command("Play");
    ASSERT_TRUE(done.wait(2000));
    EXPECT_EQ(p.movie.position(), 1);
    EXPECT_EQ(done.count(), 1);

    p.movie.setFrom(0);
    p.movie.setTo(50);
    p.movie.command("Play");
    p.movie.setTo(20);
    p.movie.command("Seek");  // seeking ends a play
    EXPECT_FALSE(p.movie.isPlaying());
    QTest::qWait(250);
    EXPECT_EQ(p.movie.position(), 20);
    EXPECT_EQ(done.count(), 1);
}

TEST(MovieControl, FramesAreFittedToTheDisplay) {
    // A box with a border: its inner area is two pixels smaller than the clip, so the
    // clip's margin is cut and the picture keeps its pixels.
    Player bordered("movies\\piston.avi", 126, 329);
    ASSERT_TRUE(bordered.movie.isOpen());
    bordered.movie.setTo(30);
    bordered.movie.command("Seek");
    EXPECT_EQ(bordered.box->picture().size(), QSize(126, 329));
    EXPECT_EQ(bordered.box->picture(), bordered.movie.frame(30).copy(1, 1, 126, 329));
    // A box twice the size shows the whole frame scaled up.
    Player big("movies\\meter.avi", 218, 182);
    big.movie.setTo(43);
    big.movie.command("Seek");
    const QImage& pic = big.box->picture();
    ASSERT_EQ(pic.size(), QSize(218, 182));
    const QImage& src = big.movie.frame(43);
    EXPECT_LT(colourDistance(pic.pixel(109, 93), src.pixel(54, 46)), 60);
    // Resizing the box refits the frame (a hidden box hears of it when it is shown).
    big.box->resize(109, 91);
    big.box->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(big.box->picture(), big.movie.frame(43));
    big.box->resize(218, 182);
    QCoreApplication::processEvents();
    EXPECT_EQ(big.box->picture().size(), QSize(218, 182));
}

TEST(MovieControl, MissingClipSaysSoOnceAndLeavesTheBoxBlank) {
    MessageLog log;
    Player p("movies\\nosuch.avi", 120, 150);
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_TRUE(log.seen[0].text.contains("movies\\nosuch.avi"));
    EXPECT_TRUE(log.seen[0].text.contains("missing"));
    EXPECT_EQ(log.seen[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(p.movie.isOpen());
    EXPECT_EQ(p.movie.length(), 0);
    EXPECT_TRUE(p.box->picture().isNull());
    // Every later command is harmless and silent, also opening it again.
    QSignalSpy done(&p.movie, &MovieControl::done);
    for (const char* c : {"Play", "Seek", "Stop", "Open", "Play", "Close", "Open"}) {
        p.movie.setFrom(0);
        p.movie.setTo(5);
        p.movie.command(c);
    }
    QTest::qWait(100);
    EXPECT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(done.count(), 0);
    EXPECT_FALSE(p.movie.isPlaying());
    EXPECT_TRUE(p.box->picture().isNull());
    // Choosing a clip that exists works again (a window that switches clips).
    p.movie.setFileName("movies\\smallblu.avi");
    p.movie.command("Open");
    EXPECT_TRUE(p.movie.isOpen());
    EXPECT_EQ(p.movie.length(), 62);
    EXPECT_EQ(p.box->picture(), p.movie.frame(0));
    EXPECT_EQ(log.seen.size(), 1u);
}

TEST(MovieControl, DamagedClipsSayWhichFileAndStayBlank) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("movies");
    QFile real(dataPath("movies\\piston.avi"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray good = real.readAll();
    ASSERT_GT(good.size(), 10000);

    QByteArray flipped = good;  // the middle of the picture data overwritten
    for (int i = good.size() / 2; i < good.size() / 2 + 3000; ++i) flipped[i] = char(0xFF ^ quint8(i));
    QByteArray noise(40000, '\0');
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919) >> 3);
    struct Case { const char* file; QByteArray bytes; };
    const Case cases[] = {
        {"empty.avi", QByteArray()},
        {"noise.avi", noise},
        {"cut.avi", good.left(good.size() * 6 / 10)},  // a download cut short
        {"header.avi", good.left(300)},
        {"flipped.avi", flipped},
        // A playlist in disguise must not lead the player to other files.
        {"playlist.avi", QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\nreal.avi\n#EXT-X-ENDLIST\n")},
    };
    ASSERT_TRUE(QFile::copy(real.fileName(), dir.path() + "/movies/real.avi"));
    const QString oldRoot = dataRoot();
    setDataRoot(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QFile f(dir.path() + "/movies/" + c.file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        MessageLog log;
        Player p("movies\\" + QString::fromLatin1(c.file), 128, 331);
        ASSERT_EQ(log.seen.size(), 1u);
        EXPECT_TRUE(log.seen[0].text.contains(QString::fromLatin1(c.file)));
        EXPECT_FALSE(p.movie.isOpen());
        EXPECT_TRUE(p.box->picture().isNull());
        p.movie.setFrom(0);
        p.movie.setTo(10);
        p.movie.command("Play");
        p.movie.command("Seek");
        EXPECT_FALSE(p.movie.isPlaying());
        EXPECT_EQ(log.seen.size(), 1u);
        QString why;
        EXPECT_FALSE(p.movie.openPath(f.fileName(), &why));
        EXPECT_FALSE(why.isEmpty());
    }
    setDataRoot(oldRoot);
}

TEST(MovieControl, CloseBlanksAndADeadDisplayIsForgotten) {
    auto p = std::make_unique<Player>("movies\\meter.avi", 109, 91);
    ASSERT_TRUE(p->movie.isOpen());
    p->movie.command("CLOSE");
    EXPECT_FALSE(p->movie.isOpen());
    EXPECT_TRUE(p->box->picture().isNull());
    p->movie.command("Seek");  // harmless on a closed clip
    p->movie.command("Open");
    ASSERT_TRUE(p->movie.isOpen());
    p->movie.setFrom(0);
    p->movie.setTo(45);
    p->movie.command("Play");
    p->box.reset();  // the window's picture box goes first
    QTest::qWait(150);
    p->movie.setTo(10);
    p->movie.command("Seek");
    EXPECT_EQ(p->movie.position(), 10);
}

TEST(MovieControl, ReopeningAClipThatChangedOnDiskDecodesItAfresh) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/clip.avi";
    ASSERT_TRUE(QFile::copy(dataPath("movies\\piston.avi"), path));
    MovieControl m;
    ASSERT_TRUE(m.openPath(path));
    EXPECT_EQ(m.frame(0).size(), QSize(128, 331));
    const QImage first = m.frame(7);
    MovieControl again;
    ASSERT_TRUE(again.openPath(path));
    EXPECT_EQ(again.frame(7), first);
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(dataPath("movies\\smflask.avi"), path));
    ASSERT_TRUE(again.openPath(path));
    EXPECT_EQ(again.length(), 62);
    EXPECT_EQ(again.frame(0).size(), QSize(120, 150));
    // The first control's frames stay valid after its clip was replaced.
    EXPECT_EQ(m.frame(7), first);
}
