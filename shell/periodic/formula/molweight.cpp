#include "shell/periodic/formula/molweight.h"
#include "shell/periodic/formula/model/molweightmodel.h"
#include "core/elements.h"
#include "shell/instructions.h"
#include "shell/menuareas.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <cmath>

namespace zv::periodic {

namespace {
// A result column: one entry a line, every line 200 twips below the one before. The
// caption keeps the line ends exactly as they were appended; the carriage return that
// follows each line feed is not drawn.
class ColumnLabel : public Label {
public:
    using Label::Label;
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        const double pitch = 200.0 / verticalTwipsPerPixel();
        const QStringList lines = caption().split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            line.remove(QLatin1Char('\r'));
            if (line.isEmpty()) continue;
            const int top = static_cast<int>(std::lround(i * pitch));
            p.drawText(QRect(0, top, width(), static_cast<int>(std::ceil(pitch)) + 2), Qt::AlignLeft | Qt::AlignTop, line);
        }
    }
};

Label* makeLabel(Form* f, const QString& name, const QString& caption, double l, double t, double w, double h,
                 bool column = false) {
    Label* lab = column ? new ColumnLabel(caption) : new Label(caption);
    lab->setObjectName(name);
    lab->setTextFormat(Qt::PlainText);
    lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kit::place(lab, f->client(), l, t, w, h);
    return lab;
}
} // namespace

molweight::molweight() {
    setWindowTitle(QStringLiteral("Molecular Weight and Weight Percent"));
    setClientSizeTwips(7200, kDesignedHeight);
    const QFont small = kit::face(QStringLiteral("MS Sans Serif"), 8);
    const QFont big = kit::face(QStringLiteral("MS Sans Serif"), 12);
    QWidget* c = client();
    c->setFont(small);
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;

    Label2 = kit::label(c, QStringLiteral("Label2"), QStringLiteral("Enter Formula"), 360, 120, 2535, 350, big, topLeft);
    Text1 = kit::textBox(c, QStringLiteral("Text1"), QString(), 600, 600, 3000, 425, big);
    calculator = kit::button(c, QStringLiteral("calculator"), QStringLiteral("calculate"), 1920, 1320, 1995, 615, small);

    Label12 = kit::label(c, QStringLiteral("Label12"), QStringLiteral("Formula Weight:"), 4560, 1320, 1680, 285, small, topLeft);
    Label13 = kit::label(c, QStringLiteral("Label13"), QString(), 5175, 1620, 1800, 300, small, topLeft);
    Label1 = kit::label(c, QStringLiteral("Label1"), QStringLiteral("Element "), 360, 2280, 750, 195, small, topLeft);
    Label3 = kit::label(c, QStringLiteral("Label3"), QStringLiteral("Atomic Weight"), 1320, 2280, 1380, 195, small, topLeft);
    Label4 = kit::label(c, QStringLiteral("Label4"), QStringLiteral("# in Formula"), 2760, 2280, 1260, 195, small, topLeft);
    Label5 = kit::label(c, QStringLiteral("Label5"), QStringLiteral("Weight in Formula"), 4080, 2280, 1620, 195, small, topLeft);
    Label6 = kit::label(c, QStringLiteral("Label6"), QStringLiteral("% Composition"), 5760, 2280, 1380, 195, small, topLeft);
    for (Label* l : {Label2, Label12, Label13, Label1, Label3, Label4, Label5, Label6}) l->setTextFormat(Qt::PlainText);
    // The five result columns draw one entry every 200 twips (a label of their own).
    Label7 = makeLabel(this, QStringLiteral("Label7"), QString(), 360, 2520, 735, 0, true);
    Label8 = makeLabel(this, QStringLiteral("Label8"), QString(), 1320, 2520, 1215, 0, true);
    Label9 = makeLabel(this, QStringLiteral("Label9"), QString(), 2760, 2520, 1095, 0, true);
    Label10 = makeLabel(this, QStringLiteral("Label10"), QString(), 4080, 2520, 1455, 0, true);
    Label11 = makeLabel(this, QStringLiteral("Label11"), QString(), 5760, 2520, 1215, 0, true);

    toolsMenu = addTools(QStringLiteral("ZVinst\\mwt.txt"), QStringLiteral("Molecular Weight and Weight Percent"));
    // This window is the molecular-weight tool: its menu offers no second copy of itself.
    toolsMenu.menu->removeAction(toolsMenu.molecularweight);
    QObject::disconnect(toolsMenu.instruct, &QAction::triggered, nullptr, nullptr);
    QObject::disconnect(toolsMenu.periodictable, &QAction::triggered, nullptr, nullptr);
    connect(toolsMenu.instruct, &QAction::triggered, this, [this] { instruct_Click(); });
    connect(toolsMenu.periodictable, &QAction::triggered, this, [this] { periodictable_Click(); });

    connect(calculator, &QPushButton::clicked, this, [this] { calculator_Click(); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { calculator_Click(); });
}

void molweight::Form_Load() {
    elementSymbol = shell::readTextTable(QStringLiteral("atsym.dt"), 106, 106);
    atomicWeight = shell::readSingleTable(QStringLiteral("atweight.dt"), 104, 106);
}

void molweight::placeColumns(int lines) {
    const double h = 200.0 * lines;
    kit::place(Label7, client(), 360, 2520, 735, h);
    kit::place(Label8, client(), 1320, 2520, 1215, h);
    kit::place(Label9, client(), 2760, 2520, 1095, h);
    kit::place(Label10, client(), 4080, 2520, 1455, h);
    kit::place(Label11, client(), 5760, 2520, 1215, h);
}

void molweight::calculator_Click() {
    for (Label* l : {Label7, Label8, Label9, Label10, Label11, Label13}) l->setCaption(QString());

    const FormulaResult r = parseFormula(Text1->text(), elementSymbol, atomicWeight);
    if (r.rewritten) Text1->setText(r.formula);
    // A weight too large for the columns is refused as a count too large to compute.
    const WeightColumns c = weightColumns(r);
    if (!c.ok()) {
        showMessage(formulaErrorText(c.error), MessageButtons::Ok);
        return;
    }

    const int count = static_cast<int>(r.entries.size());
    placeColumns(count);
    if (count > 8 && heightTwips() < kGrownHeight) setHeightTwips(kGrownHeight);

    Label7->setCaption(c.symbols);
    Label8->setCaption(c.weights);
    Label9->setCaption(c.atoms);
    Label10->setCaption(c.inFormula);
    Label11->setCaption(c.percents);
    Label13->setCaption(c.formulaWeight);
}

void molweight::instruct_Click() {
    shell::showInstructions(QStringLiteral("ZVinst\\mwt.txt"), QStringLiteral("Molecular Weight and Weight Percent"));
}

void molweight::periodictable_Click() { shell::lendTool(this, QStringLiteral("periodic")); }

} // namespace zv::periodic

#include "moc_molweight.cpp"
