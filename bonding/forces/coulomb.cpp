#include "bonding/forces/coulomb.h"
#include "platform/images.h"
#include "core/numtext.h"
#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace zv::bonding {

using namespace kit;
namespace cm = coulombmodel;

coulomb::coulomb() {
    setWindowTitle(QStringLiteral("Coulomb's Law"));
    setClientSizeTwips(7230, 4875);
    QWidget* c = client();
    const QColor grey(192, 192, 192);
    setWindowBackground(c, grey);
    const QFont f = face(QStringLiteral("MS Sans Serif"), 8.25, true);

    // The two ions' names in the face's narrower cut: the stationary one's ends 8 pixels
    // inside the window's right side, clear of the picture.
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("Mobile Ion"), 120, 600, 1320, 255, narrow(f));
    charge2 = label(c, QStringLiteral("charge2"), QString(), 120, 960, 495, 495, f);
    Image5 = image(c, QStringLiteral("Image5"), 840, 960);
    Image4 = image(c, QStringLiteral("Image4"), 840, 1560);
    Picture1 = pictureBox(c, QStringLiteral("Picture1"), 1440, 120, 4335, 3615);
    frameWholeOnWhite(Picture1);  // a white panel: its frame shows on all four sides
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Stationary Ion"), 5790, 585, 1320, 255, narrow(f),
                   Qt::AlignRight | Qt::AlignVCenter);
    Image2 = image(c, QStringLiteral("Image2"), 5880, 960);
    Image3 = image(c, QStringLiteral("Image3"), 5880, 1560);
    charge1 = label(c, QStringLiteral("charge1"), QString(), 6480, 960, 495, 615, f);
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("1"), 6300, 3240, 165, 240, f);
    Picture2 = pictureBox(c, QStringLiteral("Picture2"), 6420, 3240, 195, 240, false);
    Picture2->setBackground(grey);  // the scale's letter stands on the window, not on a box
    line(c, QStringLiteral("Line1"), 6195, 3555, 6615, 3555);
    line(c, QStringLiteral("Line2"), 6195, 3495, 6195, 3615);
    line(c, QStringLiteral("Line3"), 6615, 3495, 6615, 3615);
    // Its number ends a blank's width before the power of ten pictured after it.
    xlab = label(c, QStringLiteral("xlab"), QString(), 2160, 4020, 2100, 300, f, Qt::AlignRight | Qt::AlignVCenter);
    powerImages[-9] = image(c, QStringLiteral("Image10"), 4335, 3915);
    powerImages[-8] = image(c, QStringLiteral("Image11"), 4320, 3915);
    powerImages[-10] = image(c, QStringLiteral("Image12"), 4335, 3960);
    powerImages[-7] = image(c, QStringLiteral("Image13"), 4335, 3915);
    powerImages[-6] = image(c, QStringLiteral("Image14"), 4335, 3915);
    powerImages[-11] = image(c, QStringLiteral("Image15"), 4335, 3960);
    Label5 = label(c, QStringLiteral("Label5"), QStringLiteral("N"), 5160, 4005, 165, 300, f);
    Label7 = label(c, QStringLiteral("Label7"), QString(), 3165 - 900, 4425, 720 + 1800, 300, f, Qt::AlignCenter);

    // Inside the picture, at picture units.
    const auto tw = [](double x, double y) { return QPointF(x * cm::twipsPerUnitX, y * cm::twipsPerUnitY); };
    center = image(Picture1, QStringLiteral("center"), tw(125.44, 0).x(), tw(0, 130.54).y());
    lblCenter = label(Picture1, QStringLiteral("lblCenter"), QStringLiteral("+1"), tw(119.2, 0).x(), tw(0, 130.5).y(),
                      300, 240, f);
    mobile = image(Picture1, QStringLiteral("mobile"), tw(158.9, 0).x(), tw(0, 80.3).y());
    lblmobile = label(Picture1, QStringLiteral("lblmobile"), QStringLiteral(" -1"), tw(150.5, 0).x(), tw(0, 80.3).y(),
                      300, 240, f);
    for (Label* l : {lblCenter, lblmobile}) {
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAutoSize(true);
    }

    tools = addTools(QStringLiteral("ZVinst\\coulomb.txt"), QStringLiteral("Coulomb's Law"));
    tools.molecularweight->setText(QStringLiteral("&Molecular weight"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    // A longer or shorter charge text stays beside its ion.
    connect(lblCenter, &Label::changed, this, [this] { placeChargeLabel(lblCenter); });
    connect(lblmobile, &Label::changed, this, [this] { placeChargeLabel(lblmobile); });
    connect(charge1, &Label::changed, this, &coulomb::charge1_Change);
    connect(charge2, &Label::changed, this, &coulomb::charge2_Change);
    for (QLabel* b : {Image2, Image3, Image4, Image5}) b->installEventFilter(this);
    mobile->installEventFilter(this);
    client()->installEventFilter(this);
}

void coulomb::Form_Load() {
    // Where the window was designed to stand, as far as the screen lets it.
    setLeftTwips(std::max(0.0, std::min(3615.0, screenWidthTwips() - widthTwips())));
    setTopTwips(std::max(0.0, std::min(3570.0, screenHeightTwips() - heightTwips())));
    // Every picture first, so that a missing one leaves no window.
    const auto pic = [](const char* n) { return readPicture(QStringLiteral("ZVpicts\\coulomb\\") + n); };
    m_red = pic("redatom.bmp");
    m_blue = pic("blueatom.bmp");
    m_raisePressed = pic("Image6.bmp");
    m_lowerPressed = pic("Image7.bmp");
    m_raiseReleased = pic("Image8.bmp");
    m_lowerReleased = pic("Image9.bmp");
    const QImage angstrom = pic("angstrom.bmp");
    std::map<int, QImage> powers;
    for (int e = -11; e <= -6; ++e) powers[e] = readPicture(QStringLiteral("ZVpicts\\coulomb\\x10m%1.bmp").arg(-e));

    showImage(Image5, m_raiseReleased);
    showImage(Image2, m_raiseReleased);
    showImage(Image4, m_lowerReleased);
    showImage(Image3, m_lowerReleased);
    showImage(center, m_red);
    showImage(mobile, m_blue);
    Picture2->setPicture(angstrom);
    for (auto& [e, img] : powers) {
        showImage(powerImages[e], img);
        powerImages[e]->hide();
    }
    powerImages[-9]->show();
    Picture1->setScale(0, 0, 4335 / cm::twipsPerUnitX, 3615 / cm::twipsPerUnitY);
    lblCenter->raise();
    lblmobile->raise();
    xlab->setAutoSize(false);

    charge1->setCaption(QStringLiteral("+1"));
    charge2->setCaption(QStringLiteral("-1"));
    centreCharge = 1;
    mobileCharge = -1;
    lblmobile->setCaption(QStringLiteral(" -1"));
    lblCenter->setCaption(QStringLiteral("+1"));
    placeChargeLabel(lblCenter);
    placeChargeLabel(lblmobile);
    drawForces(174.885f, 96.335f);
}

void coulomb::Form_Unload(bool& cancel) {
    if (m_dragging) endDrag();
    TopicWindow::Form_Unload(cancel);
}

void coulomb::charge1_Change() { chargeProduct = cm::chargeProduct(charge1->caption(), charge2->caption()); }
void coulomb::charge2_Change() { chargeProduct = cm::chargeProduct(charge1->caption(), charge2->caption()); }

void coulomb::drawForces(float x, float y) {
    arrowsShown = 1;
    Picture1->clear();
    const double d = cm::ionDistance(x, y);
    Label7->setCaption(cm::distanceText(d));
    // The point is kept even without forces, so that a later charge change draws its
    // arrows where the ion stands.
    mobileX = x;
    mobileY = y;
    pictureDistance = float(d * cm::unitsPerAngstrom);
    if (leadingNumber(charge1->caption()) == 0 || leadingNumber(charge2->caption()) == 0) {
        xlab->setCaption(QStringLiteral("No electrostatic forces"));
        return;
    }
    const cm::Forces f = cm::forces(x, y, centreCharge, mobileCharge, chargeProduct);
    forceText = f.forceText;
    for (const cm::Segment& s : f.lines) Picture1->line(s.x1, s.y1, s.x2, s.y2, palette().color(QPalette::WindowText));
    xlab->setCaption(f.label);
    for (auto& [e, img] : powerImages) img->setVisible(e == f.pictureExponent);
}

// --- Charge buttons ---------------------------------------------------------------

void coulomb::chargeButton(QLabel*, bool raise, bool stationary) {
    int& q = stationary ? centreCharge : mobileCharge;
    if (raise ? q >= cm::maxCharge : q <= -cm::maxCharge) return;
    q += raise ? 1 : -1;
    const cm::ChargeTexts t = raise ? cm::raisedCharge(q) : cm::loweredCharge(q);
    QLabel* ion = stationary ? center : mobile;
    (stationary ? lblCenter : lblmobile)->setCaption(t.ionLabel);
    if (t.makeRed) showImage(ion, m_red);
    if (t.makeBlue) showImage(ion, m_blue);
    (stationary ? charge1 : charge2)->setCaption(t.caption);
    drawForces(mobileX, mobileY);
}

void coulomb::Image2_Click() { chargeButton(Image2, true, true); }
void coulomb::Image3_Click() { chargeButton(Image3, false, true); }
void coulomb::Image4_Click() { chargeButton(Image4, false, false); }
void coulomb::Image5_Click() { chargeButton(Image5, true, false); }

void coulomb::pressLook(QLabel* b, bool pressed) {
    const bool raise = b == Image2 || b == Image5;
    showImage(b, pressed ? (raise ? m_raisePressed : m_lowerPressed) : (raise ? m_raiseReleased : m_lowerReleased));
}

// --- The drag ---------------------------------------------------------------------

QPointF coulomb::clientPixelOf(double x, double y) const {
    return {cm::windowX(x) / horizontalTwipsPerPixel(), cm::windowY(y) / verticalTwipsPerPixel()};
}

QPointF coulomb::pictureUnitsOf(QPointF px) const {
    return {(px.x() * horizontalTwipsPerPixel() - cm::pictureLeft) / cm::twipsPerUnitX,
            (px.y() * verticalTwipsPerPixel() - cm::pictureTop) / cm::twipsPerUnitY};
}

coulomb::Over coulomb::whatIsAt(QPointF px) const {
    if (!client()->rect().contains(px.toPoint())) return Over::Window;
    QWidget* w = client()->childAt(px.toPoint());
    if (w == center || w == lblCenter) return Over::StationaryIon;
    if (w == Picture1) return Over::Background;
    return Over::Window;
}

void coulomb::setLabelPlace(Label* l, double left, double top) {
    (l == lblCenter ? m_centreLabel : m_mobileLabel) = {left, top};
    placeChargeLabel(l);
}

// A charge label stands on the side of its ion that its place chooses (the side away
// from the ion's arrow), its text just clear of the sphere: on the other side when the
// picture's edge leaves no room.
void coulomb::placeChargeLabel(Label* l) {
    const cm::Place ion = l == lblCenter ? cm::Place{125.44, 130.54} : m_mobile;
    const cm::Place place = l == lblCenter ? m_centreLabel : m_mobileLabel;
    const double toPxX = cm::twipsPerUnitX / horizontalTwipsPerPixel();
    const int ionLeft = int(std::floor(ion.left * toPxX));
    const int ionRight = int(std::ceil((ion.left + 2 * cm::ionRadiusX) * toPxX));
    const int w = l->width();
    const int onLeft = ionLeft - 1 - w, onRight = ionRight + 1;
    bool right = place.left >= ion.left + cm::ionRadiusX;
    if (right && onRight + w > Picture1->width()) right = false;
    else if (!right && onLeft < 0) right = true;
    l->move(right ? onRight : onLeft, int(std::lround(place.top * cm::twipsPerUnitY / verticalTwipsPerPixel())));
}

void coulomb::placeMobile(cm::Place p) {
    m_mobile = p;
    moveToTwips(mobile, p.left * cm::twipsPerUnitX, p.top * cm::twipsPerUnitY);
    placeChargeLabel(lblmobile);
}

void coulomb::mobile_MouseDown() {
    if (m_dragging) return;
    lblmobile->hide();
    mobile->hide();
    m_dragging = true;
    m_onBackground = false;
    QGuiApplication::setOverrideCursor(QCursor(QPixmap::fromImage(m_red)));
    client()->grabMouse();
    client()->grabKeyboard();
}

void coulomb::endDrag() {
    m_dragging = false;
    m_onBackground = false;
    client()->releaseMouse();
    client()->releaseKeyboard();
    QGuiApplication::restoreOverrideCursor();
}

void coulomb::dragMoveTo(QPointF px) {
    if (!m_dragging) return;
    const Over o = whatIsAt(px);
    if (o == Over::Background) {
        QGuiApplication::changeOverrideCursor(QCursor(QPixmap::fromImage(m_blue)));
        if (arrowsShown == 1) {
            Picture1->clear();
            arrowsShown = 0;
        }
        m_onBackground = true;
        m_lastOnBackground = pictureUnitsOf(px);
        return;
    }
    if (m_onBackground) leaveBackground(px);
    if (o == Over::StationaryIon) {
        // Onto the stationary ion: beside it, on the side the drag came from.
        if (m_dragging) endDrag();
        mobile->show();
        placeMobile(cm::overStationaryIon(leaveX, leaveY, m_mobile));
        setLabelPlace(lblmobile, m_mobile.left, m_mobile.top);
        drawForces(float(cm::centreOfX(m_mobile)), float(cm::centreOfY(m_mobile)));
        lblmobile->show();
        return;
    }
    if (m_dragging) QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);  // the plain outline off the picture
}

// The pointer left the background, off the picture or onto the stationary ion: the
// last point over the background is where it left, and the pointer now parks the ion.
void coulomb::leaveBackground(QPointF px) {
    leaveX = int(roundHalfEvenInt(m_lastOnBackground.x()));
    leaveY = int(roundHalfEvenInt(m_lastOnBackground.y()));
    placeMobile(cm::park(px.x() * horizontalTwipsPerPixel(), px.y() * verticalTwipsPerPixel(), m_mobile));
    mobile->show();
    endDrag();
    setLabelPlace(lblmobile, m_mobile.left, m_mobile.top);
    lblmobile->show();
    drawForces(float(cm::centreOfX(m_mobile)), float(cm::centreOfY(m_mobile)));
}

void coulomb::dragReleaseAt(QPointF px) {
    if (!m_dragging) return;
    const Over o = whatIsAt(px);
    if (o == Over::StationaryIon) {
        dragMoveTo(px);
        return;
    }
    endDrag();
    if (o == Over::Background) {
        const QPointF u = pictureUnitsOf(px);
        const cm::Drop d = cm::drop(u.x(), u.y(), centreCharge, mobileCharge);
        placeMobile(d.ion);
        setLabelPlace(lblmobile, d.mobileLabelLeft, d.mobileLabelTop);
        lblmobile->show();
        mobile->show();
        setLabelPlace(lblCenter, d.centreLabelLeft, m_centreLabel.top);
        drawForces(float(u.x()), float(u.y()));
        return;
    }
    // Dropped off the picture: parked inside it again.
    placeMobile(cm::park(px.x() * horizontalTwipsPerPixel(), px.y() * verticalTwipsPerPixel(), m_mobile));
    mobile->show();
    if (!lblmobile->isVisible()) {
        setLabelPlace(lblmobile, m_mobile.left, m_mobile.top);
        lblmobile->show();
        drawForces(float(cm::centreOfX(m_mobile)), float(cm::centreOfY(m_mobile)));
    }
}

void coulomb::dragCancel() {
    if (!m_dragging) return;
    endDrag();
    mobile->show();
    setLabelPlace(lblmobile, m_mobile.left, m_mobile.top);
    lblmobile->show();
    drawForces(mobileX, mobileY);  // the ion never moved: its forces as they were
}

bool coulomb::eventFilter(QObject* o, QEvent* e) {
    if (o == mobile && e->type() == QEvent::MouseButtonPress) {
        mobile_MouseDown();
        return true;
    }
    if (o == client() && m_dragging) {
        switch (e->type()) {
        case QEvent::MouseMove: dragMoveTo(static_cast<QMouseEvent*>(e)->position()); return true;
        case QEvent::MouseButtonRelease: dragReleaseAt(static_cast<QMouseEvent*>(e)->position()); return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) dragCancel();
            return true;
        case QEvent::UngrabMouse: dragCancel(); return false;
        default: break;
        }
    }
    auto* b = qobject_cast<QLabel*>(o);
    if (b && (b == Image2 || b == Image3 || b == Image4 || b == Image5)) {
        if (e->type() == QEvent::MouseButtonPress) {
            m_pressed = b;
            pressLook(b, true);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            pressLook(b, false);
            const bool inside = b->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint());
            const bool click = m_pressed == b && inside;
            m_pressed = nullptr;
            if (click) {
                if (b == Image2) Image2_Click();
                else if (b == Image3) Image3_Click();
                else if (b == Image4) Image4_Click();
                else Image5_Click();
            }
            return true;
        }
    }
    return FormT::eventFilter(o, e);
}

void coulomb::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && m_dragging) dragCancel();
    FormT::changeEvent(e);
}

} // namespace zv::bonding

#include "moc_coulomb.cpp"
