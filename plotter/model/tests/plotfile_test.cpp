// The plot data file, the tab-delimited export and the printed table.
#include "plotter/model/plotfile.h"
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <string_view>

using namespace quindo;
using namespace std::string_view_literals;

namespace {
PlotFileContents threePoints() {
    PlotFileContents c;
    c.xTexts = {"1", "2.50", "3"};
    c.yTexts = {"2", "4", "6"};
    return c;
}
PlotFileContents roundTrip(const PlotFileContents& c) { return readPlotFile(plotFileBytes(c), "t.dat"); }
} // namespace

TEST(PlotFile, WritesTheSeventeenLinesByteForByte) {
    const QByteArray expected = "DATA\r\n 3 \r\n1\r\n2\r\n2.50\r\n4\r\n3\r\n6\r\n"
                                "\r\n\r\n\r\n\r\n\r\n\r\n"
                                "\r\n\r\n\r\n";
    EXPECT_EQ(plotFileBytes(threePoints()), expected);
    EXPECT_EQ(plotFileBytes(threePoints()).count("\r\n"), 17);
    PlotFileContents back = roundTrip(threePoints());
    EXPECT_EQ(back.xTexts, threePoints().xTexts);
    EXPECT_EQ(back.yTexts, threePoints().yTexts);
    for (const QString& s : back.info) EXPECT_TRUE(s.isEmpty());
}

TEST(PlotFile, AxisTextsAndLabelsStandAfterThePoints) {
    PlotFileContents c;
    c.info = {"0", "10", "-1.0", "5", "2", "0.5"};
    c.labels = {"time (s)", "mass (g)", "Run 1"};
    EXPECT_EQ(plotFileBytes(c), QByteArray("DATA\r\n 0 \r\n0\r\n10\r\n-1.0\r\n5\r\n2\r\n0.5\r\n"
                                           "time (s)\r\nmass (g)\r\nRun 1\r\n"));
    PlotFileContents back = roundTrip(c);
    EXPECT_EQ(back.info, c.info);
    EXPECT_EQ(back.labels, c.labels);
    EXPECT_TRUE(back.xTexts.empty());
}

TEST(PlotFile, TabDelimitedExport) {
    EXPECT_EQ(tabFileBytes(threePoints().xTexts, threePoints().yTexts), QByteArray("1\t2\r\n2.50\t4\r\n3\t6\r\n"));
    EXPECT_EQ(tabFileBytes({}, {}), QByteArray());
}

TEST(PlotFile, LabelsComeBackUnchanged) {
    const char* labels[] = {"a,b",        " leading blank", "trailing blank ", "\"quoted at the start",
                            "say \"hi\"", ("\xC2\xB0" "C"),   "\xCE\x94H (kJ)",  "   ",
                            ",", "x, y, and z"};
    for (const char* l : labels) {
        PlotFileContents c = threePoints();
        const QString text = QString::fromUtf8(l);
        c.labels = {text, "after", "title"};
        c.xTexts[1] = text.trimmed().isEmpty() ? QStringLiteral("1") : text;
        PlotFileContents back = roundTrip(c);
        const QString expected = text.startsWith('"') ? QString(text).replace('"', '\'') : text;
        EXPECT_EQ(back.labels[0], expected) << l;
        EXPECT_EQ(back.labels[1], "after") << l;
        EXPECT_EQ(back.labels[2], "title") << l;
        EXPECT_EQ(back.xTexts[1], c.xTexts[1].startsWith('"') ? expected : c.xTexts[1]) << l;
    }
    // Only a text that must be quoted and holds a double quote changes: its quotes become single ones.
    PlotFileContents c;
    c.labels = {"a, \"b\"", "", ""};
    EXPECT_EQ(roundTrip(c).labels[0], "a, 'b'");
    EXPECT_EQ(fieldBytes("a,b"), QByteArray("\"a,b\""));
    EXPECT_EQ(fieldBytes("plain text"), QByteArray("plain text"));
}

// A field is UTF-8 when all of it is valid UTF-8, else 8-bit text of the code page, read whole:
// a last byte from 0xC2 to 0xF4 begins a UTF-8 sequence that never comes, so it is an
// 8-bit letter and stays. The text read comes back unchanged through Save and Open.
TEST(PlotFile, EightBitAndUtf8FieldsReadWhole) {
    struct Case { QByteArray field; const char16_t* text; };
    const Case cases[] = {
        {"Caf\xE9", u"Caf\u00E9"},
        {"pH \xE0", u"pH \u00E0"},
        {"x\xE9 ", u"x\u00E9"},                  // unquoted: the trailing blank goes
        {"\"x \xE9\"", u"x \u00E9"},
        {"\xC2", u"\u00C2"},
        {"\xF4", u"\u00F4"},
        {"1\xB5", u"1\u00B5"},
        {"Caf\xC3\xA9", u"Caf\u00E9"},           // UTF-8
        {"\xCE\x94H", u"\u0394H"},
        {"\xC3\xA9t\xC3\xA9\xC3", u"\u00C3\u00A9t\u00C3\u00A9\u00C3"},  // not UTF-8 as a whole
    };
    for (const Case& c : cases) {
        const QString expected = QString::fromUtf16(c.text);
        // The field as an x value, the y-axis label and the title.
        const QByteArray file = "DATA\r\n 1 \r\n" + c.field + "\r\n2\r\n\r\n\r\n\r\n\r\n\r\n\r\nx\r\n" + c.field + "\r\n" +
                                c.field + "\r\n";
        const PlotFileContents read = readPlotFile(file, "t.dat");
        EXPECT_EQ(read.xTexts[0], expected) << c.field.toStdString();
        EXPECT_EQ(read.labels[1], expected) << c.field.toStdString();
        EXPECT_EQ(read.labels[2], expected) << c.field.toStdString();
        const PlotFileContents again = roundTrip(read);
        EXPECT_EQ(again.xTexts[0], expected) << c.field.toStdString();
        EXPECT_EQ(again.labels[2], expected) << c.field.toStdString();
    }
}

// A file is saved the way it was read: an unchanged 8-bit file keeps every byte (an 8-bit
// program reads it as before), a UTF-8 file stays UTF-8, its mark included; a file valid
// as UTF-8 in one field and not in another is 8-bit as a whole, so it too keeps its bytes.
TEST(PlotFile, OpenAndSaveOfAnUnchangedFileGiveTheSameBytes) {
    const QByteArray nine = "\r\n\r\n\r\n\r\n\r\n\r\n";
    struct Case { const char* what; QByteArray file; TextEncoding encoding; const char16_t* title; };
    const Case cases[] = {
        {"8-bit", "DATA\r\n 1 \r\n1\r\n2\r\n" + nine + "Caf\xE9\r\n\xB5g\r\n25 \xB0" "C\r\n", TextEncoding::EightBit,
         u"25 \u00B0C"},
        {"UTF-8", "DATA\r\n 1 \r\n1\r\n2\r\n" + nine + "Caf\xC3\xA9\r\n\xC2\xB5g\r\n\xCE\x94H\r\n", TextEncoding::Utf8,
         u"\u0394H"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" "DATA\r\n 0 \r\n" + nine + "x\r\ny\r\n\xC3\xA9t\xC3\xA9\r\n",
         TextEncoding::Utf8, u"\u00E9t\u00E9"},
        {"8-bit with a field that is UTF-8 alone", "DATA\r\n 0 \r\n" + nine + "Caf\xC3\xA9\r\n\xE9\r\nt\r\n",
         TextEncoding::EightBit, u"t"},
        {"plain ASCII", "DATA\r\n 1 \r\n1\r\n2\r\n" + nine + "x\r\ny\r\nRun 1\r\n", TextEncoding::Utf8, u"Run 1"},
        {"8-bit with the code page's quotation marks, dash and euro sign",
         "DATA\r\n 0 \r\n" + nine + "x\r\ny\r\n\x93q\x94 \x96 5 \x80\xE9\r\n", TextEncoding::EightBit,
         u"\u201Cq\u201D \u2013 5 \u20AC\u00E9"},
    };
    for (const Case& c : cases) {
        const PlotFileContents read = readPlotFile(c.file, "t.dat");
        EXPECT_EQ(read.encoding.text, c.encoding) << c.what;
        EXPECT_EQ(read.labels[2], QString::fromUtf16(c.title)) << c.what;
        EXPECT_EQ(plotFileBytes(read), c.file) << c.what;
    }
    // The 8-bit file's letters read as 8-bit text, the mixed one's UTF-8 field too.
    EXPECT_EQ(readPlotFile(cases[0].file, "t.dat").labels[0], QString::fromUtf16(u"Caf\u00E9"));
    EXPECT_EQ(readPlotFile(cases[3].file, "t.dat").labels[0], QString::fromUtf16(u"Caf\u00C3\u00A9"));
    // A new file is UTF-8, as it always was.
    PlotFileContents fresh = threePoints();
    fresh.labels[0] = QString::fromUtf16(u"\u00B0C");
    EXPECT_TRUE(plotFileBytes(fresh).endsWith("\xC2\xB0" "C\r\n\r\n\r\n"));
}

// A text that 8-bit text cannot hold, typed into an 8-bit file, makes the save UTF-8 as a
// whole, so that every text reads back whole (the file is then UTF-8 from there on).
TEST(PlotFile, ATextBeyondEightBitMakesTheFileUtf8) {
    PlotFileContents c = readPlotFile("DATA\r\n 1 \r\n1\r\n2\r\n\r\n\r\n\r\n\r\n\r\n\r\nCaf\xE9\r\ny\r\nt\r\n", "t.dat");
    ASSERT_EQ(c.encoding.text, TextEncoding::EightBit);
    EXPECT_EQ(savedEncoding(c).text, TextEncoding::EightBit);
    c.labels[2] = QString::fromUtf16(u"\u20AC per \u0394H");   // the euro sign is 8-bit text, the Greek letter not
    EXPECT_EQ(savedEncoding(c).text, TextEncoding::Utf8);
    const QByteArray saved = plotFileBytes(c);
    EXPECT_TRUE(saved.contains("Caf\xC3\xA9\r\n") && saved.contains("\xE2\x82\xAC per \xCE\x94H\r\n")) << saved.toStdString();
    const PlotFileContents back = readPlotFile(saved, "t.dat");
    EXPECT_EQ(back.labels[0], QString::fromUtf16(u"Caf\u00E9"));
    EXPECT_EQ(back.labels[2], c.labels[2]);
    EXPECT_EQ(back.encoding.text, TextEncoding::Utf8);

    // 8-bit texts whose bytes happen to be valid UTF-8 (the file's one other 8-bit letter
    // stood in a line that is not read): saved as 8-bit they would read back as "Caf\u00E9",
    // so they are saved as UTF-8 and read back as they were.
    const PlotFileContents odd = readPlotFile("DATA\r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\nCaf\xC3\xA9\r\ny\r\nt\r\nextra \xE9\r\n", "t.dat");
    ASSERT_EQ(odd.labels[0], QString::fromUtf16(u"Caf\u00C3\u00A9"));
    EXPECT_EQ(savedEncoding(odd).text, TextEncoding::Utf8);
    EXPECT_EQ(readPlotFile(plotFileBytes(odd), "t.dat").labels[0], odd.labels[0]);

    // The export follows the same rule.
    const std::vector<QString> xs{QString::fromUtf16(u"1\u00B5")}, ys{"2"};
    EXPECT_EQ(tabFileBytes(xs, ys, TextEncoding::EightBit), QByteArray("1\xB5\t2\r\n"));
    EXPECT_EQ(tabFileBytes(xs, ys), QByteArray("1\xC2\xB5\t2\r\n"));
    EXPECT_EQ(tabFileBytes({QString::fromUtf16(u"\u20AC")}, ys, TextEncoding::EightBit), QByteArray("\x80\t2\r\n"));
    EXPECT_EQ(tabFileBytes({QString::fromUtf16(u"\u03B1")}, ys, TextEncoding::EightBit), QByteArray("\xCE\xB1\t2\r\n"));
}

TEST(PlotFile, ForeignFilesWithUnquotedCommasShiftTheirLabels) {
    // As such a file has always read: the part after the comma lands in the next
    // label and the title line is not read.
    QByteArray file = "DATA\r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\nmass, g\r\ntime\r\ntitle\r\n";
    PlotFileContents c = readPlotFile(file, "old.dat");
    EXPECT_EQ(c.labels[0], "mass");
    EXPECT_EQ(c.labels[1], "g");
    EXPECT_EQ(c.labels[2], "time");
}

TEST(PlotFile, ToleratesMissingFinalLineEndAndExtraLines) {
    PlotFileContents c = threePoints();
    c.labels = {"x", "y", "t"};
    QByteArray bytes = plotFileBytes(c);
    EXPECT_EQ(readPlotFile(bytes.chopped(2), "a.dat").labels[2], "t");
    EXPECT_EQ(readPlotFile(bytes + "\r\n\r\nmore\r\n", "a.dat").labels[2], "t");
    EXPECT_EQ(readPlotFile(QByteArray(bytes).replace("\r\n", "\n"), "a.dat").xTexts[1], "2.50");
}

TEST(PlotFile, MalformedFilesAreRefusedWhole) {
    struct Case { const char* what; QByteArray bytes; bool incompatible; const char* mentions; };
    const QByteArray tail = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    const Case cases[] = {
        {"lower-case first line", "data\r\n 0 \r\n" + tail, true, ""},
        {"another program's file", "x,y\r\n1,2\r\n", true, ""},
        {"count not a number", "DATA\r\n abc \r\n" + tail, true, ""},
        {"count not whole", "DATA\r\n 2.5 \r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n" + tail, true, ""},
        {"count above 200", "DATA\r\n 201 \r\n" + tail, false, "201"},
        {"negative count", "DATA\r\n-1 \r\n" + tail, false, "-1"},
        {"short: last label missing", "DATA\r\n 1 \r\n1\r\n2\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", false, "t.dat"},
        {"short: points missing", "DATA\r\n 3 \r\n1\r\n2\r\n", false, "t.dat"},
        {"only the word", "DATA\r\n", false, "t.dat"},
        {"empty", "", false, "t.dat"},
        {"unclosed quote", "DATA\r\n 1 \r\n\"1\r\n2\r\n" + tail, false, "t.dat"},
    };
    for (const Case& c : cases) {
        try {
            readPlotFile(c.bytes, "t.dat");
            ADD_FAILURE() << c.what << " was read";
        } catch (const OpenError& e) {
            EXPECT_EQ(e.incompatible, c.incompatible) << c.what;
            EXPECT_TRUE(e.text.contains(QString::fromLatin1(c.mentions))) << c.what << ": " << e.text.toStdString();
        }
    }
}

// A data file written two or four bytes a letter (by an editor's "Unicode" save) is named
// by its encoding, as the text readers name it, not called no data file.
TEST(PlotFile, WideTextIsNamedByItsEncoding) {
    const QByteArray file = plotFileBytes(threePoints());
    // `before` is written before the file, as wide as the rest; it may hold NUL characters.
    const auto wide = [&](QStringConverter::Encoding e, bool mark, std::string_view before = {}) {
        QStringEncoder enc(e, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(enc.encode(QString::fromLatin1(before.data(), qsizetype(before.size())) + QString::fromLatin1(file)));
    };
    struct Case { const char* what; QByteArray bytes; const char* says; };
    const Case cases[] = {
        {"UTF-16, little end first", wide(QStringConverter::Utf16LE, true), "is UTF-16 text by its byte-order mark"},
        {"UTF-16, big end first", wide(QStringConverter::Utf16BE, true), "is UTF-16 text by its byte-order mark"},
        {"UTF-16 without its mark", wide(QStringConverter::Utf16LE, false), "is UTF-16 text without a byte-order mark"},
        {"UTF-16 without its mark, big end first", wide(QStringConverter::Utf16BE, false),
         "is UTF-16 text without a byte-order mark"},
        {"UTF-32", wide(QStringConverter::Utf32LE, true), "is UTF-32 text by its byte-order mark"},
        {"UTF-32, big end first", wide(QStringConverter::Utf32BE, true), "is UTF-32 text by its byte-order mark"},
        {"UTF-32 without its mark", wide(QStringConverter::Utf32LE, false), "is UTF-32 text without a byte-order mark"},
        {"UTF-32 without its mark, big end first", wide(QStringConverter::Utf32BE, false),
         "is UTF-32 text without a byte-order mark"},
        // The mark alone says it: no word of it need be DATA.
        {"other UTF-16 text", QByteArray("\xFF\xFEx\0,\0y\0", 8), "is UTF-16 text by its byte-order mark"},
        // Blanks, tabs and line ends before DATA, written as wide as the rest.
        {"UTF-16 without its mark after a blank", wide(QStringConverter::Utf16LE, false, " "),
         "is UTF-16 text without a byte-order mark"},
        {"UTF-16 without its mark after a blank, big end first", wide(QStringConverter::Utf16BE, false, " "),
         "is UTF-16 text without a byte-order mark"},
        {"UTF-16 without its mark after a line end and a tab", wide(QStringConverter::Utf16LE, false, "\r\n\t"),
         "is UTF-16 text without a byte-order mark"},
        {"UTF-32 without its mark after a blank", wide(QStringConverter::Utf32LE, false, " "),
         "is UTF-32 text without a byte-order mark"},
        {"UTF-32 without its mark after blanks and a line end, big end first",
         wide(QStringConverter::Utf32BE, false, "  \n "), "is UTF-32 text without a byte-order mark"},
        // NUL characters before DATA, as wide as the rest: all two or four bytes of each NUL.
        {"UTF-16 without its mark after a NUL", wide(QStringConverter::Utf16LE, false, "\0"sv),
         "is UTF-16 text without a byte-order mark"},
        {"UTF-16 without its mark after a NUL, big end first", wide(QStringConverter::Utf16BE, false, "\0"sv),
         "is UTF-16 text without a byte-order mark"},
        {"UTF-16 without its mark after NULs, a blank and a line end", wide(QStringConverter::Utf16LE, false, "\0 \0\r\n"sv),
         "is UTF-16 text without a byte-order mark"},
        {"UTF-16 without its mark after two NULs, big end first", wide(QStringConverter::Utf16BE, false, "\0\0"sv),
         "is UTF-16 text without a byte-order mark"},
        {"UTF-32 without its mark after a NUL", wide(QStringConverter::Utf32LE, false, "\0"sv),
         "is UTF-32 text without a byte-order mark"},
        {"UTF-32 without its mark after a NUL, big end first", wide(QStringConverter::Utf32BE, false, "\0"sv),
         "is UTF-32 text without a byte-order mark"},
        {"UTF-32 without its mark after a tab and NULs", wide(QStringConverter::Utf32LE, false, "\t\0\0"sv),
         "is UTF-32 text without a byte-order mark"},
        // A blank four bytes wide is a blank and a NUL two bytes wide: DATA written two bytes
        // a letter after it is UTF-16.
        {"UTF-16 DATA after a UTF-32 blank", QByteArray(" \0\0\0D\0A\0T\0A\0", 12) + "\r\0\n\0",
         "is UTF-16 text without a byte-order mark"},
    };
    for (const Case& c : cases) {
        try {
            readPlotFile(c.bytes, "wide.dat");
            ADD_FAILURE() << c.what << " was read";
        } catch (const OpenError& e) {
            EXPECT_FALSE(e.incompatible) << c.what;
            EXPECT_TRUE(e.text.startsWith(QStringLiteral("The file \"wide.dat\" ") + c.says)) << c.what << ": "
                                                                                           << e.text.toStdString();
            EXPECT_TRUE(e.text.contains("UTF-8 or 8-bit text")) << c.what;
        }
    }
    // The same file in UTF-8 and in 8-bit text is read; so is one whose data only begins
    // with a NUL byte somewhere else (refused for the NUL, not as UTF-16).
    EXPECT_EQ(readPlotFile(file, "t.dat").xTexts.size(), 3u);
    EXPECT_TRUE(wideTextFault(file).isEmpty());
    EXPECT_TRUE(wideTextFault(QByteArray("DATA\r\n\0", 7)).isEmpty());
    // Bytes that are no wide DATA after wide blanks and NULs: an 8-bit file with a blank, a
    // line end or NUL bytes before DATA, a NUL byte among blanks, a wide blank before other
    // letters, a DATA whose letters stand one NUL byte apart after a NUL two bytes wide (in
    // no width a NUL and DATA alike), a DATA with a NUL inside it.
    for (const QByteArray& other :
         {QByteArray(" ") + file, QByteArray("\r\n") + file, QByteArray(" \0DATA", 7), QByteArray("\0\0DATA", 6),
          QByteArray("\0\0\0\0DATA", 8), QByteArray(" \0X\0", 4), QByteArray("\0\0D\0\0\0A\0\0\0T\0\0\0A\0\0\0", 18),
          QByteArray("D\0\0\0A\0T\0A\0", 10), QByteArray(" \0\0\0", 4), QByteArray(8, '\0')})
        EXPECT_TRUE(wideTextFault(other).isEmpty()) << other.toHex().toStdString();
    // An 8-bit file with a blank and a tab before DATA is read as before, the field reader
    // skipping them; one with a line end before it has an empty first field.
    EXPECT_EQ(readPlotFile(QByteArray(" \t") + file, "t.dat").xTexts.size(), 3u);
    try {
        readPlotFile(QByteArray("\r\n") + file, "t.dat");
        ADD_FAILURE() << "a file whose first line is empty was read";
    } catch (const OpenError& e) {
        EXPECT_TRUE(e.incompatible) << e.text.toStdString();
    }
}

// One rule of what a text of a file holds, on every way in and out. Each character, written
// between two digits, is refused by the rule or not; a cell or box it is typed or pasted into
// drops it; a UTF-8 file that holds it in a text (a quoted x text, so that a line end stands
// inside the text) is refused naming line 3 and character 3 there; a save of a text holding
// it is refused; an allowed one reads back and saves as it stands.
TEST(PlotFile, OneRuleOfWhatATextHoldsOnOpenEntryAndSave) {
    struct Case { char32_t c; bool refused; const char* named; };
    const Case cases[] = {
        {0x0000, true, "a NUL character"},
        {0x0009, true, "a tab"},
        {0x000A, true, "a line end"},
        {0x000D, true, "a line end"},
        {0x001B, true, "the control character U+001B"},
        {0x001F, true, "the control character U+001F"},
        {0x0020, false, ""},
        {0x007E, false, ""},
        {0x007F, true, "the control character U+007F"},
        {0x0080, true, "the control character U+0080"},
        {0x0085, true, "the control character U+0085"},
        {0x009F, true, "the control character U+009F"},
        {0x00A0, false, ""},
        {0x00AD, true, "the format character U+00AD"},        // soft hyphen
        {0x00E9, false, ""},
        {0x200B, true, "the format character U+200B"},        // zero-width space
        {0x200F, true, "the format character U+200F"},        // right-to-left mark
        {0x2028, true, "the line separator U+2028"},
        {0x2029, true, "the paragraph separator U+2029"},
        {0x202A, true, "the format character U+202A"},
        {0x202E, true, "the format character U+202E"},        // right-to-left override
        {0x2066, true, "the format character U+2066"},
        {0x2069, true, "the format character U+2069"},
        {0x20AC, false, ""},
        {0xFDCF, false, ""},
        {0xFDD0, true, "the noncharacter U+FDD0"},
        {0xFDEF, true, "the noncharacter U+FDEF"},
        {0xFDF0, false, ""},
        {0xFEFF, true, "the format character U+FEFF"},        // byte-order mark
        {0xFFFD, false, ""},
        {0xFFFE, true, "the noncharacter U+FFFE"},
        {0x1F600, false, ""},
        {0x1FFFF, true, "the noncharacter U+1FFFF"},
    };
    const QByteArray rest = "\r\n2\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    for (const Case& c : cases) {
        const QString ch = c.c > 0xFFFF ? QString(QChar(QChar::highSurrogate(c.c))) + QChar(QChar::lowSurrogate(c.c))
                                        : QString(QChar(char16_t(c.c)));
        const QString text = "1" + ch + "2";
        SCOPED_TRACE(QString::number(c.c, 16).toStdString());
        EXPECT_EQ(cellMayHold(c.c), !c.refused);
        EXPECT_EQ(cellEntry(text), c.refused ? QStringLiteral("12") : text);
        EXPECT_EQ(firstRefused(text), c.refused ? 1 : -1);
        const QByteArray file = "DATA\r\n 1 \r\n\"" + text.toUtf8() + "\"" + rest;
        PlotFileContents typed;
        typed.xTexts = {QStringLiteral("1")};
        typed.yTexts = {QStringLiteral("2")};
        typed.labels[1] = text;
        if (c.refused) {
            try {
                readPlotFile(file, "c.dat");
                ADD_FAILURE() << "opened";
            } catch (const OpenError& e) {
                EXPECT_EQ(e.text, QStringLiteral("The file \"c.dat\" is damaged: line 3 holds %1 (character 3 of the "
                                                 "line), which no text of a Quindo data file holds.")
                                      .arg(QLatin1String(c.named)));
            }
            try {
                plotFileBytes(typed);
                ADD_FAILURE() << "saved";
            } catch (const SaveRefusal& e) {
                EXPECT_EQ(e.text, QStringLiteral("The y-axis label holds %1, which no text of a Quindo data file holds, "
                                                 "so it cannot be saved as it stands. Nothing was written; please take "
                                                 "it out and save again.")
                                      .arg(QLatin1String(c.named)));
            }
        } else {
            EXPECT_EQ(readPlotFile(file, "c.dat").xTexts[0], text);
            EXPECT_EQ(readPlotFile(plotFileBytes(typed), "c.dat").labels[1], text);
        }
    }
    // Half a letter is never in a file read (no valid UTF-8 holds one); typed or pasted it goes,
    // its whole partner-less unit, and no save writes it as a '?'.
    for (char16_t half : {u'\xD800', u'\xDBFF', u'\xDC00', u'\xDFFF'}) {
        const QString text = QStringLiteral("1") + QChar(half) + QStringLiteral("2");
        EXPECT_FALSE(cellMayHold(half));
        EXPECT_EQ(cellEntry(text), QStringLiteral("12"));
        EXPECT_THROW(tabFileBytes({text}, {QStringLiteral("2")}), SaveRefusal);
    }
}

// Where a refused character stands in a file: its line (a line feed, a lone carriage return
// or the pair ends one) and its place in letters. Tabs and line ends between the texts are
// the file's own; a tab inside an unquoted text is not. In an 8-bit file the bytes 80 to 9F
// are letters of the code page but the five it leaves unused.
TEST(PlotFile, ARefusedCharacterIsNamedByItsLine) {
    const QByteArray rest = "\r\n2\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    struct Case { QByteArray file; const char* what; };
    const Case cases[] = {
        {QByteArray("DATA\r\n 1 \r\n1\0", 14) + rest, "line 3 holds a NUL character (character 2"},
        {"DATA\r\n 1 \r\n1\r\n2\x02\r\n", "line 4 holds the control character U+0002 (character 2"},
        {"DATA\n 1 \r1\x1b[0m" + rest, "line 3 holds the control character U+001B (character 2"},
        {"DATA\r\n 1 \r\n1\x1a" + rest, "line 3 holds the control character U+001A (character 2"},
        {"DATA\r\n 1 \r\n 1\t5" + rest, "line 3 holds a tab (character 3"},
        {"DATA\r\n 1 \r\n\xCE\xB1\xE2\x80\xAE" + rest, "line 3 holds the format character U+202E (character 2"},
        {"DATA\r\n 1 \r\n\xE9\x81" + rest, "line 3 holds the control character U+0081 (character 2"},
        {"DATA\r\n 1 \r\n\xE9\xAD" + rest, "line 3 holds the format character U+00AD (character 2"},
    };
    for (const Case& c : cases) {
        try {
            readPlotFile(c.file, "c.dat");
            ADD_FAILURE() << c.what;
        } catch (const OpenError& e) {
            EXPECT_FALSE(e.incompatible);
            EXPECT_TRUE(e.text.startsWith(QStringLiteral("The file \"c.dat\" is damaged: %1 of the line)").arg(QLatin1String(c.what))))
                << e.text.toStdString();
        }
    }
    struct Read { QByteArray file; std::u16string x; };
    const Read read[] = {
        {"DATA\r\n 1 \r\n\t1\t \t" + rest, u"1"},                        // blanks around an unquoted text
        {"DATA\r\n 1 \r\n\t\"1 5\"\t" + rest, u"1 5"},                  // and around a quoted one
        {"DATA\r\n 1 \r\n1\x80\x9F\xA0" + rest, u"1\u20AC\u0178\u00A0"},    // 8-bit letters
        {"DATA\r\n 1 \r\n1\x7E " + rest, u"1~"},
    };
    for (const Read& r : read) EXPECT_EQ(readPlotFile(r.file, "t.dat").xTexts[0], QString::fromStdU16String(r.x));
}

TEST(PlotFile, TwoHundredPointsReadBack) {
    PlotFileContents c;
    for (int k = 1; k <= 200; ++k) {
        c.xTexts.push_back(QString::number(k));
        c.yTexts.push_back(QString::number(k * k) + ".0");
    }
    PlotFileContents back = roundTrip(c);
    EXPECT_EQ(back.xTexts.size(), 200u);
    EXPECT_EQ(back.yTexts[199], "40000.0");
}

TEST(PrintTable, ColumnsAndNumberTexts) {
    Column x{}, y{};
    x[1] = 0.5f; y[1] = 1.5f;
    x[2] = -12.25f; y[2] = 1e8f;
    auto lines = printLines("My data", x, y, 2);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, "My data");
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[2].text, "#       X-data           Y-data");
    EXPECT_EQ(lines[3].text, QString(43, '-'));
    //                        col 1  col 8            col 24
    EXPECT_EQ(lines[4].text, " 1      .5              1.5 ");
    EXPECT_EQ(lines[5].text, " 2     -12.25           1E+08 ");
    EXPECT_EQ(lines[4].items[1], (std::pair<int, QString>{8, " .5 "}));
    EXPECT_EQ(printLines("", x, y, 0).size(), 4u);
}
