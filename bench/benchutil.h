#pragma once
// What the window benchmarks share: the clean-up a closed window leaves, and the time
// from opening a window to its first paint (the benchmark's start maps the faces).
#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

namespace zv::bench {

// Runs the deletes and events a closed window leaves behind.
inline void flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Times W::show() to its first paint; `afterUnload` closes what the window left open,
// outside the timing.
template <class W, class After>
void openAndPaintThen(benchmark::State& state, After afterUnload) {
    for (auto _ : state) {
        W* w = W::show();
        if (!w) { state.SkipWithError("window could not be created"); break; }
        w->repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        w->unload();
        afterUnload();
        flush();
        state.ResumeTiming();
    }
}

template <class W>
void openAndPaint(benchmark::State& state) {
    openAndPaintThen<W>(state, [] {});
}

// Times one handler an iteration on a window opened once, outside the timing: step(w, n)
// with n counting from 0, then the window repainted and its events run, as a click would
// leave it on screen.
template <class W, class Step>
void eachHandler(benchmark::State& state, Step step) {
    W* w = W::show();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        step(w, n++);
        w->repaint();
        QCoreApplication::processEvents();
    }
    w->unload();
    flush();
}

// Times T::load() and show() to the first paint, for windows built hidden and shown apart.
template <class T>
void loadShowAndPaint(benchmark::State& state) {
    for (auto _ : state) {
        T* w = T::load();
        if (!w) { state.SkipWithError("window could not be created"); break; }
        w->show();
        w->repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        w->unload();
        flush();
        state.ResumeTiming();
    }
}

} // namespace zv::bench
