// Every window of Quindo as a student meets it: the data window opened empty, with a
// titration's points and with a sample's molecules on axes of the student's own
// (quindowalk.h), driven through every action it offers (testing/walkactions.h), and every
// window those open walked from the state the step left: the graph after each command that
// draws it (a double click on it among its own actions), the instructions, the credits.
// After every step:
// - every text is whole inside its control and its window, apart from the others and
//   reading at 4.5:1 as painted, every curve and marker of a drawing at 3:1 and every
//   plotted point whole (platform/windowcheck.h);
// - every plot is framed, numbered at its values and marked as the kit draws it
//   (testing/plotcheck.h);
// - every text is in the program's face, written one way and kept off the window's four
//   edges (testing/wordingcheck.h).
//
// As Zelvarin6's walk: ZV_READING_FAULTS, ZV_PLOT_FAULTS and ZV_WORDING_FAULTS name files
// that receive every fault found, ZV_READING_SHOTS and ZV_PLOT_SHOTS folders that receive
// the window after each step that shows a new fault, ZV_WALK_SHOTS one that receives it
// after every step; ZV_READING_STEPS prints every step, ZV_PLOT_NUMBERS every plot found,
// ZV_WALK_TIMES how long each opening's walk takes, and ZV_GUARD_ONLY=<opening>,... walks
// only those openings.
#include "plotter/tests/quindowalk.h"
#include "testing/plotcheck.h"
#include "testing/walkactions.h"
#include "testing/wordingcheck.h"
#include <gtest/gtest.h>

using namespace zv;

namespace {

// One shard for each opening of the data window.
constexpr int kQuindoShards = 3;

// Faults still being mended, each by its window and the fault itself (walk::KnownFault):
// listed, not failed. None now.
const std::vector<walk::KnownFault> kKnownReadingFaults = {};
const std::vector<walk::KnownFault> kKnownPlotFaults = {};
const std::vector<walk::KnownFault> kKnownWordingFaults = {};

void walkWith(int shard, const std::function<std::vector<ReadingFault>(const QWidget*)>& faultsOf, const char* faultsFile,
              const char* shotsVariable, const std::vector<walk::KnownFault>& known, const walk::Look& also) {
    const quindo::test::WalkStage stage;
    const walk::Findings found = walk::findEvery(shard, faultsOf, shotsVariable, also, nullptr, kQuindoShards);
    found.writeTo(faultsFile);
    found.fail(known);
}

void printStep(Form*, const QString& name, const QString& step) {
    if (qEnvironmentVariableIsSet("ZV_READING_STEPS")) std::printf("%s: %s\n", qPrintable(name), qPrintable(step));
}

class QuindoReadability : public ::testing::TestWithParam<int> {};
class EveryQuindoPlot : public ::testing::TestWithParam<int> {};
class EveryQuindoText : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(QuindoReadability, EveryWindowShowsEveryTextWholeAndEveryPictureWithItsTransparency) {
    walkWith(GetParam(), readingFaults, "ZV_READING_FAULTS", "ZV_READING_SHOTS", kKnownReadingFaults, printStep);
}

TEST_P(EveryQuindoPlot, IsFramedNumberedTickedAndMarkedAsTheKitDrawsIt) {
    walkWith(GetParam(), plotAndTickFaults, "ZV_PLOT_FAULTS", "ZV_PLOT_SHOTS", kKnownPlotFaults, walk::printPlots);
}

TEST_P(EveryQuindoText, IsWrittenOneWayInTheProgramsFace) {
    walkWith(GetParam(), wordingFaults, "ZV_WORDING_FAULTS", "ZV_PLOT_SHOTS", kKnownWordingFaults, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shard, QuindoReadability, ::testing::Range(0, kQuindoShards));
INSTANTIATE_TEST_SUITE_P(Shard, EveryQuindoPlot, ::testing::Range(0, kQuindoShards));
INSTANTIATE_TEST_SUITE_P(Shard, EveryQuindoText, ::testing::Range(0, kQuindoShards));
