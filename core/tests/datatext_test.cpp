// Texts shown as they stand (the instruction texts): decoded as the file holds them, or
// refused with the file's name and what keeps it from being a text.
#include "core/datapaths.h"
#include "core/datatext.h"
#include "core/fieldfile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zv;

template <size_t N> static QByteArray bytes(const char (&s)[N]) { return QByteArray(s, N - 1); }

TEST(DataText, EmptyNulAndControlBytesAreNoText) {
    struct Case { QByteArray bytes; const char* fault; };
    const Case cases[] = {
        {"", "is empty"},
        {"\x1a", "is empty"},                     // an end-of-file mark alone
        {"\xef\xbb\xbf", "is empty"},             // a UTF-8 byte-order mark alone
        {" \r\n\t\r\n", "is empty: it holds only blanks and line ends"},
        {"\xe2\x80\xa8", "is empty: it holds only blanks and line ends"},   // U+2028 alone
        {bytes("a\0b"), "is damaged: it holds a NUL byte (byte 2)"},
        {bytes("\x01\x02\0"), "is damaged: it holds a NUL byte (byte 3)"},  // the NUL is named first
        {"ab\x01", "is damaged: it is not text (byte 3 is the control character \\x01)"},
        {"\x89PNG\r\n\x1a\n", "is damaged: it is not text (byte 7 is the control character \\x1a)"},
        {"a\x7f", "is damaged: it is not text (byte 2 is the control character \\x7f)"},
        {"a\x1b[0m", "is damaged: it is not text (byte 2 is the control character \\x1b)"},
        // Texts: line ends of every kind, tabs, form feeds, 8-bit letters, marks at the end.
        {"a\rb", ""},
        {"a\tb\fc\r\n", ""},
        {"caf\xe9", ""},
        {"a\xe2\x80\xa8" "b\xe2\x80\xa9", ""},
        {"text\r\n\x1a\x1a", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(textFault(c.bytes), QLatin1String(c.fault)) << c.bytes.toHex().toStdString();
}

TEST(DataText, UtfEightWhenValidElseEightBit) {
    EXPECT_EQ(decodeText("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(decodeText("\xef\xbb\xbfx"), "x");
    EXPECT_EQ(decodeText("caf\xe9"), QString::fromUtf16(u"caf\u00e9"));
    EXPECT_EQ(decodeText("\xc3\x28"), QString::fromUtf16(u"\u00c3("));   // no valid UTF-8: a byte a letter
    // The text keeps its line ends as they stand; only end-of-file marks after it go.
    EXPECT_EQ(dataText("a\rb\r\n\x1a", "instruction text", "x.txt"), "a\rb\r\n");
}

// The message names the file as it lies in the data folder, and the reason.
TEST(DataText, ReadFromTheDataFolderOrRefusedWithTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("ZVinst"));
    const auto write = [&](const char* name, const QByteArray& b) {
        QFile f(dir.path() + "/ZVinst/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    };
    write("Good.txt", "Line one\r\nLine two\r\n");
    write("Empty.txt", "");
    write("Nul.txt", bytes("a\0b"));
    write("Binary.txt", "\x7f" "ELF\x02\x01\x01");
    struct Root {
        explicit Root(const QString& d) { setDataRoot(d); }
        ~Root() { setDataRoot(QString()); }
    } root(dir.path());
    const QString kind = QStringLiteral("instruction text");
    EXPECT_EQ(readDataText("zvinst\\good.txt", kind), "Line one\r\nLine two\r\n");
    struct Case { const char* name; QString says; };
    const Case cases[] = {
        {"ZVinst\\empty.txt", "The instruction text \"ZVinst/Empty.txt\" is empty."},
        {"ZVinst\\nul.txt", "The instruction text \"ZVinst/Nul.txt\" is damaged: it holds a NUL byte (byte 2)."},
        {"ZVinst\\binary.txt",
         "The instruction text \"ZVinst/Binary.txt\" is damaged: it is not text (byte 1 is the control character \\x7f)."},
        {"ZVinst\\none.txt", "The instruction text \"ZVinst/none.txt\" is missing (looked for " + dir.path() +
                                 "/ZVinst/none.txt)."},
    };
    for (const Case& c : cases) {
        try {
            readDataText(QString::fromLatin1(c.name), kind);
            ADD_FAILURE() << c.name;
        } catch (const DataError& e) {
            EXPECT_EQ(e.text, c.says);
        }
    }
}
