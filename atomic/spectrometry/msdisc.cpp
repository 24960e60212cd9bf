#include "msdisc.h"

namespace zv::atomic {

namespace {
const QColor kGrey(192, 192, 192);
}

msdisc::msdisc() : FormT(QStringLiteral("msdisc")) {
    setWindowTitle(QStringLiteral("Mass Spectrometry"));
    setClientSizeTwips(6825, 6240);
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, kGrey);
    client()->setPalette(pal);
    client()->setAutoFillBackground(true);
    client()->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    Picture1 = new PictureBox(client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(kGrey);
    placeTwips(Picture1, 120, 120, 4815, 6000);

    Frame1 = new QGroupBox(QStringLiteral("Relative Mass"), client());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 5160, 2880, 1365, 1950);
    auto option = [this](const char* name, double top) {
        auto* o = new OptionButton(QString::fromLatin1(name), Frame1);
        o->setObjectName(QString::fromLatin1(name));
        o->setGeometry(twipsToPx(240), twipsToPx(top), twipsToPx(1050), twipsToPx(300));
        return o;
    };
    light = option("light", 330);
    medium = option("medium", 720);
    heavy = option("heavy", 1080);
    mixture = option("mixture", 1440);

    QFont bold(QStringLiteral("MS Sans Serif"), 8);
    bold.setBold(true);
    Command1 = new QPushButton(QStringLiteral("Play"), client());
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(bold);
    placeTwips(Command1, 5280, 1080, 1155, 360);
    Command2 = new QPushButton(QStringLiteral("Stop"), client());
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(bold);
    placeTwips(Command2, 5280, 1560, 1155, 360);

    MMControl1 = new MovieControl(this);
    MMControl1->setObjectName(QStringLiteral("MMControl1"));

    connect(light, &OptionButton::click, this, [this] { light_Click(); });
    connect(medium, &OptionButton::click, this, [this] { medium_Click(); });
    connect(heavy, &OptionButton::click, this, [this] { heavy_Click(); });
    connect(mixture, &OptionButton::click, this, [this] { mixture_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void msdisc::Form_Load() {
    show();
    light->setValue(true);  // opens the light clip
    repaint();
}

void msdisc::Form_Unload(bool&) {
    MMControl1->command(QStringLiteral("Close"));
    Forms::enable(QStringLiteral("msform"), true);
}

void msdisc::openClip(const QString& name) {
    {
        BusyCursor busy;
        MMControl1->command(QStringLiteral("Close"));
        MMControl1->setDisplay(Picture1);
        MMControl1->setFileName(name);
        m_clip = name;
        MMControl1->setTimeFormat(3);  // frames
        MMControl1->command(QStringLiteral("Open"));
        // Playing frame 0 to 1 shows the first frame.
        MMControl1->setFrom(0);
        MMControl1->setTo(1);
        MMControl1->command(QStringLiteral("Play"));
        show();
    }
    Command1->setEnabled(true);
    Command2->setEnabled(false);
}

void msdisc::Command1_Click() {
    MMControl1->setFrom(0);
    MMControl1->setTo(MMControl1->length());
    MMControl1->command(QStringLiteral("Play"));
    Command1->setEnabled(false);
    Command2->setEnabled(true);
}

void msdisc::Command2_Click() {
    MMControl1->command(QStringLiteral("Stop"));
    Command1->setEnabled(true);
    Command2->setEnabled(false);
}

} // namespace zv::atomic
