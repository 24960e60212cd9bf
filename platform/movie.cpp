#include "movie.h"
// The movie control decodes a whole clip with FFmpeg when it is opened and keeps the
// frames as images; showing a frame is then only a picture change in the display box.
// Our clips are MJPEG, whose frames stand alone, so their packets are decoded on a few
// threads at once: a window that opens three clips still appears without a pause.
#include "datapaths.h"
#include "msgbox.h"
#include "picturebox.h"
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#if defined(__linux__)
#include <sys/mman.h>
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
constexpr qint64 kMaxDecodedBytes = qint64(768) * 1024 * 1024;

struct Clip {
    std::vector<QImage> frames;
    int fps = 15;
    qint64 bytes = 0;
};
using ClipPtr = std::shared_ptr<const Clip>;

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
struct SwsFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using SwsPtr = std::unique_ptr<SwsContext, SwsFreer>;

void quietFfmpeg() {
    // Damaged files are reported in our own message; the library's log would only
    // repeat it on the terminal.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// One decoder with its converter to 32-bit RGB; each worker thread owns one.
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

// ---- Memory for decoded frames ----
// A fresh page costs a trap on first touch, and on the machines we run on those traps
// cost far more than decoding. So all frames of a clip share one block, asked of the
// system in large pages and filled in at once, and a released block is kept for the
// next clip instead of being returned.
class FrameMemory {
public:
    struct Block {
        uint8_t* data = nullptr;
        size_t size = 0;
    };
    using BlockPtr = std::shared_ptr<Block>;

    static FrameMemory& instance() {
        static FrameMemory* m = new FrameMemory;  // outlives every image that uses it
        return *m;
    }

    BlockPtr get(size_t bytes) {
        size_t want = roundUp(std::max<size_t>(bytes, 1));
        Block b;
        {
            std::lock_guard lock(m_mutex);
            // The smallest kept block that fits and wastes at most half of itself.
            auto best = m_free.end();
            for (auto it = m_free.begin(); it != m_free.end(); ++it)
                if (it->size >= want && it->size <= want * 2 && (best == m_free.end() || it->size < best->size)) best = it;
            if (best != m_free.end()) {
                b = *best;
                m_freeBytes -= b.size;
                m_free.erase(best);
            }
        }
        if (!b.data) b = allocate(want);
        if (!b.data) return {};
        return BlockPtr(new Block(b), [](Block* blk) {
            FrameMemory::instance().release(*blk);
            delete blk;
        });
    }

private:
    static constexpr size_t kPage = size_t(2) << 20;
    static constexpr size_t kKeep = size_t(64) << 20;  // released memory kept for reuse
    static size_t roundUp(size_t n) { return (n + kPage - 1) / kPage * kPage; }

    static Block allocate(size_t size) {
#if defined(__linux__)
        // Aligned to a large page so that the kernel can back it with large pages.
        size_t span = size + kPage;
        void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) return {};
        auto base = reinterpret_cast<uintptr_t>(raw);
        uintptr_t aligned = (base + kPage - 1) & ~uintptr_t(kPage - 1);
        if (aligned > base) munmap(raw, aligned - base);
        uintptr_t end = aligned + size, rawEnd = base + span;
        if (rawEnd > end) munmap(reinterpret_cast<void*>(end), rawEnd - end);
        auto* p = reinterpret_cast<uint8_t*>(aligned);
        madvise(p, size, MADV_HUGEPAGE);
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
        if (madvise(p, size, MADV_POPULATE_WRITE) != 0)
            for (size_t i = 0; i < size; i += 4096) p[i] = 0;  // older kernels: touch it here
        return {p, size};
#else
        return {static_cast<uint8_t*>(std::malloc(size)), size};
#endif
    }
    static void unmap(const Block& b) {
#if defined(__linux__)
        munmap(b.data, b.size);
#else
        std::free(b.data);
#endif
    }

    void release(const Block& b) {
        std::vector<Block> drop;
        {
            std::lock_guard lock(m_mutex);
            m_free.push_back(b);
            m_freeBytes += b.size;
            while (m_freeBytes > kKeep && !m_free.empty()) {
                drop.push_back(m_free.front());  // the longest kept goes first
                m_freeBytes -= m_free.front().size;
                m_free.erase(m_free.begin());
            }
        }
        for (const Block& d : drop) unmap(d);
    }

    std::mutex m_mutex;
    std::vector<Block> m_free;
    size_t m_freeBytes = 0;
};

// Images that live in a shared block; the block goes back when the last one is gone.
void releaseBlockRef(void* info) { delete static_cast<FrameMemory::BlockPtr*>(info); }

QImage imageInBlock(const FrameMemory::BlockPtr& block, size_t offset, int w, int h, int bpl) {
    return QImage(block->data + offset, w, h, bpl, QImage::Format_RGB32, releaseBlockRef,
                  new FrameMemory::BlockPtr(block));
}

int framesPerSecondOf(const AVStream* st) {
    AVRational r = st->avg_frame_rate;
    if (r.num <= 0 || r.den <= 0) r = st->r_frame_rate;
    if (r.num <= 0 || r.den <= 0) return 15;
    double fps = av_q2d(r);
    if (!(fps >= 1)) return 1;
    return int(std::min(60.0, std::round(fps)));
}

bool decodeClip(const QString& path, Clip& clip, QString& why) {
    quietFfmpeg();
    const QString unreadable = QStringLiteral("it is not a movie clip that can be read");
    // Read as an AVI file from the local disk and nothing else: left to guess, the
    // library would also follow a playlist inside the file to other files or the network.
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) {
        why = unreadable;
        return false;
    }
    raw->protocol_whitelist = av_strdup("file");
    const AVInputFormat* avi = av_find_input_format("avi");
    QByteArray name = QFile::encodeName(path);
    if (!avi || avformat_open_input(&raw, name.constData(), avi, nullptr) < 0) {
        // On failure the library has freed the context.
        why = unreadable;
        return false;
    }
    FormatPtr fmt(raw);
    int si = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // The container's header names codec and size for our AVI clips; probing the
    // stream (which decodes frames) is only needed for files that do not.
    if (si < 0 || fmt->streams[si]->codecpar->codec_id == AV_CODEC_ID_NONE ||
        fmt->streams[si]->codecpar->width <= 0) {
        if (avformat_find_stream_info(fmt.get(), nullptr) < 0) {
            why = unreadable;
            return false;
        }
        si = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    }
    if (si < 0) {
        why = QStringLiteral("it holds no pictures");
        return false;
    }
    AVStream* st = fmt->streams[si];
    const AVCodecParameters* par = st->codecpar;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (!codec) {
        why = QStringLiteral("its pictures are in a form this program cannot decode");
        return false;
    }
    if (par->width > kMaxSide || par->height > kMaxSide) {
        why = QStringLiteral("its pictures are too large");
        return false;
    }
    clip.fps = framesPerSecondOf(st);

    // Read every packet of the picture stream first.
    std::vector<PacketPtr> packets;
    for (;;) {
        PacketPtr pkt(av_packet_alloc());
        if (!pkt) break;
        int r = av_read_frame(fmt.get(), pkt.get());
        if (r == AVERROR_EOF) break;
        if (r < 0) {
            why = QStringLiteral("the file is damaged");
            return false;
        }
        if (pkt->stream_index != si) continue;
        if (int(packets.size()) >= kMaxFrames) {
            why = QStringLiteral("it has too many pictures");
            return false;
        }
        packets.push_back(std::move(pkt));
    }
    // A clip cut short (its header promises more frames than it holds) is damaged.
    if (packets.empty() || (st->nb_frames > 0 && qint64(packets.size()) < st->nb_frames)) {
        why = packets.empty() ? QStringLiteral("it holds no pictures") : QStringLiteral("the file is damaged");
        return false;
    }

    const AVCodecDescriptor* desc = avcodec_descriptor_get(par->codec_id);
    bool standAlone = desc && (desc->props & AV_CODEC_PROP_INTRA_ONLY);
    const QString damaged = QStringLiteral("the file is damaged");

    if (!standAlone) {
        FrameDecoder dec;
        if (!dec.open(codec, par)) {
            why = unreadable;
            return false;
        }
        qint64 bytes = 0;
        for (const auto& p : packets)
            if (!dec.decodeInOrder(p.get(), clip.frames, bytes)) {
                why = damaged;
                return false;
            }
        if (!dec.decodeInOrder(nullptr, clip.frames, bytes) || clip.frames.empty()) {
            why = damaged;
            return false;
        }
        clip.bytes = bytes;
        return true;
    }

    // Every frame stands alone: split the packets among a few decoders.
    const int n = int(packets.size());
    qint64 estimate = qint64(n) * std::max(1, par->width) * std::max(1, par->height) * 4;
    if (estimate > kMaxDecodedBytes) {
        why = QStringLiteral("its pictures are too large");
        return false;
    }
    const int w = par->width, h = par->height, bpl = w * 4;
    const size_t frameBytes = size_t(bpl) * h;
    FrameMemory::BlockPtr block = FrameMemory::instance().get(frameBytes * n);
    if (!block) {
        why = QStringLiteral("there is not enough memory for its pictures");
        return false;
    }
    clip.frames.reserve(n);
    for (int i = 0; i < n; ++i) clip.frames.push_back(imageInBlock(block, frameBytes * i, w, h, bpl));
    block.reset();  // the frames hold it now
    unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    int workers = std::clamp(n / 8, 1, int(std::min(4u, hw)));
    std::atomic<bool> failed{false};
    auto work = [&](int first, int last) {
        FrameDecoder dec;
        if (!dec.open(codec, par)) {
            failed = true;
            return;
        }
        for (int i = first; i < last && !failed; ++i)
            if (packets[i]->size > 0 && !dec.decodeAlone(packets[i].get(), clip.frames[i])) failed = true;
    };
    std::vector<std::thread> threads;
    int chunk = (n + workers - 1) / workers;
    for (int w = 1; w < workers; ++w) {
        int first = w * chunk, last = std::min(n, first + chunk);
        if (first < last) threads.emplace_back(work, first, last);
    }
    work(0, std::min(n, chunk));
    for (auto& t : threads) t.join();
    // An empty packet repeats the frame before it.
    if (!failed && packets[0]->size <= 0) failed = true;
    for (int i = 1; i < n && !failed; ++i)
        if (packets[i]->size <= 0)
            std::memcpy(clip.frames[i].bits(), clip.frames[i - 1].constBits(), frameBytes);
    if (failed) {
        clip.frames.clear();
        why = damaged;
        return false;
    }
    for (const auto& f : clip.frames) clip.bytes += f.sizeInBytes();
    return true;
}

// ---- Store of decoded clips, least recently used dropped first ----
class ClipStore {
public:
    ClipPtr find(const QString& path, const QFileInfo& fi) {
        std::lock_guard lock(m_mutex);
        if (!m_enabled) return {};
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            if (it->path == path && it->size == fi.size() && it->modified == fi.lastModified()) {
                m_items.splice(m_items.begin(), m_items, it);
                return m_items.front().clip;
            }
        }
        return {};
    }
    void put(const QString& path, const QFileInfo& fi, ClipPtr clip) {
        std::lock_guard lock(m_mutex);
        if (!m_enabled || clip->bytes > kBudget) return;
        m_items.remove_if([&](const Item& i) { return i.path == path; });
        m_items.push_front({path, fi.size(), fi.lastModified(), std::move(clip)});
        qint64 total = 0;
        for (auto it = m_items.begin(); it != m_items.end();) {
            total += it->clip->bytes;
            if (total > kBudget) it = m_items.erase(it);
            else ++it;
        }
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_items.clear();
    }
    void setEnabled(bool on) {
        std::lock_guard lock(m_mutex);
        m_enabled = on;
        if (!on) m_items.clear();
    }

private:
    static constexpr qint64 kBudget = qint64(96) * 1024 * 1024;  // decoded clips kept
    struct Item {
        QString path;
        qint64 size;
        QDateTime modified;
        ClipPtr clip;
    };
    std::mutex m_mutex;
    std::list<Item> m_items;
    bool m_enabled = true;
};

ClipStore& store() {
    static ClipStore s;
    return s;
}

} // namespace

void MovieControl::clearClipCache() { store().clear(); }
void MovieControl::setClipCacheEnabled(bool on) { store().setEnabled(on); }

MovieControl::MovieControl(QObject* parent) : QObject(parent) {
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &MovieControl::step);
}

MovieControl::~MovieControl() {
    if (m_display) m_display->removeEventFilter(this);
}

void MovieControl::setDisplay(PictureBox* box) {
    if (box == m_display) return;
    if (m_display) {
        m_display->removeEventFilter(this);
        disconnect(m_displayGone);
    }
    m_display = box;
    m_fitted.clear();
    m_fittedSize = QSize();
    if (m_display) {
        m_display->installEventFilter(this);
        m_displayGone = connect(m_display, &QObject::destroyed, this, [this] {
            m_display = nullptr;
            m_fitted.clear();
        });
        if (m_open) show(m_position);
    }
}

void MovieControl::setFileName(const QString& n) { m_name = n; }

bool MovieControl::isPlaying() const { return m_timer && m_timer->isActive(); }

const QImage& MovieControl::frame(int n) const {
    static const QImage none;
    if (n < 0 || n >= length()) return none;
    return m_frames[size_t(n)];
}

void MovieControl::closeClip() {
    m_timer->stop();
    m_frames.clear();
    m_fitted.clear();
    m_fittedSize = QSize();
    m_open = false;
    m_position = 0;
}

bool MovieControl::openPath(const QString& path, QString* error) {
    closeClip();
    QFileInfo fi(path);
    QString why;
    if (!fi.isFile()) {
        if (error) *error = QStringLiteral("the file is missing");
        return false;
    }
    QString key = fi.absoluteFilePath();
    ClipPtr clip = store().find(key, fi);
    if (!clip) {
        auto made = std::make_shared<Clip>();
        if (!decodeClip(key, *made, why)) {
            if (error) *error = why;
            return false;
        }
        clip = made;
        store().put(key, fi, clip);
    }
    m_frames = clip->frames;  // shares the pixel data
    m_fps = clip->fps;
    m_open = true;
    return true;
}

void MovieControl::reportFailure(const QString& text) {
    if (m_display) m_display->setPicture(QImage());
    if (m_reported && m_reportedName.compare(m_name, Qt::CaseInsensitive) == 0) return;
    m_reported = true;
    m_reportedName = m_name;
    msgBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
}

void MovieControl::command(const QString& cmd) {
    const QString c = cmd.trimmed().toLower();
    if (c == QLatin1String("close")) {
        bool wasOpen = m_open;
        closeClip();
        if (wasOpen && m_display) m_display->setPicture(QImage());
        return;
    }
    if (c == QLatin1String("open")) {
        QString path = m_name.isEmpty() ? QString() : dataPath(m_name);
        QString why;
        if (path.isEmpty()) {
            closeClip();
            reportFailure(QStringLiteral("The movie clip %1 cannot be shown: the file %2 is missing.")
                              .arg(m_name.isEmpty() ? QStringLiteral("(no name)") : m_name,
                                   dataPathForMessage(m_name)));
            return;
        }
        if (!openPath(path, &why)) {
            reportFailure(QStringLiteral("The movie clip %1 cannot be shown: %2 (%3).").arg(m_name, why, path));
            return;
        }
        show(0);
        return;
    }
    if (!m_open) return;  // a clip that failed to open: every later command is harmless
    const int last = length() - 1;
    if (c == QLatin1String("play")) {
        int a = std::clamp(m_from, 0, last), b = std::clamp(m_to, 0, last);
        m_playEnd = b;
        m_playStep = b >= a ? 1 : -1;
        show(a);
        m_timer->start(std::max(1, 1000 / std::max(1, m_fps)));
    } else if (c == QLatin1String("stop")) {
        m_timer->stop();
    } else if (c == QLatin1String("seek")) {
        m_timer->stop();
        show(std::clamp(m_to, 0, last));
    }
}

void MovieControl::step() {
    if (!m_open) {
        m_timer->stop();
        return;
    }
    if (m_position == m_playEnd) {
        // The last frame of the range has had its time on screen: the play is over.
        m_timer->stop();
        emit done();
        return;
    }
    show(m_position + m_playStep);
}

QImage MovieControl::fitted(int n) {
    const QImage& src = m_frames[size_t(n)];
    QSize box = m_display->contentsRect().size();
    if (box.isEmpty() || src.size() == box) return src;
    if (box != m_fittedSize) {
        m_fitted.assign(m_frames.size(), QImage());
        m_fittedSize = box;
    }
    QImage& out = m_fitted[size_t(n)];
    if (!out.isNull()) return out;
    QSize d = src.size() - box;
    if (d.width() >= 0 && d.height() >= 0 && d.width() <= 4 && d.height() <= 4) {
        // Only the box's own border is in the way: crop the clip's margin rather than
        // blur the whole picture by a tiny scale.
        // The cut-out reads the frame's own pixels; it holds the frame while it lives.
        const uchar* first = src.constBits() + qsizetype(d.height() / 2) * src.bytesPerLine() + (d.width() / 2) * 4;
        out = QImage(first, box.width(), box.height(), src.bytesPerLine(), QImage::Format_RGB32,
                     [](void* keep) { delete static_cast<QImage*>(keep); }, new QImage(src));
        return out;
    }
    QImage scaled = src.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out = QImage(box, QImage::Format_RGB32);
    // Fill the spare strip with the clip's own edge colour so the picture looks whole.
    out.fill(src.pixel(0, 0));
    QPainter p(&out);
    p.drawImage((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled);
    p.end();
    return out;
}

void MovieControl::show(int n) {
    if (!m_open || n < 0 || n >= length()) return;
    m_position = n;
    if (!m_display) return;
    m_display->setPicture(fitted(n));  // schedules the box's repaint
}

bool MovieControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_display && event->type() == QEvent::Resize && m_open) {
        // The box's new size needs frames fitted afresh.
        if (m_display->contentsRect().size() != m_display->picture().size()) show(m_position);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zv
