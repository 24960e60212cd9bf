#include "matter/gases/gaslaw.h"
#include <QShowEvent>
#include "matter/gases/model/gaslawmodel.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "core/palette.h"
#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace zv::matter {

using namespace kit;

namespace {
const QColor kCaptionPurple(128, 0, 128);

struct BarPlot {
    const char* title;    // Label7
    const char* axis;     // Label3
    const char* right;    // label9
    double xHigh;
    int colour;           // 16-colour palette: the points of this quantity
};
// Pressure, mass, temperature.
const BarPlot kPlots[3] = {
    {"Volume vs. Pressure", "Pressure, mmHg", "2000", 2000, 2},
    {"Volume vs. Mass", "Mass, mg", "200", 200, 9},
    {"Volume vs. Temperature", "Temperature, \u00b0C", "250", 250, 12},  // the unit as the value label spells it
};
} // namespace

gaslaw::gaslaw() {
    setWindowTitle(QStringLiteral("Gas Laws"));
    // The gauge's foot a margin above the window's lower side, so that its frame shows whole.
    setClientSizeTwips(8700, 5010 + 1365 + 120);
    QWidget* c = client();

    // The gas box: white, the options in a column, each gas's formula beside its option.
    gasBox = box(c, QStringLiteral("gasBox"), 120, 240, 2520, 2040);
    setBackground(gasBox, Qt::white);
    nitrogen = option(gasBox, QStringLiteral("nitrogen"), QStringLiteral("Nitrogen"), 150, 150, 1620, 300);
    oxygen = option(gasBox, QStringLiteral("oxygen"), QStringLiteral("Oxygen"), 150, 525, 1620, 300);
    argon = option(gasBox, QStringLiteral("argon"), QStringLiteral("Argon"), 150, 900, 1620, 300);
    cardio = option(gasBox, QStringLiteral("cardio"), QStringLiteral("Carbon Dioxide"), 150, 1275, 1620, 300);
    sf6 = option(gasBox, QStringLiteral("sf6"), QStringLiteral("Xenon"), 150, 1650, 1620, 300);
    nitrogen->setChecked(true);
    Image1 = image(gasBox, QStringLiteral("Image1"), 1800, 1245);
    const char* formulaNames[4] = {"n2Formula", "o2Formula", "arFormula", "xeFormula"};
    const double formulaTops[4] = {120, 495, 870, 1620};
    for (int i = 0; i < 4; ++i)
        formulas[i] = image(gasBox, QString::fromLatin1(formulaNames[i]), 1800, formulaTops[i]);

    // The graph of volume against the varied quantity.
    Label7 = label(c, QStringLiteral("Label7"), QString(), 3000, 60, 3500, 300, face("MS Sans Serif", 9.75, true),
                   Qt::AlignCenter);
    Picture1 = plotArea(c, QStringLiteral("Picture1"), 3360, 420, 2895, 2415);
    Label11 = label(c, QStringLiteral("Label11"), QStringLiteral("2.4"), 2880, 360, 440, 240, face(),
                    Qt::AlignRight | Qt::AlignVCenter);
    Label10 = label(c, QStringLiteral("Label10"), QStringLiteral("0"), 2880, 2640, 440, 240, face(),
                    Qt::AlignRight | Qt::AlignVCenter);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("Volume, liters"), 2700, 1200, 640, 600, face(),
                   Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label8 = label(c, QStringLiteral("Label8"), QString(), 3300, 2880, 400, 240);
    label9 = label(c, QStringLiteral("label9"), QString(), 5600, 2880, 700, 240, face(),
                   Qt::AlignRight | Qt::AlignVCenter);
    Label3 = label(c, QStringLiteral("Label3"), QString(), 3800, 2880, 2000, 240, face(), Qt::AlignCenter);
    vollab = label(c, QStringLiteral("vollab"), QString(), 3060, 3230, 3500, 380, face("MS Sans Serif", 12, true),
                   Qt::AlignCenter);
    // The mark of each quantity's points, shown before the title of its graph: the title
    // says what the points show, the sample which points they are.
    const char* markNames[3] = {"pressureMark", "massMark", "temperatureMark"};
    for (int i = 0; i < 3; ++i) {
        pointMark[size_t(i)] = markSample(c, QString::fromLatin1(markNames[i]), MarkShape::Disc,
                                          paletteColor(kPlots[i].colour), 3000, 90, 225, 255);
        pointMark[size_t(i)]->hide();
    }

    // The three bars, largest value at the top, disabled until a Vary option is chosen.
    const QFont capFont = face("MS Sans Serif", 9.75, true);
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("Pressure"), 0, 3720, 1560, 280, capFont, Qt::AlignCenter);
    Label5 = label(c, QStringLiteral("Label5"), QStringLiteral("Mass"), 1560, 3720, 1560, 280, capFont, Qt::AlignCenter);
    Label6 = label(c, QStringLiteral("Label6"), QStringLiteral("Temperature "), 3120, 3720, 1700, 280, capFont,
                   Qt::AlignCenter);
    for (Label* l : {Label4, Label5, Label6}) setTextColor(l, kCaptionPurple);
    VScroll1 = vbar(c, QStringLiteral("VScroll1"), 20, 1, 2, 1, 1, 630, 4020, 300, 1860);
    VScroll2 = vbar(c, QStringLiteral("VScroll2"), 200, 1, 2, 1, 75, 2190, 4020, 300, 1860);
    VScroll3 = vbar(c, QStringLiteral("VScroll3"), 250, 0, 5, 1, 0, 3820, 4020, 300, 1860);
    for (ScrollBar* b : {VScroll1, VScroll2, VScroll3}) b->setEnabled(false);
    pressurelab = label(c, QStringLiteral("pressurelab"), QString(), 0, 5960, 1560, 280, face(), Qt::AlignCenter);
    grams = label(c, QStringLiteral("grams"), QString(), 1560, 5960, 1560, 280, face(), Qt::AlignCenter);
    temp = label(c, QStringLiteral("temp"), QString(), 3120, 5960, 1700, 280, face(), Qt::AlignCenter);

    Frame1 = frame(c, QStringLiteral("Frame1"), QStringLiteral("Vary:"), 4980, 3960, 1620, 1500);
    const char* varCaptions[3] = {"Pressure", "Mass", "Temperature"};
    for (int i = 0; i < 3; ++i) {
        var[i] = option(Frame1, QStringLiteral("var"), QString::fromLatin1(varCaptions[i]), 150, 330 + i * 360, 1400, 300);
        var[i]->setProperty("Index", i);
        connect(var[i], &OptionButton::click, this, [this, i] { var_Click(i); });
    }

    // The movies, at the right edge: the piston above, the gauge below.
    Picture2 = pictureBox(c, QStringLiteral("Picture2"), 6720, 0, 1920, 4965);
    Picture3 = pictureBox(c, QStringLiteral("Picture3"), 6862, 5010, 1635, 1365);
    // A sunken frame's lower and right edges are light and vanish against the window's grey:
    // each clip's frame in one dark colour, so that it reads on all four sides.
    frameWholeOnWhite(Picture2);
    frameWholeOnWhite(Picture3);
    MMControl1 = movie(this, QStringLiteral("MMControl1"));
    MMControl2 = movie(this, QStringLiteral("MMControl2"));

    tools = addTools(QStringLiteral("ZVinst\\gaslaws.txt"), QStringLiteral("Gas Laws"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdexit"));

    connect(nitrogen, &OptionButton::click, this, &gaslaw::Nitrogen_Click);
    connect(oxygen, &OptionButton::click, this, &gaslaw::oxygen_Click);
    connect(argon, &OptionButton::click, this, &gaslaw::argon_Click);
    connect(cardio, &OptionButton::click, this, &gaslaw::cardio_Click);
    connect(sf6, &OptionButton::click, this, &gaslaw::sf6_Click);
    connect(VScroll1, &ScrollBar::change, this, &gaslaw::VScroll1_Change);
    connect(VScroll2, &ScrollBar::change, this, &gaslaw::VScroll2_Change);
    connect(VScroll3, &ScrollBar::change, this, &gaslaw::VScroll3_Change);
    onLostFocus(VScroll1, [this] { VScroll1_LostFocus(); });
    onLostFocus(VScroll2, [this] { VScroll2_LostFocus(); });
    onLostFocus(VScroll3, [this] { VScroll3_LostFocus(); });
}

void gaslaw::Form_Load() {
    loadInto(Image1, QStringLiteral("ZVpicts\\gases\\co2.bmp"));
    const char* formulaFiles[4] = {"n2", "o2", "ar", "xe"};
    for (int i = 0; i < 4; ++i)
        loadInto(formulas[i], QStringLiteral("ZVpicts\\gases\\") + QString::fromLatin1(formulaFiles[i]) + ".bmp");
    centerOnScreen();
    QWidget::show();
    setUpMovie(MMControl1, Picture2, QStringLiteral("movies\\piston.avi"), true);
    setUpMovie(MMControl2, Picture3, QStringLiteral("movies\\meter.avi"), false);
    molarMass = 28;
    VScroll3->setValue(25);  // its handler creates the dialog and draws a first point
    Label7->setCaption(QStringLiteral("Volume vs. Temperature"));
    Label3->setCaption(QStringLiteral("Temperature"));
    // The values as every later move writes them (and the dialog shows them), so that a
    // value reads one way from the first paint on.
    pressurelab->setCaption(GasLawModel::pressureLabel(VScroll1->value()));
    grams->setCaption(GasLawModel::massLabel(VScroll2->value()));
    temp->setCaption(GasLawModel::temperatureLabel(VScroll3->value()));
    computeVolume();
    clearGraph();
    repaint();
    Picture2->raise();
}

void gaslaw::cmdExit_Click() { unload(); }

void gaslaw::setUpMovie(MovieControl* mc, PictureBox* box, const QString& clip, bool resetDevice) {
    mc->command(QStringLiteral("Close"));
    if (resetDevice) mc->setDeviceType(QString());
    mc->setDisplay(box);
    mc->setFileName(clip);
    mc->command(QStringLiteral("Open"));
    mc->setFrom(1);
    mc->setTo(1);
    mc->command(QStringLiteral("Play"));
    mc->setTimeFormat(3);
}

void gaslaw::seek(MovieControl* mc, int frame) {
    mc->setTo(frame);
    mc->command(QStringLiteral("Seek"));
}

void gaslaw::chooseGas(double mass) {
    molarMass = mass;
    computeVolume();
}
void gaslaw::Nitrogen_Click() { chooseGas(28); }
void gaslaw::oxygen_Click() { chooseGas(32); }
void gaslaw::argon_Click() { chooseGas(39.95); }
void gaslaw::cardio_Click() { chooseGas(44); }
void gaslaw::sf6_Click() { chooseGas(131.3); }

void gaslaw::computeVolume() {
    const int p = VScroll1->value(), m = VScroll2->value(), t = VScroll3->value();
    volume = GasLawModel::volume(p, m, t, molarMass);
    vollab->setCaption(GasLawModel::volumeText(volume));
    seek(MMControl1, GasLawModel::pistonFrame(volume));
    seek(MMControl2, GasLawModel::meterFrame(p));
    Picture2->raise();
}

// The dialog stands beside this window, which stays usable, and closes with it (the
// topic-window base closes what it opened): left open, its bars would bring this window
// back while the topic menu stands enabled beside it.
gasLaw2* gaslaw::dialog() { return static_cast<gasLaw2*>(shell::openBeside(this, [] { return gasLaw2::load(); })); }

void gaslaw::barChanged(int which) {
    ScrollBar* bars[3] = {VScroll1, VScroll2, VScroll3};
    gasLaw2* d = dialog();
    if (d) {
        ScrollBar* own[3] = {d->PScroll2, d->MScroll2, d->TScroll2};
        // Keep the dialog's bar of this quantity in step with this window, so that the
        // copies below never push an older dialog value back over a value the student
        // set here (that would undo the first move after a change of the Vary option).
        own[which]->setValue(bars[which]->value());
        switch (which) {
        case 0:
            VScroll2->setValue(d->MScroll2->value());
            VScroll3->setValue(d->TScroll2->value());
            break;
        case 1:
            VScroll1->setValue(d->PScroll2->value());
            VScroll3->setValue(d->TScroll2->value());
            break;
        default:
            VScroll2->setValue(d->MScroll2->value());
            VScroll1->setValue(d->PScroll2->value());
            break;
        }
    }
    const int v = bars[which]->value();
    double x = v;
    switch (which) {
    case 0:
        pressurelab->setCaption(GasLawModel::pressureLabel(v));
        x = 100.0 * v;
        break;
    case 1:
        grams->setCaption(GasLawModel::massLabel(v));
        break;
    default:
        temp->setCaption(GasLawModel::temperatureLabel(v));
        break;
    }
    showGraphLabels(which);
    computeVolume();
    scalePlot(which);
    // One point for each value the bar passes; a value it comes back to, or one within a
    // mark of a point drawn, has its mark already.
    drawMarkApart(Picture1, x, volume, MarkShape::Disc, paletteColor(kPlots[which].colour));
}

void gaslaw::showGraphLabels(int which) {
    const BarPlot& bp = kPlots[which];
    Label7->setCaption(QString::fromLatin1(bp.title));
    Label3->setCaption(QString::fromUtf8(bp.axis));
    label9->setCaption(QString::fromLatin1(bp.right));
    Label8->setCaption(QStringLiteral("0"));
    // The sample stands a few pixels before the centred title's first letter, level with it.
    const int titleLeft = Label7->x() + (Label7->width() - Label7->fontMetrics().horizontalAdvance(Label7->text())) / 2;
    for (int i = 0; i < 3; ++i) pointMark[size_t(i)]->setVisible(i == which);
    MarkSample* sample = pointMark[size_t(which)];
    sample->move(titleLeft - sample->width() - 4, Label7->y() + (Label7->height() - sample->height()) / 2);
}

void gaslaw::scalePlot(int which) {
    const BarPlot& bp = kPlots[which];
    // Room round the axes' ranges for a point on an end of the range (the corners included)
    // to be drawn whole where it belongs.
    scaleWithRoom(Picture1, 0, 2.4, bp.xHigh, 0);
    // The numbers of the axes' ends where the graph draws them, inside its margin.
    placeBeside(Label11, Picture1, 2.4);
    placeBeside(Label10, Picture1, 0);
    placeUnder(Label8, Picture1, 0);
    placeUnder(label9, Picture1, bp.xHigh);
    // Another quantity's axis: what was drawn on the old one (its ticks, and any point the
    // bar's leaving the focus has not cleared yet) would stand at the wrong values.
    if (bp.xHigh != m_xHigh) Picture1->clear();
    m_xHigh = bp.xHigh;
    drawTicks();
}

void gaslaw::VScroll1_Change() { barChanged(0); }
void gaslaw::VScroll2_Change() { barChanged(1); }
void gaslaw::VScroll3_Change() { barChanged(2); }
void gaslaw::VScroll1_LostFocus() { clearGraph(); }
void gaslaw::VScroll2_LostFocus() { clearGraph(); }
void gaslaw::VScroll3_LostFocus() { clearGraph(); }

// The graph cleared, with its axes' ticks, where the end numbers stand, drawn again.
void gaslaw::clearGraph() {
    Picture1->clear();
    drawTicks();
}

void gaslaw::drawTicks() {
    tickAcross(Picture1, 0);
    tickAcross(Picture1, m_xHigh);
    tickUp(Picture1, 0);
    tickUp(Picture1, 2.4);
}

void gaslaw::var_Click(int Index) {
    if (Index < 0 || Index > 2) return;
    auto* d = static_cast<gasLaw2*>(shell::openBeside(this, [] { return gasLaw2::show(); }));
    if (!d) return;
    ScrollBar* theirs[3] = {d->PScroll2, d->MScroll2, d->TScroll2};
    Label* captions[3] = {d->Label2, d->Label3, d->Label4};
    Label* values[3] = {d->pressure2, d->mass2, d->temp2};
    ScrollBar* ours[3] = {VScroll1, VScroll2, VScroll3};
    for (int i = 0; i < 3; ++i) {
        const bool varied = i == Index;
        theirs[i]->setEnabled(!varied);
        captions[i]->setEnabled(!varied);
        values[i]->setEnabled(!varied);
        ours[i]->setEnabled(varied);
    }
    showGraphLabels(Index);
    scalePlot(Index);
}

// ---------------------------------------------------------------------------------

gasLaw2::gasLaw2() {
    setWindowTitle(QStringLiteral("Gas Laws"));
    setClientSizeTwips(5445, 3345);
    QWidget* c = client();
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Choose initial values:"), 120, 120, 3600, 300,
                   face("MS Sans Serif", 8.25, true));
    PScroll2 = vbar(c, QStringLiteral("PScroll2"), 20, 1, 2, 1, 1, 600, 480, 300, 1860);
    MScroll2 = vbar(c, QStringLiteral("MScroll2"), 200, 1, 2, 1, 75, 1920, 480, 300, 1860);
    TScroll2 = vbar(c, QStringLiteral("TScroll2"), 250, 0, 5, 1, 25, 3240, 480, 300, 1860);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("Pressure"), 0, 2400, 1500, 280, face(), Qt::AlignCenter);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("Mass"), 1320, 2400, 1500, 280, face(), Qt::AlignCenter);
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("Temperature"), 2580, 2400, 1620, 280, face(),
                   Qt::AlignCenter);
    pressure2 = label(c, QStringLiteral("pressure2"), QStringLiteral("0"), 0, 2740, 1500, 280, face(), Qt::AlignCenter);
    mass2 = label(c, QStringLiteral("mass2"), QString(), 1320, 2740, 1500, 280, face(), Qt::AlignCenter);
    temp2 = label(c, QStringLiteral("temp2"), QString(), 2580, 2740, 1620, 280, face(), Qt::AlignCenter);
    Command1 = button(c, QStringLiteral("Command1"), QStringLiteral("Submit"), 4260, 1200, 1020, 450);

    connect(PScroll2, &ScrollBar::change, this, &gasLaw2::PScroll2_Change);
    connect(MScroll2, &ScrollBar::change, this, &gasLaw2::MScroll2_Change);
    connect(TScroll2, &ScrollBar::change, this, &gasLaw2::TScroll2_Change);
    connect(Command1, &QPushButton::clicked, this, &gasLaw2::Command1_Click);
}

void gasLaw2::Form_Load() {
    // Start in step with the main window (the designed values when it is new), and
    // fill every value label, so that Submit never hands over an empty or "0" text.
    if (gaslaw* g = gaslaw::existing()) {
        PScroll2->setValue(g->VScroll1->value());
        MScroll2->setValue(g->VScroll2->value());
        TScroll2->setValue(g->VScroll3->value());
        placeBesideMainWindow();
    } else {
        centerOnScreen();
    }
    pressure2->setCaption(GasLawModel::pressureLabel(PScroll2->value()));
    temp2->setCaption(GasLawModel::temperatureLabel(TScroll2->value()));
    MScroll2_Change();
}

// Beside the main window where the screen allows, so that it covers neither the main
// window's bars nor its graph; whole on the screen, its frame (title bar and border)
// included, so the caption stays on the screen too.
void gasLaw2::placeBesideMainWindow() {
    gaslaw* g = gaslaw::existing();
    if (!g) return;
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    move(GasLawModel::dialogPlace(screen, g->frameGeometry(), frameGeometry().size()).topLeft());
}

void gasLaw2::showEvent(QShowEvent* e) {
    FormT<gasLaw2>::showEvent(e);
    if (!e->spontaneous()) placeBesideMainWindow();
}

// Never creates the main window: the dialog lives only while the main window does.
gaslaw* gasLaw2::mainWindow() { return gaslaw::existing(); }

void gasLaw2::PScroll2_Change() {
    pressure2->setCaption(GasLawModel::pressureLabel(PScroll2->value()));
    if (gaslaw* g = mainWindow()) g->VScroll1->setValue(PScroll2->value());
}

void gasLaw2::MScroll2_Change() {
    mass2->setCaption(GasLawModel::massLabel(MScroll2->value()));
    if (gaslaw* g = mainWindow()) g->VScroll2->setValue(MScroll2->value());
}

void gasLaw2::TScroll2_Change() {
    temp2->setCaption(GasLawModel::temperatureLabel(TScroll2->value()));
    if (gaslaw* g = mainWindow()) g->VScroll3->setValue(TScroll2->value());
}

void gasLaw2::Command1_Click() {
    gaslaw* g = mainWindow();
    if (!g) return;
    // The main window brought forward: the window that opened this dialog, raised through the
    // shell, which never loads, shows or enables a window.
    shell::raiseOpener(this);
    g->VScroll2->setValue(MScroll2->value());
    g->grams->setCaption(mass2->caption());
    g->VScroll1->setValue(PScroll2->value());
    g->pressurelab->setCaption(pressure2->caption());
    g->VScroll3->setValue(TScroll2->value());
    g->temp->setCaption(temp2->caption());
    // Where the screen left no room beside the main window, brought forward, the dialog
    // overlaps it and stays in front so that none of it is hidden.
    if (g->frameGeometry().intersects(frameGeometry())) raise();
}

} // namespace zv::matter

#include "moc_gaslaw.cpp"
