#include "organic/huckel.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include "organic/model/organicmodel.h"
#include "organic/organicpictures.h"
#include "platform/plotmarks.h"
#include "core/captionink.h"
#include "core/palette.h"
#include "organic/model/rsp.h"
#include <algorithm>

namespace zv::organic {

using namespace kit;
namespace hk = hmo;

huckel::huckel() {
    setWindowTitle(QStringLiteral("Huckel's Rule"));
    setClientSizeTwips(8670, 5475);
    QWidget* c = client();
    const QFont greek = face(QStringLiteral("MS Sans Serif"), 18);
    const QFont twelve = face(QStringLiteral("MS Sans Serif"), 12);
    const QFont units = face(QStringLiteral("MS Sans Serif"), 13.5);
    const QFont big = face(QStringLiteral("MS Sans Serif"), 24);
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("\u03b1"), 240, 240, 360, 495, greek);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("\u03b2"), 240, 840, 360, 495, greek);
    Label6 = label(c, QStringLiteral("Label6"), QStringLiteral("\u03b3"), 240, 1440, 360, 495, greek);
    alpha = textBox(c, QStringLiteral("alpha"), QStringLiteral("-169"), 600, 240, 1095, 495, twelve);
    beta = textBox(c, QStringLiteral("beta"), QStringLiteral("-89"), 600, 840, 1095, 495, twelve);
    gamma = textBox(c, QStringLiteral("gamma"), QStringLiteral("0"), 600, 1440, 1095, 495, twelve);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("kJ/mol"), 1800, 360, 1095, 375, units);
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("kJ/mol"), 1800, 960, 1095, 375, units);
    recalc = button(c, QStringLiteral("recalc"), QStringLiteral("Calculate"), 3120, 600, 1095, 615);
    Frame1 = frame(c, QStringLiteral("Frame1"), QString(), 4440, 360, 2295, 975);
    Linear = option(Frame1, QStringLiteral("Linear"), QStringLiteral("Linear Hydrocarbon"), 240, 240, 1935, 255);
    cyclic = option(Frame1, QStringLiteral("cyclic"), QStringLiteral("Cyclic Hydrocarbon"), 240, 600, 1935, 255);
    CycleMO = button(c, QStringLiteral("CycleMO"), QStringLiteral("MO"), 7200, 600, 1095, 615);
    Label5 = label(c, QStringLiteral("Label5"), QStringLiteral("C"), 240, 2040, 375, 615, big);
    Cnum = label(c, QStringLiteral("Cnum"), QStringLiteral("4"), 600, 2280, 375, 615, big);
    Label7 = label(c, QStringLiteral("Label7"), QStringLiteral("H"), 960, 2040, 375, 615, big);
    Hnum = label(c, QStringLiteral("Hnum"), QStringLiteral("6"), 1320, 2280, 735, 615, big);
    // The counts in the palette's red, made dark enough to read on the window's painted grey,
    // measured on the digits' strokes at the smallest size the formula takes (12 points).
    QFont smallest = Cnum->font();
    smallest.setPointSizeF(12);
    const QColor countColour =
        zv::captionInk(paletteColor(12), paintedBehind(Cnum), smallest, QStringLiteral("0123456789"));
    setTextColor(Cnum, countColour);
    setTextColor(Hnum, countColour);
    Cincrease = button(c, QStringLiteral("Cincrease"), QStringLiteral("More Carbons"), 360, 3240, 1095, 495);
    Cdecrease = button(c, QStringLiteral("Cdecrease"), QStringLiteral("Fewer Carbons"), 360, 4080, 1095, 495);
    // The diagram's highest and lowest energies, right-aligned a few pixels left of its frame.
    topE = label(c, QStringLiteral("topE"), QString(), 1740, 1680, 975, 255, face(), Qt::AlignRight | Qt::AlignVCenter);
    botE = label(c, QStringLiteral("botE"), QString(), 1740, 4440, 975, 255, face(), Qt::AlignRight | Qt::AlignVCenter);
    orbout = pictureBox(c, QStringLiteral("orbout"), 2760, 1680, 2055, 3015);
    orbout->penWidth = 3;
    MOpic = pictureBox(c, QStringLiteral("MOpic"), 4920, 1680, 3375, 3015);
    MOpic->fillSolid = true;
    frameWholeOnWhite(orbout);
    frameWholeOnWhite(MOpic);
    placeEnergyLimits();
    Linear->setValue(true);
    layOutFormula();

    connect(Cincrease, &QPushButton::clicked, this, [this] { Cincrease_Click(); });
    connect(Cdecrease, &QPushButton::clicked, this, [this] { Cdecrease_Click(); });
    connect(Linear, &OptionButton::click, this, [this] { Linear_Click(); });
    connect(cyclic, &OptionButton::click, this, [this] { cyclic_Click(); });
    connect(recalc, &QPushButton::clicked, this, [this] { recalc_Click(); });
    connect(CycleMO, &CommandButton::mouseClick, this, [this](int b) { CycleMO_MouseDown(b); });
    tools = addTools(QStringLiteral("ZVinst\\huckel.txt"), QStringLiteral("Huckel Rule"));
}

void huckel::Form_Load() {
    for (int i = 1; i <= hk::kMaxCarbons; ++i) triangular[i] = triangular[i - 1] + i;
    currentMO = -1;
}

int huckel::carbons() const {
    // Only this window writes Cnum; the clamp keeps the arrays safe all the same.
    return std::clamp(int(roundHalfEvenInt(leadingNumber(Cnum->caption()))), hk::kMinCarbons, hk::kMaxCarbons);
}

void huckel::showFormula(int step) {
    int n = carbons();
    if (step > 0) n = hk::moreCarbons(n);
    if (step < 0) n = hk::fewerCarbons(n);
    Cnum->setCaption(plainText(n));
    Hnum->setCaption(plainText(hk::hydrogens(n, Linear->value())));
    layOutFormula();
}

void huckel::layOutFormula() {
    // C, its count, H and its count stand one after another, each as wide as its text, so
    // that no count of two or three digits is cut or covered. The 24-point formula takes a
    // smaller size when the widest formulas would run into the level diagram.
    Label* const parts[] = {Label5, Cnum, Label7, Hnum};
    const int left = Label5->x(), room = orbout->x() - 4 - left;
    QFont f = Label5->font();
    for (double points = 24; points >= 12; points -= 1) {
        f.setPointSizeF(points);
        const QFontMetrics fm(f);
        int width = 0;
        for (Label* l : parts) width += fm.horizontalAdvance(l->caption()) + 1;
        if (width <= room) break;
    }
    const QFontMetrics fm(f);
    // The counts sit lower than the letters, like subscripts: 16 pixels at 24 points.
    const int lift = qRound(f.pointSizeF() * 2 / 3);
    int x = left;
    for (Label* l : parts) {
        l->setFont(f);
        const int w = fm.horizontalAdvance(l->caption()) + 1;
        const bool count = l == Cnum || l == Hnum;
        l->setGeometry(x, Label5->y() + (count ? lift : 0), w, fm.height());
        x += w;
    }
}

void huckel::Cincrease_Click() { showFormula(+1); }
void huckel::Cdecrease_Click() { showFormula(-1); }

void huckel::recalc_Click() {
    BusyCursor busy;
    const int n = carbons();
    double p[3];
    const QLineEdit* boxes[3] = {alpha, beta, gamma};
    for (int i = 0; i < 3; ++i) {
        const auto v = hk::parameter(boxes[i]->text());
        if (!v) {
            showMessage(QStringLiteral("%1 must be a number between -1000000 and 1000000 kJ/mol.")
                       .arg(boxes[i]->objectName()));
            return;
        }
        p[i] = *v;
    }
    hk::buildMatrix(n, !Linear->value(), p[0], p[1], p[2], packedMatrix.data());
    const int info = rsp(n, n, triangular[n], packedMatrix.data(), eigenvalues.data(), 1, eigenvectors.data(), 1e-14);
    if (info != 0) {
        showMessage(QStringLiteral("The orbitals could not be computed (error %1); the last results stay.").arg(info));
        return;
    }
    currentMO = 0;
    CycleMO_MouseDown(0);
}

void huckel::CycleMO_MouseDown(int button) {
    const int n = carbons();
    const bool ring = !Linear->value();
    currentMO = hk::stepOrbital(currentMO, button, n);
    CycleMO->setText(hk::moCaption(currentMO));

    // Up to 120 bonds and 240 lobes: drawn with one painter, the box repainted once.
    PictureBox::Batch batch(*MOpic);
    const double half = hk::pictureHalfHeight(MOpic->innerWidth(), MOpic->innerHeight());
    MOpic->setScale(-hk::kPictureHalfWidth, half, hk::kPictureHalfWidth, -half);
    MOpic->clear();
    const QColor ink = MOpic->penColor;
    hk::Point prev{0, 0};
    for (int k = 0; k < n; ++k) {
        const hk::Point p = hk::carbon(k, n, ring);
        MOpic->penWidth = 3;
        if (k > 0) MOpic->line(prev.x, prev.y, p.x, p.y, ink);
        if (ring && k == n - 1) MOpic->line(2, 0, p.x, p.y, ink);
        MOpic->penWidth = 1;
        const hk::Lobes l = hk::lobes(p, eigenvectors[currentMO * n + k]);
        MOpic->fillColor = paletteColor(9);
        MOpic->circle(l.blue.x, l.blue.y, l.r, paletteColor(0));
        MOpic->fillColor = paletteColor(12);
        MOpic->circle(l.red.x, l.red.y, l.r, paletteColor(0));
        prev = p;
    }
    drawLevels(currentMO);
}

void huckel::placeEnergyLimits() {
    // The diagram is read as a plot's axis: its highest and lowest energies at their ticks
    // (drawLevels places them), the unit between them, level with the diagram's middle.
    energyUnit = label(client(), QStringLiteral("energyUnit"), QStringLiteral("kJ/mol"), 1740, 0, 975, 255, face(),
                       Qt::AlignRight | Qt::AlignVCenter);
    energyUnit->move(energyUnit->x(), orbout->y() + (orbout->height() - energyUnit->height()) / 2);
    energyUnit->hide();  // the axis shows with its numbers, once levels are drawn
}

void huckel::drawLevels(const int& highlighted) {
    const int n = carbons();
    const hk::Range r = hk::levelRange(eigenvalues.data(), n);
    PictureBox::Batch batch(*orbout);
    orbout->clear();
    // The energies with the kit's room inside the frame, as every plot keeps it, so that the
    // ends' ticks and numbers stand on rows of the diagram; the levels, a unit wide from
    // -1.5 to 1.5 at most, stand well inside its width.
    scaleWithRoom(orbout, -2, r.hi, 2, r.lo);
    topE->setCaption(hk::energyText(r.hi));
    botE->setCaption(hk::energyText(r.lo));
    placeBeside(topE, orbout, r.hi);
    placeBeside(botE, orbout, r.lo);
    tickUp(orbout, r.hi);
    tickUp(orbout, r.lo);
    energyUnit->show();
    hk::markDegenerate(eigenvalues.data(), n, degenerate.data());
    for (int m = 0; m < n; ++m) {
        const double x0 = hk::levelLeft(degenerate.data(), m);
        orbout->line(x0, eigenvalues[m], x0 + 1, eigenvalues[m], paletteColor(m == highlighted ? 9 : 0));
    }
}

void huckel::Form_Unload(bool& cancel) {
    Forms::unload(QStringLiteral("molstruct"));
    TopicWindow::Form_Unload(cancel);
}

} // namespace zv::organic

#include "moc_huckel.cpp"
