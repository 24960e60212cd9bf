#include "tools/clipgen/aviwriter.h"
#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

struct AviWriter::Impl {
    AVFormatContext* oc = nullptr;
    AVCodecContext* enc = nullptr;
    AVStream* st = nullptr;
    AVFrame* yuv = nullptr;
    AVPacket* pkt = nullptr;
    SwsContext* sws = nullptr;
    int width = 0, height = 0, quality = 3;
    int64_t pts = 0;
    bool headerWritten = false;

    ~Impl() {
        sws_freeContext(sws);
        av_packet_free(&pkt);
        av_frame_free(&yuv);
        avcodec_free_context(&enc);
        if (oc) {
            if (oc->pb) avio_closep(&oc->pb);
            avformat_free_context(oc);
        }
    }

    // Moves every finished packet from the encoder into the file.
    bool drain() {
        for (;;) {
            int r = avcodec_receive_packet(enc, pkt);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return false;
            av_packet_rescale_ts(pkt, enc->time_base, st->time_base);
            pkt->stream_index = st->index;
            if (av_interleaved_write_frame(oc, pkt) < 0) return false;
        }
    }
};

AviWriter::AviWriter() = default;
AviWriter::~AviWriter() = default;

bool AviWriter::open(const QString& path, int width, int height, int fps, int quality) {
    d = std::make_unique<Impl>();
    d->width = width;
    d->height = height;
    d->quality = quality;
    QByteArray name = QFile::encodeName(path);
    if (avformat_alloc_output_context2(&d->oc, nullptr, "avi", name.constData()) < 0 || !d->oc) {
        m_error = QStringLiteral("cannot make an AVI file");
        return false;
    }
    d->oc->flags |= AVFMT_FLAG_BITEXACT;  // the same drawing always gives the same file
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!codec) {
        m_error = QStringLiteral("no MJPEG encoder");
        return false;
    }
    d->st = avformat_new_stream(d->oc, nullptr);
    d->enc = avcodec_alloc_context3(codec);
    if (!d->st || !d->enc) {
        m_error = QStringLiteral("out of memory");
        return false;
    }
    d->enc->width = width;
    d->enc->height = height;
    d->enc->pix_fmt = AV_PIX_FMT_YUVJ420P;
    d->enc->time_base = AVRational{1, fps};
    d->enc->framerate = AVRational{fps, 1};
    d->enc->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
    d->enc->global_quality = FF_QP2LAMBDA * quality;
    if (d->oc->oformat->flags & AVFMT_GLOBALHEADER) d->enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(d->enc, codec, nullptr) < 0) {
        m_error = QStringLiteral("cannot start the MJPEG encoder");
        return false;
    }
    d->st->time_base = d->enc->time_base;
    d->st->avg_frame_rate = d->enc->framerate;
    avcodec_parameters_from_context(d->st->codecpar, d->enc);
    if (avio_open(&d->oc->pb, name.constData(), AVIO_FLAG_WRITE) < 0) {
        m_error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    if (avformat_write_header(d->oc, nullptr) < 0) {
        m_error = QStringLiteral("cannot write the AVI header");
        return false;
    }
    d->headerWritten = true;
    d->yuv = av_frame_alloc();
    d->pkt = av_packet_alloc();
    d->yuv->format = d->enc->pix_fmt;
    d->yuv->width = width;
    d->yuv->height = height;
    if (av_frame_get_buffer(d->yuv, 0) < 0) {
        m_error = QStringLiteral("out of memory");
        return false;
    }
    d->sws = sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, d->enc->pix_fmt,
                            SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr);
    if (!d->sws) {
        m_error = QStringLiteral("no colour converter");
        return false;
    }
    return true;
}

bool AviWriter::write(const QImage& frame) {
    if (!d || !d->headerWritten) return false;
    if (frame.width() != d->width || frame.height() != d->height) {
        m_error = QStringLiteral("frame of the wrong size");
        return false;
    }
    QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    if (av_frame_make_writable(d->yuv) < 0) return false;
    const uint8_t* src[4] = {rgb.constBits(), nullptr, nullptr, nullptr};
    int stride[4] = {int(rgb.bytesPerLine()), 0, 0, 0};
    sws_scale(d->sws, src, stride, 0, d->height, d->yuv->data, d->yuv->linesize);
    d->yuv->pts = d->pts++;
    d->yuv->quality = d->enc->global_quality;
    if (avcodec_send_frame(d->enc, d->yuv) < 0 || !d->drain()) {
        m_error = QStringLiteral("encoding failed");
        return false;
    }
    return true;
}

bool AviWriter::close() {
    if (!d || !d->headerWritten) return false;
    bool ok = avcodec_send_frame(d->enc, nullptr) >= 0 && d->drain();
    ok = av_write_trailer(d->oc) >= 0 && ok;
    d.reset();
    if (!ok) m_error = QStringLiteral("finishing the file failed");
    return ok;
}
