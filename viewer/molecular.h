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
    // Areas 0 to 6 disable the menu while their window is open; it is usable again as
    // soon as that window closes, so that it never stands on screen unusable.
    void menuselect_Click(int Index) override;
    void rottest_Click();
    // The label lies over area 0 and answers as it does.
    void Label1_Click() { menuselect_Click(0); }

    zv::Label* Label1;
    zv::CommandButton* rottest;
};

} // namespace zv::viewer
