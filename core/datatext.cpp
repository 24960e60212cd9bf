#include "core/datatext.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace zv {

namespace {

// Bytes 80 to 9F of the 8-bit Western code page; 0 where the code page leaves a byte unused.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,   // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,        // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,   // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,   // 98-9F
};

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// Control characters a text holds: tab, line feed, form feed and carriage return.
bool textControl(char16_t u) { return u == '\t' || u == '\n' || u == '\f' || u == '\r'; }

QString hexByte(unsigned v) { return QStringLiteral("\\x%1").arg(v, 2, 16, QLatin1Char('0')); }
QString codePoint(unsigned v) { return QStringLiteral("U+") + QString::number(v, 16).toUpper().rightJustified(4, QLatin1Char('0')); }

QString tooLarge(qint64 size) {
    return QStringLiteral("is too large to show: it holds %1 bytes, and a text shown holds at most %2 (%3 KB)")
        .arg(size)
        .arg(kMaxTextBytes)
        .arg(kMaxTextBytes / 1024);
}

// The bytes without the end-of-file marks that may follow the text.
QByteArray withoutEndMarks(const QByteArray& bytes) {
    qsizetype n = bytes.size();
    while (n > 0 && bytes[n - 1] == '\x1a') --n;
    return bytes.left(n);
}

// The length of the valid UTF-8 sequence at i, or 0 when none starts there (overlong forms,
// surrogates and code points past U+10FFFF are no UTF-8).
int utf8Length(const QByteArray& b, qsizetype i) {
    const auto at = [&](qsizetype k) { return k < b.size() ? static_cast<unsigned char>(b[k]) : 0u; };
    const auto cont = [&](qsizetype k, unsigned lo = 0x80, unsigned hi = 0xBF) { return at(k) >= lo && at(k) <= hi; };
    const unsigned c = at(i);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        return cont(i + 1, lo, hi) && cont(i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return cont(i + 1, lo, hi) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    return 0;
}

// What the UTF-8 reading of some bytes finds: the first byte that is no UTF-8 (-1 for none)
// and whether any letter of more than one byte is valid UTF-8.
struct Utf8Scan {
    qsizetype firstInvalid = -1;
    bool longLetters = false;
};
Utf8Scan scanUtf8(const QByteArray& b) {
    Utf8Scan s;
    for (qsizetype i = 0; i < b.size();) {
        const int n = utf8Length(b, i);
        if (n == 0) {
            if (s.firstInvalid < 0) s.firstInvalid = i;
            ++i;
            continue;
        }
        if (n > 1) s.longLetters = true;
        i += n;
    }
    return s;
}

QString eightBitText(const QByteArray& b) {
    QString t(b.size(), Qt::Uninitialized);
    QChar* out = t.data();
    for (qsizetype i = 0; i < b.size(); ++i) out[i] = eightBitLetter(static_cast<unsigned char>(b[i]));
    return t;
}

QString utf16Text(const QByteArray& b, bool littleEnd) {
    QString t(b.size() / 2, Qt::Uninitialized);
    QChar* out = t.data();
    for (qsizetype i = 0; i + 1 < b.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(b[littleEnd ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(b[littleEnd ? i + 1 : i]);
        out[i / 2] = QChar(char16_t(hi << 8 | lo));
    }
    return t;
}

// A text read from its bytes, or the fault that keeps them from being one.
struct Reading {
    QString text;
    QString fault;
};

// The reading of UTF-16 bytes (the mark included). Positions in messages are bytes of the file.
Reading readUtf16(const QByteArray& bytes, bool littleEnd) {
    Reading r;
    if (bytes.size() % 2 != 0) {
        r.fault = QStringLiteral("is damaged: it is UTF-16 text by its byte-order mark, but its last letter has only one "
                                 "of its two bytes (byte %1)")
                      .arg(bytes.size());
        return r;
    }
    QString t = utf16Text(bytes, littleEnd).mid(1);
    while (t.endsWith(QChar(0x1a))) t.chop(1);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const qsizetype byte = 2 * (i + 1) + 1;
        const char16_t u = t[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < t.size() && QChar::isLowSurrogate(t[i + 1].unicode())) {
            ++i;
            continue;
        }
        if (QChar::isSurrogate(u)) {
            r.fault = QStringLiteral("is damaged: it is UTF-16 text by its byte-order mark, but bytes %1 and %2 are half "
                                     "a letter (%3)")
                          .arg(byte)
                          .arg(byte + 1)
                          .arg(codePoint(u));
            return r;
        }
        if (u == 0) {
            r.fault = QStringLiteral("is damaged: it holds a NUL character (bytes %1 and %2)").arg(byte).arg(byte + 1);
            return r;
        }
        if (foreignControl(u)) {
            r.fault = QStringLiteral("is damaged: it is not text (bytes %1 and %2 are the control character %3)")
                          .arg(byte)
                          .arg(byte + 1)
                          .arg(codePoint(u));
            return r;
        }
    }
    r.text = t;
    return r;
}

Reading readBytes(const QByteArray& bytes) {
    Reading r;
    if (bytes.size() > kMaxTextBytes) {
        r.fault = tooLarge(bytes.size());
        return r;
    }
    if (bytes.isEmpty()) {
        r.fault = QStringLiteral("is empty");
        return r;
    }
    const TextEncoding encoding = textEncoding(bytes);
    // Its NUL bytes are no damage: every letter below U+10000 has two of them.
    if (encoding == TextEncoding::Utf32LittleEnd || encoding == TextEncoding::Utf32BigEnd) {
        r.fault = QStringLiteral("is UTF-32 text by its byte-order mark, which is not read: a text shown is UTF-8, "
                                 "UTF-16 or 8-bit text");
        return r;
    }
    if (encoding == TextEncoding::Utf16LittleEnd || encoding == TextEncoding::Utf16BigEnd) {
        r = readUtf16(bytes, encoding == TextEncoding::Utf16LittleEnd);
    } else {
        const QByteArray text = withoutEndMarks(bytes);
        // A NUL byte is said first wherever it stands: it is what a damaged copy leaves.
        if (const qsizetype nul = text.indexOf('\0'); nul >= 0) {
            r.fault = QStringLiteral("is damaged: it holds a NUL byte (byte %1)").arg(nul + 1);
            return r;
        }
        // Controls of one byte are the same bytes in every 8-bit encoding and in UTF-8.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if ((c < 0x20 && !textControl(c)) || c == 0x7f) {
                r.fault = QStringLiteral("is damaged: it is not text (byte %1 is the control character %2)")
                              .arg(i + 1)
                              .arg(hexByte(c));
                return r;
            }
        }
        if (encoding == TextEncoding::Mixed) {
            const qsizetype bad = firstNonUtf8Byte(text);
            r.fault = QStringLiteral("is damaged: it mixes encodings (it is UTF-8 text, but byte %1, %2, is no UTF-8)")
                          .arg(bad + 1)
                          .arg(hexByte(static_cast<unsigned char>(text[bad])));
            return r;
        }
        if (encoding == TextEncoding::Utf8) {
            const bool mark = text.startsWith(kUtf8Mark);
            const QByteArray body = mark ? text.mid(3) : text;
            // C1 controls are two bytes in UTF-8: C2 80 to C2 9F.
            for (qsizetype i = 0; i + 1 < body.size(); ++i) {
                const auto c = static_cast<unsigned char>(body[i]), d = static_cast<unsigned char>(body[i + 1]);
                if (c == 0xC2 && d >= 0x80 && d <= 0x9F) {
                    const qsizetype byte = i + 1 + (mark ? 3 : 0);
                    r.fault = QStringLiteral("is damaged: it is not text (bytes %1 and %2 are the control character %3)")
                                  .arg(byte)
                                  .arg(byte + 1)
                                  .arg(codePoint(d));
                    return r;
                }
            }
            r.text = QString::fromUtf8(body);
        } else {
            // Bytes the code page leaves unused read as the C1 controls of their number.
            for (qsizetype i = 0; i < text.size(); ++i) {
                const auto c = static_cast<unsigned char>(text[i]);
                if (foreignControl(eightBitLetter(c).unicode())) {
                    r.fault = QStringLiteral("is damaged: it is not text (byte %1 is the control character %2)")
                                  .arg(i + 1)
                                  .arg(hexByte(c));
                    return r;
                }
            }
            r.text = eightBitText(text);
        }
    }
    if (!r.fault.isEmpty()) return r;
    // Blanks of every kind count: a non-breaking space or a line separator shows nothing either.
    if (r.text.isEmpty()) r.fault = QStringLiteral("is empty");   // end-of-file marks or a byte-order mark alone
    else if (r.text.trimmed().isEmpty()) r.fault = QStringLiteral("is empty: it holds only blanks and line ends");
    return r;
}

} // namespace

bool foreignControl(char16_t u) { return (u < 0x20 && !textControl(u)) || (u >= 0x7f && u < 0xa0); }

QChar eightBitLetter(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return QChar(char16_t(byte));
    const char16_t u = kHighControls[byte - 0x80];
    return QChar(u ? u : char16_t(byte));
}

bool eightBitByte(QChar letter, char& byte) {
    const char16_t u = letter.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        byte = static_cast<char>(u);
        return true;
    }
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] ? kHighControls[i] == u : 0x80 + i == u) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    return false;
}

TextEncoding textEncoding(const QByteArray& bytes) {
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4))) return TextEncoding::Utf32LittleEnd;
    if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4))) return TextEncoding::Utf32BigEnd;
    if (bytes.startsWith("\xFF\xFE")) return TextEncoding::Utf16LittleEnd;
    if (bytes.startsWith("\xFE\xFF")) return TextEncoding::Utf16BigEnd;
    const bool mark = bytes.startsWith(kUtf8Mark);
    const Utf8Scan s = scanUtf8(mark ? bytes.mid(3) : bytes);
    if (s.firstInvalid < 0) return TextEncoding::Utf8;
    // A mark, or a single letter that is valid UTF-8 of more than one byte, says the text was
    // written as UTF-8: its other bytes above 7F are then another encoding's.
    return mark || s.longLetters ? TextEncoding::Mixed : TextEncoding::EightBit;
}

qsizetype firstNonUtf8Byte(const QByteArray& bytes) {
    const bool mark = bytes.startsWith(kUtf8Mark);
    const qsizetype at = scanUtf8(mark ? bytes.mid(3) : bytes).firstInvalid;
    return at < 0 ? -1 : at + (mark ? 3 : 0);
}

QString decodeText(const QByteArray& fileBytes) {
    const TextEncoding encoding = textEncoding(fileBytes);
    if (encoding == TextEncoding::Utf32LittleEnd || encoding == TextEncoding::Utf32BigEnd) {
        QStringDecoder utf32(encoding == TextEncoding::Utf32LittleEnd ? QStringDecoder::Utf32LE : QStringDecoder::Utf32BE,
                             QStringDecoder::Flag::Stateless);
        QString t = utf32.decode(QByteArrayView(fileBytes).sliced(4));
        while (t.endsWith(QChar(0x1a))) t.chop(1);
        return t;
    }
    if (encoding == TextEncoding::Utf16LittleEnd || encoding == TextEncoding::Utf16BigEnd) {
        QString t = utf16Text(fileBytes, encoding == TextEncoding::Utf16LittleEnd).mid(1);
        while (t.endsWith(QChar(0x1a))) t.chop(1);
        return t;
    }
    const QByteArray bytes = withoutEndMarks(fileBytes);
    if (encoding == TextEncoding::Utf8) return QString::fromUtf8(bytes.startsWith(kUtf8Mark) ? bytes.mid(3) : bytes);
    return eightBitText(bytes);
}

QString textFault(const QByteArray& bytes) { return readBytes(bytes).fault; }

QString dataText(const QByteArray& bytes, const QString& kind, const QString& shown) {
    Reading r = readBytes(bytes);
    if (!r.fault.isEmpty()) throw DataError(QStringLiteral("The %1 \"%2\" %3.").arg(kind, shown, r.fault));
    return r.text;
}

QString readDataText(const QString& name, const QString& kind) {
    const QString path = dataPath(name);
    if (path.isEmpty()) throw DataError(dataFaultText(kind, {name}));
    const QString shown = shownDataName(path);
    // A file too large to show is not read at all.
    if (const qint64 size = QFileInfo(path).size(); size > kMaxTextBytes)
        throw DataError(QStringLiteral("The %1 \"%2\" %3.").arg(kind, shown, tooLarge(size)));
    return dataText(readWholeFile(path, kind, shown), kind, shown);
}

qsizetype longestWordRun(const QString& text) {
    qsizetype longest = 0, run = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        run = u == ' ' || u == '\n' || u == '\r' || u == 0x2028 || u == 0x2029 ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

QTextOption::WrapMode wrapModeFor(const QString& text) {
    return longestWordRun(text) > kMaxWordRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

} // namespace zv
