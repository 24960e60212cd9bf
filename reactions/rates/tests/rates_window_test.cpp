// The rates-of-reaction window driven headless: its opening state, reactions and the
// counter, the bars against the diagram and the beaker, and a missing picture.
#include "core/datapaths.h"
#include "platform/form.h"
#include "shell/instructions.h"
#include "platform/kit.h"
#include "shell/menus.h"
#include "platform/messages.h"
#include "shell/picturemenu.h"
#include "reactions/rates/rates.h"
#include "platform/plotmarks.h"
#include "testing/axisreading.h"
#include "testing/painted.h"
#include "shell/shared.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::reactions;
using zv::kit::topTwipsOf;
namespace rm = zv::reactions::ratesmodel;

namespace zv::reactions { void registerRates(); }

namespace {

struct RatesWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(&zv::reactions::registerRates); }
    static rates* openFromMenu() {
        auto* menu = static_cast<shell::PictureMenu*>(Forms::show(QStringLiteral("reactmenu")));
        menu->menuselect_Click(2);
        return rates::existing();
    }
    static QColor solution(const rates* w) { return w->Picture2->background(); }
};

TEST_F(RatesWindowTest, OpensAsDesignedAndGoesBackToTheMenu) {
    rates* w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(msgs.empty()) << msgs.front().text.toStdString();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rates of Reaction"));
    // The energy change's title and the reaction's arrow are the symbols themselves, in
    // faces that draw them.
    struct Symbol { const char* label; const char16_t* text; };
    for (const Symbol& s : {Symbol{"Label4", u"\u0394E"}, Symbol{"Label24", u"\u2192"}}) {
        const auto* l = w->findChild<Label*>(QLatin1String(s.label));
        ASSERT_NE(l, nullptr) << s.label;
        EXPECT_EQ(l->caption(), QString::fromUtf16(s.text));
        EXPECT_TRUE(QRawFont::fromFont(l->font()).supportsCharacter(l->caption().at(0))) << s.label;
    }
    // The labels show the energies k and the diagram use: Ea = 110 / 2.5 = 44 kJ,
    // DE = (50 - 100) / 2.5 = -20 kJ.
    EXPECT_EQ(w->Label8->caption(), QStringLiteral(" 44\nkJ/mol"));
    EXPECT_EQ(w->Label17->caption(), QStringLiteral("-20\nkJ/mol"));
    EXPECT_EQ(w->Label16->caption(), QStringLiteral(" 1 M"));
    EXPECT_EQ(w->Label2->caption(), QStringLiteral(" 0"));
    EXPECT_EQ(w->lblcounter->caption(), QStringLiteral("0"));
    EXPECT_FALSE(w->Label1->isVisible());
    EXPECT_EQ(w->lastChanged, 3);
    EXPECT_NEAR(w->rateConstant, 7.62e-3, 0.005e-3);
    EXPECT_EQ(solution(w), QColor(0, 0, 255));
    EXPECT_TRUE(w->Picture1->plottedMarks().empty());  // no run yet: only the ticks
    EXPECT_EQ(w->Picture1->ticks().size(), 4u);
    // The diagram, 25 twips a kJ: transition state 25 x 44 = 1100 above the reactants
    // (2440), at 1340; products 25 x 20 = 500 below, at 2940; and their joins.
    EXPECT_EQ(rates::ends(w->Line2), (rm::Segment{1800, 1340, 2160, 1340}));
    EXPECT_DOUBLE_EQ((rates::ends(w->Line1).y1 - rates::ends(w->Line2).y1) / 25.0, 44.0);
    EXPECT_EQ(rates::ends(w->Line3), (rm::Segment{3120, 2940, 3435, 2940}));
    EXPECT_EQ(rates::ends(w->Line4), (rm::Segment{990, 2340, 1650, 1440}));
    EXPECT_EQ(rates::ends(w->Line5), (rm::Segment{2310, 1440, 2970, 2840}));
    EXPECT_NEAR(topTwipsOf(w->Label6), 840, 15);
    EXPECT_NEAR(topTwipsOf(w->Label20), 3015, 15);
    // The first corner, halfway round from the reactants level towards the rising line.
    const double mid = (3 + 3.8) * 3.14159 / 4;
    EXPECT_TRUE(drawnNear(w->Picture4, 840 + 150 * std::cos(mid), 2290 - 150 * std::sin(mid), Qt::black));
    // The transition state's corners stop where their lines begin (100 below the level):
    // nothing is drawn further down the corners' outer sides, where a quarter turn's hook
    // would reach to 150 below the level.
    for (double x : {1650.0, 2310.0})
        for (double below : {130.0, 145.0}) EXPECT_FALSE(drawnNear(w->Picture4, x, 1340 + below, Qt::black, 0)) << x << " " << below;
    ASSERT_FALSE(w->Image1->pixmap().isNull());
    EXPECT_EQ(w->Image1->pixmap().size(), QSize(27, 93));
    EXPECT_EQ(w->Image2->pixmap().size(), QSize(18, 17));
    EXPECT_EQ(w->Picture3->picture().size(), QSize(108, 116));
    // The energy axis's picture reaches down over the beaker's upper right corner: the
    // beaker stands in front of it, whole, and the solution in front of the beaker.
    const QRect beaker = w->Picture3->geometry(), axis = w->Image1->geometry();
    ASSERT_TRUE(beaker.intersects(axis));
    const QPoint corner = (beaker & axis).center();
    EXPECT_EQ(w->client()->childAt(corner), w->Picture3);
    EXPECT_EQ(w->client()->childAt(w->Picture2->geometry().center()), w->Picture2);
    // and the arrow itself ends above the beaker.
    const QImage arrow = w->Image1->pixmap().toImage();
    for (int y = beaker.top() - axis.top(); y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x) ASSERT_EQ(arrow.pixel(x, y), arrow.pixel(0, arrow.height() - 1)) << x << "," << y;

    // Instructions, then the exit item and the window manager's close.
    w->findChild<QAction*>(QStringLiteral("instruct"))->trigger();
    EXPECT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(msgs.empty());
    auto* menu = Forms::existing(QStringLiteral("reactmenu"));
    EXPECT_FALSE(menu->isEnabled());
    w->findChild<QAction*>(QStringLiteral("cmdExit"))->trigger();
    flush();
    EXPECT_EQ(rates::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(menu->isEnabled());
    w = openFromMenu();
    ASSERT_NE(w, nullptr);
    w->close();
    flush();
    EXPECT_EQ(rates::existing(), nullptr);
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(RatesWindowTest, ReactDrawsCountsAndClearPlotKeepsTheCount) {
    rates* w = rates::show();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->plot, Qt::LeftButton);
    EXPECT_TRUE(w->Label1->isVisible());
    EXPECT_EQ(w->Label1->caption(), QStringLiteral("Initial rate = -.007591069 M/s"));
    EXPECT_EQ(w->lblcounter->caption(), QStringLiteral("1"));
    // [A] = e^(-0.00762 t): the curve passes (0, 1), (50, 0.683) and (100, 0.467).
    for (int t : {0, 50, 100}) EXPECT_TRUE(drawnNear(w->Picture1, t, std::exp(-0.00762 * t), Qt::black)) << t;
    EXPECT_FALSE(drawnNear(w->Picture1, 50, 0.2, Qt::black));
    // A point each second, some 2 pixels apart: a line through them with solid marks spaced
    // along it, kMarkSpacing apart at the least; the first and the last, on the ends of the
    // axes, stand whole inside the frame where they belong.
    const auto& marks = w->Picture1->plottedMarks();
    const double across = w->Picture1->toPixel(100, 0).x() - w->Picture1->toPixel(0, 0).x();
    EXPECT_GE(marks.size(), size_t(across / (2 * kMarkSpacing)));
    EXPECT_LE(marks.size(), size_t(across / kMarkSpacing) + 1);
    const auto at = [&](double t) {
        return std::find_if(marks.begin(), marks.end(), [t](const PictureBox::PlottedMark& m) { return m.x == t; });
    };
    ASSERT_NE(at(0), marks.end());
    ASSERT_NE(at(100), marks.end());
    for (const PictureBox::PlottedMark* m : {&*at(0), &*at(100)}) {
        EXPECT_EQ(m->shape, MarkShape::Disc) << m->x;
        EXPECT_NEAR(m->middle.x() + 0.5, w->Picture1->toPixel(m->x, m->y).x(), 1) << m->x;
        EXPECT_NEAR(m->middle.y() + 0.5, w->Picture1->toPixel(m->x, m->y).y(), 1) << m->x;
        const QRect whole(m->middle - QPoint(kMarkReach, kMarkReach), QSize(2 * kMarkReach + 1, 2 * kMarkReach + 1));
        EXPECT_TRUE(w->Picture1->image().rect().contains(whole)) << m->x;
    }
    EXPECT_NEAR(w->concPoints[100], 0.4667, 1e-4);
    EXPECT_EQ(w->timePoints[100], 100.0f);
    // The beaker keeps the colour of [A] at 100 s: c = 255 - 255 x 0.46673 = 135.98.
    EXPECT_EQ(solution(w), QColor(136, 136, 255));
    const QImage once = w->Picture1->image();
    QTest::mouseClick(w->plot, Qt::LeftButton);
    EXPECT_EQ(w->lblcounter->caption(), QStringLiteral("2"));
    EXPECT_EQ(w->Picture1->image(), once);  // the same curve again

    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_TRUE(w->Picture1->plottedMarks().empty());  // the points gone, the ticks drawn again
    EXPECT_EQ(w->Picture1->ticks().size(), 4u);
    EXPECT_EQ(w->lblcounter->caption(), QStringLiteral("2"));
    EXPECT_EQ(w->Label1->caption(), QStringLiteral("Initial rate = -.007591069 M/s"));
    EXPECT_EQ(solution(w), QColor(136, 136, 255));

    // The counter stops at the top of its range.
    w->runCount = 32766;
    w->plot_Click();
    w->plot_Click();
    EXPECT_EQ(w->lblcounter->caption(), QStringLiteral("32767"));
}

TEST_F(RatesWindowTest, EnergyChangeBarMovesOnlyTheDiagram) {
    rates* w = rates::show();
    ASSERT_NE(w, nullptr);
    w->plot_Click();
    const float k = w->rateConstant;
    const QImage curve = w->Picture1->image();
    const QString rate = w->Label1->caption();
    struct Case { int value; const char* label; int level; int fallingEnd; };
    const Case cases[] = {
        {0, " 20\nkJ/mol", 1940, 1840},     // endothermic: the products 25 x 20 twips above the reactants
        {150, "-40\nkJ/mol", 3440, 3340},
        {50, " 0\nkJ/mol", 2440, 2340},
        {49, " .4\nkJ/mol", 2430, 2330},    // one step: 0.4 kJ, 10 twips
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        w->VScroll1->setValue(c.value);
        EXPECT_EQ(w->Label17->caption(), QLatin1String(c.label));
        EXPECT_EQ(rates::ends(w->Line3).y1, c.level);
        EXPECT_NEAR(topTwipsOf(w->Label20), c.level + 75, 15);
        EXPECT_EQ(rates::ends(w->Line5), (rm::Segment{2310, 1440, 2970, c.fallingEnd}));
        // The last corner followed: halfway round from where the falling line ends to the level.
        const double mid = (3.14159 + std::atan(1.0 / 3) + 3 * 3.14159 / 2) / 2;
        EXPECT_TRUE(drawnNear(w->Picture4, 3120 + 150 * std::cos(mid), c.level - 150 - 150 * std::sin(mid), Qt::black));
        EXPECT_EQ(w->rateConstant, k);
        EXPECT_EQ(w->Picture1->image(), curve);
        EXPECT_EQ(w->Label1->caption(), rate);
        EXPECT_EQ(w->lastChanged, 1);
    }
}

TEST_F(RatesWindowTest, OtherBarsSetTheModelAndTheBeaker) {
    rates* w = rates::show();
    ASSERT_NE(w, nullptr);
    const QImage diagram = w->Picture4->grab().toImage();

    // Temperature and [A]0 redraw the same diagram.
    w->VScroll3->setValue(1);
    EXPECT_EQ(w->Label16->caption(), QStringLiteral(" .1 M"));
    EXPECT_EQ(solution(w), QColor(229, 229, 255));
    w->VScroll3->setValue(5);
    EXPECT_EQ(solution(w), QColor(128, 128, 255));
    w->VScroll4->setValue(50);
    EXPECT_EQ(w->Label2->caption(), QStringLiteral(" 50"));
    EXPECT_EQ(w->lastChanged, 4);
    EXPECT_EQ(w->Picture4->grab().toImage(), diagram);

    // The lowest barrier at 50 degrees: k = 0.323, the solution ends white.
    w->VScroll2->setValue(105);
    EXPECT_EQ(w->Label8->caption(), QStringLiteral(" 42\nkJ/mol"));  // 105 / 2.5
    EXPECT_EQ(rates::ends(w->Line2).y1, 1390);
    EXPECT_NEAR(topTwipsOf(w->Label6), 890, 15);
    EXPECT_EQ(rates::ends(w->Line4), (rm::Segment{990, 2340, 1650, 1490}));
    EXPECT_NEAR(w->rateConstant, 0.323, 0.0005);
    w->VScroll3->setValue(10);
    w->plot_Click();
    EXPECT_LT(w->concPoints[100], 1e-14f);
    EXPECT_EQ(solution(w), QColor(255, 255, 255));

    // The highest barrier when cold: a flat curve.
    w->VScroll4->setValue(0);
    w->VScroll2->setValue(150);
    EXPECT_EQ(rates::ends(w->Line2).y1, 940);  // 2440 - 25 x 60
    EXPECT_EQ(w->Label8->caption(), QStringLiteral(" 60\nkJ/mol"));
    w->VScroll2->setValue(111);
    EXPECT_EQ(w->Label8->caption(), QStringLiteral(" 44.4\nkJ/mol"));
    EXPECT_EQ(rates::ends(w->Line2).y1, 1330);  // 2440 - 25 x 44.4
    w->VScroll2->setValue(150);
    w->plot_Click();
    EXPECT_EQ(w->Label1->caption(), QStringLiteral("Initial rate = -6.616116E-06 M/s"));
    EXPECT_EQ(w->lblcounter->caption(), QStringLiteral("2"));
}

TEST_F(RatesWindowTest, ValuesUnderTheBarsKeepABlankBetweenThem) {
    rates* w = rates::show();
    ASSERT_NE(w, nullptr);
    snapshot(w, QStringLiteral("rates-open"));
    // The widest values side by side: Ea 116 / 2.5 = 46.4, DE (50 - 94) / 2.5 = -17.6, 6 and 50
    // degrees, [A]0 .1 and 1 M; then a reaction and its initial rate.
    w->VScroll2->setValue(116);
    w->VScroll1->setValue(94);
    w->VScroll3->setValue(1);
    for (int celsius : {6, 50}) {
        w->VScroll4->setValue(celsius);
        QTest::mouseClick(w->plot, Qt::LeftButton);
        EXPECT_EQ(w->Label8->caption(), QStringLiteral(" 46.4\nkJ/mol"));
        EXPECT_EQ(w->Label17->caption(), QStringLiteral("-17.6\nkJ/mol"));
        const QImage shown = w->grab().toImage();
        std::vector<std::pair<int, int>> spans;
        for (QWidget* value : std::initializer_list<QWidget*>{w->Label8, w->Label17, w->Label2, w->Image2, w->Label16}) {
            const auto span = painted::inkSpan(shown, value, w);
            ASSERT_LE(span.first, span.second) << value->objectName().toStdString();
            spans.push_back(span);
        }
        // Label2's number and the degree picture after it read as one value with a blank
        // between, " 6 °C".
        EXPECT_GE(spans[1].first - spans[0].second, 4) << celsius;
        EXPECT_GE(spans[2].first - spans[1].second, 4) << celsius;
        EXPECT_GE(spans[3].first - spans[2].second, 4) << celsius;
        EXPECT_LE(spans[3].first - spans[2].second, 8) << celsius;
        EXPECT_GE(spans[4].first - spans[3].second, 4) << celsius;
        // The unit stands whole on its own line under each energy, inside the label.
        for (Label* energy : {w->Label8, w->Label17}) {
            const QFontMetrics fm(energy->font());
            EXPECT_GE(energy->height(), 2 * fm.height()) << energy->objectName().toStdString();
            EXPECT_LE(fm.horizontalAdvance(QStringLiteral("kJ/mol")), energy->width());
        }
        // The initial rate stands clear of the diagram's frame and inside the window.
        const QRect rate = w->Label1->geometry();
        EXPECT_GE(rate.top() - w->Picture4->geometry().bottom(), 3);
        EXPECT_TRUE(w->client()->rect().contains(rate));
        const auto faint = painted::faintTexts(w);
        EXPECT_TRUE(faint.empty()) << painted::describe(faint);
    }
    snapshot(w, QStringLiteral("rates-reacted"));
}

// The plot's numbers stand at the values they name: the times centred under the columns
// of 0 and 100 s, "1" and "0" level with the rows of [A] = 1 and 0, where a run's first
// point and its end stand, each at a tick of its own on the frame.
TEST_F(RatesWindowTest, PlotNumbersStandAtTheirValues) {
    rates* w = openFromMenu();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->plot, Qt::LeftButton);
    w->repaint();
    const auto number = [w](const char* name) { return w->findChild<QLabel*>(QLatin1String(name)); };
    for (const char* name : {"Label14", "Label15", "Label12", "Label11"}) ASSERT_NE(number(name), nullptr) << name;
    painted::expectNumbersAtValues(w, w->Picture1, {{number("Label14"), 0}, {number("Label15"), 100}}, true);
    painted::expectNumbersAtValues(w, w->Picture1, {{number("Label12"), 1}, {number("Label11"), 0}}, false);
    for (double t : {0.0, 100.0}) EXPECT_TRUE(painted::tickAt(w->Picture1, t, 3)) << t;
}

TEST_F(RatesWindowTest, MissingPicturesAreNamedAndLeftBlank) {
    DataFolder empty;
    rates* w = empty.with([] { return rates::show(); });
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(msgs.size(), 3u);
    EXPECT_TRUE(msgs[0].text.contains(QLatin1String("beaker.bmp"))) << msgs[0].text.toStdString();
    EXPECT_TRUE(msgs[1].text.contains(QLatin1String("degc.bmp")));
    EXPECT_TRUE(msgs[2].text.contains(QLatin1String("eaxis.bmp")));
    EXPECT_TRUE(w->Picture3->picture().isNull());
    w->plot_Click();
    EXPECT_EQ(w->lblcounter->caption(), QStringLiteral("1"));
}

TEST_F(RatesWindowTest, ScreenOfTwelveTwipsAPixel) {
    setTwipsPerPixel(12, 12);
    rates* w = rates::show();
    ASSERT_NE(w, nullptr);
    // The plot and diagram keep their pixel size; the beaker box is fitted twice over.
    EXPECT_EQ(w->Picture1->width(), 193);
    EXPECT_EQ(w->Picture4->width(), 257);
    EXPECT_NEAR(w->Picture3->width(), 1605 * 0.8 * 0.8 / 12, 1);
    EXPECT_NEAR(kit::leftTwipsOf(w->Picture3), 3840 * 0.8, 12);
    EXPECT_EQ(w->Image1->pixmap().size(), QSize(27, 93));
    // The diagram keeps its twips: the transition state at 1340 twips, 111.7 pixels.
    EXPECT_EQ(rates::ends(w->Line2).y1, 1340);
    EXPECT_EQ(rates::ends(w->Line4), (rm::Segment{990, 2340, 1650, 1440}));
    w->plot_Click();
    EXPECT_TRUE(drawnNear(w->Picture1, 0, 1, Qt::black));
    w->unload();
    flush();
    setTwipsPerPixel(15, 15);
}

} // namespace
