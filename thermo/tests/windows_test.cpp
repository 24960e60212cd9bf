// The thermochemistry windows driven headless: opened from their menu, their controls
// moved, their texts and drawings checked, and the ways back to the menu.
#include "thermo/Gibbs.h"
#include "thermo/bondenrg.h"
#include "thermo/calform.h"
#include "core/datapaths.h"
#include "platform/form.h"
#include "thermo/heattrans.h"
#include "thermo/hess.h"
#include "shell/instructions.h"
#include "shell/menus.h"
#include "platform/messages.h"
#include "platform/plotmarks.h"
#include "shell/picturemenu.h"
#include "thermo/sheat1.h"
#include "testing/axisreading.h"
#include "testing/painted.h"
#include "testing/plotcheck.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using namespace zv;
using namespace zv::thermo;
using zv::kit::leftTwipsOf;
using zv::kit::topTwipsOf;

namespace zv::thermo { void registerWindows(); }

namespace {

struct ThermoWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerWindows); }
    // Opens the thermo menu and clicks area `index`; returns the menu.
    static shell::PictureMenu* openFromMenu(int index) {
        auto* menu = static_cast<shell::PictureMenu*>(Forms::show(QStringLiteral("thermo")));
        menu->menuselect_Click(index);
        return menu;
    }
    static bool drawnNear(const PictureBox* box, double x, double y, const QColor& c) {
        return WindowTest::drawnNear(box, x, y, c, 4);
    }
    static QAction* action(Form* w, const char* name) { return w->findChild<QAction*>(QLatin1String(name)); }
};

// Every caption, option and value of every window, as it opens: its text colour against the
// colour really painted behind it reads at 4.5:1 or more.
TEST_F(ThermoWindowTest, EveryCaptionReadsWhereItIsPainted) {
    const char* names[] = {"sheat1", "calform", "bondenrg", "Gibbs", "hess", "heattrans"};
    for (int i = 0; i < 6; ++i) {
        openFromMenu(i);
        Form* w = Forms::existing(QLatin1String(names[i]));
        ASSERT_NE(w, nullptr) << names[i];
        flush();
        const auto faint = painted::faintCaptions(w);
        EXPECT_TRUE(faint.empty()) << names[i] << "\n" << painted::describe(faint);
        w->close();
        flush();
    }
}

TEST_F(ThermoWindowTest, MenuOpensEveryWindowAndExitsComeBack) {
    const char* names[] = {"sheat1", "calform", "bondenrg", "Gibbs", "hess", "heattrans"};
    const char* exits[] = {"cmdExit", "cmdExit", "cmdExit", "cmdExit", "mnuExit", "mnuExit"};
    for (int i = 0; i < 6; ++i) {
        shell::PictureMenu* menu = openFromMenu(i);
        Form* w = Forms::existing(QLatin1String(names[i]));
        ASSERT_NE(w, nullptr) << names[i];
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(menu->isEnabled());
        EXPECT_TRUE(msgs.empty()) << msgs.front().text.toStdString();
        QAction* exit = action(w, exits[i]);
        ASSERT_NE(exit, nullptr) << names[i];
        exit->trigger();
        flush();
        EXPECT_EQ(Forms::existing(QLatin1String(names[i])), nullptr);
        EXPECT_TRUE(menu->isEnabled());
        // And by the window manager's close.
        menu->menuselect_Click(i);
        w = Forms::existing(QLatin1String(names[i]));
        ASSERT_NE(w, nullptr);
        w->close();
        flush();
        EXPECT_EQ(Forms::existing(QLatin1String(names[i])), nullptr);
        EXPECT_TRUE(menu->isEnabled());
    }
    auto* menu = static_cast<shell::PictureMenu*>(Forms::existing(QStringLiteral("thermo")));
    auto* corner = menu->findChild<PictureBox*>(QStringLiteral("Image1"));
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(leftTwipsOf(corner), 0);
    EXPECT_EQ(corner->width(), 2);
}

// Each way back brings the menu back; which of them close the instructions differs: heat
// transfer's Exit closes them and its frame close leaves them open, and specific heat leaves
// them open either way.
TEST_F(ThermoWindowTest, WaysBackLeaveTheInstructionsOpenOrCloseThem) {
    struct Case {
        int area;
        const char* name;
        const char* exit;  // the Exit action, or nullptr for the window manager's close
        bool instructionsStay;
    };
    const Case cases[] = {
        {0, "sheat1", "cmdExit", true},
        {0, "sheat1", nullptr, true},
        {5, "heattrans", "mnuExit", false},
        {5, "heattrans", nullptr, true},
    };
    for (const Case& c : cases) {
        const std::string how = std::string(c.name) + (c.exit ? " by Exit" : " by its frame");
        shell::PictureMenu* menu = openFromMenu(c.area);
        Form* w = Forms::existing(QLatin1String(c.name));
        ASSERT_NE(w, nullptr) << how;
        action(w, "instruct")->trigger();
        flush();
        ASSERT_NE(shell::Instructions::existing(), nullptr) << how;
        if (c.exit) action(w, c.exit)->trigger();
        else w->close();
        flush();
        EXPECT_EQ(Forms::existing(QLatin1String(c.name)), nullptr) << how;
        EXPECT_TRUE(menu->isEnabled()) << how;
        EXPECT_EQ(shell::Instructions::existing() != nullptr, c.instructionsStay) << how;
        shell::Instructions::unloadIfLoaded();
        flush();
    }
}

TEST_F(ThermoWindowTest, HessSolvesPropaneAndTheAcids) {
    hess* w = hess::show();
    ASSERT_NE(w, nullptr);
    // The title spelled as the menu row that opens the window.
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(shell::kThermoMenu[4].words));
    // Symbols, not their plain-text stand-ins: ΔH, the counts lowered, an arrow; the faces draw each.
    EXPECT_EQ(w->reactionText->caption(), QStringLiteral("C\u2083H\u2088 + 5O\u2082 \u2192 3CO\u2082 + 4H\u2082O"));
    EXPECT_EQ(w->Label6->caption(), QStringLiteral("Find \u0394H for the following reaction:"));
    EXPECT_EQ(w->Label1->caption(), QStringLiteral("Calculated \u0394H:"));
    for (QWidget* shown : std::initializer_list<QWidget*>{w->Label6, w->reactionText, w->Label1, w->reactions, w->result})
        for (char16_t symbol : {u'\u0394', u'\u2192', u'\u2082', u'\u2088'})
            EXPECT_TRUE(QRawFont::fromFont(shown == w->result ? w->result->drawFont() : shown->font()).supportsCharacter(QChar(symbol)))
                << shown->objectName().toStdString() << " " << int(symbol);
    EXPECT_EQ(w->dHout->caption(), QStringLiteral("0.00"));
    EXPECT_TRUE(w->hlabel->caption().isEmpty());
    ASSERT_EQ(w->reactions->count(), static_cast<int>(w->data.reactionTable.size()));
    EXPECT_EQ(w->reverse->count(), w->reactions->count());
    // Row of a compound's formation record.
    auto row = [&](const char* compound) {
        for (int r = 0; r < static_cast<int>(w->data.reactionTable.size()); ++r)
            if (w->data.labelTable[w->data.reactionTable[r].species2.at(0)] == QLatin1String(compound)) return r;
        return -1;
    };
    auto add = [&](QListWidget* list, int r, int times) {
        for (int n = 0; n < times; ++n) {
            list->setCurrentRow(r);
            (list == w->reactions ? w->addfor : w->addrev)->click();
        }
    };
    add(w->reactions, row("C3H8"), 1);
    EXPECT_TRUE(w->summary->item(0)->text().contains(QStringLiteral("C\u2083H\u2088"))) << w->summary->item(0)->text().toStdString();
    add(w->reverse, row("CO2"), 3);
    EXPECT_TRUE(w->hlabel->caption().isEmpty());
    add(w->reverse, row("H2O"), 4);
    EXPECT_EQ(w->hlabel->caption(), QStringLiteral("You got it!"));
    EXPECT_EQ(w->summary->count(), 8);
    // Delete with a selected line, then again with none: the second does nothing.
    w->summary->setCurrentRow(0);
    w->del->click();
    EXPECT_EQ(w->summary->count(), 7);
    EXPECT_TRUE(w->hlabel->caption().isEmpty());
    const QString sum = w->dHout->caption();
    w->del->click();
    EXPECT_EQ(w->summary->count(), 7);
    EXPECT_EQ(w->dHout->caption(), sum);
    // Add with nothing selected does nothing.
    w->reactions->setCurrentRow(-1);
    w->reactions->clearSelection();
    w->addfor->click();
    EXPECT_EQ(w->summary->count(), 7);

    // The three acids: not solved at once, solvable from the records.
    struct Acid { const char* item; const char* equation; std::vector<std::pair<const char*, int>> forward, reverse; };
    const Acid acids[] = {
        {"asynth_sulfuric", "SO3 + H2O -> H2SO4", {{"SO3", 1}, {"H2O", 1}}, {{"H2SO4", 1}}},
        {"asynth_nitric", "NO2 + NO3 + H2O -> 2HNO3", {{"NO2", 1}, {"NO3", 1}, {"H2O", 1}}, {{"HNO3", 2}}},
        {"asynth_boric", "B2O3 + 3H2O -> 2H3BO3", {{"B2O3", 1}, {"H2O", 3}}, {{"H3BO3", 2}}},
    };
    for (const Acid& a : acids) {
        QAction* item = action(w, a.item);
        ASSERT_NE(item, nullptr) << a.item;
        item->trigger();
        EXPECT_EQ(w->reactionText->caption(), equationText(QLatin1String(a.equation)));
        EXPECT_EQ(w->summary->count(), 0);
        EXPECT_TRUE(w->hlabel->caption().isEmpty()) << a.item;
        for (const auto& [c, n] : a.forward) add(w->reactions, row(c), n);
        for (const auto& [c, n] : a.reverse) add(w->reverse, row(c), n);
        EXPECT_EQ(w->hlabel->caption(), QStringLiteral("You got it!")) << a.item;
    }
    // Periodic table and molecular weight are there and do nothing.
    action(w, "perioidictable")->trigger();
    action(w, "molecularweight")->trigger();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(Forms::existing(QStringLiteral("periodic")), nullptr);
    EXPECT_EQ(action(w, "instruct")->text(), QStringLiteral("&Instruction"));
}

TEST_F(ThermoWindowTest, HessFullSummaryAndBadFiles) {
    hess* w = hess::show();
    ASSERT_NE(w, nullptr);
    for (int n = 0; n < 102; ++n) {
        w->reactions->setCurrentRow(n % w->reactions->count());
        w->addfor->click();
    }
    EXPECT_EQ(w->summary->count(), 101);
    w->summary->setCurrentRow(100);
    w->del->click();
    EXPECT_EQ(w->summary->count(), 100);
    w->unload();
    flush();

    DataFolder data;
    QFile shippedLabels(data.realFile(QStringLiteral("dtxt/labels.txt")));
    ASSERT_TRUE(shippedLabels.open(QIODevice::ReadOnly));
    const QByteArray labels = shippedLabels.readAll();
    // The shipped labels without their first record (species 0, carbon).
    const QByteArray withoutCarbon = labels.mid(labels.indexOf('\n') + 1);
    data.use();
    struct Case { QByteArray labels; const char* reactions; const char* expect; };
    const Case cases[] = {
        {labels, nullptr, "reaction.txt"},                        // missing
        {labels, "-393.5, 2, 1, 0, 1", "reaction.txt"},           // cut inside a record
        {labels, "-393.5, 1, 1, 200, 0", "reaction.txt"},         // species out of range
        {labels, "", "reaction.txt"},                             // empty
        {"", "-393.5, 2, 1, 0, 1, 2, 1, -1, 14", "labels.txt"},   // empty labels
        {withoutCarbon, "-393.5, 2, 1, 0, 1, 2, 1, -1, 14", "labels.txt"},
        {labels, "-393.5, 2, 1, 0, 1, 2, 1, -1, 14", "reaction.txt"},  // far fewer records than the menu needs
    };
    for (const Case& c : cases) {
        data.remove(QStringLiteral("dtxt/reaction.txt"));
        ASSERT_TRUE(data.write(QStringLiteral("dtxt/labels.txt"), c.labels));
        if (c.reactions) {
            ASSERT_TRUE(data.write(QStringLiteral("dtxt/reaction.txt"), c.reactions));
        }
        msgs.clear();
        EXPECT_EQ(hess::show(), nullptr);
        flush();
        EXPECT_EQ(hess::existing(), nullptr);
        ASSERT_FALSE(msgs.empty());
        EXPECT_TRUE(msgs.back().text.contains(QLatin1String(c.expect))) << msgs.back().text.toStdString();
    }
}

// The specific-heat plot's numbers stand where it draws their values: 700 and 0 level with
// the rows it draws them in, the flame times 0 and 6 centred on their columns.
TEST_F(ThermoWindowTest, SpecificHeatNumbersStandAtTheirValues) {
    sheat1* w = sheat1::show();
    ASSERT_NE(w, nullptr);
    w->repaint();
    painted::expectNumbersAtValues(w, w->plot, {{w->Label3, 700}, {w->Label1, 0}}, false);
    const QImage shot = w->grab().toImage();
    const QRect axis = painted::areaIn(w->plotcap, w).adjusted(1, 1, -1, -1);
    const auto runs = painted::inkStretches(shot, axis, true, 3);
    ASSERT_GE(runs.size(), 3u);  // "0", the title's words, "6"
    const auto centre = [](std::pair<int, int> r) { return (r.first + r.second + 1) / 2.0; };
    EXPECT_NEAR(centre(runs.front()), painted::valueColumn(w->plot, 0, w), painted::kNumberReach);
    EXPECT_NEAR(centre(runs.back()), painted::valueColumn(w->plot, 6, w), painted::kNumberReach);
    EXPECT_LE(runs.back().second, w->width() - 1);
}

TEST_F(ThermoWindowTest, SpecificHeatRun) {
    sheat1* w = sheat1::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->flamelab->caption(), QStringLiteral(" 3 second flame"));
    EXPECT_EQ(w->joulelab->caption(), QStringLiteral("The Blocks are Ready to be Heated"));
    EXPECT_EQ(w->tlab1->caption(), QStringLiteral("20.0 \u00b0C"));
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_FALSE(w->ftlab->isVisible());
    EXPECT_NEAR(pxToTwips(w->wood->width()), 1003, 15);
    // The blocks and the turned "final °C" stand on the window's own colour, not on white
    // boxes, and the words keep a few pixels from the plot beside them.
    {
        w->repaint();
        const QImage shot = w->grab().toImage();
        // The window's own colour: the commonest of its client area.
        const QRgb ground = painted::backgroundOf(shot, QRect(w->client()->mapTo(w, QPoint(0, 0)), w->client()->size())).rgb();
        for (QLabel* l : {w->wood, w->copper, w->glass, w->Image1}) {
            const QPoint corner = l->mapTo(w, QPoint(1, 1));
            EXPECT_EQ(painted::opaque(shot.pixel(corner)), painted::opaque(ground)) << l->objectName().toStdString();
        }
        const QRect words(w->Image1->mapTo(w, QPoint(0, 0)), w->Image1->size());
        const std::vector<int> ink = painted::inkedColumns(shot, words, QColor(ground));
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(w->plot->mapTo(w, QPoint(0, 0)).x() - ink.back() - 1, 3);
        // The temperatures stand between the turned title and the plot's frame, apart from both.
        for (Label* n : {w->Label3, w->Label1}) {
            const std::vector<int> digits = painted::inkedColumns(shot, painted::areaIn(n, w), QColor(ground));
            ASSERT_FALSE(digits.empty()) << n->caption().toStdString();
            EXPECT_GE(digits.front() - ink.back() - 1, 2) << n->caption().toStdString();
            EXPECT_GE(w->plot->mapTo(w, QPoint(0, 0)).x() - digits.back() - 1, 2) << n->caption().toStdString();
        }
    }
    w->heat->click();
    EXPECT_EQ(w->joulelab->caption(), QStringLiteral("150 Joules are being added to each block"));
    EXPECT_FALSE(w->heat->isEnabled());
    EXPECT_FALSE(w->flamet->isEnabled());
    EXPECT_FALSE(w->flame1->isVisible());
    for (int t = 0; t < 3; ++t) w->Timer1_Timer();
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(w->flamet->isEnabled());
    EXPECT_EQ(w->tlab1->caption(), QStringLiteral("20.0 \u00b0C \u2192 62.6 \u00b0C"));
    EXPECT_EQ(w->tlab2->caption(), QStringLiteral("20.0 \u00b0C \u2192 214. \u00b0C"));
    EXPECT_EQ(w->tlab3->caption(), QStringLiteral("20.0 \u00b0C \u2192 109. \u00b0C"));
    // A real degree sign and arrow, in a face that draws both, whole in each label.
    for (Label* l : {w->tlab1, w->tlab2, w->tlab3}) {
        for (char16_t symbol : {u'\u00b0', u'\u2192'})
            EXPECT_TRUE(QRawFont::fromFont(l->font()).supportsCharacter(QChar(symbol))) << l->objectName().toStdString();
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->caption()), l->width()) << l->objectName().toStdString();
    }
    EXPECT_EQ(w->joulelab->caption(), QStringLiteral("Experiment Complete, 150 Joules have been added to each block."));
    EXPECT_TRUE(w->ftlab->isVisible());
    // Each block's point the kit's mark in the colour of its temperature (the wood's olive,
    // not green), which carries data on the plot: 3:1 or more there.
    ASSERT_EQ(w->plot->plottedMarks().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->plot->plottedMarks()[size_t(i)].shape, sheat1::kBlockMark[i]) << i;
        EXPECT_EQ(w->plot->plottedMarks()[size_t(i)].colour, sheat1::kBlockColour[i]) << i;
    }
    EXPECT_TRUE(drawnNear(w->plot, 3, 62.61, sheat1::kBlockColour[0]));
    EXPECT_TRUE(drawnNear(w->plot, 3, 214.81, sheat1::kBlockColour[1]));
    EXPECT_TRUE(drawnNear(w->plot, 3, 109.29, sheat1::kBlockColour[2]));
    const QColor plotBack = w->plot->colorAt(0.5, 650);
    for (int i = 0; i < 3; ++i) EXPECT_GE(zv::contrastRatio(sheat1::kBlockColour[i], plotBack), 3.0) << i;
    // Every readout reads on the window's painted grey, in its block's hue, and is whole.
    EXPECT_GE(painted::textOnGround(w->joulelab).ratio, 4.5);
    for (Label* l : {w->tlab1, w->tlab2, w->tlab3}) {
        EXPECT_GE(painted::textOnGround(l).ratio, 4.5) << l->objectName().toStdString();
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->caption()), l->width()) << l->objectName().toStdString();
    }
    EXPECT_EQ(painted::textOnGround(w->tlab1).ink.hue(), QColor(128, 128, 0).hue());  // olive, as its point
    snapshot(w, QStringLiteral("sheat1-run"));
    expectReadable(w);
    EXPECT_EQ(w->tlab1->palette().color(QPalette::WindowText), sheat1::kBlockColour[0]);
    w->reset_Click();
    EXPECT_TRUE(w->heat->isEnabled());
    EXPECT_EQ(w->tlab1->caption(), QStringLiteral("20.0 \u00b0C"));
    // The same heating again gives the same three points: the marks there stand for them.
    w->heat_Click();
    for (int t = 0; t < 3; ++t) w->Timer1_Timer();
    EXPECT_EQ(w->plot->plottedMarks().size(), 3u);
    w->reset_Click();
    // 5 g clears the plot.
    w->Option3->setValue(true);
    EXPECT_FALSE(drawnNear(w->plot, 3, 62.61, sheat1::kBlockColour[0]));
}

// The three blocks take the same flame, so their points share a column, and with little heat
// in heavy blocks their temperatures lie close (5 g, 1 s: 50 J gives wood 50 / (5 x 1.76) =
// 5.7, glass 50 / (5 x 0.84) = 11.9, copper 50 / (5 x 0.385) = 26.0 degrees of rise, within
// 3 pixels on the 0-700 degree plot; 5 g, 3 s: wood 37.0 and glass 55.7 degrees, 2 pixels
// apart). Each block keeps its one series shape at every point, and wood's, copper's and
// glass's, drawn in that order, leave more than half of every mark showing at every mass and
// flame time.
TEST_F(ThermoWindowTest, SpecificHeatEveryBlocksMarkShows) {
    sheat1* w = sheat1::show();
    ASSERT_NE(w, nullptr);
    for (const int grams : {2, 5}) {
        (grams == 5 ? w->Option3 : w->Option4)->setValue(true);
        for (int seconds = 1; seconds <= 5; ++seconds) {
            SCOPED_TRACE(testing::Message() << grams << " g, " << seconds << " s");
            w->flamet->setValue(seconds);
            w->reset_Click();
            w->heat_Click();
            for (int t = 0; t < seconds; ++t) w->Timer1_Timer();
            const auto& marks = w->plot->plottedMarks();
            ASSERT_GE(marks.size(), 3u);
            const QImage& img = w->plot->image();
            for (size_t i = marks.size() - 3; i < marks.size(); ++i) {
                const std::vector<QPoint> pixels = markPixels(marks[i].shape);
                int shown = 0;
                for (const QPoint& d : pixels) {
                    const QPoint q = marks[i].middle + d;
                    shown += img.rect().contains(q) && img.pixelColor(q) == marks[i].colour ? 1 : 0;
                }
                EXPECT_GT(2 * shown, int(pixels.size())) << "block " << i % 3 << ": " << shown;
                EXPECT_EQ(marks[i].shape, sheat1::kBlockMark[i % 3]);
            }
        }
    }
    snapshot(w, QStringLiteral("sheat1-five-grams"));
}

// The plot has a tick at each of its numbers, 0 and 700 degrees up its left side and 0 and 6
// seconds along its foot, and keeps them when a change of mass clears its points.
TEST_F(ThermoWindowTest, SpecificHeatTicksStandAtEveryNumber) {
    sheat1* w = sheat1::show();
    ASSERT_NE(w, nullptr);
    const auto ticked = [w] {
        const QImage& img = w->plot->image();
        const auto at = [&](int x, int y) { return img.pixelColor(x, y) == kit::kFrameEdge; };
        // The pixel a one-pixel line at the value fills, as the kit's ticks take it.
        const auto cell = [](double v) { return int(std::floor(v + 1e-9)); };
        const int top = cell(w->plot->toPixel(0, 700).y()), foot = cell(w->plot->toPixel(0, 0).y());
        const int left = cell(w->plot->toPixel(0, 0).x()), right = cell(w->plot->toPixel(6, 0).x());
        return at(0, top) && at(kit::kTickLength - 1, top) && at(0, foot) && at(left, img.height() - 1) &&
               at(left, img.height() - kit::kTickLength) && at(right, img.height() - 1) && w->plot->ticks().size() == 4;
    };
    EXPECT_TRUE(ticked());
    w->heat_Click();
    for (int t = 0; t < 3; ++t) w->Timer1_Timer();
    w->Option3->setValue(true);  // 5 g: the plot is cleared
    EXPECT_TRUE(w->plot->plottedMarks().empty());
    EXPECT_TRUE(ticked());
}

TEST_F(ThermoWindowTest, CalorimeterIgnition) {
    calform* w = calform::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gclab->caption(), QStringLiteral(" 500. mg"));
    EXPECT_EQ(w->gwlab->caption(), QStringLiteral(" 1000. g"));
    EXPECT_EQ(w->comname->caption(), QStringLiteral("Benzoic Acid"));
    EXPECT_FALSE(w->ignite->geometry().intersects(w->Picture1->geometry()));  // the whole button shows
    EXPECT_LE(w->ignite->geometry().right(), w->client()->width());
    // The stirrer (column 36 of the picture) starts below the title "Bomb calorimeter",
    // whose letters end at row 14: some row between them is clear.
    {
        const QImage pic = w->Picture1->picture();
        bool clear = false;
        for (int y = 15; y <= 19; ++y) clear = clear || qGray(pic.pixel(36, y)) > 128;
        EXPECT_TRUE(clear);
    }
    painted::expectTickAtEveryNumber(w->plot);
    w->ignite->click();
    painted::expectTickAtEveryNumber(w->plot);  // drawn again after the ignition's clear
    EXPECT_EQ(w->tchange->caption(), QStringLiteral("20.00 \u00b0C \u2192 22.87 \u00b0C"));
    for (char16_t symbol : {u'\u00b0', u'\u2192'})
        EXPECT_TRUE(QRawFont::fromFont(w->tchange->font()).supportsCharacter(QChar(symbol))) << int(symbol);
    EXPECT_LE(QFontMetrics(w->tchange->font()).horizontalAdvance(w->tchange->caption()), w->tchange->width());
    EXPECT_FALSE(w->Picture3->isVisible());
    action(w, "naph")->trigger();
    EXPECT_EQ(w->tchange->caption(), QStringLiteral("20.00 \u00b0C \u2192 22.87 \u00b0C"));  // until the next ignition
    w->VScroll2->setValue(600);
    EXPECT_EQ(w->gwlab->caption(), QStringLiteral(" 600. g"));
    w->ignite->click();
    EXPECT_EQ(w->tchange->caption(), QStringLiteral("20.00 \u00b0C \u2192 26.86 \u00b0C"));
    // The trace is one line in its blue, no small circles, from its first reading (on the
    // axis) to its last (at 5 minutes), both inside the frame with the line's width.
    {
        EXPECT_TRUE(w->plot->marks().empty());
        const std::vector<calorim::Point> curve = calorim::curve(6.8687f);
        for (const calorim::Point& p : {curve.front(), curve.back()}) {
            const QPointF c = w->plot->toPixel(p.x, p.y);
            EXPECT_GE(c.x() - 1, 0) << p.x;
            EXPECT_LT(c.x() + 1, w->plot->innerWidth()) << p.x;
            EXPECT_LT(c.y() + 1, w->plot->innerHeight()) << p.x;
            EXPECT_TRUE(WindowTest::drawnNear(w->plot, p.x, p.y, QColor(0, 0, 255), 1)) << p.x;
        }
    }
    snapshot(w, QStringLiteral("calform-naphthalene"));
    w->VScroll1->setValue(1);
    EXPECT_EQ(w->gclab->caption(), QStringLiteral(" 1 mg"));
    action(w, "about")->trigger();
    ASSERT_FALSE(msgs.empty());
    EXPECT_EQ(msgs.back().title, QStringLiteral("Calorimeter"));
    EXPECT_EQ(msgs.back().text, QStringLiteral("The heat capacity of the calorimeter vessel is 420 J/\u00b0C"));
}

// The plot's numbers each at a mark of its own (the plot keeps a margin inside its frame,
// so a number at the frame's corner would stand off its value), and "1500" clear of the
// window's right edge; after Clear Plot the marks are drawn again.
TEST_F(ThermoWindowTest, GibbsNumbersStandAtTheirMarks) {
    Gibbs* w = Gibbs::show();
    ASSERT_NE(w, nullptr);
    w->Vstemp->setValue(1500);
    QTest::mouseClick(w->cmdClear, Qt::LeftButton);
    w->repaint();
    for (double t : {0.0, 1500.0}) EXPECT_TRUE(painted::tickAt(w->plot, t, 3)) << t;
    // 0 to 1500 K and -800 to 800 kJ with the kit's room round both ranges.
    EXPECT_NEAR(w->plot->toPixel(0, -800).x(), kPlotRoom, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(1500, -800).x(), w->plot->innerWidth() - kPlotRoom, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(0, -800).y(), w->plot->innerHeight() - kPlotRoom, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(0, 800).y(), kPlotRoom, 1e-9);
    for (double g : {800.0, 0.0, -800.0}) {
        // Every numbered energy a row inside the frame, with its tick.
        const int row = int(std::floor(w->plot->toPixel(0, g).y() + 1e-9));
        ASSERT_LT(row, w->plot->innerHeight()) << g;
        EXPECT_NE(w->plot->image().pixel(1, row), w->plot->background().rgb()) << g;
    }
    painted::expectNumbersAtValues(w, w->plot, {{w->Label17, 0}, {w->Label18, 1500}}, true);
    painted::expectNumbersAtValues(w, w->plot, {{w->Label16, 800}, {w->Label19, 0}, {w->Label15, -800}}, false);
    const QImage shot = w->grab().toImage();
    const auto ink = painted::inkStretches(shot, painted::areaIn(w->Label18, w), true, 3);
    ASSERT_FALSE(ink.empty());
    EXPECT_LE(ink.back().second, w->width() - 1 - 4);  // four blank columns at least
    expectReadable(w);
}

TEST_F(ThermoWindowTest, GibbsSweep) {
    Gibbs* w = Gibbs::show();
    ASSERT_NE(w, nullptr);
    // The mark of the point just taken: the kit marks it first, whichever order it draws in.
    const auto latest = [w]() -> PictureBox::PlottedMark {
        for (const PictureBox::PlottedMark& m : w->plot->plottedMarks())
            if (m.x == w->temperature && m.y == double(w->deltaG)) return m;
        ADD_FAILURE() << "no mark at " << w->temperature << " K, " << w->deltaG << " kJ";
        return {};
    };
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gibbs Law of Thermodynamics"));
    // The frame's title "Reactions" stands clear of the window's left edge.
    {
        const QImage shot = w->grab().toImage();
        const QPoint corner = w->Frame3D1->mapTo(w, QPoint(0, 0));
        int first = -1;
        for (int x = 0; x < corner.x() + 40 && first < 0; ++x)
            for (int y = corner.y(); y < corner.y() + 14; ++y)
                if (qGray(shot.pixel(x, y)) < 96) {
                    first = x;
                    break;
                }
        EXPECT_GE(first, 3);
    }
    EXPECT_EQ(w->Label9->caption(), QStringLiteral(" 468 kJ"));
    EXPECT_EQ(w->Label10->caption(), QStringLiteral(" 558 J/K"));
    EXPECT_EQ(w->Label7->caption(), QStringLiteral(" 301"));   // 468 - 0.558 × 298 = 301.716
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("298 K"));
    w->Vstemp->setValue(838);
    EXPECT_EQ(w->Label7->caption(), QStringLiteral(" .39"));   // 0.396
    EXPECT_EQ(w->Label8->caption(), QStringLiteral(" 838 K"));
    w->Vstemp->setValue(839);
    EXPECT_EQ(w->Label7->caption(), QStringLiteral("-.16"));   // -0.162
    EXPECT_EQ(w->Picture4->x(), w->Label7->x() + w->Label7->width());
    // The red point at 839 K, the black one at 838 K, on one pixel or next to each other: each
    // in the colour and the shape of its sample in the legend, an x and a +, both in sight.
    EXPECT_TRUE(drawnNear(w->plot, 839, -0.162, QColor(128, 0, 0)));
    EXPECT_TRUE(drawnNear(w->plot, 838, 0.396, QColor(0, 0, 0)));
    {
        const auto& marks = w->plot->plottedMarks();
        ASSERT_GE(marks.size(), 2u);
        // The black one at 838 K beside it.
        const auto before = std::find_if(marks.begin(), marks.end(), [](const PictureBox::PlottedMark& m) { return m.x == 838; });
        ASSERT_NE(before, marks.end());
        const auto* red = w->findChild<MarkSample*>(QStringLiteral("Legend1Mark"));
        const auto* black = w->findChild<MarkSample*>(QStringLiteral("Legend2Mark"));
        ASSERT_TRUE(red && black);
        EXPECT_EQ(latest().shape, MarkShape::CrossLine);
        EXPECT_EQ(latest().shape, red->shape());
        EXPECT_EQ(latest().colour, red->colour());
        EXPECT_EQ(before->shape, MarkShape::PlusLine);
        EXPECT_EQ(before->shape, black->shape());
        EXPECT_EQ(before->colour, black->colour());
        flush();
        for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Legend1"))->text(), QStringLiteral("\u0394G \u2264 0"));
    }
    w->Option3D[1]->setValue(true);
    EXPECT_EQ(w->Vstemp->value(), 298);
    EXPECT_EQ(w->Label9->caption(), QStringLiteral("-687 kJ"));
    EXPECT_EQ(w->Label10->caption(), QStringLiteral("-225 J/K"));
    EXPECT_EQ(w->Label7->caption(), QStringLiteral("-619"));   // -687 + 0.225 × 298 = -619.95
    w->Option3D[4]->setValue(true);
    w->Vstemp->setValue(0);
    EXPECT_EQ(w->Label7->caption(), QStringLiteral("-29"));
    // The points at both ends of the bar stand whole inside the frame, where they belong.
    EXPECT_TRUE(drawnNear(w->plot, 0, -29, QColor(128, 0, 0)));
    for (double t : {0.0, 1500.0}) {
        const double middle = std::floor(w->plot->toPixel(t, 0).x());
        EXPECT_GE(middle - kMarkReach, 0) << t;
        EXPECT_LT(middle + kMarkReach, w->plot->innerWidth()) << t;
    }
    EXPECT_EQ(latest().shape, MarkShape::CrossLine);
    EXPECT_NEAR(latest().middle.x() + 0.5, w->plot->toPixel(0, 0).x(), 1);
    // dH and T dS that cancel: -255 - 1500 x (-0.170) = 0, shown as 0 and drawn red.
    w->VsEnthalpy->setValue(-255);
    w->vsentropy->setValue(-170);
    w->Vstemp->setValue(1500);
    EXPECT_EQ(w->deltaG, 0.0f);
    EXPECT_EQ(w->Label7->caption(), QStringLiteral(" 0"));
    EXPECT_EQ(latest().colour, QColor(128, 0, 0));
    // 5 kJ and 15 J/K at 333 K leave 5 J: the text shows it, with the sign of its black +;
    // a kelvin up, -10 J, a red x beside "-.01".
    w->VsEnthalpy->setValue(5);
    w->vsentropy->setValue(15);
    w->Vstemp->setValue(333);
    EXPECT_EQ(w->Label7->caption(), QStringLiteral(" .005"));
    EXPECT_EQ(latest().shape, MarkShape::PlusLine);
    EXPECT_EQ(latest().colour, QColor(0, 0, 0));
    EXPECT_EQ(w->Picture4->x(), w->Label7->x() + w->Label7->width());
    snapshot(w, QStringLiteral("Gibbs-near-zero"));
    w->Vstemp->setValue(334);
    EXPECT_EQ(w->Label7->caption(), QStringLiteral("-.01"));
    EXPECT_EQ(latest().shape, MarkShape::CrossLine);
    EXPECT_EQ(w->Picture4->x(), w->Label7->x() + w->Label7->width());
    snapshot(w, QStringLiteral("Gibbs-sweep"));
}

// The temperature swept a kelvin at a time along the whole bar and back, as a student drags
// it, for the first reaction, which turns spontaneous between 838 and 839 K: some five
// kelvins to a pixel, far closer than marks. Each sign is a line through its points with its marks spaced
// along it, where the sweep turns too, and the plot check finds nothing; the line runs
// through the kelvins between the marks, and the point just taken is marked.
TEST_F(ThermoWindowTest, GibbsSweptAlongTheBarAndBackIsALineWithItsMarksSpaced) {
    Gibbs* w = Gibbs::show();
    ASSERT_NE(w, nullptr);
    for (int t = 0; t <= 1500; ++t) w->Vstemp->setValue(t);
    for (int t = 1500; t >= 700; --t) w->Vstemp->setValue(t);
    flush();
    for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
    const auto& marks = w->plot->plottedMarks();
    for (const QColor colour : {QColor(0, 0, 0), QColor(128, 0, 0)}) {
        std::vector<QPoint> own;
        for (const PictureBox::PlottedMark& m : marks)
            if (m.colour == colour) own.push_back(m.middle);
        EXPECT_GE(own.size(), 10u) << colour.name().toStdString();
        for (size_t i = 0; i < own.size(); ++i)
            for (size_t j = i + 1; j < own.size(); ++j)
                EXPECT_GE(std::max(std::abs(own[i].x() - own[j].x()), std::abs(own[i].y() - own[j].y())), kMarkSpacing);
    }
    // 468 - 0.558 x 400 = 244.8 kJ and 468 - 0.558 x 1200 = -201.6 kJ: on the lines.
    EXPECT_TRUE(WindowTest::drawnNear(w->plot, 400, 244.8, QColor(0, 0, 0), 1));
    EXPECT_TRUE(WindowTest::drawnNear(w->plot, 1200, -201.6, QColor(128, 0, 0), 1));
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [](const PictureBox::PlottedMark& m) { return m.x == 700; }));
    snapshot(w, QStringLiteral("Gibbs-swept"));
}

TEST_F(ThermoWindowTest, BondEnergyBars) {
    bondenrg* w = bondenrg::show();
    ASSERT_NE(w, nullptr);
    // It opens with what its bars give: 250 + 250 - 2 × 200 = 100.
    EXPECT_EQ(w->dhlab->caption(), QStringLiteral("= 100. kJ"));
    EXPECT_GE(painted::textOnGround(w->dhlab).ratio, 4.5);  // red on white
    EXPECT_EQ(painted::textOnGround(w->dhlab).ink.hue(), 0);
    EXPECT_TRUE(w->thermic->isVisible());
    EXPECT_EQ(w->thermic->caption(), QStringLiteral("Endothermic"));
    EXPECT_EQ(w->totbonden->caption(), QStringLiteral("2 x 200 = 400 kJ"));
    w->aastr->setValue(251);
    EXPECT_EQ(w->dhlab->caption(), QStringLiteral("= 101 kJ"));
    EXPECT_EQ(w->thermic->caption(), QStringLiteral("Endothermic"));
    EXPECT_EQ(w->aabonde->caption(), QStringLiteral(" 251 kJ/mol"));
    w->aastr->setValue(10);
    w->bbstr->setValue(10);
    w->totbenrg->setValue(500);
    EXPECT_EQ(w->dhlab->caption(), QStringLiteral("= -980. kJ"));
    EXPECT_EQ(w->thermic->caption(), QStringLiteral("Exothermic"));
    EXPECT_EQ(w->totbonden->caption(), QStringLiteral("2 x 500 = 1000 kJ"));
    EXPECT_NEAR(leftTwipsOf(w->b3), 4975, 15);
    EXPECT_NEAR(pxToTwips(w->abbond1->height()), 130, 15);
    w->aastr->setValue(500);
    w->bbstr->setValue(500);
    w->totbenrg->setValue(500);
    EXPECT_EQ(w->dhlab->caption(), QStringLiteral("= 0. kJ"));
    EXPECT_FALSE(w->thermic->isVisible());
}

TEST_F(ThermoWindowTest, HeatTransferMoves) {
    heattrans* w = heattrans::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->temperature->caption(), QStringLiteral("20"));
    w->deltaT_SpinUp();                                   // empty controller: nothing
    EXPECT_EQ(w->temperature->caption(), QStringLiteral("20"));
    w->object_Click(0);
    EXPECT_TRUE(w->object[0]->picture().isNull());
    EXPECT_FALSE(w->objchanged->picture().isNull());
    w->send->click();
    EXPECT_EQ(w->finaltemp->caption(), QStringLiteral("20"));
    EXPECT_FALSE(w->final[0]->picture().isNull());
    w->object_Click(3);
    for (int i = 0; i < 80; ++i) w->deltaT_SpinUp();
    EXPECT_EQ(w->temperature->caption(), QStringLiteral(" 100"));
    w->send->click();
    EXPECT_EQ(w->finaltemp->caption(), QStringLiteral("27.78"));
    EXPECT_EQ(w->temperature->caption(), QStringLiteral("20"));
    // Each degree sign is a small raised ring, as the face draws one: at most 3/5 of the
    // height of the C after it, its top level with the C's.
    for (const char* pair : {"Shape1 Label5", "Shape2 Label12"}) {
        const QStringList names = QString::fromLatin1(pair).split(QLatin1Char(' '));
        const QRect ring = painted::inkRect(w->findChild<QWidget*>(names[0]));
        const QRect c = painted::inkRect(w->findChild<QWidget*>(names[1]));
        ASSERT_FALSE(ring.isEmpty() || c.isEmpty()) << pair;
        EXPECT_LE(5 * ring.height(), 3 * c.height()) << pair;
        EXPECT_LE(std::abs(ring.top() - c.top()), 1) << pair;
        EXPECT_LT(ring.right(), c.left()) << pair;
    }
    // A blank between each temperature and its unit ("20 °C"): three clear columns at least.
    for (const char* pair : {"temperature Shape1", "finaltemp Shape2"}) {
        const QStringList names = QString::fromLatin1(pair).split(QLatin1Char(' '));
        const QRect number = painted::inkRect(w->findChild<QWidget*>(names[0]));
        const QRect ring = painted::inkRect(w->findChild<QWidget*>(names[1]));
        ASSERT_FALSE(number.isEmpty() || ring.isEmpty()) << pair;
        EXPECT_GE(ring.left() - number.right() - 1, 3) << pair;
    }
    // The widest final temperature fits its label and keeps a blank's width from the "=".
    const QFontMetrics said(w->Label4->font()), value(w->finaltemp->font());
    const int saidEnd = w->Label4->x() + said.horizontalAdvance(w->Label4->caption());
    ASSERT_TRUE(w->finaltemp->alignment() & Qt::AlignRight);
    EXPECT_LE(value.horizontalAdvance(w->finaltemp->caption()), w->finaltemp->width());
    EXPECT_GE(w->finaltemp->geometry().right() + 1 - value.horizontalAdvance(w->finaltemp->caption()) - saidEnd,
              said.horizontalAdvance(QLatin1Char(' ')));
    // Every slot, empty or full, and both white panels show their whole border: the
    // kit's frame colour in the middle of each of the four sides.
    {
        const QImage shot = w->grab().toImage();
        for (QFrame* f : std::initializer_list<QFrame*>{w->objchanged, w->final[5], w->object[3], w->tempcontrol, w->chamber}) {
            const QRect r(f->mapTo(w, QPoint(0, 0)), f->size());
            for (const QPoint& edge : {QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom()),
                                       QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y())})
                EXPECT_EQ(shot.pixelColor(edge), kit::kFrameEdge) << f->objectName().toStdString() << " " << edge.x() << "," << edge.y();
        }
        snapshot(w, QStringLiteral("heattrans-slots"));
    }
    msgs.clear();
    w->object_Click(3);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Object already used, please select a different object."));
    w->remove->click();
    EXPECT_EQ(msgs.back().text, QStringLiteral("Temperature Controller already empty."));
    w->object_Click(1);
    w->object_Click(2);
    EXPECT_EQ(msgs.back().text, QStringLiteral("There is already an object in the chamber."));
    w->empty->click();
    for (int k = 0; k < 6; ++k) {
        EXPECT_FALSE(w->object[k]->picture().isNull());
        EXPECT_TRUE(w->final[k]->picture().isNull());
    }
    EXPECT_TRUE(w->finaltemp->caption().isEmpty());
}

// Copper goes down to -273 C and no further; water mixed with it cannot be sent to
// freeze: the message says why, and the water stays in the controller to be warmed.
TEST_F(ThermoWindowTest, HeatTransferStaysWithinPhysics) {
    heattrans* w = heattrans::show();
    ASSERT_NE(w, nullptr);
    w->object_Click(4);
    for (int i = 0; i < 293; ++i) w->deltaT_SpinDown();
    EXPECT_EQ(w->temperature->caption(), QStringLiteral("-273"));
    EXPECT_TRUE(msgs.empty());
    w->deltaT_SpinDown();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Nothing can be colder than absolute zero, -273.15 C (0 K)."));
    EXPECT_EQ(w->temperature->caption(), QStringLiteral("-273"));
    w->send->click();
    EXPECT_EQ(w->finaltemp->caption(), QStringLiteral("-273"));
    w->object_Click(0);
    w->send->click();  // (20 x 4.184 - 273 x 0.385) / 4.569 = -4.7 C
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_TRUE(msgs[1].text.startsWith(QStringLiteral("The water would cool below 0 C"))) << msgs[1].text.toStdString();
    EXPECT_FALSE(w->objchanged->picture().isNull());
    EXPECT_TRUE(w->final[1]->picture().isNull());
    EXPECT_EQ(w->finaltemp->caption(), QStringLiteral("-273"));
}

// Wood at -41 C and aluminum at 80 C: 1.76 x -41 + 0.902 x 80 = 0, so the mix is 0 C.
TEST_F(ThermoWindowTest, HeatTransferHeatsThatCancelShowZero) {
    heattrans* w = heattrans::show();
    ASSERT_NE(w, nullptr);
    w->object_Click(1);
    for (int i = 0; i < 61; ++i) w->deltaT_SpinDown();
    EXPECT_EQ(w->temperature->caption(), QStringLiteral("-41"));
    w->send->click();
    w->object_Click(5);
    for (int i = 0; i < 60; ++i) w->deltaT_SpinUp();
    EXPECT_EQ(w->temperature->caption(), QStringLiteral(" 80"));
    w->send->click();
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(w->finaltemp->caption(), QStringLiteral("0"));
    snapshot(w, QStringLiteral("heattrans-zero"));
}

TEST_F(ThermoWindowTest, MissingPictureKeepsTheWindowClosed) {
    DataFolder empty;
    empty.use();
    const char* names[] = {"sheat1", "calform", "bondenrg", "Gibbs", "heattrans"};
    for (const char* n : names) {
        msgs.clear();
        EXPECT_EQ(Forms::show(QLatin1String(n)), nullptr) << n;
        flush();
        EXPECT_EQ(msgs.size(), 1u) << n;
        if (!msgs.empty()) { EXPECT_TRUE(msgs[0].text.contains(QLatin1String("ZVpicts"))) << msgs[0].text.toStdString(); }
    }
}

} // namespace
