#include "bonding/metals/spectra.h"
#include "core/fieldfile.h"
#include "platform/messages.h"
#include "platform/plotmarks.h"
#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cmath>

namespace zv::bonding {

using namespace kit;

spectra::spectra() {
    setWindowTitle(QStringLiteral("UV-Vis Spectroscopy"));
    setClientSizeTwips(7560, 4020);
    QWidget* c = client();
    setBackground(c, QColor(192, 192, 192));
    const QFont f = face(QStringLiteral("MS Sans Serif"), 8.25, true);

    Frame3D1 = frame(c, QStringLiteral("Frame3D1"), QStringLiteral("Ion"), 1410, 210, 1215, 3015, f);
    Co = option(Frame3D1, QStringLiteral("Co"), QString(), 120, 480, 255, 255, f);
    Cu = option(Frame3D1, QStringLiteral("Cu"), QString(), 120, 960, 255, 255, f);
    Ni = option(Frame3D1, QStringLiteral("Ni"), QString(), 120, 1440, 255, 255, f);
    Cr = option(Frame3D1, QStringLiteral("Cr"), QString(), 120, 1920, 255, 255, f);
    Mn = option(Frame3D1, QStringLiteral("Mn"), QString(), 120, 2415, 255, 255, f);
    Image1 = image(Frame3D1, QStringLiteral("Image1"), 360, 360);
    // In the face's narrower cut, so that it keeps clear of the ions' frame beside it.
    label(c, QStringLiteral("Label2"), QStringLiteral("Concentration"), 120, 330, 1275, 225, narrow(f));
    concentrate = vbar(c, QStringLiteral("concentrate"), 200, 0, 1, 1, 100, 465, 585, 250, 2400);
    Label1 = label(c, QStringLiteral("Label1"), QString(), 375, 3030, 1005, 285, f);

    Label* a = label(c, QStringLiteral("Label17"), QStringLiteral("A b s o r b a n c e"), 2865, 645, 135, 2025, f);
    a->setWordWrap(true);  // so narrow that the letters stand one under the other
    plot = plotArea(c, QStringLiteral("plot"), 3375, 600, 3735, 2175);
    // Room round both ranges, so that the ticks at the ends (400 and 800 nm) stand inside
    // the frame.
    scaleWithRoom(plot, 0, 2.0, 200, 0);
    plot->penColor = QColor(0, 0, 255);
    plot->setMouseTracking(true);
    // The scales' numbers, each where the plot draws its value (and its tick): the
    // absorbances right-aligned beside the frame, the wavelengths (x = (nm - 400) / 2)
    // centred under it.
    const struct { const char* name; const char* text; double left, top, value; } yScale[] = {
        {"Label16", "2.0", 3075, 495, 2.0}, {"Label15", "1.6", 3045, 945, 1.6}, {"Label14", "1.2", 3045, 1365, 1.2},
        {"Label13", "0.8", 3045, 1800, 0.8}, {"Label12", "0.4", 3060, 2205, 0.4}};
    for (const auto& s : yScale) {
        Label* l = label(c, QString::fromLatin1(s.name), QString::fromLatin1(s.text), 2940, s.top, 390, 195, f, Qt::AlignRight);
        placeBeside(l, plot, s.value);
    }
    const struct { const char* name; const char* text; double left, top; int nm; } xScale[] = {
        {"Label7", "400", 3270, 2775, 400}, {"Label8", "500", 4140, 2790, 500}, {"Label9", "600", 5100, 2790, 600},
        {"Label10", "700", 6030, 2790, 700}, {"Label11", "800", 6915, 2775, 800}};
    for (const auto& s : xScale) {
        Label* l = label(c, QString::fromLatin1(s.name), QString::fromLatin1(s.text), s.left, 2790, 450, 195, f);
        placeUnder(l, plot, (s.nm - 400) / 2.0);
    }
    label(c, QStringLiteral("Label5"), QStringLiteral("wavelength ="), 3510, 75, 1215, 255, f);
    Label3 = label(c, QStringLiteral("Label3"), QString(), 4725, 75, 705, 255, f);
    label(c, QStringLiteral("Label6"), QStringLiteral("absorbance ="), 5490, 60, 1215, 255, f);
    Label4 = label(c, QStringLiteral("Label4"), QString(), 6735, 60, 735, 255, f);
    // Three pixels above its designed top: its second line keeps its room from the window's
    // bottom.
    Command2 = button(c, QStringLiteral("Command2"), QStringLiteral("    Get Spectrum"), 1395, 3480 - 45, 1230, 495, f);
    // A little wider and higher than designed, so that its words in the program's face stand
    // whole on one line; the note on a flat curve beside it, under the wavelengths.
    Command1 = button(c, QStringLiteral("Command1"), QStringLiteral("Clear Plot"), 4200, 3360, 1200, 390, f);
    // Its right side 10 pixels inside the window's, so that a wrapped line that fills the
    // label still ends 8 pixels or more from the window's edge.
    flatNote = label(c, QStringLiteral("flatNote"), QString(), 5490, 3030, 1920, 975, f, Qt::AlignLeft | Qt::AlignTop);
    flatNote->setWordWrap(true);
    flatNote->hide();

    tools = addTools(QStringLiteral("ZVinst\\uvvis.txt"), QStringLiteral("UV-Vis Spectroscopy"));
    tools.menu->setObjectName(QStringLiteral("tool"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    connect(Co, &OptionButton::click, this, &spectra::Co_Click);
    connect(Cu, &OptionButton::click, this, &spectra::Cu_Click);
    connect(Ni, &OptionButton::click, this, &spectra::Ni_Click);
    connect(Cr, &OptionButton::click, this, &spectra::Cr_Click);
    connect(Mn, &OptionButton::click, this, &spectra::Mn_Click);
    connect(Command2, &QPushButton::clicked, this, &spectra::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &spectra::Command1_Click);
    connect(concentrate, &ScrollBar::change, this, &spectra::concentrate_Change);
    connect(concentrate, &ScrollBar::scroll, this, &spectra::concentrate_Change);
    connect(plot, &PictureBox::mouseMove, this, &spectra::plot_MouseMove);
}

void spectra::Form_Load() {
    // Everything the window reads comes first, so that a damaged file leaves no window.
    loadInto(Image1, QStringLiteral("ZVpicts\\bonding\\Image1.bmp"));
    const SpectrumIon& first = *spectrum::ion(QStringLiteral("Co"));
    const spectrum::Absorbances cobalt = spectrum::read(QString::fromLatin1(first.file));
    show();
    // The legend was loaded at its own pixel size: it already fits the screen.
    plotSpectrum();   // nothing loaded yet: a flat line, erased at once
    Command1_Click();
    Co->setChecked(true);
    absorbances = cobalt;
    plot->penColor = QColor(first.r, first.g, first.b);
    m_ion = Co;
}

void spectra::loadIon(const SpectrumIon& ion) {
    absorbances = spectrum::read(QString::fromLatin1(ion.file));
    plot->penColor = QColor(ion.r, ion.g, ion.b);
}

void spectra::chooseIon(OptionButton* option) {
    const SpectrumIon* ion = spectrum::ion(option->objectName());
    if (!ion) return;
    try {
        loadIon(*ion);
        m_ion = option;
    } catch (const DataError& e) {
        showMessage(e.text, MessageButtons::Ok, MessageIcon::Warning);
        if (m_ion && m_ion != option) m_ion->setChecked(true);  // silent: the previous spectrum is still loaded
    }
}

void spectra::plotSpectrum() {
    Label1->setCaption(spectrum::concentrationText(concentrate->value()));
    const std::vector<spectrum::Point> pts = spectrum::curve(absorbances, concentrate->value());
    for (size_t i = 1; i < pts.size(); ++i)
        plot->line(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y, plot->penColor);
    // A curve that stays on the axis is said to be there, and why it cannot be seen.
    const double top = spectrum::peak(pts);
    const SpectrumIon* ion = m_ion ? spectrum::ion(m_ion->objectName()) : nullptr;
    if (ion && spectrum::tooFlatToSee(top, std::abs(plot->spanY()) / plot->innerHeight())) {
        flatNote->setCaption(spectrum::flatCurveNote(*ion, concentrate->value(), top));
        flatNote->show();
    }
}

void spectra::Command1_Click() {
    plot->clear();
    flatNote->hide();
    plot->penColor = Qt::black;
    // The kit's ticks, on the frame where the numbers point: a wavelength's up from the
    // lower edge, an absorbance's in from the left.
    for (const spectrum::Tick& t : spectrum::ticks()) {
        if (t.x1 == t.x2) tickAcross(plot, t.x1);
        else tickUp(plot, t.y1);
    }
}

void spectra::concentrate_Change() { Label1->setCaption(spectrum::concentrationText(concentrate->value())); }

void spectra::plot_MouseMove(int, int, double X, double Y) {
    // The room inside the frame round the scale reads as the scale's ends: no wavelength
    // outside the spectrum's, no absorbance outside 0 to 2.
    X = std::clamp(X, 0.0, 200.0);
    Y = std::clamp(Y, 0.0, 2.0);
    Label3->setCaption(spectrum::wavelengthText(X));
    Label4->setCaption(spectrum::absorbanceText(Y));
}

void spectra::cmdExit_Click() { unload(); }

} // namespace zv::bonding

#include "moc_spectra.cpp"
