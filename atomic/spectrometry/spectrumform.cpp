#include "spectrumform.h"
#include "numtext.h"
#include "spectrometrypics.h"
#include <QAction>

namespace zv::atomic {

namespace {
const QColor kGrey(192, 192, 192);

Label* makeLabel(spectrumform* f, const char* name, const QString& text, double l, double t, double w, double h,
                 Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* lb = new Label(text, f->client());
    lb->setObjectName(QString::fromLatin1(name));
    lb->setAlignment(a);
    f->placeTwips(lb, l, t, w, h);
    return lb;
}
} // namespace

spectrumform::spectrumform() : FormT(QStringLiteral("spectrumform")) {
    setWindowTitle(QStringLiteral("Electromagnetic Spectrum"));
    setClientSizeTwips(7950, 3180);
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, kGrey);
    client()->setPalette(pal);
    client()->setAutoFillBackground(true);
    client()->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    spectrum = new PictureBox(client());
    spectrum->setObjectName(QStringLiteral("spectrum"));
    placeTwips(spectrum, 435, 285, 7020, 750);
    spectrum->setCursor(Qt::CrossCursor);

    QFont captionFont(QStringLiteral("MS Sans Serif"), 8);
    captionFont.setBold(true);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    Label3 = makeLabel(this, "Label3", "Wavelength:", 1860, 1200, 1440, 300, right);
    WAVELENGTH = makeLabel(this, "WAVELENGTH", "   ", 3360, 1200, 1300, 300);
    Label1 = makeLabel(this, "Label1", "Frequency:", 4320, 1560, 1410, 300, right);
    frequency = makeLabel(this, "frequency", "1.23", 5790, 1560, 525, 300);
    Label2 = makeLabel(this, "Label2", "Photon energy:", 4200, 2400, 1860, 300, right);
    energy = makeLabel(this, "energy", "1.23", 6120, 2400, 480, 300);
    for (Label* l : {Label3, WAVELENGTH, Label1, frequency, Label2, energy}) l->setFont(captionFont);

    // The powers of ten: frequencies of visible light are a few 10^14 Hz and photon
    // energies a few 10^-19 J, so one fixed unit picture serves every click.
    Image1 = new QLabel(client());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setTextFormat(Qt::RichText);
    Image1->setText(QStringLiteral("<b>&nbsp;x 10<sup>14</sup> Hz</b>"));
    Image1->setFont(captionFont);
    placeTwips(Image1, 6315, 1440, 1500, 540);
    Image2 = new QLabel(client());
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setTextFormat(Qt::RichText);
    Image2->setText(QStringLiteral("<b>&nbsp;x 10<sup>-19</sup> J</b>"));
    Image2->setFont(captionFont);
    placeTwips(Image2, 6600, 2280, 1300, 540);

    plot = new PictureBox(client());
    plot->setObjectName(QStringLiteral("plot"));
    plot->foreColor = palette().color(QPalette::WindowText);
    placeTwips(plot, 660, 1965, 3225, 570);

    Label8 = makeLabel(this, "Label8", "Waveform:", 660, 1440, 1150, 270);
    Label8->setFont(captionFont);
    Label9 = makeLabel(this, "Label9", "electric field", 660, 1695, 1400, 270);
    Label4 = makeLabel(this, "Label4", "0", 560, 2550, 200, 240, Qt::AlignHCenter | Qt::AlignTop);
    Label5 = makeLabel(this, "Label5", "400", 1972, 2550, 400, 240, Qt::AlignHCenter | Qt::AlignTop);
    Label6 = makeLabel(this, "Label6", "800", 3585, 2550, 400, 240, Qt::AlignHCenter | Qt::AlignTop);
    Label7 = makeLabel(this, "Label7", "Distance (nm)", 1572, 2820, 1200, 270, Qt::AlignHCenter | Qt::AlignTop);

    tools = shell::addToolsMenu(this, QStringLiteral("ZVinst\\emagspec.txt"),
                                QStringLiteral("The Electromagnetic Spectrum"), [this] { cmdExit_Click(); });
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    connect(spectrum, &PictureBox::mouseDown, this,
            [this](int b, int s, double x, double y) { spectrum_MouseDown(b, s, x, y); });
}

void spectrumform::Form_Load() {
    waveTable = makeWaveTable();
    // The picture's own x coordinate is the wavelength, linear across its inner width.
    spectrum->setScale(kSpectrumLeftNm, 0, kSpectrumRightNm, 1);
    spectrum->setPicture(spectrumStrip(spectrum->contentsRect().size(), kSpectrumLeftNm, kSpectrumRightNm));
    plot->setScale(0, 0, 200, 2.03);
}

void spectrumform::Form_Unload(bool&) {
    // Leaving this window hands the lent tools back to the main menu.
    shell::returnForm = QStringLiteral("Zelvarin");
    shell::exitToMenu(this, QStringLiteral("atomic"));
}

void spectrumform::spectrum_MouseDown(int, int, double X, double) {
    const PhotonReading r = photonReading(X);
    WAVELENGTH->setCaption(r.wavelengthText);
    frequency->setCaption(r.frequencyText);
    energy->setCaption(r.energyText);

    plot->cls();
    for (int i = 0; i <= 200; i += 25) {
        plot->line(i, 0, i, 0.1);
        plot->line(i, 2, i, 1.9);
    }
    for (int i = 0; i <= 199; ++i)
        plot->line(i, waveTable[waveIndex(i, r.wavelength)], i + 1, waveTable[waveIndex(i + 1, r.wavelength)]);
}

} // namespace zv::atomic
