#include "atomic/spectrometry/photoeff.h"
#include "core/numtext.h"
#include "platform/kit.h"
#include "atomic/spectrometry/model/photoelectric.h"
#include "atomic/spectrometry/model/spectrometrypics.h"
#include "core/palette.h"
#include <QAction>
#include <QFontMetricsF>
#include <QMenu>
#include <algorithm>
#include <cmath>

namespace zv::atomic {

namespace {
const QColor kTitleBlue(0, 0, 192);
const QColor kYellow(255, 255, 0);

// The gauge's full scale: the largest current the tube gives is 2 x 100 microamperes, so
// the needle sweeps its whole half circle from 0 to 200 and the dial's numbers say so.
constexpr int kFullScale = 200;

// A lead of the circuit: a dark strip 30 twips high.
QFrame* wire(QWidget* parent, const QString& name, double left, double top, double width) {
    QFrame* line = kit::box(parent, name, left, top, width, 30, false);
    kit::setBackground(line, QColor(40, 40, 40));
    return line;
}

// The dial of the needle gauge: ticks every 50 microamperes just inside its arc and the
// numbers 0, 100 and 200 inside them, each where the needle points for that value.
// The arc's centre and radius follow the gauge's own drawing: the middle of the bottom
// of its face (2 pixels in from its edge) and the smaller of half the face's width and
// its height, less 2 pixels.
std::array<Label*, 3> dialScale(Gauge* g) {
    const QRect face = g->rect().adjusted(2, 2, -2, -2);
    const QPointF centre(face.center().x(), face.bottom());
    const double r = std::min(face.width() / 2.0, double(face.height())) - 2;
    const double tx = horizontalTwipsPerPixel(), ty = verticalTwipsPerPixel();
    auto at = [&](int value, double radius) {
        const double a = M_PI * (1 - double(value) / kFullScale);
        return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
    };
    for (int v = 0; v <= kFullScale; v += 50) {
        const QPointF a = at(v, r - (v % 100 == 0 ? 6 : 4)), b = at(v, r);
        kit::line(g, QStringLiteral("tick%1").arg(v), a.x() * tx, a.y() * ty, b.x() * tx, b.y() * ty);
    }
    const QFont small = kit::face(QStringLiteral("Small Fonts"), 6.75);
    const double h = QFontMetricsF(small).height();
    std::array<Label*, 3> numbers{};
    for (int i = 0; i < 3; ++i) {
        const int v = i * 100;
        const QString text = QString::number(v);
        const double w = std::ceil(QFontMetricsF(small).horizontalAdvance(text)) + 2;
        QPointF p = at(v, r - 15);
        p.setY(std::min(p.y(), face.bottom() - h / 2 - 1));  // the ends stand just above the bottom line
        numbers[size_t(i)] = kit::label(g, QStringLiteral("scale%1").arg(v), text, (p.x() - w / 2) * tx,
                                        (p.y() - h / 2) * ty, w * tx, h * ty, small, Qt::AlignCenter);
    }
    return numbers;
}
} // namespace

photoeff::photoeff() {
    setWindowTitle(QStringLiteral("The Photoelectric Effect"));
    setClientSizeTwips(7860, 5325);
    // Only the window's own background: its controls keep their standard colours.
    kit::setWindowBackground(client(), kLightGrey);
    const QFont f = kit::face(QStringLiteral("MS Sans Serif"), 8);
    const QFont bold = kit::face(QStringLiteral("MS Sans Serif"), 8, true);
    client()->setFont(f);

    Picture1 = kit::pictureBox(client(), QStringLiteral("Picture1"), 210, 150, 2895, 3735, false);
    Picture2 = kit::pictureBox(client(), QStringLiteral("Picture2"), 4705, 1440, 1035, 1020, false);
    // The circuit from the phototube to the current meter.
    wire(client(), QStringLiteral("wire1"), 3090, 3135, 2800);
    wire(client(), QStringLiteral("wire2"), 3090, 3525, 2800);
    // The light wave between the lamp and the tube, clear of both pictures.
    wavepic = kit::pictureBox(client(), QStringLiteral("wavepic"), kWaveLeft, 1485, kWaveWidth, 495);
    wavelength = kit::hbar(client(), QStringLiteral("wavelength"), 200, 800, 1, 10, 600, 3255, 480, 2535, 255);
    intensity = kit::vbar(client(), QStringLiteral("intensity"), 100, 0, 1, 10, 40, 6000, 360, 255, 1575);
    optNa = kit::option(client(), QStringLiteral("optNa"), QStringLiteral("sodium"), 1200, 4200, 1500, 300, f);
    optK = kit::option(client(), QStringLiteral("optK"), QStringLiteral("potassium"), 1200, 4560, 1500, 300, f);
    optCs = kit::option(client(), QStringLiteral("optCs"), QStringLiteral("cesium"), 1200, 4920, 1500, 300, f);
    Shape1 = kit::box(client(), QStringLiteral("Shape1"), 5880, 3045, 1380, 1470);
    signal = kit::gauge(client(), QStringLiteral("signal"), 0, kFullScale, 6000, 3165, 1140, 870,
                        Gauge::Style::Needle);
    scale = dialScale(signal);
    signallbl = kit::label(client(), QStringLiteral("signallbl"), QStringLiteral("0 \u00b5A"), 6000, 4155, 1140, 255, f,
                           Qt::AlignCenter);
    wavelbl = kit::label(client(), QStringLiteral("wavelbl"), QStringLiteral("600 nm"), 4740, 120, 1050, 255, f);
    intlbl = kit::label(client(), QStringLiteral("intlbl"), QStringLiteral("50"), 6480, 1200, 900, 255, f);
    Label2 = kit::label(client(), QStringLiteral("Label2"), QStringLiteral("Incident light: wavelength"), 3255, 30,
                        1450, 420, bold, Qt::AlignLeft | Qt::AlignBottom);
    Label3 = kit::label(client(), QStringLiteral("Label3"), QStringLiteral("Incident light: relative intensity"), 6330,
                        360, 1500, 660, bold, Qt::AlignLeft | Qt::AlignTop);
    // The scale bar: 51 units of the wave picture (4 nm each) make 200 nm.
    Label4 = kit::label(client(), QStringLiteral("Label4"), QStringLiteral("200 nm"), 4050, 1020, 735, 225, f,
                        Qt::AlignCenter);
    Label1 = kit::spanArrow(client(), QStringLiteral("Label1"), 4050, 1245, 735, 225);
    // Under the wave it names, clear of the tube and of the lead beside it.
    Label5 = kit::label(client(), QStringLiteral("Label5"), QStringLiteral("\u2190 photons"), kWaveLeft, 2010, kWaveWidth,
                        225, f, Qt::AlignHCenter | Qt::AlignTop);
    Label6 = kit::label(client(), QStringLiteral("Label6"), QStringLiteral("current"), 3400, 3240, 900, 255, f);
    Label7 = kit::label(client(), QStringLiteral("Label7"), QStringLiteral("phototube"), 360, 480, 1300, 255, f);
    // Below the tube's glass, not touching it.
    Label8 = kit::label(client(), QStringLiteral("Label8"), QStringLiteral("phototube metal"), 1530, 2700, 1500, 255, f);
    Lamp = kit::label(client(), QStringLiteral("Lamp"), QStringLiteral("lamp"), 4705, 2490, 1035, 255, f,
                      Qt::AlignHCenter | Qt::AlignTop);

    Picture2->fillSolid = true;
    Picture2->fillColor = kYellow;
    wavepic->setBackground(kLightGrey);
    wavepic->penColor = palette().color(QPalette::WindowText);
    optNa->setChecked(true);
    signal->setBarColor(QColor(192, 0, 0));
    for (Label* l : {Label2, Label3}) {
        l->setWordWrap(true);
        kit::setTextColor(l, kTitleBlue);
    }

    tools = addTools(QStringLiteral("ZVinst\\photo.txt"), QStringLiteral("Photoelectric Effect"));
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
    const double fx = screenFactorX(), fy = screenFactorY();
    kit::place(Picture1, client(), 210, 150, 2895 * fx, 3735 * fy);
    kit::place(Picture2, client(), 4705, 1440, 1035 * fx, 1020 * fy);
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
    signallbl->setCaption(numText(i) + QStringLiteral(" \u00b5A"));
    lastCount.push_back(i);
}

void photoeff::updatePhotocurrent() {
    lastCount.clear();
    const PhotocurrentTarget t = photocurrentTarget(wavelength->value(), intensity->value(), threshold);
    const int c = signal->value();
    for (int i : countToTarget(c, t.target)) setCurrent(i);
    if (t.cutOff) signallbl->setCaption(QStringLiteral("0 \u00b5A"));
}

void photoeff::drawWave() {
    const int w = wavelength->value();
    wavepic->clear();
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
    Picture2->clear();
    const double ratio = intensity->value() / 100.0;
    Picture2->ellipse(kGlowX, kGlowY, kGlowRadius, kYellow, ratio);
}

} // namespace zv::atomic

#include "moc_photoeff.cpp"
