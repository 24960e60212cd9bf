#include "atomic/spectrometry/msform.h"
#include "platform/kit.h"
#include "core/numtext.h"
#include "core/palette.h"
#include "shell/shared.h"
#include <QAction>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace zv::atomic {

namespace {
const QColor kBlue = kBlueOnGrey;
const QColor kRed(255, 0, 0);
// The mass numbers under the graph: red darkened until it reads at 6:1 on the light grey,
// a margin over the 4.5:1 a text needs.
const QColor kDarkRed(128, 0, 0);

// A bar's count as it stands after its element's symbol: "C" and ": 3" read three carbon
// atoms, where a count before the symbol, "3C", would read as carbon's mass number.
QString countCaption(int count) { return QStringLiteral(": ") + plainText(count); }
} // namespace

msform::msform() {
    setWindowTitle(QStringLiteral("Mass Spectroscopy"));
    setClientSizeTwips(7770, 5565);
    // Only the window's own background: its controls keep their standard colours.
    kit::setWindowBackground(client(), kLightGrey);
    const QFont f = kit::face(QStringLiteral("MS Sans Serif"), 8);
    const QFont symbolFont = kit::face(QStringLiteral("MS Sans Serif"), 9.75, true);
    const QFont countFont = kit::face(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(f);

    const double barLeft[5] = {0, 405, 960, 1560, 2160};
    const double barTop[5] = {0, 1440, 1440, 1455, 1440};
    const double barWidth[5] = {0, 270, 255, 255, 255};
    const int startValue[5] = {0, 3, 8, 1, 1};
    const char* symbol[5] = {"", "C", "H", "N", "O"};
    const char* formulaSymbol[5] = {"", "C", "H", "Cl", "O"};
    const char* formulaCount[5] = {"", "3", "8", "1", "1"};
    const QString countText[5] = {QString(), QString(), QString(), countCaption(1), countCaption(1)};
    for (int k = 1; k <= 4; ++k) {
        // The larger count at the top end of each bar.
        n[k] = kit::vbar(client(), QStringLiteral("n%1").arg(k), 70, 1, 1, 10, startValue[k], barLeft[k], barTop[k],
                         barWidth[k], 1335);
        // Under each bar its symbol and count read as one, "C: 3", the symbol ending a little
        // left of the bar's middle.
        const double join = barLeft[k] + barWidth[k] / 2 - 60;
        l[k] = kit::label(client(), QStringLiteral("l%1").arg(k), QString::fromLatin1(symbol[k]), join - 300, 2880, 300,
                          255, f, Qt::AlignRight | Qt::AlignVCenter);
        nl[k] = kit::label(client(), QStringLiteral("nl%1").arg(k), countText[k], join, 2880, 360, 255, f);
        el[k] = kit::label(client(), QStringLiteral("el%1").arg(k), QString::fromLatin1(formulaSymbol[k]), 480, 480,
                           255, 255, symbolFont);
        en[k] = kit::label(client(), QStringLiteral("en%1").arg(k), QString::fromLatin1(formulaCount[k]), 480, 600,
                           255, 255, countFont);
    }
    calc = kit::button(client(), QStringLiteral("calc"), QStringLiteral("Calculate"), 480, 3405, 1935, 735,
                       kit::face(QStringLiteral("MS Sans Serif"), 12, true));
    gettopes = kit::button(client(), QStringLiteral("gettopes"), QStringLiteral("Table of Isotopes"), 480, 4290, 1935,
                           375, f);
    Command1 = kit::button(client(), QStringLiteral("Command1"), QStringLiteral("Visualize"), 4530, 150, 1305, 330, f);
    spec = kit::plotArea(client(), QStringLiteral("spec"), 2970, 720, 4575, 4005);
    speclab = kit::pictureBox(client(), QStringLiteral("speclab"), 3000, 4755, 4575, 525, false);
    Label2 = kit::label(speclab, QStringLiteral("Label2"), QStringLiteral("m/e units"), 1635, 270, 1200, 240, f);
    // The vertical axis caption, one letter under the other.
    const char* letters[5] = {"#", "i", "o", "n", "s"};
    const double letterLeft[5] = {2760, 2745, 2775, 2790, 2775};
    const double letterTop[5] = {2205, 2460, 2625, 2790, 2955};
    for (int i = 0; i < 5; ++i)
        axisLetters[i] = kit::label(client(), QStringLiteral("Label%1").arg(i + 3), QString::fromLatin1(letters[i]),
                                    letterLeft[i] - 60, letterTop[i], 225, 225, f, Qt::AlignHCenter | Qt::AlignTop);

    for (int k = 1; k <= 4; ++k) {
        for (Label* lb : {el[k], en[k]}) {
            kit::setTextColor(lb, kBlue);
            lb->setAutoSize(true);
        }
    }
    spec->penWidth = 2;
    speclab->setBackground(kLightGrey);
    speclab->penColor = kDarkRed;
    kit::setTextColor(Label2, kBlue);
    for (QLabel* a : axisLetters) kit::setTextColor(a, kBlue);

    tools = addTools(QStringLiteral("ZVinst\\massspec.txt"), QStringLiteral("Mass Spectrometry"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    moltype = menuBar()->addMenu(QStringLiteral("Molecule Type"));
    moltype->setObjectName(QStringLiteral("moltype"));
    auto item = [this](QMenu* m, const char* name, const QString& caption, void (msform::*handler)()) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    hc = item(moltype, "hc", QStringLiteral("Hydrocarbons"), &msform::hc_Click);
    chno = item(moltype, "chno", QStringLiteral("CHNO Compounds"), &msform::chno_Click);
    bh = item(moltype, "bh", QStringLiteral("Boron Hydrides"), &msform::bh_Click);
    chs = item(moltype, "chs", QStringLiteral("Sulfides"), &msform::chs_Click);
    chx = moltype->addMenu(QStringLiteral("Halocarbons"));
    chx->setObjectName(QStringLiteral("chx"));
    Fl = item(chx, "Fl", QStringLiteral("F"), &msform::Fl_Click);
    Cl = item(chx, "Cl", QStringLiteral("Cl"), &msform::Cl_Click);
    Br = item(chx, "Br", QStringLiteral("Br"), &msform::Br_Click);
    Iodine = item(chx, "Iodine", QStringLiteral("I"), &msform::Iodine_Click);

    for (int k = 1; k <= 4; ++k) connect(n[k], &ScrollBar::change, this, [this, k](int) { n_Change(k); });
    connect(calc, &QPushButton::clicked, this, [this] { calc_Click(); });
    connect(gettopes, &QPushButton::clicked, this, [this] { gettopes_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void msform::Form_Load() {
    clearSpectrum();
    show();
    hc_Click();
    calc_Click();
}

void msform::uncheckMoleculeTypes() {
    for (QAction* a : {hc, chno, bh, chs, Fl, Cl, Br, Iodine}) a->setChecked(false);
}

void msform::clearSpectrum() {
    spec->clear();
    speclab->clear();
    for (QWidget* w : {static_cast<QWidget*>(n[3]), static_cast<QWidget*>(n[4]), static_cast<QWidget*>(l[3]),
                       static_cast<QWidget*>(l[4]), static_cast<QWidget*>(nl[3]), static_cast<QWidget*>(nl[4])})
        w->hide();
    nl[2]->setCaption(countCaption(n[2]->value()));
    nl[1]->setCaption(countCaption(n[1]->value()));
}

void msform::useBar(int k, bool used) {
    n[k]->setVisible(used);
    l[k]->setVisible(used);
    nl[k]->setVisible(used);
    el[k]->setVisible(used);
    en[k]->setVisible(used);
}

bool msform::currentType(MoleculeType& type) const {
    // The same order the calculation looks at the items in.
    const std::pair<QAction*, MoleculeType> order[] = {
        {hc, MoleculeType::Hydrocarbon}, {bh, MoleculeType::BoronHydride}, {chno, MoleculeType::CHNO},
        {chs, MoleculeType::Sulfide},    {Cl, MoleculeType::Chloride},     {Br, MoleculeType::Bromide},
        {Fl, MoleculeType::Fluoride},    {Iodine, MoleculeType::Iodide},
    };
    for (const auto& [action, t] : order)
        if (action->isChecked()) { type = t; return true; }
    return false;
}

void msform::selectType(QAction* item, const TypeLayout& t) {
    uncheckMoleculeTypes();
    clearSpectrum();
    item->setChecked(true);
    // Captions first: a count that moves runs its handler, which copies the caption
    // into the formula.
    l[1]->setCaption(t.first);
    el[1]->setCaption(t.first);
    l[2]->setCaption(QStringLiteral("H"));
    el[2]->setCaption(QStringLiteral("H"));
    useBar(1, true);
    useBar(2, true);
    if (t.n1) n[1]->setValue(t.n1);
    if (t.n2) n[2]->setValue(t.n2);
    const bool third = !t.third.isEmpty();
    if (third) {
        l[3]->setCaption(t.third);
        el[3]->setCaption(t.third);
        n[3]->setRange(t.thirdTop, 1);
        n[3]->setValue(1);
    }
    useBar(3, third);
    if (t.fourth) {
        l[4]->setCaption(QStringLiteral("O"));
        n[4]->setRange(8, 1);
        n[4]->setValue(1);
    }
    el[4]->setCaption(QStringLiteral("O"));
    useBar(4, t.fourth);
    showElementLabels();
}

void msform::hc_Click() { selectType(hc, {QStringLiteral("C"), 3, 8, QString(), 0, false}); }
void msform::bh_Click() { selectType(bh, {QStringLiteral("B"), 2, 6, QString(), 0, false}); }
void msform::chno_Click() { selectType(chno, {QStringLiteral("C"), 3, 8, QStringLiteral("N"), 8, true}); }
void msform::chs_Click() { selectType(chs, {QStringLiteral("C"), 0, 0, QStringLiteral("S"), 2, false}); }
void msform::Fl_Click() { selectType(Fl, {QStringLiteral("C"), 0, 0, QStringLiteral("F"), 20, false}); }
void msform::Cl_Click() { selectType(Cl, {QStringLiteral("C"), 0, 0, QStringLiteral("Cl"), 8, false}); }
void msform::Br_Click() { selectType(Br, {QStringLiteral("C"), 0, 0, QStringLiteral("Br"), 8, false}); }
void msform::Iodine_Click() { selectType(Iodine, {QStringLiteral("C"), 0, 0, QStringLiteral("I"), 20, false}); }

void msform::n_Change(int k) {
    spec->clear();
    speclab->clear();
    const QString count = plainText(n[k]->value());
    nl[k]->setCaption(countCaption(n[k]->value()));
    en[k]->setCaption(count);
    el[k]->setCaption(l[k]->caption());
    showElementLabels();
}

double msform::labelWidthTwips(QLabel* lb) const { return pxToTwips(lb->width()); }

void msform::showElementLabels() {
    for (int k = 1; k <= 4; ++k) {
        el[k]->adjustSize();
        en[k]->adjustSize();
        enWidth[k] = labelWidthTwips(en[k]);
        if (n[k]->value() == 1) {
            // A single atom has no subscript: CH4, not C1H4.
            en[k]->setCaption(QString());
            enWidth[k] = 10;
            en[k]->resize(std::max(1, twipsToPx(10)), en[k]->height());
        }
    }
    double x = 480;
    for (int k = 1; k <= 4; ++k) {
        elLeft[k] = x;
        moveToTwips(el[k], x, 480);
        x += labelWidthTwips(el[k]);
        enLeft[k] = x;
        moveToTwips(en[k], x, 600);
        x += enWidth[k];
    }
}

void msform::calc_Click() {
    spec->clear();
    speclab->clear();
    MoleculeType type;
    if (currentType(type)) model.calculate(type, n[1]->value(), n[2]->value(), n[3]->value(), n[4]->value());
    drawSpectrum();
}

void msform::drawSpectrum() {
    spec->clear();
    speclab->clear();
    const int lowest = model.lowestMass;
    const int highest = std::clamp<int>(model.highestOffset, 0, IsotopePattern::kPeakSlots - 1);
    const double xLow = lowest - 1;
    const double xHigh = lowest + highest + 2;
    const double top = 1.2 * model.largestPeak();
    // Not the plot kit's room round the ranges (scaleWithRoom): the peaks are bars standing
    // on the foot, not marks, so the heights start at the drawing's lower edge with no room
    // under them; a whole mass either side of the first and last peak keeps their bars and
    // numbers clear of the sides, and a fifth above the tallest keeps it off the top.
    spec->setScale(xLow, top, xHigh, 0);
    const double stub = 3 * top / std::max(1, spec->innerHeight());
    speclab->setScale(xLow, 100, xHigh, 0);
    speclab->penY = 90;
    // Many peaks put the mass numbers close together: a smaller type keeps them apart, down
    // to 5 points; where even that is too wide for a number under every bar, every second,
    // fifth or tenth mass is numbered (the round ones), in the largest type that fits.
    const double perUnit = speclab->innerWidth() / (xHigh - xLow);
    const QString widest = plainText(lowest + highest);
    int step = 1;
    for (int s : {1, 2, 5, 10, 20}) {
        step = s;
        QFont f = client()->font();
        while (f.pointSizeF() > 5 && QFontMetricsF(f).horizontalAdvance(widest) > 0.9 * perUnit * s)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        speclab->setDrawFont(f);
        if (QFontMetricsF(f).horizontalAdvance(widest) <= 0.9 * perUnit * s) break;
    }
    // Each mass number centred under its bar as the bar stands on the screen (the graph has
    // a border, the strip none), and only where it stays whole inside the strip; each
    // numbered mass has its tick on the axis, drawn first so that a bar stands over it and
    // a mass without a peak still shows where its number points.
    for (int j = 0; j <= highest; ++j) {
        const int m = lowest + j;
        const QString text = numText(m).trimmed();
        const double half = speclab->textWidth(text) / 2;
        if (step == 1 || (m % step == 0 && m - half >= xLow && m + half <= xHigh)) {
            printUnder(speclab, spec, m, 90, text);
            kit::tickAcross(spec, m);
        }
    }
    for (int j = 0; j <= highest; ++j) {
        // A peak too low to show still stands a few pixel rows high, a stub on the axis; one
        // of no height at all (the all-light boron hydride's, 0.2 to the 70th, below the
        // smallest single-precision number) is no peak.
        const double h = model.peakHeight[j];
        if (h > 0) spec->line(lowest + j, 0, lowest + j, std::max(h, stub), kRed);
    }
}

// The window waits, disabled, for the clips or the isotope table it opened: usable again
// when that window closes or hides (its base enables this one), unless it still waits for
// another. Either closes with this window, the isotope table too when it stands hidden.
// The clips' window is loaded: it shows itself as it loads.
void msform::Command1_Click() { shell::openAndWait(this, [] { return Forms::load(QStringLiteral("msdisc")); }); }

void msform::gettopes_Click() { shell::openAndWait(this, QStringLiteral("msisotopes")); }

} // namespace zv::atomic

#include "moc_msform.cpp"
