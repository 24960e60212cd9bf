#pragma once
// Hess's law puzzle: the student sums stored reactions, forward or reversed, until the
// running enthalpy meets the chosen target reaction's.
#include "platform/controls.h"
#include "platform/form.h"
#include "thermo/model/hessmodel.h"
#include "platform/kit.h"
#include "platform/picturebox.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QListWidget>

namespace zv::thermo {

class hess : public shell::TopicWindow<hess> {
    Q_OBJECT
public:
    static constexpr const char* kName = "hess";
    hess();
    void Form_Load() override;

    // A target of the Reaction menu (index into hessTargets).
    void chooseTarget(int t);
    void comb_propane_Click() { chooseTarget(1); }
    void addfor_Click() { addSelected(reactions, true); }
    void addrev_Click() { addSelected(reverse, false); }
    void del_Click();
    void dHout_Click();
    void result_Click();

    HessData data;
    HessSum sum;

    Label* Label6;
    Label* reactionText;
    Label* Label4;
    CommandButton* del;
    QListWidget* summary;
    Label* Label1;
    Label* dHout;
    Label* hlabel;
    Label* Label5;
    PictureBox* result;
    Label* Label3;
    CommandButton* addfor;
    Label* Label2;
    CommandButton* addrev;
    QListWidget* reactions;
    QListWidget* reverse;
    shell::ToolsMenu tools;
    QMenu* reaction;

private:
    void resetSum();
    void addSelected(QListWidget* list, bool forward);
};

} // namespace zv::thermo
