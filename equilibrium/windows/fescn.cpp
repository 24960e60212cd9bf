#include "equilibrium/windows/fescn.h"
#include "equilibrium/model/approachmodel.h"
#include "equilibrium/windows/approachview.h"
#include "equilibrium/model/equilibriumsolver.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include "core/palette.h"
#include <QShortcut>
#include <stdexcept>

namespace zv::equilibrium {

using namespace kit;

namespace {
const QString kProduct = QStringLiteral("[Fe(SCN)2+]");
// Starting concentrations run from 0 to 0.001 M in steps of 0.00001 M.
QString concentrationText(int barValue) { return numText(barValue / 100000.0) + QStringLiteral(" M"); }
} // namespace

fescn1::fescn1() {
    setWindowTitle(QStringLiteral("Chemical Equilibrium"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(5565, 3285);
    QWidget* w = client();
    setBackground(w, kLightGrey);
    Label3 = label(w, QStringLiteral("Label3"), QStringLiteral("Fe3+(aq) + SCN-(aq) \u21cc Fe(SCN)2+(aq)"), 240, 240,
                   4290, 240);
    setTextColor(Label3, kBlueOnGrey);
    // A second heading lies under the shown one; only one shows. The shown heading is set in
    // the sans-serif face of every other text of the window, not in a serif of its own.
    Label4 = label(w, QStringLiteral("Label4"), QStringLiteral("Set Initial Concentrations:"), 240, 960, 3615, 375,
                   face("MS Sans Serif", 13.5));
    Label4->hide();
    Label6 = label(w, QStringLiteral("Label6"), QStringLiteral("Set Initial Concentrations:"), 240, 960, 3360, 315,
                   face("MS Sans Serif", 13.5));
    setTextColor(Label6, QColor(112, 56, 0));  // brown, dark enough to read on the grey
    Label1 = label(w, QStringLiteral("Label1"), QStringLiteral("[Fe3+]"), 600, 1320, 675, 240);
    Label2 = label(w, QStringLiteral("Label2"), QStringLiteral("[SCN-]"), 1680, 1320, 705, 240);
    cas = vbar(w, QStringLiteral("cas"), 100, 0, 10, 1, 0, 840, 1680, 255, 1095);
    cbs = vbar(w, QStringLiteral("cbs"), 100, 0, 10, 1, 0, 1920, 1680, 255, 1095);
    cal = label(w, QStringLiteral("cal"), QStringLiteral("0"), 870, 2880, 135, 195, face(), Qt::AlignCenter);
    cbl = label(w, QStringLiteral("cbl"), QStringLiteral("0"), 1950, 2880, 135, 195, face(), Qt::AlignCenter);
    for (Label* l : {Label1, Label2, cal, cbl}) l->setAutoSize(true);
    react = button(w, QStringLiteral("react"), QStringLiteral("Equilibrate"), 3960, 1800, 1215, 495);
    react->setDefault(true);
    const char* coefIds[3] = {"na", "nb", "nc"};
    for (int i = 0; i < 3; ++i) {
        coefs[i] = label(w, QString::fromLatin1(coefIds[i]), QStringLiteral("Label5"), 4320, 2880, 600, 195);
        coefs[i]->hide();
    }
    tools = addTools(QStringLiteral("ZVinst\\chequil.txt"), QStringLiteral("Chemical Equilibrium"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    connect(cas, &ScrollBar::change, this, &fescn1::cas_Change);
    connect(cbs, &ScrollBar::change, this, &fescn1::cbs_Change);
    connect(react, &QPushButton::clicked, this, &fescn1::react_Click);
    connect(new QShortcut(QKeySequence(Qt::Key_Return), this), &QShortcut::activated, this, &fescn1::react_Click);
}

void fescn1::Form_Load() {
    for (Label* l : coefs) l->setCaption(QStringLiteral("0"));
    setupFeSCN();
    QWidget::show();
}

void fescn1::setupFeSCN() {
    for (Label* l : coefs) l->setCaption(QStringLiteral("1"));
    moveToTwips(cas, 960, topTwipsOf(cas));
    cbs->show();
    moveToTwips(Label1, 960, topTwipsOf(Label1));
    Label1->setCaption(QStringLiteral("[Fe3+]"));
    Label2->show();
    moveToTwips(cal, 960, topTwipsOf(cal));
    cbl->show();
}

void fescn1::cas_Change() { cal->setCaption(concentrationText(cas->value())); }
void fescn1::cbs_Change() { cbl->setCaption(concentrationText(cbs->value())); }

void fescn1::react_Click() {
    if (!isEnabled()) return;
    const double b = leadingNumber(coefs[1]->caption());
    const double A = leadingNumber(cal->caption()), B = leadingNumber(cbl->caption());
    const bool forwardBlocked = A == 0 || (b > 0 && B == 0);
    const bool reverseBlocked = true;  // the product always starts at zero
    if (forwardBlocked && reverseBlocked) {
        // The general set-up window's words, and which ion is missing, so that the button
        // does not seem broken.
        QString why;
        if (A == 0 && B == 0)
            why = QStringLiteral("Without iron(III) and thiocyanate ions no Fe(SCN)2+ can form: "
                                 "raise [Fe3+] and [SCN-] above 0.");
        else if (A == 0)
            why = QStringLiteral("Without iron(III) ions no Fe(SCN)2+ can form: raise [Fe3+] above 0.");
        else
            why = QStringLiteral("Without thiocyanate ions no Fe(SCN)2+ can form: raise [SCN-] above 0.");
        showMessage(QStringLiteral("No reaction can occur with set concentrations.\n\n") + why);
        return;
    }
    // This window waits, disabled, for its approach: usable again when the approach returns,
    // and the approach closes with it (the topic-window base closes what it opened).
    shell::openAndWait(this, [] { return fescn2::load(); });
}

void fescn1::cmdExit_Click() { unload(); }

fescn2::fescn2() {
    setWindowTitle(QStringLiteral("Chemical Equilibrium"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setClientSizeTwips(9465, 5040);
    QWidget* w = client();
    setBackground(w, kLightGrey);
    plot = plotArea(w, QStringLiteral("plot"), 2280, 1080, 4815, 3000);
    eiimage = image(plot, QStringLiteral("eiimage"), 720, 0);
    eiimage->hide();
    exit = button(w, QStringLiteral("exit"), QStringLiteral("return"), 8400, 4560, 975, 375);
    // The list of starting values keeps 8 pixels from the window's left side, as every text does.
    initial = label(w, QStringLiteral("initial"), QStringLiteral("Initial Concentrations"), 120, 120, 1815, 195, face(),
                    Qt::AlignLeft | Qt::AlignTop);
    final = label(w, QStringLiteral("final"), QStringLiteral("Final Concentrations"), 6960, 120, 1755, 195, face(),
                  Qt::AlignLeft | Qt::AlignTop);
    for (Label* l : {initial, final}) l->setAutoSize(true);
    Label2 = label(w, QStringLiteral("Label2"), QStringLiteral("Time \u2192"), 2640, 4200, 4125, 255,
                   face("MS Sans Serif", 9.75), Qt::AlignCenter);
    const char* startIds[4] = {"lai", "lbi", "lci", "ldi"};
    const char* endIds[4] = {"laf", "lbf", "lcf", "ldf"};
    const char* captions[4] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        startLabels[i] = label(w, QString::fromLatin1(startIds[i]), QString::fromLatin1(captions[i]),
                               i == 3 ? 2070 : 2085, 1080, 200, 195);
        endLabels[i] = label(w, QString::fromLatin1(endIds[i]), QString::fromLatin1(captions[i]), 7170, 1080, 200, 195);
        for (Label* l : {startLabels[i], endLabels[i]}) {
            l->setAutoSize(true);
            setTextColor(l, kSpeciesColours[i]);
            l->hide();
        }
    }
    connect(exit, &QPushButton::clicked, this, &fescn2::exit_Click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &fescn2::exit_Click);
}

void fescn2::Form_Load() {
    // The set-up window opens this one and stands as it does: read, never loaded (loading a
    // closed one would create it again, hidden, with no concentrations set).
    fescn1* setup = fescn1::existing();
    if (!setup) throw std::runtime_error("It opens only from its set-up window, which is not open.");
    start = {leadingNumber(setup->cal->caption()), leadingNumber(setup->cbl->caption())};
    if (!(start[0] > 0 && start[1] > 0 && std::isfinite(start[0]) && std::isfinite(start[1])))
        throw std::runtime_error("No reaction can occur with set concentrations.");
    QWidget::show();
    const QStringList names = {setup->Label1->caption(), setup->Label2->caption(), kProduct + QLatin1Char(' '),
                               QString()};
    initial->setCaption(initialList(initial->caption(), names, {start[0], start[1], 0, 0}, 1, 1, 0));
    for (int i = 0; i < 4; ++i) {
        moveToTwips(startLabels[i], 2070, topTwipsOf(startLabels[i]));
        moveToTwips(endLabels[i], 7170, topTwipsOf(endLabels[i]));
    }
    startLabels[0]->setCaption(names[0]);
    endLabels[0]->setCaption(names[0]);
    startLabels[1]->setCaption(names[1]);
    endLabels[1]->setCaption(names[1]);
    startLabels[2]->setCaption(kProduct);
    endLabels[2]->setCaption(kProduct);

    eiimage->show();
    plot->repaint();
    Mixture m{1, 1, 1, 0, start[0], start[1], 0, 0};
    solveEquilibrium(m, kFeSCN);
    equilibrium = {m.A, m.B, m.C, m.D};
    ApproachView v{plot, eiimage, startLabels, endLabels, final, {initial, final, exit, Label2}};
    drawApproach(v, {start[0], start[1], 0, 0}, equilibrium, names, true, false);
}

void fescn2::exit_Click() {
    // Written back only into a set-up window that stands: never one loaded again.
    const auto s = start;
    if (auto* setup = static_cast<fescn1*>(standingOpener())) {
        setup->cal->setCaption(plainText(s[0]));
        setup->cbl->setCaption(plainText(s[1]));
    }
    unload();  // the set-up window usable again, unless it still waits for another window
}

} // namespace zv::equilibrium

#include "moc_fescn.cpp"
