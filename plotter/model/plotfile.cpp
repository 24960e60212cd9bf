#include "plotter/model/plotfile.h"
#include "core/datapaths.h"
#include "core/datatext.h"
#include "core/fieldfile.h"
#include "core/numtext.h"
#include <QFile>
#include <QStringDecoder>
#include <cmath>
#include <sys/stat.h>

namespace quindo {

namespace {
const QByteArray kCrLf("\r\n");
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

OpenError tooLarge(const QString& name) {
    return OpenError{false, QStringLiteral("The file \"%1\" is larger than %2 bytes: no Quindo data file is that large.")
                                .arg(name)
                                .arg(kMaxPlotFileBytes)};
}

// The character that starts at unit i of t, and its units (2 for a letter written in two
// UTF-16 units; a surrogate without its partner stands alone as itself).
char32_t letterAt(const QString& t, qsizetype i, int& units) {
    const char16_t u = t[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(u, t[i + 1].unicode());
    }
    units = 1;
    return u;
}

// A refused character as a message names it.
QString refusedCharacter(char32_t c) {
    const QString code = QStringLiteral("U+") + QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    if (c == 0) return QStringLiteral("a NUL character");
    if (c == '\t') return QStringLiteral("a tab");
    if (c == '\r' || c == '\n') return QStringLiteral("a line end");
    switch (QChar::category(c)) {
    case QChar::Other_Control: return QStringLiteral("the control character ") + code;
    case QChar::Other_Format: return QStringLiteral("the format character ") + code;
    case QChar::Separator_Line: return QStringLiteral("the line separator ") + code;
    case QChar::Separator_Paragraph: return QStringLiteral("the paragraph separator ") + code;
    case QChar::Other_Surrogate: return QStringLiteral("half of a letter written in two parts (%1)").arg(code);
    default: return QStringLiteral("the noncharacter ") + code;
    }
}

// The first character of a file's text (the mark and the end-of-file marks taken off) that
// no text of a data file holds, as the message names it: its line, counted as an editor
// counts them, and its place in that line, in letters. The fields are walked as the field
// reader reads them: tabs before a field, after a quoted one and at the end of an unquoted
// one, and the line ends and commas between fields, are the file's own; inside a text they
// are refused like every character cellMayHold() refuses, which is refused anywhere. Empty
// when there is none.
QString firstRefusedFault(const QString& t, const QString& name) {
    enum class At { FieldStart, Quoted, AfterQuote, Unquoted } at = At::FieldStart;
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < t.size();) {
        int units = 1;
        const char32_t c = letterAt(t, i, units);
        const bool fieldEnd = c == ',' || c == '\r' || c == '\n';
        bool refused = false;
        if (c == '\t' && at == At::Unquoted) {
            // Blanks up to the end of an unquoted field end it and are no part of its text;
            // a tab with more of the text after it is inside the text.
            qsizetype end = i;
            while (end < t.size() && (t[end] == ' ' || t[end] == '\t')) ++end;
            if (end == t.size() || t[end] == ',' || t[end] == '\r' || t[end] == '\n') {
                i = end;
                continue;
            }
            refused = true;
        } else if (c == '\r' || c == '\n' || c == '\t') {
            refused = at == At::Quoted;
        } else {
            refused = !cellMayHold(c);
        }
        if (refused) {
            qsizetype letter = 1;
            for (qsizetype k = lineStart; k < i; k += units) {
                letterAt(t, k, units);
                ++letter;
            }
            return QStringLiteral("The file \"%1\" is damaged: line %2 holds %3 (character %4 of the line), which no "
                                  "text of a Quindo data file holds.")
                .arg(name)
                .arg(line)
                .arg(refusedCharacter(c))
                .arg(letter);
        }
        switch (at) {
        case At::FieldStart:
            if (c == '"') at = At::Quoted;
            else if (!fieldEnd && c != ' ' && c != '\t') at = At::Unquoted;
            break;
        case At::Quoted:
            if (c == '"') at = At::AfterQuote;
            break;
        case At::AfterQuote:
        case At::Unquoted:
            if (fieldEnd) at = At::FieldStart;
            break;
        }
        if (c == '\n' || (c == '\r' && (i + 1 >= t.size() || t[i + 1] != '\n'))) {
            ++line;
            lineStart = i + 1;
        }
        i += units;
    }
    return QString();
}

// A text's bytes in the 8-bit code page, for a text whose every letter has one
// (fitsEightBit(): savedEncoding() writes any other text as UTF-8).
QByteArray eightBitBytes(const QString& text) {
    QByteArray b(text.size(), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) zv::eightBitByte(text[i], b[i]);
    return b;
}

// Which text a message names: "the x text of point 3", "the x-min box", "the title".
QString textName(int index, int points) {
    static const char* const kInfo[6] = {"x-min", "x-max", "y-min", "y-max", "x-tick", "y-tick"};
    static const char* const kLabels[3] = {"the x-axis label", "the y-axis label", "the title"};
    if (index < 2 * points)
        return QStringLiteral("the %1 text of point %2").arg(index % 2 == 0 ? QLatin1Char('x') : QLatin1Char('y')).arg(index / 2 + 1);
    index -= 2 * points;
    if (index < 6) return QStringLiteral("the %1 box").arg(QLatin1String(kInfo[index]));
    return QLatin1String(kLabels[index - 6]);
}

// Throws SaveRefusal when a text holds a character no file holds: the first such text, by
// its name, and the character.
void refuseUnwritable(const std::vector<QString>& texts, int points) {
    for (size_t k = 0; k < texts.size(); ++k) {
        const qsizetype at = firstRefused(texts[k]);
        if (at < 0) continue;
        int units = 1;
        const char32_t c = letterAt(texts[k], at, units);
        QString text = QStringLiteral("%1 holds %2, which no text of a Quindo data file holds, so it cannot be saved "
                                      "as it stands. Nothing was written; please take it out and save again.")
                           .arg(textName(int(k), points), refusedCharacter(c));
        text[0] = text[0].toUpper();
        throw SaveRefusal{text};
    }
}

bool needsQuotes(const QString& t) {
    if (t.isEmpty()) return false;
    if (t.contains(',')) return true;
    return t.front() == ' ' || t.back() == ' ' || t.front() == '"';
}

// A text written as it stands: it holds only characters a file holds (refuseUnwritable()
// came first) and, in 8-bit text, only letters of the code page (savedEncoding()).
QByteArray encoded(const QString& text, TextEncoding encoding) {
    return encoding == TextEncoding::EightBit ? eightBitBytes(text) : text.toUtf8();
}
} // namespace

bool cellMayHold(char32_t c) {
    if (c > 0x10FFFF || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

qsizetype firstRefused(const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        int units = 1;
        if (!cellMayHold(letterAt(text, i, units))) return i;
        i += units;
    }
    return -1;
}

QString cellEntry(const QString& typed) {
    if (firstRefused(typed) < 0) return typed;
    QString t;
    t.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size();) {
        int units = 1;
        if (cellMayHold(letterAt(typed, i, units))) t += QStringView(typed).mid(i, units);
        i += units;
    }
    return t;
}

QByteArray fieldBytes(const QString& text, TextEncoding encoding) {
    if (!needsQuotes(text)) return encoded(text, encoding);
    QString t = text;
    t.replace('"', '\'');
    return '"' + encoded(t, encoding) + '"';
}

QString decodeField(const QString& latin1Field, TextEncoding encoding) {
    if (encoding == TextEncoding::EightBit) {
        QString t(latin1Field.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < t.size(); ++i) t[i] = zv::eightBitLetter(static_cast<unsigned char>(latin1Field[i].unicode()));
        return t;
    }
    const QByteArray raw = latin1Field.toLatin1();
    bool ascii = true;
    for (char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80) { ascii = false; break; }
    if (ascii) return latin1Field;
    // A byte-order mark at the start of a field is a character of the text like any other
    // (the mark at the start of the whole file is dropped before the fields are read).
    // The field is decoded whole: a decoder that keeps state would hold back the start of
    // a sequence at the end as one still to come.
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    QString s = dec.decode(raw);
    // A field of a file that is valid UTF-8 as a whole is valid UTF-8 itself (fields end at
    // ASCII bytes, which never stand inside a sequence); should one not be, it is kept as
    // its bytes, a byte a letter, rather than with letters lost.
    return dec.hasError() ? decodeField(latin1Field, TextEncoding::EightBit) : s;
}

FileEncoding detectEncoding(const QByteArray& bytes) {
    FileEncoding e;
    e.byteOrderMark = bytes.startsWith(kUtf8Bom);
    const QByteArrayView rest = QByteArrayView(bytes).sliced(e.byteOrderMark ? kUtf8Bom.size() : 0);
    // Decoded whole and without state, so that a sequence cut at the end is an error.
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    const QString decoded = dec.decode(rest);   // decoding happens when the result is taken
    Q_UNUSED(decoded);
    e.text = dec.hasError() ? TextEncoding::EightBit : TextEncoding::Utf8;
    return e;
}

bool fitsEightBit(const QString& text) {
    char byte = 0;
    for (QChar c : text)
        if (!zv::eightBitByte(c, byte)) return false;
    return true;
}

FileEncoding savedEncoding(const FileEncoding& wanted, const std::vector<QString>& texts) {
    FileEncoding e = wanted;
    if (e.text != TextEncoding::EightBit) return e;
    bool beyondAscii = false, allValidUtf8 = true;
    for (const QString& t : texts) {
        if (!fitsEightBit(t)) {
            e.text = TextEncoding::Utf8;
            return e;
        }
        const QByteArray bytes = eightBitBytes(t);
        for (char c : bytes)
            if (static_cast<unsigned char>(c) >= 0x80) beyondAscii = true;
        if (allValidUtf8 && beyondAscii) allValidUtf8 = detectEncoding(bytes).text == TextEncoding::Utf8;
    }
    // 8-bit texts whose bytes happen to be valid UTF-8 ("\xC3\xA9", read from a file whose
    // only other 8-bit letters lay in lines that are not read) would read back as other
    // letters: such a file is saved as UTF-8, which keeps every text.
    if (beyondAscii && allValidUtf8) e.text = TextEncoding::Utf8;
    return e;
}

namespace {
std::vector<QString> allTexts(const PlotFileContents& c) {
    std::vector<QString> t = c.xTexts;
    t.insert(t.end(), c.yTexts.begin(), c.yTexts.end());
    t.insert(t.end(), c.info.begin(), c.info.end());
    t.insert(t.end(), c.labels.begin(), c.labels.end());
    return t;
}
} // namespace

FileEncoding savedEncoding(const PlotFileContents& c) { return savedEncoding(c.encoding, allTexts(c)); }

QByteArray plotFileBytes(const PlotFileContents& c) {
    const int points = static_cast<int>(std::min(c.xTexts.size(), c.yTexts.size()));
    std::vector<QString> texts;
    for (int k = 0; k < points; ++k) {
        texts.push_back(c.xTexts[k]);
        texts.push_back(c.yTexts[k]);
    }
    texts.insert(texts.end(), c.info.begin(), c.info.end());
    texts.insert(texts.end(), c.labels.begin(), c.labels.end());
    refuseUnwritable(texts, points);
    const FileEncoding e = savedEncoding(c);
    QByteArray out;
    if (e.byteOrderMark) out += kUtf8Bom;
    out += "DATA" + kCrLf;
    const int n = static_cast<int>(std::min(c.xTexts.size(), c.yTexts.size()));
    out += zv::numText(n).toLatin1() + ' ' + kCrLf;
    for (int k = 0; k < n; ++k) {
        out += fieldBytes(c.xTexts[k], e.text) + kCrLf;
        out += fieldBytes(c.yTexts[k], e.text) + kCrLf;
    }
    for (const QString& s : c.info) out += fieldBytes(s, e.text) + kCrLf;
    for (const QString& s : c.labels) out += fieldBytes(s, e.text) + kCrLf;
    return out;
}

QByteArray tabFileBytes(const std::vector<QString>& xTexts, const std::vector<QString>& yTexts, TextEncoding encoding) {
    const size_t n = std::min(xTexts.size(), yTexts.size());
    std::vector<QString> points;
    for (size_t k = 0; k < n; ++k) {
        points.push_back(xTexts[k]);
        points.push_back(yTexts[k]);
    }
    refuseUnwritable(points, static_cast<int>(n));
    const TextEncoding e = savedEncoding(FileEncoding{encoding, false}, points).text;
    QByteArray out;
    for (size_t k = 0; k < n; ++k) out += encoded(xTexts[k], e) + '\t' + encoded(yTexts[k], e) + kCrLf;
    return out;
}

namespace {
// Whether the bytes, read `width` bytes a letter (2 or 4) with the small end first or the
// big end first, begin with DATA after any blanks, tabs, line ends and NUL characters.
bool beginsWithWideData(const QByteArray& bytes, int width) {
    for (const bool littleEnd : {true, false}) {
        qsizetype at = 0;
        // The letter at `at` if its other bytes are NUL (a NUL character is all NUL bytes),
        // else -1: no letter of one byte in this width.
        const auto letterAt = [&](qsizetype i) -> int {
            if (i + width > bytes.size()) return -1;
            const qsizetype low = littleEnd ? i : i + width - 1;
            for (qsizetype k = i; k < i + width; ++k)
                if (k != low && bytes[k] != '\0') return -1;
            return static_cast<unsigned char>(bytes[low]);
        };
        for (int c = letterAt(at); c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; c = letterAt(at))
            at += width;
        bool data = true;
        for (const char c : {'D', 'A', 'T', 'A'}) {
            data = data && letterAt(at) == c;
            at += width;
        }
        if (data) return true;
    }
    return false;
}
} // namespace

QString wideTextFault(const QByteArray& bytes) {
    // Said as the text readers say it (core/datatext.h), then what Quindo reads instead.
    const QString notRead = QStringLiteral(", which Quindo does not read: a Quindo data file is UTF-8 or 8-bit text; "
                                           "save it as UTF-8 in the program that wrote it");
    switch (zv::textEncoding(bytes)) {
    case zv::TextEncoding::Utf32LittleEnd:
    case zv::TextEncoding::Utf32BigEnd: return QStringLiteral("is UTF-32 text by its byte-order mark") + notRead;
    case zv::TextEncoding::Utf16LittleEnd:
    case zv::TextEncoding::Utf16BigEnd: return QStringLiteral("is UTF-16 text by its byte-order mark") + notRead;
    default: break;
    }
    // Without the mark, the word that opens every data file tells it: three NUL bytes beside
    // each of its letters in UTF-32, one in UTF-16, in either byte order; blanks, tabs, line
    // ends and NUL characters before it are written so too (a NUL character there is as wide
    // as every other letter, all its bytes NUL). An 8-bit or UTF-8 file has no NUL byte in
    // that word.
    if (beginsWithWideData(bytes, 4))
        return QStringLiteral("is UTF-32 text without a byte-order mark (its first word, DATA, has three NUL bytes "
                              "beside each letter)") +
               notRead;
    if (beginsWithWideData(bytes, 2))
        return QStringLiteral("is UTF-16 text without a byte-order mark (its first word, DATA, has a NUL byte beside "
                              "each letter)") +
               notRead;
    return QString();
}

PlotFileContents readPlotFile(const QByteArray& bytes, const QString& name) {
    // Far more than 200 points can fill: refused before a byte of it is read, as blank
    // lines by the million would otherwise be read one by one.
    if (bytes.size() > kMaxPlotFileBytes) throw tooLarge(name);
    // A data file written two or four bytes a letter is named as such, not as no data file.
    if (const QString fault = wideTextFault(bytes); !fault.isEmpty())
        throw OpenError{false, QStringLiteral("The file \"%1\" %2.").arg(name, fault)};
    // A mark after the last line lets the field reader hand out empty last lines (empty
    // labels) as fields; a file that is too short reads the mark and then fails.
    QByteArray data = bytes;
    // Editors that write UTF-8 may put a byte-order mark before "DATA": the file is read
    // as if it were not there, and a save writes it back.
    const FileEncoding encoding = detectEncoding(bytes);
    if (encoding.byteOrderMark) data.remove(0, kUtf8Bom.size());
    while (data.endsWith('\x1a')) data.chop(1);
    if (!data.isEmpty() && !data.endsWith('\n') && !data.endsWith('\r')) data += kCrLf;
    const bool empty = data.trimmed().isEmpty();
    const QByteArray body = data;
    data += '\x01';
    PlotFileContents c;
    c.encoding = encoding;
    const auto decode = [&](const QString& raw) { return decodeField(raw, encoding.text); };
    try {
        if (empty) throw zv::DataError(QStringLiteral("The file \"%1\" is empty.").arg(name));
        zv::FieldFile f = zv::FieldFile::fromBytes(data, name);
        // Reading the mark itself means the file has ended.
        auto field = [&] {
            QString t = f.readText();
            if (f.atEnd())
                throw zv::DataError(QStringLiteral("The file \"%1\" ends too soon: item %2 is missing.")
                                        .arg(name)
                                        .arg(f.itemsRead()));
            return t;
        };
        if (field() != QLatin1String("DATA"))
            throw OpenError{true, QStringLiteral("The file \"%1\" is not a Quindo data file.").arg(name)};
        // A data file with a character no text holds (a NUL, an escape, a line separator) is
        // damaged: the character would stand in its cell or box, and no save could keep it.
        // (A file that is no data file at all is said to be so above.)
        const QString text = encoding.text == TextEncoding::Utf8 ? QString::fromUtf8(body)
                                                                 : decodeField(QString::fromLatin1(body), TextEncoding::EightBit);
        if (const QString fault = firstRefusedFault(text, name); !fault.isEmpty()) throw OpenError{false, fault};
        const QString countText = field();
        double count = 0;
        if (!zv::parseNumber(countText, count) || count != std::floor(count))
            throw OpenError{true, QStringLiteral("The point count %1 of \"%2\" is not a whole number.")
                                      .arg(zv::quotedItem(countText), name)};
        if (count < 0 || count > kMaxPoints)
            throw OpenError{false, QStringLiteral("The file \"%1\" holds %2 points; Quindo holds 0 to %3.")
                                       .arg(name, zv::plainText(count))
                                       .arg(kMaxPoints)};
        const int n = static_cast<int>(count);
        for (int k = 0; k < n; ++k) {
            c.xTexts.push_back(decode(field()));
            c.yTexts.push_back(decode(field()));
        }
        for (QString& s : c.info) s = decode(field());
        for (QString& s : c.labels) s = decode(field());
    } catch (const zv::DataError& e) {
        throw OpenError{false, e.text};
    }
    return c;
}

PlotFileContents openPlotFile(const QString& path) {
    // Only a regular file is opened: opening a named pipe waits for a writer that may
    // never come, and a folder or a device is no data file; links that lead round are
    // named as such. (A path to nothing is left to the opening, which says the file does
    // not exist.)
    if (const QString fault = zv::fileFault(path); !fault.isEmpty() && fault != QLatin1String("is missing"))
        throw OpenError{false, QStringLiteral("The file \"%1\" cannot be opened: it %2.").arg(path, fault)};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw OpenError{false, QStringLiteral("The file \"%1\" cannot be opened: %2.").arg(path, f.errorString())};
    if (f.size() > kMaxPlotFileBytes) throw tooLarge(path);
    // A file that grows after its size was asked is read no further than the limit either.
    const QByteArray bytes = f.read(kMaxPlotFileBytes + 1);
    if (bytes.size() > kMaxPlotFileBytes) throw tooLarge(path);
    if (f.error() != QFileDevice::NoError)
        throw OpenError{false, QStringLiteral("The file \"%1\" cannot be read: %2.").arg(path, f.errorString())};
    return readPlotFile(bytes, path);
}

namespace {

QString notAFile(const QString& path, const QString& what) {
    return QStringLiteral("\"%1\" is %2, not a regular file: Quindo saves only into files. Nothing was written; "
                          "please choose another name.")
        .arg(path, what);
}

} // namespace

QString saveTargetFault(const QString& path) {
    struct stat st {};
    // stat() follows links, as the save does: a link to a regular file writes that file.
    // A path that cannot be looked at (a missing file, a folder that cannot be searched)
    // is left to the save itself, which creates the file or reports its failure. Links
    // that never end in a file are not: the save would put a file in place of the link.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        const QString loop = zv::linkLoopFault(path);
        return loop.isEmpty() ? QString() : notAFile(path, loop);
    }
    QString what;
    if (S_ISREG(st.st_mode)) {
        if (st.st_nlink <= 1) return QString();
        return QStringLiteral("The file \"%1\" has %2 names (hard links): a save would give this name a new file "
                              "and leave the old contents under the others. Nothing was written; please save under "
                              "another name.")
            .arg(path)
            .arg(static_cast<qulonglong>(st.st_nlink));
    }
    if (S_ISDIR(st.st_mode)) what = QStringLiteral("a folder");
    else if (S_ISFIFO(st.st_mode)) what = QStringLiteral("a named pipe");
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) what = QStringLiteral("a device");
    else if (S_ISSOCK(st.st_mode)) what = QStringLiteral("a socket");
    else what = QStringLiteral("something other than a file");
    return notAFile(path, what);
}

std::vector<PrintLine> printLines(const QString& title, const Column& x, const Column& y, int n) {
    std::vector<PrintLine> out;
    auto plain = [&](const QString& s) { out.push_back({s, {{1, s}}}); };
    plain(title);
    plain(QString());
    plain(QStringLiteral("#       X-data           Y-data"));
    plain(QString(43, '-'));
    for (int k = 1; k <= std::min(n, kMaxPoints); ++k) {
        PrintLine line;
        line.items = {{1, zv::numText(k) + ' '}, {8, zv::numText(x[k]) + ' '}, {24, zv::numText(y[k]) + ' '}};
        for (const auto& [col, text] : line.items) {
            // A jump to a column already passed goes on at the current position.
            if (line.text.size() < col - 1) line.text += QString(col - 1 - line.text.size(), ' ');
            line.text += text;
        }
        out.push_back(line);
    }
    return out;
}

} // namespace quindo
