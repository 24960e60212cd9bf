#include "atomic/orbitals/orbenergy.h"
#include "platform/kit.h"
#include <QAction>
#include <cmath>

namespace zv::atomic {

namespace {
const char* const kSymbols[19] = {"",   "H",  "He", "Li", "Be", "B",  "C",  "N",  "O", "F",
                                  "Ne", "Na", "Mg", "Al", "Si", "P", "S", "Cl", "Ar"};
constexpr int kCellLeft[8] = {360, 960, 1800, 2400, 3000, 3600, 4200, 4800};

QFont sans(double points, bool bold = false) { return kit::face(QStringLiteral("MS Sans Serif"), points, bold); }

// A white, bordered cell with its text centred in 18-point type (the element cells and
// the chosen element's symbol).
zv::Label* symbolCell(QWidget* parent, const QString& name, const QString& text, double left, double top) {
    zv::Label* l = kit::label(parent, name, text, left, top, 615, 495, sans(18), Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    kit::setBackground(l, Qt::white);
    return l;
}

// Row and column of element cell i (1..18) in twips.
QPointF cellPlace(int i) {
    if (i == 1) return {360, 240};
    if (i == 2) return {4800, 240};
    if (i <= 10) return {double(kCellLeft[i - 3]), 720};
    return {double(kCellLeft[i - 11]), 1200};
}
} // namespace

orbenergy::orbenergy() {
    setWindowTitle(QStringLiteral("Orbital Energies"));
    setClientSizeTwips(6360, 6390);
    setFont(sans(8.25));

    for (int i = 1; i <= 18; ++i)
        Label1[i] = symbolCell(client(), QStringLiteral("Label1_%1").arg(i), QString::fromLatin1(kSymbols[i]),
                               cellPlace(i).x(), cellPlace(i).y());
    // A little taller than designed: our type needs four lines for the sentence.
    directions = kit::label(client(), QStringLiteral("directions"),
                            QStringLiteral("Click on element symbol to set energy levels."), 4320, 1920, 1815, 1180,
                            sans(12), Qt::AlignLeft | Qt::AlignTop);
    elemlab = symbolCell(client(), QStringLiteral("elemlab"), QString(), 4320, 3120);
    Label3 = kit::label(client(), QStringLiteral("Label3"), QStringLiteral("Energy Levels:"), 3840, 3840, 1500, 255,
                        sans(9.75, true));
    zv::Label** nums[] = {&num1s, &num2s, &num2p, &num3s, &num3p};
    for (int s = 0; s < 5; ++s)
        *nums[s] = kit::label(client(), QStringLiteral("num%1").arg(orbnrg::subshellName(s + 1)), QString(), 4200,
                              4200 + 240 * s, 2100, 240, font());
    SSPanel1 = kit::box(client(), QStringLiteral("SSPanel1"), 720, 2040, 3015, 4185);
    zv::Label** labs[] = {&lab1s, &lab2s, &lab2p, &lab3s, &lab3p};
    for (int s = 0; s < 5; ++s)
        *labs[s] = kit::label(SSPanel1, QStringLiteral("lab%1").arg(orbnrg::subshellName(s + 1)), orbnrg::subshellName(s + 1),
                              (s == 2 || s == 4) ? 1440 : 120, 0, 375, 285, sans(12));
    for (int k = 1; k <= orbnrg::kBoxes; ++k) {
        orbital[k] = kit::pictureBox(client(), QStringLiteral("orbital%1").arg(k), orbnrg::boxLeft(k), 2000, 375, 495);
        orbital[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    // The energy axis: the shaft and a two-sided head, with the letter E.
    kit::line(client(), QStringLiteral("Line1"), 360, 5760, 360, 2280, 1);
    kit::line(client(), QStringLiteral("Line2"), 480, 2520, 360, 2280, 1);
    kit::line(client(), QStringLiteral("Line3"), 240, 2520, 360, 2280, 1);
    zv::Label* e = kit::label(client(), QStringLiteral("Label2"), QStringLiteral("E"), 120, 3600, 255, 330, sans(13.5));

    for (int i = 1; i <= 18; ++i) {
        Label1[i]->setCursor(Qt::PointingHandCursor);
        connect(Label1[i], &zv::Label::clicked, this, [this, i] { Label1_Click(int16_t(i)); });
    }
    directions->setWordWrap(true);
    kit::setTextColor(directions, QColor(0, 0, 255));
    for (zv::Label* l : {Label3, e, lab1s, lab2s, lab2p, lab3s, lab3p}) l->setAutoSize(true);
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setLineWidth(2);
    for (int k = 1; k <= orbnrg::kBoxes; ++k) orbital[k]->hide();

    tools = addTools(QStringLiteral("ZVinst\\orbnrg.txt"), QStringLiteral("Orbital Energies"));
    tools.molecularweight->setObjectName(QStringLiteral("molwt"));
    tools.mnuExit->setObjectName(QStringLiteral("cmd_exit"));
}

zv::Label* orbenergy::energyLabel(int s) const {
    switch (s) { case 1: return num1s; case 2: return num2s; case 3: return num2p; case 4: return num3s; case 5: return num3p; }
    return nullptr;
}
zv::Label* orbenergy::nameLabel(int s) const {
    switch (s) { case 1: return lab1s; case 2: return lab2s; case 3: return lab2p; case 4: return lab3s; case 5: return lab3p; }
    return nullptr;
}

void orbenergy::Form_Load() {
    table = orbnrg::Table::load();
    Label1_Click(1);
}

void orbenergy::Label1_Click(int16_t Index) {
    if (Index < 1 || Index > orbnrg::kElements) return;
    shownElement = Index;
    const orbnrg::Layout L = orbnrg::layoutFor(table, Index);
    elemlab->setCaption(table.symbol[Index]);
    for (int k = 1; k <= orbnrg::kBoxes; ++k) {
        // Far-off tops only hide the box; keep the widget within reach of the window.
        const double top = std::clamp(double(L.boxTop[k]), -10000.0, 20000.0);
        kit::place(orbital[k], client(), orbnrg::boxLeft(k), top, 375, 495);
    }
    for (int s = 1; s <= orbnrg::kSubshells; ++s) {
        zv::Label* lab = nameLabel(s);
        const double top = std::clamp(double(L.labelTop[s]), -10000.0, 20000.0);
        moveToTwips(lab, s == 3 || s == 5 ? 1440 : 120, top);
        lab->setVisible(L.labelVisible[s]);
        energyLabel(s)->setCaption(L.energyText[s]);
    }
    for (int k = 1; k <= orbnrg::kBoxes; ++k) orbital[k]->setVisible(L.boxVisible[k]);
    int16_t z = Index;
    fillboxes(z);
    for (int k = 1; k <= orbnrg::kBoxes; ++k) {
        orbital[k]->setVisible(L.boxVisible[k]);
        orbital[k]->raise();
    }
}

void orbenergy::fillboxes(int16_t& Z) {
    const QColor c = palette().color(QPalette::WindowText);
    for (int k = 1; k <= orbnrg::kBoxes; ++k) orbital[k]->clear();
    if (Z < 1 || Z > orbnrg::kElements) return;
    for (int k = 1; k <= orbnrg::kBoxes; ++k) {
        zv::PictureBox* b = orbital[k];
        const int n = table.boxes[Z][k];
        if (n == 1 || n == 2) {
            b->line(100, 425, 100, 60, c);
            b->line(100, 60, 45, 160, c);
        }
        if (n == 2) {
            b->line(225, 425, 225, 60, c);
            b->line(225, 425, 280, 325, c);
        }
    }
}

void orbenergy::cmd_exit_Click() { unload(); }

} // namespace zv::atomic

#include "moc_orbenergy.cpp"
