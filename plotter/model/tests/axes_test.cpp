// Automatic axes, tick values, tick labels and the least-squares line.
#include "plotter/model/axes.h"
#include "plotter/model/fit.h"
#include "core/numtext.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace quindo;

namespace {
struct Points {
    Column x{}, y{};
    int n = 0;
    Points(std::initializer_list<std::pair<float, float>> pts) {
        for (auto [a, b] : pts) {
            ++n;
            x[n] = a;
            y[n] = b;
        }
    }
};
std::vector<QString> labels(double lo, double hi, double tick, int precision = -1, bool automatic = true) {
    Ticks t = tickValues(lo, hi, tick);
    return axisLabels(lo, hi, tick, t.values, precision, automatic);
}
using Texts = std::vector<QString>;
} // namespace

TEST(Ladder, EachRangeGetsItsRowsTick) {
    struct Case { float range; double tick; };
    const Case rows[] = {{10000, 1000}, {4000.5f, 1000}, {4000, 500}, {2000, 200}, {1000, 100}, {400, 50},
                         {200, 20},     {100, 10},       {40, 5},     {20.5f, 5},  {20, 2},     {10, 2},
                         {9.99f, 1},    {4, 0.5},        {2, 0.2},    {1, 0.1},    {0.4f, 0.05}, {0.2f, 0.02},
                         {0.1f, 0.01},  {0.04f, 0.005},  {0.02f, 0.002}, {0.01f, 0.001}, {0.004f, 0.001}};
    for (const Case& c : rows) {
        auto t = ladderTick(c.range);
        ASSERT_TRUE(t.has_value()) << c.range;
        EXPECT_DOUBLE_EQ(*t, c.tick) << c.range;
    }
    for (float outside : {10000.5f, 0.0039f, 0.002f, 0.0f, 1e30f}) EXPECT_FALSE(ladderTick(outside)) << outside;
}

TEST(AutoAxes, LimitsTicksAndTheZeroRule) {
    struct Case {
        Points pts;
        std::array<const char*, 6> box;   // x-min, x-max, y-min, y-max, x-tick, y-tick
    };
    const Case cases[] = {
        // x 2..9: tick 1, 1..10, and x-min becomes 0 since 7 > 0.7 * 9
        {{{2, 100}, {9, 110}}, {"0", "10", "98", "112", "1", "2"}},
        // range exactly 1000: tick 100; exactly 4: tick 0.5 (and zero since 4 > 3.5)
        {{{500, 1}, {1500, 5}}, {"400", "1600", "0", "5.5", "100", "0.5"}},
        // one point: limits at the value +-0.1 and no ticks
        {{{3, 3}}, {"2.9", "3.1", "2.9", "3.1", "0", "0"}},
        // a single negative value: the upper limit is 0
        {{{-3, -3}}, {"-3.1", "0", "-3.1", "0", "0", "0"}},
        // all negative: x-max and y-max are 0
        {{{-5, -50}, {-1, -10}}, {"-5.5", "0", "-55", "0", "0.5", "5"}},
        // above 10000: limits (r + 1) / 10 beyond the data, tick 0
        {{{0, 0}, {20000, 1}}, {"-2000.1", "22000.1", "-0.1", "1.1", "0", "0.1"}},
    };
    for (const Case& c : cases) {
        AutoAxes a = autoAxes(c.pts.x, c.pts.y, c.pts.n);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(a.box[i], QString::fromLatin1(c.box[i])) << "box " << i << " of " << c.box[0];
    }
}

TEST(AutoAxes, RangeOutsideTheLadderKeepsTheStartTick) {
    // x range 2^-9 = 0.001953125: no row holds it, the tick stays (r + 1) / 10, formed
    // in double precision for x and in single precision for y.
    Points p{{0.5f, 0.5f}, {0.501953125f, 0.501953125f}};
    AutoAxes a = autoAxes(p.x, p.y, p.n);
    EXPECT_EQ(a.box[4], "0.1001953125");
    EXPECT_EQ(a.box[0], "0.3998046875");
    EXPECT_EQ(a.box[1], "0.6021484375");
    EXPECT_EQ(a.box[5], "0.1001953");
    EXPECT_EQ(a.box[2], "0.3998047");
    EXPECT_EQ(a.box[3], "0.6021484");
}

TEST(AutoAxes, ExtremesAndNoPoints) {
    Points p{{2, -1}, {9, 4}, {5, 0.5f}};
    AutoAxes a = autoAxes(p.x, p.y, p.n);
    EXPECT_EQ(a.extreme[0], "(2)");
    EXPECT_EQ(a.extreme[1], "(9)");
    EXPECT_EQ(a.extreme[2], "(-1)");
    EXPECT_EQ(a.extreme[3], "(4)");
    // With no point the first element (the first incomplete row) is still read.
    Column x{}, y{};
    x[1] = 7;
    AutoAxes none = autoAxes(x, y, 0);
    EXPECT_EQ(none.extreme[0], "(7)");
    EXPECT_EQ(none.box[0], "6.9");
}

TEST(AutoAxes, HugeValuesNeverGiveInfinity) {
    Points p{{-3e38f, -3e38f}, {3e38f, 3e38f}};
    AutoAxes a = autoAxes(p.x, p.y, p.n);
    for (const QString& s : a.box) {
        EXPECT_FALSE(s.contains("inf", Qt::CaseInsensitive)) << s.toStdString();
        EXPECT_FALSE(s.contains("nan", Qt::CaseInsensitive)) << s.toStdString();
    }
    EXPECT_EQ(a.box[4], "0");
}

TEST(TickValues, LastTickSurvivesRoundingAndTheCountIsBounded) {
    Ticks t = tickValues(0, 0.3, 0.1);   // 0.1 + 0.1 + 0.1 is just above 0.3
    ASSERT_EQ(t.values.size(), 4u);
    EXPECT_DOUBLE_EQ(t.values.back(), 0.3);
    EXPECT_EQ(tickValues(0, 10, 2).values, (std::vector<double>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(tickValues(1, 10, 4).values, (std::vector<double>{1, 5, 9}));
    EXPECT_TRUE(tickValues(0, 10, -2).values.empty());
    EXPECT_FALSE(tickValues(0, 10, -2).tooMany);
    EXPECT_TRUE(tickValues(0, 10, 0).values.empty());
    EXPECT_EQ(tickValues(0, 9.99, 0.01).values.size(), 1000u);
    EXPECT_TRUE(tickValues(0, 10, 0.01).tooMany);
    EXPECT_TRUE(tickValues(0, 1e30, 1e-30).tooMany);
    EXPECT_TRUE(tickValues(0, 10, 0.01).values.empty());
}

TEST(TickLabels, CutRuleOnTheExampleAxes) {
    EXPECT_EQ(labels(0, 10, 2), (Texts{"0", "2", "4", "6", "8", "10"}));
    EXPECT_EQ(labels(0, 1, 0.2), (Texts{"0", "0.2", "0.4", "0.6", "0.8", "1.0"}));
    EXPECT_EQ(labels(-5, 5, 1),
              (Texts{"-5.0", "-4.0", "-3.0", "-2.0", "-1.0", "0", "1.0", "2.0", "3.0", "4.0", "5.0"}));
    EXPECT_EQ(labels(98, 112, 2), (Texts{"98", "100", "102", "104", "106", "108", "110", "112"}));
}

// With the automatic precision every label reads its tick's value: where a cut label would
// read another value (0.7 under 0.734), every tick is written in the places the most
// exacting tick needs, lo's or the spacing's. The axes of Auto Axes come from the points as
// plot() takes them: the boxes' texts, read back.
TEST(TickLabels, AutomaticLabelsReadTheirTicksValues) {
    struct Case { const char* what; double lo, hi, tick; Texts expected; };
    const auto axisOf = [](std::initializer_list<float> xs) {
        Column x{}, y{};
        int n = 0;
        for (float v : xs) x[++n] = v;
        const AutoAxes a = autoAxes(x, y, n);
        return std::array<double, 3>{zv::leadingNumber(a.box[0]), zv::leadingNumber(a.box[1]),
                                     zv::leadingNumber(a.box[4])};
    };
    // x 12.5 to 17.9: range 5.4, tick 1, limits 11.5 and 18.9 (no zero: 5.4 < 0.7 x 17.9).
    const auto a = axisOf({12.5f, 17.9f});
    // x 101.3 to 109.9: range 8.6, tick 1, limits 100.3 and 110.9.
    const auto b = axisOf({101.3f, 109.9f});
    // x 4.95 to 7.3: range 2.35, tick 0.5, formed in double from the single data:
    // x-min 4.95f - 0.5 = 4.44999980926514, the noise of 4.95 in single precision.
    const auto c = axisOf({4.95f, 7.3f});
    const Case cases[] = {
        {"Auto Axes on 12.5 to 17.9", a[0], a[1], a[2],
         {"11.5", "12.5", "13.5", "14.5", "15.5", "16.5", "17.5", "18.5"}},
        {"Auto Axes on 101.3 to 109.9", b[0], b[1], b[2],
         {"100.3", "101.3", "102.3", "103.3", "104.3", "105.3", "106.3", "107.3", "108.3", "109.3", "110.3"}},
        {"Auto Axes on 4.95 to 7.3, limits with single-precision noise", c[0], c[1], c[2],
         {"4.45", "4.95", "5.45", "5.95", "6.45", "6.95", "7.45"}},
        // x-min 0.5 typed, tick 2: one place for lo, none for the spacing.
        {"0.5 to 10, tick 2", 0.5, 10, 2, {"0.5", "2.5", "4.5", "6.5", "8.5"}},
        // two places for the spacing 0.25, one for lo.
        {"0.1 to 1, tick 0.25", 0.1, 1, 0.25, {"0.10", "0.35", "0.60", "0.85"}},
        // the cut 0.7, 1.2, ... reads 0.034 below each tick: lo's three places.
        {"0.734 to 4.4, tick 0.5", 0.734, 4.4, 0.5,
         {"0.734", "1.234", "1.734", "2.234", "2.734", "3.234", "3.734", "4.234"}},
        // the spacing's four places, which lo's magnitude alone would hide.
        {"1000 to 1000.0003, tick 0.0001", 1000, 1000.0003, 0.0001,
         {"1000.0000", "1000.0001", "1000.0002", "1000.0003"}},
        // more than ten places: the ticks' number texts, not "0.0000000000" four times.
        {"0 to 3E-12, tick 1E-12", 0, 3e-12, 1e-12, {"0", "1E-12", "2E-12", "3E-12"}},
        {"-2E-11 to 2E-11, tick 1E-11", -2e-11, 2e-11, 1e-11, {"-2E-11", "-1E-11", "0", "1E-11", "2E-11"}},
        // the spacing needs ten places, lo eleven (0.00000000005): number texts, not ten
        // places, which write 0.0000000001 to 0.0000000004, each half a spacing off its tick.
        {"5E-11 to 3.5E-10, tick 1E-10", 5e-11, 3.5e-10, 1e-10, {"5E-11", "1.5E-10", "2.5E-10", "3.5E-10"}},
        // the cut labels that read their ticks stand, as the cut makes them.
        {"0 to 10, tick 2", 0, 10, 2, {"0", "2", "4", "6", "8", "10"}},
        {"0 to 1, tick 0.2", 0, 1, 0.2, {"0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {"-5 to 5, tick 1", -5, 5, 1, {"-5.0", "-4.0", "-3.0", "-2.0", "-1.0", "0", "1.0", "2.0", "3.0", "4.0", "5.0"}},
    };
    for (const Case& k : cases) EXPECT_EQ(labels(k.lo, k.hi, k.tick), k.expected) << k.what;
    // The axes of Auto Axes as their boxes say (the hand values above).
    EXPECT_EQ((std::array<double, 3>{11.5, 18.9, 1}), a);
    EXPECT_EQ((std::array<double, 3>{100.3, 110.9, 1}), b);
    EXPECT_EQ((std::array<double, 3>{4.44999980926514, 7.80000019073486, 0.5}), c);
}

TEST(TickLabels, AutomaticPrecisionIsChosenFromTheLargerLimit) {
    struct Case { double lo, hi; int p; const char* ref; };
    const Case cases[] = {{0, 10, 2, "10"}, {0, 1, 2, "1.0"}, {-5, 5, 2, "5.0"}, {-150, 20, 3, "150"},
                          {0, 999, 3, "999"}, {0, 1000, 4, "1000"}, {0, 0.5, 2, ".50"}};
    for (const Case& c : cases) {
        int p = -1;
        TickLabeler t(c.lo, c.hi, p);
        EXPECT_EQ(p, c.p) << c.lo << ".." << c.hi;
        EXPECT_EQ(t.ref(), QString::fromLatin1(c.ref)) << c.lo << ".." << c.hi;
    }
}

TEST(TickLabels, ChosenPrecisionKeepsThatManyCharacters) {
    // 3 characters, one more for the point in the reference text "10.0"
    EXPECT_EQ(labels(0, 10, 2.5, 3, false), (Texts{"0", "2.5", "5.0", "7.5", "10.0"}));
    EXPECT_EQ(labels(-10, 10, 5, 3, false), (Texts{"-10.0", "-5.0", "0", "5.0", "10.0"}));
    // a chosen precision is the user's: the cut stands even where it names ticks alike
    EXPECT_EQ(labels(6.5, 10.5, 0.5, 2, false),
              (Texts{"6", "7", "7", "8", "8", "9", "9", "10", "10"}));
}

TEST(TickLabels, AutomaticLabelsNeverNameTicksWrongly) {
    // data 7..10: ticks every 0.5 from 6.5; the cut would call 6.5 "6" and 7.5 "7"
    EXPECT_EQ(labels(6.5, 10.5, 0.5),
              (Texts{"6.5", "7.0", "7.5", "8.0", "8.5", "9.0", "9.5", "10.0", "10.5"}));
    // values of five digits cut to four would read ten times too small
    EXPECT_EQ(labels(44000, 51000, 1000),
              (Texts{"44000", "45000", "46000", "47000", "48000", "49000", "50000", "51000"}));
    // spacing 0.05 between 1.05 and 1.55
    Texts t = labels(1.05, 1.55, 0.05);
    ASSERT_EQ(t.size(), 11u);
    EXPECT_EQ(t.front(), "1.05");
    EXPECT_EQ(t[1], "1.10");
    EXPECT_EQ(t.back(), "1.55");
    // tiny spacings chosen by hand: exponent texts are not cut into wrong numbers
    EXPECT_EQ(labels(0, 5e-5, 1e-5), (Texts{"0.00000", "0.00001", "0.00002", "0.00003", "0.00004", "0.00005"}));
    // nor huge ones: from ten million on, the number texts of the ticks, not 22 digits
    EXPECT_EQ(labels(-2e21, 2e21, 1e21), (Texts{"-2E+21", "-1E+21", "0", "1E+21", "2E+21"}));
    EXPECT_EQ(labels(0, 3e7, 1e7), (Texts{"0", "1E+07", "2E+07", "3E+07"}));
    // ticks 5 apart on eight digits, which single precision would name alike
    EXPECT_EQ(labels(12345670, 12345680, 5), (Texts{"12345670", "12345675", "12345680"}));
}

// A chosen precision cuts the digits of an exponent text and keeps its power: 5E-05 reads
// "5.00E-05" (3 characters, one more for the point), not "5.00"; 4E+20 reads "4.0E+20".
TEST(TickLabels, ChosenPrecisionKeepsTheExponent) {
    EXPECT_EQ(labels(0, 5e-5, 1e-5, 3, false),
              (Texts{"0", "1.00E-05", "2.00E-05", "3.00E-05", "4.00E-05", "5.00E-05"}));
    EXPECT_EQ(labels(0, 4e20, 1e20, 2, false), (Texts{"0", "1.0E+20", "2.0E+20", "3.0E+20", "4.0E+20"}));
    EXPECT_EQ(labels(-4e20, 0, 2e20, 2, false), (Texts{"-4.0E+20", "-2.0E+20", "0"}));
}

// ---------------------------------------------------------------- fit

TEST(Fit, ExactLineAndItsResultText) {
    Points p{{1, 2}, {2, 4}, {3, 6}};
    auto f = leastSquares(p.x, p.y, p.n, 0, 4).fit;
    ASSERT_TRUE(f);
    EXPECT_FLOAT_EQ(f->slope, 2);
    EXPECT_FLOAT_EQ(f->intercept, 0);
    EXPECT_FLOAT_EQ(f->correlation, 1);
    EXPECT_EQ(f->text, "Slope =  2   Intercept =  0  Corr. Coef =  1");
}

TEST(Fit, HandCalculatedCorrelation) {
    // Sx = 6, Sy = 6, Sxx = 14, Syy = 14, Sxy = 13: b = 3/6, a = 6/6, r = 3 / (sqrt 6 * sqrt 6)
    Points p{{1, 1}, {2, 3}, {3, 2}};
    auto f = leastSquares(p.x, p.y, p.n, 0, 10).fit;
    ASSERT_TRUE(f);
    EXPECT_FLOAT_EQ(f->slope, 0.5f);
    EXPECT_FLOAT_EQ(f->intercept, 1.0f);
    EXPECT_FLOAT_EQ(f->correlation, 0.5f);
    EXPECT_EQ(f->text, "Slope =  .5   Intercept =  1  Corr. Coef =  .5");
}

// r = |sum (x - mean x)(y - mean y)| / sqrt(sum (x - mean x)^2 * sum (y - mean y)^2), whatever
// the size of the slope; it does not exist when y does not vary (x must vary for any line).
TEST(Fit, CorrelationWhateverTheSlope) {
    struct Case { Points p; float r; const char* text; };
    const Case cases[] = {
        // A zero-order run: 0.0100 to 0.0050 mol/L in steps of 0.0010 over 5000 s, a straight line.
        {Points{{0, 0.0100f}, {1000, 0.0090f}, {2000, 0.0080f}, {3000, 0.0070f}, {4000, 0.0060f}, {5000, 0.0050f}},
         1, "Slope = -1E-06   Intercept =  .01  Corr. Coef =  1"},
        // The hand-worked case above with y a million times smaller: r = 3 / (sqrt 6 * sqrt 6).
        {Points{{1, 1e-6f}, {2, 3e-6f}, {3, 2e-6f}}, 0.5f, nullptr},
        {Points{{0, 0}, {100000, 1}}, 1, nullptr},   // a slope of exactly 1E-5
        {Points{{0, 0}, {50000, 1}}, 1, nullptr},
        {Points{{1, 5}, {2, 5}, {3, 5}}, 0, "Slope =  0   Intercept =  5  Corr. Coef = none (y constant)"},
        // y scattered far more than it rises: m = 3, Sx = 3, D = 6, m Sxy - Sx Sy = 3 / 512,
        // m Syy - Sy^2 = 2097148 (and 2^-17), r = (3 / 512) / sqrt(2097148 x 6) = 1.651814E-06.
        {Points{{0, 0}, {1, 1024}, {2, 1.0f / 512}}, 1.651814e-6f, nullptr},
    };
    for (const Case& c : cases) {
        auto f = leastSquares(c.p.x, c.p.y, c.p.n, -1, 1e6).fit;
        ASSERT_TRUE(f);
        EXPECT_NEAR(f->correlation, c.r, 1e-6) << f->text.toStdString();
        EXPECT_EQ(f->hasCorrelation, c.text == nullptr || !QString::fromLatin1(c.text).contains("none"));
        if (c.text) {
            EXPECT_EQ(f->text, QLatin1String(c.text));
        }
    }
    // The coefficient's text is cut to 6 characters and keeps its exponent.
    auto tiny = leastSquares(cases[5].p.x, cases[5].p.y, cases[5].p.n, -1, 1e6).fit;
    ASSERT_TRUE(tiny);
    EXPECT_TRUE(tiny->text.endsWith(QLatin1String("Corr. Coef =  1.651E-06"))) << tiny->text.toStdString();
}

TEST(Fit, UsesThePointsFromTheFirstInRangeToTheLastInRange) {
    Points sorted{{0, 0}, {1, 1}, {2, 2}, {10, 100}};
    auto f = leastSquares(sorted.x, sorted.y, sorted.n, 0, 5).fit;
    ASSERT_TRUE(f);
    EXPECT_FLOAT_EQ(f->slope, 1);
    EXPECT_EQ(f->first, 1);
    EXPECT_EQ(f->last, 3);
    // The range's ends belong to it: over [1, 3], x = 1, 2, 3 all take part, from the first.
    Points ends{{1, 2}, {2, 4}, {3, 7}};
    auto e = leastSquares(ends.x, ends.y, ends.n, 1, 3).fit;
    ASSERT_TRUE(e);
    EXPECT_EQ(e->first, 1);
    EXPECT_EQ(e->last, 3);
    EXPECT_FLOAT_EQ(e->slope, 2.5f);   // Sx 6, Sy 13, Sxx 14, Sxy 31: (3*31 - 6*13) / (3*14 - 36) = 15/6
    // Unsorted: every point between the first and the last in range takes part.
    // x 1, 10, 2; y 1, 50, 2: D = 3*105 - 169 = 146, b = 826/146, a = -1000/146
    Points unsorted{{1, 1}, {10, 50}, {2, 2}};
    auto g = leastSquares(unsorted.x, unsorted.y, unsorted.n, 0, 5).fit;
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->slope, 826.0f / 146.0f);
    EXPECT_FLOAT_EQ(g->intercept, -1000.0f / 146.0f);
}

// No line, and why: the message under the graph names the true cause.
TEST(Fit, NoLineSaysWhy) {
    struct Case { const char* what; Points p; int n; double lo, hi; FitFault fault; };
    const Case cases[] = {
        {"one point", {{1, 1}, {2, 2}}, 1, 0, 10, FitFault::TooFewPoints},
        {"two points at one x", {{2, 1}, {2, 3}}, 2, 0, 5, FitFault::SameX},
        {"three points at one x in range", {{1, 1}, {3, 1}, {3, 2}, {3, 4}, {9, 9}}, 5, 2, 4, FitFault::SameX},
        {"first in range after the last", {{1, 1}, {2, 2}, {5, 5}}, 3, 1.5, 1.8, FitFault::FewInRange},
        {"one point in range", {{1, 1}, {2, 2}, {5, 5}}, 3, 1.5, 2.5, FitFault::FewInRange},
        {"none at or above lo", {{1, 1}, {2, 2}, {5, 5}}, 3, 10, 20, FitFault::FewInRange},
        {"none at or below hi", {{1, 1}, {2, 2}, {5, 5}}, 3, -5, 0, FitFault::FewInRange},
        // unsorted, over 0..5: i = 3 (x 2), j = 3; then i = 3 (x 9), j = 2 (x -3)
        {"one point in range, unsorted", {{-1, 1}, {-3, 2}, {2, 2}, {9, 1}, {7, 5}}, 5, 0, 5, FitFault::FewInRange},
        {"every point outside, unsorted", {{-1, 1}, {-3, 5}, {9, 2}, {7, 1}}, 4, 0, 5, FitFault::FewInRange},
        // slope (3E+38 - -3E+38) / 1E-30 = 6E+68
        {"slope beyond single range", {{0, -3e38f}, {1e-30f, 3e38f}}, 2, -1, 1, FitFault::TooLarge},
        // distinct x near 1E+38, 1E+33 apart: slope 1E+38 / 1E+33 = 1E+05, intercept
        // 0 - 1E+05 * 1E+38 = -1E+43, beyond 3.4E+38
        {"intercept beyond single range", {{1e38f, 0}, {1.00001e38f, 1e38f}}, 2, 0, 3e38, FitFault::TooLarge},
    };
    for (const Case& c : cases) {
        const FitOutcome o = leastSquares(c.p.x, c.p.y, c.n, c.lo, c.hi);
        EXPECT_FALSE(o.fit) << c.what;
        EXPECT_EQ(o.fault, c.fault) << c.what;
    }
    // Distinct x near 1E+38 with a line that single precision holds: y = x / 1E+37,
    // slope 1E-37, intercept 0.
    Points near{{1e38f, 10}, {2e38f, 20}, {3e38f, 30}};
    const FitOutcome o = leastSquares(near.x, near.y, near.n, 0, 3.4e38);
    ASSERT_TRUE(o.fit);
    EXPECT_NEAR(o.fit->slope / 1e-37f, 1, 1e-6);
    // The intercept from the plain sums keeps what their cancellation leaves, far below
    // the y values' last digit (y up to 30, single precision's step there 2E-06).
    EXPECT_NEAR(o.fit->intercept, 0, 2e-6);
    EXPECT_TRUE(o.fit->text.startsWith("Slope =  1E-37   Intercept = ")) << o.fit->text.toStdString();
}

// x that differ only in their last digits, where m Sxx - Sx^2 cancels most or all of
// double's digits: the line must come from the sums about the means, Dxx and Dxy.
//  - 1E+12 in single precision is 15258789 x 65536, and its neighbours lie 65536 apart:
//    Dxx = 2 x 65536^2, Dxy = 2 x 65536, b = 1/65536 = 1.52587890625E-05,
//    a = 2 - (15258789 + 1) = -15258788; r = 1.
//  - x typed as 10000.001, 10000.002, ...: single precision's step at 10000 is 1/1024, so
//    10000 + k/1000 is held as 10000 + k/1024 for k up to 20 (k/1000 is 1.024 k steps, less
//    than half a step from k). With y = k the line is y = 1024 (x - 10000): b = 1024,
//    a = -10240000, r = 1, for 5 points as for 20. Over 20 points m Sxx - Sx^2 keeps only
//    its last few digits, and the plain sums' slope would be 1023.69.
TEST(Fit, XThatDifferInTheirLastDigits) {
    struct Case { const char* what; std::vector<QString> x; float slope, intercept; const char* text; };
    std::vector<QString> thousandths;
    for (int k = 1; k <= 20; ++k) thousandths.push_back(QStringLiteral("10000.%1").arg(k, 3, 10, QLatin1Char('0')));
    const char* tenThousand = "Slope =  1024   Intercept = -1.024E+07  Corr. Coef =  1";
    const Case cases[] = {
        {"1E+12, 65536 apart", {"1E+12", "1000000061440", "1000000126976"}, 1.0f / 65536.0f, -15258788.0f,
         "Slope =  1.525879E-05   Intercept = -1.525879E+07  Corr. Coef =  1"},
        {"10000.001 to 10000.005", {thousandths.begin(), thousandths.begin() + 5}, 1024.0f, -10240000.0f, tenThousand},
        {"10000.001 to 10000.020", thousandths, 1024.0f, -10240000.0f, tenThousand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Column x{}, y{};
        const int n = int(c.x.size());
        for (int k = 1; k <= n; ++k) {
            x[k] = cellValue(c.x[k - 1]);
            y[k] = float(k);
        }
        ASSERT_EQ(double(x[2]) - double(x[1]), n == 3 ? 65536.0 : 1.0 / 1024.0);
        const FitOutcome o = leastSquares(x, y, n, 0, 2e12);
        ASSERT_TRUE(o.fit);
        EXPECT_EQ(o.fit->slope, c.slope);
        EXPECT_EQ(o.fit->intercept, c.intercept);
        EXPECT_EQ(o.fit->text.toStdString(), c.text);
    }
}

TEST(FitLine, ClippedToThePlotArea) {
    struct Case { double b, a; bool drawn; double x1, y1, x2, y2; };
    const Case cases[] = {
        {2, 0, true, 0, 0, 5, 10},        // cut at y = 10, x = 5
        {-1, 10, true, 0, 10, 10, 0},
        {-2, 20, true, 5, 10, 10, 0},     // enters at the top, leaves at the bottom
        {1, 0.5, true, 0, 0.5, 9.5, 10},
        {0, 5, true, 0, 5, 10, 5},
        {0, 15, false, 0, 0, 0, 0},       // flat line above the area
        {1, -100, false, 0, 0, 0, 0},     // wholly below
        {-1, 50, false, 0, 0, 0, 0},      // wholly above
    };
    for (const Case& c : cases) {
        auto s = clipFitLine(c.b, c.a, 0, 10, 0, 10);
        ASSERT_EQ(s.has_value(), c.drawn) << c.b << " " << c.a;
        if (!s) continue;
        EXPECT_DOUBLE_EQ(s->x1, c.x1);
        EXPECT_DOUBLE_EQ(s->y1, c.y1);
        EXPECT_DOUBLE_EQ(s->x2, c.x2);
        EXPECT_DOUBLE_EQ(s->y2, c.y2);
    }
}

TEST(TickLabels, SmallNegativeTicksNeverReadMinusZero) {
    // Found by fuzzing: a tick just below zero, cut to the label's places.
    struct Case { double lo, hi, tick; int precision; bool automatic; };
    const Case cases[] = {{-2.5, 0, 0.152, -1, true}, {-0.002, 0.022, 0.002, 2, false}};
    for (const Case& c : cases) {
        for (const QString& s : labels(c.lo, c.hi, c.tick, c.precision, c.automatic)) {
            SCOPED_TRACE(s.toStdString());
            EXPECT_FALSE(s.startsWith('-') && s.toDouble() == 0);
        }
    }
}
