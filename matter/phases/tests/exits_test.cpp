// Every window opens from its picture of the matter menu, disables the menu while it is
// open, and gives the menu back by its exit item and by the window manager's close.
#include "matter/phases/tests/phasefixture.h"
#include <QAction>
#include <algorithm>
#include <QMenu>
#include <QMenuBar>

using namespace zv;

namespace {
struct Entry { int picture; const char* window; const char* caption; const char* exitItem; const char* instructions; };
const Entry kEntries[] = {
    {2, "boltzform2", "Gas Phase Boltzmann Distributions", "mnuExit", "ZVinst\\gsboltz.txt"},
    {3, "boltzform", "Liquid Phase Boltzmann Distributions", "cmdExit", "ZVinst\\lqboltz.txt"},
    {4, "points", "Equilibrium Vapor Pressure", "cmdExit", "ZVinst\\vaporp.txt"},
    {5, "pertab", "Phases of the Elements", "cmdExit", "ZVinst\\elphase.txt"},
    {6, "Dissol", "Enthalpy of Dissolution", "cmdExit", "ZVinst\\enthalpy.txt"},
    {7, "collig", "Colligative Properties", "cmdExit", "ZVinst\\collig.txt"},
    {11, "debroglies", "Wave Properties", "mnuExit", "ZVinst\\debroglie.txt"},
};

QAction* findAction(Form* w, const char* name) {
    for (QAction* a : w->menuBar()->findChildren<QAction*>())
        if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
}
} // namespace

TEST_F(PhaseWindowTest, EachWindowOpensFromItsMenuPictureAndReturnsByItsExit) {
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.window);
        auto* menu = static_cast<shell::matter*>(Forms::show("matter"));
        ASSERT_NE(menu, nullptr);
        menu->menuselect_Click(e.picture);
        Form* w = Forms::existing(e.window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), e.caption);
        EXPECT_FALSE(menu->isEnabled());

        QAction* exit = findAction(w, e.exitItem);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->text(), "&Exit to Menu");
        exit->trigger();
        flush();
        EXPECT_EQ(Forms::existing(e.window), nullptr);
        ASSERT_NE(shell::matter::existing(), nullptr);
        EXPECT_TRUE(shell::matter::existing()->isEnabled());
        EXPECT_TRUE(shell::matter::existing()->isVisible());
    }
    EXPECT_TRUE(msgs.empty() || msgs.front().text.contains("movies"));
}

TEST_F(PhaseWindowTest, EachWindowReturnsToTheMenuWhenTheWindowManagerClosesIt) {
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.window);
        auto* menu = static_cast<shell::matter*>(Forms::show("matter"));
        menu->menuselect_Click(e.picture);
        Form* w = Forms::existing(e.window);
        ASSERT_NE(w, nullptr);
        // The instruction viewer goes with the window.
        shell::showInstructions(e.instructions, e.caption);
        ASSERT_NE(shell::Instructions::existing(), nullptr);
        EXPECT_FALSE(shell::Instructions::existing()->shownText.trimmed().isEmpty());
        w->close();
        flush();
        EXPECT_EQ(Forms::existing(e.window), nullptr);
        EXPECT_EQ(shell::Instructions::existing(), nullptr);
        EXPECT_TRUE(shell::matter::existing()->isEnabled());
    }
}

TEST_F(PhaseWindowTest, InstructionItemsOpenTheTopicsTextUnderItsTitle) {
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.window);
        Form* w = Forms::show(e.window);
        ASSERT_NE(w, nullptr);
        QAction* instruct = findAction(w, "instruct");
        ASSERT_NE(instruct, nullptr);
        instruct->trigger();
        auto* viewer = shell::Instructions::existing();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->Label1->text(), e.caption);
        EXPECT_EQ(shell::instructionFile, e.instructions);
        // Real teaching text: several paragraphs.
        EXPECT_GT(viewer->shownText.size(), 1200);
        w->unload();
        flush();
        EXPECT_EQ(shell::Instructions::existing(), nullptr);
    }
    EXPECT_TRUE(std::none_of(msgs.begin(), msgs.end(), [](const ShownMessage& r) { return r.text.contains("ZVinst"); }));
}

TEST_F(PhaseWindowTest, WaveAndPhaseExitsShowTheMenuEvenWhenItWasClosed) {
    for (const char* name : {"debroglies", "pertab"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(Forms::show(name), nullptr);
        ASSERT_EQ(Forms::existing("matter"), nullptr);
        Forms::unload(name);
        flush();
        ASSERT_NE(Forms::existing("matter"), nullptr);
        EXPECT_TRUE(Forms::existing("matter")->isVisible());
        EXPECT_TRUE(Forms::existing("matter")->isEnabled());
        Forms::unload("matter");
        flush();
    }
}

TEST_F(PhaseWindowTest, ToolsMenusCarryTheirItemNames) {
    Form* c = Forms::show("collig");
    ASSERT_NE(c, nullptr);
    ASSERT_NE(findAction(c, "perodictable"), nullptr);
    ASSERT_NE(findAction(c, "molecule"), nullptr);
    EXPECT_EQ(findAction(c, "molecule")->text(), "&Molcular Weight");
    EXPECT_NE(findAction(c, "Separator"), nullptr);
    Form* p = Forms::show("pertab");
    ASSERT_NE(p, nullptr);
    EXPECT_NE(findAction(p, "seperator"), nullptr);
    EXPECT_NE(findAction(p, "molecule"), nullptr);
    Form* v = Forms::show("points");
    ASSERT_NE(v, nullptr);
    EXPECT_NE(findAction(v, "beakernumber"), nullptr);
    QStringList menus;
    for (QAction* a : v->menuBar()->actions()) menus << a->text();
    EXPECT_TRUE(menus.contains("Left Flask"));
    EXPECT_TRUE(menus.contains("Right Flask"));
    EXPECT_TRUE(menus.contains("Tools"));
}
