#include "drills/sigfigs.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include "core/singleprecision.h"
#include "drills/model/sigfigsmodel.h"

namespace zv::drills {

using namespace kit;

sigfigs::sigfigs() {
    setWindowTitle(QStringLiteral("Significant Figures"));
    setClientSizeTwips(6585, 3045);
    QWidget* c = client();
    const QFont big = face(QStringLiteral("MS Sans Serif"), 12, true);
    auto* f = frame(c, QStringLiteral("Frame3"), QStringLiteral("Functions"), 240, 120, 2295, 1935);
    Addition = option(f, QStringLiteral("Addition"), QStringLiteral("Addition"), 360, 360, 1695, 285);
    Subtraction = option(f, QStringLiteral("Subtraction"), QStringLiteral("Subtraction"), 360, 720, 1695, 285);
    Multiplication = option(f, QStringLiteral("Multiplication"), QStringLiteral("Multiplication"), 360, 1080, 1695, 285);
    Division = option(f, QStringLiteral("Division"), QStringLiteral("Division"), 360, 1490, 1695, 285);
    entry1 = textBox(c, QStringLiteral("entry1"), QString(), 4080, 120, 2175, 495, big);
    signlabel = label(c, QStringLiteral("signlabel"), QString(), 3480, 840, 495, 495, face(QStringLiteral("MS Sans Serif"), 24),
                      Qt::AlignCenter);
    entry2 = textBox(c, QStringLiteral("entry2"), QString(), 4080, 840, 2175, 495, big);
    label(c, QStringLiteral("Label3"), QString(43, '_'), 3510, 1440, 2895, 240);
    answerbox = label(c, QStringLiteral("answerbox"), QString(), 4080, 1680, 2175, 435, big);
    Command1 = button(c, QStringLiteral("Command1"), QStringLiteral("Clear Math"), 720, 2280, 1455, 495);
    Calculate = button(c, QStringLiteral("Calculate"), QStringLiteral("CALCULATE"), 4440, 2280, 1455, 495);

    Addition->setChecked(true);
    connect(Addition, &OptionButton::click, this, &sigfigs::Addition_Click);
    connect(Subtraction, &OptionButton::click, this, &sigfigs::Subtraction_Click);
    connect(Multiplication, &OptionButton::click, this, &sigfigs::Multiplication_Click);
    connect(Division, &OptionButton::click, this, &sigfigs::Division_Click);
    connect(Calculate, &QPushButton::clicked, this, &sigfigs::Calculate_Click);
    connect(Command1, &QPushButton::clicked, this, &sigfigs::Command1_Click);
    tools = addTools(QStringLiteral("ZVinst\\sigfigs.txt"), QStringLiteral("Significant Figures"));
    tools.mnuExit->setObjectName(QStringLiteral("exit"));
}

void sigfigs::Form_Load() { Addition_Click(); }

void sigfigs::Calculate_Click() {
    // Held in single precision: a number too large for it ("1e39") is kept as 0 here; the
    // checks below refuse every such entry (ten characters of digits stay far inside).
    const double first = leadingNumber(entry1->text().trimmed()), second = leadingNumber(entry2->text().trimmed());
    firstValue = finiteAsSingle(first) ? float(first) : 0.0f;
    secondValue = finiteAsSingle(second) ? float(second) : 0.0f;
    const SigFigAnswer a = sigFigCalculate(entry1->text(), entry2->text(), signlabel->caption());
    if (!a.ok) {
        showMessage(a.message, MessageButtons::Ok, MessageIcon::None, a.title);
        return;
    }
    answerbox->setCaption(a.answer);
}

void sigfigs::Command1_Click() {
    answerbox->setCaption(QString());
    entry1->setText(QString());
    entry2->setText(QString());
}

void sigfigs::exit_Click() { exitToMenu(); }

} // namespace zv::drills

#include "moc_sigfigs.cpp"
