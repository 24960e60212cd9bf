// Entry point of the model benchmarks: the command line checked, an offscreen QApplication
// (some measure a window's redraw), message boxes answered automatically, then Google
// Benchmark.
#include "bench/benchargs.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "core/fonts.h"
#include "platform/memoryreuse.h"
#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    zv::bench::checkArgs(argc, argv);
    zv::keepFreedMemoryForReuse();  // as the program does at start
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    zv::installFontSubstitutions();
    zv::setMessageHook([](const zv::ShownMessage&) { return zv::MessageAnswer::Ok; });
    zv::setQuitHandler([] {});
    zv::bench::initialize(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
