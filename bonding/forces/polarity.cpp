/*
 * Builds the molecular-polarity windows. One panel type lays out either a trigonal-planar molecule
 * (boron or aluminium centre, three terminals) or a linear one (beryllium or magnesium centre, two
 * terminals), and polar3 and polar4 each own one such panel. Clicking an atom label selects it and
 * enables the matching element menu. Choosing an element writes its symbol and electronegativity
 * into the selected atom's slot, and drawDipoles then recomputes the bond and resultant dipoles
 * from the geometry and those values and redraws them. Selection is held only in each atom label's
 * text colour. Closing either window unloads both, and the switch button swaps one window for the
 * other.
 */
#include "bonding/forces/polarity.h"
#include "shell/instructions.h"
#include "core/numtext.h"
#include <QAction>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>

namespace zv::bonding {

using namespace kit;
namespace pm = polarity;

// A drawn outline only: it ignores the mouse, so clicks pass through it to the widgets beneath.
EllipseShape::EllipseShape(QWidget* parent, const QString& name, double left, double top, double width, double height)
    : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place(this, parent, left, top, width, height);
}

void EllipseShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    // Insetting the rectangle by half a pixel centres the one-pixel pen on the edge pixels, so the
    // whole outline stays inside the widget and is not clipped.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

namespace {
// selected() compares an atom's text colour with this white, so setSelected must paint with
// exactly these colours.
const QColor white(255, 255, 255), black(0, 0, 0);

// What the close of either window does before its way back: both windows go.
void leavePolarity() {
    polar3::unloadIfLoaded();
    polar4::unloadIfLoaded();
}
} // namespace

// Builds the shared layout on window w. When tri is true it builds the trigonal-planar layout
// (central B or Al, three terminals and three dipole lines); otherwise it builds the linear one
// (central Be or Mg, two of each).
PolarityPanel::PolarityPanel(shell::TopicForm* w, const pm::Geometry& g, bool tri) : geometry(g) {
    w->setWindowTitle(QStringLiteral("Molecular Polarity"));
    w->setClientSizeTwips(6090, 4470);
    QWidget* c = w->client();
    setWindowBackground(c, QColor(192, 192, 192));
    const QFont f = face();
    const QFont bold = face(QStringLiteral("MS Sans Serif"), 9.75, true);
    const QFont atomFont = face(QStringLiteral("MS Sans Serif"), 12, true);

    // The drawing surface spans the whole client area; lowering it keeps the labels, ellipses and
    // lines in front of whatever drawDipoles paints on it.
    surface = pictureBox(c, QStringLiteral("surface"), 0, 0, 6090, 4470, false);
    surface->setBackground(QColor(192, 192, 192));
    surface->lower();
    switchButton = button(c, QStringLiteral("switch"),
                          tri ? QStringLiteral("    Change           to Linear") : QStringLiteral("   Change to Trigonal Planar"),
                          4440, 3600, 1455, 615, f);
    Frame3D1 = frame(c, QStringLiteral("Frame3D1"), QStringLiteral("Element   X"), 4530, 135, 1410, 1935, f);
    // The table beside the molecule: each element with the value the model uses, the values
    // lined up by blanks as the face draws them.
    const QFontMetrics fm(f);
    // Pads the symbol with blanks up to a column five widths of M wide, with never fewer than one
    // blank, so a symbol wider than the column still stands apart from its value, which is printed
    // to two decimals.
    const auto row = [&fm](const pm::Element& e) {
        const QString symbol = QString::fromLatin1(e.symbol);
        const int column = 5 * fm.horizontalAdvance(QStringLiteral("M"));
        const int blanks = std::max(1, (column - fm.horizontalAdvance(symbol)) / fm.horizontalAdvance(QLatin1Char(' ')));
        return symbol + QString(blanks, QLatin1Char(' ')) + format(e.electronegativity, QStringLiteral("0.00"));
    };
    label(Frame3D1, QStringLiteral("Label1"), row(pm::hydrogen), 120, 360, 1095, 255, f);
    label(Frame3D1, QStringLiteral("Label2"), row(tri ? pm::aluminium : pm::magnesium), 120, 600, 1095, 255, f);
    label(Frame3D1, QStringLiteral("Label3"), row(tri ? pm::boron : pm::beryllium), 120, 840, 1095, 255, f);
    label(Frame3D1, QStringLiteral("Label4"), row(pm::fluorine), 120, 1080, 1095, 255, f);
    label(Frame3D1, QStringLiteral("Label5"), row(pm::chlorine), 120, 1320, 1095, 255, f);
    label(Frame3D1, QStringLiteral("Label6"), row(pm::bromine), 120, 1560, 1095, 255, f);
    Label7 = label(c, QStringLiteral("Label7"), QStringLiteral("Electronegativity"), 4440, 2160, 1455, 255, f);
    // The prompt runs up to the element table and takes a second line when its face needs
    // it; the linear window's verdict is centred where it was, wide enough for "Resulting
    // dipole".
    instlab = label(c, QStringLiteral("instlab"), QStringLiteral("Select an atom on the molecule."), 240, tri ? 480 : 360,
                    4140, 390, f, Qt::AlignLeft | Qt::AlignTop);
    instlab->setWordWrap(true);
    diplab = tri ? label(c, QStringLiteral("diplab"), QStringLiteral("Nonpolar"), 3240, 2520, 1455, 495, bold)
                 : label(c, QStringLiteral("diplab"), QStringLiteral("Nonpolar"), 975, 2760, 2100, 240, bold, Qt::AlignCenter);
    if (tri) {
        new EllipseShape(c, QStringLiteral("Shape1"), 1680, 2400, 855, 615);
        new EllipseShape(c, QStringLiteral("Shape4"), 1800, 960, 615, 855);
        new EllipseShape(c, QStringLiteral("Shape2"), 705, 3165, 615, 615);
        new EllipseShape(c, QStringLiteral("Shape3"), 2760, 3150, 855, 615);
        // Each label starts 120 twips further left and is 240 wider than the symbol's box, so its
        // centre stays put: for B, 1980 + 225/2 = 2092.5 and 1860 + 465/2 = 2092.5.
        atoms.push_back(label(c, QStringLiteral("atom0"), QStringLiteral("B"), 1980 - 120, 2565, 225 + 240, 300, atomFont, Qt::AlignCenter));
        atoms.push_back(label(c, QStringLiteral("atom1"), QStringLiteral("F"), 2010 - 120, 1245, 180 + 240, 300, atomFont, Qt::AlignCenter));
        atoms.push_back(label(c, QStringLiteral("atom2"), QStringLiteral("F"), 930 - 120, 3330, 195 + 240, 315, atomFont, Qt::AlignCenter));
        atoms.push_back(label(c, QStringLiteral("atom3"), QStringLiteral("F"), 3075 - 120, 3315, 195 + 240, 300, atomFont, Qt::AlignCenter));
        line(c, QStringLiteral("Line1"), 2085, 1695, 2085, 2415, 2);
        line(c, QStringLiteral("Line2"), 1860, 2865, 1245, 3285, 2);
        line(c, QStringLiteral("Line3"), 2355, 2880, 2940, 3255, 2);
        // These lineto lines are the per-bond dipoles, in the order of geometry.vectors;
        // drawDipoles moves their ends.
        lineto.push_back(line(c, QStringLiteral("lineto1"), 2205, 2285, 2205, 1785));
        lineto.push_back(line(c, QStringLiteral("lineto2"), 1660, 2835, 1260, 3105));
        lineto.push_back(line(c, QStringLiteral("lineto3"), 2520, 2820, 2920, 3090));
    } else {
        new EllipseShape(c, QStringLiteral("Shape1"), 1560, 870, 855, 615);
        new EllipseShape(c, QStringLiteral("Shape4"), 2985, 765, 615, 840);
        new EllipseShape(c, QStringLiteral("Shape2"), 360, 885, 615, 615);
        atoms.push_back(label(c, QStringLiteral("atom0"), QStringLiteral("Be"), 1815 - 60, 1035, 375 + 120, 300, atomFont, Qt::AlignCenter));
        atoms.push_back(label(c, QStringLiteral("atom1"), QStringLiteral("F"), 3210 - 120, 1050, 180 + 240, 300, atomFont, Qt::AlignCenter));
        atoms.push_back(label(c, QStringLiteral("atom2"), QStringLiteral("F"), 585 - 120, 1050, 195 + 240, 315, atomFont, Qt::AlignCenter));
        line(c, QStringLiteral("Line1"), 2965, 1200, 2265, 1200, 2);
        line(c, QStringLiteral("Line2"), 1660, 1185, 960, 1185, 2);
        lineto.push_back(line(c, QStringLiteral("lineto1"), 2900, 1050, 2400, 1050));
        lineto.push_back(line(c, QStringLiteral("lineto2"), 1545, 1050, 1045, 1050));
    }

    tools = w->addTools(QStringLiteral("ZVinst\\polarity.txt"), QStringLiteral("Molecular Polarity"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
    term = w->menuBar()->addMenu(QStringLiteral("Terminal atom"));
    term->setObjectName(QStringLiteral("term"));
    Hatom = term->addAction(QStringLiteral("H"), w, [this] { chooseTerminal(pm::hydrogen); });
    Hatom->setObjectName(QStringLiteral("Hatom"));
    fatom = term->addAction(QStringLiteral("F"), w, [this] { chooseTerminal(pm::fluorine); });
    fatom->setObjectName(QStringLiteral("fatom"));
    clatom = term->addAction(QStringLiteral("Cl"), w, [this] { chooseTerminal(pm::chlorine); });
    clatom->setObjectName(QStringLiteral("clatom"));
    bratom = term->addAction(QStringLiteral("Br"), w, [this] { chooseTerminal(pm::bromine); });
    bratom->setObjectName(QStringLiteral("bratom"));
    cent = w->menuBar()->addMenu(QStringLiteral("Central atom"));
    cent->setObjectName(QStringLiteral("cent"));
    const pm::Element first = tri ? pm::boron : pm::beryllium, second = tri ? pm::aluminium : pm::magnesium;
    batom = cent->addAction(QString::fromLatin1(first.symbol), w, [this, first] { chooseCentral(first); });
    batom->setObjectName(QStringLiteral("batom"));
    alatom = cent->addAction(QString::fromLatin1(second.symbol), w, [this, second] { chooseCentral(second); });
    alatom->setObjectName(QStringLiteral("alatom"));
    // Both element menus start disabled; selectAtom enables the one that matches the clicked atom.
    term->menuAction()->setEnabled(false);
    cent->menuAction()->setEnabled(false);

    for (size_t k = 0; k < atoms.size(); ++k) {
        // Raised so each symbol shows above the lines created after it and takes the click that
        // selects it.
        atoms[k]->raise();
        QObject::connect(atoms[k], &Label::clicked, w, [this, k] { selectAtom(int(k)); });
    }
}

// An atom counts as selected exactly when its text is white; no separate flag exists.
bool PolarityPanel::selected(int k) const { return atoms[size_t(k)]->palette().color(QPalette::WindowText) == white; }
void PolarityPanel::setSelected(int k, bool on) {
    Label* atom = atoms[size_t(k)];
    setTextColor(atom, on ? white : black);
    // White alone stands at 1.9:1 on the grey: a selected symbol stands on a dark patch.
    if (on) setBackground(atom, QColor(64, 64, 64));
    else atom->setAutoFillBackground(false);
}

void PolarityPanel::promptCentralAtom() {
    cent->menuAction()->setEnabled(true);
    term->menuAction()->setEnabled(false);
    instlab->setCaption(QStringLiteral("Choose an element from the Central atom menu."));
}

void PolarityPanel::promptTerminalAtom() {
    term->menuAction()->setEnabled(true);
    cent->menuAction()->setEnabled(false);
    instlab->setCaption(QStringLiteral("Choose an element from the Terminal atom menu."));
}

void PolarityPanel::selectAtom(int k) {
    // An unselected atom becomes the only selected one, while clicking a selected atom deselects
    // it; the menu prompt follows in both cases.
    if (!selected(k)) {
        for (size_t i = 0; i < atoms.size(); ++i) setSelected(int(i), int(i) == k);
    } else {
        setSelected(k, false);
    }
    // Index 0 is always the central atom and every other index is a terminal.
    if (k == 0) promptCentralAtom();
    else promptTerminalAtom();
}

void PolarityPanel::chooseCentral(const pm::Element& e) {
    // When the central atom is not selected, the menu choice changes nothing but the drawing.
    if (selected(0)) {
        atoms[0]->setCaption(QString::fromLatin1(e.symbol));
        electronegativity[0] = e.electronegativity;
        setSelected(0, false);
    }
    // The first pass clears the surface before drawing; the second draws over it with redrawMode
    // back at 0, so later plain calls do not clear.
    redrawMode = 2;
    drawDipoles();
    redrawMode = 0;
    drawDipoles();
}

void PolarityPanel::chooseTerminal(const pm::Element& e) {
    // Every selected terminal takes the element. selectAtom leaves at most one atom selected, so
    // this changes at most one.
    for (size_t k = 1; k < atoms.size(); ++k)
        if (selected(int(k))) {
            atoms[k]->setCaption(QString::fromLatin1(e.symbol));
            electronegativity[k] = e.electronegativity;
            setSelected(int(k), false);
        }
    redrawMode = 2;
    drawDipoles();
    redrawMode = 0;
    drawDipoles();
}

void PolarityPanel::drawDipoles() {
    // Only a positive redrawMode wipes earlier marks; with 0 the new lines are drawn over what is
    // already there.
    if (redrawMode > 0) surface->clear();
    surface->update();
    instlab->setCaption(QStringLiteral("Select an atom on the molecule."));
    last = pm::dipoles(geometry, electronegativity);
    enDifference = last.difference;
    const QColor ink = Qt::black;
    // Each per-bond line runs from its vector's start to the end that pm::dipoles computed for
    // that bond.
    for (int k = 0; k < geometry.terminals; ++k) {
        const pm::BondVector& v = geometry.vectors[size_t(k)];
        lineto[size_t(k)]->setEnds(v.start.x, v.start.y, last.ends[size_t(k)].x, last.ends[size_t(k)].y);
    }
    // Bond heads use the stored penWidth, which becomes 2 once any polar drawing has run and
    // otherwise keeps whatever value it held before.
    surface->penWidth = penWidth;
    for (const pm::Segment& s : last.bondHeads) surface->line(s.from.x, s.from.y, s.to.x, s.to.y, ink);
    // A nonpolar result draws no resultant and leaves penWidth unchanged.
    if (!last.polar) {
        diplab->setCaption(QStringLiteral("Nonpolar"));
        return;
    }
    diplab->setCaption(QStringLiteral("Resulting dipole"));
    // The resultant starts at a circle of radius 30 around the origin, with its shaft drawn one
    // unit wide and its head two.
    surface->circle(geometry.origin.x, geometry.origin.y, 30, ink);
    surface->penWidth = 1;
    surface->line(geometry.origin.x, geometry.origin.y, last.tip.x, last.tip.y, ink);
    surface->penWidth = 2;
    for (const pm::Segment& s : last.resultantHead) surface->line(s.from.x, s.from.y, s.to.x, s.to.y, ink);
    penWidth = 2;
}

// --- polar3 ------------------------------------------------------------------------

polar3::polar3() : panel(this, pm::trigonalPlanar(), true) {
    connect(panel.switchButton, &QPushButton::clicked, this, &polar3::switch_Click);
}

void polar3::Form_Load() {
    show();
    for (int k = 0; k < 4; ++k) panel.setSelected(k, false);
    // The default molecule is BF3: boron in the central slot and fluorine in the three terminal
    // slots.
    const float b = pm::boron.electronegativity, f = pm::fluorine.electronegativity;
    panel.electronegativity = {b, f, f, f};
    panel.drawDipoles();
    // The molecule is drawn twice with whatever redrawMode the panel holds. The F menu action then
    // runs chooseTerminal, which, with no atom selected, only redraws, clearing first.
    panel.drawDipoles();
    panel.fatom->trigger();
}

// Closing either window also unloads the other before the base unload runs.
void polar3::Form_Unload(bool& cancel) {
    leavePolarity();
    TopicWindow::Form_Unload(cancel);
}

// The switch closes this window for the other and closes the instructions, as an exit
// does; the menu stays disabled under the other window, which it now waits for.
void polar3::switch_Click() {
    shell::Instructions::unloadIfLoaded();
    switchTo(QString::fromLatin1(polar4::kName));
}

// --- polar4 ------------------------------------------------------------------------

polar4::polar4() : panel(this, pm::linear(), false) {
    connect(panel.switchButton, &QPushButton::clicked, this, &polar4::switch_Click);
}

void polar4::Form_Load() {
    show();
    for (int k = 0; k < 3; ++k) panel.setSelected(k, false);
    const float be = pm::beryllium.electronegativity, f = pm::fluorine.electronegativity;
    // The default molecule is BeF2; all four slots are filled even though this layout has only two
    // terminals.
    panel.electronegativity = {be, f, f, f};
    panel.drawDipoles();
    // The second drawing clears the surface first; redrawMode is then reset so that later plain
    // drawDipoles calls do not clear.
    panel.redrawMode = 2;
    panel.drawDipoles();
    panel.redrawMode = 0;
}

void polar4::Form_Unload(bool& cancel) {
    leavePolarity();
    TopicWindow::Form_Unload(cancel);
}

// Mirror of polar3::switch_Click, swapping back to the trigonal-planar window.
void polar4::switch_Click() {
    shell::Instructions::unloadIfLoaded();
    switchTo(QString::fromLatin1(polar3::kName));
}

} // namespace zv::bonding

#include "moc_polarity.cpp"
