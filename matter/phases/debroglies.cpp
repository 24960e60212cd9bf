#include "matter/phases/debroglies.h"
#include "core/numtext.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "matter/phases/model/wavemodel.h"
#include <algorithm>
#include <cmath>

namespace zv::matter {

using namespace kit;

debroglies::debroglies() {
    setWindowTitle(QStringLiteral("Wave Properties"));
    setClientSizeTwips(7065, 4425);
    QWidget* c = client();
    const QFont bold = face("MS Sans Serif", 8.25, true);
    const QFont big = face("MS Sans Serif", 9.75, true);

    Frame1 = frame(c, "Frame1", QStringLiteral("particle"), 120, 240, 1620, 1560, big);
    // Each option a little narrower than first laid out, its caption whole, and the frame a
    // little wider, to leave room for the sample of its particle's mark after it, clear of
    // the caption and of the frame's border.
    e = option(Frame1, "e", QString::fromLatin1(particle(0).caption), 120, 360, 1215, 330, big);
    p = option(Frame1, "p", QString::fromLatin1(particle(1).caption), 120, 720, 1215, 330, big);
    n = option(Frame1, "n", QString::fromLatin1(particle(2).caption), 120, 1080, 1215, 330, big);
    // Each caption in its particle's colour, the colour of its points, and beside it the
    // sample of its points' mark: the legend.
    OptionButton* options[] = {e, p, n};
    for (int i = 0; i < 3; ++i) {
        setTextColor(options[i], particle(i).colour);
        sample[size_t(i)] = markSample(Frame1, QStringLiteral("%1Mark").arg(options[i]->objectName()), particleShape(i),
                                       particle(i).colour, 1380, 360 + 360 * i, 135, 330);
    }

    // The wavelength row ends where the velocity column begins, so "nm" stands clear of it.
    label6 = label(c, "label6", QStringLiteral("Wavelength:"), 2220, 180, 1560, 300, big);
    wave = label(c, "wave", QString(), 3780, 150, 1260, 330, big, Qt::AlignRight | Qt::AlignVCenter);
    wave->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label7 = label(c, "Label7", QStringLiteral("nm"), 5100, 180, 420, 300, big);

    plot1 = plotArea(c, "plot1", 2880, 600, 2580, 3000);
    ymax = label(c, "ymax", QString(), 1680, 600, 1140, 255, face(), Qt::AlignRight);
    Label9 = label(c, "Label9", QStringLiteral("Wavelength"), 1680, 1980, 1140, 255, bold, Qt::AlignRight);
    Label13 = label(c, "Label13", QStringLiteral("0 nm"), 1680, 3360, 1140, 255, face(), Qt::AlignRight);
    // The x axis is 1/velocity: its ends are in seconds per metre.
    Label11 = label(c, "Label11", QStringLiteral("0 s/m"), 2880, 3660, 720, 255);
    Label10 = label(c, "Label10", QStringLiteral("1 s/m"), 4740, 3660, 720, 255, face(), Qt::AlignRight);
    Label8 = label(c, "Label8", QStringLiteral("1/velocity"), 3450, 3900, 1440, 255, bold, Qt::AlignHCenter);
    // The ends' numbers where the plot draws them, at their ticks: across, 0 and 1 s/m
    // whatever the particle; up, 0 at the bottom and the particle's top at the top.
    setPlotScale(1);
    for (double x : {0.0, 1.0}) tickAcross(plot1, x);
    for (double y : {0.0, 1.0}) tickUp(plot1, y);

    Label1 = label(c, "Label1", QStringLiteral("Velocity"), 5520, 120, 1545, 255, bold, Qt::AlignHCenter);
    Label2 = label(c, "Label2", QStringLiteral("(m/s)"), 5520, 360, 1545, 255, face(), Qt::AlignHCenter);
    Label3 = label(c, "Label3", QStringLiteral("75 m/s"), 5520, 660, 1545, 255, face(), Qt::AlignHCenter);
    velocity = vbar(c, "velocity", 75, 1, 1, 5, 1, 6165, 930, 255, 2520);  // 75 at the top end
    Label4 = label(c, "Label4", QStringLiteral("1 m/s"), 5520, 3480, 1545, 255, face(), Qt::AlignHCenter);
    vel = label(c, "vel", QString(), 5580, 3840, 720, 285, big, Qt::AlignRight);
    Label5 = label(c, "Label5", QStringLiteral("m/s"), 6360, 3840, 600, 285, big);
    // The bar stands at 1 m/s from the start, and its read-out says so before any move.
    vel->setCaption(numText(velocity->value()));

    tools = addTools(QStringLiteral("ZVinst\\debroglie.txt"), QStringLiteral("Wave Properties"));
    OptionButton* opts[] = {e, p, n};
    for (int i = 0; i < 3; ++i) connect(opts[i], &OptionButton::click, this, [this, i] { chooseParticle(i); });
    connect(velocity, &ScrollBar::change, this, [this] { velocity_Change(); });
}

// The plot runs 0..1 s/m across and 0..top up, with the kit's room round both ranges, so that
// the point at 1 m/s, at the right end, is drawn whole.
void debroglies::setPlotScale(double top) {
    scaleWithRoom(plot1, 0, top, 1, 0);
    placeNumberWithUnit(Label11, plot1, 0);
    placeNumberWithUnit(Label10, plot1, 1);
    placeBeside(ymax, plot1, top);
    placeBeside(Label13, plot1, 0);
}

// The plot anew on the chosen particle's scale: its ticks, and the particle's points, drawn by
// the kit as a line through them in order of 1/v (the straight line through the origin that
// the wavelength follows) with its marks spaced where speeds close together crowd them, in its
// colour and mark. The electron's point at 1 m/s lies above its top and shows as the kit's
// hint at the top edge. The point just added is marked first, so that it always shows.
void debroglies::redraw() {
    PictureBox::Batch batch(*plot1);
    plot1->clear();
    const double top = m_particle < 0 ? 1.0 : particle(m_particle).yTop;
    setPlotScale(top);
    for (double x : {0.0, 1.0}) tickAcross(plot1, x);
    for (double y : {0.0, top}) tickUp(plot1, y);
    if (m_particle < 0 || m_points.empty()) return;
    std::vector<size_t> order(m_points.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return m_points[a].x() < m_points[b].x(); });
    PlotSeries s{{}, particleShape(m_particle), particle(m_particle).colour};
    for (size_t k = 0; k < order.size(); ++k) {
        s.points.push_back(m_points[order[k]]);
        if (order[k] == m_latest) s.markFirst.push_back(k);
    }
    drawSeries(plot1, {s});
}

// A particle's choice clears the plot and scales it for the particle; then its wavelength at
// 1 m/s is shown with its point, whether or not the bar moved, so the wavelength on show
// always has its point on the plot.
void debroglies::chooseParticle(int index) {
    m_particle = index;
    m_points.clear();
    redraw();
    ymax->setCaption(QString::fromLatin1(particle(index).yLabel));
    if (velocity->value() != 1) velocity->setValue(1);  // its change computes and draws at 1 m/s
    else velocity_Change();
}

void debroglies::velocity_Change() {
    const int v = velocity->value();
    vel->setCaption(numText(v));
    OptionButton* opts[] = {e, p, n};
    int chosen = -1;
    for (int i = 0; i < 3 && chosen < 0; ++i)
        if (opts[i]->value()) chosen = i;
    // Before a particle is chosen there is no mass: the bar only moves.
    if (chosen < 0 || v <= 0) return;
    const Particle& pt = particle(chosen);
    particleMass = pt.massKg;
    plot1->penColor = pt.colour;
    wavelengthNm = zv::matter::wavelengthNm(pt.massKg, v);
    wave->setCaption(wavelengthText(wavelengthNm));
    if (chosen != m_particle) m_points.clear();  // only the particle chosen is on the plot
    m_particle = chosen;
    m_latest = m_points.size();
    m_points.emplace_back(1.0 / v, wavelengthNm);
    redraw();
}

// Each particle's points in a mark of its own, the one its sample beside the option shows:
// electron a ring, proton a +, neutron an x.
MarkShape debroglies::particleShape(int index) {
    constexpr MarkShape shapes[] = {MarkShape::Ring, MarkShape::PlusLine, MarkShape::CrossLine};
    return shapes[std::clamp(index, 0, 2)];
}

} // namespace zv::matter

#include "moc_debroglies.cpp"
