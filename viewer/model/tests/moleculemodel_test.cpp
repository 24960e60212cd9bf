// The viewer's model against hand calculations: centring, projection, the drag, the
// reader with its refusals, the depth order, picking and the three measurement texts.
#include "core/fieldfile.h"
#include "core/tests/faultyfiles.h"
#include "viewer/model/moleculemodel.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <sys/stat.h>

using namespace zv::viewer;

namespace {
// A model holding the given atoms (labels "C") and no bonds.
MoleculeModel withAtoms(std::initializer_list<std::array<float, 3>> atoms) {
    MoleculeModel m;
    int k = 0;
    for (const auto& a : atoms) {
        ++k;
        m.atomX[k] = a[0];
        m.atomY[k] = a[1];
        m.atomZ[k] = a[2];
        m.atomLabel[k] = QStringLiteral("C");
    }
    m.atomCount = static_cast<int16_t>(k);
    return m;
}

// The start-up of the drawing window: built-in molecule, centred, projected flat.
MoleculeModel startUp() {
    MoleculeModel m;
    m.loadDefaultMolecule();
    m.centreMolecule();
    m.dragTo(0, 0);
    m.rotateAndProject(40, 50);
    m.commitRotation();
    return m;
}

// One atom record: columns 1-7, x in 8-14, y in 17-23, z in 26-32, the label from 33.
QByteArray rec(const char* first, const char* x, const char* y, const char* z, const char* label) {
    auto col = [](const char* t) { return QByteArray(t).rightJustified(7, ' '); };
    return QByteArray(first).leftJustified(7, ' ') + col(x) + "  " + col(y) + "  " + col(z) + label + "\n";
}

QString errorOf(const QByteArray& bytes, const QString& name = QStringLiteral("bad.txt")) {
    try {
        readStructure(bytes, name);
    } catch (const zv::DataError& e) {
        return e.text;
    }
    return QString();
}
} // namespace

TEST(MoleculeModel, CentringMakesTheBoxSymmetric) {
    MoleculeModel m = withAtoms({{1, 2, 3}, {5, -4, 3.5f}, {2, 0, 10}});
    m.centreMolecule();
    // Box x 1..5, y -4..2, z 3..10: span 7 (z), centre (3, -1, 6.5).
    EXPECT_DOUBLE_EQ(m.molSpan, 7);
    EXPECT_FLOAT_EQ(m.atomX[1], -2);
    EXPECT_FLOAT_EQ(m.atomX[2], 2);
    EXPECT_FLOAT_EQ(m.atomY[1], 3);
    EXPECT_FLOAT_EQ(m.atomY[2], -3);
    EXPECT_FLOAT_EQ(m.atomZ[1], -3.5f);
    EXPECT_FLOAT_EQ(m.atomZ[3], 3.5f);

    MoleculeModel one = withAtoms({{4, -2, 7}});
    one.centreMolecule();
    EXPECT_EQ(one.molSpan, 0);
    EXPECT_EQ(one.atomX[1], 0);
    EXPECT_EQ(one.atomY[1], 0);
    EXPECT_EQ(one.atomZ[1], 0);
}

TEST(MoleculeModel, ProjectionFollowsTheFormula) {
    struct Case { float x, y, z; double span; int scal, threed; float sx, sy; };
    // s = scal/100 * (threed + span) * 96.5; screen = coordinate * s / (z + threed + span).
    const Case cases[] = {
        {1, 0, 0, 0, 100, 1, 96.5f, 0},
        {1, 0, 0, 10, 100, 77, 96.5f, 0},
        {1, 0, 0, 6, 40, 50, 38.6f, 0},
        {1, 0, 2, 6, 40, 50, float(38.6 * 56 / 58), 0},
        {0, -2, 0, 6, 40, 50, 0, -77.2f},
        {3, 4, 1, 6, 0, 50, 0, 0},
    };
    for (const Case& c : cases) {
        MoleculeModel m = withAtoms({{c.x, c.y, c.z}});
        m.molSpan = c.span;
        m.rotateAndProject(c.scal, c.threed);
        EXPECT_NEAR(m.screenX[1], c.sx, 1e-4) << c.scal << " " << c.threed;
        EXPECT_NEAR(m.screenY[1], c.sy, 1e-4);
        EXPECT_FLOAT_EQ(m.viewDistance, float(c.threed + c.span));
    }
}

TEST(MoleculeModel, RotationTurnsAboutXThenY) {
    MoleculeModel m = withAtoms({{0, 1, 0}, {1, 0, 0}});
    m.molSpan = 2;
    m.angleA = M_PI / 2;
    m.angleB = float(M_PI / 2);
    m.rotateAndProject(40, 50);
    // (0,1,0) about x by 90: (0,0,1); about y by 90: x = -z1 = -1, z = 0.
    EXPECT_NEAR(m.turnedX[1], -1, 1e-6);
    EXPECT_NEAR(m.turnedY[1], 0, 1e-6);
    EXPECT_NEAR(m.turnedZ[1], 0, 1e-6);
    // (1,0,0): unchanged by x; about y: x = cos 90 = 0, z = sin 90 = 1.
    EXPECT_NEAR(m.turnedX[2], 0, 1e-6);
    EXPECT_NEAR(m.turnedZ[2], 1, 1e-6);
}

TEST(MoleculeModel, DragAnglesFollowThePointerPosition) {
    MoleculeModel m = withAtoms({{1, 0, 0}, {0, 1, 0}});
    m.centreMolecule();
    m.angleA = 3;
    m.angleB = -2;
    m.dragTo(150, 30);
    EXPECT_NEAR(m.angleA, 5, 1e-6);
    EXPECT_FLOAT_EQ(m.angleB, 1);
    m.setSensitivity(100);
    EXPECT_FLOAT_EQ(m.radPerPixel, 100.0f / 1500.0f);
    m.setSensitivity(1);
    m.dragTo(1e6, -1e6);  // far outside the window: large but finite angles
    m.rotateAndProject(100, 1);
    EXPECT_TRUE(std::isfinite(m.screenX[1]) && std::isfinite(m.screenY[2]));

    // A release makes the turned coordinates the base: the same drag turns on from there.
    MoleculeModel t = withAtoms({{1, 0, 0}});
    t.molSpan = 2;
    t.angleA = M_PI / 2;
    t.angleB = 0;
    t.rotateAndProject(40, 50);
    t.commitRotation();
    EXPECT_NEAR(t.atomZ[1], 1, 1e-6);
    t.rotateAndProject(40, 50);
    t.commitRotation();
    EXPECT_NEAR(t.atomX[1], -1, 1e-6);
}

TEST(StructureFile, BuiltInMoleculeReadsBackThroughTheReader) {
    Structure s = defaultMolecule();
    s.name = QStringLiteral("p-dichlorobenzene");
    const QByteArray text = writeStructure(s);
    const Structure r = readStructure(text, QStringLiteral("pdcb.txt"));
    EXPECT_EQ(r.name, s.name);
    ASSERT_EQ(r.atomCount, 12);
    ASSERT_EQ(r.bondCount, 12);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(r.label[k], s.label[k]) << k;
        EXPECT_FLOAT_EQ(r.x[k], s.x[k]) << k;
        EXPECT_FLOAT_EQ(r.y[k], s.y[k]) << k;
        EXPECT_EQ(r.z[k], 0);
    }
    for (int b = 1; b <= 12; ++b) EXPECT_EQ(r.bonds[b], s.bonds[b]) << b;
    EXPECT_EQ(r.bonds[1][0], 2);
    EXPECT_EQ(r.bonds[2][0], 1);
    EXPECT_EQ(r.bonds[8][1], 8);
    EXPECT_EQ(r.bonds[8][2], 2);
    // The written columns: labels at 33-34, from atom 10 at 34-35; the name from column 18.
    const QList<QByteArray> lines = text.split('\n');
    EXPECT_EQ(lines[0].mid(17, 17), "p-dichlorobenzene");
    EXPECT_EQ(lines[8].trimmed().mid(32), "Cl");
    EXPECT_EQ(lines[11].trimmed().mid(32), " Cl");
    EXPECT_EQ(MoleculeModel::scalForAtoms(12), 54);
    EXPECT_EQ(MoleculeModel::scalForAtoms(1), 60);
    EXPECT_EQ(MoleculeModel::scalForAtoms(105), 8);
}

TEST(StructureFile, ColumnsAndQuirks) {
    // Columns 1-7 anything, x 8-14, y 17-23, z 26-32, label 33-34 (34-35 from atom 10).
    QByteArray f = "3                A name longer than twenty-two chars\n"
                   "   " + rec("a", " 1.5000", "-2.0000", " 0.2500", "C") +  // leading blanks dropped
                   rec("b", "0", "0", "0", "") + rec("c", "   -1.0", "   1e2 ", "3", "Na") +
                   "4\n"
                   "1    1      2         2\n"
                   "2    2      3         7\n"
                   "3    3      1         0\n"
                   "4    1      3   \n"
                   "trailing records are ignored\n";
    const Structure s = readStructure(f, QStringLiteral("q.txt"));
    EXPECT_EQ(s.name, QStringLiteral("A name longer than twe"));
    EXPECT_EQ(s.atomCount, 3);
    EXPECT_FLOAT_EQ(s.x[1], 1.5f);
    EXPECT_FLOAT_EQ(s.y[1], -2.0f);
    EXPECT_FLOAT_EQ(s.z[1], 0.25f);
    EXPECT_EQ(s.label[1], QStringLiteral("C"));
    EXPECT_EQ(s.label[2], QString());  // past the record's end: empty
    EXPECT_FLOAT_EQ(s.x[3], -1);
    EXPECT_FLOAT_EQ(s.y[3], 100);
    EXPECT_EQ(s.label[3], QStringLiteral("Na"));
    EXPECT_EQ(s.bonds[1], (std::array<int16_t, 3>{2, 1, 2}));
    EXPECT_EQ(s.bonds[2][0], 1);  // above 3: single
    EXPECT_EQ(s.bonds[3][0], 0);  // 0 stays until drawn
    EXPECT_EQ(s.bonds[4][0], 0);  // a missing order reads as 0

    // Every label in columns 33-34: atoms from 10 on keep only the second character.
    QByteArray many = "11\n";
    for (int k = 1; k <= 11; ++k) many += rec("x", "0", "0", "0", k == 11 ? "C" : "Cl");
    many += "0\n";
    const Structure t = readStructure(many, QStringLiteral("m.txt"));
    EXPECT_EQ(t.label[9], QStringLiteral("Cl"));
    EXPECT_EQ(t.label[10], QStringLiteral("l"));
    EXPECT_EQ(t.label[11], QString());

    // A comma splits a record and shifts every later one.
    const Structure c = readStructure("1  ,x\n1\n2    1      1         1\n", QStringLiteral("c.txt"));
    EXPECT_EQ(c.atomCount, 1);
    EXPECT_EQ(c.label[1], QString());
    EXPECT_EQ(c.bondCount, 1);
    EXPECT_EQ(c.bonds[1], (std::array<int16_t, 3>{1, 1, 1}));
}

// Whatever the reader accepts, the writer writes so that it reads back the same: a record
// that holds a comma or ends in a blank stands in quotes, and a name that would run on into
// the atom count (which is read across blanks) gets a word after the count.
TEST(StructureFile, WhatIsReadIsWrittenSoItReadsBackTheSame) {
    const QByteArray bonds = "1\n1    1      2         1\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* name;
        const char* label1;
        const char* label2;
    };
    const Case cases[] = {
        // Written unquoted, the name's comma would end the record: every later record moves
        // up one, and the last atom's "3" and its x " 30.0000" read as 330 bonds.
        {"a name with a comma", "\"3                ab,x\"\n" + rec("1", "0", "0", "0", "C") + rec("2", "0", "0", "0", "C") +
                                   rec("3", "30.0000", "0", "0", "C") + "0\n",
         "ab,x", "C", "C"},
        {"a name beginning with digits", "2 molecule:      2-butene\n" + rec("1", "0", "0", "0", "C") + rec("2", "0", "0", "0", "C") + bonds,
         "2-butene", "C", "C"},
        {"a name beginning with a point", "2:               .5 mol\n" + rec("1", "0", "0", "0", "C") + rec("2", "0", "0", "0", "C") + bonds,
         ".5 mol", "C", "C"},
        {"a name beginning like an exponent", "2:               e+7\n" + rec("1", "0", "0", "0", "C") + rec("2", "0", "0", "0", "C") + bonds,
         "e+7", "C", "C"},
        {"a name ending in blanks before later columns", "2                cyclopropane          x\n" +
                                                          rec("1", "0", "0", "0", "C") + rec("2", "0", "0", "0", "C") + bonds,
         "cyclopropane", "C", "C"},
        {"labels ending in a blank or holding a comma",
         "2\n\"" + rec("1", "1000.0", "-999.99", "0.5", "C ").trimmed() + " \"\n\"" + rec("2", "0", "0", "0", "C,").trimmed() +
             "\"\n" + bonds,
         "", "C ", "C,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Structure s = readStructure(c.bytes, QStringLiteral("r.txt"));
        EXPECT_EQ(s.name, QLatin1String(c.name));
        EXPECT_EQ(s.label[1], QLatin1String(c.label1));
        EXPECT_EQ(s.label[2], QLatin1String(c.label2));
        const QByteArray written = writeStructure(s);
        const Structure again = readStructure(written, QStringLiteral("w.txt"));
        EXPECT_EQ(again.atomCount, s.atomCount) << written.toStdString();
        EXPECT_EQ(again.bondCount, s.bondCount) << written.toStdString();
        EXPECT_EQ(again.name, s.name);
        for (int k = 1; k <= s.atomCount; ++k) {
            EXPECT_EQ(again.label[k], s.label[k]) << k;
            EXPECT_EQ(again.x[k], s.x[k]) << k;
            EXPECT_EQ(again.y[k], s.y[k]) << k;
            EXPECT_EQ(again.z[k], s.z[k]) << k;
        }
        for (int b = 1; b <= s.bondCount; ++b) EXPECT_EQ(again.bonds[b], s.bonds[b]) << b;
        EXPECT_EQ(writeStructure(again), written);
    }
    // A label with a quotation mark could not stand in the quotes that a label ending in a
    // blank needs: it is refused, naming the atom.
    const QString e = errorOf("1\n" + rec("1", "0", "0", "0", "\" ") + "x\n0\n", QStringLiteral("q.txt"));
    EXPECT_TRUE(e.startsWith(QLatin1String("error reading the structure file \"q.txt\": the label of atom 1 holds a "
                                           "double quotation mark")))
        << e.toStdString();
}

// Each coordinate takes as many decimals as its 7 columns hold, the minus counted; a negative
// value that shows no digit but zeros there is zero and is written as zero, so that writing,
// reading and writing again gives the same file.
TEST(StructureFile, CoordinatesAreWrittenInSevenColumnsTheSignSettledFirst) {
    struct Case { float x; const char* column; };
    const Case cases[] = {
        {-0.00001f, "0.00000"},   // "-0.0000" with its minus: zero
        {-0.00004f, "0.00000"},
        {-0.0f, "0.00000"},
        {-0.00006f, "-0.0001"},   // four decimals beside the minus
        {0.00001f, "0.00001"},
        {-1.5f, "-1.5000"},
        {-999.99f, "-999.99"},
        {1000.0f, "1000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Structure s;
        s.atomCount = 1;
        s.x[1] = c.x;
        s.label[1] = QStringLiteral("C");
        const QByteArray written = writeStructure(s);
        EXPECT_EQ(written.split('\n')[1].mid(7, 7).toStdString(), QByteArray(c.column).rightJustified(7, ' ').toStdString());
        const Structure again = readStructure(written, QStringLiteral("w.txt"));
        EXPECT_EQ(writeStructure(again).toStdString(), written.toStdString());
    }
}

TEST(StructureFile, BadInputIsRefusedWithAMessage) {
    const QByteArray atom = rec("1", "0.0000", "0.0000", "0.0000", "C");
    QByteArray tooMany = "0\n0\n";
    for (int i = 0; i < 399; ++i) tooMany += "x\n";
    QByteArray manyAtoms = "106\n";
    for (int i = 0; i < 106; ++i) manyAtoms += atom;
    manyAtoms += "0\n";
    QByteArray manyBonds = "2\n" + atom + atom + "201\n";
    for (int i = 0; i < 201; ++i) manyBonds += "1    1      2         1\n";
    struct Case { const char* what; QByteArray bytes; };
    const Case cases[] = {
        {"empty", ""},
        {"blank lines only", "\n \n\r\n"},
        {"binary", QByteArray("\x00\x01\x02\xff\xfe\x89PNG\r\n\x1a\n", 12)},
        {"count is text", "twelve atoms\n"},
        {"other format", "HEADER    PROTEIN\nATOM      1  N   ALA A   1\n"},
        {"negative atom count", "-1\n0\n"},
        {"too many atoms", manyAtoms},
        {"too many bonds", manyBonds},
        {"bond count is text", "1\n" + atom + "none\n"},
        {"negative bond count", "1\n" + atom + "-2\n"},
        {"bond to atom 0", "2\n" + atom + atom + "1\n1    0      2         1\n"},
        {"bond above the count", "2\n" + atom + atom + "1\n1    1      3         1\n"},
        {"negative order", "2\n" + atom + atom + "1\n1    1      2        -1\n"},
        {"order beyond 16 bits", "2\n" + atom + atom + "1\n1    1      2     99999\n"},
        {"coordinate too far", "1\n" + rec("1", "0", "0", "-1000.1", "C") + "0\n"},
        {"coordinate infinite", "1\n" + rec("1", "1e999", "0", "0", "C") + "0\n"},
        {"truncated atoms", "3\n" + atom},
        {"truncated bonds", "2\n" + atom + atom + "2\n1    1      2         1\n"},
        {"missing bond count", "1\n" + atom},
        {"unterminated quote", "1\n\"1      0.0 0.0 0.0C\n0\n"},
        {"a NUL byte in a label", "1\n" + rec("1", "0", "0", "0", "C").replace('C', QByteArray(1, '\0')) + "0\n"},
        {"more than 400 records", tooMany},
    };
    for (const Case& c : cases) {
        const QString e = errorOf(c.bytes, QStringLiteral("sample.txt"));
        EXPECT_TRUE(e.startsWith(QLatin1String("error reading the structure file \"sample.txt\": ")))
            << c.what << ": " << e.toStdString();
        // One sentence: the file named once, one full stop.
        EXPECT_EQ(e.count(QLatin1String("sample.txt")), 1) << e.toStdString();
        EXPECT_TRUE(e.endsWith(QLatin1Char('.')) && !e.endsWith(QLatin1String(".."))) << e.toStdString();
    }
    EXPECT_EQ(errorOf("1\n\"1      0.0 0.0 0.0C\n0\n", QStringLiteral("q.txt")),
              "error reading the structure file \"q.txt\": record 2 has an opening quotation mark without a closing one.");
    // 400 records are still allowed, and 105 atoms with 200 bonds.
    QByteArray four = "0\n0\n";
    for (int i = 0; i < 398; ++i) four += "x\n";
    EXPECT_TRUE(errorOf(four).isEmpty());
    QByteArray full = "105\n";
    for (int i = 0; i < 105; ++i) full += atom;
    full += "200\n";
    for (int i = 0; i < 200; ++i) full += "1    1      2         1\n";
    EXPECT_TRUE(errorOf(full).isEmpty());
}

// Asterisks in a coordinate's columns (what a writer of seven columns puts for a value too
// wide for them), a whole run of them, a few, or among digits and a sign, are no number: the
// coordinate is refused by its axis and its atom, as one out of range is, and never read as 0
// nor as the digits before them.
TEST(StructureFile, ACoordinateOfAsterisksIsRefusedByItsAtom) {
    const QByteArray atom = rec("1", "0.0000", "0.0000", "0.0000", "C");
    struct Case { QByteArray bytes; const char* axis; int atom; const char* shown; };
    const Case cases[] = {
        {"1\n" + rec("1", "*******", "0", "0", "C") + "0\n", "x", 1, "*******"},
        {"2\n" + atom + rec("2", "0", "****", "0", "H") + "0\n", "y", 2, "****"},
        {"2\n" + atom + rec("2", "1.5", "2.5", "*", "H") + "0\n", "z", 2, "*"},
        // Asterisks after a sign or digits (read alone, "-" is 0 and "1.2****" is 1.2), and
        // before them.
        {"1\n" + rec("1", "-******", "0", "0", "C") + "0\n", "x", 1, "-******"},
        {"2\n" + atom + rec("2", "0", "1.2****", "0", "H") + "0\n", "y", 2, "1.2****"},
        {"2\n" + atom + rec("2", "0", "0", "**1.295", "H") + "0\n", "z", 2, "**1.295"},
        // Lines ended by CR LF.
        {QByteArray("1\n" + rec("1", "*******", "0", "0", "C") + "0\n").replace("\n", "\r\n"), "x", 1, "*******"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.bytes, QStringLiteral("s.txt")),
                  QStringLiteral("error reading the structure file \"s.txt\": the %1 coordinate of atom %2 (%3) is not a "
                                 "number within 1000 angstrom: its columns hold asterisks, which a writer puts where a "
                                 "value is too wide for them.")
                      .arg(QLatin1String(c.axis))
                      .arg(c.atom)
                      .arg(QLatin1String(c.shown)))
            << c.bytes.toStdString();
}

// A control character other than a tab or a line end is refused wherever it stands, named by
// its line and its bytes in that line (a C1 control takes two in UTF-8), where a hex viewer
// finds them: a byte-order mark's three bytes count in the first line; each bound of the
// controls is tried from both sides. Bytes 80 to 9F of an 8-bit file are letters of its code
// page but the five it leaves unused.
TEST(StructureFile, ControlCharactersAreRefusedByLineAndByte) {
    const auto file = [](const QByteArray& name, const QByteArray& label) {
        return "1                " + name + "\n" + rec("1", "0", "0", "0", label) + "0\n";
    };
    const QString refused = QStringLiteral("error reading the structure file \"c.txt\": line %1 holds %2 (%3 of the "
                                           "line), which no structure file holds.");
    struct Case { QByteArray bytes; int line; const char* what; const char* where; };
    const Case cases[] = {
        {file("Benzene\x1b[0m", "C"), 1, "the control character \\x1b", "byte 25"},
        {file("Benzene", "C\x7f"), 2, "the control character \\x7f", "byte 34"},
        {file("ab\x1f", "C"), 1, "the control character \\x1f", "byte 20"},
        {file("ab\x0c", "C"), 1, "the control character \\x0c", "byte 20"},   // a form feed
        {file("caf\xc3\xa9\xc2\x80", "C"), 1, "the control character U+0080", "bytes 23 and 24"},
        {file("caf\xc3\xa9\xc2\x9f", "C"), 1, "the control character U+009F", "bytes 23 and 24"},
        {file("\x80", "C\x81"), 2, "the control character \\x81", "byte 34"},
        {"1\r\n" + rec("1", "0", "0", "0", "C").replace('\n', "\r\n") + "0\r\x01\n", 4, "the control character \\x01",
         "byte 1"},
        // After a byte-order mark (EF BB BF): the escape is byte 25 of the text's first line,
        // 28 of the file's; the C1 control's bytes 23 and 24 are 26 and 27; a second line
        // counts from its own start.
        {"\xEF\xBB\xBF" + file("Benzene\x1b[0m", "C"), 1, "the control character \\x1b", "byte 28"},
        {"\xEF\xBB\xBF" + file("caf\xc3\xa9\xc2\x80", "C"), 1, "the control character U+0080", "bytes 26 and 27"},
        {"\xEF\xBB\xBF" + file("Benzene", "C\x7f"), 2, "the control character \\x7f", "byte 34"},
        {"\xEF\xBB\xBF\x01" + file("Benzene", "C"), 1, "the control character \\x01", "byte 4"},
        // A file saved with its mark twice: both are left out of the text, and both counted.
        {"\xEF\xBB\xBF\xEF\xBB\xBF" + file("Benzene\x1b[0m", "C"), 1, "the control character \\x1b", "byte 31"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.bytes, QStringLiteral("c.txt")), refused.arg(c.line).arg(QLatin1String(c.what), QLatin1String(c.where)))
            << c.bytes.toStdString();
    // The letters beside each bound, a tab inside a name, and end-of-file marks after the text.
    struct Read { QByteArray bytes; std::u16string name; std::u16string label; };
    const Read read[] = {
        {file("a b~\x20", "C"), u"a b~", u"C"},
        {file("a\tb", "C"), u"a\tb", u"C"},
        {file("caf\xc3\xa9 \xc2\xa0\xc2\xb0", "C"), u"caf\u00e9 \u00a0\u00b0", u"C"},   // UTF-8
        {file("\x93q\x94 \x80 \x9f\xa0", "C\xe9"), u"\u201cq\u201d \u20ac \u0178\u00a0", u"C\u00e9"},   // 8-bit
        {file("Benzene", "C") + "\x1a\r\n\x1a", u"Benzene", u"C"},
    };
    for (const Read& r : read) {
        SCOPED_TRACE(r.bytes.toStdString());
        const Structure s = readStructure(r.bytes, QStringLiteral("r.txt"));
        EXPECT_EQ(s.name, QString::fromStdU16String(r.name));
        EXPECT_EQ(s.label[1], QString::fromStdU16String(r.label));
        const Structure again = readStructure(writeStructure(s), QStringLiteral("w.txt"));
        EXPECT_EQ(again.name, s.name);
        EXPECT_EQ(again.label[1], s.label[1]);
    }
}

// A file that is UTF-8 text by a letter or by its byte-order mark, and holds a byte that is no
// UTF-8, mixes two encodings: it is refused as a text shown whole is, naming the line and the
// byte in it where a hex viewer finds it (the mark's three bytes counted in the first line).
// A control of one byte reads alike in both encodings and is named first.
TEST(StructureFile, MixedEncodingsAreRefusedByLineAndByte) {
    const auto file = [](const QByteArray& name, const QByteArray& label) {
        return "1                " + name + "\n" + rec("1", "0", "0", "0", label) + "0\n";
    };
    const QString mixed = QStringLiteral("error reading the structure file \"m.txt\": it mixes encodings: it is UTF-8 "
                                         "text, but line %1 holds the byte \\x%2 (byte %3 of the line), which is no UTF-8.");
    struct Case { const char* what; QByteArray bytes; int line; const char* byte; int at; };
    const Case cases[] = {
        {"lines ended by line feeds", file("benz\xc3\xa9ne", "C\x93"), 2, "93", 34},
        {"lines ended by CR LF, each pair one line end", file("benz\xc3\xa9ne", "C\x93").replace("\n", "\r\n"), 2, "93", 34},
        {"lines ended by lone carriage returns", file("\xce\xb1", "C").replace('\n', '\r') + "\xe9t\r", 4, "e9", 1},
        {"lines ended by CR LF, the byte at a line's start", file("\xce\xb1", "C").replace("\n", "\r\n") + "\xe9t\r\n", 4,
         "e9", 1},
        // E9 is byte 21 of the text's first line, 24 of the file's; byte 22, 25.
        {"after a byte-order mark", "\xEF\xBB\xBF" + file("caf\xe9", "C"), 1, "e9", 24},
        {"after a byte-order mark, the 22nd byte of the text", "\xEF\xBB\xBF" + file("cafe\xe9", "C"), 1, "e9", 25},
        {"after a byte-order mark, on the second line", "\xEF\xBB\xBF" + file("benz\xc3\xa9ne", "C\x93"), 2, "93", 34},
        {"after the mark twice", "\xEF\xBB\xBF\xEF\xBB\xBF" + file("caf\xe9", "C"), 1, "e9", 27},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.bytes, QStringLiteral("m.txt")), mixed.arg(c.line).arg(QLatin1String(c.byte)).arg(c.at)) << c.what;
    EXPECT_EQ(errorOf(file("benz\xc3\xa9ne\x01", "C\x93"), QStringLiteral("m.txt")),
              "error reading the structure file \"m.txt\": line 1 holds the control character \\x01 (byte 26 of the "
              "line), which no structure file holds.");
}

// Columns count letters, not bytes or UTF-16 units: a name of UTF-8 letters, one of them
// beyond U+FFFF, still ends at column 39, and the label of the next record still stands in
// columns 33 and 34. UTF-16 and UTF-32 files are named as such and not read.
TEST(StructureFile, ColumnsCountLettersAndWideEncodingsAreNotRead) {
    const QByteArray name = "\xf0\x9f\xa7\xaa\xce\xb1-" + QByteArray(19, 'x') + "cut";   // 22 letters and "cut"
    const QByteArray atom = "\xce\xb1" + rec("a", "1", "2", "3", "\xce\xb1").mid(1);   // an alpha in column 1
    const Structure s = readStructure("1                " + name + "\n" + atom + "0\n",
                                      QStringLiteral("u.txt"));
    EXPECT_EQ(s.name, QString::fromUtf8("\xf0\x9f\xa7\xaa\xce\xb1-" + QByteArray(19, 'x')));
    EXPECT_FLOAT_EQ(s.x[1], 1);
    EXPECT_FLOAT_EQ(s.z[1], 3);
    EXPECT_EQ(s.label[1], QString::fromUtf8("\xce\xb1"));
    const Structure again = readStructure(writeStructure(s), QStringLiteral("w.txt"));
    EXPECT_EQ(again.name, s.name);
    EXPECT_EQ(again.label[1], s.label[1]);
    EXPECT_EQ(errorOf(QByteArray("\xff\xfe" "0\0\n\0" "0\0", 8), QStringLiteral("w.txt")),
              "error reading the structure file \"w.txt\": it is UTF-16 text by its byte-order mark, which is not read: "
              "a structure file is UTF-8 or 8-bit text.");
    EXPECT_EQ(errorOf(QByteArray("\0\0\xfe\xff\0\0\0" "0", 8), QStringLiteral("w.txt")),
              "error reading the structure file \"w.txt\": it is UTF-32 text by its byte-order mark, which is not read: "
              "a structure file is UTF-8 or 8-bit text.");
}

// An editor's UTF-8 byte-order mark before the atom count is skipped: the columns count
// from the count. Lines ended by CR CR LF put an empty record after each line; a record
// refused for that says so.
TEST(StructureFile, AByteOrderMarkIsSkippedAndDoubledCarriageReturnsAreNamed) {
    const Structure s = readStructure("\xEF\xBB\xBF" "1                Name\n" + rec("1", "0", "0", "0", "O") + "0\n",
                                      QStringLiteral("bom.txt"));
    EXPECT_EQ(s.atomCount, 1);
    EXPECT_EQ(s.name, QStringLiteral("Name"));
    EXPECT_EQ(s.label[1], QStringLiteral("O"));
    EXPECT_EQ(errorOf("0\r\r\n0\r\r\n", QStringLiteral("cr.txt")),
              "error reading the structure file \"cr.txt\": record 2 does not begin with the bond count; its lines end "
              "in CR CR LF, which reads as an empty record after every line.");
    // A fault of the first record is its own, whatever the line ends.
    EXPECT_EQ(errorOf("none\r\r\n", QStringLiteral("cr.txt")),
              "error reading the structure file \"cr.txt\": the first record does not begin with the atom count.");
}

// A path that is no file to read is refused in the words every message about a file uses,
// and a damaged record in one sentence that names the file once.
TEST(StructureFile, APathThatIsNoFileSaysWhatItIs) {
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    {
        QFile f(at("big.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0\n0\n");
        f.write(QByteArray(kMaxFileBytes, ' '));
        QFile n(at("nul.txt"));
        ASSERT_TRUE(n.open(QIODevice::WriteOnly));
        n.write(QByteArray("1\nC\0\n0\n", 7));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(at("nothing.txt"), at("gone.txt")));
    ASSERT_TRUE(QFile::link(at("loop2.txt"), at("loop1.txt")));
    ASSERT_TRUE(QFile::link(at("loop1.txt"), at("loop2.txt")));
    ASSERT_EQ(mkfifo(QFile::encodeName(at("pipe.txt")).constData(), 0600), 0);
    struct Case { QString path; QString reason; };
    const Case cases[] = {
        {at("none.txt"), "it is missing"},
        {at("folder"), "it is a folder"},
        {at("gone.txt"), "it is missing"},
        {at("loop1.txt"), "it is a link in a loop of links that never reaches a file"},
        {at("pipe.txt"), "it is not a regular file"},
        {at("big.txt"), "it is larger than 1048576 bytes, too large for a structure file"},
        {at("nul.txt"), "line 2 holds a NUL byte (byte 2 of the line), which no structure file holds"},
        {QString(), "no file was chosen"},
    };
    for (const Case& c : cases) {
        try {
            readStructureFile(c.path);
            ADD_FAILURE() << c.path.toStdString();
        } catch (const zv::DataError& e) {
            EXPECT_EQ(e.text, "error reading the structure file \"" + c.path + "\": " + c.reason + ".");
        }
    }
    // A file that is there but cannot be opened, or whose reading fails part way.
    struct Faulty { const char* name; bool (*make)(const QString&); const char* reason; };
    const Faulty faulty[] = {
        {"locked.txt", [](const QString& p) { return zv::faulty::unopenable(p); }, "it cannot be opened: Permission denied"},
        {"failing.txt", [](const QString& p) { return zv::faulty::readError(p); }, "it cannot be read: Input/output error"},
    };
    for (const Faulty& c : faulty) {
        if (!c.make(at(c.name))) {
            std::fprintf(stderr, "%s cannot be made here: left out\n", c.name);
            continue;
        }
        try {
            readStructureFile(at(c.name));
            ADD_FAILURE() << c.name;
        } catch (const zv::DataError& e) {
            EXPECT_EQ(e.text, "error reading the structure file \"" + at(c.name) + "\": " + c.reason + ".");
        }
    }
}

TEST(Drawing, DepthOrderAndBondWidths) {
    // All at z = 0: atom order. Depths between 0 and 0.5: last to first.
    MoleculeModel flat = withAtoms({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    std::vector<int> order;
    for (const SpriteStep& s : flat.spriteOrder()) order.push_back(s.atom);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    MoleculeModel shallow = withAtoms({{0, 0, 0.1f}, {1, 0, 0.2f}, {2, 0, 0.3f}});
    order.clear();
    for (const SpriteStep& s : shallow.spriteOrder()) order.push_back(s.atom);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    // Far (large z) first, whole angstroms apart.
    MoleculeModel deep = withAtoms({{0, 0, -3}, {0, 0, 5}, {0, 0, 1}});
    order.clear();
    for (const SpriteStep& s : deep.spriteOrder()) order.push_back(s.atom);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
    // No depth passes the threshold: every atom is still drawn once.
    MoleculeModel lost = withAtoms({{0, 0, -30000}, {0, 0, -20000}});
    order.clear();
    for (const SpriteStep& s : lost.spriteOrder()) order.push_back(s.atom);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    // Bonds follow the first of their atoms; order 0 becomes single.
    MoleculeModel m = withAtoms({{0, 0, 5}, {1, 0, 0}, {2, 0, 0}});
    m.bondCount = 2;
    m.bonds[1] = {0, 1, 2};
    m.bonds[2] = {3, 3, 2};
    m.screenX[1] = 1e9f;  // clamped before the 16-bit conversion
    m.screenY[1] = -1e9f;
    const auto steps = m.spriteOrder();
    EXPECT_EQ(steps[0].atom, 1);
    EXPECT_EQ(steps[0].bonds, (std::vector<int>{1}));
    EXPECT_EQ(steps[0].left, 32767);
    EXPECT_EQ(steps[0].top, -32768);
    EXPECT_EQ(steps[1].bonds, (std::vector<int>{2}));
    EXPECT_TRUE(steps[2].bonds.empty());
    EXPECT_EQ(m.bonds[1][0], 1);
    EXPECT_EQ(MoleculeModel::orderWidth(1), 1);
    EXPECT_EQ(MoleculeModel::orderWidth(2), 2);
    EXPECT_EQ(MoleculeModel::orderWidth(3), 4);
    EXPECT_EQ(MoleculeModel::spriteBondWidth(1), 2);
    EXPECT_EQ(MoleculeModel::spriteBondWidth(3), 5);

    struct K { const char* label; SpriteKind kind; };
    for (const K& k : {K{"H", SpriteKind::H}, K{"C", SpriteKind::C}, K{"Na", SpriteKind::C}, K{"O", SpriteKind::O},
                       K{"N", SpriteKind::N}, K{"Cl", SpriteKind::Cl}, K{"F", SpriteKind::F}, K{"S", SpriteKind::S},
                       K{"Br", SpriteKind::Other}, K{"C ", SpriteKind::Other}, K{"", SpriteKind::Other},
                       K{"P", SpriteKind::Other}, K{"I", SpriteKind::Other}})
        EXPECT_EQ(spriteKind(QString::fromLatin1(k.label)), k.kind) << k.label;
}

TEST(Picking, FirstAtomWithinFivePixelsBothWays) {
    MoleculeModel m = withAtoms({{0, 0, 0}, {0, 0, 0}});
    m.screenX[1] = 10;
    m.screenY[1] = 0;
    m.screenX[2] = 12;
    m.screenY[2] = 0;
    EXPECT_EQ(m.atomAt(193 + 12, 193), 1);  // 2 pixels inside atom 1's box: the first wins
    EXPECT_EQ(m.atomAt(193 + 15, 193), 2);  // exactly 5 from atom 1: outside it
    EXPECT_EQ(m.atomAt(193 + 17, 193), 0);
    EXPECT_EQ(m.atomAt(193 + 12, 193 + 5), 0);
    // The size bar at 0: every atom at the centre, a click there picks atom 1.
    MoleculeModel z = startUp();
    z.rotateAndProject(0, 50);
    EXPECT_EQ(z.atomAt(193, 193), 1);
}

TEST(Picking, SelectionRules) {
    MoleculeModel m = startUp();
    using P = MoleculeModel::Pick;
    EXPECT_EQ(m.pick(3), P::Marked);
    EXPECT_EQ(m.pick(3), P::Marked);  // the same atom twice: one pick
    EXPECT_EQ(m.selCount, 1);
    EXPECT_EQ(m.result(), QString());
    m.pick(4);
    m.pick(3);  // A, B, A: the distance again
    EXPECT_EQ(m.selCount, 2);
    EXPECT_TRUE(m.result().contains(QLatin1String("distance")));
    m.pick(5);
    m.pick(6);
    EXPECT_EQ(m.selCount, 4);
    EXPECT_EQ(m.pick(7), P::Restart);  // the fifth pick starts afresh
    EXPECT_EQ(m.selCount, 0);
    m.pick(1);
    EXPECT_EQ(m.pick(0), P::Missed);
    EXPECT_EQ(m.selCount, 0);
    // A fourth pick equal to the third gives a torsion of 0.
    m.pick(1);
    m.pick(2);
    m.pick(3);
    m.pick(3);
    EXPECT_EQ(m.result(), QStringLiteral("Torsion angle =  0 degrees"));
    // A, B, B: the second B is one pick, and the A-B distance stays shown.
    m.resetSelection();
    m.pick(3);
    m.pick(4);
    m.pick(4);
    EXPECT_EQ(m.selCount, 2);
    EXPECT_EQ(m.result(), m.bondLengthText(3, 4));
}

TEST(Measurement, BuiltInMoleculeTexts) {
    const MoleculeModel m = startUp();
    // The ring of the built-in molecule alternates single and double bonds: aromatic.
    EXPECT_EQ(m.bondLengthText(1, 2), QStringLiteral("C-C aromatic bond distance =  1.401 Ang."));
    EXPECT_EQ(m.bondLengthText(2, 8), QStringLiteral("C-Cl bond  distance =  1.735 Ang."));
    EXPECT_EQ(m.angleText(2, 1, 6), QStringLiteral("C-C-C angle =  120.2 degrees"));
    // Hand values from the table's coordinates.
    const double d12 = std::hypot(2.3493 - 1.229, 3.6912 - 2.8496);
    EXPECT_NEAR(m.distance(1, 2), d12, 1e-4);
    EXPECT_NEAR(m.distance(2, 8), 1.7358617, 1e-4);
    EXPECT_NEAR(m.angle(2, 1, 6), 120.2309, 1e-3);
    // A planar molecule: every torsion is 0 or 180.
    for (auto t : {std::array<int, 4>{1, 2, 3, 4}, {7, 1, 2, 8}, {8, 2, 3, 9}, {2, 1, 6, 5}}) {
        const float v = m.torsion(t[0], t[1], t[2], t[3]);
        EXPECT_TRUE(v == 0 || v == 180) << v;
    }
    // A bond of order 0 has a single blank; two atoms not bonded have none.
    MoleculeModel z = withAtoms({{0, 0, 0}, {0, 0, 2}});
    z.bondCount = 1;
    z.bonds[1] = {0, 2, 1};
    EXPECT_EQ(z.bondLengthText(1, 2), QStringLiteral("C-C  distance =  2 Ang."));
    z.bondCount = 0;
    EXPECT_EQ(z.bondLengthText(1, 2), QStringLiteral("C-C distance =  2 Ang."));
    z.bonds[1] = {3, 1, 2};
    z.bondCount = 1;
    EXPECT_EQ(z.bondLengthText(2, 1), QStringLiteral("C-C triple bond distance =  2 Ang."));
    // Atoms a hair apart, as a hand-written file can place them: the distance keeps its
    // exponent (1.234E-05 cut to 6 characters would read 1.234).
    const MoleculeModel near = withAtoms({{0, 0, 0}, {0, 0, 1.234e-5f}});
    EXPECT_EQ(near.bondLengthText(1, 2), QStringLiteral("C-C distance =  1.234E-05 Ang."));
}

TEST(Measurement, AnglesAndTorsionsFromTheFormulas) {
    // Angle at B: (arctan(x / sqrt(1 - x^2)) + 1.5708) * 180 / 3.1416, x = cos of (A-B, B-C).
    auto angleFormula = [](double x) { return (std::atan(x / std::sqrt(1 - x * x)) + 1.5708) * 180 / 3.1416; };
    MoleculeModel line = withAtoms({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}});
    EXPECT_EQ(line.angle(1, 2, 3), 180);
    EXPECT_EQ(line.angleText(1, 2, 3), QStringLiteral("C-C-C angle =  180 degrees"));
    EXPECT_EQ(line.angle(1, 2, 1), 0);  // back along the same bond
    EXPECT_EQ(line.angle(2, 5, 3), 0);  // a zero-length side
    EXPECT_NEAR(line.angle(1, 2, 4), angleFormula(0), 1e-4);  // right angle: 90.0000 with the old constants
    MoleculeModel w = withAtoms({{0.7572f, 0.5859f, 0}, {0, 0, 0}, {-0.7572f, 0.5859f, 0}});
    const double x = (-0.7572 * 0.7572 + 0.5859 * 0.5859) / (0.7572 * 0.7572 + 0.5859 * 0.5859);
    EXPECT_NEAR(w.angle(1, 2, 3), angleFormula(-x), 1e-3);  // water's 104.5

    // Torsion: (1.5708 - arctan(x / sqrt(1 - x^2))) * 180 / 3.1416 between the plane normals.
    MoleculeModel t = withAtoms({{1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0.5f, 0.8660254f, 1}, {-1, 0, 1},
                                 {1, 0, 1}});
    EXPECT_EQ(t.torsionText(1, 2, 3, 4), QStringLiteral("Torsion angle =  90 degrees"));
    const double t60 = (1.5708 - std::atan(0.5 / std::sqrt(0.75))) * 180 / 3.1416;
    EXPECT_NEAR(t.torsion(1, 2, 3, 5), t60, 1e-3);
    ASSERT_EQ(std::floor(t60), 60);
    EXPECT_EQ(t.torsionText(1, 2, 3, 5), QStringLiteral("Torsion angle =  60 degrees"));
    EXPECT_EQ(t.torsion(1, 2, 3, 6), 180);
    EXPECT_EQ(t.torsion(1, 2, 3, 7), 0);
    EXPECT_EQ(t.torsion(1, 2, 2, 4), 0);  // a zero normal
}

// A bond is aromatic when it closes a six-membered ring of alternating single and double
// bonds; a ring or chain that does not alternate keeps its plain bond words.
TEST(Measurement, AromaticBondsOfAKekuleRing) {
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> bonds;  // order, first atom, second atom
        int a, b;
        const char* words;
    };
    // Atoms 1-6 form the ring, 7 and 8 hang off it.
    const Case cases[] = {
        {"benzene double", {{2, 1, 2}, {1, 2, 3}, {2, 3, 4}, {1, 4, 5}, {2, 5, 6}, {1, 6, 1}}, 1, 2, " aromatic bond"},
        {"benzene single", {{2, 1, 2}, {1, 2, 3}, {2, 3, 4}, {1, 4, 5}, {2, 5, 6}, {1, 6, 1}}, 3, 2, " aromatic bond"},
        {"side chain", {{2, 1, 2}, {1, 2, 3}, {2, 3, 4}, {1, 4, 5}, {2, 5, 6}, {1, 6, 1}, {1, 1, 7}}, 1, 7, " bond "},
        {"cyclohexene", {{2, 1, 2}, {1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 5, 6}, {1, 6, 1}}, 1, 2, " double bond"},
        {"cyclohexadiene", {{2, 1, 2}, {1, 2, 3}, {2, 3, 4}, {1, 4, 5}, {1, 5, 6}, {1, 6, 1}}, 2, 3, " bond "},
        {"hexatriene chain", {{2, 1, 2}, {1, 2, 3}, {2, 3, 4}, {1, 4, 5}, {2, 5, 6}}, 1, 2, " double bond"},
        {"alternating 8-ring", {{2, 1, 2}, {1, 2, 3}, {2, 3, 4}, {1, 4, 5}, {2, 5, 6}, {1, 6, 7}, {2, 7, 8}, {1, 8, 1}},
         1, 2, " double bond"},
    };
    for (const Case& c : cases) {
        MoleculeModel m = withAtoms({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}, {0, 0, 7}});
        m.bondCount = static_cast<int16_t>(c.bonds.size());
        for (size_t i = 0; i < c.bonds.size(); ++i)
            m.bonds[i + 1] = {static_cast<int16_t>(c.bonds[i][0]), static_cast<int16_t>(c.bonds[i][1]),
                              static_cast<int16_t>(c.bonds[i][2])};
        const QString text = m.bondLengthText(c.a, c.b);
        const int end = text.indexOf(QStringLiteral(" distance"));
        EXPECT_EQ(text.mid(3, end - 3), QString::fromLatin1(c.words)) << c.name << ": " << text.toStdString();
    }
}
