// The titration window driven headless: held and tapped add buttons with any mouse
// button, the burette clip, the flask and the plot, New Experiment, and the clip's own
// frames read back against the geometry it was drawn with.
#include "tools/clipgen/clipgeometry.h"
#include "core/datapaths.h"
#include "platform/form.h"
#include "shell/menus.h"
#include "platform/movie.h"
#include "platform/messages.h"
#include "platform/plotmarks.h"
#include "shell/shared.h"
#include "equilibrium/windows/titration.h"
#include "testing/axisreading.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <vector>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::equilibrium;

namespace zv::equilibrium { void registerEquilibriumWindows(); }

namespace {

struct TitrationWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerEquilibriumWindows); }
};

TEST_F(TitrationWindowTest, OpensOnHalfMolarHydrochloricAcid) {
    auto* w = titration::show();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(w->Label18->caption(), " .3");
    EXPECT_EQ(w->Label16->caption(), " .5 M");
    EXPECT_EQ(w->Label15->caption(), " .5 M");
    EXPECT_EQ(w->Label14->caption(), "HCl");
    EXPECT_EQ(w->Label19->caption(), "Methyl Orange");
    // Both names in the face of the options they repeat.
    for (Label* name : {w->Label14, w->Label19})
        EXPECT_EQ(QFontInfo(name->font()).family(), QFontInfo(w->optAcid[1]->font()).family()) << name->objectName().toStdString();
    EXPECT_EQ(w->Gauge1->barColor(), QColor(255, 0, 0));
    EXPECT_EQ(w->Gauge1->value(), 25);
    EXPECT_TRUE(w->MMControl1->isOpen());
    EXPECT_EQ(w->MMControl1->position(), 1);
    EXPECT_TRUE(w->NewExperiment->isVisible());
    EXPECT_FALSE(w->Label21->isVisible());
}

TEST_F(TitrationWindowTest, TapAndHoldAnyButton) {
    auto* w = titration::show();
    ASSERT_NE(w, nullptr);
    // A right-button tap adds one step and stops on release.
    QTest::mousePress(w->add1, Qt::RightButton);
    QTest::mouseRelease(w->add1, Qt::RightButton);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->Label20->caption(), " 1 mL");
    EXPECT_FALSE(w->NewExperiment->isVisible());
    EXPECT_TRUE(w->Label21->isVisible());
    EXPECT_EQ(w->Gauge1->value(), 26);
    // 0.5 M HCl with 1 mL of 0.5 M NaOH: [H+] = 0.012 / 0.026, pH 0.336.
    EXPECT_EQ(w->Label18->caption(), " .3");

    // Held: the 20 ms repeat keeps adding until released.
    QTest::mousePress(w->add01, Qt::LeftButton);
    EXPECT_TRUE(w->Timer1->isActive());
    for (int i = 0; i < 9; ++i) w->Timer1_Timer();
    QTest::mouseRelease(w->add01, Qt::LeftButton, {}, QPoint(-50, -50));  // released off the button
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_FLOAT_EQ(w->model.volumeAdded, 2.0f);
    EXPECT_EQ(w->Gauge1->value(), 26);  // tenths leave the flask level

    // Disabling the window (a lent tool) stops the repeat.
    QTest::mousePress(w->add1, Qt::MiddleButton);
    EXPECT_TRUE(w->Timer1->isActive());
    w->setEnabled(false);
    EXPECT_FALSE(w->Timer1->isActive());
    w->setEnabled(true);
    QTest::mouseRelease(w->add1, Qt::MiddleButton);

    // Up to 25 mL: the equivalence point, pH 7, clip frame 18.
    w->model.stepVolume = 1;
    while (w->model.volumeAdded < 25) w->addBase();
    EXPECT_EQ(w->Label18->caption(), " 7");
    EXPECT_EQ(w->MMControl1->position(), 18);
    EXPECT_EQ(w->Gauge1->barColor(), QColor(255, 255, 0));  // methyl orange's base colour
    // On to 50 mL and beyond: frame 36, flask 75 less the tenths that never raised it.
    for (int i = 0; i < 40; ++i) w->addBase();
    EXPECT_FLOAT_EQ(w->model.volumeAdded, 50.0f);
    EXPECT_EQ(w->MMControl1->position(), 36);
    EXPECT_EQ(w->Label20->caption(), " 50 mL");

    // New Experiment: grid and starting point only, volume 0, flask 25, frame 0.
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_FLOAT_EQ(w->model.volumeAdded, 0);
    EXPECT_EQ(w->Gauge1->value(), 25);
    EXPECT_EQ(w->MMControl1->position(), 0);
    EXPECT_TRUE(w->NewExperiment->isVisible());
    EXPECT_FALSE(w->Label21->isVisible());
    EXPECT_EQ(w->Label18->caption(), " .3");
}

TEST_F(TitrationWindowTest, AcidAndIndicatorChoices) {
    auto* w = titration::show();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->optAcid[1], Qt::LeftButton);
    EXPECT_EQ(w->Label9->caption(), "[HOAc]");
    EXPECT_EQ(w->Label18->caption(), " 2.5");  // 0.5 M: [H+]^2 / (0.5 - [H+]) = 1.8e-5, pH 2.5242
    // Methyl orange (pK 3.46) shows the acid's own pH, partly turned already:
    // f = 1 / (1 + 10^(3.46 - 2.5242)) = 0.1039, green 26.5.
    EXPECT_EQ(w->Gauge1->barColor(), QColor(255, 26, 0));
    w->AcidConc->setValue(1);
    EXPECT_EQ(w->Label18->caption(), " 2.8");  // 0.1 M: 2.8753
    EXPECT_EQ(w->Gauge1->barColor(), QColor(255, 53, 0));  // f = 0.2065, green 52.6

    // 0.1 M NaOH in 0.05 mL steps near the end point: 6.15 at 24.05 mL, 8.72 at 25.00 mL.
    w->BaseConc->setValue(1);
    QTest::mouseClick(w->add1, Qt::LeftButton);
    w->model.stepVolume = 1;
    while (w->model.volumeAdded < 24) w->addBase();
    w->model.stepVolume = 0.05f;
    w->addBase();
    EXPECT_EQ(w->Label20->caption(), " 24.05 mL");
    EXPECT_EQ(w->Label18->caption(), " 6.1");
    for (int i = 0; i < 19; ++i) w->addBase();
    EXPECT_EQ(w->Label20->caption(), " 25 mL");
    EXPECT_EQ(w->Label18->caption(), " 8.7");
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QTest::mouseClick(w->Thymol, Qt::LeftButton);
    EXPECT_EQ(w->Label19->caption(), "Thymolphthalein");
    EXPECT_EQ(w->Gauge1->barColor(), QColor(255, 255, 255));
    w->tools.mnuExit->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(titration::existing(), nullptr);
}

// The pixels a label's caption inks, as a rectangle on the label's parent: whatever the
// label paints that differs from its ground.
QRect textRect(Label* l) {
    const QImage img = l->grab().toImage();
    const QRgb ground = l->palette().color(l->backgroundRole()).rgb();
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xff000000u) != (ground | 0xff000000u)) ink |= QRect(x, y, 1, 1);
    return ink.translated(l->pos());
}

TEST_F(TitrationWindowTest, PointsInsideAndTextsApart) {
    auto* w = titration::show();
    ASSERT_NE(w, nullptr);
    // A point's whole marker (radius 0.5 mL, a pixel of pen) lies inside the plot's picture.
    auto expectWhole = [w](double ml, double pH) {
        SCOPED_TRACE(testing::Message() << ml << " mL, pH " << pH);
        const QPointF c = w->plot->toPixel(ml, pH);
        const double r = kMarkReach + 1;
        const QRectF img(0, 0, w->plot->image().width(), w->plot->image().height());
        EXPECT_TRUE(img.contains(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r))) << c.x() << " " << c.y() << " r " << r;
        EXPECT_TRUE(drawnNear(w->plot, ml, pH, w->plot->penColor, int(r) + 1));
    };
    // 1.0 M HCl starts at pH 0 on 0 mL, the bottom-left corner.
    w->AcidConc->setValue(10);
    EXPECT_FLOAT_EQ(w->model.currentPH, 0.0f);
    expectWhole(0, 0);
    // 0.1 M HCl with 1.0 M NaOH ends at 50 mL: [OH-] = (0.05 - 0.0025) / 0.075, pH 13.80.
    w->AcidConc->setValue(1);
    w->BaseConc->setValue(10);
    w->model.stepVolume = 1;
    QTest::mouseClick(w->add1, Qt::LeftButton);
    while (w->model.volumeAdded < 50) w->addBase();
    EXPECT_NEAR(w->model.currentPH, 13.80, 0.005);
    expectWhole(50, w->model.currentPH);

    // The axis texts apart from each other and off the plot with its marks and lines.
    const std::vector<Label*> axis = {w->Label3, w->Label8, w->Label4, w->Label2, w->Label6, w->Label7, w->Label5};
    for (Label* a : axis) {
        SCOPED_TRACE(a->caption().toStdString());
        EXPECT_FALSE(textRect(a).intersects(w->plot->geometry()));
        EXPECT_TRUE(w->client()->rect().contains(textRect(a)));
        for (Label* b : axis)
            if (a != b) {
                EXPECT_FALSE(textRect(a).adjusted(-2, -2, 2, 2).intersects(textRect(b))) << b->caption().toStdString();
            }
    }
    // Each tick label level with (or centred under) its mark.
    auto atPH = [w](double pH) { return w->plot->geometry().top() + w->plot->contentsRect().top() + w->plot->toPixel(0, pH).y(); };
    auto atMl = [w](double ml) { return w->plot->geometry().left() + w->plot->contentsRect().left() + w->plot->toPixel(ml, 0).x(); };
    EXPECT_NEAR(w->Label3->geometry().center().y(), atPH(14), 1.5);
    EXPECT_NEAR(w->Label8->geometry().center().y(), atPH(7), 1.5);
    EXPECT_NEAR(w->Label4->geometry().center().y(), atPH(1), 1.5);
    EXPECT_NEAR(textRect(w->Label6).center().x(), atMl(1), 1.5);
    EXPECT_NEAR(textRect(w->Label7).center().x(), atMl(50), 1.5);

    // "[Acid] = .5M HOAc": the concentration and the name keep a visible gap at every
    // concentration; during set-up the name stands whole left of the set-up frame.
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QTest::mouseClick(w->optAcid[1], Qt::LeftButton);
    EXPECT_LE(textRect(w->Label14).right(), w->NewExperiment->geometry().left());
    QTest::mouseClick(w->add1, Qt::LeftButton);
    for (int v : {1, 5, 7, 10}) {
        SCOPED_TRACE(v);
        w->AcidConc->setValue(v);
        EXPECT_GE(textRect(w->Label14).left() - textRect(w->Label24).right(), 3);
        EXPECT_GE(textRect(w->Label24).left() - textRect(w->Label23).right(), 0);
        EXPECT_TRUE(w->client()->rect().contains(textRect(w->Label14)));
    }
}

// Every text of the window in one face (the buttons, the pH and the volume among the
// rest), the two concentrations written the same way, and the volumes' numbers each under
// a mark of the plot's axis, the last, 50 mL, too.
TEST_F(TitrationWindowTest, OneFaceOneWayAndEveryNumberAtItsMark) {
    auto* w = titration::show();
    ASSERT_NE(w, nullptr);
    const QString family = QFontInfo(w->Label11->font()).family();
    for (QWidget* c : std::initializer_list<QWidget*>{w->add1, w->add01, w->add05, w->Label13, w->Label18, w->Label12,
                                                      w->Label20, w->Label14, w->Label19, w->Command4, w->Label5})
        EXPECT_EQ(QFontInfo(c->font()).family(), family) << c->objectName().toStdString();
    // Each add button's words on one line.
    for (QPushButton* b : {static_cast<QPushButton*>(w->add1), static_cast<QPushButton*>(w->add01), static_cast<QPushButton*>(w->add05)})
        for (const DrawnText& t : drawnTexts(b))
            EXPECT_LE(QFontMetrics(t.font).horizontalAdvance(t.text), t.room.width()) << b->text().toStdString();
    QTest::mouseClick(w->add1, Qt::LeftButton);
    w->repaint();
    EXPECT_EQ(w->Label23->caption() + w->Label24->caption(), "[Acid] = .5 M");
    EXPECT_EQ(w->Label21->caption() + w->Label22->caption(), "[Base] = .5 M");
    for (double ml : {1.0, 50.0}) EXPECT_TRUE(painted::tickAt(w->plot, ml, 3)) << ml;
    painted::expectNumbersAtValues(w, w->plot, {{w->Label6, 1}, {w->Label7, 50}}, true);
    painted::expectNumbersAtValues(w, w->plot, {{w->Label3, 14}, {w->Label8, 7}, {w->Label4, 1}}, false);
    expectReadable(w);
    snapshot(w, QStringLiteral("titration-1mL"));
}

// Once the set-up frame goes, the volume axis's title stands on the line of its numbers,
// between the "1" and the "50" and centred under the plot, and "Current Conditions:" on a
// line of its own over the two frames it heads: no other text shares its line, so neither
// reads as part of the other ("Current Conditions: Volume (mL)").
TEST_F(TitrationWindowTest, AxisTitleAndConditionsHeadingEachReadAsWhatItIs) {
    auto* w = titration::show();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->add1, Qt::LeftButton);
    w->repaint();
    const QRect title = textRect(w->Label5), one = textRect(w->Label6), fifty = textRect(w->Label7);
    EXPECT_TRUE(title.top() <= one.bottom() && one.top() <= title.bottom()) << "on the numbers' line";
    EXPECT_GT(title.left(), one.right() + 8);
    EXPECT_LT(title.right(), fifty.left() - 8);
    const double plotMiddle = w->plot->geometry().left() + w->plot->geometry().width() / 2.0;
    EXPECT_NEAR(title.center().x(), plotMiddle, 2);
    const QRect heading = textRect(w->Label11);
    for (Label* other : w->client()->findChildren<Label*>()) {
        if (other == w->Label11 || !other->isVisible() || other->caption().trimmed().isEmpty()) continue;
        const QRect r(other->mapTo(w->client(), QPoint(0, 0)) + textRect(other).topLeft() - other->pos(), textRect(other).size());
        EXPECT_FALSE(r.top() <= heading.bottom() && heading.top() <= r.bottom()) << other->caption().toStdString();
    }
    const QRect frame = w->Frame3D4->geometry();
    EXPECT_LE(heading.bottom(), frame.top());
    EXPECT_LE(heading.left(), frame.left());
    snapshot(w, QStringLiteral("titration-headings"));
}

// The volumes under the axis and the pH and volume read-outs are never seen faint: until
// the first addition the set-up frame lies over them whole (a scan of the painted labels
// there measures the frame's face, not theirs), and once it goes each reads at 4.5:1.
TEST_F(TitrationWindowTest, TextsUnderTheSetUpFrameAreHiddenThenReadable) {
    auto* w = titration::show();
    ASSERT_NE(w, nullptr);
    const QWidget* labels[] = {w->Label6, w->Label7, w->Label12, w->Label13, w->Label18};
    const QRect frame(w->NewExperiment->mapTo(w, QPoint(0, 0)), w->NewExperiment->size());
    for (const QWidget* l : labels) {
        SCOPED_TRACE(l->objectName().toStdString());
        // The label's text, as laid out, lies under the frame, which stands in front of it.
        const QRect text = painted::textArea(l, w);
        EXPECT_TRUE(frame.contains(text)) << text.x() << "," << text.y();
        EXPECT_TRUE(w->NewExperiment->isVisible());
        const QWidget* top = w->childAt(text.center());
        EXPECT_TRUE(top == w->NewExperiment || w->NewExperiment->isAncestorOf(top));
    }
    QTest::mouseClick(w->add1, Qt::LeftButton);
    w->repaint();
    const QImage img = w->grab().toImage();
    for (const QWidget* l : labels) {
        const QRect r = painted::textArea(l, w);
        EXPECT_GE(painted::inkContrast(img, r), 4.5) << l->objectName().toStdString();
    }
}

TEST(BuretteClip, LevelFollowsTheVolume) {
    MovieControl mc;
    QString why;
    ASSERT_TRUE(mc.openPath(dataPath(QStringLiteral("movies\\pip.avi")), &why)) << why.toStdString();
    ASSERT_GE(mc.length(), 37);
    for (int k = 0; k < clipgeom::kPipFrames; ++k) {
        SCOPED_TRACE(k);
        const QImage f = mc.frame(k).copy();
        ASSERT_EQ(f.size(), QSize(clipgeom::kPipWidth, clipgeom::kPipHeight));
        const double y = clipgeom::pipLevelY(k);
        const QColor below = f.pixelColor(clipgeom::kPipProbeX, int(y) + 4);
        const QColor above = f.pixelColor(clipgeom::kPipProbeX, int(y) - 4);
        if (k < clipgeom::kPipFrames - 1) { EXPECT_GT(below.blue() - below.red(), 60); }  // liquid
        EXPECT_LT(above.blue() - above.red(), 30);                                      // glass
    }
    // Frame k has delivered k / 0.72 mL: frame 36 is the 50 mL mark.
    EXPECT_NEAR(clipgeom::pipDeliveredMl(36), 50, 1e-9);
}

} // namespace
