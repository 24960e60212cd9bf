// Every scroll bar of every registered window, driven by the keyboard as a student drives it
// once the bar has the focus: each arrow moves the thumb the way it points
// (testing/barkeys.h), on the bars the mouse reaches and on those only the keyboard reaches
// (the Gibbs energy window's enthalpy and entropy bars, which its reaction frame covers).
#include "app/tests/walkstage.h"
#include "testing/barkeys.h"
#include "testing/windowtest.h"
#include <gtest/gtest.h>

using namespace zv;

namespace {
// Message boxes a bar's handler shows are recorded, not shown.
struct BarKeys : WindowTest {};
} // namespace

TEST_F(BarKeys, EveryArrowMovesTheThumbOfEveryBarTheWayItPoints) {
    const walk::Stage stage;
    BarKeyFindings found;
    for (const QString& name : Forms::names()) {
        if (walk::menus().contains(name)) continue;
        walk::unloadEveryWindow();
        if (Form* w = Forms::show(name)) {
            flushEvents();
            pressArrowsOnEveryBar(w, found);
        }
    }
    walk::unloadEveryWindow();
    for (const QString& f : found.faults) ADD_FAILURE() << f.toStdString();
    for (const char* bar : {"Gibbs Vstemp", "Gibbs VsEnthalpy", "Gibbs vsentropy"})
        EXPECT_TRUE(found.checked.contains(QLatin1String(bar))) << bar << " was not pressed";
    if (qEnvironmentVariableIsSet("ZV_BAR_KEYS")) std::printf("%s\n", qPrintable(found.checked.join(QLatin1Char('\n'))));
}
