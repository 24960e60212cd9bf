#include "drills/solutions.h"
#include "core/elements.h"
#include "core/formula.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include "drills/model/solutionmodel.h"

namespace zv::drills {

using namespace kit;

namespace {
// Runs the formula parser on a formula box: a refused formula is reported and gives
// false; a rewritten one goes back into the box with its appended blank.
bool parseBox(QLineEdit* box, const std::vector<QString>& symbols, const std::vector<float>& weights,
              periodic::FormulaResult& r) {
    r = periodic::parseFormula(box->text(), symbols, weights);
    if (!r.ok()) {
        showMessage(r.message(), MessageButtons::Ok);
        return false;
    }
    if (r.rewritten) box->setText(r.formula);
    return true;
}
} // namespace

Solutions::Solutions() {
    setWindowTitle(QStringLiteral("Solution Making"));
    setClientSizeTwips(7260, 4860);
    QWidget* c = client();
    label(c, QStringLiteral("Label2"), QStringLiteral("Enter Formula"), 240, 240, 1815, 285);
    Text1 = textBox(c, QStringLiteral("Text1"), QString(), 240, 525, 2055, 375);
    label(c, QStringLiteral("Label1"), QStringLiteral("Enter Concentration, M"), 240, 1080, 2175, 285);
    conc = textBox(c, QStringLiteral("conc"), QString(), 240, 1365, 2055, 375);
    calculator = button(c, QStringLiteral("calculator"), QStringLiteral("calculate"), 2640, 1320, 1215, 420);
    label(c, QStringLiteral("Label12"), QStringLiteral("Formula Weight:"), 2640, 525, 1455, 285);
    Label13 = label(c, QStringLiteral("Label13"), QString(11, ' '), 4080, 525, 1815, 285);
    auto* f = frame(c, QStringLiteral("flasks"), QStringLiteral("Flask Size:"), 5700, 120, 1440, 2340);
    int i = 0;
    for (const Flask& fl : drills::flasks()) {
        OptionButton* o = option(f, QString::fromLatin1(fl.option), QString::fromLatin1(fl.caption), 120, 300 + 330 * i++, 1260, 285);
        o->setFocusPolicy(Qt::ClickFocus);  // no flask takes the focus by the Tab key
        flasks[o->objectName()] = o;
        const QString n = o->objectName();
        connect(o, &OptionButton::click, this, [this, n] { flask_Click(n); });
    }
    flasks[QStringLiteral("o250ml")]->setChecked(true);
    auto* f3 = frame(c, QStringLiteral("Frame3D1"), QStringLiteral("Calculations:"), 240, 2580, 6900, 1215);
    Label3 = label(f3, QStringLiteral("Label3"), QString(), 120, 300, 6660, 330);
    Label4 = label(f3, QStringLiteral("Label4"), QString(), 120, 720, 6660, 330);
    grams = label(c, QStringLiteral("grams"), QString(), 240, 3960, 6900, 600);
    grams->setWordWrap(true);
    connect(calculator, &QPushButton::clicked, this, &Solutions::calculator_Click);
    tools = addTools(QStringLiteral("ZVinst\\solns.txt"), QStringLiteral("Solution Making"));
    tools.periodictable->setObjectName(QStringLiteral("periodicTAble"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
}

// The element tables live in dtxt; the reader adds the folder.
void Solutions::Form_Load() {
    flaskVolume = 0.25f;
    elementSymbols = shell::readTextTable(QStringLiteral("Atsym.dt"), 106, 106);
    atomicWeights = shell::readSingleTable(QStringLiteral("Atweight.dt"), 104, 106);
}

void Solutions::flask_Click(const QString& option) {
    for (const Flask& f : drills::flasks())
        if (option == QLatin1String(f.option)) flaskVolume = f.litres;
}

void Solutions::calculator_Click() {
    periodic::FormulaResult r;
    if (!parseBox(Text1, elementSymbols, atomicWeights, r)) return;
    const SolutionTexts t = solutionTexts(conc->text(), flaskVolume, r.formulaWeight, !r.entries.empty(), r.formula);
    if (!t.ok) {
        showMessage(t.message, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    if (!t.weight.isEmpty()) Label13->setCaption(t.weight);
    molesNeeded = t.moles;
    gramsNeeded = t.grams;
    // Above saturation the mass is still worked out, and the note beside it says why no
    // such solution can be made.
    const QString note = saturationNote(r.entries, conc->text());
    grams->setCaption(note.isEmpty() ? t.sentence : t.sentence + QStringLiteral(". ") + note);
    Label3->setCaption(t.molesLine);
    Label4->setCaption(t.gramsLine);
}

void Solutions::cmdExit_Click() { unload(); }

molarity::molarity() {
    setWindowTitle(QStringLiteral("Molarity Calculations"));
    setClientSizeTwips(6450, 3300);
    QWidget* c = client();
    label(c, QStringLiteral("Label9"), QStringLiteral("Formula:"), 240, 360, 855, 285);
    text1 = textBox(c, QStringLiteral("text1"), QString(), 1080, 300, 1935, 375);
    label(c, QStringLiteral("Label3"), QStringLiteral("Volume:"), 240, 960, 855, 285);
    vol = textBox(c, QStringLiteral("vol"), QString(), 1080, 900, 1215, 375);
    label(c, QStringLiteral("Label8"), QStringLiteral("L"), 2400, 960, 255, 285);
    label(c, QStringLiteral("Label5"), QStringLiteral("Mass:"), 3480, 360, 615, 285);
    nograms = label(c, QStringLiteral("nograms"), QString(), 4200, 330, 735, 330, face(), Qt::AlignCenter);
    setBackground(nograms, QColor(192, 192, 192));
    label(c, QStringLiteral("Label6"), QStringLiteral("g"), 5040, 360, 255, 285);
    grams = hbar(c, QStringLiteral("grams"), 0, 50, 1, 10, 0, 3480, 900, 2655, 255);
    label(c, QStringLiteral("Label2"), QStringLiteral("0 g"), 3480, 1200, 495, 255);
    label(c, QStringLiteral("Label1"), QStringLiteral("50 g"), 5775, 1200, 495, 255);
    label(c, QStringLiteral("Label4"), QStringLiteral("Molarity ="), 1080, 2040, 1095, 330);
    mol = label(c, QStringLiteral("mol"), QString(), 2280, 2010, 1215, 375, face(), Qt::AlignCenter);
    setBackground(mol, QColor(192, 192, 192));
    label(c, QStringLiteral("Label7"), QStringLiteral("M"), 3600, 2040, 255, 330);
    Calculate = button(c, QStringLiteral("Calculate"), QStringLiteral("calculate"), 4200, 1920, 1215, 495);
    connect(grams, &ScrollBar::change, this, &molarity::grams_Change);
    connect(Calculate, &QPushButton::clicked, this, &molarity::Calculate_Click);
    tools = addTools(QStringLiteral("ZVinst\\molarity.txt"), QStringLiteral("Molarity"));
}

void molarity::Form_Load() {
    elementSymbols = shell::readTextTable(QStringLiteral("atsym.dt"), 106, 106);
    atomicWeights = shell::readSingleTable(QStringLiteral("atweight.dt"), 104, 106);
}

void molarity::grams_Change() { nograms->setCaption(QString::number(grams->value())); }

void molarity::Calculate_Click() {
    periodic::FormulaResult r;
    if (!parseBox(text1, elementSymbols, atomicWeights, r)) return;
    const MolarityText m = molarityText(vol->text(), grams->value(), r.formulaWeight);
    if (!m.ok) {
        showMessage(m.message, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    mol->setCaption(m.text);
}

} // namespace zv::drills

#include "moc_solutions.cpp"
