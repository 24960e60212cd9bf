// Every registered window, opened and driven through every action it offers, and every
// window those open (walkactions.h), must stay readable after every step: every text whole
// inside its control and its window, no two texts drawn over each other, every text reading
// at 4.5:1 against the colour painted round it, no line through a text printed on a
// drawing, every curve and marker of a drawing at 3:1 against its back colour and every
// plotted point whole inside its drawing, every picture shown with its transparency (see
// windowcheck.h). After every step the waiting holds too: a window a step shows (but for
// the menus) is one the shell noted as it opened it, and no window stands disabled with
// nothing standing over it that it waits for.
//
// ZV_READING_FAULTS=<file> adds every fault found, known ones too, to that file;
// ZV_READING_SHOTS=<folder> saves the window as it looks after each step that shows a new
// fault, to look at; ZV_READING_STEPS prints every step.
#include "app/tests/walkstage.h"
#include "testing/walkactions.h"
#include "platform/windowcheck.h"
#include "shell/shared.h"
#include <gtest/gtest.h>
#include <set>

using namespace zv;

namespace {

// Faults still being mended, each by its window and the fault itself (walk::KnownFault):
// listed, not failed. None now.
const std::vector<walk::KnownFault> kKnownFaults = {};

class Readability : public ::testing::TestWithParam<int> {};

} // namespace

// A window a step shows is opened through the shell's calls (shell/shared.h), which note
// who opened it and how: one shown by hand would neither be waited for nor close with its
// opener. The menus, which walk::menus() names, open their windows themselves.
void expectNoted(Form* window, const QString& step, Form* opened) {
    if (walk::isMenu(opened->formName()) || shell::isNoted(opened)) return;
    ADD_FAILURE() << window->formName().toStdString() << " shows " << opened->formName().toStdString()
                  << " outside the shell's calls  [after " << step.toStdString() << "]";
}

// After every step, every window on the screen that stands disabled waits for a window
// that stands over it (shell/shared.h): one that waits for nothing would stay unusable.
// Each window is named once, with the first route that left it so.
void expectNoneDisabledForNothing(const QString& step) {
    static std::set<QString> named;
    for (const QPointer<Form>& f : walk::shownWindows())
        if (f && !f->isEnabled() && !shell::waitsForOpenWindow(f->formName()) && named.insert(f->formName()).second)
            ADD_FAILURE() << f->formName().toStdString() << " stands disabled with nothing over it that it waits for"
                          << "  [after " << step.toStdString() << "]";
}

TEST_P(Readability, EveryWindowShowsEveryTextWholeAndEveryPictureWithItsTransparency) {
    const walk::Stage stage;
    const walk::Findings found = walk::findEvery(
        GetParam(), readingFaults, "ZV_READING_SHOTS",
        [](Form*, const QString& name, const QString& step) {
            if (qEnvironmentVariableIsSet("ZV_READING_STEPS")) std::printf("%s: %s\n", qPrintable(name), qPrintable(step));
            expectNoneDisabledForNothing(QStringLiteral("%1, looking at %2").arg(step, name));
        },
        expectNoted);
    found.writeTo("ZV_READING_FAULTS");
    found.fail(kKnownFaults);
}

INSTANTIATE_TEST_SUITE_P(Shard, Readability, ::testing::Range(0, walk::kShards));
