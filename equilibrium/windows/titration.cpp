#include "equilibrium/windows/titration.h"
#include "platform/captions.h"
#include "platform/images.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "core/numtext.h"
#include "core/palette.h"
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace zv::equilibrium {

using namespace kit;

namespace {
QFont bold(double points = 8.25) { return face("MS Sans Serif", points, true); }
// The current pH and volume: larger than the rest, in the window's one face, at the size
// at which "Volume added:" stays whole in its designed place.
QFont reading() { return bold(9.75); }

// The plot's ranges: volume 0 to 50 mL across, pH 0 to 15 up (a unit above the last
// number, 14), inside the kit's room round them, so that a point at either end of the
// burette or at pH 0 (1 M HCl) stands whole.
constexpr double kTopPH = 15;
constexpr int kLabelGap = 6;     // pixels between texts side by side on one line
} // namespace

titration::titration() {
    setWindowTitle(QStringLiteral("pH Titration"));
    setClientSizeTwips(8985, 6210);
    QWidget* w = client();
    setBackground(w, kLightGrey);

    burette = pictureBox(w, QStringLiteral("burette"), 0, 45, 1230, 4290, false);
    setBackground(burette, kLightGrey);
    Gauge1 = gauge(w, QStringLiteral("Gauge1"), 0, 100, 15, 4320, 1455, 1455, Gauge::Style::VerticalBar);
    Gauge1->setValue(25);
    SSFrame1 = frame(w, QStringLiteral("SSFrame1"), QStringLiteral("Add Base"), 1320, 120, 1335, 1815, bold());
    // The three add buttons a little wider than first laid out, centred in their frame: the
    // window's face runs wider than the serif they were drawn in, and "0.05 mL" stays on one line.
    add1 = button(w, QStringLiteral("add1"), QStringLiteral("1 mL"), 1470, 480, 1035, 375, bold());
    add01 = button(SSFrame1, QStringLiteral("add01"), QStringLiteral("0.1 mL"), 150, 840, 1035, 375, bold());
    add05 = button(SSFrame1, QStringLiteral("add05"), QStringLiteral("0.05 mL"), 150, 1320, 1035, 375, bold());
    add1->raise();

    plot = plotArea(w, QStringLiteral("plot"), 3480, 120, 4095, 3615);
    Label3 = label(w, QStringLiteral("Label3"), QStringLiteral("14"), 3240, 240, 240, 240, bold());
    Label8 = label(w, QStringLiteral("Label8"), QStringLiteral("7"), 3360, 1920, 120, 240, bold());
    Label4 = label(w, QStringLiteral("Label4"), QStringLiteral("1"), 3360, 3360, 120, 240, bold());
    Label2 = label(w, QStringLiteral("Label2"), QStringLiteral("pH"), 2790, 1560, 480, 390, bold(18));  // clear of the "7" beside the plot
    Label6 = label(w, QStringLiteral("Label6"), QStringLiteral("1"), 3480, 3720, 240, 240, bold());
    Label7 = label(w, QStringLiteral("Label7"), QStringLiteral("50"), 7320, 3720, 300, 240, bold());
    // The axis's title on the line of its numbers, between the "1" and the "50", centred
    // under the plot, in the size of the current readings: at the pH title's size it ran
    // over its line in a narrowed cut. The line under it is the heading of the current
    // conditions alone, so that neither reads as part of the other.
    Label5 = label(w, QStringLiteral("Label5"), QStringLiteral("Volume (mL)"), 4507, 3720, 2040, 240, reading(),
                   Qt::AlignCenter);

    // The current conditions, covered by the set-up frame until the first addition: their
    // heading, then the pH and the volume added, each in a frame of its own.
    Label11 = label(w, QStringLiteral("Label11"), QStringLiteral("Current Conditions:"), 2400, 3960, 1800, 240, bold());
    Frame3D4 = frame(w, QStringLiteral("Frame3D4"), QString(), 2640, 4200, 3135, 735);
    Label13 = label(Frame3D4, QStringLiteral("Label13"), QStringLiteral("pH:"), 720, 240, 450, 300, reading());
    Label18 = label(Frame3D4, QStringLiteral("Label18"), QString(), 1200, 240, 930, 300, reading());
    Frame3D5 = frame(w, QStringLiteral("Frame3D5"), QString(), 2640, 4920, 3135, 615);
    Label12 = label(Frame3D5, QStringLiteral("Label12"), QStringLiteral("Volume added:"), 120, 240, 1800, 300, reading());
    Label20 = label(Frame3D5, QStringLiteral("Label20"), QString(), 1920, 240, 1215, 300, reading());
    Label21 = label(w, QStringLiteral("Label21"), QStringLiteral("[Base] ="), 1320, 2880, 840, 240, bold());
    Label22 = label(w, QStringLiteral("Label22"), QString(), 2160, 2880, 735, 240, bold());
    // "[Acid] =" written as "[Base] =" is, a blank before the sign.
    Label23 = label(w, QStringLiteral("Label23"), QStringLiteral("[Acid] ="), 120, 5760, 780, 240, bold());
    Label24 = label(w, QStringLiteral("Label24"), QString(), 900, 5760, 600, 240, bold());
    for (Label* l : {Label21, Label22, Label23, Label24}) l->hide();
    // The acid's name: during set-up even the longest ends left of the set-up frame, so it is
    // read whole, never half covered; once the acid's concentration shows, it moves on
    // past that text (placeAcidName). The acid's and the indicator's names are in the face
    // of the options they repeat and of the "[Acid] =" beside them, not in a serif of their own.
    Label14 = label(w, QStringLiteral("Label14"), QString(), kAcidNameLeft, 5760, 2175, 375, bold(12));
    Label19 = label(w, QStringLiteral("Label19"), QString(), 3600, 5760, 2415, 375, bold(12));
    Command4 = button(w, QStringLiteral("Command4"), QStringLiteral("New Experiment"), 6120, 5640, 1575, 495, bold());

    // The set-up frame lies over the current conditions.
    NewExperiment = frame(w, QStringLiteral("NewExperiment"), QStringLiteral("New Experiment"), 1920, 3720, 5775, 2415,
                          bold());
    setBackground(NewExperiment, kLightGrey);
    Frame3D3 = frame(NewExperiment, QStringLiteral("Frame3D3"), QStringLiteral("Acid"), 120, 360, 1335, 1815, bold());
    for (int i = 0; i < 3; ++i) {
        optAcid[i] = option(Frame3D3, QStringLiteral("optAcid"), QString::fromLatin1(kAcids[i].option), 120,
                            360 + 480 * i, 1100, 300, bold());
        optAcid[i]->setProperty("Index", i);
        connect(optAcid[i], &OptionButton::click, this, [this, i] { optAcid_Click(i); });
    }
    Label9 = label(NewExperiment, QStringLiteral("Label9"), QStringLiteral("[HCl]"), 1680, 240, 700, 240, bold());
    AcidConc = vbar(NewExperiment, QStringLiteral("AcidConc"), 10, 1, 1, 5, 10, 1800, 480, 255, 1455);
    Label16 = label(NewExperiment, QStringLiteral("Label16"), QString(), 1560, 2040, 735, 255, bold());
    label10 = label(NewExperiment, QStringLiteral("label10"), QStringLiteral("[NaOH]"), 2640, 240, 800, 240, bold());
    BaseConc = vbar(NewExperiment, QStringLiteral("BaseConc"), 10, 1, 1, 5, 10, 2880, 480, 255, 1455);
    Label15 = label(NewExperiment, QStringLiteral("Label15"), QString(), 2640, 2040, 735, 255, bold());
    Frame3D2 = frame(NewExperiment, QStringLiteral("Frame3D2"), QStringLiteral("Indicator"), 3600, 360, 2055, 1815,
                     bold());
    MeO = option(Frame3D2, QStringLiteral("MeO"), QStringLiteral("Methyl Orange"), 150, 360, 1890, 300, bold());
    Phenol = option(Frame3D2, QStringLiteral("Phenol"), QStringLiteral("Phenolphthalein"), 150, 840, 1890, 300, bold());
    Thymol = option(Frame3D2, QStringLiteral("Thymol"), QStringLiteral("Thymolphthalein"), 150, 1320, 1890, 300, bold());
    MeO->setChecked(true);
    NewExperiment->raise();

    MMControl1 = movie(this, QStringLiteral("MMControl1"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(20);

    tools = addTools(QStringLiteral("ZVinst\\titratin.txt"), QStringLiteral("pH Titration"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    connect(AcidConc, &ScrollBar::change, this, &titration::AcidConc_Change);
    connect(AcidConc, &ScrollBar::scroll, this, &titration::AcidConc_Scroll);
    connect(BaseConc, &ScrollBar::change, this, &titration::BaseConc_Change);
    connect(BaseConc, &ScrollBar::scroll, this, &titration::BaseConc_Scroll);
    connect(MeO, &OptionButton::click, this, [this] { indicator_Click(0); });
    connect(Phenol, &OptionButton::click, this, [this] { indicator_Click(1); });
    connect(Thymol, &OptionButton::click, this, [this] { indicator_Click(2); });
    connect(Timer1, &QTimer::timeout, this, &titration::Timer1_Timer);
    connect(Command4, &QPushButton::clicked, this, &titration::Command4_Click);
    // The add buttons answer any mouse button (and the space bar) on press and release.
    for (CommandButton* b : {add1, add01, add05}) b->installEventFilter(this);
}

void titration::Form_Load() {
    const QImage flask = readPicture(QStringLiteral("ZVpicts\\titration\\flask.bmp"));
    Gauge1->setPicture(flask);
    Gauge1->setInnerMargins(16, 14, 16, 8);  // the bar fills the flask's body
    plot->raise();
    QWidget::show();
    MMControl1->command(QStringLiteral("Close"));
    MMControl1->setDisplay(burette);
    MMControl1->setFileName(QStringLiteral("movies\\pip.avi"));
    MMControl1->command(QStringLiteral("Open"));
    MMControl1->setFrom(0);
    MMControl1->setTo(3);
    MMControl1->command(QStringLiteral("Play"));
    MMControl1->setTimeFormat(3);
    scaleWithRoom(plot, 0, kTopPH, Titration::kBuretteMl, 0);
    placeTickLabels();
    drawGrid();
    model.buretteLeft = Titration::kBuretteMl;
    optAcid[0]->setChecked(true);
    optAcid_Click(0);
    indicator_Click(0);
    AcidConc->setValue(5);
    BaseConc->setValue(5);
    seek(3);
    repaint();
    seek(1);
}

void titration::seek(int frame) {
    MMControl1->command(QStringLiteral("Stop"));
    MMControl1->setTo(frame);
    MMControl1->command(QStringLiteral("Seek"));
}

QString titration::concentrationText(float c) const { return numText(c) + QStringLiteral(" M"); }

void titration::drawGrid() {
    // A tick each pH and a line across at neutral; under the axis a tick each 4 mL from 1.
    for (int pH = 1; pH <= 14; ++pH) {
        if (pH == 7) plot->line(plot->leftX(), 7, plot->leftX() + plot->spanX(), 7, plot->penColor);
        else tickUp(plot, pH);
    }
    for (int v = 1; v <= 49; v += 4) tickAcross(plot, v);
    // The last number under the axis, 50 mL (the burette's whole volume), stands at a tick
    // of its own, as the first stands at the tick of 1 mL.
    tickAcross(plot, 50);
}

// The grid, then the curve: a line through the additions, which stand 0.05 mL, a third of a
// pixel, apart at the least, with its marks spaced along it, the latest addition marked first.
void titration::plotCurve() {
    PictureBox::Batch batch(*plot);
    plot->clear();
    drawGrid();
    PlotSeries s{m_curve, MarkShape::Disc, plot->penColor};
    if (!m_curve.empty()) s.markFirst.push_back(m_curve.size() - 1);
    drawSeries(plot, {s});
}

void titration::placeTickLabels() {
    // The pH labels level with their marks, the volume labels centred under theirs.
    for (auto [l, pH] : {std::pair{Label3, 14.0}, {Label8, 7.0}, {Label4, 1.0}}) placeBeside(l, plot, pH);
    for (auto [l, ml] : {std::pair{Label6, 1.0}, {Label7, 50.0}}) placeUnder(l, plot, ml);
}

void titration::placeAcidName() {
    // The acid's name follows the acid's concentration with a gap when that shows; during
    // set-up it stays where it ends left of the set-up frame.
    int left = twipsToPx(kAcidNameLeft);
    if (!Label24->isHidden()) {
        // The caption as the label lays it out, in the cut of its face it is drawn in.
        int concEnd = Label24->x();
        for (const DrawnText& t : labelTexts(Label24))
            concEnd = std::max(concEnd, Label24->x() + t.room.left() + QFontMetrics(t.font).horizontalAdvance(t.text));
        left = std::max(left, concEnd + kLabelGap);
    }
    Label14->move(left, Label14->y());
}

void titration::AcidConc_Scroll() {
    model.acidConc = float(AcidConc->value()) / 10.0f;
    Label16->setCaption(concentrationText(model.acidConc));
    Label24->setCaption(concentrationText(model.acidConc));
    placeAcidName();
}

void titration::AcidConc_Change() {
    AcidConc_Scroll();
    model.startingPoint();
    m_curve.assign(1, QPointF(model.volumeAdded, model.currentPH));
    plotCurve();
    Label18->setCaption(model.pHText());
    Gauge1->setBarColor(model.flaskColour());  // the indicator shows the acid's own pH
}

void titration::BaseConc_Scroll() {
    model.baseConc = float(BaseConc->value()) / 10.0f;
    Label15->setCaption(concentrationText(model.baseConc));
    Label22->setCaption(concentrationText(model.baseConc));
}
void titration::BaseConc_Change() { BaseConc_Scroll(); }

void titration::optAcid_Click(int Index) {
    model.chooseAcid(Index);
    Label9->setCaption(QString::fromLatin1(kAcids[Index].heading));
    Label14->setCaption(QString::fromLatin1(kAcids[Index].option));
    AcidConc_Change();
    BaseConc_Change();
}

void titration::indicator_Click(int k) {
    model.chooseIndicator(k);
    Label19->setCaption(QString::fromLatin1(kIndicators[k].name));
    // The colour the indicator takes at the flask's pH, not its acid form's whatever the pH.
    Gauge1->setBarColor(model.flaskColour());
}

void titration::add_MouseDown(float step) {
    if (!isEnabled()) return;
    Timer1->start();
    NewExperiment->hide();
    model.stepVolume = step;
    addBase();
}

void titration::add_MouseUp() { Timer1->stop(); }

void titration::Timer1_Timer() {
    // The repeat ends when the window can no longer take the student's input.
    if (!isEnabled() || !isVisible() || isUnloading()) {
        Timer1->stop();
        return;
    }
    addBase();
}

void titration::addBase() {
    if (model.volumeAdded > 50) return;
    NewExperiment->hide();
    for (Label* l : {Label21, Label22, Label23, Label24}) l->show();
    placeAcidName();
    if (!model.addBase()) return;
    Gauge1->setValue(model.flaskLevel);
    Gauge1->setBarColor(model.flaskColour());
    m_curve.emplace_back(model.volumeAdded, model.currentPH);
    plotCurve();
    Label20->setCaption(model.volumeText());
    Label18->setCaption(model.pHText());
    Frame3D4->repaint();
    Frame3D5->repaint();
    seek(model.movieFrame());
}

void titration::Command4_Click() {
    plot->raise();
    NewExperiment->show();
    NewExperiment->raise();
    plot->raise();
    for (Label* l : {Label21, Label22, Label23, Label24}) l->hide();
    placeAcidName();
    model.refill();
    AcidConc_Change();
    BaseConc_Change();
    model.flaskLevel = 25;
    Gauge1->setValue(25);
    seek(0);
}

bool titration::eventFilter(QObject* watched, QEvent* event) {
    auto* b = qobject_cast<CommandButton*>(watched);
    if (b && (b == add1 || b == add01 || b == add05)) {
        const float step = b == add1 ? 1.0f : b == add01 ? 0.1f : 0.05f;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            add_MouseDown(step);
            break;
        case QEvent::MouseButtonRelease:
            add_MouseUp();
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Space && !k->isAutoRepeat()) add_MouseDown(step);
            break;
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Space && !k->isAutoRepeat()) add_MouseUp();
            break;
        }
        case QEvent::FocusOut:
        case QEvent::Hide:
            add_MouseUp();
            break;
        default:
            break;
        }
    }
    return FormT::eventFilter(watched, event);
}

void titration::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange && !isEnabled()) Timer1->stop();
    FormT::changeEvent(e);
}

void titration::Form_Unload(bool& cancel) {
    Timer1->stop();
    TopicWindow::Form_Unload(cancel);
}
void titration::cmdExit_Click() { unload(); }

} // namespace zv::equilibrium

#include "moc_titration.cpp"
