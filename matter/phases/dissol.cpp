#include "matter/phases/dissol.h"
#include "platform/kit.h"
#include "matter/phases/solutemark.h"
#include "platform/plotmarks.h"

namespace zv::matter {

using namespace kit;

namespace {
constexpr double kBottom = 21, kTop = 40;  // degrees at the plot's foot and top
constexpr double kWaterStart = 25;         // degrees of the water before any solute
} // namespace

Dissol::Dissol() {
    setWindowTitle(QStringLiteral("Enthalpy of Dissolution"));
    setClientSizeTwips(6660, 3570);
    QWidget* c = client();
    const QFont bold = face("MS Sans Serif", 8.25, true);

    Frame3D2 = frame(c, "Frame3D2", QStringLiteral("Solute"), 120, 60, 1800, 2880, bold);
    for (int i = 0; i < 5; ++i)
        soluteOptions[i] =
            option(Frame3D2, QStringLiteral("Option%1").arg(i + 1), QString(), 120, 360 + 480 * i, 300, 360, bold);
    Image2 = image(Frame3D2, "Image2", 480, 330);
    // The legend: right of each formula in the picture, a sample of its points' mark.
    for (int i = 0; i < kDissolSoluteCount; ++i) {
        const DissolSolute& s = dissolSolute(i);
        soluteMarks[size_t(i)] = markSample(Frame3D2, QStringLiteral("soluteMark%1").arg(i + 1), soluteShape(i),
                                            s.colour, 1560, 360 + 480 * i, 180, 360);
    }

    Frame3D1 = frame(c, "Frame3D1", QStringLiteral("Mass Water"), 2040, 60, 1560, 1080, bold);
    Option6 = option(Frame3D1, "Option6", QStringLiteral("100. g"), 180, 330, 1260, 300, bold);
    Option7 = option(Frame3D1, "Option7", QStringLiteral("500. g"), 180, 690, 1260, 300, bold);

    salltadd = button(c, "salltadd", QStringLiteral("Add Solute"), 2040, 1260, 1560, 420);
    cls = button(c, "cls", QStringLiteral("Clear Plot"), 2040, 1800, 1560, 420);
    Label4 = label(c, "Label4", QStringLiteral("0"), 2040, 2340, 1560, 285, bold, Qt::AlignHCenter);
    Label2 = label(c, "Label2", QStringLiteral("temperature change"), 1920, 2730, 1800, 240, face(), Qt::AlignHCenter);
    Label5 = label(c, "Label5", QString(), 1980, 2985, 1680, 330, bold, Qt::AlignCenter);
    setBackground(Label5, QColor(255, 255, 0));

    plot = plotArea(c, "plot", 4200, 120, 2340, 2700);
    setPlotScale();
    Label12 = label(c, "Label12", QStringLiteral("40"), 3840, 120, 300, 255, face(), Qt::AlignRight);
    Label10 = label(c, "Label10", QStringLiteral("21"), 3840, 2580, 300, 255, face(), Qt::AlignRight);
    // The axis title "T," and its unit under it, in the face of the window's other titles.
    const QFont title = face("MS Sans Serif", 12, true);
    Label1 = label(c, "Label1", QStringLiteral("T,"), 3780, 1140, 360, 300, title, Qt::AlignHCenter);
    Image1 = label(c, "Image1", QStringLiteral("\u00b0C"), 3720, 1440, 480, 300, title, Qt::AlignHCenter);
    Label13 = label(c, "Label13", QStringLiteral("0"), 4200, 2880, 300, 255);
    Label14 = label(c, "Label14", QStringLiteral("5"), 6240, 2880, 300, 255, face(), Qt::AlignRight | Qt::AlignVCenter);
    // Each axis number where the plot draws its value, at its tick.
    placeBeside(Label12, plot, 40);
    placeBeside(Label10, plot, kBottom);
    placeUnder(Label13, plot, 0);
    placeUnder(Label14, plot, 5);
    Label9 = label(c, "Label9", QStringLiteral("mass solute (g)"), 4200, 3120, 2340, 255, bold, Qt::AlignHCenter);

    tools = addTools(QStringLiteral("ZVinst\\enthalpy.txt"), QStringLiteral("Enthalpy of Dissolution"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    for (int i = 0; i < 5; ++i) connect(soluteOptions[i], &OptionButton::click, this, [this, i] { chooseSolute(i); });
    connect(Option6, &OptionButton::click, this, [this] { Option6_Click(); });
    connect(Option7, &OptionButton::click, this, [this] { Option7_Click(); });
    connect(salltadd, &QPushButton::clicked, this, [this] { salltadd_Click(); });
    connect(cls, &QPushButton::clicked, this, [this] { cls_Click(); });
}

void Dissol::Form_Load() {
    loadInto(Image2, QStringLiteral("ZVpicts\\phases\\disslegn.bmp"));
    Label4->setCaption(QStringLiteral("0"));
    Option6->setValue(true);
    waterMass = 100;
    soluteOptions[0]->setValue(true);
    setPlotScale();
    show();
    drawTicks();
}

// 0..5 g across and 40..21 degrees down, with room round the ranges for a point at 5.0 g to
// be drawn whole where it belongs. Every temperature the experiment gives lies between 21.26
// (5 g of NH4NO3 in 100 g) and 37.9 degrees: the range from just under the coolest spreads
// the curves that run close nearly twice as far apart as one from 0 would, and on it the
// five marks of the first additions, a pixel or a few apart where every curve leaves 25
// degrees, each stay in sight (from 20 they stand where no order of drawing keeps all five).
void Dissol::setPlotScale() { scaleWithRoom(plot, 0, kTop, 5, kBottom); }

void Dissol::drawTicks() {
    for (double g : {0.0, 5.0}) tickAcross(plot, g);
    for (double t : {kBottom, kTop}) tickUp(plot, t);
}

void Dissol::cmdExit_Click() { unload(); }

void Dissol::chooseSolute(int index) {
    const DissolSolute& s = dissolSolute(index);
    molarMass = s.molarMass;
    heatSolution = s.heatSolution;
    soluteMass.reset();
    runs.restart();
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
    runs.clear();
    drawRuns();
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
    runs.add(plottedSolute(), soluteMass.grams(), t);
    drawRuns();
}

// The first option that is on gives the colour and the mark, those of its formula in the
// legend; with none on, those of H2SO4's blue.
int Dissol::plottedSolute() const {
    for (int i = 0; i < kDissolSoluteCount; ++i)
        if (soluteOptions[size_t(i)]->value()) return i;
    return kDissolSoluteCount - 1;
}

// The plot anew: its ticks, then every run from 25 degrees at no solute, the water before any
// went in.
void Dissol::drawRuns() {
    PictureBox::Batch batch(*plot);
    plot->clear();
    drawTicks();
    drawSoluteRuns(plot, runs, kWaterStart, [](int solute) { return dissolSolute(solute).colour; });
}

} // namespace zv::matter

#include "moc_dissol.cpp"
