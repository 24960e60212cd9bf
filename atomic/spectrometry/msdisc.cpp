/*
 * Plays one of four clips in a picture box through a movie control: each option button opens its
 * clip, and Play and Stop run and halt it. Opening a clip closes the previous one, opens the new
 * one in frames and plays frame 0 to 1 so that its first frame shows. Play and Stop are always
 * left enabled opposite each other. Unloading closes the clip before the base class unloads the
 * window.
 */
#include "atomic/spectrometry/msdisc.h"
#include "platform/kit.h"
#include "core/palette.h"

namespace zv::atomic {

msdisc::msdisc() {
    setWindowTitle(QStringLiteral("Mass Spectrometry"));
    setClientSizeTwips(6825, 6240);
    // Only the window's own background: its controls keep their standard colours.
    kit::setWindowBackground(client(), kLightGrey);
    const QFont f = kit::face(QStringLiteral("MS Sans Serif"), 8);
    const QFont bold = kit::face(QStringLiteral("MS Sans Serif"), 8, true);
    client()->setFont(f);

    Picture1 = kit::pictureBox(client(), QStringLiteral("Picture1"), 120, 120, 4815, 6000);
    Frame1 = kit::frame(client(), QStringLiteral("Frame1"), QStringLiteral("Relative Mass"), 5160, 2880, 1365, 1950, f);
    light = kit::option(Frame1, QStringLiteral("light"), QStringLiteral("light"), 240, 330, 1050, 300, f);
    medium = kit::option(Frame1, QStringLiteral("medium"), QStringLiteral("medium"), 240, 720, 1050, 300, f);
    heavy = kit::option(Frame1, QStringLiteral("heavy"), QStringLiteral("heavy"), 240, 1080, 1050, 300, f);
    mixture = kit::option(Frame1, QStringLiteral("mixture"), QStringLiteral("mixture"), 240, 1440, 1050, 300, f);
    Command1 = kit::button(client(), QStringLiteral("Command1"), QStringLiteral("Play"), 5280, 1080, 1155, 360, bold);
    Command2 = kit::button(client(), QStringLiteral("Command2"), QStringLiteral("Stop"), 5280, 1560, 1155, 360, bold);

    Picture1->setBackground(kLightGrey);
    // Its display is set to Picture1 again each time a clip opens.
    MMControl1 = kit::movie(this, QStringLiteral("MMControl1"));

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

void msdisc::Form_Unload(bool& cancel) {
    // The open clip is closed before the base class's unload runs.
    MMControl1->command(QStringLiteral("Close"));
    OpenedWindow::Form_Unload(cancel);
}

void msdisc::openClip(const QString& name) {
    {
        // The busy cursor lasts only for this block, so it is gone before the buttons change.
        BusyCursor busy;
        // Closing first releases any earlier clip before the new file name is set.
        MMControl1->command(QStringLiteral("Close"));
        MMControl1->setDisplay(Picture1);
        MMControl1->setFileName(name);
        // Kept as written in the click handler, since clip() returns this name.
        m_clip = name;
        MMControl1->setTimeFormat(3);  // frames
        MMControl1->command(QStringLiteral("Open"));
        // Playing frame 0 to 1 shows the first frame.
        MMControl1->setFrom(0);
        MMControl1->setTo(1);
        MMControl1->command(QStringLiteral("Play"));
        show();
    }
    // Right after opening, only Play can be pressed.
    Command1->setEnabled(true);
    Command2->setEnabled(false);
}

void msdisc::Command1_Click() {
    MMControl1->setFrom(0);
    // Plays the whole clip from frame 0 each time, whatever frame Stop left it at.
    MMControl1->setTo(MMControl1->length());
    MMControl1->command(QStringLiteral("Play"));
    Command1->setEnabled(false);
    Command2->setEnabled(true);
}

void msdisc::Command2_Click() {
    MMControl1->command(QStringLiteral("Stop"));
    // Play always starts again at frame 0.
    Command1->setEnabled(true);
    Command2->setEnabled(false);
}

} // namespace zv::atomic

#include "moc_msdisc.cpp"
