#include "thermo/Gibbs.h"
#include "platform/images.h"
#include "platform/plotmarks.h"
#include "core/numtext.h"
#include "core/palette.h"
#include <algorithm>
#include <cmath>

namespace zv::thermo {

using namespace kit;

Gibbs::Gibbs() {
    setWindowTitle(QStringLiteral("Gibbs Law of Thermodynamics"));
    // A little wider than first laid out: "1500" stands centred under its mark, a margin
    // inside the plot's right edge, and keeps clear of the window's edge.
    setClientSizeTwips(9570, 5370);
    QWidget* c = client();
    setBackground(c, QColor(192, 192, 192));
    const QFont f = face(QStringLiteral("MS Sans Serif"), 9.75, true);
    const QFont big = face(QStringLiteral("MS Sans Serif"), 12, true);
    const QString delta = QString(QChar(0x0394));  // the Symbol font's "D"

    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("T"), 240, 120, 255, 255, f);
    Vstemp = hbar(c, QStringLiteral("Vstemp"), 0, 1500, 1, 20, 298, 600, 120, 2535, 255);
    Label22 = label(c, QStringLiteral("Label22"), QStringLiteral("(Kelvin)"), 600, 420, 855, 195, face(QStringLiteral("Small Fonts"), 6.75));
    Label8 = label(c, QStringLiteral("Label8"), QStringLiteral("298 K"), 1560, 420, 855, 285, f);
    // Under the frame: only the keyboard reaches these two.
    VsEnthalpy = hbar(c, QStringLiteral("VsEnthalpy"), -300, 300, 5, 40, 0, 285, 1320, 1575, 255);
    vsentropy = hbar(c, QStringLiteral("vsentropy"), -300, 300, 5, 40, 0, 270, 1620, 1575, 255);
    // Its left side, and the title that starts there, 8 pixels in from the window's edge;
    // its right side stays where it was designed in the window.
    Frame3D1 = frame(c, QStringLiteral("Frame3D1"), QStringLiteral("Reactions"), 120, 840, 4335, 3375, f);
    Frame3D1->setAutoFillBackground(true);  // it hides the two bars beneath it
    const double optionTop[] = {360, 975, 1575, 2160, 2745};
    for (int r = 0; r < 5; ++r)
        Option3D[static_cast<size_t>(r)] = option(Frame3D1, QStringLiteral("Option3D%1").arg(r + 1), QString(), 60, optionTop[r], 255, 255);
    Image1 = image(Frame3D1, QStringLiteral("Image1"), 360, 240);
    plot = plotArea(c, QStringLiteral("plot"), 4920, 150, 4335, 3015);
    Label16 = label(c, QStringLiteral("Label16"), QStringLiteral("800"), 4440, 150, 435, 255, f);
    Label19 = label(c, QStringLiteral("Label19"), QStringLiteral("0"), 4680, 1530, 195, 255, f);
    Label15 = label(c, QStringLiteral("Label15"), QStringLiteral("-800"), 4380, 2910, 495, 255, f);
    label(c, QStringLiteral("Label11"), delta, 4500, 780, 195, 285, big);
    label(c, QStringLiteral("Label12"), QStringLiteral("G"), 4680, 780, 195, 285, big);
    Label17 = label(c, QStringLiteral("Label17"), QStringLiteral("0"), 4920, 3210, 255, 255, f);
    Label18 = label(c, QStringLiteral("Label18"), QStringLiteral("1500"), 8805, 3210, 495, 255, f);
    label(c, QStringLiteral("Label13"), QStringLiteral("T "), 6600, 3210, 255, 255, f);
    label(c, QStringLiteral("Label14"), QStringLiteral("(Kelvin)"), 6840, 3210, 855, 255, f);
    cmdClear = button(c, QStringLiteral("cmdClear"), QStringLiteral("Clear Plot"), 6360, 3570, 1215, 375, f);
    // The legend of the points' two kinds, right of the button: each sample the very mark
    // its kind is drawn in.
    const struct { const char* name; const char* text; bool spontaneous; double top; } legend[] = {
        {"Legend1", "\u0394G \u2264 0", true, 3480}, {"Legend2", "\u0394G > 0", false, 3780}};
    for (const auto& l : legend) {
        const float g = l.spontaneous ? -1.0f : 1.0f;
        markSample(c, QStringLiteral("%1Mark").arg(QLatin1String(l.name)), pointShape(g), pointColour(g), 7800, l.top,
                   225, 255);
        label(c, QLatin1String(l.name), QString::fromUtf8(l.text), 8040, l.top, 1200, 255, f);
    }
    label(c, QStringLiteral("Label3"), delta, 120, 4380, 195, 285, big);
    label(c, QStringLiteral("Label4"), QStringLiteral("S="), 315, 4380, 375, 285, big);
    Label10 = label(c, QStringLiteral("Label10"), QString(), 720, 4380, 1455, 285, big);
    label(c, QStringLiteral("Label2"), delta + QStringLiteral("H="), 120, 4800, 570, 285, big);
    Label9 = label(c, QStringLiteral("Label9"), QString(), 720, 4800, 1455, 285, big);
    label(c, QStringLiteral("Label5"), delta, 4920, 4380, 195, 375, face(QStringLiteral("MS Sans Serif"), 18, true));
    label(c, QStringLiteral("Label6"), QStringLiteral("G ="), 5145, 4380, 615, 375, face(QStringLiteral("MS Sans Serif"), 18, true));
    Label7 = label(c, QStringLiteral("Label7"), QString(), 5820, 4380, 615, 375, face(QStringLiteral("MS Sans Serif"), 18, true));
    Label7->setAutoSize(true);
    // The unit of dG, "kJ" as that of dH.
    Picture4 = pictureBox(c, QStringLiteral("Picture4"), 6480, 4440, 360, 270, false);
    Picture4->setBackground(QColor(192, 192, 192));

    tools = addTools(QStringLiteral("ZVinst\\gibbs.txt"), QStringLiteral("Gibbs Law of Thermodynamics"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    for (int r = 0; r < 5; ++r) connect(Option3D[static_cast<size_t>(r)], &OptionButton::click, this, [this, r] { chooseReaction(r); });
    connect(Vstemp, &ScrollBar::change, this, &Gibbs::Vstemp_Change);
    connect(VsEnthalpy, &ScrollBar::change, this, &Gibbs::VsEnthalpy_Change);
    connect(VsEnthalpy, &ScrollBar::scroll, this, &Gibbs::VsEnthalpy_Change);
    connect(vsentropy, &ScrollBar::change, this, &Gibbs::vsentropy_Change);
    connect(vsentropy, &ScrollBar::scroll, this, &Gibbs::vsentropy_Change);
    connect(cmdClear, &QPushButton::clicked, this, &Gibbs::cmdClear_Click);
    connect(Label7, &Label::changed, this, &Gibbs::Label7_Change);
}

void Gibbs::Form_Load() {
    loadInto(Image1, QStringLiteral("ZVpicts\\thermo\\gibbsrxn.bmp"));
    Picture4->setPicture(readPicture(QStringLiteral("ZVpicts\\thermo\\kjmol.bmp")));
    temperature = static_cast<int16_t>(Vstemp->value());
    // 0 to 1500 K across and -800 to 800 kJ up, with the kit's room round both ranges, so
    // that the points at the ends of the temperature bar stand whole inside the frame and
    // the ticks of 800 and -800 kJ on rows inside it.
    scaleWithRoom(plot, 0, 800, 1500, -800);
    // Each number where the plot draws its value: the energies beside the frame, the
    // temperatures under it (0 and 1500 K the kit's room inside its ends).
    placeBeside(Label16, plot, 800);
    placeBeside(Label19, plot, 0);
    placeBeside(Label15, plot, -800);
    placeUnder(Label17, plot, 0);
    placeUnder(Label18, plot, 1500);
    drawAxes();
    // The first option is selected in the design: its click runs as the window loads.
    Option3D[0]->setChecked(true);
    chooseReaction(0);
}

void Gibbs::chooseReaction(int r) {
    deltaH = gibbs::storedDeltaH(r);
    deltaS = gibbs::storedDeltaS(r);
    Label9->setCaption(numText(static_cast<int>(deltaH)) + QStringLiteral(" kJ"));
    Label10->setCaption(numText(static_cast<int>(deltaS)) + QStringLiteral(" J/K"));
    Vstemp->setValue(298);
    plotGibbs();
    cmdClear_Click();
}

void Gibbs::Vstemp_Change() {
    temperature = static_cast<int16_t>(Vstemp->value());
    Label8->setCaption(numText(static_cast<int>(temperature)) + QStringLiteral(" K"));
    Label8->repaint();
    Label8->raise();
    plotGibbs();
}

void Gibbs::VsEnthalpy_Change() {
    deltaH = static_cast<int16_t>(VsEnthalpy->value());
    Label9->setCaption(plainText(static_cast<int>(deltaH)));
    plotGibbs();
}

void Gibbs::vsentropy_Change() {
    deltaS = static_cast<int16_t>(vsentropy->value());
    Label10->setCaption(plainText(static_cast<int>(deltaS)));
    plotGibbs();
}

void Gibbs::plotGibbs() {
    deltaG = gibbs::deltaG(deltaH, deltaS, temperature);
    Label7->setCaption(gibbs::deltaGText(deltaG));
    m_path.take(temperature, deltaG);
    drawPath();
}

// The plot anew: its axes, and the path of the points taken, a series for each sign of ΔG in
// its mark and colour: a line through its points in the order they were taken, on to the
// neighbouring point of the other sign where the path crosses 0 kJ, with its marks spaced
// along it where a bar stepped a kelvin at a time crowds them (some five kelvins to a
// pixel), the point just taken marked first.
void Gibbs::drawPath() {
    PictureBox::Batch batch(*plot);
    plot->clear();
    drawAxes();
    const auto& path = m_path.points();
    // -1 where the path leaves off, else 1 where the reaction runs by itself, 0 where not.
    const auto signOf = [&](size_t i) {
        return std::isnan(path[i].second) ? -1 : gibbs::spontaneous(float(path[i].second)) ? 1 : 0;
    };
    const QPointF gap(qQNaN(), qQNaN());
    std::vector<PlotSeries> series;
    for (const int sign : {0, 1}) {
        const float sample = sign == 1 ? -1.0f : 1.0f;
        PlotSeries s{{}, pointShape(sample), pointColour(sample)};
        for (size_t i = 0; i < path.size(); ++i) {
            const bool own = signOf(i) == sign;
            const bool beside = signOf(i) >= 0 && ((i > 0 && signOf(i - 1) == sign) || (i + 1 < path.size() && signOf(i + 1) == sign));
            if (!own && !beside) {
                if (!s.points.empty() && !std::isnan(s.points.back().x())) s.points.push_back(gap);
                continue;
            }
            if (own) s.markOnly.push_back(s.points.size());
            if (own && i == m_path.latest()) s.markFirst.push_back(s.points.size());
            s.points.emplace_back(path[i].first, path[i].second);
        }
        if (!s.markOnly.empty()) series.push_back(std::move(s));
    }
    drawSeries(plot, series);
}

QColor Gibbs::pointColour(float g) { return gibbs::spontaneous(g) ? paletteColor(4) : paletteColor(0); }

// The two kinds are two series of the plot: where the reaction turns spontaneous their
// points stand on one pixel or next to each other, and both must still show there.
MarkShape Gibbs::pointShape(float g) { return seriesShape(gibbs::spontaneous(g) ? 1 : 0); }

void Gibbs::cmdClear_Click() {
    m_path.clear();
    drawPath();
}

void Gibbs::drawAxes() {
    plot->line(0, 0, 1500, 0, Qt::black);
    // The numbered values stand a margin inside the frame, not at its corners: each gets a
    // tick of its own at the frame's edge, so that its number reads as that tick's.
    for (double t : {0.0, 1500.0}) tickAcross(plot, t);
    for (double g : {800.0, 0.0, -800.0}) tickUp(plot, g);
}

void Gibbs::Label7_Change() {
    Picture4->move(Label7->x() + Label7->width(), Picture4->y());
}

} // namespace zv::thermo

#include "moc_Gibbs.cpp"
