#pragma once
// Quindo's data window: the 200-row point grid with its cell editor, the graph
// settings, the column transforms and the file commands. It owns the points and
// draws them on the graph window through plot().
#include "platform/controls.h"
#include "platform/form.h"
#include "plotter/model/keyfilter.h"
#include "plotter/model/plotdata.h"
#include "plotter/model/plotfile.h"
#include "plotter/model/transforms.h"
#include <QAbstractTableModel>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QPagedPaintDevice;

namespace zv { class ScrollBar; class PictureBox; }

namespace quindo {

class plotform;

// The caption of the program's message boxes.
inline const QString kQuindoTitle = QStringLiteral("QUINDO");

// The grid's view of the point cells: column 0 the row numbers, columns 1 and 2 the
// x and y texts held by PlotData.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(PlotData& d, QObject* parent = nullptr) : QAbstractTableModel(parent), m_data(d) {}
    int rowCount(const QModelIndex& = QModelIndex()) const override { return kGridRows; }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 3; }
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void cellChanged(int row, int col);
    void refresh();
    // The face of the row numbers, narrowed so that "200" stands whole in their column.
    QFont rowNumberFont;
private:
    PlotData& m_data;
};

class xyin : public zv::FormT<xyin> {
    Q_OBJECT
public:
    static constexpr const char* kName = "xyin";
    xyin();
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // ----- point data and data entry -----
    PlotData data;
    KeyFilter keys;
    int editRow = 0, editCol = 1;
    int moveDirection = 0;
    int rowHeight = 285;

    void gridToArrays();
    void arraysToGrid();
    void selectCurrentCell();
    int filterKey(int key);   // returns the key, or 0 when swallowed
    void moveCellDown();
    void moveCellUp();
    void moveCellRight();
    void moveCellLeft();

    int currentRow() const;
    int currentCol() const;
    void setCurrentCell(int row, int col);
    int topRow() const { return m_topRow; }
    void setTopRow(int t);
    QString cellText(int row, int col) const { return data.cell(row, col); }
    void setCellText(int row, int col, const QString& text);
    void placeEditor();
    double editorTopTwips() const { return m_editorTop; }
    double editorLeftTwips() const { return m_editorLeft; }

    // ----- graph settings -----
    QString markerShape = QStringLiteral("circle");
    int xLabelPrecision = -1, yLabelPrecision = -1;
    bool xPrecisionChosen = false, yPrecisionChosen = false;  // set by Set Label Precision
    bool plotShown = false;
    double lastXTick = 0, lastYTick = 0;    // tick spacings the last drawing read
    float fitSlope = 0, fitIntercept = 0, fitCorrelation = 0;
    float Aeq = 0, Ao = 0;

    void plot();
    void drawMarker(double X, double Y, const QString& shape);
    void uncheckShapes();
    void autoAxes();

    // ----- controls -----
    QTableView* Grid1;
    GridModel* gridModel;
    QLineEdit* Text1;
    zv::ScrollBar* Gscroll;
    zv::CheckBox* chkplot;
    zv::CheckBox* chkauto;
    QFrame* picaxisinfo;
    std::array<QLineEdit*, 6> txtplotinfo{};
    std::array<QLineEdit*, 3> txtplotlabels{};
    zv::Label *lblxminval, *lblxmaxval, *lblyminval, *lblymaxval;
    zv::Label *xfholder, *yfholder;
    QFrame* fitin;
    QLineEdit *Text2, *Text3;
    zv::CommandButton *ok, *cancelme;

    QAction *newfile, *mnusave, *mnusavetab, *mnuload, *mnuprint, *instruct, *mnuprintgraph, *mnuabout, *mnuquit;
    QAction *mnudelpnt, *mnuinspnt;
    QAction *xadd, *xmult, *xnex, *xnlog, *mnuexp10x, *mnulog10x, *xpower, *xsort, *switchxy;
    QAction *yadd, *ymult, *ynex, *ynlog, *ypluvexfit1, *mnuexp10y, *mnulog10y, *ypower, *ysort, *derv;
    QAction *mnugrid, *lsq, *lpoints, *labpre;
    QAction *circles, *xletter, *asterix, *box, *pointer;

    // ----- handlers -----
    void mnuquit_Click();
    void newfile_Click();
    void mnudelpnt_Click();
    void mnuinspnt_Click();
    void Grid1_Click();
    void Grid1_GotFocus();
    void Grid1_MouseDown();
    void Grid1_MouseUp();
    void Grid1_RowColChange();
    void Text1_GotFocus();
    void Text1_KeyPress(int& KeyAscii);
    void Text1_KeyUp(int KeyCode, int Shift);
    // Any change the student makes to the editor's text, by whatever means.
    void Text1_Change();
    void Text1_Tab(bool back);
    void Gscroll_Change();
    void Gscroll_Scroll();

    void shape_Click(QAction* item, const QString& shape);
    void mnugrid_Click();
    void lpoints_Click();
    void lsq_Click();
    void labpre_Click();
    void mnuprintgraph_Click();
    void chkplot_Click();
    void chkauto_Click();
    void txtplotinfo_GotFocus(int Index);
    void txtplotinfo_KeyPress(int Index, int& KeyAscii);
    void txtplotinfo_KeyDown(int Index, int KeyCode, int Shift);
    void txtplotlabels_KeyPress(int Index, int& KeyAscii);
    // Runs when another Quindo window has become active instead of this one.
    void Form_Deactivate();

    void mnuload_Click();
    void mnusave_Click();
    void mnusavetab_Click();
    void mnuprint_Click();

    void transform_Click(int col, Outcome (*fn)(Column&, int, int), bool reminder);
    void xadd_Click() { addClick(1); }
    void yadd_Click() { addClick(2); }
    void xmult_Click() { multClick(1); }
    void ymult_Click() { multClick(2); }
    void xpower_Click() { powerClick(1); }
    void ypower_Click() { powerClick(2); }
    void xsort_Click();
    void ysort_Click();
    void switchxy_Click();
    void derv_Click();
    void ypluvexfit1_Click();
    void ok_Click();
    void cancelme_Click();

    void instruct_Click();
    void mnuabout_Click();

    // The file last chosen in the file dialog, to open or to save; empty until then.
    QString openfileName;
    // Where the file dialog starts: the Save dialog at the last file chosen (its folder,
    // its name proposed), the Open dialog in that file's folder; the student's home folder
    // before any file was chosen or when that folder has gone. Never the program's own
    // folder or wherever the program was started from.
    QString dialogStart(bool save) const;
    // The data file last opened or written by Save File; empty for data begun by New or
    // at start, which has no file yet.
    QString dataFileName;
    // Whether the points, the labels or (with Auto Axes off) the axis boxes differ from
    // what was last saved (or opened, or left by New or at start).
    bool dataChanged() const;
    // Before the data is thrown away (New, Open File, Quit, closing the window): when it
    // has changed, asks whether to save it first. True when the caller may go on: the data
    // is unchanged, it was saved, or the student chose not to save. False when the student
    // cancelled or the save did not succeed: the data then stays as it was.
    bool saveChangesFirst();
    // How the texts of the last file opened or saved are stored; Save File writes them so
    // again (New starts a UTF-8 file).
    FileEncoding fileEncoding;

    // Printing, also used by tests on a paint device of their own.
    void printFileTo(QPagedPaintDevice& device);
    void printGraphTo(QPagedPaintDevice& device);

    // Test seams: the file dialog (given where it starts, returns the chosen path, empty
    // on cancel) and the question whether a printer is installed.
    static std::function<QString(bool save, const QString& start)> fileDialogHook;
    static std::function<bool()> printerAvailableHook;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void refreshEditor();           // the editor shows the current cell's text
    void gridChanged();             // the grid shows the cells anew
    void selectEditorText();
    void showPlotCheck();
    void disableShowPlot();
    void clearAllCells();
    void reminder();
    void addClick(int col);
    void constantClick(int col, const QString& prompt, const QString& title, const QString& def,
                       Outcome (*apply)(Column&, int, int, double));
    void multClick(int col);
    void powerClick(int col);
    bool askNumber(const QString& prompt, const QString& title, const QString& def, double& value);
    QString askFileName(bool save);
    bool printerReady();
    bool writeFile(const QByteArray& bytes, const QString& path);
    // Before a save (the grid read): when rows below the points hold text, which the save
    // would not write, names them and asks. True when the save may go on (nothing is left
    // out, or the student chose OK); on Cancel the editor goes to the first empty cell of
    // the row where the points end, for the student to fill in.
    bool mayLeaveRowsOut();
    // Moves the editor to a cell, scrolling the grid to show it, as a click there does.
    void goToCell(int row, int col);
    // Save File's dialog and writing; true when the data file was written.
    bool saveFileAs();
    // Writes the data file at `path` (the grid read first); the data then counts as saved.
    bool writeDataFile(const QString& path);
    // What a save would keep: every cell of the grid, the axis boxes and the labels.
    struct DataState {
        std::array<QString, kGridRows> x, y;
        std::array<QString, 6> info;
        std::array<QString, 3> labels;
        bool operator==(const DataState&) const = default;
    };
    DataState dataState() const;
    // What the file now holds: the grid's texts above row `rowsSaved` (every row for an
    // opened file or a new one). Texts a save left out still count as changes.
    void markSaved(int rowsSaved = kGridRows);
    void printFitResult(const QString& text);
    bool limitFailure(const QString& message, int focusBox);
    // Opens a new graph window where the data window's menu bar and grid stay in reach.
    void placeGraphWindow(plotform* g);
    // The data's own extremes in the four parenthesis labels, from the grid as it stands
    // now (showExtremesOf: from data read off it); their design texts when it holds no point.
    void showExtremes();
    void showExtremesOf(const PlotData& read);
    void afterMove();
    void setColumnSizes();

    int m_topRow = 0;
    double m_editorTop = 482, m_editorLeft = 535;
    bool m_plotting = false;
    bool m_deactivatePending = false;
    DataState m_saved;
    // The ranges and the points of the last drawing, which the coordinates under the mouse
    // were read off; empty when nothing is drawn.
    std::vector<double> m_drawn;
};

// Start-up: the data window.
xyin* Main();

} // namespace quindo
