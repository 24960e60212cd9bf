#include "platform/form.h"
#include "shell/menus.h"
#include "shell/shared.h"
#include "shell/menuareas.h"
#include "shell/picturemenu.h"
#include "app/registerall.h"
#include "testing/flushevents.h"
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace zv;

// With every window of the program registered, each menu opens from the main menu,
// and every choice either opens its window (disabling the menu until the window closes)
// or does nothing.
TEST(Navigation, EveryMenuChoiceOpensItsWindowOrDoesNothing) {
    registerAllWindows();
    // Starting the plotter for real would leave a process holding the test's output open.
    QStringList started;
    shell::tools::startProgram = [&](const QString& p) { started << p; return true; };
    const char* menus[] = {"tools", "tasks", "atomic", "molecularOld", "equilib", "matter", "reactmenu", "thermo", "Organic"};
    for (const char* name : menus) {
        auto* m = static_cast<shell::PictureMenu*>(Forms::show(name));
        ASSERT_NE(m, nullptr) << name;
        const int back = shell::wayBack(shell::topicMenu(name));
        for (int i = 0; i <= m->lastIndex(); ++i) {
            if (i == back) continue;
            m->menuselect_Click(i);
            for (const QString& n : Forms::names())
                if (n != name && n != "Zelvarin") Forms::unload(n);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The window's close gave the menu back: nothing here enables it.
            m = static_cast<shell::PictureMenu*>(Forms::existing(name));
            ASSERT_NE(m, nullptr) << name << " " << i;
            EXPECT_TRUE(m->isEnabled()) << name << " " << i;
        }
        m->menuselect_Click(back);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Forms::existing(name), nullptr);
        EXPECT_NE(Forms::existing("Zelvarin"), nullptr);
    }
    EXPECT_EQ(started.size(), 1);
    shell::tools::startProgram = nullptr;
}

// A student chooses a window by the words of a menu row and finds it by its title: every
// row names its window exactly as the window's title bar does.
TEST(Navigation, EveryMenuRowReadsAsItsWindowsTitle) {
    registerAllWindows();
    for (const shell::TopicMenuTable& menu : shell::kTopicMenus) {
        for (int i = 0; i < int(menu.choices.size()); ++i) {
            const shell::MenuChoice& row = menu.choices[size_t(i)];
            const std::string_view opens = row.opens;
            if (opens.empty() || *row.words == '\0' || opens == shell::kMainMenu) continue;
            auto* m = static_cast<shell::PictureMenu*>(Forms::show(menu.name));
            ASSERT_NE(m, nullptr) << menu.name;
            m->menuselect_Click(i);
            Form* w = Forms::existing(QString::fromLatin1(row.opens));
            ASSERT_NE(w, nullptr) << menu.name << " " << row.opens;
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(row.words)) << menu.name << " row " << i;
            for (const QString& n : Forms::names())
                if (n != "Zelvarin") Forms::unload(n);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

namespace {
void unloadAll() {
    for (const QString& n : Forms::names()) Forms::unload(n);
    zv::flushEvents();
}
} // namespace

// The real tools lent in a chain, from the tools menu and from a topic window: every
// window is usable again once the tools have closed.
TEST(Navigation, RealToolsLentInAChainLeaveNothingDisabled) {
    registerAllWindows();
    unloadAll();
    auto* tl = static_cast<shell::PictureMenu*>(Forms::show("tools"));
    ASSERT_NE(tl, nullptr);
    tl->menuselect_Click(3);
    Form* mw = Forms::existing("molweight");
    ASSERT_NE(mw, nullptr);
    EXPECT_FALSE(tl->isEnabled());
    shell::lendTool(mw, "periodic");
    Form* pt = Forms::existing("periodic");
    ASSERT_NE(pt, nullptr);
    EXPECT_FALSE(mw->isEnabled());
    pt->close();
    zv::flushEvents();
    EXPECT_EQ(Forms::existing("periodic"), nullptr);
    EXPECT_TRUE(mw->isEnabled());
    mw->close();
    zv::flushEvents();
    EXPECT_EQ(Forms::existing("molweight"), nullptr);
    ASSERT_NE(Forms::existing("tools"), nullptr);
    EXPECT_TRUE(Forms::existing("tools")->isEnabled());
    unloadAll();

    auto* menu = static_cast<shell::PictureMenu*>(Forms::show("matter"));
    menu->menuselect_Click(0);
    Form* gas = Forms::existing("gaslaw");
    ASSERT_NE(gas, nullptr);
    EXPECT_FALSE(menu->isEnabled());
    shell::lendTool(gas, "molweight");
    shell::lendTool(Forms::existing("molweight"), "periodic");
    Forms::existing("periodic")->close();
    Forms::existing("molweight")->close();
    zv::flushEvents();
    EXPECT_TRUE(gas->isEnabled());
    gas->close();
    zv::flushEvents();
    EXPECT_EQ(Forms::existing("gaslaw"), nullptr);
    EXPECT_TRUE(Forms::existing("matter")->isEnabled());
    unloadAll();
}
