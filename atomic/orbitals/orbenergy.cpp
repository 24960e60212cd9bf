#include "orbenergy.h"
#include "orbitalwidgets.h"
#include <QAction>
#include <cmath>

namespace zv::atomic {

using namespace orbnrg;

namespace {
const char* const kSymbols[19] = {"",   "H",  "He", "Li", "Be", "B",  "C",  "N",  "O", "F",
                                  "Ne", "Na", "Mg", "Al", "Si", "P", "S", "Cl", "Ar"};
constexpr int kCellLeft[8] = {360, 960, 1800, 2400, 3000, 3600, 4200, 4800};

zv::Label* makeCell(QWidget* parent, const QString& text, double points) {
    auto* l = new zv::Label(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(sansFont(points));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    return l;
}
} // namespace

orbenergy::orbenergy() : FormT(QStringLiteral("orbenergy")) {
    setWindowTitle(QStringLiteral("Orbital Energies"));
    setClientSizeTwips(6360, 6390);
    setFont(sansFont(8.25));

    for (int i = 1; i <= 18; ++i) {
        zv::Label* cell = makeCell(client(), QString::fromLatin1(kSymbols[i]), 18);
        cell->setObjectName(QStringLiteral("Label1_%1").arg(i));
        cell->setCursor(Qt::PointingHandCursor);
        double left, top;
        if (i == 1) { left = 360; top = 240; }
        else if (i == 2) { left = 4800; top = 240; }
        else if (i <= 10) { left = kCellLeft[i - 3]; top = 720; }
        else { left = kCellLeft[i - 11]; top = 1200; }
        placeTwips(cell, left, top, 615, 495);
        connect(cell, &zv::Label::clicked, this, [this, i] { Label1_Click(int16_t(i)); });
        Label1[i] = cell;
    }

    directions = new zv::Label(QStringLiteral("Click on element symbol to set energy levels."), client());
    directions->setFont(sansFont(12));
    directions->setWordWrap(true);
    directions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette blue = directions->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    directions->setPalette(blue);
    // A little taller than designed: our type needs four lines for the sentence.
    placeTwips(directions, 4320, 1920, 1815, 1180);

    elemlab = makeCell(client(), QString(), 18);
    elemlab->setObjectName(QStringLiteral("elemlab"));
    placeTwips(elemlab, 4320, 3120, 615, 495);

    Label3 = new zv::Label(QStringLiteral("Energy Levels:"), client());
    Label3->setFont(sansFont(9.75, true));
    moveToTwips(Label3, 3840, 3840);
    Label3->setAutoSize(true);
    zv::Label** nums[] = {&num1s, &num2s, &num2p, &num3s, &num3p};
    for (int s = 0; s < 5; ++s) {
        auto* l = new zv::Label(QString(), client());
        l->setObjectName(QStringLiteral("num%1").arg(subshellName(s + 1)));
        placeTwips(l, 4200, 4200 + 240 * s, 2100, 240);
        *nums[s] = l;
    }

    SSPanel1 = new QFrame(client());
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setLineWidth(2);
    placeTwips(SSPanel1, 720, 2040, 3015, 4185);
    zv::Label** labs[] = {&lab1s, &lab2s, &lab2p, &lab3s, &lab3p};
    for (int s = 0; s < 5; ++s) {
        auto* l = new zv::Label(subshellName(s + 1), SSPanel1);
        l->setObjectName(QStringLiteral("lab%1").arg(subshellName(s + 1)));
        l->setFont(sansFont(12));
        moveToTwips(l, (s == 2 || s == 4) ? 1440 : 120, 0);
        l->setAutoSize(true);
        *labs[s] = l;
    }

    for (int k = 1; k <= kBoxes; ++k) {
        auto* b = new zv::PictureBox(client(), true);
        b->setObjectName(QStringLiteral("orbital%1").arg(k));
        b->setFrameStyle(QFrame::Box | QFrame::Plain);
        b->setLineWidth(1);
        placeTwips(b, boxLeft(k), 2000, 375, 495);
        b->resetScale();
        b->hide();
        orbital[k] = b;
    }

    // The energy axis: the shaft and a two-sided head, with the letter E.
    new LineShape(client(), 360, 5760, 360, 2280, 1);
    new LineShape(client(), 480, 2520, 360, 2280, 1);
    new LineShape(client(), 240, 2520, 360, 2280, 1);
    auto* e = new zv::Label(QStringLiteral("E"), client());
    e->setObjectName(QStringLiteral("Label2"));
    e->setFont(sansFont(13.5));
    moveToTwips(e, 120, 3600);
    e->setAutoSize(true);

    tools = zv::shell::addToolsMenu(this, QStringLiteral("ZVinst\\orbnrg.txt"), QStringLiteral("Orbital Energies"),
                                    [this] { cmd_exit_Click(); });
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
    table = Table::load();
    Label1_Click(1);
}

void orbenergy::Label1_Click(int16_t Index) {
    if (Index < 1 || Index > kElements) return;
    shownElement = Index;
    const Layout L = layoutFor(table, Index);
    elemlab->setCaption(table.symbol[Index]);
    for (int k = 1; k <= kBoxes; ++k) {
        // Far-off tops only hide the box; keep the widget within reach of the window.
        const double top = std::clamp(double(L.boxTop[k]), -10000.0, 20000.0);
        placeTwips(orbital[k], boxLeft(k), top, 375, 495);
    }
    for (int s = 1; s <= kSubshells; ++s) {
        zv::Label* lab = nameLabel(s);
        const double top = std::clamp(double(L.labelTop[s]), -10000.0, 20000.0);
        moveToTwips(lab, s == 3 || s == 5 ? 1440 : 120, top);
        lab->setVisible(L.labelVisible[s]);
        energyLabel(s)->setCaption(L.energyText[s]);
    }
    for (int k = 1; k <= kBoxes; ++k) orbital[k]->setVisible(L.boxVisible[k]);
    int16_t z = Index;
    fillboxes(z);
    for (int k = 1; k <= kBoxes; ++k) {
        orbital[k]->setVisible(L.boxVisible[k]);
        orbital[k]->raise();
    }
}

void orbenergy::fillboxes(int16_t& Z) {
    const QColor c = palette().color(QPalette::WindowText);
    for (int k = 1; k <= kBoxes; ++k) orbital[k]->cls();
    if (Z < 1 || Z > kElements) return;
    for (int k = 1; k <= kBoxes; ++k) {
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

void orbenergy::Form_Unload(bool&) { zv::shell::exitToMenu(this, QStringLiteral("atomic")); }

} // namespace zv::atomic
