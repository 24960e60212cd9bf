#pragma once
// Gibbs energy: ΔG = ΔH − TΔS of five reactions, printed and plotted against T, black +
// marks while positive and red x marks once the reaction runs by itself, along the path the
// student's bars trace.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "thermo/model/thermomodels.h"

namespace zv::thermo {

class Gibbs : public shell::TopicWindow<Gibbs> {
    Q_OBJECT
public:
    static constexpr const char* kName = "Gibbs";
    // A point's colour: red once the reaction runs by itself (ΔG at or below 0), else black.
    static QColor pointColour(float deltaG);
    // And its mark: a + while ΔG is positive, an x once it is zero or negative, as the
    // legend's samples show.
    static MarkShape pointShape(float deltaG);
    Gibbs();
    void Form_Load() override;

    void chooseReaction(int r);  // Option3D1_Click … Option3D5_Click
    void Vstemp_Change();
    void VsEnthalpy_Change();
    void vsentropy_Change();
    void cmdClear_Click();
    void Label7_Change();
    void cmdExit_Click() { unload(); }

    int16_t temperature = 0;
    int16_t deltaH = 0;
    int16_t deltaS = 0;
    float deltaG = 0;

    ScrollBar* Vstemp;
    Label* Label1;
    Label* Label22;
    Label* Label8;
    ScrollBar* VsEnthalpy;
    ScrollBar* vsentropy;
    QGroupBox* Frame3D1;
    std::array<OptionButton*, 5> Option3D{};
    QLabel* Image1;
    PictureBox* plot;
    Label* Label7;
    Label* Label9;
    Label* Label10;
    Label *Label16, *Label19, *Label15;  // 800, 0 and -800 kJ beside the plot
    Label *Label17, *Label18;            // 0 and 1500 K under it
    PictureBox* Picture4;
    CommandButton* cmdClear;
    shell::ToolsMenu tools;

private:
    void plotGibbs();
    void drawAxes();  // the zero line and a mark at each numbered value
    // The points since the plot was cleared, (K, kJ), in the order the student took them:
    // each bar moved takes a point, the path it traces a line of the plot.
    gibbs::Path m_path;
    void drawPath();
};

} // namespace zv::thermo
