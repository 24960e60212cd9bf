#include "organic/markov.h"
#include "platform/images.h"
#include "organic/model/organicmodel.h"
#include "organic/organicpictures.h"

namespace zv::organic {

using namespace kit;

markov::markov() {
    setWindowTitle(QStringLiteral("Markovnikov's Rule"));
    setClientSizeTwips(10110, 4125);
    QWidget* c = client();
    Frame1 = frame(c, QStringLiteral("Frame1"), QStringLiteral("Base Group"), 240, 240, 2175, 2055);
    const char* const bases[5] = {"1-Butene", "2-Methylpropene", "1-Methylcyclopentene", "1-Hexyne", "Propyne"};
    for (int i = 0; i < 5; ++i)
        baseg[i] = option(Frame1, QStringLiteral("baseg%1").arg(i), QString::fromLatin1(bases[i]), 120, 360 + 360 * i,
                          1935, 255);
    Frame2 = frame(c, QStringLiteral("Frame2"), QStringLiteral("Halogen Group"), 3360, 240, 2055, 2055);
    const char* const reagents[5] = {"Hydrogen Chloride", "Hydrogen Bromide", "Hydrogen Iodide", "Chlorine",
                                     "Bromine"};
    for (int i = 0; i < 5; ++i)
        addg[i] = option(Frame2, QStringLiteral("addg%1").arg(i), QString::fromLatin1(reagents[i]), 240,
                         360 + 360 * i, 1695, 255);
    react = button(c, QStringLiteral("react"), QStringLiteral("React"), 6360, 720, 1575, 615);
    Shape1 = box(c, QStringLiteral("Shape1"), 0, 2400, 9735, 1695);
    base = pictureBox(c, QStringLiteral("base"), 120, 2520, 3255, 1215);
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("+"), 3480, 3000, 255, 255,
                   face(QStringLiteral("MS Sans Serif"), 12, true));
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("2"), 3840, 3000, 255, 255,
                   face(QStringLiteral("MS Sans Serif"), 8.25, true));
    add = pictureBox(c, QStringLiteral("add"), 4080, 3000, 615, 375);
    total = pictureBox(c, QStringLiteral("total"), 4800, 2520, 4575, 1455);
    // White panels: a sunken edge's light half would vanish on them.
    for (PictureBox* b : {base, add, total}) frameWholeOnWhite(b);
    baseg[0]->setChecked(true);
    addg[0]->setChecked(true);

    for (int i = 0; i < 5; ++i) {
        connect(baseg[i], &OptionButton::click, this, [this, i] { baseg_Click(i); });
        connect(addg[i], &OptionButton::click, this, [this, i] { addg_Click(i); });
    }
    connect(react, &QPushButton::clicked, this, [this] { react_Click(); });
    tools = addTools(QStringLiteral("ZVinst\\markov.txt"), QStringLiteral("Markovnikov's Rule"));
}

void markov::Form_Load() {
    Label2->setVisible(false);
    // The pictures the window is designed with: 1-butene and HCl.
    base->setPicture(readPicture(zvpict(markovnikov::basePicture(0))));
    add->setPicture(readPicture(zvpict(markovnikov::reagentPicture(0))));
}

void markov::baseg_Click(int i) {
    pictureInto(base, zvpict(markovnikov::basePicture(i)));
    baseIndex = i;
}

void markov::addg_Click(int i) {
    pictureInto(add, zvpict(markovnikov::reagentPicture(i)));
    addIndex = i;
}

void markov::react_Click() {
    const int a = int(addIndex);
    pictureInto(total, zvpict(markovnikov::productPicture(baseIndex, a)));
    Label2->setVisible(markovnikov::twoEquivalents(baseIndex, a));
}

// Every close shows the menu and closes the structure picture; closing the window by its
// frame leaves the instruction viewer and the molecular-weight window as they are.
void markov::Form_Unload(bool& cancel) {
    TopicWindow::Form_Unload(cancel);
    Forms::unload(QStringLiteral("molstruct"));
}

} // namespace zv::organic

#include "moc_markov.cpp"
