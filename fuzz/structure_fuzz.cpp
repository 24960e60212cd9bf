// The molecule viewer's structure-file reader. A UTF-8 byte-order mark before the file
// changes nothing, but that it makes 8-bit text a mix of encodings, which is refused, and that
// a byte named in the first line is named three bytes further on, the mark's bytes counted; a
// file that mixes encodings is never read. A refusal names CR CR LF line ends only when the
// file has them, and a control character or a byte that is no UTF-8 by a line the file has
// and its place in that line, where a hex viewer finds that very byte (or those bytes). A
// name or label read holds no control character but a tab (no NUL, C0, DEL, C1 or form
// feed). Whatever the bytes, the reader either throws its data error (one sentence, starting
// "error" and naming the file once) or returns a molecule within the limits: counts in
// range, bonds between existing atoms, finite coordinates within 1000 angstrom. Whatever it
// returns, written in the file's columns, is read again without a fault as the same
// molecule: the same counts, bonds, name and labels, each coordinate within the digits its
// columns hold, and the same file when written again; with asterisks in place of one of its
// coordinates or of some of its columns, it is refused by that coordinate.
#include "fuzz/check.h"
#include "viewer/model/moleculemodel.h"
#include "core/datatext.h"
#include "core/fieldfile.h"
#include <QRegularExpression>
#include <cstdint>

using namespace fuzzcheck;
using namespace zv::viewer;

namespace {

// A refusal of the first line's byte (or bytes) as the same file with a byte-order mark
// before it words it: each byte named three further on.
QString withMarkCounted(const QString& error) {
    static const QRegularExpression firstLine(QStringLiteral("(?:: |, but )line 1 holds [^(]*\\((bytes?) (\\d+)(?: and (\\d+))? of the line\\)"));
    const QRegularExpressionMatch m = firstLine.match(error);
    if (!m.hasMatch()) return error;
    QString t = error;
    // Replaced from the last number back, so that the first one's place still holds.
    for (int group : {3, 2}) {
        if (m.capturedStart(group) < 0) continue;
        t.replace(m.capturedStart(group), m.capturedLength(group), QString::number(m.captured(group).toInt() + 3));
    }
    return t;
}

// Where a refusal names a byte of a line, that byte of the file's line (lines ended by a line
// feed, a lone carriage return or the pair; a mark before the first line is part of it) is the
// one named: a NUL, the control character \xNN, the two bytes C2 NN of the control U+00NN, or
// the byte \xNN that is no UTF-8.
void requireNamedByteIsThere(const QString& error, const QByteArray& file) {
    static const QRegularExpression named(QStringLiteral(
        "line (\\d+) holds (a NUL byte|the control character \\\\x([0-9a-f]{2})|the control character U\\+00([0-9A-F]{2})|"
        "the byte \\\\x([0-9a-f]{2})) \\((bytes?) (\\d+)"));
    const QRegularExpressionMatch m = named.match(error);
    if (!m.hasMatch()) return;
    const int line = m.captured(1).toInt();
    const qsizetype byte = m.captured(7).toLongLong();
    QByteArray expected;
    if (m.capturedStart(3) >= 0) expected = QByteArray::fromHex(m.captured(3).toLatin1());
    else if (m.capturedStart(4) >= 0) expected = "\xC2" + QByteArray::fromHex(m.captured(4).toLatin1());
    else if (m.capturedStart(5) >= 0) expected = QByteArray::fromHex(m.captured(5).toLatin1());
    else expected = QByteArray(1, '\0');
    require((m.captured(6) == QLatin1String("bytes")) == (expected.size() == 2), "one byte named as one, two as two", error);
    qsizetype start = 0;
    for (int l = 1; l < line && start < file.size(); ++l) {
        qsizetype i = start;
        while (i < file.size() && file[i] != '\n' && file[i] != '\r') ++i;
        start = i + (i + 1 < file.size() && file[i] == '\r' && file[i + 1] == '\n' ? 2 : 1);
    }
    require(byte >= 1 && file.mid(start + byte - 1, expected.size()) == expected,
            "the byte a refusal names stands where it says in the file's line", error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = QStringLiteral("molecules/fuzz.txt");
    // An editor's byte-order mark before the file changes nothing: the same molecule or the
    // same error; but 8-bit text after it mixes encodings.
    if (!bytes.startsWith("\xEF\xBB\xBF")) {
        QString plainError, markedError;
        Structure plain, marked;
        try { plain = readStructure(bytes, name); } catch (const zv::DataError& e) { plainError = e.text; }
        try { marked = readStructure("\xEF\xBB\xBF" + bytes, name); } catch (const zv::DataError& e) { markedError = e.text; }
        if (zv::textEncoding(bytes) == zv::TextEncoding::EightBit && markedError != plainError) {
            // Refused as mixed, or for a control of one byte, which reads alike in both
            // encodings and is named first (where the 8-bit reading met a C1 control before).
            static const QRegularExpression oneByteControl(
                QStringLiteral(": line \\d+ holds (a NUL byte|the control character \\\\x[0-7])"));
            require(markedError.contains(QLatin1String(": it mixes encodings: it is UTF-8 text, but line ")) ||
                        markedError.contains(oneByteControl),
                    "a byte-order mark before 8-bit text makes it a mix of encodings", markedError);
            requireNamedByteIsThere(markedError, "\xEF\xBB\xBF" + bytes);
        } else {
            require(withMarkCounted(plainError) == markedError,
                    "a byte-order mark before the file changes nothing but the first line's byte named", markedError);
            require(plain.atomCount == marked.atomCount && plain.bondCount == marked.bondCount && plain.name == marked.name,
                    "a byte-order mark before the file gives the same molecule", marked.name);
        }
    }
    Structure s;
    try {
        s = readStructure(bytes, name);
    } catch (const zv::DataError& e) {
        require(!e.text.contains(QLatin1String("CR CR LF")) || bytes.contains("\r\r\n"),
                "line ends are named only for a file that has them", e.text);
        // One sentence that names the file, its reason after the colon: never a data
        // error of the field reader inside it.
        requireNamedByteIsThere(e.text, bytes);
        const QString head = QStringLiteral("error reading the structure file \"%1\": ").arg(name);
        require(e.text.startsWith(head), "the error names the file", e.text);
        require(!e.text.contains(QLatin1String("The data file")) && e.text.lastIndexOf(head.left(30)) == 0,
                "the error is one sentence, no other message inside it", e.text);
        require(e.text.endsWith(QLatin1Char('.')) && !e.text.endsWith(QLatin1String("..")), "the error ends in one full stop",
                e.text);
        // A control or a byte that is no UTF-8 named by its line: a line the file has (a
        // line feed, a lone carriage return or the pair ends one).
        static const QRegularExpression named(QStringLiteral("(: |, but )line \\d+ holds "));
        if (const qsizetype at = e.text.indexOf(named); at >= 0) {
            const int line = e.text.mid(e.text.indexOf(QLatin1String("line "), at) + 5).section(QLatin1Char(' '), 0, 0).toInt();
            const int lines = int(bytes.count('\n') + bytes.count('\r') - bytes.count("\r\n")) + 1;
            require(line >= 1 && line <= lines, "a control is named by a line the file has", e.text);
        }
        return 0;
    }
    require(zv::textEncoding(bytes) != zv::TextEncoding::Mixed, "a file that mixes encodings is not read");
    const auto noControl = [](const QString& t) {
        for (QChar c : t)
            if (zv::foreignControl(c.unicode()) || c == QLatin1Char('\f')) return false;
        return true;
    };
    require(noControl(s.name), "a name read holds no control character", s.name);
    for (int i = 1; i <= s.atomCount; ++i)
        require(noControl(s.label[size_t(i)]), "a label read holds no control character", s.label[size_t(i)]);
    require(s.atomCount >= 0 && s.atomCount <= kMaxAtoms, "atom count in range");
    require(s.bondCount >= 0 && s.bondCount <= kMaxBonds, "bond count in range");
    for (int i = 1; i <= s.atomCount; ++i) {
        for (float c : {s.x[size_t(i)], s.y[size_t(i)], s.z[size_t(i)]})
            require(std::isfinite(c) && std::fabs(c) <= kMaxCoordinate, "finite coordinate within range");
    }
    for (int b = 1; b <= s.bondCount; ++b) {
        const auto& bond = s.bonds[size_t(b)];
        require(bond[0] >= 0 && bond[0] <= 3, "bond order 0 to 3");
        require(bond[1] >= 1 && bond[1] <= s.atomCount && bond[2] >= 1 && bond[2] <= s.atomCount,
                "a bond joins existing atoms");
    }

    const QByteArray written = writeStructure(s);
    Structure again;
    try {
        again = readStructure(written, name);
    } catch (const zv::DataError& e) {
        fail("written and read again: read without a fault", e.text);
    }
    require(again.atomCount == s.atomCount && again.bondCount == s.bondCount, "written and read again: same counts",
            QString::fromUtf8(written));
    require(again.name == s.name, "written and read again: same name", again.name + QStringLiteral(" / ") + s.name);
    for (int b = 1; b <= s.bondCount; ++b)
        require(again.bonds[size_t(b)] == s.bonds[size_t(b)], "written and read again: same bonds");
    for (int i = 1; i <= s.atomCount; ++i) {
        const size_t k = size_t(i);
        require(again.label[k] == s.label[k], "written and read again: same labels", again.label[k] + QStringLiteral(" / ") + s.label[k]);
        // Seven columns hold at least one decimal within 1000 angstrom.
        for (auto axis : {&Structure::x, &Structure::y, &Structure::z})
            require(std::fabs((again.*axis)[k] - (s.*axis)[k]) <= 0.05f, "written and read again: coordinates within the digits written");
    }
    require(writeStructure(again) == written, "written, read and written again: the same file", QString::fromUtf8(written));

    // Asterisks in a coordinate's columns (a value too wide for a writer's seven) are no
    // number: a run of them put in place of one of atom 1's, or in place of some of its
    // columns, at the end or the start, among its digits, it is refused by that axis and atom.
    // (The molecule is written under a plain name, so that its first line is one record.)
    Structure named = s;
    named.name = QStringLiteral("asterisks");
    QList<QByteArray> lines = writeStructure(named).split('\n');
    if (s.atomCount >= 1 && lines.size() > 1 && lines[1].startsWith("1      ")) {
        const int axis = int(size % 3);
        const int count = 1 + int(size % 7);
        QByteArray stars = lines[1].mid(7 + 9 * axis, 7);
        switch ((size / 3) % 3) {
        case 0: stars = QByteArray(count, '*').rightJustified(7, ' '); break;   // a run alone
        case 1: stars.replace(7 - count, count, QByteArray(count, '*')); break;  // "1.2****"
        default: stars.replace(0, count, QByteArray(count, '*')); break;         // "**1.295"
        }
        lines[1].replace(7 + 9 * axis, 7, stars);
        const QString says = QStringLiteral("the %1 coordinate of atom 1 (%2) is not a number")
                                 .arg(QLatin1Char("xyz"[axis]))
                                 .arg(QString::fromLatin1(stars.trimmed()));
        try {
            readStructure(lines.join('\n'), name);
            fail("a coordinate of asterisks is refused", says);
        } catch (const zv::DataError& e) {
            require(e.text.contains(says), "a coordinate of asterisks is refused by its axis and atom", e.text);
        }
    }
    return 0;
}
