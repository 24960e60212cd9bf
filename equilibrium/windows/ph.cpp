#include "equilibrium/windows/ph.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include "core/singleprecision.h"
#include "equilibrium/model/phmodel.h"
#include "core/palette.h"
#include <QAction>
#include <QMenuBar>

namespace zv::equilibrium {

using namespace kit;

namespace {
// Dry universal indicator paper is a pale straw colour, unlike any colour of its scale.
const QColor kDryPaper(240, 222, 170);
const QColor kWater(0, 0, 255);
} // namespace

ph::ph() {
    setWindowTitle(QStringLiteral("Acids and Bases"));
    setClientSizeTwips(6435, 3735);
    QWidget* w = client();
    setBackground(w, kLightGrey);
    Label1 = label(w, QStringLiteral("Label1"), QStringLiteral("pH paper"), 360, 240, 885, 195);
    Label5 = label(w, QStringLiteral("Label5"), QString(), 210, 1215, 1125, 1095);
    Shape1 = box(w, QStringLiteral("Shape1"), 225, 1860, 1095, 1455);
    Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px solid black; border-radius: 8px; }"));
    Shape2 = box(w, QStringLiteral("Shape2"), 1305, 2265, 90, 90);
    Shape3 = box(w, QStringLiteral("Shape3"), 150, 2265, 90, 90);
    for (QFrame* f : {Shape2, Shape3}) f->setStyleSheet(QStringLiteral("QFrame { border: 1px solid black; border-radius: 3px; }"));
    toplab = label(w, QStringLiteral("toplab"), QString(), 600, 600, 255, 1335);
    Label3 = label(w, QStringLiteral("Label3"), QString(), 600, 1800, 255, 615);
    lines[0] = line(w, QStringLiteral("Line1"), 240, 2520, 1320, 2520, 1, kWater);
    const double ripples[7][2] = {{375, 495}, {675, 795}, {960, 1035}, {1125, 1215}, {855, 975}, {540, 600}, {240, 300}};
    for (int i = 0; i < 7; ++i)
        lines[i + 1] = line(w, QStringLiteral("Line%1").arg(i + 2), ripples[i][0], 2505, ripples[i][1], 2505, 1, kWater);
    sollab = label(w, QStringLiteral("sollab"), QString(), 195, 3360, 1110, 195, face(), Qt::AlignCenter);
    dipbut = button(w, QStringLiteral("dipbut"), QStringLiteral("Dip"), 2040, 615, 975, 495);
    Text1 = textBox(w, QStringLiteral("Text1"), QStringLiteral("0.1"), 4200, 960, 1335, 450, face("MS Sans Serif", 12, true));
    Label4 = label(w, QStringLiteral("Label4"), QStringLiteral("Enter Concentration, M"), 3600, 1560, 2340, 240,
                   face("MS Sans Serif", 9.75, true));
    Label4->setAutoSize(true);
    pHlab = label(w, QStringLiteral("pHlab"), QStringLiteral("pH = "), 2025, 2775, 2055, 615, face("MS Sans Serif", 12, true));
    pHlab->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    for (int i = 0; i < 13; ++i) {
        Image1[i] = image(w, QStringLiteral("Image1"), 4560, 2160);
        Image1[i]->setProperty("Index", i);
        Image1[i]->hide();
    }

    tools = addTools(QStringLiteral("ZVinst\\acidbase.txt"), QStringLiteral("Acids and Bases"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
    QMenu* acids = menuBar()->addMenu(QStringLiteral("Acids"));
    acids->setObjectName(QStringLiteral("acid"));
    QMenu* bases = menuBar()->addMenu(QStringLiteral("Bases"));
    bases->setObjectName(QStringLiteral("base"));
    for (int i = 0; i < 13; ++i) {
        items[i] = (i < 6 ? acids : bases)->addAction(QString::fromLatin1(kSubstances[i].caption));
        items[i]->setObjectName(QString::fromLatin1(kSubstances[i].item));
        connect(items[i], &QAction::triggered, this, [this, i] { substance_Click(i); });
    }
    connect(dipbut, &QPushButton::clicked, this, &ph::dipbut_Click);
}

void ph::Form_Load() {
    for (int i = 0; i < 13; ++i) loadInto(Image1[i], QStringLiteral("ZVpicts\\ph\\%1.bmp").arg(QLatin1String(kSubstances[i].key)));
    setBackground(toplab, kDryPaper);
    setBackground(Label3, kDryPaper);
    Label3->raise();
    toplab->raise();
    substance_Click(0);
}

void ph::substance_Click(int index) {
    speciesKey = QString::fromLatin1(kSubstances[index].key);
    for (QLabel* img : Image1) img->hide();
    Image1[index]->show();
    const bool acid = kSubstances[index].strength == Strength::StrongAcid || kSubstances[index].strength == Strength::WeakAcid;
    sollab->setCaption(acid ? QStringLiteral("Acid solution") : QStringLiteral("Base solution"));
}

void ph::dipbut_Click() {
    // Single precision: "1e39", "1e400" and 200 digits cannot be held, "nan" and letters read as 0.
    const double typed = leadingNumber(Text1->text());
    const float c = finiteAsSingle(typed) ? float(typed) : 0.0f;
    if (!finiteAsSingle(typed) || !validConcentration(c)) {
        showMessage(QStringLiteral("Enter Valid Concentration"));
        Text1->setFocus();
        return;
    }
    concentration = c;
    const int index = substanceIndex(speciesKey);
    if (index < 0) return;
    dipDown();
    solutionPH = equilibrium::solutionPH(index, concentration);
    showPH();
    Text1->setFocus();
}

void ph::showPH() {
    pHlab->setCaption(pHPanelText(solutionPH));
    const auto rgb = stripColour(solutionPH);
    setBackground(Label3, QColor(rgb[0], rgb[1], rgb[2]));
    dipUp();
}

void ph::dipDown() {
    lines[0]->raise();
    for (int d = 0; d <= 600; d += 120) {
        moveToTwips(toplab, leftTwipsOf(toplab), 600 + d);
        moveToTwips(Label3, leftTwipsOf(Label3), 1800 + d);
        toplab->repaint();
        Label3->repaint();
    }
}

void ph::dipUp() {
    lines[0]->raise();
    for (int d = 600; d >= 0; d -= 120) {
        moveToTwips(toplab, leftTwipsOf(toplab), 600 + d);
        moveToTwips(Label3, leftTwipsOf(Label3), 1800 + d);
        toplab->repaint();
        Label3->repaint();
    }
}

void ph::cmdExit_Click() { unload(); }

} // namespace zv::equilibrium

#include "moc_ph.cpp"
