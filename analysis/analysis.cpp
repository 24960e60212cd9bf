#include "analysis/analysis.h"
#include "core/clock.h"
#include "analysis/calculation.h"
#include "analysis/combustion.h"
#include "core/elements.h"
#include "analysis/model/formulacheck.h"
#include "platform/messages.h"
#include "shell/shared.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zv::analysis {

using namespace kit;

void growToText(Label* l) {
    l->setWordWrap(true);
    l->resize(l->width(), std::max(l->heightForWidth(l->width()), 1));
}

namespace {
const QString kPrompt = QStringLiteral("Choose one of the sample categories to receive an unknown sample");
}

Analysis::Analysis() {
    setWindowTitle(QStringLiteral("Elemental Analysis"));
    setClientSizeTwips(7590, 5085);
    QWidget* c = client();
    Label1 = label(c, QStringLiteral("Label1"), kPrompt, 120, 480, 7335, 255);
    CandHcommand = button(c, QStringLiteral("CandHcommand"), QStringLiteral("determine C and H content"), 240, 1320, 3375, 495);
    Ncommand = button(c, QStringLiteral("Ncommand"), QStringLiteral("determine N content"), 240, 2040, 3375, 495);
    Scommand = button(c, QStringLiteral("Scommand"), QStringLiteral("determine S content"), 240, 2760, 3375, 495);
    ClandIcommand = button(c, QStringLiteral("ClandIcommand"), QStringLiteral("determine Cl and I content"), 240, 3480, 3375, 495);
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("label4"), 4320, 1080, 3135, 255);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("Enter formula:"), 4680, 1680, 1440, 240);
    Text1 = textBox(c, QStringLiteral("Text1"), QString(), 4320, 2040, 2775, 495);
    calculation = button(c, QStringLiteral("calculation"), QStringLiteral("show calculation"), 4680, 2760, 2055, 495);
    submit = button(c, QStringLiteral("submit"), QStringLiteral("check answer"), 4920, 2880, 1935, 495);
    newSample = button(c, QStringLiteral("newSample"), QStringLiteral("new sample"), 4680, 3480, 2055, 495);
    Label3 = label(c, QStringLiteral("Label3"),
                   QStringLiteral("The samples can contain the following elements: C, H, N, S, O, Cl, I"), 120, 4440, 7335, 255);
    setTextColor(Label4, QColor(0, 0, 255));
    growToText(Label4);
    Label4->hide();
    calculation->hide();
    newSample->hide();
    for (QWidget* w : {static_cast<QWidget*>(CandHcommand), static_cast<QWidget*>(Ncommand),
                       static_cast<QWidget*>(Scommand), static_cast<QWidget*>(ClandIcommand),
                       static_cast<QWidget*>(Text1), static_cast<QWidget*>(submit)})
        w->setEnabled(false);

    tools = addTools(QStringLiteral("ZVinst\\analysis.txt"), QStringLiteral("Elemental Analysis"));
    tools.instruct->setObjectName(QStringLiteral("instr"));
    tools.periodictable->setObjectName(QStringLiteral("pertab"));
    tools.molecularweight->setObjectName(QStringLiteral("molwght"));
    tools.molecularweight->setText(QStringLiteral("Molecular &Weight"));
    QMenu* sampleMenu = menuBar()->addMenu(QStringLiteral("Samples"));
    sampleMenu->setObjectName(QStringLiteral("samples"));
    for (int k = 0; k < kCategories; ++k) {
        const CategoryInfo& info = categoryInfo(static_cast<Category>(k));
        samples[k] = sampleMenu->addAction(QString::fromLatin1(info.caption));
        samples[k]->setObjectName(QString::fromLatin1(info.item));
        connect(samples[k], &QAction::triggered, this, [this, k] { sampleCategory(static_cast<Category>(k)); });
    }

    connect(CandHcommand, &QPushButton::clicked, this, &Analysis::CandHcommand_Click);
    connect(Ncommand, &QPushButton::clicked, this, &Analysis::Ncommand_Click);
    connect(Scommand, &QPushButton::clicked, this, &Analysis::Scommand_Click);
    connect(ClandIcommand, &QPushButton::clicked, this, &Analysis::ClandIcommand_Click);
    connect(submit, &QPushButton::clicked, this, &Analysis::submit_Click);
    connect(newSample, &QPushButton::clicked, this, &Analysis::newSample_Click);
    connect(calculation, &QPushButton::clicked, this, &Analysis::calculation_Click);
}

void Analysis::Form_Load() {
    // The element symbols come from the data folder itself, whatever folder prefix a
    // window left in dataFolder.
    elementSymbols = shell::readTextTable(QStringLiteral("atsym.dt"), 106, 106);
    record().sampleTable = fillSampleTable();
}

// The hub waits, disabled, for the step it opened: usable again when that window leaves,
// unless it still waits for another.
void Analysis::CandHcommand_Click() { shell::openAndWait(this, [] { return CandHcombustion::show(); }); }
void Analysis::Ncommand_Click() { shell::openAndWait(this, [] { return Ncombustion::show(); }); }
void Analysis::Scommand_Click() { shell::openAndWait(this, [] { return Scombustion::show(); }); }
void Analysis::ClandIcommand_Click() { shell::openAndWait(this, [] { return ClandIcombustion::show(); }); }

void Analysis::sampleCategory(Category c) {
    random().seedFromClock();
    record().sampleIndex = drawSampleIndex(c, random().uniform());
    drawSample();
    Label1->setCaption(receivedText(record().sampleMass, c));
}

void Analysis::drawSample() {
    if (newSample->isVisible() && newSample->text() == QLatin1String("new sample")) newSample_Click();
    drawPortions(record(), [] { return double(random().uniform()); });
    for (QWidget* w : {static_cast<QWidget*>(CandHcommand), static_cast<QWidget*>(Ncommand),
                       static_cast<QWidget*>(Scommand), static_cast<QWidget*>(ClandIcommand),
                       static_cast<QWidget*>(Text1), static_cast<QWidget*>(submit)})
        w->setEnabled(true);
}

void Analysis::newSample_Click() {
    Text1->clear();
    Label4->hide();
    newSample->hide();
    calculation->hide();
    submit->show();
    Label2->show();
    Label2->setCaption(QStringLiteral("Enter formula:"));
    if (newSample->text() == QLatin1String("new sample")) Label1->setCaption(kPrompt);
}

void Analysis::submit_Click() {
    Label4->hide();
    Label2->show();
    Label2->setCaption(QStringLiteral("Enter formula:"));
    calculation->hide();
    newSample->hide();
    moveToTwips(calculation, 4680, 2760);
    moveToTwips(newSample, 4680, 3480);
    newSample->setText(QStringLiteral("new sample"));

    const FormulaCheck check = checkFormula(Text1->text(), elementSymbols, currentSample(record()));
    if (check.outcome == FormulaOutcome::InputError) {
        showMessage(check.message, MessageButtons::Ok, MessageIcon::None);
        return;
    }
    if (!check.rewritten.isEmpty()) Text1->setText(check.rewritten);
    Label4->setCaption(check.verdict);
    growToText(Label4);
    Label4->show();
    switch (check.outcome) {
    case FormulaOutcome::Foreign:
        Label2->setCaption(QStringLiteral("Try again !"));
        return;
    case FormulaOutcome::Incorrect:
        moveToTwips(calculation, 4680, 3480);
        moveToTwips(newSample, 4680, 2760);
        newSample->setText(QStringLiteral("try again"));
        break;
    case FormulaOutcome::Ratio: Label2->hide(); break;
    default: break;
    }
    calculation->show();
    newSample->show();
    submit->hide();
}

void Analysis::calculation_Click() {
    const int e = record().lastCalculation;
    if (e < 0) {
        showMessage(QStringLiteral("No determination of this sample has been judged yet: determine an element first."),
               MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    shell::openAndWait(this, [e] { return showCalculation(static_cast<Element>(e)); });
}

} // namespace zv::analysis

#include "moc_analysis.cpp"
