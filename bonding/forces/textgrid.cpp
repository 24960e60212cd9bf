#include "bonding/forces/textgrid.h"
#include "platform/form.h"
#include <QHeaderView>
#include <QStyle>
#include <algorithm>

namespace zv::bonding {

class TextGrid::Model : public QAbstractTableModel {
public:
    explicit Model(TextGrid* g) : QAbstractTableModel(g), m_grid(g) {}
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : m_grid->m_rows; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : m_grid->m_cols; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole || !i.isValid()) return {};
        return m_grid->m_cells[size_t(i.row() * m_grid->m_cols + i.column())];
    }
    void changed(int r, int c) { emit dataChanged(index(r, c), index(r, c)); }
    void changedAll() { emit dataChanged(index(0, 0), index(m_grid->m_rows - 1, m_grid->m_cols - 1)); }
private:
    TextGrid* m_grid;
};

TextGrid::TextGrid(int rows, int cols, QWidget* parent)
    : QTableView(parent), m_rows(rows), m_cols(cols), m_cells(size_t(rows * cols)), m_cellWidth(size_t(rows * cols)),
      m_minWidth(size_t(cols)) {
    m_model = new Model(this);
    setModel(m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // An empty column still shows as a column: room for a short number.
    std::fill(m_minWidth.begin(), m_minWidth.end(), textWidth(QStringLiteral("000")));
    fitColumns();
}

void TextGrid::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    if (e->type() != QEvent::FontChange && e->type() != QEvent::StyleChange) return;
    for (size_t i = 0; i < m_cells.size(); ++i) m_cellWidth[i] = m_cells[i].isEmpty() ? 0 : textWidth(m_cells[i]);
    fitColumns();
}

QString TextGrid::text(int row, int col) const {
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols) return {};
    return m_cells[size_t(row * m_cols + col)];
}

void TextGrid::setText(int row, int col, const QString& s) {
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols) return;
    QString& cell = m_cells[size_t(row * m_cols + col)];
    if (cell == s) return;
    cell = s;
    m_cellWidth[size_t(row * m_cols + col)] = s.isEmpty() ? 0 : textWidth(s);
    if (m_batch) {
        m_dirty = true;
    } else {
        fitColumns();
        m_model->changed(row, col);
    }
}

int TextGrid::textWidth(const QString& s) const {
    // The item view draws a cell's text inside the focus frame's margin on each side.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(s) + 2 * margin + 2;
}

void TextGrid::fitColumns() {
    for (int c = 0; c < m_cols; ++c) {
        int w = m_minWidth[size_t(c)];
        for (int r = 0; r < m_rows; ++r) w = std::max(w, m_cellWidth[size_t(r * m_cols + c)]);
        if (columnWidth(c) != w) setColumnWidth(c, w);
    }
}

void TextGrid::endBatch() {
    if (m_batch > 0 && --m_batch == 0 && m_dirty) {
        m_dirty = false;
        fitColumns();
        m_model->changedAll();
    }
}

void TextGrid::setColumnWidthTwips(int col, double twips) {
    if (col < 0 || col >= m_cols) return;
    m_minWidth[size_t(col)] = twipsToPx(twips);
    fitColumns();
}

} // namespace zv::bonding

#include "moc_textgrid.cpp"
