#include "instructions.h"
#include "datapaths.h"
#include "fieldfile.h"
#include <QFile>
#include <QLabel>
#include <QStringDecoder>

namespace quindo {

QString decodeFileText(const QByteArray& bytes) {
    QStringDecoder dec(QStringDecoder::Utf8);
    QString s = dec.decode(bytes);
    return dec.hasError() ? QString::fromLatin1(bytes) : s;
}

Instructions::Instructions() : FormT(QStringLiteral("Instructions")) {
    setWindowTitle(QStringLiteral("Instructions"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    setFont(f);
    setClientSizeTwips(7215, 8040);
    Label1 = new zv::Label;
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big(QStringLiteral("Times New Roman"));
    big.setPointSizeF(18);
    big.setBold(true);
    Label1->setFont(big);
    placeTwips(Label1, 600, 120, 6015, 480);
    Line1 = new QFrame;
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    placeTwips(Line1, 600, 660, 6015, 30);
    Text1 = new QPlainTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(224,224,224); color: black; }"));
    placeTwips(Text1, 600, 840, 6015, 6135);
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { Text1_Change(); });
    Command1 = new QPushButton(QStringLiteral("CLOSE"));
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 5400, 7200, 1215, 615);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Instructions::Form_Load() {
    storedText.clear();
    const QString path = zv::dataPath(QStringLiteral("plotter.txt"));
    if (path.isEmpty())
        throw zv::DataError(QStringLiteral("The instruction text \"plotter.txt\" is missing (looked for %1).")
                                .arg(zv::dataPathForMessage(QStringLiteral("plotter.txt"))));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw zv::DataError(QStringLiteral("The instruction text \"%1\" cannot be read: %2.").arg(path, f.errorString()));
    storedText = decodeFileText(f.readAll());
    Text1_Change();
}

void Instructions::Text1_Change() {
    // The box shows the stored text and nothing else: any change is undone at once.
    QString shown = storedText;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (Text1->toPlainText() != shown) Text1->setPlainText(shown);
}

void Instructions::Command1_Click() { unload(); }

aboutplot::aboutplot() : FormT(QStringLiteral("aboutplot")) {
    setWindowTitle(QStringLiteral("About Quindo"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    setFont(f);
    setClientSizeTwips(5220, 2700);
    auto text = [this](const QString& s, double top, double height, double size, bool bold) {
        auto* l = new QLabel(s);
        QFont lf(QStringLiteral("Times New Roman"));
        lf.setPointSizeF(size);
        lf.setBold(bold);
        l->setFont(lf);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        placeTwips(l, 240, top, 4740, height);
        return l;
    };
    text(QStringLiteral("Quindo"), 180, 600, 24, true)->setObjectName(QStringLiteral("lblName"));
    text(QStringLiteral("the x-y data plotter"), 780, 360, 11, false);
    text(QStringLiteral("Version 6.0"), 1170, 330, 10, false)->setObjectName(QStringLiteral("lblVersion"));
    text(QStringLiteral("written by the Zelvarin team"), 1560, 360, 11, true)->setObjectName(QStringLiteral("lblCredits"));
    text(QStringLiteral("Enter your data, plot them, fit a line and transform the columns."), 2010, 540, 9, false);
}

} // namespace quindo
