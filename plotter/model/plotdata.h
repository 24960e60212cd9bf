#pragma once
// The plotter's point data: the 200-row grid of x and y texts (the truth about the
// data) and the point arrays read from it. No widgets here: the data window shows
// these cells in its grid and rewrites them only through this class.
#include <QString>
#include <array>
#include <vector>

namespace quindo {

inline constexpr int kGridRows = 200;   // grid rows 0..199, point k lives in row k-1
inline constexpr int kMaxPoints = 200;

using Column = std::array<float, kMaxPoints + 1>;       // element 0 is never a point
using TextColumn = std::array<QString, kMaxPoints + 1>;

// Numeric value of a cell text as a single-precision number: the number the text
// begins with (0 when there is none). A value beyond single-precision range cannot be
// held by a point and also counts as 0.
float cellValue(const QString& text);

class PlotData {
public:
    // Grid cells: column 1 holds the x texts, column 2 the y texts (column 0 shows
    // the row numbers and is not stored). Out-of-range cells read as empty.
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    void clearCells();
    static QString rowNumberText(int row) { return QString::number(row + 1); }

    // Reads the grid into the arrays and sets pointCount: the points are the rows
    // before the first row with an empty x or y cell. Element pointCount+1 then holds
    // the values of that first incomplete row; elements beyond keep what they held.
    void gridToArrays();
    // Writes points 1..pointCount back into rows 0..pointCount-1 as plain number
    // texts of single-precision values. The text arrays and later rows stay.
    void arraysToGrid();

    // Delete Point: every row from `row` to 198 takes the texts of the row below it;
    // row 199 keeps its texts. Then the grid is read again and rewritten.
    void deleteRow(int row);
    // Insert Point before grid row `row` (the count must be below 200 and the grid
    // read): the rows from `row` on move down one, the count grows by one, the grid is
    // rewritten and row `row` is left empty.
    bool insertRow(int row);

    // True when rows other than `exceptRow` hold any text.
    bool othersEmpty(int exceptRow) const;

    // The first row with an empty x or y cell; the points are the rows above it
    // (kGridRows when every row is complete).
    int firstIncompleteRow() const;
    // The rows at and below the first incomplete row that hold any text. A save writes
    // the points only, so what these rows hold would not be saved.
    std::vector<int> rowsLeftOut() const;

    Column xData{}, yData{};
    TextColumn xText, yText;
    int pointCount = 0;

private:
    std::array<QString, kGridRows> m_x, m_y;
};

// What a save is about to leave out, in the student's words: which rows (numbered as the
// grid numbers them, from 1) and why, and which points the save would keep; empty when
// the save keeps every text of the grid.
QString rowsLeftOutWarning(const PlotData& d);

} // namespace quindo
