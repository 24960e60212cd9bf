#include "reactions/rates/rates.h"
#include "core/fieldfile.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "platform/plotmarks.h"
#include "core/numtext.h"
#include "core/palette.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace zv::reactions {

using namespace kit;
namespace rm = ratesmodel;

namespace {
// A tick at each numbered value of the concentration plot, 0 and 100 s, [A] 0 and 1.
void drawTicks(PictureBox* plot) {
    for (double t : {0.0, 100.0}) tickAcross(plot, t);
    for (double a : {0.0, 1.0}) tickUp(plot, a);
}
// An energy under its narrow bar: the value on one line, its unit whole on the next.
QString unitBelow(QString text) { return text.replace(QStringLiteral(" kJ/mol"), QStringLiteral("\nkJ/mol")); }
} // namespace

rates::rates() {
    setWindowTitle(QStringLiteral("Rates of Reaction"));
    setClientSizeTwips(9480, 5505);
    QWidget* c = client();
    setWindowBackground(c, QColor(192, 192, 192));
    const QFont f = face(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont small = face(QStringLiteral("MS Sans Serif"), 6, true);
    const QFont big = face(QStringLiteral("MS Sans Serif"), 18, true);

    // The row of bars stands 6 pixels in from the window's side, so that the energies'
    // values under the first keep 8 pixels from it.
    // Each bar's Min stands at its top: up raises the energy, the temperature and [A]0.
    // The bars leave room below them for the energies' two lines, value over "kJ/mol".
    VScroll2 = vbar(c, QStringLiteral("VScroll2"), 150, 105, 5, 1, 105, 285, 360, 255, 1275);
    VScroll1 = vbar(c, QStringLiteral("VScroll1"), 0, 150, 1, 1, 100, 930, 360, 255, 1275);
    VScroll4 = vbar(c, QStringLiteral("VScroll4"), 50, 0, 2, 1, 0, 1530, 360, 255, 1275);
    VScroll3 = vbar(c, QStringLiteral("VScroll3"), 10, 1, 2, 1, 5, 2145, 360, 255, 1275);
    label(c, QStringLiteral("Label18"), QStringLiteral("Ea"), 345, 45, 375, 255, f);
    label(c, QStringLiteral("Label4"), QStringLiteral("\u0394E"), 930, 30, 375, 255, narrow(f));
    // The temperature's unit with the face's own degree sign, not a raised small "o".
    label(c, QStringLiteral("Label5"), QStringLiteral("\u00b0C"), 1485, 45, 345, 255, f);
    label(c, QStringLiteral("Label19"), QStringLiteral("[A]"), 2100, 45, 300, 255, f);
    label(c, QStringLiteral("Label23"), QStringLiteral("o"), 2370, 150, 120, 195, small);
    // The energies take a decimal and their unit ("44.4 kJ/mol", "-19.6 kJ/mol"): each stands
    // centred under its bar, its unit on a second line; the temperature with its degree
    // sign and [A]0 stand under their own bars, so neighbouring values keep a blank apart.
    Label8 = label(c, QStringLiteral("Label8"), QString(), 90, 1680, 645, 390, narrow(f), Qt::AlignHCenter | Qt::AlignTop);
    Label17 = label(c, QStringLiteral("Label17"), QString(), 757, 1680, 600, 390, narrow(f), Qt::AlignHCenter | Qt::AlignTop);
    // The temperature ends a blank before the degree picture after it: " 50 °C".
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("25"), 1320, 1680, 270, 255, narrow(f), Qt::AlignRight | Qt::AlignTop);
    Label16 = label(c, QStringLiteral("Label16"), QString(), 1972, 1680, 600, 255, narrow(f), Qt::AlignHCenter | Qt::AlignTop);
    Image2 = image(c, QStringLiteral("Image2"), 1665, 1635);
    label(c, QStringLiteral("Label3"), QStringLiteral("A"), 3240, 240, 360, 435, big);
    // The reaction's arrow stands centred between A and B.
    label(c, QStringLiteral("Label24"), QStringLiteral("\u2192"), 3600, 240, 960, 435, big, Qt::AlignCenter);
    label(c, QStringLiteral("Label25"), QStringLiteral("B"), 4560, 240, 360, 435, big);
    plot = button(c, QStringLiteral("plot"), QStringLiteral("React"), 3240, 1200, 1215, 525, f);
    Picture3 = pictureBox(c, QStringLiteral("Picture3"), 3840, 2400, 1605, 1695, false);
    Picture2 = pictureBox(c, QStringLiteral("Picture2"), 4020, 2865, 1275, 1125, false);
    Picture1 = plotArea(c, QStringLiteral("Picture1"), 480, 2295, 2895, 2415);
    // The concentrations right-aligned against the plot's frame, level with their ticks.
    label(c, QStringLiteral("Label12"), QStringLiteral("1"), 180, 2220, 255, 195, f, Qt::AlignRight | Qt::AlignVCenter);
    label(c, QStringLiteral("Label11"), QStringLiteral("0"), 180, 4590, 255, 195, f, Qt::AlignRight | Qt::AlignVCenter);
    label(c, QStringLiteral("Label13"), QStringLiteral("[A]"), 150, 3360, 330, 195, f);
    label(c, QStringLiteral("Label14"), QStringLiteral("0"), 495, 4815, 195, 195, f);
    label(c, QStringLiteral("Label15"), QStringLiteral("100"), 3015, 4815, 375, 195, f);
    label(c, QStringLiteral("Label10"), QStringLiteral("Time (sec)"), 1455, 4920, 1000, 195, f);
    label(c, QStringLiteral("Label7"), QStringLiteral("Concentration"), 1800, 6600, 1300, 195, f);  // below the client area
    // A few pixels under the diagram's frame, which it may reach under.
    Label1 = label(c, QStringLiteral("Label1"), QString(), 3600, 4395, 1800, 255, f);
    Command1 = button(c, QStringLiteral("Command1"), QStringLiteral("Clear Plot"), 4110, 4890, 1455, 255, f);
    lblcounter = label(c, QStringLiteral("lblcounter"), QStringLiteral("0"), 120, 5160, 255, 255, f);
    label(c, QStringLiteral("Label22"), QStringLiteral("reactions performed"), 360, 5160, 2000, 255, f);

    Picture4 = plotArea(c, QStringLiteral("Picture4"), 5505, 585, 3855, 3735);
    Line1 = line(Picture4, QStringLiteral("Line1"), 480, 2440, 840, 2440);
    Line2 = line(Picture4, QStringLiteral("Line2"), 1800, 480, 2160, 480);
    Line3 = line(Picture4, QStringLiteral("Line3"), 3120, 2445, 3435, 2445);
    Line4 = line(Picture4, QStringLiteral("Line4"), 1320, 3360, 2280, 3720);
    Line5 = line(Picture4, QStringLiteral("Line5"), 2640, 3225, 3720, 3705);
    Label9 = label(Picture4, QStringLiteral("Label9"), QStringLiteral("Reactants"), 240, 2520, 900, 195, f);
    Label6 = label(Picture4, QStringLiteral("Label6"), QStringLiteral("transition state"), 2040, 120, 1000, 405, f);  // wide enough for "transition" in our face
    Label20 = label(Picture4, QStringLiteral("Label20"), QStringLiteral("Products"), 2880, 2520, 900, 195, f);
    Image1 = image(c, QStringLiteral("Image1"), 5040, 1440);

    Label6->setWordWrap(true);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setAutoSize(true);
    Label1->hide();
    Picture3->setBackground(QColor(192, 192, 192));
    Picture2->setBackground(Qt::white);
    Picture1->setBackground(palette().color(QPalette::Base));
    Picture1->penColor = palette().color(QPalette::Text);
    Picture4->setBackground(Qt::white);
    Picture4->penColor = Qt::black;
    for (Label* l : {Label9, Label6, Label20}) setBackground(l, Qt::white);

    tools = addTools(QStringLiteral("ZVinst\\raterxn.txt"), QStringLiteral("Rates of Reaction"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    connect(plot, &QPushButton::clicked, this, &rates::plot_Click);
    connect(Command1, &QPushButton::clicked, this, &rates::Command1_Click);
    connect(VScroll1, &ScrollBar::change, this, &rates::VScroll1_Change);
    connect(VScroll2, &ScrollBar::change, this, &rates::VScroll2_Change);
    connect(VScroll3, &ScrollBar::change, this, &rates::VScroll3_Change);
    connect(VScroll4, &ScrollBar::change, this, &rates::VScroll4_Change);
}

rm::Segment rates::ends(const LineShape* l) {
    const auto tx = [](double px) { return static_cast<int>(std::lround(px * horizontalTwipsPerPixel())); };
    const auto ty = [](double px) { return static_cast<int>(std::lround(px * verticalTwipsPerPixel())); };
    return {tx(l->from().x()), ty(l->from().y()), tx(l->to().x()), ty(l->to().y())};
}

void rates::fitPictures() {
    // The boxes keep their pixel size on any screen; their positions stay. The image
    // controls already take their pictures' own pixel size.
    const double fx = screenFactorX(), fy = screenFactorY();
    for (QWidget* w : std::initializer_list<QWidget*>{Picture1, Picture2, Picture3, Picture4})
        kit::place(w, w->parentWidget(), leftTwipsOf(w), topTwipsOf(w), pxToTwips(w->width()) * fx, pxToTwips(w->height()) * fy);
}

void rates::scaleform() {
    const double fx = screenFactorX(), fy = screenFactorY();
    setHeightTwips(heightTwips() * fy);
    setWidthTwips(widthTwips() * fx);
    kit::place(Picture3, Picture3->parentWidget(), leftTwipsOf(Picture3) * fx, topTwipsOf(Picture3) * fy, pxToTwips(Picture3->width()) * fx,
                 pxToTwips(Picture3->height()) * fy);
}

void rates::Form_Load() {
    Picture3->setPicture(pictureOrBlank(QStringLiteral("ZVpicts\\rates\\beaker.bmp")));
    showImage(Image2, pictureOrBlank(QStringLiteral("ZVpicts\\rates\\degc.bmp")));
    showImage(Image1, pictureOrBlank(QStringLiteral("ZVpicts\\rates\\eaxis.bmp")));
    fitPictures();
    if (screenFactorX() != 1 || screenFactorY() != 1) scaleform();
    runCount = 0;
    lastChanged = 1;
    // The beaker stands whole in front of the energy axis's picture, which reaches down
    // over its upper right corner; the solution in front of both.
    Picture3->raise();
    Picture2->raise();
    // 0 to 100 s across and [A] from 1 down to 0, with the kit's room round both: the
    // first and the last points of a run are drawn whole inside the frame.
    scaleWithRoom(Picture1, 0, 1, 100, 0);
    // The times under the plot centred on the columns of 0 and 100 s, the concentrations
    // level with the rows of 1 and 0, from its scale.
    for (auto [name, seconds] : {std::pair{"Label14", 0.0}, {"Label15", 100.0}})
        if (auto* time = client()->findChild<QLabel*>(QLatin1String(name))) placeUnder(time, Picture1, seconds);
    for (auto [name, conc] : {std::pair{"Label12", 1.0}, {"Label11", 0.0}})
        if (auto* a = client()->findChild<QLabel*>(QLatin1String(name))) placeBeside(a, Picture1, conc);
    drawTicks(Picture1);
    preFactor = rm::preFactorAtLoad;
    activationEnergy = 40;
    temperatureK = 273;
    initialConc = 1;
    const int16_t yMin = rm::transitionAtLoad;
    Line2->setEnds(rm::transitionDesign.x1, yMin, rm::transitionDesign.x2, yMin);
    // Each value set below runs its bar's change handler at once, as the window's steps expect.
    VScroll2->setValue(110);
    Label8->setCaption(unitBelow(rm::activationText(VScroll2->value())));
    Label16->setCaption(rm::concentrationText(VScroll3->value()));
    Label2->setCaption(rm::temperatureText(VScroll4->value()));
    Label17->setCaption(unitBelow(rm::energyChangeText(VScroll1->value())));
    VScroll1_Change();
    VScroll3->setValue(10);
    drawprofile();
    calcrateconst();
}

void rates::calcrateconst() { rateConstant = rm::rateConstant(preFactor, activationEnergy, temperatureK); }

void rates::showSolution(float x) {
    const rm::Rgb c = rm::solutionColour(x);
    Picture2->setBackground(QColor(c.r, c.g, c.b));
}

void rates::plot_Click() {
    BusyCursor busy;
    Label1->show();
    const rm::Run run = rm::react(initialConc, rateConstant);
    std::vector<QPointF> points;
    for (int t = 0; t <= rm::runSeconds; ++t) {
        const auto i = static_cast<size_t>(t);
        timePoints[i] = run.timePoints[i];
        concPoints[i] = run.concPoints[i];
        points.emplace_back(t, concPoints[i]);
        showSolution(concPoints[i]);
    }
    m_runs.push_back(std::move(points));
    drawRuns();
    initialRate = run.initialRate;
    Label1->setCaption(rm::initialRateText(initialRate));
    runCount = rm::countRun(runCount, lastChanged);
    lblcounter->setCaption(plainText(static_cast<int>(runCount)));
}

void rates::Command1_Click() {
    m_runs.clear();
    drawRuns();
}

// The plot anew: its ticks, and each run a line through its 101 points, a second and some
// 2 pixels apart, with its marks spaced along it (where the runs of several reactions meet,
// at the start of each, a mark of one stands for both).
void rates::drawRuns() {
    PictureBox::Batch batch(*Picture1);
    Picture1->clear();
    drawTicks(Picture1);
    std::vector<PlotSeries> series;
    for (const std::vector<QPointF>& run : m_runs) series.push_back({run, MarkShape::Disc, paletteColor(0)});
    drawSeries(Picture1, series);
}

void rates::placeTransitionState() {
    const int16_t yMin = rm::transitionLevelY(VScroll2->value());
    Line2->setEnds(ends(Line2).x1, yMin, ends(Line2).x2, yMin);
    moveToTwips(Label6, leftTwipsOf(Label6), rm::transitionLabelTop(yMin));
}

void rates::placeProducts() {
    const int16_t yMin = rm::productsLevelY(VScroll1->value());
    Line3->setEnds(ends(Line3).x1, yMin, ends(Line3).x2, yMin);
    moveToTwips(Label20, leftTwipsOf(Label20), rm::productsLabelTop(yMin));
}

void rates::VScroll1_Change() {
    showSolution(initialConc);
    Label17->setCaption(unitBelow(rm::energyChangeText(VScroll1->value())));
    placeProducts();
    lastChanged = 1;
    calcrateconst();
    drawprofile();
}

void rates::VScroll2_Change() {
    showSolution(initialConc);
    activationEnergy = rm::activationEnergyOf(VScroll2->value());
    Label8->setCaption(unitBelow(rm::activationText(VScroll2->value())));
    placeTransitionState();
    lastChanged = 2;
    drawprofile();
    calcrateconst();
}

void rates::VScroll3_Change() {
    initialConc = rm::initialConcOf(VScroll3->value());
    Label16->setCaption(rm::concentrationText(VScroll3->value()));
    showSolution(initialConc);
    Picture2->raise();
    lastChanged = 3;
    drawprofile();
    calcrateconst();
}

void rates::VScroll4_Change() {
    showSolution(initialConc);
    temperatureK = rm::temperatureOf(VScroll4->value());
    Label2->setCaption(rm::temperatureText(VScroll4->value()));
    lastChanged = 4;
    drawprofile();
    calcrateconst();
}

void rates::drawprofile() {
    const rm::Profile p = rm::profile(ends(Line1), ends(Line2), ends(Line3));
    PictureBox::Batch batch(*Picture4);
    Picture4->clear();
    Line4->setEnds(p.rising.x1, p.rising.y1, p.rising.x2, p.rising.y2);
    Line5->setEnds(p.falling.x1, p.falling.y1, p.falling.x2, p.falling.y2);
    for (const rm::Arc& a : p.corners) Picture4->arc(a.x, a.y, a.radius, QColor(0, 0, 0), a.start, a.end);
}

} // namespace zv::reactions

#include "moc_rates.cpp"
