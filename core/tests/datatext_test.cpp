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
    EXPECT_EQ(decodeText(bytes("\xff\xfe\0\0h\0\0\0\x1a\0\0\0")), "h");     // UTF-32, refused to show all the same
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
        // A UTF-32 text is not read, whatever its NUL bytes: it is named for what it is.
        {bytes("\xff\xfe\0\0h\0\0\0"), "is UTF-32 text by its byte-order mark, which is not read: a text shown is "
                                          "UTF-8, UTF-16 or 8-bit text"},
        {bytes("\0\0\xfe\xff\0\0\0h"), "is UTF-32 text by its byte-order mark, which is not read: a text shown is "
                                          "UTF-8, UTF-16 or 8-bit text"},
    };
    for (const Case& c : cases) EXPECT_EQ(textFault(c.bytes), QLatin1String(c.fault)) << c.bytes.toHex().toStdString();
}

// The controls refused and the letters beside them, each edge from both sides, as UTF-16
// (every character written as itself), as UTF-8 and as 8-bit text.
TEST(DataText, EachBoundOfTheControlsHoldsOnBothSides) {
    const auto utf16 = [](char16_t u) { return bytes("\xff\xfex\0") + QByteArray(1, char(u & 0xff)) + char(u >> 8); };
    struct Case { QByteArray bytes; bool refused; };
    const Case cases[] = {
        {utf16(0x1f), true},   {utf16(0x20), false},                       // C0 and the blank after it
        {utf16(0x7e), false},  {utf16(0x7f), true},  {utf16(0x80), true},  // DEL begins the controls
        {utf16(0x9f), true},   {utf16(0xa0), false},                       // C1 ends at 9F
        {"x\x1f", true},       {"x\x7e", false},     {"x\x7f", true},
        {"x\xc2\x80", true},   {"x\xc2\x9f", true},  {"x\xc2\xa0", false},   // C1 in UTF-8: C2 80 to C2 9F
        {"x\x80", false},      {"x\x81", true},      {"x\x9f", false},  {"x\xa0", false},   // 8-bit letters
    };
    for (const Case& c : cases) EXPECT_EQ(!textFault(c.bytes).isEmpty(), c.refused) << c.bytes.toHex().toStdString();
    for (char16_t u : {u'\x1f', u'\x7f', u'\x80', u'\x9f'}) EXPECT_TRUE(foreignControl(u)) << int(u);
    for (char16_t u : {u'\t', u'\n', u'\f', u'\r', u' ', u'~', u'\u00a0'}) EXPECT_FALSE(foreignControl(u)) << int(u);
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

// Only a blank or a line end ends a run: a box breaks a line there at once. A no-break space
// is no place to break at all, and tabs and form feeds make a box's work slow in any wrap.
TEST(DataText, LongestRunWithoutABlank) {
    struct Case { std::u16string text; qsizetype run; };
    const Case cases[] = {
        {u"", 0},
        {u"ab cde\nf", 3},
        {u"ab\rcd\u2028e\u2029fg", 2},
        {u"ab\tc\fd\u00a0e\u2002f\u3000g h", 12},
    };
    for (const Case& c : cases) EXPECT_EQ(longestWordRun(QString::fromStdU16String(c.text)), c.run);
    EXPECT_EQ(longestWordRun(QString(5000, 'x') + " a"), 5000);
}

// A box wraps at blanks while no run is longer than 1000 characters, and anywhere from 1001
// on; the largest text shown that tabs, form feeds or no-break spaces alone split is one run.
TEST(DataText, TheWrapIsAnywhereFromARunOf1001) {
    const auto filled = [](const QString& unit) {
        QString t;
        while (t.size() < kMaxTextBytes) t += unit;
        return t.left(kMaxTextBytes);
    };
    struct Case { QString text; QTextOption::WrapMode wrap; };
    const Case cases[] = {
        {QString(1000, 'x') + " a", QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"a " + QString(1001, 'x'), QTextOption::WrapAnywhere},
        {QString(500, 'x') + '\t' + QString(499, 'x') + '\n' + QString(1000, 'y'), QTextOption::WrapAtWordBoundaryOrAnywhere},
        {QString(500, 'x') + '\t' + QString(500, 'x'), QTextOption::WrapAnywhere},
        {filled("Words of a paragraph "), QTextOption::WrapAtWordBoundaryOrAnywhere},
        {filled("x\t"), QTextOption::WrapAnywhere},
        {filled("word\f"), QTextOption::WrapAnywhere},
        {filled(QString::fromUtf16(u"word\u00a0")), QTextOption::WrapAnywhere},
    };
    for (const Case& c : cases) EXPECT_EQ(wrapModeFor(c.text), c.wrap) << c.text.left(40).toStdString();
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
