// Open File, Save File, Save Tab Delimited, Print File and Print Graph.
#include "platform/messages.h"
#include "core/numtext.h"
#include "platform/scrollbar.h"
#include "plotter/plotform.h"
#include "plotter/xyin.h"
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <algorithm>

namespace quindo {

QString xyin::dialogStart(bool save) const {
    const QFileInfo last(openfileName);
    if (openfileName.isEmpty() || !last.absoluteDir().exists()) return QDir::homePath();
    return save ? last.absoluteFilePath() : last.absolutePath();
}

QString xyin::askFileName(bool save) {
    const QString start = dialogStart(save);
    if (fileDialogHook) return fileDialogHook(save, start);
    if (save) return QFileDialog::getSaveFileName(this, QStringLiteral("Save File"), start);
    return QFileDialog::getOpenFileName(this, QStringLiteral("Open File"), start,
                                        QStringLiteral("Plot data (*.dat *.dt)"));
}

xyin::DataState xyin::dataState() const {
    DataState s;
    for (int r = 0; r < kGridRows; ++r) {
        s.x[r] = data.cell(r, 1);
        s.y[r] = data.cell(r, 2);
    }
    for (int i = 0; i < 6; ++i) s.info[i] = txtplotinfo[i]->text();
    for (int i = 0; i < 3; ++i) s.labels[i] = txtplotlabels[i]->text();
    return s;
}

bool xyin::dataChanged() const {
    DataState now = dataState();
    // With Auto Axes the axis boxes are the graph's own, filled from the points at every
    // drawing: only the points and the labels are the student's.
    if (chkauto->value()) now.info = m_saved.info;
    return !(now == m_saved);
}

bool xyin::saveChangesFirst() {
    if (!dataChanged()) return true;
    const QString what = dataFileName.isEmpty() ? QStringLiteral("the new data")
                                                : QStringLiteral("\"%1\"").arg(dataFileName);
    switch (zv::showMessage(QStringLiteral("Save the changes to %1?").arg(what), zv::MessageButtons::YesNoCancel,
                       zv::MessageIcon::Question, kQuindoTitle)) {
    case zv::MessageAnswer::Yes:
        // Into the file the data came from; new data is given a name first.
        if (dataFileName.isEmpty()) return saveFileAs();
        gridToArrays();
        return mayLeaveRowsOut() && writeDataFile(dataFileName);
    case zv::MessageAnswer::No: return true;
    default: return false;   // Cancel, or the box closed without an answer
    }
}

void xyin::mnuload_Click() {
    if (!saveChangesFirst()) return;
    Text1->setEnabled(false);
    const QString path = askFileName(false);
    if (path.isEmpty() || path == QLatin1String("*.*")) {
        Text1->setEnabled(true);
        return;
    }
    openfileName = path;
    // The whole file is read before anything changes: a bad file leaves the grid, the
    // boxes and the graph as they were.
    PlotFileContents c;
    try {
        c = openPlotFile(path);
    } catch (const OpenError& e) {
        const QString msg = e.incompatible ? QStringLiteral("Incompatible file type- Please Try Again.")
                                           : QStringLiteral("Error- Please Try again.\r\n") + e.text;
        zv::showMessage(msg, zv::MessageButtons::Ok, zv::MessageIcon::Warning, QStringLiteral("Openfile Error"));
        Text1->setEnabled(true);
        return;
    }

    data.clearCells();
    fileEncoding = c.encoding;
    xLabelPrecision = yLabelPrecision = -1;
    xPrecisionChosen = yPrecisionChosen = false;
    const int n = static_cast<int>(c.xTexts.size());
    data.pointCount = n;
    for (int v = 0; v < n; ++v) {
        data.setCell(v, 1, c.xTexts[v]);
        data.setCell(v, 2, c.yTexts[v]);
    }
    gridModel->refresh();
    showExtremes();
    for (int i = 0; i < 6; ++i) txtplotinfo[i]->setText(c.info[i]);
    for (int i = 0; i < 3; ++i) txtplotlabels[i]->setText(c.labels[i]);
    selectCurrentCell();
    // The file is shown from its first point, with the editor over it.
    Gscroll->setValue(0);
    setTopRow(0);
    setCurrentCell(0, 1);
    Grid1_Click();
    Text1->setText(data.cell(0, 1));
    Text1->show();
    if (!data.cell(m_topRow, 1).isEmpty() && !data.cell(m_topRow, 2).isEmpty()) chkplot->setEnabled(true);
    setCurrentCell(currentRow(), 1);
    dataFileName = path;
    markSaved();
    plot();
    Text1->setEnabled(true);
}

bool xyin::writeFile(const QByteArray& bytes, const QString& path) {
    // A pipe, a device, a folder or a file of several names is left as it is: the save
    // below would replace it, or split it, without a word.
    if (const QString fault = saveTargetFault(path); !fault.isEmpty()) {
        zv::showMessage(fault, zv::MessageButtons::Ok, zv::MessageIcon::Warning, QStringLiteral("Save Error"));
        return false;
    }
    // Written to a temporary beside the file and renamed over it only when complete:
    // a failed save leaves the old file as it was.
    QSaveFile f(path);
    bool ok = f.open(QIODevice::WriteOnly);
    if (ok) ok = f.write(bytes) == bytes.size();
    // A disk that fills part way takes only part of the bytes: flushing says so, where
    // commit() alone would rename the short file over the old one.
    if (ok) ok = f.flush();
    if (ok) ok = f.commit();
    else f.cancelWriting();
    if (!ok)
        zv::showMessage(QStringLiteral("Disk Error- try again"), zv::MessageButtons::Ok, zv::MessageIcon::Warning,
                   QStringLiteral("Save Error"));
    return ok;
}

void xyin::mnusave_Click() { saveFileAs(); }

void xyin::markSaved(int rowsSaved) {
    m_saved = dataState();
    for (int r = std::max(rowsSaved, 0); r < kGridRows; ++r) {
        m_saved.x[r].clear();
        m_saved.y[r].clear();
    }
}

// A file holds the points down to the first row with an empty cell: a text typed below
// that row (complete points after a cleared cell, a point begun) is not saved without
// the student being told.
bool xyin::mayLeaveRowsOut() {
    const QString warning = rowsLeftOutWarning(data);
    if (warning.isEmpty()) return true;
    if (zv::showMessage(warning, zv::MessageButtons::OkCancel, zv::MessageIcon::Warning, kQuindoTitle) == zv::MessageAnswer::Ok)
        return true;
    const int row = data.firstIncompleteRow();
    goToCell(row, data.cell(row, 1).isEmpty() ? 1 : 2);
    return false;
}

void xyin::goToCell(int row, int col) {
    if (row < m_topRow || row > m_topRow + 15) {
        // The row comes into view at the top (the grid's last rows, at its end). The bar
        // may already stand there, after moves by the keys, which do not move it.
        const int top = std::min(row, kGridRows - 16);
        Gscroll->setValue(top);
        setTopRow(top);
    }
    setCurrentCell(row, col);
    editRow = row;
    editCol = col;
    Grid1_Click();
    Text1->show();
    selectEditorText();
    Text1->setFocus();
}

bool xyin::saveFileAs() {
    gridToArrays();
    if (!mayLeaveRowsOut()) return false;
    const QString path = askFileName(true);
    if (path.isEmpty()) return false;
    openfileName = path;
    return writeDataFile(path);
}

bool xyin::writeDataFile(const QString& path) {
    PlotFileContents c;
    for (int k = 1; k <= data.pointCount; ++k) {
        c.xTexts.push_back(data.xText[k]);
        c.yTexts.push_back(data.yText[k]);
    }
    for (int i = 0; i < 6; ++i) c.info[i] = txtplotinfo[i]->text();
    for (int i = 0; i < 3; ++i) c.labels[i] = txtplotlabels[i]->text();
    c.encoding = fileEncoding;
    // The file is written as it was read; it becomes UTF-8 only when a text cannot be
    // written in 8-bit text, and later saves keep what the file now is. A text that no file
    // holds is not written otherwise than it stands: the save is refused, the old file kept.
    QByteArray bytes;
    try {
        bytes = plotFileBytes(c);
    } catch (const SaveRefusal& e) {
        zv::showMessage(e.text, zv::MessageButtons::Ok, zv::MessageIcon::Warning, QStringLiteral("Save Error"));
        return false;
    }
    if (!writeFile(bytes, path)) return false;
    fileEncoding = savedEncoding(c);
    dataFileName = path;
    markSaved(data.pointCount);
    return true;
}

void xyin::mnusavetab_Click() {
    gridToArrays();
    if (!mayLeaveRowsOut()) return;
    const QString path = askFileName(true);
    if (path.isEmpty()) return;
    openfileName = path;
    std::vector<QString> xs, ys;
    for (int k = 1; k <= data.pointCount; ++k) {
        xs.push_back(data.xText[k]);
        ys.push_back(data.yText[k]);
    }
    try {
        writeFile(tabFileBytes(xs, ys, fileEncoding.text), path);
    } catch (const SaveRefusal& e) {
        zv::showMessage(e.text, zv::MessageButtons::Ok, zv::MessageIcon::Warning, QStringLiteral("Save Error"));
    }
}

bool xyin::printerReady() {
    const bool available =
        printerAvailableHook ? printerAvailableHook() : !QPrinterInfo::defaultPrinter().isNull();
    if (!available)
        zv::showMessage(QStringLiteral("There is no printer to print on. Please install a printer and try again."),
                   zv::MessageButtons::Ok, zv::MessageIcon::Warning, QStringLiteral("QUINDO"));
    return available;
}

void xyin::printFileTo(QPagedPaintDevice& device) {
    QPainter p;
    if (!p.begin(&device)) return;
    QFont f = p.font();
    f.setPointSizeF(10);
    p.setFont(f);
    const QFontMetricsF fm(p.font(), &device);
    const double charWidth = fm.averageCharWidth();
    const double lineHeight = fm.lineSpacing();
    const double pageHeight = device.height();
    double yPos = fm.ascent();
    for (const PrintLine& line : printLines(txtplotlabels[2]->text(), data.xData, data.yData, data.pointCount)) {
        if (yPos > pageHeight - lineHeight) {
            device.newPage();
            yPos = fm.ascent();
        }
        for (const auto& [col, text] : line.items) p.drawText(QPointF((col - 1) * charWidth, yPos), text);
        yPos += lineHeight;
    }
    p.end();
}

void xyin::mnuprint_Click() {
    gridToArrays();
    if (!printerReady()) return;
    QPrinter printer(QPrinter::HighResolution);
    printFileTo(printer);
}

void xyin::printGraphTo(QPagedPaintDevice& device) {
    plotform* g = plotform::existing();
    if (!g) return;
    g->xcoor->hide();
    g->ycoor->hide();
    const QImage image = g->client()->grab().toImage();
    g->xcoor->show();
    g->ycoor->show();
    QPainter p;
    if (!p.begin(&device)) return;
    const QRect page(0, 0, device.width(), device.height());
    QSize s = image.size();
    s.scale(page.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint(0, 0), s), image);
    p.end();
}

void xyin::mnuprintgraph_Click() {
    if (!plotShown || !plotform::existing()) {
        zv::showMessage(QStringLiteral("You need a Screen Plot first."), zv::MessageButtons::Ok, zv::MessageIcon::None,
                   QStringLiteral("QUINDO"));
        return;
    }
    if (!printerReady()) return;
    QPrinter printer(QPrinter::HighResolution);
    printGraphTo(printer);
}

} // namespace quindo
