#include "photoeff.h"
#include "numtext.h"
#include "photoelectric.h"
#include "spectrometrypics.h"
#include <QAction>
#include <QFontMetricsF>
#include <QMenu>

namespace zv::atomic {

namespace {
const QColor kGrey(192, 192, 192);
const QColor kTitleBlue(0, 0, 192);
const QColor kYellow(255, 255, 0);

Label* makeLabel(photoeff* f, const QString& name, const QString& text, double l, double t, double w, double h) {
    auto* lb = new Label(text, f->client());
    lb->setObjectName(name);
    f->placeTwips(lb, l, t, w, h);
    return lb;
}

QFrame* makeWire(photoeff* f, double l, double t, double w) {
    auto* line = new QFrame(f->client());
    line->setFrameStyle(QFrame::Plain | QFrame::Box);
    line->setStyleSheet(QStringLiteral("background: rgb(40,40,40); border: none;"));
    f->placeTwips(line, l, t, w, 30);
    return line;
}
} // namespace

photoeff::photoeff() : FormT(QStringLiteral("photoeff")) {
    setWindowTitle(QStringLiteral("The Photoelectric Effect"));
    setClientSizeTwips(7860, 5325);
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, kGrey);
    client()->setPalette(pal);
    client()->setAutoFillBackground(true);
    client()->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    Picture1 = new PictureBox(client(), false);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    placeTwips(Picture1, 210, 150, 2895, 3735);
    Picture2 = new PictureBox(client(), false);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    placeTwips(Picture2, 4705, 1440, 1035, 1020);
    Picture2->fillSolid = true;
    Picture2->fillColor = kYellow;

    // The circuit from the phototube to the current meter.
    makeWire(this, 3090, 3135, 2800);
    makeWire(this, 3090, 3525, 2800);

    wavepic = new PictureBox(client());
    wavepic->setObjectName(QStringLiteral("wavepic"));
    wavepic->setBackColor(kGrey);
    wavepic->foreColor = palette().color(QPalette::WindowText);
    placeTwips(wavepic, 2295, 1485, 2670, 495);

    wavelength = new ScrollBar(Qt::Horizontal, client());
    wavelength->setObjectName(QStringLiteral("wavelength"));
    wavelength->setRange(200, 800);
    wavelength->setSmallChange(1);
    wavelength->setLargeChange(10);
    wavelength->setValue(600);
    placeTwips(wavelength, 3255, 480, 2535, 255);

    intensity = new ScrollBar(Qt::Vertical, client());
    intensity->setObjectName(QStringLiteral("intensity"));
    intensity->setRange(100, 0);
    intensity->setSmallChange(1);
    intensity->setLargeChange(10);
    intensity->setValue(40);
    placeTwips(intensity, 6000, 360, 255, 1575);

    optNa = new OptionButton(QStringLiteral("sodium"), client());
    optNa->setObjectName(QStringLiteral("optNa"));
    placeTwips(optNa, 1200, 4200, 1500, 300);
    optK = new OptionButton(QStringLiteral("potassium"), client());
    optK->setObjectName(QStringLiteral("optK"));
    placeTwips(optK, 1200, 4560, 1500, 300);
    optCs = new OptionButton(QStringLiteral("cesium"), client());
    optCs->setObjectName(QStringLiteral("optCs"));
    placeTwips(optCs, 1200, 4920, 1500, 300);
    optNa->setChecked(true);

    Shape1 = new QFrame(client());
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(1);
    placeTwips(Shape1, 5880, 3045, 1380, 1470);
    signal = new Gauge(client());
    signal->setObjectName(QStringLiteral("signal"));
    signal->setStyle(Gauge::Style::Needle);
    signal->setForeColor(QColor(192, 0, 0));
    signal->setRange(0, 400);
    placeTwips(signal, 6000, 3165, 1140, 870);

    signallbl = makeLabel(this, "signallbl", "0 u amps", 6000, 4155, 1140, 255);
    signallbl->setAlignment(Qt::AlignCenter);
    wavelbl = makeLabel(this, "wavelbl", "600 nm", 4740, 120, 1050, 255);
    intlbl = makeLabel(this, "intlbl", "50", 6480, 1200, 900, 255);

    QFont bold(QStringLiteral("MS Sans Serif"), 8);
    bold.setBold(true);
    Label2 = makeLabel(this, "Label2", "Incident light: wavelength", 3255, 30, 1450, 420);
    Label3 = makeLabel(this, "Label3", "Incident light: relative intensity", 6330, 360, 1500, 660);
    for (Label* l : {Label2, Label3}) {
        l->setFont(bold);
        l->setWordWrap(true);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kTitleBlue);
        l->setPalette(p);
    }
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The scale bar: 51 units of the wave picture (4 nm each) make 200 nm.
    Label4 = makeLabel(this, "Label4", "200 nm", 4050, 1020, 735, 225);
    Label4->setAlignment(Qt::AlignCenter);
    Label1 = makeLabel(this, "Label1", "<--------->", 4050, 1230, 735, 225);
    Label1->setAlignment(Qt::AlignCenter);
    {
        QFont f = Label1->font();
        const double want = twipsToPx(735) - 1;
        const double have = QFontMetricsF(f).horizontalAdvance(Label1->text());
        if (have > 0) f.setStretch(std::clamp(static_cast<int>(100 * want / have), 50, 200));
        Label1->setFont(f);
    }

    Label5 = makeLabel(this, "Label5", "<--- photons---", 2400, 1230, 1400, 225);
    Label6 = makeLabel(this, "Label6", "current", 3400, 3240, 900, 255);
    Label7 = makeLabel(this, "Label7", "phototube", 360, 480, 1300, 255);
    Label8 = makeLabel(this, "Label8", "phototube metal", 1530, 2580, 1500, 255);
    Lamp = makeLabel(this, "Lamp", "lamp", 4705, 2490, 1035, 255);
    Lamp->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    tools = shell::addToolsMenu(this, QStringLiteral("ZVinst\\photo.txt"), QStringLiteral("Photoelectric Effect"),
                                [this] { cmdExit_Click(); });
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    connect(wavelength, &ScrollBar::change, this, [this](int) { WAVELENGTH_Change(); });
    connect(wavelength, &ScrollBar::scroll, this, [this](int) { WAVELENGTH_Scroll(); });
    connect(intensity, &ScrollBar::change, this, [this](int) { intensity_Change(); });
    connect(intensity, &ScrollBar::scroll, this, [this](int) { intensity_Scroll(); });
    connect(optNa, &OptionButton::click, this, [this] { optNa_Click(); });
    connect(optK, &OptionButton::click, this, [this] { optK_Click(); });
    connect(optCs, &OptionButton::click, this, [this] { optCs_Click(); });
}

void photoeff::Form_Load() {
    // The two pictures keep their size in pixels on any screen.
    const double fx = twipsPerPixelX() / 15.0, fy = twipsPerPixelY() / 15.0;
    placeTwips(Picture1, 210, 150, 2895 * fx, 3735 * fy);
    placeTwips(Picture2, 4705, 1440, 1035 * fx, 1020 * fy);
    Picture1->setPicture(apparatusPicture(Picture1->contentsRect().size()));
    Picture2->resetScale();  // twips from the top-left corner
    Picture2->setPicture(bulbPicture(Picture2->contentsRect().size(), Picture2->toPixel(kGlowX, kGlowY)));

    // The wave picture: origin at the top-left corner, 14.325 twips a unit across and
    // 231.3 twips a unit down.
    wavepic->setScale(0, 0, pxToTwips(wavepic->contentsRect().width()) / 14.325,
                      pxToTwips(wavepic->contentsRect().height()) / 231.3);

    wavepic->raise();
    Label1->raise();
    waveTable = makeWaveTable();
    intlbl->raise();
    show();

    wavelength->setValue(600);
    threshold = 452;
    intensity->setValue(50);
    optNa_Click();
    WAVELENGTH_Change();
    updatePhotocurrent();
}

void photoeff::Form_Unload(bool&) { shell::exitToMenu(this, QStringLiteral("atomic")); }

void photoeff::WAVELENGTH_Change() {
    wavelbl->setCaption(numText(wavelength->value()) + QStringLiteral(" nm"));
    drawWave();
    updatePhotocurrent();
}

void photoeff::WAVELENGTH_Scroll() { wavelbl->setCaption(numText(wavelength->value()) + QStringLiteral(" nm")); }

void photoeff::intensity_Change() {
    intlbl->setCaption(numText(intensity->value()) + QStringLiteral("%"));
    drawGlow();
    updatePhotocurrent();
}

void photoeff::intensity_Scroll() { intlbl->setCaption(plainText(intensity->value())); }

void photoeff::optNa_Click() { threshold = thresholdNm(CathodeMetal::Sodium); updatePhotocurrent(); }
void photoeff::optK_Click() { threshold = thresholdNm(CathodeMetal::Potassium); updatePhotocurrent(); }
void photoeff::optCs_Click() { threshold = thresholdNm(CathodeMetal::Cesium); updatePhotocurrent(); }

void photoeff::setCurrent(int i) {
    signal->setValue(i);
    signallbl->setCaption(numText(i) + QStringLiteral(" uamps"));
    lastCount.push_back(i);
}

void photoeff::updatePhotocurrent() {
    lastCount.clear();
    const PhotocurrentTarget t = photocurrentTarget(wavelength->value(), intensity->value(), threshold);
    const int c = signal->value();
    for (int i : countToTarget(c, t.target)) setCurrent(i);
    if (t.cutOff) signallbl->setCaption(QStringLiteral("0 uamps"));
}

void photoeff::drawWave() {
    const int w = wavelength->value();
    wavepic->cls();
    for (int i = 0; i <= 199; ++i)
        wavepic->line(i, waveTable[waveIndex(i, w)], i + 1, waveTable[waveIndex(i + 1, w)]);
    // An arrowhead at the left end: the light travels towards the phototube.
    if (w < 500) {
        wavepic->line(0, 1, 0, 1.45);
        wavepic->line(0, 1, 6, 1);
    } else {
        wavepic->line(0, 1, 4, 1.4);
        wavepic->line(0, 1, 6, 0.95);
    }
}

void photoeff::drawGlow() {
    Picture2->cls();
    const double ratio = intensity->value() / 100.0;
    Picture2->ellipse(kGlowX, kGlowY, kGlowRadius, kYellow, ratio);
}

} // namespace zv::atomic
