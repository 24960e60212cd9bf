// The movie decoder, on clips damaged as a disk or a cut-short copy might damage them: a
// shipped clip, cut at the length the first two bytes give (none: left whole), with each
// following group of four bytes writing its last byte at the place its first three give.
// An opening either refuses the clip and says why, or gives a clip of sensible size whose
// first frame shows; every frame asked for is either none or a picture of sensible size,
// and a frame decoded again is the same picture as before.
#include "fuzz/check.h"
#include "platform/movieclip.h"
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace fuzzcheck;

// The decoder module's entry point, compiled into the harness.
extern "C" zv::movieclip::Clip* zv_open_clip(const QString& file, QString* why);

namespace {
QTemporaryDir* folder = nullptr;
QByteArray shipped;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    QFile clip(QStringLiteral(ZV_DATA_DIR "/movies/pip.avi"));
    if (!folder->isValid() || !clip.open(QIODevice::ReadOnly)) std::abort();
    shipped = clip.readAll();
    if (shipped.isEmpty()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes = shipped;
    if (size >= 2) {
        const qsizetype cut = qsizetype(data[0] << 8 | data[1]) * bytes.size() / 65536;
        if (cut > 0) bytes.truncate(cut);
    }
    for (size_t i = 2; i + 4 <= size && !bytes.isEmpty(); i += 4) {
        const qsizetype at = qsizetype(data[i] << 16 | data[i + 1] << 8 | data[i + 2]) % bytes.size();
        bytes[at] = char(data[i + 3]);
    }
    const QString path = folder->path() + QStringLiteral("/clip.avi");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
    }
    QString why;
    std::unique_ptr<zv::movieclip::Clip> clip(zv_open_clip(path, &why));
    if (!clip) {
        require(!why.isEmpty(), "a clip refused says why");
        return 0;
    }
    require(why.isEmpty(), "a clip opened says nothing against it", why);
    require(clip->width > 0 && clip->height > 0 && clip->width <= 4096 && clip->height <= 4096,
            "a clip's pictures are of a sensible size");
    require(clip->fps >= 1 && clip->fps <= 60, "a clip plays at a sensible rate");
    const int n = int(clip->frames.size());
    require(n >= 1 && n <= 20000, "a clip has frames, not too many");
    require(!clip->get(0).isNull(), "the first frame of a clip opened shows");
    // More frames than are kept decoded, then the first ones again: decoded afresh, the same.
    std::vector<QImage> seen;
    for (int k = 0; k < 12; ++k) {
        const QImage img = clip->get(k * 7 % n);
        require(img.isNull() || img.width() <= 4096 && img.height() <= 4096, "a frame is of a sensible size");
        seen.push_back(img);
    }
    for (int k = 0; k < 12; ++k)
        require(clip->get(k * 7 % n) == seen[size_t(k)], "a frame decoded again is the same picture");
    return 0;
}
