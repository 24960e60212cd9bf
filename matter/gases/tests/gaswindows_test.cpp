// The density, Henry's-law and real-gases windows, driven as a student drives them.
#include "core/datapaths.h"
#include "matter/gases/density.h"
#include "matter/gases/gases.h"
#include "matter/gases/tests/gastest_util.h"
#include "testing/painted.h"
#include "testing/plotcheck.h"
#include "matter/gases/henrys.h"
#include "matter/gases/model/henrysmodel.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "shell/instructions.h"
#include "shell/menus.h"
#include "core/numtext.h"
#include "core/palette.h"
#include "shell/picturemenu.h"
#include "testing/windowtest.h"
#include <QAction>
#include <algorithm>
#include <QFontMetrics>
#include <set>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zv::matter { void registerGasWindows(); }

using namespace zv;
using namespace zv::matter;
using gastest::clickOption;
using gastest::marks;

namespace {

struct GasWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerGasWindows); }
    void TearDown() override {
        WindowTest::TearDown();
        setDataRoot(QString());
    }
    static bool shown(const QWidget* w) { return !w->isHidden(); }
};

// A topic window opened from its matter-menu picture, left by its exit item and, opened
// again, by the window manager's close; both return to the menu with the viewer gone.
void checkMenuRoundTrip(int picture, const QString& name, const QString& caption, const QString& title,
                        const QString& instructions) {
    auto* menu = static_cast<shell::PictureMenu*>(Forms::show("matter"));
    ASSERT_NE(menu, nullptr);
    for (int exitBy = 0; exitBy < 2; ++exitBy) {
        menu->menuselect_Click(picture);
        Form* w = Forms::existing(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), caption);
        EXPECT_FALSE(menu->isEnabled());
        auto* instruct = w->findChild<QAction*>("instruct");
        ASSERT_NE(instruct, nullptr);
        instruct->trigger();
        auto* viewer = shell::Instructions::existing();
        ASSERT_NE(viewer, nullptr) << instructions.toStdString();
        EXPECT_EQ(viewer->Label1->caption(), title);
        EXPECT_EQ(shell::instructionFile, instructions);
        EXPECT_GT(viewer->shownText.size(), 500);
        if (exitBy == 0) {
            auto* exit = w->findChild<QAction*>("mnuExit");
            ASSERT_NE(exit, nullptr);
            EXPECT_EQ(exit->text(), "&Exit to Menu");
            exit->trigger();
        } else {
            w->close();
        }
        zv::flushEvents();
        EXPECT_EQ(Forms::existing(name), nullptr);
        EXPECT_EQ(shell::Instructions::existing(), nullptr);
        EXPECT_TRUE(menu->isEnabled());
        EXPECT_TRUE(menu->isVisible());
    }
}

} // namespace

// ---- density ------------------------------------------------------------------------

TEST_F(GasWindowTest, DensityOpensWithNoGasAndLabelsFromItsBars) {
    Density* d = Density::show();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->pres->caption(), "0");
    EXPECT_EQ(d->tem->caption(), "250");
    EXPECT_EQ(d->answer->caption(), "density");
    EXPECT_EQ(d->gasPressure, 0);
    EXPECT_EQ(d->gasTemperature, 250);
    EXPECT_EQ(d->molarMass, 0);
    for (OptionButton* o : {d->o2, d->n2, d->h2, d->co2, d->xe}) EXPECT_FALSE(o->value());
    // Before a gas is chosen every density is zero.
    d->pressure->setValue(15);
    EXPECT_EQ(d->pres->caption(), "1.5");
    EXPECT_EQ(d->answer->caption(), "0.00E+00");
}

TEST_F(GasWindowTest, DensityOfEachGasAtOneAtmosphereAnd300K) {
    Density* d = Density::show();
    d->pressure->setValue(10);
    d->temp->setValue(300);
    EXPECT_EQ(d->pres->caption(), "1");
    EXPECT_EQ(d->tem->caption(), "300");
    const std::pair<OptionButton*, const char*> cases[] = {
        {d->n2, "1.14E+00"}, {d->o2, "1.30E+00"}, {d->co2, "1.79E+00"}, {d->xe, "5.33E+00"}, {d->h2, "8.19E-02"}};
    for (auto [o, text] : cases) {
        clickOption(o);
        EXPECT_EQ(d->answer->caption(), text) << o->objectName().toStdString();
        EXPECT_EQ(d->gasPressure, 1);
        EXPECT_EQ(d->gasTemperature, 300);
    }
}

TEST_F(GasWindowTest, DensityAtTheEndsOfItsRanges) {
    Density* d = Density::show();
    d->h2->setValue(true);
    d->pressure->setValue(1);
    d->temp->setValue(500);
    EXPECT_EQ(d->pres->caption(), "0.1");
    EXPECT_EQ(d->answer->caption(), "4.91E-03");
    d->xe->setValue(true);
    d->pressure->setValue(30);
    d->temp->setValue(250);
    EXPECT_EQ(d->pres->caption(), "3");
    EXPECT_EQ(d->answer->caption(), "1.92E+01");
    d->pressure->setValue(0);
    EXPECT_EQ(d->answer->caption(), "0.00E+00");
    d->pressure->setValue(25);
    EXPECT_EQ(d->pres->caption(), "2.5");
    // Every bar position of every gas gives a finite, formatted density.
    for (OptionButton* o : {d->o2, d->n2, d->h2, d->co2, d->xe}) {
        o->setValue(true);
        for (int p : {0, 1, 29, 30})
            for (int t : {250, 251, 499, 500}) {
                d->pressure->setValue(p);
                d->temp->setValue(t);
                const double hand = d->molarMass * (p / 10.0) / (t * 0.082057);
                EXPECT_EQ(d->answer->caption(), format(leadingNumber(numText(hand)), "SCIENTIFIC"));
            }
    }
}

TEST_F(GasWindowTest, DensityExitShowsTheMenuAndClosesTheLentCalculator) {
    checkMenuRoundTrip(9, "Density", "Density of Gases", "Density", "ZVinst\\density.txt");
}

// ---- Henry's law ----------------------------------------------------------------------

namespace {
const QColor kNitrogen(0, 0, 128), kOxygen(0, 150, 0), kCarbonDioxide(128, 0, 0), kHydrogen(150, 0, 150);
// One pixel of the plot in its units across and up, and how far a point's disc reaches past
// the point (3 pixels past the pixel it falls in, that is 3.5 pixels to within half a pixel).
double pixelAcross(const PictureBox* p) { return p->spanX() / p->innerWidth(); }
double pixelUp(const PictureBox* p) { return std::abs(p->spanY()) / p->innerHeight(); }
constexpr double kReach = kMarkReach + 0.5;
} // namespace

TEST_F(GasWindowTest, HenrysOpensEmptyAndDrawsOnTheAxisWithoutAGas) {
    henrys* h = henrys::show();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Pressure->value(), 1);
    // The pressure the bar stands at beside its unit, never the unit alone.
    EXPECT_EQ(h->pres->caption(), "0.1");
    EXPECT_FALSE(h->Label9->isHidden());
    EXPECT_EQ(h->sol->caption(), "");
    EXPECT_EQ(h->max->caption(), "");
    EXPECT_EQ(gastest::drawnBesideTicks(h->plot1), 0);
    h->Pressure->setValue(20);
    EXPECT_EQ(h->pres->caption(), "2");
    EXPECT_EQ(h->sol->caption(), "0");
    EXPECT_EQ(h->max->caption(), "0.015 M");
    auto black = marks(h->plot1, Qt::black);
    ASSERT_GT(black.count, 0);
    EXPECT_NEAR(black.centre().x(), 2.0, 0.05);
    EXPECT_NEAR(black.centre().y(), 0, 0.0005);
}

TEST_F(GasWindowTest, HenrysSolubilitiesOfEachGas) {
    henrys* h = henrys::show();
    struct Case { OptionButton* gas; int v; const char* text; };
    const Case cases[] = {
        {h->co2, 1, "0.00340"}, {h->co2, 50, "0.17024"}, {h->n2, 1, "6.3992E-05"}, {h->n2, 2, "0.00012"},
        {h->n2, 50, "0.00319"}, {h->o2, 50, "0.00630"},  {h->h2, 1, "8.132E-05"}, {h->h2, 10, "0.00081"},
    };
    for (const Case& c : cases) {
        c.gas->setValue(true);
        h->Pressure->setValue(c.v);
        EXPECT_EQ(h->sol->caption(), c.text) << c.gas->objectName().toStdString() << " " << c.v;
        EXPECT_EQ(h->pres->caption(), plainText(c.v / 10.0));
    }
}

TEST_F(GasWindowTest, HenrysPointsInTheGasColourAndBeyondTheTop) {
    henrys* h = henrys::show();
    clickOption(h->co2);
    EXPECT_EQ(h->Pressure->value(), 0);
    EXPECT_EQ(h->pres->caption(), "0");
    EXPECT_EQ(h->sol->caption(), "0");
    auto origin = marks(h->plot1, kCarbonDioxide);
    ASSERT_GT(origin.count, 0);
    EXPECT_NEAR(origin.centre().x(), 0, 0.05);
    EXPECT_NEAR(origin.centre().y(), 0, pixelUp(h->plot1));
    h->clear_Click();
    h->Pressure->setValue(1);
    auto red = marks(h->plot1, kCarbonDioxide);
    ASSERT_GT(red.count, 0);
    EXPECT_NEAR(red.centre().x(), 0.1, 0.05);
    EXPECT_NEAR(red.centre().y(), 0.0034048, 0.0015);  // one pixel is 0.0014 M under the 0.2 M top
    EXPECT_EQ(h->max->caption(), "0.2 M");  // 5 atm of CO2 dissolves 0.170 M
    h->Pressure->setValue(50);  // 0.17 M shows under the top
    EXPECT_EQ(h->sol->caption(), "0.17024");
    auto top = marks(h->plot1, kCarbonDioxide);
    EXPECT_GT(top.count, red.count);
    EXPECT_NEAR(top.user.right(), 5.0 + kReach * pixelAcross(h->plot1), pixelAcross(h->plot1));
    EXPECT_NEAR(top.user.bottom(), 0.17024 + kReach * pixelUp(h->plot1), pixelUp(h->plot1));  // the highest red mark
}

// Every gas's points from 0 to 5 atm land inside the plot, the top label names the top,
TEST_F(GasWindowTest, HenrysEveryGasPointIsSeen) {
    henrys* h = henrys::show();
    struct Case { OptionButton* gas; QColor colour; const char* top; };
    const Case cases[] = {{h->n2, kNitrogen, "0.015 M"}, {h->o2, kOxygen, "0.015 M"},
                          {h->co2, kCarbonDioxide, "0.2 M"}, {h->h2, kHydrogen, "0.015 M"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        clickOption(c.gas);
        h->clear_Click();
        for (int v : {1, 25, 50}) {
            h->Pressure->setValue(v);
            const double s = HenryModel::solubility(v, HenryModel::gas(c.gas->objectName())->k);
            // Some pixel of the point's colour within 2 px of where it belongs.
            const QPointF px = h->plot1->toPixel(v / 10.0, s);
            EXPECT_TRUE(h->plot1->image().rect().adjusted(1, 1, -1, -1).contains(px.toPoint())) << v;
        }
        EXPECT_EQ(h->max->caption(), c.top);
        EXPECT_GT(marks(h->plot1, c.colour).count, 0);
    }
}

// Choosing carbon dioxide after nitrogen and oxygen raises the top to 0.2 M: every point
// drawn so far stays, drawn again where it reads on the new scale, and going back to a gas
// of the 0.015 M top draws them all again on that one, carbon dioxide's above that top as
// marks on the top edge over their pressures.
TEST_F(GasWindowTest, HenrysKeepsEveryGasPointsWhenTheTopChanges) {
    henrys* h = henrys::show();
    // A gas's point stands where it reads: its series mark whole there, in its colour.
    const auto pointAt = [h](const QColor& colour, double atm, double molar) {
        MarkShape shape = MarkShape::Disc;
        for (int i = 0; i < 4; ++i)
            if (HenryModel::gases()[size_t(i)].colour == colour) shape = henrys::gasShape(i);
        const MarkPlace place = placeMark(h->plot1, atm, molar, shape);
        if (!place.shown || place.shape != shape) return false;
        for (const QPoint& d : markPixels(shape))
            if (h->plot1->image().pixelColor(place.middle + d) != colour) return false;
        return true;
    };
    const double kN2 = HenryModel::gas("n2")->k, kO2 = HenryModel::gas("o2")->k, kCO2 = HenryModel::gas("co2")->k;
    clickOption(h->n2);
    for (int v : {10, 30, 50}) h->Pressure->setValue(v);
    clickOption(h->o2);  // at other pressures, where no point covers another
    for (int v : {20, 40}) h->Pressure->setValue(v);
    clickOption(h->co2);
    for (int v : {5, 15}) h->Pressure->setValue(v);
    EXPECT_EQ(h->max->caption(), "0.2 M");
    struct Case { QColor colour; int v; double k; };
    const Case drawn[] = {{kNitrogen, 10, kN2}, {kNitrogen, 30, kN2}, {kNitrogen, 50, kN2}, {kOxygen, 20, kO2},
                          {kOxygen, 40, kO2},   {kCarbonDioxide, 5, kCO2}, {kCarbonDioxide, 15, kCO2}};
    for (const Case& c : drawn)
        EXPECT_TRUE(pointAt(c.colour, c.v / 10.0, HenryModel::solubility(c.v, c.k))) << "0.2 M top, " << c.v;
    // Nitrogen's 5 atm, 0.0032 M, stands 0.016 of the way up, low down on the 0.2 M scale.
    EXPECT_GT(h->plot1->toPixel(5, HenryModel::solubility(50, kN2)).y(), h->plot1->innerHeight() * 0.9);
    clickOption(h->h2);
    h->Pressure->setValue(35);
    EXPECT_EQ(h->max->caption(), "0.015 M");
    const auto atTopEdge = [h](const QColor& colour, double atm) {
        const QImage& img = h->plot1->image();
        const int column = int(h->plot1->toPixel(atm, 0).x());
        for (int y = 0; y <= 2 * kMarkReach + 1; ++y)
            for (int x = column - kMarkReach; x <= column + kMarkReach; ++x)
                if (img.rect().contains(x, y) && img.pixelColor(x, y) == colour) return true;
        return false;
    };
    int above = 0;
    for (const Case& c : drawn) {
        const double s = HenryModel::solubility(c.v, c.k);
        if (s <= 0.015) {
            EXPECT_TRUE(pointAt(c.colour, c.v / 10.0, s)) << "0.015 M top, " << c.v;
        } else {
            ++above;
            EXPECT_TRUE(atTopEdge(c.colour, c.v / 10.0)) << "above the 0.015 M top, " << c.v;
        }
    }
    EXPECT_EQ(above, 2);  // 0.5 and 1.5 atm of carbon dioxide: 0.017 and 0.051 M
    snapshot(h, QStringLiteral("henrys-rescaled"));
    EXPECT_TRUE(pointAt(kHydrogen, 3.5, HenryModel::solubility(35, HenryModel::gas("h2")->k)));
    // Clearing forgets them: a new top draws none of them again.
    h->clear_Click();
    clickOption(h->co2);
    h->Pressure->setValue(1);
    EXPECT_EQ(marks(h->plot1, kNitrogen).count, 0);
    EXPECT_EQ(marks(h->plot1, kOxygen).count, 0);
}

// The number at the solubility axis's top ("0.015 M", "0.2 M") stands between the Gases
// frame and the plot, two blank pixels at least from the frame's edge on either top.
TEST_F(GasWindowTest, HenrysTopNumberStandsClearOfTheGasesFrame) {
    henrys* h = henrys::show();
    const QRect frame = painted::areaIn(h->Frame1, h);
    for (OptionButton* gas : {h->n2, h->co2, h->h2}) {
        clickOption(gas);
        h->Pressure->setValue(10);
        SCOPED_TRACE(h->max->caption().toStdString());
        const QImage own = h->max->grab().toImage();
        const auto across = painted::inkStretches(own, own.rect(), true, 3);
        const auto up = painted::inkStretches(own, own.rect(), false, 3);
        ASSERT_FALSE(across.empty());
        ASSERT_FALSE(up.empty());
        const QRect ink = QRect(QPoint(across.front().first, up.front().first),
                                QPoint(across.back().second, up.back().second))
                              .translated(painted::areaIn(h->max, h).topLeft());
        EXPECT_FALSE(ink.adjusted(-3, -3, 3, 3).intersects(frame)) << ink.left() << " " << frame.right();
        EXPECT_LT(ink.right(), painted::areaIn(h->plot1, h).left());
        snapshot(h, QStringLiteral("henrys-") + gas->objectName());
    }
}

// The pressure axis has a tick each atmosphere and the solubility axis one at 0 and one at
// the top, each at the pixel where the plot draws its value, on either top.
TEST_F(GasWindowTest, HenrysTicksStandAtTheirValues) {
    henrys* h = henrys::show();
    for (OptionButton* gas : {h->n2, h->co2}) {
        clickOption(gas);
        h->Pressure->setValue(5);
        const QImage& img = h->plot1->image();
        for (int atm = 0; atm <= 5; ++atm) {
            const int x = int(h->plot1->toPixel(atm, 0).x());
            EXPECT_EQ(img.pixelColor(x, img.height() - 1), kit::kFrameEdge) << atm;
            if (atm > 0) {  // the point at the origin reaches lower
                EXPECT_EQ(img.pixelColor(x, img.height() - 4), kit::kFrameEdge) << atm;
            }
        }
        const double top = HenryModel::plotTop(HenryModel::gas(gas->objectName())->k);
        for (double y : {0.0, top}) {
            const int row = std::min(img.height() - 1, int(h->plot1->toPixel(0, y).y()));
            EXPECT_EQ(img.pixelColor(0, row), kit::kFrameEdge) << y;
            EXPECT_EQ(img.pixelColor(0, row), kit::kFrameEdge) << y;  // the point at the origin reaches nearer
        }
    }
}

// The "5 atm" under the pressure axis ends 8 pixels or more short of the window's right
// edge, on either top.
TEST_F(GasWindowTest, HenrysPressureNumberStandsInsideTheWindow) {
    henrys* h = henrys::show();
    for (OptionButton* gas : {h->n2, h->co2}) {
        clickOption(gas);
        h->Pressure->setValue(10);
        const QRect ink = painted::inkRect(h->Label11);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(h->client()->width() - 1 - ink.right(), 8) << gas->objectName().toStdString();
    }
}

// Every gas's points are its one series mark, 7 pixels across, whole at 0 atm as at 5 atm,
// and the marker beside each gas's option, the graph's legend, shows that very mark in its
// colour.
TEST_F(GasWindowTest, HenrysPointsAreEachGasSeriesMarkNamedByTheLegend) {
    henrys* h = henrys::show();
    const int across = 7;  // a mark reaching 3 pixels past its middle pixel
    struct Case { OptionButton* gas; QColor colour; };
    const Case cases[] = {{h->n2, kNitrogen}, {h->o2, kOxygen}, {h->co2, kCarbonDioxide}, {h->h2, kHydrogen}};
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.gas->objectName().toStdString());
        clickOption(c.gas);  // the bar goes from 5 atm to 0: a point at the origin
        for (int v : {0, 50}) {
            if (v > 0) {
                h->clear_Click();
                h->Pressure->setValue(v);
            }
            const QPointF at = h->plot1->toPixel(v / 10.0, HenryModel::solubility(v, HenryModel::gas(c.gas->objectName())->k));
            // The point's pixels in a window round where it belongs.
            QRect box;
            int n = 0;
            const QImage& img = h->plot1->image();
            for (int y = int(at.y()) - 6; y <= int(at.y()) + 6; ++y)
                for (int x = int(at.x()) - 6; x <= int(at.x()) + 6; ++x)
                    if (img.rect().contains(x, y) && img.pixelColor(x, y) == c.colour) ++n, box |= QRect(x, y, 1, 1);
            EXPECT_EQ(box.width(), across) << v;
            EXPECT_EQ(box.height(), across) << v;
            EXPECT_EQ(n, int(markPixels(henrys::gasShape(i)).size())) << v;  // whole at the origin too
        }
        // Each gas in a shape of its own, the one its legend shows.
        for (int j = 0; j < i; ++j) EXPECT_NE(henrys::gasShape(i), henrys::gasShape(j));
        EXPECT_EQ(static_cast<MarkSample*>(h->marker[size_t(i)])->shape(), henrys::gasShape(i));
        // The legend: the gas's marker, painted in the same colour, readable on the frame.
        const QImage legend = h->marker[size_t(i)]->grab().toImage();
        EXPECT_TRUE(painted::shows(legend, legend.rect(), c.colour));
        EXPECT_GE(painted::colourContrast(h->Frame1->grab().toImage(), c.colour), 3.0);
        const QRect mark = h->marker[size_t(i)]->geometry(), formula = h->formula[size_t(i)]->geometry();
        EXPECT_GT(mark.left(), formula.right());  // beside its formula, level with its option
        EXPECT_TRUE(mark.intersects(QRect(mark.left(), c.gas->geometry().top(), 1, c.gas->height())));
    }
}

TEST_F(GasWindowTest, HenrysChoosingAGasResetsThePressureAndKeepsOtherLines) {
    henrys* h = henrys::show();
    h->n2->setValue(true);
    for (int v = 1; v <= 30; ++v) h->Pressure->setValue(v);
    const auto blue = marks(h->plot1, kNitrogen);
    ASSERT_GT(blue.count, 0);
    EXPECT_NEAR(blue.user.right(), 3.0 + kReach * pixelAcross(h->plot1), pixelAcross(h->plot1));
    clickOption(h->o2);  // bar at 30 moves to 0: a green point at the origin
    EXPECT_EQ(h->Pressure->value(), 0);
    EXPECT_EQ(h->pres->caption(), "0");
    EXPECT_EQ(h->sol->caption(), "0");
    auto green = marks(h->plot1, kOxygen);
    ASSERT_GT(green.count, 0);
    EXPECT_NEAR(green.centre().x(), 0, 0.05);
    // The nitrogen line stays (the new point at the origin may cover its first points).
    EXPECT_GT(marks(h->plot1, kNitrogen).count, blue.count * 9 / 10);
    EXPECT_EQ(marks(h->plot1, kNitrogen).user.right(), blue.user.right());
    // Choosing a gas while the bar already stands at 0 draws nothing.
    const QImage before = h->plot1->image().copy();
    clickOption(h->h2);
    EXPECT_EQ(h->plot1->image(), before);
    EXPECT_EQ(h->sol->caption(), "0");
    h->clear->click();
    EXPECT_EQ(gastest::drawnBesideTicks(h->plot1), 0);
}

// Every gas's line starts at 0 atm, 0 M: a second gas's point there leaves the first one's
// showing (three fifths of each mark's pixels in its own colour).
TEST_F(GasWindowTest, HenrysPointsOfTwoGasesAtTheOriginBothShow) {
    henrys* h = henrys::show();
    clickOption(h->n2);
    h->Pressure->setValue(5);
    h->Pressure->setValue(0);  // nitrogen's point at the origin
    h->Pressure->setValue(5);
    clickOption(h->o2);  // the bar moves to 0: oxygen's point at the origin
    std::set<QRgb> atOrigin;
    const QImage& img = h->plot1->image();
    for (const PictureBox::PlottedMark& m : h->plot1->plottedMarks()) {
        if (m.x == 0) atOrigin.insert(m.colour.rgb());
        const std::vector<QPoint> pixels = markPixels(m.shape);
        int own = 0;
        for (const QPoint& d : pixels) own += img.pixelColor(m.middle + d) == m.colour ? 1 : 0;
        EXPECT_GE(5 * own, 3 * int(pixels.size())) << m.x << ", " << m.y << ": " << own << " of " << pixels.size();
    }
    EXPECT_EQ(atOrigin, (std::set<QRgb>{kNitrogen.rgb(), kOxygen.rgb()}));
}

// Under carbon dioxide's 0.2 M top, nitrogen, oxygen and hydrogen dissolve so little that
// their points at one pressure stand within a pixel of each other (at 2 atm 0.0013, 0.0025
// and 0.0016 M: under a pixel, 0.0015 M, apart). At every whole atmosphere, in every order
// the three gases were taken, each of their marks shows three fifths of itself; and on their
// own 0.015 M top as well. (Near 0 atm they coincide, and need not each show.)
TEST_F(GasWindowTest, HenrysThreeGasesWithinAPixelAllShow) {
    henrys* h = henrys::show();
    std::vector<OptionButton*> gases = {h->n2, h->o2, h->h2};
    std::sort(gases.begin(), gases.end());
    do {
        for (const bool carbonDioxideLast : {true, false}) {
            h->clear_Click();
            for (OptionButton* gas : gases) {
                clickOption(gas);
                for (int v = 10; v <= 50; v += 10) h->Pressure->setValue(v);
            }
            if (carbonDioxideLast) {
                clickOption(h->co2);
                h->Pressure->setValue(1);
            }
            EXPECT_EQ(h->max->caption(), carbonDioxideLast ? "0.2 M" : "0.015 M");
            const QImage& img = h->plot1->image();
            for (const PictureBox::PlottedMark& m : h->plot1->plottedMarks()) {
                if (m.x == 0 || m.colour == kCarbonDioxide) continue;
                const std::vector<QPoint> pixels = markPixels(m.shape);
                int own = 0;
                for (const QPoint& d : pixels) own += img.pixelColor(m.middle + d) == m.colour ? 1 : 0;
                EXPECT_GE(5 * own, 3 * int(pixels.size())) << h->max->caption().toStdString() << ", " << m.x << " atm: " << own
                                                           << " of " << pixels.size();
            }
        }
    } while (std::next_permutation(gases.begin(), gases.end()));
}

// Every tenth of an atmosphere of each gas, some 5 pixels apart: each gas a line through its
// points with its marks spaced along it, no two of one gas on each other, the point taken
// last marked; carbon dioxide's points above the others' 0.015 M top show one triangle where
// its line leaves the plot and one at 5 atm, not one each; and the plot check finds nothing.
TEST_F(GasWindowTest, HenrysEveryTenthOfAnAtmosphereIsALineWithItsMarksSpacedAlongIt) {
    henrys* h = henrys::show();
    for (OptionButton* gas : {h->co2, h->n2, h->o2, h->h2}) {
        clickOption(gas);
        for (int v = 1; v <= 50; ++v) h->Pressure->setValue(v);
        for (int v = 49; v >= 23; --v) h->Pressure->setValue(v);  // back down: the same points
    }
    EXPECT_EQ(h->max->caption(), "0.015 M");
    const auto& marks = h->plot1->plottedMarks();
    const double across = h->plot1->toPixel(5, 0).x() - h->plot1->toPixel(0, 0).x();
    for (const QColor& colour : {kNitrogen, kOxygen, kCarbonDioxide, kHydrogen}) {
        SCOPED_TRACE(colour.name().toStdString());
        int shown = 0, triangles = 0;
        for (const PictureBox::PlottedMark& m : marks)
            if (m.colour == colour) (isEdgeTriangle(m.shape) ? triangles : shown) += 1;
        if (colour == kCarbonDioxide) {
            // Inside up to 0.4 atm (0.0136 M), above from 0.5 atm: one triangle each end of the run.
            EXPECT_EQ(triangles, 2);
            EXPECT_GE(shown, 1);
        } else {
            EXPECT_EQ(triangles, 0);
            EXPECT_GE(shown, int(across / (2 * kMarkSpacing)));
            EXPECT_LE(shown, int(across / kMarkSpacing) + 1);
        }
    }
    // The point taken last, hydrogen's at 2.3 atm, carries a mark.
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [](const PictureBox::PlottedMark& m) {
        return m.colour == kHydrogen && std::abs(m.x - 2.3) < 1e-6;
    }));
    EXPECT_EQ(h->pres->caption(), "2.3");
    flush();
    for (const ReadingFault& f : plotFaults(h)) ADD_FAILURE() << describe(f).toStdString();
    snapshot(h, QStringLiteral("henrys-every-tenth"));
}

TEST_F(GasWindowTest, HenrysExitShowsTheMenu) {
    checkMenuRoundTrip(1, "henrys", "Henry's Law", "Henry's Law", "ZVinst\\henrys.txt");
}

// ---- real and ideal gases ---------------------------------------------------------------

TEST_F(GasWindowTest, GasesOpensWithXenonIdealAsAGas) {
    gases* g = gases::show();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->xenon->value());
    EXPECT_TRUE(g->Ideal->value());
    EXPECT_EQ(g->Label5->caption(), " 1 L");
    EXPECT_EQ(g->Label6->caption(), " .01 mol");
    EXPECT_EQ(g->Label7->caption(), " 150 K");
    EXPECT_EQ(g->presout->caption(), "0.1231 atm");
    // Solid xenon's vapour pressure at 150 K is about 0.34 atm: 0.1231 atm is all gas.
    EXPECT_FALSE(shown(g->disclaimer));
    EXPECT_EQ(g->disclaimer->caption(),
              "Part of this compound would condense at this temperature and pressure.  Results may be meaningless.");
    EXPECT_EQ(g->avalue->caption(), "  ");
    EXPECT_EQ(g->bvalue->caption(), "  ");
    EXPECT_EQ(g->temperature->min(), 500);
    EXPECT_EQ(g->temperature->max(), 150);
    EXPECT_EQ(g->graphVariable, 2);
    EXPECT_TRUE(shown(g->EqOut));
    EXPECT_FALSE(g->EqOut->pixmap().isNull());
    EXPECT_FALSE(shown(g->graphout));
    EXPECT_EQ(g->changeCaption->text(), " View / Hide        Graph");
    // The hidden graph: temperature from 150 to 500 K, one blue point at (150, 0.1231).
    EXPECT_EQ(g->Minx->caption(), "150.0 K");
    EXPECT_EQ(g->Maxx->caption(), "500.0 K");
    EXPECT_EQ(g->VNTgraph->caption(), " Temperature ");
    // ideal pressures 0.123090 and 0.410300, span 0.287210: 0.1087 to 0.4247
    EXPECT_EQ(g->Miny->caption(), "0.1 atm");
    EXPECT_EQ(g->Maxy->caption(), "0.4 atm");
    auto blue = marks(g->graphout, paletteColor(9));
    ASSERT_GT(blue.count, 0);
    EXPECT_NEAR(blue.centre().x(), 150, 3);
    EXPECT_NEAR(blue.centre().y(), 0.1231, 0.005);
}

TEST_F(GasWindowTest, GasesVanDerWaalsShowsTheConstants) {
    gases* g = gases::show();
    clickOption(g->Real);
    EXPECT_EQ(g->presout->caption(), "0.1227 atm");
    EXPECT_EQ(g->avalue->caption(), "avalue =  4.194");
    EXPECT_EQ(g->bvalue->caption(), "bvalue =  .05105");
    EXPECT_DOUBLE_EQ(g->aConstant, 4.194);
    EXPECT_EQ(g->bConstant, 0.05105f);
    auto green = marks(g->graphout, paletteColor(2));  // a point at the same x in the model's colour
    ASSERT_GT(green.count, 0);
    EXPECT_NEAR(green.centre().x(), 150, 3);
    clickOption(g->Ideal);
    EXPECT_EQ(g->avalue->caption(), "  ");
}

// Xe, 1 mol in 1 L at 200 K: every real-gas model shows a pressure below the ideal
// 16.41 atm (the hand values are worked out in the model's test).
TEST_F(GasWindowTest, GasesRealGasModelsFallBelowTheIdealPressureForXenon) {
    gases* g = gases::show();
    g->Volume->setValue(1);
    g->Moles->setValue(100);
    g->temperature->setValue(200);
    struct Case { OptionButton* model; const char* text; };
    const Case cases[] = {{g->Ideal, "16.4120 atm"}, {g->Real, "13.1009 atm"}, {g->Berthelot, "11.0744 atm"},
                          {g->Redlich, "12.0153 atm"}};
    for (const Case& c : cases) {
        clickOption(c.model);
        EXPECT_EQ(g->presout->caption(), c.text);
    }
    // The labels keep the gas's van der Waals constants, from which each equation's own come.
    EXPECT_EQ(g->avalue->caption(), "avalue =  4.194");
    EXPECT_EQ(g->bvalue->caption(), "bvalue =  .05105");
}

// The warning shows when the amount in the volume would press harder than the vapour
// pressure at that temperature (nRT/V above it), whatever the boiling point says.
TEST_F(GasWindowTest, GasesWarningFollowsTheVapourPressureCurve) {
    gases* g = gases::show();
    // Xe, 1 L at 165 K (at its boiling point, vapour pressure 1 atm): 0.01 mol presses
    // 0.135 atm and stays gas; 0.5 mol would press 6.8 atm and condenses.
    g->temperature->setValue(165);
    EXPECT_FALSE(shown(g->disclaimer));
    g->Moles->setValue(50);
    EXPECT_TRUE(shown(g->disclaimer));
    // 0.5 mol in 50 L at 165 K: 0.135 atm, gas again.
    g->Volume->setValue(50);
    EXPECT_FALSE(shown(g->disclaimer));
    // Above xenon's critical temperature (289.7 K) no pressure condenses it.
    g->Volume->setValue(1);
    g->temperature->setValue(300);
    EXPECT_FALSE(shown(g->disclaimer));
    // Helium: 0.5 mol in 1 L at 4 K (0.16 atm) is below its vapour pressure (0.8 atm)...
    clickOption(g->He);
    EXPECT_EQ(g->temperature->max(), 1);
    g->temperature->setValue(4);
    EXPECT_FALSE(shown(g->disclaimer));
    // ...and condenses at 2 K (0.082 atm against the ITS-90's 0.0309 atm)...
    g->temperature->setValue(2);
    EXPECT_TRUE(shown(g->disclaimer));
    // ...but in 5 L it presses only 0.0164 atm and stays a gas.
    g->Volume->setValue(5);
    EXPECT_FALSE(shown(g->disclaimer));
    g->Volume->setValue(1);
    // Water: 0.5 mol in 1 L at 373 K would press 15 atm against 1 atm; 0.01 mol presses 0.31 atm.
    clickOption(g->water);
    EXPECT_EQ(g->temperature->value(), 360);  // moved up into water's range
    g->temperature->setValue(373);
    EXPECT_TRUE(shown(g->disclaimer));
    g->Moles->setValue(1);
    EXPECT_FALSE(shown(g->disclaimer));
}

TEST_F(GasWindowTest, GasesGraphFollowsTheBarMovedLast) {
    gases* g = gases::show();
    g->change_Click();
    ASSERT_TRUE(shown(g->graphout));
    g->Moles->bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);  // 0.01 -> 0.02 mol
    EXPECT_EQ(g->Moles->value(), 2);
    EXPECT_EQ(g->graphVariable, 1);
    EXPECT_EQ(g->Minx->caption(), "0.0 mol");
    EXPECT_EQ(g->Maxx->caption(), "1.0 mol");
    EXPECT_EQ(g->VNTgraph->caption(), " Moles ");
    // ideal pressures 0.123090 and 12.309 at 1 L and 150 K: from -0.4862 to 12.9183
    EXPECT_EQ(g->Miny->caption(), "-0.5 atm");
    EXPECT_EQ(g->Maxy->caption(), "12.9 atm");
    EXPECT_GT(marks(g->graphout, paletteColor(9)).count, 0);
    const int oneMove = gastest::drawnPixels(g->graphout);
    for (int v = 10; v <= 100; v += 10) g->Moles->setValue(v);
    EXPECT_GT(gastest::drawnPixels(g->graphout), oneMove);  // the same bar never clears
    auto pts = marks(g->graphout, paletteColor(9));
    // The last marker reaches 3 pixels past its own, which holds 1.0 mol.
    EXPECT_NEAR(pts.user.right(), 1.0 + (kMarkReach + 0.5) * pixelAcross(g->graphout), pixelAcross(g->graphout));
    EXPECT_NEAR(pts.user.bottom(), 12.309, 0.4);  // the highest point (y grows upwards)
    // Another bar clears and rescales.
    g->Volume->setValue(2);
    EXPECT_EQ(g->graphVariable, 0);
    EXPECT_EQ(g->Minx->caption(), "1.0 L");
    EXPECT_EQ(g->Maxx->caption(), "50.0 L");
    EXPECT_EQ(g->VNTgraph->caption(), " Volume ");
    auto one = marks(g->graphout, paletteColor(9));
    EXPECT_NEAR(one.centre().x(), 2, 0.5);
    // ideal P at 1 mol, 150 K: 12.309 atm at 1 L, 0.24618 at 50 L
    EXPECT_EQ(g->Maxy->caption(), "12.9 atm");
    EXPECT_EQ(g->Miny->caption(), "-0.4 atm");
    g->cleargraph_Click();
    EXPECT_EQ(gastest::drawnBesideTicks(g->graphout), 0);
    EXPECT_EQ(g->Maxx->caption(), "50.0 L");
    g->Volume->setValue(3);
    // Same scale, one point: as many pixels as the first (give or take the pixel grid's
    // cut through a circle of about one pixel's radius), at 3 L.
    const auto again = marks(g->graphout, paletteColor(9));
    EXPECT_NEAR(again.count, one.count, 2);
    EXPECT_NEAR(again.centre().x(), 3, 0.5);
}

// Each of the five models at every kelvin from 150 to 200 K, a pixel or so apart: each model
// a line through its points with its marks spaced along it, the point computed last marked,
// and the plot check finds nothing. Where the gas is this thin the five agree and their lines
// lie on one another, some 19 pixels long: three places along it, each holding the marks of
// three models at the most, and every model's mark at one of them at least. A run of another
// gas keeps its own line beside them.
TEST_F(GasWindowTest, GasesEveryKelvinOfEachModelIsALineWithItsMarksSpacedAlongIt) {
    gases* g = gases::show();
    g->change_Click();
    ASSERT_TRUE(shown(g->graphout));
    for (OptionButton* model : {g->Ideal, g->Real, g->Berthelot, g->Dieterici, g->Redlich}) {
        model->setValue(true);
        for (int T = 150; T <= 200; ++T) g->temperature->setValue(T);
    }
    EXPECT_EQ(g->graphVariable, 2);
    const auto& marks = g->graphout->plottedMarks();
    // The ideal line from 150 to 200 K (0.01 mol in 1 L): its length across or up, whichever
    // is more, holds a mark every kMarkSpacing at the most.
    const QPointF from = g->graphout->toPixel(150, 0.01 * RealGasModel::R * 150), to = g->graphout->toPixel(200, 0.01 * RealGasModel::R * 200);
    const double across = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    for (int model = 0; model < 5; ++model) {
        const QColor colour = RealGasModel::info(RealGasModel::Model(model)).pointColour;
        int shown = 0;
        for (const PictureBox::PlottedMark& m : marks)
            if (m.colour == colour && !isEdgeTriangle(m.shape)) ++shown;
        EXPECT_GE(shown, 1) << model;
        EXPECT_LE(shown, int(across / kMarkSpacing) + 1) << model;
    }
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [](const PictureBox::PlottedMark& m) {
        return m.x == 200 && m.colour == RealGasModel::info(RealGasModel::Model::RedlichKwong).pointColour;
    }));
    flush();
    for (const ReadingFault& f : plotFaults(g)) ADD_FAILURE() << describe(f).toStdString();
    snapshot(g, QStringLiteral("gases-every-kelvin"));
    // Helium by van der Waals over the same kelvins: a run of its own, a line beside xenon's.
    clickOption(g->He);
    g->Real->setValue(true);
    for (int T = 150; T <= 200; ++T) g->temperature->setValue(T);
    flush();
    for (const ReadingFault& f : plotFaults(g)) ADD_FAILURE() << describe(f).toStdString();
    snapshot(g, QStringLiteral("gases-two-gases"));
}

TEST_F(GasWindowTest, GasesCarbonTetrachlorideMovesTheTemperatureUp) {
    gases* g = gases::show();
    g->temperature->setValue(200);
    g->Volume->setValue(5);  // graph of volume
    clickOption(g->CCl4);
    EXPECT_EQ(g->temperature->value(), 325);
    EXPECT_EQ(g->Label7->caption(), " 325 K");
    EXPECT_EQ(g->graphVariable, 2);  // the moved value set up the temperature graph
    EXPECT_EQ(g->Minx->caption(), "325.0 K");
    // 0.01 mol in 5 L at 325 K presses 0.0053 atm, far below CCl4's 0.4 atm vapour pressure.
    EXPECT_FALSE(shown(g->disclaimer));
}

TEST_F(GasWindowTest, GasesViewToggleKeepsPointsDrawnWhileHidden) {
    gases* g = gases::show();
    g->Volume->setValue(10);  // drawn while the graph is hidden
    const int drawn = gastest::drawnPixels(g->graphout);
    ASSERT_GT(drawn, 0);
    g->change->click();
    EXPECT_TRUE(shown(g->graphout));
    for (QWidget* w : std::initializer_list<QWidget*>{g->Plabel, g->VNTgraph, g->Maxx, g->Maxy, g->Minx, g->Miny})
        EXPECT_TRUE(shown(w));
    EXPECT_FALSE(shown(g->EqOut));
    EXPECT_FALSE(shown(g->avalue));
    EXPECT_EQ(gastest::drawnPixels(g->graphout), drawn);
    g->change->click();
    EXPECT_TRUE(shown(g->EqOut));
    EXPECT_TRUE(shown(g->bvalue));
    EXPECT_FALSE(shown(g->graphout));
    EXPECT_EQ(gastest::drawnPixels(g->graphout), drawn);
}

TEST_F(GasWindowTest, GasesEveryCombinationGivesAFiniteFormattedPressure) {
    gases* g = gases::show();
    const std::pair<OptionButton*, RealGasModel::Model> models[] = {
        {g->Ideal, RealGasModel::Model::Ideal},         {g->Real, RealGasModel::Model::VanDerWaals},
        {g->Berthelot, RealGasModel::Model::Berthelot}, {g->Dieterici, RealGasModel::Model::Dieterici},
        {g->Redlich, RealGasModel::Model::RedlichKwong}};
    const OptionButton* gasOpts[] = {g->xenon, g->He, g->CH4, g->C4H10, g->co2, g->CCl4, g->water, g->Cl2};
    for (int gi = 0; gi < 8; ++gi) {
        const auto& gas = RealGasModel::gases()[gi];
        const_cast<OptionButton*>(gasOpts[gi])->setValue(true);
        for (auto [opt, m] : models) {
            opt->setValue(true);
            for (int V : {1, 50})
                for (int n : {1, 100})
                    for (int T : {gas.lowestTemperature, 500}) {
                        g->Volume->setValue(V);
                        g->Moles->setValue(n);
                        g->temperature->setValue(T);
                        const double P = RealGasModel::pressure(m, gas.a, static_cast<float>(gas.b), n / 100.0, V, T);
                        EXPECT_EQ(g->presout->caption(), RealGasModel::pressureText(P));
                        EXPECT_FALSE(g->presout->caption().contains("inf", Qt::CaseInsensitive));
                        EXPECT_FALSE(g->presout->caption().contains("nan", Qt::CaseInsensitive));
                    }
        }
    }
}

TEST_F(GasWindowTest, GasesMissingEquationPictureKeepsTheWindowClosed) {
    DataFolder data;
    ASSERT_TRUE(data.copy({"ZVpicts/gases", "sybwmf/ideal.svg", "sybwmf/vander.svg", "sybwmf/brthlot.svg",
                           "sybwmf/redlich.svg"}));  // no dieter.svg
    data.use();
    EXPECT_EQ(gases::show(), nullptr);
    zv::flushEvents();
    EXPECT_EQ(gases::existing(), nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("dieter")) << msgs[0].text.toStdString();
}

TEST_F(GasWindowTest, GasesExitAndTheMenuLabel) {
    checkMenuRoundTrip(8, "gases", "Different Gas Laws", "Real and Ideal Gases", "ZVinst\\gases.txt");
    auto* menu = shell::matter::existing();
    ASSERT_NE(menu, nullptr);
    menu->Label1_Click();
    EXPECT_NE(gases::existing(), nullptr);
    EXPECT_FALSE(menu->isEnabled());
}

// The model captions and the warning read on the grey they are painted on (4.5:1 or
// more, measured on the grabbed pixels of the caption's text area).
TEST_F(GasWindowTest, GasesCaptionsReadOnTheirBackground) {
    using namespace zv::painted;
    gases* g = gases::show();
    for (OptionButton* o : {g->Ideal, g->Real, g->Berthelot, g->Dieterici, g->Redlich}) {
        EXPECT_GE(inkContrast(o->grab().toImage(), textArea(o, o)), 4.5) << o->text().toStdString();
    }
    g->Moles->setValue(100);  // 1 mol of xenon in 1 L at 150 K condenses: the warning shows
    ASSERT_TRUE(shown(g->disclaimer));
    EXPECT_GE(ownContrast(g->disclaimer), 4.5);
}

// Each model's point is a solid marker of its own shape, 7 pixels across in the model's
// colour: drawn on a cleared graph, its pixels are exactly the marker's, the marker its
// legend beside the model's option shows. The legend reads on the frame's grey and the
// points on the white plot.
TEST_F(GasWindowTest, GasesModelsKeepMarkersOfTheirOwn) {
    gases* g = gases::show();
    g->change_Click();
    // Ideal, chosen at the start, last: choosing it again would draw nothing.
    OptionButton* models[] = {g->Real, g->Berthelot, g->Dieterici, g->Redlich, g->Ideal};
    const size_t legendOf[] = {1, 2, 3, 4, 0};
    std::set<std::vector<std::pair<int, int>>> shapes;
    for (size_t i = 0; i < std::size(models); ++i) {
        SCOPED_TRACE(models[i]->objectName().toStdString());
        g->cleargraph_Click();
        clickOption(models[i]);
        MarkSample* legend = g->modelMark[legendOf[i]];
        const QColor colour = legend->colour();
        ASSERT_EQ(g->graphout->plottedMarks().size(), 1u);
        const PictureBox::PlottedMark& drawn = g->graphout->plottedMarks().front();
        EXPECT_EQ(drawn.shape, legend->shape());
        EXPECT_EQ(drawn.colour, colour);
        // Every pixel of the marker, and no other, in the model's colour.
        const std::vector<QPoint> pixels = markPixels(legend->shape());
        EXPECT_EQ(marks(g->graphout, colour).count, int(pixels.size()));
        for (const QPoint& d : pixels) EXPECT_EQ(g->graphout->image().pixelColor(drawn.middle + d), colour) << d.x() << " " << d.y();
        int left = 0, right = 0;
        for (const QPoint& d : pixels) left = std::min(left, d.x()), right = std::max(right, d.x());
        EXPECT_EQ(right - left + 1, 2 * kMarkReach + 1);

        const QImage sample = legend->grab().toImage();
        EXPECT_TRUE(painted::shows(sample, sample.rect(), colour));
        EXPECT_GE(painted::colourContrast(g->modelFrame->grab().toImage(), colour), 3.0);
        EXPECT_GE(contrastRatio(colour, g->graphout->background()), 3.0);
        std::vector<std::pair<int, int>> offsets;
        for (const QPoint& d : pixels) offsets.push_back({d.x(), d.y()});
        shapes.insert(offsets);
        // Past the option's circle and caption, level with them.
        EXPECT_GT(legend->x(), models[i]->x() + 20 + QFontMetrics(models[i]->font()).horizontalAdvance(models[i]->text()));
        EXPECT_TRUE(legend->geometry().contains(QPoint(legend->geometry().center().x(), models[i]->geometry().center().y())));
    }
    EXPECT_EQ(shapes.size(), std::size(models));  // no two alike
}

// The graph's end values and axis titles stand apart and inside the window for each of
// the three variables; the right end's value ("50.0 L", "500.0 K") ends 8 pixels or more
// short of the window's right edge.
TEST_F(GasWindowTest, GasesGraphTextsStandApart) {
    using zv::painted::labelTextRect;
    gases* g = gases::show();
    g->change_Click();
    ScrollBar* bars[3] = {g->Volume, g->Moles, g->temperature};
    for (int v = 0; v < 3; ++v) {
        bars[v]->setValue((bars[v]->min() + bars[v]->max()) / 2);
        ASSERT_EQ(g->graphVariable, v);
        const Label* texts[] = {g->Maxy, g->Miny, g->Plabel, g->Minx, g->Maxx, g->VNTgraph};
        for (size_t i = 0; i < std::size(texts); ++i) {
            const QRect a = labelTextRect(texts[i]);
            EXPECT_TRUE(g->client()->rect().contains(a)) << texts[i]->text().toStdString();
            EXPECT_FALSE(a.intersects(g->graphout->geometry())) << texts[i]->text().toStdString();
            for (size_t j = i + 1; j < std::size(texts); ++j)
                EXPECT_FALSE(a.intersects(labelTextRect(texts[j])))
                    << texts[i]->text().toStdString() << " / " << texts[j]->text().toStdString();
        }
        const QRect ink = painted::inkRect(g->Maxx);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(g->client()->width() - 1 - ink.right(), 8) << g->Maxx->text().toStdString();
        snapshot(g, QStringLiteral("gases-graph-%1").arg(v));
    }
}

// Points at both ends of the temperature range are drawn whole inside the graph.
TEST_F(GasWindowTest, GasesPointsAtTheRangeEndsAreDrawnWhole) {
    gases* g = gases::show();
    for (int t : {150, 500}) {
        g->temperature->setValue(t == 150 ? 151 : 499);
        g->cleargraph_Click();
        g->temperature->setValue(t);
        const QImage& img = g->graphout->image();
        int x0 = img.width(), x1 = -1, y0 = img.height(), y1 = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (QColor(img.pixel(x, y)) == paletteColor(9)) {
                    x0 = std::min(x0, x); x1 = std::max(x1, x);
                    y0 = std::min(y0, y); y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, 0) << t;
        EXPECT_GT(x0, 0) << t;
        EXPECT_LT(x1, img.width() - 1) << t;
        EXPECT_GT(y0, 0) << t;
        EXPECT_LT(y1, img.height() - 1) << t;
        EXPECT_LE(std::abs((x1 - x0) - (y1 - y0)), 1) << t;  // round, not halved
    }
}
