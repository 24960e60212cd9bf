#pragma once
// A plain grid of texts: rows and columns of cells, no fixed rows or columns. Cell
// writes are cheap; a batch of writes repaints once. Every column is as wide as its
// widest text (and never narrower than a width the window sets), so no text is cut.
#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

namespace zv::bonding {

class TextGrid : public QTableView {
    Q_OBJECT
public:
    TextGrid(int rows, int cols, QWidget* parent = nullptr);
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    QString text(int row, int col) const;
    // Out-of-range cells are ignored.
    void setText(int row, int col, const QString& s);
    // Writes inside a batch repaint once, when the outermost batch ends.
    void beginBatch() { ++m_batch; }
    void endBatch();
    // The narrowest the column may become; it widens for a longer text.
    void setColumnWidthTwips(int col, double twips);
    // Pixels a cell needs for its text, margins included.
    int textWidth(const QString& s) const;

protected:
    void changeEvent(QEvent* e) override;

private:
    class Model;
    Model* m_model;
    int m_rows, m_cols;
    int m_batch = 0;
    bool m_dirty = false;
    std::vector<QString> m_cells;
    std::vector<int> m_cellWidth;  // textWidth of each cell, kept as the cells change
    std::vector<int> m_minWidth;   // per column
    void fitColumns();
    friend class Model;
};

} // namespace zv::bonding
