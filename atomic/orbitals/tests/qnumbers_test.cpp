// Quantum numbers: the panel's texts and its place beside the clicked box.
#include "atomic/orbitals/qnumbers.h"
#include "atomic/orbitals/tests/orbitalfixture.h"
#include <QAction>
#include <QTest>

using zv::atomic::qnumbers;
namespace qnum = zv::atomic::qnum;

TEST(QuantumNumberModel, TextsOfTheNumbers) {
    EXPECT_EQ(qnum::nText(QVariant(2.0)), "n = 2");
    EXPECT_EQ(qnum::lText(QVariant(0.0)), "l = 0");
    EXPECT_EQ(qnum::mText(QVariant(-1.0)), "=-1");
    EXPECT_EQ(qnum::mText(QVariant(3.0)), "= 3");
    EXPECT_EQ(qnum::mText(QVariant(QStringLiteral("x"))), "=x");
    EXPECT_EQ(qnum::boxLeft(1), 1560);
    EXPECT_EQ(qnum::boxTop(1), 3465);
    EXPECT_EQ(qnum::boxLeft(13), 4485);
    EXPECT_EQ(qnum::boxLeft(30), 7680);
    EXPECT_EQ(qnum::boxTop(30), 240);
}

struct QNumbersWindow : OrbitalWindowTest {};

TEST_F(QNumbersWindow, ClickingBoxesMovesTheOnePanel) {
    menuDisabled();
    qnumbers* w = qnumbers::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Quantum Numbers");
    EXPECT_TRUE(w->nlabel->isHidden());
    QTest::mouseClick(w->orbit[1], Qt::LeftButton);
    EXPECT_FALSE(w->nlabel->isHidden());
    EXPECT_EQ(w->nlabel2->text(), "n = 1");
    EXPECT_EQ(w->nlabel3->text(), "l = 0");
    EXPECT_EQ(w->nlabel4->text(), "= 0");
    // 1s's own name lies under the box and nothing stands right of it: the panel goes there.
    EXPECT_EQ(w->nlabel->pos(), QPoint(w->orbit[1]->geometry().right() + 4, w->orbit[1]->y()));
    QTest::mouseClick(w->orbit[12], Qt::LeftButton);  // 3d, m = 0 in the middle
    snapshot(w, "qnumbers");
    EXPECT_EQ(w->nlabel2->text(), "n = 3");
    EXPECT_EQ(w->nlabel3->text(), "l = 2");
    EXPECT_EQ(w->nlabel4->text(), "= 0");
    // Beside the middle 3d box, below and right, the panel would cover the name "3d".
    EXPECT_GT(w->nlabel->y(), w->findChild<zv::Label*>("Label8")->geometry().bottom());
    w->orbit_Click(24);  // first 4f box
    EXPECT_EQ(w->nlabel4->text(), "=-3");
    EXPECT_EQ(w->findChildren<QFrame*>("nlabel").size(), 1);
}

TEST_F(QNumbersWindow, ThePanelStaysBesideItsBoxAndHidesNoName) {
    qnumbers* w = qnumbers::show();
    ASSERT_NE(w, nullptr);
    const QList<zv::Label*> names = w->client()->findChildren<zv::Label*>(Qt::FindDirectChildrenOnly);
    for (int k = 1; k <= qnum::kBoxes; ++k) {
        w->orbit_Click(int16_t(k));
        const QRect panel = w->nlabel->geometry();
        EXPECT_TRUE(w->client()->rect().contains(panel)) << "box " << k;
        EXPECT_TRUE(panel.adjusted(-20, -20, 20, 20).intersects(w->orbit[size_t(k)]->geometry())) << "box " << k;
        for (const zv::Label* l : names)
            EXPECT_FALSE(l->geometry().intersects(panel)) << "box " << k << " hides " << l->text().toStdString();
    }
}

TEST_F(QNumbersWindow, ExitReturnsToTheMenu) {
    menuDisabled();
    qnumbers* w = qnumbers::show();
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(qnumbers::existing(), nullptr);
    EXPECT_TRUE(menuEnabled());
}
