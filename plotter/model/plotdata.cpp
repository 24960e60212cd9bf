#include "plotter/model/plotdata.h"
#include "core/numtext.h"
#include "core/singleprecision.h"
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

} // namespace quindo
