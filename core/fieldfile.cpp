#include "core/fieldfile.h"
#include "core/datapaths.h"
#include "core/numtext.h"
#include "core/singleprecision.h"
#include <QFile>
#include <cmath>

namespace zv {

namespace {
// What may follow the last item: blanks, line ends and the end-of-file mark.
bool isTrailingBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\x1a'; }

// Characters of an item a message shows, the quotation marks not counted.
constexpr int kQuotedItemMax = 60;

// A character as a message shows it: control characters (C0, DEL and C1) as escapes.
QString shownChar(QChar c) {
    const char16_t u = c.unicode();
    switch (u) {
    case 0: return QStringLiteral("\\0");
    case '\t': return QStringLiteral("\\t");
    case '\r': return QStringLiteral("\\r");
    case '\n': return QStringLiteral("\\n");
    default: break;
    }
    if (u < 0x20 || (u >= 0x7f && u < 0xa0)) return QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
    return QString(c);
}
} // namespace

QString quotedItem(const QString& item) {
    // The item as shown, from its start, stopping before more than `limit` characters
    // would be shown; `next` is where it stopped. A surrogate pair stays whole.
    const auto shown = [&](int limit, int& next) {
        QString out;
        for (next = 0; next < item.size();) {
            const int n = item[next].isHighSurrogate() && next + 1 < item.size() ? 2 : 1;
            const QString c = n == 2 ? item.mid(next, 2) : shownChar(item[next]);
            if (out.size() + c.size() > limit) break;
            out += c;
            next += n;
        }
        return out;
    };
    int next = 0;
    const QString whole = shown(kQuotedItemMax, next);
    if (next == item.size()) return QLatin1Char('"') + whole + QLatin1Char('"');
    return QStringLiteral("\"%1...\" (%2 characters)").arg(shown(kQuotedItemMax - 3, next)).arg(item.size());
}

QByteArray readWholeFile(const QString& path, const QString& kind, const QString& shown, bool openingApart) {
    QFile file(path);
    const auto cannot = [&](const char* step) {
        return DataError(QStringLiteral("The %1 \"%2\" cannot be %3: %4 (%5).")
                             .arg(kind, shown, QLatin1String(step), file.errorString(), path));
    };
    if (!file.open(QIODevice::ReadOnly)) throw cannot(openingApart ? "opened" : "read");
    const QByteArray bytes = file.readAll();  // stops at a read error as at the end
    if (file.error() != QFileDevice::NoError) throw cannot("read");
    return bytes;
}

FieldFile FieldFile::openData(const QString& name) {
    QString path = dataPath(name);
    if (path.isEmpty())
        throw DataError(dataFaultText(QStringLiteral("data file"), {name}));
    // Every later message names the file as the ones about opening it do: as it lies in the
    // data folder ("dtxt/atweight.dt"), never as the program spells it ("dtxt\\Atweight.dt").
    const QString shown = shownDataName(path);
    return fromBytes(readWholeFile(path, QStringLiteral("data file"), shown, true), shown, NulBytes::Refused);
}

FieldFile FieldFile::openPath(const QString& path, NulBytes nul) {
    return fromBytes(readWholeFile(path, QStringLiteral("data file"), path, true), path, nul);
}

FieldFile FieldFile::fromBytes(const QByteArray& bytes, const QString& name, NulBytes nul) {
    FieldFile f;
    f.m_data = bytes;
    f.m_name = name;
    f.m_nul = nul;
    // Where the items end: past this point only blanks, line ends and end-of-file
    // marks follow. Found once, so that asking for the end costs nothing per item.
    int end = static_cast<int>(bytes.size());
    while (end > 0 && isTrailingBlank(bytes[end - 1])) --end;
    f.m_itemsEnd = end;
    return f;
}

void FieldFile::fail(const QString& what) const {
    throw DataError(QStringLiteral("The data file \"%1\" is damaged: item %2 %3.").arg(m_name).arg(m_item).arg(what), m_item,
                    what);
}

bool FieldFile::atEnd() const { return m_pos >= m_itemsEnd; }

bool FieldFile::lastLineEnded() const {
    const int n = static_cast<int>(m_data.size());
    for (int i = m_itemsEnd; i < n; ++i)
        if (m_data[i] == '\r' || m_data[i] == '\n') return true;
    return false;
}

FieldFile::Item FieldFile::next() {
    const int n = m_data.size();
    ++m_item;
    // An item may be empty only between separators; past the last one there is nothing,
    // and a file of blanks and line ends alone holds no item at all.
    if (atEnd()) fail(QStringLiteral("is missing: the file ends too soon"));
    while (m_pos < n && (m_data[m_pos] == ' ' || m_data[m_pos] == '\t')) ++m_pos;
    Item it;
    auto endSep = [&] {
        // consume one separator: comma, CR, LF or CR LF
        if (m_pos < n) {
            char c = m_data[m_pos];
            if (c == ',') ++m_pos;
            else if (c == '\r') { ++m_pos; if (m_pos < n && m_data[m_pos] == '\n') ++m_pos; }
            else if (c == '\n') ++m_pos;
        }
    };
    if (m_pos < n && m_data[m_pos] == '"') {
        int close = m_data.indexOf('"', m_pos + 1);
        if (close < 0) fail(QStringLiteral("has an opening quotation mark without a closing one"));
        it.text = QString::fromLatin1(m_data.mid(m_pos + 1, close - m_pos - 1));
        it.quoted = true;
        refuseNul(it.text);
        m_pos = close + 1;
        while (m_pos < n && m_data[m_pos] != ',' && m_data[m_pos] != '\r' && m_data[m_pos] != '\n') ++m_pos;
        endSep();
        return it;
    }
    int start = m_pos;
    while (m_pos < n && m_data[m_pos] != ',' && m_data[m_pos] != '\r' && m_data[m_pos] != '\n') ++m_pos;
    QByteArray raw = m_data.mid(start, m_pos - start);
    while (!raw.isEmpty() && (raw.endsWith(' ') || raw.endsWith('\t'))) raw.chop(1);
    it.text = QString::fromLatin1(raw);
    refuseNul(it.text);
    endSep();
    return it;
}

void FieldFile::refuseNul(const QString& item) const {
    if (m_nul == NulBytes::Refused && item.contains(QChar(u'\0')))
        fail(QStringLiteral("%1 holds a NUL byte").arg(quotedItem(item)));
}

QString FieldFile::readText() { return next().text; }

double FieldFile::number(const char* typeName) {
    Item it = next();
    if (it.quoted) fail(QStringLiteral("is the text %1 where a %2 was expected").arg(quotedItem(it.text), QLatin1String(typeName)));
    // A number stops at the first blank; what follows on the same item must be blank too.
    QString t = it.text.trimmed();
    if (t.isEmpty()) return 0;  // an empty item reads as 0
    int blank = t.indexOf(' ');
    if (blank < 0) blank = t.indexOf('\t');
    QString num = blank < 0 ? t : t.left(blank);
    double v = 0;
    if (!parseNumber(num, v))
        fail(QStringLiteral("%1 is not a %2").arg(quotedItem(it.text), QLatin1String(typeName)));
    return v;
}

int16_t FieldFile::readInteger() {
    double v = number("whole number");
    double r = roundHalfEven(v);
    if (r < -32768 || r > 32767)
        fail(QStringLiteral("(%1) does not fit a 16-bit whole number").arg(plainText(v)));
    return static_cast<int16_t>(r);
}

float FieldFile::readSingle() {
    double v = number("number");
    if (!finiteAsSingle(v))
        fail(QStringLiteral("(%1) is too large for a single-precision number").arg(plainText(v)));
    return static_cast<float>(v);
}

double FieldFile::readDouble() { return number("number"); }

QVariant FieldFile::readValue() {
    Item it = next();
    if (it.quoted) return it.text;
    double v = 0;
    if (!it.text.trimmed().isEmpty() && parseNumber(it.text, v)) return v;
    return it.text;
}

} // namespace zv
