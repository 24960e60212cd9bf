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

struct PlotFileContents {
    std::vector<QString> xTexts, yTexts;   // one entry per point
    std::array<QString, 6> info;           // x-min, x-max, y-min, y-max, x-tick, y-tick
    std::array<QString, 3> labels;         // x-axis label, y-axis label, title
};

// A text as it is written into one field line. Texts the field reader gives back
// unchanged are written as they stand; a text with a comma, a line break, blanks at
// either end or a leading double quote is written in double quotes (inner double
// quotes of such a text become single quotes, since a quoted field cannot hold one).
QByteArray fieldBytes(const QString& text);
// The text of a field as read: UTF-8 when the bytes are valid UTF-8, else 8-bit.
QString decodeField(const QString& latin1Field);

QByteArray plotFileBytes(const PlotFileContents& c);
QByteArray tabFileBytes(const std::vector<QString>& xTexts, const std::vector<QString>& yTexts);

// Reading failures. `incompatible` is set when the file is not a plot data file at all
// (its first field is not DATA, or its count is not a number).
struct OpenError {
    bool incompatible = false;
    QString text;   // what went wrong, naming the file
};

// Largest plot data file read: 200 points of long texts stay far below it.
inline constexpr int kMaxPlotFileBytes = 1 << 20;

// Reads a whole plot data file. Throws OpenError; a file is either read completely
// or not at all. A file larger than kMaxPlotFileBytes is refused.
PlotFileContents readPlotFile(const QByteArray& bytes, const QString& name);
// Opens, reads and parses the file at `path` (Open File); a file larger than
// kMaxPlotFileBytes is refused without being read.
PlotFileContents openPlotFile(const QString& path);

// The printed point table as column-aligned text lines: the title, an empty line, the
// header, a rule, then one line per point (its number at column 1, x from column 8,
// y from column 24, each number in signed-blank form followed by one blank).
struct PrintLine {
    QString text;                                  // the whole line with blanks to the columns
    std::vector<std::pair<int, QString>> items;    // (column counted from 1, text) of each item
};
std::vector<PrintLine> printLines(const QString& title, const Column& x, const Column& y, int n);

} // namespace quindo
