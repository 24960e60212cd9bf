// The bond length and energy window driven headless: computing points, the grid, the
// zoom, the molecule choice, the fit, the halogen drag and damaged tables.
#include "core/datapaths.h"
#include "shell/instructions.h"
#include "core/numtext.h"
#include "core/palette.h"
#include "bonding/forces/plotme.h"
#include "bonding/forces/tests/forcefixture.h"
#include "platform/plotmarks.h"
#include "testing/painted.h"
#include "testing/plotcheck.h"
#include "testing/wordingcheck.h"
#include <QAction>
#include <QFontMetrics>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <set>

using namespace zv;
using namespace zv::bonding;
namespace bl = zv::bonding::bondlength;

namespace {
plotme* openPlotme() {
    zv::Form* m = Forms::show(QStringLiteral("molecularOld"));
    if (m) m->setEnabled(false);
    return plotme::show();
}
void compute(plotme* w, const QString& angstrom) {
    w->Rinput->setText(angstrom);
    QTest::mouseClick(w->Calculate, Qt::LeftButton);
}
} // namespace

TEST_F(ForceWindowTest, PlotmeOpensOnHydrogenFluorideWithTheStartingRange) {
    plotme* w = openPlotme();
    ASSERT_NE(w, nullptr);
    w->repaint();
    EXPECT_EQ(w->windowTitle(), "Bond Length/Energy");
    EXPECT_EQ(w->Noutput->caption(), " 131275");
    EXPECT_EQ(w->Halogen->caption(), "F");
    EXPECT_EQ(w->Halogen->palette().color(QPalette::WindowText), paletteColor(1));
    EXPECT_FLOAT_EQ(w->yRange.max, 40);
    EXPECT_FLOAT_EQ(w->yRange.min, -10);
    EXPECT_EQ(w->DataGrid->rows(), 500);
    EXPECT_EQ(w->DataGrid->text(0, 0), "");
    EXPECT_EQ(w->bondTable[0].length.size(), 451u);
}

TEST_F(ForceWindowTest, PlotmeComputeEListsEachLengthOnceInOrder) {
    plotme* w = openPlotme();
    ASSERT_NE(w, nullptr);
    compute(w, "0.917");  // 1.73287 bohr -> 1.73
    ASSERT_EQ(w->userPoints[0].size(), 1u);
    const double e = w->Get_Data(1.73);
    EXPECT_DOUBLE_EQ(w->userPoints[0][0].energy, e);
    EXPECT_EQ(w->DataGrid->text(0, 0), "0.92");
    EXPECT_EQ(w->DataGrid->text(0, 1), format(e * 2625.5, "#0.00000"));
    EXPECT_EQ(w->Eoutput->caption(), format(e * 2625.5, "scientific"));
    EXPECT_EQ(w->Rinput->text(), "0.92");
    EXPECT_EQ(w->Rinput->selectedText(), "0.92");
    EXPECT_NEAR(kit::leftTwipsOf(w->Halogen), 1502, 15);  // floor(1.73287 x 2000 / 4.5 + 732)
    compute(w, "0.917");
    EXPECT_EQ(w->userPoints[0].size(), 1u);
    compute(w, "1.2");
    compute(w, "0.5");
    ASSERT_EQ(w->userPoints[0].size(), 3u);
    EXPECT_EQ(w->DataGrid->text(0, 0), "0.50");
    EXPECT_EQ(w->DataGrid->text(1, 0), "0.92");
    EXPECT_EQ(w->DataGrid->text(2, 0), "1.20");
    for (const char* bad : {"5", "-1", "1e308", "99999999999999999999", "-1e999"}) {
        compute(w, QString::fromLatin1(bad));
        EXPECT_EQ(w->Rinput->text(), "") << bad;
    }
    EXPECT_EQ(w->userPoints[0].size(), 3u);
    // The tables start at 0.00 bohr, but no bond is that short: an empty box, a text
    // without a number, 0 and a length that rounds to 0.00 bohr add no point and empty
    // the box, the energy shown stays that of the last point.
    const QString energyShown = w->Eoutput->caption();
    for (const char* none : {"", "abc", "0", "0.00", "-0.5", "0.001"}) {
        compute(w, QString::fromLatin1(none));
        EXPECT_EQ(w->Rinput->text(), "") << none;
    }
    EXPECT_EQ(w->Eoutput->caption(), energyShown);
    ASSERT_EQ(w->userPoints[0].size(), 3u);
    EXPECT_EQ(w->DataGrid->text(0, 0), "0.50");
    EXPECT_EQ(w->DataGrid->text(3, 0), "");
    EXPECT_TRUE(msgs.empty());
    QTest::mouseClick(w->ClearData, Qt::LeftButton);
    EXPECT_TRUE(w->userPoints[0].empty());
    EXPECT_EQ(w->DataGrid->text(3, 0), "");
}

TEST_F(ForceWindowTest, PlotmeZoomMoveAndTheTooFarRecovery) {
    plotme* w = openPlotme();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Zoomin, Qt::LeftButton);
    EXPECT_FLOAT_EQ(w->yRange.max, 27.5);
    EXPECT_FLOAT_EQ(w->yRange.min, 2.5);
    EXPECT_EQ(w->Noutput->caption(), "65637.50");
    QTest::mouseClick(w->Zoomout, Qt::LeftButton);
    EXPECT_FLOAT_EQ(w->yRange.max, 40);
    QTest::mouseClick(w->MoveDown, Qt::LeftButton);
    EXPECT_FLOAT_EQ(w->yRange.max, 45);
    EXPECT_FLOAT_EQ(w->yRange.min, -5);
    EXPECT_EQ(w->Noutput->caption(), "131275.00");
    // 50 / 2^19 is below 1E-4: the nineteenth zoom says so and zooms out twice.
    for (int i = 0; i < 18; ++i) w->Zoomin_Click();
    EXPECT_TRUE(msgs.empty());
    w->Zoomin_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "You've zoomed in too far- zooming back out.");
    EXPECT_NEAR(w->yRange.span(), 50.0 / (1 << 17), 1e-6);
    for (int i = 0; i < 40; ++i) w->Zoomout_Click();
    EXPECT_LE(w->yRange.span(), 1e5);
    EXPECT_GT(w->yRange.span(), 5e4);
    EXPECT_FALSE(w->Noutput->caption().contains("inf", Qt::CaseInsensitive));
}

// Zoom In (Y) halves the range about its middle, so short and long bonds fall outside it and
// show as edge triangles on the drawing's top and bottom rows. No triangle pixel lies on a
// bond-length number, on any other printed number, or under the energy axis's title; every
// point stays a kit mark where it lies in range.
TEST_F(ForceWindowTest, PlotmeEdgeTrianglesKeepOffTheNumbersAndTitle) {
    plotme* w = openPlotme();
    ASSERT_NE(w, nullptr);
    for (const char* r : {"0.5", "0.55", "0.6", "0.7", "0.8", "0.92", "1.0", "1.2", "1.5", "1.8", "2.0", "2.2", "2.3"})
        compute(w, QString::fromLatin1(r));
    // The title's rectangle in the drawing's pixels.
    const QRect title =
        w->Ylegend->geometry().translated(-w->plot->geometry().topLeft() - w->plot->contentsRect().topLeft());
    for (const char* step : {"Zoomin", "Zoomin", "Zoomin", "MoveUp", "MoveUp", "MoveDown", "MoveDown", "MoveDown",
                             "MoveDown", "Zoomout", "Zoomout", "Zoomout", "Zoomout"}) {
        QTest::mouseClick(w->findChild<QPushButton*>(QString::fromLatin1(step)), Qt::LeftButton);
        SCOPED_TRACE(testing::Message() << step << " to " << w->yRange.min << " .. " << w->yRange.max);
        std::vector<QRect> numbers;
        for (const PictureBox::PrintedText& t : w->plot->printedTexts()) {
            const QFontMetrics fm(t.font);
            numbers.push_back(QRectF(t.at, QSizeF(fm.horizontalAdvance(t.text), fm.height())).toAlignedRect());
        }
        int triangles = 0;
        for (const PictureBox::PlottedMark& m : w->plot->plottedMarks()) {
            if (!isEdgeTriangle(m.shape)) continue;
            ++triangles;
            for (const QPoint& d : markPixels(m.shape)) {
                const QPoint p = m.middle + d;
                EXPECT_FALSE(title.contains(p)) << m.x << " " << m.y;
                for (size_t i = 0; i < numbers.size(); ++i)
                    EXPECT_FALSE(numbers[i].contains(p))
                        << m.x << " " << m.y << " on " << w->plot->printedTexts()[i].text.toStdString();
            }
        }
        if (QLatin1String(step) == QLatin1String("Zoomin")) {
            EXPECT_GT(triangles, 0);
        }
        if (w->yRange.span() == 25) snapshot(w, QStringLiteral("plotme-zoomed-in"));
    }
}

TEST_F(ForceWindowTest, PlotmeEachMoleculeKeepsItsPointsAndRange) {
    plotme* w = openPlotme();
    ASSERT_NE(w, nullptr);
    compute(w, "0.917");
    w->Zoomin_Click();
    w->HCl->trigger();
    EXPECT_EQ(w->Halogen->caption(), "Cl");
    EXPECT_EQ(w->Halogen->palette().color(QPalette::WindowText), QColor(0, 110, 0));  // the palette's green, darkened
    EXPECT_FLOAT_EQ(w->yRange.max, 40);
    EXPECT_EQ(w->DataGrid->text(0, 0), "");
    compute(w, "1.2746");
    EXPECT_EQ(w->DataGrid->text(0, 0), "1.28");  // 2.41 bohr
    w->HF->trigger();
    EXPECT_FLOAT_EQ(w->yRange.max, 27.5);
    EXPECT_EQ(w->DataGrid->text(0, 0), "0.92");
    // Overlay: each molecule rewrites the grid in turn; HBr has none, so HCl's row stays.
    compute(w, "1.1");
    QTest::mouseClick(w->Overlay, Qt::LeftButton);
    EXPECT_EQ(w->DataGrid->text(0, 0), "1.28");
    EXPECT_EQ(w->DataGrid->text(1, 0), "1.10");
    EXPECT_EQ(w->currentMolecule, 0);
    EXPECT_EQ(w->plot->penColor, paletteColor(0));
}

// Every point is the kit's solid mark in its molecule's colour, the colour its halogen and
// its legend are written in: drawn so as soon as it is computed, and again by Plot Data,
// each molecule in a shape of its own when they are overlaid.
TEST_F(ForceWindowTest, PlotmePointsAreSolidMarksInTheirMoleculesColour) {
    plotme* w = openPlotme();
    ASSERT_NE(w, nullptr);
    compute(w, "0.92");
    ASSERT_EQ(w->plot->plottedMarks().size(), 1u);
    const auto first = w->plot->plottedMarks().front();
    EXPECT_EQ(first.colour, bl::moleculeColour(0));
    EXPECT_EQ(first.colour, w->Halogen->palette().color(QPalette::WindowText));
    EXPECT_FALSE(isEdgeTriangle(first.shape));
    EXPECT_EQ(w->plot->image().pixelColor(first.middle), first.colour);  // solid: its middle too
    compute(w, "1.2");
    w->HCl->trigger();
    compute(w, "1.3");
    QTest::mouseClick(w->Overlay, Qt::LeftButton);
    std::map<QRgb, std::set<int>> shapes;  // colour -> shapes drawn in it
    for (const auto& m : w->plot->plottedMarks())
        if (!isEdgeTriangle(m.shape)) shapes[m.colour.rgb()].insert(int(m.shape));
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[bl::moleculeColour(0).rgb()].size(), 1u);
    EXPECT_EQ(shapes[bl::moleculeColour(1).rgb()].size(), 1u);
    EXPECT_NE(*shapes[bl::moleculeColour(0).rgb()].begin(), *shapes[bl::moleculeColour(1).rgb()].begin());
    // The legend shows each molecule's mark and formula in the same colour and shape.
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(w->legendMark[size_t(m)]->colour(), bl::moleculeColour(m));
        EXPECT_EQ(int(w->legendMark[size_t(m)]->shape()), *shapes[bl::moleculeColour(m).rgb()].begin());
        EXPECT_EQ(w->legendName[size_t(m)]->palette().color(QPalette::WindowText), bl::moleculeColour(m));
        EXPECT_EQ(w->legendName[size_t(m)]->text(), QString::fromLatin1(bl::molecule(m).formula));
    }
    flush();
    for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
    for (const ReadingFault& f : wordingFaults(w)) ADD_FAILURE() << describe(f).toStdString();
}

TEST_F(ForceWindowTest, PlotmeThreeRightClicksFitTheMinimum) {
    plotme* w = openPlotme();
    ASSERT_NE(w, nullptr);
    w->plot_MouseDown(2, 0, 1.60, -0.1);
    w->plot_MouseDown(2, 0, 1.73, -0.1);
    w->plot_MouseDown(2, 0, 1.7299, -0.1);  // the same length: ignored
    EXPECT_FALSE(w->fit.full());
    w->plot_MouseDown(2, 0, 1.86, -0.1);
    ASSERT_TRUE(w->fit.full());
    const bl::Fit f = bl::fitParabola(w->fit);
    ASSERT_TRUE(f.ok);
    const double distance = -f.b / (2 * f.a) * 0.52918, energy = (f.c - f.b * f.b / (4 * f.a)) * 2625.5;
    EXPECT_NEAR(distance, 0.9168, 0.01);
    EXPECT_NEAR(energy, -5.869 * 96.485, 3);  // D0 in kJ/mol
    EXPECT_TRUE(msgs.empty());
    // Choosing a molecule empties the slots; picks outside the table are collinear (energy 0).
    w->HF->trigger();
    EXPECT_FALSE(w->fit.full());
    for (double x : {-0.5, -0.7, -0.9}) w->plot_MouseDown(2, 0, x, 0);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("straight line"));
    // The left button reads the pointer out.
    w->plot_MouseDown(1, 0, 1.0, 0.5);
    EXPECT_EQ(w->Xdata->caption(), "5.29E-01");
    EXPECT_EQ(w->Ydata->caption(), "1.31E+03");
}

TEST_F(ForceWindowTest, PlotmeHalogenDragStopsAtBothEndsAndComputes) {
    plotme* w = openPlotme();
    ASSERT_NE(w, nullptr);
    w->Halogen_MouseDown(100);
    w->Halogen_MouseMove(100 - 5000);
    EXPECT_EQ(w->Rinput->text(), "0.00");
    EXPECT_NEAR(kit::leftTwipsOf(w->Halogen), 732, 15);
    w->Halogen_MouseMove(100 + 9000);
    EXPECT_EQ(w->Rinput->text(), "2.38");
    EXPECT_NEAR(kit::leftTwipsOf(w->Halogen), 2732, 15);
    w->Halogen_MouseUp();
    EXPECT_FALSE(w->dragging);
    ASSERT_EQ(w->userPoints[0].size(), 1u);
    EXPECT_DOUBLE_EQ(w->userPoints[0][0].length, 4.5);  // 2.38 / 0.52918 = 4.4975
}

TEST_F(ForceWindowTest, PlotmeOverlayOfEveryLengthIsQuick) {
    plotme* w = openPlotme();
    ASSERT_NE(w, nullptr);
    for (int m = 0; m < 3; ++m) {
        w->userPoints[size_t(m)].clear();
        for (size_t i = 0; i < w->bondTable[size_t(m)].length.size(); ++i)
            w->userPoints[size_t(m)].push_back({w->bondTable[size_t(m)].length[i],
                                                w->bondTable[size_t(m)].energy[i] + bl::molecule(m).energyOffset});
    }
    w->Overlay->setChecked(true);
    w->plotit_Click();
    EXPECT_EQ(w->DataGrid->text(450, 0), "2.38");
}

TEST_F(ForceWindowTest, PlotmeExitAndInstructions) {
    plotme* w = openPlotme();
    ASSERT_NE(w, nullptr);
    w->findChild<QAction*>("instruct")->trigger();
    ASSERT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing()->Label1->caption(), "Bond Length");
    EXPECT_TRUE(shell::Instructions::existing()->shownText.startsWith("Bond Length"));
    w->findChild<QAction*>("exit")->trigger();
    flush();
    EXPECT_EQ(plotme::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(menuEnabled());
}

TEST_F(ForceWindowTest, PlotmeDamagedTableIsReportedAndTheWindowNotShown) {
    DataFolder data;
    ASSERT_TRUE(data.copy({"dtxt/hfdata.txt", "dtxt/hbrdata.txt"}));
    ASSERT_TRUE(data.write("dtxt/hcldata.txt", "0.00, -455.0\n0.02, -455.1\n0.01, -455.2\n"));
    EXPECT_EQ(data.with([] { return plotme::show(); }), nullptr);
    ASSERT_FALSE(msgs.empty());
    EXPECT_TRUE(msgs.back().text.contains("hcldata.txt")) << msgs.back().text.toStdString();
    EXPECT_TRUE(msgs.back().text.contains("pair 3")) << msgs.back().text.toStdString();
    EXPECT_EQ(plotme::existing(), nullptr);

    // The shipped table cut in the middle of a number, and cut at a line's end.
    QFile shipped(data.realFile("dtxt/hcldata.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray hcl = shipped.readAll();
    for (const QByteArray& cut : {hcl.left(hcl.indexOf("2.26, ") + 8), hcl.left(hcl.indexOf("2.26, "))}) {
        ASSERT_TRUE(data.write("dtxt/hcldata.txt", cut));
        msgs.clear();
        EXPECT_EQ(data.with([] { return plotme::show(); }), nullptr);
        ASSERT_FALSE(msgs.empty());
        EXPECT_TRUE(msgs.back().text.contains("hcldata.txt")) << msgs.back().text.toStdString();
        EXPECT_EQ(plotme::existing(), nullptr);
    }
}

TEST_F(ForceWindowTest, PlotmeEveryNumberAndTitleIsReadable) {
    plotme* w = openPlotme();
    ASSERT_NE(w, nullptr);
    // A short length has a five-figure energy, the widest text the energy column shows.
    for (const char* r : {"0.3", "0.917", "1.5"}) compute(w, QString::fromLatin1(r));
    w->repaint();
    TextGrid* g = w->DataGrid;
    ASSERT_EQ(g->text(0, 0), "0.30");
    ASSERT_GT(g->text(0, 1).size(), 9);  // "4635.62894"
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_GE(g->columnWidth(c), g->textWidth(g->text(r, c))) << r << "," << c;
    EXPECT_LE(g->columnWidth(0) + g->columnWidth(1), g->viewport()->width());  // both columns in view

    // The energy axis's title stands whole inside the plot, above the axis.
    const QRect title = w->Ylegend->geometry(), plot = w->plot->geometry();
    EXPECT_TRUE(plot.contains(title)) << title.x() << "," << title.y();
    EXPECT_GE(title.width(), w->Ylegend->fontMetrics().horizontalAdvance(w->Ylegend->caption()));

    // The lowest energy mark ends left of its tick: between the tick's end and the axis
    // nothing of it lies under the axis, above the bond-length numbers' line.
    const QImage& img = w->plot->image();
    const double base = w->yRange.min + w->yRange.span() / 20.0;
    const QPointF tickEnd = w->plot->toPixel(-0.1, base), origin = w->plot->toPixel(0, base);
    const int numbersTop = int(w->plot->toPixel(0, w->yRange.min + w->yRange.span() / 30.0).y()) + 1;
    for (int y = int(origin.y()) + 2; y < numbersTop; ++y)
        for (int x = int(tickEnd.x()); x < int(origin.x()) - 1; ++x)
            EXPECT_GT(qGray(img.pixel(x, y)), 200) << x << "," << y;

    // Each bond-length number, as painted, stands centred under its tick (within a pixel
    // and a half of the tick's column) and below the tick's end, a blank row between them,
    // whole inside the plot.
    int lengths = 0;
    for (const auto& t : w->plot->printedTexts()) {
        bool isLength = false;
        for (double ang = 0; ang <= 2.0001; ang += 0.5)
            isLength |= t.text == format(ang, QStringLiteral("fixed"));
        if (!isLength || t.at.y() < origin.y() - 1) continue;
        ++lengths;
        SCOPED_TRACE(t.text.toStdString());
        // The tick's own column: the dark pixel nearest its place just under the axis; its
        // end, the last dark row of that column.
        const int expected = int(w->plot->toPixel(t.text.toDouble() / 0.52918, base).x());
        int tick = -1;
        for (int x = expected + 1; x >= expected - 1; --x)
            if (x >= 0 && qGray(img.pixel(x, int(origin.y()) + 2)) < 160) tick = x;
        ASSERT_GE(tick, 0);
        int tickEnd = int(origin.y()) + 2;
        while (tickEnd + 1 < img.height() && qGray(img.pixel(tick, tickEnd + 1)) < 160) ++tickEnd;
        const int height = QFontMetrics(t.font).height();
        const QRect under = QRect(tick - 3 * height, tickEnd + 1, 6 * height, height + 2).intersected(img.rect());
        const auto rows = painted::inkStretches(img, under, false, 1);
        ASSERT_FALSE(rows.empty());
        EXPECT_GE(rows.front().first, tickEnd + 2);
        EXPECT_LT(rows.back().second, img.height() - 1);  // a blank row under it, inside the frame
        const auto runs = painted::inkStretches(img, under, true, 3);
        const auto nearest = *std::min_element(runs.begin(), runs.end(), [&](auto a, auto b) {
            return std::abs((a.first + a.second + 1) / 2.0 - (tick + 0.5)) < std::abs((b.first + b.second + 1) / 2.0 - (tick + 0.5));
        });
        EXPECT_NEAR((nearest.first + nearest.second + 1) / 2.0, tick + 0.5, 1.5);
        EXPECT_NEAR(nearest.second - nearest.first + 1, QFontMetrics(t.font).tightBoundingRect(t.text).width(), 2);
    }
    EXPECT_EQ(lengths, 5);

    // The fit's two lines end inside the plot.
    for (double x : {1.60, 1.73, 1.86}) w->plot_MouseDown(2, 0, x, -0.1);
    const bl::Fit f = bl::fitParabola(w->fit);
    ASSERT_TRUE(f.ok);
    const double widest = std::max(w->plot->textWidth(f.distanceLine), w->plot->textWidth(f.energyLine));
    EXPECT_GE(w->plot->penX, 0);
    EXPECT_LE(w->plot->penX + widest, w->plotXMax);

    // Each halogen's letters read at 4.5:1 on the window, and its curve's colour stands at
    // 3:1 on the plot's white.
    for (QAction* a : {w->HCl, w->HBr, w->HF}) {
        a->trigger();
        w->repaint();
        EXPECT_GE(painted::controlContrast(w, w->Halogen), 4.5) << w->Halogen->caption().toStdString();
        EXPECT_GE(contrastRatio(w->Halogen->palette().color(QPalette::WindowText).rgb(), qRgb(255, 255, 255)), 3.0);
    }
}
