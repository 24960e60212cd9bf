#include "thermo/sheat1.h"
#include "platform/images.h"
#include "core/numtext.h"
#include "platform/plotmarks.h"

namespace zv::thermo {

using namespace kit;

sheat1::sheat1() {
    setWindowTitle(QStringLiteral("Specific Heat"));
    // The burners, the blocks and the texts under them 285 twips lower than first laid out,
    // so that the 5 g wood block stands clear of its caption, and the window that much taller.
    setClientSizeTwips(8835, 5955);
    QWidget* c = client();
    const QFont bold12 = face(QStringLiteral("MS Sans Serif"), 12, true);
    const QFont bold = face(QStringLiteral("MS Sans Serif"), 8.25, true);

    bunsen1 = pictureBox(c, QStringLiteral("bunsen1"), 120, 1845, 1845, 2145, false);
    bunsen3 = pictureBox(c, QStringLiteral("bunsen3"), 2040, 1845, 1845, 2145, false);
    bunsen2 = pictureBox(c, QStringLiteral("bunsen2"), 3960, 1845, 1845, 2145, false);
    flame1 = label(bunsen1, QStringLiteral("flame1"), QString(), 240, 0, 855, 495);
    flame2 = label(bunsen3, QStringLiteral("flame2"), QString(), 240, 0, 735, 495);
    flame3 = label(bunsen2, QStringLiteral("flame3"), QString(), 240, 0, 735, 495);
    wood = image(c, QStringLiteral("wood"), 690, 272);
    copper = image(c, QStringLiteral("copper"), 2637, 540);
    glass = image(c, QStringLiteral("glass"), 4270, 453);
    woodlabel = label(c, QStringLiteral("woodlabel"), QStringLiteral("wood"), 840, 0, 735, 255, bold, Qt::AlignCenter);
    copperlabel = label(c, QStringLiteral("copperlabel"), QStringLiteral("copper"), 2490, 0, 735, 255, bold, Qt::AlignCenter);
    glasslabel = label(c, QStringLiteral("glasslabel"), QStringLiteral("glass"), 4230, 0, 735, 255, bold, Qt::AlignCenter);
    ftlab = label(c, QStringLiteral("ftlab"), QStringLiteral("Final Temperatures"), 2040, 4065, 1845, 255, bold, Qt::AlignCenter);
    tlab1 = label(c, QStringLiteral("tlab1"), QStringLiteral("20.0 \u00b0C"), 120, 4365, 1845, 255, bold, Qt::AlignCenter);
    tlab2 = label(c, QStringLiteral("tlab2"), QStringLiteral("20.0 \u00b0C"), 2040, 4365, 1845, 255, bold, Qt::AlignCenter);
    tlab3 = label(c, QStringLiteral("tlab3"), QStringLiteral("20.0 \u00b0C"), 3960, 4365, 1845, 255, bold, Qt::AlignCenter);
    joulelab = label(c, QStringLiteral("joulelab"), QString(), 120, 4845, 5655, 855, bold12, Qt::AlignCenter);
    plot = plotArea(c, QStringLiteral("plot"), 5880, 120, 2775, 1335);
    // The temperatures right-aligned against the plot's frame, the turned title "final °C"
    // outside them, so that each number stands next to the value it names.
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("700"), 5460, 120, 375, 255, face(),
                   Qt::AlignRight | Qt::AlignVCenter);
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("0"), 5460, 1200, 375, 255, face(),
                   Qt::AlignRight | Qt::AlignVCenter);
    Image1 = image(c, QStringLiteral("Image1"), 5160, 300);
    plotcap = axisLabel(c, QStringLiteral("plotcap"), QStringLiteral("0") + QString(16, QLatin1Char(' ')) + QStringLiteral("flame time") + QString(13, QLatin1Char(' ')) + QStringLiteral("6 "), 5880, 1500, 2775, 255);
    flamet = hbar(c, QStringLiteral("flamet"), 1, 5, 1, 1, 1, 5880, 2160, 2775, 255);
    flamelab = label(c, QStringLiteral("flamelab"), QStringLiteral("1 second flame"), 5880, 2460, 2775, 255, face(), Qt::AlignCenter);
    Frame1 = frame(c, QStringLiteral("Frame1"), QString(), 5880, 2880, 2775, 1095);
    Label2 = label(Frame1, QStringLiteral("Label2"), QStringLiteral("Mass of Blocks"), 120, 180, 2535, 255, bold, Qt::AlignCenter);
    Option3 = option(Frame1, QStringLiteral("Option3"), QStringLiteral("5 g"), 360, 600, 855, 255);
    Option4 = option(Frame1, QStringLiteral("Option4"), QStringLiteral("2 g"), 1560, 600, 855, 255);
    heat = button(c, QStringLiteral("heat"), QStringLiteral("heat"), 5880, 4200, 1275, 615, bold12);
    reset = button(c, QStringLiteral("reset"), QStringLiteral("reset"), 7380, 4200, 1275, 615);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    for (Label* f : {flame1, flame2, flame3}) setBackground(f, Qt::white);
    int block = 0;
    for (Label* l : {tlab1, tlab2, tlab3}) setTextColor(l, kBlockColour[block++]);
    setTextColor(joulelab, kBlockColour[1]);
    joulelab->setWordWrap(true);
    ftlab->hide();
    for (QLabel* b : {wood, copper, glass}) b->setScaledContents(true);
    // The kit's room round both ranges, so that a point at 700 or 0 degrees stands whole.
    scaleWithRoom(plot, 0, 700, 6, 0);
    // Each number where the plot draws its value, at its tick.
    placeBeside(Label3, plot, 700);
    placeBeside(Label1, plot, 0);
    plotcap->placeNumbers(plot, {0, 6});

    tools = addTools(QStringLiteral("ZVinst\\spheat.txt"), QStringLiteral("Specific Heat"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    connect(flamet, &ScrollBar::change, this, &sheat1::flamet_Change);
    connect(Option3, &OptionButton::click, this, &sheat1::Option3_Click);
    connect(Option4, &OptionButton::click, this, &sheat1::Option4_Click);
    connect(heat, &QPushButton::clicked, this, &sheat1::heat_Click);
    connect(reset, &QPushButton::clicked, this, &sheat1::reset_Click);
    connect(Timer1, &QTimer::timeout, this, &sheat1::Timer1_Timer);
}

void sheat1::Form_Load() {
    // Every picture first, so that a missing one leaves no window.
    const QImage burner = readPicture(QStringLiteral("ZVpicts\\thermo\\bunsen.bmp"));
    showImage(wood, readPicture(QStringLiteral("ZVpicts\\thermo\\wood.bmp")));
    showImage(copper, readPicture(QStringLiteral("ZVpicts\\thermo\\copper.bmp")));
    showImage(glass, readPicture(QStringLiteral("ZVpicts\\thermo\\glasscube.bmp")));
    loadInto(Image1, QStringLiteral("ZVpicts\\thermo\\finaloc.bmp"));
    for (PictureBox* b : {bunsen1, bunsen3, bunsen2}) b->setPicture(burner);

    blockMass = 2;
    flamet->setValue(5);
    flamet->setValue(3);
    joulelab->setCaption(QStringLiteral("The Blocks are Ready to be Heated"));
    Option4->setValue(true);
    drawAxisMarks();
}

// A tick at each number of both axes. A clear of the plot takes them with it, so every clear
// draws them again.
void sheat1::drawAxisMarks() {
    for (double t : {0.0, 700.0}) tickUp(plot, t);
    for (double s : {0.0, 6.0}) tickAcross(plot, s);
}

void sheat1::flamet_Change() {
    flameSeconds = static_cast<int16_t>(flamet->value());
    flamelab->setCaption(spheat::flameText(flameSeconds));
    heatAdded = static_cast<int16_t>(50 * flameSeconds);
}

void sheat1::setMass(int m) {
    if (blockMass != m) {
        plot->clear();
        drawAxisMarks();
    }
    QLabel* blocks[] = {wood, copper, glass};
    for (QLabel* b : blocks) b->hide();
    blockMass = static_cast<int16_t>(m);
    for (int i = 0; i < 3; ++i) {
        const spheat::Rect r = spheat::block(i, m);
        kit::place(blocks[i], blocks[i]->parentWidget(), r.left, r.top, r.width, r.height);
    }
    for (QLabel* b : blocks) b->show();
}

void sheat1::lockInputs(bool heating) {
    flamet->setEnabled(!heating);
    Option3->setEnabled(!heating);
    Option4->setEnabled(!heating);
}

void sheat1::heat_Click() {
    elapsedSeconds = 0;
    heat->setEnabled(false);
    tempRise = spheat::computeRise(heatAdded, blockMass);
    ftlab->hide();
    for (Label* f : {flame1, flame2, flame3}) f->hide();
    joulelab->setCaption(plainText(heatAdded) + QStringLiteral(" Joules are being added to each block"));
    lockInputs(true);
    Timer1->start();
}

void sheat1::Timer1_Timer() {
    ++elapsedSeconds;
    for (size_t i = 0; i < 3; ++i) blockTemp[i] = spheat::blockTemp(tempRise[i], flameSeconds, elapsedSeconds);
    showTemps();
    if (elapsedSeconds >= flameSeconds) {
        done();
        Timer1->stop();
    }
}

void sheat1::showTemps() {
    Label* labs[] = {tlab1, tlab2, tlab3};
    for (size_t i = 0; i < 3; ++i) {
        labs[i]->setCaption(spheat::tempText(blockTemp[i]));
        labs[i]->repaint();
    }
}

void sheat1::done() {
    for (Label* f : {flame1, flame2, flame3}) f->show();
    ftlab->show();
    // A heating of the same flame time again gives its points again: the marks there stand
    // for them.
    for (size_t i = 0; i < 3; ++i) drawMarkApart(plot, flameSeconds, 20 + tempRise[i], kBlockMark[i], kBlockColour[i]);
    joulelab->setCaption(QStringLiteral("Experiment Complete, ") + plainText(heatAdded) +
                         QStringLiteral(" Joules have been added to each block."));
    Label* labs[] = {tlab1, tlab2, tlab3};
    for (size_t i = 0; i < 3; ++i) {
        labs[i]->setCaption(spheat::finalText(blockTemp[i]));
        labs[i]->repaint();
    }
    lockInputs(false);
}

void sheat1::reset_Click() {
    heat->setEnabled(true);
    ftlab->hide();
    for (Label* l : {tlab1, tlab2, tlab3}) l->setCaption(QStringLiteral("20.0 \u00b0C"));
    joulelab->setCaption(QStringLiteral("The Blocks are Ready to be Heated"));
}

void sheat1::Form_Unload(bool& cancel) {
    Timer1->stop();
    TopicWindow::Form_Unload(cancel);
}

} // namespace zv::thermo

#include "moc_sheat1.cpp"
