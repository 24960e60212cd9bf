#pragma once
// The walk through every action a window offers a student, which the tests of both programs
// that walk every registered window and the handler timings share: the kinds of action
// (kinds(), each a function of its own that lists its steps in a window and one that takes a
// step, in a student's order: the push buttons pressed and the scroll bars swept in the
// window's opening state first, the buttons and menu items that clear what was built last;
// a push button a step enables taken right after that step) with the walk that takes them
// all in turn (everyAction), which tells a way out by what it does, and reaching a window
// that only opens from another through the steps that open it (Route). Everything the walk
// knows of one opening of a window (how it was opened, what it pressed, what it found) is
// held in one Opening, handed to every kind. It knows windows only through the platform
// layer: what a program says of its own windows (its menus, the menu items that are not a
// window's own, those that wipe out what was built) it says through Program, which its
// stage sets (app/tests/walkstage.h, plotter/tests/quindowalk.h).
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "testing/flushevents.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace zv::walk {

// What a program tells the walk of its own windows, set by its stage for the length of a
// walk (nothing by default: every window is walked, every menu item is its window's own, in
// the order the items stand).
struct Program {
    // The menus: windows whose choices only open other windows, opened and looked at, never
    // walked.
    QStringList menus;
    // A menu item that is not its window's to take (an item of a menu every window of the
    // program carries, whose items lead out of the window or open windows walked on their own).
    std::function<bool(const Form*, const QAction*)> notOwnItem;
    // A menu item that wipes out what the student built (a New): taken last of all, after
    // the buttons that clear, so that every other step meets the data built.
    std::function<bool(const QAction*)> clearsItem;
};
inline Program& program() {
    static Program p;
    return p;
}
inline bool isMenu(const QString& name) { return program().menus.contains(name); }

// Whether a step took the student out of the window: it closed, or hid (a dialog that
// hides in place of closing).
inline bool hasLeft(const Form* w) { return !w || !w->isVisible() || w->isUnloading(); }

struct Opening;

// One kind of action a window offers: how many there are in a window when the walk comes
// to the kind, and taking the i-th in the window an opening holds (an empty description when
// it cannot be taken now: hidden, disabled, a way out found before, or not the window's to
// take). What a kind learns while it takes a step it notes in the opening (Opening). Each
// kind is made by kindOf from its own two functions (kinds()).
struct Kind {
    std::function<int(Opening&)> count;
    std::function<QString(Opening&, int)> take;
};

template <class W>
QList<W*> all(Form* w) { return w->findChildren<W*>(); }

inline QString nameOf(const QObject* o, const QString& text) {
    return o->objectName().isEmpty() ? QStringLiteral("\"%1\"").arg(text) : QStringLiteral("%1 \"%2\"").arg(o->objectName(), text);
}

inline bool usable(const QWidget* c) { return c && c->isVisible() && c->isEnabled(); }

// A button that wipes out what the student built (Clear, Reset): taken after the others,
// so that they meet the points, data and choices the steps before them made.
inline bool clears(const QAbstractButton* b) {
    const QString t = b->text().toLower();
    return t.contains(QLatin1String("clear")) || t.contains(QLatin1String("reset")) || t.contains(QLatin1String("erase"));
}

// The window's buttons and check boxes in the order they were made, those that clear
// apart (clearing() below); its options apart too (options()), each a state the push
// buttons are taken in again.
inline QList<QAbstractButton*> buttonsInTurn(Form* w) {
    QList<QAbstractButton*> list = all<QAbstractButton>(w);
    list.removeIf([](const QAbstractButton* b) { return qobject_cast<const QRadioButton*>(b) || clears(b); });
    return list;
}
inline QList<QAbstractButton*> clearing(Form* w) {
    QList<QAbstractButton*> list = all<QAbstractButton>(w);
    list.removeIf([](const QAbstractButton* b) { return qobject_cast<const QRadioButton*>(b) || !clears(b); });
    return list;
}
inline QList<QRadioButton*> options(Form* w) { return all<QRadioButton>(w); }
// A button pressed as the mouse presses it, held while what its press starts runs: a push
// button, or an arrow of a spin button (a count or a temperature stepped while it is held).
inline bool isPushButton(const QAbstractButton* b) {
    return qobject_cast<const QPushButton*>(b) || qobject_cast<const SpinButton*>(b->parent());
}
// The buttons taken in the opening state and again after each option is chosen: the push
// buttons and the spin buttons' arrows (a check box is a state of its own, taken once).
inline QList<QAbstractButton*> pushButtons(Form* w) {
    QList<QAbstractButton*> list = buttonsInTurn(w);
    list.removeIf([](const QAbstractButton* b) { return !isPushButton(b); });
    return list;
}

inline QString captionOf(const QAbstractButton* b) {
    // A button with no caption (an arrow of a spin button) by its name.
    return b->text().isEmpty() ? nameOf(b->parent() ? b->parent() : b, b->objectName()) : QStringLiteral("\"%1\"").arg(b->text());
}
// A button by its design name (its caption where it has none), an arrow after its spin
// button's name (every spin button's arrows are "up" and "down"): what a way out is noted by,
// so that it is known again in the window opened afresh.
inline QString keyOf(const QAbstractButton* b) {
    const QString own = b->objectName().isEmpty() ? b->text() : b->objectName();
    const auto* spin = qobject_cast<const SpinButton*>(b->parent());
    return spin ? spin->objectName() + QLatin1Char('.') + own : own;
}

// Mouse events as the window system delivers them to a control, handed on to its parents
// while none takes them; true when one took it.
inline bool sendMouse(QWidget* c, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(c->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(c, &e);
    return e.isAccepted();
}

// A double click as the window system delivers it: a press, let go, a second press that is
// the double click, let go.
inline void doubleClick(QWidget* c, QPoint at) {
    QPointer<QWidget> on = c;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        if (!on) return;
        const bool release = type == QEvent::MouseButtonRelease;
        sendMouse(on, type, at, Qt::LeftButton, release ? Qt::NoButton : Qt::LeftButton);
    }
}

// The running timers of a window, and one tick of a timer, delivered at once.
inline std::vector<QPointer<QTimer>> runningTimers(QWidget* w) {
    std::vector<QPointer<QTimer>> running;
    if (w)
        for (QTimer* t : w->findChildren<QTimer*>())
            if (t->isActive()) running.push_back(t);
    return running;
}
inline void tick(QTimer* t) {
    QTimerEvent e(t->timerId());
    QCoreApplication::sendEvent(t, &e);
}

// Lets what a step started run to its end: each timer of the window that is running (a
// heating, a titration, a movie) fires at once, again and again while one runs, up to
// `rounds` times (a movie that loops runs for ever).
inline void runTimers(Form* w, int rounds = 40) {
    QPointer<Form> window = w;
    for (int r = 0; r < rounds && window; ++r) {
        const std::vector<QPointer<QTimer>> running = runningTimers(window);
        for (const QPointer<QTimer>& t : running)
            if (t && t->isActive() && window) tick(t);
        flushEvents();
        if (running.empty()) break;
    }
}

// How many ticks a press held down lets the timers it started run before it is let go (a
// burette that runs while its button is held).
constexpr int kHeldTicks = 20;

// A push button clicked as the mouse clicks it: pressed, held while the timers the press
// started run, up to kHeldTicks ticks (none start for a button that acts when it is let
// go), and let go. Returns the ticks it was held for.
inline int pressAndLetGo(QAbstractButton* b) {
    QPointer<QAbstractButton> button = b;
    QPointer<QWidget> window = b->window();
    const std::vector<QPointer<QTimer>> before = runningTimers(window);
    const QPoint at = b->rect().center();
    QTest::mousePress(b, Qt::LeftButton, {}, at);
    int ticks = 0;
    while (ticks < kHeldTicks && usable(button)) {
        bool started = false;
        for (const QPointer<QTimer>& t : runningTimers(window))
            if (t && t->isActive() && std::find(before.begin(), before.end(), t) == before.end()) {
                tick(t);
                started = true;
            }
        if (!started) break;
        ++ticks;
        flushEvents();
    }
    if (button) QTest::mouseRelease(button, Qt::LeftButton, {}, at);
    return ticks;
}

// A button of any kind clicked: a push button or a spin button's arrow as the mouse does it
// (pressAndLetGo), an option or check box as it is clicked. Returns what a push button held down adds to the
// step's description.
inline QString clickButton(QAbstractButton* b) {
    if (!isPushButton(b)) {
        b->click();
        return QString();
    }
    const int ticks = pressAndLetGo(b);
    return ticks ? QStringLiteral(" held for %1 ticks").arg(ticks) : QString();
}

// Where a pointer goes on a picture: its middle and near each corner.
inline const std::array<QPointF, 5>& pointsOnPicture() {
    static const std::array<QPointF, 5> at = {QPointF(0.5, 0.5), QPointF(0.2, 0.2), QPointF(0.8, 0.2), QPointF(0.2, 0.8),
                                              QPointF(0.8, 0.8)};
    return at;
}
inline QPoint pointOn(const QWidget* c, QPointF at) { return QPoint(int(c->width() * at.x()), int(c->height() * at.y())); }
// `act` done at each of those points of a control in turn, while the control stays shown (a
// click may close or hide its window).
template <class Act>
void atEachPoint(const QPointer<QWidget>& c, Act act) {
    for (const QPointF& at : pointsOnPicture()) {
        if (!c || !c->isVisible()) break;
        act(pointOn(c, at));
    }
}

// Whether a handler is connected to the control's signal (Qt answers that question only to
// the control itself: its answer is reached through a pointer to the member).
struct SignalQuery : QObject {
    using QObject::isSignalConnected;
};
template <class Signal, class W>
bool listens(const W* c, Signal signal) {
    constexpr auto connected = &SignalQuery::isSignalConnected;
    return (c->*connected)(QMetaMethod::fromSignal(signal));
}

// A picture that a handler reads mouse presses on.
inline bool readsPresses(const PictureBox* p) {
    return listens(p, &PictureBox::mouseDown) || listens(p, &PictureBox::mouseUp);
}

// The controls that report which mouse button clicked them: a right click is an action of
// its own there (a step back through a list, a point picked for a fit).
inline QList<QWidget*> rightClickable(Form* w) {
    QList<QWidget*> list;
    for (QWidget* c : all<QWidget>(w)) {
        if (auto* l = qobject_cast<Label*>(c); l && listens(l, &Label::mouseClick)) list << c;
        else if (auto* b = qobject_cast<CommandButton*>(c); b && listens(b, &CommandButton::mouseClick)) list << c;
        else if (auto* p = qobject_cast<PictureBox*>(c); p && readsPresses(p)) list << c;
    }
    return list;
}

// The controls a double click is an action of its own on: a picture that reads double
// clicks or presses (a second press picks what the first pointed at), a label that reads
// double clicks, and a list that reads them on its rows (each taken at its first and its
// last row).
inline QList<QWidget*> doubleClickable(Form* w) {
    QList<QWidget*> list;
    for (QWidget* c : all<QWidget>(w)) {
        if (auto* p = qobject_cast<PictureBox*>(c); p && (listens(p, &PictureBox::dblClick) || readsPresses(p))) list << c;
        else if (auto* l = qobject_cast<Label*>(c); l && listens(l, &Label::doubleClicked)) list << c;
        else if (auto* r = qobject_cast<QListWidget*>(c); r && listens(r, &QListWidget::itemDoubleClicked)) list << c;
    }
    return list;
}

// The pictures and labels that follow the pointer as it passes over them.
inline QList<QWidget*> pointerFollowers(Form* w) {
    QList<QWidget*> list;
    for (QWidget* c : all<QWidget>(w))
        if ((qobject_cast<PictureBox*>(c) || qobject_cast<QLabel*>(c)) && c->hasMouseTracking()) list << c;
    return list;
}

// What may be dragged: a picture that reads the pointer as it moves with a button held, and
// a label the window takes mouse presses on (an atom dragged along a bond); which labels
// these are shows when the press is taken (sendMouse).
inline QList<QWidget*> draggable(Form* w) {
    QList<QWidget*> list;
    for (QWidget* c : all<QWidget>(w)) {
        if (auto* p = qobject_cast<PictureBox*>(c); p && listens(p, &PictureBox::mouseMove)) list << c;
        else if (auto* l = qobject_cast<QLabel*>(c); l && !qobject_cast<PictureBox*>(c)) {
            auto* own = qobject_cast<Label*>(c);
            if (!own || !own->clickable()) list << c;
        }
    }
    return list;
}

// The pictures that take the keyboard's focus, and so read keys.
inline QList<QWidget*> keyedPictures(Form* w) {
    QList<QWidget*> list;
    for (PictureBox* p : all<PictureBox>(w))
        if (p->focusPolicy() != Qt::NoFocus) list << p;
    return list;
}

// What a window shows, as far as a walk of it could differ: its title, every text, check,
// value and drawing of its shown controls and the checks of its menu items (a quiz window
// opened with another question, a menu item that changed what the buttons draw).
inline size_t shownState(const Form* w) {
    QStringList parts{w->windowTitle()};
    const auto image = [](const QImage& i) { return QString::number(qHashBits(i.constBits(), size_t(i.sizeInBytes()))); };
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible()) continue;
        if (const auto* b = qobject_cast<const QAbstractButton*>(c))
            parts << b->text() << QString::number(int(b->isChecked()) + 2 * int(b->isEnabled()));
        else if (const auto* p = qobject_cast<const PictureBox*>(c))
            parts << image(p->image());
        else if (const auto* l = qobject_cast<const QLabel*>(c))
            parts << l->text() << image(l->pixmap().toImage());
        else if (const auto* e = qobject_cast<const QLineEdit*>(c))
            parts << e->text();
        else if (const auto* r = qobject_cast<const QListWidget*>(c))
            for (int i = 0; i < r->count(); ++i) parts << r->item(i)->text();
        else if (const auto* sb = qobject_cast<const ScrollBar*>(c))
            parts << QString::number(sb->value());
    }
    for (const QAction* a : w->findChildren<QAction*>()) parts << QString::number(int(a->isChecked()) + 2 * int(a->isEnabled()));
    return qHash(parts.join(QChar(0x1f)));
}

// The grids of texts (tables of rows and columns).
inline QList<QTableView*> grids(Form* w) { return all<QTableView>(w); }

// The rows of a grid whose cells are clicked: the first, the first empty one after it, and
// the last; -1 where there is none (or it is one taken already). A row is empty when every
// cell of it that a student can use is blank (a fixed column of row numbers holds no data).
inline int gridRow(const QTableView* g, int which) {
    const QAbstractItemModel* m = g->model();
    const int rows = m ? m->rowCount() : 0;
    if (rows == 0) return -1;
    const auto empty = [&] {
        for (int r = 1; r < rows; ++r) {
            bool blank = true;
            for (int c = 0; c < m->columnCount() && blank; ++c) {
                const QModelIndex cell = m->index(r, c);
                blank = m->flags(cell) == Qt::NoItemFlags || cell.data().toString().isEmpty();
            }
            if (blank) return r;
        }
        return -1;
    };
    switch (which) {
    case 0: return 0;
    case 1: return empty();
    default: return rows - 1 > 0 && rows - 1 != empty() ? rows - 1 : -1;
    }
}

// Where an action stands: its kind and its number in the kind.
struct Step {
    const Kind* kind = nullptr;
    int index = 0;
};

// How a window is reached: the registered window `first` opened by its name, then in each
// window on the way the steps taken there, the last of which (described as `by`) opens the
// window named next (a registered window that will not open alone, or a dialog of the
// window's own).
struct Route {
    QString first;
    struct Hop {
        std::vector<Step> steps;
        QString opens;
        QString by;
    };
    std::vector<Hop> hops;
    QString name() const { return hops.empty() ? first : hops.back().opens; }
    // The state the window was opened from, for what is found in it: " in notes opened by
    // clicking \"Notes\" after choosing \"Density\" in probe", back to the window opened by
    // its name (" in probe" for that one).
    QString where() const {
        QString text;
        for (size_t k = hops.size(); k-- > 0;) text += QStringLiteral(" in %1 opened by %2").arg(hops[k].opens, hops[k].by);
        return text + QStringLiteral(" in %1").arg(first);
    }
};

// One opening of a window by the walk, and everything the walk knows of it, handed to every
// kind: why a button is pressed, or is not, is read here.
struct Opening {
    // The route that opened the window, the window, and the windows on the screen once it
    // opened (the windows on its route): the windows a step opens are closed after it, these
    // stay.
    Route route;
    QPointer<Form> window;
    std::vector<QPointer<Form>> shown;
    // The steps taken in this window since it was opened (the steps a window one of them
    // opens is reached by).
    std::vector<Step> taken;
    // The controls found to leave the window (an Exit, a Done): each is taken once, and the
    // window is opened afresh by the same route after it; kept across those openings.
    std::set<QString> waysOut;
    // The control the step under way uses, so that it is noted as a way out when the step
    // leaves the window; and how many times the step ran its control's handler (a spin
    // button held runs it once a click), for the handler timings.
    QString control;
    int runs = 1;
    // The push buttons pressed in the opening state's round, and what the window showed
    // once that round was taken: one is pressed again in the buttons' turn only when the
    // steps between changed what the window shows (changedSinceOpeningRound, as the walk
    // came to the kind under way). Noted by the controls themselves, as are the drags
    // below: the window opened afresh after a way out starts with none.
    std::vector<QPointer<QAbstractButton>> pressedFirst;
    std::optional<size_t> afterOpeningRound;
    bool changedSinceOpeningRound = true;
    // The push buttons standing disabled as the step under way began (a heating that waits
    // for the data to be cleared): each the step enables is taken right after it.
    std::vector<QPointer<QAbstractButton>> waiting;
    // The controls whose drag took the keyboard, and so may be given up by Escape.
    std::vector<QPointer<QWidget>> dragsTakingKeys;
    // Whether the window paints while a scroll bar is swept (sweep). The walks that look at
    // it only once the sweep ends leave it unpainted until then: a handler that repaints at
    // each value (a label repainted) spends most of a sweep's time so. The handler timings
    // paint it, so that each value is timed as the screen takes it.
    bool paintsWhileSweeping = false;

    // Whether the button may be taken now: usable, and not a way out found before; noted as
    // the control of the step under way.
    bool mayTake(const QAbstractButton* b) {
        if (!usable(b) || waysOut.count(keyOf(b))) return false;
        control = keyOf(b);
        return true;
    }
    template <class T>
    static bool holds(const std::vector<QPointer<T>>& list, const T* c) {
        return c && std::find(list.begin(), list.end(), c) != list.end();
    }
};

// A drag across a control: pressed at a third of the way across, moved in four steps to two
// thirds and a little down, and let go there; or, given up, pressed, moved half way, Escape
// pressed (to whatever holds the keyboard), and let go where it stopped. Empty when no one
// took the press on a label (a label no one takes the press on is no handle: the press is
// kept from the picture or panel under it, which would take any).
inline QString drag(Opening& o, QWidget* control, bool givenUp) {
    QPointer<QWidget> c = control;
    const QString name = c->objectName();
    const QPoint from = pointOn(c, {1.0 / 3, 0.5});
    const QPoint by(std::max(c->width() / 3, 20), std::max(c->height() / 10, 2));
    const bool picture = qobject_cast<PictureBox*>(c) != nullptr;
    const bool kept = c->testAttribute(Qt::WA_NoMousePropagation);
    if (!picture) c->setAttribute(Qt::WA_NoMousePropagation);
    const bool taken = sendMouse(c, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    if (c && !picture) c->setAttribute(Qt::WA_NoMousePropagation, kept);
    if (!c || (!taken && !picture)) return QString();
    if (!givenUp && QWidget::keyboardGrabber() && !Opening::holds(o.dragsTakingKeys, c.data())) o.dragsTakingKeys.push_back(c);
    // The pointer's moves and its letting go reach the control, or whatever took the mouse
    // when it was pressed (a window that follows the drag itself), as the window system
    // delivers them.
    const auto pointer = [&c](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        if (QWidget* grabber = QWidget::mouseGrabber(); grabber && grabber != c)
            sendMouse(grabber, type, grabber->mapFromGlobal(c->mapToGlobal(at)), button, held);
        else
            sendMouse(c, type, at, button, held);
    };
    const int steps = givenUp ? 2 : 4;
    for (int s = 1; s <= steps && c; ++s) pointer(QEvent::MouseMove, from + by * s / 4, Qt::NoButton, Qt::LeftButton);
    if (givenUp && c) {
        QWidget* keys = QWidget::keyboardGrabber() ? QWidget::keyboardGrabber() : c->window();
        QTest::keyClick(keys, Qt::Key_Escape);
    }
    if (c) pointer(QEvent::MouseButtonRelease, from + by * steps / 4, Qt::LeftButton, Qt::NoButton);
    return givenUp ? QStringLiteral("dragging %1, given up by Escape").arg(name) : QStringLiteral("dragging %1").arg(name);
}

// The items of a window's menus, in the order they were made.
inline QList<QAction*> menuItems(const Form* w) { return w->menuBar()->findChildren<QAction*>(); }

// Chooses a menu item, when the student can reach it and it is the window's own: one that
// wipes out what was built (Program::clearsItem) only when `clearing`, in the walk's last
// kind.
inline QString chooseItem(Form* w, QAction* a, bool clearing) {
    const Program& p = program();
    if (!a || a->menu() || a->isSeparator() || !a->isEnabled() || (p.notOwnItem && p.notOwnItem(w, a))) return QString();
    if (p.clearsItem && p.clearsItem(a) != clearing) return QString();
    // An item of a disabled menu cannot be reached.
    for (auto* m = qobject_cast<QMenu*>(a->parent()); m; m = qobject_cast<QMenu*>(m->parent()))
        if (!m->menuAction()->isEnabled()) return QString();
    const QString text = QString(a->text()).remove(QLatin1Char('&'));
    a->trigger();
    return QStringLiteral("menu item \"%1\"").arg(text);
}

// The buttons' turn, step by step: first each button and check box; then for each option in
// turn the option chosen, each push button after it, each scroll bar swept after it (sweep),
// and each clearing button after it (taken only while a push button stands disabled: a
// heating that waits for a reset, which the clearing then enables, and the walk takes right
// after: everyAction); and last each button that clears.
struct ButtonStep {
    QAbstractButton* button = nullptr;  // the button clicked (the option, when one is chosen)
    QRadioButton* after = nullptr;      // the option it is clicked after
    bool whileOneWaits = false;         // taken only while a push button stands disabled
    ScrollBar* swept = nullptr;         // the scroll bar swept after the option, in place of a button
};
inline QList<ButtonStep> buttonTurn(Form* w) {
    QList<ButtonStep> turn;
    for (QAbstractButton* b : buttonsInTurn(w)) turn.push_back({b});
    const QList<QAbstractButton*> push = pushButtons(w), clear = clearing(w);
    const QList<ScrollBar*> bars = all<ScrollBar>(w);
    for (QRadioButton* option : options(w)) {
        turn.push_back({option});
        for (QAbstractButton* b : push) turn.push_back({b, option});
        for (ScrollBar* bar : bars) turn.push_back({nullptr, option, false, bar});
        for (QAbstractButton* b : clear) turn.push_back({b, option, true});
    }
    for (QAbstractButton* b : clear) turn.push_back({b});
    return turn;
}

// A spin button's arrow, "up" or "down".
inline QAbstractButton* arrowOf(const SpinButton* spin, const char* which) {
    return spin->findChild<QAbstractButton*>(QLatin1String(which), Qt::FindDirectChildrenOnly);
}

// How many times an arrow held down clicks at most: a value with no end a student reaches
// by holding an arrow (a temperature stepped a degree at a time) stops there.
constexpr int kMostHeldClicks = 500;

// A spin button's arrow held down: clicked again and again, as its repeat clicks it, while
// each click changes what the window shows (it stops at the value's end), `most` times at
// most, each click counted in the opening's runs. Returns the clicks that changed it.
inline int holdArrow(Opening& o, QAbstractButton* arrow, int most = kMostHeldClicks) {
    QPointer<QAbstractButton> a = arrow;
    const QPointer<Form> window = arrow ? qobject_cast<Form*>(arrow->window()) : nullptr;
    if (!window) return 0;
    size_t before = shownState(window);
    int changed = 0;
    while (changed < most && usable(a) && !hasLeft(window)) {
        a->click();
        ++o.runs;
        if (!window) break;
        const size_t now = shownState(window);
        if (now == before) break;
        before = now;
        ++changed;
    }
    return changed;
}

// The most steps a scroll bar is swept in: one with more values than that is swept in this
// many even steps.
constexpr int kMostSweepSteps = 500;

// The values a scroll bar is swept through, from its start to its far end (from min to max,
// down where min lies above max): each its small step on from the one before, the last where
// the bar ends; or, where that would take more than kMostSweepSteps steps, that many even
// steps.
inline std::vector<int> sweepValues(const ScrollBar* bar) {
    const long long lo = bar->min(), hi = bar->max(), span = hi - lo;
    const long long by = std::max(1LL, std::abs(static_cast<long long>(bar->smallChange())));
    const long long steps = (std::abs(span) + by - 1) / by;
    std::vector<int> values;
    if (steps <= kMostSweepSteps) {
        for (long long k = 0; k <= steps; ++k) values.push_back(int(lo + (span < 0 ? -1 : 1) * std::min(k * by, std::abs(span))));
    } else {
        for (long long k = 0; k <= kMostSweepSteps; ++k) values.push_back(int(lo + span * k / kMostSweepSteps));
    }
    return values;
}

// A scroll bar swept through its values (sweepValues), as a student runs it along by its
// arrow: each value set as the bar sets it, which runs its handlers (ScrollBar::change),
// and each call a handler queued run before the next value; the window is looked at, and
// painted (Opening::paintsWhileSweeping), only once it ends (a plot that takes a point at
// each value shows them all then). Each value is counted in the opening's runs. Stops where a
// value leaves the window or the bar unusable; a bar of one value is not swept. `when` ends
// the description.
inline QString sweep(Opening& o, ScrollBar* bar, const QString& when) {
    QPointer<ScrollBar> sb = bar;
    if (!usable(sb) || o.waysOut.count(sb->objectName())) return QString();
    const std::vector<int> values = sweepValues(sb);
    if (values.size() < 2) return QString();
    o.control = sb->objectName();
    o.runs = 0;
    const QPointer<Form> window = o.window;
    if (window && !o.paintsWhileSweeping) window->setUpdatesEnabled(false);
    for (const int v : values) {
        if (!usable(sb) || hasLeft(o.window)) break;
        sb->setValue(v);
        ++o.runs;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    if (window && !o.paintsWhileSweeping) window->setUpdatesEnabled(true);
    return QStringLiteral("scroll bar %1 swept from %2 to %3 in %4 steps %5")
        .arg(o.control)
        .arg(values.front())
        .arg(values.back())
        .arg(values.size() - 1)
        .arg(when);
}

// A kind whose steps are listed afresh each time one is taken (the window may have been
// opened afresh since the walk came to the kind, and a step may change what it holds):
// `steps` lists those the window offers, in the order they are taken, and `take` takes one.
// A step past the end of the list as it stands now is not taken.
template <class S, class Steps>
Kind kindOf(Steps steps, QString (*take)(Opening&, S)) {
    return {[steps](Opening& o) { return int(steps(o.window).size()); },
            [steps, take](Opening& o, int i) {
                const auto now = steps(o.window);
                return i < now.size() ? take(o, now[i]) : QString();
            }};
}

// A step of the opening state's round: a push button (or a spin button's arrow) pressed, or
// a scroll bar swept.
struct OpeningStep {
    QAbstractButton* button = nullptr;
    ScrollBar* swept = nullptr;
};
inline QList<OpeningStep> openingRound(Form* w) {
    QList<OpeningStep> round;
    for (QAbstractButton* b : pushButtons(w)) round.push_back({b});
    for (ScrollBar* bar : all<ScrollBar>(w)) round.push_back({nullptr, bar});
    return round;
}
// The opening state's round: each push button and spin button's arrow pressed in the state
// the window opens in (a plot drawn from what the window opens with), then each scroll bar
// swept through its values.
inline QString takeInOpeningState(Opening& o, OpeningStep step) {
    if (step.swept) return sweep(o, step.swept, QStringLiteral("in the opening state"));
    QPointer<QAbstractButton> b = step.button;
    if (!o.mayTake(b)) return QString();
    const QString what = captionOf(b);
    o.pressedFirst.push_back(b);
    const QString held = clickButton(b);
    return QStringLiteral("clicking %1 in the opening state%2").arg(what, held);
}

// Each menu item chosen (a menu chooses what the window shows): not one the program says is
// not the window's own (such as those of the Tools menu of Zelvarin6's topic windows), nor
// one it says wipes out what was built, which the last kind takes (Program).
inline QString chooseOwnItem(Opening& o, QAction* a) { return chooseItem(o.window, a, false); }

// Each label that takes clicks clicked.
inline QString clickLabel(Opening&, Label* l) {
    if (!usable(l) || !l->clickable()) return QString();
    const QString name = l->objectName(), text = l->text();
    QTest::mouseClick(l, Qt::LeftButton);
    return QStringLiteral("clicking label %1 \"%2\"").arg(name, text);
}

// A row of a list.
struct ListRow {
    QListWidget* list = nullptr;
    int row = 0;
};
inline QList<ListRow> listRows(Form* w) {
    QList<ListRow> rows;
    for (QListWidget* list : all<QListWidget>(w))
        for (int r = 0; r < list->count(); ++r) rows.push_back({list, r});
    return rows;
}
// Each row of each list chosen by a click on it.
inline QString chooseRow(Opening&, ListRow r) {
    if (!usable(r.list)) return QString();
    QListWidgetItem* item = r.list->item(r.row);
    r.list->scrollToItem(item);
    const QString text = item->text();
    QTest::mouseClick(r.list->viewport(), Qt::LeftButton, {}, r.list->visualItemRect(item).center());
    return QStringLiteral("choosing \"%1\" in %2").arg(text, r.list->objectName());
}

// A cell of a grid; its row -1 where the grid has no such row (gridRow).
struct GridCell {
    QTableView* grid = nullptr;
    int row = -1;
    int column = 0;
};
// Each cell of the first row of each grid, of the first empty row after it and of the last.
inline QList<GridCell> gridCells(Form* w) {
    QList<GridCell> cells;
    for (QTableView* g : grids(w)) {
        const int columns = g->model() ? g->model()->columnCount() : 0;
        for (int which = 0; which < 3 && columns > 0; ++which) {
            const int row = gridRow(g, which);
            for (int c = 0; c < columns; ++c) cells.push_back({g, row, c});
        }
    }
    return cells;
}
inline QString clickCell(Opening&, GridCell cell) {
    if (!usable(cell.grid) || cell.row < 0) return QString();
    const QModelIndex at = cell.grid->model()->index(cell.row, cell.column);
    cell.grid->scrollTo(at);
    QTest::mouseClick(cell.grid->viewport(), Qt::LeftButton, {}, cell.grid->visualRect(at).center());
    return QStringLiteral("clicking cell %1, %2 of %3").arg(cell.row + 1).arg(cell.column + 1).arg(cell.grid->objectName());
}

// Clicks on each picture, in its middle and near each corner.
inline QString clickPicture(Opening&, PictureBox* picture) {
    QPointer<QWidget> p = picture;
    if (!usable(p)) return QString();
    const QString name = p->objectName();
    atEachPoint(p, [&](QPoint at) { QTest::mouseClick(p, Qt::LeftButton, {}, at); });
    return QStringLiteral("clicks on %1").arg(name);
}

// A control a double click is taken on (doubleClickable()); on a list, its first row or its
// last.
struct DoubleClick {
    QWidget* control = nullptr;
    bool lastRow = false;
};
inline QList<DoubleClick> doubleClicks(Form* w) {
    QList<DoubleClick> list;
    for (QWidget* c : doubleClickable(w)) {
        list.push_back({c});
        if (qobject_cast<QListWidget*>(c)) list.push_back({c, true});
    }
    return list;
}
// A double click on each control that reads one: on a picture where clicks go, in the
// middle and near each corner (what a double click places, a label, is placed near each
// side too); in the middle of a label; on a list's first row, then on its last.
inline QString doubleClickOn(Opening&, DoubleClick d) {
    QPointer<QWidget> c = d.control;
    if (!usable(c)) return QString();
    const QString name = c->objectName();
    if (qobject_cast<PictureBox*>(c)) {
        atEachPoint(c, [&](QPoint at) { doubleClick(c, at); });
        return QStringLiteral("double clicks on %1").arg(name);
    }
    auto* rows = qobject_cast<QListWidget*>(c);
    if (!rows) {
        doubleClick(c, pointOn(c, {0.5, 0.5}));
        return QStringLiteral("double click on %1").arg(name);
    }
    const int row = d.lastRow ? rows->count() - 1 : 0;
    if (rows->count() == 0 || (d.lastRow && row == 0)) return QString();
    QListWidgetItem* item = rows->item(row);
    rows->scrollToItem(item);
    const QString text = item->text();
    doubleClick(rows->viewport(), rows->visualItemRect(item).center());
    return QStringLiteral("double click on \"%1\" in %2").arg(text, name);
}

// A right click on each control that tells the mouse buttons apart: at the points of a
// picture clicks go to, in the middle of any other.
inline QString rightClick(Opening&, QWidget* control) {
    QPointer<QWidget> c = control;
    if (!usable(c)) return QString();
    const QString name = c->objectName();
    if (qobject_cast<PictureBox*>(c)) {
        atEachPoint(c, [&](QPoint at) { QTest::mouseClick(c, Qt::RightButton, {}, at); });
    } else {
        QTest::mouseClick(c, Qt::RightButton);
    }
    return QStringLiteral("right click on %1").arg(name);
}

// The pointer passed over each picture or label that follows it, by the points clicks go to.
inline QString passPointerOver(Opening&, QWidget* control) {
    QPointer<QWidget> c = control;
    if (!usable(c)) return QString();
    const QString name = c->objectName();
    atEachPoint(c, [&](QPoint at) { sendMouse(c, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); });
    return QStringLiteral("pointer over %1").arg(name);
}

// A drag of a control (draggable()), or one given up by Escape half way.
struct DragStep {
    QWidget* control = nullptr;
    bool givenUp = false;
};
inline QList<DragStep> drags(Form* w) {
    QList<DragStep> list;
    for (QWidget* c : draggable(w)) list << DragStep{c, false} << DragStep{c, true};
    return list;
}
// Each control dragged, then dragged and given up, where its drag took the keyboard.
inline QString takeDrag(Opening& o, DragStep d) {
    if (!usable(d.control) || (d.givenUp && !Opening::holds(o.dragsTakingKeys, d.control))) return QString();
    return drag(o, d.control, d.givenUp);
}

// Each text box's text typed again (a 1 in an empty one) and entered.
inline QString typeAgain(Opening&, QLineEdit* e) {
    if (!usable(e) || e->isReadOnly()) return QString();
    const QString text = e->text().isEmpty() ? QStringLiteral("1") : e->text();
    const QString name = e->objectName();
    e->setFocus();
    e->selectAll();
    QPointer<QLineEdit> edit = e;
    QTest::keyClicks(e, text);
    if (edit) QTest::keyClick(edit, Qt::Key_Return);
    return QStringLiteral("typing \"%1\" in %2").arg(text, name);
}

// A letter on each picture that takes the focus, given the focus as a click gives it.
inline QString pressKeyOn(Opening&, QWidget* p) {
    if (!usable(p)) return QString();
    const QString name = p->objectName();
    p->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(p, Qt::Key_A);
    return QStringLiteral("key \"a\" on %1").arg(name);
}

// In each grid, down a row, to the last row and back to the first, and a digit typed.
inline QString pressKeysIn(Opening&, QTableView* grid) {
    QPointer<QTableView> g = grid;
    if (!usable(g)) return QString();
    const QString name = g->objectName();
    g->setFocus();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_1, Qt::Key_Return})
        if (g) QTest::keyClick(g, key);
    return QStringLiteral("keys in %1").arg(name);
}

// A scroll bar set to a value.
struct BarStep {
    ScrollBar* bar = nullptr;
    int value = 0;
};
// Each scroll bar a step along, at its far end, back at its start, and in its middle, where
// it stays.
inline QList<BarStep> barSettings(Form* w) {
    QList<BarStep> list;
    for (ScrollBar* sb : all<ScrollBar>(w)) {
        const int lo = sb->min(), hi = sb->max();
        for (const int v : {lo + (hi - lo) / 4, hi, lo, lo + (hi - lo) / 2}) list.push_back({sb, v});
    }
    return list;
}
inline QString setBar(Opening&, BarStep s) {
    if (!usable(s.bar)) return QString();
    s.bar->setValue(s.value);
    return QStringLiteral("scroll bar %1 at %2").arg(s.bar->objectName()).arg(s.value);
}

// A spin button held: up to one end of its value, down to the other, or back to its middle.
struct SpinStep {
    enum Hold { UpToEnd, DownToEnd, BackToMiddle };
    SpinButton* spin = nullptr;
    Hold hold = UpToEnd;
};
inline QList<SpinStep> spinHolds(Form* w) {
    QList<SpinStep> list;
    for (SpinButton* s : all<SpinButton>(w))
        for (const SpinStep::Hold h : {SpinStep::UpToEnd, SpinStep::DownToEnd, SpinStep::BackToMiddle}) list.push_back({s, h});
    return list;
}
// Each spin button held up to one end of its value, down to the other, and back to its
// middle, where it stays; each click counted in the opening's runs (holdArrow).
inline QString holdSpin(Opening& o, SpinStep s) {
    if (!usable(s.spin)) return QString();
    const QString name = s.spin->objectName();
    QAbstractButton* up = arrowOf(s.spin, "up");
    QAbstractButton* down = arrowOf(s.spin, "down");
    const auto clicks = [](int n) { return n == 1 ? QStringLiteral("1 click") : QStringLiteral("%1 clicks").arg(n); };
    o.runs = 0;
    switch (s.hold) {
    case SpinStep::UpToEnd: return QStringLiteral("spin button %1 held up to its end (%2)").arg(name, clicks(holdArrow(o, up)));
    case SpinStep::DownToEnd: return QStringLiteral("spin button %1 held down to its end (%2)").arg(name, clicks(holdArrow(o, down)));
    case SpinStep::BackToMiddle: break;
    }
    const int span = holdArrow(o, up);
    return QStringLiteral("spin button %1 back to its middle (%2 down from its top)").arg(name, clicks(holdArrow(o, down, span / 2)));
}

// The buttons' turn (buttonTurn). A push button the opening state's round pressed is pressed
// here before the options only when the steps between changed what the window shows; after
// an option, the option is chosen again first when the window was opened afresh in between.
inline QString takeInButtonTurn(Opening& o, ButtonStep step) {
    if (step.swept) {
        QPointer<ScrollBar> bar = step.swept;
        if (usable(step.after) && !step.after->isChecked()) step.after->click();
        if (!bar || !usable(step.after)) return QString();
        return sweep(o, bar, QStringLiteral("after choosing ") + captionOf(step.after));
    }
    QPointer<QAbstractButton> b = step.button;
    if (!b || o.waysOut.count(keyOf(b))) return QString();
    if (!step.after && !o.changedSinceOpeningRound && Opening::holds(o.pressedFirst, b.data())) return QString();
    if (step.after && usable(step.after) && !step.after->isChecked()) step.after->click();
    if (!o.mayTake(b) || (step.after && !usable(step.after))) return QString();
    if (step.whileOneWaits) {
        const QList<QAbstractButton*> push = pushButtons(o.window);
        if (std::none_of(push.begin(), push.end(), [](const QAbstractButton* p) { return p->isVisible() && !p->isEnabled(); }))
            return QString();
    }
    const QString what = captionOf(b), chosen = step.after ? captionOf(step.after) : QString();
    const bool choice = qobject_cast<QRadioButton*>(b.data()) != nullptr;
    const QString held = clickButton(b);
    return step.after ? QStringLiteral("clicking %1 after choosing %2%3").arg(what, chosen, held)
                      : QStringLiteral("%1 %2%3").arg(choice ? QStringLiteral("choosing") : QStringLiteral("clicking"), what, held);
}

// Last, each menu item that wipes out what was built (Program::clearsItem).
inline QList<QAction*> clearingItems(Form* w) { return program().clearsItem ? menuItems(w) : QList<QAction*>(); }
inline QString chooseClearingItem(Opening& o, QAction* a) { return chooseItem(o.window, a, true); }

// Every kind of action a student can take in a window, in the order the walk takes them, a
// student's order: the push buttons pressed and the scroll bars swept in the state the
// window opens in first; the buttons that clear and the menu items that wipe out what was
// built last, so that the steps before them meet the points, data and choices the others
// made. Within a kind, the controls in the order they were made; a control that leaves the
// window is taken once (everyAction).
inline const std::vector<Kind>& kinds() {
    static const std::vector<Kind> list = {
        kindOf(openingRound, takeInOpeningState),
        kindOf(menuItems, chooseOwnItem),
        kindOf(all<Label>, clickLabel),
        kindOf(listRows, chooseRow),
        kindOf(gridCells, clickCell),
        kindOf(all<PictureBox>, clickPicture),
        kindOf(doubleClicks, doubleClickOn),
        kindOf(rightClickable, rightClick),
        kindOf(pointerFollowers, passPointerOver),
        kindOf(drags, takeDrag),
        kindOf(all<QLineEdit>, typeAgain),
        kindOf(keyedPictures, pressKeyOn),
        kindOf(grids, pressKeysIn),
        kindOf(barSettings, setBar),
        kindOf(spinHolds, holdSpin),
        kindOf(buttonTurn, takeInButtonTurn),
        kindOf(clearingItems, chooseClearingItem),
    };
    return list;
}

// A push button a step enabled (one standing disabled before it), taken right after that
// step (everyAction).
inline QString clickOnceEnabled(Opening& o, QAbstractButton* button) {
    QPointer<QAbstractButton> b = button;
    if (!o.mayTake(b)) return QString();
    const QString what = captionOf(b);
    return QStringLiteral("clicking %1 once enabled%2").arg(what, clickButton(b));
}
inline const Kind& enabledAgain() {
    static const Kind kind = kindOf(pushButtons, clickOnceEnabled);
    return kind;
}

inline void unloadEveryWindow() {
    for (const QString& n : Forms::names()) Forms::unload(n);
    // A window's own dialogs too.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form*>(top); f && f->isVisible()) f->unload();
    flushEvents();
}

// The windows on the screen now: registered ones and dialogs of their own.
inline std::vector<QPointer<Form>> shownWindows() {
    std::vector<QPointer<Form>> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form*>(top); f && f->isVisible() && !f->isUnloading()) shown.push_back(f);
    return shown;
}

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
// not open (a window that will not open alone, or a route that no longer reaches it). The
// steps of each window on the way are taken again as they were taken there, each window
// opened afresh for them (nothing known of it yet).
inline Form* openBy(const Route& route) {
    unloadEveryWindow();
    QPointer<Form> w = Forms::show(route.first);
    flushEvents();
    std::vector<QPointer<Form>> chain{w};
    for (const Route::Hop& hop : route.hops) {
        Opening on;
        on.window = w;
        for (const Step& s : hop.steps) {
            if (!w) return nullptr;
            s.kind->take(on, s.index);
            flushEvents();
            runTimers(w);
            if (&s != &hop.steps.back()) closeAllBut(chain);
        }
        w = shownWindow(hop.opens);
        chain.push_back(w);
        closeAllBut(chain);
    }
    return w;
}

// Takes every action of the window a route leads to, in turn (`atOpening`, when given,
// looks at it as it opens first), everything known of this opening of the window held in
// one Opening that every kind is handed. `take` takes one (the handler timings time it
// there), `after` looks at the window after it, with the windows the step opened (the
// opening's steps taken so far end with this one); then every window the step opened is
// closed again. A push button that stood disabled before a step of the kinds and is enabled
// after it (a heating a clearing enabled) is taken right after it, as a step of its own
// (enabledAgain(), described "<the step>, then clicking ... once enabled"). A step that
// leaves the window (it closes or hides: an Exit, a Done, a Return wired to the way back) is
// a way out, found by what it does: nothing is looked at after it, the window is opened
// afresh by the same route for the next step, and its control is not taken again (neither
// in the opening state's round nor after). A menu's choices only open other windows: a menu
// is opened, not walked.
using Take = std::function<QString(Opening&, const Kind&, int)>;
using After = std::function<void(Opening&, const QString& step, const std::vector<QPointer<Form>>& opened)>;
inline void everyAction(const Route& route, const Take& take, const After& after,
                        const std::function<void(Form*)>& atOpening = nullptr) {
    Opening o;
    o.route = route;
    // The window opened by the route, afresh after a way out.
    const auto open = [&o] {
        o.window = openBy(o.route);
        o.shown = shownWindows();
        o.taken.clear();
        return !o.window.isNull();
    };
    if (!open()) return;
    if (atOpening) atOpening(o.window);
    if (!o.window || isMenu(route.name())) return;
    const auto reopen = [&] { return o.window || open(); };
    // One step: taken, then, unless it left the window, the window looked at and every
    // window it opened closed again. Its description when it was taken and the window
    // stayed, empty otherwise.
    const auto step = [&](const Kind& kind, int i, const QString& before) {
        o.control.clear();
        o.runs = 1;
        const QString what = take(o, kind, i);
        flushEvents();
        if (what.isEmpty()) return QString();
        if (hasLeft(o.window)) {
            if (!o.control.isEmpty()) o.waysOut.insert(o.control);
            if (o.window) o.window->unload();
            o.window = nullptr;
            unloadEveryWindow();
            return QString();
        }
        runTimers(o.window);
        o.taken.push_back({&kind, i});
        std::vector<QPointer<Form>> opened;
        for (const QPointer<Form>& f : shownWindows())
            if (f != o.window && std::find(o.shown.begin(), o.shown.end(), f) == o.shown.end()) opened.push_back(f);
        const QString described = before.isEmpty() ? what : QStringLiteral("%1, then %2").arg(before, what);
        if (o.window) after(o, described, opened);
        // The window is left as those closes leave it: the program enables a window again
        // when what it waited for closes, and one it leaves disabled is a fault to find.
        closeAllBut(o.shown);
        return o.window ? described : QString();
    };
    constexpr size_t kOpeningRound = 0;  // the first kind: the push buttons in the opening state
    for (size_t k = 0; k < kinds().size(); ++k) {
        const Kind& kind = kinds()[k];
        if (!reopen()) return;
        if (k == kOpeningRound + 1) o.afterOpeningRound = shownState(o.window);
        o.changedSinceOpeningRound = !o.afterOpeningRound || shownState(o.window) != *o.afterOpeningRound;
        const int n = kind.count(o);
        for (int i = 0; i < n; ++i) {
            if (!reopen()) return;
            o.waiting.clear();
            for (QAbstractButton* b : pushButtons(o.window))
                if (b->isVisible() && !b->isEnabled()) o.waiting.push_back(b);
            const QString taken = step(kind, i, QString());
            if (taken.isEmpty()) continue;
            for (const QPointer<QAbstractButton>& b : o.waiting)
                if (o.window && usable(b)) step(enabledAgain(), int(pushButtons(o.window).indexOf(b.data())), taken);
        }
    }
}

} // namespace zv::walk
