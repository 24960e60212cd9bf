// The movie control: opening a clip and showing a frame.
// The first clip a process opens also pays for the decoding library's first use, and
// that is what a student waits for when the first window with a movie appears; a
// benchmark's later iterations only see warm opens. So the first open is timed on
// its own, as the first benchmark of a process, and again in a series of fresh
// processes (this program run once per iteration, timing only that one open).
#include "platform/movie.h"
#include "platform/picturebox.h"
#include "core/datapaths.h"
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

bool openInto(zv::PictureBox& box, const char* name) {
    zv::MovieControl m;
    m.setDisplay(&box);
    m.setFileName(QString::fromLatin1(name));
    m.command("Open");
    benchmark::DoNotOptimize(m.length());
    return m.isOpen();
}

// The vapor-pressure window's flask clip (62 frames), opened once. Only the first
// benchmark of a process finds nothing opened before it.
void BM_FirstOpenFlaskClip(benchmark::State& state) {
    zv::PictureBox box(nullptr, false);
    box.resize(120, 150);
    for (auto _ : state)
        if (!openInto(box, "movies\\smflask.avi")) state.SkipWithError("clip could not be opened");
}
BENCHMARK(BM_FirstOpenFlaskClip)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same first open, each iteration in a new process.
void BM_FirstOpenFlaskClipFreshProcess(benchmark::State& state) {
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--benchmark_filter=^BM_FirstOpenFlaskClip/"),
                     QStringLiteral("--benchmark_format=json")});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the measuring process failed");
            break;
        }
        const QJsonArray runs =
            QJsonDocument::fromJson(child.readAllStandardOutput()).object().value("benchmarks").toArray();
        const QJsonObject run = runs.isEmpty() ? QJsonObject() : runs.first().toObject();
        if (run.value("error_occurred").toBool() || run.value("time_unit").toString() != "ms") {
            state.SkipWithError("the measuring process reported no time");
            break;
        }
        state.SetIterationTime(run.value("real_time").toDouble() / 1000.0);
    }
}
BENCHMARK(BM_FirstOpenFlaskClipFreshProcess)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Warm opens: the file's pictures were read by an earlier opening; the shown frame is
// decoded on every iteration.
void openClip(benchmark::State& state, const char* name, int w, int h) {
    zv::PictureBox box(nullptr, false);
    box.resize(w, h);
    for (auto _ : state)
        if (!openInto(box, name)) {
            state.SkipWithError("clip could not be opened");
            break;
        }
}

void BM_OpenFlaskClip(benchmark::State& state) { openClip(state, "movies\\smflask.avi", 120, 150); }
BENCHMARK(BM_OpenFlaskClip)->Unit(benchmark::kMillisecond);

void BM_OpenPistonClip(benchmark::State& state) { openClip(state, "movies\\piston.avi", 128, 331); }
BENCHMARK(BM_OpenPistonClip)->Unit(benchmark::kMillisecond);

void BM_OpenSpectrometerClip(benchmark::State& state) { openClip(state, "movies\\CFast.avi", 321, 400); }
BENCHMARK(BM_OpenSpectrometerClip)->Unit(benchmark::kMillisecond);

void BM_OpenMolecularClip(benchmark::State& state) { openClip(state, "movies\\vapor01.avi", 312, 357); }
BENCHMARK(BM_OpenMolecularClip)->Unit(benchmark::kMillisecond);

// An opening that reads its file: the molecular clip (the largest a window opens) just
// written to a folder of its own, as a file changed moments ago is read at every opening.
void BM_OpenMolecularClipReadingItsFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString copy = dir.path() + QStringLiteral("/vapor01.avi");
    if (!dir.isValid() || !QFile::copy(zv::dataPath(QStringLiteral("movies\\vapor01.avi")), copy)) {
        state.SkipWithError("no copy of the clip could be written");
        return;
    }
    zv::PictureBox box(nullptr, false);
    box.resize(312, 357);
    for (auto _ : state) {
        zv::MovieControl m;
        m.setDisplay(&box);
        if (!m.openPath(copy) || !m.fileReadAtOpening()) {
            state.SkipWithError("clip could not be opened from its file");
            break;
        }
    }
}
BENCHMARK(BM_OpenMolecularClipReadingItsFile)->Unit(benchmark::kMillisecond);

// What a scroll-bar change costs the movie: seek to a new frame in a bordered box
// (the frame is cut to the box's inner size) and repaint it. Steps of 7 through the
// clip leave the kept frames behind, so every seek decodes its frame.
void BM_SeekAndPaint(benchmark::State& state) {
    zv::PictureBox box(nullptr, true);
    box.resize(128, 331);
    box.show();
    zv::MovieControl m;
    m.setDisplay(&box);
    m.setFileName(QStringLiteral("movies\\piston.avi"));
    m.command("Open");
    if (!m.isOpen()) {
        state.SkipWithError("clip could not be opened");
        return;
    }
    int f = 0;
    for (auto _ : state) {
        m.setTo(f);
        m.command("Seek");
        box.repaint();
        f = (f + 7) % m.length();
    }
}
BENCHMARK(BM_SeekAndPaint)->Unit(benchmark::kMicrosecond);

} // namespace
