#include "atomic/orbitals/orbview.h"
#include "core/fieldfile.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "atomic/orbitals/energyaxis.h"
#include "platform/kit.h"
#include <QAction>
#include <QPainter>
#include <vector>

namespace zv::atomic {

namespace {
constexpr NameLabel kShapeNames[] = {
    {"Label2", "1s", 1560, 3270}, {"Label3", "2s", 1560, 2445}, {"Label4", "2p", 2400, 2445},
    {"Label5", "3s", 1575, 1725}, {"Label6", "3p", 2400, 1725}, {"Label8", "3d", 4080, 1725},
    {"Label7", "4s", 1545, 1005}, {"Label9", "4p", 2400, 1005}, {"Label10", "4d", 4110, 990},
};
} // namespace

orbview::orbview() {
    setWindowTitle(QStringLiteral("Orbital Shapes"));
    setClientSizeTwips(7920, 3825);
    setFont(kit::face(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Only the window's own background: its controls keep their standard colours.
    kit::setWindowBackground(client(), QColor(192, 192, 192));

    for (int k = 0; k <= orbshape::kBoxes; ++k)
        orbit[k] = kit::pictureBox(client(), QStringLiteral("orbit%1").arg(k), orbshape::boxLeft(k),
                                   orbshape::boxTop(k), 255, 255);
    std::vector<zv::Label*> names;
    for (const NameLabel& n : kShapeNames)
        names.push_back(kit::label(client(), QString::fromLatin1(n.name), QString::fromLatin1(n.text), n.left, n.top,
                                   255, 255, font()));
    makeEnergyAxis(client(), 3600);
    orbital = kit::pictureBox(client(), QStringLiteral("orbital"), 5745, 135, 1935, 1695);
    kit::frameWholeOnWhite(orbital);  // a white panel: its frame shows on all four sides
    hlab = kit::label(client(), QStringLiteral("hlab"), QStringLiteral("x"), 5610, 720, 135, 255, font());
    vlab = kit::label(client(), QStringLiteral("vlab"), QStringLiteral("y"), 6600, 1920, 135, 255, font());
    noticelab = kit::label(client(), QStringLiteral("noticelab"), QStringLiteral("Notice change in axis labels"), 5880,
                           2400, 1935, 735, font(), Qt::AlignHCenter | Qt::AlignTop);
    orbname = kit::label(client(), QStringLiteral("orbname"), QString(), 6420, 2145, 255, 255, font());

    for (int k = 0; k <= orbshape::kBoxes; ++k) {
        orbit[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        orbit[k]->setCursor(Qt::PointingHandCursor);
        connect(orbit[k], &zv::PictureBox::clicked, this, [this, k] { orbit_Click(int16_t(k)); });
    }
    orbit[0]->hide();
    for (zv::Label* l : names) l->setAutoSize(true);
    for (zv::Label* l : {hlab, vlab, orbname}) l->setAutoSize(true);
    connect(hlab, &zv::Label::changed, this, &orbview::hlab_Change);
    connect(vlab, &zv::Label::changed, this, &orbview::vlab_Change);
    noticelab->setWordWrap(true);
    // Red darkened until it reads at 5:1 on the window's grey.
    kit::setTextColor(noticelab, QColor(150, 0, 0));
    noticelab->hide();

    tools = addTools(QStringLiteral("ZVinst\\orbitals.txt"), QStringLiteral("Orbital Shapes"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
}

void orbview::Form_Load() {
    // Keep the display's size in pixels on any screen.
    kit::place(orbital, client(), 5745, 135, 1935 * screenFactorX(), 1695 * screenFactorY());
    orbital->setScale(0, 0, orbshape::kDisplayWidth, orbshape::kDisplayHeight);
    zv::shell::dataFolder = QStringLiteral("orb\\");
    for (int k = 1; k <= orbshape::kBoxes; ++k) boxFile[k] = zv::shell::dataFolder + orbshape::pictureName(k);
    for (int k = 1; k <= orbshape::kBoxes; ++k) {
        horizontalAxis[k] = orbshape::horizontalAxis(k);
        verticalAxis[k] = orbshape::verticalAxis(k);
    }
}

void orbview::orbit_Click(int16_t Index) {
    if (Index < 1 || Index > orbshape::kBoxes) return;
    noticelab->hide();
    QImage pic;
    try {
        pic = zv::readPicture(boxFile[Index]);
    } catch (const zv::DataError& e) {
        zv::showMessage(e.text, zv::MessageButtons::Ok, zv::MessageIcon::Warning);
        return;
    }
    // The nucleus, at the centre of the picture, goes where the axes cross.
    const int w = std::max(1, orbital->contentsRect().width()), h = std::max(1, orbital->contentsRect().height());
    QImage shown(w, h, QImage::Format_RGB32);
    shown.fill(Qt::white);
    {
        const QPointF cross = orbital->toPixel(orbshape::kAxisX, orbshape::kAxisY);
        QPainter p(&shown);
        p.drawImage(QPointF(std::floor(cross.x()) - pic.width() / 2, std::floor(cross.y()) - pic.height() / 2), pic);
    }
    orbital->setPicture(shown);
    const QColor axis = palette().color(QPalette::WindowText);
    orbital->line(orbshape::kAxisX, 0, orbshape::kAxisX, orbshape::kDisplayHeight, axis);
    orbital->line(0, orbshape::kAxisY, orbshape::kDisplayWidth, orbshape::kAxisY, axis);
    orbname->setCaption(orbshape::orbitalName(Index));
    hlab->setCaption(horizontalAxis[Index]);
    vlab->setCaption(verticalAxis[Index]);
}

void orbview::hlab_Change() { noticelab->show(); }
void orbview::vlab_Change() { noticelab->show(); }

void orbview::cmdExit_Click() { unload(); }

} // namespace zv::atomic

#include "moc_orbview.cpp"
