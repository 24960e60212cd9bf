#include "core/datatext.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include <QStringDecoder>

namespace zv {

namespace {
// Control bytes that a text holds: tab, line feed, form feed and carriage return.
bool textControl(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// The bytes without the end-of-file marks that may follow the text.
QByteArray withoutEndMarks(const QByteArray& bytes) {
    qsizetype n = bytes.size();
    while (n > 0 && bytes[n - 1] == '\x1a') --n;
    return bytes.left(n);
}
} // namespace

QString decodeText(const QByteArray& bytes) {
    // Stateless: a letter cut short at the end is an error here, not the start of more to come.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString textFault(const QByteArray& bytes) {
    if (bytes.isEmpty()) return QStringLiteral("is empty");
    const QByteArray text = withoutEndMarks(bytes);
    // A NUL byte is said first wherever it stands: it is what a damaged copy leaves.
    if (const qsizetype nul = text.indexOf('\0'); nul >= 0)
        return QStringLiteral("is damaged: it holds a NUL byte (byte %1)").arg(nul + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((static_cast<unsigned char>(c) < 0x20 && !textControl(c)) || c == '\x7f')
            return QStringLiteral("is damaged: it is not text (byte %1 is the control character \\x%2)")
                .arg(i + 1)
                .arg(int(static_cast<unsigned char>(c)), 2, 16, QLatin1Char('0'));
    }
    // Blanks of every kind count: a non-breaking space or a line separator shows nothing either.
    const QString decoded = decodeText(text);
    if (decoded.isEmpty()) return QStringLiteral("is empty");  // end-of-file marks or a byte-order mark alone
    if (decoded.trimmed().isEmpty()) return QStringLiteral("is empty: it holds only blanks and line ends");
    return QString();
}

QString dataText(const QByteArray& bytes, const QString& kind, const QString& shown) {
    if (const QString fault = textFault(bytes); !fault.isEmpty())
        throw DataError(QStringLiteral("The %1 \"%2\" %3.").arg(kind, shown, fault));
    return decodeText(withoutEndMarks(bytes));
}

QString readDataText(const QString& name, const QString& kind) {
    const QString path = dataPath(name);
    if (path.isEmpty()) throw DataError(dataFaultText(kind, {name}));
    const QString shown = shownDataName(path);
    return dataText(readWholeFile(path, kind, shown), kind, shown);
}

} // namespace zv
