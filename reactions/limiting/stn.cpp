#include "reactions/limiting/stn.h"
#include "platform/plotmarks.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include "core/palette.h"
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace zv::reactions {

using namespace kit;

namespace {
const char* const kSetTitle[kStoichSets] = {"Precipitation Reactions", "Combustion Reactions", "Redox Reactions",
                                            "Acid-Base Reactions"};
const char* const kSetPicture[kStoichSets] = {"ZVpicts\\precip.bmp", "ZVpicts\\combustion.bmp", "ZVpicts\\redox.bmp",
                                              "ZVpicts\\acid.bmp"};
} // namespace

stn::stn() {
    setWindowTitle(QStringLiteral("Limiting Reagents"));
    setClientSizeTwips(9825, 4680);
    QWidget* c = client();
    // The white panel behind the reaction buttons and their equations: the buttons' circles
    // stand on it with the equations beside them.
    panel = box(c, QStringLiteral("panel"), 120, 600, 3015, 2175, false);
    Shape2 = box(c, QStringLiteral("Shape2"), 120, 3120, 4815, 1455);
    Shape1 = box(c, QStringLiteral("Shape1"), 5520, 3120, 3495, 1455);
    Label13 = label(c, QStringLiteral("Label13"), QStringLiteral("Precipitation Reactions"), 1635, 120, 2000, 255);
    Option[0] = nullptr;
    Option[1] = option(c, QStringLiteral("Option1"), QStringLiteral("AgNO3(aq) + NaCl(aq) \u2192"), 240, 600, 2895, 240);
    Option[2] = option(c, QStringLiteral("Option2"), QStringLiteral(" Fe2O3(s) + C(s) \u2192"), 240, 1035, 2895, 255);
    Option[3] = option(c, QStringLiteral("Option3"), QStringLiteral("BaCl2(aq) + Na2SO4(aq) \u2192"), 240, 1485, 2895, 255);
    Option[4] = option(c, QStringLiteral("Option4"), QStringLiteral("KI(aq) + Pb(NO3)2(aq) \u2192"), 240, 1935, 2895, 255);
    Option[5] = option(c, QStringLiteral("Option5"), QStringLiteral("SO3(g) + H2)(l) \u2192"), 240, 2385, 2895, 255);
    Picture1 = pictureBox(c, QStringLiteral("Picture1"), 480, 600, 2655, 2175, false);
    plot = plotArea(c, QStringLiteral("plot"), 3960, 240, 3975, 1695);
    Label6 = label(c, QStringLiteral("Label6"), QStringLiteral("200"), 3600, 100, 300, 195);
    Label17 = label(c, QStringLiteral("Label17"), QStringLiteral("0"), 3720, 1800, 195, 195);
    Label16 = label(c, QStringLiteral("Label16"), QStringLiteral("g\n\np\nr\no\nd\nu\nc\nt"), 3360, 240, 135, 1815, face(), Qt::AlignHCenter | Qt::AlignTop);
    Label14 = label(c, QStringLiteral("Label14"), QStringLiteral("0"), 3960, 2040, 195, 195);
    Label15 = label(c, QStringLiteral("Label15"), QStringLiteral("200"), 7560, 2040, 375, 195);
    Label12 = label(c, QStringLiteral("Label12"), QString(), 5050, 2280, 1815, 375);
    Graph1 = new BarChart({QStringLiteral("reactant 1"), QStringLiteral("reactant 2"), QStringLiteral("product 1"), QStringLiteral("product 2")}, QStringLiteral("Grams"), c);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    Graph1->setFont(face());
    place(Graph1, c, 3480, 240, 4455, 2535);
    Frame2 = frame(c, QStringLiteral("Frame2"), QStringLiteral("graph type"), 8280, 240, 1215, 1095);
    dot = option(Frame2, QStringLiteral("dot"), QStringLiteral("dot"), 240, 240, 735, 255);
    bar = option(Frame2, QStringLiteral("bar"), QStringLiteral("bar"), 240, 600, 735, 255);
    r1add = button(c, QStringLiteral("r1add"), QStringLiteral("Add Reactant 2"), 8160, 1680, 1575, 375);
    Command1 = button(c, QStringLiteral("Command1"), QStringLiteral("New Experiment"), 8160, 2280, 1575, 375);
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Reactants Used:"), 240, 3120, 1815, 255);
    Label10 = label(c, QStringLiteral("Label10"), QStringLiteral("grams of "), 240, 3480, 855, 255);
    Label5 = label(c, QStringLiteral("Label5"), QString(), 1080, 3480, 1275, 255);
    Frame1 = frame(c, QStringLiteral("Frame1"), QString(), 2400, 3360, 2415, 495);
    Option6 = option(Frame1, QStringLiteral("Option6"), QStringLiteral("20 g"), 120, 150, 675, 255);
    Option7 = option(Frame1, QStringLiteral("Option7"), QStringLiteral("40 g"), 840, 150, 675, 255);
    Option8 = option(Frame1, QStringLiteral("Option8"), QStringLiteral("60 g"), 1560, 150, 675, 255);
    Label7 = label(c, QStringLiteral("Label7"), QStringLiteral("grams of"), 240, 4080, 855, 255);
    Label3 = label(c, QStringLiteral("Label3"), QString(), 1080, 4080, 1275, 255);
    Label4 = label(c, QStringLiteral("Label4"), QString(), 2400, 4080, 735, 255);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("Products Formed:"), 6120, 3240, 1815, 255);
    Label8 = label(c, QStringLiteral("Label8"), QString(), 5760, 3720, 1335, 495, face(), Qt::AlignLeft | Qt::AlignTop);
    Label11 = label(c, QStringLiteral("Label11"), QStringLiteral("+"), 7200, 3840, 195, 255);
    Label9 = label(c, QStringLiteral("Label9"), QString(), 7440, 3705, 1215, 495, face(), Qt::AlignLeft | Qt::AlignTop);

    Label13->setAutoSize(true);
    // The set's title stands centred over its equations, clear of the plot's axis title.
    const auto centreTitle = [this] {
        Label13->move(Picture1->x() + (Picture1->width() - Label13->width()) / 2, Label13->y());
    };
    connect(Label13, &Label::changed, this, centreTitle);
    centreTitle();
    setBackground(Label13, QColor(224, 224, 224));
    setTextColor(Option6, amountColour(20));
    setTextColor(Option7, amountColour(40));
    setTextColor(Option8, amountColour(60));
    plot->setBackground(Qt::white);
    setBackground(panel, Qt::white);
    for (int k = 1; k <= kStoichReactions; ++k) setBackground(Option[k], Qt::white);
    // Formulas come from the data files: never read as markup.
    for (Label* l : {Label12, Label5, Label3, Label4, Label8, Label9}) l->setTextFormat(Qt::PlainText);

    tools = addTools(QStringLiteral("ZVinst\\limitrgs.txt"), QStringLiteral("Limiting Reagents"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.menu->actions().at(3)->setObjectName(QStringLiteral("seperator"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
    tools.mnuExit->setText(QStringLiteral("Exit to Menu"));
    rset = menuBar()->addMenu(QStringLiteral("Reaction Set"));
    rset->setObjectName(QStringLiteral("rset"));
    precip = rset->addAction(QStringLiteral("Precipitation"));
    combust = rset->addAction(QStringLiteral("Combustion"));
    redox = rset->addAction(QStringLiteral("Redox"));
    ab = rset->addAction(QStringLiteral("Acid-Base"));
    precip->setObjectName(QStringLiteral("precip"));
    combust->setObjectName(QStringLiteral("combust"));
    redox->setObjectName(QStringLiteral("redox"));
    ab->setObjectName(QStringLiteral("ab"));

    for (int k = 1; k <= kStoichReactions; ++k) connect(Option[k], &OptionButton::click, this, [this, k] { Option_Click(k); });
    connect(Label3, &Label::changed, this, &stn::Label3_Change);
    connect(Option6, &OptionButton::click, this, [this] { fixed_Click(20); });
    connect(Option7, &OptionButton::click, this, [this] { fixed_Click(40); });
    connect(Option8, &OptionButton::click, this, [this] { fixed_Click(60); });
    connect(Command1, &QPushButton::clicked, this, &stn::Command1_Click);
    r1add->installEventFilter(this);
    connect(r1add, &CommandButton::mouseClick, this, &stn::r1add_MouseDown);
    connect(dot, &OptionButton::click, this, &stn::dot_Click);
    connect(bar, &OptionButton::click, this, &stn::bar_Click);
    connect(precip, &QAction::triggered, this, &stn::precip_Click);
    connect(combust, &QAction::triggered, this, &stn::combust_Click);
    connect(redox, &QAction::triggered, this, &stn::redox_Click);
    connect(ab, &QAction::triggered, this, &stn::ab_Click);
}

void stn::Form_Load() {
    for (QWidget* w : std::initializer_list<QWidget*>{plot, Graph1, Label16, Label14, Label15, Label12, Label6, Label17})
        w->hide();
    const double fx = screenFactorX(), fy = screenFactorY();
    place(Picture1, client(), 480, 600, 2655 * fx, 2175 * fy);
    place(plot, client(), 3960, 240, 3975 * fx, 1695 * fy);

    currentSet = 1;
    table = loadStoichTables();  // a bad file stops the window here, before it is shown
    // The first dot already needs its colour and the plot's scale.
    scalePlot();
    plot->penColor = amountColour(fixedGrams);
    showSetPicture(QString::fromLatin1(kSetPicture[0]));

    Option[1]->setValue(true);
    dot->setValue(true);
    currentReaction = 1;
    showreactants();
    Label4->setCaption(numText(addedGrams));
    Label13->setCaption(QString::fromLatin1(kSetTitle[0]));
    // The window opens on an empty plot; the first reaction's 0 g dot came before it.
    clearPlot();
}

void stn::scalePlot() {
    // 0 to 200 g on both axes, with the kit's room round both: a point at 0 or 200 g
    // stands whole inside the frame.
    scaleWithRoom(plot, 0, kMaxAddedGrams, kMaxAddedGrams, 0);
    // The gram numbers where the plot draws their values, a dot's room inside the frame.
    placeBeside(Label6, plot, kMaxAddedGrams);
    placeBeside(Label17, plot, 0);
    placeUnder(Label14, plot, 0);
    placeUnder(Label15, plot, kMaxAddedGrams);
}

void stn::clearPlot() {
    m_dots.clear();
    drawDots();
}

// A gram added by the right button moves a dot some 1.5 pixels: the dots are a line through
// them with their marks spaced along it, the latest marked first.
void stn::drawDots() {
    PictureBox::Batch batch(*plot);
    plot->clear();
    for (double grams : {0.0, double(kMaxAddedGrams)}) {
        tickAcross(plot, grams);
        tickUp(plot, grams);
    }
    if (!m_dots.empty()) drawSeries(plot, {PlotSeries{m_dots, MarkShape::Disc, plot->penColor, {m_dots.size() - 1}}});
}

void stn::showSetPicture(const QString& name) {
    Picture1->setPicture(pictureOrBlank(name));
}

void stn::Option_Click(int k) {
    currentReaction = k;
    const StoichRecord& r = table.at(currentSet, k);
    const QString before = Label3->caption();
    Label3->setCaption(r.formula(AddedReactant));
    // The same added reactant starts the series afresh as well, so that the grams shown
    // always belong to the products shown.
    if (Label3->caption() == before) Label3_Change();
    Label5->setCaption(r.formula(FixedReactant));
    Label12->setCaption(QStringLiteral("g ") + Label3->caption());
    Label4->setCaption(QStringLiteral("0"));
    calcamounts();
}

void stn::Label3_Change() {
    addedGrams = 0;
    Option6->setValue(true);
    fixed_Click(20);
    clearPlot();
}

void stn::fixed_Click(int grams) {
    if (fixedGrams == grams) return;
    fixedGrams = grams;
    plot->penColor = amountColour(grams);
    Command1_Click();
}

void stn::Command1_Click() {
    addedGrams = 0;
    Label4->setCaption(QStringLiteral("0"));
    clearPlot();
    Graph1->clearData();
    Graph1->setPoint(1, fixedGrams);
    for (int p = 2; p <= 4; ++p) Graph1->setPoint(p, 0);
}

bool stn::eventFilter(QObject* watched, QEvent* e) {
    // A left click counts only when the mouse pressed the button: the keyboard's click
    // of the same button adds nothing.
    if (watched == r1add) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            m_mousePressedAdd = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        else if (e->type() == QEvent::KeyPress)
            m_mousePressedAdd = false;
    }
    return FormT::eventFilter(watched, e);
}

void stn::r1add_MouseDown(int button) {
    if (button == 1) {
        if (!m_mousePressedAdd) return;
        m_mousePressedAdd = false;
        if (addedGrams > kMaxAddedGrams - 10) return;
        addedGrams += 10;
    } else if (button == 2) {
        if (addedGrams >= kMaxAddedGrams) return;
        addedGrams += 1;
    } else {
        return;
    }
    Label4->setCaption(addedGramsText(addedGrams));
    calcamounts();
}

void stn::dot_Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{plot, Label14, Label15, Label16, Label12, Label6, Label17}) w->show();
    Graph1->hide();
}

void stn::bar_Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{plot, Label14, Label15, Label16, Label12, Label6, Label17}) w->hide();
    Graph1->show();
}

void stn::chooseSet(int set) {
    currentSet = set;
    Label13->setCaption(QString::fromLatin1(kSetTitle[set - 1]));
    showSetPicture(QString::fromLatin1(kSetPicture[set - 1]));
    showreactants();
    // A new set starts the current reaction's series afresh: 0 g shows at once and
    // the products, axis title and chart belong to the new reaction.
    Option_Click(currentReaction);
}

void stn::showreactants() {
    const StoichRecord& r = table.at(currentSet, currentReaction);
    Label3->setCaption(r.formula(AddedReactant));
    Label5->setCaption(r.formula(FixedReactant));
}

void stn::calcamounts() {
    showreactants();
    StoichRecord& r = table.at(currentSet, currentReaction);
    const Amounts a = calcAmounts(r, addedGrams, fixedGrams);
    r.product1Text = a.product1Text;
    r.product2Text = a.product2Text;
    Label8->setCaption(a.product1Label);
    Label9->setVisible(a.secondProduct);
    Label11->setVisible(a.secondProduct);
    if (a.secondProduct) Label9->setCaption(a.product2Label);
    m_dots.emplace_back(a.dotX, a.dotY);
    drawDots();
    for (int p = 1; p <= 4; ++p) Graph1->setPoint(p, a.chart[static_cast<size_t>(p - 1)]);
}

} // namespace zv::reactions

#include "moc_stn.cpp"
