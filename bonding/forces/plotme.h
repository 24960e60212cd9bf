#pragma once
// Bond length and energy: the student builds the potential-energy curve of HF, HCl or
// HBr point by point, plots and zooms it, and fits a parabola at its minimum.
#include "bonding/forces/model/bondlengthmodel.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "platform/picturebox.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "bonding/forces/textgrid.h"
#include <QLineEdit>
#include <array>

class QAction;

namespace zv::bonding {

class plotme : public shell::TopicWindow<plotme> {
    Q_OBJECT
public:
    static constexpr const char* kName = "plotme";
    plotme();
    void Form_Load() override;

    // Energy of the current molecule at R bohr (offset included), 0 when not tabulated.
    double Get_Data(double R) const;
    void sortPoints();
    void Clear_List(int n);
    void ResetPlot();

    void Calculate_Click();
    void ClearData_Click();
    void clearplot_Click() { ResetPlot(); }
    void plotit_Click();
    void Overlay_Click() { plotit_Click(); }
    void Zoomin_Click();
    void Zoomout_Click();
    void MoveUp_Click();
    void MoveDown_Click();
    void HF_Click() { chooseMolecule(0); }
    void HCl_Click() { chooseMolecule(1); }
    void HBr_Click() { chooseMolecule(2); }
    void Halogen_MouseDown(double x);
    void Halogen_MouseMove(double x);
    void Halogen_MouseUp();
    void plot_MouseDown(int button, int shift, double X, double Y);
    void plot_MouseMove(int button, int shift, double X, double Y);
    void exit_Click() { unload(); }

    std::array<bondlength::Table, 3> bondTable;
    std::array<std::vector<bondlength::Point>, 4> userPoints;
    int currentMolecule = 0;
    bondlength::FitSlots fit;
    bondlength::YRange yRange;
    std::array<bondlength::YRange, 4> savedYRange;
    const int plotXMin = -1, plotXMax = 5;
    bool dragging = false;
    float dragStartX = 0;

    Label* Label1;
    QLineEdit* Rinput;
    CommandButton* Calculate;
    Label* Label2;
    Label* Eoutput;
    CommandButton* ClearData;
    Label* hydrogen;
    Label* Halogen;
    kit::LineShape* Line1;
    Label* Ylegend;
    CheckBox* Overlay;
    Label* Label4;
    TextGrid* DataGrid;
    Label* Label5;
    Label* Xdata;
    Label* Label6;
    Label* Ydata;
    PictureBox* plot;
    Label* Xlegend;
    CommandButton* Zoomin;
    CommandButton* Zoomout;
    CommandButton* MoveUp;
    CommandButton* MoveDown;
    CommandButton* plotit;
    CommandButton* clearplot;
    Label* Label3;
    Label* Noutput;
    // The legend under the buttons: each molecule's mark beside its formula, in its colour,
    // so that overlaid curves tell apart.
    std::array<MarkSample*, bondlength::moleculeCount> legendMark{};
    std::array<Label*, bondlength::moleculeCount> legendName{};
    shell::ToolsMenu tools;
    QAction* HF;
    QAction* HCl;
    QAction* HBr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void chooseMolecule(int m);
    void zoomTo(bondlength::YRange r);
    // Draws the axes; a range that cannot be drawn zooms back out, twice a try, and
    // after two tries falls back to the starting range.
    void drawAxes();
    void setEnergyScale();
    UnitsPerPixel m_perPixel;  // what a pixel of the plot is worth, as last scaled
    void printAxisText(const bondlength::AxisText& t);
    void drawPoint(int m, const bondlength::Point& p);
    static MarkShape pointShape(int m);
    void placeHalogen(double left);
    double hydrogenRight() const;
    // Grid texts of each molecule's points, formatted once per change of its list.
    struct Cells { std::vector<bondlength::Point> points; std::vector<QString> length, energy; };
    std::array<Cells, 4> m_cells;
};

} // namespace zv::bonding
