#pragma once
// Rate measurement: one concentration-time curve of a first-order decomposition, on
// which the student measures the initial rate (a tangent at time 0), the rate at a
// clicked time (a tangent there) and the average rate between two clicked times.
#include "platform/axisnumbers.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "reactions/ratemeasure/model/ratemeasuremodel.h"
#include "shell/topicwindow.h"
#include <QLabel>
#include <array>

namespace zv::reactions {

class rates1 : public shell::TopicWindow<rates1> {
    Q_OBJECT
public:
    static constexpr const char* kName = "rates1";
    rates1();
    void Form_Load() override;

    void initialrate_Click();
    void Instantrate_Click();
    void rateovertime_Click();
    void Picture1_MouseUp(int button, int shift, double X, double Y);

    PictureBox* Picture1;
    QLabel* Image1;
    std::array<Label*, 6> yValues{};  // Label3, Label8, Label4, Label5, Label6, Label7
    AxisLabel* Label1;  // the times under the plot
    Label* Label2;
    Label* Label9;
    OptionButton* initialrate;
    OptionButton* Instantrate;
    OptionButton* rateovertime;
    Label* initiallab;
    Label* instantlab;
    Label* overtimelab;
    Label* ratelab;
    shell::ToolsMenu tools;

    ratecurve::Curve curve;
    float rate = 0;
    int16_t firstTime = 0, secondTime = 0;
    float firstConcentration = 0, secondConcentration = 0;
    QString secondClickPending;  // "True" between the two clicks of an average rate

private:
    void drawcurve();
    void showExplanation(Label* shown);
};

} // namespace zv::reactions
