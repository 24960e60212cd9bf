#include "matter/phases/boltzform2.h"
#include "core/palette.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include <QFontMetricsF>
#include <algorithm>

namespace zv::matter {

using namespace kit;

boltzform2::boltzform2() {
    setWindowTitle(QStringLiteral("Gas Phase Boltzmann Distributions"));
    // Eight pixels wider than designed: the last speed, 2000 m/s, stands centred under its
    // tick at the plot's right edge and needs half its width beyond it. Two pixels higher:
    // the temperature's caption under the bar keeps its room from the window's bottom.
    setClientSizeTwips(7275 + 120, 5055 + 30);
    QWidget* c = client();
    curveColour = paletteColor(4);
    const QFont bold = face("MS Sans Serif", 8.25, true);

    Label2 = label(c, "Label2", QStringLiteral("Gases"), 240, 120, 1560, 255, face("MS Sans Serif", 9.75, true),
                   Qt::AlignHCenter);
    Frame1 = box(c, "Frame1", 120, 420, 1800, 3060);
    // Six options without captions: the legend picture beside them names each gas.
    He = option(Frame1, "He", QString(), 120, 120, 300, 480);
    ne = option(Frame1, "ne", QString(), 120, 600, 300, 480);
    n2 = option(Frame1, "n2", QString(), 120, 1080, 300, 480);
    o2 = option(Frame1, "o2", QString(), 120, 1560, 300, 480);
    co2 = option(Frame1, "co2", QString(), 120, 2040, 300, 480);
    sf6 = option(Frame1, "sf6", QString(), 120, 2520, 300, 480);
    Image1 = image(Frame1, "Image1", 480, 120);
    o2->setChecked(true);

    plot = plotArea(c, "plot", 2160, 480, 4980, 3330);
    Label6 = label(c, "Label6", QStringLiteral("# m o  l  e c u  l  e s "), 1950, 780, 180, 2700, bold,
                   Qt::AlignHCenter | Qt::AlignTop);
    Label6->setWordWrap(true);

    // The speeds under their ticks and the axis title on a second line: each number is
    // placed under its tick once the plot's scale is set (Form_Load). The row starts right
    // of the buttons, which it would otherwise lie over.
    lab4 = axisLabel(c, "lab4",
                     QStringLiteral(" 0       250     500     750    1000   1250   1500  1750   2000"
                                    "                             molecular speed (m/s)"),
                     1920, 3840, 7395 - 1920, 540, face(), Qt::AlignHCenter | Qt::AlignTop);
    lab4->setWordWrap(true);

    Label5 = label(c, "Label5", QStringLiteral("Fraction above 1000 m/s"), 5040, 600, 2040, 255, face(),
                   Qt::AlignHCenter);
    percent = label(c, "percent", QString(), 5040, 870, 2040, 315, face("MS Sans Serif", 12, true), Qt::AlignHCenter);
    setTextColor(percent, QColor(128, 0, 0));

    temp = hbar(c, "temp", 200, 600, 5, 50, 300, 2760, 4440, 3780, 255);
    Label1 = label(c, "Label1", QStringLiteral("Temperature (K)"), 2760, 4740, 1800, 255, bold);
    tlab = label(c, "tlab", QStringLiteral("300. K"), 4920, 4740, 1620, 255, face("MS Sans Serif", 9.75, true),
                 Qt::AlignRight);

    calculate = button(c, "calculate", QStringLiteral("Calculate"), 240, 3720, 1560, 420);
    clearplot = button(c, "clearplot", QStringLiteral("Clear Plot"), 240, 4260, 1560, 420);

    tools = addTools(QStringLiteral("ZVinst\\gsboltz.txt"), QStringLiteral("Gas Phase Boltzmann Distributions"));

    connect(He, &OptionButton::click, this, [this] { He_Click(); });
    connect(ne, &OptionButton::click, this, [this] { ne_Click(); });
    connect(n2, &OptionButton::click, this, [this] { n2_Click(); });
    connect(o2, &OptionButton::click, this, [this] { o2_Click(); });
    connect(co2, &OptionButton::click, this, [this] { co2_Click(); });
    connect(sf6, &OptionButton::click, this, [this] { sf6_Click(); });
    connect(temp, &ScrollBar::change, this, [this] { temp_Change(); });
    connect(temp, &ScrollBar::scroll, this, [this] { temp_Scroll(); });
    connect(calculate, &QPushButton::clicked, this, [this] { Calculate_Click(); });
    connect(clearplot, &QPushButton::clicked, this, [this] { clearplot_Click(); });
}

void boltzform2::Form_Load() {
    gasMolarMass = 32;
    curveColour = paletteColor(4);
    loadInto(Image1, QStringLiteral("ZVpicts\\phases\\gaslegnd.bmp"));
    show();
    setPlotScale();
    std::vector<double> ticks;
    for (int x = 0; x <= 400; x += 50) ticks.push_back(x);  // 0 to 2000 m/s, 5 m/s a unit
    lab4->placeNumbers(plot, ticks);
    // The ticks over the line, at 1000 m/s too.
    draw1000Line();
    drawSpeedTicks();
}

// 0 to 400 across (5 m/s a unit) and 0 to 220 down, with the kit's room round both ranges.
// Past 400 the axis runs on far enough for the 2000 m/s number, centred under its tick, to
// end inside the window.
void boltzform2::setPlotScale() {
    const double halfNumber = QFontMetricsF(lab4->font()).horizontalAdvance(QStringLiteral("2000")) / 2;
    scaleWithRoom(plot, 0, 0, 400, 220, PlotRoom::rightAtLeast(roomPastLastNumber(plot, halfNumber)));
}

void boltzform2::chooseGas(int index) {
    const SpeedGas& g = speedGases()[index];
    gasMolarMass = g.molarMass;
    curveColour = g.colour;
}
void boltzform2::He_Click() { chooseGas(0); }
void boltzform2::ne_Click() { chooseGas(1); }
void boltzform2::n2_Click() { chooseGas(2); }
void boltzform2::o2_Click() { chooseGas(3); }
void boltzform2::co2_Click() { chooseGas(4); }
void boltzform2::sf6_Click() { chooseGas(5); }

void boltzform2::temp_Change() {
    gasTemperature = temp->value();
    tlab->setCaption(kelvinText(temp->value()));
}

void boltzform2::drawSpeedTicks() {
    for (int x = 0; x <= 400; x += 50) tickAcross(plot, x);
}

// The 1000 m/s line runs the drawing's whole height, frame to frame, through the room
// round the range.
void boltzform2::draw1000Line() {
    const double top = plot->toUser(QPointF(0, 0)).y(), foot = plot->toUser(QPointF(0, plot->innerHeight())).y();
    plot->line(200, top, 200, foot, paletteColor(4));
}

void boltzform2::Calculate_Click() {
    BusyCursor busy;
    gasTemperature = temp->value();
    const Distribution d = gasDistribution(gasMolarMass, gasTemperature);
    speedDistribution = d.p;
    percent->setCaption(gasPercentText(gasPercentAbove1000(d)));
    for (int i = 0; i < 400; ++i) plot->line(i, 220 - d.p[i], i + 1, 220 - d.p[i + 1], curveColour);
}

void boltzform2::clearplot_Click() {
    plot->clear();
    percent->setCaption(QString());
    draw1000Line();
    drawSpeedTicks();
}

} // namespace zv::matter

#include "moc_boltzform2.cpp"
