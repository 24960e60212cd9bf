#include "qnumbers.h"
#include "orbitalwidgets.h"
#include <QAction>
#include <QPainter>

namespace zv::atomic {

using namespace qnum;

namespace {
// The letter m with a script l as its subscript, 14 by 16 pixels.
QPixmap mSubL() {
    QImage img(14, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont m(QStringLiteral("Times New Roman"));
    m.setPixelSize(13);
    m.setItalic(true);
    p.setFont(m);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, 10, 12), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("m"));
    QFont l(QStringLiteral("Times New Roman"));
    l.setPixelSize(9);
    l.setItalic(true);
    p.setFont(l);
    p.drawText(QRectF(8, 6, 6, 10), Qt::AlignLeft | Qt::AlignBottom, QString(QChar(0x2113)));
    p.end();
    return QPixmap::fromImage(img);
}

struct NameLabel { const char* text; int left, top; };
constexpr NameLabel kNames[] = {
    {"1s", 1560, 3750}, {"2s", 1560, 2685}, {"2p", 2400, 2685}, {"3s", 1575, 1605}, {"3p", 2430, 1605},
    {"3d", 4125, 1605}, {"4s", 1545, 525},  {"4p", 2415, 525},  {"4d", 4110, 510},  {"4f", 6645, 540},
};
} // namespace

qnumbers::qnumbers() : FormT(QStringLiteral("qnumbers")) {
    setWindowTitle(QStringLiteral("Quantum Numbers"));
    setClientSizeTwips(8385, 4725);
    setFont(sansFont(8.25, true));
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    client()->setPalette(pal);
    client()->setAutoFillBackground(true);

    for (int k = 1; k <= kBoxes; ++k) {
        auto* b = new zv::PictureBox(client(), true);
        b->setObjectName(QStringLiteral("orbit%1").arg(k));
        b->setFrameStyle(QFrame::Box | QFrame::Plain);
        b->setLineWidth(1);
        b->setCursor(Qt::PointingHandCursor);
        placeTwips(b, boxLeft(k), boxTop(k), 255, 255);
        connect(b, &zv::PictureBox::clicked, this, [this, k] { orbit_Click(int16_t(k)); });
        orbit[k] = b;
    }
    for (const NameLabel& n : kNames) {
        auto* l = new zv::Label(QString::fromLatin1(n.text), client());
        moveToTwips(l, n.left, n.top);
        l->setAutoSize(true);
    }
    makeEnergyAxis(client(), 3600);

    nlabel = new QFrame(client());
    nlabel->setObjectName(QStringLiteral("nlabel"));
    nlabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    nlabel->setLineWidth(1);
    nlabel->setAutoFillBackground(true);
    QPalette np = nlabel->palette();
    np.setColor(QPalette::Window, Qt::white);
    nlabel->setPalette(np);
    placeTwips(nlabel, 0, 0, 735, 855);
    auto makeValue = [this](const char* name, double left, double top) {
        auto* l = new zv::Label(QString(), nlabel);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(sansFont(8.25));
        moveToTwips(l, left, top);
        l->setAutoSize(true);
        return l;
    };
    nlabel2 = makeValue("nlabel2", 15, 45);
    nlabel3 = makeValue("nlabel3", 15, 315);
    Image1 = new QLabel(nlabel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(mSubL());
    placeInTwips(Image1, 30, 585, 210, 240);
    nlabel4 = makeValue("nlabel4", 270, 540);
    nlabel->hide();

    tools = zv::shell::addToolsMenu(this, QStringLiteral("ZVinst\\quantum.txt"), QStringLiteral("Quantum Numbers"),
                                    [this] { cmdExit_Click(); });
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
}

void qnumbers::Form_Load() { table = Table::load(); }

void qnumbers::orbit_Click(int16_t Index) {
    if (Index < 1 || Index > kBoxes) return;
    nlabel->hide();
    nlabel2->setCaption(nText(table.n[Index]));
    nlabel3->setCaption(lText(table.l[Index]));
    nlabel4->setCaption(mText(table.m[Index]));
    moveToTwips(nlabel, boxLeft(Index) + 45, boxTop(Index) + 320);
    nlabel->raise();
    nlabel->show();
}

void qnumbers::cmdExit_Click() { unload(); }

void qnumbers::Form_Unload(bool&) { zv::shell::exitToMenu(this, QStringLiteral("atomic")); }

} // namespace zv::atomic
