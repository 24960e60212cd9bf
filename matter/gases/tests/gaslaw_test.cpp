// The gas-laws window and its initial-values dialog, driven as a student drives them.
#include "matter/gases/tests/gastest_util.h"
#include "matter/gases/gaslaw.h"
#include "matter/gases/model/gaslawmodel.h"
#include "platform/plotmarks.h"
#include "shell/instructions.h"
#include "shell/menus.h"
#include "core/palette.h"
#include "shell/picturemenu.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <set>
#include <gtest/gtest.h>

namespace zv::matter { void registerGasWindows(); }

using namespace zv;
using namespace zv::matter;
using gastest::marks;

namespace {

struct GasLawTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerGasWindows); }
    void TearDown() override {
        for (const QString& n : Forms::names()) Forms::unload(n);
        gasLaw2::unloadIfLoaded();
        WindowTest::TearDown();
    }
    // The student clicks a bar's up arrow: the value grows by the arrow step.
    static void arrowUp(ScrollBar* b) { b->bar()->triggerAction(QAbstractSlider::SliderSingleStepSub); }
    static void arrowDown(ScrollBar* b) { b->bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }
    static float expectedVolume(const gaslaw* g) {
        return GasLawModel::volume(g->VScroll1->value(), g->VScroll2->value(), g->VScroll3->value(), g->molarMass);
    }
};

} // namespace

TEST_F(GasLawTest, OpensWithNitrogenAtRoomTemperatureAndAnEmptyGraph) {
    gaslaw* g = gaslaw::show();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), "Gas Laws");
    EXPECT_TRUE(g->nitrogen->value());
    EXPECT_EQ(g->molarMass, 28);
    EXPECT_EQ(g->VScroll1->value(), 1);
    EXPECT_EQ(g->VScroll2->value(), 75);
    EXPECT_EQ(g->VScroll3->value(), 25);
    // Each value as a move of its bar writes it: the full stop only after a bar value that
    // is a multiple of 10.
    EXPECT_EQ(g->pressurelab->caption(), " 100 mmHg");
    EXPECT_EQ(g->grams->caption(), " 75 mg");
    EXPECT_EQ(g->temp->caption(), " 25 \u00b0C");
    EXPECT_EQ(g->pressurelab->caption(), GasLawModel::pressureLabel(g->VScroll1->value()));
    // The graph's ends have their ticks under and beside their numbers.
    const QImage& img = g->Picture1->image();
    for (double x : {0.0, 250.0})
        EXPECT_EQ(img.pixelColor(int(g->Picture1->toPixel(x, 0).x()), img.height() - 1), kit::kFrameEdge) << x;
    for (double y : {0.0, 2.4})
        EXPECT_EQ(img.pixelColor(0, std::min(img.height() - 1, int(g->Picture1->toPixel(0, y).y()))), kit::kFrameEdge)
            << y;
    EXPECT_FLOAT_EQ(g->volume, 0.4977929f);
    EXPECT_EQ(g->vollab->caption(), " .49 Liters");
    EXPECT_EQ(g->MMControl1->to(), 35);
    EXPECT_EQ(g->MMControl2->to(), 43);
    EXPECT_EQ(g->Label7->caption(), "Volume vs. Temperature");
    EXPECT_EQ(g->Label3->caption(), "Temperature");
    EXPECT_EQ(g->Label8->caption(), "0");
    EXPECT_EQ(g->label9->caption(), "250");
    for (ScrollBar* b : {g->VScroll1, g->VScroll2, g->VScroll3}) EXPECT_FALSE(b->isEnabled());
    for (OptionButton* o : g->var) EXPECT_FALSE(o->value());
    EXPECT_EQ(gastest::drawnBesideTicks(g->Picture1), 0);
    // The dialog exists, hidden, with every value label filled.
    gasLaw2* d = gasLaw2::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->pressure2->caption(), " 100 mmHg");
    EXPECT_EQ(d->mass2->caption(), " 75 mg");
    EXPECT_EQ(d->temp2->caption(), " 25 \u00b0C");
}

TEST_F(GasLawTest, ExtremeSettingsGiveTheHandComputedVolumesAndFrames) {
    gaslaw* g = gaslaw::show();
    gasLaw2* d = gasLaw2::existing();
    struct Case { OptionButton* gas; int p, m, t; const char* text; int piston, meter; };
    const Case cases[] = {
        {g->sf6, 20, 1, 0, " 6.4E-05 Liters", 45, 0},
        {g->nitrogen, 1, 200, 250, " 2.3 Liters", 0, 43},
        {g->nitrogen, 20, 75, 25, " .02 Liters", 45, 0},
        {g->oxygen, 10, 100, 100, nullptr, -1, 22},
        {g->argon, 6, 50, 200, nullptr, -1, 32},
        {g->cardio, 14, 150, 50, nullptr, -1, 14},
    };
    for (const Case& c : cases) {
        c.gas->setValue(true);
        d->PScroll2->setValue(c.p);
        d->MScroll2->setValue(c.m);
        d->TScroll2->setValue(c.t);
        EXPECT_EQ(g->VScroll1->value(), c.p);
        EXPECT_EQ(g->VScroll2->value(), c.m);
        EXPECT_EQ(g->VScroll3->value(), c.t);
        const double n = c.m / 1000.0 / g->molarMass;
        const float hand = static_cast<float>((c.t + 273) * (0.082057 * n) / (100.0 * c.p / 760.0));
        EXPECT_EQ(g->volume, hand);
        EXPECT_EQ(g->vollab->caption(), GasLawModel::volumeText(hand));
        if (c.text) {
            EXPECT_EQ(g->vollab->caption(), c.text);
        }
        if (c.piston >= 0) {
            EXPECT_EQ(g->MMControl1->to(), c.piston);
        }
        EXPECT_EQ(g->MMControl2->to(), c.meter);
        EXPECT_FALSE(g->vollab->caption().contains("inf", Qt::CaseInsensitive));
    }
    EXPECT_DOUBLE_EQ(g->molarMass, 44);  // carbon dioxide chosen last
}

TEST_F(GasLawTest, GasOptionsRecomputeWithoutDrawing) {
    gaslaw* g = gaslaw::show();
    const std::pair<OptionButton*, double> gases[] = {
        {g->oxygen, 32}, {g->argon, 39.95}, {g->cardio, 44}, {g->sf6, 131.3}, {g->nitrogen, 28}};
    for (auto [o, M] : gases) {
        gastest::clickOption(o);
        EXPECT_DOUBLE_EQ(g->molarMass, M);
        EXPECT_EQ(g->volume, GasLawModel::volume(1, 75, 25, M));
        EXPECT_EQ(g->MMControl1->to(), GasLawModel::pistonFrame(g->volume));
    }
    EXPECT_EQ(gastest::drawnBesideTicks(g->Picture1), 0);
}

// Every gas carries its formula beside its own option, so that no lone formula reads as
// the gas chosen; choosing a gas changes none of them.
TEST_F(GasLawTest, EachGasOptionHasItsOwnFormulaBesideIt) {
    gaslaw* g = gaslaw::show();
    const std::pair<OptionButton*, QLabel*> rows[] = {{g->nitrogen, g->formulas[0]}, {g->oxygen, g->formulas[1]},
                                                      {g->argon, g->formulas[2]},    {g->cardio, g->Image1},
                                                      {g->sf6, g->formulas[3]}};
    std::vector<QImage> shown;
    for (auto [o, f] : rows) {
        ASSERT_FALSE(f->pixmap().isNull()) << o->objectName().toStdString();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->parentWidget(), o->parentWidget());
        // On the option's row, right of it, and whole inside the gas box.
        EXPECT_GE(f->geometry().left(), o->geometry().right()) << o->objectName().toStdString();
        EXPECT_LT(std::abs(f->geometry().center().y() - o->geometry().center().y()), 4)
            << o->objectName().toStdString();
        EXPECT_TRUE(f->parentWidget()->rect().contains(f->geometry()));
        shown.push_back(f->pixmap().toImage());
    }
    // Five different pictures, one a gas.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_NE(shown[i], shown[j]) << i << " " << j;
    for (auto [o, f] : rows) {
        gastest::clickOption(o);
        for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rows[i].second->pixmap().toImage(), shown[i]);
    }
}

// The clips' frames read on all four sides as painted, the gauge's foot clear of the
// window's lower side.
TEST_F(GasLawTest, TheClipsFramesAreWhole) {
    gaslaw* g = gaslaw::show();
    QApplication::processEvents();
    EXPECT_GE(g->client()->height() - (g->Picture3->geometry().bottom() + 1), 8);
    for (PictureBox* box : {g->Picture2, g->Picture3}) {
        const QImage img = box->grab().toImage();
        const int w = img.width(), h = img.height();
        const std::pair<QPoint, const char*> edges[] = {
            {QPoint(w / 2, 0), "top"}, {QPoint(w / 2, h - 1), "foot"}, {QPoint(0, h / 2), "left"},
            {QPoint(w - 1, h / 2), "right"}};
        for (auto [pt, side] : edges)
            EXPECT_LT(QColor(img.pixel(pt)).lightness(), 128) << box->objectName().toStdString() << " " << side;
    }
}

TEST_F(GasLawTest, VaryEnablesOneBarHereAndTheOtherTwoInTheDialog) {
    gaslaw* g = gaslaw::show();
    gastest::clickOption(g->var[1]);  // Mass
    gasLaw2* d = gasLaw2::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(g->VScroll1->isEnabled());
    EXPECT_TRUE(g->VScroll2->isEnabled());
    EXPECT_FALSE(g->VScroll3->isEnabled());
    EXPECT_TRUE(d->PScroll2->isEnabled());
    EXPECT_FALSE(d->MScroll2->isEnabled());
    EXPECT_FALSE(d->Label3->isEnabled());
    EXPECT_FALSE(d->mass2->isEnabled());
    EXPECT_TRUE(d->TScroll2->isEnabled());
    EXPECT_EQ(g->Label7->caption(), "Volume vs. Mass");
    EXPECT_EQ(g->Label3->caption(), "Mass, mg");
    EXPECT_EQ(g->label9->caption(), "200");
    EXPECT_EQ(g->Label8->caption(), "0");
    EXPECT_EQ(gastest::drawnBesideTicks(g->Picture1), 0);  // nothing computed or drawn
}

TEST_F(GasLawTest, EachBarMoveDrawsOnePointInItsOwnColourAndCoordinates) {
    gaslaw* g = gaslaw::show();
    g->var[2]->setValue(true);
    arrowUp(g->VScroll3);  // 25 -> 30
    EXPECT_EQ(g->VScroll3->value(), 30);
    EXPECT_EQ(g->temp->caption(), " 30. \u00b0C");
    EXPECT_EQ(g->label9->caption(), "250");
    // The axis spells the unit as the value label does.
    EXPECT_EQ(g->Label3->caption(), "Temperature, \u00b0C");
    EXPECT_EQ(g->volume, GasLawModel::volume(1, 75, 30, 28));
    auto red = marks(g->Picture1, paletteColor(12));
    ASSERT_GT(red.count, 0);
    EXPECT_NEAR(red.centre().x(), 30, 2.0);
    EXPECT_NEAR(red.centre().y(), g->volume, 0.03);
    // The kit's disc, 7 pixels across, in the quantity's colour.
    EXPECT_NEAR(red.user.width() / (g->Picture1->spanX() / g->Picture1->innerWidth()), 2 * kMarkReach + 1, 0.01);

    g->var[0]->setValue(true);
    arrowUp(g->VScroll1);  // 1 -> 3
    EXPECT_EQ(g->pressurelab->caption(), " 300 mmHg");
    EXPECT_EQ(g->Label7->caption(), "Volume vs. Pressure");
    auto green = marks(g->Picture1, paletteColor(2));
    ASSERT_GT(green.count, 0);
    EXPECT_NEAR(green.centre().x(), 300, 20);
    EXPECT_NEAR(green.centre().y(), g->volume, 0.03);

    g->var[1]->setValue(true);
    g->VScroll2->setValue(100);
    EXPECT_EQ(g->grams->caption(), " 100. mg");
    auto blue = marks(g->Picture1, paletteColor(9));
    ASSERT_GT(blue.count, 0);
    EXPECT_NEAR(blue.centre().x(), 100, 2.0);
    // The points of the quantities varied before went with their axes: on the mass axis they
    // would read as other masses.
    EXPECT_EQ(marks(g->Picture1, paletteColor(12)).count, 0);
    EXPECT_EQ(marks(g->Picture1, paletteColor(2)).count, 0);
    g->VScroll2->setValue(120);
    EXPECT_EQ(marks(g->Picture1, paletteColor(9)).count, 2 * blue.count);  // the same quantity's stay
}

// A change of the varied quantity gives the graph that quantity's axis: no tick of the old
// one stays, and the ticks stand in the columns of 0 and the new end, and on the rows of 0
// and 2.4 L.
TEST_F(GasLawTest, EachVaryChoiceTicksItsOwnAxis) {
    gaslaw* g = gaslaw::show();
    struct Case { int vary; double end; };
    const Case cases[] = {{0, 2000}, {1, 200}, {2, 250}, {0, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        g->var[size_t(c.vary)]->setValue(true);
        std::set<double> across, up;
        for (const PictureBox::AxisTick& t : g->Picture1->ticks())
            (t.axis == Qt::Horizontal ? across : up).insert(t.value);
        EXPECT_EQ(across, (std::set<double>{0, c.end}));
        EXPECT_EQ(up, (std::set<double>{0, 2.4}));
        const QImage& img = g->Picture1->image();
        for (double x : {0.0, c.end}) {
            const int column = int(std::floor(g->Picture1->toPixel(x, 0).x()));
            EXPECT_EQ(img.pixelColor(column, img.height() - 1), kit::kFrameEdge) << x;
        }
        EXPECT_EQ(gastest::drawnBesideTicks(g->Picture1), 0);
    }
}

// After varying one quantity and switching Vary to another, the first move of the newly
// enabled bar stands, and the quantity varied before keeps its value.
TEST_F(GasLawTest, SwitchingVaryNeverUndoesTheStudentsMove) {
    gaslaw* g = gaslaw::show();
    gasLaw2* d = gasLaw2::existing();
    g->var[0]->setValue(true);
    for (int i = 0; i < 2; ++i) arrowUp(g->VScroll1);  // 1 -> 5
    ASSERT_EQ(g->VScroll1->value(), 5);
    EXPECT_EQ(d->PScroll2->value(), 5);
    EXPECT_EQ(d->pressure2->caption(), " 500 mmHg");

    g->var[1]->setValue(true);
    arrowUp(g->VScroll2);  // 75 -> 77
    EXPECT_EQ(g->VScroll2->value(), 77);
    EXPECT_EQ(g->VScroll1->value(), 5);
    EXPECT_EQ(g->grams->caption(), " 77 mg");
    EXPECT_EQ(g->pressurelab->caption(), " 500 mmHg");
    EXPECT_EQ(g->volume, GasLawModel::volume(5, 77, 25, 28));
    EXPECT_EQ(g->Label7->caption(), "Volume vs. Mass");

    g->var[2]->setValue(true);
    g->VScroll3->setValue(100);
    EXPECT_EQ(g->VScroll3->value(), 100);
    EXPECT_EQ(g->VScroll2->value(), 77);
    EXPECT_EQ(g->VScroll1->value(), 5);
    EXPECT_EQ(g->volume, GasLawModel::volume(5, 77, 100, 28));

    // And back to the first quantity: its bar starts where it was left.
    g->var[0]->setValue(true);
    arrowDown(g->VScroll1);  // 5 -> 3
    EXPECT_EQ(g->VScroll1->value(), 3);
    EXPECT_EQ(g->VScroll2->value(), 77);
    EXPECT_EQ(g->VScroll3->value(), 100);
    EXPECT_EQ(d->PScroll2->value(), 3);
    EXPECT_EQ(d->MScroll2->value(), 77);
    EXPECT_EQ(d->TScroll2->value(), 100);
}

TEST_F(GasLawTest, DialogBarsActOnTheMainWindowAtOnce) {
    gaslaw* g = gaslaw::show();
    g->var[0]->setValue(true);
    gasLaw2* d = gasLaw2::existing();
    d->MScroll2->setValue(80);
    EXPECT_EQ(d->mass2->caption(), " 80. mg");
    EXPECT_EQ(g->VScroll2->value(), 80);
    EXPECT_EQ(g->grams->caption(), " 80. mg");
    EXPECT_EQ(g->Label7->caption(), "Volume vs. Mass");
    auto blue = marks(g->Picture1, paletteColor(9));
    ASSERT_GT(blue.count, 0);
    EXPECT_NEAR(blue.centre().x(), 80, 2.0);

    g->var[1]->setValue(true);
    d->PScroll2->setValue(5);
    EXPECT_EQ(d->pressure2->caption(), " 500 mmHg");
    d->PScroll2->setValue(10);
    EXPECT_EQ(d->pressure2->caption(), " 1000. mmHg");
    EXPECT_EQ(g->pressurelab->caption(), " 1000. mmHg");
    EXPECT_EQ(g->MMControl2->to(), 22);
    d->TScroll2->setValue(0);
    EXPECT_EQ(d->temp2->caption(), " 0. \u00b0C");
    EXPECT_EQ(g->volume, GasLawModel::volume(10, 80, 0, 28));
}

TEST_F(GasLawTest, SubmitCopiesTheDialogsTextsAndNeverAnEmptyOne) {
    gaslaw* g = gaslaw::show();
    gasLaw2* d = gasLaw2::existing();
    const int before = gastest::drawnPixels(g->Picture1);
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    // The bars already agree: no handler runs, nothing is drawn; only the texts change.
    EXPECT_EQ(gastest::drawnPixels(g->Picture1), before);
    EXPECT_EQ(g->pressurelab->caption(), " 100 mmHg");
    EXPECT_EQ(g->grams->caption(), " 75 mg");
    EXPECT_EQ(g->temp->caption(), " 25 \u00b0C");
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(gasLaw2::existing(), d);  // the dialog stays open
}

TEST_F(GasLawTest, AClosedDialogComesBackInStepWithTheMainWindow) {
    gaslaw* g = gaslaw::show();
    g->var[1]->setValue(true);
    g->VScroll2->setValue(150);
    gasLaw2::existing()->unload();
    zv::flushEvents();
    ASSERT_EQ(gasLaw2::existing(), nullptr);
    g->var[2]->setValue(true);  // shows a new dialog
    gasLaw2* d = gasLaw2::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->MScroll2->value(), 150);
    EXPECT_EQ(d->mass2->caption(), " 150. mg");
    EXPECT_EQ(g->VScroll2->value(), 150);
    g->VScroll3->setValue(40);
    EXPECT_EQ(g->VScroll2->value(), 150);
    EXPECT_EQ(g->VScroll1->value(), 1);
}

TEST_F(GasLawTest, LosingTheFocusClearsTheGraphButKeepsItsLabels) {
    gaslaw* g = gaslaw::show();
    g->var[2]->setValue(true);
    g->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g, 30000));
    g->VScroll3->bar()->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(g->VScroll3->bar()->hasFocus());
    arrowUp(g->VScroll3);
    arrowUp(g->VScroll3);
    ASSERT_GT(marks(g->Picture1, paletteColor(12)).count, 0);
    gastest::clickOption(g->oxygen);  // another control takes the focus
    EXPECT_EQ(gastest::drawnBesideTicks(g->Picture1), 0);
    EXPECT_DOUBLE_EQ(g->molarMass, 32);
    EXPECT_EQ(g->volume, GasLawModel::volume(1, 75, 35, 32));
    EXPECT_EQ(g->Label7->caption(), "Volume vs. Temperature");
    EXPECT_EQ(g->label9->caption(), "250");
    // Opening the dialog (another window) does not count as losing the focus.
    g->VScroll3->bar()->setFocus(Qt::MouseFocusReason);
    arrowUp(g->VScroll3);
    const int drawn = gastest::drawnPixels(g->Picture1);
    ASSERT_GT(drawn, 0);
    g->var[2]->setValue(false);
    g->var_Click(2);
    EXPECT_EQ(gastest::drawnPixels(g->Picture1), drawn);
}

// As a student does it, all with the mouse: temperature points, then a click on a gas
// empties the graph; points of another Vary choice never land on the old axis title.
TEST_F(GasLawTest, ClickingAGasOrAnotherVaryChoiceAfterMovingABarEmptiesTheGraph) {
    gaslaw* g = gaslaw::show();
    g->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g, 30000));
    auto clickUpArrow = [](ScrollBar* b) {
        QScrollBar* sb = b->bar();
        QTest::mouseClick(sb, Qt::LeftButton, {}, QPoint(sb->width() / 2, 3));
    };
    gastest::clickOption(g->var[2]);  // Temperature
    g->activateWindow();              // the dialog came up beside it
    ASSERT_TRUE(QTest::qWaitForWindowActive(g, 30000));
    clickUpArrow(g->VScroll3);
    clickUpArrow(g->VScroll3);
    ASSERT_EQ(g->VScroll3->value(), 35);
    EXPECT_TRUE(g->VScroll3->bar()->hasFocus());
    ASSERT_GT(marks(g->Picture1, paletteColor(12)).count, 0);
    gastest::clickOption(g->argon);
    EXPECT_EQ(gastest::drawnBesideTicks(g->Picture1), 0);
    EXPECT_DOUBLE_EQ(g->molarMass, 39.95);
    EXPECT_EQ(g->volume, GasLawModel::volume(1, 75, 35, 39.95));

    // Points again, then Vary "Mass": the temperature points go with the old title.
    clickUpArrow(g->VScroll3);
    ASSERT_GT(marks(g->Picture1, paletteColor(12)).count, 0);
    gastest::clickOption(g->var[1]);
    g->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g, 30000));
    EXPECT_EQ(gastest::drawnBesideTicks(g->Picture1), 0);
    clickUpArrow(g->VScroll2);
    EXPECT_EQ(g->Label7->caption(), "Volume vs. Mass");
    EXPECT_GT(marks(g->Picture1, paletteColor(9)).count, 0);
    EXPECT_EQ(marks(g->Picture1, paletteColor(12)).count, 0);
}

TEST_F(GasLawTest, OpenedFromTheMenuAndLeftByBothExits) {
    auto* menu = static_cast<shell::PictureMenu*>(Forms::show("matter"));
    ASSERT_NE(menu, nullptr);
    menu->menuselect_Click(0);
    gaslaw* g = gaslaw::existing();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(g->tools.molecularweight->objectName(), "molecule");
    EXPECT_EQ(g->tools.mnuExit->text(), "&Exit to Menu");

    g->tools.instruct->trigger();
    auto* viewer = shell::Instructions::existing();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Label1->caption(), "Gas Laws");
    EXPECT_GT(viewer->shownText.size(), 500);
    EXPECT_EQ(shell::instructionFile, "ZVinst\\gaslaws.txt");

    g->tools.mnuExit->trigger();
    zv::flushEvents();
    EXPECT_EQ(gaslaw::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(gasLaw2::existing(), nullptr);  // the exit takes the dialog with it

    menu->menuselect_Click(0);
    g = gaslaw::existing();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(menu->isEnabled());
    g->close();  // the window manager's close
    zv::flushEvents();
    EXPECT_EQ(gaslaw::existing(), nullptr);
    EXPECT_TRUE(menu->isEnabled());
    // The only message a student may meet here is the notice of a missing clip.
    for (const ShownMessage& r : msgs)
        EXPECT_TRUE(r.text.contains("piston") || r.text.contains("meter")) << r.text.toStdString();
}

TEST_F(GasLawTest, MoviesShowTheFramesOfVolumeAndPressure) {
    gaslaw* g = gaslaw::show();
    g->var[0]->setValue(true);
    for (int p : {2, 6, 10, 14, 20}) {
        g->VScroll1->setValue(p);
        EXPECT_EQ(g->MMControl2->to(), GasLawModel::meterFrame(p));
        EXPECT_EQ(g->MMControl1->to(), GasLawModel::pistonFrame(g->volume));
        // Where the clips are present, the frame on show is the one asked for.
        if (g->MMControl1->isOpen()) {
            EXPECT_EQ(g->MMControl1->position(), g->MMControl1->to());
        }
        if (g->MMControl2->isOpen()) {
            EXPECT_EQ(g->MMControl2->position(), g->MMControl2->to());
        }
    }
}

// Each piston frame stands for a band of volumes (the window rounds to the nearest of 46
// frames), so no frame may print a volume of its own beside the window's exact text: the
// strip under the cylinder's floor, where such a figure would stand, stays bare.
TEST_F(GasLawTest, PistonFramesShowTheScaleButNoVolumeFigure) {
    gaslaw* g = gaslaw::show();
    ASSERT_TRUE(g->MMControl1->isOpen());
    ASSERT_EQ(g->MMControl1->length(), 46);  // frames 0 to 45, as the window seeks them
    for (int f = 0; f <= 45; ++f) {
        const QImage img = g->MMControl1->frame(f);
        ASSERT_EQ(img.size(), QSize(128, 331)) << f;
        int ink = 0;
        for (int y = 322; y < img.height(); ++y)  // below the floor (row 314) and its wall
            for (int x = 0; x < img.width(); ++x)
                if (QColor(img.pixel(x, y)).lightness() < 160) ++ink;
        EXPECT_EQ(ink, 0) << "frame " << f;
    }
    // The volume scale is still there: its "0.5" stands at the left, dark on pale.
    const QImage first = g->MMControl1->frame(0);
    int scaleInk = 0;
    for (int y = 255; y < 264; ++y)
        for (int x = 0; x < 35; ++x)
            if (QColor(first.pixel(x, y)).lightness() < 160) ++scaleInk;
    EXPECT_GT(scaleInk, 5);
}

// Leaving the window takes its dialog with it, by either exit, so that no bar is left
// on screen that could bring the window back beside an enabled topic menu.
TEST_F(GasLawTest, LeavingTheWindowUnloadsItsDialog) {
    auto* menu = static_cast<shell::PictureMenu*>(Forms::show("matter"));
    ASSERT_NE(menu, nullptr);
    for (int exitBy = 0; exitBy < 2; ++exitBy) {
        menu->menuselect_Click(0);
        gaslaw* g = gaslaw::existing();
        ASSERT_NE(g, nullptr);
        gastest::clickOption(g->var[0]);
        QPointer<gasLaw2> d = gasLaw2::existing();
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->isVisible());
        if (exitBy == 0)
            g->tools.mnuExit->trigger();
        else
            g->close();  // the window manager's close
        zv::flushEvents();
        EXPECT_EQ(gaslaw::existing(), nullptr);
        EXPECT_EQ(gasLaw2::existing(), nullptr);
        EXPECT_TRUE(d.isNull());
        EXPECT_TRUE(menu->isEnabled());
        EXPECT_EQ(gaslaw::existing(), nullptr);  // nothing brought it back
    }
    // Opened again, it starts afresh with a new hidden dialog at the designed values.
    menu->menuselect_Click(0);
    gasLaw2* d = gasLaw2::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->PScroll2->value(), 1);
    EXPECT_EQ(d->MScroll2->value(), 75);
    EXPECT_EQ(d->TScroll2->value(), 25);
    EXPECT_FALSE(menu->isEnabled());
}

// A point at either end of a bar's range lands on the plot's edge: it is drawn whole,
// as wide as it is high and clear of the picture's outermost pixels.
TEST_F(GasLawTest, PointsAtTheEndsOfEachRangeAreDrawnWhole) {
    gaslaw* g = gaslaw::show();
    ScrollBar* bars[3] = {g->VScroll1, g->VScroll2, g->VScroll3};
    const QColor colours[3] = {paletteColor(2), paletteColor(9), paletteColor(12)};
    for (int i = 0; i < 3; ++i) {
        g->var[i]->setValue(true);
        for (int end : {bars[i]->min(), bars[i]->max()}) {
            SCOPED_TRACE(testing::Message() << "bar " << i << " at " << end);
            // Step next to the end, wipe, and move onto the end: one point, drawn there.
            const int low = std::min(bars[i]->min(), bars[i]->max());
            bars[i]->setValue(end == low ? end + 1 : end - 1);
            g->Picture1->clear();
            bars[i]->setValue(end);
            const QImage& img = g->Picture1->image();
            int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (QColor(img.pixel(x, y)) == colours[i]) {
                        x0 = std::min(x0, x); y0 = std::min(y0, y);
                        x1 = std::max(x1, x); y1 = std::max(y1, y);
                    }
            ASSERT_GE(x1, 0);
            // Inside the picture, not on its outermost pixels.
            EXPECT_GT(x0, 0);
            EXPECT_LT(x1, img.width() - 1);
            EXPECT_GT(y0, 0);
            EXPECT_LT(y1, img.height() - 1);
            EXPECT_LE(std::abs((x1 - x0) - (y1 - y0)), 1);  // round, not halved
        }
    }
}

// The start-values dialog stands whole on the screen, frame and caption included.
TEST_F(GasLawTest, StartValuesDialogIsWholeOnTheScreen) {
    gaslaw* g = gaslaw::show();
    g->var[1]->setValue(true);
    gasLaw2* d = gasLaw2::existing();
    ASSERT_NE(d, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const auto text = [](const QRect& r) {
        return testing::Message() << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    };
    EXPECT_TRUE(screen.contains(d->frameGeometry())) << text(d->frameGeometry()) << " on " << text(screen);
    d->Command1->click();
    EXPECT_TRUE(screen.contains(d->frameGeometry()));
    EXPECT_EQ(d->Label1->text(), "Choose initial values:");
}

// Each bar stepped along its whole range and back, as a student traces a curve: the values a
// step apart stand a pixel or two apart on the graph, closer than a mark. A point is drawn
// where no mark of its quantity stands within a mark's spacing, and a mark there stands for
// it otherwise, so that the points read as marks along the curve, never a band.
TEST_F(GasLawTest, EachBarSweptAlongItsRangeKeepsItsMarksApart) {
    gaslaw* g = gaslaw::show();
    ScrollBar* bars[3] = {g->VScroll1, g->VScroll2, g->VScroll3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        g->var[i]->setValue(true);
        const int lo = std::min(bars[i]->min(), bars[i]->max()), hi = std::max(bars[i]->min(), bars[i]->max());
        for (int v = lo; v <= hi; ++v) bars[i]->setValue(v);
        for (int v = hi; v >= lo; --v) bars[i]->setValue(v);
        const auto& marks = g->Picture1->plottedMarks();
        EXPECT_GE(marks.size(), 5u);
        for (size_t a = 0; a < marks.size(); ++a)
            for (size_t b = a + 1; b < marks.size(); ++b) {
                const QPoint d = marks[a].middle - marks[b].middle;
                EXPECT_GE(std::max(std::abs(d.x()), std::abs(d.y())), kMarkSpacing) << marks[a].x << " and " << marks[b].x;
            }
    }
}
