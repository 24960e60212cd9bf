#include "viewer/model/moleculemodel.h"
#include "core/datapaths.h"
#include "core/datatext.h"
#include "core/fieldfile.h"
#include "core/numtext.h"
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <functional>

namespace zv::viewer {

namespace {

struct Row { const char* label; float x, y; };
constexpr Row kDefaultAtoms[12] = {
    {"C", 2.3493f, 3.6912f},  {"C", 1.229f, 2.8496f},   {"C", 1.4085f, 1.4605f},  {"C", 2.699f, 0.9164f},
    {"C", 3.8189f, 1.7577f},  {"C", 3.6393f, 3.1475f},  {"H", 2.2233f, 4.7873f},  {"Cl", -0.3705f, 3.524f},
    {"H", 0.5359f, 0.7854f},  {"H", 2.825f, -0.1796f},  {"Cl", 5.4185f, 1.0834f}, {"H", 4.5119f, 3.8224f},
};
constexpr int16_t kDefaultBonds[12][2] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {6, 1},
                                          {7, 1}, {8, 2}, {9, 3}, {10, 4}, {11, 5}, {12, 6}};

[[noreturn]] void refuse(const QString& file, const QString& fault) {
    throw DataError(QStringLiteral("error reading the structure file \"%1\": %2.").arg(file, fault));
}

// The first control character of a structure file's text, in the words of its refusal: its
// line (a line feed, a lone carriage return or the pair ends one) and its bytes in that line,
// counted in the file's encoding as a hex viewer shows them: the first line's count starts
// after the `bytesBefore` (byte-order marks) that stand before the text. A structure file
// holds tabs and line ends and no other control: not the controls no text holds (NUL, C0,
// DEL, C1), and not the form feed a text shown whole may hold, as every line is a record and
// a form feed would stand in a name or a label. Blanks, line ends and end-of-file marks
// after the last record are no part of it. Empty when there is none.
// How the text of a structure file was read from its bytes: as UTF-8, as 8-bit text, or as
// 8-bit text from bytes that mix it with UTF-8, of which only the controls of one byte are
// read alike in both.
enum class Reading { Utf8, EightBit, Mixed };

QString firstControlFault(const QString& text, Reading reading, qsizetype bytesBefore) {
    const bool utf8 = reading == Reading::Utf8;
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' ||
                       text[end - 1] == '\n' || text[end - 1] == QChar(0x1a)))
        --end;
    int line = 1;
    qsizetype byte = bytesBefore;   // bytes of the line before the character
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t u = text[i].unicode();
        if (u == '\n' || (u == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++line;
            byte = 0;
            continue;
        }
        const int length = !utf8 || u < 0x80 ? 1 : u < 0x800 || QChar::isSurrogate(u) ? 2 : 3;
        if (reading == Reading::Mixed && u >= 0x80) {
            ++byte;
            continue;
        }
        if (foreignControl(u) || u == '\f') {
            // One byte, but a C1 control in UTF-8, which takes two (C2 80 to C2 9F).
            const QString what = u == 0 ? QStringLiteral("a NUL byte")
                                 : length == 1
                                     ? QStringLiteral("the control character \\x%1").arg(int(u), 2, 16, QLatin1Char('0'))
                                     : QStringLiteral("the control character U+%1").arg(QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0')));
            const QString where = length == 1 ? QStringLiteral("byte %1").arg(byte + 1)
                                              : QStringLiteral("bytes %1 and %2").arg(byte + 1).arg(byte + 2);
            return QStringLiteral("line %1 holds %2 (%3 of the line), which no structure file holds").arg(line).arg(what, where);
        }
        byte += length;
    }
    return QString();
}

// How many bytes of a file stand before the first character of its text: the byte-order marks
// the reading left out (an editor's, and a second and a third of a file saved with its mark
// more than once, which the UTF-8 decoding leaves out as well). The rest of the file is the
// text, written in UTF-8 or a byte a character, and the end-of-file marks after it.
qsizetype bytesBeforeText(const QByteArray& fileBytes, const QString& text, Reading reading) {
    qsizetype endMarks = 0;
    while (endMarks < fileBytes.size() && fileBytes[fileBytes.size() - 1 - endMarks] == '\x1a') ++endMarks;
    const qsizetype textBytes = reading == Reading::Utf8 ? text.toUtf8().size() : text.size();
    return std::max<qsizetype>(fileBytes.size() - endMarks - textBytes, 0);
}

// Where the first byte that is no UTF-8 stands in a file that is UTF-8 text elsewhere, in the
// words of its refusal: its line (ended as firstControlFault() ends one) and its place in
// that line, counted in the file's bytes as a hex viewer shows them, a byte-order mark
// before the first line counted with it.
QString mixedEncodingFault(const QByteArray& bytes) {
    const qsizetype bad = std::max<qsizetype>(firstNonUtf8Byte(bytes), 0);
    int line = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bad; ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && bytes[i + 1] != '\n')) {
            ++line;
            start = i + 1;
        }
    }
    return QStringLiteral("it mixes encodings: it is UTF-8 text, but line %1 holds the byte \\x%2 (byte %3 of the "
                          "line), which is no UTF-8")
        .arg(line)
        .arg(int(static_cast<unsigned char>(bytes[bad])), 2, 16, QLatin1Char('0'))
        .arg(bad - start + 1);
}

// Characters `from` to `from + n - 1` of a record (counted from 0), in columns: a letter
// written in two UTF-16 units stands in one column, as an editor shows it.
QString columns(const QString& record, qsizetype from, qsizetype n) {
    const auto unitOfColumn = [&record](qsizetype column, qsizetype start) {
        qsizetype i = start;
        for (qsizetype c = 0; c < column && i < record.size(); ++c)
            i += record[i].isHighSurrogate() && i + 1 < record.size() && record[i + 1].isLowSurrogate() ? 2 : 1;
        return i;
    };
    const qsizetype start = unitOfColumn(from, 0);
    return record.mid(start, unitOfColumn(n, start) - start);
}

// Whether a text begins with a number (blanks skipped, as the numeric value reads it).
bool beginsWithNumber(const QString& s) {
    QString t = s;
    t.remove(QLatin1Char(' '));
    t.remove(QLatin1Char('\t'));
    int i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i < t.size() && t[i] == '.') ++i;
    return i < t.size() && t[i].isDigit();
}

// A count, atom number or order: the numeric value, to the nearest whole number.
int16_t wholeNumber(const QString& text, const QString& file, const QString& what) {
    const double v = leadingNumber(text);
    const double r = std::isfinite(v) ? roundHalfEven(v) : v;
    if (!std::isfinite(r) || r < -32768 || r > 32767)
        refuse(file, QStringLiteral("%1 (%2) is not a 16-bit whole number").arg(what, text.trimmed()));
    return static_cast<int16_t>(r);
}

// Whether a coordinate's columns hold an asterisk: what a writer of fixed columns puts where
// a value is too wide for them, all of them ("*******") or the columns its digits did not
// fill ("-******", "1.2****"). No number holds one.
bool holdsAsterisks(const QString& text) { return text.contains(QLatin1Char('*')); }

float coordinate(const QString& text, const QString& file, int atom, const char* axis) {
    const double v = leadingNumber(text);
    // Asterisks would read as 0, or as the digits before them (1.2 for "1.2****"), a place
    // the atom never had: they stand for a value that was not written, so they are refused
    // as a value out of range is.
    const bool asterisks = holdsAsterisks(text);
    if (asterisks || !std::isfinite(v) || std::fabs(v) > kMaxCoordinate)
        refuse(file, QStringLiteral("the %1 coordinate of atom %2 (%3) is not a number within %4 angstrom%5")
                         .arg(QLatin1String(axis)).arg(atom).arg(text.trimmed()).arg(kMaxCoordinate)
                         .arg(asterisks ? QStringLiteral(": its columns hold asterisks, which a writer puts where "
                                                         "a value is too wide for them")
                                        : QString()));
    return static_cast<float>(v);
}

// A coordinate with as many decimals as fit in 7 columns; empty when none fit.
QByteArray fixedIn7(double v) {
    for (int d = 5; d >= 0; --d)
        if (QByteArray t = QByteArray::number(v, 'f', d); t.size() <= 7) return t;
    return QByteArray();
}

// Right-aligns a coordinate in 7 columns with as many decimals as fit. The sign is settled
// before the digits: a negative value that shows as zero in the columns a minus leaves it
// ("-0.0000" for -0.00001) is zero, and is written as zero is ("0.00000"). Its minus merely
// dropped, it would keep the digits chosen for a signed text (" 0.0000"), which reads back
// as 0 and is then written "0.00000": written, read and written again would not be the same.
QByteArray column7(float v) {
    QByteArray t = fixedIn7(double(v));
    if (t.startsWith('-') && t.toDouble() == 0) t = fixedIn7(0.0);   // never "-0.000"
    return t.isEmpty() ? QByteArray(7, '*') : t.rightJustified(7, ' ');
}

} // namespace

int16_t toInt16(double v) {
    if (std::isnan(v)) return 0;
    const double r = roundHalfEven(std::clamp(v, -32768.0, 32767.0));
    return static_cast<int16_t>(r);
}

Structure defaultMolecule() {
    Structure s;
    s.atomCount = 12;
    s.bondCount = 12;
    for (int i = 1; i <= 12; ++i) {
        s.label[i] = QString::fromLatin1(kDefaultAtoms[i - 1].label);
        s.x[i] = kDefaultAtoms[i - 1].x;
        s.y[i] = kDefaultAtoms[i - 1].y;
        s.z[i] = 0;
    }
    for (int b = 1; b <= 12; ++b) s.bonds[b] = {1, kDefaultBonds[b - 1][0], kDefaultBonds[b - 1][1]};
    for (int b : {1, 3, 5}) s.bonds[b][0] = 2;
    return s;
}

namespace {
// The name, the atoms and the bonds, after the atom count of the first record.
void readAtomsAndBonds(Structure& s, const QString& head, const std::function<const QString&(int, const QString&)>& record,
                       const QString& file);
} // namespace

Structure readStructure(const QByteArray& fileBytes, const QString& file) {
    // An editor's byte-order mark before the atom count is no character of the first record.
    const QByteArray bytes = fileBytes.startsWith("\xEF\xBB\xBF") ? fileBytes.mid(3) : fileBytes;
    // The file is read as a text shown whole is: UTF-8 when all of it is valid UTF-8, else
    // the 8-bit Western code page. Its records are read from that text.
    const TextEncoding encoding = textEncoding(bytes);
    if (encoding != TextEncoding::Utf8 && encoding != TextEncoding::EightBit && encoding != TextEncoding::Mixed)
        refuse(file, QStringLiteral("it is UTF-%1 text by its byte-order mark, which is not read: a structure file is "
                                    "UTF-8 or 8-bit text")
                         .arg(encoding == TextEncoding::Utf16LittleEnd || encoding == TextEncoding::Utf16BigEnd ? 16 : 32));
    // A file that is UTF-8 text by a letter or its mark, and holds bytes that are no UTF-8,
    // mixes two encodings and has no one reading: read as 8-bit text, its UTF-8 letters would
    // show as two or three others ("benzÃ©ne"). It is refused, as a text shown whole is, once
    // the controls of one byte, which read the same in either encoding, have had their say.
    const bool mixed = textEncoding(fileBytes) == TextEncoding::Mixed;
    const QString text = decodeText(bytes);
    const Reading reading = encoding == TextEncoding::Utf8 ? Reading::Utf8 : mixed ? Reading::Mixed : Reading::EightBit;
    // A byte is named where a hex viewer finds it: the marks left out of the text counted.
    const qsizetype before = bytesBeforeText(fileBytes, text, reading);
    if (const QString fault = firstControlFault(text, reading, before); !fault.isEmpty()) refuse(file, fault);
    if (mixed) refuse(file, mixedEncodingFault(fileBytes));
    // Records as the sequential field rule gives them: a comma or a line end ends one,
    // blanks around it are dropped, so the columns count from its first non-blank character.
    // The field reader hands out each record's bytes a byte a character; they are UTF-8 here.
    std::vector<QString> records;
    try {
        FieldFile f = FieldFile::fromBytes(text.toUtf8(), file, FieldFile::NulBytes::Refused);
        while (!f.atEnd()) {
            if (static_cast<int>(records.size()) == kMaxRecords)
                refuse(file, QStringLiteral("it holds more than %1 records").arg(kMaxRecords));
            records.push_back(QString::fromUtf8(f.readText().toLatin1()));
        }
    } catch (const DataError& e) {
        // A damaged record, in this message's own words; this reader's own refusals (item 0)
        // already are.
        if (e.item == 0) throw;
        refuse(file, QStringLiteral("record %1 %2").arg(e.item).arg(e.itemFault));
    }
    auto record = [&](int r, const QString& what) -> const QString& {
        if (r > static_cast<int>(records.size()))
            refuse(file, QStringLiteral("it ends at record %1, before %2").arg(records.size()).arg(what));
        return records[r - 1];
    };

    Structure s;
    const QString& head = record(1, QStringLiteral("the atom count"));
    if (!beginsWithNumber(head)) refuse(file, QStringLiteral("the first record does not begin with the atom count"));
    const int16_t n = wholeNumber(head, file, QStringLiteral("the atom count"));
    if (n < 0) refuse(file, QStringLiteral("the atom count %1 is negative").arg(n));
    if (n > kMaxAtoms) refuse(file, QStringLiteral("it has %1 atoms; at most %2 can be shown").arg(n).arg(kMaxAtoms));
    s.atomCount = n;
    // Lines ended by CR CR LF read as a line end and an empty record each, so every later
    // record stands one place further on than the file shows it: a record refused for that
    // says why.
    try {
        readAtomsAndBonds(s, head, record, file);
    } catch (const DataError& e) {
        if (!bytes.contains("\r\r\n")) throw;
        QString text = e.text;
        text.chop(1);
        throw DataError(text + QStringLiteral("; its lines end in CR CR LF, which reads as an empty record after "
                                              "every line."));
    }
    return s;
}

namespace {
void readAtomsAndBonds(Structure& s, const QString& head, const std::function<const QString&(int, const QString&)>& record,
                       const QString& file) {
    const int16_t n = s.atomCount;
    // Blanks that end the name are not shown, and a written file could not keep them where
    // the columns go on past it: they are dropped, so the name reads back as it was read.
    s.name = columns(head, 17, 22);
    while (s.name.endsWith(QLatin1Char(' ')) || s.name.endsWith(QLatin1Char('\t'))) s.name.chop(1);
    for (int k = 1; k <= n; ++k) {
        const QString& r = record(1 + k, QStringLiteral("atom %1").arg(k));
        s.x[k] = coordinate(columns(r, 7, 7), file, k, "x");
        s.y[k] = coordinate(columns(r, 16, 7), file, k, "y");
        s.z[k] = coordinate(columns(r, 25, 7), file, k, "z");
        // The label column moves one place to the right from atom 10 on.
        s.label[k] = columns(r, k < 10 ? 32 : 33, 2);
        // A label that must stand in quotes to be written again (it holds a comma or ends
        // in a blank) could not hold this mark; no element symbol has it.
        if (s.label[k].contains(QLatin1Char('"')))
            refuse(file, QStringLiteral("the label of atom %1 holds a double quotation mark, which no element symbol has").arg(k));
    }
    const QString& countRecord = record(n + 2, QStringLiteral("the bond count"));
    if (!beginsWithNumber(countRecord))
        refuse(file, QStringLiteral("record %1 does not begin with the bond count").arg(n + 2));
    const int16_t m = wholeNumber(countRecord, file, QStringLiteral("the bond count"));
    if (m < 0) refuse(file, QStringLiteral("the bond count %1 is negative").arg(m));
    if (m > kMaxBonds) refuse(file, QStringLiteral("it has %1 bonds; at most %2 can be shown").arg(m).arg(kMaxBonds));
    s.bondCount = m;
    for (int b = 1; b <= m; ++b) {
        const QString& r = record(n + 2 + b, QStringLiteral("bond %1").arg(b));
        const int16_t first = wholeNumber(columns(r, 3, 4), file, QStringLiteral("the first atom of bond %1").arg(b));
        const int16_t second = wholeNumber(columns(r, 7, 7), file, QStringLiteral("the second atom of bond %1").arg(b));
        int16_t order = wholeNumber(columns(r, 18, 5), file, QStringLiteral("the order of bond %1").arg(b));
        for (int16_t a : {first, second})
            if (a < 1 || a > n)
                refuse(file, QStringLiteral("bond %1 joins atom %2, which does not exist").arg(b).arg(a));
        if (order < 0) refuse(file, QStringLiteral("bond %1 has the negative order %2").arg(b).arg(order));
        if (order > 3) order = 1;
        s.bonds[b] = {order, first, second};
    }
}
} // namespace

Structure readStructureFile(const QString& path) {
    if (path.isEmpty()) refuse(path, QStringLiteral("no file was chosen"));
    // Only a regular file is opened (a named pipe would wait for a writer that may never
    // come), and what else the path is, is said in the words every message about a file uses.
    if (const QString fault = fileFault(path); !fault.isEmpty()) refuse(path, QStringLiteral("it ") + fault);
    if (QFileInfo(path).size() > kMaxFileBytes)
        refuse(path, QStringLiteral("it is larger than %1 bytes, too large for a structure file").arg(kMaxFileBytes));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) refuse(path, QStringLiteral("it cannot be opened: %1").arg(f.errorString()));
    const QByteArray bytes = f.read(kMaxFileBytes + 1);
    // Unchecked, a read that fails part way would pass for the end of the file.
    if (f.error() != QFileDevice::NoError) refuse(path, QStringLiteral("it cannot be read: %1").arg(f.errorString()));
    if (bytes.size() > kMaxFileBytes)
        refuse(path, QStringLiteral("it is larger than %1 bytes, too large for a structure file").arg(kMaxFileBytes));
    return readStructure(bytes, path);
}

QByteArray writeStructure(const Structure& s) {
    QByteArray out;
    // One record a line. A record that holds a comma or a line end, or ends in a blank,
    // stands in quotes, as the field rule reads such a record whole; the reader returns no
    // text that would then need a quotation mark inside them.
    const auto line = [&out](const QByteArray& r) {
        const bool quoted = r.contains(',') || r.contains('\r') || r.contains('\n') || r.endsWith(' ') || r.endsWith('\t');
        out += quoted ? '"' + r + '"' + "\r\n" : r + "\r\n";
    };
    // Record 1: the count at its start, the name in columns 18 to 39. The count is read
    // across blanks, so a name that begins like the rest of a number ("2-butene", ".5",
    // "e7") would run on into it: then a word after the count stops the number first.
    // Names and labels are written in UTF-8, which holds every letter the reader returns.
    const QString count = QString::number(s.atomCount);
    const QString name = columns(s.name, 0, 22);
    QString head = count.leftJustified(17, ' ') + name;
    if (leadingNumber(head) != s.atomCount) head = (count + QStringLiteral(" atoms")).leftJustified(17, ' ') + name;
    line(head.toUtf8());
    for (int k = 1; k <= s.atomCount; ++k) {
        // A record must begin with a non-blank character: the atom number, left-aligned.
        QByteArray r = QByteArray::number(k).leftJustified(7, ' ');
        r += column7(s.x[k]) + "  " + column7(s.y[k]) + "  " + column7(s.z[k]);
        if (k >= 10) r += ' ';
        r += s.label[k].toUtf8();
        line(r);
    }
    line(QByteArray::number(s.bondCount));
    for (int b = 1; b <= s.bondCount; ++b) {
        QByteArray r = QByteArray::number(b).leftJustified(3, ' ');
        r += QByteArray::number(s.bonds[b][1]).rightJustified(4, ' ');
        r += QByteArray::number(s.bonds[b][2]).rightJustified(7, ' ');
        r += "    ";
        r += QByteArray::number(s.bonds[b][0]).rightJustified(5, ' ');
        line(r);
    }
    return out;
}

SpriteKind spriteKind(const QString& label) {
    if (label == QLatin1String("H")) return SpriteKind::H;
    if (label == QLatin1String("C") || label == QLatin1String("Na")) return SpriteKind::C;
    if (label == QLatin1String("O")) return SpriteKind::O;
    if (label == QLatin1String("N")) return SpriteKind::N;
    if (label == QLatin1String("Cl")) return SpriteKind::Cl;
    if (label == QLatin1String("F")) return SpriteKind::F;
    if (label == QLatin1String("S")) return SpriteKind::S;
    return SpriteKind::Other;
}

void MoleculeModel::install(const Structure& s) {
    atomCount = s.atomCount;
    bondCount = s.bondCount;
    for (int k = 1; k <= atomCount; ++k) {
        atomX[k] = s.x[k];
        atomY[k] = s.y[k];
        atomZ[k] = s.z[k];
        atomLabel[k] = s.label[k];
    }
    for (int b = 1; b <= bondCount; ++b) bonds[b] = s.bonds[b];
}

void MoleculeModel::centreMolecule() {
    if (atomCount < 1) return;  // nothing to centre; the last span stays
    xMin = xMax = atomX[1];
    yMin = yMax = atomY[1];
    zMin = atomZ[1];
    zMax = atomZ[1];
    for (int i = 1; i <= atomCount; ++i) {
        if (atomX[i] > xMax) xMax = atomX[i];
        if (atomX[i] < xMin) xMin = atomX[i];
        if (atomY[i] > yMax) yMax = atomY[i];
        if (atomY[i] < yMin) yMin = atomY[i];
        if (atomZ[i] > zMax) zMax = atomZ[i];
        if (atomZ[i] < zMin) zMin = atomZ[i];
    }
    molSpan = xMax - xMin;
    if (yMax - yMin > molSpan) molSpan = yMax - yMin;
    if (zMax - zMin > molSpan) molSpan = zMax - zMin;
    xCentre = (xMin + xMax) / 2;
    yCentre = (yMin + yMax) / 2;
    zCentre = static_cast<float>((zMin + zMax) / 2);
    for (int i = 1; i <= atomCount; ++i) {
        atomX[i] = static_cast<float>(atomX[i] - xCentre);
        atomY[i] = static_cast<float>(atomY[i] - yCentre);
        atomZ[i] = static_cast<float>(double(atomZ[i]) - double(zCentre));
    }
}

void MoleculeModel::rotateAndProject(int scal, int threed) {
    const double sA = std::sin(angleA), cA = std::cos(angleA);
    const double sB = std::sin(double(angleB)), cB = std::cos(double(angleB));
    viewDistance = static_cast<float>(threed + molSpan);
    const double s = (scal / 100.0) * (double(viewDistance) * 96.5);
    for (int i = 1; i <= atomCount; ++i) {
        const double x = atomX[i], y = atomY[i], z = atomZ[i];
        const double y1 = y * cB - z * sB;
        const double z1 = y * sB + z * cB;
        const double x2 = x * cA - z1 * sA;
        const double z2 = x * sA + z1 * cA;
        turnedX[i] = static_cast<float>(x2);
        turnedY[i] = static_cast<float>(y1);
        turnedZ[i] = static_cast<float>(z2);
        // Rotations keep every atom within 0.87 spans of the origin, so the depth is
        // positive; the floor only guards a molecule moved off its centre.
        const double depth = std::max(z2 + double(viewDistance), 1e-3);
        screenX[i] = static_cast<float>(x2 * s / depth);
        screenY[i] = static_cast<float>(y1 * s / depth);
    }
}

void MoleculeModel::dragTo(double X, double Y) {
    angleA = double(radPerPixel) * X;
    angleB = static_cast<float>(double(radPerPixel) * Y);
}

void MoleculeModel::commitRotation() {
    for (int i = 1; i <= atomCount; ++i) {
        atomX[i] = turnedX[i];
        atomY[i] = turnedY[i];
        atomZ[i] = turnedZ[i];
    }
}

float MoleculeModel::lineX(int atom) const {
    return std::clamp(screenX[std::clamp(atom, 0, kMaxAtoms)] + float(kCentre), -32768.0f, 32767.0f);
}
float MoleculeModel::lineY(int atom) const {
    return std::clamp(screenY[std::clamp(atom, 0, kMaxAtoms)] + float(kCentre), -32768.0f, 32767.0f);
}

int MoleculeModel::orderWidth(int order) { return static_cast<int>(std::floor(order * 1.4)); }
int MoleculeModel::spriteBondWidth(int order) { return static_cast<int>(std::floor(order * 1.4)) + 1; }

std::vector<SpriteStep> MoleculeModel::spriteOrder() {
    std::vector<SpriteStep> steps;
    std::array<bool, kMaxAtoms + 1> atomDrawn{};
    std::array<bool, kMaxBonds + 1> bondDrawn{};
    for (int round = 0; round < atomCount; ++round) {
        int16_t threshold = -10000;
        int chosen = 0;
        for (int i = 1; i <= atomCount; ++i) {
            if (!atomDrawn[i] && atomZ[i] > threshold) {
                chosen = i;
                threshold = toInt16(atomZ[i]);
            }
        }
        // Every atom is drawn once: one that no depth passes is taken in atom order.
        if (chosen == 0)
            for (int i = 1; i <= atomCount && chosen == 0; ++i)
                if (!atomDrawn[i]) chosen = i;
        atomDrawn[chosen] = true;
        SpriteStep step;
        step.atom = chosen;
        step.left = toInt16(double(screenX[chosen]) + kSpriteOffset);
        step.top = toInt16(double(screenY[chosen]) + kSpriteOffset);
        for (int b = 1; b <= bondCount; ++b) {
            if (bondDrawn[b] || (bonds[b][1] != chosen && bonds[b][2] != chosen)) continue;
            if (bonds[b][0] == 0) bonds[b][0] = 1;
            bondDrawn[b] = true;
            step.bonds.push_back(b);
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

int MoleculeModel::atomAt(double X, double Y) const {
    const float x = static_cast<float>(X - kCentre), y = static_cast<float>(Y - kCentre);
    for (int k = 1; k <= atomCount; ++k)
        if (screenX[k] - kPickHalf < x && x < screenX[k] + kPickHalf && screenY[k] - kPickHalf < y &&
            y < screenY[k] + kPickHalf)
            return k;
    return 0;
}

void MoleculeModel::resetSelection() {
    selCount = 0;
    for (int i = 1; i <= 4; ++i) selAtoms[i] = 0;
}

MoleculeModel::Pick MoleculeModel::pick(int k) {
    if (k < 1 || k > atomCount) {
        resetSelection();
        return Pick::Missed;
    }
    selCount = static_cast<int16_t>(selCount + 1);
    selAtoms[std::min<int>(selCount, 5)] = k;
    if (selCount >= 5) {
        resetSelection();
        return Pick::Restart;
    }
    if (selCount == 2 && selAtoms[2] == selAtoms[1]) selCount = 1;
    if (selCount == 3 && selAtoms[3] == selAtoms[2]) selCount = 2;
    if (selCount == 3 && selAtoms[3] == selAtoms[1]) selCount = 2;
    return Pick::Marked;
}

QString MoleculeModel::result() const {
    const int a = int(selAtoms[1]), b = int(selAtoms[2]), c = int(selAtoms[3]), d = int(selAtoms[4]);
    switch (selCount) {
    case 2: return bondLengthText(a, b);
    case 3: return angleText(a, b, c);
    case 4: return torsionText(a, b, c, d);
    default: return QString();
    }
}

namespace {
struct V { float x, y, z; };
V operator-(V p, V q) { return {p.x - q.x, p.y - q.y, p.z - q.z}; }
float dot(V u, V v) { return u.x * v.x + u.y * v.y + u.z * v.z; }
float len(V u) { return std::sqrt(dot(u, u)); }
V cross(V u, V v) { return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x}; }
// The angle of a cosine as the measurements give it: arctan(x / sqrt(1 - x^2)) with the
// old constants for pi/2 and pi; the ends are handled by the callers.
double arcsine(float x) { return std::atan(double(x) / std::sqrt(1.0 - double(x) * double(x))); }
} // namespace

static V atomPoint(const MoleculeModel& m, int i) {
    i = std::clamp(i, 0, kMaxAtoms);
    return {m.atomX[i], m.atomY[i], m.atomZ[i]};
}

float MoleculeModel::distance(int a, int b) const { return len(atomPoint(*this, a) - atomPoint(*this, b)); }

float MoleculeModel::angle(int a, int b, int c) const {
    const V u = atomPoint(*this, a) - atomPoint(*this, b);
    const V v = atomPoint(*this, b) - atomPoint(*this, c);
    const float lengths = len(u) * len(v);
    if (lengths == 0.0f) return 0;
    const float x = dot(u, v) / lengths;
    if (x >= 1.0f) return 180;
    if (x <= -1.0f) return 0;
    return static_cast<float>((arcsine(x) + 1.5708) * 180 / 3.1416);
}

float MoleculeModel::torsion(int a, int b, int c, int d) const {
    const V A = atomPoint(*this, a), B = atomPoint(*this, b), C = atomPoint(*this, c), D = atomPoint(*this, d);
    const V nABC = cross(A - B, B - C), nBCD = cross(B - C, C - D);
    const float lengths = len(nABC) * len(nBCD);
    if (lengths == 0.0f) return 0;
    const float x = dot(nABC, nBCD) / lengths;
    if (x >= 1.0f) return 0;
    if (x <= -1.0f) return 180;
    return static_cast<float>((1.5708 - arcsine(x)) * 180 / 3.1416);
}

bool MoleculeModel::aromaticBond(int i) const {
    const int n = std::clamp<int>(bondCount, 0, kMaxBonds);
    if (i < 1 || i > n) return false;
    const int start = bonds[i][1], end = bonds[i][2];
    const int firstOrder = bonds[i][0];
    if (firstOrder != 1 && firstOrder != 2) return false;
    // Walk five more bonds from `end` back to `start`, each of the other order than the
    // bond before it, visiting no atom twice.
    std::array<int, 7> path{start, end};
    std::function<bool(int, int, int)> walk = [&](int depth, int atom, int lastOrder) -> bool {
        for (int j = 1; j <= n; ++j) {
            if (j == i || bonds[j][0] != 3 - lastOrder) continue;
            int next;
            if (bonds[j][1] == atom) next = bonds[j][2];
            else if (bonds[j][2] == atom) next = bonds[j][1];
            else continue;
            if (depth == 6) {
                if (next == start) return true;
                continue;
            }
            if (std::find(path.begin(), path.begin() + depth, next) != path.begin() + depth) continue;
            path[depth] = next;
            if (walk(depth + 1, next, bonds[j][0])) return true;
        }
        return false;
    };
    return walk(2, end, firstOrder);
}

QString MoleculeModel::bondLengthText(int a, int b) const {
    QString kind;
    for (int i = 1; i <= bondCount; ++i) {
        if (!((bonds[i][1] == a && bonds[i][2] == b) || (bonds[i][1] == b && bonds[i][2] == a))) continue;
        if (aromaticBond(i)) {
            kind = QStringLiteral(" aromatic bond");
            continue;
        }
        switch (bonds[i][0]) {
        case 0: kind = QStringLiteral(" "); break;
        case 1: kind = QStringLiteral(" bond "); break;
        case 2: kind = QStringLiteral(" double bond"); break;
        case 3: kind = QStringLiteral(" triple bond"); break;
        default: break;
        }
    }
    return atomLabel[a] + QStringLiteral("-") + atomLabel[b] + kind + QStringLiteral(" distance = ") +
           cutKeepingExponent(numText(distance(a, b)), 6) + QStringLiteral(" Ang.");
}

QString MoleculeModel::angleText(int a, int b, int c) const {
    return atomLabel[a] + QStringLiteral("-") + atomLabel[b] + QStringLiteral("-") + atomLabel[c] +
           QStringLiteral(" angle = ") + cut(numText(angle(a, b, c)), 6) + QStringLiteral(" degrees");
}

QString MoleculeModel::torsionText(int a, int b, int c, int d) const {
    return QStringLiteral("Torsion angle = ") + numText(std::floor(torsion(a, b, c, d))) + QStringLiteral(" degrees");
}

} // namespace zv::viewer
