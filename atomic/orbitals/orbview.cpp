#include "orbview.h"
#include "fieldfile.h"
#include "images.h"
#include "instructions.h"
#include "msgbox.h"
#include "orbitalwidgets.h"
#include <QAction>
#include <QPainter>

namespace zv::atomic {

namespace {
struct NameLabel { const char* name; const char* text; int left, top; };
constexpr NameLabel kNames[] = {
    {"Label2", "1s", 1560, 3270}, {"Label3", "2s", 1560, 2445}, {"Label4", "2p", 2400, 2445},
    {"Label5", "3s", 1575, 1725}, {"Label6", "3p", 2400, 1725}, {"Label8", "3d", 4080, 1725},
    {"Label7", "4s", 1545, 1005}, {"Label9", "4p", 2400, 1005}, {"Label10", "4d", 4110, 990},
};
} // namespace

orbview::orbview() : FormT(QStringLiteral("orbview")) {
    setWindowTitle(QStringLiteral("Orbital Shapes"));
    setClientSizeTwips(7920, 3825);
    setFont(sansFont(8.25, true));
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    client()->setPalette(pal);
    client()->setAutoFillBackground(true);

    for (int k = 0; k <= orbshape::kBoxes; ++k) {
        auto* b = new zv::PictureBox(client(), true);
        b->setObjectName(QStringLiteral("orbit%1").arg(k));
        b->setFrameStyle(QFrame::Box | QFrame::Plain);
        b->setLineWidth(1);
        b->setCursor(Qt::PointingHandCursor);
        placeTwips(b, orbshape::boxLeft(k), orbshape::boxTop(k), 255, 255);
        connect(b, &zv::PictureBox::clicked, this, [this, k] { orbit_Click(int16_t(k)); });
        orbit[k] = b;
    }
    orbit[0]->hide();
    for (const NameLabel& n : kNames) {
        auto* l = new zv::Label(QString::fromLatin1(n.text), client());
        l->setObjectName(QString::fromLatin1(n.name));
        moveToTwips(l, n.left, n.top);
        l->setAutoSize(true);
    }
    makeEnergyAxis(client(), 3600);

    orbital = new zv::PictureBox(client(), true);
    orbital->setObjectName(QStringLiteral("orbital"));
    placeTwips(orbital, 5745, 135, 1935, 1695);

    hlab = new zv::Label(QStringLiteral("x"), client());
    hlab->setObjectName(QStringLiteral("hlab"));
    moveToTwips(hlab, 5610, 720);
    hlab->setAutoSize(true);
    vlab = new zv::Label(QStringLiteral("y"), client());
    vlab->setObjectName(QStringLiteral("vlab"));
    moveToTwips(vlab, 6600, 1920);
    vlab->setAutoSize(true);
    connect(hlab, &zv::Label::changed, this, &orbview::hlab_Change);
    connect(vlab, &zv::Label::changed, this, &orbview::vlab_Change);

    noticelab = new zv::Label(QStringLiteral("Notice change in axis labels"), client());
    noticelab->setObjectName(QStringLiteral("noticelab"));
    noticelab->setWordWrap(true);
    noticelab->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette red = noticelab->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    noticelab->setPalette(red);
    placeTwips(noticelab, 5880, 2400, 1935, 735);
    noticelab->hide();

    orbname = new zv::Label(QString(), client());
    orbname->setObjectName(QStringLiteral("orbname"));
    moveToTwips(orbname, 6420, 2145);
    orbname->setAutoSize(true);

    tools = zv::shell::addToolsMenu(this, QStringLiteral("ZVinst\\orbitals.txt"), QStringLiteral("Orbital Shapes"),
                                    [this] { cmdExit_Click(); });
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
}

void orbview::Form_Load() {
    // Keep the display's size in pixels on any screen.
    placeTwips(orbital, 5745, 135, 1935 * twipsPerPixelX() / 15.0, 1695 * twipsPerPixelY() / 15.0);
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
        pic = zv::loadPicture(boxFile[Index]);
    } catch (const zv::DataError& e) {
        zv::msgBox(e.text, zv::MsgButtons::Ok, zv::MsgIcon::Exclamation);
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

void orbview::Form_Unload(bool&) {
    // This window, then the periodic table and the instructions; the menu is usable again.
    Forms::unload(QStringLiteral("periodic"));
    zv::shell::Instructions::unloadIfLoaded();
    Forms::enable(QStringLiteral("atomic"), true);
}

} // namespace zv::atomic
