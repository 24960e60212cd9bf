#pragma once
// Electrochemical cells: two half-cells of seven electrodes, each ion's concentration on
// a scroll bar, the cell voltage from the Nernst equation on the meter, and arrows for
// the electrons in the wire and the anions in the salt bridge.
#include "platform/controls.h"
#include "reactions/ecell/model/ecellmodel.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "shell/topicwindow.h"
#include <QGroupBox>
#include <QLabel>
#include <array>

namespace zv::reactions {

class ecell : public shell::TopicWindow<ecell> {
    Q_OBJECT
public:
    static constexpr const char* kName = "ecell";
    ecell();
    void Form_Load() override;

    void elecclick();
    void HScroll1_Change();
    void HScroll2_Change();
    void cmdExit_Click() { unload(); }

    // The electrode fields: standard potentials (V) and electrons of both sides, the cell
    // voltage (volts, or millivolts once shown so; only its sign is read after that) and
    // the right concentration (mol/L).
    double leftPotential = 0;
    double rightPotential = 0;
    int16_t leftElectrons = 0;
    int16_t rightElectrons = 0;
    float cellVoltage = 0;
    float rightConcentration = 0;

    QGroupBox* Frame1;
    // Option buttons in electrode-table order: silver, aluminium, cadmium, copper,
    // hydrogen, tin, zinc (aag, aal, acd, acu, ah2, asn, azn and the c… on the right).
    std::array<OptionButton*, ecellmodel::kElectrodes> leftOptions{};
    std::array<OptionButton*, ecellmodel::kElectrodes> rightOptions{};
    QLabel* Image2;
    QGroupBox* Frame2;
    QLabel* Image3;
    Label* anode;
    Label* cathode;
    PictureBox* Picture1;
    PictureBox* topleftarrow;
    PictureBox* toprightarrow;
    PictureBox* ionarrow;
    PictureBox* leftarrow;
    PictureBox* rightarrow;
    ScrollBar* HScroll1;
    ScrollBar* HScroll2;
    Label* Label2;
    Label* Label3;
    Label* Label7;
    Label* volts;
    PictureBox* asol2;
    QLabel* negion;
    QLabel* posion;
    PictureBox* csol2;
    QLabel* rxn;
    QLabel* fliprxn;
    shell::ToolsMenu tools;

private:
    void calcvolts();
    void drawNeedle(float volts);
    // The row of the electrode a side's option buttons select (zinc when none is).
    int selectedRow(const std::array<OptionButton*, ecellmodel::kElectrodes>& options) const;
    // Screen fitting of the picture holders: they keep the pixel size of their pictures.
    void fitHolders();
};

} // namespace zv::reactions
