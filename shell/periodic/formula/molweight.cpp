#include "molweight.h"
#include "elements.h"
#include "instructions.h"
#include "msgbox.h"
#include "numtext.h"
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <cmath>

namespace zv::periodic {

namespace {
// Each entry of a result column ends with a line feed and a carriage return.
const QString kLineEnd = QStringLiteral("\n\r");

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
        const double pitch = 200.0 / twipsPerPixelY();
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
    f->placeTwips(lab, l, t, w, h);
    return lab;
}

QString withoutBlank(QString s) {
    if (s.startsWith(QLatin1Char(' '))) s.remove(0, 1);
    return s;
}
} // namespace

molweight::molweight() : FormT(QStringLiteral("molweight")) {
    setWindowTitle(QStringLiteral("Molecular Weight and Weight Percent"));
    setClientSizeTwips(7200, kDesignedHeight);
    QFont small(QStringLiteral("MS Sans Serif"));
    small.setPointSizeF(8);
    client()->setFont(small);

    QFont big(QStringLiteral("MS Sans Serif"));
    big.setPointSizeF(12);
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Enter Formula"), 360, 120, 2535, 350);
    Label2->setFont(big);
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(big);
    placeTwips(Text1, 600, 600, 3000, 425);
    calculator = new QPushButton(QStringLiteral("calculate"));
    calculator->setObjectName(QStringLiteral("calculator"));
    placeTwips(calculator, 1920, 1320, 1995, 615);

    Label12 = makeLabel(this, QStringLiteral("Label12"), QStringLiteral("Formula Weight:"), 4560, 1320, 1680, 285);
    Label13 = makeLabel(this, QStringLiteral("Label13"), QString(), 5175, 1620, 1800, 300);
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Element "), 360, 2280, 750, 195);
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Atomic Weight"), 1320, 2280, 1380, 195);
    Label4 = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("# in Formula"), 2760, 2280, 1260, 195);
    Label5 = makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Weight in Formula"), 4080, 2280, 1620, 195);
    Label6 = makeLabel(this, QStringLiteral("Label6"), QStringLiteral("% Composition"), 5760, 2280, 1380, 195);
    Label7 = makeLabel(this, QStringLiteral("Label7"), QString(), 360, 2520, 735, 0, true);
    Label8 = makeLabel(this, QStringLiteral("Label8"), QString(), 1320, 2520, 1215, 0, true);
    Label9 = makeLabel(this, QStringLiteral("Label9"), QString(), 2760, 2520, 1095, 0, true);
    Label10 = makeLabel(this, QStringLiteral("Label10"), QString(), 4080, 2520, 1455, 0, true);
    Label11 = makeLabel(this, QStringLiteral("Label11"), QString(), 5760, 2520, 1215, 0, true);

    toolsMenu = shell::addToolsMenu(this, QStringLiteral("ZVinst\\mwt.txt"),
                                    QStringLiteral("Molecular Weight and Weight Percent"), [this] { mnuExit_Click(); });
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
    placeTwips(Label7, 360, 2520, 735, h);
    placeTwips(Label8, 1320, 2520, 1215, h);
    placeTwips(Label9, 2760, 2520, 1095, h);
    placeTwips(Label10, 4080, 2520, 1455, h);
    placeTwips(Label11, 5760, 2520, 1215, h);
}

void molweight::calculator_Click() {
    for (Label* l : {Label7, Label8, Label9, Label10, Label11, Label13}) l->setCaption(QString());

    const FormulaResult r = parseFormula(Text1->text(), elementSymbol, atomicWeight);
    if (r.rewritten) Text1->setText(r.formula);
    if (!r.ok()) {
        msgBox(r.message(), MsgButtons::Ok);
        return;
    }

    const int count = static_cast<int>(r.entries.size());
    placeColumns(count);
    if (count > 8 && heightTwips() < kGrownHeight) setHeightTwips(kGrownHeight);

    QString symbols, weights, atoms, inFormula, percents;
    std::vector<double> w(r.entries.size());
    double total = 0;
    for (size_t i = 0; i < r.entries.size(); ++i) {
        const FormulaEntry& e = r.entries[i];
        symbols += e.symbol + kLineEnd;
        atoms += withoutBlank(numText(e.atoms)) + kLineEnd;
        weights += withoutBlank(numText(e.weight)) + kLineEnd;
        w[i] = e.atoms * static_cast<double>(e.weight);
        inFormula += withoutBlank(cut(numText(w[i]), 6)) + kLineEnd;
        total += w[i];
    }
    for (size_t i = 0; i < r.entries.size(); ++i) {
        // Only a damaged weight table could give a zero total; never divide by it.
        const double pct = total != 0 ? 100 * w[i] / total : 0.0;
        percents += withoutBlank(cut(numText(pct), 6)) + QStringLiteral("%") + kLineEnd;
    }
    Label7->setCaption(symbols);
    Label8->setCaption(weights);
    Label9->setCaption(atoms);
    Label10->setCaption(inFormula);
    Label11->setCaption(percents);
    if (count > 0) Label13->setCaption(cut(numText(total), 7) + QStringLiteral(" g/mol"));
}

void molweight::instruct_Click() {
    shell::showInstructions(QStringLiteral("ZVinst\\mwt.txt"), QStringLiteral("Molecular Weight and Weight Percent"));
}

void molweight::periodictable_Click() { shell::lendTool(this, QStringLiteral("periodic")); }

void molweight::Form_Unload(bool&) { shell::closeToReturnForm(this); }

void molweight::mnuExit_Click() {
    unload();
    shell::Instructions::unloadIfLoaded();
    // Lent by the tools menu, which waits disabled for this window to close.
    Forms::enable(QStringLiteral("tools"), true);
}

} // namespace zv::periodic
