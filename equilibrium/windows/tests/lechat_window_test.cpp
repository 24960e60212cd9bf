// The Le Chatelier window driven headless: reactions under their real enthalpy sign,
// Run with and without a stress or a direction, and the way back to the menu.
#include "platform/form.h"
#include "equilibrium/windows/lechat.h"
#include "shell/menus.h"
#include "platform/messages.h"
#include "shell/shared.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QMenu>
#include <QRawFont>
#include <QTest>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::equilibrium;

namespace zv::equilibrium { void registerEquilibriumWindows(); }

namespace {

struct LeChatWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerEquilibriumWindows); }
};

TEST_F(LeChatWindowTest, StressesAndAnswers) {
    auto* menu = static_cast<shell::PictureMenu*>(Forms::show(QStringLiteral("equilib")));
    ASSERT_NE(menu, nullptr);
    menu->menuselect_Click(7);  // "Le Chatelier Stresses"
    auto* w = lechat::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(w->reaction->image().isNull() || w->reaction->image().pixelColor(10, 10) == w->reaction->background());

    // Run before anything is chosen: reaction 0's result picture, then the message.
    QTest::mouseClick(w->run, Qt::LeftButton);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "No stress selected!");
    EXPECT_EQ(w->change->caption(), "");

    // No direction set: only the result picture changes, for every row.
    w->Stress->setCurrentRow(0);
    QTest::mouseClick(w->run, Qt::LeftButton);
    EXPECT_EQ(w->change->caption(), "");

    // The reactions stand under their real signs.
    auto* endo = w->findChild<QMenu*>(QStringLiteral("endothermic"));
    ASSERT_NE(endo, nullptr);
    QStringList endoItems;
    for (QAction* a : endo->actions()) endoItems << a->objectName();
    EXPECT_EQ(endoItems, QStringList({"endo1", "endo2", "exo2"}));
    // Each reaction written with its arrow, not a plain-text stand-in, in a face that draws it.
    EXPECT_EQ(endo->actions().at(0)->text(), QStringLiteral("PCl5 \u2192 PCl3 + Cl2"));
    for (QMenu* m : {endo, w->findChild<QMenu*>(QStringLiteral("exothermic"))}) {
        ASSERT_NE(m, nullptr);
        for (QAction* a : m->actions()) {
            EXPECT_TRUE(a->text().contains(QChar(0x2192))) << a->text().toStdString();
            EXPECT_FALSE(a->text().contains(QLatin1String("->"))) << a->text().toStdString();
            EXPECT_TRUE(QRawFont::fromFont(m->font()).supportsCharacter(QChar(0x2192)));
        }
    }

    struct Case { int reaction, stress; bool up; const char* change; };
    const Case cases[] = {
        {0, 3, true, "toward products"}, {2, 3, true, "toward reactants"}, {4, 3, true, "toward products"},
        {5, 3, false, "toward products"}, {1, 2, true, "none"}, {3, 2, true, "towards fewer moles"},
        {0, 0, false, "toward reactants"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reaction * 10 + c.stress);
        w->items[c.reaction]->trigger();
        EXPECT_EQ(w->reactionIndex, c.reaction);
        w->Stress->setCurrentRow(c.stress);
        (c.up ? w->increase : w->decrease)->setChecked(true);
        QTest::mouseClick(w->run, Qt::LeftButton);
        EXPECT_EQ(w->change->caption(), QString::fromLatin1(c.change));
    }
    EXPECT_EQ(msgs.size(), 1u);  // every picture was found

    w->tools.mnuExit->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(lechat::existing(), nullptr);
    EXPECT_TRUE(Forms::existing(QStringLiteral("equilib"))->isEnabled());
}

} // namespace
