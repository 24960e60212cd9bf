// The movie control: opening a clip (every frame decoded) and showing a frame.
// Opening is timed with the store of decoded clips switched off, so each iteration
// decodes the whole file; the reopen of a stored clip is timed on its own.
#include "movie.h"
#include "picturebox.h"
#include <benchmark/benchmark.h>

namespace {

void openClip(benchmark::State& state, const char* name, int w, int h, bool store) {
    zv::MovieControl::setClipCacheEnabled(store);
    zv::PictureBox box(nullptr, false);
    box.resize(w, h);
    for (auto _ : state) {
        zv::MovieControl m;
        m.setDisplay(&box);
        m.setFileName(QString::fromLatin1(name));
        m.command("Open");
        if (!m.isOpen()) {
            state.SkipWithError("clip could not be opened");
            break;
        }
        benchmark::DoNotOptimize(m.length());
    }
    zv::MovieControl::setClipCacheEnabled(true);
}

// The vapor-pressure window's flask clip: 62 frames.
void BM_OpenFlaskClip(benchmark::State& state) { openClip(state, "movies\\smflask.avi", 120, 150, false); }
BENCHMARK(BM_OpenFlaskClip)->Unit(benchmark::kMillisecond);

void BM_OpenPistonClip(benchmark::State& state) { openClip(state, "movies\\piston.avi", 128, 331, false); }
BENCHMARK(BM_OpenPistonClip)->Unit(benchmark::kMillisecond);

void BM_OpenSpectrometerClip(benchmark::State& state) { openClip(state, "movies\\CFast.avi", 321, 400, false); }
BENCHMARK(BM_OpenSpectrometerClip)->Unit(benchmark::kMillisecond);

void BM_OpenMolecularClip(benchmark::State& state) { openClip(state, "movies\\vapor01.avi", 312, 357, false); }
BENCHMARK(BM_OpenMolecularClip)->Unit(benchmark::kMillisecond);

// A window opened again finds its clips decoded already.
void BM_ReopenStoredFlaskClip(benchmark::State& state) { openClip(state, "movies\\smflask.avi", 120, 150, true); }
BENCHMARK(BM_ReopenStoredFlaskClip)->Unit(benchmark::kMicrosecond);

// What a scroll-bar change costs the movie: seek to a new frame in a bordered box
// (the frame is cut to the box's inner size) and repaint it.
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
