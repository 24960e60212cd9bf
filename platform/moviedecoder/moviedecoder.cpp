#include "platform/movieclip.h"
// The movie decoder module. Opening a clip reads the compressed pictures of its video stream into memory and
// decodes only the frame that is shown first; every other frame is decoded when it is
// shown or asked for, and the last few decoded are kept, so a scroll bar moved back and
// forth does not decode them again. Our clips are MJPEG, whose frames each stand alone,
// so frame n is decoded from its own picture alone and is exact. A clip whose frames
// depend on earlier ones is decoded whole when it is opened.
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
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
constexpr qint64 kMaxPacketBytes = qint64(256) * 1024 * 1024;   // compressed pictures held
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

// A zeroed block for a clip's compressed pictures and its kept frames. Fresh memory
// comes from the system a page at a time, and on the machines we run on each fresh page
// costs more than copying it many times over: read into ordinary memory, a clip of a
// few megabytes and its first frames would take longer than their window may take to
// open. The block is aligned and marked so that the system can back it with large pages.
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

// Why reading the file failed, from FFmpeg's code: the system's own reason when the system
// refused the read (a failing disk, no permission), which FFmpeg hands on as the negated
// error number; else `otherwise`, what the contents make of it. FFmpeg's own codes are tags
// far beyond any error number.
QString readFault(int code, const QString& otherwise) {
    constexpr int kLastErrorNumber = 4095;
    if (code == AVERROR(ENOMEM)) return QStringLiteral("there is not enough memory for its pictures");
    if (code < 0 && code >= -kLastErrorNumber) return QStringLiteral("the file cannot be read: ") + qt_error_string(-code);
    return otherwise;
}

// A clip opened through FFmpeg: its compressed pictures read at opening, each decoded when
// it is asked for.
struct FfClip final : movieclip::Clip {
    FrameDecoder decoder;
    std::vector<PacketPtr> packets;  // the compressed pictures, in order
    std::vector<int> source;         // frame -> the packet with its picture
    std::vector<int> kept;           // frames held decoded, most recently used last
    std::vector<QImage> spare;       // unused frame memory in the clip's block
    bool whole = false;              // decoded whole at open: every frame is held

    bool open(const QString& file, qint64 fileSize, QString& why);
    const QImage& get(int n) override;
};

bool FfClip::open(const QString& file, qint64 fileSize, QString& why) {
    quietFfmpeg();
    path = file;
    const QString unreadable = QStringLiteral("it is not a movie clip that can be read");
    const QString damaged = QStringLiteral("the file is damaged");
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
    const int opened = avi ? avformat_open_input(&raw, name.constData(), avi, nullptr) : AVERROR_DECODER_NOT_FOUND;
    if (opened < 0) {
        // On failure the library has freed the context (or, without the AVI reader, it is ours).
        if (!avi) avformat_free_context(raw);
        why = readFault(opened, unreadable);
        return false;
    }
    FormatPtr fmt(raw);
    int si = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // The container's header names codec and size for our AVI clips; probing the
    // stream (which decodes frames) is only needed for files that do not.
    if (si < 0 || fmt->streams[si]->codecpar->codec_id == AV_CODEC_ID_NONE ||
        fmt->streams[si]->codecpar->width <= 0 || fmt->streams[si]->codecpar->height <= 0) {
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
    width = par->width;
    height = par->height;
    fps = framesPerSecondOf(st);
    const bool standAlone = width > 0 && height > 0 && avcodec_descriptor_get(par->codec_id) &&
                            (avcodec_descriptor_get(par->codec_id)->props & AV_CODEC_PROP_INTRA_ONLY);

    // Every compressed picture of the video stream, held so that any frame can be
    // decoded later without the file (which may have changed by then). They are
    // copied into one block; a picture that does not fit keeps the memory it was read
    // into.
    const QString noMemory = QStringLiteral("there is not enough memory for its pictures");
    const qint64 held = std::min(fileSize, kMaxPacketBytes);
    const size_t frameBytes = standAlone ? size_t(width) * size_t(height) * 4 : 0;
    BufferPtr block(pictureBlock(size_t(held + held / 16 + 65536) + kKeptFrames * frameBytes));
    const size_t pictureRoom = block ? block->size - kKeptFrames * frameBytes : 0;
    size_t used = 0;
    PacketPtr pkt(av_packet_alloc());
    if (!pkt) {
        why = noMemory;
        return false;
    }
    qint64 bytes = 0;
    for (;;) {
        av_packet_unref(pkt.get());
        int r = av_read_frame(fmt.get(), pkt.get());
        if (r == AVERROR_EOF) break;
        if (r < 0) {
            why = readFault(r, damaged);
            return false;
        }
        if (pkt->stream_index != si) continue;
        bytes += pkt->size;
        if (int(packets.size()) >= kMaxFrames || bytes > kMaxPacketBytes) {
            why = QStringLiteral("it has too many pictures");
            return false;
        }
        PacketPtr stored(av_packet_alloc());
        if (!stored) {
            why = noMemory;
            return false;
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
        packets.push_back(std::move(stored));
    }
    // A clip cut short (its header promises more frames than it holds) is damaged.
    if (packets.empty() || (st->nb_frames > 0 && qint64(packets.size()) < st->nb_frames)) {
        why = packets.empty() ? QStringLiteral("it holds no pictures") : damaged;
        return false;
    }
    if (!decoder.open(codec, par)) {
        why = unreadable;
        return false;
    }

    if (!standAlone) {
        // Frames that depend on earlier ones: decode them all now, in order.
        whole = true;
        qint64 decodedBytes = 0;
        for (const auto& p : packets)
            if (!decoder.decodeInOrder(p.get(), frames, decodedBytes)) {
                why = damaged;
                return false;
            }
        if (!decoder.decodeInOrder(nullptr, frames, decodedBytes) || frames.empty()) {
            why = damaged;
            return false;
        }
        decoded = int(frames.size());
        packets.clear();
        fitted.assign(frames.size(), QImage());
        return true;
    }

    // Every frame stands alone. An empty packet repeats the picture before it.
    source.resize(packets.size());
    for (size_t i = 0; i < packets.size(); ++i) {
        const AVPacket* p = packets[i].get();
        if (p->size > 0) {
            if (par->codec_id == AV_CODEC_ID_MJPEG && !wholeJpeg(p->data, size_t(p->size))) {
                why = damaged;
                return false;
            }
            source[i] = int(i);
        } else if (i > 0) {
            source[i] = source[i - 1];
        } else {
            why = damaged;
            return false;
        }
    }
    frames.assign(packets.size(), QImage());
    fitted.assign(packets.size(), QImage());
    // Frame memory at the block's end; each image holds the block while it lives.
    for (size_t k = 0; block && k < std::min(kKeptFrames, packets.size()); ++k) {
        AVBufferRef* hold = av_buffer_ref(block.get());
        if (!hold) break;
        spare.emplace_back(block->data + pictureRoom + k * frameBytes, width, height, width * 4,
                           QImage::Format_RGB32,
                           [](void* b) {
                               auto* ref = static_cast<AVBufferRef*>(b);
                               av_buffer_unref(&ref);
                           },
                           hold);
    }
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
    // Unused memory, or else the least recently used frame makes way and its memory is reused.
    QImage img;
    if (!spare.empty()) {
        img.swap(spare.back());
        spare.pop_back();
    } else if (kept.size() >= kKeptFrames) {
        const int old = kept.front();
        kept.erase(kept.begin());
        img.swap(frames[size_t(old)]);
        fitted[size_t(old)] = QImage();
    }
    if (img.size() != QSize(width, height)) img = QImage(width, height, QImage::Format_RGB32);
    ++decoded;
    if (img.isNull() || !decoder.decodeAlone(packets[size_t(source[size_t(n)])].get(), img)) return f;
    f.swap(img);
    kept.push_back(n);
    return f;
}

} // namespace
} // namespace zv

extern "C" Q_DECL_EXPORT zv::movieclip::Clip* zv_open_clip(const QString& file, qint64 fileSize, QString* why) {
    auto clip = std::make_unique<zv::FfClip>();
    QString reason;
    if (!clip->open(file, fileSize, reason)) {
        if (why) *why = reason;
        return nullptr;
    }
    return clip.release();
}
