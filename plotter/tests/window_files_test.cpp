// Open File, Save File and printing: the bytes written and read back, bad files and failed
// saves, the printed pages, driven headless.
#include "plotter/model/tests/filebytes.h"
#include "plotter/tests/quindofixture.h"
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QStringEncoder>
#include <QPrinterInfo>
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>
#include <gtest/gtest.h>

using namespace quindo;
using quindo::test::Quindo;
using quindo::test::readAll;
using quindo::test::writeAll;

// ---------------------------------------------------------------- files

TEST_F(Quindo, SaveWritesTheFileByteForByteAndOpenReadsItBack) {
    QTemporaryDir dir;
    // Cells are saved as typed ("2.50" stays "2.50"), so the reload can be compared string for
    // string.
    typePoints({{"1", "2"}, {"2.50", "4"}, {"3", "6"}});
    savePath = dir.filePath("three.dat");
    w->mnusave_Click();
    // The .dat layout is "DATA", then the count padded with a space on each side, then x and y on
    // lines of their own. Nine lines follow for the six axis boxes and the three labels, all empty
    // here. Every line ends in CR LF.
    EXPECT_EQ(readAll(savePath), QByteArray("DATA\r\n 3 \r\n1\r\n2\r\n2.50\r\n4\r\n3\r\n6\r\n"
                                            "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    savePath = dir.filePath("three.txt");
    // The tab file holds only the points, one row per line, with x and y split by a tab.
    w->mnusavetab_Click();
    EXPECT_EQ(readAll(savePath), QByteArray("1\t2\r\n2.50\t4\r\n3\t6\r\n"));

    // Open reads the file back into an emptied grid. No message means it was accepted: the editor
    // returns to row 0, column 1 showing "1", and the window keeps the opened path.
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
    // A comma, padding spaces and a non-ASCII degree sign would be lost by a comma-split or
    // trimmed reading. Each label takes a whole line of the file, so all three come back exactly.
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
    // The drawing is kept so that each refused file can be shown to have redrawn nothing.
    const QImage drawn = graph()->pic->image();
    struct Case { const char* name; QByteArray bytes; const char* starts; };
    const QByteArray nine = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    // Each case fails a different check: a lower-case header, a count of 250 beyond the 200 rows,
    // fewer lines than a count of 3 needs, no bytes at all, and bytes that are not text. The
    // header and binary cases get the file-type message; the rest get the general error.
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
        // After every refusal the points, axis boxes, labels, editor and drawing are as they were
        // before the attempt.
        EXPECT_EQ(w->cellText(1, 1), "3") << c.name;
        EXPECT_EQ(w->txtplotinfo[1]->text(), "5");
        EXPECT_EQ(w->txtplotlabels[0]->text(), "keep");
        EXPECT_TRUE(w->Text1->isEnabled());
        EXPECT_EQ(graph()->pic->image(), drawn);
    }
    // A data file saved as UTF-16 is named so, not called another program's file.
    openPath = dir.filePath("utf16.dat");
    // Qt writes a UTF-16LE byte-order mark first. Decoded as UTF-16 the content would be a valid
    // one-point file, so the message has to name the encoding rather than call it a foreign file
    // type.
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
    // A file that does not exist is refused with a message that names it.
    openPath = dir.filePath("missing.dat");
    msgs.clear();
    w->mnuload_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("missing.dat"));
    // A named pipe and a folder are refused at once: the window never waits on a pipe.
    quindo::test::GuardedFifo fifo(dir.filePath("pipe.dat"));
    // The test requires released() to stay false, and its failure message ties a true value to
    // Open File having waited on the pipe.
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
    // The folder chain does not exist, so writing fails and the general disk error is shown under
    // the Save Error title.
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
    // The target is still a folder afterwards: it was neither replaced nor removed.
    EXPECT_TRUE(QFileInfo(savePath).isDir());
    // Root ignores permission bits, so the read-only folder only blocks writing for other users,
    // and the check is skipped under root.
    if (geteuid() != 0) {
        QDir(dir.path()).mkdir("ro");
        const QString old = dir.filePath("ro/old.dat");
        ASSERT_TRUE(writeAll(old, "old contents"));
        // The folder loses its write permission. The save is then expected to give exactly one
        // message and leave old.dat's contents as they were.
        QFile::setPermissions(dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        savePath = old;
        msgs.clear();
        w->mnusave_Click();
        EXPECT_EQ(msgs.size(), 1u);
        EXPECT_EQ(readAll(old), "old contents");
        // Write permission is given back so that the temporary folder can be removed when it goes
        // out of scope.
        QFile::setPermissions(dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // a cancelled save writes nothing
    savePath.clear();
    msgs.clear();
    w->mnusave_Click();
    EXPECT_TRUE(msgs.empty());
}

TEST_F(Quindo, PrintingWithoutAPrinterSaysSo) {
    // With no graph drawn yet, printing the graph is refused before any printer is looked for.
    w->mnuprintgraph_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "You need a Screen Plot first.");
    setPoints({{"1", "2"}, {"2", "3"}});
    showPlot();
    msgs.clear();
    // Both print commands now reach the printer check, which the hook in place answers no, so each
    // gives one message mentioning the printer.
    w->mnuprintgraph_Click();
    w->mnuprint_Click();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_TRUE(msgs[0].text.contains("printer"));
    EXPECT_TRUE(msgs[1].text.contains("printer"));
    // The real question goes to Qt's printer list; on a machine without one it answers no.
    xyin::printerAvailableHook = nullptr;
    msgs.clear();
    // Only on a machine with no default printer is the outcome known, so the check runs just
    // there.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        w->mnuprint_Click();
        EXPECT_EQ(msgs.size(), 1u);
    }
}

TEST_F(Quindo, PrintedPagesHoldTheTableAndTheGraph) {
    QTemporaryDir dir;
    std::vector<std::pair<QString, QString>> pts;
    // The 200 points fill the whole grid, so the printed table is as long as the grid allows. They
    // are read from the grid into the arrays before printing.
    for (int k = 1; k <= 200; ++k) pts.push_back({QString::number(k), QString::number(k * 0.5)});
    setPoints(pts);
    w->gridToArrays();
    w->txtplotlabels[2]->setText("Table");
    {
        // The writer lives in its own block, so it is destroyed and the PDF finished before the
        // file is measured. "/Count" is the page-tree entry that every finished PDF holds.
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
