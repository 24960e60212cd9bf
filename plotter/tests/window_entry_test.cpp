// The data window's grid and cell editor: typing, moving, clicking, and the edit commands
// (Delete Point, Insert Point, New), driven headless.
#include "plotter/tests/quindofixture.h"
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

using namespace quindo;
using quindo::test::Quindo;

// ---------------------------------------------------------------- data entry

TEST_F(Quindo, StartsWithTheEditorOnTheFirstXCell) {
    // The editor box starts over row 0, column 1 (column 0 holds the row numbers), 535 twips from
    // the left and 482 from the top, and the later tests measure every move from these two
    // numbers. Show Plot stays disabled while the top row holds no point. The grid numbers its 200
    // rows from 1, so row index 199 shows "200".
    EXPECT_EQ(w->windowTitle(), "Quindo");
    EXPECT_EQ(w->currentRow(), 0);
    EXPECT_EQ(w->currentCol(), 1);
    EXPECT_DOUBLE_EQ(w->editorLeftTwips(), 535);
    EXPECT_DOUBLE_EQ(w->editorTopTwips(), 482);
    EXPECT_FALSE(w->chkplot->isEnabled());
    EXPECT_TRUE(w->chkauto->isChecked());
    EXPECT_FALSE(w->picaxisinfo->isVisible());
    EXPECT_TRUE(w->circles->isChecked());
    EXPECT_EQ(w->gridModel->index(199, 0).data().toString(), "200");
    EXPECT_EQ(w->data.pointCount, 0);
}

TEST_F(Quindo, TypingAndEnterStoresTheTextAndMovesDown) {
    // Each row is 301 twips high, so one Enter moves the editor from 482 to 783 twips. The editor
    // is emptied for the new cell, and nothing is drawn until a command asks for it.
    type("12");
    key(Qt::Key_Return);
    EXPECT_EQ(w->cellText(0, 1), "12");
    EXPECT_EQ(w->currentRow(), 1);
    EXPECT_EQ(w->currentCol(), 1);
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_DOUBLE_EQ(w->editorTopTwips(), 482 + 301);
    EXPECT_EQ(graph(), nullptr);   // nothing is drawn until asked
}

TEST_F(Quindo, BadKeysNeverReachTheCell) {
    struct Case { const char* keys; const char* cell; };
    // Each case is traced through the key filter. A minus survives at the start and after E. In
    // "1a.b.2,3" the letters, the second dot and the comma are dropped, leaving "1.23". A minus
    // after a digit is dropped. In "xyz e7e" x, y, z and the space are dropped, the first e is
    // kept and the second is refused.
    const Case cases[] = {{"-1.5E-3", "-1.5E-3"}, {"1a.b.2,3", "1.23"}, {"5-", "5"}, {"xyz e7e", "e7"}};
    int row = 0;
    for (const Case& c : cases) {
        type(QString::fromLatin1(c.keys));
        key(Qt::Key_Return);
        EXPECT_EQ(w->cellText(row++, 1), c.cell) << c.keys;
    }
    // Ctrl+V types a control character, which the filter refuses like any other
    QGuiApplication::clipboard()->setText("9");
    // The clipboard holds a valid digit, so an editor that stays empty shows that the key filter
    // refused the keystroke, not that the pasted content was bad.
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(w->Text1->text().isEmpty());
}

TEST_F(Quindo, ShiftEnterMovesBetweenTheColumnsOfARow) {
    // Column 2 sits at 2035 twips, 1500 to the right of column 1. A second Shift+Enter wraps back
    // to column 1 of the same row rather than going down, and it shows the stored "1" selected.
    type("1");
    key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(w->currentRow(), 0);
    EXPECT_EQ(w->currentCol(), 2);
    EXPECT_DOUBLE_EQ(w->editorLeftTwips(), 2035);
    type("2");
    key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(w->currentCol(), 1);
    EXPECT_DOUBLE_EQ(w->editorLeftTwips(), 535);
    EXPECT_EQ(w->Text1->text(), "1");
    EXPECT_EQ(w->Text1->selectedText(), "1");   // the text is selected for overtyping
    EXPECT_TRUE(w->chkplot->isEnabled());       // the top row holds a point now
}

TEST_F(Quindo, ArrowKeysMoveAndTheGridScrollsAtTheLastVisibleRow) {
    // Rows 0 to 15 fit in view, so fifteen Downs only move the editor, 301 twips each, to 482 +
    // 4515. The sixteenth Down scrolls the grid one row instead and leaves the editor where it is.
    for (int i = 0; i < 15; ++i) key(Qt::Key_Down);
    EXPECT_EQ(w->currentRow(), 15);
    EXPECT_EQ(w->topRow(), 0);
    EXPECT_DOUBLE_EQ(w->editorTopTwips(), 482 + 301 * 15);
    key(Qt::Key_Down);
    EXPECT_EQ(w->currentRow(), 16);
    EXPECT_EQ(w->topRow(), 1);
    EXPECT_DOUBLE_EQ(w->editorTopTwips(), 482 + 301 * 15);   // the editor keeps its place
    EXPECT_EQ(w->Gscroll->value(), 0);                      // keyboard scrolling leaves the bar
    EXPECT_EQ(w->Grid1->rowAt(2), 1);                       // the grid shows row 2 at its top
    EXPECT_TRUE(editorOverCurrentCell());
    key(Qt::Key_Up);
    EXPECT_EQ(w->currentRow(), 15);
    // At the last row (199, with top row 184 so that it is in view) Down stays put. At row 0, Up
    // stays put and keeps column 2. Neither edge wraps.
    w->setCurrentCell(199, 1);
    w->setTopRow(184);
    key(Qt::Key_Down);
    EXPECT_EQ(w->currentRow(), 199);
    w->setCurrentCell(0, 2);
    w->setTopRow(0);
    key(Qt::Key_Up);
    EXPECT_EQ(w->currentRow(), 0);
    EXPECT_EQ(w->currentCol(), 2);
}

TEST_F(Quindo, ScrollingHidesTheEditorAndBringsItBackOverItsCell) {
    key(Qt::Key_Down);
    key(Qt::Key_Down);   // row 2
    // Row 2 leaves the view once the top row becomes 5, so the editor hides. With top row 1, row 2
    // is second in view, so the editor sits one row, 301 twips, below 482.
    w->Gscroll->setValue(5);
    EXPECT_EQ(w->topRow(), 5);
    EXPECT_FALSE(w->Text1->isVisible());
    w->Gscroll->setValue(0);
    EXPECT_TRUE(w->Text1->isVisible());
    EXPECT_DOUBLE_EQ(w->editorTopTwips(), 482 + 301 * 2);
    EXPECT_TRUE(editorOverCurrentCell());
    w->Gscroll->setValue(1);   // still in view: the editor stays over row 2
    EXPECT_TRUE(w->Text1->isVisible());
    EXPECT_DOUBLE_EQ(w->editorTopTwips(), 482 + 301 * 1);
    EXPECT_TRUE(editorOverCurrentCell());
}

TEST_F(Quindo, AxisBoxesFilterKeysAndLabelBoxesSwallowEnter) {
    // Unticking Auto Axes makes the axis boxes usable. They keep only number keys, so "1a.5.x"
    // becomes "1.5". The focus call on box 1 starts its entry afresh before "-2e-1" is typed.
    // Enter in a label box adds nothing, and labels keep any text.
    w->chkauto->setValue(0);
    QTest::keyClicks(w->txtplotinfo[0], "1a.5.x");
    EXPECT_EQ(w->txtplotinfo[0]->text(), "1.5");
    w->txtplotinfo_GotFocus(1);   // the student clicks into the next box
    QTest::keyClicks(w->txtplotinfo[1], "-2e-1");
    EXPECT_EQ(w->txtplotinfo[1]->text(), "-2e-1");
    w->txtplotlabels[0]->setText("mass");
    QTest::keyClick(w->txtplotlabels[0], Qt::Key_Return);
    QTest::keyClicks(w->txtplotlabels[0], " (g), dry");
    EXPECT_EQ(w->txtplotlabels[0]->text(), "mass (g), dry");   // labels take any text
}

TEST_F(Quindo, ClickingACellPlacesTheEditorThere) {
    // Row 1, column 2 holds "4", so the click puts the editor there with that text, at 2035 twips
    // left and 482 + 301 top.
    setPoints({{"1", "2"}, {"3", "4"}});
    const QRect r = w->Grid1->visualRect(w->gridModel->index(1, 2));
    QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(w->currentRow(), 1);
    EXPECT_EQ(w->currentCol(), 2);
    EXPECT_DOUBLE_EQ(w->editorLeftTwips(), 2035);
    EXPECT_DOUBLE_EQ(w->editorTopTwips(), 482 + 301);
    EXPECT_EQ(w->Text1->text(), "4");
    EXPECT_TRUE(editorOverCurrentCell());
    // the row-number column never becomes the current cell
    const QRect n = w->Grid1->visualRect(w->gridModel->index(3, 0));
    QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, Qt::NoModifier, n.center());
    EXPECT_NE(w->currentCol(), 0);
}

// ---------------------------------------------------------------- edit commands

TEST_F(Quindo, DeletePointAsksThenMovesTheRowsUp) {
    // Ten points, k in column 1 and "k.0" in column 2, so row 5 holds 6 and row 8 holds "9.0".
    std::vector<std::pair<QString, QString>> pts;
    for (int k = 1; k <= 10; ++k) pts.push_back({QString::number(k), QString::number(k) + ".0"});
    setPoints(pts);
    w->setCurrentCell(5, 1);
    // Cancel at the question leaves the grid untouched. Ok then removes row 5: 7 moves up into it,
    // 10.0 lands in row 8 as "10", row 9 empties and the count drops to 9.
    answer = zv::MessageAnswer::Cancel;
    w->mnudelpnt_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "Delete point?");
    EXPECT_EQ(msgs[0].title, "QUINDO");
    EXPECT_EQ(msgs[0].buttons, zv::MessageButtons::OkCancel);
    EXPECT_EQ(w->cellText(5, 1), "6");
    answer = zv::MessageAnswer::Ok;
    w->mnudelpnt_Click();
    EXPECT_EQ(w->data.pointCount, 9);
    EXPECT_EQ(w->cellText(5, 1), "7");
    EXPECT_EQ(w->cellText(8, 2), "10");   // rewritten as a plain number text
    EXPECT_TRUE(w->cellText(9, 1).isEmpty());
    EXPECT_EQ(w->Text1->text(), "7");
}

TEST_F(Quindo, DeleteReadsTheGridFirstAndDeletesOnlyTheChosenPoint) {
    // Points typed but never read by a command: the count is stale (0).
    typePoints({{"1", "2"}});
    // Row 2 is written directly, past the empty row 1 and past the stale count. Deleting row 0
    // shifts every row below up by one: the empty row 1 goes to row 0 and row 2 goes to row 1. The
    // top row ends up empty, so Show Plot turns off.
    w->setCellText(2, 1, "5");
    w->setCellText(2, 2, "6");
    w->setCurrentCell(0, 1);
    w->mnudelpnt_Click();
    EXPECT_EQ(w->cellText(1, 1), "5");   // the row below the gap moved up, nothing else went
    EXPECT_EQ(w->cellText(1, 2), "6");
    EXPECT_TRUE(w->cellText(0, 1).isEmpty());
    EXPECT_FALSE(w->chkplot->isEnabled());   // no point left
}

TEST_F(Quindo, DeletingTheOnlyPointEmptiesTheGrid) {
    typePoints({{"1", "2"}});
    // With the graph shown, losing the last point also unchecks Show Plot and hides the graph.
    showPlot();
    w->setCurrentCell(0, 1);
    w->mnudelpnt_Click();
    EXPECT_TRUE(w->cellText(0, 1).isEmpty());
    EXPECT_TRUE(w->cellText(0, 2).isEmpty());
    EXPECT_EQ(w->data.pointCount, 0);
    EXPECT_FALSE(w->chkplot->isEnabled());
    EXPECT_FALSE(w->chkplot->isChecked());
    EXPECT_FALSE(graph()->isVisible());
}

TEST_F(Quindo, InsertPointOpensARowAndIsRefusedOnAFullGrid) {
    // Insert at row 1 opens an empty row there, pushing 2 into row 2 and 30 into row 3. It moves
    // the editor to column 1 even though column 2 was current.
    setPoints({{"1", "10"}, {"2", "20"}, {"3", "30"}});
    w->setCurrentCell(1, 2);
    w->mnuinspnt_Click();
    EXPECT_EQ(msgs.back().text, "Insert point?");
    EXPECT_TRUE(w->cellText(1, 1).isEmpty());
    EXPECT_EQ(w->cellText(2, 1), "2");
    EXPECT_EQ(w->cellText(3, 2), "30");
    EXPECT_EQ(w->currentCol(), 1);
    EXPECT_DOUBLE_EQ(w->editorLeftTwips(), 535);

    std::vector<std::pair<QString, QString>> full;
    // Two hundred points fill every row, so Insert is refused with a single message naming the
    // limit and no row moves: row 10 still holds 10 and row 199 still holds 199.
    for (int k = 0; k < 200; ++k) full.push_back({QString::number(k), "1"});
    setPoints(full);
    msgs.clear();
    w->setCurrentCell(10, 1);
    w->mnuinspnt_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("200"));
    EXPECT_EQ(w->cellText(10, 1), "10");
    EXPECT_EQ(w->cellText(199, 1), "199");
}

TEST_F(Quindo, NewClearsPointsBoxesAndLabels) {
    // Everything New clears is set first, and the grid is scrolled to 40, so each check below
    // shows a real change. Answering No declines saving before the wipe.
    setPoints({{"1", "2"}, {"3", "4"}});
    manualAxes({"0", "5", "0", "5", "1", "1"});
    w->txtplotlabels[2]->setText("title");
    showPlot();
    w->Gscroll->setValue(40);
    answer = zv::MessageAnswer::No;   // not saved first
    w->newfile_Click();
    EXPECT_TRUE(w->cellText(0, 1).isEmpty());
    EXPECT_TRUE(w->cellText(1, 2).isEmpty());
    for (auto* e : w->txtplotinfo) EXPECT_TRUE(e->text().isEmpty());
    EXPECT_TRUE(w->txtplotlabels[2]->text().isEmpty());
    EXPECT_FALSE(w->chkplot->isEnabled());
    EXPECT_FALSE(graph()->isVisible());
    EXPECT_EQ(w->topRow(), 0);
    EXPECT_DOUBLE_EQ(w->editorTopTwips(), 482);
}
