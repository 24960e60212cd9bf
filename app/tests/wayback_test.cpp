// Every topic window of the program left the two ways a student leaves it, by its Tools
// menu's Exit and by the window manager's close: its menu comes back enabled (shown as well
// where its design shows it), the menu it leads on to is shown, the instruction viewer
// closes unless the window keeps it, the lent tools it closes are closed and the others
// stay, and nothing else stays open. What each window does is this test's own table, from
// the windows' design, never read from the windows: a window that loses or gains a way-back
// setting fails here. Each window is opened as a student opens it, from every menu row that
// opens it; the menu it goes back to stands hidden and disabled before it leaves, and the
// tools menu has lent both tools, so a window that forgets its menu, only enables one it
// should show, or forgets a tool fails here.
#include "platform/form.h"
#include "platform/messages.h"
#include "shell/instructions.h"
#include "shell/menuareas.h"
#include "shell/openedwindow.h"
#include "shell/picturemenu.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "testing/flushevents.h"
#include "app/tests/closeall.h"
#include "app/tests/walkstage.h"
#include "app/tests/wayoutwatch.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <vector>

using namespace zv;
using shell::TopicForm;

namespace {

// When a window shows its menu as well as enabling it, and when it leaves the instruction
// viewer open: never, by one of the two ways out only, or always.
enum class Shows { Never, ByExit, Always };
enum class Keeps { Never, OnClose, Always };

// What a window does when it is left, where it differs from the plain way back: its menu
// (the one a row of which opens it) enabled, the instruction viewer closed, the lent tools
// left open, returnForm left alone.
struct Leaving {
    Shows shows = Shows::Never;
    Keeps keeps = Keeps::Never;
    const char* closesTool = "";   // closed with the viewer, whichever window lent it
    const char* leadsOn = "";      // the menu shown besides its own
    bool leadsOnByEveryClose = false;  // by every close, in place of Exit alone
    bool resetsReturn = false;     // returnForm set back to the main menu
    const char* menu = "";         // the menu it goes back to, where no row of that menu opens it
};

const std::map<QString, Leaving>& leavings() {
    static const std::map<QString, Leaving> m = {
        // The menu shown again, and the molecular weight closed with the viewer.
        {"henrys", {.shows = Shows::Always, .closesTool = "molweight"}},
        {"Density", {.shows = Shows::Always, .closesTool = "molweight"}},
        {"debroglies", {.shows = Shows::Always, .closesTool = "molweight"}},
        {"lechat", {.shows = Shows::Always, .closesTool = "molweight"}},
        {"huckel", {.shows = Shows::Always, .closesTool = "molweight"}},
        {"heat", {.shows = Shows::Always, .closesTool = "molweight"}},
        {"molarity", {.shows = Shows::Always, .closesTool = "molweight"}},
        {"pertab", {.shows = Shows::Always}},
        {"Solutions", {.shows = Shows::Always}},
        // Exit shows the menu and closes the viewer and the molecular weight; the window
        // manager's close only enables the menu and leaves both open.
        {"conanal", {.shows = Shows::ByExit, .keeps = Keeps::OnClose, .closesTool = "molweight"}},
        {"Organicph", {.shows = Shows::ByExit, .keeps = Keeps::OnClose, .closesTool = "molweight"}},
        {"markov", {.shows = Shows::ByExit, .keeps = Keeps::OnClose, .closesTool = "molweight"}},
        // The viewer left open by the window manager's close, or by both ways out.
        {"orgbp", {.keeps = Keeps::OnClose}},
        {"heattrans", {.keeps = Keeps::OnClose}},
        {"stn", {.keeps = Keeps::Always}},
        {"sheat1", {.keeps = Keeps::Always}},
        // The periodic table closed with the viewer.
        {"aufbau", {.closesTool = "periodic"}},
        {"orbview", {.closesTool = "periodic"}},
        {"ml6mos", {.closesTool = "periodic"}},
        // The two bonding menus: the metallic-bonding window's Exit leads on to the
        // molecule viewer's menu, the coordination window's every close does, its Exit
        // showing the bonding menu over it.
        {"Metal", {.shows = Shows::Always, .closesTool = "molweight", .leadsOn = "molecular"}},
        {"orbital",
         {.shows = Shows::ByExit, .closesTool = "molweight", .leadsOn = "molecular", .leadsOnByEveryClose = true}},
        // The molecule viewer goes back to the bonding menu, whichever menu opened it.
        {"MDIForm1", {.keeps = Keeps::OnClose, .menu = "molecularOld"}},
        // returnForm back to the main menu.
        {"spectrumform", {.resetsReturn = true}},
        {"polar3", {.resetsReturn = true}},
        {"polar4", {.resetsReturn = true, .menu = "molecularOld"}},
        // Reached from the first balancing window only.
        {"eqbal2", {.menu = "tasks"}},
        {"eqbal3", {.menu = "tasks"}},
    };
    return m;
}

Leaving leaving(const QString& window) {
    const auto it = leavings().find(window);
    return it == leavings().end() ? Leaving{} : it->second;
}

// The menu `window` goes back to: the table's, else the first menu a row of which opens it.
QString backMenu(const QString& window) {
    const Leaving l = leaving(window);
    return QString::fromLatin1(*l.menu ? l.menu : shell::menuOpening(window.toStdString()));
}

// The tools other windows lend: left, they go back to the window that lent them.
bool isLentTool(const QString& window) { return window == "periodic" || window == "molweight"; }

void unloadAll() { closeEveryWindow(); }

// Opens `window` by `open`, shows its instructions, leaves it by Exit or by the window
// manager's close, and checks what stands afterwards. `opener` is the menu the window was
// opened from, which may stay open.
void leaveAndCheck(const QString& window, const QString& opener, const std::function<void()>& open, bool byExit) {
    SCOPED_TRACE((window + (byExit ? " by Exit" : " by close") + ", opened from " + opener).toStdString());
    unloadAll();
    std::vector<ShownMessage> msgs;
    setMessageHook([&msgs](const ShownMessage& r) { msgs.push_back(r); return MessageAnswer::Ok; });
    open();
    auto* w = dynamic_cast<TopicForm*>(Forms::existing(window));
    ASSERT_NE(w, nullptr) << "not open, or not on the topic-window base";
    const Leaving way = leaving(window);
    const bool lentTool = isLentTool(window);
    ASSERT_NE(w->toolsMenu().instruct, nullptr);
    ASSERT_NE(w->toolsMenu().mnuExit, nullptr);

    w->toolsMenu().instruct->trigger();
    flushEvents();
    EXPECT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(msgs.empty()) << msgs.front().text.toStdString();

    // Both tools lent by the tools menu while the window is open, as a student may have
    // done before opening it (the window's own lending disables it, so it cannot be left).
    const QStringList lentTools = {QStringLiteral("periodic"), QStringLiteral("molweight")};
    if (!lentTool) {
        auto* t = static_cast<shell::tools*>(Forms::show(QStringLiteral("tools")));
        ASSERT_NE(t, nullptr);
        t->menuselect_Click(1);
        t->menuselect_Click(3);
        flushEvents();
        for (const QString& tool : lentTools) ASSERT_NE(Forms::existing(tool), nullptr) << tool.toStdString();
    }

    // The menu it goes back to stands as it would while the window is open, and hidden:
    // an exit that only enables it leaves it hidden, one that shows it makes it visible.
    // A lent tool goes back to the tools menu that lent it.
    const QString back = lentTool ? opener : backMenu(window);
    ASSERT_FALSE(back.isEmpty());
    Form* m = Forms::load(back);
    ASSERT_NE(m, nullptr) << back.toStdString();
    m->hide();
    m->setEnabled(false);
    // The menu it leads on to stands hidden as well.
    const QString wayOn = QString::fromLatin1(way.leadsOn);
    if (!wayOn.isEmpty()) {
        ASSERT_TRUE(Forms::has(wayOn)) << wayOn.toStdString() << " is part of this build";
        Form* on = Forms::load(wayOn);
        ASSERT_NE(on, nullptr);
        on->hide();
    }
    // A window that sets returnForm back to the main menu does it whatever it named.
    shell::returnForm = window;

    if (byExit)
        w->toolsMenu().mnuExit->trigger();
    else
        w->close();
    flushEvents();

    EXPECT_EQ(Forms::existing(window), nullptr);
    m = Forms::existing(back);
    ASSERT_NE(m, nullptr) << back.toStdString() << " is gone";
    // A menu that lent a tool still open waits for it, whichever window goes back to it:
    // the tools menu, which lent both, when the units window beside it is left.
    const bool waitsForTool =
        !lentTool && back == QLatin1String("tools") &&
        std::any_of(lentTools.begin(), lentTools.end(), [](const QString& t) { return Forms::existing(t) != nullptr; });
    EXPECT_EQ(m->isEnabled(), !waitsForTool)
        << back.toStdString() << (waitsForTool ? " is usable under a tool it lent" : " stays disabled");
    const bool shown = lentTool || way.shows == Shows::Always || (byExit && way.shows == Shows::ByExit);
    EXPECT_EQ(m->isVisible(), shown) << back.toStdString();
    if (!wayOn.isEmpty()) {
        Form* on = Forms::existing(wayOn);
        const bool onShown = way.leadsOnByEveryClose || byExit;
        EXPECT_EQ(on && on->isVisible(), onShown) << wayOn.toStdString();
        if (onShown && !way.leadsOnByEveryClose) {
            EXPECT_TRUE(on && on->isEnabled()) << wayOn.toStdString();
        }
    }
    const bool keeps = way.keeps == Keeps::Always || (way.keeps == Keeps::OnClose && !byExit);
    EXPECT_EQ(shell::Instructions::existing() != nullptr, keeps);

    QStringList allowed = {opener, back};
    if (!wayOn.isEmpty()) allowed << wayOn;
    if (keeps) allowed << QStringLiteral("Instructions");
    bool toolClosed = false;
    if (!lentTool) {
        allowed << QStringLiteral("tools");
        for (const QString& tool : lentTools) {
            const bool closed = !keeps && tool == QLatin1String(way.closesTool);
            EXPECT_EQ(Forms::existing(tool) == nullptr, closed) << tool.toStdString();
            if (!closed) allowed << tool;
            toolClosed |= closed;
        }
    }
    // A tool's close sets returnForm back to the main menu too.
    const bool resets = way.resetsReturn || lentTool || toolClosed;
    EXPECT_EQ(shell::returnForm, resets ? QString::fromLatin1(shell::kMainMenu) : window);
    for (const QString& n : Forms::names())
        if (Forms::existing(n) && !allowed.contains(n)) ADD_FAILURE() << n.toStdString() << " stays open";
    setMessageHook([](const ShownMessage&) { return MessageAnswer::Ok; });
}

} // namespace

TEST(WayBack, EveryTopicWindowGoesBackToItsMenu) {
    const walk::Stage stage;
    std::set<QString> fromRows;
    for (const shell::TopicMenuTable& t : shell::kTopicMenus) {
        const QString menu = QString::fromLatin1(t.name);
        if (!Forms::has(menu)) continue;
        for (int row = 0; row < static_cast<int>(t.choices.size()); ++row) {
            const QString window = QString::fromLatin1(t.choices[static_cast<size_t>(row)].opens);
            if (window.isEmpty() || window == QLatin1String(shell::kMainMenu) || !Forms::has(window)) continue;
            fromRows.insert(window);
            const auto open = [menu, row] {
                auto* m = static_cast<shell::PictureMenu*>(Forms::show(menu));
                ASSERT_NE(m, nullptr);
                m->menuselect_Click(row);
                flushEvents();
            };
            for (bool byExit : {true, false}) leaveAndCheck(window, menu, open, byExit);
        }
    }
    // The topic windows no row opens (each is reached from another topic window), opened
    // over the menu the table says they go back to.
    for (const QString& window : Forms::names()) {
        if (fromRows.count(window)) continue;
        unloadAll();
        const bool topic = dynamic_cast<TopicForm*>(Forms::load(window)) != nullptr;
        unloadAll();
        if (!topic) continue;
        const QString menu = backMenu(window);
        EXPECT_FALSE(menu.isEmpty()) << window.toStdString() << " goes back to no menu";
        if (menu.isEmpty()) continue;
        const auto open = [menu, window] {
            Forms::show(menu);
            Forms::show(window);
            flushEvents();
        };
        for (bool byExit : {true, false}) leaveAndCheck(window, menu, open, byExit);
    }
    // Every window of the table is part of this build and was left.
    for (const auto& [window, way] : leavings()) EXPECT_TRUE(Forms::has(window)) << window.toStdString();
    unloadAll();
}

namespace {
// A sub-window that refuses to close while it is busy (a run under way), standing over the
// mass spectrometer.
class busySub : public shell::OpenedWindow<busySub> {
public:
    static constexpr const char* kName = "busySub";
    bool busy = false;
    void Form_Unload(bool& cancel) override {
        if (busy) cancel = true;
        OpenedWindow::Form_Unload(cancel);
    }
};
} // namespace

// Every window another window opens to wait for it hands the opener back when the student
// closes it (or, for the isotope table, hides it in place of closing): the opener,
// disabled behind it, is enabled again; a sub-window that refuses the close stays, and its
// opener with it disabled.
TEST(WayBack, EveryOpenedWindowEnablesItsOpener) {
    const walk::Stage stage;
    // Registered for this test alone: the other tests walk the program's own windows.
    struct Registered {
        Registered() { busySub::registerForm(); }
        ~Registered() { Forms::remove(QStringLiteral("busySub")); }
    } registered;
    struct Case {
        const char* opener;
        const char* window;
        bool refuses = false;
    };
    const Case cases[] = {
        {"msform", "msdisc"},         {"msform", "msisotopes"},    {"Analysis", "CandHcombustion"},
        {"Analysis", "Ncombustion"},  {"Analysis", "Scombustion"}, {"Analysis", "ClandIcombustion"},
        {"msform", "busySub", true},
    };
    for (const Case& c : cases) {
        const QString opener = QString::fromLatin1(c.opener), window = QString::fromLatin1(c.window);
        SCOPED_TRACE((window + " opened from " + opener).toStdString());
        ASSERT_TRUE(Forms::has(opener) && Forms::has(window));
        unloadAll();
        Form* o = Forms::show(opener);
        ASSERT_NE(o, nullptr);
        Form* w = shell::openAndWait(o, window);
        ASSERT_NE(w, nullptr);
        flushEvents();
        ASSERT_FALSE(o->isEnabled());
        if (c.refuses) static_cast<busySub*>(w)->busy = true;
        w->close();
        flushEvents();
        o = Forms::existing(opener);
        ASSERT_NE(o, nullptr) << "the opener is gone";
        EXPECT_EQ(o->isEnabled(), !c.refuses) << (c.refuses ? "the opener is enabled under a window that stays"
                                                            : "the opener stays disabled");
        Form* still = Forms::existing(window);
        EXPECT_EQ(still != nullptr && still->isVisible(), c.refuses);
        if (c.refuses) {
            static_cast<busySub*>(still)->busy = false;
            still->close();
            flushEvents();
            EXPECT_EQ(Forms::existing(window), nullptr);
            EXPECT_TRUE(Forms::existing(opener)->isEnabled()) << "the opener stays disabled once the run is over";
        }
    }
    unloadAll();
}

namespace {

// Clicks the row of the open menu `menu` that opens `target`, as a student does.
void choose(const QString& menu, const QString& target) {
    auto* m = dynamic_cast<shell::PictureMenu*>(Forms::existing(menu));
    ASSERT_NE(m, nullptr) << menu.toStdString() << " is not open";
    for (int i = 0; i <= m->lastIndex(); ++i)
        if (m->menuselect(i).opens == target) {
            QTest::mouseClick(m->findChild<QWidget*>(QStringLiteral("menuselect")), Qt::LeftButton, {},
                              m->areaCenter(i));
            flushEvents();
            return;
        }
    ADD_FAILURE() << menu.toStdString() << " has no row opening " << target.toStdString();
}

// `by` lends `tool`: a topic window (the units window too) by its Tools menu's item, the
// tools menu by its picture. The item and the picture are called even while their window
// stands disabled, so that one window can lend both tools.
void lend(const QString& by, const QString& tool) {
    if (by == QLatin1String("tools")) {
        auto* t = static_cast<shell::tools*>(Forms::existing(by));
        ASSERT_NE(t, nullptr);
        t->menuselect_Click(tool == QLatin1String("periodic") ? 1 : 3);
    } else {
        auto* w = dynamic_cast<TopicForm*>(Forms::existing(by));
        ASSERT_NE(w, nullptr) << by.toStdString() << " is not open";
        QAction* item = tool == QLatin1String("periodic") ? w->toolsMenu().periodictable : w->toolsMenu().molecularweight;
        ASSERT_NE(item, nullptr) << by.toStdString() << " cannot lend " << tool.toStdString();
        item->trigger();
    }
    flushEvents();
    ASSERT_NE(Forms::existing(tool), nullptr) << tool.toStdString();
}

void leave(const QString& window, bool byExit) {
    auto* w = dynamic_cast<TopicForm*>(Forms::existing(window));
    ASSERT_NE(w, nullptr) << window.toStdString() << " is not open";
    if (byExit)
        w->toolsMenu().mnuExit->trigger();
    else
        w->close();
    flushEvents();
    EXPECT_EQ(Forms::existing(window), nullptr) << window.toStdString() << " stays open";
}

} // namespace

// A window closed in code while windows it opened, or tools it lent, stand over it: their
// leaving, which makes the windows that waited for them usable again, and the tools' way
// back to their lenders, leave it as it is. It is never shown, raised or made usable again
// on its way out.
TEST(WayBack, AWindowOnItsWayOutIsNeverBroughtBack) {
    const walk::Stage stage;
    WayOutWatch wayOut;
    struct Case {
        const char* what;
        std::function<void()> build;
        const char* closed;
    };
    const Case cases[] = {
        {"the analysis lab, under a determination it waits for",
         [] {
             choose(shell::kMainMenu, "tasks");
             choose("tasks", "Analysis");
             shell::openAndWait(Forms::existing("Analysis"), QStringLiteral("CandHcombustion"));
         },
         "Analysis"},
        {"the molecular weight, under the periodic table it lent",
         [] {
             choose(shell::kMainMenu, "matter");
             choose("matter", "henrys");
             lend("henrys", "molweight");
             lend("molweight", "periodic");
         },
         "molweight"},
        {"Henry's Law, under the molecular weight it lent, which lent the periodic table",
         [] {
             choose(shell::kMainMenu, "matter");
             choose("matter", "henrys");
             lend("henrys", "molweight");
             lend("molweight", "periodic");
         },
         "henrys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unloadAll();
        Forms::show(QString::fromLatin1(shell::kMainMenu));
        flushEvents();
        c.build();
        Form* w = Forms::existing(c.closed);
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(w->isEnabled()) << "nothing stands over it";
        wayOut.take();
        w->unload();
        flushEvents();
        EXPECT_EQ(Forms::existing(c.closed), nullptr);
        for (const QString& back : wayOut.take()) ADD_FAILURE() << back.toStdString();
    }
    unloadAll();
}

// The periodic table and the molecular weight lent in a chain, or by one window after the
// other, each go back to the window that lent it: the main menu never comes up over the
// topic menu, and every lender is usable again once its tools are back. The lender is a
// topic window opened from its menu row, or the tools menu; the tools are left by their
// Exit and by the window manager's close.
TEST(WayBack, EachLentToolGoesBackToItsOwnLender) {
    const walk::Stage stage;
    // "window" stands for the lender under test.
    struct Lend { const char* by; const char* tool; };
    struct Case {
        const char* what;
        std::vector<Lend> lends;
        std::vector<const char*> leaves;  // the tools, in the order they are left
        bool lenderWaits;                 // the lender stays disabled after the first leave
    };
    const Case cases[] = {
        {"the molecular weight lends the periodic table",
         {{"window", "molweight"}, {"molweight", "periodic"}}, {"periodic", "molweight"}, true},
        {"the periodic table lent first, then the molecular weight",
         {{"window", "periodic"}, {"window", "molweight"}}, {"molweight", "periodic"}, false},
        {"the molecular weight lent first, then the periodic table",
         {{"window", "molweight"}, {"window", "periodic"}}, {"molweight", "periodic"}, false},
        {"the units window lends the periodic table the window lent",
         {{"window", "periodic"}, {"units", "periodic"}}, {"periodic"}, false},
    };
    // The lender, and the menu that stays open under it.
    const std::pair<QString, QString> lenders[] = {{"msform", "atomic"}, {"tools", ""}};
    for (const auto& [lender, menu] : lenders)
        for (const Case& c : cases)
            for (bool byExit : {true, false}) {
                SCOPED_TRACE((lender + ": " + c.what + (byExit ? ", left by Exit" : ", left by close")).toStdString());
                unloadAll();
                Forms::show(QString::fromLatin1(shell::kMainMenu));
                const bool needsUnits = std::any_of(c.lends.begin(), c.lends.end(),
                                                    [](const Lend& l) { return std::string_view(l.by) == "units"; });
                if (needsUnits) {
                    // Opened from the tools menu, which stays usable, and left open on the
                    // way back to the main menu.
                    choose(shell::kMainMenu, "tools");
                    choose("tools", "units");
                    choose("tools", shell::kMainMenu);
                    ASSERT_NE(Forms::existing("units"), nullptr);
                }
                if (menu.isEmpty()) {
                    choose(shell::kMainMenu, lender);
                } else {
                    choose(shell::kMainMenu, menu);
                    choose(menu, lender);
                }
                ASSERT_NE(Forms::existing(lender), nullptr);
                for (const Lend& l : c.lends)
                    lend(std::string_view(l.by) == "window" ? lender : QString::fromLatin1(l.by), l.tool);

                QStringList out;
                for (const Lend& l : c.lends) out << l.tool;
                for (const char* tool : c.leaves) {
                    leave(tool, byExit);
                    out.removeAll(tool);
                    EXPECT_EQ(Forms::existing(shell::kMainMenu), nullptr) << "the main menu came up after " << tool;
                    for (const QString& still : out) {
                        ASSERT_NE(Forms::existing(still), nullptr) << still.toStdString();
                        EXPECT_TRUE(Forms::existing(still)->isEnabled()) << still.toStdString();
                    }
                    if (c.lenderWaits && !out.isEmpty()) {
                        EXPECT_FALSE(Forms::existing(lender)->isEnabled()) << "before its own tool is back";
                    }
                }
                QStringList backs = {lender};
                if (needsUnits) backs << "units";
                for (const QString& b : backs) {
                    Form* f = Forms::existing(b);
                    ASSERT_NE(f, nullptr) << b.toStdString() << " is gone";
                    EXPECT_TRUE(f->isEnabled()) << b.toStdString() << " stays disabled";
                    EXPECT_TRUE(f->isVisible()) << b.toStdString();
                }
                EXPECT_EQ(shell::returnForm, shell::kMainMenu);

                // The lender left in turn: its own menu alone comes back.
                if (!menu.isEmpty()) {
                    leave(lender, byExit);
                    Form* m = Forms::existing(menu);
                    ASSERT_NE(m, nullptr);
                    EXPECT_TRUE(m->isEnabled());
                    EXPECT_TRUE(m->isVisible());
                }
                QStringList allowed = {menu.isEmpty() ? lender : menu};
                if (needsUnits) allowed << "units";
                for (const QString& n : Forms::names())
                    if (Forms::existing(n) && !allowed.contains(n)) ADD_FAILURE() << n.toStdString() << " stays open";
            }
    unloadAll();
}

// The units window, left open from the tools menu, lends the molecular weight, which lends
// the periodic table, while Henry's Law stands over the matter menu. Leaving Henry's Law
// closes the molecular weight, whichever window lent it, and the periodic table the
// molecular weight lent goes with it: the units window is usable again, and the matter
// menu is the one menu up, never the main menu beside it.
TEST(WayBack, TheToolALeftWindowClosesTakesWhatItLentAlong) {
    const walk::Stage stage;
    for (bool byExit : {true, false}) {
        SCOPED_TRACE(byExit ? "Henry's Law left by Exit" : "Henry's Law left by close");
        unloadAll();
        Forms::show(QString::fromLatin1(shell::kMainMenu));
        choose(shell::kMainMenu, "tools");
        choose("tools", "units");
        choose("tools", shell::kMainMenu);
        choose(shell::kMainMenu, "matter");
        choose("matter", "henrys");
        lend("units", "molweight");
        lend("molweight", "periodic");

        leave("henrys", byExit);
        EXPECT_EQ(Forms::existing("molweight"), nullptr);
        EXPECT_EQ(Forms::existing("periodic"), nullptr) << "left behind by the molecular weight";
        // Where it was left behind, the student leaves it next.
        if (Forms::existing("periodic")) leave("periodic", byExit);
        EXPECT_EQ(Forms::existing(shell::kMainMenu), nullptr) << "the main menu came up";
        for (const char* back : {"units", "matter"}) {
            Form* f = Forms::existing(back);
            ASSERT_NE(f, nullptr) << back;
            EXPECT_TRUE(f->isVisible()) << back;
            EXPECT_TRUE(f->isEnabled()) << back;
        }
        EXPECT_EQ(shell::returnForm, shell::kMainMenu);
    }
    unloadAll();
}

// A topic window closed in code while the tools it lent stand over it (its own close box
// is refused while it is disabled) takes them along: nothing stays open lent by a window
// that is gone, and its menu alone comes back. Among the windows, ones that close no tool
// by their own settings, so that only the taking along can close what they lent.
TEST(WayBack, AWindowClosedInCodeTakesTheToolsItLentAlong) {
    const walk::Stage stage;
    struct Case {
        const char* menu;
        const char* window;
        std::vector<std::pair<const char*, const char*>> lends;  // who lends, which tool
    };
    const Case cases[] = {
        {"matter", "henrys", {{"henrys", "molweight"}, {"molweight", "periodic"}}},
        {"matter", "collig", {{"collig", "molweight"}, {"molweight", "periodic"}}},
        {"matter", "collig", {{"collig", "periodic"}}},
        {"atomic", "aufbau", {{"aufbau", "molweight"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " lent " + c.lends.front().second);
        unloadAll();
        Forms::show(QString::fromLatin1(shell::kMainMenu));
        choose(shell::kMainMenu, c.menu);
        choose(c.menu, c.window);
        for (const auto& [by, tool] : c.lends) lend(by, tool);
        Forms::existing(c.window)->close();   // refused: the window waits on its tool
        flushEvents();
        ASSERT_NE(Forms::existing(c.window), nullptr);
        Forms::unload(c.window);
        flushEvents();
        for (const char* gone : {c.window, "molweight", "periodic", shell::kMainMenu})
            EXPECT_EQ(Forms::existing(gone), nullptr) << gone;
        Form* m = Forms::existing(c.menu);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->isVisible());
        EXPECT_TRUE(m->isEnabled());
    }
    unloadAll();
}

namespace {
// Watches every window made usable while two windows that lent one tool close together: the
// moment a window is enabled, neither it nor any window it would wait on is on its way out
// unseen: a closing window is never made usable again, and no lent tool stands open whose
// every lender is going.
class EnablingWatch : public QObject {
public:
    explicit EnablingWatch(std::vector<std::pair<QString, QString>> lends) : m_lends(std::move(lends)) {
        qApp->installEventFilter(this);
    }
    ~EnablingWatch() override { qApp->removeEventFilter(this); }
    QStringList faults;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::EnabledChange) return false;
        auto* f = qobject_cast<Form*>(o);
        if (!f || !f->isEnabled()) return false;
        if (f->isUnloading()) faults << f->formName() + " is made usable on its way out";
        for (const QString& tool : {QStringLiteral("periodic"), QStringLiteral("molweight")}) {
            const Form* t = Forms::existing(tool);
            if (!t || t->isUnloading()) continue;
            const bool lenderStays = std::any_of(m_lends.begin(), m_lends.end(), [&tool](const auto& l) {
                const Form* by = Forms::existing(l.first);
                return l.second == tool && by && !by->isUnloading();
            });
            if (!lenderStays)
                faults << tool + " stands open, every window that lent it going, as " + f->formName() + " comes back";
        }
        return false;
    }

private:
    std::vector<std::pair<QString, QString>> m_lends;
};
} // namespace

// Two windows that lent one tool close together: a window closed in code with the molecular
// weight it lent, which lent the periodic table the window lent as well; and the two
// polarity windows, each of which closes the other, both lending the periodic table. The
// tool closes with them, before their menu comes back, and neither closing window is made
// usable on its way out.
TEST(WayBack, TwoLendersOfOneToolClosingTogetherTakeItAlong) {
    const walk::Stage stage;
    struct Case {
        const char* what;
        const char* menu;
        std::vector<const char*> windows;  // opened in this order, the first from the menu
        std::vector<std::pair<QString, QString>> lends;
        const char* closed;                // the window closed in code
    };
    const std::vector<Case> cases = {
        {"the colligative window and the molecular weight it lent", "matter", {"collig"},
         {{"collig", "molweight"}, {"molweight", "periodic"}, {"collig", "periodic"}}, "collig"},
        {"the same, the periodic table lent by the window first", "matter", {"collig"},
         {{"collig", "periodic"}, {"collig", "molweight"}, {"molweight", "periodic"}}, "collig"},
        {"the two polarity windows", "molecularOld", {"polar3", "polar4"},
         {{"polar3", "periodic"}, {"polar4", "periodic"}}, "polar3"},
        {"the two polarity windows, the other closed", "molecularOld", {"polar3", "polar4"},
         {{"polar4", "periodic"}, {"polar3", "periodic"}}, "polar4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unloadAll();
        Forms::show(QString::fromLatin1(shell::kMainMenu));
        choose(shell::kMainMenu, c.menu);
        choose(c.menu, c.windows.front());
        for (size_t i = 1; i < c.windows.size(); ++i) Forms::show(QString::fromLatin1(c.windows[i]));
        for (const auto& [by, tool] : c.lends) lend(by, tool);
        {
            EnablingWatch watch(c.lends);
            Forms::unload(c.closed);
            flushEvents();
            for (const QString& f : watch.faults) ADD_FAILURE() << f.toStdString();
        }
        for (const char* gone : {"molweight", "periodic", "polar3", "polar4", "collig", shell::kMainMenu})
            EXPECT_EQ(Forms::existing(gone), nullptr) << gone;
        Form* m = Forms::existing(c.menu);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->isVisible());
        EXPECT_TRUE(m->isEnabled());
    }
    unloadAll();
}

namespace {

// A small lent chain: the units window opened from the tools menu and left open, a topic
// window opened from its menu, and the tools lent in this order (a tool may be lent by two
// windows).
struct Chain {
    const char* what;
    const char* menu;
    const char* topic;
    std::vector<std::pair<const char*, const char*>> lends;  // who lends, which tool
};

struct Step {
    QString window;
    bool byExit;
};

QString describe(const std::vector<Step>& steps) {
    QStringList s;
    for (const Step& st : steps) s << st.window + (st.byExit ? " by Exit" : " by close");
    return s.isEmpty() ? QStringLiteral("nothing left yet") : s.join(QStringLiteral(", "));
}

// Sets the chain up as a student does.
void setUp(const Chain& c) {
    unloadAll();
    Forms::show(QString::fromLatin1(shell::kMainMenu));
    choose(shell::kMainMenu, "tools");
    choose("tools", "units");
    choose("tools", shell::kMainMenu);
    choose(shell::kMainMenu, c.menu);
    choose(c.menu, c.topic);
    for (const auto& [by, tool] : c.lends) lend(by, tool);
}

// Who waits on whom: the menu on its topic window, each lender on its tool.
std::vector<std::pair<QString, QString>> waits(const Chain& c) {
    std::vector<std::pair<QString, QString>> w = {{c.menu, c.topic}};
    for (const auto& [by, tool] : c.lends) w.emplace_back(by, tool);
    return w;
}

// What stands after any leave: the chain's menu is the one menu up, enabled once its topic
// window is gone; every open window is shown; a window is disabled exactly while a window
// it waits on is open; no tool stands open without a window that lent it; nothing else is
// open.
void checkStanding(const Chain& c, const QStringList& windows) {
    const auto open = [](const QString& w) { return Forms::existing(w) != nullptr; };
    for (const QString& menu : walk::menus()) {
        if (menu == c.menu || menu == QLatin1String("Instructions")) continue;
        Form* m = Forms::existing(menu);
        EXPECT_FALSE(m && m->isVisible()) << menu.toStdString() << " is up beside " << c.menu;
    }
    Form* m = Forms::existing(c.menu);
    ASSERT_NE(m, nullptr) << c.menu << " is gone";
    EXPECT_TRUE(m->isVisible()) << c.menu;
    const auto edges = waits(c);
    for (const QString& w : windows) {
        Form* f = Forms::existing(w);
        if (!f) continue;
        EXPECT_TRUE(f->isVisible()) << w.toStdString() << " is open but hidden";
        const bool waiting =
            std::any_of(edges.begin(), edges.end(), [&](const auto& e) { return e.first == w && open(e.second); });
        EXPECT_EQ(f->isEnabled(), !waiting) << w.toStdString()
                                            << (waiting ? " is usable under a window it waits on"
                                                        : " is disabled with nothing over it");
        if (isLentTool(w)) {
            const bool lent =
                std::any_of(edges.begin(), edges.end(), [&](const auto& e) { return e.second == w && open(e.first); });
            EXPECT_TRUE(lent) << w.toStdString() << " stands open with no window that lent it";
        }
    }
    for (const QString& n : Forms::names())
        if (Forms::existing(n) && !windows.contains(n)) ADD_FAILURE() << n.toStdString() << " is open";
}

} // namespace

// Every order in which a student can leave the windows of a small lent chain (the topic
// window, the units window and the tools, each by Exit and by close, whenever it is usable),
// whatever the topic window closes of the tools: after each leave exactly one menu is up, the
// chain's, usable once its topic window is gone; no window stays disabled with nothing over
// it, and no tool is left without a window to go back to. Every order ends on the menu
// alone.
TEST(WayBack, EveryOrderOfLeavingALentChainLeavesOneMenu) {
    const walk::Stage stage;
    const Chain chains[] = {
        {"the units window lends the molecular weight, which lends the periodic table; Henry's Law closes the "
         "molecular weight",
         "matter", "henrys", {{"units", "molweight"}, {"molweight", "periodic"}}},
        {"the same chain; the electron-configuration window closes the periodic table",
         "atomic", "aufbau", {{"units", "molweight"}, {"molweight", "periodic"}}},
        {"the same chain; the conformational-analysis window closes the molecular weight by Exit only",
         "Organic", "conanal", {{"units", "molweight"}, {"molweight", "periodic"}}},
        {"the units window lends the periodic table; the electron-configuration window closes it",
         "atomic", "aufbau", {{"units", "periodic"}}},
        {"Henry's Law lends the molecular weight, which lends the periodic table",
         "matter", "henrys", {{"henrys", "molweight"}, {"molweight", "periodic"}}},
        {"Henry's Law lends the periodic table, which the molecular weight the units window lent lends too",
         "matter", "henrys", {{"henrys", "periodic"}, {"units", "molweight"}, {"molweight", "periodic"}}},
    };
    std::vector<ShownMessage> msgs;
    setMessageHook([&msgs](const ShownMessage& r) { msgs.push_back(r); return MessageAnswer::Ok; });
    for (const Chain& c : chains) {
        QStringList windows = {c.menu, c.topic, QStringLiteral("units")};
        for (const auto& [by, tool] : c.lends)
            if (!windows.contains(tool)) windows << tool;
        const QStringList leavable = windows.mid(1);
        // Depth first over the orders, one run from a fresh set-up to the end of each: `path`
        // holds the choice taken at each depth, the first one where a run reaches a new depth.
        std::vector<size_t> path;
        for (bool more = true; more;) {
            setUp(c);
            std::vector<Step> steps;
            std::vector<size_t> choices;  // how many there were at each depth of this run
            for (;;) {
                SCOPED_TRACE((QString::fromLatin1(c.what) + ": " + describe(steps)).toStdString());
                checkStanding(c, windows);
                for (const ShownMessage& r : msgs) ADD_FAILURE() << "message: " << r.text.toStdString();
                msgs.clear();
                if (::testing::Test::HasFailure()) break;
                std::vector<Step> can;   // a usable window, by either way out
                for (const QString& w : leavable)
                    if (Form* f = Forms::existing(w); f && f->isEnabled())
                        for (bool byExit : {true, false}) can.push_back({w, byExit});
                if (can.empty()) {
                    for (const QString& w : leavable) EXPECT_EQ(Forms::existing(w), nullptr) << w.toStdString();
                    EXPECT_TRUE(Forms::existing(c.menu)->isEnabled()) << c.menu;
                    break;
                }
                if (steps.size() == path.size()) path.push_back(0);
                choices.push_back(can.size());
                ASSERT_LT(path[steps.size()], can.size()) << "a run went otherwise than the one before it";
                steps.push_back(can[path[steps.size()]]);
                leave(steps.back().window, steps.back().byExit);
            }
            if (::testing::Test::HasFailure()) break;
            // The next order: the deepest choice that has one more left.
            while (!path.empty() && path.back() + 1 >= choices[path.size() - 1]) path.pop_back();
            more = !path.empty();
            if (more) ++path.back();
        }
    }
    setMessageHook([](const ShownMessage&) { return MessageAnswer::Ok; });
    unloadAll();
}

// A tool whose lender left without it (the tools menu closed in code while its periodic
// table stands open) goes back to where that lender went, the main menu, while it is still
// up; once the main menu has gone on to a topic menu and its window, the tool's close brings
// up no main menu over them and leaves the menu waiting for its window.
TEST(WayBack, AToolWhoseLenderLeftGoesBackOnlyWhereItWentIfStillOpen) {
    const walk::Stage stage;
    for (bool wentOn : {false, true}) {
        SCOPED_TRACE(wentOn ? "the main menu went on to Henry's Law" : "the main menu still up");
        unloadAll();
        Forms::show(QString::fromLatin1(shell::kMainMenu));
        choose(shell::kMainMenu, "tools");
        lend("tools", "periodic");
        Forms::unload("tools");
        Forms::show(QString::fromLatin1(shell::kMainMenu));
        flushEvents();
        if (wentOn) {
            choose(shell::kMainMenu, "matter");
            choose("matter", "henrys");
        }
        leave("periodic", true);
        if (wentOn) {
            EXPECT_EQ(Forms::existing(shell::kMainMenu), nullptr) << "the main menu came up";
            Form* m = Forms::existing("matter");
            ASSERT_NE(m, nullptr);
            EXPECT_FALSE(m->isEnabled()) << "usable under Henry's Law";
            ASSERT_NE(Forms::existing("henrys"), nullptr);
            EXPECT_TRUE(Forms::existing("henrys")->isEnabled());
        } else {
            Form* z = Forms::existing(shell::kMainMenu);
            ASSERT_NE(z, nullptr);
            EXPECT_TRUE(z->isVisible());
            EXPECT_TRUE(z->isEnabled());
        }
        EXPECT_EQ(shell::returnForm, shell::kMainMenu);
    }
    unloadAll();
}

namespace {

// Clicks "Change to Linear" (or back) in the polarity window `window`, as a student does.
void switchPolarity(const QString& window) {
    Form* w = Forms::existing(window);
    ASSERT_NE(w, nullptr) << window.toStdString() << " is not open";
    auto* b = w->findChild<QAbstractButton*>(QStringLiteral("switch"));
    ASSERT_NE(b, nullptr) << window.toStdString() << " has no switch";
    QTest::mouseClick(b, Qt::LeftButton);
    flushEvents();
}

} // namespace

// The two bonding menus up at once (the crystal-field window's close leaves both), each
// opening a polarity window of its own and switching it: the switch of the second closes
// the first menu's window (the polarity windows close each other), so that menu is usable
// again, while the second menu waits, disabled, for the window that took its own's place;
// the main menu never comes up. Both orders of the two menus.
TEST(WayBack, TwoBondingMenusEachSwitchingAPolarityWindowOfTheirOwn) {
    const walk::Stage stage;
    WayOutWatch wayOut;
    for (const auto& [first, second] : {std::pair{"molecular", "molecularOld"}, std::pair{"molecularOld", "molecular"}}) {
        SCOPED_TRACE(std::string(first) + " first, then " + second);
        unloadAll();
        Forms::show(QString::fromLatin1(shell::kMainMenu));
        choose(shell::kMainMenu, "molecularOld");
        choose("molecularOld", "orbital");
        leave("orbital", false);
        const auto usable = [](const char* w) {
            const Form* f = Forms::existing(w);
            return f && f->isVisible() && f->isEnabled();
        };
        ASSERT_TRUE(usable("molecularOld") && usable("molecular")) << "the two bonding menus are not both up";
        choose(first, "polar3");
        switchPolarity("polar3");
        EXPECT_FALSE(usable(first)) << first << " is usable beside its polarity window";
        choose(second, "polar3");
        EXPECT_FALSE(usable(second)) << second << " is usable beside its polarity window";
        EXPECT_FALSE(usable(first)) << first << " is usable beside its polarity window";
        switchPolarity("polar3");
        // The first menu's window closed with the switch; the second's took its place.
        EXPECT_EQ(Forms::existing("polar3"), nullptr);
        EXPECT_TRUE(usable("polar4"));
        EXPECT_TRUE(usable(first)) << first << " stays disabled, its polarity window gone";
        EXPECT_FALSE(usable(second)) << second << " is usable beside the polarity window it waits for";
        EXPECT_EQ(Forms::existing(shell::kMainMenu), nullptr) << "the main menu came up";
        leave("polar4", false);
        EXPECT_TRUE(usable(first));
        EXPECT_TRUE(usable(second)) << second << " stays disabled, its polarity window gone";
        for (const QString& back : wayOut.take()) ADD_FAILURE() << back.toStdString();
    }
    unloadAll();
}
