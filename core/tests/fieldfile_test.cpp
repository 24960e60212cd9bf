#include "core/fieldfile.h"
#include "core/datapaths.h"
#include "core/tests/faultyfiles.h"
#include <QDir>
#include <cstdio>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zv;

// The bytes of a literal, NUL bytes inside it included.
template <size_t N> static QByteArray bytes(const char (&s)[N]) { return QByteArray(s, N - 1); }

static FieldFile ff(const char* s) { return FieldFile::fromBytes(QByteArray(s), QStringLiteral("test.dt")); }

// The same value of the same type: a quoted "12" is the text 12, never the number, and an
// unquoted 12 the number, never the text (QVariant alone would let the two pass for each other).
static testing::AssertionResult sameValue(const QVariant& read, const QVariant& expected) {
    if (read.metaType() == expected.metaType() && read == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "read " << read.metaType().name() << " " << read.toString().toStdString()
                                       << ", expected " << expected.metaType().name() << " "
                                       << expected.toString().toStdString();
}

TEST(FieldFile, LinesAndCommasReadAlike) {
    FieldFile a = ff("\"H\"\r\n\"He\"\r\n1.008\r\n4.0026\r\n");
    FieldFile b = ff("\"H\",\"He\", 1.008 ,4.0026\n");
    for (FieldFile* f : {&a, &b}) {
        EXPECT_EQ(f->readText(), "H");
        EXPECT_EQ(f->readText(), "He");
        EXPECT_FLOAT_EQ(f->readSingle(), 1.008f);
        EXPECT_FLOAT_EQ(f->readSingle(), 4.0026f);
        EXPECT_TRUE(f->atEnd());
    }
}

TEST(FieldFile, QuotesBlanksAndEmptyItems) {
    FieldFile f = ff("\"a, b\",a, b,   padded   ,,7\n\"x\" junk,9");
    EXPECT_EQ(f.readText(), "a, b");
    EXPECT_EQ(f.readText(), "a");
    EXPECT_EQ(f.readText(), "b");
    EXPECT_EQ(f.readText(), "padded");
    EXPECT_EQ(f.readSingle(), 0.0f);  // an empty item is 0, not the missing-value mark
    EXPECT_EQ(f.readInteger(), 7);
    EXPECT_EQ(f.readText(), "x");     // characters after the closing mark are skipped
    EXPECT_TRUE(sameValue(f.readValue(), 9.0));
}

// A number stops at the first blank, a space or a tab; what follows is a note.
TEST(FieldFile, NumbersStopAtTheFirstBlank) {
    struct Case { const char* item; int value; };
    const Case cases[] = {{"7 note", 7}, {"7\tnote", 7}, {"\t 7", 7}, {" -12\t\t", -12}, {"5\t", 5}};
    for (const Case& c : cases) EXPECT_EQ(ff(c.item).readInteger(), c.value) << c.item;
}

TEST(FieldFile, GeneralValues) {
    FieldFile f = ff("\"12\",12,abc,-10,\"\",,\" 7\",7");
    for (const QVariant& expected : {QVariant(QStringLiteral("12")), QVariant(12.0), QVariant(QStringLiteral("abc")),
                                     QVariant(-10.0), QVariant(QString()), QVariant(QString()),
                                     QVariant(QStringLiteral(" 7")), QVariant(7.0)})
        EXPECT_TRUE(sameValue(f.readValue(), expected));
    // The check itself tells a number from its text.
    EXPECT_FALSE(sameValue(QVariant(QStringLiteral("12")), QVariant(12.0)));
    EXPECT_FALSE(sameValue(QVariant(12.0), QVariant(QStringLiteral("12"))));
}

// Damaged files give a message that names the file and the item, never a silent 0. Every
// read before the damaged one succeeds: "-32768" reads and "-32769" is refused, not the first.
// A table is text: a NUL byte inside an item, quoted or not, of a text or of a number, is
// damage that names the item; only the exponent letter E (or e) is read in a number.
TEST(FieldFile, DamagedFilesNameFileAndItem) {
    enum Read { Text, Integer, Single, Value };
    struct { QByteArray content; int failingRead; Read read; const char* what; } cases[] = {
        {"1,2", 3, Single, "ends too soon"},
        {"1,2x,3", 2, Single, "item 2"},
        {"1,40000", 2, Integer, "16-bit"},
        {"32767,32768", 2, Integer, "16-bit"},   // the largest 16-bit number reads, the next does not
        {"-32768,-32769", 2, Integer, "16-bit"},
        {"\"abc,2", 1, Text, "closing"},
        {"\"text\"", 1, Single, "text"},
        {"1e39", 1, Single, "single"},
        {"1e2,1d2", 2, Single, "item 2 \"1d2\" is not a number"},
        {"1,2.5D-3", 2, Single, "item 2 \"2.5D-3\" is not a number"},
        {"2,3d1", 2, Integer, "item 2 \"3d1\" is not a whole number"},
        {bytes("\"H\",\"H\0e\""), 2, Text, "item 2 \"H\\0e\" holds a NUL byte"},
        {bytes("He\r\nLi\0\r\n"), 2, Text, "item 2 \"Li\\0\" holds a NUL byte"},
        {bytes("1,\0"), 2, Value, "item 2 \"\\0\" holds a NUL byte"},
        {bytes("1,2\0"), 2, Integer, "item 2 \"2\\0\" holds a NUL byte"},
    };
    for (auto& c : cases) {
        FieldFile f = FieldFile::fromBytes(c.content, QStringLiteral("test.dt"), FieldFile::NulBytes::Refused);
        int read = 0;
        try {
            for (int i = 0; i < c.failingRead; ++i) {
                switch (c.read) {
                case Text: f.readText(); break;
                case Integer: f.readInteger(); break;
                case Single: f.readSingle(); break;
                case Value: f.readValue(); break;
                }
                ++read;
            }
            ADD_FAILURE() << "no error for " << c.content.toStdString();
        } catch (const DataError& e) {
            EXPECT_EQ(read + 1, c.failingRead) << c.content.toStdString() << ": " << e.text.toStdString();
            EXPECT_TRUE(e.text.startsWith("The data file \"test.dt\" ")) << e.text.toStdString();
            EXPECT_TRUE(e.text.contains(c.what)) << e.text.toStdString();
        }
    }
    // A file that the user fills keeps the NUL bytes of its texts.
    FieldFile kept = FieldFile::fromBytes(bytes("a\0b,2"), QStringLiteral("user.dat"));
    EXPECT_EQ(kept.readText(), QString::fromLatin1("a\0b", 3));
    EXPECT_EQ(kept.readInteger(), 2);
}

TEST(FieldFile, MissingDataFileIsReported) {
    try {
        FieldFile::openData(QStringLiteral("dtxt\\no-such-table.dt"));
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text.contains("no-such-table.dt"));
    }
}

// A table that is there but cannot be opened, or whose reading fails part way, is named as
// it lies in the data folder (not by its absolute path alone) with the reason: never as a
// table that "ends too soon".
TEST(FieldFile, ATableThatCannotBeOpenedOrReadSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("dtxt"));
    struct Case { const char* name; bool (*make)(const QString&); const char* says; };
    const Case cases[] = {
        {"Locked.dt", [](const QString& p) { return faulty::unopenable(p); }, "cannot be opened: Permission denied"},
        {"Failing.dt", [](const QString& p) { return faulty::readError(p); }, "cannot be read: Input/output error"},
    };
    struct Root {
        explicit Root(const QString& dir) { setDataRoot(dir); }
        ~Root() { setDataRoot(QString()); }
    } root(dir.path());
    for (const Case& c : cases) {
        const QString path = dir.path() + "/dtxt/" + c.name;
        if (!c.make(path)) {
            std::fprintf(stderr, "%s cannot be made here: left out\n", c.name);
            continue;
        }
        try {
            FieldFile::openData(QStringLiteral("dtxt\\") + QString::fromLatin1(c.name).toLower()).readText();
            ADD_FAILURE() << c.name << " was read";
        } catch (const DataError& e) {
            const std::string expected = std::string("The data file \"dtxt/") + c.name + "\" " + c.says + " (" +
                                         path.toStdString() + ").";
            EXPECT_EQ(e.text.toStdString(), expected);
        }
    }
}

// Damaged contents name the table as a missing or unreadable one does: as it lies in the
// data folder, in its own spelling and with forward slashes, whatever spelling the program
// asks for it by.
TEST(FieldFile, ADamagedTableIsNamedAsItLiesInTheDataFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("dtxt"));
    {
        QFile f(dir.path() + "/dtxt/Atweight.dt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1.008\r\nabc\r\n");
    }
    struct Root {
        explicit Root(const QString& dir) { setDataRoot(dir); }
        ~Root() { setDataRoot(QString()); }
    } root(dir.path());
    FieldFile f = FieldFile::openData(QStringLiteral("DTXT\\atweight.DT"));
    EXPECT_EQ(f.name(), QLatin1String("dtxt/Atweight.dt"));
    f.readSingle();
    try {
        f.readSingle();
        ADD_FAILURE() << "abc was read as a number";
    } catch (const DataError& e) {
        EXPECT_EQ(e.text, QLatin1String("The data file \"dtxt/Atweight.dt\" is damaged: item 2 \"abc\" is not a number."));
    }
}

// A damaged item is quoted short and readable: at most about 60 characters, control
// characters as escapes, so a 300,000-byte item or a run of NULs gives a one-line message.
TEST(FieldFile, MessagesQuoteTheBadItemShortAndReadable) {
    struct Case { QByteArray item; const char* quoted; };
    const Case cases[] = {
        {"12x", "\"12x\""},
        {bytes("a\0b\tc\x1b\x7f"), "\"a\\0b\\tc\\x1b\\x7f\""},
        {QByteArray(60, 'x'), nullptr},              // 60 characters: shown whole
        {QByteArray(300000, '7') + "x", nullptr},    // cut, with its length
        {QByteArray(5000, '\0'), nullptr},
    };
    for (const Case& c : cases) {
        FieldFile f = FieldFile::fromBytes("1," + c.item + ",3\n", QStringLiteral("test.dt"));
        f.readDouble();
        try {
            f.readDouble();
            ADD_FAILURE() << "no error for item of " << c.item.size() << " bytes";
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text.startsWith("The data file \"test.dt\" is damaged: item 2 \"")) << e.text.toStdString();
            EXPECT_LE(e.text.size(), 160) << e.text.toStdString();
            for (QChar ch : e.text) EXPECT_TRUE(ch.unicode() >= 0x20) << e.text.toStdString();
            if (c.quoted) {
                EXPECT_TRUE(e.text.contains(QLatin1String(c.quoted))) << e.text.toStdString();
            }
        }
    }
    EXPECT_EQ(quotedItem(QString(60, 'x')), '"' + QString(60, 'x') + '"');
    EXPECT_EQ(quotedItem(QString(61, 'x')), "\"" + QString(57, 'x') + "...\" (61 characters)");
    // An escape is never split: of 40 NULs, 28 show (56 characters), then "...".
    EXPECT_EQ(quotedItem(QString(40, QChar(0))), "\"" + QString("\\0").repeated(28) + "...\" (40 characters)");
    // A quoted text where a number belongs is quoted the same way.
    FieldFile q = FieldFile::fromBytes("\"" + QByteArray(1000, 'q') + "\"", QStringLiteral("test.dt"));
    try {
        q.readSingle();
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text.contains("(1000 characters)")) << e.text.toStdString();
        EXPECT_LE(e.text.size(), 180);
    }
}

// A file cut inside its last line has no line end after its last item.
TEST(FieldFile, TellsWhetherTheLastLineWasEnded) {
    struct Case { const char* bytes; bool ended; };
    const Case cases[] = {{"1,2\n", true},   {"1,2\r\n  \r\n", true}, {"1,2 \r", true}, {"1,2", false},
                          {"1,2  ", false}, {"1,2\x1a", false},       {"", false}};
    for (const Case& c : cases) EXPECT_EQ(ff(c.bytes).lastLineEnded(), c.ended) << c.bytes;
}
