// Every plot and every text of every window, as a student meets them: each registered window
// opened and driven through every action it offers, and every window those open
// (walkactions.h), and after each step every plot
// the window shows found and measured (testing/plotcheck.h: framed on four sides, its numbers
// at their values and none unplaced, its ticks on the frame, its points solid kit marks of
// one size with a legend in their colour, no two of one series (nor two of its edge
// triangles) on each other, no more than three series' marks at one place, each a pixel
// clear of the frame, series of one shape plainly
// apart in colour, none drawn another way), and every text written one way in the
// program's face and kept off
// the window's four edges (testing/wordingcheck.h).
//
// ZV_PLOT_FAULTS=<file> (ZV_WORDING_FAULTS=<file>) adds every fault found, known ones
// too, to that file; ZV_PLOT_SHOTS=<folder> saves the window as it looks after
// each step that shows a new fault, to look at; ZV_PLOT_NUMBERS prints every plot found and
// the labels that number it, as each window opens and after each step.
#include "app/tests/walkstage.h"
#include "testing/walkactions.h"
#include "testing/plotcheck.h"
#include "testing/wordingcheck.h"
#include <gtest/gtest.h>

using namespace zv;

namespace {

// Faults still being mended, each by its window and the fault itself: listed, not failed.
// Any other fault of these windows fails; take a fault off as soon as it is mended (the
// test says when one is no longer found).
const std::vector<walk::KnownFault> kKnownPlotFaults = {};
const std::vector<walk::KnownFault> kKnownWordingFaults = {};

void walkWith(int shard, std::vector<ReadingFault> (*faultsOf)(const QWidget*), const char* faultsFile,
              const std::vector<walk::KnownFault>& known) {
    const walk::Stage stage;
    const walk::Findings found = walk::findEvery(shard, faultsOf, "ZV_PLOT_SHOTS", walk::printPlots);
    found.writeTo(faultsFile);
    found.fail(known);
}

class EveryPlot : public ::testing::TestWithParam<int> {};
class EveryText : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(EveryPlot, IsFramedNumberedTickedAndMarkedAsTheKitDrawsIt) {
    walkWith(GetParam(), plotAndTickFaults, "ZV_PLOT_FAULTS", kKnownPlotFaults);
}

TEST_P(EveryText, IsWrittenOneWayInTheProgramsFace) {
    walkWith(GetParam(), wordingFaults, "ZV_WORDING_FAULTS", kKnownWordingFaults);
}

INSTANTIATE_TEST_SUITE_P(Shard, EveryPlot, ::testing::Range(0, walk::kShards));
INSTANTIATE_TEST_SUITE_P(Shard, EveryText, ::testing::Range(0, walk::kShards));
