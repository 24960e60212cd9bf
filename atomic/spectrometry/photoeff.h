#pragma once
// The photoelectric effect: a lamp of chosen wavelength and intensity lights a phototube
// whose cathode is sodium, potassium or cesium; a gauge shows the photocurrent.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "atomic/spectrometry/model/lightwave.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "shell/topicwindow.h"
#include <QFrame>
#include <array>

namespace zv::atomic {

class photoeff : public shell::TopicWindow<photoeff> {
    Q_OBJECT
public:
    static constexpr const char* kName = "photoeff";
    photoeff();
    void Form_Load() override;

    void WAVELENGTH_Change();
    void WAVELENGTH_Scroll();
    void intensity_Change();
    void intensity_Scroll();
    void optNa_Click();
    void optK_Click();
    void optCs_Click();
    void cmdExit_Click() { unload(); }
    void updatePhotocurrent();

    int threshold = 452;
    WaveTable waveTable{};
    // Every value the gauge was set to by the last update, in order (for tests).
    std::vector<int> lastCount;

    PictureBox* Picture1;
    PictureBox* Picture2;
    PictureBox* wavepic;
    ScrollBar* wavelength;
    ScrollBar* intensity;
    OptionButton* optNa;
    OptionButton* optK;
    OptionButton* optCs;
    QFrame* Shape1;
    Gauge* signal;
    Label* signallbl;
    Label* wavelbl;
    Label* intlbl;
    kit::SpanArrow* Label1;  // the scale bar's arrow under Label4
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label5;
    Label* Label6;
    Label* Label7;
    Label* Label8;
    Label* Lamp;
    std::array<Label*, 3> scale{};  // the dial's numbers 0, 100 and 200 on the gauge
    shell::ToolsMenu tools;

    // Where the glow is drawn on the bulb, in the bulb picture's twips.
    static constexpr double kGlowX = 530, kGlowY = 330, kGlowRadius = 80;
    // The wave picture stands in the gap between the tube's picture (right edge 3105)
    // and the lamp's (left edge 4705), so that it covers neither.
    static constexpr double kWaveLeft = 3150, kWaveWidth = 1500;

private:
    void drawWave();
    void drawGlow();
    void setCurrent(int i);
};

} // namespace zv::atomic
