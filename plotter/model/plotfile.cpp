#include "plotter/model/plotfile.h"
#include "core/fieldfile.h"
#include "core/numtext.h"
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>

namespace quindo {

namespace {
const QByteArray kCrLf("\r\n");
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

OpenError tooLarge(const QString& name) {
    return OpenError{false, QStringLiteral("The file \"%1\" is larger than %2 bytes: no Quindo data file is that large.")
                                .arg(name)
                                .arg(kMaxPlotFileBytes)};
}

bool needsQuotes(const QString& t) {
    if (t.isEmpty()) return false;
    if (t.contains(',') || t.contains('\r') || t.contains('\n')) return true;
    const QChar first = t.front(), last = t.back();
    if (first == ' ' || first == '\t' || last == ' ' || last == '\t') return true;
    return first == '"';
}
} // namespace

QByteArray fieldBytes(const QString& text) {
    if (!needsQuotes(text)) return text.toUtf8();
    QString t = text;
    t.replace('"', '\'');
    return '"' + t.toUtf8() + '"';
}

QString decodeField(const QString& latin1Field) {
    const QByteArray raw = latin1Field.toLatin1();
    bool ascii = true;
    for (char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80) { ascii = false; break; }
    if (ascii) return latin1Field;
    // A byte-order mark at the start of a field is a character of the text like any other
    // (the mark at the start of the whole file is dropped before the fields are read).
    // The field is decoded whole: a decoder that keeps state would hold back an 8-bit
    // letter at the end ("Caf\xE9") as the start of a sequence still to come, report no
    // error, and the letter would be lost.
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    QString s = dec.decode(raw);
    if (dec.hasError()) return latin1Field;
    return s;
}

QByteArray plotFileBytes(const PlotFileContents& c) {
    QByteArray out;
    out += "DATA" + kCrLf;
    const int n = static_cast<int>(std::min(c.xTexts.size(), c.yTexts.size()));
    out += zv::numText(n).toLatin1() + ' ' + kCrLf;
    for (int k = 0; k < n; ++k) {
        out += fieldBytes(c.xTexts[k]) + kCrLf;
        out += fieldBytes(c.yTexts[k]) + kCrLf;
    }
    for (const QString& s : c.info) out += fieldBytes(s) + kCrLf;
    for (const QString& s : c.labels) out += fieldBytes(s) + kCrLf;
    return out;
}

QByteArray tabFileBytes(const std::vector<QString>& xTexts, const std::vector<QString>& yTexts) {
    QByteArray out;
    const size_t n = std::min(xTexts.size(), yTexts.size());
    for (size_t k = 0; k < n; ++k) out += xTexts[k].toUtf8() + '\t' + yTexts[k].toUtf8() + kCrLf;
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
    // as if it were not there.
    if (data.startsWith(kUtf8Bom)) data.remove(0, kUtf8Bom.size());
    while (data.endsWith('\x1a')) data.chop(1);
    if (!data.isEmpty() && !data.endsWith('\n') && !data.endsWith('\r')) data += kCrLf;
    const bool empty = data.trimmed().isEmpty();
    data += '\x01';
    PlotFileContents c;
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
            c.xTexts.push_back(decodeField(field()));
            c.yTexts.push_back(decodeField(field()));
        }
        for (QString& s : c.info) s = decodeField(field());
        for (QString& s : c.labels) s = decodeField(field());
    } catch (const zv::DataError& e) {
        throw OpenError{false, e.text};
    }
    return c;
}

PlotFileContents openPlotFile(const QString& path) {
    // Only a regular file is opened: opening a named pipe waits for a writer that may
    // never come, and a folder or a device is no data file. (A path to nothing is left
    // to the opening, which says the file does not exist.)
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw OpenError{false, QStringLiteral("The file \"%1\" cannot be opened: it is not a file that can be read.").arg(path)};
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
