#include "equilibrium/windows/buffers.h"
#include "equilibrium/model/buffermodel.h"
#include "core/clock.h"
#include "platform/images.h"
#include "platform/kit.h"
#include "core/numtext.h"
#include "core/palette.h"
#include <QAction>
#include <QMenuBar>

namespace zv::equilibrium {

using namespace kit;

namespace {
const QColor kBlue = kBlueOnGrey;
QString pic(const char* folder, const char* name, int k = -1) {
    QString s = QStringLiteral("ZVpicts\\%1\\%2").arg(QLatin1String(folder), QLatin1String(name));
    if (k >= 0) s += QString::number(k);
    return s + QStringLiteral(".bmp");
}
// Centres an image control over a twips position once its picture is in.
void centreOver(QLabel* img, double centreTwips, double top) {
    moveToTwips(img, centreTwips - pxToTwips(img->width()) / 2, top);
}
} // namespace

// ---------------------------------------------------------------------------

buffer::buffer() {
    setWindowTitle(QStringLiteral("Buffer pH"));
    setClientSizeTwips(6465, 3870);
    QWidget* w = client();
    setBackground(w, kLightGrey);
    AcidConc = vbar(w, QStringLiteral("AcidConc"), 100, 10, 1, 1, 10, 600, 600, 255, 1935);
    BaseConc = vbar(w, QStringLiteral("BaseConc"), 100, 10, 1, 1, 10, 1680, 600, 255, 1935);
    Label3 = label(w, QStringLiteral("Label3"), QStringLiteral("0.1"), 480, 2640, 735, 255);
    Label3->setAutoSize(true);
    Label4 = label(w, QStringLiteral("Label4"), QStringLiteral("0.1"), 1575, 2640, 735, 255);
    for (int i = 0; i < 4; ++i) {
        Image3[i] = image(w, QStringLiteral("Image3"), 360, 240);
        Image4[i] = image(w, QStringLiteral("Image4"), 1440, 240);
        Image1[i] = image(w, QStringLiteral("Image1"), 2640, 120);
        for (QLabel* l : {Image3[i], Image4[i], Image1[i]}) {
            l->setProperty("Index", i);
            l->hide();
        }
    }
    Image2 = image(w, QStringLiteral("Image2"), 3000, 600);
    Label6 = label(w, QStringLiteral("Label6"), QStringLiteral("= 3.35"), 3510, 600, 765, 300, face("MS Sans Serif", 12));
    setTextColor(Label6, kBlue);
    Label6->setAutoSize(true);
    phmeter = label(w, QStringLiteral("phmeter"), QStringLiteral("pH = "), 2640, 1440, 1695, 465,
                    face("MS Sans Serif", 13.5));
    Label7 = label(w, QStringLiteral("Label7"), QStringLiteral("Buffer System:"), 2640, 2520, 1335, 255);
    for (int k = 0; k < 4; ++k) {
        Picture[k] = pictureBox(w, QStringLiteral("Picture%1").arg(k + 1), 3960, 2520, 2400, 300, false);
        setBackground(Picture[k], kLightGrey);
        Picture[k]->hide();
    }
    tools = addTools(QStringLiteral("ZVinst\\bufferph.txt"), QStringLiteral("Buffer pH"));
    QMenu* pairsMenu = menuBar()->addMenu(QStringLiteral("Acid/Base Pair"));
    pairsMenu->setObjectName(QStringLiteral("pairs"));
    const char* ids[4] = {"hno2", "CH3CO2H", "h2po4", "nh4"};
    for (int k = 0; k < 4; ++k) {
        pairItems[k] = pairsMenu->addAction(QString::fromLatin1(kBufferPairs[k].name));
        pairItems[k]->setObjectName(QString::fromLatin1(ids[k]));
        connect(pairItems[k], &QAction::triggered, this, [this, k] { pair_Click(k); });
    }
    connect(AcidConc, &ScrollBar::change, this, &buffer::AcidConc_Change);
    connect(BaseConc, &ScrollBar::change, this, &buffer::BaseConc_Change);
}

void buffer::Form_Load() {
    for (int i = 0; i < 4; ++i) {
        loadInto(Image3[i], pic("buffer", "acid", i));
        loadInto(Image4[i], pic("buffer", "base", i));
        loadInto(Image1[i], pic("buffer", "ka", i));
        centreOver(Image3[i], 727, 240);
        centreOver(Image4[i], 1807, 240);
        const QImage name = readPicture(pic("buffer", "pair", i));
        Picture[i]->resize(name.size());
        Picture[i]->setPicture(name);
    }
    loadInto(Image2, pic("buffer", "pka"));
    acidConc = 0.1f;
    baseConc = 0.1f;
    Ka = 4.5e-4f;
    pair_Click(0);
}

void buffer::pair_Click(int k) {
    AcidConc->setValue(10);
    BaseConc->setValue(10);
    Ka = kBufferPairs[k].Ka;
    Label6->setCaption(QString::fromLatin1(kBufferPairs[k].pKa));
    for (int i = 0; i < 4; ++i) {
        Image1[i]->setVisible(i == k);
        Image3[i]->setVisible(i == k);
        Image4[i]->setVisible(i == k);
        Picture[i]->setVisible(i == k);
    }
    showBufferPH();
}

void buffer::AcidConc_Change() {
    acidConc = float(AcidConc->value()) / 100.0f;
    Label3->setCaption(bufferConcentrationText(AcidConc->value()));
    showBufferPH();
}

void buffer::BaseConc_Change() {
    baseConc = float(BaseConc->value()) / 100.0f;
    Label4->setCaption(bufferConcentrationText(BaseConc->value()));
    showBufferPH();
}

void buffer::showBufferPH() { phmeter->setCaption(meterText(bufferPH(Ka, acidConc, baseConc))); }

// ---------------------------------------------------------------------------

bufsol::bufsol() {
    setWindowTitle(QStringLiteral("Buffer Solutions"));
    setClientSizeTwips(6165, 6120);
    QWidget* w = client();
    getph = button(w, QStringLiteral("getph"), QStringLiteral("Get New Target pH"), 720, 120, 1695, 375);
    calcph = button(w, QStringLiteral("calcph"), QStringLiteral("calculate pH"), 4320, 120, 1335, 375);
    Frame1 = frame(w, QStringLiteral("Frame1"), QStringLiteral("Acid-Base Pair"), 240, 720, 3615, 2175);
    Picture1 = pictureBox(Frame1, QStringLiteral("Picture1"), 360, 240, 3150, 1725, false);
    // The options stand beside the lines of the list of pairs; their captions hide under it.
    const char* captions[4] = {"", "CH3CO2H--CH3CO2^(-)", "H2PO4^(-)--HPO4^(2-)", "HPO4^(2-)--PO4^(3-)"};
    for (int k = 0; k < 4; ++k) {
        pairs[k] = option(Frame1, QString::fromLatin1(kGamePairs[k].option), QString::fromLatin1(captions[k]), 90,
                          300 + k * 420, 255, 300);
        connect(pairs[k], &OptionButton::click, this, [this, k] { pair_Click(k); });
    }
    Label1 = label(w, QStringLiteral("Label1"), QStringLiteral("Acid"), 4440, 840, 600, 240);
    Label2 = label(w, QStringLiteral("Label2"), QStringLiteral("Base"), 5280, 840, 600, 240);
    acidg = vbar(w, QStringLiteral("acidg"), 10, 1, 1, 1, 1, 4440, 1080, 255, 1575);
    baseg = vbar(w, QStringLiteral("baseg"), 10, 1, 1, 1, 1, 5280, 1080, 255, 1575);
    acid = label(w, QStringLiteral("acid"), QStringLiteral("0.0"), 4440, 2640, 360, 240);
    base = label(w, QStringLiteral("base"), QStringLiteral("0.0"), 5280, 2640, 360, 240);
    Label6 = label(w, QStringLiteral("Label6"), QStringLiteral("M"), 4800, 2640, 240, 240);
    Label10 = label(w, QStringLiteral("Label10"), QStringLiteral("M"), 5640, 2640, 240, 240);
    Line1 = line(w, QStringLiteral("Line1"), 960, 4080, 5160, 4080);
    Line2 = line(w, QStringLiteral("Line2"), 960, 3840, 960, 4320);
    Line3 = line(w, QStringLiteral("Line3"), 5160, 3840, 5160, 4320);
    // The scale's end numbers stand outside its ends, level with the line, where neither
    // arrow can reach them at pH 0 or 14.
    Label3 = label(w, QStringLiteral("Label3"), QStringLiteral("0"), 480, 3930, 420, 300, face("MS Sans Serif", 12),
                   Qt::AlignRight | Qt::AlignVCenter);
    Label4 = label(w, QStringLiteral("Label4"), QStringLiteral("14"), 5250, 3930, 420, 300, face("MS Sans Serif", 12));
    Label8 = label(w, QStringLiteral("Label8"), QStringLiteral("acidic"), 720, 5040, 700, 240);
    Label7 = label(w, QStringLiteral("Label7"), QStringLiteral("basic"), 4920, 5040, 700, 240);
    answph = pictureBox(w, QStringLiteral("answph"), 885, 3360, 200, 600, false);
    answph->hide();
    Label5 = label(w, QStringLiteral("Label5"), QString(), 885, 3120, 500, 240);
    findph = pictureBox(w, QStringLiteral("findph"), 2985, 4200, 200, 600, false);
    fph = label(w, QStringLiteral("fph"), QString(), 3000, 4800, 500, 240);
    Shape1 = box(w, QStringLiteral("Shape1"), 2280, 5280, 1575, 615);
    correct = label(w, QStringLiteral("correct"), QString(), 2400, 5400, 1335, 375, face("MS Sans Serif", 12));
    find = hbar(w, QStringLiteral("find"), 0, 140, 1, 10, 0, 840, 1680, 2535, 255);
    find->hide();
    tools = addTools(QStringLiteral("ZVinst\\phbufsol.txt"), QStringLiteral("Buffer Solutions"));

    connect(getph, &QPushButton::clicked, this, &bufsol::getph_Click);
    connect(calcph, &QPushButton::clicked, this, &bufsol::calcph_Click);
    connect(find, &ScrollBar::change, this, &bufsol::find_Change);
    connect(acidg, &ScrollBar::change, this, &bufsol::acidg_Change);
    connect(baseg, &ScrollBar::change, this, &bufsol::baseg_Change);
}

void bufsol::Form_Load() {
    // The pictures keep their transparency; their boxes, a little larger than the arrows, take
    // the colour of what lies under them so neither box nor arrow edge shows a rim.
    for (PictureBox* b : {Picture1, answph, findph}) b->setBackground(b->parentWidget()->palette().color(QPalette::Window));
    Picture1->setPicture(readPicture(QStringLiteral("ZVpicts\\bufsol\\pairs.bmp")));
    answph->setPicture(readPicture(QStringLiteral("ZVpicts\\bufsol\\blue.bmp")));
    findph->setPicture(readPicture(QStringLiteral("ZVpicts\\bufsol\\red.bmp")));
    find->setValue(70);
    Shape1->hide();
    acidg->setValue(5);
    baseg->setValue(5);
    // The first pair is chosen at opening, so "calculate pH" always has a Ka.
    pairs[0]->setValue(true);
}

void bufsol::pair_Click(int k) {
    Ka = kGamePairs[k].Ka;
    Ka2 = kGamePairs[k].Ka2;
}

void bufsol::acidg_Change() { acid->setCaption(plainText(float(acidg->value()) / 10.0f)); }
void bufsol::baseg_Change() { base->setCaption(plainText(float(baseg->value()) / 10.0f)); }

void bufsol::find_Change() {
    const double t = find->value() / 10.0;
    fph->setCaption(plainText(t));
    moveToTwips(findph, arrowLeft(t), topTwipsOf(findph));
    moveToTwips(fph, arrowLeft(t), topTwipsOf(fph));
}

void bufsol::getph_Click() { find->setValue(targetFromDraw(random().uniform())); }

void bufsol::calcph_Click() {
    const double b = leadingNumber(base->caption()), a = leadingNumber(acid->caption());
    if (!(Ka > 0) || !(a > 0) || !(b > 0)) return;
    pH = gamePH(Ka, Ka2, a, b);
    shown = shownPH(pH, Ka);
    Label5->setCaption(plainText(shown));
    answph->show();
    moveToTwips(answph, arrowLeft(shown), topTwipsOf(answph));
    moveToTwips(Label5, arrowLeft(shown), topTwipsOf(Label5));
    if (meetsTarget(shown, find->value())) {
        correct->setCaption(QStringLiteral("correct pH"));
        Shape1->show();
    } else {
        correct->setCaption(QString());
        Shape1->hide();
    }
}

} // namespace zv::equilibrium

#include "moc_buffers.cpp"
