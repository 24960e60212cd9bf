// The cell window driven headless: opened from its menu, its option buttons clicked and
// its scroll bars moved; the voltage text, the arrows and the picture in every holder.
#include "core/datapaths.h"
#include "reactions/ecell/ecell.h"
#include "platform/form.h"
#include "platform/images.h"
#include "shell/instructions.h"
#include "platform/kit.h"
#include "shell/picturemenu.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include "reactions/ecell/model/voltmeter.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

using namespace zv;
using namespace zv::reactions;

namespace zv::reactions { void registerEcell(); }

namespace {

struct EcellWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(&zv::reactions::registerEcell); }

    // Opens the window as a student does: picture 4 of the reactions menu.
    static ecell* open() {
        auto* menu = static_cast<shell::PictureMenu*>(Forms::show(QStringLiteral("reactmenu")));
        if (!menu) return nullptr;
        menu->menuselect_Click(4);
        return ecell::existing();
    }
    static QImage rgb(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }
    // Whether a holder shows exactly the picture of that file.
    static bool shows(const QLabel* holder, const QString& file) {
        return !holder->pixmap().isNull() && rgb(holder->pixmap().toImage()) == rgb(readPicture(file));
    }
    static bool shows(const PictureBox* holder, const QString& file) {
        return !holder->picture().isNull() && rgb(holder->picture()) == rgb(readPicture(file));
    }
    static OptionButton* option(ecell* w, const char* name) { return w->findChild<OptionButton*>(QLatin1String(name)); }

    // The three arrows: hidden, or which way the wire arrows and the bridge arrow point.
    enum class Arrows { Hidden, WireRightBridgeLeft, WireLeftBridgeRight };
    static Arrows arrowsOf(ecell* w) {
        const bool shown = w->topleftarrow->isVisible();
        EXPECT_EQ(w->toprightarrow->isVisible(), shown);
        EXPECT_EQ(w->ionarrow->isVisible(), shown);
        if (!shown) return Arrows::Hidden;
        const QImage& right = w->rightarrow->picture();
        const QImage& left = w->leftarrow->picture();
        EXPECT_EQ(w->topleftarrow->picture(), w->toprightarrow->picture());
        if (w->topleftarrow->picture() == right && w->ionarrow->picture() == left) return Arrows::WireRightBridgeLeft;
        if (w->topleftarrow->picture() == left && w->ionarrow->picture() == right) return Arrows::WireLeftBridgeRight;
        ADD_FAILURE() << "the arrows point neither way";
        return Arrows::Hidden;
    }
};

TEST_F(EcellWindowTest, OpensFromTheMenuInItsStartState) {
    ecell* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(msgs.empty()) << msgs.front().text.toStdString();
    EXPECT_EQ(w->windowTitle(), "Electrochemical Cells");
    // Each electrode's options stand in one column.
    for (auto* options : {&w->leftOptions, &w->rightOptions})
        for (const OptionButton* o : *options) EXPECT_EQ(o->x(), options->front()->x()) << o->objectName().toStdString();
    EXPECT_EQ(w->volts->text(), " 0 mV");
    EXPECT_EQ(w->Label7->text(), "Volt Meter");
    EXPECT_EQ(arrowsOf(w), Arrows::Hidden);
    EXPECT_EQ(w->Label2->text(), "1");
    EXPECT_EQ(w->Label3->text(), "1");
    EXPECT_EQ(w->anode->text(), "Ag");
    EXPECT_EQ(w->cathode->text(), "Ag");
    EXPECT_TRUE(shows(w->asol2, "ZVpicts\\Ag.bmp"));
    EXPECT_TRUE(shows(w->csol2, "ZVpicts\\Ag.bmp"));
    EXPECT_TRUE(shows(w->negion, "ZVpicts\\Agion.bmp"));
    EXPECT_TRUE(shows(w->posion, "ZVpicts\\Agion.bmp"));
    EXPECT_TRUE(shows(w->rxn, "ZVpicts\\Agrxn.bmp"));
    // The right reaction starts flipped although nothing runs; the first change mends it.
    EXPECT_TRUE(shows(w->fliprxn, "ZVpicts\\Agflip.bmp"));
    w->HScroll2->setValue(50);
    w->HScroll2->setValue(100);
    EXPECT_TRUE(shows(w->fliprxn, "ZVpicts\\Agrxn.bmp"));
    EXPECT_EQ(w->volts->text(), " 0 mV");
    // The holders stand at their designed places, the drawing over the electrode labels.
    EXPECT_EQ(w->asol2->geometry(), QRect(120, 288, 73, 25));
    EXPECT_EQ(w->rxn->size(), QSize(121, 25));
    EXPECT_EQ(w->Picture1->picture().size(), QSize(278, 240));
    EXPECT_EQ(w->Image2->size(), QSize(65, 265));
    EXPECT_EQ(w->Image3->size(), QSize(68, 264));
    EXPECT_EQ(w->topleftarrow->geometry(), QRect(64, 24, 59, 13));
    EXPECT_EQ(w->leftarrow->picture().size(), QSize(59, 13));
    EXPECT_FALSE(w->leftarrow->isVisible());
    EXPECT_TRUE(w->anode->geometry().intersects(w->Picture1->geometry()));
}

// The meter's needle: upright at 0 V, one mark (20 degrees) a volt to the right for a
// positive voltage and to the left for a negative one, against the end mark beyond 3 V.
TEST(Voltmeter, NeedleAngleFollowsTheVoltage) {
    struct Case { double volts, degrees; };
    const Case cases[] = {{0, 90}, {1.1, 68}, {-1.1, 112}, {2.46, 40.8}, {3, 30}, {5, 30}, {-7, 150}, {NAN, 90}};
    for (const Case& c : cases) EXPECT_NEAR(voltmeter::needleDegrees(c.volts), c.degrees, 1e-9) << c.volts;
    const voltmeter::Point up = voltmeter::needleTip(0);
    EXPECT_NEAR(up.x, voltmeter::pivotX, 1e-9);
    EXPECT_NEAR(up.y, voltmeter::pivotY - voltmeter::needleLength, 1e-9);
}

TEST_F(EcellWindowTest, VoltMeterNeedleMovesWithTheVoltage) {
    ecell* w = open();
    ASSERT_NE(w, nullptr);
    // Red along the needle two thirds of the way out, for the angle a voltage gives.
    const auto needleAt = [w](double degrees) {
        const double a = degrees * 3.14159265358979 / 180, r = voltmeter::needleLength * 2 / 3;
        const QPointF at(voltmeter::pivotX + r * std::cos(a), voltmeter::pivotY - r * std::sin(a));
        const QImage& img = w->Picture1->image();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = img.pixelColor(int(at.x()) + dx, int(at.y()) + dy);
                if (c.red() > 120 && c.green() < 90 && c.blue() < 90) return true;
            }
        return false;
    };
    EXPECT_TRUE(needleAt(90));  // silver against silver: 0 V
    QTest::mouseClick(option(w, "aal"), Qt::LeftButton);
    EXPECT_EQ(w->volts->text().left(3), " 2.");  // aluminium against silver, over 2 V
    EXPECT_FALSE(needleAt(90));
    const double volts = w->volts->text().trimmed().chopped(2).toDouble();
    EXPECT_TRUE(needleAt(voltmeter::needleDegrees(volts)));
    QTest::mouseClick(option(w, "aag"), Qt::LeftButton);
    QTest::mouseClick(option(w, "cal"), Qt::LeftButton);  // the other way round: left of upright
    EXPECT_TRUE(needleAt(voltmeter::needleDegrees(-volts)));
    EXPECT_FALSE(needleAt(voltmeter::needleDegrees(volts)));
}

// Option buttons clicked with the mouse; the voltage, arrows and pictures that follow.
TEST_F(EcellWindowTest, ElectrodesChosenByTheOptionButtons) {
    struct Case {
        const char *left, *right;
        int lBar, rBar;
        const char* volts;
        Arrows arrows;
        const char *anode, *cathode, *asol2, *negion, *csol2, *posion, *rxn, *fliprxn;
    };
    const Case cases[] = {
        {"azn", "ccu", 100, 100, " 1.1 V", Arrows::WireRightBridgeLeft, "Zn", "Cu", "wee", "Znion", "Cu", "Cuion", "Znrxn", "Cuflip"},
        {"acu", "czn", 100, 100, "-1.1 V", Arrows::WireLeftBridgeRight, "Cu", "Zn", "Cu", "Cuion", "wee", "Znion", "Cuflip", "Znrxn"},
        {"ah2", "ccu", 100, 100, " 340 mV", Arrows::WireRightBridgeLeft, "Pt", "Cu", "H", "Hion", "Cu", "Cuion", "Hrxn", "Cuflip"},
        {"aag", "ccu", 100, 100, "-460 mV", Arrows::WireLeftBridgeRight, "Ag", "Cu", "Ag", "Agion", "Cu", "Cuion", "Agflip", "Curxn"},
        {"aal", "ch2", 100, 100, " 1.66 V", Arrows::WireRightBridgeLeft, "Al", "Pt", "Al", "Alion", "H", "Hion", "Alrxn", "Hflip"},
        {"aal", "cag", 100, 100, " 2.46 V", Arrows::WireRightBridgeLeft, "Al", "Ag", "Al", "Alion", "Ag", "Agion", "Alrxn", "Agflip"},
        {"aag", "cag", 50, 100, " 17.80 mV", Arrows::WireRightBridgeLeft, "Ag", "Ag", "Ag", "Agion", "Ag", "Agion", "Agrxn", "Agflip"},
        {"azn", "ccu", 50, 100, " 1.10 V", Arrows::WireRightBridgeLeft, "Zn", "Cu", "wee", "Znion", "Cu", "Cuion", "Znrxn", "Cuflip"},
        {"acu", "czn", 50, 100, "-1.091 V", Arrows::WireLeftBridgeRight, "Cu", "Zn", "Cu", "Cuion", "wee", "Znion", "Cuflip", "Znrxn"},
        {"aag", "cag", 1, 100, " 118.3 mV", Arrows::WireRightBridgeLeft, "Ag", "Ag", "Ag", "Agion", "Ag", "Agion", "Agrxn", "Agflip"},
        {"aag", "cag", 100, 1, "-118.3 mV", Arrows::WireLeftBridgeRight, "Ag", "Ag", "Ag", "Agion", "Ag", "Agion", "Agflip", "Agrxn"},
        {"ah2", "ch2", 1, 100, " 118.3 mV", Arrows::WireRightBridgeLeft, "Pt", "Pt", "H", "Hion", "H", "Hion", "Hrxn", "Hflip"},
        {"acd", "csn", 100, 100, " 260 mV", Arrows::WireRightBridgeLeft, "Cd", "Sn", "Cd", "Cdion", "Sn", "Snion", "Cdrxn", "Snflip"},
        // The same electrode on both sides at equal concentrations: exactly 0, no arrows.
        {"acu", "ccu", 37, 37, " 0 mV", Arrows::Hidden, "Cu", "Cu", "Cu", "Cuion", "Cu", "Cuion", "Curxn", "Curxn"},
        {"ah2", "ch2", 63, 63, " 0 mV", Arrows::Hidden, "Pt", "Pt", "H", "Hion", "H", "Hion", "Hrxn", "Hrxn"},
    };
    ecell* w = open();
    ASSERT_NE(w, nullptr);
    auto file = [](const char* name) { return QStringLiteral("ZVpicts\\%1.bmp").arg(QLatin1String(name)); };
    for (const Case& c : cases) {
        const std::string what = std::string(c.left) + " | " + c.right + " " + std::to_string(c.lBar) + " " +
                                 std::to_string(c.rBar);
        w->HScroll1->setValue(c.lBar);
        w->HScroll2->setValue(c.rBar);
        QTest::mouseClick(option(w, c.left), Qt::LeftButton);
        QTest::mouseClick(option(w, c.right), Qt::LeftButton);
        ASSERT_TRUE(option(w, c.left)->isChecked()) << what;
        EXPECT_EQ(w->volts->text().toStdString(), c.volts) << what;
        EXPECT_EQ(arrowsOf(w), c.arrows) << what;
        EXPECT_EQ(w->anode->text(), c.anode) << what;
        EXPECT_EQ(w->cathode->text(), c.cathode) << what;
        EXPECT_TRUE(shows(w->asol2, file(c.asol2))) << what;
        EXPECT_TRUE(shows(w->negion, file(c.negion))) << what;
        EXPECT_TRUE(shows(w->csol2, file(c.csol2))) << what;
        EXPECT_TRUE(shows(w->posion, file(c.posion))) << what;
        EXPECT_TRUE(shows(w->rxn, file(c.rxn))) << what;
        EXPECT_TRUE(shows(w->fliprxn, file(c.fliprxn))) << what;
        // Every caption, and the words of the half-reaction and ion pictures, read at 4.5:1.
        const auto faint = painted::faintTexts(w);
        EXPECT_TRUE(faint.empty()) << what << "\n" << painted::describe(faint);
        for (QWidget* picture : std::initializer_list<QWidget*>{w->rxn, w->fliprxn, w->negion, w->posion}) {
            const QImage img = picture->grab().toImage();
            EXPECT_GE(painted::inkContrast(img, img.rect()), 4.5) << what << " " << picture->objectName().toStdString();
        }
    }
    snapshot(w, QStringLiteral("ecell-chosen"));
    EXPECT_TRUE(msgs.empty());
}

TEST_F(EcellWindowTest, ScrollBarsSetTheConcentrationsInHundredths) {
    ecell* w = open();
    ASSERT_NE(w, nullptr);
    // The arrows step by 0.10 M, a click beside the thumb by 0.01 M.
    w->HScroll1->bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(w->HScroll1->value(), 90);
    EXPECT_EQ(w->Label2->text(), " .9 M");
    w->HScroll1->bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(w->HScroll1->value(), 89);
    EXPECT_EQ(w->Label2->text(), " .89 M");
    EXPECT_EQ(w->Label3->text(), "1");  // untouched until its own bar moves
    w->HScroll1->bar()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(w->Label2->text(), " .01 M");
    EXPECT_EQ(w->volts->text(), " 118.3 mV");
    EXPECT_EQ(arrowsOf(w), Arrows::WireRightBridgeLeft);
    w->HScroll2->bar()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(w->Label3->text(), " .01 M");
    EXPECT_EQ(w->volts->text(), " 0 mV");
    EXPECT_EQ(arrowsOf(w), Arrows::Hidden);
    EXPECT_FLOAT_EQ(w->rightConcentration, 0.01f);
    w->HScroll1->bar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(w->Label2->text(), " 1 M");
    EXPECT_EQ(w->volts->text(), "-118.3 mV");
    EXPECT_LT(w->cellVoltage, 0);
    EXPECT_EQ(arrowsOf(w), Arrows::WireLeftBridgeRight);
    EXPECT_TRUE(shows(w->rxn, "ZVpicts\\Agflip.bmp"));
    EXPECT_TRUE(shows(w->fliprxn, "ZVpicts\\Agrxn.bmp"));
}

TEST_F(EcellWindowTest, NoSelectedOptionMeansZinc) {
    ecell* w = open();
    ASSERT_NE(w, nullptr);
    for (auto* options : {&w->leftOptions, &w->rightOptions})
        for (OptionButton* o : *options) {
            o->setAutoExclusive(false);
            o->setChecked(false);
        }
    w->HScroll1->setValue(50);
    EXPECT_EQ(w->anode->text(), "Zn");
    EXPECT_EQ(w->cathode->text(), "Zn");
    EXPECT_TRUE(shows(w->asol2, "ZVpicts\\wee.bmp"));
    EXPECT_TRUE(shows(w->csol2, "ZVpicts\\wee.bmp"));
    EXPECT_TRUE(shows(w->negion, "ZVpicts\\Znion.bmp"));
    EXPECT_EQ(w->volts->text(), " 8.904 mV");  // 0.025693 / 2 x ln 2 = 8.9045 mV, cut
}

// Every picture the window can ask for is there, of the size its holder shows, and the
// reaction and flipped pictures differ.
TEST_F(EcellWindowTest, EveryElectrodePictureLoads) {
    for (const ecellmodel::Electrode& e : ecellmodel::kElectrodeTable) {
        EXPECT_EQ(readPicture(QLatin1String(e.electrodePicture)).size(), QSize(65, 25)) << e.name;
        EXPECT_EQ(readPicture(QLatin1String(e.ionPicture)).size(), QSize(57, 25)) << e.name;
        const QImage rxn = readPicture(QLatin1String(e.reactionPicture));
        const QImage flip = readPicture(QLatin1String(e.flippedPicture));
        EXPECT_EQ(rxn.size(), QSize(121, 25)) << e.name;
        EXPECT_EQ(flip.size(), QSize(121, 25)) << e.name;
        EXPECT_NE(rgb(rxn), rgb(flip)) << e.name;
    }
}

TEST_F(EcellWindowTest, MissingPictureIsNamedAndItsHolderStaysBlank) {
    DataFolder data;
    // The window's pictures and the menu's, less one reaction picture.
    ASSERT_TRUE(data.copy({QStringLiteral("ZVpicts/ecell"), QStringLiteral("ZVpicts/menus")}));
    for (const ecellmodel::Electrode& e : ecellmodel::kElectrodeTable)
        for (const char* name : {e.electrodePicture, e.ionPicture, e.reactionPicture, e.flippedPicture}) {
            const QString file = QString::fromLatin1(name).mid(8);  // after "ZVpicts\"
            if (file != QLatin1String("Snflip.bmp")) data.copy({QStringLiteral("ZVpicts/") + file});
        }
    data.use();

    ecell* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(msgs.empty());
    // Tin on the right is asked for its flipped reaction only while the cell runs forward.
    QTest::mouseClick(option(w, "acu"), Qt::LeftButton);
    QTest::mouseClick(option(w, "csn"), Qt::LeftButton);  // -480 mV: tin is the anode
    QTest::mouseClick(option(w, "aag"), Qt::LeftButton);  // -940 mV
    EXPECT_TRUE(msgs.empty());
    QTest::mouseClick(option(w, "acd"), Qt::LeftButton);  // +260 mV: tin is the cathode
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains(QStringLiteral("Snflip.bmp"))) << msgs[0].text.toStdString();
    EXPECT_TRUE(w->fliprxn->pixmap().isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->volts->text(), " 260 mV");
    EXPECT_TRUE(shows(w->rxn, "ZVpicts\\Cdrxn.bmp"));
    w->unload();
    flush();

    // A missing window picture leaves its holder blank too; the window still opens.
    data.remove(QStringLiteral("ZVpicts/ecell/cell.bmp"));
    msgs.clear();
    w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains(QStringLiteral("cell.bmp")));
    EXPECT_TRUE(w->Picture1->picture().isNull());
    EXPECT_EQ(w->volts->text(), " 0 mV");
    w->unload();
    flush();
}

TEST_F(EcellWindowTest, HoldersKeepTheirPixelSizesOnAFinerScreen) {
    setTwipsPerPixel(12, 12);
    ecell* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->topleftarrow->size(), QSize(59, 13));
    EXPECT_EQ(w->ionarrow->size(), QSize(59, 13));
    EXPECT_EQ(w->asol2->size(), QSize(73, 25));
    EXPECT_EQ(w->csol2->size(), QSize(65, 25));
    EXPECT_EQ(w->Picture1->size(), QSize(302, 240));
    // Positions stay as designed in twips.
    EXPECT_EQ(w->topleftarrow->pos(), QPoint(80, 30));
    w->unload();
    flush();
    setTwipsPerPixel(15, 15);
}

TEST_F(EcellWindowTest, ToolsMenuAndTheWaysBack) {
    ecell* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QAction*>(QStringLiteral("sep"))->isSeparator(), true);
    w->findChild<QAction*>(QStringLiteral("instruct"))->trigger();
    ASSERT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing()->Label1->text(), "Electrochemical Cells");
    EXPECT_TRUE(shell::Instructions::existing()->shownText.contains("Nernst"));
    EXPECT_TRUE(msgs.empty());
    Form* menu = Forms::existing(QStringLiteral("reactmenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isEnabled());
    w->findChild<QAction*>(QStringLiteral("cmdExit"))->trigger();
    flush();
    EXPECT_EQ(ecell::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(menu->isEnabled());

    w = open();
    ASSERT_NE(w, nullptr);
    w->close();
    flush();
    EXPECT_EQ(ecell::existing(), nullptr);
    EXPECT_TRUE(menu->isEnabled());
}

} // namespace
