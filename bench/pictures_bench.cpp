// The picture loader on the pictures that cost it most (platform/tests/craftedpictures.h):
// PNG pictures of the most pixels at the costliest depth, text chunks that would inflate to
// gigabytes, SVG pictures of the most shapes a file may hold or the most drawing work the
// loader allows, and those it refuses just beyond its limits. Each is read or refused well
// within a second, so that no data file can hold a window; the picture test checks what the
// loader does with each, this measures how long it takes.
// The loader keeps what it decoded by the file's bytes, so every iteration loads a picture
// of its own: the crafted one with its number in a chunk or a comment the decoder passes
// over, written outside the timing.
#include "platform/tests/craftedpictures.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/images.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <png.h>

using namespace zv;
using namespace zv::crafted;

namespace {

// Room left under a length limit for the number each iteration puts in.
constexpr qint64 kNumberRoom = 32;

// The picture with `n` in it: a text chunk after a PNG's header, a comment after the end of
// any other.
QByteArray numbered(const QByteArray& picture, qint64 n) {
    const QByteArray digits = QByteArray::number(n).rightJustified(10, '0');
    if (picture.startsWith("\x89PNG")) return withChunks(picture, chunk("tEXt", QByteArray("n\0", 2) + digits));
    return picture + "<!--" + digits + "-->";
}

// A data folder of the benchmark's own, made the data root while it lives.
struct Folder {
    QTemporaryDir dir;
    QString saved = dataRoot();
    Folder() {
        QDir(dir.path()).mkpath("ZVpicts");
        QDir(dir.path()).mkpath("sybwmf");
        setDataRoot(dir.path());
    }
    ~Folder() { setDataRoot(saved); }
};

// Loads the crafted picture, numbered afresh each iteration; `read` says whether the loader
// reads it (or refuses it).
void BM_ReadPicture(benchmark::State& state, const QByteArray& picture, bool read) {
    Folder folder;
    const bool svg = !picture.startsWith("\x89PNG") && !picture.startsWith("\xFF\xD8");
    const QString file = folder.dir.path() + (svg ? "/sybwmf/crafted.svg" : "/ZVpicts/crafted.bmp");
    const QString name = svg ? QStringLiteral("sybwmf\\crafted.wmf") : QStringLiteral("ZVpicts\\crafted.bmp");
    qint64 n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray bytes = numbered(picture, n++);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            state.SkipWithError("the picture could not be written");
            break;
        }
        f.close();
        state.ResumeTiming();
        bool wasRead = false;
        try {
            benchmark::DoNotOptimize(readPicture(name));
            wasRead = true;
        } catch (const DataError&) {
        }
        if (wasRead != read) {
            state.SkipWithError(read ? "the picture was refused" : "the picture was read");
            break;
        }
    }
}

constexpr qint64 kBitmapRoom = kMaxBitmapBytes - kNumberRoom, kSvgRoom = kMaxSvgBytes - kNumberRoom;
constexpr int kSquare = 2048;  // the side of a square of the most pixels

QByteArray jpeg() {
    int scans = 0;
    return progressiveJpeg(kBitmapRoom, &scans);
}
QByteArray nested() {
    int depth = 0;
    return nestedGroupsSvg(kSvgRoom, &depth);
}
QByteArray squares(int side) {
    int n = 0;
    return manySquaresSvg(side, kSvgRoom, &n);
}
// As many covers of the canvas as the drawing's work allows, or one more.
QByteArray covered(int beyond) {
    return coveredCanvasSvg(kSquare, int(kMaxSvgDrawingWork / double(kMaxPicturePixels)) - 1 + beyond);
}

} // namespace

BENCHMARK_CAPTURE(BM_ReadPicture, PngMostPixels16BitAlphaInterlaced,
                  blankPng(kSquare, kSquare, 16, PNG_COLOR_TYPE_RGBA, true), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPicture, PngMostPixelsLongestSide, blankPng(kMaxPictureSide, 1024, 8, PNG_COLOR_TYPE_RGB, false),
                  true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPicture, PngTextsInflatingToGigabytes, inflatingTextsPng(kBitmapRoom), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPicture, PngLargestSidesRefused,
                  blankPng(kMaxPictureSide, kMaxPictureSide, 8, PNG_COLOR_TYPE_RGB, false), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPicture, JpegScannedAgainAndAgainRefused, jpeg(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPicture, SvgExpandingEntitiesRefused, expandingEntitiesSvg(), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPicture, SvgNestedGroupsRefused, nested(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPicture, SvgManySquaresMostPixels, squares(kSquare), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPicture, SvgManySquaresLargestCanvasRefused, squares(4000), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPicture, SvgMostDrawingWork, covered(0), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPicture, SvgDrawingWorkBeyondRefused, covered(1), false)->Unit(benchmark::kMillisecond);
