// The decay model against hand calculations: m = 20 exp(-ln 2 x t / half-life) with
// t = steps x 2 x 10^8 years, the frame the whole part of 50 (1 - m / 20).
#include "reactions/radioactive/model/radioactmodel.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace zv::reactions;

namespace {

TEST(RadioactiveDecay, HalfLivesAreAPowerOfTenTimesTheFactor) {
    EXPECT_EQ(RadioactiveDecay::halfLifeOf(0), 1e9 * 4.47);
    EXPECT_EQ(RadioactiveDecay::halfLifeOf(1), 1e8 * 7.04);
    EXPECT_EQ(RadioactiveDecay::halfLifeOf(2), 1e10 * 1.41);
    EXPECT_EQ(RadioactiveDecay::halfLifeOf(3), 1e9 * 1.248);
    EXPECT_STREQ(kIsotopes[3].name, "K-40");
}

TEST(RadioactiveDecay, ShowsTimeAmountAndFrame) {
    struct Case {
        int isotope, steps;
        double kg;             // 20 exp(-ln 2 x steps x 2e8 / half-life), by hand
        const char *time, *amount;
        int frame;
    };
    const Case cases[] = {
        {0, 0, 20, " 0 billion years", " 20 kg", 0},
        {0, 3, 18.2231430701, " .6 billion years", " 18.2 kg", 4},
        {0, 5, 17.1271648406, " 1 billion years", " 17.1 kg", 7},           // 17.127: cut, not rounded
        {2, 1, 19.8043259994, " .2 billion years", " 19.8 kg", 0},
        {3, 20, 2.16865399183, " 4 billion years", " 2.16 kg", 44},          // 3.205 half-lives
        {1, 26, 0.119539925886, " 5.2 billion years", " .119 kg", 49},      // last amount above 0.1 kg
        {1, 27, 0.0981732338748, " 5.4 billion years", " 9.81E-02 kg", 49}, // exponent form, cut
        {1, 43, 0.00420411836605, " 8.6 billion years", " 4.20E-03 kg", 49},    // time stays exact
        {1, 1200, 4.75518959542e-102, " 240 billion years", " 4.75E-102 kg", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << kIsotopes[size_t(c.isotope)].name << " after " << c.steps);
        RadioactiveDecay d;
        d.choose(c.isotope);
        d.advance(c.steps);
        EXPECT_NEAR(d.kilograms() / c.kg, 1, 1e-9);
        EXPECT_EQ(d.elapsedText().toStdString(), c.time);
        ASSERT_TRUE(d.amountText().has_value());
        EXPECT_EQ(d.amountText()->toStdString(), c.amount);
        EXPECT_EQ(d.frame(), c.frame);
        EXPECT_EQ(d.dotX(), c.steps);
        EXPECT_NEAR(d.dotY(), 1 - c.kg / 20, 1e-10);
    }
}

TEST(RadioactiveDecay, AmountTextAtTheSwitch) {
    // Exactly at 0.0999999 kg the label keeps what it shows; either side has a text.
    EXPECT_FALSE(RadioactiveDecay::amountText(0.0999999).has_value());
    EXPECT_EQ(RadioactiveDecay::amountText(0.1)->toStdString(), " .1 kg");
    EXPECT_EQ(RadioactiveDecay::amountText(0.0999998)->toStdString(), " 9.99E-02 kg");
    EXPECT_EQ(RadioactiveDecay::amountText(0.0)->toStdString(), " 0 kg");
}

TEST(RadioactiveDecay, StepCountStopsAt32767) {
    RadioactiveDecay d;
    d.advance(32765);
    d.advance(5);  // the larger button near the end
    EXPECT_EQ(d.steps, 32767);
    d.advance(1);
    EXPECT_EQ(d.steps, 32767);
    EXPECT_EQ(d.elapsedText().toStdString(), " 6553.4 billion years");
    EXPECT_EQ(d.frame(), 50);
    EXPECT_EQ(d.amountText()->toStdString(), " 0 kg");  // below the smallest double
    // A new choice starts again from nothing.
    d.choose(3);
    EXPECT_EQ(d.steps, 0);
    EXPECT_EQ(d.frame(), 0);
    EXPECT_EQ(d.halfLife, 1.248e9);
}

} // namespace
