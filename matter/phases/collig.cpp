#include "collig.h"
#include "numtext.h"
#include "phaseui.h"
#include <QAction>
#include <QMenu>

namespace zv::matter {

collig::collig() : FormT(QStringLiteral("collig")) {
    setWindowTitle(QStringLiteral("Colligative Properties"));
    setClientSizeTwips(9435, 4200);
    QWidget* c = client();
    const QFont bold = uiFont("MS Sans Serif", 8.25, true);
    const QFont big = uiFont("MS Sans Serif", 9.75, true);

    Label3 = makeLabel(c, "Label3", QStringLiteral("Solute"), 120, 180, 2520, 285, big);
    Label3->setAlignment(Qt::AlignHCenter);
    Shape1 = new QFrame(c);
    Shape1->setObjectName("Shape1");
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTwips(Shape1, 120, 480, 2520, 2640);
    for (int i = 0; i < 5; ++i) {
        auto* o = new OptionButton(QString(), c);
        o->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        placeTwips(o, 255, 675 + 480 * i, 300, 330);
        soluteOptions[i] = o;
        connect(o, &OptionButton::click, this, [this, i] { chooseSolute(i); });
    }
    Image3 = new QLabel(c);
    Image3->setObjectName("Image3");

    Frame1 = new QGroupBox(QStringLiteral("Grams of water"), c);
    Frame1->setObjectName("Frame1");
    Frame1->setFont(bold);
    placeTwips(Frame1, 2880, 180, 1920, 1080);
    Option6 = new OptionButton(QStringLiteral("100 grams"), Frame1);
    Option6->setObjectName("Option6");
    placeInTwips(Option6, 240, 330, 1560, 300);
    Option7 = new OptionButton(QStringLiteral("500 grams"), Frame1);
    Option7->setObjectName("Option7");
    placeInTwips(Option7, 240, 690, 1560, 300);

    Frame2 = new QGroupBox(QStringLiteral("Grams of Solute"), c);
    Frame2->setObjectName("Frame2");
    Frame2->setFont(bold);
    placeTwips(Frame2, 2880, 1440, 1920, 1440);
    Label1 = new Label(QStringLiteral("0"), Frame2);
    Label1->setObjectName("Label1");
    Label1->setFont(uiFont("MS Sans Serif", 12, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    placeInTwips(Label1, 360, 330, 1200, 390);
    cmdSolute = new QPushButton(QStringLiteral("Begin Experiment"), Frame2);
    cmdSolute->setObjectName("cmdSolute");
    cmdSolute->setFont(uiFont());
    placeInTwips(cmdSolute, 120, 840, 1680, 420);
    cmdNewExp = makeButton(c, "cmdNewExp", QStringLiteral("New Experiment"), 3000, 3120, 1680, 420);

    Label16 = makeLabel(c, "Label16", QStringLiteral("Boiling Point"), 4920, 360, 1440, 255, bold);
    boiling = makeLabel(c, "boiling", QStringLiteral("100"), 4920, 660, 1440, 360, big);
    Label17 = makeLabel(c, "Label17", QStringLiteral("Freezing Point"), 4920, 2280, 1440, 255, bold);
    freezing = makeLabel(c, "freezing", QStringLiteral("0"), 4920, 2580, 1440, 360, big);
    for (Label* l : {Label16, boiling, Label17, freezing}) l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    for (Label* l : {boiling, freezing}) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    bpplot = new PictureBox(c);
    bpplot->setObjectName("bpplot");
    placeTwips(bpplot, 6840, 180, 2535, 970);
    fpplot = new PictureBox(c);
    fpplot->setObjectName("fpplot");
    placeTwips(fpplot, 6840, 1680, 2535, 1935);
    Label12 = makeLabel(c, "Label12", QStringLiteral("102"), 6360, 120, 420, 255);
    Label15 = makeLabel(c, "Label15", QStringLiteral("100"), 6360, 960, 420, 255);
    Label14 = makeLabel(c, "Label14", QStringLiteral("0"), 6360, 1620, 420, 255);
    Label13 = makeLabel(c, "Label13", QStringLiteral("-4"), 6360, 3420, 420, 255);
    for (Label* l : {Label12, Label15, Label14, Label13}) l->setAlignment(Qt::AlignRight);
    Image1 = new QLabel(c);
    Image1->setObjectName("Image1");
    Image2 = new QLabel(c);
    Image2->setObjectName("Image2");
    Label2 = makeLabel(c, "Label2", QStringLiteral("0"), 6840, 1170, 300, 255);
    Label4 = makeLabel(c, "Label4", QStringLiteral("5"), 9075, 1170, 300, 255);
    Label10 = makeLabel(c, "Label10", QStringLiteral("0"), 6840, 3630, 300, 255);
    Label5 = makeLabel(c, "Label5", QStringLiteral("5"), 9075, 3630, 300, 255);
    Label4->setAlignment(Qt::AlignRight);
    Label5->setAlignment(Qt::AlignRight);
    Label9 = makeLabel(c, "Label9", QStringLiteral("g of solute"), 6840, 3870, 2535, 255, bold);
    Label9->setAlignment(Qt::AlignHCenter);

    tools = shell::addToolsMenu(this, QStringLiteral("ZVinst\\collig.txt"), QStringLiteral("Colligative Properties"),
                                [this] { cmdExit_Click(); });
    tools.periodictable->setObjectName(QStringLiteral("perodictable"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.molecularweight->setText(QStringLiteral("&Molcular Weight"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
    const auto acts = tools.menu->actions();
    for (QAction* a : acts)
        if (a->isSeparator()) a->setObjectName(QStringLiteral("Separator"));

    connect(Option6, &OptionButton::click, this, [this] { Option6_Click(); });
    connect(Option7, &OptionButton::click, this, [this] { Option7_Click(); });
    connect(cmdSolute, &QPushButton::clicked, this, [this] { cmdSolute_Click(); });
    connect(cmdNewExp, &QPushButton::clicked, this, [this] { cmdNewExp_Click(); });
}

void collig::Form_Load() {
    showPicture(Image3, QStringLiteral("ZVpicts\\phases\\colllegn.bmp"), 600, 615);
    showPicture(Image1, QStringLiteral("ZVpicts\\phases\\degc.bmp"), 6480, 480);
    showPicture(Image2, QStringLiteral("ZVpicts\\phases\\degc.bmp"), 6480, 2460);
    Option1_Click();
    waterMass = 100;
    Option6->setValue(true);
    soluteOptions[0]->setValue(true);
    Label1->setCaption(numText(soluteMass.grams()));
    show();
    bpplot->setScale(0, 102, 5, 100);
    fpplot->setScale(0, 0, 5, -4);
    drawTemperatureTicks();
}

void collig::Form_Unload(bool&) { shell::exitToMenu(this, QStringLiteral("matter")); }

void collig::chooseSolute(int index) {
    const ColligSolute& s = colligSolute(index);
    vantHoff = s.vantHoff;
    molarMass = s.molarMass;
    soluteMass.reset();
    Label1->setCaption(QStringLiteral("0"));
    Option6->setEnabled(true);
    Option7->setEnabled(true);
}

void collig::cmdSolute_Click() {
    cmdSolute->setText(QStringLiteral("Add Solute"));
    Option6->setEnabled(false);
    Option7->setEnabled(false);
    if (!soluteMass.add()) return;  // 5.0 g is the most the experiment offers
    Label1->setCaption(numText(soluteMass.grams()));
    const ColligPoint p = colligativePoint(vantHoff, molarMass, waterMass, soluteMass.grams());
    solutionBp = p.boilingPoint;
    solutionFp = p.freezingPoint;
    freezing->setCaption(freezingText(solutionFp));
    boiling->setCaption(boilingText(solutionBp));
    QColor colour(0, 0, 255);
    for (int i = 0; i < 4; ++i) {
        if (soluteOptions[i]->value()) {
            colour = colligSolute(i).pointColour;
            break;
        }
    }
    bpplot->circle(soluteMass.grams(), solutionBp, 0.03, colour);
    fpplot->circle(soluteMass.grams(), static_cast<float>(solutionFp), 0.03, colour);
}

void collig::cmdNewExp_Click() {
    cmdSolute->setText(QStringLiteral("Begin Experiment"));
    Option6->setEnabled(true);
    Option7->setEnabled(true);
    bpplot->cls();
    fpplot->cls();
    soluteMass.reset();
    Label1->setCaption(QStringLiteral("0"));
}

void collig::drawTemperatureTicks() {
    for (double t = 100; t <= 102; t += 0.5) bpplot->line(0, t, 0.05, t);
    for (double t = 0; t >= -4; t -= 0.5) fpplot->line(0, t, 0.05, t);
}

} // namespace zv::matter
