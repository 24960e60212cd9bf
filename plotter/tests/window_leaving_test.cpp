// Leaving unsaved data: New, Open File, Quit and the close box ask about changed data, and
// what a save in their way does, driven headless.
#include "plotter/model/tests/filebytes.h"
#include "plotter/tests/quindofixture.h"
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quindo;
using quindo::test::Quindo;
using quindo::test::readAll;
using quindo::test::writeAll;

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
