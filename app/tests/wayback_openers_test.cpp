// Every window that opens another, the two left in both orders and every way a student
// leaves a window. The pairs are found from the windows themselves: every action of every
// window a menu row opens is taken, as the walk takes it (testing/windowwalk.h), and of every
// window those open, three deep; each step that opens a window while its own stays open
// gives a pair, with the steps that reach it. To them come the menus' openings that are not
// rows of waiting (the About window, the units window beside the tools menu, the molecule
// viewer beside its menu). Each pair is opened as a student opens it, from its menu, and
// then left: the opened window first or the opener first, each by its close box (the window
// manager's close), by its Exit (the Tools menu's, a menu's way back, or the button found to
// leave it: a "return") and by Escape; a window still standing is then left by its close
// box, the last opened first. After every leave:
// - no window that was left is open again, and nothing else is open;
// - a window stands disabled exactly while a window it stood disabled under, or a window
//   that one opened, stands; and then it stays disabled when a way back would enable it
//   (the opener noted its wait);
// - a window opened beside a window that stays usable (no menu) has closed with it;
// - no window was shown, raised or made usable on its way out;
// and once all are left, the menu is usable again (the main menu, where the menu went back
// to it). Who waits for whom is what the student saw as each window opened: the opener
// disabled, or not.
#include "app/tests/closeall.h"
#include "app/tests/walkstage.h"
#include "app/tests/wayoutwatch.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "shell/menuareas.h"
#include "shell/picturemenu.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "testing/flushevents.h"
#include "testing/windowwalk.h"
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace zv;

namespace {

// A window that opens another: the menu the chain starts from, what opens its first window
// there (a row, or a control of the menu's own), and the steps from that window on.
struct Pair {
    QString menu;
    QString first;                           // the window the menu opens
    std::function<void(Form* menu)> choose;  // opens it
    walk::Route route;                       // from `first` (route.first) to the window opened
    QString opener, opened;
};

// How a failure names the pair.
QString describe(const Pair& p) { return p.opener + " opens " + p.opened; }

// Clicks the row of the menu that opens `window`.
std::function<void(Form*)> rowOpening(const QString& window) {
    return [window](Form* m) {
        auto* menu = dynamic_cast<shell::PictureMenu*>(m);
        for (int i = 0; menu && i <= menu->lastIndex(); ++i)
            if (menu->menuselect(i).opens == window) {
                QTest::mouseClick(menu->findChild<QWidget*>(QStringLiteral("menuselect")), Qt::LeftButton, {},
                                  menu->areaCenter(i));
                return;
            }
        ADD_FAILURE() << m->formName().toStdString() << " has no row opening " << window.toStdString();
    };
}

// What the walk found: every pair, and a step that leaves each window walked (its return).
struct Found {
    std::vector<Pair> pairs;
    std::map<QString, walk::Step> exits;
};

// Takes every action of every window a menu row opens, and of every window a step opens
// there, three windows deep.
Found findPairs() {
    Found found;
    std::set<std::pair<QString, QString>> seen;
    std::deque<walk::Route> todo;
    std::map<QString, QString> menuOf;  // each first window's menu
    for (const QString& name : Forms::names()) {
        const QString menu = QString::fromLatin1(shell::menuOpening(name.toStdString()));
        if (walk::isMenu(name) || menu.isEmpty() || !Forms::has(menu)) continue;
        menuOf[name] = menu;
        todo.push_back(walk::Route{name, {}});
    }
    std::set<QString> walked;
    while (!todo.empty()) {
        const walk::Route route = todo.front();
        todo.pop_front();
        const QString name = route.name();
        if (walk::isMenu(name) || !walked.insert(name).second) continue;
        walk::everyAction(
            route,
            [&](walk::Opening& on, const walk::Kind& kind, int i) {
                QPointer<Form> window = on.window;
                const QString step = kind.take(on, i);
                flushEvents();
                if (!step.isEmpty() && walk::hasLeft(window)) found.exits.try_emplace(name, walk::Step{&kind, i});
                return step;
            },
            [&](walk::Opening& on, const QString& step, const std::vector<QPointer<Form>>& opened) {
                Form* w = on.window;
                for (const QPointer<Form>& o : opened) {
                    if (!o || !w || !seen.insert({w->formName(), o->formName()}).second) continue;
                    walk::Route r = route;
                    r.hops.push_back({on.taken, o->formName(), step});
                    found.pairs.push_back({menuOf[route.first], route.first, rowOpening(route.first), r, w->formName(),
                                           o->formName()});
                    if (r.hops.size() < 3) todo.push_back(r);
                }
            });
    }
    // The menus' own openings that are not rows of waiting.
    const auto control = [](const char* name) {
        return [name](Form* m) { QTest::mouseClick(m->findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton); };
    };
    const Pair ofMenus[] = {
        {shell::kMainMenu, "aboutzv", control("About"), {"aboutzv", {}}, shell::kMainMenu, "aboutzv"},
        {"tools", "units", rowOpening("units"), {"units", {}}, "tools", "units"},
        {"molecular", "MDIForm1", control("rottest"), {"MDIForm1", {}}, "molecular", "MDIForm1"},
    };
    for (const Pair& p : ofMenus)
        if (Forms::has(p.menu) && Forms::has(p.opened)) found.pairs.push_back(p);
    walk::unloadEveryWindow();
    return found;
}

enum class Way { CloseBox, Exit, Escape };
const char* wayName(Way w) { return w == Way::CloseBox ? "close box" : w == Way::Exit ? "Exit" : "Escape"; }

// The chain of windows a pair stands in, as the student opened them, and who stood disabled
// under whom.
struct Chain {
    std::vector<QPointer<Form>> windows;  // the menu first
    QStringList names;
    std::vector<std::tuple<QString, QString, bool>> openings;  // opener, opened, waits
    QStringList left;                     // the windows left so far, by the test or with another
    QString menu;

    bool stands(const QString& n) const {
        const Form* f = Forms::existing(n);
        return f && f->isVisible() && !f->isUnloading();
    }
    // Whether `n` stands, or a window it opened (or one that opened) stands.
    bool standsWithWhatItOpened(const QString& n) const {
        if (stands(n)) return true;
        for (const auto& [by, w, waits] : openings)
            if (by == n && standsWithWhatItOpened(w)) return true;
        return false;
    }
    bool waits(const QString& n) const {
        for (const auto& [by, w, waits] : openings)
            if (by == n && waits && standsWithWhatItOpened(w)) return true;
        return false;
    }
};

// Opens the pair as a student does: the menu, its row (or control), then the steps of each
// hop, closing what a step opened on the way.
bool openPair(const Pair& p, Chain& c) {
    closeEveryWindow();
    c = {};
    c.menu = p.menu;
    Form* menu = Forms::show(p.menu);
    if (!menu) return false;
    flushEvents();
    p.choose(menu);
    flushEvents();
    Form* w = Forms::existing(p.first);
    if (!w) return false;
    c.windows = {menu, w};
    c.openings.emplace_back(p.menu, p.first, !menu->isEnabled());
    for (const walk::Route::Hop& hop : p.route.hops) {
        walk::Opening on;
        on.window = w;
        for (const walk::Step& s : hop.steps) {
            if (!w) return false;
            s.kind->take(on, s.index);
            flushEvents();
            walk::runTimers(w);
            if (&s != &hop.steps.back()) walk::closeAllBut(c.windows);
        }
        Form* o = walk::shownWindow(hop.opens);
        if (!o || !w) return false;
        c.openings.emplace_back(w->formName(), hop.opens, !w->isEnabled());
        c.windows.push_back(o);
        walk::closeAllBut(c.windows);
        w = o;
    }
    for (const QPointer<Form>& f : c.windows) c.names << (f ? f->formName() : QString());
    return true;
}

// Leaves `name` the way asked, as a student can: only a usable window. False when the
// window offers no such way.
bool leave(const QString& name, Way way, const Found& found) {
    Form* f = Forms::existing(name);
    if (!f || !f->isVisible() || !f->isEnabled()) return false;
    switch (way) {
    case Way::CloseBox: f->close(); break;
    case Way::Exit:
        if (auto* t = dynamic_cast<shell::TopicForm*>(f); t && t->toolsMenu().mnuExit) {
            t->toolsMenu().mnuExit->trigger();
        } else if (auto* m = dynamic_cast<shell::PictureMenu*>(f); m && m->wayBackIndex() >= 0) {
            m->menuselect_Click(m->wayBackIndex());
        } else if (const auto e = found.exits.find(name); e != found.exits.end()) {
            walk::Opening on;
            on.window = f;
            e->second.kind->take(on, e->second.index);
        } else {
            return false;
        }
        break;
    case Way::Escape:
        f->activateWindow();
        QApplication::setActiveWindow(f);
        QTest::keyClick(f, Qt::Key_Escape);
        break;
    }
    flushEvents();
    return true;
}

// What must hold after a leave; the windows found gone join c.left.
void checkStanding(Chain& c, const QString& step, WayOutWatch& wayOut) {
    SCOPED_TRACE(step.toStdString());
    for (const QString& back : wayOut.take()) ADD_FAILURE() << back.toStdString();
    for (const QString& n : c.left)
        EXPECT_EQ(Forms::existing(n), nullptr) << n.toStdString() << " came back";
    for (const QString& n : c.names)
        if (!Forms::existing(n) && !c.left.contains(n)) c.left << n;
    // A menu that goes back brings up the main menu; nothing else opens.
    const bool menuWentBack = c.left.contains(c.menu);
    for (const QString& n : Forms::names())
        if (Forms::existing(n) && !c.names.contains(n) && !(menuWentBack && n == QLatin1String(shell::kMainMenu)))
            ADD_FAILURE() << n.toStdString() << " is open";
    for (const auto& [by, w, waits] : c.openings)
        if (!waits && !walk::isMenu(by) && c.left.contains(by)) {
            EXPECT_FALSE(c.stands(w)) << w.toStdString() << " outlives " << by.toStdString() << ", beside which it opened";
        }
    for (const QString& n : c.names) {
        Form* f = Forms::existing(n);
        if (!f) continue;
        const bool waits = c.waits(n);
        EXPECT_EQ(f->isEnabled(), !waits) << n.toStdString()
                                          << (waits ? " is usable while a window it waits for, or one that opened, stands"
                                                    : " stays disabled with nothing over it");
        if (waits) {
            shell::enableUnlessWaiting(n);  // as any way back does
            EXPECT_FALSE(f->isEnabled()) << n.toStdString() << " is made usable by a way back: its wait was not noted";
        }
    }
}

} // namespace

TEST(WayBack, EveryWindowOpenedFromAnotherLeavesNothingUsableUnderItAndNothingComesBack) {
    const walk::Stage stage;
    std::vector<ShownMessage> msgs;
    setMessageHook([&msgs](const ShownMessage& r) { msgs.push_back(r); return MessageAnswer::Ok; });
    const Found found = findPairs();
    WayOutWatch wayOut;
    std::set<QString> checked;
    const auto faults = [] { return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); };
    for (const Pair& p : found.pairs) {
        const int faultsBefore = faults();
        for (bool openedFirst : {true, false})
            for (Way way : {Way::CloseBox, Way::Exit, Way::Escape}) {
                if (faults() > faultsBefore) break;  // one order that fails says what is wrong with the pair
                const QString order = QStringLiteral("%1: %2 first, by %3")
                                          .arg(describe(p), openedFirst ? p.opened : p.opener, wayName(way));
                SCOPED_TRACE(order.toStdString());
                Chain c;
                ASSERT_TRUE(openPair(p, c)) << "the pair no longer opens";
                checked.insert(describe(p));
                msgs.clear();
                checkStanding(c, QStringLiteral("opened"), wayOut);
                // The main menu is never left: its close ends the program.
                for (const QString& n : openedFirst ? QStringList{p.opened, p.opener} : QStringList{p.opener, p.opened})
                    if (n != QLatin1String(shell::kMainMenu) && leave(n, way, found))
                        checkStanding(c, n + " left by " + wayName(way), wayOut);
                // What stands is left by its close box, the last opened first, until nothing more
                // leaves.
                for (bool any = true; any;) {
                    any = false;
                    for (int i = int(c.names.size()) - 1; i >= 1 && !any; --i)
                        if (leave(c.names[i], Way::CloseBox, found)) {
                            checkStanding(c, c.names[i] + " left by close box", wayOut);
                            any = !c.stands(c.names[i]);
                        }
                }
                for (int i = 1; i < int(c.names.size()); ++i)
                    EXPECT_FALSE(c.stands(c.names[i])) << c.names[i].toStdString() << " cannot be left";
                const QString back = c.left.contains(c.menu) ? QString::fromLatin1(shell::kMainMenu) : c.menu;
                Form* m = Forms::existing(back);
                ASSERT_NE(m, nullptr) << back.toStdString() << " is gone";
                EXPECT_TRUE(m->isVisible() && m->isEnabled()) << back.toStdString() << " is not usable once all are left";
                for (const ShownMessage& r : msgs) ADD_FAILURE() << "message: " << r.text.toStdString();
            }
    }
    // The pairs a student meets on the way to the topics are among them: the windows that wait
    // for what they open and those that stay usable beside it.
    for (const char* pair : {"equi1 opens equi2", "fescn1 opens fescn2", "msform opens msisotopes",
                             "Analysis opens CandHcombustion", "netion opens solutable", "Zelvarin opens aboutzv",
                             "tools opens units"})
        EXPECT_TRUE(checked.count(QString::fromLatin1(pair))) << pair;
    setMessageHook([](const ShownMessage&) { return MessageAnswer::Ok; });
    closeEveryWindow();
}
