// Every registered window, opened and driven through every action it offers, and every
// window those open (walkactions.h), must stay readable after every step: every text whole
// inside its control and its window, no two texts drawn over each other, every text reading
// at 4.5:1 against the colour painted round it, no line through a text printed on a
// drawing, every curve and marker of a drawing at 3:1 against its back colour and every
// plotted point whole inside its drawing, every picture shown with its transparency (see
// windowcheck.h). A window a step leaves disabled under a window it opened must wait for it.
//
// ZV_READING_FAULTS=<file> adds every fault found, known ones too, to that file;
// ZV_READING_SHOTS=<folder> saves the window as it looks after each step that shows a new
// fault, to look at; ZV_READING_STEPS prints every step.
#include "app/tests/walkstage.h"
#include "testing/walkactions.h"
#include "platform/windowcheck.h"
#include "shell/shared.h"
#include <gtest/gtest.h>

using namespace zv;

namespace {

// Faults still being mended, each by its window and the fault itself (walk::KnownFault):
// listed, not failed. None now.
const std::vector<walk::KnownFault> kKnownFaults = {};

class Readability : public ::testing::TestWithParam<int> {};

} // namespace

// A window a step leaves disabled under a window it opened waits for it (shell/shared.h), so
// that no way back makes it usable while that window stays: checked after every such step
// of the walk.
void expectWaiting(Form* window, const QString& step, Form* opened) {
    if (window->isEnabled() || shell::waitsForOpenWindow(window->formName())) return;
    ADD_FAILURE() << window->formName().toStdString() << " stands disabled under " << opened->formName().toStdString()
                  << " without waiting for it  [after " << step.toStdString() << "]";
}

TEST_P(Readability, EveryWindowShowsEveryTextWholeAndEveryPictureWithItsTransparency) {
    const walk::Stage stage;
    const walk::Findings found = walk::findEvery(
        GetParam(), readingFaults, "ZV_READING_SHOTS",
        [](Form*, const QString& name, const QString& step) {
            if (qEnvironmentVariableIsSet("ZV_READING_STEPS")) std::printf("%s: %s\n", qPrintable(name), qPrintable(step));
        },
        expectWaiting);
    found.writeTo("ZV_READING_FAULTS");
    found.fail(kKnownFaults);
}

INSTANTIATE_TEST_SUITE_P(Shard, Readability, ::testing::Range(0, walk::kShards));
