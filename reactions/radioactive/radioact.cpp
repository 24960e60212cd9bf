#include "reactions/radioactive/radioact.h"
#include "platform/plotmarks.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include <algorithm>

namespace zv::reactions {

using namespace kit;

namespace {
QFont bold(double points = 9.75) { return face("MS Sans Serif", points, true); }
} // namespace

radioact::radioact() {
    setWindowTitle(QStringLiteral("Radioactive Decay"));
    // Six pixels higher than designed: the captions under the two clips' panels keep the
    // room every text keeps from the window's edges.
    setClientSizeTwips(9525, 5970 + 90);
    QWidget* w = client();
    setBackground(w, Qt::white);

    Label9 = label(w, QStringLiteral("Label9"), QStringLiteral("Isotopes:"), 120, 45, 1155, 255, bold());  // 8 pixels in from the side
    uranium = option(w, QStringLiteral("uranium"), QString(), 120, 240, 255, 255);
    radon = option(w, QStringLiteral("radon"), QString(), 1920, 240, 255, 255);
    hydrogen = option(w, QStringLiteral("hydrogen"), QString(), 120, 735, 255, 255);
    Carbon = option(w, QStringLiteral("Carbon"), QString(), 1920, 735, 255, 255);
    Image4 = image(w, QStringLiteral("Image4"), 360, 360);
    Image1 = image(w, QStringLiteral("Image1"), 2160, 360);
    Image3 = image(w, QStringLiteral("Image3"), 360, 855);
    Image2 = image(w, QStringLiteral("Image2"), 2160, 870);
    Label5 = label(w, QStringLiteral("Label5"), QStringLiteral("Advance Time by:"), 120, 1410, 2055, 255, bold());
    bigjump = button(w, QStringLiteral("bigjump"), QStringLiteral("Advance      1 B Years"), 285, 1680, 1320, 450);
    Command1 = button(w, QStringLiteral("Command1"), QStringLiteral("Advance   200 M Years"), 285, 2280, 1320, 450);
    Label4 = label(w, QStringLiteral("Label4"), QStringLiteral("Elapsed time:"), 2910, 1890, 1215, 255, face());
    timegone = label(w, QStringLiteral("timegone"), QString(), 4125, 1890, 2175, 255, bold());
    Label8 = label(w, QStringLiteral("Label8"), QStringLiteral("Amount remaining:"), 2505, 2190, 1605, 255, face());
    answer = label(w, QStringLiteral("answer"), QString(), 4110, 2190, 1695, 255, bold());
    Picture1 = plotArea(w, QStringLiteral("Picture1"), 6345, 45, 2895, 2415);
    Label12 = label(w, QStringLiteral("Label12"), QStringLiteral("20"), 6105, 30, 240, 255, bold(8.25));
    Label13 = label(w, QStringLiteral("Label13"), QStringLiteral("kg"), 5910, 1230, 375, 255, bold(8.25));
    Label11 = label(w, QStringLiteral("Label11"), QStringLiteral("0"), 6165, 2340, 135, 255, bold(8.25));
    Label14 = label(w, QStringLiteral("Label14"), QStringLiteral("0"), 6330, 2520, 135, 255, bold(8.25));
    Label15 = label(w, QStringLiteral("Label15"), QStringLiteral("20"), 9030, 2520, 255, 255, bold(8.25));
    Label10 = label(w, QStringLiteral("Label10"), QStringLiteral("billion years"), 7425, 2685, 1455, 255, bold(8.25));
    Picture3 = pictureBox(w, QStringLiteral("Picture3"), 150, 2925, 3570, 2715);
    Label7 = label(w, QStringLiteral("Label7"), QStringLiteral("Radioactive Isotope"), 900, 5685, 2700, 255, bold());
    Picture2 = pictureBox(w, QStringLiteral("Picture2"), 3960, 2910, 3405, 2700);
    Label2 = label(w, QStringLiteral("Label2"), QStringLiteral("Inert Products"), 4890, 5700, 1695, 255, bold());
    // The clips' panels framed whole: a sunken edge's light half vanishes on their light ground.
    frameWholeOnWhite(Picture3);
    frameWholeOnWhite(Picture2);
    MMControl1 = movie(this, QStringLiteral("MMControl1"));
    MMControl2 = movie(this, QStringLiteral("MMControl2"));

    tools = addTools(QStringLiteral("ZVinst\\radio.txt"), QStringLiteral("Radioactive Decay"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    // x from 0 to 100 steps, y the fraction decayed, 0 at the top and 1 at the bottom, with
    // the kit's room round both: the first dot, in the corner, is drawn whole.
    scaleWithRoom(Picture1, 0, 0, 100, 1);
    // The amounts beside the kilogram axis (20 kg at the top, nothing decayed), the times
    // under the time axis, each where the plot draws its value.
    placeBeside(Label12, Picture1, 0);
    placeBeside(Label11, Picture1, 1);
    placeUnder(Label14, Picture1, 0);
    placeUnder(Label15, Picture1, 100);

    connect(uranium, &OptionButton::click, this, &radioact::uranium_Click);
    connect(radon, &OptionButton::click, this, &radioact::radon_Click);
    connect(hydrogen, &OptionButton::click, this, &radioact::hydrogen_Click);
    connect(Carbon, &OptionButton::click, this, &radioact::Carbon_Click);
    connect(Command1, &QPushButton::clicked, this, &radioact::Command1_Click);
    connect(bigjump, &QPushButton::clicked, this, &radioact::bigjump_Click);
}

void radioact::Form_Load() {
    setLeftTwips((screenWidthTwips() - 9600) / 2);
    setTopTwips((screenHeightTwips() - 7600) / 2);
    // A missing symbol is named and its place stays blank; the window works without it.
    const std::array<QLabel*, 4> symbols{Image4, Image1, Image3, Image2};
    for (size_t i = 0; i < symbols.size(); ++i) loadOrBlank(symbols[i], QString::fromLatin1(kIsotopes[i].picture));
    // Each option button stands level with its symbol, which it selects.
    const std::array<OptionButton*, 4> options{uranium, radon, hydrogen, Carbon};
    for (size_t i = 0; i < options.size(); ++i)
        if (symbols[i]->height() > 0)
            options[i]->move(options[i]->x(), symbols[i]->y() + (symbols[i]->height() - options[i]->height()) / 2);
    // The movie control names a clip it cannot open and leaves its box blank.
    openClip(MMControl1, Picture2, QStringLiteral("movies\\radioex.avi"));
    openClip(MMControl2, Picture3, QStringLiteral("movies\\radiosh.avi"));
    QWidget::show();
    uranium->setValue(true);  // runs uranium_Click: U-238 with no time gone
}

void radioact::openClip(MovieControl* mc, PictureBox* display, const QString& clip) {
    mc->command(QStringLiteral("Close"));
    mc->setDeviceType(QString());
    mc->setDisplay(display);
    mc->setFileName(clip);
    mc->command(QStringLiteral("Open"));
    mc->setFrom(1);
    mc->setTo(1);
    mc->command(QStringLiteral("Play"));
    mc->setTimeFormat(3);
}

void radioact::showdecay() {
    timegone->setCaption(model.elapsedText());
    if (const auto text = model.amountText()) answer->setCaption(*text);
    // The plot anew: its axes, and the decay a line through its points, a step some 2 pixels
    // apart, with its marks spaced along it, the latest marked first.
    m_decay.emplace_back(model.dotX(), model.dotY());
    {
        PictureBox::Batch batch(*Picture1);
        Picture1->clear();
        drawAxes();
        drawSeries(Picture1, {PlotSeries{m_decay, MarkShape::Disc, Qt::black, {m_decay.size() - 1}}});
    }
    const int frame = model.frame();
    for (MovieControl* mc : {MMControl1, MMControl2}) {
        if (model.steps != 0) {
            mc->setTo(frame);
            mc->command(QStringLiteral("Seek"));
        } else {
            mc->setFrom(0);
            mc->setTo(0);
            mc->command(QStringLiteral("Play"));
        }
    }
}

void radioact::choose(int isotope) {
    model.choose(isotope);
    m_decay.clear();
    showdecay();
}

// The two axes stand on their zeros, a dot's room inside the frame: the kilogram axis at
// time 0 on the left (the first dot sits on it), the time axis at 0 kg at the bottom.
void radioact::drawAxes() {
    Picture1->line(0, 0, 0, 1, Qt::black);
    Picture1->line(0, 1, 100, 1, Qt::black);
    // A tick at each number: the start and the end of the time axis, 20 kg and 0 kg.
    for (double step : {0.0, 100.0}) tickAcross(Picture1, step);
    for (double decayed : {0.0, 1.0}) tickUp(Picture1, decayed);
}

void radioact::uranium_Click() {
    Label15->setCaption(QStringLiteral("20"));
    Label10->setCaption(QStringLiteral("billion years"));
    choose(0);
}
void radioact::radon_Click() { choose(1); }
void radioact::hydrogen_Click() { choose(2); }
void radioact::Carbon_Click() { choose(3); }

void radioact::Command1_Click() {
    model.advance(1);
    showdecay();
}

void radioact::bigjump_Click() {
    model.advance(5);
    showdecay();
}

void radioact::cmdExit_Click() { unload(); }

} // namespace zv::reactions

#include "moc_radioact.cpp"
