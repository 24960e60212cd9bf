#pragma once
// Conformational analysis: turn one bond of ethane, butane or cyclohexane in steps of
// 60 degrees and see each conformation, its name and the molecule's energy curve.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "organic/model/organicmodel.h"
#include "platform/picturebox.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "organic/organicpictures.h"
#include <QRectF>
#include <array>
#include <vector>

namespace zv::organic {

class conanal : public shell::TopicWindow<conanal> {
    Q_OBJECT
public:
    static constexpr const char* kName = "conanal";
    static constexpr shell::WayBackSettings kWayBack{.showsMenu = shell::ShowsMenu::OnExit,
                                                     .keepsInstructions = shell::KeepInstructions::OnClose,
                                                     .closesTool = "molweight"};
    conanal();
    void Form_Unload(bool& cancel) override;
    void molecule_Click(int i);
    void Command1_Click();
    // Forgets the names' rooms found so far (kept for every window, see nameRooms), as at
    // the program's start: the next drawing of each molecule is the first.
    static void forgetNameRooms();

    double torsionAngle = 0;  // degrees

    QGroupBox* Frame1;
    std::array<OptionButton*, 3> molecule{};
    CommandButton* Command1;
    Label *Label1, *con, *Label3, *angle, *Label2;
    PictureBox* conpict;
    // The molecule's potential-energy diagram: its curve, its conformations marked and
    // named, its energies beside it and its angles under it, each at its value.
    PictureBox* poten;
    Label *energyTitle, *angleTitle;
    std::array<Label*, 11> energyNumbers{};  // 0, 5, ... kJ/mol: as many as the tallest axis needs
    std::array<Label*, 7> angleNumbers{};    // 0, 60, ... 360 degrees
    shell::ToolsMenu tools;

private:
    void drawDiagram(conformation::Molecule m);
    const std::vector<QRectF>& nameRooms(conformation::Molecule m, const conformation::EnergyDiagram& d);
    PictureCache pictures;  // each conformation picture decoded once
};

} // namespace zv::organic
