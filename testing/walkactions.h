#pragma once
// The walk through every action of every registered window (windowwalk.h: every push button
// in the opening state, menu item, clickable label, list row, grid cell, picture click,
// double click, right click, pointer passing over, drag, drag given up, text box, key on a
// picture or in a grid, scroll bar set and swept, spin button, button, option and check
// box), which the tests that check what a student sees share: the window looked at as it
// opens and after every step, every window a step opens looked at as it opens, and a dialog
// of the window's own or a window that opens only from another walked in turn from the state
// the step left, and again from each later state that opens it showing something else. The
// walk is cut into shards, each a test case of its own, so that each stays short (and runs
// beside the others).
#include "testing/windowwalk.h"
#include "platform/windowcheck.h"
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace zv::walk {

// What looks at a window after a step: the window (or a window the step opened, with its
// name), its name and the step, "opening" first. In a window a step opened, and for a window
// a step opens, the step names the state the window was opened from (Route::where):
// "clicking \"Count\" in notes opened by clicking \"Notes\" after choosing \"Density\" in
// probe".
using Look = std::function<void(Form* window, const QString& name, const QString& step)>;

// Walks the window a route leads to through every action (windowwalk.h), looking at it as
// it opens and after each step, and at every window a step opens as it opens. Every window
// a step opens (a dialog of the window's own, a window that opens only from another, or one
// that opens alone too but shows what its opener set) is walked in turn from the state the
// step left: from the first step that opens it, and again from each later one that opens
// it showing what no walk of it started from (shownState), unless its first walk found
// nothing to take (a picture to look at); down to three windows deep: a window opened from
// the third is only looked at. Returns the steps taken in the window.
// `opened`, when given, is told of every window a step opens, with the window the step was
// taken in, before either is looked at.
using Opened = std::function<void(Form* window, const QString& step, Form* opened)>;
class Walker {
public:
    static constexpr int kDeepest = 3;
    explicit Walker(Look look, Opened opened = nullptr) : m_look(std::move(look)), m_opened(std::move(opened)) {}
    int walk(const Route& route, int depth = 0) {
        const QString name = route.name();
        // What is found in a window a step opened names the state it was opened from.
        const QString where = route.hops.empty() ? QString() : route.where();
        std::vector<Route> next;
        int steps = 0;
        everyAction(
            route, [](Opening& o, const Kind& k, int i) { return k.take(o, i); },
            [&](Opening& o, const QString& step, const std::vector<QPointer<Form>>& opened) {
                ++steps;
                Form* w = o.window;
                for (const QPointer<Form>& f : opened) {
                    if (f && w && m_opened) m_opened(w, step, f);
                    if (!f) continue;
                    const QString n = f->formName();
                    m_look(f, n, step + route.where());
                    if (f && !isMenu(n) && depth < kDeepest && !m_bare.count(n) && m_walked[n].insert(shownState(f)).second) {
                        Route r = route;
                        r.hops.push_back({o.taken, n, step});
                        next.push_back(std::move(r));
                    }
                }
                if (o.window) m_look(o.window, name, step + where);
            },
            [&](Form* w) { m_look(w, name, QStringLiteral("opening") + where); });
        for (const Route& r : next)
            if (!m_bare.count(r.name()) && walk(r, depth + 1) == 0) m_bare.insert(r.name());
        unloadEveryWindow();
        return steps;
    }

private:
    Look m_look;
    Opened m_opened;
    std::map<QString, std::set<size_t>> m_walked;  // by window, what it showed as each walk of it began
    std::set<QString> m_bare;                      // the windows whose walk found nothing to take
};

// The registered windows of shard `shard` of `shards` (by their place in the registry's
// order); ZV_GUARD_ONLY=<name>,<name> keeps only those. A window that will not open alone
// (the reaction's progress, which needs a mixture set in its set-up) is walked from the step
// that opens it.
inline QStringList windowsOfShard(int shard, int shards) {
    const QStringList only = qEnvironmentVariable("ZV_GUARD_ONLY").split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList found;
    int i = 0;
    for (const QString& name : Forms::names())
        if (i++ % shards == shard && (only.isEmpty() || only.contains(name))) found << name;
    return found;
}

// A fault still being mended, listed rather than failed: the window, the fault (a pattern
// the whole of its description matches: the numbers in it vary with the step), why it
// stands, and, for a fault that shows only in the state another window's step leaves, that
// window (its walk is the one that must still find it). Any other fault of the window fails
// as any window's does.
struct KnownFault {
    QString window;
    QString fault;
    QString reason;
    QString walkedFrom = {};
    bool matches(const QString& description) const {
        return QRegularExpression(QRegularExpression::anchoredPattern(fault)).match(description).hasMatch();
    }
};

// Faults by window, each with the first step that showed it.
class Findings {
public:
    // True when the fault is new for the window.
    bool note(const QString& window, const QString& fault, const QString& step) {
        return m_found[window].try_emplace(fault, step).second;
    }
    void looked(const QString& window) { m_looked.insert(window); }
    size_t count(const QString& window) const {
        const auto it = m_found.find(window);
        return it == m_found.end() ? 0 : it->second.size();
    }
    // Every fault, known ones too, one a line to the file an environment variable
    // names, when it names one (each shard adds its own).
    void writeTo(const char* variable) const {
        const QString path = qEnvironmentVariable(variable);
        if (path.isEmpty()) return;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
        QTextStream out(&file);
        for (const auto& [window, faults] : m_found)
            for (const auto& [fault, step] : faults) out << window << ": " << fault << "  [after " << step << "]\n";
    }
    // Every fault that is not a known one fails the test; so does a known fault no longer
    // found in a window that was looked at (take it off the list).
    void fail(const std::vector<KnownFault>& known) const {
        std::vector<bool> met(known.size(), false);
        for (const auto& [window, faults] : m_found)
            for (const auto& [fault, step] : faults) {
                bool isKnown = false;
                for (size_t k = 0; k < known.size(); ++k)
                    if (known[k].window == window && known[k].matches(fault)) isKnown = met[k] = true;
                if (!isKnown)
                    ADD_FAILURE() << window.toStdString() << ": " << fault.toStdString() << "  [after " << step.toStdString() << "]";
            }
        for (size_t k = 0; k < known.size(); ++k)
            if (!met[k] && m_looked.count(known[k].walkedFrom.isEmpty() ? known[k].window : known[k].walkedFrom))
                ADD_FAILURE() << known[k].window.toStdString() << " no longer shows the known fault \""
                              << known[k].fault.toStdString() << "\": take it off the known faults";
    }

private:
    std::map<QString, std::map<QString, QString>> m_found;
    std::set<QString> m_looked;
};

// The shards Zelvarin6's walk is cut into: each a test case, short enough for a sanitizer
// build.
constexpr int kShards = 8;

// The windows of shard `shard` of `shards` walked (Walker) and looked at after each step with `faultsOf`,
// each fault noted once with the first step that showed it; the folder the environment
// variable `shotsVariable` names, when it names one, receives the window as it looks after
// each step that showed a new fault (ZV_WALK_SHOTS=<folder>: after every step); `also`,
// when given, looks at it too, and `opened` at each window a step opens (Walker).
// ZV_WALK_TIMES prints how long each window's walk takes.
inline Findings findEvery(int shard, const std::function<std::vector<ReadingFault>(const QWidget*)>& faultsOf,
                          const char* shotsVariable, const Look& also = nullptr, const Opened& opened = nullptr,
                          int shards = kShards) {
    Findings found;
    const QString shots = qEnvironmentVariable(shotsVariable), every = qEnvironmentVariable("ZV_WALK_SHOTS");
    static int steps = 0;
    Walker walker([&](Form* w, const QString& name, const QString& step) {
        found.looked(name);
        bool fresh = false;
        for (const ReadingFault& f : faultsOf(w)) fresh |= found.note(name, describe(f), step);
        if (also) also(w, name, step);
        if (fresh && !shots.isEmpty()) w->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, name).arg(found.count(name)));
        if (!every.isEmpty()) w->grab().save(QStringLiteral("%1/%2-step%3.png").arg(every, name).arg(++steps, 4, 10, QLatin1Char('0')));
    }, opened);
    for (const QString& name : windowsOfShard(shard, shards)) {
        QElapsedTimer clock;
        clock.start();
        walker.walk(Route{name, {}});
        if (qEnvironmentVariableIsSet("ZV_WALK_TIMES")) std::printf("%-16s %6lld ms\n", qPrintable(name), clock.elapsed());
    }
    return found;
}

// ZV_PLOT_NUMBERS: every plot the window shows and the labels that number it (a Look).
inline void printPlots(Form* w, const QString& name, const QString& step) {
    if (!qEnvironmentVariableIsSet("ZV_PLOT_NUMBERS")) return;
    for (const PictureBox* box : w->findChildren<PictureBox*>()) {
        if (!box->isVisible() || !box->drawsPlot()) continue;
        QStringList labels;
        for (const PictureBox::AxisNumbers& n : box->axisNumbers()) labels << n.label->objectName();
        std::printf("%s %s after %s: %s\n", qPrintable(name), qPrintable(box->objectName()), qPrintable(step),
                    qPrintable(labels.join(QLatin1Char(' '))));
    }
}

} // namespace zv::walk
