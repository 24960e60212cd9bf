#pragma once
// The net ionic equation drill: three precipitations broken up into their ions, the
// spectators marked and eliminated, the net ionic equation judged. The drill and its key
// live in NetIonDrill; this window shows its pictures and what the drill says is shown.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "reactions/netionic/model/netionmodel.h"
#include "platform/picturebox.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QGroupBox>
#include <array>

namespace zv::reactions {

class netion : public shell::TopicWindow<netion> {
    Q_OBJECT
public:
    static constexpr const char* kName = "netion";
    netion();
    void Form_Load() override;

    void rxn_Click(int n);  // rxn1_Click … rxn3_Click
    void num_Click(int index);
    void breakUp_Click(int k);  // Break_Click (k = 1), comp2_Click … comp4_Click
    void ion_Click(int index);
    void eliminate_Click();
    void neteq_Click();
    void soltable_Click();

    PictureBox* equation;
    Label* Label4;
    Label* Label1;
    PictureBox* comppro;
    Label* Label2;
    QGroupBox* Frame1;
    std::array<OptionButton*, 6> num{};
    CommandButton* Break;
    CommandButton* comp2;
    CommandButton* comp3;
    CommandButton* comp4;
    std::array<CommandButton*, 4> breakButtons{};  // the four above, by compound
    CommandButton* soltable;
    kit::LineShape* Line1;
    std::array<PictureBox*, NetIonDrill::kIonBoxes> ion{};
    std::array<Label*, NetIonDrill::kPlusSigns> plus{};
    PictureBox* arrow;
    CommandButton* eliminate;
    CommandButton* neteq;
    Label* Label3;
    PictureBox* balnetion;
    shell::ToolsMenu tools;
    QMenu* equ = nullptr;

    NetIonDrill drill;

private:
    // Puts a picture in a box; a missing one is named in a message and the box stays blank.
    void pictureInto(PictureBox* box, const QString& name);
    // Shows, hides and borders every control as the drill says.
    void showDrill();
};

} // namespace zv::reactions
