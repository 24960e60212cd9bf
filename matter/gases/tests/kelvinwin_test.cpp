/*
 * Checks that setting the kelvin window's Celsius control to 100 makes its Kelvin caption read
 * "373.15 K" and leaves msgs empty.
 */
#include "matter/gases/kelvin.h"
#include "testing/windowtest.h"

namespace zv::matter { void registerGasWindows(); }

struct KelvinTest : zv::WindowTest {
    // Runs before this suite's tests, so the gas windows are registered before show() is called.
    static void SetUpTestSuite() { registerOnce(zv::matter::registerGasWindows); }
};

TEST_F(KelvinTest, BarShowsKelvin) {
    zv::matter::kelvin* w = zv::matter::kelvin::show();
    ASSERT_NE(w, nullptr);
    w->Celsius->setValue(100);
    EXPECT_EQ(w->Kelvin->caption(), "373.15 K");
    EXPECT_TRUE(msgs.empty());
}
