#include "matter/gases/density.h"
#include "matter/gases/model/densitymodel.h"
#include "platform/kit.h"
#include "core/numtext.h"

namespace zv::matter {

using namespace kit;

Density::Density() {
    setWindowTitle(QStringLiteral("Density of Gases"));
    setClientSizeTwips(5235, 3255);
    QWidget* c = client();

    Frame1 = frame(c, QStringLiteral("Frame1"), QStringLiteral("Gas"), 120, 60, 1320, 2520);
    OptionButton** opts[5] = {&o2, &n2, &h2, &co2, &xe};
    const auto& gases = DensityModel::gases();
    for (int i = 0; i < 5; ++i) {
        // Only the button's circle shows; the formula picture beside it names the gas.
        OptionButton* o = option(Frame1, QString::fromLatin1(gases[i].option), QString::fromLatin1(gases[i].caption),
                                 180, 330 + i * 420, 240, 300);
        *opts[i] = o;
        formula[i] = image(Frame1, QStringLiteral("formula") + QString::number(i), 480, 330 + i * 420);
        connect(o, &OptionButton::click, this, [this, i] { chooseGas(i); });
    }

    const QFont f = face();
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("Pressure"), 1560, 60, 1500, 260, face("MS Sans Serif", 8.25, true));
    pressure = vbar(c, QStringLiteral("pressure"), 30, 0, 1, 1, 0, 1800, 360, 300, 1800);
    Label5 = label(c, QStringLiteral("Label5"), QStringLiteral("3 atm"), 2160, 360, 800, 240);
    Label6 = label(c, QStringLiteral("Label6"), QStringLiteral("0 atm"), 2160, 1920, 800, 240);
    pres = label(c, QStringLiteral("pres"), QString(), 1560, 2220, 720, 280, f, Qt::AlignRight | Qt::AlignVCenter);
    Label11 = label(c, QStringLiteral("Label11"), QStringLiteral("atm"), 2340, 2220, 500, 280);

    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("Temperature"), 3240, 60, 1800, 260, face("MS Sans Serif", 8.25, true));
    temp = vbar(c, QStringLiteral("temp"), 500, 250, 1, 50, 250, 3480, 360, 300, 1800);
    Label7 = label(c, QStringLiteral("Label7"), QStringLiteral("500 K"), 3840, 360, 900, 240);
    Label8 = label(c, QStringLiteral("Label8"), QStringLiteral("250 K"), 3840, 1920, 900, 240);
    tem = label(c, QStringLiteral("tem"), QString(), 3240, 2220, 720, 280, f, Qt::AlignRight | Qt::AlignVCenter);
    Label12 = label(c, QStringLiteral("Label12"), QStringLiteral("K"), 4020, 2220, 400, 280);

    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Density:"), 1560, 2700, 1000, 380,
                   face("MS Sans Serif", 9.75, true), Qt::AlignRight | Qt::AlignVCenter);
    answer = label(c, QStringLiteral("answer"), QStringLiteral("density"), 2640, 2700, 1500, 380,
                   face("MS Sans Serif", 9.75, true), Qt::AlignCenter);
    setBackground(answer, QColor(192, 192, 192));
    answer->setFrameShape(QFrame::Panel);
    answer->setFrameShadow(QFrame::Sunken);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("g/L"), 4200, 2700, 700, 380,
                   face("MS Sans Serif", 9.75, true));

    tools = addTools(QStringLiteral("ZVinst\\density.txt"), QStringLiteral("Density"));

    connect(pressure, &ScrollBar::change, this, &Density::Pressure_Change);
    connect(temp, &ScrollBar::change, this, &Density::temp_Change);
}

void Density::Form_Load() {
    const auto& gases = DensityModel::gases();
    for (int i = 0; i < 5; ++i)
        loadInto(formula[i], QStringLiteral("ZVpicts\\gases\\") + QString::fromLatin1(gases[i].option) + ".bmp");
    centerOnScreen();
    pressure->setValue(0);
    temp->setValue(250);
    pres->setCaption(plainText(0));
    tem->setCaption(plainText(250));
    readFields();
}

void Density::readFields() {
    gasPressure = leadingNumber(pres->caption());
    gasTemperature = leadingNumber(tem->caption());
}

void Density::showDensity(double M) {
    answer->setCaption(DensityModel::densityText(DensityModel::density(M, gasPressure, gasTemperature)));
}

void Density::chooseGas(int index) {
    const double M = DensityModel::gases()[index].molarMass;
    showDensity(M);
    molarMass = M;
}
void Density::o2_Click() { chooseGas(0); }
void Density::n2_Click() { chooseGas(1); }
void Density::h2_Click() { chooseGas(2); }
void Density::co2_Click() { chooseGas(3); }
void Density::xe_Click() { chooseGas(4); }

void Density::Pressure_Change() {
    pres->setCaption(DensityModel::pressureText(pressure->value()));
    readFields();
    showDensity(molarMass);
}

void Density::temp_Change() {
    tem->setCaption(DensityModel::temperatureText(temp->value()));
    readFields();
    showDensity(molarMass);
}

} // namespace zv::matter

#include "moc_density.cpp"
