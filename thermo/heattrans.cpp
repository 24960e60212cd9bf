#include "thermo/heattrans.h"
#include "platform/images.h"
#include "platform/messages.h"
#include <QFontMetrics>

namespace zv::thermo {

using namespace kit;
namespace ht = zv::thermo::mixing;

namespace {
// Breaks a button's words over lines when its caption is too long for one.
void wrapCaption(QPushButton* b) {
    const QFontMetrics fm(b->font());
    const int room = b->width() - 8;
    QStringList lines;
    for (const QString& word : b->text().split(QLatin1Char(' '))) {
        if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= room)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    b->setText(lines.join(QLatin1Char('\n')));
}
// The face's own degree sign, in the size and weight of the "C" after it: a drawn ring
// reads as a large hollow letter between the number and the C.
Label* degreeSign(QWidget* parent, const QString& name, double left, double top, const QFont& f) {
    return label(parent, name, QStringLiteral("\u00b0"), left, top, 120, 255, f);
}
} // namespace

heattrans::heattrans() {
    setWindowTitle(QStringLiteral("Heat Transfer"));
    setClientSizeTwips(7830, 5535);
    QWidget* c = client();
    const QFont bold975 = face(QStringLiteral("MS Sans Serif"), 9.75, true);
    const QFont bold825 = face(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont bold12 = face(QStringLiteral("MS Sans Serif"), 12, true);
    const double labelWidth[] = {495, 495, 615, 615, 615, 735};
    static const char* labelNames[] = {"Label2", "Label6", "Label7", "Label8", "Label9", "Label10"};

    for (size_t k = 0; k < 6; ++k) {
        object[k] = pictureBox(c, QStringLiteral("object%1").arg(k), ht::shelfLeft[k], 240, 855, 855);
        object[k]->setCursor(Qt::PointingHandCursor);
        names[k] = label(c, QString::fromLatin1(labelNames[k]), QString::fromLatin1(ht::names[k]), ht::shelfLeft[k], 1080 + 45, labelWidth[k], 255);
    }
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Temperature Controller"), 120, 2160, 2535, 255, bold975);
    tempcontrol = pictureBox(c, QStringLiteral("tempcontrol"), 120, 2520, 2535, 2295);
    objchanged = pictureBox(tempcontrol, QStringLiteral("objchanged"), 840, 720, 855, 855);
    send = button(c, QStringLiteral("send"), QStringLiteral("Send to Insulated Chamber"), 2880, 2640, 1575, 495);
    remove = button(c, QStringLiteral("remove"), QStringLiteral("Remove from Temperature Controller"), 2880, 3360, 1575, 615);
    empty = button(c, QStringLiteral("empty"), QStringLiteral("Empty Chamber"), 2880, 4200, 1575, 495);
    for (QPushButton* b : {static_cast<QPushButton*>(send), static_cast<QPushButton*>(remove)}) wrapCaption(b);
    Label11 = label(c, QStringLiteral("Label11"), QStringLiteral("Insulated Chamber"), 5160, 2160, 2175, 255, bold975);
    chamber = pictureBox(c, QStringLiteral("chamber"), 4680, 2520, 3015, 2295);
    const double slot[6][2] = {{240, 240}, {1080, 240}, {1920, 240}, {240, 1080}, {1080, 1080}, {1920, 1080}};
    for (size_t k = 0; k < 6; ++k)
        final[k] = pictureBox(chamber, QStringLiteral("final%1").arg(k), slot[k][0], slot[k][1], 855, 855);
    // A sunken edge is dark only at its top and left, so on white an empty box would show
    // half a border: the panels and every slot take the kit's frame, whole on four sides.
    for (QFrame* f : std::initializer_list<QFrame*>{tempcontrol, chamber, objchanged}) frameWholeOnWhite(f);
    for (size_t k = 0; k < 6; ++k) {
        frameWholeOnWhite(final[k]);
        frameWholeOnWhite(object[k]);
    }
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("temperature ="), 120, 5040, 1215, 255, bold825);
    temperature = label(c, QStringLiteral("temperature"), QString(), 1320, 5010, 615, 255, bold12, Qt::AlignRight | Qt::AlignVCenter);
    // The unit a blank after the number, as every window writes "20 °C"; the spin button
    // beside it moved on by as much.
    degreeSign(c, QStringLiteral("Shape1"), 2070, 5010, bold12);
    label(c, QStringLiteral("Label5"), QStringLiteral("C"), 2190, 5010, 180, 255, bold12);
    deltaT = spinButton(c, QStringLiteral("deltaT"), 2400, 4920, 255, 375);
    // A little left of the chamber's edge, so that a five-figure value keeps its blank.
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("Final Temperature ="), 4500, 5040, 1815, 255, bold825);
    // Right-aligned up to the degree sign, as the controller's temperature is.
    finaltemp = label(c, QStringLiteral("finaltemp"), QString(), 6435, 5010, 810, 255, bold12, Qt::AlignRight | Qt::AlignVCenter);
    degreeSign(c, QStringLiteral("Shape2"), 7380, 5010, bold12);  // a blank after the value
    label(c, QStringLiteral("Label12"), QStringLiteral("C"), 7500, 5010, 195, 255, bold12);

    tools = addTools(QStringLiteral("ZVinst\\heattrans.txt"), QStringLiteral("Heat Transfer"));

    for (int k = 0; k < 6; ++k) connect(object[static_cast<size_t>(k)], &PictureBox::clicked, this, [this, k] { object_Click(k); });
    connect(deltaT, &SpinButton::spinUp, this, &heattrans::deltaT_SpinUp);
    connect(deltaT, &SpinButton::spinDown, this, &heattrans::deltaT_SpinDown);
    connect(send, &QPushButton::clicked, this, &heattrans::send_Click);
    connect(remove, &QPushButton::clicked, this, &heattrans::remove_Click);
    connect(empty, &QPushButton::clicked, this, &heattrans::empty_Click);
}

void heattrans::Form_Load() {
    // Every picture is read now, so that a missing one stops the opening, never a move.
    std::array<QImage, 6> shelf;
    for (size_t k = 0; k < 6; ++k) {
        m_pictures[k] = readPicture(QStringLiteral("ZVpicts\\%1.bmp").arg(k));
        shelf[k] = readPicture(QStringLiteral("ZVpicts\\thermo\\shelf%1.bmp").arg(k));
    }
    // The boxes keep their size in pixels on any screen.
    const double fx = screenFactorX(), fy = screenFactorY();
    auto fit = [&](PictureBox* b) {
        kit::place(b, b->parentWidget(), leftTwipsOf(b), topTwipsOf(b), pxToTwips(b->width()) * fx, pxToTwips(b->height()) * fy);
    };
    for (PictureBox* b : {chamber, objchanged, tempcontrol}) fit(b);
    for (size_t k = 0; k < 6; ++k) {
        fit(final[k]);
        fit(object[k]);
        object[k]->setPicture(shelf[k]);
    }
    temperature->setCaption(state.temperature);
}

bool heattrans::refused(const QString& message) {
    if (message.isEmpty()) return false;
    showMessage(message);
    return true;
}

void heattrans::object_Click(int k) {
    if (refused(state.pick(k))) return;
    objchanged->setPicture(m_pictures[static_cast<size_t>(k)]);
    object[static_cast<size_t>(k)]->setPicture(QImage());
}

void heattrans::spin(int step) {
    if (refused(state.spinLimit(step))) return;
    if (!state.spin(step)) return;
    temperature->setCaption(state.temperature);
    temperature->repaint();
}

void heattrans::send_Click() {
    const int16_t picked = state.lastPicked;
    const int16_t slot = state.chamberSlot;
    if (refused(state.send())) return;
    objchanged->setPicture(QImage());
    temperature->setCaption(state.temperature);
    final[static_cast<size_t>(slot)]->setPicture(m_pictures[static_cast<size_t>(picked)]);
    finaltemp->setCaption(state.finaltemp);
}

void heattrans::remove_Click() {
    if (refused(state.remove())) return;
    objchanged->setPicture(QImage());
    temperature->setCaption(state.temperature);
    object[static_cast<size_t>(state.controllerObject)]->setPicture(m_pictures[static_cast<size_t>(state.lastPicked)]);
}

void heattrans::empty_Click() {
    state.empty();
    for (size_t k = 0; k < 6; ++k) {
        object[k]->setPicture(m_pictures[k]);
        final[k]->setPicture(QImage());
    }
    objchanged->setPicture(QImage());
    temperature->setCaption(state.temperature);
    finaltemp->setCaption(state.finaltemp);
}

} // namespace zv::thermo

#include "moc_heattrans.cpp"
