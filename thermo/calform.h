#pragma once
// Bomb calorimeter: burn a weighed sample of one of nine fuels and watch the water
// temperature rise towards its final value.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "thermo/model/thermomodels.h"

namespace zv::thermo {

class calform : public shell::TopicWindow<calform> {
    Q_OBJECT
public:
    static constexpr const char* kName = "calform";
    // The plot's ranges: minutes 0 to 5 and degrees 0 to 9 above 20.
    static constexpr double kMinutes = 5, kDegrees = 9;
    calform();
    void Form_Load() override;

    void chooseFuel(int f);  // benz_Click … hydrazine_Click
    void benz_Click() { chooseFuel(0); }
    void VScroll1_Change();
    void VScroll1_Scroll();
    void VScroll2_Change();
    void VScroll2_Scroll();
    void ignite_Click() { igniteSample(); }
    void About_Click();
    void cmdExit_Click() { unload(); }

    double fuelHeat = 0;       // kcal/mol
    double fuelMolarMass = 1;  // g/mol
    double sampleMass = 0;     // g
    int16_t waterMass = 0;     // g
    int16_t vesselCapacity = 0;
    double sampleMoles = 0;
    int fuel = 0;              // index into the fuel table

    ScrollBar* VScroll1;
    Label* gclab;
    Label* Label2;
    ScrollBar* VScroll2;
    Label* gwlab;
    Label* Label3;
    Label* comname;
    CommandButton* ignite;
    PictureBox* Picture1;
    PictureBox* Picture3;
    PictureBox* plot;
    Label* Label4;
    Label* Label1;
    AxisLabel* Label5;  // 0 and 5 minutes under the plot, its axis title between them
    QLabel* Image3;
    Label* Label7;
    Label* tchange;
    shell::ToolsMenu tools;
    QMenu* Compounds;
    QAction* about;

private:
    void igniteSample();
    void drawTicks();
};

} // namespace zv::thermo
