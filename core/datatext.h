#pragma once
// Texts of the data folder that are shown as they stand, not read field by field: the
// instruction texts. Either the whole text is shown, or a message names the file as it
// lies in the data folder and says what keeps it from being shown.
#include <QByteArray>
#include <QString>

namespace zv {

// The text of a file's bytes: UTF-8 when all of them are valid UTF-8 (a byte-order mark at
// the start dropped), else 8-bit text, a byte a letter.
QString decodeText(const QByteArray& bytes);

// What keeps a file's bytes from being a text to show, in the words of its message: "is
// empty", "is empty: it holds only blanks and line ends", "is damaged: it holds a NUL byte
// (byte 2)", "is damaged: it is not text (byte 1 is the control character \x01)"; empty for
// a text. A text holds tabs, line ends and form feeds, and no other control character;
// end-of-file marks (\x1a) after the text are no part of it.
QString textFault(const QByteArray& bytes);

// The text of `bytes`, read from the <kind> `shown` (the file as it lies in the data folder).
// Throws DataError "The <kind> "<shown>" <textFault>." for bytes that are no text.
QString dataText(const QByteArray& bytes, const QString& kind, const QString& shown);

// Finds the data name (dataPath(): "ZVinst\\gases.txt"), reads it whole and returns its
// text. Throws DataError naming the file as it lies in the data folder, with the reason:
// missing (dataFaultText()), unreadable (readWholeFile()) or no text (dataText()).
QString readDataText(const QString& name, const QString& kind);

} // namespace zv
