// Orbital energies: box heights, label places, energy texts and arrows from the
// formulas (top = 2000 + 1200 (-E) twips, v = floor(2625.5 E) kJ/mol).
#include "atomic/orbitals/orbenergy.h"
#include "atomic/orbitals/tests/orbitalfixture.h"
#include <QAction>
#include <QTest>

using zv::atomic::orbenergy;
namespace orbnrg = zv::atomic::orbnrg;

namespace {
orbnrg::Table oneElement(float e1s, float e2s, float e2p, float e3s, float e3p) {
    orbnrg::Table t;
    t.symbol[1] = "X";
    t.energy[1] = {0, e1s, e2s, e2p, e3s, e3p};
    return t;
}
} // namespace

TEST(OrbitalEnergyModel, HydrogenLikeCaseFromTheFormulas) {
    orbnrg::Table t = oneElement(-0.5f, 0, 0, 0, 0);
    t.boxes[1] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const orbnrg::Layout L = orbnrg::layoutFor(t, 1);
    EXPECT_FLOAT_EQ(L.boxTop[1], 2600);
    EXPECT_TRUE(L.boxVisible[1]);
    for (int k = 2; k <= 9; ++k) {
        EXPECT_FLOAT_EQ(L.boxTop[k], 2000);
        EXPECT_FALSE(L.boxVisible[k]) << k;
    }
    EXPECT_FLOAT_EQ(L.labelTop[1], 1030);
    EXPECT_TRUE(L.labelVisible[1]);
    for (int s = 2; s <= 5; ++s) EXPECT_FALSE(L.labelVisible[s]);
    EXPECT_EQ(L.energyText[1], "1s:-1313 kJ/mol");
    EXPECT_EQ(L.energyText[2], "2s: unoccupied");
    EXPECT_EQ(L.energyText[3], "2p: unoccupied");
    EXPECT_EQ(L.energyText[5], "3p: unoccupied");
}

TEST(OrbitalEnergyModel, EdgesOfTheVisibleRangeAndRounding) {
    // 1s at 0 still shows its number; a level at exactly 2001 / 5999 twips shows.
    orbnrg::Table t = oneElement(0, -1.0f / 1200.0f, -3999.0f / 1200.0f, -3.4f, -2.9f);
    const orbnrg::Layout L = orbnrg::layoutFor(t, 1);
    EXPECT_EQ(L.energyText[1], "1s: 0 kJ/mol");
    EXPECT_FALSE(L.boxVisible[1]);
    EXPECT_NEAR(L.boxTop[2], 2001, 0.01);
    EXPECT_FALSE(L.labelVisible[1]);      // energy exactly 0
    EXPECT_TRUE(L.labelVisible[2]);
    EXPECT_EQ(L.energyText[2], "2s:-3 kJ/mol");  // -2.19 rounds down to -3
    EXPECT_NEAR(L.boxTop[3], 5999, 0.01);
    EXPECT_FALSE(L.boxVisible[6]);        // 3s at 6080 twips is below the panel
    EXPECT_FALSE(L.labelVisible[4]);      // its label's top passes 3900
    EXPECT_TRUE(L.boxVisible[7]);         // 3p at 5480
    EXPECT_FALSE(L.labelVisible[5]);      // label top 3910
    EXPECT_EQ(orbnrg::kilojoules(0.25f), 656);
    EXPECT_EQ(orbnrg::kilojoules(-0.25f), -657);
}

TEST(OrbitalEnergyModel, AluminiumHidesItsTwoPBoxes) {
    const orbnrg::Table t = orbnrg::Table::load();
    const orbnrg::Layout al = orbnrg::layoutFor(t, 13);
    EXPECT_GT(al.boxTop[3], 2001);
    EXPECT_LT(al.boxTop[3], 5999);
    EXPECT_FALSE(al.boxVisible[3]);
    EXPECT_FALSE(al.boxVisible[4]);
    EXPECT_FALSE(al.boxVisible[5]);
    EXPECT_TRUE(orbnrg::layoutFor(t, 12).boxVisible[3]);  // magnesium keeps them
}

struct OrbEnergyWindow : OrbitalWindowTest {};

TEST_F(OrbEnergyWindow, OpensOnHydrogenAndFollowsClicks) {
    menuDisabled();
    orbenergy* w = orbenergy::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Orbital Energies");
    EXPECT_EQ(w->elemlab->text(), "H");
    EXPECT_EQ(w->num1s->text(), "1s:-1313 kJ/mol");
    EXPECT_EQ(w->num2s->text(), "2s: unoccupied");
    EXPECT_FALSE(w->orbital[1]->isHidden());
    EXPECT_EQ(w->orbital[1]->y(), 173);  // 2600 twips, to the nearest pixel
    EXPECT_EQ(w->lab1s->y(), 69);        // 1030 twips in the panel
    EXPECT_TRUE(w->lab2s->isHidden());
    // One up arrow in box 1: the shaft at x = 100 twips.
    EXPECT_LT(w->orbital[1]->colorAt(100, 300).value(), 128);
    EXPECT_EQ(w->orbital[1]->colorAt(225, 300), QColor(Qt::white));

    QTest::mouseClick(w->Label1[11], Qt::LeftButton);  // sodium
    snapshot(w, "orbenergy-Na");
    EXPECT_EQ(w->elemlab->text(), "Na");
    EXPECT_EQ(w->num3s->text(), "3s:-479 kJ/mol");   // -0.18210 * 2625.5 = -478.1
    EXPECT_EQ(w->num3p->text(), "3p: unoccupied");
    EXPECT_FALSE(w->orbital[6]->isHidden());
    EXPECT_TRUE(w->orbital[1]->isHidden());          // 1s far below the panel
    EXPECT_FALSE(w->orbital[3]->isHidden());
    EXPECT_LT(w->orbital[3]->colorAt(225, 300).value(), 128);  // 2p pairs
    EXPECT_EQ(w->orbital[6]->colorAt(225, 300), QColor(Qt::white));  // 3s single

    w->Label1_Click(13);
    EXPECT_TRUE(w->orbital[3]->isHidden());
    EXPECT_FALSE(w->orbital[7]->isHidden());
}

TEST_F(OrbEnergyWindow, ExitAndCloseReturnToTheMenu) {
    menuDisabled();
    orbenergy* w = orbenergy::show();
    w->tools.instruct->trigger();
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(orbenergy::existing(), nullptr);
    EXPECT_EQ(zv::Forms::existing("Instructions"), nullptr);
    EXPECT_TRUE(menuEnabled());
    menuDisabled();
    orbenergy::show()->close();
    flush();
    EXPECT_EQ(orbenergy::existing(), nullptr);
    EXPECT_TRUE(menuEnabled());
}
