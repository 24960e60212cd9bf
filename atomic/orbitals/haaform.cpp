#include "atomic/orbitals/haaform.h"
#include "core/canvas.h"
#include "core/clock.h"
#include "core/fieldfile.h"
#include "atomic/orbitals/model/hydrogenorbital.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "platform/kit.h"
#include "core/palette.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zv::atomic {

namespace {
// The 1s orbital the window shows before any run, drawn once per program run.
const QImage& groundStatePicture() {
    static const QImage img = [] {
        OrbitalSpec s;
        orbitalFromName(QStringLiteral("1s"), s);
        return renderOrbital(s, kOrbitalPictureWidth, kOrbitalPictureHeight);
    }();
    return img;
}

// One phase of the photon: a few waves of light under a faint glow.
QImage photonPicture(int widthPx, int heightPx, int phase) {
    Canvas canvas(QSize(widthPx, heightPx), QPainter::Antialiasing);
    QPainter& p = canvas.painter();
    QPainterPath path;
    const double mid = heightPx / 2.0, amp = heightPx / 2.0 - 2.5, waveLength = 18.0;
    const double shift = phase * M_PI / 2;
    for (int x = 0; x <= widthPx - 6; ++x) {
        const double y = mid - amp * std::sin(2 * M_PI * x / waveLength + shift);
        if (x == 0) path.moveTo(x, y);
        else path.lineTo(x, y);
    }
    p.setPen(QPen(QColor(255, 210, 60, 120), 4));
    p.drawPath(path);
    p.setPen(QPen(QColor(200, 40, 0), 1.6));
    p.drawPath(path);
    // The head of the photon, pointing the way it flies.
    p.setBrush(QColor(200, 40, 0));
    p.setPen(Qt::NoPen);
    const double tip = widthPx - 1;
    p.drawPolygon(QPolygonF{QPointF(tip, mid), QPointF(tip - 6, mid - 4), QPointF(tip - 6, mid + 4)});
    return canvas.take();
}

QImage lampPicture() {
    Canvas canvas(QSize(40, 48), QPainter::Antialiasing);
    QPainter& p = canvas.painter();
    QRadialGradient glow(20, 18, 19);
    glow.setColorAt(0, QColor(255, 255, 200));
    glow.setColorAt(0.6, QColor(255, 230, 90));
    glow.setColorAt(1, QColor(255, 200, 40, 0));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(20, 18), 19, 18);
    p.setBrush(QColor(255, 240, 140));
    p.setPen(QPen(QColor(120, 100, 40), 1));
    p.drawEllipse(QPointF(20, 18), 11, 12);
    p.setPen(QPen(QColor(150, 60, 0), 1));
    p.drawPolyline(QPolygonF{QPointF(16, 26), QPointF(17, 15), QPointF(20, 19), QPointF(23, 15), QPointF(24, 26)});
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(14, 30, 12, 10));
    p.drawLine(QPointF(14, 33), QPointF(26, 33));
    p.drawLine(QPointF(14, 36), QPointF(26, 36));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(17, 40, 6, 4));
    return canvas.take();
}

QImage detectorPicture() {
    Canvas canvas(QSize(40, 40), QPainter::Antialiasing);
    QPainter& p = canvas.painter();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(90, 90, 110));
    p.drawRoundedRect(QRectF(6, 2, 32, 34), 3, 3);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(1, 10, 6, 14));  // the window that takes in the light
    p.setBrush(QColor(0, 200, 0));
    p.drawEllipse(QPointF(30, 9), 3, 3);
    p.setPen(QPen(QColor(230, 230, 230), 1));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(12, 16 + 4 * i), QPointF(32, 16 + 4 * i));
    return canvas.take();
}

QImage electronPicture() {
    Canvas canvas(QSize(14, 17), QPainter::Antialiasing);
    QPainter& p = canvas.painter();
    QRadialGradient g(5.5, 8.5, 7);
    g.setColorAt(0, QColor(140, 180, 255));
    g.setColorAt(1, QColor(0, 0, 170));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(7, 10), 6, 6);
    return canvas.take();
}

// A picture kept in the window, which clicks pass through.
QLabel* picture(QWidget* parent, const QString& name, double left, double top, const QImage& img) {
    QLabel* l = kit::image(parent, name, left, top);
    kit::showImage(l, img);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

void colourLabel(QLabel* l, const QColor& text, const QColor& back) {
    kit::setTextColor(l, text);
    kit::setBackground(l, back);
}
// The ground state's label as wide as its words and their margins need, centred under
// the box of the levels (Shape1: 6840 twips, 1335 wide), so that it stays inside the window.
void placeGroundLabel(QLabel* l, QWidget* client) {
    kit::place(l, client, 6960, 3180, 1140, 195);
    l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    moveToTwips(l, 6840 + (1335 - l->width() * horizontalTwipsPerPixel()) / 2, 3180);
}
} // namespace

haaform::haaform() {
    setWindowTitle(QStringLiteral("Atomic Absorption and Emission"));
    setClientSizeTwips(8340, 3630);
    setFont(kit::face(QStringLiteral("MS Sans Serif"), 8.25, true));

    Picture1 = kit::pictureBox(client(), QStringLiteral("Picture1"), 2400, 480, 2295, 2175);
    kit::frameWholeOnWhite(Picture1);  // a white panel: its frame shows on all four sides
    Label6 = kit::label(client(), QStringLiteral("Label6"), QStringLiteral("Hydrogen atom: 1s"), 2760, 2760, 1500, 255,
                        font());
    Shape1 = kit::box(client(), QStringLiteral("Shape1"), 6840, 600, 1335, 2535);
    std::array<zv::Label*, 5> levelNames{};
    for (int n = 1; n <= 4; ++n) {
        kit::line(client(), QStringLiteral("Line%1").arg(n), 7080, haa::levelHeight(n), 7560, haa::levelHeight(n), 1);
        // Levels 3 and 4 lie close together: their names go above and below the pair.
        const double top = n == 4 ? haa::levelHeight(n) - 210 : haa::levelHeight(n) - 90 + (n == 3 ? 45 : 0);
        levelNames[n] = kit::label(client(), QStringLiteral("Label%1").arg(n), QStringLiteral("n=%1").arg(n), 7620,
                                   top, 450, 255, font());
    }
    electron = picture(client(), QStringLiteral("electron"), 7095, 2745, electronPicture());
    exlabel = kit::label(client(), QStringLiteral("exlabel"), QStringLiteral("Ground State"), 6960, 3180, 1140, 195,
                         font(), Qt::AlignCenter);
    lightlab = kit::label(client(), QStringLiteral("lightlab"), QStringLiteral("Light Source"), 240, 1440, 1200, 255,
                          font());
    bulb = picture(client(), QStringLiteral("bulb"), 495, 945 - 120, lampPicture());
    detector = picture(client(), QStringLiteral("detector"), 5640, 1020 - 60, detectorPicture());
    Label7 = kit::label(client(), QStringLiteral("Label7"), QStringLiteral("Incident Wavelength"), 240, 1920, 1500, 255,
                        font());
    Label8 = kit::label(client(), QStringLiteral("Label8"), QString(), 600, 2265, 1200, 240, font());
    Label9 = kit::label(client(), QStringLiteral("Label9"), QStringLiteral("Emitted Wavelength"), 4890, 1965, 1500, 255,
                        font());
    Label10 = kit::label(client(), QStringLiteral("Label10"), QString(), 5385, 2235, 1200, 240, font());
    const int widths[5] = {0, 1215, 1215, 1095, 1095};
    for (int i = 1; i <= 4; ++i)
        hv[i] = picture(client(), QStringLiteral("hv%1").arg(i), 1000, 1080,
                        photonPicture(twipsToPx(widths[i]), twipsToPx(255), i - 1));
    Command1 = kit::button(client(), QStringLiteral("Command1"), QStringLiteral("Send Photon"), 2760, 3000, 1575, 495,
                           font());

    for (int n = 1; n <= 4; ++n) levelNames[n]->setAutoSize(true);
    for (zv::Label* l : {Label6, lightlab, Label7, Label9}) l->setAutoSize(true);
    colourLabel(exlabel, paletteColor(0), QColor(0, 192, 0));
    // Room on its coloured patch at both ends of the words, in either state.
    exlabel->setContentsMargins(4, 0, 4, 0);
    placeGroundLabel(exlabel, client());
    for (int i = 1; i <= 4; ++i) hv[i]->hide();
    connect(Command1, &QPushButton::clicked, this, &haaform::Command1_Click);

    tools = addTools(QStringLiteral("ZVinst\\absemiss.txt"), QStringLiteral("Atomic Absorption and Emission"));
    tools.menu->setObjectName(QStringLiteral("tool"));
    tools.molecularweight->setObjectName(QStringLiteral("Molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    wavelength = menuBar()->addMenu(QStringLiteral("Wavelength"));
    wavelength->setObjectName(QStringLiteral("wavelength"));
    QAction** items[] = {&two, &three, &four, &five, &six};
    const char* names[] = {"two", "three", "four", "five", "six"};
    for (int i = 0; i < 5; ++i) {
        QAction* a = wavelength->addAction(haa::incidentText(i + 2));
        a->setObjectName(QString::fromLatin1(names[i]));
        a->setCheckable(true);
        *items[i] = a;
    }
    // Levels 5 and 6 are listed for completeness but cannot be chosen.
    five->setEnabled(false);
    six->setEnabled(false);
    connect(two, &QAction::triggered, this, &haaform::two_Click);
    connect(three, &QAction::triggered, this, &haaform::three_Click);
    connect(four, &QAction::triggered, this, &haaform::four_Click);
    connect(wavelength, &QMenu::aboutToShow, this, &haaform::WAVELENGTH_Click);

    const QImage& g = groundStatePicture();
    QImage first(Picture1->contentsRect().size(), QImage::Format_RGB32);
    first.fill(Qt::white);
    QPainter p(&first);
    p.drawImage((first.width() - g.width()) / 2, (first.height() - g.height()) / 2, g);
    p.end();
    Picture1->setPicture(first);
}

void haaform::Form_Load() {
    zv::shell::dataFolder = QStringLiteral("orb\\");
    show();
    for (int slot = 0; slot <= 50; ++slot) {
        const QString name = haa::orbitalFileName(slot);
        orbitalFile[slot] = name.isEmpty() ? QString() : zv::shell::dataFolder + name;
    }
    chosenLevel = 3;
    currentLevel = 3;
    Label8->setCaption(QStringLiteral("102.6 nm"));
}

void haaform::chooseLevel(int n) {
    chosenLevel = int16_t(n);
    currentLevel = int16_t(n);
    QAction* items[] = {two, three, four, five, six};
    for (int i = 0; i < 5; ++i) items[i]->setChecked(i + 2 == n);
    Label8->setCaption(haa::incidentText(n));
}

void haaform::two_Click() { chooseLevel(2); }
void haaform::three_Click() { chooseLevel(3); }
void haaform::four_Click() { chooseLevel(4); }

void haaform::WAVELENGTH_Click() {
    moveElectron(4540);
    Label10->setCaption(QString());
}

void haaform::moveElectron(double top) { moveToTwips(electron, 7095, top); }

void haaform::drawNow() { client()->repaint(); }

void haaform::fly(int x0, int x1, int step, int spacing) {
    for (int x = x0; x <= x1; x += step) {
        for (int i = 1; i <= 4; ++i) {
            moveToTwips(hv[i], x + (i - 1) * spacing, 1080);
            hv[i]->show();
            hv[i == 1 ? 4 : i - 1]->hide();
            drawNow();
            zv::clock().pause(kFlightFrameMs);
        }
    }
    for (int i = 1; i <= 4; ++i) hv[i]->hide();
    drawNow();
}

void haaform::pause() {
    // Until the clock's seconds show three more than at the start (modulo a minute).
    auto secondOf = [] {
        const double s = zv::clock().seconds();
        return std::isfinite(s) ? int(std::fmod(std::floor(s), 60.0)) : 0;
    };
    int target = secondOf() + 3;
    if (target > 59) target -= 60;
    while (secondOf() != target) zv::clock().pause(50);
}

bool haaform::showSlot(int slot) {
    const QString file = slot >= 0 && slot <= 50 ? orbitalFile[slot] : QString();
    QImage pic;
    try {
        pic = zv::readPicture(file.isEmpty() ? QStringLiteral("orb\\(none)") : file);
    } catch (const zv::DataError& e) {
        zv::showMessage(e.text + QStringLiteral("\n\nThe run stops and the window closes."), zv::MessageButtons::Ok,
                   zv::MessageIcon::Warning);
        return false;
    }
    QImage shown(Picture1->contentsRect().size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter p(&shown);
    p.drawImage((shown.width() - pic.width()) / 2, (shown.height() - pic.height()) / 2, pic);
    p.end();
    Picture1->setPicture(shown);
    Label6->setCaption(haa::orbitalTitle(slot));
    return true;
}

void haaform::setStateLabel(bool excited) {
    exlabel->hide();
    QFont f = font();
    if (excited) {
        exlabel->setCaption(QStringLiteral("Excited State"));
        f.setItalic(true);
        f.setPointSizeF(12);
        exlabel->setFont(f);
        colourLabel(exlabel, paletteColor(1), QColor(255, 255, 0));
        exlabel->adjustSize();
        moveToTwips(exlabel, 4700, 600);
    } else {
        exlabel->setCaption(QStringLiteral("Ground State"));
        f.setItalic(false);
        f.setPointSizeF(8.75);
        exlabel->setFont(f);
        colourLabel(exlabel, paletteColor(0), QColor(0, 192, 0));
        placeGroundLabel(exlabel, client());
    }
    exlabel->show();
}

void haaform::Command1_Click() {
    if (running) return;
    running = true;
    lastRun.clear();
    bool failed = false;
    {
        BusyCursor busy;
        tools.mnuExit->setEnabled(false);
        moveElectron(4540);
        moveToTwips(hv[1], 1000, 1080);
        hv[1]->show();
        fly(1000, 2800, 120, 30);
        moveElectron(haa::levelHeight(currentLevel) - 255);

        int slot = haa::excitedSlot(currentLevel, [] { return zv::random().uniform(); });
        lastExcitedSlot = slot;
        if (!showSlot(slot)) {
            failed = true;
        } else {
            setStateLabel(true);
            drawNow();
            while (currentLevel >= 2) {
                pause();
                const haa::Fall f = haa::fall(currentLevel, slot, [] { return zv::random().uniform(); });
                if (!showSlot(f.slot)) { failed = true; break; }
                moveElectron(haa::levelHeight(f.lower) - 255);
                if (f.lower == 1) setStateLabel(false);
                const QString wl = f.photons == 1 ? haa::emissionWavelength(currentLevel, f.lower) : QString();
                Label10->setCaption(f.photons == 1 ? wl + QStringLiteral(" nm") : QStringLiteral("2 photons"));
                lastRun.push_back({currentLevel, f.lower, f.slot, wl, f.photons});
                drawNow();
                for (int photon = 1; photon <= f.photons; ++photon) {
                    hv[1]->show();
                    fly(2890, 5640, 135, 45);
                }
                currentLevel = int16_t(f.lower);
                slot = f.slot;
            }
        }
        for (int i = 1; i <= 4; ++i) hv[i]->hide();
        tools.mnuExit->setEnabled(true);
        currentLevel = chosenLevel;
    }
    running = false;
    // A picture that cannot be shown ends the window as its exit does, after saying why.
    if (failed) unload();
}

void haaform::cmdExit_Click() { unload(); }

void haaform::Form_Unload(bool& cancel) {
    if (running) {  // a run holds the window until its last photon has flown
        cancel = true;
        return;
    }
    TopicWindow::Form_Unload(cancel);
}

} // namespace zv::atomic

#include "moc_haaform.cpp"
