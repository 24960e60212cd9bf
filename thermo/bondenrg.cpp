#include "thermo/bondenrg.h"
#include "platform/images.h"

namespace zv::thermo {

using namespace kit;

namespace {
QLabel* ball(QWidget* parent, const QString& name, double left, double top, double size) {
    QLabel* b = image(parent, name, left, top);
    b->setScaledContents(true);
    kit::place(b, b->parentWidget(), left, top, size, size);
    return b;
}
QFrame* bar(QWidget* parent, const QString& name, double left, double top, double width, double height, const QColor& c) {
    QFrame* f = box(parent, name, left, top, width, height, false);
    setBackground(f, c);
    return f;
}
void setBar(QFrame* f, double left, const bonde::Bar& b) { kit::place(f, f->parentWidget(), left, b.top, b.width, b.height); }
} // namespace

bondenrg::bondenrg() {
    setWindowTitle(QStringLiteral("Bond Energy - Heats of Reaction"));
    setClientSizeTwips(7185, 3975);
    QWidget* c = client();
    const QFont bold = face(QStringLiteral("MS Sans Serif"), 8.25, true);

    a1 = ball(c, QStringLiteral("a1"), 240, 840, 450);
    a2 = ball(c, QStringLiteral("a2"), 1095, 840, 450);
    aabond = bar(c, QStringLiteral("aabond"), 690, 1035, 420, 75, QColor(128, 64, 0));
    Image2 = image(c, QStringLiteral("Image2"), 1695, 930);
    b1 = ball(c, QStringLiteral("b1"), 2070, 885, 375);
    b2 = ball(c, QStringLiteral("b2"), 2745, 885, 375);
    bbbond = bar(c, QStringLiteral("bbbond"), 2445, 1035, 315, 75, QColor(128, 0, 128));
    Image1 = image(c, QStringLiteral("Image1"), 3360, 900);
    a3 = ball(c, QStringLiteral("a3"), 4335, 450, 450);
    b3 = ball(c, QStringLiteral("b3"), 5205, 495, 375);
    abbond1 = bar(c, QStringLiteral("abbond1"), 4785, 645, 435, 75, QColor(128, 128, 128));
    a4 = ball(c, QStringLiteral("a4"), 4335, 1275, 450);
    b4 = ball(c, QStringLiteral("b4"), 5205, 1320, 375);
    abbond2 = bar(c, QStringLiteral("abbond2"), 4785, 1470, 435, 75, QColor(128, 128, 128));
    Image3 = image(c, QStringLiteral("Image3"), 4845, 945);
    aastr = hbar(c, QStringLiteral("aastr"), 10, 500, 1, 20, 250, 360, 1680, 1215, 255);
    aabonde = label(c, QStringLiteral("aabonde"), QStringLiteral("250 kJ/mol"), 360, 1980, 1215, 255, bold, Qt::AlignCenter);
    bbstr = hbar(c, QStringLiteral("bbstr"), 10, 500, 1, 20, 250, 2040, 1680, 1215, 255);
    bbbonde = label(c, QStringLiteral("bbbonde"), QStringLiteral("250 kJ/mol"), 2040, 1980, 1215, 255, bold, Qt::AlignCenter);
    totbenrg = hbar(c, QStringLiteral("totbenrg"), 10, 500, 1, 20, 200, 4320, 1920, 1215, 255);
    // The total counts both A-B bonds that form ("2 x 200 = 400 kJ"): the caption stands
    // further left than first laid out, to leave the longer value its room.
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Total Bond Energy ="), 3120, 2280, 1935, 255, bold, Qt::AlignRight | Qt::AlignVCenter);
    totbonden = label(c, QStringLiteral("totbonden"), bonde::totalText(200), 5100, 2280, 1980, 255, bold);
    Image4 = image(c, QStringLiteral("Image4"), 660, 2955);
    dhlab = label(c, QStringLiteral("dhlab"), QStringLiteral("= 0 kJ"), 1320, 2955, 1500, 435, face(QStringLiteral("MS Sans Serif"), 18, true));
    thermic = label(c, QStringLiteral("thermic"), QStringLiteral("thermic"), 660, 3480, 2535, 375, face(QStringLiteral("MS Sans Serif"), 12, true), Qt::AlignCenter);
    for (Label* l : {Label1, totbonden, dhlab, thermic}) setBackground(l, Qt::white);
    // Red a shade darker than the palette's, so that it reads on white (5.9:1).
    setTextColor(dhlab, QColor(204, 0, 0));
    dhlab->setAutoSize(true);
    thermic->hide();

    tools = addTools(QStringLiteral("ZVinst\\bonde.txt"), QStringLiteral("Bond Energy - Heats of Reaction"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    connect(aastr, &ScrollBar::change, this, &bondenrg::aastr_Change);
    connect(bbstr, &ScrollBar::change, this, &bondenrg::bbstr_Change);
    connect(totbenrg, &ScrollBar::change, this, &bondenrg::totbenrg_Change);
}

void bondenrg::Form_Load() {
    const QImage ballA = readPicture(QStringLiteral("ZVpicts\\thermo\\balla.bmp"));
    const QImage ballB = readPicture(QStringLiteral("ZVpicts\\thermo\\ballb.bmp"));
    const QImage plusSign = readPicture(QStringLiteral("ZVpicts\\thermo\\plus.bmp"));
    loadInto(Image1, QStringLiteral("ZVpicts\\thermo\\arrow.bmp"));
    loadInto(Image4, QStringLiteral("ZVpicts\\thermo\\dh.bmp"));
    const QPixmap pa = QPixmap::fromImage(ballA), pb = QPixmap::fromImage(ballB);
    for (QLabel* a : {a1, a2, a3, a4}) a->setPixmap(pa);
    for (QLabel* b : {b1, b2, b3, b4}) b->setPixmap(pb);
    showImage(Image2, plusSign);
    showImage(Image3, plusSign);
    // The bonds stand behind the balls.
    for (QFrame* f : {aabond, bbbond, abbond1, abbond2}) f->lower();
    show();
    // The reaction energy the starting bars give (250 + 250 - 2 x 200 = 100 kJ), not a 0.
    showReactionEnergy();
}

void bondenrg::aastr_Change() {
    const int e = aastr->value();
    aabonde->setCaption(bonde::energyText(e));
    a2->hide();
    aabond->hide();
    setBar(aabond, 690, bonde::aaBond(e));
    moveToTwips(a2, bonde::a2Left(e), 840);
    moveToTwips(Image2, bonde::plusLeft(e), 930);
    aabond->show();
    a2->show();
    showReactionEnergy();
}

void bondenrg::bbstr_Change() {
    const int e = bbstr->value();
    bbbonde->setCaption(bonde::energyText(e));
    b2->hide();
    bbbond->hide();
    setBar(bbbond, 2445, bonde::bbBond(e));
    moveToTwips(b2, bonde::b2Left(e), 885);
    bbbond->show();
    b2->show();
    showReactionEnergy();
}

void bondenrg::totbenrg_Change() {
    const int e = totbenrg->value();
    totbonden->setCaption(bonde::totalText(e));
    b3->hide();
    b4->hide();
    setBar(abbond1, 4785, bonde::abBond(e, 1));
    setBar(abbond2, 4785, bonde::abBond(e, 2));
    moveToTwips(b3, bonde::abBallLeft(e), 495);
    moveToTwips(b4, bonde::abBallLeft(e), 1320);
    b3->show();
    b4->show();
    abbond1->show();
    abbond2->show();
    showReactionEnergy();
}

void bondenrg::showReactionEnergy() {
    const int dh = bonde::deltaH(aastr->value(), bbstr->value(), totbenrg->value());
    dhlab->setCaption(bonde::dhText(dh));
    const QString word = bonde::thermicText(dh);
    if (word.isEmpty()) {
        thermic->hide();
    } else {
        thermic->setCaption(word);
        thermic->show();
    }
}

} // namespace zv::thermo

#include "moc_bondenrg.cpp"
