#pragma once
// Enthalpy of dissolution: the temperature of water as a solute dissolves in it.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "matter/phases/model/solutemodel.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace zv::matter {

class Dissol : public shell::TopicWindow<Dissol> {
    Q_OBJECT
public:
    static constexpr const char* kName = "Dissol";
    Dissol();
    void Form_Load() override;

    void chooseSolute(int index);   // the click of Option1 .. Option5
    void Option6_Click();
    void Option7_Click();
    void salltadd_Click();
    void cls_Click();
    void cmdExit_Click();

    double molarMass = 0;
    double heatSolution = 0;
    double waterMass = 100;
    SoluteMass soluteMass;
    SoluteRuns runs;   // what the plot shows

    QGroupBox *Frame3D2, *Frame3D1;
    std::array<OptionButton*, 5> soluteOptions;   // Option1 .. Option5
    std::array<MarkSample*, 5> soluteMarks{};     // the legend's sample of each solute's mark
    OptionButton *Option6, *Option7;
    CommandButton *salltadd, *cls;
    PictureBox* plot;
    Label *Label4, *Label5, *Label2, *Label13, *Label14, *Label9, *Label10, *Label12, *Label1;
    QLabel* Image1;  // the unit under "T,"
    QLabel* Image2;
    shell::ToolsMenu tools;

private:
    void showTemperatureChange();
    void setPlotScale();
    void drawTicks();  // at the axes' numbers, again after every clear
    void drawRuns();   // the plot anew from the runs
    int plottedSolute() const;
};

} // namespace zv::matter
