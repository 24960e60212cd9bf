// The picture loader, on pictures damaged as a disk or an editor might damage them: the
// first byte picks an equation picture (asked for by its metafile name, served by its SVG)
// or a bitmap (read only as a PNG picture, known by its first bytes), the rest is the file, written into a
// data folder of the harness's own. A load either gives a picture of a sensible size or
// throws the data error that names the file as it lies in the data folder and says why.
#include "fuzz/check.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/images.h"
#include "platform/messages.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace fuzzcheck;

// The loader's only widget: the message of a picture a window can do without, which this
// harness never asks for.
zv::MessageAnswer zv::showMessage(const QString&, MessageButtons, MessageIcon, const QString&) { return MessageAnswer::Ok; }

namespace {
QTemporaryDir* folder = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    QDir(folder->path()).mkpath(QStringLiteral("sybwmf"));
    QDir(folder->path()).mkpath(QStringLiteral("ZVpicts"));
    zv::setDataRoot(folder->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool equation = data[0] % 2 == 0;
    const QString shown = equation ? QStringLiteral("sybwmf/fuzz.svg") : QStringLiteral("ZVpicts/fuzz.bmp");
    const QString name = equation ? QStringLiteral("sybwmf\\fuzz.wmf") : QStringLiteral("ZVpicts\\FUZZ.bmp");
    const QString path = folder->path() + '/' + shown;
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(reinterpret_cast<const char*>(data) + 1, qint64(size - 1));
    }
    try {
        const QImage img = zv::readPicture(name);
        require(!img.isNull(), "a picture that loads is there");
        require(img.width() <= zv::kMaxPictureSide && img.height() <= zv::kMaxPictureSide &&
                    qint64(img.width()) * img.height() <= zv::kMaxPicturePixels,
                "a picture is of a sensible size");
        require(equation || QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)).startsWith("\x89PNG\r\n\x1a\n"),
                "a bitmap is read only as a PNG picture");
    } catch (const zv::DataError& e) {
        const QString start = QStringLiteral("The picture \"%1\" cannot be read: ").arg(shown);
        const QString end = QStringLiteral(" (%1).").arg(path);
        require(e.text.startsWith(start) && e.text.endsWith(end), "the error names the file as it lies", e.text);
        require(e.text.size() > start.size() + end.size(), "the error says why", e.text);
    } catch (...) {
        fail("the loader throws only its data error", QString());
    }
    return 0;
}
