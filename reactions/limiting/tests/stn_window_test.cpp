// The limiting-reagent window driven headless: opened from its menu, reactant added with
// either mouse button, the fixed amount, reaction and set changed, plot and chart compared.
#include "core/datapaths.h"
#include "shell/instructions.h"
#include "core/palette.h"
#include "shell/picturemenu.h"
#include "reactions/limiting/stn.h"
#include "platform/plotmarks.h"
#include "testing/axisreading.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

using namespace zv;
using namespace zv::reactions;

namespace zv::reactions { void registerLimiting(); }

namespace {

struct StnTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(&registerLimiting); }
    static stn* open() {
        auto* menu = static_cast<shell::PictureMenu*>(Forms::show(QStringLiteral("reactmenu")));
        if (!menu) return nullptr;
        menu->menuselect_Click(0);
        return stn::existing();
    }
    static void left(stn* w, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::mouseClick(w->r1add, Qt::LeftButton);
    }
    static void right(stn* w, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::mouseClick(w->r1add, Qt::RightButton);
    }
    // The dot chart holds no point, and a tick stands at each of its axes' numbers.
    static void expectEmptyChart(const stn* w) {
        EXPECT_TRUE(w->plot->plottedMarks().empty());
        painted::expectTickAtEveryNumber(w->plot);
    }
    static std::array<double, 4> chart(const stn* w) {
        return {w->Graph1->point(1), w->Graph1->point(2), w->Graph1->point(3), w->Graph1->point(4)};
    }
};

using Chart = std::array<double, 4>;

TEST_F(StnTest, OpensOnThePrecipitationsWithAnEmptyPlot) {
    stn* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(msgs.empty()) << msgs.front().text.toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(Forms::existing(QStringLiteral("reactmenu"))->isEnabled());
    EXPECT_EQ(w->Label13->caption(), QStringLiteral("Precipitation Reactions"));
    EXPECT_TRUE(w->Option[1]->isChecked());
    EXPECT_TRUE(w->Option6->isChecked());
    EXPECT_TRUE(w->dot->isChecked());
    EXPECT_EQ(w->Label3->caption(), QStringLiteral("AgNO3"));
    EXPECT_EQ(w->Label5->caption(), QStringLiteral("NaCl"));
    EXPECT_EQ(w->Label12->caption(), QStringLiteral("g AgNO3"));
    EXPECT_EQ(w->Label4->caption(), QStringLiteral(" 0"));
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("AgCl\n 0 g"));
    EXPECT_EQ(w->Label9->caption(), QStringLiteral("NaNO3\n 0 g"));
    EXPECT_TRUE(w->plot->isVisible());
    EXPECT_FALSE(w->Graph1->isVisible());
    expectEmptyChart(w);
    EXPECT_FALSE(w->Picture1->picture().isNull());
    EXPECT_EQ(w->Picture1->picture().size(), QSize(177, 145));
    EXPECT_EQ(chart(w), (Chart{20, 0, 0, 0}));
    // The option captions lie under the equation picture.
    EXPECT_TRUE(w->Picture1->geometry().contains(w->Option[1]->geometry().center()));
    // Each set's title stands over its equations, clear of the plot's axis texts.
    for (const char* set : {"precip", "combust", "redox", "ab"}) {
        w->findChild<QAction*>(QLatin1String(set))->trigger();
        for (QWidget* axis : {static_cast<QWidget*>(w->Label16), static_cast<QWidget*>(w->Label6)})
            EXPECT_FALSE(w->Label13->geometry().intersects(axis->geometry())) << set;
        EXPECT_LE(std::abs(w->Label13->geometry().center().x() - w->Picture1->geometry().center().x()), 1) << set;
    }
}

TEST_F(StnTest, LeftAndRightClicksAddUpTo200Grams) {
    stn* w = open();
    ASSERT_NE(w, nullptr);
    left(w, 5);
    EXPECT_EQ(w->Label4->caption(), QStringLiteral(" 50.0"));
    // 50 g AgNO3 on 20 g NaCl: AgNO3 limits, 50 / 169.87 x 143.32 g AgCl.
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("AgCl\n 42.1 g"));
    EXPECT_TRUE(drawnNear(w->plot, 50, 42.1, amountColour(20)));
    // A dot a student sees: filled, about seven pixels across.
    const QPointF at = w->plot->toPixel(50, 42.1);
    int inked = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) inked += w->plot->image().pixelColor(int(at.x()) + dx, int(at.y()) + dy) == amountColour(20);
    EXPECT_GE(inked, 20);
    left(w, 15);
    EXPECT_EQ(w->addedGrams, 200);
    EXPECT_EQ(w->Label4->caption(), QStringLiteral(" 200.0"));
    // Past the bend the 20 g of NaCl limit: 20 / 58.44 x 143.32 g.
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("AgCl\n 49.0 g"));
    EXPECT_EQ(w->Label9->caption(), QStringLiteral("NaNO3\n 29.0 g"));
    EXPECT_EQ(chart(w), (Chart{20, 200, 49.0, 29.0}));
    left(w);
    right(w);
    EXPECT_EQ(w->Label4->caption(), QStringLiteral(" 200.0"));

    w->Command1_Click();
    EXPECT_EQ(w->Label4->caption(), QStringLiteral("0"));
    expectEmptyChart(w);
    left(w, 19);
    EXPECT_EQ(w->addedGrams, 190);
    right(w, 5);
    EXPECT_EQ(w->Label4->caption(), QStringLiteral(" 195.0"));
    left(w);  // above 190 a left click adds nothing
    EXPECT_EQ(w->addedGrams, 195);
    right(w, 5);
    EXPECT_EQ(w->Label4->caption(), QStringLiteral(" 200.0"));
    right(w);
    EXPECT_EQ(w->addedGrams, 200);
    QTest::mouseClick(w->r1add, Qt::MiddleButton);
    EXPECT_EQ(w->addedGrams, 200);
}

TEST_F(StnTest, KeyboardClickAddsNothing) {
    stn* w = open();
    ASSERT_NE(w, nullptr);
    w->r1add->setFocus();
    QTest::keyClick(w->r1add, Qt::Key_Space);
    w->r1add->click();
    EXPECT_EQ(w->addedGrams, 0);
    left(w);
    EXPECT_EQ(w->addedGrams, 10);
    QTest::keyClick(w->r1add, Qt::Key_Space);
    EXPECT_EQ(w->addedGrams, 10);
}

TEST_F(StnTest, FortyGramsStartsAgainInRed) {
    stn* w = open();
    ASSERT_NE(w, nullptr);
    left(w, 3);
    EXPECT_TRUE(drawnNear(w->plot, 30, 25.3, amountColour(20)));
    QTest::mouseClick(w->Option7, Qt::LeftButton);
    EXPECT_EQ(w->fixedGrams, 40);
    EXPECT_EQ(w->addedGrams, 0);
    EXPECT_EQ(w->Label4->caption(), QStringLiteral("0"));
    expectEmptyChart(w);
    EXPECT_EQ(chart(w), (Chart{40, 0, 0, 0}));
    left(w, 12);
    // 120 g AgNO3 on 40 g NaCl: NaCl limits, 40 / 58.44 x 143.32 = 98.09 g.
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("AgCl\n 98.0 g"));
    EXPECT_TRUE(drawnNear(w->plot, 120, 98.0, amountColour(40)));
    EXPECT_FALSE(drawnNear(w->plot, 120, 98.0, amountColour(20)));
    // Each amount's points a solid mark in its option's caption colour: the caption is its legend.
    for (const PictureBox::PlottedMark& m : w->plot->plottedMarks()) {
        EXPECT_EQ(m.shape, MarkShape::Disc) << m.x;
        EXPECT_EQ(m.colour, w->Option7->palette().color(QPalette::WindowText)) << m.x;
    }
    // Choosing 40 g again changes nothing.
    QTest::mouseClick(w->Option7, Qt::LeftButton);
    EXPECT_EQ(w->addedGrams, 120);
    EXPECT_TRUE(drawnNear(w->plot, 120, 98.0, amountColour(40)));
    QTest::mouseClick(w->Option8, Qt::LeftButton);
    left(w);
    EXPECT_TRUE(drawnNear(w->plot, 10, 8.43, amountColour(60)));
}

TEST_F(StnTest, DotAndBarShowTheSameMix) {
    stn* w = open();
    ASSERT_NE(w, nullptr);
    left(w, 7);
    QTest::mouseClick(w->bar, Qt::LeftButton);
    EXPECT_TRUE(w->Graph1->isVisible());
    EXPECT_FALSE(w->plot->isVisible());
    EXPECT_FALSE(w->Label12->isVisible());
    // 70 g AgNO3: NaCl limits (the bend is at 58.13 g).
    EXPECT_EQ(chart(w), (Chart{20, 70, 49.0, 29.0}));
    // Each of the four amounts stands as a bar of its own colour.
    const QImage drawn = w->Graph1->grab().toImage();
    for (const QColor& c : {QColor(0, 0, 128), QColor(128, 0, 0), QColor(0, 128, 0), QColor(128, 128, 0)}) {
        int pixels = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) pixels += drawn.pixelColor(x, y).rgb() == c.rgb();
        EXPECT_GT(pixels, 50) << c.name().toStdString();
    }
    right(w);
    EXPECT_EQ(chart(w), (Chart{20, 71, 49.0, 29.0}));
    QTest::mouseClick(w->dot, Qt::LeftButton);
    EXPECT_TRUE(w->plot->isVisible());
    EXPECT_FALSE(w->Graph1->isVisible());
    EXPECT_TRUE(drawnNear(w->plot, 71, 49.0, amountColour(20)));
    EXPECT_TRUE(drawnNear(w->plot, 40, 33.7, amountColour(20)));
    EXPECT_EQ(w->Graph1->labels(), (QStringList{"reactant 1", "reactant 2", "product 1", "product 2"}));
    EXPECT_EQ(w->Graph1->axisTitle(), QStringLiteral("Grams"));
}

TEST_F(StnTest, ChoosingAReactionStartsTheSeriesAgain) {
    stn* w = open();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Option8, Qt::LeftButton);
    left(w, 4);
    // A reaction with another added reactant: back to 20 g, 0 g added, empty plot but its 0 g dot.
    QTest::mouseClick(w->Option[4], Qt::LeftButton);
    EXPECT_EQ(w->currentReaction, 4);
    EXPECT_EQ(w->addedGrams, 0);
    EXPECT_EQ(w->fixedGrams, 20);
    EXPECT_TRUE(w->Option6->isChecked());
    EXPECT_EQ(w->Label3->caption(), QStringLiteral("FeCl3"));
    EXPECT_EQ(w->Label5->caption(), QStringLiteral("NaOH"));
    EXPECT_EQ(w->Label12->caption(), QStringLiteral("g FeCl3"));
    EXPECT_EQ(w->Label4->caption(), QStringLiteral("0"));
    EXPECT_FALSE(drawnNear(w->plot, 40, 33.7, amountColour(60)));
    EXPECT_EQ(chart(w), (Chart{20, 0, 0, 0}));
    // The button of the reaction already shown starts again too: grams match products.
    left(w, 3);
    QTest::mouseClick(w->Option[4], Qt::LeftButton);
    EXPECT_EQ(w->addedGrams, 0);
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("Fe(OH)3\n 0 g"));
    left(w);
    // 10 g FeCl3 (0.061652 mol) on 20 g NaOH (0.5 mol / 3): FeCl3 limits,
    // 10 / 162.20 x 106.87 = 6.588 g Fe(OH)3 and x 3 x 58.44 = 10.80 g NaCl.
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("Fe(OH)3\n 6.58 g"));
    EXPECT_EQ(w->Label9->caption(), QStringLiteral("NaCl\n 10.8 g"));
}

TEST_F(StnTest, ReactionSetsShowZeroGramsAtOnce) {
    stn* w = open();
    ASSERT_NE(w, nullptr);
    left(w, 6);
    w->findChild<QAction*>(QStringLiteral("ab"))->trigger();
    EXPECT_EQ(w->currentSet, 4);
    EXPECT_EQ(w->Label13->caption(), QStringLiteral("Acid-Base Reactions"));
    EXPECT_EQ(w->Label3->caption(), QStringLiteral("NaOH"));
    EXPECT_EQ(w->Label5->caption(), QStringLiteral("HCl"));
    EXPECT_EQ(w->Label12->caption(), QStringLiteral("g NaOH"));
    EXPECT_EQ(w->addedGrams, 0);
    EXPECT_EQ(w->Label4->caption(), QStringLiteral("0"));
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("NaCl\n 0 g"));
    EXPECT_EQ(chart(w), (Chart{20, 0, 0, 0}));
    left(w, 2);
    QTest::mouseClick(w->Option[5], Qt::LeftButton);
    EXPECT_EQ(w->addedGrams, 0);
    // One product (NH4Cl): no "+" and no second label.
    EXPECT_FALSE(w->Label9->isVisible());
    EXPECT_FALSE(w->Label11->isVisible());
    right(w, 5);
    // 5 g HCl (0.13713 mol) on 20 g NH3: HCl limits, x 53.49 = 7.335 g.
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("NH4Cl\n 7.33 g"));
    EXPECT_EQ(w->Graph1->point(4), 0.0);
    w->findChild<QAction*>(QStringLiteral("combust"))->trigger();
    EXPECT_EQ(w->Label13->caption(), QStringLiteral("Combustion Reactions"));
    EXPECT_EQ(w->Label3->caption(), QStringLiteral("CO"));
    EXPECT_FALSE(w->Label9->isVisible());
    // Reactions 1 and 2 both add O2: moving between them still starts again.
    QTest::mouseClick(w->Option[1], Qt::LeftButton);
    EXPECT_EQ(w->Label3->caption(), QStringLiteral("O2"));
    left(w, 2);
    QTest::mouseClick(w->Option[2], Qt::LeftButton);
    EXPECT_EQ(w->Label3->caption(), QStringLiteral("O2"));
    EXPECT_EQ(w->Label5->caption(), QStringLiteral("C3H8"));
    EXPECT_EQ(w->addedGrams, 0);
    w->findChild<QAction*>(QStringLiteral("redox"))->trigger();
    EXPECT_EQ(w->Label3->caption(), QStringLiteral("Fe2O3"));
    EXPECT_EQ(w->Label5->caption(), QStringLiteral("C"));
    w->findChild<QAction*>(QStringLiteral("precip"))->trigger();
    EXPECT_EQ(w->Label3->caption(), QStringLiteral("Ca(NO3)2"));
    EXPECT_TRUE(w->Label9->isVisible());
    EXPECT_TRUE(w->Label11->isVisible());
}

// The plot bends where the fixed reactant runs out: 2 Fe2O3 + 3 C would need 177 g of
// the oxide for 20 g of carbon; reduced to carbon monoxide it needs half as much.
// Whether a dot of `radius` pixels around user point (x, y) is drawn whole inside the plot:
// its centre's neighbours out to radius - 1 in the four directions all carry its colour.
static bool wholeDot(const PictureBox* plot, double x, double y, const QColor& c, int radius = 3) {
    const QPoint p = plot->toPixel(x, y).toPoint();
    const QImage& img = plot->image();
    for (const QPoint d : {QPoint(0, 0), QPoint(radius - 1, 0), QPoint(1 - radius, 0), QPoint(0, radius - 1), QPoint(0, 1 - radius)})
        if (!img.rect().contains(p + d) || img.pixelColor(p + d).rgb() != c.rgb()) return false;
    return img.rect().contains(p + QPoint(radius, radius)) && img.rect().contains(p - QPoint(radius, radius));
}

TEST_F(StnTest, DotsOnTheFrameStayWholeInsideIt) {
    stn* w = open();
    ASSERT_NE(w, nullptr);
    // Choosing a reaction draws its 0 g dot in the lower left corner.
    QTest::mouseClick(w->Option[2], Qt::LeftButton);
    EXPECT_TRUE(wholeDot(w->plot, 0, 0, amountColour(20)));
    // 200 g added: the last dot stands on the right edge.
    left(w, 20);
    ASSERT_EQ(w->addedGrams, 200);
    EXPECT_TRUE(wholeDot(w->plot, 200, w->Graph1->point(3), amountColour(20)));
    // The ticks of 0 and 200 g on both axes stay with the dots, and come back after every
    // action that empties the chart: another fixed amount, another reaction, another set.
    painted::expectTickAtEveryNumber(w->plot);
    QTest::mouseClick(w->Option7, Qt::LeftButton);
    painted::expectTickAtEveryNumber(w->plot);
    QTest::mouseClick(w->Option[3], Qt::LeftButton);
    painted::expectTickAtEveryNumber(w->plot);
    w->findChild<QAction*>(QStringLiteral("redox"))->trigger();
    painted::expectTickAtEveryNumber(w->plot);
    w->Command1_Click();
    painted::expectTickAtEveryNumber(w->plot);
    // The ends of the axes stand the kit's room inside the frame, and so do their numbers.
    EXPECT_NEAR(w->plot->toPixel(0, 0).x(), kPlotRoom, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(200, 200).x(), w->plot->innerWidth() - kPlotRoom, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(0, 0).y(), w->plot->innerHeight() - kPlotRoom, 1e-9);
    EXPECT_NEAR(w->plot->toPixel(200, 200).y(), kPlotRoom, 1e-9);
}

TEST_F(StnTest, TextsReadOnWhatTheyStandOn) {
    stn* w = open();
    ASSERT_NE(w, nullptr);
    // Each fixed amount's caption in its colour on the frame, after a series of additions.
    for (OptionButton* amount : {w->Option6, w->Option7, w->Option8}) {
        QTest::mouseClick(amount, Qt::LeftButton);
        left(w, 8);
        const auto faint = painted::faintTexts(w);
        EXPECT_TRUE(faint.empty()) << painted::describe(faint);
    }
    snapshot(w, QStringLiteral("stn-dots"));
    // The reaction buttons' circles stand on the white panel of their equations, with white
    // around them.
    const QImage shown = w->grab().toImage();
    for (int k = 1; k <= kStoichReactions; ++k) {
        const QRect button = w->Option[k]->geometry();
        EXPECT_TRUE(w->panel->geometry().adjusted(4, 0, 0, 0).contains(QRect(button.topLeft(), QSize(16, button.height())))) << k;
        const QRect beside(w->client()->mapTo(w, button.topLeft()) - QPoint(5, 0), QSize(4, button.height()));
        EXPECT_EQ(painted::backgroundOf(shown, beside), QColor(Qt::white)) << k;
    }
    // The chart's four labels each keep a blank on both sides of their neighbours.
    QTest::mouseClick(w->bar, Qt::LeftButton);
    const auto faint = painted::faintTexts(w);
    EXPECT_TRUE(faint.empty()) << painted::describe(faint);
    snapshot(w, QStringLiteral("stn-bars"));
    const QImage chart = w->Graph1->grab().toImage();
    std::vector<std::pair<int, int>> spans;
    for (int i = 1; i <= 4; ++i) {
        const std::vector<int> cols = painted::inkedColumns(chart, w->Graph1->labelArea(i), Qt::white);
        ASSERT_FALSE(cols.empty()) << i;
        spans.push_back({cols.front(), cols.back()});
    }
    for (size_t i = 1; i < spans.size(); ++i) EXPECT_GE(spans[i].first - spans[i - 1].second, 4) << i;
}

TEST_F(StnTest, IronOxideAndCarbonBendInsideThePlot) {
    stn* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QAction*>(QStringLiteral("redox"))->trigger();
    QTest::mouseClick(w->Option[2], Qt::LeftButton);
    // Fe2O3 + 3 C -> 2 Fe + 3 CO: 20 g C is 20 / 12.01 / 3 = 0.55509 mol per coefficient,
    // used up by 0.55509 x 159.69 = 88.64 g of Fe2O3, giving 0.55509 x 2 x 55.85 = 62.00 g Fe.
    left(w, 8);  // 80 g oxide: 80 / 159.69 x 2 x 55.85 = 55.95 g Fe, the oxide limits
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("Fe\n 55.9 g"));
    left(w, 1);  // 90 g: the carbon limits
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("Fe\n 62.0 g"));
    left(w, 11);
    EXPECT_EQ(w->addedGrams, 200);
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("Fe\n 62.0 g"));
}

TEST_F(StnTest, FormulasShowAsPlainText) {
    DataFolder data;
    ASSERT_TRUE(data.folder(QStringLiteral("ZVpicts")));
    ASSERT_TRUE(data.copy({"dtxt/stoic2.dt", "dtxt/stoic3.dt", "dtxt/stoic4.dt"}));
    QByteArray table;
    for (int r = 0; r < 5; ++r) table += "1,\"<b>X</b>\",10,1,\"Y<sub>2</sub>\",10,1,\"<i>P</i>\",20,1,\"Q\",5\n";
    ASSERT_TRUE(data.write(QStringLiteral("dtxt/stoic1.dt"), table));
    ASSERT_NE(Forms::show(QStringLiteral("reactmenu")), nullptr);  // its own picture from the real data
    stn* w = data.with([] { return open(); });
    ASSERT_NE(w, nullptr);
    // The missing picture is named; its box stays blank and the window works.
    ASSERT_FALSE(msgs.empty());
    EXPECT_TRUE(msgs.front().text.contains(QLatin1String("precip.bmp"))) << msgs.front().text.toStdString();
    EXPECT_TRUE(w->Picture1->picture().isNull());
    EXPECT_EQ(w->Label3->caption(), QStringLiteral("<b>X</b>"));
    EXPECT_EQ(w->Label3->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->Label8->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->Label12->textFormat(), Qt::PlainText);
    left(w);
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("<i>P</i>\n 20 g"));
}

TEST_F(StnTest, BadTablesKeepTheWindowClosed) {
    DataFolder data;
    ASSERT_TRUE(data.copy({"dtxt/stoic1.dt", "dtxt/stoic2.dt", "dtxt/stoic4.dt"}));
    data.use();
    struct Case { const char* text; const char* expect; };
    const Case cases[] = {
        {nullptr, "stoic3.dt"},
        {"1,Zn,65.38,1,CuSO4,159.60,1,Cu,63.55,1,ZnSO4", "item 56"},
        {"1,Zn,65.38,1,CuSO4,0,1,Cu,63.55,1,ZnSO4,161.44", "field 6"},
        {"1,Zn,x,1,CuSO4,159.6,1,Cu,63.55,1,ZnSO4,161.44", "field 3"},
    };
    for (const Case& c : cases) {
        data.remove(QStringLiteral("dtxt/stoic3.dt"));
        if (c.text) {
            ASSERT_TRUE(data.write(QStringLiteral("dtxt/stoic3.dt"), (QByteArray(c.text) + "\n").repeated(5)));
        }
        msgs.clear();
        EXPECT_EQ(stn::show(), nullptr);
        flush();
        ASSERT_FALSE(msgs.empty());
        EXPECT_TRUE(msgs.back().text.contains(QLatin1String("stoic3.dt"))) << msgs.back().text.toStdString();
        EXPECT_TRUE(msgs.back().text.contains(QLatin1String(c.expect))) << msgs.back().text.toStdString();
        EXPECT_EQ(stn::existing(), nullptr);
    }
}

TEST_F(StnTest, ExitLeavesTheInstructionsOpen) {
    stn* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QAction*>(QStringLiteral("instruct"))->trigger();
    ASSERT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(msgs.empty()) << msgs.front().text.toStdString();
    QAction* exit = w->findChild<QAction*>(QStringLiteral("cmdExit"));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), QStringLiteral("Exit to Menu"));
    exit->trigger();
    flush();
    EXPECT_EQ(stn::existing(), nullptr);
    EXPECT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(Forms::existing(QStringLiteral("reactmenu"))->isEnabled());
    // The window manager's close does the same.
    w = open();
    ASSERT_NE(w, nullptr);
    w->close();
    flush();
    EXPECT_EQ(stn::existing(), nullptr);
    EXPECT_TRUE(Forms::existing(QStringLiteral("reactmenu"))->isEnabled());
}

} // namespace
