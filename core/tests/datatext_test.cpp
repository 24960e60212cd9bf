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

// Each text read by what it is: UTF-8 with or without its mark, UTF-16 by its mark in
// either byte order, else the 8-bit Western code page, in which 93 and 94 are quotation marks.
TEST(DataText, EachTextIsReadByItsEncoding) {
    struct Case { QByteArray bytes; std::u16string text; };
    const Case cases[] = {
        {"caf\xc3\xa9", u"caf\u00e9"},
        {"\xef\xbb\xbf" "caf\xc3\xa9", u"caf\u00e9"},
        {"\x93q\x94 \x96 \x80", u"\u201cq\u201d \u2013 \u20ac"},
        {"caf\xe9", u"caf\u00e9"},
        {bytes("\xff\xfeh\0i\0"), u"hi"},
        {bytes("\xfe\xff\0h\0i"), u"hi"},
        {bytes("\xff\xfe\x3d\xd8\x00\xde"), u"\U0001F600"},   // a letter of two UTF-16 units
        {bytes("\xff\xfe" "a\0\x1a\0"), u"a"},                    // an end-of-file mark after the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(textFault(c.bytes), QString());
        EXPECT_EQ(dataText(c.bytes, "instruction text", "x.txt"), QString::fromStdU16String(c.text));
    }
}

// A text that is UTF-8 in part is refused at its first stray byte rather than shown garbled;
// controls of the C1 range are refused as those of C0 are, in every encoding; a UTF-16 text
// is damaged by half a letter, not by the NUL bytes every UTF-16 text holds.
TEST(DataText, MixedEncodingsAndEveryControlAreRefused) {
    struct Case { QByteArray bytes; const char* fault; };
    const Case cases[] = {
        {"\xef\xbb\xbf" "a \xe9", "is damaged: it mixes encodings (it is UTF-8 text, but byte 6, \\xe9, is no UTF-8)"},
        {"\xc3\xa9\xe9", "is damaged: it mixes encodings (it is UTF-8 text, but byte 3, \\xe9, is no UTF-8)"},
        {"a\x81", "is damaged: it is not text (byte 2 is the control character \\x81)"},   // unused in the code page
        {"a\xc2\x85", "is damaged: it is not text (bytes 2 and 3 are the control character U+0085)"},
        {bytes("\xff\xfe\x01\0"), "is damaged: it is not text (bytes 3 and 4 are the control character U+0001)"},
        {bytes("\xfe\xff\0\x9b"), "is damaged: it is not text (bytes 3 and 4 are the control character U+009B)"},
        {bytes("\xff\xfe" "a\0\0\0"), "is damaged: it holds a NUL character (bytes 5 and 6)"},
        {"\xff\xfeh", "is damaged: it is UTF-16 text by its byte-order mark, but its last letter has only one of its "
                       "two bytes (byte 3)"},
        {bytes("\xff\xfe\x00\xd8"), "is damaged: it is UTF-16 text by its byte-order mark, but bytes 3 and 4 are "
                                       "half a letter (U+D800)"},
        {"\xff\xfe", "is empty"},
        {bytes("\xff\xfe \0\n\0"), "is empty: it holds only blanks and line ends"},
    };
    for (const Case& c : cases) EXPECT_EQ(textFault(c.bytes), QLatin1String(c.fault)) << c.bytes.toHex().toStdString();
}

TEST(DataText, ATextOverTheBoundIsRefusedWithTheBound) {
    EXPECT_EQ(textFault(QByteArray(kMaxTextBytes, 'a')), QString());
    EXPECT_EQ(textFault(QByteArray(kMaxTextBytes + 1, 'a')),
              "is too large to show: it holds 262145 bytes, and a text shown holds at most 262144 (256 KB)");
}

// Every byte of the code page and back; the five unused bytes stand for controls.
TEST(DataText, TheEightBitCodePageReadsAndWritesEveryByte) {
    for (int b = 0; b < 256; ++b) {
        const QChar letter = eightBitLetter(static_cast<unsigned char>(b));
        char back = 0;
        ASSERT_TRUE(eightBitByte(letter, back)) << b;
        EXPECT_EQ(static_cast<unsigned char>(back), b);
        const bool unused = b == 0x81 || b == 0x8d || b == 0x8f || b == 0x90 || b == 0x9d;
        EXPECT_EQ(letter.unicode() >= 0x80 && letter.unicode() < 0xa0, unused) << b;
    }
    char byte = 0;
    EXPECT_FALSE(eightBitByte(QChar(0x0100), byte));   // no byte for a letter beyond the code page
    EXPECT_FALSE(eightBitByte(QChar(0x0080), byte));   // 80 is the euro sign, not the control U+0080
}

TEST(DataText, LongestRunWithoutABlank) {
    EXPECT_EQ(longestWordRun(QString()), 0);
    EXPECT_EQ(longestWordRun(QStringLiteral("ab cde\nf")), 3);
    EXPECT_EQ(longestWordRun(QString(5000, 'x') + " a"), 5000);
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
    write("Large.txt", QByteArray(kMaxTextBytes + 10, 'a'));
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
        {"ZVinst\\large.txt", "The instruction text \"ZVinst/Large.txt\" is too large to show: it holds 262154 bytes, "
                               "and a text shown holds at most 262144 (256 KB)."},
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
