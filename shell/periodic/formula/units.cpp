#include "shell/periodic/formula/units.h"
#include "shell/periodic/formula/model/concentration.h"
#include "shell/instructions.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include <QAction>

namespace zv::periodic {

units::units() {
    setWindowTitle(QStringLiteral("Units of Concentration"));
    setClientSizeTwips(8610, 3255);
    const QFont small = kit::face(QStringLiteral("MS Sans Serif"), 8);
    QWidget* c = client();
    c->setFont(small);

    kit::label(c, {}, QStringLiteral("Grams of Solute:"), 120, 120, 2280, 285, small);
    kit::label(c, {}, QStringLiteral("Molar Mass of Solute:"), 120, 600, 2280, 285, small);
    kit::label(c, {}, QStringLiteral("Liters of Solution:"), 120, 1080, 2280, 285, small);
    kit::label(c, {}, QStringLiteral("Density of Solution:"), 120, 1560, 2280, 285, small);
    // The boxes are wider than the designed 495 twips, so that a value such as 58.44 shows whole.
    grams = kit::textBox(c, QStringLiteral("grams"), {}, 2520, 120, 570, 285, small);
    mw = kit::textBox(c, QStringLiteral("mw"), {}, 2520, 600, 570, 285, small);
    liters = kit::textBox(c, QStringLiteral("liters"), {}, 2520, 1080, 570, 285, small);
    den = kit::textBox(c, QStringLiteral("den"), {}, 2520, 1560, 570, 285, small);
    kit::label(c, {}, QStringLiteral("g"), 3120, 120, 900, 285, small);
    kit::label(c, {}, QStringLiteral("g/mol"), 3120, 600, 900, 285, small);
    kit::label(c, {}, QStringLiteral("L"), 3120, 1080, 900, 285, small);
    kit::label(c, {}, QStringLiteral("g/mL"), 3120, 1560, 900, 285, small);

    kit::label(c, {}, QStringLiteral("Concentration of Solute:"), 4200, 120, 3000, 285, small);
    kit::label(c, {}, QStringLiteral("Molarity"), 4440, 600, 2040, 255, small);
    kit::label(c, {}, QStringLiteral("Molality"), 4440, 1080, 2040, 255, small);
    kit::label(c, {}, QStringLiteral("Mole Fraction"), 4440, 1560, 2040, 255, small);
    kit::label(c, {}, QStringLiteral("Weight Percent"), 4440, 2040, 2040, 255, small);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    molarity = kit::label(c, QStringLiteral("molarity"), {}, 6600, 600, 855, 255, small, right);
    molality = kit::label(c, QStringLiteral("molality"), {}, 6600, 1080, 855, 255, small, right);
    fraction = kit::label(c, QStringLiteral("fraction"), {}, 6600, 1560, 855, 255, small, right);
    weight = kit::label(c, QStringLiteral("weight"), {}, 6600, 2040, 855, 255, small, right);
    kit::label(c, {}, QStringLiteral("M"), 7560, 600, 960, 255, small);
    kit::label(c, {}, QStringLiteral("mol/kg"), 7560, 1080, 960, 255, small);
    kit::label(c, {}, QStringLiteral("%"), 7560, 2040, 960, 255, small);

    calc = kit::button(c, QStringLiteral("calc"), QStringLiteral("Calculate"), 720, 2160, 2055, 495, small);
    kit::label(c, {}, QStringLiteral("Solvent is assumed to be water."), 3720, 2880, 4200, 255, small);

    for (QLineEdit* box : {grams, mw, liters, den}) box->setTextMargins(0, 0, 0, 0);
    setTabOrder(grams, mw);
    setTabOrder(mw, liters);
    setTabOrder(liters, den);
    for (Label* result : {molarity, molality, fraction, weight}) {
        result->setTextFormat(Qt::PlainText);
        result->setFrameShape(QFrame::Panel);
        result->setFrameShadow(QFrame::Sunken);
    }

    toolsMenu = addTools(QStringLiteral("ZVinst\\units.txt"), QStringLiteral("Units of Concentration"));
    for (QAction* a : {toolsMenu.instruct, toolsMenu.periodictable, toolsMenu.molecularweight})
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    connect(toolsMenu.instruct, &QAction::triggered, this, [this] { instruct_Click(); });
    connect(toolsMenu.periodictable, &QAction::triggered, this, [this] { periodictable_Click(); });
    connect(toolsMenu.molecularweight, &QAction::triggered, this, [this] { molecularweight_Click(); });

    connect(calc, &QPushButton::clicked, this, [this] { calc_Click(); });
}

void units::calc_Click() {
    SolutionMakeUp in;
    in.grams = leadingNumber(grams->text());
    in.molarMass = leadingNumber(mw->text());
    in.liters = leadingNumber(liters->text());
    in.density = leadingNumber(den->text());
    const Concentrations c = computeConcentrations(in);
    if (c.molarity) molarity->setCaption(concentrationText(*c.molarity));
    if (c.molality) molality->setCaption(concentrationText(*c.molality));
    if (c.moleFraction) fraction->setCaption(concentrationText(*c.moleFraction));
    if (c.weightPercent) weight->setCaption(weightPercentText(*c.weightPercent));
    if (!c.message.isEmpty()) showMessage(c.message, MessageButtons::Ok);
}

void units::instruct_Click() {
    shell::showInstructions(QStringLiteral("ZVinst\\units.txt"), QStringLiteral("Units of Concentration"));
}

// The units window is not lent by the tools menu; it lends the tools itself, and their
// close brings it back.
void units::periodictable_Click() { shell::lendTool(this, QStringLiteral("periodic")); }
void units::molecularweight_Click() { shell::lendTool(this, QStringLiteral("molweight")); }

} // namespace zv::periodic

#include "moc_units.cpp"
