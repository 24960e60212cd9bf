#pragma once
// The gas-laws simulation and its initial-values dialog. The student varies one of
// pressure, mass and temperature with the main window's bar; the dialog holds the
// other two. Both windows' bars set each other in code, so their handlers nest.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/movie.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace zv::matter {

class gasLaw2;

class gaslaw : public shell::TopicWindow<gaslaw> {
    Q_OBJECT
public:
    static constexpr const char* kName = "gaslaw";
    gaslaw();
    void Form_Load() override;

    void Nitrogen_Click();
    void oxygen_Click();
    void argon_Click();
    void cardio_Click();
    void sf6_Click();
    void var_Click(int Index);
    void VScroll1_Change();
    void VScroll2_Change();
    void VScroll3_Change();
    void VScroll1_LostFocus();
    void VScroll2_LostFocus();
    void VScroll3_LostFocus();
    void cmdExit_Click();
    void computeVolume();

    double molarMass = 28;  // g/mol of the chosen gas
    float volume = 0;       // litres, computed last

    QFrame* gasBox;
    OptionButton* nitrogen;
    OptionButton* oxygen;
    OptionButton* argon;
    OptionButton* cardio;
    OptionButton* sf6;
    QLabel* Image1;  // CO2, beside its option
    // Every other gas's formula beside its option too (N2, O2, Ar, Xe, top to bottom), so
    // that a formula reads as its option's own and never as the gas chosen.
    std::array<QLabel*, 4> formulas{};

    ScrollBar* VScroll1;  // pressure, steps of 100 mmHg
    ScrollBar* VScroll2;  // mass, mg
    ScrollBar* VScroll3;  // temperature, °C
    Label* Label4;
    Label* Label5;
    Label* Label6;
    Label* pressurelab;
    Label* grams;
    Label* temp;

    QGroupBox* Frame1;
    std::array<OptionButton*, 3> var{};

    PictureBox* Picture1;  // the graph
    Label* Label2;
    Label* Label3;
    Label* Label7;
    Label* Label8;
    Label* label9;
    Label* Label10;
    Label* Label11;
    Label* vollab;
    std::array<MarkSample*, 3> pointMark{};  // the legend of each quantity's points

    PictureBox* Picture2;  // piston clip
    PictureBox* Picture3;  // pressure gauge clip
    MovieControl* MMControl1;
    MovieControl* MMControl2;

    shell::ToolsMenu tools;

private:
    void chooseGas(double mass);
    void setUpMovie(MovieControl* mc, PictureBox* box, const QString& clip, bool resetDevice);
    void seek(MovieControl* mc, int frame);
    // One change handler with three sets of constants (which bar, what it plots).
    void barChanged(int which);
    // The graph's title, axis title and end numbers for the varied quantity, and the
    // sample of its points' mark before the title.
    void showGraphLabels(int which);
    // The graph's scale for the varied quantity (0 pressure, 1 mass, 2 temperature) and
    // the numbers at its ends.
    void scalePlot(int which);  // and the end numbers and ticks where it draws their values
    void clearGraph();
    void drawTicks();
    double m_xHigh = 250;  // the x axis' high end
    gasLaw2* dialog();
};

class gasLaw2 : public FormT<gasLaw2> {
    Q_OBJECT
public:
    static constexpr const char* kName = "gasLaw2";
    gasLaw2();
    void Form_Load() override;

    void PScroll2_Change();
    void MScroll2_Change();
    void TScroll2_Change();
    void Command1_Click();

    Label* Label1;
    ScrollBar* PScroll2;
    ScrollBar* MScroll2;
    ScrollBar* TScroll2;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* pressure2;
    Label* mass2;
    Label* temp2;
    CommandButton* Command1;

protected:
    // Placed again once shown: showing may widen the window to fit its captions.
    void showEvent(QShowEvent* e) override;

private:
    gaslaw* mainWindow();
    void placeBesideMainWindow();
};

} // namespace zv::matter
