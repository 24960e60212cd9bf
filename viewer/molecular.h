#pragma once
// The second bonding menu: the molecule viewer (its label and area 0, and the button
// "Command1") and the same six bonding windows as the bonding menu.
#include "shell/menus.h"

namespace zv::viewer {

class molecular : public zv::shell::MenuT<molecular> {
    Q_OBJECT
public:
    static constexpr const char* kName = "molecular";
    molecular();
    void Form_Load() override;
    void rottest_Click();
    // The label lies over area 0 and answers as it does.
    void Label1_Click() { menuselect_Click(0); }

    zv::Label* Label1;
    zv::CommandButton* rottest;
};

} // namespace zv::viewer
