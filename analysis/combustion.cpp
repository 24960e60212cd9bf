#include "analysis/combustion.h"
#include "analysis/analysis.h"
#include "analysis/calculation.h"
#include "core/clock.h"
#include "core/numtext.h"
#include "platform/messages.h"
#include "analysis/labtitration.h"
#include "shell/shared.h"

namespace zv::analysis {

using namespace kit;

// ---- one element's answer ----

ElementColumn buildColumn(QWidget* c, Element e, const ColumnPlace& p) {
    const QString s = symbolOf(e);
    ElementColumn col;
    col.element = e;
    col.enter = label(c, QStringLiteral("enter") + s, QStringLiteral("Enter mass percent of ") + s + QStringLiteral(":"),
                      p.left, p.prompt, 1860, 240);
    col.enter->setAutoSize(true);  // our font is wider than the designed one
    col.percent = textBox(c, s + QStringLiteral("percent"), QString(), p.left, p.box, 1935, 375);
    col.tryagain = button(c, s + QStringLiteral("tryagain"), QStringLiteral("try again"), p.left, p.tryagain, 1935, 375);
    col.submit = button(c, s + QStringLiteral("submit"), QStringLiteral("check answer"), p.left, p.submit, 1935, 375);
    col.calc = button(c, s + QStringLiteral("calc"), QStringLiteral("show calculation"), p.left, p.calc, 1935, 375);
    col.comment = label(c, s + QStringLiteral("comment"), QString(), p.commentLeft, p.commentTop, p.commentWidth, 240,
                        face(), Qt::AlignHCenter | Qt::AlignTop);
    col.addComment = label(c, QStringLiteral("add") + s + QStringLiteral("comment"), QString(), p.addLeft, p.addTop,
                           p.addWidth, 240, face(), Qt::AlignHCenter | Qt::AlignTop);
    for (Label* l : {col.comment, col.addComment}) {
        setTextColor(l, QColor(0, 0, 255));
        l->setWordWrap(true);
    }
    for (QWidget* w : {static_cast<QWidget*>(col.enter), static_cast<QWidget*>(col.percent),
                       static_cast<QWidget*>(col.submit), static_cast<QWidget*>(col.comment),
                       static_cast<QWidget*>(col.addComment), static_cast<QWidget*>(col.tryagain),
                       static_cast<QWidget*>(col.calc)})
        w->hide();
    return col;
}

void ElementColumn::open() {
    enter->show();
    percent->show();
    submit->show();
}

bool ElementColumn::judgeAnswer(bool calcAllowed) {
    if (!submit->isVisible()) return false;  // already judged: Enter in a hidden box does nothing
    double a = 0;
    if (!readAnswer(percent->text(), a)) {
        showMessage(answerRefusedText(), MessageButtons::Ok, MessageIcon::Warning);
        percent->setFocus();
        return false;
    }
    AnalysisRecord& r = record();
    const Judgement j = judge(element, r.sampleIndex, currentSample(r).massPercents[element], a,
                                readingsPercent(element, r));
    if (j.storeAccepted) acceptedPercent(r, element) = j.accepted;
    comment->setCaption(j.comment);
    growToText(comment);
    if (j.verdict == Verdict::Wrong) {
        tryagain->show();
    } else {
        addComment->setCaption(j.explanation);
        growToText(addComment);
        addComment->show();
    }
    if (j.offersCalculation && calcAllowed) {
        calc->show();
        r.lastCalculation = element;
    }
    submit->hide();
    percent->hide();
    enter->hide();
    comment->show();
    return true;
}

void ElementColumn::tryAgain() {
    tryagain->hide();
    calc->hide();
    enter->show();
    percent->show();
    comment->hide();
    submit->show();
    percent->clear();
    percent->setFocus();
}

namespace {
void wireColumn(QObject* owner, ElementColumn& col, std::function<void()> submit, std::function<void()> again,
                std::function<void()> calc) {
    QObject::connect(col.submit, &QPushButton::clicked, owner, submit);
    QObject::connect(col.percent, &QLineEdit::returnPressed, owner, submit);  // Enter judges as the button does
    QObject::connect(col.tryagain, &QPushButton::clicked, owner, again);
    QObject::connect(col.calc, &QPushButton::clicked, owner, calc);
}

// A centred sentence wider than its label's designed box keeps the box's centre and takes
// the width its text needs.
void setCentredCaption(Label* l, const QString& text) {
    const int centre = l->geometry().center().x();
    l->setCaption(text);
    const int w = l->sizeHint().width();
    l->setGeometry(std::max(0, centre - w / 2), l->y(), w, l->height());
}
void showPortion(Label* sampleamount, double grams) {
    setCentredCaption(sampleamount, portionText(grams));
    sampleamount->show();
}

} // namespace

Form* showCalculation(Element e) {
    Form* f = nullptr;
    AnalysisRecord& r = record();
    switch (e) {
    case C:
    case H: {
        r.showHCalc = e == H;
        auto* w = CandHcalculation::load();
        if (!w) return nullptr;
        w->setWindowTitle(e == H ? QStringLiteral("Calculations to determine H content")
                                 : QStringLiteral("Calculations to determine C content"));
        w->Form_Activate();
        f = w;
        break;
    }
    case N: f = Ncalculation::load(); break;
    case S: f = Scalculation::load(); break;
    case Cl:
    case I: {
        r.showICalc = e == I;
        auto* w = ClandIcalculation::load();
        if (!w) return nullptr;
        w->setWindowTitle(e == I ? QStringLiteral("Calculations to determine I content")
                                 : QStringLiteral("Calculations to determine Cl content"));
        w->Form_Activate();
        f = w;
        break;
    }
    default: return nullptr;
    }
    if (!f) return nullptr;
    f->show();
    f->raise();
    f->activateWindow();
    return f;
}

// A determination's calculation stands beside it, as its titration does: the determination
// stays usable, and they close with it (its base closes what it opened).
void calculationBeside(Form* determination, Element e) {
    shell::openBeside(determination, [e] { return showCalculation(e); });
}

// ---- C and H ----

CandHcombustion::CandHcombustion() {
    setWindowTitle(QStringLiteral("Combustion to determine C and H content"));
    setClientSizeTwips(7770, 4500);
    QWidget* c = client();
    simulate = button(c, QStringLiteral("simulate"), QStringLiteral("simulate combustion"), 4200, 120, 3015, 495);
    sampleamount = label(c, QStringLiteral("sampleamount"), QString(), 3120, 240, 1545, 240, face(), Qt::AlignCenter);
    label(c, QStringLiteral("Hbeforetxt"), QStringLiteral("weight before combustion:"), 1080, 840, 1860, 240)->setAutoSize(true);
    label(c, QStringLiteral("Cbeforetxt"), QStringLiteral("weight before combustion:"), 4920, 840, 1860, 240)->setAutoSize(true);
    Hbeforenum = label(c, QStringLiteral("Hbeforenum"), QString(), 1080, 1080, 1860, 240, face(), Qt::AlignCenter);
    Cbeforenum = label(c, QStringLiteral("Cbeforenum"), QString(), 4920, 1080, 1860, 240, face(), Qt::AlignCenter);
    Haftertxt = label(c, QStringLiteral("Haftertxt"), QStringLiteral("weight after combustion:"), 1080, 1560, 1860, 240);
    Caftertxt = label(c, QStringLiteral("Caftertxt"), QStringLiteral("weight after combustion:"), 4920, 1560, 1860, 240);
    Haftertxt->setAutoSize(true);
    Caftertxt->setAutoSize(true);
    Hafternum = label(c, QStringLiteral("Hafternum"), QString(), 1080, 1800, 1860, 240, face(), Qt::AlignCenter);
    Cafternum = label(c, QStringLiteral("Cafternum"), QString(), 4920, 1800, 1860, 240, face(), Qt::AlignCenter);
    Hcol = buildColumn(c, H, {1080, 2640, 2880, 3120, 3480, 3600, 360, 2400, 3255, 1035, 2760, 2025});
    Ccol = buildColumn(c, C, {4920, 2640, 2880, 3120, 3480, 3600, 4185, 2400, 3285, 4860, 2760, 2055});
    // Three pixels above its designed top, so that it keeps its room from the window's bottom.
    Label1 = label(c, QStringLiteral("Label1"),
                   QStringLiteral("atomic weights:      H: 1.008 ;      C: 12.011 ;       O: 15.999"), 0, 4200 - 45, 7770,
                   240, face(), Qt::AlignCenter);
    for (QWidget* w : {static_cast<QWidget*>(sampleamount), static_cast<QWidget*>(Haftertxt),
                       static_cast<QWidget*>(Caftertxt), static_cast<QWidget*>(Hafternum),
                       static_cast<QWidget*>(Cafternum)})
        w->hide();
    connect(simulate, &QPushButton::clicked, this, &CandHcombustion::simulate_Click);
    wireColumn(this, Ccol, [this] { Csubmit_Click(); }, [this] { Ctryagain_Click(); }, [this] { Ccalc_Click(); });
    wireColumn(this, Hcol, [this] { Hsubmit_Click(); }, [this] { Htryagain_Click(); }, [this] { Hcalc_Click(); });
}

void CandHcombustion::Form_Load() {
    random().seedFromClock();
    AnalysisRecord& r = record();
    burnForCandH(r, [] { return double(random().uniform()); });
    Cbeforenum->setCaption(gramsText(r.co2Before));
    Hbeforenum->setCaption(gramsText(r.h2oBefore));
    Cafternum->setCaption(gramsText(r.co2After));
    Hafternum->setCaption(gramsText(r.h2oAfter));
}

void CandHcombustion::simulate_Click() {
    for (QWidget* w : {static_cast<QWidget*>(Caftertxt), static_cast<QWidget*>(Cafternum),
                       static_cast<QWidget*>(Haftertxt), static_cast<QWidget*>(Hafternum)})
        w->show();
    Hcol.open();
    Ccol.open();
    simulate->hide();
    showPortion(sampleamount, record().massCH);
}

void CandHcombustion::Ccalc_Click() { calculationBeside(this, C); }
void CandHcombustion::Hcalc_Click() { calculationBeside(this, H); }

// ---- N ----

Ncombustion::Ncombustion() {
    setWindowTitle(QStringLiteral("Combustion to determine N content"));
    setClientSizeTwips(7740, 3480);
    QWidget* c = client();
    simulate = button(c, QStringLiteral("simulate"), QStringLiteral("simulate combustion"), 4200, 120, 3015, 495);
    sampleamount = label(c, QStringLiteral("sampleamount"), QString(), 3120, 240, 1545, 240, face(), Qt::AlignCenter);
    gasvolume = label(c, QStringLiteral("gasvolume"), QString(), 2880, 840, 1860, 240, face(), Qt::AlignCenter);
    Ncol = buildColumn(c, N, {2880, 1560, 1800, 2040, 2400, 2520, 2145, 1320, 3285, 2865, 1680, 2055});
    // The two items three blanks apart, as each name stands from its value, so that the
    // line keeps clear of both sides of the window.
    Label1 = label(c, QStringLiteral("Label1"),
                   QStringLiteral("atomic weight of N:   14.007 ;   volume of 1 mol ideal gas at standard "
                                  "conditions:   22.4 L"),
                   0, 3120, 7740, 240, face(), Qt::AlignCenter);
    sampleamount->hide();
    gasvolume->hide();
    connect(simulate, &QPushButton::clicked, this, &Ncombustion::simulate_Click);
    wireColumn(this, Ncol, [this] { Nsubmit_Click(); }, [this] { Ntryagain_Click(); }, [this] { Ncalc_Click(); });
}

void Ncombustion::Form_Load() {
    AnalysisRecord& r = record();
    r.n2Volume = nitrogenVolume(r.sampleIndex, r.massN, currentSample(r).massPercents[N]);
    setCentredCaption(gasvolume, gasVolumeText(r.n2Volume));
}

void Ncombustion::simulate_Click() {
    gasvolume->show();
    Ncol.open();
    simulate->hide();
    showPortion(sampleamount, record().massN);
}

void Ncombustion::Ncalc_Click() { calculationBeside(this, N); }

// ---- S ----

Scombustion::Scombustion() {
    setWindowTitle(QStringLiteral("Combustion to determine S content"));
    setClientSizeTwips(7785, 2925);
    QWidget* c = client();
    simulate = button(c, QStringLiteral("simulate"), QStringLiteral("simulate combustion"), 4200, 120, 3015, 495);
    sampleamount = label(c, QStringLiteral("sampleamount"), QString(), 3120, 240, 1545, 240, face(), Qt::AlignCenter);
    titration = button(c, QStringLiteral("titration"), QStringLiteral("do titration"), 1080, 1560, 1935, 375);
    Scol = buildColumn(c, S, {4200, 1080, 1320, 1560, 1920, 2040, 3465, 840, 3315, 4185, 1200, 2085});
    Label1 = label(c, QStringLiteral("Label1"),
                   QStringLiteral("atomic weights:    H:  %1 ;    S:  %2 ;    O:  %3")
                       .arg(plainText(kWeightH), plainText(kWeightS), plainText(kWeightO)),
                   0, 2640 - 60, 7785, 240, face(), Qt::AlignCenter);  // four pixels up: its room from the bottom
    sampleamount->hide();
    titration->hide();
    connect(simulate, &QPushButton::clicked, this, &Scombustion::simulate_Click);
    connect(titration, &QPushButton::clicked, this, &Scombustion::titration_Click);
    wireColumn(this, Scol, [this] { Ssubmit_Click(); }, [this] { Stryagain_Click(); }, [this] { Scalc_Click(); });
}

void Scombustion::Form_Load() { titrationDone = false; }

void Scombustion::simulate_Click() {
    Scol.open();
    titration->show();
    simulate->hide();
    AnalysisRecord& r = record();
    showPortion(sampleamount, r.massS);
    r.molesAcid = acidMoles(r.massS, currentSample(r).molarMass, r.molesAcid);
}

void Scombustion::titration_Click() {
    if (shell::openBeside(this, [] { return Stitration::show(); })) titrationDone = true;
}

void Scombustion::Scalc_Click() { calculationBeside(this, S); }

// ---- Cl and I ----

ClandIcombustion::ClandIcombustion() {
    setWindowTitle(QStringLiteral("Combustion to determine Cl and I content"));
    setClientSizeTwips(7725, 3195);
    QWidget* c = client();
    simulate = button(c, QStringLiteral("simulate"), QStringLiteral("simulate combustion"), 4200, 120, 3015, 495);
    sampleamount = label(c, QStringLiteral("sampleamount"), QString(), 3120, 240, 1545, 240, face(), Qt::AlignCenter);
    Clcol = buildColumn(c, Cl, {960, 960, 1200, 1440, 1800, 1920, 210, 720, 3315, 930, 1080, 2085});
    Icol = buildColumn(c, I, {4800, 960, 1200, 1440, 1800, 1920, 4065, 720, 3315, 4785, 1080, 2085});
    titration = button(c, QStringLiteral("titration"), QStringLiteral("do titration"), 960, 2520, 1935, 375);
    // Clear of the window's right edge, which its last figures would otherwise touch.
    Label1 = label(c, QStringLiteral("Label1"),
                   QStringLiteral("atomic weights:      Cl: %1  ;       I: %2").arg(plainText(kWeightCl), plainText(kWeightI)),
                   3540, 2640, 3945, 240, face(), Qt::AlignCenter);
    sampleamount->hide();
    titration->hide();
    connect(simulate, &QPushButton::clicked, this, &ClandIcombustion::simulate_Click);
    connect(titration, &QPushButton::clicked, this, &ClandIcombustion::titration_Click);
    wireColumn(this, Clcol, [this] { Clsubmit_Click(); }, [this] { Cltryagain_Click(); }, [this] { Clcalc_Click(); });
    wireColumn(this, Icol, [this] { Isubmit_Click(); }, [this] { Itryagain_Click(); }, [this] { Icalc_Click(); });
}

void ClandIcombustion::Form_Load() { titrationDone = false; }

void ClandIcombustion::simulate_Click() {
    Clcol.open();
    Icol.open();
    titration->show();
    simulate->hide();
    showPortion(sampleamount, record().massClI);
    titration->setFocus();
}

void ClandIcombustion::titration_Click() {
    if (shell::openBeside(this, [] { return ClandItitration::show(); })) titrationDone = true;
}

void ClandIcombustion::Clcalc_Click() { calculationBeside(this, Cl); }
void ClandIcombustion::Icalc_Click() { calculationBeside(this, I); }

} // namespace zv::analysis

#include "moc_combustion.cpp"
