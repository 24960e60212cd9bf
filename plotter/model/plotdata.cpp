#include "plotter/model/plotdata.h"
#include "core/numtext.h"
#include "core/singleprecision.h"
#include <QStringList>
#include <cmath>

namespace quindo {

float cellValue(const QString& text) {
    double v = zv::leadingNumber(text);
    if (!zv::finiteAsSingle(v)) return 0.0f;
    return static_cast<float>(v);
}

QString PlotData::cell(int row, int col) const {
    if (row < 0 || row >= kGridRows) return {};
    if (col == 1) return m_x[row];
    if (col == 2) return m_y[row];
    if (col == 0) return rowNumberText(row);
    return {};
}

void PlotData::setCell(int row, int col, const QString& text) {
    if (row < 0 || row >= kGridRows) return;
    if (col == 1) m_x[row] = text;
    else if (col == 2) m_y[row] = text;
}

void PlotData::clearCells() {
    for (auto& s : m_x) s.clear();
    for (auto& s : m_y) s.clear();
}

void PlotData::gridToArrays() {
    for (int v = 0; v < kGridRows; ++v) {
        xText[v + 1] = m_x[v];
        xData[v + 1] = cellValue(m_x[v]);
        yText[v + 1] = m_y[v];
        yData[v + 1] = cellValue(m_y[v]);
        if (xText[v + 1].isEmpty() || yText[v + 1].isEmpty()) {
            pointCount = v;
            return;
        }
    }
    pointCount = kGridRows;
}

void PlotData::arraysToGrid() {
    for (int v = 0; v < pointCount && v < kGridRows; ++v) {
        m_x[v] = zv::plainText(xData[v + 1]);
        m_y[v] = zv::plainText(yData[v + 1]);
    }
}

void PlotData::deleteRow(int row) {
    if (row < 0 || row >= kGridRows) return;
    for (int v = row; v <= kGridRows - 2; ++v) {
        m_x[v] = m_x[v + 1];
        m_y[v] = m_y[v + 1];
    }
    gridToArrays();
    arraysToGrid();
}

bool PlotData::insertRow(int row) {
    if (pointCount >= kMaxPoints || row < 0 || row >= kGridRows) return false;
    for (int v = pointCount - 1; v >= row; --v) {
        m_x[v + 1] = m_x[v];
        m_y[v + 1] = m_y[v];
    }
    for (int v = pointCount; v >= row + 1; --v) {
        xData[v + 1] = xData[v];
        yData[v + 1] = yData[v];
        xText[v + 1] = xText[v];
        yText[v + 1] = yText[v];
        xData[v] = 0;
        yData[v] = 0;
        xText[v].clear();
        yText[v].clear();
    }
    ++pointCount;
    arraysToGrid();
    m_x[row].clear();
    m_y[row].clear();
    return true;
}

bool PlotData::othersEmpty(int exceptRow) const {
    for (int v = 0; v < kGridRows; ++v)
        if (v != exceptRow && (!m_x[v].isEmpty() || !m_y[v].isEmpty())) return false;
    return true;
}

int PlotData::firstIncompleteRow() const {
    for (int v = 0; v < kGridRows; ++v)
        if (m_x[v].isEmpty() || m_y[v].isEmpty()) return v;
    return kGridRows;
}

std::vector<int> PlotData::rowsLeftOut() const {
    std::vector<int> rows;
    for (int v = firstIncompleteRow(); v < kGridRows; ++v)
        if (!m_x[v].isEmpty() || !m_y[v].isEmpty()) rows.push_back(v);
    return rows;
}

namespace {

// "row 4", "rows 3 and 4", "rows 2 to 4", "rows 3 to 5, 8 and 11": runs of three or more
// rows as their ends, and past six items the count of the rows not named.
QString rowList(const std::vector<int>& rows) {
    QStringList items;
    std::vector<int> firstOfItem;   // how many rows the items before each one name
    int named = 0;
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
        firstOfItem.push_back(named);
        if (j - i >= 2) {
            items << QStringLiteral("%1 to %2").arg(rows[i] + 1).arg(rows[j] + 1);
            named += int(j - i + 1);
            i = j + 1;
        } else {
            items << QString::number(rows[i] + 1);
            ++named;
            ++i;
        }
    }
    if (items.size() > 6) {
        const int more = int(rows.size()) - firstOfItem[5];
        items = items.mid(0, 5);
        items << QStringLiteral("%1 more").arg(more);
    }
    QString list = items.size() == 1 ? items[0]
                                     : items.mid(0, items.size() - 1).join(QStringLiteral(", ")) +
                                           QStringLiteral(" and ") + items.back();
    return (rows.size() == 1 ? QStringLiteral("row ") : QStringLiteral("rows ")) + list;
}

} // namespace

QString rowsLeftOutWarning(const PlotData& d) {
    const std::vector<int> left = d.rowsLeftOut();
    if (left.empty()) return QString();
    const int end = d.firstIncompleteRow();   // also the number of points kept
    const bool noX = d.cell(end, 1).isEmpty(), noY = d.cell(end, 2).isEmpty();
    const QString why = noX && noY ? QStringLiteral("is empty")
                        : noX      ? QStringLiteral("has no x value")
                                   : QStringLiteral("has no y value");
    const QString what = left.size() == 1 && left[0] == end ? QStringLiteral("it") : rowList(left);
    const QString kept = end == 0   ? QStringLiteral("OK saves no points.")
                         : end == 1 ? QStringLiteral("OK saves point 1 only.")
                                    : QStringLiteral("OK saves points 1 to %1 only.").arg(end);
    return QStringLiteral("The points end at the first row with an empty cell. Row %1 %2, so %3 will not be "
                          "saved.\n\n%4 Cancel goes back to row %1, to fill it in or delete it.")
        .arg(end + 1)
        .arg(why, what, kept);
}

} // namespace quindo
