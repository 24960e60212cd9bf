#pragma once
// Limiting reagents: the student adds one reactant in steps to a fixed amount of the
// other and watches the products grow until the fixed reactant runs out.
#include "reactions/limiting/barchart.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "reactions/limiting/model/limitingmodel.h"
#include "platform/picturebox.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QGroupBox>
#include <QPointF>
#include <vector>

class QMenu;
class QAction;

namespace zv::reactions {

class stn : public shell::TopicWindow<stn> {
    Q_OBJECT
public:
    static constexpr const char* kName = "stn";
    static constexpr shell::WayBackSettings kWayBack{.keepsInstructions = shell::KeepInstructions::Always};
    stn();
    void Form_Load() override;

    // Choosing reaction k (1..5) of the current set.
    void Option_Click(int k);
    void Label3_Change();
    // Choosing the fixed grams (20, 40 or 60).
    void fixed_Click(int grams);
    void Command1_Click();
    // The mouse button that pressed "Add Reactant 2": left 1, right 2.
    void r1add_MouseDown(int button);
    void dot_Click();
    void bar_Click();
    // Choosing reaction set 1..4 from the Reaction Set menu.
    void chooseSet(int set);
    void precip_Click() { chooseSet(1); }
    void combust_Click() { chooseSet(2); }
    void redox_Click() { chooseSet(3); }
    void ab_Click() { chooseSet(4); }
    void cmdExit_Click() { unload(); }

    void calcamounts();
    void showreactants();

    StoichTable table;
    int currentSet = 1;
    int currentReaction = 1;
    int addedGrams = 0;
    int fixedGrams = 20;

    Label* Label13;
    OptionButton* Option[6];   // 1..5; 0 unused
    PictureBox* Picture1;
    PictureBox* plot;
    Label* Label6;
    Label* Label17;
    Label* Label16;
    Label* Label14;
    Label* Label15;
    Label* Label12;
    BarChart* Graph1;
    QGroupBox* Frame2;
    OptionButton* dot;
    OptionButton* bar;
    CommandButton* r1add;
    CommandButton* Command1;
    QFrame* panel;  // white, behind the reaction buttons and their equations
    QFrame* Shape2;
    Label* Label1;
    Label* Label10;
    Label* Label5;
    QGroupBox* Frame1;
    OptionButton* Option6;
    OptionButton* Option7;
    OptionButton* Option8;
    Label* Label7;
    Label* Label3;
    Label* Label4;
    QFrame* Shape1;
    Label* Label2;
    Label* Label8;
    Label* Label11;
    Label* Label9;
    shell::ToolsMenu tools;
    QMenu* rset;
    QAction* precip;
    QAction* combust;
    QAction* redox;
    QAction* ab;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showSetPicture(const QString& name);
    void scalePlot();
    // Empties the dot chart, its ticks drawn again at every number of its axes.
    void clearPlot();
    // The dot chart anew: its ticks, and the dots since it was emptied, a line through them
    // with their marks spaced along it.
    void drawDots();
    std::vector<QPointF> m_dots;
    bool m_mousePressedAdd = false;  // the next left click of r1add comes from the mouse
};

} // namespace zv::reactions
