#include "plotter/plotinstructions.h"
#include "core/datatext.h"
#include "platform/kit.h"
#include <QLabel>
#include <QScopedValueRollback>

namespace quindo {

Instructions::Instructions() {
    setWindowTitle(QStringLiteral("Instructions"));
    setFont(zv::kit::face());
    setClientSizeTwips(7215, 8040);
    QWidget* c = client();
    Label1 = zv::kit::label(c, QStringLiteral("Label1"), QString(), 600, 120, 6015, 480,
                            zv::kit::face(QStringLiteral("MS Sans Serif"), 18, true));
    Line1 = zv::kit::line(c, QStringLiteral("Line1"), 600, 675, 6615, 675);
    // Styled before it joins the window, so that the text keeps the program's standard
    // font rather than the window's small one.
    Text1 = new QPlainTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(224,224,224); color: black; }"));
    zv::kit::place(Text1, c, 600, 840, 6015, 6135);
    Command1 = zv::kit::button(c, QStringLiteral("Command1"), QStringLiteral("CLOSE"), 5400, 7200, 1215, 615);

    // Paragraphs of the text (one a line) wrap to the box; the box scrolls down only.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Instructions::Form_Load() {
    storedText.clear();
    // A text that is missing, cannot be read whole, is empty or is no text at all is
    // reported, naming the file and the reason; no empty or garbled window opens.
    storedText = zv::readDataText(QStringLiteral("plotter.txt"), QStringLiteral("instruction text"));
    showStoredText();
}

void Instructions::showStoredText() {
    const QScopedValueRollback<bool> restoring(m_restoring, true);
    QString shown = storedText;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Wrapping at blanks costs the square of the longest run without one: a text with a run
    // longer than any word is wrapped anywhere, and the text is laid out once, so that even
    // such a text opens at once.
    zv::kit::showWholeText(Text1, shown);
    // The box keeps its own line ends (a lone carriage return and the Unicode line and
    // paragraph separators become paragraph breaks): what it holds now is what it shows.
    m_boxText = Text1->toPlainText();
}

void Instructions::Text1_Change() {
    // The box shows the stored text and nothing else: any change is undone at once. The box
    // is compared with its own form of that text, whatever line ends the file has, and the
    // change that putting the text back makes is not undone again: this never runs inside itself.
    if (m_restoring || Text1->toPlainText() == m_boxText) return;
    showStoredText();
}

void Instructions::Command1_Click() { unload(); }

aboutplot::aboutplot() {
    setWindowTitle(QStringLiteral("About Quindo"));
    setFont(zv::kit::face());
    setClientSizeTwips(5220, 2700);
    QWidget* c = client();
    // In the program's face, as every window of both programs.
    auto sans = [](double points, bool bold) { return zv::kit::face(QStringLiteral("MS Sans Serif"), points, bold); };
    const Qt::Alignment centre = Qt::AlignCenter;
    zv::Label* lines[] = {
        zv::kit::label(c, QStringLiteral("lblName"), QStringLiteral("Quindo"), 240, 180, 4740, 600, sans(24, true), centre),
        zv::kit::label(c, QString(), QStringLiteral("the x-y data plotter"), 240, 780, 4740, 360, sans(11, false), centre),
        zv::kit::label(c, QStringLiteral("lblVersion"), QStringLiteral("Version 6.0"), 240, 1170, 4740, 330,
                       sans(10, false), centre),
        zv::kit::label(c, QStringLiteral("lblCredits"), QStringLiteral("written by the Zelvarin team"), 240, 1560, 4740,
                       360, sans(11, true), centre),
        zv::kit::label(c, QString(), QStringLiteral("Enter your data, plot them, fit a line and transform the columns."),
                       240, 2010, 4740, 540, sans(9, false), centre),
    };
    for (zv::Label* l : lines) l->setWordWrap(true);
}

} // namespace quindo

#include "moc_plotinstructions.cpp"
