// The graph window: the mouse readout, the labels a double click places, and where the
// window stands, driven headless.
#include "platform/axisnumbers.h"
#include "plotter/model/tests/filebytes.h"
#include "plotter/tests/quindofixture.h"
#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quindo;
using quindo::test::Quindo;
using quindo::test::writeAll;

// ---------------------------------------------------------------- graph window

TEST_F(Quindo, MouseReadoutAndDoubleClickLabels) {
    setPoints({{"1", "1"}, {"2", "2"}});
    manualAxes({"0", "10", "0", "5", "2", "1"});
    showPlot();
    plotform* g = graph();
    struct Case { double X, Y; const char* x; const char* y; };
    const Case cases[] = {{900, 900, "x: 0", "y: 0"}, {4900, 4900, "x: 10", "y: 5"}, {2900, 2900, "x: 5", "y: 2.5"},
                          {500, 900, "x:-1", "y: 0"}};
    for (const Case& c : cases) {
        g->Form_MouseMove(0, 0, c.X, c.Y);
        EXPECT_EQ(g->xcoor->caption(), c.x);
        EXPECT_EQ(g->ycoor->caption(), c.y);
    }
    // the readout takes x-min from its box at every move, with the scale of the drawing
    w->txtplotinfo[0]->setText("2");
    g->Form_MouseMove(0, 0, 900, 900);
    EXPECT_EQ(g->xcoor->caption(), "x: 2");

    const QImage before = g->pic->image();
    inputs = {};
    g->Form_DblClick();   // cancelled
    EXPECT_EQ(g->pic->image(), before);
    inputs = {"Peak"};
    g->Form_DblClick();
    EXPECT_EQ(prompts.back(), "Input Label | QUINDO");
    EXPECT_NE(g->pic->image(), before);
    w->txtplotinfo[0]->setText("0");
    w->plot();   // the next drawing clears it
    EXPECT_EQ(g->pic->image(), before);
}

// A double-click label, its clear patch included, stands inside the frame and its ticks,
// to the inner side of a click near an edge, and off every marker, curve and other label:
// of the graph's pixels, it changes only white ones.
TEST_F(Quindo, DoubleClickLabelsStayInsideTheFrameAndOffTheCurves) {
    setPoints({{"1", "1.2"}, {"2", "1.9"}, {"3", "3.1"}, {"4", "4.2"}, {"5", "4.8"}, {"6", "6.1"}, {"7", "7.2"},
               {"8", "7.9"}, {"9", "9.2"}, {"9.8", "9.9"}});
    manualAxes({"0", "10", "0", "10", "2", "2"});
    w->lsq->setChecked(true);
    w->lpoints->setChecked(true);
    showPlot();
    ASSERT_TRUE(msgs.empty());
    plotform* g = graph();
    zv::PictureBox* p = g->pic;
    const QRectF room = g->labelRoom;
    ASSERT_FALSE(room.isEmpty());
    // The room lies inside the frame's innermost line and the ticks drawn in from it.
    EXPECT_GT(room.left(), p->toPixel(950, 0).x());
    EXPECT_LT(room.right(), p->toPixel(4850, 0).x());
    EXPECT_GT(room.top(), p->toPixel(0, 4850).y());
    EXPECT_LT(room.bottom(), p->toPixel(0, 950).y());
    // Where each label stands: the patch from its printed text.
    const auto patchOf = [&](const QString& text) {
        const auto& printed = p->printedTexts();
        const auto it = std::find_if(printed.rbegin(), printed.rend(), [&](const auto& t) { return t.text == text; });
        EXPECT_NE(it, printed.rend()) << text.toStdString();
        if (it == printed.rend()) return QRectF();
        const QFontMetricsF fm(it->font);
        return QRectF(it->at, QSizeF(fm.horizontalAdvance(text), fm.height()));
    };
    const auto coversNothing = [](const QImage& before, const QImage& after) {
        int covered = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                covered += before.pixel(x, y) != after.pixel(x, y) && QColor(before.pixel(x, y)) != QColor(Qt::white);
        return covered;
    };
    struct Click { const char* where; double X, Y; };
    const Click clicks[] = {
        {"right side, on the fitted line's end", 4880, 4700}, {"left side", 920, 3000}, {"top", 2500, 4890},
        {"bottom", 3500, 910}, {"on the curve in the middle", 2900, 2900}, {"outside the frame, right", 5200, 2000},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.where);
        w->plot();   // a fresh drawing without labels
        const QImage before = p->image();
        g->lastX = c.X;
        g->lastY = c.Y;
        inputs = {"end point"};
        g->Form_DblClick();
        const QRectF patch = patchOf("end point");
        // (A millionth of a pixel for the way from pixels to graph units and back.)
        EXPECT_TRUE(room.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(patch)) << patch.left() << ", " << patch.top() << " " << patch.width() << " x "
                                          << patch.height();
        EXPECT_EQ(coversNothing(before, p->image()), 0);
        // Near the right side it ends left of the click, not past the frame.
        if (c.X > 4800) {
            EXPECT_LE(patch.right(), p->toPixel(c.X, 0).x() + 1);
        }
    }
    // A second label at the same place stands clear of the first.
    w->plot();
    g->lastX = g->lastY = 2000;
    inputs = {"first"};
    g->Form_DblClick();
    const QImage withFirst = p->image();
    inputs = {"second"};
    g->Form_DblClick();
    EXPECT_EQ(coversNothing(withFirst, p->image()), 0);
    EXPECT_FALSE(patchOf("first").intersects(patchOf("second")));
}

// A double-click label is written where the student asked: its text's top at the click
// raised by 140 graph units, where no ink stands there; and wherever it goes, its clear
// patch keeps a pixel of white round it, off the markers, the lines between the points and
// the fitted line two pixels wide (drawn with the points joined along it, and alone across
// points at the corners). Clicks go along the line, on it and a little above and below it,
// where the label must move, and far from it, where it need not.
TEST_F(Quindo, ADoubleClickLabelStandsAtTheRaisedClickWithAPixelClearRoundIt) {
    w->lsq->setChecked(true);
    // (x, y) of the data is graph point (900 + 400 x, 900 + 400 y).
    struct Drawing {
        const char* what;
        std::vector<std::pair<QString, QString>> points;
        bool joined;
        double (*lineY)(double X);   // the graph's y of the line at X
        QPointF open[2];             // clicks far from any ink
    };
    const Drawing drawings[] = {
        {"points along y = x, joined",
         {{"1", "1.2"}, {"2", "1.9"}, {"3", "3.1"}, {"4", "4.2"}, {"5", "4.8"}, {"6", "6.1"}, {"7", "7.2"},
          {"8", "7.9"}, {"9", "9.2"}, {"9.8", "9.9"}},
         true,
         [](double X) { return X; },
         {{1300, 4100}, {3700, 1700}}},
        {"the fitted line y = 5 alone", {{"1", "1"}, {"1", "9"}, {"9", "1"}, {"9", "9"}}, false,
         [](double) { return 2900.0; },
         {{2900, 4100}, {2100, 1700}}},
    };
    const QColor white(Qt::white);
    for (const Drawing& d : drawings) {
        SCOPED_TRACE(d.what);
        answer = zv::MessageAnswer::No;   // the points before are thrown away unsaved
        w->newfile_Click();
        msgs.clear();
        manualAxes({"0", "10", "0", "10", "2", "2"});
        setPoints(d.points);
        w->lpoints->setChecked(d.joined);
        showPlot();
        ASSERT_TRUE(msgs.empty());
        ASSERT_TRUE(w->lsq->isChecked());
        plotform* g = graph();
        zv::PictureBox* p = g->pic;
        struct Click { std::string where; double X, Y; bool open; };
        std::vector<Click> clicks;
        for (const QPointF& o : d.open) clicks.push_back({"far from the line", o.x(), o.y(), true});
        for (double X = 1100; X <= 4700; X += 400)
            for (double off = -240; off <= 120; off += 15)
                clicks.push_back({"at " + std::to_string(int(X)) + ", " + std::to_string(int(d.lineY(X) + off)), X,
                                  d.lineY(X) + off, false});
        for (const Click& c : clicks) {
            SCOPED_TRACE(c.where);
            w->plot();   // a fresh drawing without labels
            g->lastX = c.X;
            g->lastY = c.Y;
            inputs = {"label"};
            g->Form_DblClick();
            const auto& printed = p->printedTexts();
            const auto it = std::find_if(printed.rbegin(), printed.rend(), [](const auto& t) { return t.text == "label"; });
            ASSERT_NE(it, printed.rend());
            if (c.open) {
                const QPointF wanted = p->toPixel(c.X, c.Y + 140);
                EXPECT_NEAR(it->at.x(), wanted.x(), 1e-6);
                EXPECT_NEAR(it->at.y(), wanted.y(), 1e-6);
            }
            // The clear patch: the text's line and a pixel more right and down; the ring
            // just outside it is white.
            const QFontMetricsF fm(it->font);
            const QRect patch(QPoint(int(std::lround(it->at.x())), int(std::lround(it->at.y()))),
                              QSize(int(std::ceil(fm.horizontalAdvance("label"))) + 2, int(std::ceil(fm.height())) + 1));
            const QRect ring = patch.adjusted(-1, -1, 1, 1);
            const QImage& img = p->image();
            int inked = 0;
            for (int y = ring.top(); y <= ring.bottom(); ++y)
                for (int x = ring.left(); x <= ring.right(); ++x)
                    if (!patch.contains(x, y) && img.rect().contains(x, y)) inked += img.pixelColor(x, y) != white;
            EXPECT_EQ(inked, 0) << "patch at " << patch.x() << ", " << patch.y() << ", " << patch.width() << " x "
                                << patch.height();
        }
    }
}

// The coordinates under the mouse and the data's extremes beside the axis boxes belong to
// the data shown: a new drawing of other data (a typed change, a derivative, an Open)
// empties the one, and the other shows the new extremes, or its design text after New.
TEST_F(Quindo, ReadoutAndExtremesShowOnlyTheDataShown) {
    QTemporaryDir dir;
    setPoints({{"0", "0"}, {"1", "1"}, {"2", "4"}, {"3", "9"}});
    manualAxes({"0", "10", "0", "10", "2", "2"});   // Auto Axes off: the extremes are in sight
    showPlot();
    plotform* g = graph();
    const auto extremes = [&] {
        return QStringList{w->lblxminval->caption(), w->lblxmaxval->caption(), w->lblyminval->caption(),
                           w->lblymaxval->caption()};
    };
    const auto readout = [&] { return g->xcoor->caption() + g->ycoor->caption(); };
    EXPECT_EQ(extremes(), QStringList({"(0)", "(3)", "(0)", "(9)"}));
    g->Form_MouseMove(0, 0, 2900, 2900);
    EXPECT_EQ(readout(), "x: 5y: 5");
    w->plot();   // the same data drawn again: what was read off it still holds
    EXPECT_EQ(readout(), "x: 5y: 5");

    // Derivative: (0.5, 1), (1.5, 3), (2.5, 5).
    w->derv->trigger();
    EXPECT_TRUE(readout().isEmpty());
    EXPECT_EQ(extremes(), QStringList({"(0.5)", "(2.5)", "(1)", "(5)"}));

    // A typed change, drawn when the student turns to the graph.
    g->Form_MouseMove(0, 0, 2900, 2900);
    ASSERT_FALSE(readout().isEmpty());
    w->setCellText(2, 2, "8");
    w->Form_Deactivate();
    EXPECT_TRUE(readout().isEmpty());
    EXPECT_EQ(extremes(), QStringList({"(0.5)", "(2.5)", "(1)", "(8)"}));

    // An Open, drawn at once.
    g->Form_MouseMove(0, 0, 2900, 2900);
    ASSERT_FALSE(readout().isEmpty());
    savePath = dir.filePath("kept.dat");
    w->mnusave_Click();
    openPath = dir.filePath("other.dat");
    ASSERT_TRUE(writeAll(openPath, "DATA\r\n 2 \r\n-4\r\n20\r\n6\r\n-30\r\n0\r\n10\r\n-40\r\n40\r\n2\r\n10\r\n"
                                   "\r\n\r\n\r\n"));
    w->mnuload_Click();
    ASSERT_TRUE(graph()->isVisible());
    EXPECT_TRUE(readout().isEmpty());
    EXPECT_EQ(extremes(), QStringList({"(-4)", "(6)", "(-30)", "(20)"}));

    // New: no data, so no extremes and nothing read off a graph; the graph hides, and when
    // data typed anew is drawn, it opens without the old coordinates.
    g->Form_MouseMove(0, 0, 2900, 2900);
    ASSERT_FALSE(readout().isEmpty());
    answer = zv::MessageAnswer::No;
    w->newfile_Click();
    EXPECT_TRUE(readout().isEmpty());
    EXPECT_EQ(extremes(), QStringList({"(x-min)", "(x-max)", "(y-min)", "(y-max)"}));
    // An Open with Show Plot unchecked shows the file's extremes too.
    openPath = dir.filePath("kept.dat");
    w->mnuload_Click();
    EXPECT_FALSE(w->chkplot->isChecked());
    EXPECT_EQ(extremes(), QStringList({"(0.5)", "(2.5)", "(1)", "(8)"}));
}

// A graph window opens where the data window's menu bar and grid stay in reach, on the
// screen (here the test platform's, 800 by 800; placement.h's test takes others), wherever
// the data window stands: at the top left as it opens, low on the screen (where the place
// that covers least of the data window would lie over its menu bar), at the right and at
// the bottom right.
TEST_F(Quindo, TheGraphWindowLeavesTheMenuBarAndTheGridInReach) {
    setPoints({{"1", "1"}, {"2", "2"}});
    const QRect screen = w->screen()->availableGeometry();
    const QSize data = w->frameGeometry().size();
    const QPoint places[] = {{screen.left(), screen.top()},
                             {screen.left(), screen.top() + 240},
                             {screen.right() + 1 - data.width(), screen.top()},
                             {screen.right() + 1 - data.width(), screen.bottom() + 1 - data.height()}};
    for (const QPoint& dataAt : places) {
        SCOPED_TRACE(testing::Message() << "data window at " << dataAt.x() << ", " << dataAt.y());
        // The graph window is placed as it opens.
        w->chkplot->setValue(0);
        plotform::unloadIfLoaded();
        w->move(dataAt);
        ASSERT_EQ(w->frameGeometry().topLeft(), dataAt);
        showPlot();
        ASSERT_NE(graph(), nullptr);
        const QRect graphAt = graph()->frameGeometry();
        EXPECT_EQ(screen.intersected(graphAt), graphAt);
        for (const QWidget* part : std::initializer_list<const QWidget*>{w->menuBar(), w->Grid1, w->Gscroll}) {
            const QRect at(part->mapToGlobal(QPoint(0, 0)), part->size());
            EXPECT_EQ(graphAt.intersected(at), QRect()) << part->objectName().toStdString();
        }
    }
}
