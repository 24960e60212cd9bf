#include "organic/conanal.h"
#include "core/numtext.h"
#include "organic/organicpictures.h"

namespace zv::organic {

using namespace kit;
using conformation::Molecule;

conanal::conanal() {
    setWindowTitle(QStringLiteral("Conformational Analysis"));
    // Taller than first laid out, so the conformation picture can be large enough to read
    // beside the controls, above the full-size energy curve.
    setClientSizeTwips(9600, 7980);
    setFocusRules(true);  // ethane's option takes the focus when shown, and so is picked
    QWidget* c = client();
    const QFont bold = face(QStringLiteral("MS Sans Serif"), 9.75, true);
    Frame1 = frame(c, QStringLiteral("Frame1"), QStringLiteral("Molecules:"), 240, 240, 1575, 1695);
    const char* const names[3] = {"ethane", "butane", "cyclohexane"};
    for (int i = 0; i < 3; ++i)
        molecule[i] = option(Frame1, QStringLiteral("molecule%1").arg(i), QString::fromLatin1(names[i]), 120,
                             360 + 360 * i, 1335, 255);
    Command1 = button(c, QStringLiteral("Command1"), QStringLiteral("rotate"), 2400, 360, 1815, 495);
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("conformation:"), 2400, 1200, 1680, 375, bold);
    // The values stand a little right of where first laid out: in our face the captions
    // before them run up to that point.
    con = label(c, QStringLiteral("con"), QString(), 4050, 1200, 2130, 375, bold);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("torsion angle:"), 2400, 1680, 1680, 375, bold);
    angle = label(c, QStringLiteral("angle"), QString(), 4050, 1680, 480, 375, bold);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("degrees"), 4590, 1680, 1500, 375, bold);
    conpict = pictureBox(c, QStringLiteral("conpict"), 6240, 120, 3120, 2280, false);
    poten = image(c, QStringLiteral("poten"), 240, 2520);
    place(poten, c, 240, 2520, 9225, 5340);

    for (int i = 0; i < 3; ++i) connect(molecule[i], &OptionButton::click, this, [this, i] { molecule_Click(i); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    tools = addTools(QStringLiteral("ZVinst\\conanal.txt"), QStringLiteral("Conformational Analysis"));
}

void conanal::molecule_Click(int) {
    torsionAngle = -60;
    Command1_Click();
}

void conanal::Command1_Click() {
    torsionAngle += 60;
    angle->setCaption(plainText(torsionAngle));
    Molecule m;
    if (molecule[0]->value()) m = Molecule::Ethane;
    else if (molecule[1]->value()) m = Molecule::Butane;
    else if (molecule[2]->value()) m = Molecule::Cyclohexane;
    else return;  // no molecule chosen yet: only the angle moves
    const conformation::Step s = conformation::step(m, torsionAngle);
    showPictureIn(poten, zvpict(s.potential), &pictures);
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(angle)})
        w->setVisible(s.showAngle);
    con->setCaption(s.name);
    pictureInto(conpict, zvpict(s.picture), &pictures);
    if (conformation::cycleEnds(m, torsionAngle)) torsionAngle = -60;
}

// Every close shows the menu and closes the structure picture; closing the window by its
// frame leaves the instruction viewer and the molecular-weight window as they are.
void conanal::Form_Unload(bool& cancel) {
    TopicWindow::Form_Unload(cancel);
    Forms::unload(QStringLiteral("molstruct"));
}

} // namespace zv::organic

#include "moc_conanal.cpp"
