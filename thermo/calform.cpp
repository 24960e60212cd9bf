#include "thermo/calform.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "platform/plotmarks.h"
#include "core/palette.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zv::thermo {

using namespace kit;

calform::calform() {
    setWindowTitle(QStringLiteral("Calorimetry"));
    setClientSizeTwips(7650, 4830);
    QWidget* c = client();
    const QFont bold = face(QStringLiteral("MS Sans Serif"), 8.25, true);

    VScroll1 = vbar(c, QStringLiteral("VScroll1"), 500, 0, 1, 1, 300, 360, 120, 255, 1620);
    gclab = label(c, QStringLiteral("gclab"), QString(), 840, 840, 1000, 255, bold);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("Mass"), 120, 1800, 855, 255, bold, Qt::AlignCenter);
    VScroll2 = vbar(c, QStringLiteral("VScroll2"), 1000, 600, 1, 1, 1000, 1920, 120, 255, 1620);
    gwlab = label(c, QStringLiteral("gwlab"), QString(), 2400, 840, 1200, 255, bold);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("Mass of Water in Calorimeter"), 1200, 1800, 2700, 255, bold, Qt::AlignCenter);
    comname = label(c, QStringLiteral("comname"), QStringLiteral("Benzoic Acid"), 4080, 120, 2535, 375, face(QStringLiteral("MS Sans Serif"), 12, true), Qt::AlignCenter);
    // Beside the calorimeter picture, which is as wide as its box and reaches 6810.
    ignite = button(c, QStringLiteral("ignite"), QStringLiteral("Ignite"), 6840, 600, 735, 735, bold);
    Picture1 = pictureBox(c, QStringLiteral("Picture1"), 4080, 540, 2730, 3165, false);
    Picture3 = pictureBox(c, QStringLiteral("Picture3"), 4995, 1770, 1065, 1035, false);
    plot = plotArea(c, QStringLiteral("plot"), 630, 2955, 3210, 1095);
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("29"), 330, 2955, 255, 255);
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("20"), 330, 3795, 255, 255);
    Label5 = axisLabel(c, QStringLiteral("Label5"), QStringLiteral(" 0") + QString(15, QLatin1Char(' ')) + QStringLiteral("Time (minutes)") + QString(16, QLatin1Char(' ')) + QStringLiteral("5"), 630, 4080, 3210, 255);
    // The unit of the temperatures, in the window's face on the window's own colour: a
    // picture of it stood on a white patch of its own.
    Image3 = label(c, QStringLiteral("Image3"), QStringLiteral("\u00b0C"), 120, 3375, 465, 270, face(),
                   Qt::AlignRight | Qt::AlignVCenter);
    Label7 = label(c, QStringLiteral("Label7"), QStringLiteral("Temperature Change"), 120, 4440, 1935, 255, bold);
    tchange = label(c, QStringLiteral("tchange"), QString(), 2160, 4440, 2400, 255, bold);
    setTextColor(comname, QColor(0, 0, 255));
    setTextColor(Label7, QColor(0, 0, 255));
    tchange->setAutoSize(true);
    Picture3->hide();

    tools = addTools(QStringLiteral("ZVinst\\calorim.txt"), QStringLiteral("Calorimetry"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
    Compounds = menuBar()->addMenu(QStringLiteral("Compounds"));
    Compounds->setObjectName(QStringLiteral("Compounds"));
    for (int f = 0; f < static_cast<int>(calorim::fuels.size()); ++f) {
        QAction* a = Compounds->addAction(QString::fromLatin1(calorim::fuels[static_cast<size_t>(f)].caption));
        a->setObjectName(QString::fromLatin1(calorim::fuels[static_cast<size_t>(f)].item));
        connect(a, &QAction::triggered, this, [this, f] { chooseFuel(f); });
    }
    about = menuBar()->addAction(QStringLiteral("About the Calorimeter"));
    about->setObjectName(QStringLiteral("about"));
    connect(about, &QAction::triggered, this, &calform::About_Click);

    connect(VScroll1, &ScrollBar::change, this, &calform::VScroll1_Change);
    connect(VScroll1, &ScrollBar::scroll, this, &calform::VScroll1_Scroll);
    connect(VScroll2, &ScrollBar::change, this, &calform::VScroll2_Change);
    connect(VScroll2, &ScrollBar::scroll, this, &calform::VScroll2_Scroll);
    connect(ignite, &QPushButton::clicked, this, &calform::ignite_Click);
}

void calform::Form_Load() {
    Picture1->setPicture(readPicture(QStringLiteral("ZVpicts\\thermo\\calorimeter.bmp")));
    Picture3->setPicture(readPicture(QStringLiteral("ZVpicts\\thermo\\bomb.bmp")));
    show();
    benz_Click();
    VScroll1_Change();
    VScroll2_Change();
    vesselCapacity = calorim::vesselCapacity;
    VScroll1->setValue(500);
    Picture3->setScale(13, 13, -13, -13);
    // The kit's room round the ranges keeps the trace's first reading (on the axis) and its
    // last (at 5 minutes) whole inside the frame, and the end ticks clear of the corners.
    scaleWithRoom(plot, 0, kDegrees, kMinutes, 0);
    // The numbers where the plot draws their values: 20 and 29 degrees (0 and 9 degrees
    // of change) beside it, 0 and 5 minutes under it with the axis title between them.
    placeBeside(Label4, plot, 9);
    placeBeside(Label1, plot, 0);
    Label5->placeNumbers(plot, {0, 5});
    drawTicks();
}

void calform::chooseFuel(int f) {
    const calorim::Fuel& fu = calorim::fuels.at(static_cast<size_t>(f));
    fuel = f;
    fuelHeat = fu.kcalPerMol;
    fuelMolarMass = fu.molarMass;
    comname->setCaption(QString::fromLatin1(fu.caption));
}

void calform::VScroll1_Change() {
    gclab->setCaption(calorim::massText(VScroll1->value(), QStringLiteral("mg")));
    sampleMass = VScroll1->value() / 1000.0;
}

void calform::VScroll1_Scroll() { gclab->setCaption(calorim::dragText(VScroll1->value(), QStringLiteral("mg"))); }

void calform::VScroll2_Change() {
    gwlab->setCaption(calorim::massText(VScroll2->value(), QStringLiteral("g")));
    waterMass = static_cast<int16_t>(VScroll2->value());
}

void calform::VScroll2_Scroll() { gwlab->setCaption(calorim::dragText(VScroll2->value(), QStringLiteral("g"))); }

void calform::drawTicks() {
    // A tick each minute and each degree on the frame, mirrored on the top and right edges.
    for (int x = 0; x <= kMinutes; ++x) {
        tickAcross(plot, x);
        tickDown(plot, x);
    }
    for (int y = 0; y <= kDegrees; ++y) {
        tickUp(plot, y);
        tickUpMirrored(plot, y);
    }
}

void calform::igniteSample() {
    BusyCursor busy;
    plot->clear();
    drawTicks();
    repaint();
    Picture3->show();
    const QColor flash = paletteColor(4);
    for (double r : calorim::flashRadii()) Picture3->circle(2, 0, r, flash);
    Picture3->repaint();
    Picture3->hide();
    sampleMoles = sampleMass / fuelMolarMass;
    const calorim::Fuel chosen{"", "", fuelHeat, fuelMolarMass};
    const float dT = calorim::deltaT(chosen, sampleMass, waterMass);
    tchange->setCaption(calorim::changeText(dT));
    tchange->repaint();
    const QColor blue(0, 0, 255);
    // The thermometer's trace, read every 1.5 s: one line through its readings.
    const std::vector<calorim::Point> trace = calorim::curve(dT);
    plot->penWidth = 2;
    for (size_t i = 1; i < trace.size(); ++i) plot->line(trace[i - 1].x, trace[i - 1].y, trace[i].x, trace[i].y, blue);
    plot->penWidth = 1;
}

void calform::About_Click() {
    showMessage(QStringLiteral("The heat capacity of the calorimeter vessel is 420 J/\u00b0C"), MessageButtons::Ok, MessageIcon::Warning,
           QStringLiteral("Calorimeter"));
}

} // namespace zv::thermo

#include "moc_calform.cpp"
