// The Coulomb's-law window driven headless: creation, charge buttons, the drag rules
// and the way back to the menu.
#include "bonding/forces/coulomb.h"
#include "core/datapaths.h"
#include "platform/images.h"
#include "shell/instructions.h"
#include "bonding/forces/tests/forcefixture.h"
#include "testing/plotcheck.h"
#include "testing/wordingcheck.h"
#include <QAction>
#include <QTemporaryDir>
#include <QTest>

using namespace zv;
using namespace zv::bonding;
namespace cm = zv::bonding::coulombmodel;

namespace {
QLabel* shownPower(coulomb* w) {
    QLabel* shown = nullptr;
    int count = 0;
    for (auto& [e, img] : w->powerImages)
        if (img->isVisible()) { shown = img; ++count; }
    return count == 1 ? shown : nullptr;
}
bool samePicture(const QLabel* l, const QString& name) {
    return l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
           readPicture(name).convertToFormat(QImage::Format_ARGB32);
}
void click(QLabel* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5)); }
// A charge label beside its ion: level with it, clear of the sphere, on the given side.
void expectBeside(const QWidget* label, const QWidget* ion, bool right) {
    const QRect l = label->geometry(), i = ion->geometry();
    EXPECT_FALSE(l.intersects(i)) << label->objectName().toStdString();
    EXPECT_TRUE(l.top() < i.bottom() && l.bottom() > i.top()) << label->objectName().toStdString();
    if (right) EXPECT_GE(l.left(), i.right()) << label->objectName().toStdString();
    else EXPECT_LE(l.right(), i.left()) << label->objectName().toStdString();
    EXPECT_GE(l.left(), 0);
    EXPECT_LE(l.right(), label->parentWidget()->width());
}
// Dark pixels of the drawing that no ion picture covers.
int inkBesideTheIons(coulomb* w) {
    const QImage& img = w->Picture1->image();
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128 && !w->center->geometry().contains(x, y) && !w->mobile->geometry().contains(x, y))
                ++ink;
    return ink;
}
} // namespace

TEST_F(ForceWindowTest, CoulombOpensWithTheAttractionOfPlusOneAndMinusOne) {
    menuDisabled();
    auto* w = static_cast<coulomb*>(Forms::show(QStringLiteral("coulomb")));
    ASSERT_NE(w, nullptr);
    w->repaint();
    EXPECT_EQ(w->windowTitle(), "Coulomb's Law");
    EXPECT_EQ(w->charge1->caption(), "+1");
    EXPECT_EQ(w->charge2->caption(), "-1");
    EXPECT_EQ(w->lblmobile->caption(), " -1");
    EXPECT_DOUBLE_EQ(w->chargeProduct, -(1.60218E-19 * 1.60218E-19));
    EXPECT_EQ(w->Label7->caption(), "Distance = 2.11 \u00c5");
    EXPECT_EQ(w->xlab->caption(), "Force of attraction: 5.17");
    EXPECT_EQ(shownPower(w), w->findChild<QLabel*>("Image10"));
    // "5.17 x 10": the number and the pictured power stand a blank apart.
    {
        const QImage shot = w->grab().toImage();
        const int numberEnd = painted::inkSpan(shot, w->xlab, w).second;
        const QRect power(w->powerImages[-9]->mapTo(w, QPoint(0, 0)), w->powerImages[-9]->size());
        const std::vector<int> powerInk = painted::inkedColumns(shot, power, painted::backgroundOf(shot, power));
        ASSERT_FALSE(powerInk.empty());
        EXPECT_GE(powerInk.front() - numberEnd - 1, 3);
    }
    EXPECT_EQ(w->Label5->caption(), "N");
    EXPECT_EQ(w->arrowsShown, 1);
    EXPECT_TRUE(samePicture(w->center, "ZVpicts\\coulomb\\redatom.bmp"));
    EXPECT_TRUE(samePicture(w->mobile, "ZVpicts\\coulomb\\blueatom.bmp"));
    // Arrows are drawn between the ions: the midpoint of the two centres is inked.
    int ink = 0;
    for (double f = 0.1; f < 0.9; f += 0.01) {
        const QColor c = w->Picture1->colorAt(cm::centreX + f * (174.885 - cm::centreX), cm::centreY + f * (96.335 - cm::centreY));
        ink += c.lightness() < 128;
    }
    EXPECT_GT(ink, 10);
    // Both charges read beside their spheres, on the side the design gives (left).
    expectBeside(w->lblCenter, w->center, false);
    expectBeside(w->lblmobile, w->mobile, false);
    // The window stands where it was designed to, not in the middle of the screen.
    EXPECT_DOUBLE_EQ(w->leftTwips(), 3615);
    EXPECT_DOUBLE_EQ(w->topTwips(), 3570);
}

TEST_F(ForceWindowTest, CoulombArrowsShowAtEveryDistance) {
    menuDisabled();
    auto* w = coulomb::show();
    ASSERT_NE(w, nullptr);
    // 5 angstrom (150 units, 3 by 4) below and right of the stationary ion, and the far
    // corner; each arrow is about ten pixels long, all of it beside the spheres.
    struct Case { double x, y; };
    for (const Case c : {Case{cm::centreX + 90, cm::centreY + 120}, Case{cm::centreX - 120, cm::centreY - 90},
                         Case{285, 280}}) {
        QTest::mousePress(w->mobile, Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_TRUE(w->dragging());
        w->dragMoveTo(w->clientPixelOf(c.x, c.y));
        w->dragReleaseAt(w->clientPixelOf(c.x, c.y));
        ASSERT_FALSE(w->dragging());
        EXPECT_GE(inkBesideTheIons(w), 2 * 8) << c.x << "," << c.y << " " << w->Label7->caption().toStdString();
    }
}

// Attracted ions 2 and 2.1 angstrom apart: the two arrows in the gap between the spheres
// keep their heads (ink off the line of centres near each end of the gap) and stay apart
// (the middle of the gap is clear), so they never read as one line, like a bond.
TEST_F(ForceWindowTest, CoulombCloseArrowsKeepTheirHeads) {
    menuDisabled();
    auto* w = coulomb::show();
    ASSERT_NE(w, nullptr);
    for (double d : {2.0, 2.1}) {
        const double x = cm::centreX + 30 * d, y = cm::centreY;
        QTest::mousePress(w->mobile, Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_TRUE(w->dragging());
        w->dragMoveTo(w->clientPixelOf(x, y));
        w->dragReleaseAt(w->clientPixelOf(x, y));
        ASSERT_FALSE(w->dragging());
        w->repaint();
        ASSERT_TRUE(w->xlab->caption().startsWith("Force of attraction")) << d;
        const QImage img = w->client()->grab().toImage();
        const QWidget* c = w->client();
        const int left = w->center->mapTo(c, QPoint(w->center->width(), 0)).x();
        const int right = w->mobile->mapTo(c, QPoint(0, 0)).x() - 1;
        ASSERT_GT(right - left, 16) << d;
        auto dark = [&](int px, int py) { return qGray(img.pixel(px, py)) < 128; };
        // The shafts' row: the row near the line of centres with the most ink in the gap.
        const int centres = int(w->clientPixelOf(x, cm::centreY).y());
        int row = centres, most = -1;
        for (int r = centres - 4; r <= centres + 4; ++r) {
            int n = 0;
            for (int px = left; px <= right; ++px) n += dark(px, r);
            if (n > most) { most = n; row = r; }
        }
        const int middle = (left + right) / 2;
        int headNearCentre = 0, headNearMobile = 0;
        for (int px = left; px <= right; ++px)
            for (int off : {-4, -3, -2, 2, 3, 4})
                if (dark(px, row + off)) (px < middle ? headNearCentre : headNearMobile)++;
        EXPECT_GE(headNearCentre, 2) << d;
        EXPECT_GE(headNearMobile, 2) << d;
        EXPECT_FALSE(dark(middle, row) && dark(middle + 1, row) && dark(middle - 1, row)) << d;
    }
}

TEST_F(ForceWindowTest, CoulombChargeButtonsStopAtTheirLimits) {
    menuDisabled();
    auto* w = coulomb::show();
    ASSERT_NE(w, nullptr);
    click(w->Image2);
    EXPECT_EQ(w->charge1->caption(), "+2");
    EXPECT_EQ(w->lblCenter->caption(), "+2");
    click(w->Image2);
    EXPECT_EQ(w->centreCharge, 3);
    EXPECT_DOUBLE_EQ(w->chargeProduct, -3 * 1.60218E-19 * 1.60218E-19);
    // At the limit nothing changes, not even the arrows (a drag cleared them first).
    w->Picture1->clear();
    w->arrowsShown = 0;
    click(w->Image2);
    EXPECT_EQ(w->centreCharge, 3);
    EXPECT_EQ(w->arrowsShown, 0);
    // The pressed picture shows only while the button is down.
    QTest::mousePress(w->Image5, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(samePicture(w->Image5, "ZVpicts\\coulomb\\Image6.bmp"));
    QTest::mouseRelease(w->Image5, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(samePicture(w->Image5, "ZVpicts\\coulomb\\Image8.bmp"));
    EXPECT_EQ(w->mobileCharge, 0);  // the release was the click: -1 raised to 0
    EXPECT_EQ(w->charge2->caption(), "0");
    EXPECT_EQ(w->xlab->caption(), "No electrostatic forces");
    for (int i = 0; i < 5; ++i) click(w->Image4);
    EXPECT_EQ(w->mobileCharge, -3);
    EXPECT_EQ(w->charge2->caption(), " -3");
    EXPECT_TRUE(w->xlab->caption().startsWith("Force of attraction:"));
}

// The white picture framed on four sides, each charge written one way ("+2" as "-2"), both
// ions' names clear of the window's sides, every text in the program's face.
TEST_F(ForceWindowTest, CoulombPanelFramedAndChargesWrittenOneWay) {
    menuDisabled();
    auto* w = coulomb::show();
    ASSERT_NE(w, nullptr);
    click(w->Image2);   // the stationary ion to +2
    click(w->Image4);   // the mobile ion to -2
    flush();
    EXPECT_EQ(w->lblCenter->caption(), "+2");
    EXPECT_EQ(w->charge2->caption(), " -2");
    for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
    for (const ReadingFault& f : wordingFaults(w)) ADD_FAILURE() << describe(f).toStdString();
}

TEST_F(ForceWindowTest, CoulombZeroChargeTurnsBlueAndBackRed) {
    menuDisabled();
    auto* w = coulomb::show();
    ASSERT_NE(w, nullptr);
    QLabel* before = shownPower(w);
    click(w->Image3);
    EXPECT_EQ(w->charge1->caption(), "  0");
    EXPECT_EQ(w->lblCenter->caption(), "  0");
    EXPECT_TRUE(samePicture(w->center, "ZVpicts\\coulomb\\blueatom.bmp"));
    EXPECT_EQ(w->xlab->caption(), "No electrostatic forces");
    EXPECT_EQ(shownPower(w), before);  // the previous power of ten stays
    click(w->Image2);
    EXPECT_EQ(w->charge1->caption(), "+1");
    EXPECT_TRUE(samePicture(w->center, "ZVpicts\\coulomb\\redatom.bmp"));
    EXPECT_EQ(w->xlab->caption(), "Force of attraction: 5.17");
}

TEST_F(ForceWindowTest, CoulombDropOnThePictureMovesTheIonAndItsLabels) {
    menuDisabled();
    auto* w = coulomb::show();
    ASSERT_NE(w, nullptr);
    QTest::mousePress(w->mobile, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(w->dragging());
    EXPECT_FALSE(w->mobile->isVisible());
    EXPECT_FALSE(w->lblmobile->isVisible());
    w->dragMoveTo(w->clientPixelOf(190, 90));
    EXPECT_EQ(w->arrowsShown, 0);
    w->dragReleaseAt(w->clientPixelOf(200, 100));
    EXPECT_FALSE(w->dragging());
    EXPECT_TRUE(w->mobile->isVisible());
    EXPECT_TRUE(w->lblmobile->isVisible());
    EXPECT_NEAR(w->mobilePlace().left, 184, 1e-6);
    EXPECT_NEAR(w->mobilePlace().top, 84, 1e-6);
    // Unlike charges right of the stationary ion: the mobile ion's label goes right of it
    // and the stationary ion's to its left, each away from its arrow.
    expectBeside(w->lblmobile, w->mobile, true);
    EXPECT_NEAR(kit::topTwipsOf(w->lblmobile), 77 * 11.95, 15);
    expectBeside(w->lblCenter, w->center, false);
    // d = sqrt(57.835^2 + 50.625^2) / 30 = 2.5621
    EXPECT_EQ(w->Label7->caption(), "Distance = 2.56 \u00c5");
    EXPECT_FLOAT_EQ(w->mobileX, 200);
    EXPECT_EQ(w->arrowsShown, 1);
}

TEST_F(ForceWindowTest, CoulombDragOutOfThePictureParksTheIon) {
    menuDisabled();
    auto* w = coulomb::show();
    ASSERT_NE(w, nullptr);
    struct Case { double X, Y, left, top; };  // window twips where the pointer leaves
    const Case cases[] = {{6000, 1500, 255, 96}, {6000, 3900, 255, 159}, {3000, 60, 158.9, 32}, {1200, 1500, 32, 80.3}};
    for (const Case& c : cases) {
        QTest::mousePress(w->mobile, Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_TRUE(w->dragging());
        w->dragMoveTo(w->clientPixelOf(200, 150));
        w->dragMoveTo(QPointF(c.X / 15, c.Y / 15));
        EXPECT_FALSE(w->dragging()) << c.X;
        EXPECT_TRUE(w->mobile->isVisible());
        EXPECT_TRUE(w->lblmobile->isVisible());
        EXPECT_NEAR(w->mobilePlace().left, c.left, 1e-6) << c.X << "," << c.Y;
        EXPECT_NEAR(w->mobilePlace().top, c.top, 1e-6) << c.X << "," << c.Y;
        EXPECT_FLOAT_EQ(w->mobileX, float(c.left + 16.25));
        EXPECT_EQ(w->arrowsShown, 1);
        // Put it back where it started for the next case.
        QTest::mousePress(w->mobile, Qt::LeftButton, {}, QPoint(10, 10));
        w->dragMoveTo(w->clientPixelOf(174.9, 96.3));
        w->dragReleaseAt(w->clientPixelOf(174.9, 96.3));
        QTest::mousePress(w->mobile, Qt::LeftButton, {}, QPoint(10, 10));
        w->dragCancel();
    }
}

TEST_F(ForceWindowTest, CoulombDragOntoTheStationaryIonPlacesItBeside) {
    menuDisabled();
    auto* w = coulomb::show();
    ASSERT_NE(w, nullptr);
    QTest::mousePress(w->mobile, Qt::LeftButton, {}, QPoint(10, 10));
    w->dragMoveTo(w->clientPixelOf(110, 120));   // above and left of the stationary ion
    w->dragMoveTo(w->clientPixelOf(135, 145));   // onto it
    EXPECT_FALSE(w->dragging());
    EXPECT_EQ(w->leaveX, 110);
    EXPECT_EQ(w->leaveY, 120);
    EXPECT_NEAR(w->mobilePlace().left, 91.99, 1e-6);
    EXPECT_NEAR(w->mobilePlace().top, 90.37, 1e-6);
    // Forces drawn at (108.24, 110.455): d = sqrt(33.925^2 + 40.17^2) / 30 = 1.7526
    EXPECT_EQ(w->Label7->caption(), "Distance = 1.75 \u00c5");
    EXPECT_TRUE(w->mobile->isVisible() && w->lblmobile->isVisible());
}

TEST_F(ForceWindowTest, CoulombLostGrabNeverLeavesTheIonHidden) {
    menuDisabled();
    auto* w = coulomb::show();
    ASSERT_NE(w, nullptr);
    QTest::mousePress(w->mobile, Qt::LeftButton, {}, QPoint(10, 10));
    w->dragMoveTo(w->clientPixelOf(60, 60));
    QTest::keyClick(w->client(), Qt::Key_Escape);
    EXPECT_FALSE(w->dragging());
    EXPECT_TRUE(w->mobile->isVisible());
    EXPECT_TRUE(w->lblmobile->isVisible());
    EXPECT_EQ(w->arrowsShown, 1);
    EXPECT_EQ(w->Label7->caption(), "Distance = 2.11 \u00c5");  // where it stood
    // A release on a charge button is a drop on the window: parking changes nothing there.
    QTest::mousePress(w->mobile, Qt::LeftButton, {}, QPoint(10, 10));
    w->dragReleaseAt(QPointF(900.0 / 15, 1000.0 / 15));
    EXPECT_TRUE(w->mobile->isVisible());
    EXPECT_FALSE(w->dragging());
}

TEST_F(ForceWindowTest, CoulombExitEnablesTheMenuAndClosesTheViewer) {
    menuDisabled();
    auto* w = coulomb::show();
    ASSERT_NE(w, nullptr);
    w->findChild<QAction*>("instruct")->trigger();
    auto* viewer = shell::Instructions::existing();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Label1->caption(), "Coulomb's Law");
    EXPECT_TRUE(viewer->shownText.startsWith("Coulomb's Law"));
    EXPECT_EQ(w->findChild<QAction*>("molecule")->text(), "&Molecular weight");
    w->findChild<QAction*>("cmdExit")->trigger();
    flush();
    EXPECT_EQ(coulomb::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(menuEnabled());
}

TEST_F(ForceWindowTest, CoulombMissingPictureIsReportedAndTheWindowNotShown) {
    DataFolder empty;
    EXPECT_EQ(empty.with([] { return coulomb::show(); }), nullptr);
    ASSERT_FALSE(msgs.empty());
    EXPECT_TRUE(msgs.back().text.contains("redatom")) << msgs.back().text.toStdString();
}
