// The walk that Quindo's readability, plot and wording tests take (everywindow_test.cpp),
// over Quindo's own windows: it must take the data window's grid at its first, first empty
// and last rows, double-click the graph a command drew and walk the graph window, and its
// checks must find a fault in a window a step opens.
#include "plotter/tests/quindowalk.h"
#include "testing/walkactions.h"
#include "testing/wordingcheck.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace quindo;

namespace {

// The shard of each opening of the data window, in the registry's order of names.
constexpr int kOpenings = 3;
int shardOf(const QString& opening) { return int(test::WalkStage::kOpenings.indexOf(opening)); }

} // namespace

TEST(QuindoWalk, TakesTheGridsRowsDoubleClicksTheGraphAndWalksTheGraphWindow) {
    const test::WalkStage stage;
    QStringList looks, emptyRows;
    int labelsPrinted = 0;
    zv::walk::Walker([&](zv::Form* w, const QString& name, const QString& step) {
        looks << name + ": " + step;
        // A click on the first empty row finds the row above it filled.
        static const QRegularExpression cell(QStringLiteral("^clicking cell (\\d+), \\d of Grid1$"));
        if (const auto m = cell.match(step); m.hasMatch() && name == QLatin1String("xyin-points")) {
            const int row = m.captured(1).toInt() - 1;
            const auto* d = static_cast<xyin*>(w);
            if (row != 0 && row != kGridRows - 1 && d->cellText(row, 1).isEmpty() && d->cellText(row, 2).isEmpty() &&
                !d->cellText(row - 1, 1).isEmpty())
                emptyRows << step;
        }
        // The double click reached the graph: its label stands on the drawing.
        if (name == QLatin1String("plotform") && step.startsWith(QLatin1String("double clicks on pic in plotform opened by ")))
            for (const zv::PictureBox::PrintedText& t : static_cast<plotform*>(w)->pic->printedTexts())
                labelsPrinted += t.text == QLatin1String("end point");
    }).walk(zv::walk::Route{QStringLiteral("xyin-points"), {}});

    for (const char* seen : {"xyin-points: opening", "xyin-points: clicking cell 1, 2 of Grid1",
                             "xyin-points: clicking cell 200, 3 of Grid1", "xyin-points: typing \"pH\" in txtplotlabels1",
                             "plotform: menu item \"Least Squares Fit\" in xyin-points",
                             "plotform: menu item \"Derivative\" in xyin-points",
                             "Instructions: menu item \"Instructions\" in xyin-points",
                             "aboutplot: menu item \"About\" in xyin-points",
                             "plotform: opening in plotform opened by menu item \"Open File\" in xyin-points",
                             "plotform: double clicks on pic in plotform opened by menu item \"Open File\" in xyin-points",
                             "plotform: pointer over pic in plotform opened by menu item \"Open File\" in xyin-points"})
        EXPECT_TRUE(looks.contains(QString::fromLatin1(seen))) << seen;
    EXPECT_EQ(emptyRows.size(), 3) << emptyRows.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(labelsPrinted, 0);
    // New, which empties the grid, comes after every other step of the data window.
    QStringList ownSteps = looks.filter(QRegularExpression(QStringLiteral("^xyin-points: ")));
    ASSERT_FALSE(ownSteps.isEmpty());
    EXPECT_EQ(ownSteps.back(), "xyin-points: menu item \"New\"");
}

// A text of the graph window moved to 2 pixels above its bottom while the walk looks at it
// is found there, in the window a step opened, and nothing else is.
TEST(QuindoWalk, ItsChecksFindAFaultPlantedInTheGraphWindow) {
    const test::WalkStage stage;
    const auto planted = [](const QWidget* window) {
        auto* g = qobject_cast<plotform*>(const_cast<QWidget*>(window));
        if (!g) return zv::wordingFaults(window);
        const QString caption = g->xcoor->caption();
        const QPoint at = g->xcoor->pos();
        g->xcoor->setCaption(QStringLiteral("x: 5"));
        g->xcoor->move(at.x(), g->client()->height() - 2 - g->xcoor->height());
        std::vector<zv::ReadingFault> faults = zv::wordingFaults(window);
        g->xcoor->move(at);
        g->xcoor->setCaption(caption);
        return faults;
    };
    const zv::walk::Findings found =
        zv::walk::findEvery(shardOf(QStringLiteral("xyin-axes")), planted, "ZV_WORDING_SHOTS", nullptr, nullptr, kOpenings);
    EXPECT_EQ(found.count(QStringLiteral("plotform")), 1u);
    found.fail({{QStringLiteral("plotform"), QStringLiteral("xcoor \"x: 5\": stands [0-7] px from the window's bottom edge, not 8"),
                 QStringLiteral("planted")}});
}
