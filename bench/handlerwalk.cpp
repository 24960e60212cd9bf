// Times the handler of every control a student can use, in every window the program
// registers: every action the tests' walk takes (testing/windowwalk.h: each push button in
// the window's opening state and each scroll bar swept through its values there, menu item,
// clickable label, list row, grid cell of the first, first empty and last rows, click on a
// picture, double click, right click, pointer passing over, drag, drag given up by Escape,
// text box, key on a picture, key in a grid, scroll bar, spin button held to both ends,
// button and check box, each option with every push button and scroll bar's sweep after it
// and the clearing buttons while one stands disabled, and the buttons that clear; a push
// button or spin button's arrow pressed as the mouse presses it, held while the timers its
// press starts run; a push button a step enabled right after that step; a control that
// leaves the window once), the window repainted and its events run after each, as the
// action would leave it on the screen. The window is opened afresh for each pass and its
// actions taken in the walk's order, so that a pass reaches the same states as the one
// before (a heating timed at each mass the options offer); a spin button held to an end is
// timed by the click, and a scroll bar swept by the value, the window painting at each as it
// does on the screen. Prints each control's median time over the passes, the slowest first,
// and how many take longer than the limit.
//
//   zv_handler_walk [--passes N] [--limit MS] [--window-limit MS] [--window NAME] [--all]
//
// --passes: passes over every window (5); --limit: the longest a handler may take (3 ms);
// --window-limit: the longest a control that opens another window may take, as long as a
// window may take to open (10 ms); --window: only the windows whose name holds NAME; --all:
// every control, not only the twenty slowest and those over their limit.
#include "app/registerall.h"
#include "app/tests/walkstage.h"
#include "core/datapaths.h"
#include "core/fonts.h"
#include "platform/form.h"
#include "platform/memoryreuse.h"
#include "platform/messages.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "tools/common/toolargs.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace zv;

namespace {

struct Control {
    QString window, control;
    std::vector<double> wall, cpu;  // milliseconds, one a use
    bool opens = false;             // a use opened another window (or this one again)
};

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The viewer reads the text its caller names; give it any instruction text there is.
void firstInstructionText() {
    if (!shell::instructionFile.isEmpty()) return;
    const QStringList texts = QDir(dataRoot() + "/ZVinst").entryList({"*.txt"}, QDir::Files, QDir::Name);
    if (!texts.isEmpty()) shell::instructionFile = "ZVinst\\" + texts.first();
}

class Walk {
public:
    explicit Walk(std::map<std::pair<QString, QString>, Control>& found) : found(found) {}

    // One pass over the window `name`: every action the tests' walk takes (windowwalk.h),
    // once each, in the same order.
    void pass(const QString& name) {
        walk::everyAction(
            walk::Route{name, {}},
            [&](walk::Opening& o, const walk::Kind& kind, int i) {
                o.paintsWhileSweeping = true;
                const std::vector<QPointer<Form>> before = walk::shownWindows();
                const QPointer<Form> window = o.window;
                QElapsedTimer clock;
                const double cpu0 = cpuMs();
                clock.start();
                const QString what = kind.take(o, i);
                if (window) window->repaint();
                QCoreApplication::processEvents();
                // A step that ran its handler many times (a spin button held, a scroll bar
                // swept) is timed a run.
                const int runs = std::max(o.runs, 1);
                const double wall = double(clock.nsecsElapsed()) / 1e6 / runs, cpu = (cpuMs() - cpu0) / runs;
                if (what.isEmpty()) return what;
                Control& c = found[{name, what}];
                for (const QPointer<Form>& f : walk::shownWindows())
                    if (std::find(before.begin(), before.end(), f) == before.end()) c.opens = true;
                c.window = name;
                c.control = what;
                c.wall.push_back(wall);
                c.cpu.push_back(cpu);
                return what;
            },
            [](walk::Opening&, const QString&, const std::vector<QPointer<Form>>&) {},
            [](Form* w) { w->repaint(); });
        walk::unloadEveryWindow();
    }

private:
    std::map<std::pair<QString, QString>, Control>& found;
};

} // namespace

int main(int argc, char** argv) {
    keepFreedMemoryForReuse();  // as the program does at start
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* usage = "usage: zv_handler_walk [--passes N] [--limit MS] [--window-limit MS] [--window NAME] [--all]";
    const zvtools::ToolArgs args = zvtools::checkArgs(
        argc, argv, usage, 0, 0,
        {{"--passes", true}, {"--limit", true}, {"--window-limit", true}, {"--window", true}, {"--all", false}});
    // A value that is not a number, or not above 0, is refused as an unknown option is.
    const auto positive = [&](const char* name, double fallback) {
        if (!args.has(name)) return fallback;
        const std::string text = args.value(name);
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !(v > 0) || !std::isfinite(v)) {
            std::fprintf(stderr, "%s needs a number above 0, not \"%s\"\n%s\n", name, text.c_str(), usage);
            std::exit(2);
        }
        return v;
    };
    const double passesWanted = positive("--passes", 5);
    if (passesWanted != std::floor(passesWanted) || passesWanted > 1000) {
        std::fprintf(stderr, "--passes needs a whole number from 1 to 1000\n%s\n", usage);
        return 2;
    }
    const int passes = static_cast<int>(passesWanted);
    const double limit = positive("--limit", 3), windowLimit = positive("--window-limit", 10);
    const bool all = args.has("--all");
    const QString only = QString::fromLocal8Bit(args.value("--window").c_str());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvarin6"));
    QApplication::setQuitOnLastWindowClosed(false);
    setMessageHook([](const ShownMessage&) { return MessageAnswer::Ok; });
    setQuitHandler([] {});
    installFontSubstitutions();
    const walk::Stage stage;
    firstInstructionText();

    std::map<std::pair<QString, QString>, Control> found;
    Walk walker(found);
    for (int p = 0; p < passes; ++p)
        for (const QString& name : Forms::names())
            if (!walk::menus().contains(name) && (only.isEmpty() || name.contains(only, Qt::CaseInsensitive)))
                walker.pass(name);

    std::vector<const Control*> order;
    for (const auto& [key, c] : found) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return median(a->wall) > median(b->wall); });
    std::printf("%-14s %-46s %8s %8s %8s %4s %s\n", "window", "control", "wall ms", "cpu ms", "max ms", "uses", "");
    int over = 0, opensOver = 0, opening = 0, shown = 0;
    for (const Control* c : order) {
        const double m = median(c->wall);
        const bool late = m > (c->opens ? windowLimit : limit);
        opening += c->opens;
        (c->opens ? opensOver : over) += late;
        if (!all && !late && shown >= 20) continue;
        ++shown;
        std::printf("%-14s %-46s %8.2f %8.2f %8.2f %4d %s\n", qPrintable(c->window), qPrintable(c->control.left(46)), m,
                    median(c->cpu), *std::max_element(c->wall.begin(), c->wall.end()), int(c->wall.size()),
                    c->opens ? "opens a window" : "");
    }
    std::printf("%d controls in %d passes: %d handlers over %.1f ms; %d open a window, %d of them over %.1f ms\n",
                int(order.size()), passes, over, limit, opening, opensOver, windowLimit);
    return 0;
}
