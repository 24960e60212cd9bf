#include "bonding/metals/ml6mos.h"
#include "platform/images.h"
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>

namespace zv::bonding {

using namespace kit;

namespace {
Label* greek(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
             double height, double points) {
    Label* l = label(parent, name, text, left, top, width, height, face(QStringLiteral("MS Sans Serif"), points, true));
    setBackground(l, Qt::white);
    return l;
}

// A legend of two labels, a Greek letter and a word ("sigma donor"): the word starts one
// blank after the letter as the letter's face draws it, so the two read as one phrase.
void joinLegend(Label* letter, Label* word) {
    const int letterWidth = QFontMetrics(letter->font()).horizontalAdvance(letter->text());
    const int blank = QFontMetrics(word->font()).horizontalAdvance(QLatin1Char(' '));
    letter->resize(letterWidth, letter->height());
    word->move(letter->x() + letterWidth + blank, word->y());
}
} // namespace

ml6mos::ml6mos() {
    setWindowTitle(QStringLiteral("Transition Metal Bonding"));
    setClientSizeTwips(7440, 5955);
    QWidget* c = client();
    setBackground(c, QColor(192, 192, 192));
    const QFont f = face(QStringLiteral("MS Sans Serif"), 8.25, true);

    tools = addTools(QStringLiteral("ZVinst\\mo.txt"), QStringLiteral("Transition Metal Bonding"));
    tools.periodictable->setObjectName(QStringLiteral("period"));
    tools.molecularweight->setObjectName(QStringLiteral("molecul"));
    tools.mnuExit->setObjectName(QStringLiteral("exit"));
    QMenu* structure = menuBar()->addMenu(QStringLiteral("Structure"));
    structure->setObjectName(QStringLiteral("structure"));
    octa = structure->addAction(QStringLiteral("Octahedral"));
    sqrpy = structure->addAction(QStringLiteral("Square Pyramidal"));
    sqrpl = structure->addAction(QStringLiteral("Square Planar"));
    for (QAction* a : {octa, sqrpy, sqrpl}) a->setCheckable(true);
    octa->setObjectName(QStringLiteral("octa"));
    sqrpy->setObjectName(QStringLiteral("sqrpy"));
    sqrpl->setObjectName(QStringLiteral("sqrpl"));
    octa->setChecked(true);

    cn6 = pictureBox(c, QStringLiteral("cn6"), 825, 195, 1035, 1290, false);
    cn5 = pictureBox(c, QStringLiteral("cn5"), 840, 240, 1095, 1170, false);
    cn4 = pictureBox(c, QStringLiteral("cn4"), 825, 255, 1095, 1140, false);
    sigma = hbar(c, QStringLiteral("sigma"), 0, 50, 1, 1, 25, 480, 1920, 1695, 255);
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("Sigma Interaction"), 600, 2280, 1650, 195, f);
    pi = hbar(c, QStringLiteral("pi"), 0, 50, 1, 1, 25, 480, 2880, 1695, 255);
    pilabel = label(c, QStringLiteral("pilabel"), QStringLiteral("Pi Interaction"), 720, 3240, 1335, 255, f);
    Frame1 = frame(c, QStringLiteral("Frame1"), QStringLiteral("Ligand Type"), 600, 3720, 1575, 1575, f);
    sigmaonly = option(Frame1, QStringLiteral("sigmaonly"), QStringLiteral("Sigma only"), 120, 360, 1410, 255, f);
    pidonor = option(Frame1, QStringLiteral("pidonor"), QStringLiteral("Pi Donor"), 120, 720, 1215, 255, f);
    piacceptor = option(Frame1, QStringLiteral("piacceptor"), QStringLiteral("Pi Acceptor"), 120, 1080, 1335, 255, f);
    sigmaonly->setChecked(true);

    modiagram = pictureBox(c, QStringLiteral("modiagram"), 2760, 480, 4110, 5190);
    frameWholeOnWhite(modiagram);  // a white diagram: its frame shows on all four sides
    QWidget* d = modiagram;
    im6 = image(d, QStringLiteral("im6"), 1665, 4800);
    im5 = image(d, QStringLiteral("im5"), 1680, 4800);
    im4 = image(d, QStringLiteral("im4"), 1665, 4785);
    const QFont small = face(QStringLiteral("MS Sans Serif"), 8.25, true);
    setBackground(label(d, QStringLiteral("Label1"), QStringLiteral("M d orbitals"), 120, 2400, 1200, 195, small), Qt::white);
    llabel = label(d, QStringLiteral("llabel"), QStringLiteral("6 L orbitals"), 2910, 4890, 1150, 195, small);
    setBackground(llabel, Qt::white);
    Label* sigmaLegend = greek(d, QStringLiteral("Label5"), QString(QChar(0x03C3)), 3000, 3720, 120, 195, 8.25);
    Label* donorWord = label(d, QStringLiteral("Label6"), QStringLiteral("donor"), 3120, 3720, 495, 195, small);
    setBackground(donorWord, Qt::white);
    joinLegend(sigmaLegend, donorWord);
    lpidonorlab1 = greek(d, QStringLiteral("lpidonorlab1"), QString(QChar(0x03C0)), 3000, 3000, 120, 195, 8.25);
    lpidonorlab2 = label(d, QStringLiteral("lpidonorlab2"), QStringLiteral("donor"), 3120, 3000, 495, 195, small);
    setBackground(lpidonorlab2, Qt::white);
    lpiacclab1 = greek(d, QStringLiteral("lpiacclab1"), QString(QChar(0x03C0)), 2880, 840, 120, 195, 8.25);
    lpiacclab2 = label(d, QStringLiteral("lpiacclab2"), QStringLiteral("acceptor"), 3000, 840, 765, 195, small);
    setBackground(lpiacclab2, Qt::white);
    joinLegend(lpidonorlab1, lpidonorlab2);
    joinLegend(lpiacclab1, lpiacclab2);
    slab = greek(d, QStringLiteral("slab"), QString(QChar(0x03C3)), 240, 4440, 135, 240, 9.75);
    sslab = greek(d, QStringLiteral("sslab"), QString(QChar(0x03C3)) + "*", 120, 3840, 240, 240, 9.75);
    plab = greek(d, QStringLiteral("plab"), QString(QChar(0x03C0)), 120, 120, 150, 240, 9.75);
    pslab = greek(d, QStringLiteral("pslab"), QString(QChar(0x03C0)) + "*", 120, 600, 255, 240, 9.75);
    for (Label* l : {slab, sslab, plab, pslab}) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QWidget* w : {cn5, cn4}) w->setVisible(false);
    for (QWidget* w : {im5, im4}) w->setVisible(false);

    connect(octa, &QAction::triggered, this, &ml6mos::octa_Click);
    connect(sqrpy, &QAction::triggered, this, &ml6mos::sqrpy_Click);
    connect(sqrpl, &QAction::triggered, this, &ml6mos::sqrpl_Click);
    connect(sigmaonly, &OptionButton::click, this, &ml6mos::sigmaonly_Click);
    connect(pidonor, &OptionButton::click, this, &ml6mos::pidonor_Click);
    connect(piacceptor, &OptionButton::click, this, &ml6mos::piacceptor_Click);
    connect(sigma, &ScrollBar::change, this, &ml6mos::sigma_Change);
    connect(pi, &ScrollBar::change, this, &ml6mos::pi_Change);
}

void ml6mos::Form_Load() {
    cn6->setPicture(readPicture(QStringLiteral("ZVpicts\\bonding\\cn6.bmp")));
    cn5->setPicture(readPicture(QStringLiteral("ZVpicts\\bonding\\cn5.bmp")));
    cn4->setPicture(readPicture(QStringLiteral("ZVpicts\\bonding\\cn4.bmp")));
    for (PictureBox* p : {cn6, cn5, cn4}) p->setBackground(QColor(192, 192, 192));
    loadInto(im6, QStringLiteral("ZVpicts\\bonding\\im6.bmp"));
    loadInto(im5, QStringLiteral("ZVpicts\\bonding\\im5.bmp"));
    loadInto(im4, QStringLiteral("ZVpicts\\bonding\\im4.bmp"));
    modiagram->setScale(0, 70, 100, 0);
    sigmaonly_Click();
    show();
    drawDiagram();
}

MoSettings ml6mos::settings() const {
    MoSettings s;
    // Asked in this order; only one item ever carries the check mark.
    s.geometry = octa->isChecked() ? Geometry::ML6 : sqrpy->isChecked() ? Geometry::ML5 : Geometry::ML4;
    s.ligand = sigmaonly->value() ? LigandType::SigmaOnly
             : pidonor->value()   ? LigandType::PiDonor
                                  : LigandType::PiAcceptor;
    s.sigma = sigma->value();
    s.pi = pi->value();
    return s;
}

void ml6mos::placeLabel(Label* l, double left, double top) {
    const QPointF px = modiagram->toPixel(left, top) + modiagram->contentsRect().topLeft();
    l->move(qRound(px.x()), qRound(px.y()));
}

void ml6mos::drawDiagram() {
    const MoDiagram d = bonding::drawDiagram(settings());
    modiagram->clear();
    for (const MoStroke& s : d.strokes) {
        const QColor c = s.pen == MoPen::Black ? QColor(0, 0, 0) : s.pen == MoPen::Blue ? QColor(0, 0, 255) : QColor(255, 0, 0);
        modiagram->penColor = c;
        modiagram->line(s.x1, s.y1, s.x2, s.y2, c);
    }
    const std::pair<Label*, const std::optional<MoLabelPlace>*> moves[] = {
        {slab, &d.slab}, {sslab, &d.sslab}, {plab, &d.plab}, {pslab, &d.pslab}};
    for (const auto& [l, place] : moves)
        if (*place) placeLabel(l, (*place)->left, (*place)->top);
    plab->setVisible(d.piLabelsVisible);
    pslab->setVisible(d.piLabelsVisible);
    lpidonorlab1->setVisible(d.piDonorLegend);
    lpidonorlab2->setVisible(d.piDonorLegend);
    lpiacclab1->setVisible(d.piAcceptorLegend);
    lpiacclab2->setVisible(d.piAcceptorLegend);
}

void ml6mos::chooseGeometry(QAction* item, const QString& caption, int ligands) {
    setWindowTitle(caption);
    for (QAction* a : {octa, sqrpy, sqrpl}) a->setChecked(a == item);
    cn6->setVisible(ligands == 6);
    cn5->setVisible(ligands == 5);
    cn4->setVisible(ligands == 4);
    im6->setVisible(ligands == 6);
    im5->setVisible(ligands == 5);
    im4->setVisible(ligands == 4);
    llabel->setCaption(QStringLiteral("%1 L orbitals").arg(ligands));
    drawDiagram();
}

void ml6mos::octa_Click() { chooseGeometry(octa, QStringLiteral("Octahedral"), 6); }
void ml6mos::sqrpy_Click() { chooseGeometry(sqrpy, QStringLiteral("Square Pyramidal"), 5); }
void ml6mos::sqrpl_Click() { chooseGeometry(sqrpl, QStringLiteral("Square Planar"), 4); }

void ml6mos::sigmaonly_Click() {
    pi->setVisible(false);
    pilabel->setVisible(false);
    pi->setValue(0);  // runs pi_Change when it was not 0, which draws too
    drawDiagram();
}

void ml6mos::pidonor_Click() {
    pi->setVisible(true);
    pilabel->setVisible(true);
    drawDiagram();
}

void ml6mos::piacceptor_Click() { pidonor_Click(); }

void ml6mos::exit_Click() { exitToMenu(); }

} // namespace zv::bonding

#include "moc_ml6mos.cpp"
