#pragma once
// Quantum numbers: the thirty orbital boxes of the shells 1 to 4; a click on a box shows
// a small panel with its n, l and m.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "atomic/orbitals/model/qnumbersmodel.h"
#include "shell/topicwindow.h"
#include <array>

namespace zv::atomic {

class qnumbers : public zv::shell::TopicWindow<qnumbers> {
    Q_OBJECT
public:
    static constexpr const char* kName = "qnumbers";
    qnumbers();
    void Form_Load() override;
    void orbit_Click(int16_t Index);
    void cmdExit_Click();
    void placePanel(int Index);

    std::array<zv::PictureBox*, 31> orbit{};  // 1..30
    QFrame* nlabel = nullptr;
    zv::Label *nlabel2 = nullptr, *nlabel3 = nullptr, *nlabel4 = nullptr;
    QLabel* Image1 = nullptr;
    zv::shell::ToolsMenu tools;
    qnum::Table table;
};

} // namespace zv::atomic
