#include "matter/gases/model/kelvinmodel.h"
#include <gtest/gtest.h>

using zv::matter::KelvinModel;

// T = t + 273.15, worked by hand.
TEST(KelvinModel, AddsTheIcePoint) {
    struct Case { int c; const char* text; };
    const Case cases[] = {{0, "273.15"}, {100, "373.15"}, {25, "298.15"}};
    for (const Case& k : cases) EXPECT_EQ(KelvinModel::kelvinText(k.c), k.text) << k.c;
}
