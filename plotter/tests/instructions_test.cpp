// Quindo's instruction window on what plotter.txt may hold: any line ends open it and keep
// it read-only without its change handler running inside itself; a text that is empty or
// no text at all is reported, naming the file and the reason, and no window opens.
#include "core/datapaths.h"
#include "core/datatext.h"
#include "platform/messages.h"
#include "plotter/plotinstructions.h"
#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace quindo;

namespace {
// The bytes of a literal, NUL bytes inside it included.
template <size_t N> QByteArray bytes(const char (&s)[N]) { return QByteArray(s, N - 1); }

class QuindoInstructions : public ::testing::Test {
protected:
    QTemporaryDir dir;
    const QString realRoot = zv::dataRoot();
    std::vector<zv::ShownMessage> msgs;

    void SetUp() override {
        zv::setDataRoot(dir.path());
        zv::setMessageHook([this](const zv::ShownMessage& r) {
            msgs.push_back(r);
            return zv::MessageAnswer::Ok;
        });
    }
    void TearDown() override {
        Instructions::unloadIfLoaded();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zv::setDataRoot(realRoot);
        zv::setMessageHook([](const zv::ShownMessage&) { return zv::MessageAnswer::Ok; });
    }
    void write(const QByteArray& bytes) {
        QFile f(dir.filePath(QStringLiteral("plotter.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
};
} // namespace

// A lone carriage return and the Unicode line and paragraph separators are paragraph
// breaks to the box: the window opens, shows each paragraph, and a change is undone by
// one restore, not by restores without end.
TEST_F(QuindoInstructions, AnyLineEndsOpenTheWindowAndChangesAreUndoneOnce) {
    struct Case { const char* what; QByteArray bytes; };
    const Case cases[] = {
        {"a lone carriage return", "a\rb"},
        {"a line separator", "a\xe2\x80\xa8" "b"},
        {"a paragraph separator", "a\xe2\x80\xa9" "b"},
        {"every kind at once", "a\r\nb\rc\nd\xe2\x80\xa8" "e\xe2\x80\xa9" "f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.bytes);
        Instructions* in = Instructions::show();
        ASSERT_NE(in, nullptr);
        EXPECT_TRUE(msgs.empty());
        EXPECT_EQ(in->storedText, QString::fromUtf8(c.bytes));
        const QString shown = in->Text1->toPlainText();
        EXPECT_TRUE(shown.startsWith(QLatin1String("a\nb")) && !shown.contains(QLatin1Char('\r'))) << shown.toStdString();
        QSignalSpy changes(in->Text1, &QPlainTextEdit::textChanged);
        in->Text1->setPlainText(QStringLiteral("changed"));
        EXPECT_EQ(in->Text1->toPlainText(), shown);
        EXPECT_EQ(changes.count(), 2);   // the change and the one restore
        QTest::keyClicks(in->Text1, "xyz");
        EXPECT_EQ(in->Text1->toPlainText(), shown);
        in->Command1_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Texts of the 8-bit code page keep their quotation marks and dashes; a UTF-16 text is read
// by its mark. A line without blanks is wrapped anywhere, so that the window opens at once.
TEST_F(QuindoInstructions, EveryEncodingIsShownAsWritten) {
    struct Case { QByteArray bytes; std::u16string shown; QTextOption::WrapMode wrap; };
    const Case cases[] = {
        {"\x93Plot\x94 \x96 fit", u"\u201cPlot\u201d \u2013 fit", QTextOption::WrapAtWordBoundaryOrAnywhere},
        {bytes("\xff\xfeO\0K\0"), u"OK", QTextOption::WrapAtWordBoundaryOrAnywhere},
        {QByteArray(100000, 'q'), std::u16string(100000, u'q'), QTextOption::WrapAnywhere},
    };
    for (const Case& c : cases) {
        write(c.bytes);
        Instructions* in = Instructions::show();
        ASSERT_NE(in, nullptr);
        EXPECT_TRUE(msgs.empty());
        EXPECT_EQ(in->Text1->toPlainText(), QString::fromStdU16String(c.shown));
        EXPECT_EQ(in->Text1->wordWrapMode(), c.wrap);
        in->Command1_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Empty, holding a NUL byte, or bytes that are no text: the message names the file as it
// lies in the data folder and the reason, and no blank or garbled window opens.
TEST_F(QuindoInstructions, ATextThatIsEmptyOrNoTextIsReported) {
    struct Case { QByteArray bytes; const char* says; };
    const Case cases[] = {
        {"", "is empty."},
        {"\r\n\r\n", "is empty: it holds only blanks and line ends."},
        {bytes("Quindo\0"), "is damaged: it holds a NUL byte (byte 7)."},
        {bytes("\xff\xd8\xff\xe0\0\x10JFIF"), "is damaged: it holds a NUL byte (byte 5)."},   // a picture
        {"\xc7\xff\x8b\x08\x1f", "is damaged: it is not text (byte 4 is the control character \\x08)."},
        // a UTF-8 text with one 8-bit letter in it: said, not shown garbled
        {"\xef\xbb\xbf" "Caf\xc3\xa9 or caf\xe9", "is damaged: it mixes encodings (it is UTF-8 text, but byte 16, \\xe9, is no UTF-8)."},
    };
    for (const Case& c : cases) {
        write(c.bytes);
        msgs.clear();
        EXPECT_EQ(Instructions::show(), nullptr) << c.says;
        EXPECT_EQ(Instructions::existing(), nullptr);
        ASSERT_EQ(msgs.size(), 1u) << c.says;
        EXPECT_TRUE(msgs[0].text.endsWith(QStringLiteral("\n\nThe instruction text \"plotter.txt\" ") + c.says))
            << msgs[0].text.toStdString();
    }
    // Over the size bound: refused with the bound, before a byte of it is read.
    write(QByteArray(zv::kMaxTextBytes + 1, 'x'));
    msgs.clear();
    EXPECT_EQ(Instructions::show(), nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.endsWith("is too large to show: it holds 262145 bytes, and a text shown holds at most "
                                      "262144 (256 KB)."))
        << msgs[0].text.toStdString();
    // Mended, the file opens again.
    write("Enter your data.\r\n");
    ASSERT_NE(Instructions::show(), nullptr);
    EXPECT_EQ(Instructions::existing()->Text1->toPlainText(), "Enter your data.\n");
}
