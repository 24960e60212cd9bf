#include "matter/phases/debroglies.h"
#include "core/numtext.h"
#include "core/palette.h"
#include "platform/kit.h"
#include "matter/phases/model/wavemodel.h"
#include <cmath>

namespace zv::matter {

using namespace kit;

debroglies::debroglies() {
    setWindowTitle(QStringLiteral("Wave Properties"));
    setClientSizeTwips(7065, 4425);
    QWidget* c = client();
    const QFont bold = face("MS Sans Serif", 8.25, true);
    const QFont big = face("MS Sans Serif", 9.75, true);

    Frame1 = frame(c, "Frame1", QStringLiteral("particle"), 120, 240, 1500, 1560, big);
    e = option(Frame1, "e", QString::fromLatin1(particle(0).caption), 120, 360, 1320, 330, big);
    p = option(Frame1, "p", QString::fromLatin1(particle(1).caption), 120, 720, 1320, 330, big);
    n = option(Frame1, "n", QString::fromLatin1(particle(2).caption), 120, 1080, 1320, 330, big);
    setTextColor(e, QColor(0, 0, 255));
    // Red and green darkened (same hue) so the captions read at 4.5:1 on the frame's grey.
    setTextColor(p, QColor(192, 0, 0));
    setTextColor(n, QColor(0, 112, 0));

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
    // The ends' numbers where the plot draws them, at its corners: across, 0 and 1 s/m
    // whatever the particle; up, 0 at the bottom and the particle's top at the top.
    plot1->setScale(0, 1, 1, 0);
    placeNumberWithUnit(Label11, plot1, 0);
    placeNumberWithUnit(Label10, plot1, 1);
    placeBeside(ymax, plot1, 1);
    placeBeside(Label13, plot1, 0);

    Label1 = label(c, "Label1", QStringLiteral("Velocity"), 5520, 120, 1545, 255, bold, Qt::AlignHCenter);
    Label2 = label(c, "Label2", QStringLiteral("(m/s)"), 5520, 360, 1545, 255, face(), Qt::AlignHCenter);
    Label3 = label(c, "Label3", QStringLiteral("75 m/s"), 5520, 660, 1545, 255, face(), Qt::AlignHCenter);
    velocity = vbar(c, "velocity", 75, 1, 1, 5, 1, 6165, 930, 255, 2520);  // 75 at the top end
    Label4 = label(c, "Label4", QStringLiteral("1 m/s"), 5520, 3480, 1545, 255, face(), Qt::AlignHCenter);
    vel = label(c, "vel", QString(), 5580, 3840, 720, 285, big, Qt::AlignRight);
    Label5 = label(c, "Label5", QStringLiteral("m/s"), 6360, 3840, 600, 285, big);

    tools = addTools(QStringLiteral("ZVinst\\debroglie.txt"), QStringLiteral("Wave Properties"));
    OptionButton* opts[] = {e, p, n};
    for (int i = 0; i < 3; ++i) connect(opts[i], &OptionButton::click, this, [this, i] { chooseParticle(i); });
    connect(velocity, &ScrollBar::change, this, [this] { velocity_Change(); });
}

void debroglies::chooseParticle(int index) {
    velocity->setValue(1);  // recomputes at 1 m/s when the bar stood elsewhere
    plot1->clear();
    ymax->setCaption(QString::fromLatin1(particle(index).yLabel));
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
    plot1->penColor = paletteColor(pt.pointColour);
    plot1->setScale(0, pt.yTop, 1, 0);
    wavelengthNm = zv::matter::wavelengthNm(pt.massKg, v);
    wave->setCaption(wavelengthText(wavelengthNm));
    // A filled dot three pixels in radius: the designed 0.005 of the width is one pixel.
    const double r = 3 * std::fabs(plot1->spanX()) / plot1->innerWidth();
    plot1->fillSolid = true;
    plot1->fillColor = plot1->penColor;
    plot1->circle(1.0 / v, wavelengthNm, r, plot1->penColor);
    plot1->fillSolid = false;
}

} // namespace zv::matter

#include "moc_debroglies.cpp"
