// The check every plot of every window meets (testing/plotcheck.h): a plot drawn as the kit
// draws it passes, and each fault a student would see on a plot is found and named.
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "testing/plotcheck.h"
#include "testing/wordingcheck.h"
#include "platform/tests/numberedplot.h"
#include <QPainter>
#include <algorithm>
#include <functional>
#include <string>
#include <gtest/gtest.h>

using namespace zv;

namespace {

// The numbered plot ticked at each number, 100 printed under it on a strip, with a blue
// point in a legend's colour and a black one.
struct Page : NumberedPlot {
    PictureBox* strip = nullptr;
    MarkSample* sample = nullptr;
    const QColor blue{0, 0, 200};
    Page() : NumberedPlot(QStringLiteral("page")) {
        for (double x : {0, 100, 200}) kit::tickAcross(plot, x);
        for (double y : {0, 100}) kit::tickUp(plot, y);
        drawMark(plot, 50, 50, MarkShape::Circle, blue);
        drawMark(plot, 150, 20, MarkShape::Circle, Qt::black);
        // A strip under the numbers' row that prints 100 under its value.
        strip = kit::pictureBox(c, "strip", 1485, 2565, 3030, 255, false);
        strip->setBackground(QColor(192, 192, 192));
        printUnder(strip, plot, 100, 0, QStringLiteral("100"));
        sample = new MarkSample(c, MarkShape::Circle, blue);
        sample->setGeometry(330, 60, 15, 15);
        kit::label(c, "legend", "blue points", 5250, 900, 900, 255);
    }
};

} // namespace

TEST(PlotCheck, APlotDrawnWithTheKitPasses) {
    Page p;
    EXPECT_EQ(p.faults(), QStringList());
}

// Each fault, made on the plot that passes, is found on the control that shows it.
TEST(PlotCheck, EveryFaultAStudentWouldSeeIsFound) {
    const struct {
        const char* what;
        std::function<void(Page&)> make;
        const char* control;
        const char* found;
    } cases[] = {
        // A number that stands where the frame's edge would be, not at its value: 0 lies
        // 10/220 of 200 pixels = 9.1 in from the inner edge.
        {"number off its value", [](Page& p) { p.under0->move(p.under0->x() - 9, p.under0->y()); }, "under0",
         "px off where plot draws 0"},
        {"a number no placement knows", [](Page& p) { kit::label(p.c, "under100", "100", 2850, 2310, 450, 255); },
         "under100", "a number beside plot not placed at its value"},
        // 100 printed from the strip's left, where 0 would be, and said to stand at 100.
        {"a printed number off its value",
         [](Page& p) {
             p.strip->clear();
             p.strip->printAt(0, 0, QStringLiteral("100"));
             p.plot->notePrintedNumber(p.strip, QStringLiteral("100"), 100);
         },
         "strip", "px off where plot draws 100"},
        {"numbers printed where no placement knows",
         [](Page& p) {
             PictureBox* side = kit::pictureBox(p.c, "side", 4560, 735, 600, 1530, false);
             side->printAt(0, 300, QStringLiteral("0.5"));
         },
         "side", "numbers printed beside plot not placed at their values"},
        // A tick drawn with a line from 4 to 8 pixels up, off the frame, as one drawn from a
        // value inside the plot's margin would stand.
        {"tick off the frame",
         [](Page& p) {
             const QPointF from = p.plot->toUser(QPointF(120.5, 95.5)), to = p.plot->toUser(QPointF(120.5, 91.5));
             p.plot->line(from.x(), from.y(), to.x(), to.y(), kit::kFrameEdge);
         },
         "plot", "a tick at column 120 of the bottom edge stands 4 px off the frame"},
        {"tick beyond the scale", [](Page& p) { kit::tickAcross(p.plot, 300); }, "plot", "tick at 300 lies beyond the plot"},
        // The plot cleared and drawn again without its ticks: the numbers stay.
        {"numbers without their ticks",
         [](Page& p) {
             p.plot->clear();
             drawMark(p.plot, 50, 50, MarkShape::Circle, p.blue);
             for (double x : {0, 100, 200}) kit::tickAcross(p.plot, x);
         },
         "plot", "the number 0 of its vertical axis (beside0) has no tick"},
        // The scale widened after the ticks were drawn: 200 now lies 210/230 of 200 pixels =
        // 182.6 in, the column 182, and its tick stands in the column 190 (210/220 of 200).
        {"tick off its column",
         [](Page& p) { p.plot->setScale(-10, 110, 220, -10); },
         "plot", "tick at 200 does not show whole in the column where the plot draws it"},
        {"mark drawn over", [](Page& p) { p.plot->box(45, 55, 55, 45, Qt::white, true); }, "plot",
         "mark of 50, 50 shows 0 of its 37 pixels in #0000c8"},
        // (255, 0, 255) against (192, 192, 192): (0.527 + 0.05) / (0.285 + 0.05) = 1.72.
        {"faint legend",
         [](Page& p) {
             drawMark(p.plot, 100, 100, MarkShape::Ring, QColor(255, 0, 255));
             (new MarkSample(p.c, MarkShape::Ring, QColor(255, 0, 255)))->setGeometry(330, 90, 15, 15);
         },
         "MarkSample", "legend sample #ff00ff stands at 1.72:1 on #c0c0c0"},
        // The caption in another shade than its points.
        {"caption in another colour",
         [](Page& p) {
             drawMark(p.plot, 100, 100, MarkShape::Ring, QColor(150, 0, 105));
             kit::setTextColor(kit::label(p.c, "nacl", "NaCl", 5250, 1500, 900, 255), QColor(128, 64, 64));
         },
         "plot", "marks in #960069 have no legend or caption in their colour"},
        {"dots drawn pixel by pixel",
         [](Page& p) {
             for (int i = 0; i < 4; ++i) p.plot->point(60 + i, 60, Qt::black);
         },
         "plot", "points drawn pixel by pixel, not as the kit's marks"},
        {"small circles", [](Page& p) { p.plot->circle(80, 80, 1, Qt::black); }, "plot", "points drawn as small circles"},
        {"no frame", [](Page& p) { p.plot->setFrameStyle(QFrame::NoFrame); }, "plot", "has no frame"},
        // A sunken frame's light edges on the white plot.
        {"half a frame", [](Page& p) { p.plot->setPalette(QPalette()); }, "plot", "frame's bottom edge stands at"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Page p;
        c.make(p);
        const QStringList faults = p.faults();
        bool named = false;
        for (const QString& f : faults) named |= f.startsWith(QLatin1String(c.control)) && f.contains(QLatin1String(c.found));
        EXPECT_TRUE(named) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

namespace {

// A fault planted on the page, and the start of the fault the check must find for it
// (empty: the plot passes).
struct PlantedCase {
    const char* what;
    std::function<void(Page&)> make;
    const char* found;
};

template <std::size_t N>
void expectEachFound(const PlantedCase (&cases)[N]) {
    for (const PlantedCase& c : cases) {
        SCOPED_TRACE(c.what);
        Page p;
        c.make(p);
        const QStringList faults = p.faults();
        if (!*c.found) {
            EXPECT_EQ(faults, QStringList());
            continue;
        }
        bool named = false;
        for (const QString& f : faults) named |= f.startsWith(QLatin1String(c.found));
        EXPECT_TRUE(named) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace

// Each limit of the check, with a case just inside it that passes and one just outside it
// that is found: so a limit moved, or a part of the plot no longer read, fails here.
TEST(PlotCheck, EachLimitHoldsOnBothSidesOfIt) {
    // The frame's grey: (192, 192, 192) has luminance 0.527; grey 105 has 0.1249 and reads
    // (0.527 + 0.05) / (0.1249 + 0.05) = 3.02:1 beside it, grey 106 0.1441, 2.97:1.
    const auto frameIn = [](int grey) {
        return [grey](Page& p) {
            QPalette pal = p.plot->palette();
            pal.setColor(QPalette::Light, QColor(grey, grey, grey));
            pal.setColor(QPalette::Dark, QColor(grey, grey, grey));
            p.plot->setPalette(pal);
        };
    };
    // A patch of the window's grey over the frame at a share of the way along one side
    // (the plot's outer box is 202 by 102 pixels at (99, 49)): a break the student sees.
    const auto breakAt = [](bool top, double along) {
        return [top, along](Page& p) {
            auto* patch = new QWidget(p.c);
            patch->setAutoFillBackground(true);
            QPalette pal = patch->palette();
            pal.setColor(QPalette::Window, QColor(192, 192, 192));
            patch->setPalette(pal);
            const QRect r(p.plot->geometry());
            patch->setGeometry(top ? QRect(r.left() + int(r.width() * along) - 2, r.top(), 5, 1)
                                   : QRect(r.left(), r.top() + int(r.height() * along) - 2, 1, 5));
            patch->show();
        };
    };
    // The inner 200 columns hold -10 to 210, 1.1 a column: the last column, 199, holds 208.9 up
    // to 210, the first -10 up to -8.9.
    const auto tickAt = [](double x) { return [x](Page& p) { kit::tickAcross(p.plot, x); }; };
    // The tick at 0 (column 9, rows 95 to 98 of the 100) with its k-th pixel from the frame
    // painted white.
    const auto tickLacking = [](int k) {
        return [k](Page& p) { p.plot->fillCells({QPoint(9, p.plot->innerHeight() - 1 - k)}, Qt::white); };
    };
    // The blue disc at (50, 50) with its `hidden` pixels nearest its middle painted white:
    // 37 pixels, 60 % of them 22.2, so 23 shown pass and 22 fail.
    const auto discShowing = [](int shown) {
        return [shown](Page& p) {
            std::vector<QPoint> pixels = markPixels(MarkShape::Circle);
            std::stable_sort(pixels.begin(), pixels.end(),
                             [](QPoint a, QPoint b) { return a.manhattanLength() < b.manhattanLength(); });
            const QPoint middle = p.plot->plottedMarks().front().middle;
            std::vector<QPoint> cells;
            for (size_t i = 0; i + shown < pixels.size(); ++i) cells.push_back(middle + pixels[i]);
            p.plot->fillCells(cells, Qt::white);
        };
    };
    const PlantedCase cases[] = {
        {"frame at 3.02:1", frameIn(105), ""},
        {"frame at 2.97:1", frameIn(106), "plot: frame's top edge stands at 2.97:1"},
        {"top broken at a quarter", breakAt(true, 0.25), "plot: frame's top edge stands at"},
        {"top broken at the middle", breakAt(true, 0.5), "plot: frame's top edge stands at"},
        {"top broken at three quarters", breakAt(true, 0.75), "plot: frame's top edge stands at"},
        {"left broken at a quarter", breakAt(false, 0.25), "plot: frame's left edge stands at"},
        {"left broken at three quarters", breakAt(false, 0.75), "plot: frame's left edge stands at"},
        {"tick in the last column", tickAt(209.5), ""},
        {"tick a column past the last", tickAt(210.5), "plot: tick at 210.5 lies beyond the plot"},
        {"tick in the first column", tickAt(-9.5), ""},
        {"tick a column before the first", tickAt(-10.5), "plot: tick at -10.5 lies beyond the plot"},
        {"tick lacking its pixel on the frame", tickLacking(0), "plot: tick at 0 does not show whole"},
        {"tick lacking its second pixel", tickLacking(1), "plot: tick at 0 does not show whole"},
        {"tick lacking its third pixel", tickLacking(2), "plot: tick at 0 does not show whole"},
        {"tick lacking its last pixel", tickLacking(3), "plot: tick at 0 does not show whole"},
        {"mark showing 23 of 37", discShowing(23), ""},
        {"mark showing 22 of 37", discShowing(22), "plot: mark of 50, 50 shows 22 of its 37 pixels"},
        {"mark showing 11 of 37", discShowing(11), "plot: mark of 50, 50 shows 11 of its 37 pixels"},
    };
    expectEachFound(cases);
}

// Where one series' mark would hide another's, both must still be seen: a mark of another
// series drawn over more than 40 % of it hides it; an edge triangle never lies on a number
// or a word; a series a caption names shows its curve.
TEST(PlotCheck, EverySeriesStaysInSight) {
    const QColor red(200, 0, 0);
    const auto redCaption = [red](Page& p) { kit::setTextColor(kit::label(p.c, "redName", "red points", 5250, 1200, 900, 255), red); };
    const PlantedCase cases[] = {
        // The blue disc's columns hold 3, 5, 7, 7, 7, 5 and 3 pixels. A red disc 5 px right
        // of its middle covers 3 in each of its last two columns: 6 pixels, 31 show.
        {"a red mark beside it",
         [&](Page& p) {
             redCaption(p);
             const QPoint m = p.plot->plottedMarks().front().middle;
             const QPointF at = p.plot->toUser(QPointF(m + QPoint(5, 0)) + QPointF(0.5, 0.5));
             drawMark(p.plot, at.x(), at.y(), MarkShape::Circle, red);
         },
         ""},
        // 3 px right, 3, 5, 5 and 3 in its last four: 16 pixels, 21 show, short of 22.2.
        {"a red mark over 16 of its pixels",
         [&](Page& p) {
             redCaption(p);
             const QPoint m = p.plot->plottedMarks().front().middle;
             const QPointF at = p.plot->toUser(QPointF(m + QPoint(3, 0)) + QPointF(0.5, 0.5));
             drawMark(p.plot, at.x(), at.y(), MarkShape::Circle, red);
         },
         "plot: mark of 50, 50 shows 21 of its 37 pixels in #0000c8, the rest under #c80000"},
        // A point above the scale: its triangle stands at the plot's top, under the word the
        // window printed there.
        {"an edge triangle on a printed word",
         [&](Page& p) {
             drawMark(p.plot, 100, 200, MarkShape::Circle, p.blue);
             const QPoint tip = p.plot->plottedMarks().back().middle;
             p.plot->printAt(p.plot->toUser(QPointF(tip.x() - 10, 0)).x(), p.plot->topY(), QStringLiteral("Wxyz"));
         },
         "plot \"Wxyz\": the edge triangle of 100, 200 lies on this text"},
        {"an edge triangle clear of the word",
         [&](Page& p) {
             drawMark(p.plot, 100, 200, MarkShape::Circle, p.blue);
             p.plot->printAt(p.plot->toUser(QPointF(150, 0)).x(), p.plot->topY(), QStringLiteral("Wxyz"));
         },
         ""},
        // A red curve with its caption, then the same curve in blue over it.
        {"a named curve under another",
         [&](Page& p) {
             redCaption(p);
             p.plot->line(0, 0, 200, 100, red);
             p.plot->line(0, 0, 200, 100, p.blue);
         },
         "plot \"red points\": its curve in #c80000 shows 0 pixels"},
        {"a named curve beside another",
         [&](Page& p) {
             redCaption(p);
             p.plot->line(0, 0, 200, 100, red);
             p.plot->line(0, 10, 200, 110, p.blue);
         },
         ""},
    };
    expectEachFound(cases);
}

// A series keeps one shape at every point, the shape its legend's sample shows: the page's
// blue series is a disc beside a disc sample. The five series shapes on one point each show
// enough of themselves to pass.
TEST(PlotCheck, EverySeriesKeepsOneShape) {
    const PlantedCase cases[] = {
        {"a second blue point in the same shape", [](Page& p) { drawMark(p.plot, 100, 80, MarkShape::Circle, p.blue); }, ""},
        {"a blue point as an open square", [](Page& p) { drawMark(p.plot, 100, 80, MarkShape::Corners, p.blue); },
         "plot: marks in #0000c8 drawn in 2 shapes, not one"},
        {"a blue point beyond the top, as its edge triangle", [](Page& p) { drawMark(p.plot, 100, 200, MarkShape::Circle, p.blue); },
         ""},
        {"the blue series' sample in another shape",
         [](Page& p) {
             p.sample->hide();
             auto* other = new MarkSample(p.c, MarkShape::Ring, p.blue);
             other->setObjectName(QStringLiteral("otherSample"));
             other->setGeometry(330, 80, 15, 15);
         },
         "otherSample: legend sample of the marks in #0000c8 shows another shape than plot draws them in"},
        // Three at one place at the most (more are the crowding the limits' test plants).
        {"the three column shapes on one point, each with its caption",
         [](Page& p) {
             const QColor colours[3] = {QColor(200, 0, 0), QColor(0, 120, 0), QColor(150, 0, 150)};
             for (int i = 0; i < 3; ++i) {
                 kit::setTextColor(kit::label(p.c, QStringLiteral("name%1").arg(i), QStringLiteral("series %1").arg(i), 5250,
                                              1200 + 270 * i, 900, 255),
                                   colours[i]);
                 drawMark(p.plot, 120, 60, kColumnShapes[i], colours[i]);
             }
         },
         ""},
    };
    expectEachFound(cases);
}

// CIE 1976 differences from the reference L*a*b* of sRGB's black (0, 0, 0), white (100, 0,
// 0), red (53.24, 80.09, 67.20) and blue (32.30, 79.19, -107.86): white 100 from black, red
// sqrt(53.24² + 80.09² + 67.20²) = 117.33 from black and sqrt(20.94² + 0.90² + 175.06²) =
// 176.31 from blue.
TEST(PlotCheck, ColourDistanceIsTheCie1976Difference) {
    const struct {
        QColor a, b;
        double distance;
    } cases[] = {{Qt::white, Qt::black, 100}, {QColor(255, 0, 0), Qt::black, 117.33}, {QColor(255, 0, 0), QColor(0, 0, 255), 176.31},
                 {QColor(0, 0, 200), QColor(0, 0, 200), 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(colourDistance(c.a, c.b), c.distance, 0.02) << c.a.name().toStdString() << " " << c.b.name().toStdString();
        EXPECT_NEAR(colourDistance(c.b, c.a), c.distance, 0.02);
    }
}

// Two series drawn in one shape differ plainly in colour: beside the page's blue discs,
// (0, 0, 200) at L*a*b* (24.22, 65.95, -89.83), discs in (0, 72, 200) at (35.60, 33.45,
// -70.95) stand sqrt(11.38² + 32.49² + 18.88²) = 39.3 apart, a shade; (0, 74, 200) at
// (36.11, 32.14, -70.11), 40.9 apart, plainly. In a shape of its own the shade is fine.
TEST(PlotCheck, SeriesThatShareAShapeDifferPlainlyInColour) {
    const auto series = [](QColor colour, MarkShape shape) {
        return [colour, shape](Page& p) {
            kit::setTextColor(kit::label(p.c, "other", "other points", 5250, 1200, 900, 255), colour);
            drawMark(p.plot, 150, 80, shape, colour);
        };
    };
    const PlantedCase cases[] = {
        {"discs 39.3 apart", series(QColor(0, 72, 200), MarkShape::Circle),
         "plot: marks in #0000c8 and #0048c8 share one shape, their colours 39.3 apart, not 40"},
        {"discs 40.9 apart", series(QColor(0, 74, 200), MarkShape::Circle), ""},
        {"rings 39.3 apart from the discs", series(QColor(0, 72, 200), MarkShape::Ring), ""},
    };
    expectEachFound(cases);
}

// A text keeps kEdgeMargin pixels from each of the window's four edges, measured to its
// ink: at 8 px it passes, at 7 it is found, on every edge.
TEST(PlotCheck, ATextKeepsItsRoomFromTheWindowsEdges) {
    setTwipsPerPixel(15, 15);
    // Where the ink of the word stands in its label, read off its paint.
    QRect ink;
    QSize size;
    {
        Form form(QStringLiteral("measure"));
        form.setClientSizeTwips(6000, 1500);
        Label* l = kit::label(form.client(), "word", "Hold", 1500, 300, 900, 255);
        form.show();
        const QImage shot = l->grab().toImage();
        const QColor back = shot.pixelColor(0, 0);
        size = shot.size();
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (shot.pixelColor(x, y) != back) ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
    }
    const struct {
        const char* edge;
        int margin;
        bool found;
    } cases[] = {{"left", 8, false},  {"left", 7, true},  {"right", 8, false},  {"right", 7, true},
                 {"top", 8, false},   {"top", 7, true},   {"bottom", 8, false}, {"bottom", 7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edge) + " " + std::to_string(c.margin));
        Form form(QStringLiteral("page"));
        form.setClientSizeTwips(6000, 1500);
        Label* l = kit::label(form.client(), "word", "Hold", 1500, 300, 900, 255);
        form.show();
        // The label's top left in the window's pixels, moved so that its ink stands c.margin
        // pixels from the edge.
        const QString edge = QString::fromLatin1(c.edge);
        const QPoint at = l->mapTo(&form, QPoint(0, 0));
        const QPoint to = edge == "left"    ? QPoint(c.margin - ink.left(), at.y())
                          : edge == "right" ? QPoint(form.width() - 1 - c.margin - ink.right(), at.y())
                          : edge == "top"   ? QPoint(at.x(), c.margin - ink.top())
                                            : QPoint(at.x(), form.height() - 1 - c.margin - ink.bottom());
        l->move(l->pos() + to - at);
        ASSERT_EQ(l->size(), size);
        QStringList faults;
        for (const ReadingFault& f : wordingFaults(&form)) faults << describe(f);
        const QString found = QStringLiteral("word \"Hold\": stands %1 px from the window's %2 edge, not 8").arg(c.margin).arg(edge);
        EXPECT_EQ(faults.contains(found), c.found) << faults.join('\n').toStdString();
        if (!c.found) {
            EXPECT_EQ(faults, QStringList());
        }
    }
}

// A picture box with no plot of its own is measured as a plot when an axis of numbers stands
// beside it (two at least): its frame and its unplaced numbers are found. A single number
// beside a picture is a reading, and leaves it alone.
TEST(PlotCheck, ABoxWithAnAxisOfNumbersBesideItIsAPlot) {
    Page p;
    PictureBox* other = kit::pictureBox(p.c, "other", 300, 3000, 1500, 900, false);
    other->setScale(0, 10, 10, 0);
    kit::label(p.c, "otherNumber", "10", 300, 3915, 300, 255);
    EXPECT_EQ(p.faults(), QStringList());
    kit::label(p.c, "otherEnd", "20 g", 1350, 3915, 450, 255)->show();  // the window is shown already
    const QStringList faults = p.faults();
    EXPECT_TRUE(faults.contains(QStringLiteral("other: has no frame"))) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults.contains(QStringLiteral("otherNumber \"10\": a number beside other not placed at its value")));
    EXPECT_TRUE(faults.contains(QStringLiteral("otherEnd \"20 g\": a number beside other not placed at its value")));
}

namespace {

// A graduated tube (a burette) in a picture box of 22 by 120 pixels at (40, 165) of the page:
// glass between walls at columns 4 and 16 (or no walls), graduations in from the left wall
// every 10 rows from row 10, long at every other one, each long one numbered beside the tube
// by a label whose middle stands `off` pixels below the graduation's. Drawn in a plain
// picture box, or in a plot.
PictureBox* addTube(Page& p, bool walls, bool asPlot, int off) {
    QImage img(22, 120, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter paint(&img);
    paint.fillRect(5, 0, 11, 120, Qt::white);
    if (walls) {
        paint.fillRect(4, 0, 1, 120, Qt::black);
        paint.fillRect(16, 0, 1, 120, Qt::black);
    }
    for (int row = 10; row <= 110; row += 10) paint.fillRect(5, row, row % 20 == 10 ? 6 : 3, 1, Qt::black);
    paint.end();
    PictureBox* tube = asPlot ? kit::plotArea(p.c, "tube", 600, 2475, 330, 1800) : kit::pictureBox(p.c, "tube", 600, 2475, 330, 1800, false);
    tube->setPicture(img);
    tube->clear();
    const int top = tube->mapTo(p.c, tube->contentsRect().topLeft()).y();
    for (int row = 10; row <= 110; row += 20)
        kit::label(p.c, QStringLiteral("scale%1").arg(row - 10), QString::number((row - 10) / 2), 300,
                   (top + row + 0.5 + off) * 15 - 90, 300, 180, kit::face(), Qt::AlignRight | Qt::AlignVCenter);
    return tube;
}

} // namespace

// Numbers beside a drawing of a graduated tube, each level with a graduation, are the tube's
// scale: no plot. Off its graduations, beside a drawing without the tube's walls, or beside
// a plot, the same numbers make a plot whose numbers nothing places.
TEST(PlotCheck, ATubesScaleIsNoPlotButAPlotsNumbersStillAre) {
    const struct {
        const char* what;
        bool walls, asPlot;
        int off;
        bool found;
    } cases[] = {{"a burette", true, false, 0, false},
                 {"a burette numbered a pixel off its graduations", true, false, 1, false},
                 {"numbers four pixels off the graduations", true, false, 4, true},
                 {"graduations without the tube's walls", false, false, 0, true},
                 {"a burette drawn in a plot", true, true, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Page p;
        addTube(p, c.walls, c.asPlot, c.off);
        const QStringList faults = p.faults();
        EXPECT_EQ(faults.contains(QStringLiteral("scale0 \"0\": a number beside tube not placed at its value")), c.found)
            << faults.join('\n').toStdString();
        if (!c.found) {
            EXPECT_EQ(faults, QStringList());
        }
    }
}

// The texts a student reads: a number and its unit apart, each unit in its symbol, a
// charge with its sign against its number, a count with its symbol's name or apart, a
// formula in one piece. Formulas, orbitals, isotopes and sums are no quantities.
TEST(PlotCheck, EveryTextIsWrittenOneWay) {
    for (const char* fine : {"50 mL", "102.6 nm", "13.99 K", "31 pm", "1.0 \u00C5", "25 \u00B0C", "109.5\u00B0", "H2O",
                             "2H2O", "1s2 2s2 2p6", "C12", "Fe(SCN)2+", "FePO\u2084", "2 + 1", "+1", "-2", "0.5 M",
                             "T = 300. K", "mass solute (g)", "pH", "Volume (mL)", "H\u2082O + CO\u2082",
                             "C: 3", "10 atm", "760 mmHg", "Na\u207A"}) {
        EXPECT_EQ(wordingFault(QString::fromUtf8(fine)), QString()) << fine;
    }
    const struct {
        const char* text;
        const char* why;
    } refused[] = {
        {"50mL", "a number glued to its unit (\"50mL\")"},
        {"to 102.6nm", "a number glued to its unit (\"102.6nm\")"},
        {"13.99K", "a number glued to its unit (\"13.99K\")"},
        {"31pm", "a number glued to its unit (\"31pm\")"},
        {"[Acid] = .5M", "a number glued to its unit (\".5M\")"},
        {"25\u00B0C", "a number glued to its unit (\"25\u00B0C\")"},
        {"Bond length (Angstroms)", "the unit spelt out (\u00C5) (\"Angstroms\")"},
        {"T (degrees C)", "the unit spelt out (\u00B0C) (\"degrees C\")"},
        {"Temperature, Degrees Celsius", "the unit spelt out (\u00B0C) (\"Degrees Celsius\")"},
        {"+ 1", "a charge with a blank after its sign (\"+ 1\")"},
        {"3C", "a count before an element's symbol, read as its mass number (\"3C\")"},
        {"1Br", "a count before an element's symbol, read as its mass number (\"1Br\")"},
        {"Fe PO\u2084", "a formula broken by a blank (\"Fe PO\u2084\")"},
    };
    for (const auto& r : refused) EXPECT_EQ(wordingFault(QString::fromUtf8(r.text)), QString::fromUtf8(r.why)) << r.text;
}
