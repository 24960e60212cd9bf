#pragma once
// Rates of reaction: four bars set the activation energy, the energy change, [A]0 and the
// temperature; "React" plots [A] against time, fades the beaker's blue and shows the
// initial rate; an energy-profile diagram follows the activation-energy and energy bars.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "platform/picturebox.h"
#include "reactions/rates/model/ratesmodel.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QPointF>
#include <array>
#include <cstdint>
#include <vector>

namespace zv::reactions {

class rates : public shell::TopicWindow<rates> {
    Q_OBJECT
public:
    static constexpr const char* kName = "rates";
    rates();
    void Form_Load() override;

    void plot_Click();
    void Command1_Click();
    void VScroll1_Change();
    void VScroll2_Change();
    void VScroll3_Change();
    void VScroll4_Change();
    void cmdExit_Click() { unload(); }
    void scaleform();

    // The model, as the window keeps it.
    float temperatureK = 0;
    float preFactor = 0;
    float activationEnergy = 0;
    float initialConc = 0;
    float rateConstant = 0;
    float initialRate = 0;
    std::array<float, ratesmodel::runSeconds + 1> timePoints{};
    std::array<float, ratesmodel::runSeconds + 1> concPoints{};
    int16_t runCount = 0;
    int16_t lastChanged = 0;

    ScrollBar* VScroll2;
    ScrollBar* VScroll1;
    ScrollBar* VScroll4;
    ScrollBar* VScroll3;
    Label* Label8;
    Label* Label17;
    Label* Label2;
    Label* Label16;
    QLabel* Image2;
    CommandButton* plot;
    PictureBox* Picture3;
    PictureBox* Picture2;
    PictureBox* Picture1;
    Label* Label1;
    CommandButton* Command1;
    Label* lblcounter;
    // The energy-profile diagram.
    PictureBox* Picture4;
    kit::LineShape* Line1;
    kit::LineShape* Line2;
    kit::LineShape* Line3;
    kit::LineShape* Line4;
    kit::LineShape* Line5;
    Label* Label9;
    Label* Label6;
    Label* Label20;
    QLabel* Image1;
    shell::ToolsMenu tools;

    // A line control's ends in whole twips of its box, as the diagram reads them back.
    static ratesmodel::Segment ends(const kit::LineShape* l);

private:
    // Every run plotted since the plot was last cleared, each (s, [A]) at every second.
    std::vector<std::vector<QPointF>> m_runs;
    void drawRuns();
    void calcrateconst();
    void drawprofile();
    void showSolution(float x);
    void placeTransitionState();
    void placeProducts();
    void fitPictures();
};

} // namespace zv::reactions
