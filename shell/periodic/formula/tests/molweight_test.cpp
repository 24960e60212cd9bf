#include "core/datapaths.h"
#include "shell/menus.h"
#include "shell/periodic/formula/molweight.h"
#include "shell/periodic/formula/tests/window_fixture.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace zv;
using namespace zv::periodic;
using namespace formula_tests;

namespace {

struct MolweightTest : FormulaWindowTest {
    molweight* open() {
        molweight* m = molweight::show();
        EXPECT_NE(m, nullptr);
        return m;
    }
    void calculate(molweight* m, const QString& formula) {
        m->Text1->setText(formula);
        QTest::mouseClick(m->calculator, Qt::LeftButton);
    }
    static int columnPx(double lines) { return std::max(1, twipsToPx(200 * lines)); }
};

} // namespace

// Water by hand: H 2 x 1.008 = 2.016, O 15.999; 18.015 g/mol; H 11.19 %, O 88.81 %.
// The columns show cut texts, not rounded ones, one entry per line.
TEST_F(MolweightTest, WaterFillsTheFiveColumnsAndTheFormulaWeight) {
    molweight* m = open();
    calculate(m, "H2O");
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(m->Label7->caption(), "H\n\rO\n\r");
    EXPECT_EQ(m->Label8->caption(), "1.008\n\r15.999\n\r");
    EXPECT_EQ(m->Label9->caption(), "2\n\r1\n\r");
    EXPECT_EQ(m->Label10->caption(), "2.016\n\r15.99\n\r");
    EXPECT_EQ(m->Label11->caption(), "11.19%\n\r88.80%\n\r");
    EXPECT_EQ(m->Label13->caption(), " 18.014 g/mol");
    for (Label* l : {m->Label7, m->Label8, m->Label9, m->Label10, m->Label11}) EXPECT_EQ(l->height(), columnPx(2));
}

TEST_F(MolweightTest, CalciumPhosphateAndTheEnterKey) {
    molweight* m = open();
    m->Text1->setText("Ca3(PO4)2");
    QTest::keyClick(m->Text1, Qt::Key_Return);
    EXPECT_EQ(m->Label7->caption(), "Ca\n\rP\n\rO\n\r");
    EXPECT_EQ(m->Label9->caption(), "3\n\r2\n\r8\n\r");
    // 3 x 40.078 = 120.234, 2 x 30.973762 = 61.9475, 8 x 15.999 = 127.992; 310.1735 in all
    EXPECT_EQ(m->Label10->caption(), "120.2\n\r61.94\n\r127.9\n\r");
    EXPECT_EQ(m->Label13->caption(), " 310.17 g/mol");
    // 38.76 %, 19.97 %, 41.26 %
    EXPECT_EQ(m->Label11->caption(), "38.76%\n\r19.97%\n\r41.26%\n\r");
}

TEST_F(MolweightTest, ErrorsShowOneMessageAndEmptyResults) {
    molweight* m = open();
    calculate(m, "H2O");
    const int before = m->Label9->height();
    struct { const char* formula; const char* message; } cases[] = {
        {"H2o", "Invalid Element"}, {"aH2", "Invalid Element"}, {"Rf", "Invalid Element"},
        {"Ca(OH", "Incorrect Parentheses"}, {"C]2", "Incorrect Parentheses"},
    };
    for (const auto& c : cases) {
        msgs.clear();
        calculate(m, c.formula);
        ASSERT_EQ(msgs.size(), 1u) << c.formula;
        EXPECT_EQ(msgs[0].text, c.message);
        EXPECT_EQ(msgs[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(msgs[0].title, "Zelvarin6");  // the program's title
        for (Label* l : {m->Label7, m->Label8, m->Label9, m->Label10, m->Label11, m->Label13})
            EXPECT_TRUE(l->caption().isEmpty()) << c.formula;
        EXPECT_EQ(m->Label9->height(), before);
    }
    msgs.clear();
    calculate(m, QString(51, 'C'));
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("50"));
    msgs.clear();
    calculate(m, "C" + QString(400, '9'));
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(m->Label13->caption().isEmpty());
    msgs.clear();
    calculate(m, "");
    EXPECT_TRUE(msgs.empty());
    EXPECT_TRUE(m->Label7->caption().isEmpty());
    EXPECT_TRUE(m->Label13->caption().isEmpty());
}

TEST_F(MolweightTest, NestedGroupsRewriteTheBoxOnce) {
    molweight* m = open();
    calculate(m, "K4(Fe(CN)6)");
    EXPECT_EQ(m->Text1->text(), "K4[Fe(CN)6] ");
    EXPECT_EQ(m->Label7->caption(), "K\n\rFe\n\rC\n\rN\n\r");
    EXPECT_EQ(m->Label9->caption(), "4\n\r1\n\r6\n\r6\n\r");
    calculate(m, m->Text1->text());
    EXPECT_EQ(m->Text1->text(), "K4[Fe(CN)6] ");
    EXPECT_EQ(m->Label9->caption(), "4\n\r1\n\r6\n\r6\n\r");
    // a formula that cannot be read keeps the student's text
    calculate(m, "H)(O(H)2");
    EXPECT_EQ(m->Text1->text(), "H)(O(H)2");
}

TEST_F(MolweightTest, NineElementsGrowTheWindowForGood) {
    molweight* m = open();
    const double designed = m->heightTwips();
    calculate(m, "LiNaKRbCsMgCaSr");  // eight elements
    EXPECT_EQ(m->heightTwips(), designed);
    calculate(m, "LiNaKRbCsMgCaSrBa");
    EXPECT_EQ(m->heightTwips(), 8000);
    EXPECT_EQ(m->client()->height(), twipsToPx(8000));
    EXPECT_EQ(m->Label7->height(), columnPx(9));
    EXPECT_LE(m->Label7->geometry().bottom(), m->client()->height());
    calculate(m, "H2O");
    EXPECT_EQ(m->heightTwips(), 8000);
    EXPECT_EQ(m->Label7->height(), columnPx(2));
}

TEST_F(MolweightTest, ToolsMenuLacksItsOwnItem) {
    molweight* m = open();
    QStringList items;
    for (QAction* a : m->toolsMenu.menu->actions()) items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, QStringList({"&Instructions", "Periodic &Table", "-", "&Exit to Menu"}));
    m->toolsMenu.instruct->trigger();
    shell::Instructions* v = shell::Instructions::existing();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Label1->caption(), "Molecular Weight and Weight Percent");
    EXPECT_GT(v->shownText.size(), 1000);
}

TEST_F(MolweightTest, LentByTheToolsMenuAndBackThroughTheExitItem) {
    auto* t = static_cast<shell::tools*>(Forms::show("tools"));
    ASSERT_NE(t, nullptr);
    t->menuselect_Click(3);
    molweight* m = molweight::existing();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(t->isEnabled());
    EXPECT_EQ(shell::returnForm, "tools");
    m->toolsMenu.instruct->trigger();
    m->toolsMenu.mnuExit->trigger();
    zv::flushEvents();
    EXPECT_EQ(molweight::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(t->isEnabled());
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(shell::returnForm, "Zelvarin");
}

TEST_F(MolweightTest, WindowManagerCloseReturnsToTheToolsMenu) {
    auto* t = static_cast<shell::tools*>(Forms::show("tools"));
    t->menuselect_Click(3);
    molweight::existing()->toolsMenu.instruct->trigger();
    molweight::existing()->close();
    zv::flushEvents();
    EXPECT_EQ(molweight::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(t->isEnabled());
    EXPECT_EQ(shell::returnForm, "Zelvarin");
}

TEST_F(MolweightTest, LentByATopicWindow) {
    fakeTopic* g = fakeTopic::show();
    ASSERT_TRUE(g->tm.molecularweight->isEnabled());
    g->tm.molecularweight->trigger();
    ASSERT_NE(molweight::existing(), nullptr);
    EXPECT_EQ(shell::returnForm, "gaslaw");
    EXPECT_FALSE(g->isEnabled());
    molweight::existing()->toolsMenu.mnuExit->trigger();
    zv::flushEvents();
    EXPECT_EQ(molweight::existing(), nullptr);
    EXPECT_TRUE(g->isEnabled());
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(shell::returnForm, "Zelvarin");
}

TEST_F(MolweightTest, LendsThePeriodicTableAndGetsItBack) {
    molweight* m = open();
    calculate(m, "NaCl");
    m->toolsMenu.periodictable->trigger();
    ASSERT_NE(fakePeriodic::existing(), nullptr);
    EXPECT_EQ(shell::returnForm, "molweight");
    EXPECT_FALSE(m->isEnabled());
    m->close();  // a disabled window ignores the window manager
    EXPECT_EQ(molweight::existing(), m);
    fakePeriodic::existing()->close();
    zv::flushEvents();
    EXPECT_EQ(fakePeriodic::existing(), nullptr);
    EXPECT_EQ(molweight::existing(), m);
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(m->Label7->caption(), "Na\n\rCl\n\r");  // the same window, its result kept
    EXPECT_EQ(shell::returnForm, "Zelvarin");
}

// Opened with nothing lent it: closing it shows the main menu.
TEST_F(MolweightTest, ExitWithoutALenderShowsTheMainMenu) {
    open()->toolsMenu.mnuExit->trigger();
    zv::flushEvents();
    Form* z = Forms::existing("Zelvarin");
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->isVisible());
    EXPECT_EQ(molweight::existing(), nullptr);
}

TEST_F(MolweightTest, AShortSymbolTableIsReportedAndTheWindowStaysShut) {
    DataFolder data;
    QByteArray sym, wt;
    for (int k = 1; k <= 105; ++k) sym += "\"X\"\n";
    for (int k = 1; k <= 104; ++k) wt += "1.5\n";
    ASSERT_TRUE(data.write("dtxt/atsym.dt", sym) && data.write("dtxt/atweight.dt", wt));
    EXPECT_EQ(data.with([] { return Forms::show("molweight"); }), nullptr);
    zv::flushEvents();
    EXPECT_EQ(molweight::existing(), nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("atsym.dt", Qt::CaseInsensitive)) << msgs[0].text.toStdString();
}
