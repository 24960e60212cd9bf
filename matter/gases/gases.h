#pragma once
// Real and ideal gases: the pressure of one of eight gases by the ideal-gas law or
// one of four equations of state for real gases, with the equation's picture and a
// graph of pressure against the variable moved last.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "matter/gases/model/realgasmodel.h"
#include "platform/scrollbar.h"
#include "shell/topicwindow.h"
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

namespace zv::matter {

class gases : public shell::TopicWindow<gases> {
    Q_OBJECT
public:
    static constexpr const char* kName = "gases";
    gases();
    void Form_Load() override;

    void Ideal_Click();
    void Real_Click();
    void Berthelot_Click();
    void Dieterici_Click();
    void Redlich_Click();
    void xenon_Click();
    void He_Click();
    void CH4_Click();
    void C4H10_Click();
    void co2_Click();
    void CCl4_Click();
    void water_Click();
    void Cl2_Click();
    void temperature_Change();
    void Volume_Change();
    void Moles_Change();
    void avalue_Click();
    void bvalue_Click();
    void change_Click();
    void cleargraph_Click();
    void computePressure();

    int graphVariable = 0;    // 0 volume, 1 amount, 2 temperature
    double aConstant = 0;     // L^2 atm / mol^2
    float bConstant = 0;      // L / mol

    QGroupBox* gasFrame;
    OptionButton* xenon;
    OptionButton* He;
    OptionButton* CH4;
    OptionButton* C4H10;
    OptionButton* co2;
    OptionButton* CCl4;
    OptionButton* water;
    OptionButton* Cl2;
    std::array<QLabel*, 8> formula{};

    QGroupBox* modelFrame;
    OptionButton* Ideal;
    OptionButton* Real;
    OptionButton* Berthelot;
    OptionButton* Dieterici;
    OptionButton* Redlich;
    std::array<MarkSample*, 5> modelMark{};  // the legend: each model's marker beside its option

    ScrollBar* Volume;       // litres
    ScrollBar* Moles;        // hundredths of a mole
    ScrollBar* temperature;  // kelvin
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label5;
    Label* Label6;
    Label* Label7;

    Label* Label1;
    Label* presout;
    std::array<QFrame*, 4> Line{};
    Label* disclaimer;

    QLabel* EqOut;
    Label* avalue;
    Label* bvalue;

    PictureBox* graphout;
    Label* Maxy;
    Label* Miny;
    Label* Minx;
    Label* Maxx;
    Label* VNTgraph;
    Label* Plabel;

    CommandButton* change;
    Label* changeCaption;  // the button's caption, wrapped onto two lines
    CommandButton* cleargraph;

    shell::ToolsMenu tools;

private:
    void chooseGas(int index);
    void chooseModel(RealGasModel::Model m);
    void setUpGraph(int variable);
    void drawGraphTicks();
    RealGasModel::Model selectedModel() const;
    const RealGasModel::Gas* selectedGas() const;
    const QImage& equation(int index);  // read on first use, then kept
    std::array<QImage, 5> m_equations;
    std::array<bool, 5> m_equationFailed{};
    int m_shownEquation = -1;
    RealGasModel::Scale m_graphEnds{};  // the graph's ends, where its ticks stand
    // The graph's points since it was last cleared, as runs: a run holds the points of one
    // model with everything but the graphed variable the same (the gas, a and b, the other
    // two bars), so that its line is the model's curve through them; each of its points once
    // at each value of the variable.
    struct GraphRun {
        QString gas;
        int model = 0;
        std::array<double, 4> fixed{};  // a, b and the two bars not graphed
        QColor colour;
        std::vector<QPointF> points;    // (variable, pressure in atm)
    };
    std::vector<GraphRun> m_runs;
    size_t m_latestRun = 0, m_latestPoint = 0;  // the point computed last
    void addGraphPoint(int model, double x, double P);
    void drawGraph();
};

} // namespace zv::matter
