#include "shell/periodic/formula/model/concentration.h"
#include "shell/menus.h"
#include "shell/periodic/formula/molweight.h"
#include "shell/periodic/formula/units.h"
#include "shell/periodic/formula/tests/window_fixture.h"
#include <QAction>
#include <QTest>
#include <string>

using namespace zv;
using namespace zv::periodic;
using namespace formula_tests;

namespace {

struct UnitsTest : FormulaWindowTest {
    units* open() {
        units* u = units::show();
        EXPECT_NE(u, nullptr);
        return u;
    }
    void enter(units* u, const QString& g, const QString& M, const QString& V, const QString& d) {
        u->grams->setText(g);
        u->mw->setText(M);
        u->liters->setText(V);
        u->den->setText(d);
        QTest::mouseClick(u->calc, Qt::LeftButton);
    }
    QStringList results(units* u) {
        return {u->molarity->caption(), u->molality->caption(), u->fraction->caption(), u->weight->caption()};
    }
};

} // namespace

// One mole of salt in a litre of solution of density 1: 1000 g of solution, 941.56 g of
// water, so 1 M, 1 / 0.94156 = 1.062067 mol/kg, x = 1 / (941.56/18.015 + 1) = .0187739,
// 100 x 58.44 / 1000 = 5.844 %. With density 1.2: 1141.56 g of water, 1 / 1.14156 =
// .8759942 mol/kg, x = 1 / (63.3672 + 1) = .0155358, 5844 / 1200 = 4.87 %.
TEST_F(UnitsTest, HandCalculationsShownAsCutTexts) {
    units* u = open();
    enter(u, "58.44", "58.44", "1", "1");
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(results(u), QStringList({"1", "1.06206", ".018773", "5.844"}));
    enter(u, "58.44", "58.44", "1", "1.2");
    EXPECT_EQ(results(u), QStringList({"1", ".875994", ".015535", "4.87"}));
    // blanks and trailing text are read the way a number text is read
    enter(u, " 0 ", "58.44 g", "2", "1");
    EXPECT_EQ(results(u), QStringList({"0", "0", "0", "0"}));
    EXPECT_TRUE(msgs.empty());
}

// 1200 g of solute cannot be in 1 L of a solution of density 1.1 (1100 g): the molarity
// is shown, the rest keep their values and a message says why.
TEST_F(UnitsTest, ASoluteHeavierThanTheSolutionIsRefused) {
    units* u = open();
    enter(u, "58.44", "58.44", "1", "1");
    const QStringList good = results(u);
    enter(u, "1200", "100", "1", "1.1");
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QString::fromLatin1(kSoluteOutweighsSolution));
    EXPECT_EQ(results(u), QStringList({"12", good[1], good[2], good[3]}));
}

TEST_F(UnitsTest, MissingValuesKeepEarlierResults) {
    units* u = open();
    enter(u, "58.44", "58.44", "1", "1");
    const QStringList good = results(u);
    struct { const char* g; const char* M; const char* V; const char* d; } stops[] = {
        {"10", "0", "1", "1"}, {"10", "abc", "1", "1"}, {"10", "", "", ""}, {"10", "58.44", "0", "1"},
        {"10", "58.44", "-2", "1"},
    };
    for (const auto& s : stops) {
        msgs.clear();
        enter(u, s.g, s.M, s.V, s.d);
        ASSERT_EQ(msgs.size(), 1u) << s.M << " " << s.V;
        EXPECT_EQ(msgs[0].text, "enter all values");
        EXPECT_EQ(results(u), good);
    }
    // a bad density still gives the molarity: 116.88 / 58.44 / 1 = 2 M
    msgs.clear();
    enter(u, "116.88", "58.44", "1", "0");
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "enter all values");
    EXPECT_EQ(results(u), QStringList({"2", "1.06206", ".018773", "5.844"}));
}

TEST_F(UnitsTest, NegativeGramsAndHugeValuesNeverReachALabel) {
    units* u = open();
    enter(u, "58.44", "58.44", "1", "1");
    const QStringList good = results(u);
    const std::string nines(400, '9');
    const char* cases[][4] = {
        {"-5", "58.44", "1", "1"},
        {"1e308", "1e-10", "1", "1"},
        {"1", "1", "1e-320", "1"},
        {"1", "1", "1", nines.c_str()},
    };
    for (const auto& c : cases) {
        msgs.clear();
        enter(u, c[0], c[1], c[2], c[3]);
        EXPECT_EQ(msgs.size(), 1u) << c[0];
        for (const QString& r : results(u)) {
            EXPECT_FALSE(r.contains("inf", Qt::CaseInsensitive));
            EXPECT_FALSE(r.contains("nan", Qt::CaseInsensitive));
        }
    }
    EXPECT_EQ(results(u)[1], good[1]);
}

TEST_F(UnitsTest, TabOrderFollowsTheInputs) {
    units* u = open();
    EXPECT_EQ(u->grams->nextInFocusChain(), u->mw);
    EXPECT_EQ(u->mw->nextInFocusChain(), u->liters);
    EXPECT_EQ(u->liters->nextInFocusChain(), u->den);
}

TEST_F(UnitsTest, ShownByTheToolsMenuWhichStaysUsable) {
    auto* t = static_cast<shell::tools*>(Forms::show("tools"));
    t->menuselect_Click(2);
    units* u = units::existing();
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->isVisible());
    EXPECT_TRUE(t->isEnabled());
    u->toolsMenu.instruct->trigger();
    ASSERT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing()->Label1->caption(), "Units of Concentration");
    EXPECT_GT(shell::Instructions::existing()->shownText.size(), 1000);
    t->setEnabled(false);  // its exit enables the tools menu whatever state it was in
    u->toolsMenu.mnuExit->trigger();
    zv::flushEvents();
    EXPECT_EQ(units::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(t->isEnabled());

    // the window manager's close does the same
    t->menuselect_Click(2);
    t->setEnabled(false);
    units::existing()->close();
    zv::flushEvents();
    EXPECT_EQ(units::existing(), nullptr);
    EXPECT_TRUE(t->isEnabled());
}

// Picture 2, then picture 4: the units window outlives the tools menu and closes quietly.
TEST_F(UnitsTest, OutlivesTheToolsMenu) {
    auto* t = static_cast<shell::tools*>(Forms::show("tools"));
    t->menuselect_Click(2);
    t->menuselect_Click(4);
    zv::flushEvents();
    EXPECT_EQ(shell::tools::existing(), nullptr);
    ASSERT_NE(units::existing(), nullptr);
    units::existing()->toolsMenu.mnuExit->trigger();
    zv::flushEvents();
    EXPECT_EQ(units::existing(), nullptr);
    EXPECT_EQ(shell::tools::existing(), nullptr);
}

TEST_F(UnitsTest, LendsBothToolsAndGetsThemBack) {
    units* u = open();
    u->toolsMenu.molecularweight->trigger();
    ASSERT_NE(molweight::existing(), nullptr);
    EXPECT_EQ(shell::returnForm, "units");
    EXPECT_FALSE(u->isEnabled());
    molweight::existing()->close();
    zv::flushEvents();
    EXPECT_TRUE(u->isEnabled());
    EXPECT_EQ(shell::returnForm, "Zelvarin");

    u->toolsMenu.periodictable->trigger();
    ASSERT_NE(fakePeriodic::existing(), nullptr);
    EXPECT_EQ(shell::returnForm, "units");
    EXPECT_FALSE(u->isEnabled());
    fakePeriodic::existing()->close();
    zv::flushEvents();
    EXPECT_TRUE(u->isEnabled());
    EXPECT_EQ(shell::returnForm, "Zelvarin");
}
