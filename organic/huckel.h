#pragma once
// Hückel molecular orbitals of a conjugated chain or ring: the student sets n and the
// three parameters, computes, and steps through the orbitals beside a level diagram.
#include "platform/controls.h"
#include "platform/form.h"
#include "organic/model/huckelmodel.h"
#include "platform/kit.h"
#include "platform/picturebox.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QLineEdit>
#include <array>

namespace zv::organic {

class huckel : public shell::TopicWindow<huckel> {
    Q_OBJECT
public:
    static constexpr const char* kName = "huckel";
    static constexpr shell::WayBackSettings kWayBack{.showsMenu = shell::ShowsMenu::Always,
                                                     .closesTool = "molweight"};
    huckel();
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void Cincrease_Click();
    void Cdecrease_Click();
    void Linear_Click() { showFormula(0); }
    void cyclic_Click() { showFormula(0); }
    void recalc_Click();
    void CycleMO_MouseDown(int button);

    // Results of the last calculation; the fixed sizes keep a drawing after n changed
    // (without a new calculation) inside them.
    std::array<int, hmo::kMaxCarbons + 1> triangular{};
    std::array<double, hmo::kPacked + 1> packedMatrix{};
    std::array<double, hmo::kMaxCarbons + 1> eigenvalues{};
    std::array<double, hmo::kPacked + 1> eigenvectors{};
    std::array<int, hmo::kMaxCarbons + 1> degenerate{};
    int currentMO = -1;

    Label *Label1, *Label2, *Label6, *Label3, *Label4, *Label5, *Label7;
    QLineEdit *alpha, *beta, *gamma;
    CommandButton* recalc;
    QGroupBox* Frame1;
    OptionButton *Linear, *cyclic;
    CommandButton* CycleMO;
    Label *Cnum, *Hnum, *topE, *botE;
    // The level diagram's energy axis: the numbers of its two ends at their ticks, and the unit.
    Label* energyUnit = nullptr;
    CommandButton *Cincrease, *Cdecrease;
    PictureBox *orbout, *MOpic;
    shell::ToolsMenu tools;

private:
    int carbons() const;
    // The formula labels after a change of n by `step` (+1, -1 or 0).
    void showFormula(int step);
    void layOutFormula();
    void placeEnergyLimits();
    void drawLevels(const int& highlighted);
};

} // namespace zv::organic
