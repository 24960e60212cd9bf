#include "units.h"
#include "concentration.h"
#include "instructions.h"
#include "msgbox.h"
#include "numtext.h"
#include <QAction>

namespace zv::periodic {

namespace {
Label* makeLabel(Form* f, const QString& caption, double l, double t, double w, double h,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* lab = new Label(caption);
    lab->setTextFormat(Qt::PlainText);
    lab->setAlignment(align);
    f->placeTwips(lab, l, t, w, h);
    return lab;
}
QLineEdit* makeBox(Form* f, const QString& name, double top) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    // Wider than the designed 495 twips, so that a value such as 58.44 shows whole.
    box->setTextMargins(0, 0, 0, 0);
    f->placeTwips(box, 2520, top, 570, 285);
    return box;
}
} // namespace

units::units() : FormT(QStringLiteral("units")) {
    setWindowTitle(QStringLiteral("Units of Concentration"));
    setClientSizeTwips(8610, 3255);
    QFont small(QStringLiteral("MS Sans Serif"));
    small.setPointSizeF(8);
    client()->setFont(small);

    makeLabel(this, QStringLiteral("Grams of Solute:"), 120, 120, 2280, 285);
    makeLabel(this, QStringLiteral("Molar Mass of Solute:"), 120, 600, 2280, 285);
    makeLabel(this, QStringLiteral("Liters of Solution:"), 120, 1080, 2280, 285);
    makeLabel(this, QStringLiteral("Density of Solution:"), 120, 1560, 2280, 285);
    grams = makeBox(this, QStringLiteral("grams"), 120);
    mw = makeBox(this, QStringLiteral("mw"), 600);
    liters = makeBox(this, QStringLiteral("liters"), 1080);
    den = makeBox(this, QStringLiteral("den"), 1560);
    makeLabel(this, QStringLiteral("g"), 3120, 120, 900, 285);
    makeLabel(this, QStringLiteral("g/mol"), 3120, 600, 900, 285);
    makeLabel(this, QStringLiteral("L"), 3120, 1080, 900, 285);
    makeLabel(this, QStringLiteral("g/mL"), 3120, 1560, 900, 285);
    setTabOrder(grams, mw);
    setTabOrder(mw, liters);
    setTabOrder(liters, den);

    makeLabel(this, QStringLiteral("Concentration of Solute:"), 4200, 120, 3000, 285);
    const struct { const char* row; const char* unit; double top; Label** result; const char* name; } rows[] = {
        {"Molarity", "M", 600, &molarity, "molarity"},
        {"Molality", "mol/Kg", 1080, &molality, "molality"},
        {"Mole Fraction", "", 1560, &fraction, "fraction"},
        {"Weight Percent", "%", 2040, &weight, "weight"},
    };
    for (const auto& r : rows) {
        makeLabel(this, QString::fromLatin1(r.row), 4440, r.top, 2040, 255);
        Label* value = makeLabel(this, QString(), 6600, r.top, 855, 255, Qt::AlignRight | Qt::AlignVCenter);
        value->setObjectName(QString::fromLatin1(r.name));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        *r.result = value;
        makeLabel(this, QString::fromLatin1(r.unit), 7560, r.top, 960, 255);
    }

    calc = new QPushButton(QStringLiteral("Calculate"));
    calc->setObjectName(QStringLiteral("calc"));
    placeTwips(calc, 720, 2160, 2055, 495);
    makeLabel(this, QStringLiteral("Solvent is assumed to be water."), 3720, 2880, 4200, 255);

    toolsMenu = shell::addToolsMenu(this, QStringLiteral("ZVinst\\units.txt"), QStringLiteral("Units of Concentration"),
                                    [this] { mnuExit_Click(); });
    for (QAction* a : {toolsMenu.instruct, toolsMenu.periodictable, toolsMenu.molecularweight})
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    connect(toolsMenu.instruct, &QAction::triggered, this, [this] { instruct_Click(); });
    connect(toolsMenu.periodictable, &QAction::triggered, this, [this] { periodictable_Click(); });
    connect(toolsMenu.molecularweight, &QAction::triggered, this, [this] { molecularweight_Click(); });

    connect(calc, &QPushButton::clicked, this, [this] { calc_Click(); });
}

void units::calc_Click() {
    SolutionMakeUp in;
    in.grams = val(grams->text());
    in.molarMass = val(mw->text());
    in.liters = val(liters->text());
    in.density = val(den->text());
    const Concentrations c = computeConcentrations(in);
    if (c.molarity) molarity->setCaption(concentrationText(*c.molarity));
    if (c.molality) molality->setCaption(concentrationText(*c.molality));
    if (c.moleFraction) fraction->setCaption(concentrationText(*c.moleFraction));
    if (c.weightPercent) weight->setCaption(weightPercentText(*c.weightPercent));
    if (!c.message.isEmpty()) msgBox(c.message, MsgButtons::Ok);
}

void units::instruct_Click() {
    shell::showInstructions(QStringLiteral("ZVinst\\units.txt"), QStringLiteral("Units of Concentration"));
}

// The units window is not lent by the tools menu; it lends the tools itself, and their
// close brings it back.
void units::periodictable_Click() { shell::lendTool(this, QStringLiteral("periodic")); }
void units::molecularweight_Click() { shell::lendTool(this, QStringLiteral("molweight")); }

void units::mnuExit_Click() { unload(); }

void units::Form_Unload(bool&) {
    shell::Instructions::unloadIfLoaded();
    Forms::enable(QStringLiteral("tools"), true);
}

} // namespace zv::periodic
