// The reader of texts shown as they stand (the instruction texts of both programs). Whatever
// the bytes, it either returns a text to show or throws its data error, and which one is
// the text check's word alone. A text shown is read by what its bytes are (a UTF-32 text,
// told by its mark, is refused as such): UTF-16 by its byte-order mark, UTF-8 when all of it is valid UTF-8 (its mark dropped), else the 8-bit
// Western code page, a byte a letter, so that writing it back in that code page gives the
// bytes again. Bytes that are UTF-8 in part are never shown; a text shown holds no NUL and
// no control character (C0, DEL or C1) but tabs, line ends and form feeds, and not blanks
// alone; it is no larger than the bound. The error is one line naming the file and the
// reason, and the same bytes always give the same answer.
#include "fuzz/check.h"
#include "core/datatext.h"
#include "core/fieldfile.h"
#include <QStringDecoder>
#include <QUtf8StringView>
#include <cstdint>

using namespace fuzzcheck;

namespace {
// Whether some bytes, not valid UTF-8 as a whole, hold a letter of two or more bytes that is.
bool holdsUtf8Letter(const QByteArray& b) {
    for (qsizetype i = 0; i < b.size(); ++i) {
        for (int n = 2; n <= 4 && i + n <= b.size(); ++n) {
            const QByteArray piece = b.mid(i, n);
            if (QUtf8StringView(piece).isValidUtf8() && static_cast<unsigned char>(piece[0]) >= 0xC0) return true;
        }
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString kind = QStringLiteral("instruction text"), shown = QStringLiteral("ZVinst/fuzz.txt");
    const QString fault = zv::textFault(bytes);
    require(zv::textFault(bytes) == fault, "the check gives the same answer every time", fault);
    require(zv::decodeText(bytes) == zv::decodeText(bytes), "decoding gives the same text every time");
    // UTF-32 by its mark: never read, and said so, whatever NUL bytes it holds.
    if (bytes.size() <= zv::kMaxTextBytes && !bytes.isEmpty() &&
        (bytes.startsWith(QByteArrayView("\xff\xfe\0\0", 4)) || bytes.startsWith(QByteArrayView("\0\0\xfe\xff", 4))))
        require(fault.startsWith(QLatin1String("is UTF-32 text")), "a UTF-32 text is named as such", fault);
    QString text;
    try {
        text = zv::dataText(bytes, kind, shown);
    } catch (const zv::DataError& e) {
        require(!fault.isEmpty(), "only bytes the text check refuses are refused", e.text);
        require(e.text == QStringLiteral("The instruction text \"ZVinst/fuzz.txt\" %1.").arg(fault),
                "the error names the file as it lies and gives the reason", e.text);
        for (QChar c : e.text) require(c.unicode() >= 0x20 && c.unicode() != 0x7f, "the error is one line of plain text", e.text);
        require(e.text.size() < 200, "the error is short", e.text);
        return 0;
    } catch (...) {
        fail("the reader throws only its data error", QString());
    }
    require(fault.isEmpty(), "bytes the text check refuses are never shown", fault);
    require(bytes.size() <= zv::kMaxTextBytes, "a text larger than the bound is never shown");
    require(!text.trimmed().isEmpty(), "a text shown is not blanks alone", text);
    require(text == zv::decodeText(bytes), "the text shown is the decoded text", text);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        require(u == '\t' || u == '\n' || u == '\f' || u == '\r' || (u >= 0x20 && u != 0x7f && (u < 0x80 || u >= 0xa0)),
                "a text shown holds no NUL byte and no control character but tabs, line ends and form feeds", text);
    }
    const bool littleEnd = bytes.startsWith("\xff\xfe"), bigEnd = bytes.startsWith("\xfe\xff");
    if (littleEnd || bigEnd) {
        QStringDecoder utf16(littleEnd ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString expected = utf16.decode(bytes.mid(2));
        require(!utf16.hasError(), "a UTF-16 text shown is valid UTF-16", text);
        while (expected.endsWith(QChar(0x1a))) expected.chop(1);
        require(text == expected, "a text with a UTF-16 mark is read as UTF-16 in its byte order", text);
        return 0;
    }
    // End-of-file marks after the text are no part of it; the rest is decoded whole.
    QByteArray body = bytes;
    while (body.endsWith('\x1a')) body.chop(1);
    if (QUtf8StringView(body).isValidUtf8()) {
        QString asUtf8 = QString::fromUtf8(body);
        if (asUtf8.startsWith(QChar(0xfeff))) asUtf8.remove(0, 1);  // the byte-order mark
        require(text == asUtf8, "valid UTF-8 is read as UTF-8", text);
        return 0;
    }
    require(!body.startsWith("\xef\xbb\xbf") && !holdsUtf8Letter(body),
            "bytes that are UTF-8 in part are never shown in another encoding", text);
    require(text.size() == body.size(), "8-bit text is a byte a letter", text);
    QByteArray back(text.size(), '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        require(zv::eightBitByte(text[i], back[i]), "every letter of 8-bit text has its byte", text);
    require(back == body, "8-bit text written back in its code page gives the file's bytes", text);
    return 0;
}
