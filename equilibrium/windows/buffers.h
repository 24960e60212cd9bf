#pragma once
// The two buffer windows: the pH meter of a buffer of one of four acid/base pairs, and
// the game of making a buffer of a target pH.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "shell/topicwindow.h"
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <array>

class QAction;

namespace zv::kit { class LineShape; }

namespace zv::equilibrium {

class buffer : public shell::TopicWindow<buffer> {
    Q_OBJECT
public:
    static constexpr const char* kName = "buffer";
    buffer();
    void Form_Load() override;
    void showBufferPH();
    void AcidConc_Change();
    void BaseConc_Change();
    void pair_Click(int k);  // hno2, CH3CO2H, h2po4, nh4

    ScrollBar* AcidConc;
    ScrollBar* BaseConc;
    Label* Label3;
    Label* Label4;
    std::array<QLabel*, 4> Image3{};  // acid formulas
    std::array<QLabel*, 4> Image4{};  // base formulas
    std::array<QLabel*, 4> Image1{};  // Ka texts
    QLabel* Image2;                   // "pKa"
    Label* Label6;
    Label* phmeter;
    Label* Label7;
    std::array<PictureBox*, 4> Picture{};  // pair names
    std::array<QAction*, 4> pairItems{};
    shell::ToolsMenu tools;

    float Ka = 4.5e-4f;
    float acidConc = 0.1f;  // mol/L
    float baseConc = 0.1f;
};

class bufsol : public shell::TopicWindow<bufsol> {
    Q_OBJECT
public:
    static constexpr const char* kName = "bufsol";
    bufsol();
    void Form_Load() override;
    void getph_Click();
    void calcph_Click();
    void find_Change();
    void acidg_Change();
    void baseg_Change();
    void pair_Click(int k);  // c6, ch3, h2po4, h2po42

    CommandButton* getph;
    CommandButton* calcph;
    QGroupBox* Frame1;
    PictureBox* Picture1;
    std::array<OptionButton*, 4> pairs{};
    Label* Label1;
    Label* Label2;
    ScrollBar* acidg;
    ScrollBar* baseg;
    Label* acid;
    Label* base;
    Label* Label6;
    Label* Label10;
    kit::LineShape* Line1;
    kit::LineShape* Line2;
    kit::LineShape* Line3;
    Label* Label3;
    Label* Label4;
    Label* Label8;
    Label* Label7;
    PictureBox* answph;
    Label* Label5;
    PictureBox* findph;
    Label* fph;
    QFrame* Shape1;
    Label* correct;
    ScrollBar* find;
    shell::ToolsMenu tools;

    double Ka = 0;      // none until a pair is chosen
    double Ka2 = 0;     // the pair's second constant (phthalic acid's), 0 for the others
    double pH = 0;
    double shown = 0;   // the pH cut to one decimal
};

} // namespace zv::equilibrium
