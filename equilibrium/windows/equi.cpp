/*
 * Runs the general equilibrium topic as two windows that pass data only through the set-up
 * window's labels and K box. In the set-up window, rxn_Click writes the chosen reaction's
 * coefficients from kReactions into hidden labels, moves the A and C columns, and shows the B and
 * D columns only for the reactions that use them. The bars write concentrations into value labels.
 * react_Click checks K and the mixture, then opens the approach window beside it. equi2::Form_Load
 * reads coefficients, captions, names and K back from that window, checks them again, solves
 * behind a busy picture and draws the curves. exit_Click puts the starting captions back.
 */
#include "equilibrium/windows/equi.h"
#include "equilibrium/model/approachmodel.h"
#include "equilibrium/windows/approachview.h"
#include "equilibrium/model/equilibriumsolver.h"
#include "platform/images.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include "core/palette.h"
#include "core/singleprecision.h"
#include <QAction>
#include <QMenuBar>
#include <QShortcut>
#include <cmath>
#include <stdexcept>

namespace zv::equilibrium {

using namespace kit;

namespace {
// Equation pictures in reaction order: reaction k uses entry k - 1, loaded into Picture[k - 1] by
// both windows.
const char* const kEquations[4] = {"ZVpicts\\equilib\\rxn1.bmp", "ZVpicts\\equilib\\rxn2.bmp",
                                   "ZVpicts\\equilib\\rxn3.bmp", "ZVpicts\\equilib\\rxn4.bmp"};

// Coefficients a..d of species A..D (0 where a species takes no part), the captions for the four
// name labels, and the twip lefts that rxn_Click gives the A and C columns.
struct Reaction {
    int a, b, c, d;
    const char* names[4];  // nullptr leaves that label's caption as it is
    double leftA, leftC;
};
// Row k - 1 is reaction k. Reaction 3 uses column D ([A-]) and reaction 4 uses column B ([L],
// coefficient 4); the other two use only A and C.
const Reaction kReactions[4] = {
    {1, 0, 1, 0, {"[A]", nullptr, "[B]", nullptr}, 960, 3000},
    {1, 0, 2, 0, {"[A]", nullptr, "[B]", nullptr}, 960, 3000},
    {1, 0, 1, 1, {"[HA]", nullptr, "[H+]", "[A-]"}, 960, 2640},
    {1, 4, 1, 0, {"[M]", "[L]", "[ML4]", nullptr}, 600, 3000},
};
} // namespace

// ---------------------------------------------------------------------------
// The set-up window.

equi1::equi1() {
    setWindowTitle(QStringLiteral("Le Chatelier's Principle"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(7260, 3225);
    QWidget* w = client();
    setBackground(w, QColor(192, 192, 192));

    // All four share one spot; only the chosen reaction's picture is visible, and flags mirrors
    // which one that is.
    Picture[0] = pictureBox(w, QStringLiteral("Picture1"), 1200, 360, 1095, 375, false);
    Picture[1] = pictureBox(w, QStringLiteral("Picture2"), 1200, 360, 1095, 375, false);
    Picture[2] = pictureBox(w, QStringLiteral("Picture3"), 840, 360, 1815, 375, false);
    Picture[3] = pictureBox(w, QStringLiteral("Picture4"), 840, 360, 1935, 375, false);
    // The heading in the sans-serif face of the window's other heading and texts, not in a
    // serif of its own.
    Label6 = label(w, QStringLiteral("Label6"), QStringLiteral("Set Initial Concentrations:"), 240, 960, 3360, 315,
                   face("MS Sans Serif", 13.5));
    setTextColor(Label6, QColor(112, 56, 0));  // brown, dark enough to read on the grey
    // Per-column tables, index 0..3 for columns A..D, read together in the loop below.
    const double left[4] = {600, 1320, 2640, 3360};
    const char* nameIds[4] = {"Label1", "Label2", "Label3", "Label4"};
    const char* nameTexts[4] = {"[A]", "[B]", "[C]", "[D]"};
    const char* barIds[4] = {"cas", "cbs", "ccs", "cds"};
    // Bar value 10 reads as 0.1 mol/L through columnChanged's division by 100, matching the ".1"
    // captions below.
    const int barValues[4] = {10, 10, 0, 0};
    const char* valueIds[4] = {"cal", "cbl", "ccl", "cdl"};
    const char* valueTexts[4] = {".1", ".1", "0", "0"};
    const double valueLeft[4] = {630, 1440, 2775, 3495};
    const char* coefIds[4] = {"na", "nb", "nc", "nd"};
    for (int i = 0; i < 4; ++i) {
        names[i] = label(w, QString::fromLatin1(nameIds[i]), QString::fromLatin1(nameTexts[i]), left[i], 1320, 315, 240);
        names[i]->setAutoSize(true);
        bars[i] = vbar(w, QString::fromLatin1(barIds[i]), 100, 0, 10, 1, barValues[i], left[i], 1680, 255, 1095);
        values[i] = label(w, QString::fromLatin1(valueIds[i]), QString::fromLatin1(valueTexts[i]), valueLeft[i], 2880,
                          315, 195, face(), Qt::AlignCenter);
        values[i]->setAutoSize(true);
        // Hidden labels that hold the coefficients as text; the approach window and react_Click
        // read them back with leadingNumber. The placeholder caption is replaced in Form_Load and
        // rxn_Click.
        coefs[i] = label(w, QString::fromLatin1(coefIds[i]), QStringLiteral("Label5"), 4320, 2880, 600, 195);
        coefs[i]->hide();
    }
    Label7 = label(w, QStringLiteral("Label7"), QStringLiteral("Equilibrium Constant:"), 4440, 720, 2295, 240);
    eqconst = textBox(w, QStringLiteral("eqconst"), QStringLiteral("1.5"), 5280, 1080, 1215, 375);
    react = button(w, QStringLiteral("react"), QStringLiteral("Equilibrate"), 5280, 2040, 1215, 495);
    react->setDefault(true);

    tools = addTools(QStringLiteral("ZVinst\\equil.txt"), QStringLiteral("Le Chatelier's Principle"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
    QMenu* reactions = menuBar()->addMenu(QStringLiteral("Reactions"));
    reactions->setObjectName(QStringLiteral("rxn"));
    for (int k = 0; k < 4; ++k) {
        // Action k carries reaction number k + 1, since rxn_Click counts from 1.
        rxn[k] = reactions->addAction(QStringLiteral("rxn%1").arg(k + 1));
        rxn[k]->setObjectName(QStringLiteral("rxn%1").arg(k + 1));
        connect(rxn[k], &QAction::triggered, this, [this, k] { rxn_Click(k + 1); });
    }

    // Each bar is bound to its own column index, so one handler serves all four.
    for (int i = 0; i < 4; ++i) connect(bars[i], &ScrollBar::change, this, [this, i] { columnChanged(i); });
    connect(react, &QPushButton::clicked, this, &equi1::react_Click);
    // Return in the K box equilibrates just as the button does.
    connect(eqconst, &QLineEdit::returnPressed, this, &equi1::react_Click);
}

void equi1::Form_Load() {
    setLeftTwips(1920);
    setTopTwips(5625);
    for (int k = 0; k < 4; ++k) Picture[k]->setPicture(readPicture(QString::fromLatin1(kEquations[k])));
    for (int k = 0; k < 4; ++k) Picture[k]->setVisible(k == 0);
    // Zeroed first, then rxn_Click(1) writes reaction 1's coefficients and sets flags.
    for (Label* l : coefs) l->setCaption(QStringLiteral("0"));
    rxn_Click(1);
    QWidget::show();
}

void equi1::cmdExit_Click() { unload(); }

void equi1::rxn_Click(int k) {
    // k runs 1..4; it indexes both the table and the pictures as k - 1.
    const Reaction& r = kReactions[k - 1];
    const int n[4] = {r.a, r.b, r.c, r.d};
    for (int i = 0; i < 4; ++i) coefs[i]->setCaption(plainText(n[i]));
    for (int i = 0; i < 4; ++i) {
        Picture[i]->setVisible(i == k - 1);
        // react_Click recovers the reaction as the first true flag, so exactly one must be set.
        flags[i] = i == k - 1;
    }
    // Columns A and C move sideways as a whole: bar, name and value keep their tops.
    for (QWidget* c : {static_cast<QWidget*>(bars[0]), static_cast<QWidget*>(names[0]), static_cast<QWidget*>(values[0])})
        moveToTwips(c, r.leftA, topTwipsOf(c));
    for (QWidget* c : {static_cast<QWidget*>(bars[2]), static_cast<QWidget*>(names[2]), static_cast<QWidget*>(values[2])})
        moveToTwips(c, r.leftC, topTwipsOf(c));
    // Column B shows only for reaction 4 and column D only for reaction 3; hidden columns keep
    // their bar values and captions.
    for (QWidget* c : {static_cast<QWidget*>(bars[1]), static_cast<QWidget*>(names[1]), static_cast<QWidget*>(values[1])})
        c->setVisible(k == 4);
    for (QWidget* c : {static_cast<QWidget*>(bars[3]), static_cast<QWidget*>(names[3]), static_cast<QWidget*>(values[3])})
        c->setVisible(k == 3);
    // A null name leaves that label's caption as it was, e.g. reaction 1 keeps [B] and [D] on its
    // hidden columns.
    for (int i = 0; i < 4; ++i)
        if (r.names[i]) names[i]->setCaption(QString::fromLatin1(r.names[i]));
}

void equi1::columnChanged(int col) {
    // Bar value 25 gives 0.25 mol/L, shown through plainText.
    conc[col] = float(bars[col]->value()) / 100.0f;
    values[col]->setCaption(plainText(conc[col]));
}

void equi1::react_Click() {
    // K is held in single precision: a value too small for it reads as 0; one too large
    // for it cannot be held, and the solver could not take it either.
    const double typedK = leadingNumber(eqconst->text());
    // A positive K outside single range is refused with the range message. An unreadable, zero or
    // negative K passes this test and reaches the K > 0 check below.
    if (typedK > 0 && !finiteAsSingle(typedK)) {
        showMessage(QStringLiteral("K is too large or too small for these concentrations."));
        return;
    }
    const float K = finiteAsSingle(typedK) ? float(typedK) : 0.0f;
    if (!(K > 0)) {
        showMessage(QStringLiteral("K must be greater than zero."));
        return;
    }
    // The captions, not the bars, are the source, because exit_Click in the approach window writes
    // captions back without moving the bars.
    for (int i = 0; i < 4; ++i) conc[i] = float(leadingNumber(values[i]->caption()));
    // With no flag set, find returns end, giving k = 5, which falls to the default case.
    const int k = int(std::find(flags.begin(), flags.end(), true) - flags.begin()) + 1;
    bool runs = false;
    switch (k) {
    // Reaction 3 runs with HA present, or with both H+ and A- present. Reaction 4 runs with ML4
    // present, or with both M and L. Reactions 1 and 2 need A or C.
    case 3: runs = conc[0] != 0 || (conc[2] != 0 && conc[3] != 0); break;
    case 4: runs = conc[2] != 0 || (conc[0] != 0 && conc[1] != 0); break;
    default: runs = conc[0] != 0 || conc[2] != 0; break;
    }
    if (!runs) {
        showMessage(QStringLiteral("No reaction can occur with set concentrations."));
        return;
    }
    // The extent check runs only while no approach window exists.
    if (!equi2::existing()) {
        // The solver bounds the extent by the species that runs out first and expects the
        // quotient to pass K before that bound; beyond it a concentration would turn negative.
        Mixture m;
        // Built from the same captions the approach window reads, so both windows judge the same
        // mixture.
        m.a = leadingNumber(coefs[0]->caption());
        m.b = leadingNumber(coefs[1]->caption());
        m.c = leadingNumber(coefs[2]->caption());
        m.d = leadingNumber(coefs[3]->caption());
        m.A = leadingNumber(values[0]->caption());
        m.B = leadingNumber(values[1]->caption());
        m.C = leadingNumber(values[2]->caption());
        m.D = leadingNumber(values[3]->caption());
        if (!withinExtentLimit(m, K)) {
            showMessage(QStringLiteral("K is too large or too small for these concentrations."));
            return;
        }
    }
    // Beside this window, which stays usable: the approach closes with it (the topic-window
    // base closes what it opened), so that it never writes back into a closed set-up.
    auto* approach = static_cast<equi2*>(shell::openBeside(this, [] { return equi2::load(); }));
    // Null when the approach window could not be opened; nothing more is done then.
    if (!approach) return;
    // Shows the chosen equation in the approach window too.
    for (int i = 0; i < 4; ++i) approach->Picture[i]->setVisible(flags[i]);
}

// ---------------------------------------------------------------------------
// The approach window.

equi2::equi2() {
    setWindowTitle(QStringLiteral("Le Chatelier's Principle"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setClientSizeTwips(9465, 4785);
    QWidget* w = client();
    Picture[0] = pictureBox(w, QStringLiteral("Picture1"), 3855, 120, 1095, 375, false);
    Picture[1] = pictureBox(w, QStringLiteral("Picture2"), 3840, 120, 1095, 375, false);
    Picture[2] = pictureBox(w, QStringLiteral("Picture3"), 3480, 120, 1815, 375, false);
    Picture[3] = pictureBox(w, QStringLiteral("Picture4"), 3480, 120, 1935, 375, false);
    // The concentrations as far down from the window's top as the reaction's picture.
    initial = label(w, QStringLiteral("initial"), QStringLiteral("Initial Concentrations"), 120, 120, 1815, 195,
                    face(), Qt::AlignLeft | Qt::AlignTop);
    initial->setAutoSize(true);
    final = label(w, QStringLiteral("final"), QStringLiteral("Final Concentrations"), 7560, 120, 1755, 195, face(),
                  Qt::AlignLeft | Qt::AlignTop);
    final->setAutoSize(true);
    plot = plotArea(w, QStringLiteral("plot"), 2280, 720, 4815, 3000);
    // Busy picture, a child of the plot, hidden until Form_Load shows it while the solver works.
    eiimage = image(plot, QStringLiteral("eiimage"), 720, 0);
    eiimage->hide();
    const char* startIds[4] = {"lai", "lbi", "lci", "ldi"};
    const char* endIds[4] = {"laf", "lbf", "lcf", "ldf"};
    const char* captions[4] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        // Column D's labels start 15 twips further left; Form_Load moves every start label to 2070
        // anyway.
        startLabels[i] = label(w, QString::fromLatin1(startIds[i]), QString::fromLatin1(captions[i]), i == 3 ? 2070 : 2085,
                               720, 200, 195);
        endLabels[i] = label(w, QString::fromLatin1(endIds[i]), QString::fromLatin1(captions[i]), 7170, 720, 200, 195);
        for (Label* l : {startLabels[i], endLabels[i]}) {
            l->setAutoSize(true);
            setTextColor(l, kSpeciesColours[i]);
            l->hide();
        }
    }
    Label2 = label(w, QStringLiteral("Label2"),
                   QStringLiteral("Reagents proceeding \u2192 towards equilibrium"), 2640, 3840, 4125,
                   615, face(), Qt::AlignCenter);
    Label2->setWordWrap(true);
    exit = button(w, QStringLiteral("exit"), QStringLiteral("return"), 8040, 3480, 975, 375);
    connect(exit, &QPushButton::clicked, this, &equi2::exit_Click);
    // Escape, the return button and a close request (closeRequested) all run exit_Click.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &equi2::exit_Click);
}

void equi2::Form_Load() {
    for (int k = 0; k < 4; ++k) Picture[k]->setPicture(readPicture(QString::fromLatin1(kEquations[k])));
    loadInto(eiimage, QStringLiteral("ZVpicts\\equilib\\busy.bmp"));
    // The set-up window opens this one and stands as it does: read, never loaded (loading a
    // closed one would create it again, hidden, and run the approach on its designed values).
    equi1* setup = equi1::existing();
    if (!setup) throw std::runtime_error("It opens only from its set-up window, which is not open.");
    a = leadingNumber(setup->coefs[0]->caption());
    b = leadingNumber(setup->coefs[1]->caption());
    c = leadingNumber(setup->coefs[2]->caption());
    // Kept as an int; plotApproach only tests d > 0 to tell drawApproach whether species D takes
    // part.
    d = int(leadingNumber(setup->coefs[3]->caption()));
    for (int k = 0; k < 4; ++k) Picture[k]->setVisible(setup->flags[k]);
    // A..C are kept as their exact caption text for exit_Click. D is kept as a float and written
    // back through plainText, so its caption may come back in a different form.
    for (int i = 0; i < 3; ++i) startText[i] = setup->values[i]->caption();
    const double D = leadingNumber(setup->values[3]->caption());
    startD = float(D);
    const std::array<double, 4> start = {leadingNumber(startText[0]), leadingNumber(startText[1]),
                                         leadingNumber(startText[2]), D};
    QStringList speciesNames;
    for (Label* l : setup->names) speciesNames << l->caption();
    initial->setCaption(initialList(initial->caption(), speciesNames, start, b, c, d));
    const double typedK = leadingNumber(setup->eqconst->text());
    // Unlike react_Click, this refuses any value that is not finite as single. A tiny K that
    // becomes 0 as a float is then refused by the K > 0 check.
    if (!finiteAsSingle(typedK)) throw std::runtime_error("K is too large or too small for these concentrations.");
    K = float(typedK);
    Mixture m{a, b, c, double(d), start[0], start[1], start[2], start[3]};
    // The set-up window checks these before it opens this window; opened any other way,
    // a mixture the solver cannot take is refused here the same way.
    if (!(K > 0)) throw std::runtime_error("K must be greater than zero.");
    // Refused only when neither direction can proceed, the same case as react_Click's "runs" test.
    if (denominator(m) == 0 && numerator(m) == 0) throw std::runtime_error("No reaction can occur with set concentrations.");
    if (!withinExtentLimit(m, K)) throw std::runtime_error("K is too large or too small for these concentrations.");
    for (int i = 0; i < 4; ++i) {
        // Every start label ends at 2070 and every end label at 7170, whatever the constructor
        // placed.
        moveToTwips(startLabels[i], 2070, topTwipsOf(startLabels[i]));
        moveToTwips(endLabels[i], 7170, topTwipsOf(endLabels[i]));
        startLabels[i]->setCaption(speciesNames.value(i));
        endLabels[i]->setCaption(speciesNames.value(i));
    }

    setLeftTwips(1365);
    setTopTwips(4050);
    QWidget::show();
    // The busy picture stays up while the solver works.
    eiimage->show();
    eiimage->raise();
    eiimage->repaint();
    plot->repaint();
    solveEquilibrium(m, K);
    // solveEquilibrium leaves the equilibrium concentrations in m; they are kept for plotApproach.
    equilibrium = {m.A, m.B, m.C, m.D};
    plotApproach();
}

void equi2::plotApproach() {
    // Starting values and names are read again from the set-up window. If it is gone, zeros and
    // empty names are drawn.
    equi1* setup = equi1::existing();
    std::array<double, 4> start{};
    QStringList speciesNames;
    for (int i = 0; i < 4; ++i) {
        start[i] = setup ? leadingNumber(setup->values[i]->caption()) : 0;
        speciesNames << (setup ? setup->names[i]->caption() : QString());
    }
    ApproachView v{plot, eiimage, startLabels, endLabels, final, {initial, final, exit, Label2}};
    // b > 0 and d > 0 tell drawApproach whether species B and D take part.
    drawApproach(v, start, equilibrium, speciesNames, b > 0, d > 0);
}

void equi2::exit_Click() {
    // The run's starting concentrations go back, not the equilibrium ones, and only into a
    // set-up window that stands: a closed one is never loaded again.
    const std::array<QString, 3> text = startText;
    const float dStart = startD;
    if (auto* setup = static_cast<equi1*>(standingOpener())) {
        for (int i = 0; i < 3; ++i) setup->values[i]->setCaption(text[i]);
        setup->values[3]->setCaption(plainText(dStart));
    }
    // Unloads last, after the write-back.
    unload();
}

} // namespace zv::equilibrium

#include "moc_equi.cpp"
