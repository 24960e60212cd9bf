// The data window, the graph window and the small windows, driven headless.
#include "core/datapaths.h"
#include "plotter/plotinstructions.h"
#include "platform/messages.h"
#include "plotter/plotform.h"
#include "platform/scrollbar.h"
#include "plotter/xyin.h"
#include "plotter/model/tests/filebytes.h"
#include "platform/axisnumbers.h"
#include "platform/windowcheck.h"
#include "testing/painted.h"
#include "core/tests/faultyfiles.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPdfWriter>
#include <QScreen>
#include <QStringEncoder>
#include <QScrollBar>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>
#include <QPrinterInfo>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace quindo;
using quindo::test::readAll;
using quindo::test::writeAll;

namespace {

// Something is drawn at a graph point: a dark pixel there or right beside it.
bool dark(zv::PictureBox* p, double x, double y) {
    const QPointF a = p->toPixel(x, y);
    const QImage& img = p->image();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int px = int(a.x()) + dx, py = int(a.y()) + dy;
            if (px >= 0 && py >= 0 && px < img.width() && py < img.height() && QColor(img.pixel(px, py)).lightness() < 128)
                return true;
        }
    return false;
}

class Quindo : public ::testing::Test {
protected:
    void SetUp() override {
        zv::setMessageHook([this](const zv::ShownMessage& r) {
            msgs.push_back(r);
            if (answers.empty()) return answer;
            const zv::MessageAnswer a = answers.front();
            answers.pop_front();
            return a;
        });
        zv::setAskTextHook([this](const QString& prompt, const QString& title, QString& ans) {
            prompts.push_back(prompt + " | " + title);
            if (inputs.empty()) {
                ans.clear();
                return false;
            }
            ans = inputs.front();
            inputs.pop_front();
            return true;
        });
        xyin::fileDialogHook = [this](bool save, const QString&) { return save ? savePath : openPath; };
        xyin::printerAvailableHook = [] { return false; };
        zv::setQuitHandler([this] { ++quits; });
        w = Main();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        // Whatever the test typed is thrown away without a save.
        answer = zv::MessageAnswer::No;
        if (xyin* x = xyin::existing()) x->unload();
        EXPECT_EQ(xyin::existing(), nullptr) << "the data window stayed open";
        plotform::unloadIfLoaded();
        Instructions::unloadIfLoaded();
        aboutplot::unloadIfLoaded();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zv::setMessageHook([](const zv::ShownMessage&) { return zv::MessageAnswer::Ok; });
        zv::setAskTextHook(nullptr);
        zv::setQuitHandler([] {});
        xyin::fileDialogHook = nullptr;
        xyin::printerAvailableHook = nullptr;
    }

    void type(const QString& s) { QTest::keyClicks(w->Text1, s); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w->Text1, k, m); }
    // Types points through the editor: x, Shift+Enter, y, Shift+Enter, Enter.
    void typePoints(const std::vector<std::pair<QString, QString>>& pts) {
        for (const auto& [x, y] : pts) {
            type(x);
            key(Qt::Key_Return, Qt::ShiftModifier);
            type(y);
            key(Qt::Key_Return, Qt::ShiftModifier);
            key(Qt::Key_Return);
        }
    }
    // A click on a grid cell, as the student moves the editor there with the mouse.
    void clickCell(int row, int col) {
        const QRect r = w->Grid1->visualRect(w->gridModel->index(row, col));
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // A paste by the keys: Shift+Insert from the clipboard.
    void pasteByKeys(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_Insert, Qt::ShiftModifier);
    }
    // A paste by the mouse's middle button from the selection, as Qt delivers it: no key
    // is pressed or released. A platform without a selection (offscreen has none) gets the
    // very insertion that the editor makes on the middle button's release.
    void pasteByMouse(const QString& text) {
        QClipboard* c = QGuiApplication::clipboard();
        if (c->supportsSelection()) {
            c->setText(text, QClipboard::Selection);
            QTest::mouseClick(w->Text1, Qt::MiddleButton);
        } else {
            w->Text1->deselect();
            w->Text1->insert(text);
        }
    }
    void setPoints(const std::vector<std::pair<QString, QString>>& pts) {
        for (size_t r = 0; r < pts.size(); ++r) {
            w->setCellText(int(r), 1, pts[r].first);
            w->setCellText(int(r), 2, pts[r].second);
        }
    }
    void manualAxes(const QStringList& boxes) {
        w->chkauto->setValue(0);
        for (int i = 0; i < 6; ++i) w->txtplotinfo[i]->setText(boxes.value(i));
    }
    void showPlot() {
        w->chkplot->setEnabled(true);
        w->chkplot->setValue(1);
    }
    // The editor's centre lies inside the grid cell it edits, as the student sees them.
    bool editorOverCurrentCell() const {
        QRect cell = w->Grid1->visualRect(w->gridModel->index(w->currentRow(), w->currentCol()));
        cell.moveTopLeft(w->Grid1->viewport()->mapTo(w->client(), cell.topLeft()));
        return w->Text1->isVisible() && cell.contains(w->Text1->geometry().center());
    }
    QStringList texts() const {
        QStringList t;
        for (const auto& m : msgs) t << m.text;
        return t;
    }
    plotform* graph() const { return plotform::existing(); }

    xyin* w = nullptr;
    std::vector<zv::ShownMessage> msgs;
    zv::MessageAnswer answer = zv::MessageAnswer::Ok;
    std::deque<zv::MessageAnswer> answers;   // answers to the next boxes, one each, before `answer`
    std::deque<QString> inputs;
    QStringList prompts;
    QString openPath, savePath;
    int quits = 0;
};

} // namespace

// ---------------------------------------------------------------- data entry

TEST_F(Quindo, StartsWithTheEditorOnTheFirstXCell) {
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
    const Case cases[] = {{"-1.5E-3", "-1.5E-3"}, {"1a.b.2,3", "1.23"}, {"5-", "5"}, {"xyz e7e", "e7"}};
    int row = 0;
    for (const Case& c : cases) {
        type(QString::fromLatin1(c.keys));
        key(Qt::Key_Return);
        EXPECT_EQ(w->cellText(row++, 1), c.cell) << c.keys;
    }
    // Ctrl+V types a control character, which the filter refuses like any other
    QGuiApplication::clipboard()->setText("9");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(w->Text1->text().isEmpty());
}

TEST_F(Quindo, ShiftEnterMovesBetweenTheColumnsOfARow) {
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
    std::vector<std::pair<QString, QString>> pts;
    for (int k = 1; k <= 10; ++k) pts.push_back({QString::number(k), QString::number(k) + ".0"});
    setPoints(pts);
    w->setCurrentCell(5, 1);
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

// ---------------------------------------------------------------- graph

TEST_F(Quindo, PlotDrawsFrameMarkersTicksAndGrid) {
    setPoints({{"2", "2"}, {"5", "5"}, {"10", "7"}, {"11", "5"}});
    manualAxes({"0", "10", "0", "10", "2", "2"});
    w->txtplotlabels[2]->setText("My plot");
    showPlot();
    plotform* g = graph();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(w->plotShown);
    EXPECT_EQ(g->windowTitle(), "My plot");
    EXPECT_EQ(w->xfholder->caption(), "400");
    EXPECT_EQ(w->yfholder->caption(), "400");
    zv::PictureBox* p = g->pic;
    EXPECT_TRUE(dark(p, 900, 2500));      // frame
    EXPECT_TRUE(dark(p, 4900, 2500));
    EXPECT_TRUE(dark(p, 2900, 2900));     // marker of (5, 5)
    EXPECT_FALSE(dark(p, 2100, 3300));    // empty plot area
    EXPECT_TRUE(dark(p, 1700, 920));      // tick mark at x = 2
    EXPECT_FALSE(dark(p, 1700, 2500));    // no grid lines yet
    w->mnugrid->trigger();
    EXPECT_TRUE(dark(p, 1700, 2500));
    // Connect Points: (2,2)-(5,5) is drawn, nothing towards the point outside the range
    w->mnugrid->trigger();
    EXPECT_FALSE(dark(p, 2300, 2300));
    w->lpoints->trigger();
    EXPECT_TRUE(dark(p, 2300, 2300));
    EXPECT_FALSE(dark(p, 900 + 10.5 * 400, 900 + 6 * 400));
}

TEST_F(Quindo, MarkerShapesAreExclusive) {
    setPoints({{"1", "1"}, {"2", "2"}});
    showPlot();
    w->box->trigger();
    EXPECT_EQ(w->markerShape, "box");
    EXPECT_TRUE(w->box->isChecked());
    EXPECT_FALSE(w->circles->isChecked());
    w->pointer->trigger();
    EXPECT_EQ(w->markerShape, "points");
    EXPECT_FALSE(w->box->isChecked());
}

TEST_F(Quindo, LimitErrorsUncheckShowPlot) {
    struct Case { QStringList boxes; const char* message; };
    const Case cases[] = {{{"", "10", "0", "10", "1", "1"}, "You must enter plot limits!"},
                          {{"5", "5", "0", "10", "1", "1"}, "x-max has to be greater than x-min"},
                          {{"0", "10", "3", "1", "1", "1"}, "y-max has to be greater than y-min"},
                          {{"0", "1e999", "0", "1", "1", "1"}, "You must enter plot limits!"}};
    setPoints({{"1", "1"}, {"2", "2"}});
    for (const Case& c : cases) {
        manualAxes(c.boxes);
        msgs.clear();
        showPlot();
        ASSERT_EQ(msgs.size(), 1u) << c.message;
        EXPECT_EQ(msgs[0].text, c.message);
        EXPECT_EQ(msgs[0].title, "QUINDO");
        EXPECT_FALSE(w->chkplot->isChecked());
        if (graph()) {
            EXPECT_FALSE(graph()->isVisible());
        }
    }
}

TEST_F(Quindo, TooManyTicksGiveAMessageInsteadOfHanging) {
    setPoints({{"1", "1"}, {"2", "2"}});
    manualAxes({"0", "1000000", "0", "10", "0.001", "1"});
    showPlot();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("1000"));
    EXPECT_FALSE(w->chkplot->isChecked());
}

TEST_F(Quindo, LeastSquaresNeedsTwoDistinctX) {
    setPoints({{"3", "1"}});
    w->lsq->setChecked(true);
    showPlot();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "Need at least 2 points for least square option !");
    // Two points, one x: the message says what is missing.
    setPoints({{"3", "1"}, {"3", "2"}});
    msgs.clear();
    w->plot();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "Need at least 2 points with different x for least square option !");
    EXPECT_EQ(msgs[0].title, "QUINDO");
    // Axes of the student's own that leave out every point, or all but one: the range says so.
    setPoints({{"3", "1"}, {"4", "2"}, {"8", "3"}});
    manualAxes({"5", "10", "0", "5", "1", "1"});
    for (const QString xMax : {"10", "7"}) {
        w->txtplotinfo[0]->setText(xMax == "10" ? "5" : "3.5");
        w->txtplotinfo[1]->setText(xMax);
        msgs.clear();
        w->plot();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].text.toStdString(), "The x range from " + w->txtplotinfo[0]->text().toStdString() + " to " +
                                                  xMax.toStdString() +
                                                  " holds fewer than 2 points: need at least 2 for least square option !");
    }
    w->chkauto->setValue(1);
    // Distinct x near 1E+38 whose line leaves single precision (intercept about -1E+43):
    // the message names that cause, not the x.
    setPoints({{"1E+38", "0"}, {"1.00001E+38", "1E+38"}, {"", ""}});
    msgs.clear();
    w->plot();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text.toStdString(),
              "The slope or the intercept of the least squares line is too large to show (beyond 3.402823E+38).");
    // A second x makes the fit.
    setPoints({{"3", "1"}, {"3", "2"}, {"4", "3"}});
    msgs.clear();
    w->plot();
    EXPECT_TRUE(msgs.empty());
}

TEST_F(Quindo, LeastSquaresLineAndResult) {
    setPoints({{"1", "2"}, {"2", "4"}, {"3", "6"}});
    manualAxes({"0", "10", "0", "10", "2", "2"});
    w->lsq->setChecked(true);
    showPlot();
    EXPECT_TRUE(msgs.empty());
    EXPECT_FLOAT_EQ(w->fitSlope, 2);
    EXPECT_FLOAT_EQ(w->fitIntercept, 0);
    EXPECT_FLOAT_EQ(w->fitCorrelation, 1);
    zv::PictureBox* p = graph()->pic;
    EXPECT_TRUE(dark(p, 900 + 4 * 400, 900 + 8 * 400));   // on the line at x = 4
    EXPECT_FALSE(dark(p, 900 + 7 * 400, 4700));           // cut at the top: nothing at x = 7
    // The marker beside the result is drawn as the data's are: a filled dot, dark at its centre,
    // level with the middle of the result's capitals.
    w->circles->trigger();
    EXPECT_TRUE(dark(p, 900 + 1 * 400, 900 + 2 * 400));   // the data's dot at (1, 2)
    const auto& printed = p->printedTexts();
    const auto fit = std::find_if(printed.begin(), printed.end(), [](const auto& t) { return t.text.startsWith("Slope"); });
    ASSERT_NE(fit, printed.end());
    const QFontMetricsF fm(fit->font);
    EXPECT_TRUE(dark(p, 720, p->toUser(QPointF(0, fit->at.y() + fm.ascent() - fm.capHeight() / 2)).y()));
}

// The result of the fit stands whole under the graph: its ink, descenders too, ends
// kEdgeMargin pixels or more above the window's bottom and short of its right side, short
// numbers and numbers in exponent form alike (these narrowed to fit).
TEST_F(Quindo, FitResultStandsWholeInsideTheWindow) {
    const struct {
        const char* name;
        std::vector<std::pair<QString, QString>> points;
        QStringList axes;
    } cases[] = {
        {"short", {{"1", "2"}, {"2", "4"}, {"3", "7"}}, {"0", "10", "0", "10", "2", "2"}},
        {"exponents", {{"1", "-1.234567E+20"}, {"2", "-3.456789E+21"}, {"3", "-7.654321E+21"}}, {"0", "4", "-1E+22", "0", "1", "2E+21"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int r = 0; r < 10; ++r) w->setCellText(r, 1, {}), w->setCellText(r, 2, {});
        setPoints(c.points);
        manualAxes(c.axes);
        w->lsq->setChecked(true);
        showPlot();
        w->plot();
        ASSERT_TRUE(msgs.empty());
        plotform* g = graph();
        ASSERT_NE(g, nullptr);
        const auto& printed = g->pic->printedTexts();
        const auto fit = std::find_if(printed.begin(), printed.end(), [](const auto& t) { return t.text.startsWith("Slope"); });
        ASSERT_NE(fit, printed.end());
        const QImage shot = g->grab().toImage();
        const QPoint origin = g->pic->mapTo(g, g->pic->contentsRect().topLeft());
        const QFontMetricsF fm(fit->font);
        const QRect laid = QRectF(fit->at + QPointF(origin), QSizeF(fm.horizontalAdvance(fit->text), fm.height())).toAlignedRect();
        const QColor white(Qt::white);
        EXPECT_LE(laid.bottom(), shot.height() - 1 - zv::kEdgeMargin);
        // No ink under it within kEdgeMargin of the bottom, none past kEdgeMargin of the right.
        const QRect under(laid.left(), shot.height() - zv::kEdgeMargin, laid.width(), zv::kEdgeMargin);
        EXPECT_TRUE(zv::painted::inkedColumns(shot, under, white).empty());
        const std::vector<int> columns = zv::painted::inkedColumns(shot, laid, white);
        ASSERT_FALSE(columns.empty());
        EXPECT_LE(columns.back(), shot.width() - 1 - zv::kEdgeMargin) << fit->text.toStdString();
        // Whole: the descender of "Slope" is drawn, under the line the letters stand on.
        const int baseline = laid.top() + int(std::ceil(fm.ascent()));
        EXPECT_FALSE(zv::painted::inkedColumns(shot, QRect(laid.left(), baseline + 1, laid.width(), laid.bottom() - baseline), white).empty());
        w->chkplot->setValue(0);
    }
}

// What the student reads of the graph, measured on its painted pixels: the title and the
// x-axis label stand centred on the plot area; the fitted line is drawn in a blue of its
// own, two pixels wide, apart from the black of the grid.
TEST_F(Quindo, TitleCentredAndFittedLineApartFromTheGrid) {
    setPoints({{"0", ".03"}, {".2", ".21"}, {".4", ".43"}, {".6", ".61"}, {".8", ".82"}, {"1.0", "1.02"}});
    w->txtplotlabels[0]->setText("concentration (M)");
    w->txtplotlabels[1]->setText("absorbance");
    w->txtplotlabels[2]->setText("Beer's law");
    w->mnugrid->setChecked(true);
    w->lsq->setChecked(true);
    showPlot();
    ASSERT_TRUE(msgs.empty());
    zv::PictureBox* p = graph()->pic;
    const QImage img = p->image();
    const double plotCentre = (p->toPixel(900, 0).x() + p->toPixel(4900, 0).x()) / 2;
    const QColor white(Qt::white);
    for (const char* text : {"Beer's law", "concentration (M)"}) {
        const auto& printed = p->printedTexts();
        const auto it = std::find_if(printed.begin(), printed.end(), [&](const auto& t) { return t.text == text; });
        ASSERT_NE(it, printed.end()) << text;
        const QFontMetrics fm(it->font);
        const QRect band(0, int(it->at.y()), img.width(), fm.height());
        const std::vector<int> cols = zv::painted::inkedColumns(img, band, white);
        ASSERT_FALSE(cols.empty()) << text;
        EXPECT_NEAR((cols.front() + cols.back()) / 2.0, plotCentre, 2) << text;
    }

    // The fitted line: y = .994 x + .023 (mean x .5, mean y .52, Dxx .7, Dxy .696). Down the
    // column at x = .5 it is blue and two pixels wide, where the grid's lines are black.
    const QColor blue(0, 90, 200);
    EXPECT_GE(zv::painted::colourContrast(img, blue), 4.5);
    const int col = int(p->toPixel(900 + (0.5 + 0.1) * 4000 / 1.2, 0).x());   // x axis -0.1 .. 1.1
    int run = 0, longest = 0;
    for (int y = 0; y < img.height(); ++y) {
        run = QColor(img.pixel(col, y)) == blue ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(longest, 2);
    // The grid line at the tick x = 0 (axes -0.1 .. 1.1 and 0 .. 1.12), high above the fit
    // line there, is black and one pixel wide.
    const QPointF grid = p->toPixel(900 + 0.1 * 4000 / 1.2, 900 + 1.05 * 4000 / 1.12);
    int black = 0;
    for (int dx = -2; dx <= 2; ++dx) black += QColor(img.pixel(int(grid.x()) + dx, int(grid.y()))) == QColor(Qt::black);
    EXPECT_EQ(black, 1);

    // Slope .696/.7 = .9942857; intercept .52 - .4971429 = .02285714 (single precision's
    // seven digits, as the instructions explain); r = .696 / sqrt(.7 * .6924) = .99973.
    const auto& printed = p->printedTexts();
    const auto fit = std::find_if(printed.begin(), printed.end(), [](const auto& t) { return t.text.startsWith("Slope"); });
    ASSERT_NE(fit, printed.end());
    EXPECT_EQ(fit->text.toStdString(), "Slope =  .9942857   Intercept =  .02285714  Corr. Coef =  .9997");
}

TEST_F(Quindo, LabelPrecisionIsAskedOnlyWhereTicksAreDrawn) {
    setPoints({{"1", "1"}, {"2", "2"}});
    // Before any drawing, with Show Plot unchecked, both are asked.
    inputs = {"3", ""};
    w->labpre_Click();
    EXPECT_EQ(prompts, (QStringList{"Number of x-digits | Set x-tick precision", "Number of y-digits | Set y-tick precision"}));
    EXPECT_EQ(w->xLabelPrecision, 3);
    EXPECT_EQ(w->yLabelPrecision, -1);
    // Drawn with tick spacing 0 on y: y is refused.
    manualAxes({"0", "10", "0", "10", "2", "0"});
    showPlot();
    prompts.clear();
    msgs.clear();
    inputs = {"0"};
    w->labpre_Click();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].title, "Set x-tick precision");        // 0 digits is refused
    EXPECT_EQ(msgs[1].text, "can't set y-tick precision");
    EXPECT_EQ(w->xLabelPrecision, 3);
}

TEST_F(Quindo, AutoAxesAndTheDataExtremes) {
    setPoints({{"2", "-1"}, {"9", "4"}});
    showPlot();
    EXPECT_EQ(w->txtplotinfo[0]->text(), "0");
    EXPECT_EQ(w->txtplotinfo[1]->text(), "10");
    EXPECT_EQ(w->txtplotinfo[4]->text(), "1");
    EXPECT_EQ(w->xLabelPrecision, 2);   // settled by the drawing
    w->chkauto->setValue(0);
    EXPECT_TRUE(w->picaxisinfo->isVisible());
    EXPECT_EQ(w->lblxminval->caption(), "(2)");
    EXPECT_EQ(w->lblymaxval->caption(), "(4)");
    w->chkauto->setValue(1);
    EXPECT_FALSE(w->picaxisinfo->isVisible());
}

// The box of axis limits that unticking Auto Axes shows stands whole inside the data
// window's client area, and its border reads against the window on all four sides (a
// sunken panel's lower and right edges are white on the window's light grey, and are not
// seen). As the window opens, and opened again where the screen has 12 twips a pixel.
TEST_F(Quindo, TheAxisLimitsBoxStandsWholeInsideTheWindowWithItsBorderSeen) {
    for (const double twips : {15.0, 12.0}) {
        SCOPED_TRACE(testing::Message() << twips << " twips a pixel");
        w->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zv::setTwipsPerPixel(twips, twips);
        w = Main();
        zv::setTwipsPerPixel(15, 15);
        ASSERT_NE(w, nullptr);
        w->show();
        w->chkauto->setValue(0);
        ASSERT_TRUE(w->picaxisinfo->isVisible());
        const QRect box = zv::painted::areaIn(w->picaxisinfo, w->client());
        EXPECT_TRUE(w->client()->rect().contains(box))
            << box.bottom() << " in a client area " << w->client()->height() << " high";
        const QImage shot = w->client()->grab().toImage();
        const QColor ground = zv::painted::backgroundOf(shot);
        const struct { const char* side; QRect line; } sides[] = {
            {"top", QRect(box.left(), box.top(), box.width(), 1)},
            {"bottom", QRect(box.left(), box.bottom(), box.width(), 1)},
            {"left", QRect(box.left(), box.top(), 1, box.height())},
            {"right", QRect(box.right(), box.top(), 1, box.height())},
        };
        for (const auto& s : sides) {
            double least = 21;
            for (int y = s.line.top(); y <= s.line.bottom(); ++y)
                for (int x = s.line.left(); x <= s.line.right(); ++x)
                    least = std::min(least, zv::contrastRatio(QColor::fromRgb(shot.pixel(x, y)), ground));
            EXPECT_GE(least, zv::kGraphicContrast) << s.side;
        }
    }
}

TEST_F(Quindo, EmptyTitleGivesABlankCaption) {
    setPoints({{"1", "1"}, {"2", "2"}});
    showPlot();
    EXPECT_EQ(graph()->windowTitle(), " ");
}

TEST_F(Quindo, ShowPlotUncheckedDrawsNothing) {
    setPoints({{"1", "1"}, {"2", "2"}});
    showPlot();
    w->chkplot->setValue(0);
    EXPECT_FALSE(graph()->isVisible());
    const QImage before = graph()->pic->image();
    w->setCellText(0, 1, "50");
    w->xadd_Click();
    w->plot();
    EXPECT_EQ(graph()->pic->image(), before);
}

TEST_F(Quindo, DeactivationStoresTheEditorTextAndRedraws) {
    setPoints({{"1", "1"}, {"2", "2"}});
    showPlot();
    w->setCurrentCell(2, 1);
    w->Text1->setText("7");   // typed but no key release yet
    w->setCellText(2, 2, "3");
    w->Form_Deactivate();
    EXPECT_EQ(w->cellText(2, 1), "7");
    EXPECT_EQ(w->data.pointCount, 3);   // the drawing read the new point
}

// ---------------------------------------------------------------- graph window

TEST_F(Quindo, MouseReadoutAndDoubleClickLabels) {
    setPoints({{"1", "1"}, {"2", "2"}});
    manualAxes({"0", "10", "0", "5", "2", "1"});
    showPlot();
    plotform* g = graph();
    struct Case { double X, Y; const char* x; const char* y; };
    const Case cases[] = {{900, 900, "x: 0", "y: 0"}, {4900, 4900, "x: 10", "y: 5"}, {2900, 2900, "x: 5", "y: 2.5"},
                          {500, 900, "x:-1", "y: 0"}};
    for (const Case& c : cases) {
        g->Form_MouseMove(0, 0, c.X, c.Y);
        EXPECT_EQ(g->xcoor->caption(), c.x);
        EXPECT_EQ(g->ycoor->caption(), c.y);
    }
    // the readout takes x-min from its box at every move, with the scale of the drawing
    w->txtplotinfo[0]->setText("2");
    g->Form_MouseMove(0, 0, 900, 900);
    EXPECT_EQ(g->xcoor->caption(), "x: 2");

    const QImage before = g->pic->image();
    inputs = {};
    g->Form_DblClick();   // cancelled
    EXPECT_EQ(g->pic->image(), before);
    inputs = {"Peak"};
    g->Form_DblClick();
    EXPECT_EQ(prompts.back(), "Input Label | QUINDO");
    EXPECT_NE(g->pic->image(), before);
    w->txtplotinfo[0]->setText("0");
    w->plot();   // the next drawing clears it
    EXPECT_EQ(g->pic->image(), before);
}

// A double-click label, its clear patch included, stands inside the frame and its ticks,
// to the inner side of a click near an edge, and off every marker, curve and other label:
// of the graph's pixels, it changes only white ones.
TEST_F(Quindo, DoubleClickLabelsStayInsideTheFrameAndOffTheCurves) {
    setPoints({{"1", "1.2"}, {"2", "1.9"}, {"3", "3.1"}, {"4", "4.2"}, {"5", "4.8"}, {"6", "6.1"}, {"7", "7.2"},
               {"8", "7.9"}, {"9", "9.2"}, {"9.8", "9.9"}});
    manualAxes({"0", "10", "0", "10", "2", "2"});
    w->lsq->setChecked(true);
    w->lpoints->setChecked(true);
    showPlot();
    ASSERT_TRUE(msgs.empty());
    plotform* g = graph();
    zv::PictureBox* p = g->pic;
    const QRectF room = g->labelRoom;
    ASSERT_FALSE(room.isEmpty());
    // The room lies inside the frame's innermost line and the ticks drawn in from it.
    EXPECT_GT(room.left(), p->toPixel(950, 0).x());
    EXPECT_LT(room.right(), p->toPixel(4850, 0).x());
    EXPECT_GT(room.top(), p->toPixel(0, 4850).y());
    EXPECT_LT(room.bottom(), p->toPixel(0, 950).y());
    // Where each label stands: the patch from its printed text.
    const auto patchOf = [&](const QString& text) {
        const auto& printed = p->printedTexts();
        const auto it = std::find_if(printed.rbegin(), printed.rend(), [&](const auto& t) { return t.text == text; });
        EXPECT_NE(it, printed.rend()) << text.toStdString();
        if (it == printed.rend()) return QRectF();
        const QFontMetricsF fm(it->font);
        return QRectF(it->at, QSizeF(fm.horizontalAdvance(text), fm.height()));
    };
    const auto coversNothing = [](const QImage& before, const QImage& after) {
        int covered = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                covered += before.pixel(x, y) != after.pixel(x, y) && QColor(before.pixel(x, y)) != QColor(Qt::white);
        return covered;
    };
    struct Click { const char* where; double X, Y; };
    const Click clicks[] = {
        {"right side, on the fitted line's end", 4880, 4700}, {"left side", 920, 3000}, {"top", 2500, 4890},
        {"bottom", 3500, 910}, {"on the curve in the middle", 2900, 2900}, {"outside the frame, right", 5200, 2000},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.where);
        w->plot();   // a fresh drawing without labels
        const QImage before = p->image();
        g->lastX = c.X;
        g->lastY = c.Y;
        inputs = {"end point"};
        g->Form_DblClick();
        const QRectF patch = patchOf("end point");
        // (A millionth of a pixel for the way from pixels to graph units and back.)
        EXPECT_TRUE(room.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(patch)) << patch.left() << ", " << patch.top() << " " << patch.width() << " x "
                                          << patch.height();
        EXPECT_EQ(coversNothing(before, p->image()), 0);
        // Near the right side it ends left of the click, not past the frame.
        if (c.X > 4800) {
            EXPECT_LE(patch.right(), p->toPixel(c.X, 0).x() + 1);
        }
    }
    // A second label at the same place stands clear of the first.
    w->plot();
    g->lastX = g->lastY = 2000;
    inputs = {"first"};
    g->Form_DblClick();
    const QImage withFirst = p->image();
    inputs = {"second"};
    g->Form_DblClick();
    EXPECT_EQ(coversNothing(withFirst, p->image()), 0);
    EXPECT_FALSE(patchOf("first").intersects(patchOf("second")));
}

// A double-click label is written where the student asked: its text's top at the click
// raised by 140 graph units, where no ink stands there; and wherever it goes, its clear
// patch keeps a pixel of white round it, off the markers, the lines between the points and
// the fitted line two pixels wide (drawn with the points joined along it, and alone across
// points at the corners). Clicks go along the line, on it and a little above and below it,
// where the label must move, and far from it, where it need not.
TEST_F(Quindo, ADoubleClickLabelStandsAtTheRaisedClickWithAPixelClearRoundIt) {
    w->lsq->setChecked(true);
    // (x, y) of the data is graph point (900 + 400 x, 900 + 400 y).
    struct Drawing {
        const char* what;
        std::vector<std::pair<QString, QString>> points;
        bool joined;
        double (*lineY)(double X);   // the graph's y of the line at X
        QPointF open[2];             // clicks far from any ink
    };
    const Drawing drawings[] = {
        {"points along y = x, joined",
         {{"1", "1.2"}, {"2", "1.9"}, {"3", "3.1"}, {"4", "4.2"}, {"5", "4.8"}, {"6", "6.1"}, {"7", "7.2"},
          {"8", "7.9"}, {"9", "9.2"}, {"9.8", "9.9"}},
         true,
         [](double X) { return X; },
         {{1300, 4100}, {3700, 1700}}},
        {"the fitted line y = 5 alone", {{"1", "1"}, {"1", "9"}, {"9", "1"}, {"9", "9"}}, false,
         [](double) { return 2900.0; },
         {{2900, 4100}, {2100, 1700}}},
    };
    const QColor white(Qt::white);
    for (const Drawing& d : drawings) {
        SCOPED_TRACE(d.what);
        answer = zv::MessageAnswer::No;   // the points before are thrown away unsaved
        w->newfile_Click();
        msgs.clear();
        manualAxes({"0", "10", "0", "10", "2", "2"});
        setPoints(d.points);
        w->lpoints->setChecked(d.joined);
        showPlot();
        ASSERT_TRUE(msgs.empty());
        ASSERT_TRUE(w->lsq->isChecked());
        plotform* g = graph();
        zv::PictureBox* p = g->pic;
        struct Click { std::string where; double X, Y; bool open; };
        std::vector<Click> clicks;
        for (const QPointF& o : d.open) clicks.push_back({"far from the line", o.x(), o.y(), true});
        for (double X = 1100; X <= 4700; X += 400)
            for (double off = -240; off <= 120; off += 15)
                clicks.push_back({"at " + std::to_string(int(X)) + ", " + std::to_string(int(d.lineY(X) + off)), X,
                                  d.lineY(X) + off, false});
        for (const Click& c : clicks) {
            SCOPED_TRACE(c.where);
            w->plot();   // a fresh drawing without labels
            g->lastX = c.X;
            g->lastY = c.Y;
            inputs = {"label"};
            g->Form_DblClick();
            const auto& printed = p->printedTexts();
            const auto it = std::find_if(printed.rbegin(), printed.rend(), [](const auto& t) { return t.text == "label"; });
            ASSERT_NE(it, printed.rend());
            if (c.open) {
                const QPointF wanted = p->toPixel(c.X, c.Y + 140);
                EXPECT_NEAR(it->at.x(), wanted.x(), 1e-6);
                EXPECT_NEAR(it->at.y(), wanted.y(), 1e-6);
            }
            // The clear patch: the text's line and a pixel more right and down; the ring
            // just outside it is white.
            const QFontMetricsF fm(it->font);
            const QRect patch(QPoint(int(std::lround(it->at.x())), int(std::lround(it->at.y()))),
                              QSize(int(std::ceil(fm.horizontalAdvance("label"))) + 2, int(std::ceil(fm.height())) + 1));
            const QRect ring = patch.adjusted(-1, -1, 1, 1);
            const QImage& img = p->image();
            int inked = 0;
            for (int y = ring.top(); y <= ring.bottom(); ++y)
                for (int x = ring.left(); x <= ring.right(); ++x)
                    if (!patch.contains(x, y) && img.rect().contains(x, y)) inked += img.pixelColor(x, y) != white;
            EXPECT_EQ(inked, 0) << "patch at " << patch.x() << ", " << patch.y() << ", " << patch.width() << " x "
                                << patch.height();
        }
    }
}

// The coordinates under the mouse and the data's extremes beside the axis boxes belong to
// the data shown: a new drawing of other data (a typed change, a derivative, an Open)
// empties the one, and the other shows the new extremes, or its design text after New.
TEST_F(Quindo, ReadoutAndExtremesShowOnlyTheDataShown) {
    QTemporaryDir dir;
    setPoints({{"0", "0"}, {"1", "1"}, {"2", "4"}, {"3", "9"}});
    manualAxes({"0", "10", "0", "10", "2", "2"});   // Auto Axes off: the extremes are in sight
    showPlot();
    plotform* g = graph();
    const auto extremes = [&] {
        return QStringList{w->lblxminval->caption(), w->lblxmaxval->caption(), w->lblyminval->caption(),
                           w->lblymaxval->caption()};
    };
    const auto readout = [&] { return g->xcoor->caption() + g->ycoor->caption(); };
    EXPECT_EQ(extremes(), QStringList({"(0)", "(3)", "(0)", "(9)"}));
    g->Form_MouseMove(0, 0, 2900, 2900);
    EXPECT_EQ(readout(), "x: 5y: 5");
    w->plot();   // the same data drawn again: what was read off it still holds
    EXPECT_EQ(readout(), "x: 5y: 5");

    // Derivative: (0.5, 1), (1.5, 3), (2.5, 5).
    w->derv->trigger();
    EXPECT_TRUE(readout().isEmpty());
    EXPECT_EQ(extremes(), QStringList({"(0.5)", "(2.5)", "(1)", "(5)"}));

    // A typed change, drawn when the student turns to the graph.
    g->Form_MouseMove(0, 0, 2900, 2900);
    ASSERT_FALSE(readout().isEmpty());
    w->setCellText(2, 2, "8");
    w->Form_Deactivate();
    EXPECT_TRUE(readout().isEmpty());
    EXPECT_EQ(extremes(), QStringList({"(0.5)", "(2.5)", "(1)", "(8)"}));

    // An Open, drawn at once.
    g->Form_MouseMove(0, 0, 2900, 2900);
    ASSERT_FALSE(readout().isEmpty());
    savePath = dir.filePath("kept.dat");
    w->mnusave_Click();
    openPath = dir.filePath("other.dat");
    ASSERT_TRUE(writeAll(openPath, "DATA\r\n 2 \r\n-4\r\n20\r\n6\r\n-30\r\n0\r\n10\r\n-40\r\n40\r\n2\r\n10\r\n"
                                   "\r\n\r\n\r\n"));
    w->mnuload_Click();
    ASSERT_TRUE(graph()->isVisible());
    EXPECT_TRUE(readout().isEmpty());
    EXPECT_EQ(extremes(), QStringList({"(-4)", "(6)", "(-30)", "(20)"}));

    // New: no data, so no extremes and nothing read off a graph; the graph hides, and when
    // data typed anew is drawn, it opens without the old coordinates.
    g->Form_MouseMove(0, 0, 2900, 2900);
    ASSERT_FALSE(readout().isEmpty());
    answer = zv::MessageAnswer::No;
    w->newfile_Click();
    EXPECT_TRUE(readout().isEmpty());
    EXPECT_EQ(extremes(), QStringList({"(x-min)", "(x-max)", "(y-min)", "(y-max)"}));
    // An Open with Show Plot unchecked shows the file's extremes too.
    openPath = dir.filePath("kept.dat");
    w->mnuload_Click();
    EXPECT_FALSE(w->chkplot->isChecked());
    EXPECT_EQ(extremes(), QStringList({"(0.5)", "(2.5)", "(1)", "(8)"}));
}

// A graph window opens where the data window's menu bar and grid stay in reach, on the
// screen (here the test platform's, 800 by 800; placement.h's test takes others), wherever
// the data window stands: at the top left as it opens, low on the screen (where the place
// that covers least of the data window would lie over its menu bar), at the right and at
// the bottom right.
TEST_F(Quindo, TheGraphWindowLeavesTheMenuBarAndTheGridInReach) {
    setPoints({{"1", "1"}, {"2", "2"}});
    const QRect screen = w->screen()->availableGeometry();
    const QSize data = w->frameGeometry().size();
    const QPoint places[] = {{screen.left(), screen.top()},
                             {screen.left(), screen.top() + 240},
                             {screen.right() + 1 - data.width(), screen.top()},
                             {screen.right() + 1 - data.width(), screen.bottom() + 1 - data.height()}};
    for (const QPoint& dataAt : places) {
        SCOPED_TRACE(testing::Message() << "data window at " << dataAt.x() << ", " << dataAt.y());
        // The graph window is placed as it opens.
        w->chkplot->setValue(0);
        plotform::unloadIfLoaded();
        w->move(dataAt);
        ASSERT_EQ(w->frameGeometry().topLeft(), dataAt);
        showPlot();
        ASSERT_NE(graph(), nullptr);
        const QRect graphAt = graph()->frameGeometry();
        EXPECT_EQ(screen.intersected(graphAt), graphAt);
        for (const QWidget* part : std::initializer_list<const QWidget*>{w->menuBar(), w->Grid1, w->Gscroll}) {
            const QRect at(part->mapToGlobal(QPoint(0, 0)), part->size());
            EXPECT_EQ(graphAt.intersected(at), QRect()) << part->objectName().toStdString();
        }
    }
}

// ---------------------------------------------------------------- files

TEST_F(Quindo, SaveWritesTheFileByteForByteAndOpenReadsItBack) {
    QTemporaryDir dir;
    typePoints({{"1", "2"}, {"2.50", "4"}, {"3", "6"}});
    savePath = dir.filePath("three.dat");
    w->mnusave_Click();
    EXPECT_EQ(readAll(savePath), QByteArray("DATA\r\n 3 \r\n1\r\n2\r\n2.50\r\n4\r\n3\r\n6\r\n"
                                            "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    savePath = dir.filePath("three.txt");
    w->mnusavetab_Click();
    EXPECT_EQ(readAll(savePath), QByteArray("1\t2\r\n2.50\t4\r\n3\t6\r\n"));

    w->newfile_Click();
    openPath = dir.filePath("three.dat");
    w->mnuload_Click();
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(w->cellText(1, 1), "2.50");
    EXPECT_EQ(w->cellText(1, 2), "4");
    EXPECT_EQ(w->Text1->text(), "1");
    EXPECT_TRUE(w->chkplot->isEnabled());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(w->openfileName, openPath);
}

TEST_F(Quindo, LabelsWithCommasSurviveSaveAndOpen) {
    QTemporaryDir dir;
    setPoints({{"1", "2"}});
    w->txtplotlabels[0]->setText("mass, g");
    w->txtplotlabels[1]->setText(" volume ");
    w->txtplotlabels[2]->setText("Run 1, 25 \u00B0C");
    manualAxes({"0", "10", "0", "5", "1", "0.5"});
    savePath = openPath = dir.filePath("labels.dat");
    w->mnusave_Click();
    const QByteArray saved = readAll(savePath);
    w->newfile_Click();
    w->mnuload_Click();
    EXPECT_EQ(w->txtplotlabels[0]->text(), "mass, g");
    EXPECT_EQ(w->txtplotlabels[1]->text(), " volume ");
    EXPECT_EQ(w->txtplotlabels[2]->text(), "Run 1, 25 \u00B0C");
    EXPECT_EQ(w->txtplotinfo[5]->text(), "0.5");
    w->mnusave_Click();
    EXPECT_EQ(readAll(savePath), saved);   // a second round trip changes no byte
}

TEST_F(Quindo, BadFilesLeaveEverythingAsItWas) {
    QTemporaryDir dir;
    setPoints({{"1", "2"}, {"3", "4"}});
    manualAxes({"0", "5", "0", "5", "1", "1"});
    w->txtplotlabels[0]->setText("keep");
    showPlot();
    // Saved first, so that Open File goes on to the bad file without asking.
    savePath = dir.filePath("kept.dat");
    w->mnusave_Click();
    ASSERT_TRUE(msgs.empty());
    const QImage drawn = graph()->pic->image();
    struct Case { const char* name; QByteArray bytes; const char* starts; };
    const QByteArray nine = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    const Case cases[] = {
        {"lower.dat", "data\r\n 0 \r\n" + nine, "Incompatible file type- Please Try Again."},
        {"many.dat", "DATA\r\n 250 \r\n" + nine, "Error- Please Try again.\r\n"},
        {"short.dat", "DATA\r\n 3 \r\n1\r\n2\r\n", "Error- Please Try again.\r\n"},
        {"empty.dat", "", "Error- Please Try again.\r\n"},
        {"binary.dat", QByteArray("\x00\x01\xff\xfe", 4), "Incompatible file type- Please Try Again."},
    };
    for (const Case& c : cases) {
        openPath = dir.filePath(c.name);
        ASSERT_TRUE(writeAll(openPath, c.bytes));
        msgs.clear();
        w->mnuload_Click();
        ASSERT_EQ(msgs.size(), 1u) << c.name;
        EXPECT_TRUE(msgs[0].text.startsWith(c.starts)) << c.name << ": " << msgs[0].text.toStdString();
        EXPECT_EQ(msgs[0].title, "Openfile Error");
        EXPECT_EQ(msgs[0].icon, zv::MessageIcon::Warning);
        EXPECT_EQ(w->cellText(1, 1), "3") << c.name;
        EXPECT_EQ(w->txtplotinfo[1]->text(), "5");
        EXPECT_EQ(w->txtplotlabels[0]->text(), "keep");
        EXPECT_TRUE(w->Text1->isEnabled());
        EXPECT_EQ(graph()->pic->image(), drawn);
    }
    // A data file saved as UTF-16 is named so, not called another program's file.
    openPath = dir.filePath("utf16.dat");
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    ASSERT_TRUE(writeAll(openPath, utf16.encode(QStringLiteral("DATA\r\n 1 \r\n1\r\n2\r\n") + QString::fromLatin1(nine))));
    msgs.clear();
    w->mnuload_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text.toStdString(), "Error- Please Try again.\r\nThe file \"" + openPath.toStdString() +
                                              "\" is UTF-16 text by its byte-order mark, which Quindo does not read: a "
                                              "Quindo data file is UTF-8 or 8-bit text; save it as UTF-8 in the program "
                                              "that wrote it.");
    EXPECT_EQ(w->cellText(1, 1), "3");
    openPath = dir.filePath("missing.dat");
    msgs.clear();
    w->mnuload_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("missing.dat"));
    // A named pipe and a folder are refused at once: the window never waits on a pipe.
    quindo::test::GuardedFifo fifo(dir.filePath("pipe.dat"));
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
    for (const char* name : {"pipe.dat", "folder.dat"}) {
        openPath = dir.filePath(name);
        msgs.clear();
        w->mnuload_Click();
        ASSERT_EQ(msgs.size(), 1u) << name;
        EXPECT_TRUE(msgs[0].text.startsWith("Error- Please Try again.\r\n")) << msgs[0].text.toStdString();
        EXPECT_TRUE(msgs[0].text.contains(openPath)) << msgs[0].text.toStdString();
        EXPECT_EQ(w->cellText(1, 1), "3") << name;
        EXPECT_TRUE(w->Text1->isEnabled());
    }
    EXPECT_FALSE(fifo.released()) << "Open File waited on the pipe";
    // a cancelled dialog changes nothing
    openPath.clear();
    msgs.clear();
    w->mnuload_Click();
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(w->cellText(0, 1), "1");
    EXPECT_TRUE(w->Text1->isEnabled());
}

TEST_F(Quindo, FailedSaveSaysSoAndKeepsTheOldFile) {
    QTemporaryDir dir;
    setPoints({{"1", "2"}});
    savePath = dir.filePath("no/such/folder/x.dat");
    w->mnusave_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "Disk Error- try again");
    EXPECT_EQ(msgs[0].title, "Save Error");
    // Saving over a folder is refused without touching it, saying why.
    QDir(dir.path()).mkdir("folder");
    savePath = dir.filePath("folder");
    msgs.clear();
    w->mnusavetab_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text.toStdString(), "\"" + savePath.toStdString() +
                                              "\" is a folder, not a regular file: Quindo saves only into files. "
                                              "Nothing was written; please choose another name.");
    EXPECT_EQ(msgs[0].title, "Save Error");
    EXPECT_TRUE(QFileInfo(savePath).isDir());
    if (geteuid() != 0) {
        QDir(dir.path()).mkdir("ro");
        const QString old = dir.filePath("ro/old.dat");
        ASSERT_TRUE(writeAll(old, "old contents"));
        QFile::setPermissions(dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        savePath = old;
        msgs.clear();
        w->mnusave_Click();
        EXPECT_EQ(msgs.size(), 1u);
        EXPECT_EQ(readAll(old), "old contents");
        QFile::setPermissions(dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // a cancelled save writes nothing
    savePath.clear();
    msgs.clear();
    w->mnusave_Click();
    EXPECT_TRUE(msgs.empty());
}

// ---------------------------------------------------------------- leaving unsaved data

namespace {

// The four ways that throw the data of the window away.
enum class Way { New, Open, Quit, Close };
const char* wayName(Way w) {
    switch (w) {
    case Way::New: return "New";
    case Way::Open: return "Open File";
    case Way::Quit: return "Quit";
    case Way::Close: return "closing the window";
    }
    return "";
}
const char* answerName(zv::MessageAnswer a) {
    return a == zv::MessageAnswer::Yes ? "Yes" : a == zv::MessageAnswer::No ? "No" : "Cancel";
}

} // namespace

struct LeavingData : Quindo {
    QTemporaryDir dir;
    int saveDialogs = 0;
    const QByteArray labFile = "DATA\r\n 2 \r\n1\r\n2\r\n3\r\n4\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nlab\r\n";
    const QByteArray otherFile = "DATA\r\n 1 \r\n5\r\n6\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nother\r\n";

    void SetUp() override {
        Quindo::SetUp();
        ASSERT_TRUE(dir.isValid());
        xyin::fileDialogHook = [this](bool save, const QString&) {
            if (save) ++saveDialogs;
            return save ? savePath : openPath;
        };
        ASSERT_TRUE(writeAll(dir.filePath("other.dat"), otherFile));
    }
    // A window afresh: new data, or the lab file opened; then, when `changed`, one more
    // point typed after the last.
    void start(bool fromFile, bool changed) {
        if (xyin* old = xyin::existing()) {
            answer = zv::MessageAnswer::No;
            old->unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = Main();
        if (fromFile) {
            ASSERT_TRUE(writeAll(dir.filePath("lab.dat"), labFile));
            openPath = dir.filePath("lab.dat");
            w->mnuload_Click();
            ASSERT_EQ(w->cellText(1, 1), "3");
        }
        if (changed) {
            const int row = fromFile ? 2 : 0;
            w->setCurrentCell(row, 1);   // clicked, as the mouse does
            w->Grid1_MouseDown();
            w->Grid1_Click();
            type("9");
            key(Qt::Key_Return, Qt::ShiftModifier);
            type("8");
            key(Qt::Key_Return);
        }
        msgs.clear();
        quits = 0;
        saveDialogs = 0;
        savePath = dir.filePath("saved.dat");
        openPath = dir.filePath("other.dat");
        QFile::remove(savePath);
    }
    void leave(Way way) {
        switch (way) {
        case Way::New: w->newfile_Click(); break;
        case Way::Open: w->mnuload_Click(); break;
        case Way::Quit: w->mnuquit->trigger(); break;
        case Way::Close: w->close(); break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Whether the way went on: the grid emptied, the other file shown, the window gone.
    bool wentOn(Way way) const {
        switch (way) {
        case Way::New: return xyin::existing() == w && w->cellText(0, 1).isEmpty() && w->dataFileName.isEmpty();
        case Way::Open: return xyin::existing() == w && w->cellText(0, 1) == "5" && w->cellText(1, 1).isEmpty();
        case Way::Quit: return xyin::existing() == nullptr && quits >= 1;
        case Way::Close: return xyin::existing() == nullptr;
        }
        return false;
    }
    // The window still holds the typed point, and nothing else has happened to it.
    void expectKept(bool fromFile, const char* trace) {
        ASSERT_EQ(xyin::existing(), w) << trace;
        const int row = fromFile ? 2 : 0;
        EXPECT_EQ(w->cellText(row, 1), "9") << trace;
        EXPECT_EQ(w->cellText(row, 2), "8") << trace;
        if (fromFile) { EXPECT_EQ(w->cellText(0, 1), "1") << trace; }
        EXPECT_EQ(quits, 0) << trace;
        EXPECT_TRUE(w->Text1->isEnabled()) << trace;
    }
};

// New, Open File, Quit and closing the window, for new data and for an opened file, each
// unchanged (no question, as before) and changed (a question, answered Yes, No or Cancel).
// Yes saves into the file the data came from, or through the save dialog when the data
// has no file yet, and then goes on; No goes on without saving; Cancel keeps everything.
TEST_F(LeavingData, ChangedDataIsOnlyThrownAwayWhenTheStudentSaysSo) {
    for (Way way : {Way::New, Way::Open, Way::Quit, Way::Close})
        for (bool fromFile : {false, true})
            for (bool changed : {false, true})
                for (zv::MessageAnswer a : {zv::MessageAnswer::Yes, zv::MessageAnswer::No, zv::MessageAnswer::Cancel}) {
                    const std::string trace = std::string(wayName(way)) + (fromFile ? ", opened file" : ", new data") +
                                              (changed ? ", changed, " + std::string(answerName(a)) : ", unchanged");
                    SCOPED_TRACE(trace);
                    start(fromFile, changed);
                    const QString lab = dir.filePath("lab.dat");
                    answer = a;
                    leave(way);
                    if (!changed) {
                        EXPECT_TRUE(msgs.empty());
                        EXPECT_TRUE(wentOn(way));
                        EXPECT_EQ(saveDialogs, 0);
                        if (fromFile) { EXPECT_EQ(readAll(lab), labFile); }
                        continue;
                    }
                    ASSERT_EQ(msgs.size(), 1u);
                    EXPECT_EQ(msgs[0].text, fromFile ? "Save the changes to \"" + lab + "\"?"
                                                     : QString("Save the changes to the new data?"));
                    EXPECT_EQ(msgs[0].buttons, zv::MessageButtons::YesNoCancel);
                    EXPECT_EQ(msgs[0].title, "QUINDO");
                    const QByteArray three = "DATA\r\n 3 \r\n1\r\n2\r\n3\r\n4\r\n9\r\n8\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nlab\r\n";
                    const QByteArray one = "DATA\r\n 1 \r\n9\r\n8\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
                    switch (a) {
                    case zv::MessageAnswer::Yes:
                        EXPECT_TRUE(wentOn(way));
                        // into the opened file without a dialog; new data through it
                        EXPECT_EQ(saveDialogs, fromFile ? 0 : 1);
                        EXPECT_EQ(readAll(fromFile ? lab : savePath), fromFile ? three : one);
                        if (fromFile) { EXPECT_FALSE(QFile::exists(savePath)); }
                        break;
                    case zv::MessageAnswer::No:
                        EXPECT_TRUE(wentOn(way));
                        EXPECT_EQ(saveDialogs, 0);
                        if (fromFile) { EXPECT_EQ(readAll(lab), labFile); }
                        EXPECT_FALSE(QFile::exists(savePath));
                        break;
                    default:
                        expectKept(fromFile, trace.c_str());
                        EXPECT_EQ(saveDialogs, 0);
                        if (fromFile) { EXPECT_EQ(readAll(lab), labFile); }
                        EXPECT_FALSE(QFile::exists(savePath));
                        break;
                    }
                }
}

// Yes, and the save does not succeed: the data stays in the window and the way out goes
// no further. New data whose save dialog is cancelled; an opened file whose folder has
// gone (the write fails); an opened file that has become a folder (refused, saying so).
TEST_F(LeavingData, AFailedSaveKeepsTheDataAndGoesNoFurther) {
    enum class Failure { DialogCancelled, FolderGone, NowAFolder };
    for (Way way : {Way::New, Way::Open, Way::Quit, Way::Close})
        for (Failure f : {Failure::DialogCancelled, Failure::FolderGone, Failure::NowAFolder}) {
            const std::string trace = std::string(wayName(way)) + " " + std::to_string(int(f));
            SCOPED_TRACE(trace);
            if (f == Failure::DialogCancelled) {
                start(false, true);
                savePath.clear();
            } else {
                // the lab file lies in a folder of its own this time
                ASSERT_TRUE(QDir(dir.path()).mkpath("sub"));
                const QString lab = dir.filePath("sub/lab.dat");
                ASSERT_TRUE(writeAll(lab, labFile));
                start(false, false);
                openPath = lab;
                w->mnuload_Click();
                ASSERT_EQ(w->dataFileName, lab);
                w->setCellText(2, 1, "9");
                w->setCellText(2, 2, "8");
                openPath = dir.filePath("other.dat");
                if (f == Failure::FolderGone) {
                    ASSERT_TRUE(QDir(dir.filePath("sub")).removeRecursively());
                } else {
                    ASSERT_TRUE(QFile::remove(lab));
                    ASSERT_TRUE(QDir(dir.path()).mkpath("sub/lab.dat"));
                }
            }
            answer = zv::MessageAnswer::Yes;
            msgs.clear();
            leave(way);
            expectKept(f != Failure::DialogCancelled, trace.c_str());
            const QStringList said = texts();
            ASSERT_GE(said.size(), 1);
            EXPECT_TRUE(said[0].startsWith("Save the changes to ")) << said[0].toStdString();
            switch (f) {
            case Failure::DialogCancelled: EXPECT_EQ(said.size(), 1); break;
            case Failure::FolderGone: EXPECT_EQ(said.mid(1), QStringList{"Disk Error- try again"}); break;
            case Failure::NowAFolder:
                ASSERT_EQ(said.size(), 2);
                EXPECT_TRUE(said[1].contains("is a folder, not a regular file")) << said[1].toStdString();
                EXPECT_TRUE(QFileInfo(dir.filePath("sub/lab.dat")).isDir());
                QDir(dir.filePath("sub")).removeRecursively();
                break;
            }
            // Asked again, No goes on.
            answer = zv::MessageAnswer::No;
            msgs.clear();
            leave(way);
            EXPECT_EQ(msgs.size(), 1u);
            EXPECT_TRUE(wentOn(way));
        }
}

// What counts as a change: the points, the labels and the axis boxes a student types (with
// Auto Axes off) as they differ from the last save, Open File or New. Save File makes the data unchanged; a tab-delimited
// export does not, since Open File cannot read the data back from it. Putting a text back
// as it was leaves nothing to lose.
TEST_F(LeavingData, WhatCountsAsAChange) {
    struct Case { const char* what; std::function<void()> act; bool asks; };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a point typed", [this] { type("4"); key(Qt::Key_Return); }, true},
        {"an x-max typed", [this] {
             w->chkauto->setValue(0);
             w->txtplotinfo[1]->setText("10");
         }, true},
        // the boxes are the graph's own with Auto Axes: drawing fills them
        {"the graph shown with Auto Axes", [this] { showPlot(); }, false},
        {"Auto Axes unticked, nothing typed", [this] { w->chkauto->setValue(0); }, false},
        {"a title typed", [this] { w->txtplotlabels[2]->setText("Run 2"); }, true},
        {"a transform", [this] { w->xadd_Click(); }, true},
        // whatever way the editor's text changes, the grid holds it at once: a paste by the
        // mouse has no key release at all
        {"a value pasted by the mouse", [this] {
             clickCell(2, 1);
             pasteByMouse("5");
         }, true},
        {"a value pasted by the keys", [this] {
             clickCell(2, 1);
             pasteByKeys("5");
         }, true},
        {"a cell's text deleted", [this] {
             key(Qt::Key_Home);
             key(Qt::Key_Delete);
         }, true},
        {"a digit typed and taken back", [this] {
             key(Qt::Key_End);
             type("7");
             key(Qt::Key_Backspace);
         }, false},
        {"a cell typed and put back", [this] {
             w->setCellText(0, 1, "7");
             w->setCellText(0, 1, "1");
         }, false},
        {"a point typed and saved", [this] {
             w->setCellText(2, 1, "4");
             w->setCellText(2, 2, "5");
             w->mnusave_Click();
         }, false},
        {"a point typed and exported", [this] {
             w->setCellText(2, 1, "4");
             w->setCellText(2, 2, "5");
             w->mnusavetab_Click();
         }, true},
        {"a point typed, then New answered No", [this] {
             w->setCellText(2, 1, "4");
             answer = zv::MessageAnswer::No;
             w->newfile_Click();
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(true, false);
        inputs = {"1"};   // the constant a transform asks for
        answer = zv::MessageAnswer::Ok;
        c.act();
        EXPECT_EQ(w->dataChanged(), c.asks);
        msgs.clear();
        answer = zv::MessageAnswer::Cancel;
        w->newfile_Click();
        const bool asked = !msgs.empty() && msgs[0].text.startsWith("Save the changes to ");
        EXPECT_EQ(asked, c.asks);
    }
}

// Points pasted by the mouse and by the keys, with no other key pressed after them, are
// in the grid for Save File, and for the question that Quit and the close box ask.
TEST_F(LeavingData, PastedPointsAreSavedAndAskedAbout) {
    const QByteArray nine = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    for (Way way : {Way::Quit, Way::Close}) {
        SCOPED_TRACE(wayName(way));
        start(false, false);
        pasteByMouse("2.5");
        EXPECT_EQ(w->cellText(0, 1), "2.5");
        clickCell(0, 2);
        pasteByKeys("7");
        EXPECT_TRUE(w->chkplot->isEnabled());   // the top row holds a point
        w->mnusave_Click();
        EXPECT_EQ(readAll(savePath), "DATA\r\n 1 \r\n2.5\r\n7\r\n" + nine);
        clickCell(1, 1);
        pasteByKeys("3");
        clickCell(1, 2);
        pasteByMouse("9");
        answer = zv::MessageAnswer::Yes;
        leave(way);
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].text, "Save the changes to \"" + savePath + "\"?");
        EXPECT_TRUE(wentOn(way));
        EXPECT_EQ(readAll(savePath), "DATA\r\n 2 \r\n2.5\r\n7\r\n3\r\n9\r\n" + nine);
    }
}

// A save writes the points down to the first row with an empty cell. When complete rows
// stand below it (a y cleared among four typed points), the save first says which rows it
// would leave out: Cancel writes nothing and puts the editor on the empty cell; OK writes
// the points above it, and the rows left out still count as unsaved, so Quit asks again.
// Quit's Yes asks the same before it saves, and its Cancel keeps the program running.
TEST_F(LeavingData, ASaveNamesTheRowsItWouldLeaveOut) {
    const QByteArray nine = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    const QString warning = "The points end at the first row with an empty cell. Row 2 has no y value, so rows 2 "
                            "to 4 will not be saved.\n\nOK saves point 1 only. Cancel goes back to row 2, to fill "
                            "it in or delete it.";
    start(false, false);
    typePoints({{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}});
    clickCell(1, 2);
    key(Qt::Key_Backspace);
    ASSERT_TRUE(w->cellText(1, 2).isEmpty());
    clickCell(3, 1);   // the editor away from the empty cell

    for (auto save : {&xyin::mnusave_Click, &xyin::mnusavetab_Click}) {
        msgs.clear();
        answers = {zv::MessageAnswer::Cancel};
        (w->*save)();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].text, warning);
        EXPECT_EQ(msgs[0].title, "QUINDO");
        EXPECT_EQ(msgs[0].buttons, zv::MessageButtons::OkCancel);
        EXPECT_EQ(msgs[0].icon, zv::MessageIcon::Warning);
        EXPECT_EQ(saveDialogs, 0);
        EXPECT_FALSE(QFile::exists(savePath));
        EXPECT_EQ(w->currentRow(), 1);
        EXPECT_EQ(w->currentCol(), 2);
        EXPECT_TRUE(editorOverCurrentCell());
        EXPECT_TRUE(w->Text1->text().isEmpty());
        EXPECT_EQ(w->cellText(3, 2), "8");   // nothing in the grid changed
    }
    msgs.clear();
    answers = {zv::MessageAnswer::Ok};
    w->mnusave_Click();
    EXPECT_EQ(texts(), QStringList{warning});
    EXPECT_EQ(readAll(savePath), "DATA\r\n 1 \r\n1\r\n2\r\n" + nine);
    EXPECT_EQ(w->cellText(2, 1), "5");

    // Quit, Yes, and Cancel at the rows: the file and the program stay as they were.
    msgs.clear();
    answers = {zv::MessageAnswer::Yes, zv::MessageAnswer::Cancel};
    leave(Way::Quit);
    EXPECT_EQ(texts(), (QStringList{"Save the changes to \"" + savePath + "\"?", warning}));
    ASSERT_EQ(xyin::existing(), w);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(w->currentRow(), 1);
    EXPECT_EQ(w->currentCol(), 2);
    EXPECT_EQ(readAll(savePath), "DATA\r\n 1 \r\n1\r\n2\r\n" + nine);
    // The student fills the cell: nothing is left out, and Quit's Yes saves four points.
    type("9");
    msgs.clear();
    answers = {zv::MessageAnswer::Yes};
    leave(Way::Quit);
    EXPECT_EQ(texts(), QStringList{"Save the changes to \"" + savePath + "\"?"});
    EXPECT_TRUE(wentOn(Way::Quit));
    EXPECT_EQ(readAll(savePath), "DATA\r\n 4 \r\n1\r\n2\r\n3\r\n9\r\n5\r\n6\r\n7\r\n8\r\n" + nine);
}

// The same for an opened file, whose cleared cell lies below the rows in view: Cancel
// scrolls the grid to it; Quit's Yes and then OK writes the points above it into the file.
TEST_F(LeavingData, OpenedPointsLeftOutAreNamedBeforeQuitSavesThem) {
    QByteArray twenty = "DATA\r\n 20 \r\n";
    for (int k = 1; k <= 20; ++k) twenty += QByteArray::number(k) + "\r\n" + QByteArray::number(2 * k) + "\r\n";
    const QByteArray nine = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    const QString file = dir.filePath("twenty.dat");
    ASSERT_TRUE(writeAll(file, twenty + nine));
    start(false, false);
    openPath = file;
    w->mnuload_Click();
    ASSERT_EQ(w->cellText(19, 2), "40");
    w->setCellText(17, 2, QString());   // the y of point 18, out of view
    ASSERT_EQ(w->topRow(), 0);
    const QString warning = "The points end at the first row with an empty cell. Row 18 has no y value, so rows 18 "
                            "to 20 will not be saved.\n\nOK saves points 1 to 17 only. Cancel goes back to row "
                            "18, to fill it in or delete it.";
    msgs.clear();
    answers = {zv::MessageAnswer::Yes, zv::MessageAnswer::Cancel};
    leave(Way::Quit);
    EXPECT_EQ(texts(), (QStringList{"Save the changes to \"" + file + "\"?", warning}));
    ASSERT_EQ(xyin::existing(), w);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(readAll(file), twenty + nine);
    EXPECT_EQ(w->topRow(), 17);
    EXPECT_EQ(w->Gscroll->value(), 17);
    EXPECT_EQ(w->currentRow(), 17);
    EXPECT_EQ(w->currentCol(), 2);
    EXPECT_TRUE(editorOverCurrentCell());

    msgs.clear();
    answers = {zv::MessageAnswer::Yes, zv::MessageAnswer::Ok};
    leave(Way::Quit);
    EXPECT_EQ(texts(), (QStringList{"Save the changes to \"" + file + "\"?", warning}));
    EXPECT_TRUE(wentOn(Way::Quit));
    QByteArray seventeen = "DATA\r\n 17 \r\n";
    for (int k = 1; k <= 17; ++k) seventeen += QByteArray::number(k) + "\r\n" + QByteArray::number(2 * k) + "\r\n";
    EXPECT_EQ(readAll(file), seventeen + nine);
}

// The Open and Save dialogs start where the student's files are: the Save dialog at the
// file last opened or saved, the Open dialog in its folder; before any file, or once
// that folder has gone, in the home folder. Never in the program's own folder.
TEST_F(LeavingData, FileDialogsStartAtTheLastFileElseAtHome) {
    const QString home = dir.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.toLocal8Bit());
    struct Restore { QByteArray h; ~Restore() { qputenv("HOME", h); } } restore{oldHome};
    ASSERT_TRUE(QDir().mkpath(dir.filePath("lab")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("runs")));
    const QString lab = dir.filePath("lab/lab.dat"), run = dir.filePath("runs/run1.dat");
    ASSERT_TRUE(writeAll(lab, labFile));

    QStringList starts;   // "open <start>" or "save <start>", dialog by dialog
    QString chosen;
    xyin::fileDialogHook = [&](bool save, const QString& start) {
        starts << (save ? "save " : "open ") + start;
        return chosen;
    };
    auto dialog = [&](void (xyin::*command)(), const QString& choose) {
        chosen = choose;
        starts.clear();
        answer = zv::MessageAnswer::No;
        (w->*command)();
        return starts.value(0);
    };
    EXPECT_EQ(dialog(&xyin::mnuload_Click, {}), "open " + home);
    EXPECT_EQ(dialog(&xyin::mnusave_Click, {}), "save " + home);
    EXPECT_EQ(dialog(&xyin::mnusavetab_Click, {}), "save " + home);
    EXPECT_EQ(dialog(&xyin::mnuload_Click, lab), "open " + home);
    ASSERT_EQ(w->cellText(1, 1), "3");
    EXPECT_EQ(dialog(&xyin::mnuload_Click, {}), "open " + dir.filePath("lab"));   // cancelled: kept
    EXPECT_EQ(dialog(&xyin::mnusave_Click, run), "save " + lab);
    EXPECT_EQ(dialog(&xyin::mnuload_Click, {}), "open " + dir.filePath("runs"));
    w->newfile_Click();   // new data still starts beside the last file
    EXPECT_EQ(dialog(&xyin::mnusave_Click, {}), "save " + run);
    ASSERT_TRUE(QDir(dir.filePath("runs")).removeRecursively());
    EXPECT_EQ(dialog(&xyin::mnuload_Click, {}), "open " + home);
    EXPECT_EQ(dialog(&xyin::mnusave_Click, {}), "save " + home);

    // The real dialog, not the test's: it shows the lab folder after the lab file was opened.
    w->openfileName = lab;
    xyin::fileDialogHook = nullptr;
    QString shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(top); d && d->isVisible()) {
                shown = d->directory().absolutePath();
                d->reject();
            }
    });
    closer.start(10);
    w->mnuload_Click();
    closer.stop();
    EXPECT_EQ(shown, dir.filePath("lab"));
    EXPECT_NE(shown, QCoreApplication::applicationDirPath());
}

TEST_F(Quindo, PrintingWithoutAPrinterSaysSo) {
    w->mnuprintgraph_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "You need a Screen Plot first.");
    setPoints({{"1", "2"}, {"2", "3"}});
    showPlot();
    msgs.clear();
    w->mnuprintgraph_Click();
    w->mnuprint_Click();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_TRUE(msgs[0].text.contains("printer"));
    EXPECT_TRUE(msgs[1].text.contains("printer"));
    // The real question goes to Qt's printer list; on a machine without one it answers no.
    xyin::printerAvailableHook = nullptr;
    msgs.clear();
    if (QPrinterInfo::defaultPrinter().isNull()) {
        w->mnuprint_Click();
        EXPECT_EQ(msgs.size(), 1u);
    }
}

TEST_F(Quindo, PrintedPagesHoldTheTableAndTheGraph) {
    QTemporaryDir dir;
    std::vector<std::pair<QString, QString>> pts;
    for (int k = 1; k <= 200; ++k) pts.push_back({QString::number(k), QString::number(k * 0.5)});
    setPoints(pts);
    w->gridToArrays();
    w->txtplotlabels[2]->setText("Table");
    {
        QPdfWriter pdf(dir.filePath("table.pdf"));
        w->printFileTo(pdf);
    }
    EXPECT_GT(QFileInfo(dir.filePath("table.pdf")).size(), 1000);
    EXPECT_TRUE(readAll(dir.filePath("table.pdf")).contains("/Count"));
    showPlot();
    {
        QPdfWriter pdf(dir.filePath("graph.pdf"));
        w->printGraphTo(pdf);
    }
    EXPECT_GT(QFileInfo(dir.filePath("graph.pdf")).size(), 1000);
    EXPECT_TRUE(graph()->xcoor->isVisibleTo(graph()));   // the readout is back after printing
}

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

// ---------------------------------------------------------------- other windows

TEST_F(Quindo, InstructionsShowPlotterTextReadOnly) {
    w->instruct->trigger();
    Instructions* in = Instructions::existing();
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->Label1->text(), "Quindo");
    const QString file = QString::fromLatin1(readAll(zv::dataPath("plotter.txt"))).replace("\r\n", "\n");
    EXPECT_EQ(in->Text1->toPlainText(), file);
    EXPECT_TRUE(file.contains("Least Squares Fit"));
    // The text is written a paragraph a line: each paragraph wraps inside the box, the
    // blank lines between them stay, and nothing scrolls sideways.
    QApplication::processEvents();
    const QStringList lines = file.split('\n');
    QTextDocument* doc = in->Text1->document();
    ASSERT_EQ(doc->blockCount(), lines.size());
    int longest = 0;
    while (longest < lines.size() && lines[longest].size() <= 200) ++longest;
    ASSERT_LT(longest, lines.size());
    const QTextBlock para = doc->findBlockByNumber(longest);
    doc->documentLayout()->blockBoundingRect(para);   // lays the paragraph out
    ASSERT_NE(para.layout(), nullptr);
    EXPECT_GT(para.layout()->lineCount(), 2);
    EXPECT_EQ(doc->findBlockByNumber(1).text(), "");
    EXPECT_EQ(in->Text1->horizontalScrollBar()->maximum(), 0);
    QTest::keyClicks(in->Text1, "xyz");
    in->Text1->setPlainText("changed");
    EXPECT_EQ(in->Text1->toPlainText(), file);
    in->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Instructions::existing(), nullptr);
    w->instruct->trigger();
    ASSERT_NE(Instructions::existing(), nullptr);
}

// A missing instruction text, or one whose reading fails part way, is reported with the
// reason; no empty window opens.
TEST_F(Quindo, MissingInstructionTextIsReportedAndNoWindowOpens) {
    QTemporaryDir empty;
    struct Root {
        const QString saved = zv::dataRoot();
        explicit Root(const QString& dir) { zv::setDataRoot(dir); }
        ~Root() { zv::setDataRoot(saved); }
    } root(empty.path());
    w->instruct_Click();
    EXPECT_EQ(Instructions::existing(), nullptr);
    ASSERT_FALSE(msgs.empty());
    EXPECT_TRUE(msgs.back().text.contains("The instruction text \"plotter.txt\" is missing")) << msgs.back().text.toStdString();
    if (zv::faulty::readError(empty.filePath("plotter.txt"))) {
        msgs.clear();
        w->instruct_Click();
        EXPECT_EQ(Instructions::existing(), nullptr);
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_TRUE(msgs[0].text.endsWith("\n\nThe instruction text \"plotter.txt\" cannot be read: Input/output error (" +
                                          empty.filePath("plotter.txt") + ").")) << msgs[0].text.toStdString();
    }
}

TEST_F(Quindo, AboutShowsOurCredits) {
    w->mnuabout->trigger();
    aboutplot* a = aboutplot::existing();
    ASSERT_NE(a, nullptr);
    QStringList shown;
    for (QLabel* l : a->findChildren<QLabel*>()) shown << l->text();
    EXPECT_TRUE(shown.contains("Quindo"));
    EXPECT_TRUE(shown.contains("written by the Zelvarin team"));
}

TEST_F(Quindo, ClosingTheDataWindowClosesGraphAndCreditsButNotInstructions) {
    setPoints({{"1", "1"}, {"2", "2"}});
    showPlot();
    w->mnuabout_Click();
    w->instruct_Click();
    answer = zv::MessageAnswer::No;   // the points are not saved
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(xyin::existing(), nullptr);
    EXPECT_EQ(plotform::existing(), nullptr);
    EXPECT_EQ(aboutplot::existing(), nullptr);
    ASSERT_NE(Instructions::existing(), nullptr);
    EXPECT_EQ(quits, 0);   // the instruction window keeps the program running
    Instructions::existing()->Command1_Click();
    EXPECT_EQ(quits, 1);
}

TEST_F(Quindo, QuitEndsTheProgram) {
    w->instruct_Click();
    w->mnuquit->trigger();
    EXPECT_EQ(xyin::existing(), nullptr);
    EXPECT_GE(quits, 1);
}

TEST_F(Quindo, OnlyAnotherQuindoWindowTakingOverRedraws) {
    setPoints({{"1", "1"}, {"2", "2"}});
    showPlot();
    w->activateWindow();
    QApplication::processEvents();
    if (QApplication::activeWindow() != w) GTEST_SKIP() << "this platform does not switch active windows";
    // A dialog that is no Quindo window (a message box, a file dialog) does nothing.
    w->setCurrentCell(2, 1);
    w->Text1->setText("7");
    QDialog other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(w->cellText(2, 1).isEmpty());
    w->activateWindow();
    QApplication::processEvents();
    // Clicking the graph window stores the editor text and draws the new point.
    w->setCellText(2, 2, "5");
    graph()->activateWindow();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(w->cellText(2, 1), "7");
    EXPECT_EQ(w->data.pointCount, 3);
}

// Auto Axes on x from 101.3 to 109.9: the axis runs 100.3 to 110.9 with tick 1, and its
// numbers read the values of their ticks, 100.3 to 110.3. Eleven numbers of five characters
// 37 pixels apart stand a blank's width apart, in a narrower cut of the face, each level
// with its tick as the drawing places it; the y numbers keep the face.
TEST_F(Quindo, XNumbersReadTheirTicksAndStandApart) {
    setPoints({{"101.3", "1"}, {"109.9", "2"}});
    showPlot();
    ASSERT_NE(graph(), nullptr);
    zv::PictureBox* p = graph()->pic;
    std::vector<zv::PictureBox::PrintedText> under;
    for (const auto& t : p->printedTexts())
        if (!t.upward && std::fabs(t.at.y() - p->toPixel(0, 800).y()) < 1) under.push_back(t);   // in pixels
    QStringList texts;
    for (const auto& t : under) texts << t.text;
    EXPECT_EQ(texts, QStringList({"100.3", "101.3", "102.3", "103.3", "104.3", "105.3", "106.3", "107.3", "108.3",
                                  "109.3", "110.3"}));
    for (size_t k = 0; k + 1 < under.size(); ++k) {
        const QFontMetricsF fm(under[k].font);
        const double end = under[k].at.x() + fm.horizontalAdvance(under[k].text);
        EXPECT_GE(under[k + 1].at.x() - end, fm.horizontalAdvance(QLatin1Char(' '))) << k;
        const int stretch = under[k].font.stretch();   // 0: the face's own width
        EXPECT_TRUE(stretch == 0 || stretch >= zv::kNarrowestStretch) << stretch;
    }
    for (const zv::ReadingFault& fault : zv::readingFaults(graph()))
        ADD_FAILURE() << zv::describe(fault).toStdString();
}

// Every text of the data window, the graph, the credits and the instructions stays whole and
// apart, for typical graphs: labels, a title and a least-squares result, automatic and chosen
// axes, long tick labels.
TEST_F(Quindo, EveryTextOfItsWindowsCanBeRead) {
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> points;
        QStringList axes;  // empty: automatic axes
        QString xLabel, yLabel, title;
        bool fit;
    };
    const Case cases[] = {
        {"titration", {{"0", "1.2"}, {"5", "2.1"}, {"10", "4.6"}, {"15", "7.9"}, {"20", "11.5"}, {"25", "12.3"}}, {},
         "Volume of base (mL)", "pH of the solution", "Titration of acetic acid", true},
        {"decay", {{"0", "1000"}, {"10", "740"}, {"20", "548"}, {"30", "406"}, {"40", "301"}}, {"0", "50", "0", "1200", "10", "200"},
         "time (s)", "counts", "Decay", true},
        {"small", {{"0.001", "0.00012"}, {"0.002", "0.00031"}, {"0.003", "0.00045"}}, {},
         "concentration (M)", "rate (M/s)", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int r = 0; r < 10; ++r) w->setCellText(r, 1, {}), w->setCellText(r, 2, {});
        setPoints(c.points);
        if (c.axes.isEmpty()) w->chkauto->setValue(1);
        else manualAxes(c.axes);
        w->txtplotlabels[0]->setText(c.xLabel);
        w->txtplotlabels[1]->setText(c.yLabel);
        w->txtplotlabels[2]->setText(c.title);
        w->lsq->setChecked(c.fit);
        showPlot();
        w->plot();
        ASSERT_NE(graph(), nullptr);
        for (const zv::Form* f : {static_cast<zv::Form*>(w), static_cast<zv::Form*>(graph())})
            for (const zv::ReadingFault& fault : zv::readingFaults(f))
                ADD_FAILURE() << f->objectName().toStdString() << ": " << zv::describe(fault).toStdString();
        const QString shots = qEnvironmentVariable("ZV_READING_SHOTS");
        if (!shots.isEmpty()) {
            w->grab().save(shots + "/quindo-data-" + c.name + ".png");
            graph()->grab().save(shots + "/quindo-graph-" + c.name + ".png");
        }
        w->chkplot->setValue(0);
    }
    // The credits and the instructions.
    w->mnuabout_Click();
    w->instruct_Click();
    for (zv::Form* f : {static_cast<zv::Form*>(aboutplot::existing()), static_cast<zv::Form*>(Instructions::existing())}) {
        ASSERT_NE(f, nullptr);
        for (const zv::ReadingFault& fault : zv::readingFaults(f))
            ADD_FAILURE() << f->objectName().toStdString() << ": " << zv::describe(fault).toStdString();
    }
}

// Tab in the cell editor moves on to the next cell, x then y, row after row, and Shift+Tab
// back; the editor keeps the focus and stays over its cell.
TEST_F(Quindo, TabMovesThroughTheCells) {
    w->show();
    type("1");
    key(Qt::Key_Tab);
    EXPECT_EQ(w->currentRow(), 0);
    EXPECT_EQ(w->currentCol(), 2);
    type("2");
    key(Qt::Key_Tab);
    EXPECT_EQ(w->currentRow(), 1);
    EXPECT_EQ(w->currentCol(), 1);
    EXPECT_EQ(w->gridModel->index(0, 1).data().toString(), "1");
    EXPECT_EQ(w->gridModel->index(0, 2).data().toString(), "2");
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w->currentRow(), 0);
    EXPECT_EQ(w->currentCol(), 2);
    EXPECT_EQ(w->Text1->text(), "2");
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w->currentCol(), 1);
    key(Qt::Key_Backtab, Qt::ShiftModifier);  // the first cell: nowhere further back
    EXPECT_EQ(w->currentRow(), 0);
    EXPECT_EQ(w->currentCol(), 1);
    EXPECT_EQ(w->focusWidget(), w->Text1);
    EXPECT_TRUE(editorOverCurrentCell());
}
