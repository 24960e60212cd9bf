#include "tools/clipgen/clipgeometry.h"
#include "core/datapaths.h"
#include "platform/movie.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>
#include <sys/stat.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

using namespace zv;

namespace {

// Records every message box while it lives; answers OK.
struct MessageLog {
    std::vector<ShownMessage> seen;
    MessageLog() {
        setMessageHook([this](const ShownMessage& r) {
            seen.push_back(r);
            return MessageAnswer::Ok;
        });
    }
    ~MessageLog() {
        setMessageHook([](const ShownMessage&) { return MessageAnswer::Ok; });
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

// How long a test waits for a play to reach what it awaits: far beyond the few frames
// any of them plays, so that only a play that never gets there fails, however busy the
// machine is.
constexpr int kLongWait = 30000;  // ms

// Every frame a play shows, in order: read after each tick of the control's timer (the
// tick's own handler runs first), so none is missed however late a tick comes.
struct ShownFrames {
    std::vector<int> frames;
    QMetaObject::Connection tick;
    explicit ShownFrames(MovieControl& m) {
        frames.push_back(m.position());
        QTimer* timer = m.findChild<QTimer*>();
        EXPECT_NE(timer, nullptr);
        if (timer)
            tick = QObject::connect(timer, &QTimer::timeout, &m, [this, &m] {
                if (frames.back() != m.position()) frames.push_back(m.position());
            });
    }
    ~ShownFrames() { QObject::disconnect(tick); }
    ShownFrames(const ShownFrames&) = delete;
    ShownFrames& operator=(const ShownFrames&) = delete;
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

// Where frame n's JPEG picture starts in an MJPEG AVI file (its chunk's data).
int jpegPictureAt(const QByteArray& avi, int n) {
    int seen = 0;
    for (int at = avi.indexOf("00dc"); at >= 0; at = avi.indexOf("00dc", at + 4)) {
        if (at + 10 <= avi.size() && quint8(avi[at + 8]) == 0xFF && quint8(avi[at + 9]) == 0xD8 && seen++ == n)
            return at + 8;
    }
    return -1;
}

// Where the frame-size segment (SOF0) of the JPEG picture at `start` begins.
int frameHeaderAt(const QByteArray& jpeg, int start) {
    int i = start + 2;
    while (i + 4 <= jpeg.size() && quint8(jpeg[i]) == 0xFF) {
        if (quint8(jpeg[i + 1]) == 0xC0) return i;
        i += 2 + (quint8(jpeg[i + 2]) << 8 | quint8(jpeg[i + 3]));
    }
    return -1;
}

// Writes an AVI clip whose pictures depend on earlier ones (MPEG-4 with predicted and
// bidirectional frames): frame n is black with a white bar at x = 8n .. 8n+7.
bool writePredictedClip(const QString& path, int frames) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return false;
    const QByteArray name = QFile::encodeName(path);
    AVFormatContext* oc = nullptr;
    if (avformat_alloc_output_context2(&oc, nullptr, "avi", name.constData()) < 0) return false;
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> ocHold(oc, [](AVFormatContext* f) {
        if (f->pb) avio_closep(&f->pb);
        avformat_free_context(f);
    });
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> enc(avcodec_alloc_context3(codec),
                                                                   [](AVCodecContext* c) { avcodec_free_context(&c); });
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> pic(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> pkt(av_packet_alloc(), [](AVPacket* p) { av_packet_free(&p); });
    AVStream* st = avformat_new_stream(oc, nullptr);
    if (!st || !enc || !pic || !pkt) return false;
    enc->width = 8 * frames;
    enc->height = 48;
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->time_base = AVRational{1, 10};
    enc->framerate = AVRational{10, 1};
    enc->gop_size = 100;
    enc->max_b_frames = 2;
    enc->flags |= AV_CODEC_FLAG_QSCALE;
    enc->global_quality = FF_QP2LAMBDA * 2;
    if (oc->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(enc.get(), codec, nullptr) < 0) return false;
    st->time_base = enc->time_base;
    if (avcodec_parameters_from_context(st->codecpar, enc.get()) < 0) return false;
    if (avio_open(&oc->pb, name.constData(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(oc, nullptr) < 0)
        return false;
    pic->format = enc->pix_fmt;
    pic->width = enc->width;
    pic->height = enc->height;
    if (av_frame_get_buffer(pic.get(), 0) < 0) return false;
    auto drain = [&] {
        for (;;) {
            int r = avcodec_receive_packet(enc.get(), pkt.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return false;
            av_packet_rescale_ts(pkt.get(), enc->time_base, st->time_base);
            pkt->stream_index = st->index;
            if (av_interleaved_write_frame(oc, pkt.get()) < 0) return false;
        }
    };
    for (int n = 0; n < frames; ++n) {
        if (av_frame_make_writable(pic.get()) < 0) return false;
        for (int y = 0; y < pic->height; ++y)
            for (int x = 0; x < pic->width; ++x) pic->data[0][y * pic->linesize[0] + x] = x / 8 == n ? 235 : 16;
        for (int c = 1; c <= 2; ++c)
            for (int y = 0; y < pic->height / 2; ++y) std::fill_n(pic->data[c] + y * pic->linesize[c], pic->width / 2, 128);
        pic->pts = n;
        if (avcodec_send_frame(enc.get(), pic.get()) < 0 || !drain()) return false;
    }
    return avcodec_send_frame(enc.get(), nullptr) >= 0 && drain() && av_write_trailer(oc) >= 0;
}

} // namespace

TEST(MovieClips, EveryClipOpensWithTheFramesItsWindowsNeed) {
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

TEST(MovieControl, OpeningDecodesOnlyTheFrameItShows) {
    Player p("movies\\smflask.avi", 120, 150);
    ASSERT_TRUE(p.movie.isOpen());
    EXPECT_EQ(p.movie.length(), 62);
    EXPECT_EQ(p.movie.framesDecoded(), 1);
    EXPECT_EQ(p.box->picture(), p.movie.frame(0));
    EXPECT_EQ(p.movie.framesDecoded(), 1);
    // A seek decodes its own frame only; a frame shown lately is not decoded again.
    p.movie.setTo(40);
    p.movie.command("Seek");
    EXPECT_EQ(p.movie.framesDecoded(), 2);
    EXPECT_EQ(p.box->picture(), p.movie.frame(40));
    p.movie.setTo(0);
    p.movie.command("Seek");
    p.movie.setTo(40);
    p.movie.command("Seek");
    EXPECT_EQ(p.movie.framesDecoded(), 2);
    // Opened again, the clip starts afresh.
    p.movie.command("Close");
    EXPECT_EQ(p.movie.framesDecoded(), 0);
    p.movie.command("Open");
    EXPECT_EQ(p.movie.framesDecoded(), 1);
    EXPECT_EQ(p.movie.position(), 0);
}

TEST(MovieControl, FramesAskedForInAnyOrderMatchTheClipInOrder) {
    // Every frame in order, each image kept here while the control reuses the memory
    // of the frames it lets go.
    MovieControl ordered;
    ASSERT_TRUE(ordered.openPath(dataPath("movies\\vapor01.avi")));
    const int n = ordered.length();
    ASSERT_EQ(n, clipgeom::kVaporFrames);
    std::vector<QImage> inOrder;
    for (int f = 0; f < n; ++f) inOrder.push_back(ordered.frame(f));
    EXPECT_EQ(ordered.framesDecoded(), n);
    // The molecules move in every frame, so a frame mixed up with another shows.
    for (int f = 0; f + 1 < n; ++f) EXPECT_NE(inOrder[size_t(f)], inOrder[size_t(f) + 1]) << f;

    // A control shown in a box, seeking all over the clip and back again.
    Player p("movies\\vapor01.avi", clipgeom::kVaporWidth, clipgeom::kVaporHeight);
    std::vector<int> order;
    for (int f = 0; f < n; ++f) order.insert(order.end(), {f, f});
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (int f : order) {
        p.movie.setTo(f);
        p.movie.command("Seek");
        ASSERT_EQ(p.movie.position(), f);
        EXPECT_EQ(p.box->picture(), inOrder[size_t(f)]) << f;
        EXPECT_EQ(p.movie.frame(f), inOrder[size_t(f)]) << f;
    }
    // Two frames compared side by side, and frames far apart, both still right.
    EXPECT_EQ(p.movie.frame(n - 1), inOrder.back());
    EXPECT_NE(p.movie.frame(3), p.movie.frame(n - 3));
    for (int f : {0, 5, n / 2, n - 1, 5, 0}) EXPECT_EQ(p.movie.frame(f), inOrder[size_t(f)]) << f;
}

TEST(MovieControl, APictureDamagedOutOfSightIsReportedWhenItIsShown) {
    // Frame 30 claims a different size: the file's structure is sound, so opening
    // (which decodes frame 0 only) cannot tell; showing frame 30 finds it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("movies");
    QFile real(dataPath("movies\\piston.avi"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    QByteArray bytes = real.readAll();
    const int sof = frameHeaderAt(bytes, jpegPictureAt(bytes, 30));
    ASSERT_GT(sof, 0);
    ASSERT_EQ(quint8(bytes[sof + 5]) << 8 | quint8(bytes[sof + 6]), 331);  // the picture's height
    bytes[sof + 6] = char(331 - 16 - 256);
    QFile out(dir.path() + "/movies/bent.avi");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    const QString oldRoot = dataRoot();
    setDataRoot(dir.path());
    {
        MessageLog log;
        Player p("movies\\bent.avi", 128, 331);
        ASSERT_TRUE(p.movie.isOpen());
        EXPECT_TRUE(log.seen.empty());
        EXPECT_TRUE(p.movie.frame(30).isNull());  // asking is not showing: nothing said yet
        EXPECT_FALSE(p.movie.frame(29).isNull());
        EXPECT_TRUE(p.movie.isOpen());
        QSignalSpy done(&p.movie, &MovieControl::done);
        p.movie.setFrom(27);
        p.movie.setTo(33);
        p.movie.command("Play");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !log.seen.empty(); }, kLongWait));
        ASSERT_EQ(log.seen.size(), 1u);
        EXPECT_TRUE(log.seen[0].text.contains("bent.avi"));
        EXPECT_TRUE(log.seen[0].text.contains("damaged"));
        EXPECT_FALSE(p.movie.isOpen());
        EXPECT_FALSE(p.movie.isPlaying());
        EXPECT_TRUE(p.box->picture().isNull());
        EXPECT_EQ(done.count(), 0);
        // Later commands are harmless and silent, opening it again and showing the
        // bad frame included.
        p.movie.command("Open");
        EXPECT_EQ(p.box->picture(), p.movie.frame(0));
        p.movie.setTo(30);
        p.movie.command("Seek");
        p.movie.command("Play");
        EXPECT_EQ(log.seen.size(), 1u);
        EXPECT_TRUE(p.box->picture().isNull());
    }
    setDataRoot(oldRoot);
}

TEST(MovieControl, AClipOfPredictedFramesIsDecodedWholeAndInOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/bars.avi";
    const int frames = 12;
    if (!writePredictedClip(path, frames)) GTEST_SKIP() << "no MPEG-4 encoder in this FFmpeg";
    MovieControl m;
    QString why;
    ASSERT_TRUE(m.openPath(path, &why)) << why.toStdString();
    ASSERT_EQ(m.length(), frames);
    EXPECT_EQ(m.framesDecoded(), frames);  // frames that build on others cannot be decoded alone
    for (int f : {7, 0, 11, 3, 3, 10, 1}) {
        SCOPED_TRACE(f);
        const QImage img = m.frame(f);
        ASSERT_EQ(img.size(), QSize(8 * frames, 48));
        for (int bar = 0; bar < frames; ++bar) {
            int grey = qGreen(img.pixel(8 * bar + 4, 24));
            if (bar == f) EXPECT_GT(grey, 200) << "bar " << bar;
            else EXPECT_LT(grey, 60) << "bar " << bar;
        }
    }
    EXPECT_EQ(m.framesDecoded(), frames);
}

TEST(MovieControl, PlayAnimatesTheRangeThenReportsDoneOnce) {
    Player p("movies\\smflask.avi", 120, 150);
    QSignalSpy done(&p.movie, &MovieControl::done);
    p.movie.setFrom(3);
    p.movie.setTo(7);
    QElapsedTimer t;
    t.start();
    p.movie.command("Play");
    EXPECT_TRUE(p.movie.isPlaying());
    EXPECT_EQ(p.movie.position(), 3);
    EXPECT_EQ(done.count(), 0);  // never before the range has been shown
    ShownFrames shown(p.movie);
    ASSERT_TRUE(done.wait(kLongWait));
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(shown.frames, (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(p.movie.position(), 7);
    EXPECT_EQ(p.box->picture(), p.movie.frame(7));
    EXPECT_FALSE(p.movie.isPlaying());
    // Five frames at the clip's rate, the last one shown for its own time: a busy machine
    // only makes the play longer.
    EXPECT_GE(t.elapsed(), 5 * 1000 / p.movie.framesPerSecond() - 30);
    QTest::qWait(150);
    EXPECT_EQ(done.count(), 1);  // and never again
}

TEST(MovieControl, PlayRangesThatWindowsUse) {
    Player p("movies\\meter.avi", 109, 91);
    QSignalSpy done(&p.movie, &MovieControl::done);
    auto playAndWait = [&](int from, int to) {
        done.clear();
        p.movie.setFrom(from);
        p.movie.setTo(to);
        p.movie.command("Play");
        return done.wait(kLongWait);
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.movie.position() > 1; }, kLongWait));
    p.movie.command("Stop");
    int at = p.movie.position();
    EXPECT_FALSE(p.movie.isPlaying());
    QTest::qWait(250);
    EXPECT_EQ(p.movie.position(), at);  // stopped where it was
    EXPECT_EQ(done.count(), 0);

    p.movie.command("Play");  // a new play replaces the running one
    p.movie.setFrom(0);
    p.movie.setTo(1);
    p.movie.command("Play");
    ASSERT_TRUE(done.wait(kLongWait));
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
    // Named as it would lie in the data folder.
    EXPECT_TRUE(log.seen[0].text.contains("movies/nosuch.avi")) << log.seen[0].text.toStdString();
    EXPECT_TRUE(log.seen[0].text.contains("missing"));
    EXPECT_EQ(log.seen[0].icon, MessageIcon::Warning);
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

// A path that is no file to read is said to be what it is, in the words every message about
// a file uses: a folder or a named pipe is no missing clip, and a pipe is never waited on.
TEST(MovieControl, APathThatIsNoClipFileSaysWhatItIs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("folder.avi"), pipe = dir.filePath("pipe.avi");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case { QString path; const char* why; };
    const Case cases[] = {{dir.filePath("none.avi"), "the file is missing"},
                          {folder, "the file is a folder"},
                          {pipe, "the file is not a regular file"}};
    for (const Case& c : cases) {
        MovieControl m;
        QString why;
        EXPECT_FALSE(m.openPath(c.path, &why));
        EXPECT_EQ(why, QLatin1String(c.why)) << c.path.toStdString();
    }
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
    // The play goes on with no display to show its frames on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->movie.position() >= 2; }, kLongWait));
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
    // The first control's frames stay valid after its clip was replaced, also those
    // it had not decoded yet.
    EXPECT_EQ(m.frame(7), first);
    MovieControl original;
    ASSERT_TRUE(original.openPath(dataPath("movies\\piston.avi")));
    EXPECT_EQ(m.frame(40), original.frame(40));
    EXPECT_EQ(m.frame(40).size(), QSize(128, 331));
}
