#include "organic/orgbp.h"
#include "platform/numtext.h"
#include "organic/organicexit.h"
#include "organic/organicpictures.h"
#include "platform/palette.h"

namespace zv::organic {

using namespace kit;

orgbp::orgbp() : FormT(QStringLiteral("orgbp")) {
    setWindowTitle(QStringLiteral("Boiling Point "));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(7755, 5895);
    setLeftTwips(2565);
    setTopTwips(3465);
    setFocusRules(true);  // Methyl's option takes the focus when shown, and so is picked once more
    QWidget* c = client();
    AlkylFrame = frame(c, QStringLiteral("AlkylFrame"), QStringLiteral("Alkyl Group"), 600, 360, 1335, 4095);
    for (int a = 0; a < boiling::kAlkyls; ++a) {
        alkyl[a] = option(AlkylFrame, boiling::alkylControl(a), boiling::alkylCaption(a), 120, 240 + 360 * a, 1095, 375);
        setForeColor(alkyl[a], qbColor(boiling::alkylColour(a)));
    }
    FunctionFrame = frame(c, QStringLiteral("FunctionFrame"), QStringLiteral("Functional Group"), 2040, 360, 1455, 2895);
    // Created top to bottom, so that the tab order follows the column.
    for (int g : {0, 1, 5, 2, 3, 4, 6}) {
        group[g] = option(FunctionFrame, boiling::groupControl(g), boiling::groupCaption(g), 120, boiling::groupTop(g),
                          1215, 375);
        setForeColor(group[g], qbColor(boiling::groupColour(g)));
    }
    Structure = image(c, QStringLiteral("Structure"), 4680, 240);
    Structure->setFrameStyle(QFrame::Box | QFrame::Plain);
    Show_Labels = option(c, QStringLiteral("Show_Labels"), QStringLiteral("Show Labels"), 4320, 1800, 1215, 255);
    Graph = pictureBox(c, QStringLiteral("Graph"), 4320, 2160, 3255, 3015);
    Graph->foreColor = qbColor(12);
    Graph->fillColor = qbColor(12);
    Graph->fillSolid = true;
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Boiling Points"), 3720, 3360, 495, 375);
    Label1->setWordWrap(true);
    Mol_weight = label(c, QStringLiteral("Mol_weight"), QStringLiteral("Molecular Weight"), 5280, 5400, 1335, 255);
    reset = button(c, QStringLiteral("reset"), QStringLiteral("Reset Graph"), 2280, 3600, 1335, 495);
    Shape1 = box(c, QStringLiteral("Shape1"), 120, 4800, 3735, 615);
    bpointlabel = label(c, QStringLiteral("bpointlabel"), QStringLiteral("Boiling Point="), 240, 4920, 2295, 495,
                        face(QStringLiteral("MS Sans Serif"), 18));
    bpointout = label(c, QStringLiteral("bpointout"), QString(), 2760, 4920, 975, 615,
                      face(QStringLiteral("MS Sans Serif"), 13.5));

    for (int a = 0; a < boiling::kAlkyls; ++a) connect(alkyl[a], &OptionButton::click, this, [this, a] { a_Click(a); });
    for (int g = 0; g < boiling::kGroups; ++g) connect(group[g], &OptionButton::click, this, [this, g] { f_Click(g); });
    connect(reset, &QPushButton::clicked, this, [this] { reset_Click(); });
    tools = shell::addToolsMenu(this, QStringLiteral("ZVinst\\orgbp.txt"), QStringLiteral("Boiling Point"),
                                [this] { mnuExit_Click(); });
}

void orgbp::Form_Load() {
    f_Click(0);
    a_Click(0);
    group[0]->setValue(true);
}

void orgbp::a_Click(int a) {
    alkylIndex = a;
    Graph->foreColor = Graph->fillColor = qbColor(boiling::alkylColour(a));
    showBoilingPoint();
}

void orgbp::f_Click(int g) {
    groupIndex = g;
    Graph->foreColor = Graph->fillColor = qbColor(boiling::groupColour(g));
    showBoilingPoint();
}

void orgbp::showBoilingPoint() {
    const double bp = boiling::boilingPoint(alkylIndex, groupIndex);
    const double mw = boiling::molecularWeight(alkylIndex, groupIndex);
    bpointout->setCaption(numText(bp));
    Graph->setScale(0, 200, 225, -200);
    Graph->circle(mw, bp, 2, Graph->foreColor);
    if (Show_Labels->value()) Graph->printAt(mw, bp, boiling::name(alkylIndex, groupIndex));
    showPictureIn(Structure, zvpict(boiling::picture(alkylIndex, groupIndex)));
}

void orgbp::mnuExit_Click() {
    shell::exitToMenu(this, QStringLiteral("Organic"));
}

void orgbp::Form_Unload(bool&) { Forms::enable(QStringLiteral("Organic"), true); }

} // namespace zv::organic

#include "moc_orgbp.cpp"
