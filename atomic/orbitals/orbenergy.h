#pragma once
// Orbital energies of hydrogen to argon: nine orbital boxes at heights proportional
// to the energies of the chosen element, with arrows and the energies in kJ/mol.
#include "platform/controls.h"
#include "platform/form.h"
#include "atomic/orbitals/model/orbenergymodel.h"
#include "platform/picturebox.h"
#include "shell/topicwindow.h"
#include <QFrame>
#include <array>

namespace zv::atomic {

class orbenergy : public zv::shell::TopicWindow<orbenergy> {
    Q_OBJECT
public:
    static constexpr const char* kName = "orbenergy";
    orbenergy();
    void Form_Load() override;

    void Label1_Click(int16_t Index);
    void fillboxes(int16_t& Z);
    void cmd_exit_Click();

    std::array<zv::Label*, 19> Label1{};           // 1..18
    std::array<zv::PictureBox*, 10> orbital{};     // 1..9
    zv::Label* directions = nullptr;
    zv::Label* elemlab = nullptr;
    zv::Label* Label3 = nullptr;
    zv::Label *num1s = nullptr, *num2s = nullptr, *num2p = nullptr, *num3s = nullptr, *num3p = nullptr;
    QFrame* SSPanel1 = nullptr;
    zv::Label *lab1s = nullptr, *lab2s = nullptr, *lab2p = nullptr, *lab3s = nullptr, *lab3p = nullptr;
    zv::shell::ToolsMenu tools;

    orbnrg::Table table;
    int shownElement = 0;

    zv::Label* energyLabel(int s) const;
    zv::Label* nameLabel(int s) const;
};

} // namespace zv::atomic
