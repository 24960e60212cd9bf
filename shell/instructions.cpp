#include "shell/instructions.h"
#include "core/datatext.h"
#include "shell/shared.h"

namespace zv::shell {

Instructions::Instructions() {
    setWindowTitle(QStringLiteral("Instructions"));
    setClientSizeTwips(6915, 7440);
    QWidget* c = client();
    // The title its caller gave; the window that shows the viewer sets it again as well.
    Label1 = kit::label(c, QStringLiteral("Label1"), instructionTitle, 480, 75, 5655, 375,
                        kit::face(QStringLiteral("MS Sans Serif"), 13.5));
    Line1 = kit::line(c, QStringLiteral("Line1"), 480, 480, 6240, 480);
    text1 = new QPlainTextEdit(c);
    text1->setObjectName(QStringLiteral("text1"));
    kit::place(text1, c, 480, 600, 6135, 6375);

    // The student may scroll, select and copy, but never change the text.
    text1->setReadOnly(true);
    text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(192,192,192); color: black; }"));
}

void Instructions::Form_Load() {
    centerOnScreen();
    shownText.clear();
    // A text that is missing, cannot be read whole, is empty or is no text at all is
    // reported, naming the file and the reason; no empty or garbled viewer opens.
    shownText = readDataText(instructionFile, QStringLiteral("instruction text"));
    // Each line is a paragraph, wrapped by the box; blank lines stay as they are.
    QString shown = shownText;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Wrapping at blanks costs the square of the longest run without one: a text with a run
    // longer than any word (a line of one character repeated) is wrapped anywhere, and the
    // text is laid out once, so that even such a text opens at once.
    kit::showWholeText(text1, shown);
}

} // namespace zv::shell

#include "moc_instructions.cpp"
