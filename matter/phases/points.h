#pragma once
// Equilibrium vapor pressure: two flasks of liquid heated from 0 to 100 degrees Celsius.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/movie.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPointF>
#include <array>
#include <vector>

namespace zv::matter {

class points : public shell::TopicWindow<points> {
    Q_OBJECT
public:
    static constexpr const char* kName = "points";
    points();
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void HScroll1_Change();
    void visualize_Click();
    void play_Click();
    void MMControl3_Done();
    void cmdExit_Click() { unload(); }
    // The ten liquid items: flask 1 (left) or 2 (right), liquid 0..4 (methanol,
    // ethanol, acetic acid, water, benzene).
    void chooseLiquid(int whichFlask, int liquidIndex);
    void mmethanol_Click() { chooseLiquid(1, 0); }
    void methanol_Click() { chooseLiquid(1, 1); }
    void macetic_Click() { chooseLiquid(1, 2); }
    void mh2o_Click() { chooseLiquid(1, 3); }
    void mbenzene_Click() { chooseLiquid(1, 4); }
    void rmethanol_Click() { chooseLiquid(2, 0); }
    void rethanol_Click() { chooseLiquid(2, 1); }
    void racetic_Click() { chooseLiquid(2, 2); }
    void rwater_Click() { chooseLiquid(2, 3); }
    void rbenzene_Click() { chooseLiquid(2, 4); }

    int flask = 1;
    std::array<float, 3> heatVap{};        // index 1 left, 2 right
    std::array<float, 3> boilPoint{};
    std::array<float, 3> vaporPressure{};

    ScrollBar* HScroll1;
    Label *temp, *prlab1, *prlab2, *visdirect;
    std::array<Label*, 2> lab;
    PictureBox *pressureplot, *plotaxes, *Picture1, *Picture2, *Picture3;
    MovieControl *MMControl1, *MMControl2, *MMControl3;
    CommandButton *visualize, *play;
    QLabel* Image1;
    Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QMenu *liquids, *rliqids;
    std::array<QAction*, 5> leftItems, rightItems;
    shell::ToolsMenu tools;

private:
    // Each flask's points since its liquid was chosen, (degrees C, mmHg), once at each
    // temperature and in order of it, and the temperature taken last.
    std::array<std::vector<QPointF>, 2> m_curves;
    double m_latest = 0;
    void drawCurves();
    void updateVaporPressures();
    void restartFlasks();
    void drawAxisMarks();
    void showFrame(MovieControl* m, int frame);
    void setGraphMode(bool graph);
};

} // namespace zv::matter
