// The instructions, the credits, closing and quitting, redrawing when another window takes
// over, and the texts of every window, driven headless.
#include "core/datapaths.h"
#include "core/tests/faultyfiles.h"
#include "platform/axisnumbers.h"
#include "platform/windowcheck.h"
#include "plotter/model/tests/filebytes.h"
#include "plotter/tests/quindofixture.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quindo;
using quindo::test::Quindo;
using quindo::test::readAll;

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
