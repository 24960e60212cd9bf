#include "atomic/orbitals/qnumbers.h"
#include "atomic/orbitals/energyaxis.h"
#include "core/canvas.h"
#include "platform/kit.h"
#include <QAction>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace zv::atomic {

namespace {
// The letter m with a script l as its subscript, 14 by 16 pixels.
QImage mSubL() {
    Canvas canvas(QSize(14, 16), QPainter::TextAntialiasing);
    QPainter& p = canvas.painter();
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
    return canvas.take();
}

constexpr NameLabel kQnumberNames[] = {
    {"Label2", "1s", 1560, 3750}, {"Label3", "2s", 1560, 2685}, {"Label4", "2p", 2400, 2685},
    {"Label5", "3s", 1575, 1605}, {"Label6", "3p", 2430, 1605}, {"Label8", "3d", 4125, 1605},
    {"Label7", "4s", 1545, 525},  {"Label9", "4p", 2415, 525},  {"Label10", "4d", 4110, 510},
    {"Label11", "4f", 6645, 540},
};
} // namespace

qnumbers::qnumbers() {
    setWindowTitle(QStringLiteral("Quantum Numbers"));
    setClientSizeTwips(8385, 4725);
    setFont(kit::face(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Only the window's own background: its controls keep their standard colours.
    kit::setWindowBackground(client(), QColor(192, 192, 192));

    for (int k = 1; k <= qnum::kBoxes; ++k)
        orbit[k] = kit::pictureBox(client(), QStringLiteral("orbit%1").arg(k), qnum::boxLeft(k), qnum::boxTop(k), 255, 255);
    std::vector<zv::Label*> names;
    for (const NameLabel& n : kQnumberNames)
        names.push_back(kit::label(client(), QString::fromLatin1(n.name), QString::fromLatin1(n.text), n.left, n.top,
                                   255, 255, font()));
    makeEnergyAxis(client(), 3600);
    nlabel = kit::box(client(), QStringLiteral("nlabel"), 0, 0, 735, 855);
    const QFont plain = kit::face(QStringLiteral("MS Sans Serif"), 8.25);
    nlabel2 = kit::label(nlabel, QStringLiteral("nlabel2"), QString(), 15, 45, 600, 255, plain);
    nlabel3 = kit::label(nlabel, QStringLiteral("nlabel3"), QString(), 15, 315, 600, 255, plain);
    Image1 = kit::image(nlabel, QStringLiteral("Image1"), 30, 585);
    nlabel4 = kit::label(nlabel, QStringLiteral("nlabel4"), QString(), 270, 540, 450, 255, plain);

    for (int k = 1; k <= qnum::kBoxes; ++k) {
        orbit[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        orbit[k]->setCursor(Qt::PointingHandCursor);
        connect(orbit[k], &zv::PictureBox::clicked, this, [this, k] { orbit_Click(int16_t(k)); });
    }
    for (zv::Label* l : names) l->setAutoSize(true);
    nlabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    kit::setBackground(nlabel, Qt::white);
    for (zv::Label* l : {nlabel2, nlabel3, nlabel4}) l->setAutoSize(true);
    kit::showImage(Image1, mSubL());
    nlabel->hide();

    tools = addTools(QStringLiteral("ZVinst\\quantum.txt"), QStringLiteral("Quantum Numbers"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
}

void qnumbers::Form_Load() { table = qnum::Table::load(); }

void qnumbers::orbit_Click(int16_t Index) {
    if (Index < 1 || Index > qnum::kBoxes) return;
    nlabel->hide();
    nlabel2->setCaption(qnum::nText(table.n[Index]));
    nlabel3->setCaption(qnum::lText(table.l[Index]));
    nlabel4->setCaption(qnum::mText(table.m[Index]));
    placePanel(Index);
    nlabel->raise();
    nlabel->show();
}

// The panel opens just below and right of the box unless it would hide a subshell's name
// there (the names sit right under the boxes, so it mostly would); then it goes under the
// name of the clicked box's row, else right of the box, else left of it: the first place
// inside the window that leaves every name readable.
void qnumbers::placePanel(int Index) {
    moveToTwips(nlabel, qnum::boxLeft(Index) + 45, qnum::boxTop(Index) + 320);
    const QPoint spec = nlabel->pos();
    const QRect g = orbit[static_cast<size_t>(Index)]->geometry();
    const QList<zv::Label*> names = client()->findChildren<zv::Label*>(Qt::FindDirectChildrenOnly);
    int underNames = g.bottom() + 1;
    for (const zv::Label* l : names) {
        const QRect r = l->geometry();
        if (r.top() > g.bottom() && r.top() <= g.bottom() + g.height()) underNames = std::max(underNames, r.bottom() + 1);
    }
    const QSize size = nlabel->size();
    const QPoint places[] = {spec, {spec.x(), underNames}, {g.right() + 4, g.top()},
                             {g.left() - 4 - size.width(), g.top()}};
    for (const QPoint& at : places) {
        const QRect r(at, size);
        if (!client()->rect().contains(r)) continue;
        bool hides = false;
        for (const zv::Label* l : names) hides |= l->isVisible() && l->geometry().intersects(r);
        if (!hides) {
            nlabel->move(at);
            return;
        }
    }
    nlabel->move(spec);
}

void qnumbers::cmdExit_Click() { unload(); }

} // namespace zv::atomic

#include "moc_qnumbers.cpp"
