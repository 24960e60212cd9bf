#include "debroglies.h"
#include "instructions.h"
#include "numtext.h"
#include "palette.h"
#include "phaseui.h"
#include "wavemodel.h"

namespace zv::matter {

debroglies::debroglies() : FormT(QStringLiteral("debroglies")) {
    setWindowTitle(QStringLiteral("Wave Properties"));
    setClientSizeTwips(7065, 4425);
    QWidget* c = client();

    Frame1 = new QGroupBox(QStringLiteral("particle"), c);
    Frame1->setObjectName("Frame1");
    Frame1->setFont(uiFont("MS Sans Serif", 9.75, true));
    placeTwips(Frame1, 120, 240, 1500, 1560);
    OptionButton** opts[] = {&e, &p, &n};
    const char* names[] = {"e", "p", "n"};
    const QColor colours[] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0)};
    for (int i = 0; i < 3; ++i) {
        auto* o = new OptionButton(QString::fromLatin1(particle(i).caption), Frame1);
        o->setObjectName(names[i]);
        o->setFont(uiFont("MS Sans Serif", 9.75, true));
        o->setStyleSheet(QStringLiteral("color: %1;").arg(colours[i].name()));
        placeInTwips(o, 120, 360 + 360 * i, 1320, 330);
        *opts[i] = o;
        connect(o, &OptionButton::click, this, [this, i] { chooseParticle(i); });
    }

    label6 = makeLabel(c, "label6", QStringLiteral("Wavelength:"), 2580, 180, 1560, 300,
                       uiFont("MS Sans Serif", 9.75, true));
    wave = makeLabel(c, "wave", QString(), 4140, 150, 1260, 330, uiFont("MS Sans Serif", 9.75, true));
    wave->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    wave->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label7 = makeLabel(c, "Label7", QStringLiteral("nm"), 5460, 180, 420, 300, uiFont("MS Sans Serif", 9.75, true));

    plot1 = new PictureBox(c);
    plot1->setObjectName("plot1");
    placeTwips(plot1, 2880, 600, 2580, 3000);
    ymax = makeLabel(c, "ymax", QString(), 1680, 600, 1140, 255);
    ymax->setAlignment(Qt::AlignRight);
    Label9 = makeLabel(c, "Label9", QStringLiteral("Wavelength"), 1680, 1980, 1140, 255,
                       uiFont("MS Sans Serif", 8.25, true));
    Label9->setAlignment(Qt::AlignRight);
    Label13 = makeLabel(c, "Label13", QStringLiteral("0 nm"), 1680, 3360, 1140, 255);
    Label13->setAlignment(Qt::AlignRight);
    Label11 = makeLabel(c, "Label11", QStringLiteral("0 m/s"), 2880, 3660, 720, 255);
    Label10 = makeLabel(c, "Label10", QStringLiteral("1 m/s"), 4740, 3660, 720, 255);
    Label10->setAlignment(Qt::AlignRight);
    Label8 = makeLabel(c, "Label8", QStringLiteral("1/velocity"), 3450, 3900, 1440, 255,
                       uiFont("MS Sans Serif", 8.25, true));
    Label8->setAlignment(Qt::AlignHCenter);

    Label1 = makeLabel(c, "Label1", QStringLiteral("Velocity"), 5520, 120, 1545, 255,
                       uiFont("MS Sans Serif", 8.25, true));
    Label2 = makeLabel(c, "Label2", QStringLiteral("(% light speed)"), 5520, 360, 1545, 255);
    Label1->setAlignment(Qt::AlignHCenter);
    Label2->setAlignment(Qt::AlignHCenter);
    Label3 = makeLabel(c, "Label3", QStringLiteral("75 m/s"), 5520, 660, 1545, 255);
    Label3->setAlignment(Qt::AlignHCenter);
    velocity = new ScrollBar(Qt::Vertical, c);
    velocity->setObjectName("velocity");
    velocity->setRange(75, 1);  // 75 at the top end, 1 at the bottom
    velocity->setValue(1);
    velocity->setSmallChange(1);
    velocity->setLargeChange(5);
    placeTwips(velocity, 6165, 930, 255, 2520);
    Label4 = makeLabel(c, "Label4", QStringLiteral("1 m/s"), 5520, 3480, 1545, 255);
    Label4->setAlignment(Qt::AlignHCenter);
    vel = makeLabel(c, "vel", QString(), 5580, 3840, 720, 285, uiFont("MS Sans Serif", 9.75, true));
    vel->setAlignment(Qt::AlignRight);
    Label5 = makeLabel(c, "Label5", QStringLiteral("m/s"), 6360, 3840, 600, 285, uiFont("MS Sans Serif", 9.75, true));

    tools = shell::addToolsMenu(this, QStringLiteral("ZVinst\\debroglie.txt"), QStringLiteral("Wave Properties"),
                                [this] { mnuExit_Click(); });
    connect(velocity, &ScrollBar::change, this, [this] { velocity_Change(); });
}

void debroglies::Form_Unload(bool&) {
    Forms::show(QStringLiteral("matter"));
    Forms::enable(QStringLiteral("matter"), true);
    Forms::unload(QStringLiteral("molweight"));
    shell::Instructions::unloadIfLoaded();
}

void debroglies::chooseParticle(int index) {
    velocity->setValue(1);  // recomputes at 1 m/s when the bar stood elsewhere
    plot1->cls();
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
    plot1->foreColor = qbColor(pt.pointColour);
    plot1->setScale(0, pt.yTop, 1, 0);
    wavelengthNm = zv::matter::wavelengthNm(pt.massKg, v);
    wave->setCaption(wavelengthText(wavelengthNm));
    plot1->circle(1.0 / v, wavelengthNm, 0.005, plot1->foreColor);
}

} // namespace zv::matter
