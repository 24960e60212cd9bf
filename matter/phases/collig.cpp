#include "matter/phases/collig.h"
#include "core/numtext.h"
#include "platform/kit.h"
#include "matter/phases/solutemark.h"
#include "platform/plotmarks.h"
#include <QAction>
#include <QMenu>
#include <tuple>

namespace zv::matter {

using namespace kit;

namespace {
// The graphs run 0..5 g across, 100..102 and 0..-4 degrees up, with room round each range
// for the points of 5.0 g, 100 and 0 degrees to be drawn whole where they belong, and past
// 5 g for the "5" under it to end inside the window.
void setBoilingScale(PictureBox* p, const QLabel* five) { scaleWithRoom(p, 0, 102, 5, 100, PlotRoom::rightAtLeast(roomPastLastNumber(p, five))); }
void setFreezingScale(PictureBox* p, const QLabel* five) { scaleWithRoom(p, 0, 0, 5, -4, PlotRoom::rightAtLeast(roomPastLastNumber(p, five))); }
} // namespace

collig::collig() {
    setWindowTitle(QStringLiteral("Colligative Properties"));
    setClientSizeTwips(9435, 4200);
    QWidget* c = client();
    const QFont bold = face("MS Sans Serif", 8.25, true);
    const QFont big = face("MS Sans Serif", 9.75, true);

    Label3 = label(c, "Label3", QStringLiteral("Solute"), 120, 180, 2520, 285, big, Qt::AlignHCenter);
    Shape1 = box(c, "Shape1", 120, 480, 2520, 2640);
    for (int i = 0; i < 5; ++i)
        soluteOptions[i] = option(c, QStringLiteral("Option%1").arg(i + 1), QString(), 255, 675 + 480 * i, 300, 330);
    Image3 = image(c, "Image3", 600, 615);
    // The legend: right of each formula in the picture, a sample of its points' mark.
    for (int i = 0; i < kColligSoluteCount; ++i) {
        const ColligSolute& s = colligSolute(i);
        soluteMarks[size_t(i)] = markSample(c, QStringLiteral("soluteMark%1").arg(i + 1), soluteShape(i), s.colour,
                                            2280, 675 + 480 * i, 180, 330);
    }

    Frame1 = frame(c, "Frame1", QStringLiteral("Grams of water"), 2880, 180, 1920, 1080, bold);
    Option6 = option(Frame1, "Option6", QStringLiteral("100 grams"), 240, 330, 1560, 300, bold);
    Option7 = option(Frame1, "Option7", QStringLiteral("500 grams"), 240, 690, 1560, 300, bold);

    Frame2 = frame(c, "Frame2", QStringLiteral("Grams of Solute"), 2880, 1440, 1920, 1440, bold);
    Label1 = label(Frame2, "Label1", QStringLiteral("0"), 360, 330, 1200, 390, face("MS Sans Serif", 12, true),
                   Qt::AlignCenter);
    Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    cmdSolute = button(Frame2, "cmdSolute", QStringLiteral("Begin Experiment"), 120, 840, 1680, 420);
    cmdNewExp = button(c, "cmdNewExp", QStringLiteral("New Experiment"), 3000, 3120, 1680, 420);

    Label16 = label(c, "Label16", QStringLiteral("Boiling Point"), 4920, 360, 1440, 255, bold, Qt::AlignCenter);
    boiling = label(c, "boiling", QStringLiteral("100"), 4920, 660, 1440, 360, big, Qt::AlignCenter);
    Label17 = label(c, "Label17", QStringLiteral("Freezing Point"), 4920, 2280, 1440, 255, bold, Qt::AlignCenter);
    freezing = label(c, "freezing", QStringLiteral("0"), 4920, 2580, 1440, 360, big, Qt::AlignCenter);
    for (Label* l : {boiling, freezing}) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    bpplot = plotArea(c, "bpplot", 6840, 180, 2535, 970);
    fpplot = plotArea(c, "fpplot", 6840, 1680, 2535, 1935);
    Label12 = label(c, "Label12", QStringLiteral("102"), 6360, 120, 420, 255, face(), Qt::AlignRight);
    Label15 = label(c, "Label15", QStringLiteral("100"), 6360, 960, 420, 255, face(), Qt::AlignRight);
    Label14 = label(c, "Label14", QStringLiteral("0"), 6360, 1620, 420, 255, face(), Qt::AlignRight);
    Label13 = label(c, "Label13", QStringLiteral("-4"), 6360, 3420, 420, 255, face(), Qt::AlignRight);
    // The unit of each temperature axis, in the face of the axis' numbers.
    Image1 = label(c, "Image1", QStringLiteral("\u00b0C"), 6480, 480, 360, 270);
    Image2 = label(c, "Image2", QStringLiteral("\u00b0C"), 6480, 2460, 360, 270);
    Label2 = label(c, "Label2", QStringLiteral("0"), 6840, 1170, 300, 255);
    Label4 = label(c, "Label4", QStringLiteral("5"), 9075, 1170, 300, 255, face(), Qt::AlignRight | Qt::AlignVCenter);
    Label10 = label(c, "Label10", QStringLiteral("0"), 6840, 3630, 300, 255);
    Label5 = label(c, "Label5", QStringLiteral("5"), 9075, 3630, 300, 255, face(), Qt::AlignRight | Qt::AlignVCenter);
    Label9 = label(c, "Label9", QStringLiteral("g of solute"), 6840, 3870, 2535, 255, bold, Qt::AlignHCenter);
    setScales();

    tools = addTools(QStringLiteral("ZVinst\\collig.txt"), QStringLiteral("Colligative Properties"));
    tools.periodictable->setObjectName(QStringLiteral("perodictable"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.molecularweight->setText(QStringLiteral("&Molcular Weight"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
    const auto acts = tools.menu->actions();
    for (QAction* a : acts)
        if (a->isSeparator()) a->setObjectName(QStringLiteral("Separator"));

    for (int i = 0; i < 5; ++i) connect(soluteOptions[i], &OptionButton::click, this, [this, i] { chooseSolute(i); });
    connect(Option6, &OptionButton::click, this, [this] { Option6_Click(); });
    connect(Option7, &OptionButton::click, this, [this] { Option7_Click(); });
    connect(cmdSolute, &QPushButton::clicked, this, [this] { cmdSolute_Click(); });
    connect(cmdNewExp, &QPushButton::clicked, this, [this] { cmdNewExp_Click(); });
}

void collig::Form_Load() {
    loadInto(Image3, QStringLiteral("ZVpicts\\phases\\colllegn.bmp"));
    Option1_Click();
    waterMass = 100;
    Option6->setValue(true);
    soluteOptions[0]->setValue(true);
    Label1->setCaption(numText(soluteMass.grams()));
    show();
    setScales();
    drawRuns();
}

// Both graphs' scales, and each axis number where its graph draws its value (the scales
// keep a margin).
void collig::setScales() {
    setBoilingScale(bpplot, Label4);
    setFreezingScale(fpplot, Label5);
    for (auto [number, box, degrees] : {std::tuple{Label12, bpplot, 102.0}, {Label15, bpplot, 100.0},
                                        {Label14, fpplot, 0.0}, {Label13, fpplot, -4.0}})
        placeBeside(number, box, degrees);
    for (auto [number, box] : {std::pair{Label2, bpplot}, {Label10, fpplot}}) placeUnder(number, box, 0);
    for (auto [number, box] : {std::pair{Label4, bpplot}, {Label5, fpplot}}) placeUnder(number, box, 5);
}

void collig::chooseSolute(int index) {
    const ColligSolute& s = colligSolute(index);
    vantHoff = s.vantHoff;
    molarMass = s.molarMass;
    soluteMass.reset();
    boilingRuns.restart();
    freezingRuns.restart();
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
    boilingRuns.add(plottedSolute(), soluteMass.grams(), solutionBp);
    freezingRuns.add(plottedSolute(), soluteMass.grams(), static_cast<float>(solutionFp));
    drawRuns();
}

// The first option that is on gives the colour and the mark, those of its formula in the
// legend; with none on, those of ethylene glycol's blue.
int collig::plottedSolute() const {
    for (int i = 0; i < kColligSoluteCount; ++i)
        if (soluteOptions[size_t(i)]->value()) return i;
    return kColligSoluteCount - 1;
}

// Both graphs anew: their ticks, then every run from pure water's boiling and freezing points
// at no solute.
void collig::drawRuns() {
    const auto colourOf = [](int solute) { return colligSolute(solute).colour; };
    for (auto [plot, runs, start] : {std::tuple{bpplot, &boilingRuns, 100.0}, {fpplot, &freezingRuns, 0.0}}) {
        PictureBox::Batch batch(*plot);
        plot->clear();
        drawTemperatureTicks(plot);
        drawSoluteRuns(plot, *runs, start, colourOf);
    }
}

void collig::cmdNewExp_Click() {
    cmdSolute->setText(QStringLiteral("Begin Experiment"));
    Option6->setEnabled(true);
    Option7->setEnabled(true);
    boilingRuns.clear();
    freezingRuns.clear();
    drawRuns();  // the clear takes the ticks with it; they are drawn again
    soluteMass.reset();
    Label1->setCaption(QStringLiteral("0"));
}

void collig::drawTemperatureTicks(PictureBox* plot) {
    // Every half degree in from the left edge.
    if (plot == bpplot)
        for (double t = 100; t <= 102; t += 0.5) tickUp(bpplot, t);
    else
        for (double t = 0; t >= -4; t -= 0.5) tickUp(fpplot, t);
    // The grams' ends, under their numbers.
    for (double g : {0.0, 5.0}) tickAcross(plot, g);
}

} // namespace zv::matter

#include "moc_collig.cpp"
