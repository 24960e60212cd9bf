// The data window's scroll bar driven by the keyboard in each opening the walks start from:
// each arrow moves its thumb the way it points (testing/barkeys.h). Quindo's other windows
// show no scroll bar of the kit.
#include "plotter/tests/quindowalk.h"
#include "testing/barkeys.h"
#include <gtest/gtest.h>

TEST(QuindoBarKeys, EveryArrowMovesTheThumbOfEveryBarTheWayItPoints) {
    const quindo::test::WalkStage stage;
    zv::BarKeyFindings found;
    for (const QString& name : quindo::test::WalkStage::kOpenings) {
        zv::walk::unloadEveryWindow();
        zv::Form* w = zv::Forms::show(name);
        ASSERT_TRUE(w) << name.toStdString();
        zv::flushEvents();
        zv::pressArrowsOnEveryBar(w, found);
    }
    zv::walk::unloadEveryWindow();
    for (const QString& f : found.faults) ADD_FAILURE() << f.toStdString();
    EXPECT_EQ(found.checked, QStringList({"xyin Gscroll", "xyin Gscroll", "xyin Gscroll"}));
}
