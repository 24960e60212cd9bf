#include "bonding/forces/textgrid.h"
#include "platform/form.h"
#include <QHeaderView>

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
    : QTableView(parent), m_rows(rows), m_cols(cols), m_cells(size_t(rows * cols)) {
    m_model = new Model(this);
    setModel(m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    if (m_batch) m_dirty = true;
    else m_model->changed(row, col);
}

void TextGrid::endBatch() {
    if (m_batch > 0 && --m_batch == 0 && m_dirty) {
        m_dirty = false;
        m_model->changedAll();
    }
}

void TextGrid::setColumnWidthTwips(int col, double twips) { setColumnWidth(col, twipsToPx(twips)); }

} // namespace zv::bonding

#include "moc_textgrid.cpp"
