#include "equilibrium/windows/lechat.h"
#include "platform/images.h"
#include "platform/kit.h"
#include "equilibrium/model/lechatmodel.h"
#include "platform/messages.h"
#include <QAction>
#include <QMenuBar>

namespace zv::equilibrium {

using namespace kit;

lechat::lechat() {
    setWindowTitle(QStringLiteral("Le Chatelier Stresses"));
    setClientSizeTwips(8040, 5130);
    QWidget* w = client();
    // The window's face in its narrower cut keeps the bold headings inside their designed widths.
    const QFont big = narrow(face("MS Sans Serif", 12, true));
    Label1 = label(w, QStringLiteral("Label1"), QStringLiteral("Reaction Stressed:"), 240, 240, 2415, 255, big);
    reaction = pictureBox(w, QStringLiteral("reaction"), 2880, 120, 5055, 495);
    Label4 = label(w, QStringLiteral("Label4"), QStringLiteral("stress"), 360, 1080, 495, 255);
    // In the narrower cut, so that "Concentration of Reactants" stays whole in the list.
    Stress = listBox(w, QStringLiteral("Stress"), 240, 1320, 2295, 1035, narrow(face()));
    Stress->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const char* s : kStressTexts) Stress->addItem(QString::fromLatin1(s));
    Frame1 = frame(w, QStringLiteral("Frame1"), QStringLiteral("Application"), 3840, 1200, 1335, 1215);
    increase = option(Frame1, QStringLiteral("increase"), QStringLiteral("Increase"), 120, 360, 975, 195);
    decrease = option(Frame1, QStringLiteral("decrease"), QStringLiteral("Decrease"), 120, 720, 1095, 195);
    run = button(w, QStringLiteral("run"), QStringLiteral("Run"), 6360, 1560, 975, 375);
    Label3 = label(w, QStringLiteral("Label3"), QStringLiteral("Resultant Reaction:"), 240, 3120, 2535, 255, big);
    result = pictureBox(w, QStringLiteral("result"), 2760, 3120, 5055, 375);
    arrow = pictureBox(result, QStringLiteral("arrow"), 1680, 20, 615, 255, false);
    // White panels: a sunken edge's light half would vanish on them.
    frameWholeOnWhite(reaction);
    frameWholeOnWhite(result);
    Label2 = label(w, QStringLiteral("Label2"), QStringLiteral("Change to Equilibrium Mixture:"), 240, 4200, 3975, 375, big);
    change = label(w, QStringLiteral("change"), QString(), 4320, 4200, 3375, 495, big, Qt::AlignCenter);
    setBackground(change, QColor(192, 192, 192));

    tools = addTools(QStringLiteral("ZVinst\\lechatelier.txt"), QStringLiteral("Le Chatelier Stresses"));
    QMenu* reactions = menuBar()->addMenu(QStringLiteral("Reactions"));
    reactions->setObjectName(QStringLiteral("reactions"));
    QMenu* endo = reactions->addMenu(QStringLiteral("Endothermic"));
    endo->setObjectName(QStringLiteral("endothermic"));
    QMenu* exo = reactions->addMenu(QStringLiteral("Exothermic"));
    exo->setObjectName(QStringLiteral("exothermic"));
    // Each reaction stands under the sign of its real enthalpy change.
    for (int i = 0; i < 6; ++i) {
        const LeChatelierReaction& r = kLeChatelierReactions[i];
        items[i] = (r.endothermic ? endo : exo)->addAction(QString::fromUtf8(r.caption));
        items[i]->setObjectName(QString::fromLatin1(r.item));
        connect(items[i], &QAction::triggered, this, [this, i] { reaction_Click(i); });
    }
    connect(run, &QPushButton::clicked, this, &lechat::run_Click);
}

void lechat::showPicture(PictureBox* box, const char* name) {
    try {
        box->setPicture(readPicture(QString::fromLatin1(name)));
    } catch (const std::exception& e) {
        box->setPicture(QImage());
        showMessage(QString::fromUtf8(e.what()), MessageButtons::Ok, MessageIcon::Warning);
    }
}

void lechat::reaction_Click(int index) {
    showPicture(reaction, kLeChatelierReactions[index].reactionPicture);
    reactionIndex = index;
}

void lechat::run_Click() {
    showPicture(result, kLeChatelierReactions[reactionIndex].resultPicture);
    const int stress = Stress->currentRow();
    if (stress < 0 || !Stress->currentItem() || !Stress->currentItem()->isSelected()) {
        showMessage(QStringLiteral("No stress selected!"));
        return;
    }
    // With neither direction set only the result picture changes.
    if (!increase->isChecked() && !decrease->isChecked()) return;
    const Shift s = leChatelier(reactionIndex, stress, increase->isChecked());
    change->setCaption(QString::fromLatin1(s.change));
    showPicture(arrow, s.arrow);
}

} // namespace zv::equilibrium

#include "moc_lechat.cpp"
