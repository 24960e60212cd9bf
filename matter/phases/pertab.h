#pragma once
// Phases of the elements: a periodic table coloured by phase at 1..6000 K.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QPalette>
#include <array>
#include <map>
#include <vector>

namespace zv::matter {

class pertab : public shell::TopicWindow<pertab> {
    Q_OBJECT
public:
    static constexpr const char* kName = "pertab";
    static constexpr shell::WayBackSettings kWayBack{.showsMenu = shell::ShowsMenu::Always};
    pertab();
    void Form_Load() override;

    void HScroll1_Change();
    void HScroll1_Scroll();
    void cmdExit_Click() { unload(); }

    std::vector<float> meltingPoints;   // index = atomic number, 0..106
    std::vector<float> boilingPoints;

    std::array<Label*, 104> atom{};     // 1..103
    ScrollBar* HScroll1;
    Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    shell::ToolsMenu tools;

    int cellColour(int z) const { return m_colour[z]; }  // palette colour now shown

private:
    void colourByPhase();
    std::array<int, 104> m_colour{};
    std::map<int, QPalette> m_cellPalette;   // by palette colour: a cell's ground and ink
};

} // namespace zv::matter
