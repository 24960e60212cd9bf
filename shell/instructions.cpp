#include "instructions.h"
#include "datapaths.h"
#include "fieldfile.h"
#include "shared.h"
#include <QFile>

namespace zv::shell {

Instructions::Instructions() : FormT(QStringLiteral("Instructions")) {
    setWindowTitle(QStringLiteral("Instructions"));
    setClientSizeTwips(6915, 7440);
    Label1 = new Label(QStringLiteral("Label1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(13.5);
    Label1->setFont(f);
    placeTwips(Label1, 480, 75, 5655, 375);
    Line1 = new QFrame;
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    placeTwips(Line1, 480, 472, 5760, 15);
    text1 = new QPlainTextEdit;
    text1->setObjectName(QStringLiteral("text1"));
    // The student may scroll, select and copy, but never change the text.
    text1->setReadOnly(true);
    text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(192,192,192); color: black; }"));
    placeTwips(text1, 480, 600, 6135, 6375);
}

void Instructions::Form_Load() {
    centerOnScreen();
    shownText.clear();
    QString path = dataPath(instructionFile);
    if (path.isEmpty())
        throw DataError(QStringLiteral("The instruction text \"%1\" is missing (looked for %2).")
                            .arg(instructionFile, dataPathForMessage(instructionFile)));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("The instruction text \"%1\" cannot be read: %2.").arg(instructionFile, f.errorString()));
    shownText = QString::fromLatin1(f.readAll());  // plain 8-bit text, shown as the file holds it
    QString shown = shownText;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text1->setPlainText(shown);
}

} // namespace zv::shell
