#pragma once
// The periodic table: a picture of the table with the element symbols, the name under
// the pointer, selection by click or by typed name, number or symbol, an information
// panel, and property plots drawn over the picture.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "shell/periodic/table/model/plotmodel.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "shell/periodic/table/model/tablemodel.h"
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <map>
#include <optional>

class QAction;
class QMenu;

namespace zv::periodic {

class periodic : public shell::TopicWindow<periodic> {
    Q_OBJECT
public:
    static constexpr const char* kName = "periodic";
    static constexpr shell::WayBackSettings kWayBack{.lentTool = true};
    periodic();
    void Form_Load() override;

    // ---- handlers ----
    void Picture1_MouseMove(int button, int shift, double X, double Y);
    void Picture1_MouseDown(int button, int shift, double X, double Y);
    void Picture1_DblClick();
    void Picture1_KeyPress();
    void text1_GotFocus();
    void text1_KeyPress(int key);   // 13 = Enter
    void showElementData(int n);

    void plotAgainstAtomicNumber(AtomicItem item);   // every item of "Atomic Number Graphs"
    void propselect_Click(int Index);
    void grppropselect_Click(int Index);
    void dispatchGroupGraph(int period);
    void dispatchPeriodGraph(int group);
    void plot_Click();
    void cmdClearPlot_Click();
    void optperiodOverlay_Click();
    void optGroupOverlay_Click();

    // ---- controls ----
    Label *Label1, *Label2, *Label3, *Label4, *Label15;
    QLineEdit* text1;
    QFrame* Shape1;
    // Caption / value pairs of the information panel.
    Label *Label8, *Label9, *Label5, *Label6, *Label11, *Label12, *Label13, *Label14, *Label16, *Label17, *Label18,
        *Label19, *Label20, *Label21, *Label22, *Label30, *Label26, *Label32, *Label27, *Label33, *Label28, *Label34,
        *Label29, *Label35;
    PictureBox* Picture1;
    Label* Label7;   // name under the pointer, inside the picture
    Label *Label36, *lblselectagroup, *lblselectaperiod;
    PictureBox* plot;
    Label *lblyaxis, *lblcontinue, *Label10, *Label23, *Label24, *Label25, *lblxaxis;
    std::array<Label*, 10> axisNumbers{};   // numbers under the points of the period and group plots
    CommandButton* cmdClearPlot;

    // ---- menus ----
    shell::ToolsMenu toolsMenu;
    QMenu *graphs, *grphPeriod, *groupgraph;
    std::map<AtomicItem, QAction*> atomicItems;   // Atwgt ... isotopes
    std::map<int, QAction*> propselect, grppropselect;
    QAction *optperiodOverlay, *optGroupOverlay;

    // ---- state ----
    ElementData data;
    int hoverRow = 0, hoverColumn = 0, clickRow = 0, clickColumn = 0;
    CellBox cell;                  // the cell last found
    std::optional<CellBox> marked; // the highlight now drawn
    double selectedElement = 0;
    int previousElement = 0;
    int selectionMode = 0;
    std::optional<int> periodGraphProperty, groupGraphProperty;
    PlotMemory memory;
    double plotYMax = 0;
    // The values the shown plot's axes are numbered at, across and up: each has a tick.
    std::vector<double> numbersAcross, numbersUp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanel();
    void buildPlotArea();
    void buildMenus();
    void drawTablePicture();
    void drawSymbols();
    void selectClickedCell(bool hydrogenShortcut);
    void invertBox(const CellBox& b);
    void pickForPlot(int row, int column);
    void showPlot(const PlotDrawing& p);
    void drawTicks(const Ticks& t);
    void tickNumbers();
    void hideSelectionPrompt();
    void enableGraphMenus(bool atomic, bool slices);
    void placeLabel7();
};

} // namespace zv::periodic
