#pragma once
// Texts of the data folder that are shown as they stand, not read field by field: the
// instruction texts. Either the whole text is shown, or a message names the file as it
// lies in the data folder and says what keeps it from being shown.
#include <QByteArray>
#include <QString>
#include <QTextOption>

namespace zv {

// Largest text shown: twenty times the longest instruction text, and small enough that the
// viewer lays out even a text of one line without blanks at once.
inline constexpr qsizetype kMaxTextBytes = 256 * 1024;

// How a text's bytes are written, told from the bytes alone: UTF-32 or UTF-16 by its
// byte-order mark (either byte order; the UTF-32 mark FF FE 00 00 begins like UTF-16's),
// UTF-8 when all of it is valid UTF-8 (with or without its mark), and otherwise the 8-bit
// Western code page, whose bytes 80 to 9F are quotation marks, dashes, the euro sign and a
// few letters. Bytes that are valid UTF-8 letters in part and not in part mix two
// encodings: such a text has no one reading.
enum class TextEncoding { Utf8, Utf16LittleEnd, Utf16BigEnd, Utf32LittleEnd, Utf32BigEnd, EightBit, Mixed };
TextEncoding textEncoding(const QByteArray& bytes);
// The first byte (from 0) that is no part of a valid UTF-8 letter, a UTF-8 byte-order mark at
// the start passed over; -1 when there is none. In a text whose encodings are mixed, the
// byte that its message names.
qsizetype firstNonUtf8Byte(const QByteArray& bytes);

// Whether a character is a control character that no text holds: a C0 control but tab,
// line feed, form feed and carriage return, DEL, or a C1 control (U+0080 to U+009F).
bool foreignControl(char16_t c);

// The letter a byte stands for in the 8-bit Western code page. The five bytes the code
// page leaves unused (81, 8D, 8F, 90, 9D) stand for the control characters of their number.
QChar eightBitLetter(unsigned char byte);
// The byte of a letter in that code page; false when the code page has no byte for it.
bool eightBitByte(QChar letter, char& byte);

// The text of a file's bytes, read by textEncoding(): byte-order marks at the start and
// end-of-file marks after the text dropped, a mixed text read as 8-bit text.
QString decodeText(const QByteArray& bytes);

// What keeps a file's bytes from being a text to show, in the words of its message: "is
// empty", "is empty: it holds only blanks and line ends", "is damaged: it holds a NUL byte
// (byte 2)", "is damaged: it is not text (byte 1 is the control character \x01)", "is
// damaged: it mixes encodings (...)", "is UTF-32 text by its byte-order mark, which is not
// read (...)", "is too large to show (...)"; empty for a text. A text holds tabs, line ends
// and form feeds, and no other control character (foreignControl()); end-of-file marks
// (\x1a) after the text are no part of it.
QString textFault(const QByteArray& bytes);

// The text of `bytes`, read from the <kind> `shown` (the file as it lies in the data folder).
// Throws DataError "The <kind> "<shown>" <textFault>." for bytes that are no text.
QString dataText(const QByteArray& bytes, const QString& kind, const QString& shown);

// Finds the data name (dataPath(): "ZVinst\\gases.txt"), reads it whole and returns its
// text. Throws DataError naming the file as it lies in the data folder, with the reason:
// missing (dataFaultText()), unreadable (readWholeFile()), too large (a file over
// kMaxTextBytes is not read) or no text (dataText()).
QString readDataText(const QString& name, const QString& kind);

// The longest run of characters of `text` with no blank (U+0020) or line end (line feed,
// carriage return, U+2028, U+2029) among them. A box that wraps at blanks takes a time that
// grows with the square of such a run: a text with a run longer than kMaxWordRun is wrapped
// anywhere instead. Other spaces are part of a run: a no-break space is no place to wrap at
// all, so words joined by them wrap as slowly as one long word; and a text that only tabs or
// form feeds split is laid out in pieces a few characters long, a cost that wrapping at
// them only adds to.
qsizetype longestWordRun(const QString& text);
inline constexpr qsizetype kMaxWordRun = 1000;
// How a box showing `text` wraps it: at blanks, or anywhere where a run is too long for that
// to be quick, so that any text opens at once.
QTextOption::WrapMode wrapModeFor(const QString& text);

} // namespace zv
