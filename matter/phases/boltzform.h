#pragma once
// Liquid-phase Boltzmann distributions: the share of molecules able to escape a liquid.
#include "matter/phases/model/boltzmodel.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "shell/topicwindow.h"
#include <QColor>
#include <QPushButton>
#include <array>
#include <vector>

namespace zv::matter {

class boltzform : public shell::TopicWindow<boltzform> {
    Q_OBJECT
public:
    static constexpr const char* kName = "boltzform";
    boltzform();
    void Form_Load() override;

    void optforce_Click(int Index);
    void temp_Change();
    void temp_Scroll() { temp_Change(); }
    void Calculate_Click();
    void clearplot_Click();
    void cmdExit_Click() { unload(); }

    int escapeX = 0;
    double liquidTemperature = 300;
    std::vector<double> energyDistribution;
    std::array<QColor, 22> curveColours;
    int curveIndex = 0;

    std::array<OptionButton*, 3> optforce;  // 0 strong, 1 medium, 2 weak
    ScrollBar* temp;
    Label *Label1, *tlab, *Label4, *Label6, *Label3, *percent, *Label2;
    PictureBox* plot;
    CommandButton *calculate, *clearplot;
    shell::ToolsMenu tools;

private:
    void drawEscapeLine(const QColor& c);
};

} // namespace zv::matter
