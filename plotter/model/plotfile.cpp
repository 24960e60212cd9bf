#include "plotter/model/plotfile.h"
#include "core/datapaths.h"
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

// The first control character of a file's bytes (the mark and the end-of-file marks taken
// off), as the message names it: its line, counted as an editor counts them, and its byte
// in that line. Tabs and line ends are a file's own; any other C0 control and DEL is damage
// a cell must never take in. (Bytes 80 to 9F are letters of an 8-bit file, kept as they
// are and saved back the same.) Empty when there is none.
QString firstControlFault(const QByteArray& data, const QString& name) {
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c == '\n' || (c == '\r' && (i + 1 >= data.size() || data[i + 1] != '\n'))) {
            ++line;
            lineStart = i + 1;
            continue;
        }
        QString what;
        if (c == 0) what = QStringLiteral("a NUL byte");
        else if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f)
            what = QStringLiteral("the control character \\x%1").arg(c, 2, 16, QLatin1Char('0'));
        if (what.isEmpty()) continue;
        return QStringLiteral("The file \"%1\" is damaged: line %2 holds %3 (byte %4 of the line), which no text of a "
                              "Quindo data file holds.")
            .arg(name)
            .arg(line)
            .arg(what)
            .arg(i - lineStart + 1);
    }
    return QString();
}

bool needsQuotes(const QString& t) {
    if (t.isEmpty()) return false;
    if (t.contains(',') || t.contains('\r') || t.contains('\n')) return true;
    const QChar first = t.front(), last = t.back();
    if (first == ' ' || first == '\t' || last == ' ' || last == '\t') return true;
    return first == '"';
}

QByteArray encoded(const QString& text, TextEncoding encoding) {
    // Control characters other than tabs and line ends (which a quoted field holds) are
    // never written: the file could not be opened again. No cell takes one (cellEntry());
    // a label pasted with one loses it here.
    QString t = text;
    t.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != '\t' && u != '\r' && u != '\n') || u == 0x7f;
    });
    return encoding == TextEncoding::EightBit ? t.toLatin1() : t.toUtf8();
}
} // namespace

QString cellEntry(const QString& typed) {
    QString t = typed;
    t.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || (u >= 0x7f && u < 0xa0);
    });
    return t;
}

QByteArray fieldBytes(const QString& text, TextEncoding encoding) {
    if (!needsQuotes(text)) return encoded(text, encoding);
    QString t = text;
    t.replace('"', '\'');
    return '"' + encoded(t, encoding) + '"';
}

QString decodeField(const QString& latin1Field, TextEncoding encoding) {
    if (encoding == TextEncoding::EightBit) return latin1Field;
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
    // its bytes rather than with letters lost.
    return dec.hasError() ? latin1Field : s;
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
    for (QChar c : text)
        if (c.unicode() > 0xFF) return false;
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
        const QByteArray bytes = t.toLatin1();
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
    std::vector<QString> texts = xTexts;
    texts.insert(texts.end(), yTexts.begin(), yTexts.end());
    const TextEncoding e = savedEncoding(FileEncoding{encoding, false}, texts).text;
    QByteArray out;
    const size_t n = std::min(xTexts.size(), yTexts.size());
    for (size_t k = 0; k < n; ++k) out += encoded(xTexts[k], e) + '\t' + encoded(yTexts[k], e) + kCrLf;
    return out;
}

PlotFileContents readPlotFile(const QByteArray& bytes, const QString& name) {
    // Far more than 200 points can fill: refused before a byte of it is read, as blank
    // lines by the million would otherwise be read one by one.
    if (bytes.size() > kMaxPlotFileBytes) throw tooLarge(name);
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
        // A data file with a NUL or another control byte in a point is damaged: the byte would
        // stand in its cell and be saved again. (A file that is no data file at all is said
        // to be so above.)
        if (const QString fault = firstControlFault(body, name); !fault.isEmpty()) throw OpenError{false, fault};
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
