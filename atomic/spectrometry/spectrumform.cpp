#include "atomic/spectrometry/spectrumform.h"
#include "platform/kit.h"
#include "core/numtext.h"
#include "atomic/spectrometry/model/spectrometrypics.h"
#include "core/palette.h"
#include <QAction>
#include "platform/plotmarks.h"
#include <utility>

namespace zv::atomic {

spectrumform::spectrumform() {
    setWindowTitle(QStringLiteral("Electromagnetic Spectrum"));
    setClientSizeTwips(7950, 3180);
    // Only the window's own background: its controls keep their standard colours.
    kit::setWindowBackground(client(), kLightGrey);
    const QFont f = kit::face(QStringLiteral("MS Sans Serif"), 8);
    const QFont bold = kit::face(QStringLiteral("MS Sans Serif"), 8, true);
    client()->setFont(f);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter, below = Qt::AlignHCenter | Qt::AlignTop;

    spectrum = kit::pictureBox(client(), QStringLiteral("spectrum"), 435, 285, 7020, 750);
    Label3 = kit::label(client(), QStringLiteral("Label3"), QStringLiteral("Wavelength:"), 1860, 1200, 1440, 300, bold,
                        right);
    WAVELENGTH = kit::label(client(), QStringLiteral("WAVELENGTH"), QStringLiteral("   "), 3360, 1200, 1300, 300, bold);
    Label1 = kit::label(client(), QStringLiteral("Label1"), QStringLiteral("Frequency:"), 4320, 1560, 1410, 300, bold,
                        right);
    // The frequency and the energy stay empty until a colour is chosen: a number there
    // before any click would read as the answer for no light at all.
    frequency = kit::label(client(), QStringLiteral("frequency"), QString(), 5790, 1560, 525, 300, bold);
    // The powers of ten: frequencies of visible light are a few 10^14 Hz and photon
    // energies a few 10^-19 J, so one fixed unit picture serves every click.
    Image1 = kit::label(client(), QStringLiteral("Image1"), QStringLiteral("<b>&nbsp;x 10<sup>14</sup> Hz</b>"), 6315,
                        1440, 1500, 540, bold);
    Label2 = kit::label(client(), QStringLiteral("Label2"), QStringLiteral("Photon energy:"), 4200, 2400, 1860, 300,
                        bold, right);
    energy = kit::label(client(), QStringLiteral("energy"), QString(), 6120, 2400, 480, 300, bold);
    Image2 = kit::label(client(), QStringLiteral("Image2"), QStringLiteral("<b>&nbsp;x 10<sup>-19</sup> J</b>"), 6600,
                        2280, 1300, 540, bold);
    plot = kit::plotArea(client(), QStringLiteral("plot"), 660, 1965, 3225, 570);
    Label8 = kit::label(client(), QStringLiteral("Label8"), QStringLiteral("Waveform:"), 660, 1440, 1150, 270, bold);
    Label9 = kit::label(client(), QStringLiteral("Label9"), QStringLiteral("electric field"), 660, 1695, 1400, 270, f);
    Label4 = kit::label(client(), QStringLiteral("Label4"), QStringLiteral("0"), 560, 2550, 200, 240, f, below);
    Label5 = kit::label(client(), QStringLiteral("Label5"), QStringLiteral("400"), 1972, 2550, 400, 240, f, below);
    Label6 = kit::label(client(), QStringLiteral("Label6"), QStringLiteral("800"), 3585, 2550, 400, 240, f, below);
    Label7 = kit::label(client(), QStringLiteral("Label7"), QStringLiteral("Distance (nm)"), 1572, 2820, 1200, 270, f,
                        below);

    spectrum->setCursor(Qt::CrossCursor);
    for (QLabel* l : {Image1, Image2}) l->setTextFormat(Qt::RichText);
    plot->penColor = palette().color(QPalette::WindowText);

    tools = addTools(QStringLiteral("ZVinst\\emagspec.txt"), QStringLiteral("The Electromagnetic Spectrum"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    connect(spectrum, &PictureBox::mouseDown, this,
            [this](int b, int s, double x, double y) { spectrum_MouseDown(b, s, x, y); });
}

namespace {
// A tick every 25 units (100 nm) on the lower edge, where the distances are numbered, and
// the same ticks down from the upper edge, so that the wave's crests and troughs read
// against both; drawn again after every clear.
void drawTicks(PictureBox* plot) {
    for (int i = 0; i <= 200; i += 25) {
        kit::tickAcross(plot, i);
        kit::tickDown(plot, i);
    }
}
} // namespace

void spectrumform::Form_Load() {
    waveTable = makeWaveTable();
    // The picture's own x coordinate is the wavelength, linear across its inner width.
    spectrum->setScale(kSpectrumLeftNm, 0, kSpectrumRightNm, 1);
    spectrum->setPicture(spectrumStrip(spectrum->contentsRect().size(), kSpectrumLeftNm, kSpectrumRightNm));
    // The wave's field from 0 down to 2 (a crest at the top), with room round both ranges so
    // that the ticks at both ends of the distances stand inside the frame.
    scaleWithRoom(plot, 0, 0, 200, 2);
    // The distances centred under the ticks at 0, 400 and 800 nm, from the plot's scale.
    for (auto [number, x] : {std::pair{Label4, 0.0}, {Label5, 100.0}, {Label6, 200.0}}) placeUnder(number, plot, x);
    drawTicks(plot);
}

void spectrumform::spectrum_MouseDown(int, int, double X, double) {
    const PhotonReading r = photonReading(X);
    WAVELENGTH->setCaption(r.wavelengthText);
    frequency->setCaption(r.frequencyText);
    energy->setCaption(r.energyText);

    plot->clear();
    drawTicks(plot);
    for (int i = 0; i <= 199; ++i)
        plot->line(i, waveTable[waveIndex(i, r.wavelength)], i + 1, waveTable[waveIndex(i + 1, r.wavelength)]);
}

} // namespace zv::atomic

#include "moc_spectrumform.cpp"
