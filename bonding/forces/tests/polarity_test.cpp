// The polarity windows driven headless: selection and menus, element choices and the
// drawn result, the switch between the two windows and their exits.
#include "shell/instructions.h"
#include "bonding/forces/polarity.h"
#include "shell/shared.h"
#include "bonding/forces/tests/forcefixture.h"
#include <QAction>
#include <QTest>

using namespace zv;
using namespace zv::bonding;

namespace {
bool enabled(QMenu* m) { return m->menuAction()->isEnabled(); }
void clickAtom(PolarityPanel& p, int k) { QTest::mouseClick(p.atoms[size_t(k)], Qt::LeftButton); }
} // namespace

TEST_F(ForceWindowTest, Polar3StartsAsNonpolarBoronTrifluoride) {
    menuDisabled();
    polar3* w = polar3::show();
    ASSERT_NE(w, nullptr);
    PolarityPanel& p = w->panel;
    EXPECT_EQ(w->windowTitle(), "Molecular Polarity");
    EXPECT_EQ(p.diplab->caption(), "Nonpolar");
    EXPECT_EQ(p.instlab->caption(), "Select an atom on the molecule.");
    EXPECT_FALSE(enabled(p.term));
    EXPECT_FALSE(enabled(p.cent));
    // The table beside the molecule shows the values the model uses.
    EXPECT_TRUE(w->findChild<Label*>("Label5")->caption().endsWith("3.16"));  // Cl
    EXPECT_TRUE(w->findChild<Label*>("Label2")->caption().endsWith("1.61"));  // Al
    EXPECT_FLOAT_EQ(p.enDifference[1], 3.98f - 2.04f);  // F on B
    EXPECT_NEAR(p.lineto[0]->to().y() * 15, 2285 - 1.94 / 2.4 * 500, 15);
}

TEST_F(ForceWindowTest, Polar3ReplacingAnAtomDrawsTheResultant) {
    menuDisabled();
    polar3* w = polar3::show();
    ASSERT_NE(w, nullptr);
    PolarityPanel& p = w->panel;
    clickAtom(p, 3);
    EXPECT_TRUE(p.selected(3));
    // The white symbol reads at 4.5:1 or more on what it is painted on.
    w->repaint();
    EXPECT_GE(painted::controlContrast(w, p.atoms[3]), 4.5);
    EXPECT_TRUE(enabled(p.term));
    EXPECT_FALSE(enabled(p.cent));
    EXPECT_EQ(p.instlab->caption(), "Choose an element from the Terminal atom menu.");
    p.Hatom->trigger();
    EXPECT_EQ(p.atoms[3]->caption(), "H");
    EXPECT_FALSE(p.selected(3));
    EXPECT_EQ(p.diplab->caption(), "Resulting dipole");
    EXPECT_NEAR(p.last.A, -445, 1e-3);  // BF2H, worked in the model's test
    EXPECT_DOUBLE_EQ(p.last.B, -277.5);
    EXPECT_EQ(p.instlab->caption(), "Select an atom on the molecule.");
    EXPECT_TRUE(enabled(p.term));  // menus keep their state after a choice
    // The shaft from (3200, 2100) towards (2725, 1803) is drawn: a point on it is inked.
    EXPECT_LT(p.surface->colorAt(3200 - 445 * 0.5, 2100 - 277.5 * 0.5).lightness(), 100);
    EXPECT_EQ(p.penWidth, 2);
    // Selecting the central atom swaps the menus; clicking it again deselects it, and a
    // choice from the still-enabled menu changes nothing but redraws.
    clickAtom(p, 0);
    EXPECT_TRUE(enabled(p.cent));
    EXPECT_FALSE(enabled(p.term));
    clickAtom(p, 0);
    EXPECT_FALSE(p.selected(0));
    EXPECT_TRUE(enabled(p.cent));
    p.alatom->trigger();
    EXPECT_EQ(p.atoms[0]->caption(), "B");
    clickAtom(p, 0);
    p.alatom->trigger();
    EXPECT_EQ(p.atoms[0]->caption(), "Al");
    EXPECT_FLOAT_EQ(p.electronegativity[0], 1.61f);
    // Selecting one atom deselects the others.
    clickAtom(p, 1);
    clickAtom(p, 2);
    EXPECT_FALSE(p.selected(1));
    EXPECT_TRUE(p.selected(2));
}

TEST_F(ForceWindowTest, PolaritySwitchStartsTheOtherWindowAfresh) {
    Form* menu = Forms::show(QStringLiteral("molecularOld"));
    ASSERT_NE(menu, nullptr);
    auto* w = static_cast<polar3*>(shell::openAndWait(menu, QStringLiteral("polar3")));
    ASSERT_NE(w, nullptr);
    clickAtom(w->panel, 1);
    w->panel.Hatom->trigger();
    w->findChild<QAction*>("instruct")->trigger();
    ASSERT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing()->Label1->caption(), "Molecular Polarity");
    QTest::mouseClick(w->panel.switchButton, Qt::LeftButton);
    flush();
    EXPECT_EQ(polar3::existing(), nullptr);
    polar4* l = polar4::existing();
    ASSERT_NE(l, nullptr);
    // The instructions close as on an exit, but the menu waits for the window that took
    // the first one's place: it is never usable beside a polarity window.
    EXPECT_FALSE(menuEnabled());
    EXPECT_TRUE(shell::waitsForOpenWindow(QStringLiteral("molecularOld")));
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_EQ(l->panel.atoms[0]->caption(), "Be");
    EXPECT_EQ(l->panel.diplab->caption(), "Nonpolar");
    // Be with F right and H left: A = 180 (3.98 - 1.57) - 180 (2.20 - 1.57) = 320.4.
    clickAtom(l->panel, 2);
    l->panel.Hatom->trigger();
    EXPECT_EQ(l->panel.diplab->caption(), "Resulting dipole");
    EXPECT_NEAR(l->panel.last.A, 320.4, 1e-3);
    QTest::mouseClick(l->panel.switchButton, Qt::LeftButton);
    flush();
    EXPECT_EQ(polar4::existing(), nullptr);
    ASSERT_NE(polar3::existing(), nullptr);
    EXPECT_EQ(polar3::existing()->panel.atoms[1]->caption(), "F");
    EXPECT_FALSE(menuEnabled());
    polar3::existing()->findChild<QAction*>("cmdExit")->trigger();
    flush();
    EXPECT_EQ(polar3::existing(), nullptr);
    EXPECT_TRUE(menuEnabled());
    EXPECT_EQ(shell::returnForm, "Zelvarin");
}
