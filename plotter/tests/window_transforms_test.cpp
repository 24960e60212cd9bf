// The x and y transforms through the menus, their answers and messages, driven headless.
#include "plotter/tests/quindofixture.h"
#include <QAction>
#include <gtest/gtest.h>

using namespace quindo;
using quindo::test::Quindo;

// ---------------------------------------------------------------- transforms

TEST_F(Quindo, AddAndMultiplyThroughTheMenus) {
    setPoints({{"1", "2.50"}, {"2", "4"}});
    inputs = {"0.1"};
    w->xadd->trigger();
    EXPECT_EQ(prompts.back(), "Number to add | Add a constant to x-values");
    EXPECT_EQ(w->cellText(0, 1), "1.1");
    EXPECT_EQ(w->cellText(0, 2), "2.5");   // every point text is rewritten
    inputs = {"3"};
    w->ymult->trigger();
    EXPECT_EQ(prompts.back(), "Number to multiply | Multiply y-values by a constant");
    EXPECT_EQ(w->cellText(1, 2), "12");
    EXPECT_TRUE(msgs.empty());   // no reminder for these
}

TEST_F(Quindo, AnswersThatAreNoNumberChangeNothing) {
    setPoints({{"1", "2.50"}, {"2", "4"}});
    // Cancel and an empty answer do nothing and say nothing; a text that is no number is
    // quoted back short (at most 60 characters and its length), each time it is given.
    const QString pasted = QString(10000, 'w');
    struct Case { QString answer; QString message; };
    const Case cases[] = {
        {QString(), QString()},   // Cancel
        {QString(""), QString()},
        {QString("  "), QString()},
        {QString("abc"), "\"abc\" is not a number."},
        {QString("-"), "\"-\" is not a number."},
        {pasted, "\"" + QString(57, 'w') + "...\" (10000 characters) is not a number."},
        {QString("x\x1b" "b\n"), "\"x\\x1bb\\n\" is not a number."},
    };
    for (const Case& c : cases) {
        inputs.clear();
        msgs.clear();
        if (!c.answer.isNull()) inputs = {c.answer, c.answer};
        w->ymult->trigger();
        w->yadd->trigger();
        EXPECT_EQ(w->cellText(0, 2), "2.50") << c.answer.left(10).toStdString();
        EXPECT_EQ(w->cellText(1, 2), "4");
        if (c.message.isNull()) {
            EXPECT_TRUE(msgs.empty()) << c.answer.left(10).toStdString();
            continue;
        }
        ASSERT_EQ(msgs.size(), 2u) << c.message.toStdString();
        for (const zv::ShownMessage& m : msgs) EXPECT_EQ(m.text, c.message);
    }
    msgs.clear();
    inputs = {"x2"};
    w->xpower->trigger();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].title, "Raise x-values to a power");
    EXPECT_EQ(msgs[1].text, "Check axis labels");
    EXPECT_EQ(w->cellText(0, 1), "1");
}

TEST_F(Quindo, RefusedTransformsShowTheirMessageThenTheReminder) {
    setPoints({{"1", "1"}, {"2", "2"}, {"3", "0"}, {"4", "-1"}});
    w->ynlog->trigger();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].text, "No can do-- zero");
    EXPECT_EQ(msgs[0].title, "Log??");
    EXPECT_EQ(msgs[1].text, "Check axis labels");
    EXPECT_EQ(msgs[1].title, "QUINDO");
    EXPECT_EQ(w->cellText(2, 2), "0");

    setPoints({{"4", "1"}, {"-8", "2"}, {"3", "0"}, {"4", "-1"}});
    msgs.clear();
    inputs = {"0.5"};
    w->xpower->trigger();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].text, "Unable to Complete- Complex Results!");
    EXPECT_EQ(w->cellText(0, 1), "4");
    EXPECT_EQ(w->cellText(1, 1), "-8");
}

TEST_F(Quindo, SortSwitchAndDerivative) {
    setPoints({{"3", "9"}, {"0", "0"}, {"2", "4"}, {"1", "1"}});
    w->xsort->trigger();
    EXPECT_EQ(w->cellText(0, 1), "0");
    EXPECT_EQ(w->cellText(3, 2), "9");
    EXPECT_TRUE(msgs.empty());
    w->derv->trigger();
    EXPECT_EQ(w->data.pointCount, 3);
    EXPECT_EQ(w->cellText(0, 1), "0.5");
    EXPECT_EQ(w->cellText(2, 2), "5");
    EXPECT_TRUE(w->cellText(3, 1).isEmpty());
    EXPECT_EQ(msgs.back().text, "Check axis labels");
    w->switchxy->trigger();
    EXPECT_EQ(w->cellText(0, 1), "1");
    EXPECT_EQ(w->cellText(0, 2), "0.5");

    answer = zv::MessageAnswer::No;   // each New throws the points away unsaved
    w->newfile_Click();
    setPoints({{"4", "1"}});
    w->derv->trigger();
    EXPECT_TRUE(w->cellText(0, 1).isEmpty());
    EXPECT_EQ(w->data.pointCount, 0);
    w->newfile_Click();
    msgs.clear();
    w->derv->trigger();   // no points: nothing to do
    EXPECT_TRUE(msgs.empty());
    setPoints({{"1", "1"}, {"1", "2"}});
    w->derv->trigger();
    ASSERT_FALSE(msgs.empty());
    EXPECT_EQ(msgs.back().text, "Data cannot be differentiated!");
}

TEST_F(Quindo, AeqAoPanel) {
    setPoints({{"1", "0"}, {"2", "0.5"}});
    w->ypluvexfit1->trigger();
    EXPECT_TRUE(w->fitin->isVisible());
    w->cancelme->click();
    EXPECT_FALSE(w->fitin->isVisible());
    EXPECT_TRUE(msgs.empty());
    w->ypluvexfit1->trigger();
    w->Text2->setText("0");
    w->Text3->setText("1");
    w->ok->click();
    EXPECT_FALSE(w->fitin->isVisible());
    EXPECT_EQ(w->cellText(1, 2), "-0.6931472");
    EXPECT_EQ(w->cellText(0, 2), "0");
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "Check axis labels");
    w->ypluvexfit1->trigger();
    w->Text2->setText("0");
    w->Text3->setText("0");
    msgs.clear();
    w->ok->click();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].text, "constants not obtained");
}
