#pragma once
// The iron(III)-thiocyanate equilibrium Fe3+ + SCN- <=> Fe(SCN)2+ with K = 1200: the
// set-up window with the two starting concentrations, and the approach window that
// solves and draws the mixture (the general approach run on a fixed reaction).
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "shell/openedwindow.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QLabel>
#include <array>

namespace zv::equilibrium {

class fescn1 : public shell::TopicWindow<fescn1> {
    Q_OBJECT
public:
    static constexpr const char* kName = "fescn1";
    fescn1();
    void Form_Load() override;
    void setupFeSCN();
    void cas_Change();
    void cbs_Change();
    void react_Click();
    void cmdExit_Click();

    Label* Label3;
    Label* Label4;
    Label* Label6;
    Label* Label1;
    Label* Label2;
    ScrollBar* cas;
    ScrollBar* cbs;
    Label* cal;
    Label* cbl;
    CommandButton* react;
    std::array<Label*, 3> coefs{};  // na, nb, nc (hidden)
    shell::ToolsMenu tools;
};

// Stands over the set-up window, which opened it to wait for it, disabled
// (shell::openAndWait); the set-up window is usable again when it leaves. It opens only
// from that window, whose concentrations it reads as it opens.
class fescn2 : public shell::OpenedWindow<fescn2> {
    Q_OBJECT
public:
    static constexpr const char* kName = "fescn2";
    static constexpr float kFeSCN = 1200;  // K of Fe3+ + SCN- <=> Fe(SCN)2+

    fescn2();
    void Form_Load() override;
    void exit_Click();

    PictureBox* plot;
    QLabel* eiimage;
    CommandButton* exit;
    Label* initial;
    Label* final;
    Label* Label2;
    std::array<Label*, 4> startLabels{};
    std::array<Label*, 4> endLabels{};

    std::array<double, 2> start{};        // starting [Fe3+], [SCN-]
    std::array<double, 4> equilibrium{};

protected:
    void closeRequested() override { exit_Click(); }
};

} // namespace zv::equilibrium
