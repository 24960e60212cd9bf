#pragma once
// The general equilibrium windows: the set-up window, where the student picks one of
// four reactions, sets the starting concentrations and types K, and the approach
// window that solves the mixture and draws its approach to equilibrium. The two pass
// data only through the set-up window's labels and K box.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "shell/openedwindow.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QLabel>
#include <QLineEdit>
#include <array>

class QAction;

namespace zv::equilibrium {

class equi1 : public shell::TopicWindow<equi1> {
    Q_OBJECT
public:
    static constexpr const char* kName = "equi1";
    equi1();
    void Form_Load() override;

    void rxn_Click(int k);  // reaction k = 1..4
    void columnChanged(int col);
    void react_Click();
    void cmdExit_Click();

    std::array<PictureBox*, 4> Picture{};  // Picture1..Picture4
    Label* Label6;
    std::array<Label*, 4> names{};          // Label1..Label4
    std::array<ScrollBar*, 4> bars{};       // cas, cbs, ccs, cds
    std::array<Label*, 4> values{};         // cal, cbl, ccl, cdl
    std::array<Label*, 4> coefs{};          // na, nb, nc, nd (hidden)
    Label* Label7;
    QLineEdit* eqconst;
    CommandButton* react;
    std::array<QAction*, 4> rxn{};
    shell::ToolsMenu tools;

    std::array<float, 4> conc{};            // starting concentrations, mol/L
    std::array<bool, 4> flags{};            // which equation picture is the chosen one
};

// Stands beside the set-up window, which opened it and stays usable (shell::openBeside),
// and closes with it. It opens only from that window, whose values it reads as it opens.
class equi2 : public shell::OpenedWindow<equi2> {
    Q_OBJECT
public:
    static constexpr const char* kName = "equi2";
    equi2();
    void Form_Load() override;
    void exit_Click();
    void plotApproach();

    std::array<PictureBox*, 4> Picture{};
    Label* initial;
    Label* final;
    PictureBox* plot;
    QLabel* eiimage;
    std::array<Label*, 4> startLabels{};  // lai, lbi, lci, ldi
    std::array<Label*, 4> endLabels{};    // laf, lbf, lcf, ldf
    Label* Label2;
    CommandButton* exit;

    // The run, as read from the set-up window: coefficients, the starting captions
    // (kept as text, written back by "return"), the solved mixture and K.
    double a = 1, b = 0, c = 1;
    int d = 0;
    std::array<QString, 3> startText;  // [A], [B], [C] as read
    float startD = 0;
    std::array<double, 4> equilibrium{};
    float K = 0;

protected:
    void closeRequested() override { exit_Click(); }
};

} // namespace zv::equilibrium
