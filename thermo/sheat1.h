#pragma once
// Specific heat: three equal blocks of wood, copper and glass over burners; each
// receives 50 J a second of flame, and the final temperatures are plotted against
// the flame time.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "thermo/model/thermomodels.h"
#include <QColor>
#include <QTimer>

namespace zv::thermo {

class sheat1 : public shell::TopicWindow<sheat1> {
    Q_OBJECT
public:
    static constexpr const char* kName = "sheat1";
    static constexpr shell::WayBackSettings kWayBack{.keepsInstructions = shell::KeepInstructions::Always};
    // Wood, copper and glass: the colour of each block's temperature and of its points on
    // the plot. Olive and red a shade darker than the palette's, so that the temperatures
    // read on the window's grey (olive 5.8:1, red 5.1:1 against 239 grey).
    static inline const QColor kBlockColour[3] = {QColor(96, 96, 0), QColor(204, 0, 0), QColor(0, 0, 192)};
    // Each block's mark. A short flame on heavy blocks leaves the three temperatures a few
    // pixels apart in one column of the plot: wood's dotted diamond under copper's corners
    // and glass's ring, drawn in that order, keep more than half of each mark showing at any
    // distance up or down (three of the kit's series shapes whose strokes never run along
    // each other's).
    static constexpr MarkShape kBlockMark[3] = {kSeriesShapes[2], kSeriesShapes[4], kSeriesShapes[3]};
    sheat1();
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void flamet_Change();
    void Option3_Click() { setMass(5); }
    void Option4_Click() { setMass(2); }
    void heat_Click();
    void Timer1_Timer();
    void done();
    void reset_Click();
    void cmdExit_Click() { unload(); }

    int16_t blockMass = 2;
    int16_t flameSeconds = 1;
    int16_t heatAdded = 50;
    std::array<float, 3> tempRise{};
    std::array<float, 3> blockTemp{20, 20, 20};
    int16_t elapsedSeconds = 0;

    QLabel* wood;
    QLabel* copper;
    QLabel* glass;
    Label* woodlabel;
    Label* copperlabel;
    Label* glasslabel;
    PictureBox* bunsen1;
    PictureBox* bunsen3;
    PictureBox* bunsen2;
    Label* flame1;
    Label* flame2;
    Label* flame3;
    Label* tlab1;
    Label* tlab2;
    Label* tlab3;
    Label* ftlab;
    Label* joulelab;
    CommandButton* heat;
    CommandButton* reset;
    ScrollBar* flamet;
    Label* flamelab;
    QGroupBox* Frame1;
    Label* Label2;
    OptionButton* Option3;
    OptionButton* Option4;
    PictureBox* plot;
    Label* Label3;
    Label* Label1;
    QLabel* Image1;
    AxisLabel* plotcap;
    QTimer* Timer1;
    shell::ToolsMenu tools;

private:
    void setMass(int m);
    void showTemps();
    void drawAxisMarks();
    // The flame time and the mass stay as they are while the blocks heat.
    void lockInputs(bool heating);
};

} // namespace zv::thermo
