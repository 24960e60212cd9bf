// The two buffer windows driven headless: the meter, the pairs, the game's arrows and
// its verdict, and the ways back to the menu.
#include "equilibrium/windows/buffers.h"
#include "core/clock.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "shell/menus.h"
#include "platform/messages.h"
#include "shell/shared.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include "core/palette.h"
#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QTest>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::equilibrium;
using zv::kit::leftTwipsOf;

namespace zv::equilibrium { void registerEquilibriumWindows(); }

namespace {

struct BufferWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerEquilibriumWindows); }
};

TEST_F(BufferWindowTest, MeterFollowsPairsAndBars) {
    auto* menu = Forms::show(QStringLiteral("equilib"));
    ASSERT_NE(menu, nullptr);
    menu->setEnabled(false);
    auto* w = buffer::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->phmeter->caption(), " pH =  3.3");
    EXPECT_EQ(w->Label6->caption(), "= 3.35");
    EXPECT_EQ(w->Label3->caption(), "0.1");  // design text until a bar moves
    EXPECT_TRUE(w->Picture[0]->isVisible() && !w->Picture[1]->isVisible());
    EXPECT_TRUE(w->Image3[0]->isVisible() && !w->Image3[3]->isVisible());

    // HNO2 with 1.0 M acid and 0.1 M base: pKa 3.3468 - 1 = 2.3468.
    w->AcidConc->setValue(100);
    EXPECT_EQ(w->Label3->caption(), "1.0 M");
    EXPECT_EQ(w->phmeter->caption(), " pH =  2.3");

    // Choosing a pair resets both bars to 0.1 M.
    w->pairItems[3]->trigger();
    EXPECT_EQ(w->AcidConc->value(), 10);
    EXPECT_EQ(w->Label3->caption(), "0.10 M");
    EXPECT_EQ(w->Label6->caption(), "= 9.25");  // -log10 5.6e-10 = 9.2518
    EXPECT_EQ(w->phmeter->caption(), " pH =  9.2");
    w->BaseConc->setValue(100);
    EXPECT_EQ(w->phmeter->caption(), " pH =  10.");  // 10.2518
    EXPECT_TRUE(w->Image1[3]->isVisible() && !w->Image1[0]->isVisible());
    w->pairItems[3]->trigger();
    EXPECT_EQ(w->BaseConc->value(), 10);

    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(buffer::existing(), nullptr);
    EXPECT_TRUE(Forms::existing(QStringLiteral("equilib"))->isEnabled());
}

// The blue Ka texts and the pKa heading are pictures: as painted on the window's grey, each
// reads with the margin the window's other blue words have, and in their blue, so that
// "pKa" and its value "= 3.35" beside it are one colour.
TEST_F(BufferWindowTest, BlueTextsReadOnTheGrey) {
    auto* w = buffer::show();
    ASSERT_NE(w, nullptr);
    const QColor valueBlue = w->Label6->palette().color(QPalette::WindowText);
    for (int k = 0; k < 4; ++k) {
        w->pairItems[k]->trigger();
        const QImage shot = w->grab().toImage();
        for (QLabel* picture : {w->Image1[k], w->Image2}) {
            SCOPED_TRACE(picture->objectName().toStdString() + " " + std::to_string(k));
            const QRect area(picture->mapTo(w, QPoint(0, 0)), picture->size());
            EXPECT_EQ(painted::backgroundOf(shot, area), kLightGrey);
            EXPECT_GE(painted::inkContrast(shot, area), 5.0);
            EXPECT_TRUE(painted::shows(shot, area, valueBlue));
        }
    }
}

TEST_F(BufferWindowTest, GameArrowsAndVerdict) {
    auto* w = bufsol::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fph->caption(), "7");
    EXPECT_NEAR(leftTwipsOf(w->findph), 885 + 300 * 7, 15);
    EXPECT_EQ(w->acid->caption(), "0.5");
    EXPECT_TRUE(w->pairs[0]->isChecked());
    EXPECT_FALSE(w->Shape1->isVisible() || w->answph->isVisible());

    struct Case { int pair; int acid, base; int target; const char* shown; bool correct; };
    const Case cases[] = {
        {1, 5, 5, 47, "4.7", true},     // -log10 1.8e-5 = 4.7447
        {1, 5, 5, 46, "4.7", false},
        {3, 5, 5, 122, "12.2", true},   // x^2 + (0.5 + Kb) x - 0.5 Kb = 0, Kb = 1e-14 / 10^-12.32: 12.2864
        {3, 5, 5, 123, "12.2", false},  // the ratio form's pKa 12.32 is not the buffer's pH
        {0, 10, 1, 19, "1.9", true},    // phthalic acid's cubic (model test), pKa 2.94 and 5.43: 1.9868
        {0, 1, 10, 38, "3.8", true},    // 3.8269: hydrogen phthalate gives up H+ too
        {0, 1, 10, 39, "3.8", false},   // the ratio form's 3.94 is not the buffer's pH
        {3, 1, 10, 129, "12.9", true},  // x^2 + (0.1 + Kb) x - Kb = 0: 12.9833, not 13.32
        {3, 1, 10, 133, "12.9", false},
        {2, 1, 10, 82, "8.2", true},    // 7.2076 + 1 = 8.2076
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        QTest::mouseClick(w->pairs[c.pair], Qt::LeftButton);
        w->acidg->setValue(c.acid);
        w->baseg->setValue(c.base);
        w->find->setValue(c.target);
        QTest::mouseClick(w->calcph, Qt::LeftButton);
        EXPECT_EQ(w->Label5->caption(), QString::fromLatin1(c.shown));
        EXPECT_EQ(w->correct->caption(), c.correct ? "correct pH" : "");
        EXPECT_EQ(w->Shape1->isVisible(), c.correct);
        EXPECT_NEAR(leftTwipsOf(w->answph), 885 + 300 * QString::fromLatin1(c.shown).toDouble(), 15);
    }
    // A new target moves only the red arrow; the draws repeat from the unseeded start.
    resetRandom(Random::kStartSeed);
    QTest::mouseClick(w->getph, Qt::LeftButton);
    const int first = w->find->value();
    resetRandom(Random::kStartSeed);
    w->find->setValue(0);
    QTest::mouseClick(w->getph, Qt::LeftButton);
    EXPECT_EQ(w->find->value(), first);
    EXPECT_NEAR(leftTwipsOf(w->findph), 885 + 300 * first / 10.0, 15);
    EXPECT_TRUE(w->answph->isVisible());

    w->tools.mnuExit->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(bufsol::existing(), nullptr);
}

} // namespace
