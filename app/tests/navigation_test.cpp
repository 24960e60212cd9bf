#include "form.h"
#include "menus.h"
#include "registerall.h"
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace zv;

// With every window of the program registered, each menu opens from the main menu,
// and every choice either opens its window (disabling the menu) or does nothing.
TEST(Navigation, EveryMenuChoiceOpensItsWindowOrDoesNothing) {
    registerAllWindows();
    // Starting the plotter for real would leave a process holding the test's output open.
    QStringList started;
    shell::tools::startProgram = [&](const QString& p) { started << p; return true; };
    const char* menus[] = {"tools", "tasks", "atomic", "molecularOld", "equilib", "matter", "reactmenu", "thermo", "Organic"};
    for (const char* name : menus) {
        auto* m = static_cast<shell::PictureMenu*>(Forms::show(name));
        ASSERT_NE(m, nullptr) << name;
        int back = QString(name) == "matter" ? 10 : m->lastIndex();
        for (int i = 0; i <= m->lastIndex(); ++i) {
            if (i == back) continue;
            m->menuselect_Click(i);
            for (const QString& n : Forms::names())
                if (n != name && n != "Zelvarin") Forms::unload(n);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m = static_cast<shell::PictureMenu*>(Forms::existing(name));
            ASSERT_NE(m, nullptr) << name << " " << i;
            m->setEnabled(true);
        }
        m->menuselect_Click(back);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Forms::existing(name), nullptr);
        EXPECT_NE(Forms::existing("Zelvarin"), nullptr);
    }
    EXPECT_EQ(started.size(), 1);
    shell::tools::startProgram = nullptr;
}
