#pragma once
// Colligative properties: boiling-point elevation and freezing-point depression.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "shell/topicwindow.h"
#include "matter/phases/model/solutemodel.h"
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace zv::matter {

class collig : public shell::TopicWindow<collig> {
    Q_OBJECT
public:
    static constexpr const char* kName = "collig";
    collig();
    void Form_Load() override;

    void chooseSolute(int index);   // the click of Option1 .. Option5
    void Option1_Click() { chooseSolute(0); }  // the load's choice of the first solute
    void Option6_Click() { waterMass = 100; }
    void Option7_Click() { waterMass = 500; }
    void cmdSolute_Click();
    void cmdNewExp_Click();
    void cmdExit_Click() { unload(); }

    int vantHoff = 2;
    double molarMass = 56.12;
    int waterMass = 100;
    SoluteMass soluteMass;
    float solutionBp = 100;
    double solutionFp = 0;
    SoluteRuns boilingRuns, freezingRuns;   // what the graphs show

    QFrame* Shape1;
    std::array<OptionButton*, 5> soluteOptions;   // Option1 .. Option5
    std::array<MarkSample*, 5> soluteMarks{};     // the legend's sample of each solute's mark
    QGroupBox *Frame1, *Frame2;
    OptionButton *Option6, *Option7;
    CommandButton *cmdSolute, *cmdNewExp;
    PictureBox *bpplot, *fpplot;
    Label *Label1, *Label3, *boiling, *freezing, *Label16, *Label17;
    Label *Label12, *Label15, *Label14, *Label13, *Label2, *Label10, *Label4, *Label5, *Label9;
    QLabel *Image1, *Image2, *Image3;
    shell::ToolsMenu tools;

private:
    void setScales();
    void drawTemperatureTicks(PictureBox* plot);  // again after every clear
    void drawRuns();                               // both graphs anew from the runs
    int plottedSolute() const;
};

} // namespace zv::matter
