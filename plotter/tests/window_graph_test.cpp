// The graph the data window draws: frame, markers, ticks, grid, the fit, the axes boxes and
// when the graph is redrawn, driven headless.
#include "platform/axisnumbers.h"
#include "platform/windowcheck.h"
#include "plotter/tests/quindofixture.h"
#include "testing/painted.h"
#include <QAction>
#include <gtest/gtest.h>

using namespace quindo;
using quindo::test::Quindo;

namespace {

// Something is drawn at a graph point: a dark pixel there or right beside it.
bool dark(zv::PictureBox* p, double x, double y) {
    const QPointF a = p->toPixel(x, y);
    const QImage& img = p->image();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int px = int(a.x()) + dx, py = int(a.y()) + dy;
            if (px >= 0 && py >= 0 && px < img.width() && py < img.height() && QColor(img.pixel(px, py)).lightness() < 128)
                return true;
        }
    return false;
}

} // namespace

// ---------------------------------------------------------------- graph

TEST_F(Quindo, PlotDrawsFrameMarkersTicksAndGrid) {
    setPoints({{"2", "2"}, {"5", "5"}, {"10", "7"}, {"11", "5"}});
    manualAxes({"0", "10", "0", "10", "2", "2"});
    w->txtplotlabels[2]->setText("My plot");
    showPlot();
    plotform* g = graph();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(w->plotShown);
    EXPECT_EQ(g->windowTitle(), "My plot");
    EXPECT_EQ(w->xfholder->caption(), "400");
    EXPECT_EQ(w->yfholder->caption(), "400");
    zv::PictureBox* p = g->pic;
    EXPECT_TRUE(dark(p, 900, 2500));      // frame
    EXPECT_TRUE(dark(p, 4900, 2500));
    EXPECT_TRUE(dark(p, 2900, 2900));     // marker of (5, 5)
    EXPECT_FALSE(dark(p, 2100, 3300));    // empty plot area
    EXPECT_TRUE(dark(p, 1700, 920));      // tick mark at x = 2
    EXPECT_FALSE(dark(p, 1700, 2500));    // no grid lines yet
    w->mnugrid->trigger();
    EXPECT_TRUE(dark(p, 1700, 2500));
    // Connect Points: (2,2)-(5,5) is drawn, nothing towards the point outside the range
    w->mnugrid->trigger();
    EXPECT_FALSE(dark(p, 2300, 2300));
    w->lpoints->trigger();
    EXPECT_TRUE(dark(p, 2300, 2300));
    EXPECT_FALSE(dark(p, 900 + 10.5 * 400, 900 + 6 * 400));
}

TEST_F(Quindo, MarkerShapesAreExclusive) {
    setPoints({{"1", "1"}, {"2", "2"}});
    showPlot();
    w->box->trigger();
    EXPECT_EQ(w->markerShape, "box");
    EXPECT_TRUE(w->box->isChecked());
    EXPECT_FALSE(w->circles->isChecked());
    w->pointer->trigger();
    EXPECT_EQ(w->markerShape, "points");
    EXPECT_FALSE(w->box->isChecked());
}

TEST_F(Quindo, LimitErrorsUncheckShowPlot) {
    struct Case { QStringList boxes; const char* message; };
    const Case cases[] = {{{"", "10", "0", "10", "1", "1"}, "You must enter plot limits!"},
                          {{"5", "5", "0", "10", "1", "1"}, "x-max has to be greater than x-min"},
                          {{"0", "10", "3", "1", "1", "1"}, "y-max has to be greater than y-min"},
                          {{"0", "1e999", "0", "1", "1", "1"}, "You must enter plot limits!"}};
    setPoints({{"1", "1"}, {"2", "2"}});
    for (const Case& c : cases) {
        manualAxes(c.boxes);
        msgs.clear();
        showPlot();
        ASSERT_EQ(msgs.size(), 1u) << c.message;
        EXPECT_EQ(msgs[0].text, c.message);
        EXPECT_EQ(msgs[0].title, "QUINDO");
        EXPECT_FALSE(w->chkplot->isChecked());
        if (graph()) {
            EXPECT_FALSE(graph()->isVisible());
        }
    }
}

TEST_F(Quindo, TooManyTicksGiveAMessageInsteadOfHanging) {
    setPoints({{"1", "1"}, {"2", "2"}});
    manualAxes({"0", "1000000", "0", "10", "0.001", "1"});
    showPlot();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("1000"));
    EXPECT_FALSE(w->chkplot->isChecked());
}

TEST_F(Quindo, LeastSquaresNeedsTwoDistinctX) {
    setPoints({{"3", "1"}});
    w->lsq->setChecked(true);
    showPlot();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "Need at least 2 points for least square option !");
    // Two points, one x: the message says what is missing.
    setPoints({{"3", "1"}, {"3", "2"}});
    msgs.clear();
    w->plot();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "Need at least 2 points with different x for least square option !");
    EXPECT_EQ(msgs[0].title, "QUINDO");
    // Axes of the student's own that leave out every point, or all but one: the range says so.
    setPoints({{"3", "1"}, {"4", "2"}, {"8", "3"}});
    manualAxes({"5", "10", "0", "5", "1", "1"});
    for (const QString xMax : {"10", "7"}) {
        w->txtplotinfo[0]->setText(xMax == "10" ? "5" : "3.5");
        w->txtplotinfo[1]->setText(xMax);
        msgs.clear();
        w->plot();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].text.toStdString(), "The x range from " + w->txtplotinfo[0]->text().toStdString() + " to " +
                                                  xMax.toStdString() +
                                                  " holds fewer than 2 points: need at least 2 for least square option !");
    }
    w->chkauto->setValue(1);
    // Distinct x near 1E+38 whose line leaves single precision (intercept about -1E+43):
    // the message names that cause, not the x.
    setPoints({{"1E+38", "0"}, {"1.00001E+38", "1E+38"}, {"", ""}});
    msgs.clear();
    w->plot();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text.toStdString(),
              "The slope or the intercept of the least squares line is too large to show (beyond 3.402823E+38).");
    // A second x makes the fit.
    setPoints({{"3", "1"}, {"3", "2"}, {"4", "3"}});
    msgs.clear();
    w->plot();
    EXPECT_TRUE(msgs.empty());
}

TEST_F(Quindo, LeastSquaresLineAndResult) {
    setPoints({{"1", "2"}, {"2", "4"}, {"3", "6"}});
    manualAxes({"0", "10", "0", "10", "2", "2"});
    w->lsq->setChecked(true);
    showPlot();
    EXPECT_TRUE(msgs.empty());
    EXPECT_FLOAT_EQ(w->fitSlope, 2);
    EXPECT_FLOAT_EQ(w->fitIntercept, 0);
    EXPECT_FLOAT_EQ(w->fitCorrelation, 1);
    zv::PictureBox* p = graph()->pic;
    EXPECT_TRUE(dark(p, 900 + 4 * 400, 900 + 8 * 400));   // on the line at x = 4
    EXPECT_FALSE(dark(p, 900 + 7 * 400, 4700));           // cut at the top: nothing at x = 7
    // The marker beside the result is drawn as the data's are: a filled dot, dark at its centre,
    // level with the middle of the result's capitals.
    w->circles->trigger();
    EXPECT_TRUE(dark(p, 900 + 1 * 400, 900 + 2 * 400));   // the data's dot at (1, 2)
    const auto& printed = p->printedTexts();
    const auto fit = std::find_if(printed.begin(), printed.end(), [](const auto& t) { return t.text.startsWith("Slope"); });
    ASSERT_NE(fit, printed.end());
    const QFontMetricsF fm(fit->font);
    EXPECT_TRUE(dark(p, 720, p->toUser(QPointF(0, fit->at.y() + fm.ascent() - fm.capHeight() / 2)).y()));
}

// The result of the fit stands whole under the graph: its ink, descenders too, ends
// kEdgeMargin pixels or more above the window's bottom and short of its right side, short
// numbers and numbers in exponent form alike (these narrowed to fit).
TEST_F(Quindo, FitResultStandsWholeInsideTheWindow) {
    const struct {
        const char* name;
        std::vector<std::pair<QString, QString>> points;
        QStringList axes;
    } cases[] = {
        {"short", {{"1", "2"}, {"2", "4"}, {"3", "7"}}, {"0", "10", "0", "10", "2", "2"}},
        {"exponents", {{"1", "-1.234567E+20"}, {"2", "-3.456789E+21"}, {"3", "-7.654321E+21"}}, {"0", "4", "-1E+22", "0", "1", "2E+21"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int r = 0; r < 10; ++r) w->setCellText(r, 1, {}), w->setCellText(r, 2, {});
        setPoints(c.points);
        manualAxes(c.axes);
        w->lsq->setChecked(true);
        showPlot();
        w->plot();
        ASSERT_TRUE(msgs.empty());
        plotform* g = graph();
        ASSERT_NE(g, nullptr);
        const auto& printed = g->pic->printedTexts();
        const auto fit = std::find_if(printed.begin(), printed.end(), [](const auto& t) { return t.text.startsWith("Slope"); });
        ASSERT_NE(fit, printed.end());
        const QImage shot = g->grab().toImage();
        const QPoint origin = g->pic->mapTo(g, g->pic->contentsRect().topLeft());
        const QFontMetricsF fm(fit->font);
        const QRect laid = QRectF(fit->at + QPointF(origin), QSizeF(fm.horizontalAdvance(fit->text), fm.height())).toAlignedRect();
        const QColor white(Qt::white);
        EXPECT_LE(laid.bottom(), shot.height() - 1 - zv::kEdgeMargin);
        // No ink under it within kEdgeMargin of the bottom, none past kEdgeMargin of the right.
        const QRect under(laid.left(), shot.height() - zv::kEdgeMargin, laid.width(), zv::kEdgeMargin);
        EXPECT_TRUE(zv::painted::inkedColumns(shot, under, white).empty());
        const std::vector<int> columns = zv::painted::inkedColumns(shot, laid, white);
        ASSERT_FALSE(columns.empty());
        EXPECT_LE(columns.back(), shot.width() - 1 - zv::kEdgeMargin) << fit->text.toStdString();
        // Whole: the descender of "Slope" is drawn, under the line the letters stand on.
        const int baseline = laid.top() + int(std::ceil(fm.ascent()));
        EXPECT_FALSE(zv::painted::inkedColumns(shot, QRect(laid.left(), baseline + 1, laid.width(), laid.bottom() - baseline), white).empty());
        w->chkplot->setValue(0);
    }
}

// What the student reads of the graph, measured on its painted pixels: the title and the
// x-axis label stand centred on the plot area; the fitted line is drawn in a blue of its
// own, two pixels wide, apart from the black of the grid.
TEST_F(Quindo, TitleCentredAndFittedLineApartFromTheGrid) {
    setPoints({{"0", ".03"}, {".2", ".21"}, {".4", ".43"}, {".6", ".61"}, {".8", ".82"}, {"1.0", "1.02"}});
    w->txtplotlabels[0]->setText("concentration (M)");
    w->txtplotlabels[1]->setText("absorbance");
    w->txtplotlabels[2]->setText("Beer's law");
    w->mnugrid->setChecked(true);
    w->lsq->setChecked(true);
    showPlot();
    ASSERT_TRUE(msgs.empty());
    zv::PictureBox* p = graph()->pic;
    const QImage img = p->image();
    const double plotCentre = (p->toPixel(900, 0).x() + p->toPixel(4900, 0).x()) / 2;
    const QColor white(Qt::white);
    for (const char* text : {"Beer's law", "concentration (M)"}) {
        const auto& printed = p->printedTexts();
        const auto it = std::find_if(printed.begin(), printed.end(), [&](const auto& t) { return t.text == text; });
        ASSERT_NE(it, printed.end()) << text;
        const QFontMetrics fm(it->font);
        const QRect band(0, int(it->at.y()), img.width(), fm.height());
        const std::vector<int> cols = zv::painted::inkedColumns(img, band, white);
        ASSERT_FALSE(cols.empty()) << text;
        EXPECT_NEAR((cols.front() + cols.back()) / 2.0, plotCentre, 2) << text;
    }

    // The fitted line: y = .994 x + .023 (mean x .5, mean y .52, Dxx .7, Dxy .696). Down the
    // column at x = .5 it is blue and two pixels wide, where the grid's lines are black.
    const QColor blue(0, 90, 200);
    EXPECT_GE(zv::painted::colourContrast(img, blue), 4.5);
    const int col = int(p->toPixel(900 + (0.5 + 0.1) * 4000 / 1.2, 0).x());   // x axis -0.1 .. 1.1
    int run = 0, longest = 0;
    for (int y = 0; y < img.height(); ++y) {
        run = QColor(img.pixel(col, y)) == blue ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(longest, 2);
    // The grid line at the tick x = 0 (axes -0.1 .. 1.1 and 0 .. 1.12), high above the fit
    // line there, is black and one pixel wide.
    const QPointF grid = p->toPixel(900 + 0.1 * 4000 / 1.2, 900 + 1.05 * 4000 / 1.12);
    int black = 0;
    for (int dx = -2; dx <= 2; ++dx) black += QColor(img.pixel(int(grid.x()) + dx, int(grid.y()))) == QColor(Qt::black);
    EXPECT_EQ(black, 1);

    // Slope .696/.7 = .9942857; intercept .52 - .4971429 = .02285714 (single precision's
    // seven digits, as the instructions explain); r = .696 / sqrt(.7 * .6924) = .99973.
    const auto& printed = p->printedTexts();
    const auto fit = std::find_if(printed.begin(), printed.end(), [](const auto& t) { return t.text.startsWith("Slope"); });
    ASSERT_NE(fit, printed.end());
    EXPECT_EQ(fit->text.toStdString(), "Slope =  .9942857   Intercept =  .02285714  Corr. Coef =  .9997");
}

TEST_F(Quindo, LabelPrecisionIsAskedOnlyWhereTicksAreDrawn) {
    setPoints({{"1", "1"}, {"2", "2"}});
    // Before any drawing, with Show Plot unchecked, both are asked.
    inputs = {"3", ""};
    w->labpre_Click();
    EXPECT_EQ(prompts, (QStringList{"Number of x-digits | Set x-tick precision", "Number of y-digits | Set y-tick precision"}));
    EXPECT_EQ(w->xLabelPrecision, 3);
    EXPECT_EQ(w->yLabelPrecision, -1);
    // Drawn with tick spacing 0 on y: y is refused.
    manualAxes({"0", "10", "0", "10", "2", "0"});
    showPlot();
    prompts.clear();
    msgs.clear();
    inputs = {"0"};
    w->labpre_Click();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].title, "Set x-tick precision");        // 0 digits is refused
    EXPECT_EQ(msgs[1].text, "can't set y-tick precision");
    EXPECT_EQ(w->xLabelPrecision, 3);
}

TEST_F(Quindo, AutoAxesAndTheDataExtremes) {
    setPoints({{"2", "-1"}, {"9", "4"}});
    showPlot();
    EXPECT_EQ(w->txtplotinfo[0]->text(), "0");
    EXPECT_EQ(w->txtplotinfo[1]->text(), "10");
    EXPECT_EQ(w->txtplotinfo[4]->text(), "1");
    EXPECT_EQ(w->xLabelPrecision, 2);   // settled by the drawing
    w->chkauto->setValue(0);
    EXPECT_TRUE(w->picaxisinfo->isVisible());
    EXPECT_EQ(w->lblxminval->caption(), "(2)");
    EXPECT_EQ(w->lblymaxval->caption(), "(4)");
    w->chkauto->setValue(1);
    EXPECT_FALSE(w->picaxisinfo->isVisible());
}

// The box of axis limits that unticking Auto Axes shows stands whole inside the data
// window's client area, and its border reads against the window on all four sides (a
// sunken panel's lower and right edges are white on the window's light grey, and are not
// seen). As the window opens, and opened again where the screen has 12 twips a pixel.
TEST_F(Quindo, TheAxisLimitsBoxStandsWholeInsideTheWindowWithItsBorderSeen) {
    for (const double twips : {15.0, 12.0}) {
        SCOPED_TRACE(testing::Message() << twips << " twips a pixel");
        w->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zv::setTwipsPerPixel(twips, twips);
        w = Main();
        zv::setTwipsPerPixel(15, 15);
        ASSERT_NE(w, nullptr);
        w->show();
        w->chkauto->setValue(0);
        ASSERT_TRUE(w->picaxisinfo->isVisible());
        const QRect box = zv::painted::areaIn(w->picaxisinfo, w->client());
        EXPECT_TRUE(w->client()->rect().contains(box))
            << box.bottom() << " in a client area " << w->client()->height() << " high";
        const QImage shot = w->client()->grab().toImage();
        const QColor ground = zv::painted::backgroundOf(shot);
        const struct { const char* side; QRect line; } sides[] = {
            {"top", QRect(box.left(), box.top(), box.width(), 1)},
            {"bottom", QRect(box.left(), box.bottom(), box.width(), 1)},
            {"left", QRect(box.left(), box.top(), 1, box.height())},
            {"right", QRect(box.right(), box.top(), 1, box.height())},
        };
        for (const auto& s : sides) {
            double least = 21;
            for (int y = s.line.top(); y <= s.line.bottom(); ++y)
                for (int x = s.line.left(); x <= s.line.right(); ++x)
                    least = std::min(least, zv::contrastRatio(QColor::fromRgb(shot.pixel(x, y)), ground));
            EXPECT_GE(least, zv::kGraphicContrast) << s.side;
        }
    }
}

TEST_F(Quindo, EmptyTitleGivesABlankCaption) {
    setPoints({{"1", "1"}, {"2", "2"}});
    showPlot();
    EXPECT_EQ(graph()->windowTitle(), " ");
}

TEST_F(Quindo, ShowPlotUncheckedDrawsNothing) {
    setPoints({{"1", "1"}, {"2", "2"}});
    showPlot();
    w->chkplot->setValue(0);
    EXPECT_FALSE(graph()->isVisible());
    const QImage before = graph()->pic->image();
    w->setCellText(0, 1, "50");
    w->xadd_Click();
    w->plot();
    EXPECT_EQ(graph()->pic->image(), before);
}

TEST_F(Quindo, DeactivationStoresTheEditorTextAndRedraws) {
    setPoints({{"1", "1"}, {"2", "2"}});
    showPlot();
    w->setCurrentCell(2, 1);
    w->Text1->setText("7");   // typed but no key release yet
    w->setCellText(2, 2, "3");
    w->Form_Deactivate();
    EXPECT_EQ(w->cellText(2, 1), "7");
    EXPECT_EQ(w->data.pointCount, 3);   // the drawing read the new point
}
