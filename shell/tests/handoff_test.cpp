#include "core/datapaths.h"
#include "shell/instructions.h"
#include "shell/menus.h"
#include "platform/messages.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "testing/flushevents.h"
#include "testing/windowtest.h"
#include "core/tests/faultyfiles.h"
#include <QAction>
#include <QEvent>
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::shell;

namespace {
// Test windows for the two lent tools: they close through the shared protocol.
template <class T>
class toolBase : public FormT<T> {
public:
    toolBase() { this->setClientSizeTwips(2000, 2000); }
    void Form_Unload(bool&) override { closeToReturnForm(this); }
};
class fakePeriodic : public toolBase<fakePeriodic> { public: static constexpr const char* kName = "periodic"; };
class fakeMolweight : public toolBase<fakeMolweight> { public: static constexpr const char* kName = "molweight"; };

class topicWin : public TopicWindow<topicWin> {
public:
    static constexpr const char* kName = "henrys";  // a row of the matter menu opens it
    topicWin() { tm = addTools("ZVinst\\test.txt", "Henry's Law"); }
    ToolsMenu tm;
};
// The units window, which the tools menu opens beside it and which stays open when the
// tools menu goes back to the main menu: a topic window that lends the tools too.
class fakeUnits : public TopicWindow<fakeUnits> {
public:
    static constexpr const char* kName = "units";
    fakeUnits() { tm = addTools("ZVinst\\test.txt", "Units of Concentration"); }
    ToolsMenu tm;
};

void registerStandIns() {
    fakePeriodic::registerForm();
    fakeMolweight::registerForm();
    topicWin::registerForm();
    fakeUnits::registerForm();
}

// Every window brought back while it watches: shown, raised or made usable, each named once,
// in the order they came back.
class BroughtBack : public QObject {
public:
    BroughtBack() { qApp->installEventFilter(this); }
    ~BroughtBack() override { qApp->removeEventFilter(this); }
    QStringList windows;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto* f = qobject_cast<const Form*>(o);
        const bool back = e->type() == QEvent::Show || e->type() == QEvent::ZOrderChange ||
                          (e->type() == QEvent::EnabledChange && f && f->isEnabled());
        if (f && back && !windows.contains(f->formName())) windows << f->formName();
        return false;
    }
};

// Clicks the row of the menu `menu` that opens `target`, in code as a student's click does.
void choose(const QString& menu, const QString& target) {
    auto* m = dynamic_cast<PictureMenu*>(Forms::existing(menu));
    ASSERT_NE(m, nullptr) << menu.toStdString() << " is not open";
    for (int i = 0; i <= m->lastIndex(); ++i)
        if (m->menuselect(i).opens == target) {
            m->menuselect_Click(i);
            return;
        }
    ADD_FAILURE() << menu.toStdString() << " has no row opening " << target.toStdString();
}

// The tools menu lends the periodic table and goes back to the main menu, leaving the table
// open: the table is handed over to the main menu. With `units`, the tools menu opened the
// units window beside it first, which stays open too.
void handOverThePeriodicTable(bool units) {
    Forms::show(QString::fromLatin1(kMainMenu));
    choose(QString::fromLatin1(kMainMenu), "tools");
    flushEvents();
    if (units) choose("tools", "units");
    choose("tools", "periodic");
    choose("tools", QString::fromLatin1(kMainMenu));
    flushEvents();
    ASSERT_EQ(tools::existing(), nullptr);
    ASSERT_NE(fakePeriodic::existing(), nullptr);
    ASSERT_NE(Forms::existing(QString::fromLatin1(kMainMenu)), nullptr);
    if (units) {
        ASSERT_NE(fakeUnits::existing(), nullptr);
    }
}

struct HandoffTest : WindowTest {
    QTemporaryDir dir;
    static void SetUpTestSuite() { registerOnce(registerStandIns); }
    // The test windows leave with this suite: the menus' tests in this program expect no
    // Henry's-law window.
    static void TearDownTestSuite() {
        for (const char* n : {"periodic", "molweight", "henrys", "units"}) Forms::remove(n);
    }
    void SetUp() override {
        QDir(dir.path()).mkpath("ZVinst");
        QDir(dir.path()).mkpath("ZVpicts");
        writeFile("ZVinst/test.txt", "Line one\r\nLine two\tTabbed\r\n");
        writeFile("ZVinst/empty.txt", "");
        QFile::link(dataRoot() + "/ZVpicts/menus", dir.path() + "/ZVpicts/menus");
        setDataRoot(dir.path());
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        setDataRoot(QString());
        returnForm = "Zelvarin";
    }
    void writeFile(const QString& rel, const QByteArray& bytes) {
        QFile f(dir.path() + "/" + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};
} // namespace

TEST_F(HandoffTest, ViewerShowsTheFileExactlyAndKeepsItsFirstText) {
    showInstructions("ZVinst\\TEST.TXT", "Henry's Law");
    Instructions* v = Instructions::existing();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->shownText, "Line one\r\nLine two\tTabbed\r\n");
    EXPECT_EQ(v->text1->toPlainText(), "Line one\nLine two\tTabbed\n");
    EXPECT_EQ(v->Label1->text(), "Henry's Law");
    QTest::keyClicks(v->text1, "typed");
    EXPECT_EQ(v->text1->toPlainText(), "Line one\nLine two\tTabbed\n");
    showInstructions("ZVinst\\empty.txt", "Other Topic");  // already open: only the title changes
    EXPECT_EQ(Instructions::existing(), v);
    EXPECT_EQ(v->Label1->text(), "Other Topic");
    EXPECT_EQ(v->shownText, "Line one\r\nLine two\tTabbed\r\n");
    v->unload();
    // Any line ends: a lone carriage return and the Unicode separators break lines too.
    writeFile("ZVinst/ends.txt", "a\rb\xe2\x80\xa8" "c\xe2\x80\xa9" "d\r\n");
    showInstructions("ZVinst\\ends.txt", "Line Ends");
    ASSERT_NE(Instructions::existing(), nullptr);
    EXPECT_EQ(Instructions::existing()->shownText, QString::fromUtf8("a\rb\xe2\x80\xa8" "c\xe2\x80\xa9" "d\r\n"));
    EXPECT_EQ(Instructions::existing()->text1->toPlainText(), "a\nb\nc\nd\n");
}

// A text of one line with no blank, under the size bound, is shown whole and wrapped inside
// the box: anywhere, since no word is that long (wrapping it at blanks would hold the window
// for many seconds). A text of words keeps its words whole.
TEST_F(HandoffTest, ViewerWrapsALineWithoutBlanksAnywhere) {
    const QByteArray line(200 * 1024, 'x');
    writeFile("ZVinst/line.txt", line);
    showInstructions("ZVinst\\line.txt", "One Line");
    Instructions* v = Instructions::existing();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->text1->toPlainText(), QString::fromLatin1(line));
    EXPECT_EQ(v->text1->wordWrapMode(), QTextOption::WrapAnywhere);
    EXPECT_EQ(v->text1->horizontalScrollBar()->maximum(), 0);
    v->unload();
    writeFile("ZVinst/words.txt", "Words of a paragraph, " + QByteArray(995, 'y') + "\r\n");
    showInstructions("ZVinst\\words.txt", "Words");
    ASSERT_NE(Instructions::existing(), nullptr);
    EXPECT_EQ(Instructions::existing()->text1->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// The caller's title stands in the viewer from its first paint, never the designed
// "Label1"; a text written a paragraph a line wraps inside the box and keeps its
// blank lines.
TEST_F(HandoffTest, ViewerWrapsParagraphsUnderItsCallersTitle) {
    const QByteArray paragraph =
        "A gas at constant temperature fills any container it is given, and the pressure it exerts on the "
        "walls falls as the volume grows: double the volume and the pressure halves.";
    writeFile("ZVinst/para.txt", paragraph + "\r\n\r\nSecond paragraph.\r\n");
    instructionTitle = "Boyle's Law";
    instructionFile = "ZVinst\\para.txt";
    Instructions* v = Instructions::show();   // as a window opened by name alone
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Label1->text(), "Boyle's Law");
    QApplication::processEvents();
    QTextDocument* doc = v->text1->document();
    ASSERT_EQ(doc->blockCount(), 4);   // the paragraph, a blank line, the second, the empty end
    EXPECT_EQ(doc->findBlockByNumber(0).text(), QString::fromLatin1(paragraph));
    EXPECT_EQ(doc->findBlockByNumber(1).text(), "");
    EXPECT_EQ(doc->findBlockByNumber(2).text(), "Second paragraph.");
    // The long paragraph takes several lines of the box, none wider than the box.
    const QTextBlock first = doc->findBlockByNumber(0);
    doc->documentLayout()->blockBoundingRect(first);   // lays the paragraph out
    ASSERT_NE(first.layout(), nullptr);
    EXPECT_GT(first.layout()->lineCount(), 2);
    for (int i = 0; i < first.layout()->lineCount(); ++i)
        EXPECT_LE(first.layout()->lineAt(i).naturalTextWidth(), v->text1->viewport()->width());
    EXPECT_EQ(v->text1->horizontalScrollBar()->maximum(), 0);
    // A second caller changes only the title.
    showInstructions("ZVinst\\empty.txt", "Charles's Law");
    EXPECT_EQ(v->Label1->text(), "Charles's Law");
    EXPECT_EQ(doc->findBlockByNumber(2).text(), "Second paragraph.");
}

// An instruction text that is missing, a link to nothing, cannot be opened, fails part way
// through its reading, is empty or is no text is reported, naming it as it lies in the data
// folder with the reason, and no empty or garbled viewer opens.
TEST_F(HandoffTest, MissingInstructionTextIsReportedAndNothingOpens) {
    struct Case { const char* file; std::function<bool(const QString&)> make; const char* says; };
    const auto write = [](const QByteArray& bytes) {
        return [bytes](const QString& p) {
            QFile f(p);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
    };
    const Case cases[] = {
        {"nothere.txt", [](const QString&) { return true; }, "\"ZVinst/nothere.txt\" is missing"},
        {"gone.txt", [this](const QString& p) { return QFile::link(dir.path() + "/ZVinst/nothing.txt", p); },
         "\"ZVinst/gone.txt\" is missing"},
        {"locked.txt", [](const QString& p) { return faulty::unopenable(p); },
         "\"ZVinst/locked.txt\" cannot be read: Permission denied"},
        {"failing.txt", [](const QString& p) { return faulty::readError(p); },
         "\"ZVinst/failing.txt\" cannot be read: Input/output error"},
        {"empty.txt", [](const QString&) { return true; }, "\"ZVinst/empty.txt\" is empty."},
        {"blank.txt", write("\r\n \r\n"), "\"ZVinst/blank.txt\" is empty: it holds only blanks and line ends."},
        {"nul.txt", write(QByteArray("Gas\0", 4)), "\"ZVinst/nul.txt\" is damaged: it holds a NUL byte (byte 4)."},
        {"binary.txt", write("\x9d\xe4\x1c\xf0\x05"),
         "\"ZVinst/binary.txt\" is damaged: it is not text (byte 3 is the control character \\x1c)."},
    };
    for (const Case& c : cases) {
        if (!c.make(dir.path() + "/ZVinst/" + c.file)) {
            std::fprintf(stderr, "%s cannot be made here: left out\n", c.file);
            continue;
        }
        msgs.clear();
        showInstructions(QStringLiteral("ZVinst\\") + QString::fromLatin1(c.file), "Title");
        EXPECT_EQ(Instructions::existing(), nullptr) << c.file;
        ASSERT_EQ(msgs.size(), 1u) << c.file;
        EXPECT_TRUE(msgs[0].text.contains(QStringLiteral("The instruction text ") + QString::fromLatin1(c.says)))
            << msgs[0].text.toStdString();
    }
}

TEST_F(HandoffTest, LendAndReturnThroughTheToolsMenuItems) {
    Forms::show("matter")->setEnabled(false);
    topicWin* t = topicWin::show();
    ASSERT_TRUE(t->tm.periodictable->isEnabled());
    t->tm.periodictable->trigger();
    EXPECT_EQ(returnForm, "henrys");
    EXPECT_FALSE(t->isEnabled());
    ASSERT_NE(fakePeriodic::existing(), nullptr);
    t->tm.instruct->trigger();
    fakePeriodic::existing()->close();
    EXPECT_EQ(fakePeriodic::existing(), nullptr);
    EXPECT_EQ(Instructions::existing(), nullptr);  // the tool's close takes the viewer along
    EXPECT_TRUE(t->isEnabled());
    EXPECT_EQ(returnForm, "Zelvarin");
    t->tm.mnuExit->trigger();
    EXPECT_EQ(topicWin::existing(), nullptr);
    EXPECT_TRUE(Forms::existing("matter")->isEnabled());
}

// A topic window lends the molecular weight, which lends the periodic table: closing
// both leaves the topic window usable again.
TEST_F(HandoffTest, ChainOfTwoToolsNeverLeavesTheLenderDisabled) {
    topicWin* t = topicWin::show();
    lendTool(t, "molweight");
    lendTool(fakeMolweight::existing(), "periodic");
    EXPECT_FALSE(fakeMolweight::existing()->isEnabled());
    fakePeriodic::existing()->close();
    EXPECT_TRUE(fakeMolweight::existing()->isEnabled());
    EXPECT_EQ(returnForm, "Zelvarin");
    fakeMolweight::existing()->close();
    EXPECT_TRUE(t->isEnabled());
}

TEST_F(HandoffTest, ToolsMenuLendsAndStartsThePlotterByAbsolutePath) {
    auto* m = static_cast<tools*>(Forms::show("tools"));
    ASSERT_NE(m, nullptr);
    QStringList started;
    tools::startProgram = [&](const QString& p) { started << p; return false; };
    m->menuselect_Click(0);
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(QDir::isAbsolutePath(started[0]));
    EXPECT_TRUE(started[0].endsWith("/quindo"));
    ASSERT_EQ(msgs.size(), 1u);  // the failed start is reported, the program goes on
    EXPECT_TRUE(m->isEnabled());
    tools::startProgram = nullptr;

    m->menuselect_Click(1);
    EXPECT_FALSE(m->isEnabled());
    EXPECT_EQ(returnForm, "tools");
    fakePeriodic::existing()->close();
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(returnForm, "Zelvarin");

    // the chain through the tools menu: both windows closed, the tools menu usable
    m->menuselect_Click(3);
    lendTool(fakeMolweight::existing(), "periodic");
    fakePeriodic::existing()->close();
    fakeMolweight::existing()->close();
    zv::flushEvents();
    EXPECT_TRUE(tools::existing() && tools::existing()->isEnabled());
}

// A tool handed over to the main menu when the tools menu that lent it went back there, then
// lent again by the units window the tools menu had opened beside it: lent again, it goes back
// to that window alone when it closes, never also to the main menu it had been handed over to,
// which stands still.
TEST_F(HandoffTest, AToolLentAgainAfterItsHandOverGoesBackToItsNewLenderAlone) {
    handOverThePeriodicTable(true);
    if (HasFatalFailure()) return;
    fakeUnits* u = fakeUnits::existing();
    u->tm.periodictable->trigger();
    flushEvents();
    ASSERT_NE(fakePeriodic::existing(), nullptr);
    EXPECT_FALSE(u->isEnabled()) << "usable under the tool it lent";
    BroughtBack back;
    fakePeriodic::existing()->close();
    flushEvents();
    EXPECT_EQ(fakePeriodic::existing(), nullptr);
    EXPECT_EQ(back.windows, QStringList({"units"})) << "brought back: " << back.windows.join(", ").toStdString();
    EXPECT_TRUE(u->isEnabled());
    EXPECT_EQ(returnForm, "Zelvarin");
}

// A tool handed over to the main menu goes back there only while that very main menu stands.
// The main menu closes (going on to the matter menu) while the tool stands, and the tool
// closes: it goes back to no window, neither a main menu loaded again nor the matter menu;
// whether it closes in the same turn as the main menu (the closed main menu not yet deleted),
// once the main menu has gone, or after a main menu opened again since.
TEST_F(HandoffTest, AToolHandedOverToAMainMenuThatClosedGoesBackToNoWindow) {
    enum class When { SameTurn, MainMenuGone, MainMenuAgain };
    const std::pair<When, const char*> whens[] = {
        {When::SameTurn, "the tool closes in the same turn as the main menu"},
        {When::MainMenuGone, "the tool closes once the main menu has gone"},
        {When::MainMenuAgain, "the tool closes after a main menu opened again"},
    };
    for (const auto& [when, what] : whens) {
        SCOPED_TRACE(what);
        handOverThePeriodicTable(false);
        if (HasFatalFailure()) return;
        QPointer<Form> firstMainMenu = Forms::existing(QString::fromLatin1(kMainMenu));
        choose(QString::fromLatin1(kMainMenu), "matter");
        ASSERT_EQ(Forms::existing(QString::fromLatin1(kMainMenu)), nullptr);
        if (when == When::SameTurn) {
            ASSERT_FALSE(firstMainMenu.isNull()) << "deleted already";
        } else {
            flushEvents();
        }
        if (when == When::MainMenuAgain) {
            choose("matter", QString::fromLatin1(kMainMenu));
            flushEvents();
            ASSERT_NE(Forms::existing(QString::fromLatin1(kMainMenu)), nullptr);
        }
        const QStringList up = {when == When::MainMenuAgain ? QString::fromLatin1(kMainMenu) : QStringLiteral("matter")};
        BroughtBack back;
        fakePeriodic::existing()->close();
        flushEvents();
        EXPECT_EQ(fakePeriodic::existing(), nullptr);
        EXPECT_EQ(back.windows, QStringList()) << "brought back: " << back.windows.join(", ").toStdString();
        if (when != When::MainMenuAgain) {
            EXPECT_EQ(Forms::existing(QString::fromLatin1(kMainMenu)), nullptr) << "the main menu came up again";
        }
        for (const QString& n : Forms::names())
            if (Form* f = Forms::existing(n)) {
                EXPECT_TRUE(up.contains(n)) << n.toStdString() << " is open";
                EXPECT_TRUE(f->isVisible() && f->isEnabled()) << n.toStdString();
            }
        EXPECT_EQ(returnForm, "Zelvarin");
        for (const QString& n : Forms::names()) Forms::unload(n);
        flushEvents();
    }
}
