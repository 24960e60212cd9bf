#include "dissol.h"
#include "instructions.h"
#include "phaseui.h"

namespace zv::matter {

Dissol::Dissol() : FormT(QStringLiteral("Dissol")) {
    setWindowTitle(QStringLiteral("Enthalpy of Dissolution"));
    setClientSizeTwips(6660, 3570);
    QWidget* c = client();
    const QFont bold = uiFont("MS Sans Serif", 8.25, true);

    Frame3D2 = new QGroupBox(QStringLiteral("Solute"), c);
    Frame3D2->setObjectName("Frame3D2");
    Frame3D2->setFont(bold);
    placeTwips(Frame3D2, 120, 60, 1800, 2880);
    for (int i = 0; i < 5; ++i) {
        auto* o = new OptionButton(QString(), Frame3D2);
        o->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        placeInTwips(o, 120, 360 + 480 * i, 300, 360);
        soluteOptions[i] = o;
        connect(o, &OptionButton::click, this, [this, i] { chooseSolute(i); });
    }
    Image2 = new QLabel(Frame3D2);
    Image2->setObjectName("Image2");

    Frame3D1 = new QGroupBox(QStringLiteral("Mass Water"), c);
    Frame3D1->setObjectName("Frame3D1");
    Frame3D1->setFont(bold);
    placeTwips(Frame3D1, 2040, 60, 1560, 1080);
    Option6 = new OptionButton(QStringLiteral("100. g"), Frame3D1);
    Option6->setObjectName("Option6");
    placeInTwips(Option6, 180, 330, 1260, 300);
    Option7 = new OptionButton(QStringLiteral("500. g"), Frame3D1);
    Option7->setObjectName("Option7");
    placeInTwips(Option7, 180, 690, 1260, 300);

    salltadd = makeButton(c, "salltadd", QStringLiteral("Add Solute"), 2040, 1260, 1560, 420);
    cls = makeButton(c, "cls", QStringLiteral("Clear Plot"), 2040, 1800, 1560, 420);
    Label4 = makeLabel(c, "Label4", QStringLiteral("0"), 2040, 2340, 1560, 285, bold);
    Label4->setAlignment(Qt::AlignHCenter);
    Label2 = makeLabel(c, "Label2", QStringLiteral("temperature change"), 1920, 2730, 1800, 240);
    Label2->setAlignment(Qt::AlignHCenter);
    Label5 = makeLabel(c, "Label5", QString(), 1980, 2985, 1680, 330, bold);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setAutoFillBackground(true);
    {
        QPalette pal = Label5->palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 0));
        Label5->setPalette(pal);
    }

    plot = new PictureBox(c);
    plot->setObjectName("plot");
    placeTwips(plot, 4200, 120, 2340, 2700);
    plot->setScale(0, 40, 5, 0);
    Label12 = makeLabel(c, "Label12", QStringLiteral("40"), 3840, 120, 300, 255);
    Label10 = makeLabel(c, "Label10", QStringLiteral("0"), 3840, 2580, 300, 255);
    Label12->setAlignment(Qt::AlignRight);
    Label10->setAlignment(Qt::AlignRight);
    Label1 = makeLabel(c, "Label1", QStringLiteral("T,"), 3780, 1140, 360, 300, uiFont("Times New Roman", 12, true));
    Label1->setAlignment(Qt::AlignHCenter);
    Image1 = new QLabel(c);
    Image1->setObjectName("Image1");
    Label13 = makeLabel(c, "Label13", QStringLiteral("0"), 4200, 2880, 300, 255);
    Label14 = makeLabel(c, "Label14", QStringLiteral("5"), 6240, 2880, 300, 255);
    Label14->setAlignment(Qt::AlignRight);
    Label9 = makeLabel(c, "Label9", QStringLiteral("mass solute (g)"), 4200, 3120, 2340, 255, bold);
    Label9->setAlignment(Qt::AlignHCenter);

    tools = shell::addToolsMenu(this, QStringLiteral("ZVinst\\enthalpy.txt"), QStringLiteral("Enthalpy of Dissolution"),
                                [this] { cmdExit_Click(); });
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    connect(Option6, &OptionButton::click, this, [this] { Option6_Click(); });
    connect(Option7, &OptionButton::click, this, [this] { Option7_Click(); });
    connect(salltadd, &QPushButton::clicked, this, [this] { salltadd_Click(); });
    connect(cls, &QPushButton::clicked, this, [this] { cls_Click(); });
}

void Dissol::Form_Load() {
    showPicture(Image1, QStringLiteral("ZVpicts\\phases\\degc.bmp"), 3780, 1440);
    showPicture(Image2, QStringLiteral("ZVpicts\\phases\\disslegn.bmp"), 480, 330);
    Label4->setCaption(QStringLiteral("0"));
    Option6->setValue(true);
    waterMass = 100;
    soluteOptions[0]->setValue(true);
    plot->setScale(0, 40, 5, 0);
    show();
}

void Dissol::Form_Unload(bool&) {
    shell::Instructions::unloadIfLoaded();
    shell::exitToMenu(this, QStringLiteral("matter"));
}

void Dissol::cmdExit_Click() { unload(); }

void Dissol::chooseSolute(int index) {
    const DissolSolute& s = dissolSolute(index);
    molarMass = s.molarMass;
    heatSolution = s.heatSolution;
    soluteMass.reset();
    Label4->setCaption(QStringLiteral("0"));
}

void Dissol::Option6_Click() {
    waterMass = 100;
    cls_Click();
}

void Dissol::Option7_Click() {
    waterMass = 500;
    cls_Click();
}

void Dissol::cls_Click() {
    plot->cls();
    soluteMass.reset();
    Label4->setCaption(QStringLiteral("0"));
}

void Dissol::salltadd_Click() {
    if (!soluteMass.add()) return;  // 5.0 g is the most the experiment offers
    Label4->hide();
    Label4->setCaption(massAddedText(soluteMass));
    Label4->show();
    showTemperatureChange();
}

void Dissol::showTemperatureChange() {
    const double t = finalTemperature(heatSolution, molarMass, waterMass, soluteMass.grams());
    Label5->setCaption(temperatureChangeText(t));
    QColor colour(0, 0, 255);
    for (int i = 0; i < 4; ++i) {
        if (soluteOptions[i]->value()) {
            colour = dissolSolute(i).plotColour;
            break;
        }
    }
    plot->pset(soluteMass.grams(), t, plot->foreColor);
    plot->circle(soluteMass.grams(), t, 0.06, colour);
}

} // namespace zv::matter
