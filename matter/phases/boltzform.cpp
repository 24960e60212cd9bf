#include "boltzform.h"
#include "instructions.h"
#include "palette.h"
#include "phaseui.h"
#include <cmath>

namespace zv::matter {

boltzform::boltzform() : FormT(QStringLiteral("boltzform")) {
    setWindowTitle(QStringLiteral("Liquid Phase Boltzmann Distributions"));
    setClientSizeTwips(6750, 5640);
    QWidget* c = client();

    Label2 = makeLabel(c, "Label2", QStringLiteral("IMF Strength"), 120, 240, 1560, 255,
                       uiFont("MS Sans Serif", 9.75, true));
    Label2->setAlignment(Qt::AlignHCenter);
    const char* captions[] = {"Strong", "Medium", "Weak"};
    for (int i = 0; i < 3; ++i) {
        optforce[i] = new OptionButton(QString::fromLatin1(captions[i]), c);
        optforce[i]->setObjectName(QStringLiteral("optforce_%1").arg(i));
        optforce[i]->setFont(uiFont());
        // Top to bottom: weak, medium, strong.
        placeTwips(optforce[i], 360, 600 + 420 * (2 - i), 1320, 375);
        connect(optforce[i], &OptionButton::click, this, [this, i] { optforce_Click(i); });
    }

    calculate = makeButton(c, "calculate", QStringLiteral("Calculate"), 240, 2160, 1440, 420);
    clearplot = makeButton(c, "clearplot", QStringLiteral("Clear Plot"), 240, 2700, 1440, 420);
    Label3 = makeLabel(c, "Label3", QStringLiteral("Percent above escape energy"), 120, 3360, 1680, 480,
                       uiFont("MS Sans Serif", 8.25, true));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignHCenter);
    percent = makeLabel(c, "percent", QString(), 240, 3900, 1440, 330, uiFont("MS Sans Serif", 12, true));
    percent->setAlignment(Qt::AlignHCenter);
    percent->setStyleSheet("color: rgb(128,0,0);");

    plot = new PictureBox(c);
    plot->setObjectName("plot");
    placeTwips(plot, 2040, 240, 4560, 3330);
    plot->setScale(0, 0, 18, 220);
    Label6 = makeLabel(c, "Label6", QStringLiteral("# m o  l  e c u  l  e s "), 1830, 540, 180, 2700,
                       uiFont("MS Sans Serif", 8.25, true));
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4 = makeLabel(c, "Label4", QStringLiteral(" ------- Molecular Energy ------>"), 2040, 3630, 4560, 285,
                       uiFont("MS Sans Serif", 9.75, true));
    Label4->setAlignment(Qt::AlignHCenter);

    temp = new ScrollBar(Qt::Horizontal, c);
    temp->setObjectName("temp");
    temp->setRange(200, 500);
    temp->setValue(300);
    temp->setSmallChange(5);
    temp->setLargeChange(50);
    placeTwips(temp, 2520, 4320, 3600, 255);
    Label1 = makeLabel(c, "Label1", QStringLiteral("Temperature (K)"), 2520, 4680, 1800, 255,
                       uiFont("MS Sans Serif", 8.25, true));
    tlab = makeLabel(c, "tlab", QStringLiteral("300. K"), 4500, 4680, 1620, 255,
                     uiFont("MS Sans Serif", 9.75, true));
    tlab->setAlignment(Qt::AlignRight);

    tools = shell::addToolsMenu(this, QStringLiteral("ZVinst\\lqboltz.txt"),
                                QStringLiteral("Liquid Phase Boltzmann Distributions"), [this] { cmdExit_Click(); });
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    connect(temp, &ScrollBar::change, this, [this] { temp_Change(); });
    connect(temp, &ScrollBar::scroll, this, [this] { temp_Scroll(); });
    connect(calculate, &QPushButton::clicked, this, [this] { Calculate_Click(); });
    connect(clearplot, &QPushButton::clicked, this, [this] { clearplot_Click(); });
}

void boltzform::Form_Load() {
    // Entries k, k + 7 and k + 14 hold palette colour k - 1; entry 0 is black.
    curveColours[0] = Qt::black;
    for (int k = 1; k <= 7; ++k) curveColours[k] = curveColours[k + 7] = curveColours[k + 14] = qbColor(k - 1);
    optforce[1]->setChecked(true);
    optforce_Click(1);
}

void boltzform::Form_Unload(bool&) { shell::exitToMenu(this, QStringLiteral("matter")); }

void boltzform::drawEscapeLine(const QColor& c) { plot->line(escapeX, 0, escapeX, 220, c); }

void boltzform::optforce_Click(int Index) {
    drawEscapeLine(qbColor(15));  // white: wipes the old line and whatever lay under it
    escapeX = escapeXForStrength(Index);
    drawEscapeLine(qbColor(4));
    shell::Instructions::unloadIfLoaded();
}

void boltzform::temp_Change() {
    liquidTemperature = temp->value();
    tlab->setCaption(kelvinText(temp->value()));
}

void boltzform::Calculate_Click() {
    BusyCursor busy;
    liquidTemperature = temp->value();
    drawEscapeLine(qbColor(4));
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
    plot->cls();
    percent->setCaption(QString());
    curveIndex = 0;
    drawEscapeLine(qbColor(4));
}

} // namespace zv::matter
