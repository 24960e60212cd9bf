#include "reactions/netionic/netion.h"
#include "core/fieldfile.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "reactions/netionic/solutable.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zv::reactions {

using namespace kit;

namespace {
const QColor kGrey(192, 192, 192);
// The substitute for the named bold face runs wider; the narrower cut of the
// same family keeps the captions within the boxes the design gave them.
QFont narrowFace(double points, bool isBold) { return narrow(face(QStringLiteral("MS Sans Serif"), points, isBold)); }
QFont bold(double points) { return narrowFace(points, true); }
QFont buttonFace() { return narrowFace(8.25, false); }
// A mark is a single-line border; an unmarked box or sign has none.
void setMarked(QFrame* f, bool on) {
    f->setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    f->setLineWidth(on ? 1 : 0);
}
} // namespace

netion::netion() {
    setWindowTitle(QStringLiteral("Net Ionic Equations"));
    setClientSizeTwips(8025, 5145);
    QWidget* c = client();
    setBackground(c, kGrey);

    equation = pictureBox(c, QStringLiteral("equation"), 720, 120, 6135, 495, false);
    Label4 = label(c, QStringLiteral("Label4"), NetIonDrill::kSelect, 120, 960, 4335, 1455, bold(18),
                   Qt::AlignLeft | Qt::AlignTop);
    Label4->setWordWrap(true);
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("How many ions does"), 120, 1005, 1815, 255, bold(8.25));
    comppro = pictureBox(c, QStringLiteral("comppro"), 2160, 960, 1080, 375, false);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("produce?"), 3240, 1005, 855, 255, bold(8.25));
    Frame1 = frame(c, QStringLiteral("Frame1"), QString(), 120, 1320, 4095, 615);
    const double numLeft[6] = {120, 720, 1440, 2160, 2760, 3480};
    for (int k = 0; k < 6; ++k)
        num[k] = option(Frame1, QStringLiteral("num%1").arg(k), QString::number(k), numLeft[k], 240, k == 4 ? 375 : 495, 195);
    const QString breakUp = QStringLiteral("Break Up Compound");
    Break = button(c, QStringLiteral("Break"), breakUp, 5280, 1080, 1695, 495, buttonFace());
    comp2 = button(c, QStringLiteral("comp2"), breakUp, 5280, 1080, 1695, 495, buttonFace());
    comp3 = button(c, QStringLiteral("comp3"), breakUp, 5280, 1080, 1695, 495, buttonFace());
    comp4 = button(c, QStringLiteral("comp4"), breakUp, 5280, 1080, 1695, 495, buttonFace());
    breakButtons = {Break, comp2, comp3, comp4};
    soltable = button(c, QStringLiteral("soltable"), QStringLiteral("Solubility Table"), 5280, 1800, 1695, 495, buttonFace());
    Line1 = line(c, QStringLiteral("Line1"), 0, 2640, 7800, 2640);
    const double ionLeft[8] = {120, 1200, 2400, 3480, 4680, 0, 5880, 7080};
    for (int i = 0; i < 8; ++i) {
        if (i == 5) ion[i] = pictureBox(c, QStringLiteral("ion5"), 6120, 4680, 495, 255, false);
        else ion[i] = pictureBox(c, QStringLiteral("ion%1").arg(i), ionLeft[i], 2760, i == 4 ? 885 : 855, i == 4 || i == 7 ? 495 : 375, false);
        ion[i]->setBackground(kGrey);
    }
    // Every plus sign alike, one size and level with the ions' middle, centred in the gap
    // between the two ion boxes it joins so that it touches neither.
    const double plusCentre[5] = {(975 + 1200) / 2.0, (2055 + 2400) / 2.0, (3255 + 3480) / 2.0, (5565 + 5880) / 2.0,
                                  (6735 + 7080) / 2.0};
    // In the window's face at the ions' size (12 pixels, regular), so that the row reads as one equation.
    constexpr double plusWidth = 195;
    for (int p = 0; p < 5; ++p)
        plus[p] = label(c, QStringLiteral("plus%1").arg(p), QStringLiteral("+"), plusCentre[p] - plusWidth / 2, 2760, plusWidth, 375,
                        face(QStringLiteral("MS Sans Serif"), 9, false), Qt::AlignCenter);
    arrow = pictureBox(c, QStringLiteral("arrow"), 4320, 2800, 375, 255, false);
    eliminate = button(c, QStringLiteral("eliminate"), QStringLiteral("Eliminate"), 1920, 3480, 1335, 495, buttonFace());
    neteq = button(c, QStringLiteral("neteq"), QStringLiteral("Net Ionic Equation Complete"), 4200, 3480, 1575, 495, buttonFace());
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("Balanced Net Ionic Equation:"), 240, 4440, 3015, 375, bold(9.75));
    balnetion = pictureBox(c, QStringLiteral("balnetion"), 3720, 4440, 3495, 375, false);
    for (PictureBox* b : {equation, comppro, arrow, balnetion}) b->setBackground(kGrey);

    tools = addTools(QStringLiteral("ZVinst\\netion.txt"), QStringLiteral("Net Ionic Equation"));
    tools.periodictable->setObjectName(QStringLiteral("periodic"));
    tools.molecularweight->setObjectName(QStringLiteral("molecular"));
    equ = menuBar()->addMenu(QStringLiteral("Equations"));
    equ->setObjectName(QStringLiteral("equ"));
    for (int n = 1; n <= NetIonDrill::kEquations; ++n) {
        QAction* a = equ->addAction(QStringLiteral("Equation %1").arg(n));
        a->setObjectName(QStringLiteral("rxn%1").arg(n));
        connect(a, &QAction::triggered, this, [this, n] { rxn_Click(n); });
    }

    for (int k = 0; k < 6; ++k) connect(num[k], &OptionButton::click, this, [this, k] { num_Click(k); });
    for (int k = 0; k < 4; ++k) connect(breakButtons[k], &QPushButton::clicked, this, [this, k] { breakUp_Click(k + 1); });
    for (int i = 0; i < 8; ++i) connect(ion[i], &PictureBox::clicked, this, [this, i] { ion_Click(i); });
    connect(eliminate, &QPushButton::clicked, this, &netion::eliminate_Click);
    connect(neteq, &QPushButton::clicked, this, &netion::neteq_Click);
    connect(soltable, &QPushButton::clicked, this, &netion::soltable_Click);
}

void netion::Form_Load() {
    // The arrow is part of the window's own drawing, not of any equation.
    pictureInto(arrow, QStringLiteral("ZVpicts\\netionic\\arrow.bmp"));
    showDrill();
}

void netion::pictureInto(PictureBox* box, const QString& name) {
    box->setPicture(pictureOrBlank(name));
}

void netion::showDrill() {
    const NetIonDrill& d = drill;
    for (int i = 0; i < NetIonDrill::kIonBoxes; ++i) {
        setMarked(ion[i], d.ionMarked[i]);
        ion[i]->setVisible(d.ionShown[i]);
    }
    for (int p = 0; p < NetIonDrill::kPlusSigns; ++p) {
        setMarked(plus[p], d.plusMarked[p]);
        plus[p]->setVisible(d.plusShown[p]);
    }
    for (int k = 0; k < 4; ++k) breakButtons[k]->setVisible(d.breakShown[k]);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, comppro, Label2, Frame1}) w->setVisible(d.questionShown);
    Label3->setVisible(d.netShown);
    balnetion->setVisible(d.netShown);
    arrow->setVisible(d.arrowShown);
    eliminate->setVisible(d.eliminateShown);
    neteq->setVisible(d.neteqShown);
    Label4->setCaption(d.message);
    Label4->setVisible(d.messageShown);
}

void netion::rxn_Click(int n) {
    pictureInto(equation, NetIonDrill::equationPicture(n));
    pictureInto(comppro, NetIonDrill::questionPicture(n, 1));
    pictureInto(balnetion, NetIonDrill::netPicture(n));
    for (int i = 0; i < NetIonDrill::kIonBoxes; ++i)
        if (i != 5) pictureInto(ion[i], NetIonDrill::ionPicture(n, i));
    const QString message = drill.chooseEquation(n);
    showDrill();
    if (!message.isEmpty()) showMessage(message);
}

void netion::num_Click(int index) { drill.chooseCount(index); }

void netion::breakUp_Click(int k) {
    const NetIonDrill::Answer a = drill.breakUp(k);
    if (a.accepted) {
        if (k < NetIonDrill::kCompounds) {
            pictureInto(comppro, NetIonDrill::questionPicture(drill.equationNumber, k + 1));
        } else {
            comppro->setPicture(QImage());
            comppro->clear();
        }
        showDrill();
    }
    if (!a.message.isEmpty()) showMessage(a.message);
}

void netion::ion_Click(int index) {
    drill.markIon(index);
    showDrill();
}

void netion::eliminate_Click() {
    drill.eliminate();
    showDrill();
}

void netion::neteq_Click() {
    const QString message = drill.checkComplete();
    if (!message.isEmpty()) showMessage(message);
    showDrill();
}

// Beside the drill, which stays usable, and closed with it: left open, it would stand over
// a menu usable again.
void netion::soltable_Click() { shell::openBeside(this, QStringLiteral("solutable")); }

} // namespace zv::reactions

#include "moc_netion.cpp"
