/*
 * Builds and runs the electrochemical-cell window. The constructor places every control in twips
 * and wires the 14 electrode option buttons and the two scroll bars. Form_Load sizes the picture
 * holders, loads the fixed pictures and starts both sides as silver at a scroll value of 100.
 * After that, each click or scroll change goes through elecclick, which looks up the selected
 * electrode on each side in kElectrodeTable, stores its potential and electron count in the shared
 * fields, updates captions and pictures and calls calcvolts. calcvolts turns those fields and both
 * scroll values into the voltage text, the needle and the arrow pictures, and leaves cellVoltage
 * for the reaction pictures chosen afterwards.
 */
#include "reactions/ecell/ecell.h"
#include "core/fieldfile.h"
#include "platform/images.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include "reactions/ecell/model/voltmeter.h"
#include <QAction>
#include <QMenu>

namespace zv::reactions {

using namespace kit;
using namespace ecellmodel;

namespace {

// Used for the client area and both electrode frames.
const QColor kWhite(255, 255, 255);

// Image holders take the size of their picture; a blank one keeps its place and size.
void showIn(QLabel* holder, const QString& name) { loadOrBlank(holder, name); }

// Picture boxes show their picture from the top left corner, unscaled.
void showIn(PictureBox* holder, const QString& name) { holder->setPicture(pictureOrBlank(name)); }

// Table names are Latin-1 C strings and become QStrings here.
QString fileName(const char* name) { return QString::fromLatin1(name); }

} // namespace

ecell::ecell() {
    setWindowTitle(QStringLiteral("Electrochemical Cells"));
    setClientSizeTwips(9405, 5580);
    QWidget* c = client();
    setBackground(c, kWhite);

    Frame1 = frame(c, QStringLiteral("Frame1"), QStringLiteral("Left Electrode"), 120, 360, 1575, 4455);
    setBackground(Frame1, kWhite);
    // From top to bottom: silver, tin, cadmium, zinc, copper, hydrogen, aluminium.
    leftOptions[0] = option(Frame1, QStringLiteral("aag"), QString(), 120, 240, 255, 495);
    // Array index follows the electrode-table order, not the screen order. For example, index 5
    // (tin) is the second button from the top at 840, and index 1 (aluminium) is at the bottom.
    leftOptions[5] = option(Frame1, QStringLiteral("asn"), QString(), 120, 840, 255, 495);
    leftOptions[2] = option(Frame1, QStringLiteral("acd"), QString(), 120, 1440, 255, 495);
    leftOptions[6] = option(Frame1, QStringLiteral("azn"), QString(), 120, 2040, 255, 495);
    leftOptions[3] = option(Frame1, QStringLiteral("acu"), QString(), 120, 2640, 255, 495);
    leftOptions[4] = option(Frame1, QStringLiteral("ah2"), QString(), 120, 3225, 255, 495);
    leftOptions[1] = option(Frame1, QStringLiteral("aal"), QString(), 120, 3825, 255, 495);
    Image2 = image(Frame1, QStringLiteral("Image2"), 375, 270);

    Frame2 = frame(c, QStringLiteral("Frame2"), QStringLiteral("Right Electrode"), 7560, 360, 1695, 4455);
    setBackground(Frame2, kWhite);
    rightOptions[0] = option(Frame2, QStringLiteral("cag"), QString(), 120, 240, 255, 495);
    rightOptions[5] = option(Frame2, QStringLiteral("csn"), QString(), 120, 810, 255, 495);
    rightOptions[2] = option(Frame2, QStringLiteral("ccd"), QString(), 120, 1395, 255, 495);
    rightOptions[6] = option(Frame2, QStringLiteral("czn"), QString(), 120, 2025, 255, 495);
    rightOptions[3] = option(Frame2, QStringLiteral("ccu"), QString(), 120, 2625, 255, 495);
    rightOptions[4] = option(Frame2, QStringLiteral("ch2"), QString(), 120, 3225, 255, 495);
    rightOptions[1] = option(Frame2, QStringLiteral("cal"), QString(), 120, 3810, 255, 495);
    Image3 = image(Frame2, QStringLiteral("Image3"), 360, 285);

    // The electrode labels stand under the cell drawing, which covers them.
    anode = label(c, QStringLiteral("anode"), QString(), 2640, 1080, 300, 195, face(), Qt::AlignCenter);
    cathode = label(c, QStringLiteral("cathode"), QString(), 6165, 1095, 300, 195, face(), Qt::AlignCenter);
    // Auto-size lets each caption's width follow the electrode symbol it shows.
    anode->setAutoSize(true);
    cathode->setAutoSize(true);
    // The three flow arrows are children of Picture1, so they sit on the cell drawing. leftarrow
    // and rightarrow belong to the client area.
    Picture1 = pictureBox(c, QStringLiteral("Picture1"), 2160, 720, 4530, 3600, false);
    topleftarrow = pictureBox(Picture1, QStringLiteral("topleftarrow"), 960, 360, 885, 195, false);
    toprightarrow = pictureBox(Picture1, QStringLiteral("toprightarrow"), 3120, 360, 885, 195, false);
    ionarrow = pictureBox(Picture1, QStringLiteral("ionarrow"), 2040, 1320, 885, 195, false);
    leftarrow = pictureBox(c, QStringLiteral("leftarrow"), 6240, 120, 885, 195, false);
    rightarrow = pictureBox(c, QStringLiteral("rightarrow"), 7320, 120, 885, 195, false);
    // These two stay hidden and serve only as picture sources, which calcvolts copies onto the
    // visible arrows.
    leftarrow->hide();
    rightarrow->hide();

    // The arrows move the value by 10, a click beside the thumb by 1.
    HScroll1 = hbar(c, QStringLiteral("HScroll1"), 1, 100, 10, 1, 100, 2880, 4695, 1575, 255);
    HScroll2 = hbar(c, QStringLiteral("HScroll2"), 1, 100, 10, 1, 100, 4800, 4695, 1575, 255);
    // The placeholder captions are replaced in Form_Load before the window is used.
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("ert"), 3480, 5160, 600, 195);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("dfg"), 5520, 5160, 600, 195);
    Label7 = label(c, QStringLiteral("Label7"), QStringLiteral("Volt Meter"), 3870, 120, 900, 195);
    setTextColor(Label7, QColor(64, 64, 64));
    volts = label(c, QStringLiteral("volts"), QStringLiteral("volts here"), 4920, 120, 900, 195);
    for (Label* l : {Label2, Label3, Label7, volts}) l->setAutoSize(true);

    asol2 = pictureBox(c, QStringLiteral("asol2"), 1800, 4320, 1095, 375, false);
    negion = image(c, QStringLiteral("negion"), 3240, 4320);
    posion = image(c, QStringLiteral("posion"), 5160, 4320);
    csol2 = pictureBox(c, QStringLiteral("csol2"), 6120, 4320, 975, 375, false);
    rxn = image(c, QStringLiteral("rxn"), 120, 4920);
    fliprxn = image(c, QStringLiteral("fliprxn"), 7080, 4920);

    tools = addTools(QStringLiteral("ZVinst\\ecell.txt"), QStringLiteral("Electrochemical Cells"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
    // Every menu separator is given the same object name.
    for (QAction* a : tools.menu->actions())
        if (a->isSeparator()) a->setObjectName(QStringLiteral("sep"));

    // Silver is checked on both sides to match the silver values Form_Load sets.
    leftOptions[0]->setChecked(true);
    rightOptions[0]->setChecked(true);
    // All buttons share one slot, because elecclick rereads both sides on every click.
    for (OptionButton* o : leftOptions) connect(o, &OptionButton::click, this, &ecell::elecclick);
    for (OptionButton* o : rightOptions) connect(o, &OptionButton::click, this, &ecell::elecclick);
    connect(HScroll1, &ScrollBar::change, this, &ecell::HScroll1_Change);
    connect(HScroll2, &ScrollBar::change, this, &ecell::HScroll2_Change);
}

// Each holder gets its design size times the screen factors. For example, Image2 at 975 × 3975
// twips with a factor of 1.25 becomes 1218.75 × 4968.75. The holder's current left and top are
// kept.
void ecell::fitHolders() {
    const double fx = screenFactorX();
    const double fy = screenFactorY();
    // The designed twips of each holder, so that the products are taken from the design
    // and not from a size already rounded to pixels.
    struct Holder { QWidget* w; double width, height; };
    const Holder holders[] = {{Image2, 975, 3975},   {Image3, 1020, 3960}, {negion, 855, 375},
                              {posion, 855, 375},    {rxn, 1815, 375},     {fliprxn, 1815, 375},
                              {asol2, 1095, 375},    {csol2, 975, 375},    {Picture1, 4530, 3600},
                              {ionarrow, 885, 195},  {leftarrow, 885, 195}, {rightarrow, 885, 195},
                              {toprightarrow, 885, 195}, {topleftarrow, 885, 195}};
    for (const Holder& h : holders)
        kit::place(h.w, h.w->parentWidget(), leftTwipsOf(h.w), topTwipsOf(h.w), static_cast<float>(h.width * fx),
                     static_cast<float>(h.height * fy));
}

void ecell::Form_Load() {
    // Holders are sized before any picture goes into them.
    fitHolders();
    // The window's own pictures: the cell, the legends and the two arrow templates.
    Picture1->setPicture(pictureOrBlank(QStringLiteral("ZVpicts\\ecell\\cell.bmp")));
    showIn(Image2, QStringLiteral("ZVpicts\\ecell\\leftlegend.bmp"));
    showIn(Image3, QStringLiteral("ZVpicts\\ecell\\rightlegend.bmp"));
    showIn(leftarrow, QStringLiteral("ZVpicts\\ecell\\leftarrow.bmp"));
    showIn(rightarrow, QStringLiteral("ZVpicts\\ecell\\rightarrow.bmp"));

    // Silver on both sides, as the design selects.
    leftPotential = rightPotential = kElectrodeTable[0].potential;
    leftElectrons = rightElectrons = kElectrodeTable[0].electrons;
    anode->setCaption(QStringLiteral("Ag"));
    showIn(asol2, QStringLiteral("ZVpicts\\") + QStringLiteral("Ag.bmp"));
    cathode->setCaption(QStringLiteral("Ag"));
    showIn(csol2, QStringLiteral("ZVpicts\\") + QStringLiteral("Ag.bmp"));
    showIn(negion, QStringLiteral("ZVpicts\\") + QStringLiteral("Agion.bmp"));
    showIn(rxn, QStringLiteral("ZVpicts\\") + QStringLiteral("Agrxn.bmp"));
    showIn(posion, QStringLiteral("ZVpicts\\") + QStringLiteral("Agion.bmp"));
    showIn(fliprxn, QStringLiteral("ZVpicts\\") + QStringLiteral("Agflip.bmp"));

    HScroll1->setValue(100);
    HScroll2->setValue(100);
    // Both bars start at 100 and use the start label, not the label the change handlers write.
    Label3->setCaption(startConcentrationLabel(HScroll2->value()));
    Label2->setCaption(startConcentrationLabel(HScroll1->value()));
    // calcvolts alone is enough here, because the reaction pictures were set directly above for
    // silver.
    calcvolts();
}

// Copies the checked state of each button in table order and lets electrodeRow pick the row, so
// the result can index kElectrodeTable directly.
int ecell::selectedRow(const std::array<OptionButton*, kElectrodes>& options) const {
    std::array<bool, kElectrodes> selected{};
    for (int i = 0; i < kElectrodes; ++i) selected[static_cast<size_t>(i)] = options[static_cast<size_t>(i)]->value();
    return electrodeRow(selected);
}

void ecell::elecclick() {
    // The busy cursor lasts until elecclick returns.
    BusyCursor busy;
    const Electrode& left = kElectrodeTable[static_cast<size_t>(selectedRow(leftOptions))];
    leftPotential = left.potential;
    leftElectrons = left.electrons;
    anode->setCaption(QString::fromLatin1(left.label));
    showIn(asol2, fileName(left.electrodePicture));
    showIn(negion, fileName(left.ionPicture));

    const Electrode& right = kElectrodeTable[static_cast<size_t>(selectedRow(rightOptions))];
    rightPotential = right.potential;
    rightElectrons = right.electrons;
    cathode->setCaption(QString::fromLatin1(right.label));
    showIn(csol2, fileName(right.electrodePicture));
    showIn(posion, fileName(right.ionPicture));

    // This must run before the reaction pictures, because they are chosen from the cellVoltage it
    // sets.
    calcvolts();

    // The electrodes are read from the option buttons again, as the pictures follow them.
    const Electrode& l = kElectrodeTable[static_cast<size_t>(selectedRow(leftOptions))];
    const Electrode& r = kElectrodeTable[static_cast<size_t>(selectedRow(rightOptions))];
    showIn(rxn, fileName(leftReactionPicture(l, cellVoltage)));
    showIn(fliprxn, fileName(rightReactionPicture(r, cellVoltage)));
}

void ecell::calcvolts() {
    // rightConcentration is stored from the right bar, and the voltage itself takes both raw bar
    // values.
    rightConcentration = concentration(HScroll2->value());
    const float e = ecellmodel::cellVoltage(leftPotential, leftElectrons, rightPotential, rightElectrons,
                                            HScroll1->value(), HScroll2->value());
    // cellVoltage keeps the displayed value, while the needle gets the unrounded voltage.
    const VoltageDisplay shown = voltageDisplay(e);
    cellVoltage = shown.shown;
    volts->setCaption(shown.text);
    drawNeedle(e);

    const Arrows a = arrows(cellVoltage);
    // With no arrows to show, all three are hidden and keep their old pictures until the next
    // shown case.
    if (a == Arrows::Hidden) {
        for (PictureBox* p : {topleftarrow, toprightarrow, ionarrow}) p->hide();
        return;
    }
    // Both wire arrows share one direction, and the salt-bridge arrow takes its own, each copied
    // from the hidden templates.
    const QImage& wire = wireArrowsPointRight(a) ? rightarrow->picture() : leftarrow->picture();
    const QImage& bridge = bridgeArrowPointsRight(a) ? rightarrow->picture() : leftarrow->picture();
    for (PictureBox* p : {topleftarrow, toprightarrow, ionarrow}) p->show();
    toprightarrow->setPicture(wire);
    topleftarrow->setPicture(wire);
    ionarrow->setPicture(bridge);
}

// The meter's needle, over the drawing in its own pixels: it follows the cell's voltage.
void ecell::drawNeedle(float volts) {
    // Scaling to the inner size makes the needle's coordinates plain pixels, and clearing removes
    // the previous needle before the new one is drawn.
    Picture1->setScale(0, 0, Picture1->innerWidth(), Picture1->innerHeight());
    Picture1->clear();
    const voltmeter::Point tip = voltmeter::needleTip(volts);
    // The wider pen is used only for the needle and is put back to 1 afterwards.
    Picture1->penWidth = 2;
    Picture1->line(voltmeter::pivotX, voltmeter::pivotY, tip.x, tip.y, QColor(180, 0, 0));
    Picture1->penWidth = 1;
}

void ecell::HScroll1_Change() {
    // The label is updated first, then elecclick recomputes the voltage, needle, arrows and
    // pictures.
    Label2->setCaption(concentrationLabel(HScroll1->value()));
    elecclick();
}

void ecell::HScroll2_Change() {
    Label3->setCaption(concentrationLabel(HScroll2->value()));
    elecclick();
}

} // namespace zv::reactions

#include "moc_ecell.cpp"
