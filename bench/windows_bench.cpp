// Opens every window the program registers, one after another, offscreen, and reports
// each window's time from creation to its first paint. Windows of later subsystems join
// through the registry without new code here. A window that opens only from another (an
// approach from its set-up window) is timed from the press of the button that opens it.
#include "bench/benchargs.h"
#include "bench/benchutil.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "app/registerall.h"
#include "core/datapaths.h"
#include "shell/shared.h"
#include "core/fonts.h"
#include "platform/memoryreuse.h"
#include "tools/common/openedfrom.h"
#include <QDir>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>


// The viewer reads the text its caller names; give it any instruction text there is.
static void firstInstructionText() {
    if (!zv::shell::instructionFile.isEmpty()) return;
    QStringList texts = QDir(zv::dataRoot() + "/ZVinst").entryList({"*.txt"}, QDir::Files, QDir::Name);
    if (!texts.isEmpty()) zv::shell::instructionFile = "ZVinst\\" + texts.first();
}
namespace {
void openAndPaint(benchmark::State& state, QString name) {
    const zvtools::OpenedFrom* from = zvtools::openedFrom(name);
    zv::Form* opener = from ? zvtools::showOpener(*from) : nullptr;
    if (from && !opener) {
        state.SkipWithError("the window it opens from could not be created");
        return;
    }
    for (auto _ : state) {
        zv::Form* w = from ? zvtools::pressOpenersButton(opener, *from) : zv::Forms::load(name);
        if (!w) { state.SkipWithError("window could not be created"); break; }
        w->show();
        w->repaint();  // the first paint, done now rather than on the next event loop turn
        QCoreApplication::processEvents();
        state.PauseTiming();
        w->unload();
        zv::bench::flush();
        state.ResumeTiming();
    }
    if (opener) {
        opener->unload();
        zv::bench::flush();
    }
}
} // namespace

int main(int argc, char** argv) {
    zv::bench::checkArgs(argc, argv);
    zv::keepFreedMemoryForReuse();  // as the program does at start
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvarin6"));
    QApplication::setQuitOnLastWindowClosed(false);
    zv::setMessageHook([](const zv::ShownMessage&) { return zv::MessageAnswer::Ok; });
    zv::setQuitHandler([] {});
    zv::installFontSubstitutions();
    zv::registerAllWindows();
    firstInstructionText();
    for (const QString& name : zv::Forms::names()) {
        benchmark::RegisterBenchmark(("open/" + name).toStdString().c_str(), openAndPaint, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    }
    zv::bench::initialize(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
