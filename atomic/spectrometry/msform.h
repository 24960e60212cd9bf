#pragma once
// Mass spectrometry: the student composes a small molecule from up to four element
// counts and sees the isotope pattern of its molecular ion as bars over mass numbers.
#include "platform/controls.h"
#include "platform/form.h"
#include "atomic/spectrometry/model/isotopepattern.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <array>

class QAction;
class QMenu;

namespace zv::atomic {

class msform : public shell::TopicWindow<msform> {
    Q_OBJECT
public:
    static constexpr const char* kName = "msform";
    msform();
    void Form_Load() override;

    void hc_Click();
    void chno_Click();
    void bh_Click();
    void chs_Click();
    void Fl_Click();
    void Cl_Click();
    void Br_Click();
    void Iodine_Click();
    void n_Change(int k);  // n1_Change to n4_Change
    void calc_Click();
    void Command1_Click();
    void gettopes_Click();
    void cmdExit_Click() { unload(); }

    // The checked molecule type (the first checked item in menu order); false when none.
    bool currentType(MoleculeType& type) const;

    IsotopePattern model;

    std::array<ScrollBar*, 5> n{};   // n[1] to n[4]
    std::array<Label*, 5> l{};
    std::array<Label*, 5> nl{};
    std::array<Label*, 5> el{};
    std::array<Label*, 5> en{};
    CommandButton* calc;
    CommandButton* gettopes;
    CommandButton* Command1;
    PictureBox* spec;
    PictureBox* speclab;
    QLabel* Label2;
    std::array<QLabel*, 5> axisLetters{};  // Label3 to Label7

    QMenu* moltype;
    QMenu* chx;
    QAction* hc;
    QAction* chno;
    QAction* bh;
    QAction* chs;
    QAction* Fl;
    QAction* Cl;
    QAction* Br;
    QAction* Iodine;
    shell::ToolsMenu tools;

    // The formula labels' positions in twips, as the layout chain placed them.
    std::array<double, 5> elLeft{}, enLeft{}, enWidth{};

private:
    // How a molecule type sets up the bars: the first bar's caption, the values it sets
    // on the first two bars (0 keeps a value), the third bar's caption and largest count
    // (no caption: unused), and whether the fourth bar (oxygen) is used.
    struct TypeLayout {
        QString first;
        int n1 = 0, n2 = 0;
        QString third;
        int thirdTop = 0;
        bool fourth = false;
    };
    void selectType(QAction* item, const TypeLayout& t);
    void uncheckMoleculeTypes();
    void clearSpectrum();
    void showElementLabels();
    void drawSpectrum();
    // Shows or hides a count bar with its caption and count labels, and its formula labels.
    void useBar(int k, bool used);
    double labelWidthTwips(QLabel* lb) const;
};

} // namespace zv::atomic
