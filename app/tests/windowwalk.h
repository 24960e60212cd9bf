#pragma once
// What the tests that walk every registered window and the handler timings share: the
// program's outside world replaced (no other program started, a fixed clock, typed answers,
// the viewer's open dialog cancelled), which buttons and menu items leave a window rather
// than act in it, and every action a window offers a student (kinds) with the walk that
// takes them all in turn (everyAction), reaching a window that only opens from another
// through the steps that open it (Route).
#include "core/clock.h"
#include "shell/menus.h"
#include "viewer/moleculeviewer.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "app/registerall.h"
#include "shell/shared.h"
#include "testing/flushevents.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zv::walk {

// The menus: windows whose choices open other windows.
inline const QStringList& menus() {
    static const QStringList names = {"Zelvarin", "tools", "matter", "atomic", "molecularOld", "molecular", "equilib",
                                      "reactmenu", "thermo", "Organic", "tasks", "aboutzv", "Instructions"};
    return names;
}

// A button or menu item that closes its window or goes to another one.
inline bool isExit(const QString& text) {
    const QString t = text.toLower();
    return t.contains("exit") || t.contains("return") || t.contains("quit") || t.contains("main menu") ||
           t.contains("close") || t.contains("instructions") || t.contains("periodic") || t.contains("molecular weight");
}

// Every window registered, with nothing outside the test reached; undone at the end of scope.
struct Stage {
    Stage() {
        registerAllWindows();
        shell::tools::startProgram = [](const QString&) { return true; };
        setClock(std::make_shared<FakeClock>());
        setInputHook([](const QString&, const QString&, QString& answer) { answer = "abc"; return true; });
        // A modal dialog would block the run.
        viewer::rotator::openDialog = [](QWidget*, const QString&, const QString&, const QString&) { return QString(); };
    }
    ~Stage() {
        setClock(nullptr);
        setInputHook(nullptr);
        shell::tools::startProgram = nullptr;
        viewer::rotator::openDialog = nullptr;
    }
};

// One kind of action a window offers: how many there are in a window as it opens, and
// taking the i-th (an empty description when it cannot be taken now: hidden, disabled or
// leaving the window).
struct Kind {
    std::function<int(Form*)> count;
    std::function<QString(Form*, int)> take;
};

template <class W>
QList<W*> all(Form* w) { return w->findChildren<W*>(); }

inline QString nameOf(const QObject* o, const QString& text) {
    return o->objectName().isEmpty() ? QStringLiteral("\"%1\"").arg(text) : QStringLiteral("%1 \"%2\"").arg(o->objectName(), text);
}

// A button that wipes out what the student built (Clear, Reset): taken after the others,
// so that they meet the points, data and choices the steps before them made.
inline bool clears(const QAbstractButton* b) {
    const QString t = b->text().toLower();
    return t.contains(QLatin1String("clear")) || t.contains(QLatin1String("reset")) || t.contains(QLatin1String("erase"));
}

// The window's buttons, options and check boxes in the order they were made, those that
// clear last.
inline QList<QAbstractButton*> buttonsInTurn(Form* w) {
    QList<QAbstractButton*> list = all<QAbstractButton>(w);
    std::stable_partition(list.begin(), list.end(), [](const QAbstractButton* b) { return !clears(b); });
    return list;
}

// Every action a student can take in a window, in the order the walk takes them, a
// student's order: each menu item chosen (a menu chooses what the window shows), each
// clickable label clicked, each list row chosen, clicks in the middle and near each corner
// of every picture, each text box's text typed again (a 1 in an empty one) and entered, each
// scroll bar a step along, at its far end, back at its start and left in its middle, and
// last each button, option and check box clicked (some go on to another window; those that
// clear what was built after the others). Within a kind, the controls in the order they were made, so that an
// option is chosen before the button that needs it.
inline const std::vector<Kind>& kinds() {
    static const std::vector<Kind> list = {
        {[](Form* w) { return int(w->menuBar()->findChildren<QAction*>().size()); },
         [](Form* w, int i) {
             QAction* a = w->menuBar()->findChildren<QAction*>().value(i);
             if (!a || a->menu() || a->isSeparator() || !a->isEnabled() || isExit(a->text())) return QString();
             // An item of a disabled menu cannot be reached.
             for (auto* m = qobject_cast<QMenu*>(a->parent()); m; m = qobject_cast<QMenu*>(m->parent()))
                 if (!m->menuAction()->isEnabled()) return QString();
             const QString text = QString(a->text()).remove(QLatin1Char('&'));
             a->trigger();
             return QStringLiteral("menu item \"%1\"").arg(text);
         }},
        {[](Form* w) { return int(all<Label>(w).size()); },
         [](Form* w, int i) {
             Label* l = all<Label>(w).value(i);
             if (!l || !l->isVisible() || !l->isEnabled() || !l->clickable()) return QString();
             const QString text = l->text();
             QTest::mouseClick(l, Qt::LeftButton);
             return QStringLiteral("clicking label %1 \"%2\"").arg(l->objectName(), text);
         }},
        {[](Form* w) {
             int rows = 0;
             for (QListWidget* list : all<QListWidget>(w)) rows += list->count();
             return rows;
         },
         [](Form* w, int i) {
             for (QListWidget* list : all<QListWidget>(w)) {
                 if (i >= list->count()) {
                     i -= list->count();
                     continue;
                 }
                 if (!list->isVisible() || !list->isEnabled()) return QString();
                 QListWidgetItem* item = list->item(i);
                 list->scrollToItem(item);
                 const QString text = item->text();
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
                 return QStringLiteral("choosing \"%1\" in %2").arg(text, list->objectName());
             }
             return QString();
         }},
        {[](Form* w) { return int(all<PictureBox>(w).size()); },
         [](Form* w, int i) {
             QPointer<PictureBox> pb = all<PictureBox>(w).value(i);
             if (!pb || !pb->isVisible() || !pb->isEnabled()) return QString();
             const QString name = pb->objectName();
             for (const QPointF& at : {QPointF(0.5, 0.5), QPointF(0.2, 0.2), QPointF(0.8, 0.2), QPointF(0.2, 0.8),
                                       QPointF(0.8, 0.8)}) {
                 if (!pb || !pb->isVisible()) break;
                 QTest::mouseClick(pb, Qt::LeftButton, {}, QPoint(int(pb->width() * at.x()), int(pb->height() * at.y())));
             }
             return QStringLiteral("clicks on %1").arg(name);
         }},
        {[](Form* w) { return int(all<QLineEdit>(w).size()); },
         [](Form* w, int i) {
             QLineEdit* e = all<QLineEdit>(w).value(i);
             if (!e || !e->isVisible() || !e->isEnabled() || e->isReadOnly()) return QString();
             const QString text = e->text().isEmpty() ? QStringLiteral("1") : e->text();
             const QString name = e->objectName();
             e->setFocus();
             e->selectAll();
             QPointer<QLineEdit> edit = e;
             QTest::keyClicks(e, text);
             if (edit) QTest::keyClick(edit, Qt::Key_Return);
             return QStringLiteral("typing \"%1\" in %2").arg(text, name);
         }},
        // A step along, the far end, the start, and the middle, where it stays.
        {[](Form* w) { return 4 * int(all<ScrollBar>(w).size()); },
         [](Form* w, int i) {
             ScrollBar* sb = all<ScrollBar>(w).value(i / 4);
             if (!sb || !sb->isVisible() || !sb->isEnabled()) return QString();
             const int lo = sb->min(), hi = sb->max();
             const int v = std::array<int, 4>{lo + (hi - lo) / 4, hi, lo, lo + (hi - lo) / 2}[size_t(i % 4)];
             sb->setValue(v);
             return QStringLiteral("scroll bar %1 at %2").arg(sb->objectName()).arg(v);
         }},
        {[](Form* w) { return int(buttonsInTurn(w).size()); },
         [](Form* w, int i) {
             QAbstractButton* b = buttonsInTurn(w).value(i);
             if (!b || !b->isVisible() || !b->isEnabled() || isExit(b->text())) return QString();
             // A button with no caption (an arrow of a spin button) by its name.
             const QString what = b->text().isEmpty() ? nameOf(b->parent() ? b->parent() : b, b->objectName())
                                                      : QStringLiteral("\"%1\"").arg(b->text());
             b->click();
             return QStringLiteral("clicking %1").arg(what);
         }},
    };
    return list;
}

inline void unloadEveryWindow() {
    for (const QString& n : Forms::names()) Forms::unload(n);
    // A window's own dialogs too.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form*>(top); f && f->isVisible()) f->unload();
    flushEvents();
}

// Lets what a step started run to its end: each timer of the window that is running (a
// heating, a titration, a movie) fires at once, again and again while one runs, up to
// `rounds` times (a movie that loops runs for ever).
inline void runTimers(Form* w, int rounds = 40) {
    QPointer<Form> window = w;
    for (int r = 0; r < rounds && window; ++r) {
        bool running = false;
        for (const QPointer<QTimer>& t : [&] {
                 const QList<QTimer*> list = window->findChildren<QTimer*>();
                 return std::vector<QPointer<QTimer>>(list.begin(), list.end());
             }()) {
            if (!t || !t->isActive() || !window) continue;
            running = true;
            QTimerEvent tick(t->timerId());
            QCoreApplication::sendEvent(t, &tick);
        }
        flushEvents();
        if (!running) break;
    }
}

// The windows on the screen now: registered ones and dialogs of their own.
inline std::vector<QPointer<Form>> shownWindows() {
    std::vector<QPointer<Form>> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form*>(top); f && f->isVisible() && !f->isUnloading()) shown.push_back(f);
    return shown;
}

// Where an action stands in a window: its kind (in kinds()) and its number in the kind.
struct Step {
    size_t kind = 0;
    int index = 0;
};

// How a window is reached: the registered window `first` opened by its name, then in each
// window on the way the steps taken there, the last of which opens the window named next
// (a registered window that will not open alone, or a dialog of the window's own).
struct Route {
    QString first;
    struct Hop {
        std::vector<Step> steps;
        QString opens;
    };
    std::vector<Hop> hops;
    QString name() const { return hops.empty() ? first : hops.back().opens; }
};

// The shown window of that name, registered or a dialog.
inline Form* shownWindow(const QString& name) {
    for (const QPointer<Form>& f : shownWindows())
        if (f->formName() == name) return f;
    return nullptr;
}

// Closes every window but those kept.
inline void closeAllBut(const std::vector<QPointer<Form>>& keep) {
    for (const QPointer<Form>& f : shownWindows())
        if (f && std::find(keep.begin(), keep.end(), f) == keep.end()) f->unload();
    flushEvents();
}

// Opens the window a route leads to, every other window closed first; nullptr when it does
// not open (a window that will not open alone, or a route that no longer reaches it).
inline Form* openBy(const Route& route) {
    unloadEveryWindow();
    QPointer<Form> w = Forms::show(route.first);
    flushEvents();
    std::vector<QPointer<Form>> chain{w};
    for (const Route::Hop& hop : route.hops) {
        for (const Step& s : hop.steps) {
            if (!w) return nullptr;
            kinds()[s.kind].take(w, s.index);
            flushEvents();
            runTimers(w);
            if (&s != &hop.steps.back()) closeAllBut(chain);
        }
        w = shownWindow(hop.opens);
        chain.push_back(w);
        closeAllBut(chain);
    }
    if (w) w->setEnabled(true);
    return w;
}

// Takes every action of the window a route leads to, in turn (`opening`, when given,
// looks at it as it opens first). `take` takes one (the
// handler timings time it there), `after` looks at the window after it, with the windows
// the step opened and the steps taken in the window so far (this one last); then every
// window the step opened is closed again. A step that leaves the window has it opened
// afresh for the next. A menu's choices only open other windows: a menu is opened, not
// walked.
using Take = std::function<QString(Form*, const Kind&, int)>;
using After = std::function<void(Form* window, const QString& step, const std::vector<QPointer<Form>>& opened,
                                 const std::vector<Step>& taken)>;
inline void everyAction(const Route& route, const Take& take, const After& after,
                        const std::function<void(Form*)>& opening = nullptr) {
    QPointer<Form> w = openBy(route);
    if (w && opening) opening(w);
    if (!w || menus().contains(route.name())) return;
    std::vector<QPointer<Form>> chain = shownWindows();
    std::vector<Step> taken;
    for (size_t k = 0; k < kinds().size(); ++k) {
        const int n = w ? kinds()[k].count(w) : 0;
        for (int i = 0; i < n; ++i) {
            if (!w) {
                w = openBy(route);
                if (!w) return;
                chain = shownWindows();
                taken.clear();
            }
            const QString step = take(w, kinds()[k], i);
            flushEvents();
            if (step.isEmpty()) continue;
            runTimers(w);
            taken.push_back({k, i});
            std::vector<QPointer<Form>> opened;
            for (const QPointer<Form>& f : shownWindows())
                if (f != w && std::find(chain.begin(), chain.end(), f) == chain.end()) opened.push_back(f);
            if (w) after(w, step, opened, taken);
            closeAllBut(chain);
            if (w) w->setEnabled(true);
        }
    }
}

} // namespace zv::walk
