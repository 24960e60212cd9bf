#pragma once
// The four determination windows: the student burns a portion of the unknown, reads
// what was measured (absorber weights, N2 volume, or a titration) and types the mass
// percent of each element, which is judged correct, close or wrong.
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/openedwindow.h"
#include "platform/kit.h"
#include "analysis/model/labmodel.h"
#include <QLineEdit>

namespace zv::analysis {

// The seven controls of one element's answer, all created hidden.
struct ElementColumn {
    Element element = C;
    Label* enter = nullptr;         // prompt
    QLineEdit* percent = nullptr;   // answer box
    CommandButton* submit = nullptr;
    Label* comment = nullptr;       // verdict
    Label* addComment = nullptr;    // explanation
    CommandButton* tryagain = nullptr;
    CommandButton* calc = nullptr;

    void open();      // after the combustion: prompt, box and submit show
    // Judges the answer; `calcAllowed` false keeps the calculation button hidden
    // (before the titration). False when the text was refused and nothing changed.
    bool judgeAnswer(bool calcAllowed);
    void tryAgain();
};

struct ColumnPlace {
    double left, prompt, box, tryagain, submit, calc;
    double commentLeft, commentTop, commentWidth, addLeft, addTop, addWidth;
};
ElementColumn buildColumn(QWidget* parent, Element e, const ColumnPlace& p);

class CandHcombustion : public shell::OpenedWindow<CandHcombustion> {
    Q_OBJECT
public:
    static constexpr const char* kName = "CandHcombustion";
    CandHcombustion();
    void Form_Load() override;
    void simulate_Click();
    void Csubmit_Click() { Ccol.judgeAnswer(true); }
    void Hsubmit_Click() { Hcol.judgeAnswer(true); }
    void Ctryagain_Click() { Ccol.tryAgain(); }
    void Htryagain_Click() { Hcol.tryAgain(); }
    void Ccalc_Click();
    void Hcalc_Click();

    CommandButton* simulate;
    Label* sampleamount;
    Label* Label1;
    Label* Hbeforenum;
    Label* Cbeforenum;
    Label* Haftertxt;
    Label* Caftertxt;
    Label* Hafternum;
    Label* Cafternum;
    ElementColumn Hcol, Ccol;
};

class Ncombustion : public shell::OpenedWindow<Ncombustion> {
    Q_OBJECT
public:
    static constexpr const char* kName = "Ncombustion";
    Ncombustion();
    void Form_Load() override;
    void simulate_Click();
    void Nsubmit_Click() { Ncol.judgeAnswer(true); }
    void Ntryagain_Click() { Ncol.tryAgain(); }
    void Ncalc_Click();

    CommandButton* simulate;
    Label* sampleamount;
    Label* Label1;
    Label* gasvolume;
    ElementColumn Ncol;
};

class Scombustion : public shell::OpenedWindow<Scombustion> {
    Q_OBJECT
public:
    static constexpr const char* kName = "Scombustion";
    Scombustion();
    void Form_Load() override;
    void simulate_Click();
    void Ssubmit_Click() { Scol.judgeAnswer(titrationDone); }
    void Stryagain_Click() { Scol.tryAgain(); }
    void Scalc_Click();
    void titration_Click();

    CommandButton* simulate;
    Label* sampleamount;
    Label* Label1;
    CommandButton* titration;
    ElementColumn Scol;
    bool titrationDone = false;
};

class ClandIcombustion : public shell::OpenedWindow<ClandIcombustion> {
    Q_OBJECT
public:
    static constexpr const char* kName = "ClandIcombustion";
    ClandIcombustion();
    void Form_Load() override;
    void simulate_Click();
    void Clsubmit_Click() { Clcol.judgeAnswer(titrationDone); }
    void Isubmit_Click() { Icol.judgeAnswer(titrationDone); }
    void Cltryagain_Click() { Clcol.tryAgain(); }
    void Itryagain_Click() { Icol.tryAgain(); }
    void Clcalc_Click();
    void Icalc_Click();
    void titration_Click();

    CommandButton* simulate;
    Label* sampleamount;
    Label* Label1;
    CommandButton* titration;
    ElementColumn Clcol, Icol;
    bool titrationDone = false;
};

// Shows the calculation window of `e` with the caption and flag its button sets; nullptr
// when it could not be created. Its opener opens it through shell/shared.h: the hub waits
// for it, a determination stands beside it.
Form* showCalculation(Element e);

} // namespace zv::analysis
