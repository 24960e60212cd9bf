// The reader of texts shown as they stand (the instruction texts of both programs). Whatever
// the bytes, it either returns a text to show or throws its data error, and which one is
// the text check's word alone: a text that holds no NUL byte and no control character but
// tabs, line ends and form feeds, and not blanks alone, decoded as UTF-8 when all of it is
// valid UTF-8, else a byte a letter; an error that is one line naming the file and the reason.
#include "fuzz/check.h"
#include "core/datatext.h"
#include "core/fieldfile.h"
#include <QUtf8StringView>
#include <cstdint>

using namespace fuzzcheck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString kind = QStringLiteral("instruction text"), shown = QStringLiteral("ZVinst/fuzz.txt");
    const QString fault = zv::textFault(bytes);
    QString text;
    try {
        text = zv::dataText(bytes, kind, shown);
    } catch (const zv::DataError& e) {
        require(!fault.isEmpty(), "only bytes the text check refuses are refused", e.text);
        require(e.text == QStringLiteral("The instruction text \"ZVinst/fuzz.txt\" %1.").arg(fault),
                "the error names the file as it lies and gives the reason", e.text);
        for (QChar c : e.text) require(c.unicode() >= 0x20 && c.unicode() != 0x7f, "the error is one line of plain text", e.text);
        require(e.text.size() < 160, "the error is short", e.text);
        return 0;
    } catch (...) {
        fail("the reader throws only its data error", QString());
    }
    require(fault.isEmpty(), "bytes the text check refuses are never shown", fault);
    require(!text.trimmed().isEmpty(), "a text shown is not blanks alone", text);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        require(u >= 0x20 ? u != 0x7f : (u == '\t' || u == '\n' || u == '\f' || u == '\r'),
                "a text shown holds no NUL byte and no control character but tabs, line ends and form feeds", text);
    }
    // End-of-file marks after the text are no part of it; the rest is decoded whole.
    QByteArray body = bytes;
    while (body.endsWith('\x1a')) body.chop(1);
    if (QUtf8StringView(body).isValidUtf8()) {
        QString asUtf8 = QString::fromUtf8(body);
        if (asUtf8.startsWith(QChar(0xfeff))) asUtf8.remove(0, 1);  // the byte-order mark
        require(text == asUtf8, "valid UTF-8 is read as UTF-8", text);
    } else {
        require(text == QString::fromLatin1(body), "anything else is read a byte a letter", text);
    }
    return 0;
}
