#include "organic/organicph.h"
#include "organic/molstruct.h"
#include "platform/messages.h"
#include "platform/plotmarks.h"
#include "core/numtext.h"
#include "organic/organicpictures.h"
#include "core/palette.h"

namespace zv::organic {

using namespace kit;

Organicph::Organicph() {
    setWindowTitle(QStringLiteral("pH of Organic Molecules"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(8760, 6555);
    setLeftTwips(1875);
    setTopTwips(2130);
    QWidget* c = client();
    setBackground(c, QColor(192, 192, 192));
    const QColor grey(192, 192, 192);
    const QFont bold12 = face(QStringLiteral("MS Sans Serif"), 12, true);
    const QFont bold135 = face(QStringLiteral("MS Sans Serif"), 13.5, true);
    const QFont bold975 = face(QStringLiteral("MS Sans Serif"), 9.75, true);

    Frame1 = frame(c, QStringLiteral("Frame1"), QStringLiteral("Base Group"), 120, 240, 2415, 1095);
    setBackground(Frame1, grey);
    // Each option narrower than first laid out, its caption whole, to leave room after it
    // for the sample of its group's mark, shown with the graph's legend.
    for (int i = 0; i < acidity::kGroups; ++i) {
        b[i] = option(Frame1, QStringLiteral("b%1").arg(i), acidity::groupCaption(i), 120, 240 + 240 * i, 1815, 255);
        sample[size_t(i)] = markSample(Frame1, QStringLiteral("b%1Mark").arg(i), groupShape(i), legendColour(i), 2040,
                                       240 + 240 * i, 225, 255);
        sample[size_t(i)]->setVisible(false);
    }
    Frame2 = frame(c, QStringLiteral("Frame2"), QStringLiteral("Substituent"), 120, 1680, 2415, 2295);
    for (int i = 0; i < acidity::kSubstituents; ++i) {
        s[i] = option(Frame2, QStringLiteral("s%1").arg(i), acidity::substituentCaption(i), i < 8 ? 120 : 1080,
                      240 + 240 * (i % 8), i < 8 ? 935 : 1215, 255);
        // A disabled substituent stays readable, dark grey on the light grey window.
        QPalette p = s[i]->palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, paletteColor(8));
        p.setColor(QPalette::Disabled, QPalette::ButtonText, paletteColor(8));
        s[i]->setPalette(p);
    }
    submit = button(c, QStringLiteral("submit"), QStringLiteral("Submit"), 720, 4320, 1095, 375, bold12);
    plot = button(c, QStringLiteral("plot"), QStringLiteral("Show Graph"), 120, 5160, 975, 1095, bold975);
    view = button(c, QStringLiteral("view"), QStringLiteral("View Molecular Structure"), 1200, 5160, 1335, 1095,
                  bold12);
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Structure"), 5400, 240, 1275, 360, bold135);
    dot = image(c, QStringLiteral("dot"), 3600, 840);
    place(dot, c, 3600, 840, 4935, 4095);
    dot->setFrameStyle(QFrame::Box | QFrame::Plain);
    dot->setScaledContents(true);
    plot2 = plotArea(c, QStringLiteral("plot2"), 4320, 1680, 3135, 2175);
    plot2->setBackground(Qt::white);
    ymax = label(c, QStringLiteral("ymax"), QStringLiteral("14"), 3960, 1680, 255, 255);
    ymin = label(c, QStringLiteral("ymin"), QStringLiteral("0"), 3960, 3600, 255, 255);
    xmin = label(c, QStringLiteral("xmin"), QStringLiteral("0"), 4440, 3960, 135, 255);
    // The axis reaches 180, not 170, so that the heaviest acid's point (o-nitrobenzoic acid,
    // 167.12) is drawn whole inside the frame.
    xmax = label(c, QStringLiteral("xmax"), QStringLiteral("180"), 7080, 3960, 375, 255);
    labpH = label(c, QStringLiteral("labpH"), QStringLiteral("pH"), 3600, 2280, 375, 255);
    labmw = label(c, QStringLiteral("labmw"), QStringLiteral("Molecular Weight"), 5040, 4320, 1335, 255);
    // The two graph buttons a little left of where first laid out, so that they end inside
    // the window with a margin, not at its edge.
    hgraph = button(c, QStringLiteral("hgraph"), QStringLiteral("Hide Graph"), 7635, 2160, 975, 495, bold975);
    cgraph = button(c, QStringLiteral("cgraph"), QStringLiteral("Clear Graph"), 7635, 3000, 975, 495, bold975);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("pH of 1 M Solution"), 3360, 5160, 2655, 375, bold135);
    // Wide enough for a pH with two decimals ("12.41").
    answer = label(c, QStringLiteral("answer"), QString(), 7560, 5160, 1095, 375,
                   face(QStringLiteral("MS Sans Serif"), 13.5));
    setBackground(answer, grey);
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("Name"), 3360, 5760, 855, 375, bold135, Qt::AlignLeft | Qt::AlignTop);
    nam = label(c, QStringLiteral("nam"), QStringLiteral("Ethylamine"), 4440, 5800, 3855, 615, bold12, Qt::AlignLeft | Qt::AlignTop);
    nam->setWordWrap(true);
    // The compound's name (its first line, when it takes two) stands on the baseline of
    // "Name" before it, as one line of text.
    nam->move(nam->x(), Label4->y() + Label4->contentsRect().top() + Label4->fontMetrics().ascent() -
                            nam->fontMetrics().ascent() - nam->contentsRect().top());
    setBackground(nam, grey);

    for (int i = 0; i < acidity::kGroups; ++i) connect(b[i], &OptionButton::click, this, [this, i] { b_Click(i); });
    for (int i = 0; i < acidity::kSubstituents; ++i)
        connect(s[i], &OptionButton::click, this, [this, i] { s_Click(i); });
    connect(submit, &QPushButton::clicked, this, [this] { submit_Click(); });
    connect(plot, &QPushButton::clicked, this, [this] { plot_Click(); });
    connect(hgraph, &QPushButton::clicked, this, [this] { hgraph_Click(); });
    connect(cgraph, &QPushButton::clicked, this, [this] { cgraph_Click(); });
    connect(view, &QPushButton::clicked, this, [this] { view_Click(); });
    tools = addTools(QStringLiteral("ZVinst\\organicph.txt"), QStringLiteral("pH of Organic Molecules"));
    submit->setFocus();
}

void Organicph::Form_Load() {
    view->setEnabled(false);
    plot->setEnabled(false);
    setGraphVisible(false);
    dot->setVisible(true);
    Label1->setVisible(true);
    // The graph's scale from the start, so points submitted before Show Graph land right.
    scaleGraph();
}

void Organicph::scaleGraph() {
    // The kit's room round both ranges: a point at an end of an axis stands whole.
    scaleWithRoom(plot2, 0, 14, kMaxWeight, 0);
    // Each number where the graph draws its value, at its tick.
    placeBeside(ymax, plot2, 14);
    placeBeside(ymin, plot2, 0);
    placeUnder(xmin, plot2, 0);
    placeUnder(xmax, plot2, kMaxWeight);
    drawTicks();
}

void Organicph::drawTicks() {
    for (double weight : {0.0, kMaxWeight}) tickAcross(plot2, weight);
    for (double pH : {0.0, 14.0}) tickUp(plot2, pH);
}

void Organicph::cgraph_Click() {
    plot2->clear();
    drawTicks();
}

void Organicph::setGraphVisible(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(plot2), static_cast<QWidget*>(labpH), static_cast<QWidget*>(labmw),
                       static_cast<QWidget*>(xmin), static_cast<QWidget*>(ymin), static_cast<QWidget*>(ymax),
                       static_cast<QWidget*>(xmax), static_cast<QWidget*>(hgraph), static_cast<QWidget*>(cgraph)})
        w->setVisible(on);
}

void Organicph::b_Click(int group) {
    baseGroup = group;
    for (int i = 0; i < acidity::kSubstituents; ++i) {
        const bool fits = acidity::fits(group, i);
        s[i]->setEnabled(fits);
        // A chosen substituent that does not fit is cleared, so no missing compound is asked for.
        if (!fits && s[i]->isChecked()) {
            s[i]->setAutoExclusive(false);
            s[i]->setChecked(false);
            s[i]->setAutoExclusive(true);
            substituentIndex = -1;
        }
    }
}

void Organicph::s_Click(int substituent) {
    substituentIndex = substituent;
}

const acidity::Compound* Organicph::chosen() {
    const acidity::Compound* c = acidity::compound(baseGroup, substituentIndex);
    if (!c) showMessage(QStringLiteral("Choose a substituent that fits the base group."));
    return c;
}

void Organicph::showCompound(const acidity::Compound& c) {
    answer->setCaption(acidity::pHText(acidity::pH(c)));
    nam->setCaption(QString::fromLatin1(c.name));
}

void Organicph::plotPoint(const acidity::Compound& c) {
    // Each compound its own mark, however near another of its group (isopropylamine's 12.31
    // stands 4 px over trimethylamine's 11.90, at the same weight); the same compound
    // submitted again adds no second mark over its first.
    drawLoneMark(plot2, totalMass, acidity::pH(c), groupShape(c.group), legendColour(c.group));
}

// Each base group a series of its own (their points never meet: the amines lie high, the
// benzoic acids right of every other acid).
MarkShape Organicph::groupShape(int group) { return seriesShape(group); }

QColor Organicph::legendColour(int group) const {
    // Chosen on the caption's painted strokes: a thin face never shows its full colour. The
    // group's points take it too, so each reads as its caption's; as dark as a text on the
    // grey needs, it reads on the white plot as well.
    return captionInk(b[group], acidity::groupColour(group), paintedBehind(b[group]));
}

void Organicph::submit_Click() {
    const acidity::Compound* c = chosen();
    if (!c) return;
    showCompound(*c);
    stretchPictureIn(dot, zvpict(acidity::structurePicture(c->group, c->substituent)), &pictures);
    view->setEnabled(true);
    plot->setEnabled(true);
    totalMass = c->molecularWeight;
    plotPoint(*c);
}

void Organicph::plot_Click() {
    const acidity::Compound* c = chosen();
    if (!c) return;
    totalMass = c->molecularWeight;
    setGraphVisible(true);
    dot->setVisible(false);
    Label1->setVisible(false);
    for (int i = 0; i < acidity::kGroups; ++i) {
        setTextColor(b[i], legendColour(i));
        sample[size_t(i)]->setVisible(true);
    }
    showCompound(*c);
    plotPoint(*c);
}

void Organicph::hgraph_Click() {
    setGraphVisible(false);
    dot->setVisible(true);
    Label1->setVisible(true);
    for (int i = 0; i < acidity::kGroups; ++i) {
        setTextColor(b[i], paletteColor(0));
        sample[size_t(i)]->setVisible(false);
    }
}

void Organicph::view_Click() {
    const acidity::Compound* c = chosen();
    if (!c) return;
    showCompound(*c);
    stretchPictureIn(dot, zvpict(acidity::structurePicture(c->group, c->substituent)), &pictures);
    // Beside this window, which stays usable, and closed with it.
    auto* m = static_cast<molstruct*>(shell::openBeside(this, [] { return molstruct::show(); }));
    if (m) m->showPicture(zvpict(acidity::windowPicture(c->group, c->substituent)));
}

// Every close shows the menu and closes the structure picture; closing the window by its
// frame leaves the instruction viewer and the molecular-weight window as they are.
void Organicph::Form_Unload(bool& cancel) {
    TopicWindow::Form_Unload(cancel);
    Forms::unload(QStringLiteral("molstruct"));
}

} // namespace zv::organic

#include "moc_organicph.cpp"
