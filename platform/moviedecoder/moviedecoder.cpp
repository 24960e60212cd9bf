#include "platform/movieclip.h"
// The movie decoder module. Opening a clip reads the compressed pictures of its video stream into memory and
// decodes only the frame that is shown first; every other frame is decoded when it is
// shown or asked for, and the last few decoded are kept, so a scroll bar moved back and
// forth does not decode them again. Our clips are MJPEG, whose frames each stand alone,
// so frame n is decoded from its own picture alone and is exact. A clip whose frames
// depend on earlier ones is decoded whole when it is opened. The compressed pictures of a
// file are read and checked once: opening the same unchanged file again shares them.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#if defined(__linux__)
#include <sys/mman.h>
#include <sys/stat.h>
#endif

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace zv {
namespace {

// Limits that keep a damaged or hostile file from exhausting memory.
constexpr int kMaxSide = 4096;
constexpr int kMaxFrames = 20000;
constexpr qint64 kMaxPacketBytes = qint64(256) * 1024 * 1024;   // a clip's file, and its compressed pictures
constexpr qint64 kMaxDecodedBytes = qint64(768) * 1024 * 1024;  // a clip decoded whole
// Decoded frames kept: enough for a play's current frame and a scroll bar moving
// around one spot.
constexpr size_t kKeptFrames = 8;

// ---- FFmpeg resources released on every path ----
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct BufferUnref {
    void operator()(AVBufferRef* b) const { av_buffer_unref(&b); }
};
struct SwsFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using SwsPtr = std::unique_ptr<SwsContext, SwsFreer>;
using BufferPtr = std::unique_ptr<AVBufferRef, BufferUnref>;

void quietFfmpeg() {
    // Damaged files are reported in our own message; the library's log would only
    // repeat it on the terminal.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// A zeroed block for a clip's compressed pictures. Fresh memory comes from the system a
// page at a time, and on the machines we run on each fresh page costs more than copying it
// many times over: held in ordinary memory, the pictures of a clip of a few megabytes would
// take longer to read than their window may take to open. The block is aligned and marked
// so that the system can back it with large pages.
AVBufferRef* pictureBlock(size_t size) {
#if defined(__linux__)
    constexpr size_t kLarge = size_t(2) << 20;
    size = (size + kLarge - 1) / kLarge * kLarge;
    const size_t span = size + kLarge;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto base = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t start = (base + kLarge - 1) & ~uintptr_t(kLarge - 1), end = start + size;
    if (start > base) munmap(raw, start - base);
    if (base + span > end) munmap(reinterpret_cast<void*>(end), base + span - end);
    auto* p = reinterpret_cast<uint8_t*>(start);
    madvise(p, size, MADV_HUGEPAGE);
    AVBufferRef* b = av_buffer_create(
        p, size, [](void* length, uint8_t* data) { munmap(data, reinterpret_cast<size_t>(length)); },
        reinterpret_cast<void*>(size), 0);
    if (!b) munmap(p, size);
    return b;
#else
    return av_buffer_allocz(size);
#endif
}

// A decoder with its converter to 32-bit RGB.
class FrameDecoder {
public:
    bool open(const AVCodec* codec, const AVCodecParameters* par) {
        m_ctx.reset(avcodec_alloc_context3(codec));
        if (!m_ctx || avcodec_parameters_to_context(m_ctx.get(), par) < 0) return false;
        m_ctx->thread_count = 1;
        m_ctx->err_recognition |= AV_EF_EXPLODE;  // a damaged frame is an error, not a smear
        m_frame.reset(av_frame_alloc());
        return m_frame && avcodec_open2(m_ctx.get(), codec, nullptr) >= 0;
    }

    // Decodes one stand-alone packet into `into` (an image of the clip's size).
    bool decodeAlone(const AVPacket* pkt, QImage& into) {
        if (avcodec_send_packet(m_ctx.get(), pkt) < 0) return false;
        int r = avcodec_receive_frame(m_ctx.get(), m_frame.get());
        if (r == AVERROR(EAGAIN)) {
            avcodec_send_packet(m_ctx.get(), nullptr);
            r = avcodec_receive_frame(m_ctx.get(), m_frame.get());
            avcodec_flush_buffers(m_ctx.get());
        }
        if (r < 0) return false;
        bool ok = m_frame->width == into.width() && m_frame->height == into.height() &&
                  !toImage(m_frame.get(), &into).isNull();
        av_frame_unref(m_frame.get());
        return ok;
    }

    // Decodes packets in order, collecting every frame (codecs whose frames depend on
    // earlier ones). Pass nullptr at the end to drain the decoder.
    bool decodeInOrder(const AVPacket* pkt, std::vector<QImage>& out, qint64& bytes) {
        if (avcodec_send_packet(m_ctx.get(), pkt) < 0) return false;
        for (;;) {
            int r = avcodec_receive_frame(m_ctx.get(), m_frame.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return false;
            QImage img = toImage(m_frame.get());
            av_frame_unref(m_frame.get());
            if (img.isNull()) return false;
            bytes += img.sizeInBytes();
            if (bytes > kMaxDecodedBytes || int(out.size()) >= kMaxFrames) return false;
            out.push_back(std::move(img));
        }
    }

private:
    // Converts a decoded frame to 32-bit RGB, into `into` when given (same size).
    QImage toImage(const AVFrame* f, QImage* into = nullptr) {
        if (f->width <= 0 || f->height <= 0 || f->width > kMaxSide || f->height > kMaxSide) return {};
        // Writes through the reference: a copy of *into would detach from its block.
        QImage local;
        if (!into) local = QImage(f->width, f->height, QImage::Format_RGB32);
        QImage& img = into ? *into : local;
        if (img.isNull()) return {};
        if (convertYuv(f, img)) return img;
        // Any other layout goes through the general converter.
        SwsContext* s = sws_getCachedContext(m_sws.release(), f->width, f->height, AVPixelFormat(f->format),
                                             f->width, f->height, AV_PIX_FMT_RGB32, SWS_POINT, nullptr,
                                             nullptr, nullptr);
        m_sws.reset(s);
        if (!s) return {};
        // The converter may write a little past the last row: give it a padded buffer.
        int stride = FFALIGN(f->width * 4, 64);
        std::vector<uint8_t> buf(size_t(stride) * (f->height + 2) + 64);
        uint8_t* dst[4] = {buf.data(), nullptr, nullptr, nullptr};
        int strides[4] = {stride, 0, 0, 0};
        if (sws_scale(s, f->data, f->linesize, 0, f->height, dst, strides) != f->height) return {};
        // AV_PIX_FMT_RGB32 is the native-endian 0xAARRGGBB layout of QImage::Format_RGB32.
        for (int y = 0; y < f->height; ++y)
            std::memcpy(img.scanLine(y), buf.data() + size_t(y) * stride, size_t(f->width) * 4);
        return img;
    }

    // The planar YUV layouts that JPEG pictures decode to, converted directly: the
    // general converter costs more to set up than our small frames take to convert.
    static bool convertYuv(const AVFrame* f, QImage& img) {
        int sx, sy;
        bool full;
        switch (f->format) {
        case AV_PIX_FMT_YUVJ420P: sx = 1; sy = 1; full = true; break;
        case AV_PIX_FMT_YUVJ422P: sx = 1; sy = 0; full = true; break;
        case AV_PIX_FMT_YUVJ444P: sx = 0; sy = 0; full = true; break;
        case AV_PIX_FMT_YUV420P: sx = 1; sy = 1; full = false; break;
        case AV_PIX_FMT_YUV422P: sx = 1; sy = 0; full = false; break;
        case AV_PIX_FMT_YUV444P: sx = 0; sy = 0; full = false; break;
        default: return false;
        }
        if (f->color_range == AVCOL_RANGE_JPEG) full = true;
        // BT.601 in 16.16 fixed point, full or studio range. Each row's colour terms are
        // first spread to one per pixel, so that the per-pixel loop runs straight
        // through memory and the compiler can vectorise it.
        const int ky = full ? 65536 : 76309, kyOff = full ? 0 : 16;
        const int crR = full ? 91881 : 104597, cbG = full ? 22554 : 25675, crG = full ? 46802 : 53279,
                  cbB = full ? 116130 : 132201;
        const int w = f->width;
        std::vector<int32_t> termR(size_t(w) + 1), termG(size_t(w) + 1), termB(size_t(w) + 1);
        int lastChromaRow = -1;
        for (int y = 0; y < f->height; ++y) {
            if ((y >> sy) != lastChromaRow) {
                lastChromaRow = y >> sy;
                const uint8_t* U = f->data[1] + size_t(lastChromaRow) * f->linesize[1];
                const uint8_t* V = f->data[2] + size_t(lastChromaRow) * f->linesize[2];
                if (sx == 1) {
                    for (int c = 0; c < (w + 1) / 2; ++c) {
                        int u = U[c] - 128, v = V[c] - 128;
                        termR[2 * c] = termR[2 * c + 1] = crR * v + 32768;
                        termG[2 * c] = termG[2 * c + 1] = 32768 - cbG * u - crG * v;
                        termB[2 * c] = termB[2 * c + 1] = cbB * u + 32768;
                    }
                } else {
                    for (int c = 0; c < w; ++c) {
                        int u = U[c] - 128, v = V[c] - 128;
                        termR[c] = crR * v + 32768;
                        termG[c] = 32768 - cbG * u - crG * v;
                        termB[c] = cbB * u + 32768;
                    }
                }
            }
            const uint8_t* Y = f->data[0] + size_t(y) * f->linesize[0];
            auto* out = reinterpret_cast<uint32_t*>(img.scanLine(y));
            const int32_t* tr = termR.data();
            const int32_t* tg = termG.data();
            const int32_t* tb = termB.data();
            for (int x = 0; x < w; ++x) {
                int l = (int(Y[x]) - kyOff) * ky;
                int r = std::clamp((l + tr[x]) >> 16, 0, 255);
                int g = std::clamp((l + tg[x]) >> 16, 0, 255);
                int b = std::clamp((l + tb[x]) >> 16, 0, 255);
                out[x] = 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
            }
        }
        return true;
    }

    CodecPtr m_ctx;
    FramePtr m_frame;
    SwsPtr m_sws;
};

int framesPerSecondOf(const AVStream* st) {
    AVRational r = st->avg_frame_rate;
    if (r.num <= 0 || r.den <= 0) r = st->r_frame_rate;
    if (r.num <= 0 || r.den <= 0) return 15;
    double fps = av_q2d(r);
    if (!(fps >= 1)) return 1;
    return int(std::min(60.0, std::round(fps)));
}

// Whether a JPEG picture is whole: marker segments that follow one another and fit,
// coded data holding only what a JPEG writer puts there (0xFF followed by a stuffed zero
// or a restart code), and the end-of-image marker closing the picture. A pass over the
// bytes finds a damaged picture when the clip is opened, at a small part of the cost of
// decoding it; damage this misses is found when the frame is decoded.
bool wholeJpeg(const uint8_t* p, size_t n) {
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
    size_t i = 2;
    bool scanned = false;
    for (;;) {
        if (i >= n || p[i] != 0xFF) return false;
        while (i < n && p[i] == 0xFF) ++i;  // fill bytes before a marker
        if (i >= n) return false;
        const uint8_t m = p[i++];
        if (m == 0xD9) {
            // Writers may pad a picture with zeros, but nothing else follows its end.
            return scanned && std::all_of(p + i, p + n, [](uint8_t b) { return b == 0; });
        }
        if (m == 0x00 || m == 0xD8) return false;
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) continue;  // markers without a segment
        if (n - i < 2) return false;
        const size_t len = size_t(p[i]) << 8 | p[i + 1];
        if (len < 2 || len > n - i) return false;
        i += len;
        if (m != 0xDA) continue;
        scanned = true;
        // The coded data of a scan runs to the next marker.
        for (;;) {
            const auto* ff = static_cast<const uint8_t*>(std::memchr(p + i, 0xFF, n - i));
            if (!ff || ff + 1 == p + n) return false;
            i = size_t(ff - p);
            const uint8_t q = p[i + 1];
            if (q != 0x00 && (q < 0xD0 || q > 0xD7)) break;
            i += 2;
        }
    }
}

// Why FFmpeg could not go on: no memory, or the system's own reason when the system refused
// it something (FFmpeg hands that on as the negated error number); else `otherwise`, what
// the contents make of it. FFmpeg's own codes are tags far beyond any error number.
QString readFault(int code, const QString& otherwise) {
    constexpr int kLastErrorNumber = 4095;
    if (code == AVERROR(ENOMEM)) return QStringLiteral("there is not enough memory for its pictures");
    if (code < 0 && code >= -kLastErrorNumber) return QStringLiteral("the file cannot be read: ") + qt_error_string(-code);
    return otherwise;
}

// ---- a file as read ----

// How the store decides (see movieclip.h), set by tests through the module's entry point.
movieclip::StoreRules& storeRules() {
    static movieclip::StoreRules rules;
    return rules;
}

// What tells one state of a file from another: which file it is, its size and when it or its
// contents last changed, those times taken to the stamps' step (so that the store behaves
// alike on every file system, and tests can make one whose clock has a step as coarse as
// they need). Equal stamps of a file read twice mean the same bytes, unless it was written
// again within one step (see settled).
struct FileStamp {
    qint64 device = 0, inode = 0, size = -1, changed = 0, written = 0;  // times in ns, to the step
    qint64 lastChange = 0;  // ns, the later of the two times as the system gives it
    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && changed == o.changed && written == o.written;
    }
};

// A time (ns) taken down to a whole step.
qint64 toStep(qint64 t, qint64 step) {
    step = std::max<qint64>(step, 1);
    const qint64 r = t % step;
    return t - (r < 0 ? r + step : r);
}

bool stampOf(QFile& f, FileStamp& out) {
    qint64 changed = 0, written = 0;
#if defined(__linux__)
    struct stat st {};
    if (fstat(f.handle(), &st) != 0) return false;
    out.device = qint64(st.st_dev);
    out.inode = qint64(st.st_ino);
    out.size = qint64(st.st_size);
    changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    written = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
#else
    const QFileInfo fi(f.fileName());
    out.size = fi.size();
    changed = fi.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
    written = fi.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    const qint64 step = storeRules().stampStep;
    out.changed = toStep(changed, step);
    out.written = toStep(written, step);
    out.lastChange = std::max(changed, written);
    return true;
}

// Whether a file's stamp tells its bytes: a file changed less than a step ago may be
// written again unseen by its stamp. Once a whole step has passed since, any change falls
// in a later step, and its stamp differs.
bool settled(const FileStamp& stamp) {
    const movieclip::StoreRules& rules = storeRules();
    const qint64 now = rules.now ? rules.now() : QDateTime::currentMSecsSinceEpoch() * 1000000;
    return now - stamp.lastChange > rules.stampStep;
}

// Reads the open file whole into `bytes`, to its end whatever size the system gives it
// (files of the system's own report none).
bool readWhole(QFile& f, QByteArray& bytes, QString& why) {
    const auto cannotRead = [&] {
        why = QStringLiteral("the file cannot be read: %1").arg(f.errorString());
        return false;
    };
    qint64 got = 0;
    bytes.resize(std::clamp<qint64>(f.size(), 0, kMaxPacketBytes) + 1);
    for (;;) {
        if (got == bytes.size()) {
            if (got > kMaxPacketBytes) {
                why = QStringLiteral("it has too many pictures");
                return false;
            }
            bytes.resize(std::min(got * 2 + 65536, kMaxPacketBytes + 1));
        }
        const qint64 n = f.read(bytes.data() + got, bytes.size() - got);
        if (n < 0 || f.error() != QFileDevice::NoError) return cannotRead();
        if (n == 0) break;
        got += n;
    }
    bytes.resize(got);
    return true;
}

// FFmpeg reads the clip from the bytes in memory, through these.
struct MemoryReader {
    const QByteArray* bytes;
    qint64 at = 0;
    static int read(void* self, uint8_t* to, int n) {
        auto* r = static_cast<MemoryReader*>(self);
        const qint64 left = r->bytes->size() - r->at;
        if (left <= 0) return AVERROR_EOF;
        const int take = int(std::min<qint64>(n, left));
        std::memcpy(to, r->bytes->constData() + r->at, size_t(take));
        r->at += take;
        return take;
    }
    static int64_t seek(void* self, int64_t offset, int whence) {
        auto* r = static_cast<MemoryReader*>(self);
        const qint64 size = r->bytes->size();
        qint64 to = 0;
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return size;
        case SEEK_SET: to = offset; break;
        case SEEK_CUR: to = r->at + offset; break;
        case SEEK_END: to = size + offset; break;
        default: return AVERROR(EINVAL);
        }
        if (to < 0 || to > size) return AVERROR(EINVAL);
        r->at = to;
        return to;
    }
};

struct ReaderFreer {
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
using ReaderPtr = std::unique_ptr<AVIOContext, ReaderFreer>;
struct ParametersFreer {
    void operator()(AVCodecParameters* p) const { avcodec_parameters_free(&p); }
};
using ParametersPtr = std::unique_ptr<AVCodecParameters, ParametersFreer>;

// ---- a clip's compressed pictures, read once for every opening of the same file ----

// Everything an opening needs of a clip's file: its compressed pictures and what decodes them.
// Nothing here changes once read, so any number of open clips share it.
struct Pictures {
    std::vector<PacketPtr> packets;  // the compressed pictures, in order
    std::vector<int> source;         // stand-alone frames: frame -> the packet with its picture
    ParametersPtr parameters;
    const AVCodec* codec = nullptr;
    int width = 0, height = 0, fps = 15;
    bool standAlone = false;  // each frame decoded from its own picture alone
    qint64 bytes = 0;         // the pictures' size
    qint64 held = 0;          // the memory they are held in: their block and what lies outside it
};

// The pictures of the files read lately, each under its path and stamp, the most recently
// used first: a window opened again, or another window showing the same clip, takes the
// file's stamp and opens it without reading its file or checking its pictures again. The
// store holds at most its bound (movieclip::StoreRules), counted as the memory the pictures
// are held in; an open clip keeps its own pictures whether or not the store still does.
class PictureStore {
public:
    std::shared_ptr<const Pictures> find(const QString& path, const FileStamp& stamp) {
        for (auto e = m_entries.begin(); e != m_entries.end(); ++e)
            if (e->stamp == stamp && e->path == path) {
                m_entries.splice(m_entries.begin(), m_entries, e);
                return e->pictures;
            }
        return nullptr;
    }
    void keep(const QString& path, const FileStamp& stamp, std::shared_ptr<const Pictures> pictures) {
        // An older state of the file is of no more use.
        for (auto e = m_entries.begin(); e != m_entries.end();)
            e = e->path == path ? forget(e) : std::next(e);
        // A clip larger than the bound is never kept: it would push out every other clip and
        // still hold more than the bound.
        const qint64 bound = storeRules().bound;
        if (pictures->held > bound) return;
        m_held += pictures->held;
        m_entries.push_front({path, stamp, std::move(pictures)});
        while (m_held > bound) forget(std::prev(m_entries.end()));   // the least recently used first
    }
    movieclip::StoreHeld held() const { return {m_held, int(m_entries.size())}; }
    static PictureStore& instance() {
        static PictureStore store;
        return store;
    }

private:
    struct Entry {
        QString path;
        FileStamp stamp;
        std::shared_ptr<const Pictures> pictures;
    };
    std::list<Entry>::iterator forget(std::list<Entry>::iterator e) {
        m_held -= e->pictures->held;
        return m_entries.erase(e);
    }
    std::list<Entry> m_entries;
    qint64 m_held = 0;
};

// Reads a clip's compressed pictures from the bytes of its file, and checks every JPEG
// picture whole; null when they cannot be read, and `why`.
std::unique_ptr<Pictures> readPictures(const QByteArray& bytes, QString& why) {
    const QString unreadable = QStringLiteral("it is not a movie clip that can be read");
    const QString damaged = QStringLiteral("the file is damaged");
    const QString noMemory = QStringLiteral("there is not enough memory for its pictures");
    auto out = std::make_unique<Pictures>();
    // Read as an AVI file from these bytes and nothing else: left to guess, the library
    // would also follow a playlist inside the file to other files or the network.
    const AVInputFormat* avi = av_find_input_format("avi");
    if (!avi) {
        why = unreadable;
        return nullptr;
    }
    MemoryReader reader{&bytes};
    constexpr int kReadStep = 1 << 16;
    auto* step = static_cast<uint8_t*>(av_malloc(kReadStep));
    ReaderPtr io(step ? avio_alloc_context(step, kReadStep, 0, &reader, &MemoryReader::read, nullptr, &MemoryReader::seek)
                      : nullptr);
    if (!io) {
        av_free(step);
        why = noMemory;
        return nullptr;
    }
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) {
        why = noMemory;
        return nullptr;
    }
    raw->pb = io.get();
    raw->flags |= AVFMT_FLAG_CUSTOM_IO;
    const int opened = avformat_open_input(&raw, nullptr, avi, nullptr);  // frees the context on failure
    if (opened < 0) {
        why = readFault(opened, unreadable);
        return nullptr;
    }
    FormatPtr fmt(raw);
    int si = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // The container's header names codec and size for our AVI clips; probing the
    // stream (which decodes frames) is only needed for files that do not.
    if (si < 0 || fmt->streams[si]->codecpar->codec_id == AV_CODEC_ID_NONE ||
        fmt->streams[si]->codecpar->width <= 0 || fmt->streams[si]->codecpar->height <= 0) {
        if (avformat_find_stream_info(fmt.get(), nullptr) < 0) {
            why = unreadable;
            return nullptr;
        }
        si = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    }
    if (si < 0) {
        why = QStringLiteral("it holds no pictures");
        return nullptr;
    }
    AVStream* st = fmt->streams[si];
    const AVCodecParameters* par = st->codecpar;
    out->codec = avcodec_find_decoder(par->codec_id);
    if (!out->codec) {
        why = QStringLiteral("its pictures are in a form this program cannot decode");
        return nullptr;
    }
    if (par->width > kMaxSide || par->height > kMaxSide) {
        why = QStringLiteral("its pictures are too large");
        return nullptr;
    }
    out->parameters.reset(avcodec_parameters_alloc());
    if (!out->parameters || avcodec_parameters_copy(out->parameters.get(), par) < 0) {
        why = noMemory;
        return nullptr;
    }
    out->width = par->width;
    out->height = par->height;
    out->fps = framesPerSecondOf(st);
    out->standAlone = out->width > 0 && out->height > 0 && avcodec_descriptor_get(par->codec_id) &&
                      (avcodec_descriptor_get(par->codec_id)->props & AV_CODEC_PROP_INTRA_ONLY);

    // Every compressed picture of the video stream, held so that any frame can be
    // decoded later without the file (which may have changed by then). They are
    // copied into one block; a picture that does not fit keeps the memory it was read
    // into.
    const qint64 held = std::min(qint64(bytes.size()), kMaxPacketBytes);
    BufferPtr block(pictureBlock(size_t(held + held / 16 + 65536)));
    const size_t pictureRoom = block ? block->size : 0;
    size_t used = 0;
    PacketPtr pkt(av_packet_alloc());
    if (!pkt) {
        why = noMemory;
        return nullptr;
    }
    for (;;) {
        av_packet_unref(pkt.get());
        const int r = av_read_frame(fmt.get(), pkt.get());
        if (r == AVERROR_EOF) break;
        if (r < 0) {
            why = readFault(r, damaged);
            return nullptr;
        }
        if (pkt->stream_index != si) continue;
        out->bytes += pkt->size;
        if (int(out->packets.size()) >= kMaxFrames || out->bytes > kMaxPacketBytes) {
            why = QStringLiteral("it has too many pictures");
            return nullptr;
        }
        PacketPtr stored(av_packet_alloc());
        if (!stored) {
            why = noMemory;
            return nullptr;
        }
        // Decoders may read a little past a picture: zeros follow each one in the block.
        const size_t room = (size_t(pkt->size) + AV_INPUT_BUFFER_PADDING_SIZE + 63) & ~size_t(63);
        if (pictureRoom - used >= room && (stored->buf = av_buffer_ref(block.get()))) {
            stored->data = block->data + used;
            stored->size = pkt->size;
            if (pkt->size > 0) std::memcpy(stored->data, pkt->data, size_t(pkt->size));
            used += room;
        } else {
            av_packet_move_ref(stored.get(), pkt.get());
        }
        out->packets.push_back(std::move(stored));
    }
    // What holds them: the block, if a picture was copied into it (else it goes now), and
    // each picture that did not fit, in the memory it was read into.
    const auto inBlock = [&](const AVPacket* p) { return used > 0 && p->data >= block->data && p->data < block->data + used; };
    if (used > 0) out->held += qint64(block->size);
    for (const PacketPtr& p : out->packets)
        if (p->buf && !inBlock(p.get())) out->held += qint64(p->buf->size);
    // A clip cut short (its header promises more frames than it holds) is damaged.
    if (out->packets.empty() || (st->nb_frames > 0 && qint64(out->packets.size()) < st->nb_frames)) {
        why = out->packets.empty() ? QStringLiteral("it holds no pictures") : damaged;
        return nullptr;
    }
    if (!out->standAlone) return out;

    // Every frame stands alone. An empty packet repeats the picture before it.
    out->source.resize(out->packets.size());
    for (size_t i = 0; i < out->packets.size(); ++i) {
        const AVPacket* p = out->packets[i].get();
        if (p->size > 0) {
            if (par->codec_id == AV_CODEC_ID_MJPEG && !wholeJpeg(p->data, size_t(p->size))) {
                why = damaged;
                return nullptr;
            }
            out->source[i] = int(i);
        } else if (i > 0) {
            out->source[i] = out->source[i - 1];
        } else {
            why = damaged;
            return nullptr;
        }
    }
    return out;
}

// ---- an open clip ----

// A clip opened through FFmpeg: its compressed pictures, read at opening or shared with an
// earlier opening of the same file, each decoded when it is asked for.
struct FfClip final : movieclip::Clip {
    std::shared_ptr<const Pictures> pictures;
    FrameDecoder decoder;
    std::vector<int> kept;  // frames held decoded, most recently used last
    bool whole = false;     // decoded whole at open: every frame is held

    bool open(const QString& file, QString& why);
    const QImage& get(int n) override;
};

bool FfClip::open(const QString& file, QString& why) {
    quietFfmpeg();
    path = file;
    const QString damaged = QStringLiteral("the file is damaged");
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("the file cannot be read: %1").arg(f.errorString());
        return false;
    }
    // The same file as an earlier opening read is not read into pictures or checked again.
    FileStamp stamp;
    const bool stamped = stampOf(f, stamp) && settled(stamp);
    pictures = stamped ? PictureStore::instance().find(file, stamp) : nullptr;
    readNow = !pictures;
    if (!pictures) {
        QByteArray bytes;
        if (!readWhole(f, bytes, why)) return false;
        if (storeRules().whileRead) storeRules().whileRead(file);
        std::unique_ptr<Pictures> read = readPictures(bytes, why);
        if (!read) return false;
        pictures = std::move(read);
        // Kept for later openings only if the file did not change while it was read.
        FileStamp after;
        if (stamped && bytes.size() == stamp.size && stampOf(f, after) && after == stamp)
            PictureStore::instance().keep(file, stamp, pictures);
    }
    const Pictures& p = *pictures;
    width = p.width;
    height = p.height;
    fps = p.fps;
    if (!decoder.open(p.codec, p.parameters.get())) {
        why = QStringLiteral("it is not a movie clip that can be read");
        return false;
    }

    if (!p.standAlone) {
        // Frames that depend on earlier ones: decode them all now, in order.
        whole = true;
        qint64 decodedBytes = 0;
        for (const auto& packet : p.packets)
            if (!decoder.decodeInOrder(packet.get(), frames, decodedBytes)) {
                why = damaged;
                return false;
            }
        if (!decoder.decodeInOrder(nullptr, frames, decodedBytes) || frames.empty()) {
            why = damaged;
            return false;
        }
        decoded = int(frames.size());
        fitted.assign(frames.size(), QImage());
        return true;
    }

    frames.assign(p.packets.size(), QImage());
    fitted.assign(p.packets.size(), QImage());
    // The frame that opening shows: it also proves that the pictures can be decoded.
    if (get(0).isNull()) {
        why = damaged;
        return false;
    }
    return true;
}

const QImage& FfClip::get(int n) {
    QImage& f = frames[size_t(n)];
    if (whole) return f;
    auto at = std::find(kept.begin(), kept.end(), n);
    if (at != kept.end()) {
        std::rotate(at, at + 1, kept.end());  // now the most recently used
        return f;
    }
    // The least recently used frame makes way once enough are kept, and its memory is reused.
    QImage img;
    if (kept.size() >= kKeptFrames) {
        const int old = kept.front();
        kept.erase(kept.begin());
        img.swap(frames[size_t(old)]);
        fitted[size_t(old)] = QImage();
    }
    if (img.size() != QSize(width, height)) img = QImage(width, height, QImage::Format_RGB32);
    ++decoded;
    const Pictures& p = *pictures;
    if (img.isNull() || !decoder.decodeAlone(p.packets[size_t(p.source[size_t(n)])].get(), img)) return f;
    f.swap(img);
    kept.push_back(n);
    return f;
}

} // namespace
} // namespace zv

extern "C" Q_DECL_EXPORT zv::movieclip::StoreRules* zv_clip_store_rules() { return &zv::storeRules(); }

extern "C" Q_DECL_EXPORT void zv_clip_store_held(zv::movieclip::StoreHeld* out) { *out = zv::PictureStore::instance().held(); }

extern "C" Q_DECL_EXPORT zv::movieclip::Clip* zv_open_clip(const QString& file, QString* why) {
    auto clip = std::make_unique<zv::FfClip>();
    QString reason;
    if (!clip->open(file, reason)) {
        if (why) *why = reason;
        return nullptr;
    }
    return clip.release();
}
