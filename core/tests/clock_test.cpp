// The random source: uniform numbers in [0, 1), the same ones again after the same seed,
// and the program's fixed start where a window never seeds.
#include "core/clock.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace zv;

namespace {
std::vector<float> draws(Random& r, int n) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i) v.push_back(r.uniform());
    return v;
}
} // namespace

// The standard's Mersenne Twister from its default seed 5489 first gives 3499211612;
// its top 24 bits, 13668795, over 2^24 are the first number.
TEST(Random, AFreshSourceStartsFromTheFixedSeed) {
    Random fresh;
    EXPECT_EQ(fresh.uniform(), 13668795.0f / 16777216.0f);
    Random a, b;
    b.seed(Random::kStartSeed);
    EXPECT_EQ(draws(a, 50), draws(b, 50));
}

TEST(Random, TheSameSeedGivesTheSameNumbersAndOthersDiffer) {
    Random a, b, c;
    a.seed(4321);
    b.seed(4321);
    c.seed(4322);
    const std::vector<float> first = draws(a, 100);
    EXPECT_EQ(first, draws(b, 100));
    EXPECT_NE(first, draws(c, 100));
    // Seeding again starts the sequence over.
    a.seed(4321);
    EXPECT_EQ(draws(a, 100), first);
}

// Every draw lies in [0, 1) and is a whole number of 2^-24; the draws spread over the
// whole range evenly: ten bins of 100,000 draws each hold 10,000 give or take 4%.
TEST(Random, DrawsAreUniformInZeroToOne) {
    Random r;
    r.seed(1);
    int bins[10] = {};
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float u = r.uniform();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        const float steps = u * 16777216.0f;
        ASSERT_EQ(steps, static_cast<float>(static_cast<long>(steps)));
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
        ++bins[static_cast<int>(u * 10)];
    }
    for (int b : bins) EXPECT_NEAR(b, 10000, 400);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

// The clock seeds the source with its milliseconds: the same time gives the same numbers.
TEST(Random, SeedingFromTheClockFollowsTheTimeOfDay) {
    auto fake = std::make_shared<FakeClock>();
    setClock(fake);
    fake->now = 3600.25;
    Random a, b, c;
    a.seedFromClock();
    b.seed(3600250);
    fake->now = 3600.5;
    c.seedFromClock();
    setClock(nullptr);
    const std::vector<float> first = draws(a, 20);
    EXPECT_EQ(first, draws(b, 20));
    EXPECT_NE(first, draws(c, 20));
}
