#pragma once
// The plotter's files: the plot data file (points as typed, the six axis texts and the
// three labels, one field a line, CR LF line ends), the tab-delimited export and the
// lines of the printed point table.
#include "plotter/model/plotdata.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace quindo {

// How the texts of a file are stored. A file is read as UTF-8 when all of it is valid
// UTF-8, else as 8-bit text, a byte a letter, in the 8-bit Western code page the program's
// texts are read in (core/datatext.h: its bytes 80 to 9F are quotation marks, dashes, the
// euro sign and a few letters); it is saved the way it was read, so that Open File and Save
// File of an unchanged file give back the same bytes (a file written by an 8-bit program
// stays readable by it). A new file is UTF-8.
enum class TextEncoding { Utf8, EightBit };

struct FileEncoding {
    TextEncoding text = TextEncoding::Utf8;
    bool byteOrderMark = false;   // the file began with the UTF-8 mark EF BB BF
    bool operator==(const FileEncoding&) const = default;
};

struct PlotFileContents {
    std::vector<QString> xTexts, yTexts;   // one entry per point
    std::array<QString, 6> info;           // x-min, x-max, y-min, y-max, x-tick, y-tick
    std::array<QString, 3> labels;         // x-axis label, y-axis label, title
    FileEncoding encoding;                 // as the file was read; how it is saved
};

// What every text of a data file may hold: a cell's x or y text, an axis box's text, a
// label. A text is one line that a box shows as it stands and a file keeps whole, so these
// characters are refused, as they are not shown as themselves or change how the text
// around them shows:
// - control characters (C0 with the tab and the line ends, DEL, and C1 with U+0085, one
//   more line end);
// - format characters (the bidirectional marks, embeddings, overrides and isolates U+200E,
//   U+200F, U+202A to U+202E, U+2066 to U+2069, the zero-width marks, the byte-order mark
//   U+FEFF, the soft hyphen);
// - the line and paragraph separators U+2028 and U+2029;
// - half of a letter written in two UTF-16 units (a surrogate without its partner);
// - the noncharacters (U+FDD0 to U+FDEF and the last two code points of every plane).
// Open File refuses a file that holds one, naming its line; typing and pasting drop it
// (cellEntry()); a save refuses a text that holds one (SaveRefusal) rather than write it
// otherwise than it stands.
bool cellMayHold(char32_t c);
// The text a cell or a box takes from what was typed or pasted into it: every character
// that cellMayHold() refuses is dropped (a tab or line end of a pasted table, a NUL, an
// escape, a bidirectional override, half a letter).
QString cellEntry(const QString& typed);
// Where the first character of `text` that cellMayHold() refuses stands (its first UTF-16
// unit), or -1 when there is none.
qsizetype firstRefused(const QString& text);

// A text as it is written into one field line, in the given encoding. Texts the field
// reader gives back unchanged are written as they stand; a text with a comma, blanks at
// either end or a leading double quote is written in double quotes (inner double quotes of
// such a text become single quotes, since a quoted field cannot hold one). The text holds
// only characters cellMayHold() allows, and in 8-bit text only letters of its code page.
QByteArray fieldBytes(const QString& text, TextEncoding encoding = TextEncoding::Utf8);
// The text of a field as read (its bytes one a character, as the field reader gives
// them), decoded as the file's encoding says: UTF-8, or a byte a letter of the code page.
QString decodeField(const QString& latin1Field, TextEncoding encoding);
// The encoding of a whole file's bytes: UTF-8 when all of them are valid UTF-8 (the mark
// at the start not counted), else 8-bit.
FileEncoding detectEncoding(const QByteArray& bytes);

// Whether a text can be written in 8-bit text: each character is a letter of its code page.
bool fitsEightBit(const QString& text);
// The encoding a save writes: the file's own, but UTF-8 when a text holds a character
// that 8-bit text cannot hold (a euro sign typed into a Latin-1 file), so that every text
// reads back whole.
FileEncoding savedEncoding(const FileEncoding& wanted, const std::vector<QString>& texts);
FileEncoding savedEncoding(const PlotFileContents& c);

// A save refused before a byte is written: a text holds a character that cellMayHold()
// refuses, which no file may hold, so it could not be written as it stands. The text says
// which text and which character.
struct SaveRefusal {
    QString text;
};

// The file's bytes in savedEncoding(c). Throws SaveRefusal.
QByteArray plotFileBytes(const PlotFileContents& c);
// The export's bytes in savedEncoding(encoding, its texts); the export has no mark. Throws
// SaveRefusal.
QByteArray tabFileBytes(const std::vector<QString>& xTexts, const std::vector<QString>& yTexts,
                        TextEncoding encoding = TextEncoding::Utf8);

// Reading failures. `incompatible` is set when the file is not a plot data file at all
// (its first field is not DATA, or its count is not a number).
struct OpenError {
    bool incompatible = false;
    QString text;   // what went wrong, naming the file
};

// Largest plot data file read: 200 points of long texts stay far below it.
inline constexpr int kMaxPlotFileBytes = 1 << 20;

// Why bytes written two or four bytes a letter are no data file Quindo reads, in the words
// of the text readers (core/datatext.h): "is UTF-16 text by its byte-order mark, which
// Quindo does not read: ...", the same for UTF-32, and for UTF-16 or UTF-32 without its
// mark that begins with DATA, after any blanks, tabs, line ends and NUL characters (each as
// wide as the letters of DATA); empty for other bytes
// (no 8-bit or UTF-8 file, which has no NUL byte there).
QString wideTextFault(const QByteArray& bytes);

// Reads a whole plot data file. Throws OpenError; a file is either read completely
// or not at all. A file in UTF-16 or UTF-32 is refused, naming its encoding
// (wideTextFault()). A file larger than kMaxPlotFileBytes is refused, and so is one that holds
// a character cellMayHold() refuses, in a text or anywhere else but a tab or a line end
// between the texts: the message names its line and its place there.
PlotFileContents readPlotFile(const QByteArray& bytes, const QString& name);
// Opens, reads and parses the file at `path` (Open File); a file larger than
// kMaxPlotFileBytes is refused without being read.
PlotFileContents openPlotFile(const QString& path);

// Why a save must not go to `path`, or an empty text when it may. A save writes a new
// file and renames it over the old one, so that a failed save keeps the old file whole;
// that rename would put a regular file in place of a named pipe or a device, and would
// give a file with several names (hard links) new contents under this name only, and it
// would replace a link that never leads to a file (links in a loop) by a file. Such
// targets, and folders, are refused. A missing file, or a link to one, may be written.
QString saveTargetFault(const QString& path);

// The printed point table as column-aligned text lines: the title, an empty line, the
// header, a rule, then one line per point (its number at column 1, x from column 8,
// y from column 24, each number in signed-blank form followed by one blank).
struct PrintLine {
    QString text;                                  // the whole line with blanks to the columns
    std::vector<std::pair<int, QString>> items;    // (column counted from 1, text) of each item
};
std::vector<PrintLine> printLines(const QString& title, const Column& x, const Column& y, int n);

} // namespace quindo
