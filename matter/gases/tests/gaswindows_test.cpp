// The density, Henry's-law and real-gases windows, driven as a student drives them.
#include "core/datapaths.h"
#include "matter/gases/density.h"
#include "matter/gases/gases.h"
#include "matter/gases/tests/gastest_util.h"
#include "matter/gases/henrys.h"
#include "shell/instructions.h"
#include "shell/menus.h"
#include "core/numtext.h"
#include "core/palette.h"
#include "shell/picturemenu.h"
#include "testing/windowtest.h"
#include <QAction>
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
                EXPECT_EQ(d->answer->caption(), format(val(numText(hand)), "SCIENTIFIC"));
            }
    }
}

TEST_F(GasWindowTest, DensityExitShowsTheMenuAndClosesTheLentCalculator) {
    checkMenuRoundTrip(9, "Density", "Density of Gases", "Density", "ZVinst\\density.txt");
}

// ---- Henry's law ----------------------------------------------------------------------

TEST_F(GasWindowTest, HenrysOpensEmptyAndDrawsOnTheAxisWithoutAGas) {
    henrys* h = henrys::show();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Pressure->value(), 1);
    EXPECT_EQ(h->pres->caption(), "");
    EXPECT_EQ(h->sol->caption(), "");
    EXPECT_EQ(h->max->caption(), "");
    EXPECT_EQ(gastest::drawnPixels(h->plot1), 0);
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
        {h->co2, 1, "0.00340"}, {h->co2, 50, "0.17024"}, {h->n2, 1, "6.3992E"}, {h->n2, 2, "0.00012"},
        {h->n2, 50, "0.00319"}, {h->o2, 50, "0.00630"},  {h->h2, 1, "8.132E-"}, {h->h2, 10, "0.00081"},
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
    auto origin = marks(h->plot1, qbColor(4));
    ASSERT_GT(origin.count, 0);
    EXPECT_NEAR(origin.centre().x(), 0, 0.05);
    EXPECT_NEAR(origin.centre().y(), 0, 0.0005);
    h->clear_Click();
    h->Pressure->setValue(1);
    auto red = marks(h->plot1, qbColor(4));
    ASSERT_GT(red.count, 0);
    EXPECT_NEAR(red.centre().x(), 0.1, 0.05);
    EXPECT_NEAR(red.centre().y(), 0.0034048, 0.0003);
    h->Pressure->setValue(50);  // 0.17 M lies far above the plot: nothing new shows
    EXPECT_EQ(h->sol->caption(), "0.17024");
    EXPECT_EQ(marks(h->plot1, qbColor(4)).count, red.count);
}

TEST_F(GasWindowTest, HenrysChoosingAGasResetsThePressureAndKeepsOtherLines) {
    henrys* h = henrys::show();
    h->n2->setValue(true);
    for (int v = 1; v <= 30; ++v) h->Pressure->setValue(v);
    const auto blue = marks(h->plot1, qbColor(1));
    ASSERT_GT(blue.count, 0);
    EXPECT_NEAR(blue.user.right(), 3.0, 0.05);
    clickOption(h->o2);  // bar at 30 moves to 0: a green point at the origin
    EXPECT_EQ(h->Pressure->value(), 0);
    EXPECT_EQ(h->pres->caption(), "0");
    EXPECT_EQ(h->sol->caption(), "0");
    auto green = marks(h->plot1, qbColor(2));
    ASSERT_GT(green.count, 0);
    EXPECT_NEAR(green.centre().x(), 0, 0.05);
    // The nitrogen line stays (the new point at the origin may cover its first points).
    EXPECT_GT(marks(h->plot1, qbColor(1)).count, blue.count * 9 / 10);
    EXPECT_EQ(marks(h->plot1, qbColor(1)).user.right(), blue.user.right());
    // Choosing a gas while the bar already stands at 0 draws nothing.
    const QImage before = h->plot1->image().copy();
    clickOption(h->h2);
    EXPECT_EQ(h->plot1->image(), before);
    EXPECT_EQ(h->sol->caption(), "0");
    h->clear->click();
    EXPECT_EQ(gastest::drawnPixels(h->plot1), 0);
}

TEST_F(GasWindowTest, HenrysExitShowsTheMenu) {
    checkMenuRoundTrip(1, "henrys", "Henry's Law", "Henry's Law", "ZVinst\\henrys.txt");
}

// ---- real and ideal gases ---------------------------------------------------------------

TEST_F(GasWindowTest, GasesOpensWithXenonIdealAndAWarning) {
    gases* g = gases::show();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->xenon->value());
    EXPECT_TRUE(g->Ideal->value());
    EXPECT_EQ(g->Label5->caption(), " 1 L");
    EXPECT_EQ(g->Label6->caption(), " .01 mol");
    EXPECT_EQ(g->Label7->caption(), " 150 K");
    EXPECT_EQ(g->presout->caption(), "0.1231 atm");
    EXPECT_TRUE(shown(g->disclaimer));
    EXPECT_EQ(g->disclaimer->caption(), "This compound is not a gas at this temperature.  Results may be meaningless.");
    EXPECT_EQ(g->avalue->caption(), "  ");
    EXPECT_EQ(g->bvalue->caption(), "  ");
    EXPECT_DOUBLE_EQ(g->boilingPoint, 165.9);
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
    auto blue = marks(g->graphout, qbColor(9));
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
    auto green = marks(g->graphout, qbColor(2));  // a point at the same x in the model's colour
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

TEST_F(GasWindowTest, GasesWarningFollowsTheBoilingPoint) {
    gases* g = gases::show();
    g->temperature->setValue(165);
    EXPECT_TRUE(shown(g->disclaimer));
    g->temperature->setValue(166);
    EXPECT_FALSE(shown(g->disclaimer));
    clickOption(g->He);
    EXPECT_EQ(g->temperature->max(), 1);
    EXPECT_EQ(g->temperature->value(), 166);  // inside the new range: it stays
    for (int t : {1, 4}) {
        g->temperature->setValue(t);
        EXPECT_TRUE(shown(g->disclaimer)) << t;
    }
    g->temperature->setValue(5);
    EXPECT_FALSE(shown(g->disclaimer));
    // At the boiling point itself the warning is hidden: water at 373 K and 374 K.
    clickOption(g->water);
    EXPECT_EQ(g->temperature->value(), 360);  // moved up into water's range
    g->temperature->setValue(373);
    EXPECT_TRUE(shown(g->disclaimer));
    g->temperature->setValue(374);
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
    EXPECT_GT(marks(g->graphout, qbColor(9)).count, 0);
    const int oneMove = gastest::drawnPixels(g->graphout);
    for (int v = 10; v <= 100; v += 10) g->Moles->setValue(v);
    EXPECT_GT(gastest::drawnPixels(g->graphout), oneMove);  // the same bar never clears
    auto pts = marks(g->graphout, qbColor(9));
    EXPECT_NEAR(pts.user.right(), 1.0, 0.03);
    EXPECT_NEAR(pts.user.bottom(), 12.309, 0.4);  // the highest point (y grows upwards)
    // Another bar clears and rescales.
    g->Volume->setValue(2);
    EXPECT_EQ(g->graphVariable, 0);
    EXPECT_EQ(g->Minx->caption(), "1.0 L");
    EXPECT_EQ(g->Maxx->caption(), "50.0 L");
    EXPECT_EQ(g->VNTgraph->caption(), " Volume ");
    auto one = marks(g->graphout, qbColor(9));
    EXPECT_NEAR(one.centre().x(), 2, 0.5);
    // ideal P at 1 mol, 150 K: 12.309 atm at 1 L, 0.24618 at 50 L
    EXPECT_EQ(g->Maxy->caption(), "12.9 atm");
    EXPECT_EQ(g->Miny->caption(), "-0.4 atm");
    g->cleargraph_Click();
    EXPECT_EQ(gastest::drawnPixels(g->graphout), 0);
    EXPECT_EQ(g->Maxx->caption(), "50.0 L");
    g->Volume->setValue(3);
    EXPECT_EQ(marks(g->graphout, qbColor(9)).count, one.count);  // same scale, one point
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
    EXPECT_DOUBLE_EQ(g->boilingPoint, 349.8);
    EXPECT_TRUE(shown(g->disclaimer));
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
    QTemporaryDir dir;
    const QString src = dataRoot();
    ASSERT_FALSE(src.isEmpty());
    QDir(dir.path()).mkpath("ZVpicts/gases");
    QDir(dir.path()).mkpath("sybwmf");
    for (const QString& f : QDir(src + "/ZVpicts/gases").entryList(QDir::Files))
        QFile::copy(src + "/ZVpicts/gases/" + f, dir.path() + "/ZVpicts/gases/" + f);
    for (const char* f : {"ideal.svg", "vander.svg", "brthlot.svg", "redlich.svg"})  // no dieter.svg
        QFile::copy(src + "/sybwmf/" + f, dir.path() + "/sybwmf/" + f);
    setDataRoot(dir.path());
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
