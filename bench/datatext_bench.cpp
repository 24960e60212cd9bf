// Texts shown whole: both instruction windows opening a text of the largest size shown
// (256 KB), from the window's creation to its first paint, for texts whose runs between
// blanks are words, one run without any blank, and runs split only by characters that do
// not end a word for the box's wrap (tabs, form feeds, no-break spaces).
#include "bench/benchutil.h"
#include "core/datapaths.h"
#include "core/datatext.h"
#include "plotter/plotinstructions.h"
#include "shell/instructions.h"
#include "shell/shared.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 256 KB of `unit` repeated.
QByteArray filled(const QByteArray& unit) {
    QByteArray t;
    while (t.size() < zv::kMaxTextBytes) t += unit;
    t.truncate(zv::kMaxTextBytes);
    return t;
}

// The texts, by the benchmark's argument.
QByteArray text(int kind) {
    switch (kind) {
    case 0: return filled("Words of a paragraph ");
    case 1: return filled("x");
    case 2: return filled("x\t");
    case 3: return filled("word\t");
    case 4: return filled("x\f");
    case 5: return filled("word\f");
    default: return filled("word\xA0");   // the 8-bit code page's no-break space
    }
}
const char* const kKinds[] = {"words", "no blank", "letters and tabs", "words and tabs", "letters and form feeds", "words and form feeds",
                              "words and no-break spaces"};

// A data folder of its own holding the text under both windows' names.
struct Folder {
    explicit Folder(const QByteArray& bytes) {
        QDir(dir.path()).mkpath(QStringLiteral("ZVinst"));
        for (const char* name : {"/plotter.txt", "/ZVinst/bench.txt"}) {
            QFile f(dir.path() + QLatin1String(name));
            if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        }
        zv::setDataRoot(dir.path());
    }
    ~Folder() { zv::setDataRoot(QString()); }
    QTemporaryDir dir;
};

void BM_PlotterInstructions(benchmark::State& state) {
    state.SetLabel(kKinds[state.range(0)]);
    Folder folder(text(int(state.range(0))));
    zv::bench::openAndPaint<quindo::Instructions>(state);
}
BENCHMARK(BM_PlotterInstructions)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Viewer(benchmark::State& state) {
    state.SetLabel(kKinds[state.range(0)]);
    Folder folder(text(int(state.range(0))));
    zv::shell::instructionFile = QStringLiteral("ZVinst\\bench.txt");
    zv::bench::openAndPaint<zv::shell::Instructions>(state);
    zv::shell::instructionFile.clear();
}
BENCHMARK(BM_Viewer)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
