// Every registered window, opened and driven through every action it offers, and every
// window those open (walkactions.h), must stay readable after every step: every text whole
// inside its control and its window, no two texts drawn over each other, every text reading
// at 4.5:1 against the colour painted round it, no line through a text printed on a
// drawing, every curve and marker of a drawing at 3:1 against its back colour and every
// plotted point whole inside its drawing, every picture shown with its transparency (see
// windowcheck.h). After every step the waiting holds too (waitingcheck.h): a window a step
// shows (but for the menus) is one the shell noted as it opened it, and no window stands
// disabled with nothing standing over it that it waits for.
//
// ZV_READING_FAULTS=<file> adds every fault found, known ones too, to that file;
// ZV_READING_SHOTS=<folder> saves the window as it looks after each step that shows a new
// fault, to look at; ZV_READING_STEPS prints every step.
#include "app/tests/waitingcheck.h"
#include "app/tests/walkstage.h"
#include "testing/walkactions.h"
#include "platform/windowcheck.h"
#include <gtest/gtest.h>

using namespace zv;

namespace {

// Faults still being mended, each by its window and the fault itself (walk::KnownFault):
// listed, not failed. None now.
const std::vector<walk::KnownFault> kKnownFaults = {};

class Readability : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(Readability, EveryWindowShowsEveryTextWholeAndEveryPictureWithItsTransparency) {
    const walk::Stage stage;
    walk::WaitingCheck waiting;
    const walk::Findings found = walk::findEvery(
        GetParam(), readingFaults, "ZV_READING_SHOTS",
        [&](Form*, const QString& name, const QString& step) {
            if (qEnvironmentVariableIsSet("ZV_READING_STEPS")) std::printf("%s: %s\n", qPrintable(name), qPrintable(step));
            waiting.looked(name, step);
        },
        [&](Form* window, const QString& step, Form* opened) { waiting.opened(window, step, opened); });
    found.writeTo("ZV_READING_FAULTS");
    found.fail(kKnownFaults);
    for (const QString& f : waiting.found()) ADD_FAILURE() << f.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shard, Readability, ::testing::Range(0, walk::kShards));
