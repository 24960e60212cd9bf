#include "matter/phases/boltzform.h"
#include "shell/instructions.h"
#include "core/palette.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include <cmath>

namespace zv::matter {

using namespace kit;

boltzform::boltzform() {
    setWindowTitle(QStringLiteral("Liquid Phase Boltzmann Distributions"));
    setClientSizeTwips(6750, 5640);
    QWidget* c = client();
    const QFont bold = face("MS Sans Serif", 8.25, true);
    const QFont big = face("MS Sans Serif", 9.75, true);

    Label2 = label(c, "Label2", QStringLiteral("IMF Strength"), 120, 240, 1560, 255, big, Qt::AlignHCenter);
    // Top to bottom: weak, medium, strong.
    optforce[0] = option(c, "optforce_0", QStringLiteral("Strong"), 360, 1440, 1320, 375);
    optforce[1] = option(c, "optforce_1", QStringLiteral("Medium"), 360, 1020, 1320, 375);
    optforce[2] = option(c, "optforce_2", QStringLiteral("Weak"), 360, 600, 1320, 375);

    calculate = button(c, "calculate", QStringLiteral("Calculate"), 240, 2160, 1440, 420);
    clearplot = button(c, "clearplot", QStringLiteral("Clear Plot"), 240, 2700, 1440, 420);
    Label3 = label(c, "Label3", QStringLiteral("Percent above escape energy"), 120, 3360, 1680, 480, bold,
                   Qt::AlignHCenter);
    Label3->setWordWrap(true);
    percent = label(c, "percent", QString(), 240, 3900, 1440, 330, face("MS Sans Serif", 12, true), Qt::AlignHCenter);
    setTextColor(percent, QColor(128, 0, 0));

    plot = plotArea(c, "plot", 2040, 240, 4560, 3330);
    // Energy (the square root of the curve's index) from 0 to 18 across, and the count of
    // molecules 220 at the bottom to 0 at the top, downward, with the kit's room round both
    // ranges: the curves' feet run along 220 clear of the frame.
    scaleWithRoom(plot, 0, 0, 18, 220);
    Label6 = label(c, "Label6", QStringLiteral("# m o  l  e c u  l  e s "), 1830, 540, 180, 2700, bold,
                   Qt::AlignHCenter | Qt::AlignTop);
    Label6->setWordWrap(true);
    Label4 = label(c, "Label4", QStringLiteral("Molecular Energy \u2192"), 2040, 3630, 4560, 285, big,
                   Qt::AlignHCenter);

    temp = hbar(c, "temp", 200, 500, 5, 50, 300, 2520, 4320, 3600, 255);
    Label1 = label(c, "Label1", QStringLiteral("Temperature (K)"), 2520, 4680, 1800, 255, bold);
    tlab = label(c, "tlab", QStringLiteral("300. K"), 4500, 4680, 1620, 255, big, Qt::AlignRight);

    tools = addTools(QStringLiteral("ZVinst\\lqboltz.txt"), QStringLiteral("Liquid Phase Boltzmann Distributions"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    for (int i = 0; i < 3; ++i) connect(optforce[i], &OptionButton::click, this, [this, i] { optforce_Click(i); });
    connect(temp, &ScrollBar::change, this, [this] { temp_Change(); });
    connect(temp, &ScrollBar::scroll, this, [this] { temp_Scroll(); });
    connect(calculate, &QPushButton::clicked, this, [this] { Calculate_Click(); });
    connect(clearplot, &QPushButton::clicked, this, [this] { clearplot_Click(); });
}

void boltzform::Form_Load() {
    // Entries k, k + 7 and k + 14 hold palette colour k - 1; entry 0 is black.
    curveColours[0] = Qt::black;
    for (int k = 1; k <= 7; ++k) curveColours[k] = curveColours[k + 7] = curveColours[k + 14] = paletteColor(k - 1);
    optforce[1]->setChecked(true);
    optforce_Click(1);
}

// The escape line runs the drawing's whole height, frame to frame, through the room round the
// range: drawn in white it wipes the one before whole.
void boltzform::drawEscapeLine(const QColor& c) {
    const double top = plot->toUser(QPointF(0, 0)).y(), foot = plot->toUser(QPointF(0, plot->innerHeight())).y();
    plot->line(escapeX, top, escapeX, foot, c);
}

void boltzform::optforce_Click(int Index) {
    drawEscapeLine(paletteColor(15));  // white: wipes the line drawn before and whatever lay under it
    escapeX = escapeXForStrength(Index);
    drawEscapeLine(paletteColor(4));
    shell::Instructions::unloadIfLoaded();
}

void boltzform::temp_Change() {
    liquidTemperature = temp->value();
    tlab->setCaption(kelvinText(temp->value()));
}

void boltzform::Calculate_Click() {
    BusyCursor busy;
    liquidTemperature = temp->value();
    drawEscapeLine(paletteColor(4));
    const Distribution d = liquidDistribution(liquidTemperature);
    energyDistribution = d.p;
    percent->setCaption(liquidPercentText(liquidPercentAbove(d, escapeX)));
    // Successive curves take successive entries of the table (black, dark blue, dark
    // green, ...), after entry 21 again from entry 1.
    curveIndex = curveIndex >= 21 ? 1 : curveIndex + 1;
    const QColor colour = curveColours[curveIndex];
    // x is the square root of the index, so the escape line at escapeX stands at escapeX^2.
    for (int i = 0; i < 300; ++i)
        plot->line(std::sqrt(double(i)), 220 - d.p[i], std::sqrt(double(i + 1)), 220 - d.p[i + 1], colour);
}

void boltzform::clearplot_Click() {
    plot->clear();
    percent->setCaption(QString());
    curveIndex = 0;
    drawEscapeLine(paletteColor(4));
}

} // namespace zv::matter

#include "moc_boltzform.cpp"
