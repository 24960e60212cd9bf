#include "reactions/electrolysis/electrolysis.h"
#include "core/clock.h"
#include "core/fieldfile.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include "core/palette.h"
#include <QPalette>

namespace zv::reactions {

using namespace kit;

namespace {
const QColor kGrey(192, 192, 192);
QFont bold() { return face(QStringLiteral("MS Sans Serif"), 8.25, true); }
} // namespace

electrolysis::electrolysis() {
    setWindowTitle(QStringLiteral("Electrolysis"));
    setClientSizeTwips(8880, 4350);  // "Electrode" ends 8 pixels inside the window's side
    QWidget* c = client();
    setBackground(c, kGrey);
    const QFont b = bold();

    // The circuit's wires and the two battery symbols, under everything else.
    const double wires[12][4] = {{4320, 240, 2280, 240},   {5640, 240, 4440, 240},   {4320, 0, 4320, 480},
                                 {2280, 255, 2280, 2745},  {3465, 1080, 3465, 2730}, {3480, 1080, 4215, 1080},
                                 {2805, 2520, 2805, 2910}, {2730, 2610, 2730, 2850}, {2805, 2730, 3465, 2730},
                                 {2280, 2730, 2730, 2730}, {5400, 1080, 5655, 1080}, {4440, 120, 4440, 360}};
    for (size_t i = 0; i < Line.size(); ++i)
        Line[i] = line(c, QStringLiteral("Line%1").arg(i + 1), wires[i][0], wires[i][1], wires[i][2], wires[i][3]);

    Frame3D1 = frame(c, QStringLiteral("Frame3D1"), QStringLiteral("Metal"), 120, 120, 1575, 1695, b);
    const double tops[4] = {240, 600, 960, 1320};
    const double widths[4] = {1215, 1095, 855, 975};
    for (int i = 0; i < 4; ++i) {
        Metal[i] = option(Frame3D1, QStringLiteral("Metal"), QString::fromLatin1(kMetals[i].caption), 240, tops[i],
                          widths[i], 255, b);
        Metal[i]->setProperty("Index", i);
        connect(Metal[i], &OptionButton::click, this, [this, i] { Metal_Click(i); });
    }
    Metal[0]->setChecked(true);
    Picture2 = pictureBox(c, QStringLiteral("Picture2"), 1980, 960, 375, 1335, false);
    Picture1 = pictureBox(c, QStringLiteral("Picture1"), 1980, 1035, 435, 1335, false);
    Picture1->hide();
    Label11 = label(c, QStringLiteral("Label11"), QStringLiteral("Switch"), 2400, 1800, 615, 255, b);
    switchlab = label(c, QStringLiteral("switchlab"), QStringLiteral("Click on the switch to begin"), 600, 2040, 1455,
                      615, b);
    Gamps = gauge(c, QStringLiteral("Gamps"), 0, 100, 4200, 600, 1155, 960, Gauge::Style::Needle);
    // The current with its unit after a blank (" 49.5 A"), centred under the meter.
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("Label2"), 4320, 1560, 915, 255, b, Qt::AlignCenter);
    Vamp = hbar(c, QStringLiteral("Vamp"), 2, 100, 1, 5, 2, 4200, 1800, 1215, 255);
    Label12 = label(c, QStringLiteral("Label12"), QStringLiteral("Current level"), 4200, 2040, 1215, 255, b);
    electrode = pictureBox(c, QStringLiteral("electrode"), 5640, 45, 2175, 3735, false);
    Solution = label(c, QStringLiteral("Solution"), QStringLiteral("Solution"), 5280, 3840, 2535, 255, b);
    Label5 = label(c, QStringLiteral("Label5"), QStringLiteral("Electrode"), 7845, 2025, 855, 255, b);
    Label14 = label(c, QStringLiteral("Label14"), QStringLiteral("Battery"), 3600, 0, 675, 255, b);
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("+"), 2820, 2520, 135, 255, b);
    Label10 = label(c, QStringLiteral("Label10"), QStringLiteral("     "), 960, 3480, 495, 255, b);
    Label13 = label(c, QStringLiteral("Label13"), QStringLiteral("min:sec"), 845, 3720, 735, 255, b);
    Panel3D1 = frame(c, QStringLiteral("Panel3D1"), QString(), 120, 3240, 4935, 855, b);
    Label8 = label(Panel3D1, QStringLiteral("Label8"), QStringLiteral("Duration:"), 120, 240, 855, 255, b);
    Label9 = label(Panel3D1, QStringLiteral("Label9"), QStringLiteral("Label9"), 240, 480, 615, 255, b,
                   Qt::AlignCenter);
    Label4 = label(Panel3D1, QStringLiteral("Label4"), QStringLiteral("Moles deposited:"), 1440, 240, 1575, 255, b);
    Label3 = label(Panel3D1, QStringLiteral("Label3"), QStringLiteral("Label3"), 1680, 480, 615, 255, b,
                   Qt::AlignCenter);
    Label6 = label(Panel3D1, QStringLiteral("Label6"), QStringLiteral("Grams deposited:"), 3240, 240, 1575, 255, b);
    Label7 = label(Panel3D1, QStringLiteral("Label7"), QStringLiteral("Label7"), 3720, 480, 615, 255, b,
                   Qt::AlignRight | Qt::AlignVCenter);
    Panel3D1->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);

    setBackground(Panel3D1, kGrey);  // the shown panel covers the live clock
    // Disabled captions in dark grey, as the kit's buttons show them (the style's own grey
    // vanishes on this background).
    QPalette metals = Frame3D1->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        metals.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    Frame3D1->setPalette(metals);
    setTextColor(switchlab, kBlueOnGrey);
    switchlab->setWordWrap(true);
    // Every label but the instruction sizes itself to its text.
    for (Label* l : {Label11, Label2, Label12, Solution, Label5, Label14, Label1, Label10, Label13, Label8, Label9,
                     Label4, Label3, Label6, Label7})
        l->setAutoSize(true);
    for (kit::LineShape* l : Line) l->lower();

    tools = addTools(QStringLiteral("ZVinst\\electrol.txt"), QStringLiteral("Electrolysis"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    connect(Vamp, &ScrollBar::change, this, &electrolysis::Vamp_Change);
    connect(Vamp, &ScrollBar::scroll, this, &electrolysis::Vamp_Scroll);
    connect(Picture2, &PictureBox::clicked, this, &electrolysis::Picture2_Click);
    connect(Picture1, &PictureBox::clicked, this, &electrolysis::Picture1_Click);
    connect(Timer1, &QTimer::timeout, this, &electrolysis::Timer1_Timer);
}

void electrolysis::Form_Load() {
    Picture2->setPicture(pictureOrBlank(QStringLiteral("ZVpicts\\electrol\\switchopen.bmp")));
    Picture1->setPicture(pictureOrBlank(QStringLiteral("ZVpicts\\electrol\\switchclosed.bmp")));
    Gamps->setPicture(pictureOrBlank(QStringLiteral("ZVpicts\\electrol\\ampdial.bmp")));
    electrode->setPicture(pictureOrBlank(QStringLiteral("ZVpicts\\electrol\\cell.bmp")));
    // The needle turns about the dial's pivot and reaches its scale.
    const int reach = kDialRadius + 2;  // the gauge shortens the needle by 2 pixels
    Gamps->setInnerMargins(kDialPivotX - reach, 0, Gamps->width() - 1 - (kDialPivotX + reach),
                           Gamps->height() - 1 - kDialPivotY);
    // One user unit a pixel, whole numbers at the pixels' centres, as the cell picture
    // is drawn: a dot at (56, 142) is centred on that pixel of the picture.
    electrode->setScale(-0.5, -0.5, electrode->innerWidth() - 0.5, electrode->innerHeight() - 0.5);
    electrode->fillSolid = true;

    Metal_Click(0);
    Vamp->setValue(5);
    Label7->setCaption(QString());
    Label9->setCaption(QString());
    Label3->setCaption(QString());
    Timer1->start();
}

void electrolysis::Metal_Click(int Index) {
    model.chooseMetal(Index);
    if (Index >= 0 && Index < static_cast<int>(kMetals.size()))
        Solution->setCaption(QString::fromLatin1(kMetals[static_cast<size_t>(Index)].solution));
}

void electrolysis::Vamp_Change() {
    Label2->setCaption(currentText(Vamp->value()));
    model.setCurrent(Vamp->value());
    if (model.switchOn == 1) Gamps->setValue(model.cellCurrent);
}

void electrolysis::enableMetals(bool on) {
    for (OptionButton* m : Metal) m->setEnabled(on);
}

void electrolysis::Picture2_Click() {
    Picture1->show();
    Picture2->hide();
    electrode->clear();  // the dots of the last run; the cell picture stays
    model.closeSwitch();
    Panel3D1->hide();
    Gamps->setValue(model.cellCurrent);
    switchlab->setCaption(QStringLiteral("Click on the switch to end."));
    enableMetals(false);
}

void electrolysis::Picture1_Click() {
    Picture1->hide();
    Picture2->show();
    model.openSwitch();
    Label9->setCaption(clockText(model.elapsedTime));
    Label3->setCaption(amountText(model.molesDeposited) + QStringLiteral(" mol"));
    Label7->setCaption(amountText(model.grams()) + QStringLiteral(" g"));
    Panel3D1->show();
    Gamps->setValue(0);
    switchlab->setCaption(QStringLiteral("Click on the switch to begin."));
    enableMetals(true);
}

void electrolysis::Timer1_Timer() {
    if (!model.tick()) return;
    platedots();
    Label10->setCaption(clockText(model.elapsedTime));
}

void electrolysis::platedots() {
    PictureBox::Batch batch(*electrode);  // one repaint for the tick's dots
    for (int i = 0; i < model.dotsPerTick; ++i) {
        const PlatingDot d = nextDot(zv::random());
        const QColor grey(d.grey, d.grey, d.grey);
        electrode->fillColor = grey;
        electrode->circle(d.x, d.y, 1, grey);
    }
}

void electrolysis::Form_Unload(bool& cancel) {
    Timer1->stop();
    TopicWindow::Form_Unload(cancel);
}

} // namespace zv::reactions

#include "moc_electrolysis.cpp"
