// Random sequences of a student's steps over the menus, a few topic windows, the tools menu's
// own rows, the units window, the lent tools, the molecule viewer, the two bonding menus the
// metallic-bonding and crystal-field windows leave up, and the windows that switch to
// another (the polarity windows, from either bonding menu, and the balancing drills), with
// what must hold after every step checked each time:
// - no window is usable while a window it waits for stands open (a menu under the window
//   of the row it chose, a lender under its tool, the main menu under its About window);
// - no window stands disabled without a window it waits for over it;
// - no lent tool stands open without a window that lent it;
// - the menus up are the ones the design's way back names: the one a student went to, and
//   those a way back shows (the metallic-bonding and crystal-field windows' two);
// - no window is shown, raised or made usable while it is on its way out.
// Who waits for whom, and which menus are up, is this test's own account of the student's
// steps, never read from the program. The sequences are drawn from a fixed seed, so a
// failure repeats; its steps are printed. The switches, and the rows opening a window that
// switches, are drawn likelier than the other steps, and every third sequence starts with
// the two bonding menus up, so that the sequences reach the states a switch builds with two
// menus: each menu opening and switching a polarity window of its own, in either order,
// the switch of one closing the other's window.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "shell/menuareas.h"
#include "shell/picturemenu.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "testing/flushevents.h"
#include "app/tests/closeall.h"
#include "app/tests/walkstage.h"
#include "app/tests/wayoutwatch.h"
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

using namespace zv;

namespace {

// The menus the sequences walk, and the windows their rows open.
const QStringList& menus() {
    static const QStringList m = {"Zelvarin", "tools", "matter", "atomic", "molecularOld", "molecular", "tasks"};
    return m;
}
const QStringList& windows() {
    // Henry's Law shows its menu and closes the molecular weight; the colligative window and
    // Coulomb's law go back plainly; the electron-configuration and transition-metal windows
    // close the periodic table; the metallic-bonding window leads on to the second bonding
    // menu, whose first row opens the molecule viewer; the crystal-field window shows that
    // menu by every close; the polarity windows and the balancing drills switch to one
    // another.
    static const QStringList w = {"henrys", "collig",   "aufbau",    "coulomb", "ml6mos", "Metal",
                                  "orbital", "MDIForm1", "polar3",   "polar4",  "eqbal1", "eqbal2",
                                  "eqbal3",  "units",    "periodic", "molweight", "aboutzv"};
    return w;
}

// The windows that close for another taking its place, by the control that switches.
struct Switch {
    const char* from;
    const char* control;  // a button or a menu item of `from`
    const char* to;
};
constexpr Switch kSwitches[] = {
    {"polar3", "switch", "polar4"}, {"polar4", "switch", "polar3"}, {"eqbal1", "eq2", "eqbal2"},
    {"eqbal1", "eq3", "eqbal3"},    {"eqbal2", "eq1", "eqbal1"},    {"eqbal2", "eq3", "eqbal3"},
    {"eqbal3", "eq1", "eqbal1"},    {"eqbal3", "eq2", "eqbal2"},
};
bool switches(const QString& w) {
    return std::any_of(std::begin(kSwitches), std::end(kSwitches),
                       [&w](const Switch& s) { return w == QLatin1String(s.from); });
}
// How much likelier than another step a switch, or a row opening a window that switches, is
// drawn.
constexpr int kSwitchWeight = 3;
bool isTool(const QString& w) { return w == QLatin1String("periodic") || w == QLatin1String("molweight"); }

Form* open(const QString& name) { return Forms::existing(name); }
bool usable(const QString& name) {
    Form* f = open(name);
    return f && f->isVisible() && f->isEnabled();
}

// What the student's steps have built, by the design: who waits for whom, and the menus up.
struct Account {
    std::vector<std::pair<QString, QString>> waits;  // waiter, the window it waits for
    QSet<QString> menusUp;

    // A window left (or a menu gone) waits for nothing and is waited for by nothing.
    void forgetClosed() {
        std::erase_if(waits, [](const auto& w) { return !open(w.first) || !open(w.second); });
    }
    bool waitsForOpen(const QString& w) const {
        return std::any_of(waits.begin(), waits.end(), [&](const auto& e) { return e.first == w && open(e.second); });
    }
    bool lentByOpen(const QString& tool) const {
        return std::any_of(waits.begin(), waits.end(), [&](const auto& e) { return e.second == tool && open(e.first); });
    }
};

// A step a student can take now, and what it does to the account.
struct Step {
    QString what;
    std::function<void()> take;
    std::function<void(Account&)> account;
    int weight = 1;  // its chance of being drawn, against a plain step's 1
};

// The rows of `menu` a student can click now, within the windows the sequences use.
void menuSteps(const QString& menu, std::vector<Step>& out) {
    auto* m = dynamic_cast<shell::PictureMenu*>(open(menu));
    if (!m || !m->isVisible() || !m->isEnabled()) return;
    for (int i = 0; i <= m->lastIndex(); ++i) {
        const QString target = m->menuselect(i).opens;
        const bool plotter = menu == QLatin1String("tools") && target.isEmpty();
        const bool wayBack = i == m->wayBackIndex();
        if (!plotter && !wayBack && (!windows().contains(target) && !menus().contains(target))) continue;
        if (!plotter && !Forms::has(target)) continue;
        const auto click = [menu, i] {
            auto* pm = dynamic_cast<shell::PictureMenu*>(open(menu));
            QTest::mouseClick(pm->findChild<QWidget*>(QStringLiteral("menuselect")), Qt::LeftButton, {},
                              pm->areaCenter(i));
        };
        std::function<void(Account&)> account;
        if (wayBack)
            account = [menu](Account& a) {
                a.menusUp.remove(menu);
                a.menusUp.insert(QString::fromLatin1(shell::kMainMenu));
            };
        else if (menu == QLatin1String(shell::kMainMenu))
            account = [menu, target](Account& a) {
                a.menusUp.remove(menu);
                a.menusUp.insert(target);
            };
        else if (plotter || target == QLatin1String("units"))
            account = [](Account&) {};  // opened beside the tools menu, which stays usable
        else
            account = [menu, target](Account& a) { a.waits.emplace_back(menu, target); };
        out.push_back({menu + " > " + (plotter ? QStringLiteral("Plotter") : target), click, account,
                       switches(target) ? kSwitchWeight : 1});
    }
    if (menu != QLatin1String(shell::kMainMenu)) {
        // The window manager's close of a menu is its way back.
        out.push_back({menu + " closed", [menu] { open(menu)->close(); },
                       [menu](Account& a) {
                           a.menusUp.remove(menu);
                           a.menusUp.insert(QString::fromLatin1(shell::kMainMenu));
                       }});
    } else {
        out.push_back({"About", [] { QTest::mouseClick(open(QString::fromLatin1(shell::kMainMenu))->findChild<Label*>("About"), Qt::LeftButton); },
                       [](Account& a) { a.waits.emplace_back(QString::fromLatin1(shell::kMainMenu), "aboutzv"); }});
    }
    if (menu == QLatin1String("molecular")) {
        // "Command1" opens the viewer and leaves the menu usable.
        out.push_back({"molecular > Command1",
                       [] { QTest::mouseClick(open("molecular")->findChild<QWidget*>("rottest"), Qt::LeftButton); },
                       [](Account&) {}});
    }
}

// The menus a window's way back shows, by the design: Henry's Law its matter menu, the
// metallic-bonding window the bonding menu, and by Exit the second bonding menu too; the
// crystal-field window the bonding menu by Exit and the second bonding menu by every close.
void shownLeaving(const QString& window, bool byExit, Account& a) {
    if (window == QLatin1String("henrys")) a.menusUp.insert("matter");
    if (window == QLatin1String("Metal")) {
        a.menusUp.insert("molecularOld");
        if (byExit && Forms::has("molecular")) a.menusUp.insert("molecular");
    }
    if (window == QLatin1String("orbital")) {
        if (byExit) a.menusUp.insert("molecularOld");
        if (Forms::has("molecular")) a.menusUp.insert("molecular");
    }
}

// The Tools menu's items and the close box of an open, usable window.
void windowSteps(const QString& window, std::vector<Step>& out) {
    if (!usable(window)) return;
    if (window == QLatin1String("aboutzv")) {
        out.push_back({"About closed", [] { open("aboutzv")->close(); }, [](Account&) {}});
        return;
    }
    auto* w = dynamic_cast<shell::TopicForm*>(open(window));
    if (!w) return;
    const shell::ToolsMenu& t = w->toolsMenu();
    const auto offered = [&t](QAction* a) { return a && t.menu && t.menu->actions().contains(a) && a->isEnabled(); };
    for (const auto& [item, tool] : {std::pair{t.periodictable, QStringLiteral("periodic")},
                                     std::pair{t.molecularweight, QStringLiteral("molweight")}}) {
        if (!offered(item)) continue;
        const QString tl = tool;
        out.push_back({window + " lends " + tl,
                       [window, tl] {
                           auto* f = dynamic_cast<shell::TopicForm*>(open(window));
                           (tl == QLatin1String("periodic") ? f->toolsMenu().periodictable
                                                            : f->toolsMenu().molecularweight)
                               ->trigger();
                       },
                       [window, tl](Account& a) { a.waits.emplace_back(window, tl); }});
    }
    for (const Switch& sw : kSwitches) {
        if (window != QLatin1String(sw.from)) continue;
        const QString control = QString::fromLatin1(sw.control), to = QString::fromLatin1(sw.to);
        out.push_back({window + " switches to " + to,
                       [window, control] {
                           Form* f = open(window);
                           if (auto* b = f->findChild<QAbstractButton*>(control))
                               QTest::mouseClick(b, Qt::LeftButton);
                           else if (auto* a = f->findChild<QAction*>(control))
                               a->trigger();
                           else
                               ADD_FAILURE() << window.toStdString() << " has no " << control.toStdString();
                       },
                       [window, to](Account& a) {
                           // The window switched to opens afresh: one of that name open from
                           // the other bonding menu closed with the switch (the polarity
                           // windows close each other), and whoever waited for it is free.
                           std::erase_if(a.waits, [&to](const auto& w) { return w.second == to; });
                           // Whoever waited for the window left waits for the one in its place.
                           for (auto& [waiter, waited] : a.waits)
                               if (waited == window) waited = to;
                       },
                       kSwitchWeight});
    }
    if (offered(t.mnuExit))
        out.push_back({window + " Exit",
                       [window] { dynamic_cast<shell::TopicForm*>(open(window))->toolsMenu().mnuExit->trigger(); },
                       [window](Account& a) { shownLeaving(window, true, a); }});
    out.push_back({window + " closed", [window] { open(window)->close(); },
                   [window](Account& a) { shownLeaving(window, false, a); }});
}

void unloadAll() { closeEveryWindow(); }

// What must hold after every step; "" when it does, else what does not.
QString broken(const Account& a) {
    QStringList faults;
    QStringList all = menus() + windows();
    for (const QString& n : all) {
        Form* f = open(n);
        if (!f) continue;
        if (!f->isVisible()) faults << n + " is open but hidden";
        const bool waits = a.waitsForOpen(n);
        if (waits && f->isEnabled()) faults << n + " is usable while a window it waits for stands open";
        if (!waits && !f->isEnabled()) faults << n + " is disabled with nothing over it";
        if (isTool(n) && !a.lentByOpen(n)) faults << n + " stands open with no window that lent it";
    }
    QSet<QString> up;
    for (const QString& m : menus())
        if (Form* f = open(m); f && f->isVisible()) up.insert(m);
    if (up != a.menusUp) {
        QStringList u(up.begin(), up.end()), e(a.menusUp.begin(), a.menusUp.end());
        u.sort();
        e.sort();
        faults << "the menus up are " + u.join(", ") + ", not " + e.join(", ");
    }
    for (const QString& n : Forms::names())
        if (open(n) && !all.contains(n) && n != QLatin1String("Instructions")) faults << n + " is open";
    return faults.join("; ");
}

// The steps that leave both bonding menus up: the crystal-field window's close shows the
// second beside the first.
const QStringList& bothBondingMenus() {
    static const QStringList s = {"Zelvarin > molecularOld", "molecularOld > orbital", "orbital closed"};
    return s;
}
constexpr int kBothMenusEvery = 3;  // every third sequence starts with them

} // namespace

TEST(WayBack, RandomStepsKeepEveryMenuWaitingForWhatItOpenedOrLent) {
    const walk::Stage stage;
    WayOutWatch wayOut;
    std::vector<ShownMessage> msgs;
    setMessageHook([&msgs](const ShownMessage& r) { msgs.push_back(r); return MessageAnswer::Ok; });
    std::mt19937 random(20240611u);
    // Drawn towards the switches, the steps open more windows, each costing more than a
    // step to a menu: 250 sequences take the time 300 drawn evenly took.
    constexpr int kSequences = 250;
    constexpr int kSteps = 30;
    for (int seq = 0; seq < kSequences; ++seq) {
        unloadAll();
        Forms::show(QString::fromLatin1(shell::kMainMenu));
        flushEvents();
        wayOut.take();  // what closing the last sequence's windows at once did is not a step's
        Account account;
        account.menusUp = {QString::fromLatin1(shell::kMainMenu)};
        QStringList done;
        QString fault;
        const QStringList start = seq % kBothMenusEvery == 1 ? bothBondingMenus() : QStringList();
        for (int s = 0; s < kSteps && fault.isEmpty(); ++s) {
            std::vector<Step> can;
            for (const QString& m : menus()) menuSteps(m, can);
            for (const QString& w : windows()) windowSteps(w, can);
            if (can.empty()) break;
            std::vector<int> weights;
            for (const Step& c : can) weights.push_back(s < start.size() ? int(c.what == start[s]) : c.weight);
            if (std::all_of(weights.begin(), weights.end(), [](int w) { return w == 0; })) {
                fault = "the step " + start[s] + " cannot be taken";
                break;
            }
            const Step& step = can[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
            done << step.what;
            step.take();
            flushEvents();
            step.account(account);
            account.forgetClosed();
            fault = broken(account);
            if (const QStringList back = wayOut.take(); !back.isEmpty()) fault += "; " + back.join("; ");
            for (const ShownMessage& r : msgs) fault += " message: " + r.text;
            msgs.clear();
        }
        if (!fault.isEmpty()) {
            ADD_FAILURE() << "sequence " << seq << ": " << done.join(", ").toStdString() << "\n  " << fault.toStdString();
            break;  // one failing sequence says it; the rest would repeat it
        }
    }
    setMessageHook([](const ShownMessage&) { return MessageAnswer::Ok; });
    unloadAll();
}

