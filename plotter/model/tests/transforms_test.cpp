// Column transforms: results checked by hand, refusals leave the column unchanged.
#include "plotter/model/transforms.h"
#include "core/numtext.h"
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace quindo;

namespace {
// Builds a Column whose entries start at index 1, matching how every test reads values back;
// `Column c{}` value-initialises everything first, so entries not set here stay at their initial
// value and take part in the whole-column equality checks below.
Column col(std::initializer_list<float> v) {
    Column c{};
    int k = 1;
    for (float f : v) c[k++] = f;
    return c;
}
// Turns entries 1..n into the text zv::plainText produces, so expectations are written as the grid
// would show them, e.g. 1/3 is expected as "0.3333333".
std::vector<QString> texts(const Column& c, int n) {
    std::vector<QString> out;
    for (int k = 1; k <= n; ++k) out.push_back(zv::plainText(c[k]));
    return out;
}
using Texts = std::vector<QString>;
} // namespace

// Each case runs one transform over entries 1..n and must report Done with the listed texts. The
// overflow edges are pinned here: e^88 and 10^38 still succeed, and e^-200 becomes 0 instead of
// being refused.
TEST(Transforms, ResultsAsTheGridShowsThem) {
    struct Case {
        const char* what;
        std::initializer_list<float> in;
        std::function<Outcome(Column&, int)> fn;
        Texts out;
    };
    const Case cases[] = {
        {"add 0.1", {1}, [](Column& c, int n) { return addConstant(c, 1, n, 0.1); }, {"1.1"}},
        {"add -2.5", {1, -1}, [](Column& c, int n) { return addConstant(c, 1, n, -2.5); }, {"-1.5", "-3.5"}},
        {"multiply 3", {2, -0.5f}, [](Column& c, int n) { return multiplyConstant(c, 2, n, 3); }, {"6", "-1.5"}},
        {"multiply 0", {2, 5}, [](Column& c, int n) { return multiplyConstant(c, 2, n, 0); }, {"0", "0"}},
        {"power -1", {2, 3}, [](Column& c, int n) { return raisePower(c, 1, n, -1); }, {"0.5", "0.3333333"}},
        {"power 2 of negatives", {-3, 0}, [](Column& c, int n) { return raisePower(c, 1, n, 2); }, {"9", "0"}},
        {"power 0", {-3, 7}, [](Column& c, int n) { return raisePower(c, 1, n, 0); }, {"1", "1"}},
        {"ln", {1, std::exp(2.0f)}, [](Column& c, int n) { return naturalLog(c, 2, n); }, {"0", "2"}},
        {"log10", {100, 0.001f}, [](Column& c, int n) { return logBase10(c, 2, n); }, {"2", "-3"}},
        {"e^88 accepted", {0, 88}, [](Column& c, int n) { return naturalExponent(c, 1, n); }, {"1", "1.651636E+38"}},
        {"e^-200 gives 0", {-200}, [](Column& c, int n) { return naturalExponent(c, 1, n); }, {"0"}},
        {"10^38 accepted", {38, -2}, [](Column& c, int n) { return powerOfTen(c, 1, n); }, {"1E+38", "0.01"}},
    };
    for (const Case& c : cases) {
        Column v = col(c.in);
        // n comes from the input list, so only the entries the case filled are transformed and
        // compared.
        const int n = static_cast<int>(c.in.size());
        Outcome o = c.fn(v, n);
        EXPECT_EQ(o.kind, Outcome::Done) << c.what;
        EXPECT_EQ(texts(v, n), c.out) << c.what;
    }
}

// Every case must come back Refused with an exact message and title, and the whole Column,
// including unused entries, must equal the snapshot taken before the call.
TEST(Transforms, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        std::initializer_list<float> in;
        std::function<Outcome(Column&, int)> fn;
        const char* message;
        const char* title;
    };
    // The two ln cases hold both a zero and a negative; the message names whichever comes first:
    // in {1, 2, 0, -1} the zero is third and the -1 fourth, so "zero" is reported. In the add and
    // multiply cases, 3e38 + 1e38 and 1e30 * 1e10 both exceed the largest float.
    const Case cases[] = {
        {"ln: the zero comes first", {1, 2, 0, -1}, [](Column& c, int n) { return naturalLog(c, 2, n); },
         "No can do-- zero", "Log??"},
        {"ln: the negative comes first", {1, -1, 0}, [](Column& c, int n) { return naturalLog(c, 2, n); },
         "No can do-- negative numbers", "Log??"},
        {"log10 of zero", {5, 0}, [](Column& c, int n) { return logBase10(c, 1, n); }, "No can do-- zero", "Log??"},
        {"power -1 of zero", {2, 0}, [](Column& c, int n) { return raisePower(c, 1, n, -1); },
         "No can do-- Division by zero!", "Power??"},
        {"power 0 of zero", {0, 2}, [](Column& c, int n) { return raisePower(c, 2, n, 0); },
         "No can do-- Zero contained in data!", "Power??"},
        {"e^88.5", {1, 88.5f}, [](Column& c, int n) { return naturalExponent(c, 2, n); },
         "No can do-- numbers too big", "e^y"},
        {"10^38.5", {38.5f}, [](Column& c, int n) { return powerOfTen(c, 1, n); }, "No can do-- numbers too big",
         "10^x"},
        {"add beyond single range", {1, 3e38f}, [](Column& c, int n) { return addConstant(c, 2, n, 1e38); },
         "No can do-- numbers too big", "Add a constant to y-values"},
        {"multiply beyond single range", {1e30f, 1}, [](Column& c, int n) { return multiplyConstant(c, 1, n, 1e10); },
         "No can do-- numbers too big", "Multiply x-values by a constant"},
    };
    for (const Case& c : cases) {
        Column v = col(c.in);
        // Copied before the call so that a transform which wrote some entries before refusing
        // would fail the check.
        const Column before = v;
        Outcome o = c.fn(v, static_cast<int>(c.in.size()));
        EXPECT_EQ(o.kind, Outcome::Refused) << c.what;
        EXPECT_EQ(o.message, QString::fromLatin1(c.message)) << c.what;
        EXPECT_EQ(o.title, QString::fromLatin1(c.title)) << c.what;
        EXPECT_EQ(v, before) << c.what;
    }
}

// A power that cannot finish reports Restored rather than Refused and leaves the column as it was.
// Both pairs get the same complex-results message, even though 1e20 squared is a real number that
// only overflows a float.
TEST(Transforms, FailedPowerRestoresTheColumn) {
    for (auto [in, p] : {std::pair{col({4, -8}), 0.5}, std::pair{col({2, 1e20f}), 2.0}}) {
        Column v = in;
        Outcome o = raisePower(v, 1, 2, p);
        EXPECT_EQ(o.kind, Outcome::Restored);
        EXPECT_EQ(o.message, "Unable to Complete- Complex Results!");
        EXPECT_EQ(o.title, "Raise to a Power");
        EXPECT_EQ(v, in);
    }
}

TEST(Transforms, SortMovesPairsAndDoesNotKeepEqualKeysInOrder) {
    // Equal keys do not keep their order: (3,10) (1,20) (3,30) sorts to (1,20) (3,30) (3,10).
    Column x = col({3, 1, 3}), y = col({10, 20, 30});   // (3,a) (1,b) (3,c)
    sortPairs(x, y, 3);
    EXPECT_EQ(texts(x, 3), (Texts{"1", "3", "3"}));
    EXPECT_EQ(texts(y, 3), (Texts{"20", "30", "10"}));   // (1,b) (3,c) (3,a)
    Column a = col({5, -2, 9, 0}), b = col({1, 2, 3, 4});
    // b is already ascending, so this sort leaves both columns as they were. The next call sorts
    // by a and carries b with it, giving a = -2, 0, 5, 9 and b = 2, 4, 1, 3.
    sortPairs(b, a, 4);   // by the other column
    sortPairs(a, b, 4);
    EXPECT_EQ(texts(a, 4), (Texts{"-2", "0", "5", "9"}));
    EXPECT_EQ(texts(b, 4), (Texts{"2", "4", "1", "3"}));
    Column one = col({7}), other = col({8});
    // With one point, or n = 0, the column must be left alone.
    sortPairs(one, other, 1);
    sortPairs(one, other, 0);
    EXPECT_EQ(one[1], 7);
}

// For n points the result is n-1 points. Each x is the midpoint of a neighbouring pair and each y
// is that pair's slope: (4-1)/(2-1) = 3 at x = 1.5.
TEST(Transforms, DerivativeGivesMidpointsAndSlopes) {
    Column x = col({0, 1, 2, 3}), y = col({0, 1, 4, 9});
    ASSERT_EQ(derivative(x, y, 4).kind, Outcome::Done);
    EXPECT_EQ(texts(x, 3), (Texts{"0.5", "1.5", "2.5"}));
    EXPECT_EQ(texts(y, 3), (Texts{"1", "3", "5"}));

    // The repeated x = 2 would put a zero in a slope's denominator, so the whole call is refused
    // and neither column changes.
    Column ex = col({1, 2, 2, 3}), ey = col({1, 2, 3, 4});
    const Column keepX = ex, keepY = ey;
    Outcome o = derivative(ex, ey, 4);
    EXPECT_EQ(o.kind, Outcome::Refused);
    EXPECT_EQ(o.message, "Data cannot be differentiated!");
    EXPECT_EQ(o.title, "QUINDO");
    EXPECT_EQ(ex, keepX);
    EXPECT_EQ(ey, keepY);

    // 3e38 / 1e-30 = 3e68 is far beyond the float range, so this is refused. A single point gives
    // no pairs and still counts as Done.
    Column hx = col({0, 1e-30f}), hy = col({0, 3e38f});   // a slope beyond single range
    EXPECT_EQ(derivative(hx, hy, 2).kind, Outcome::Refused);
    Column sx = col({4}), sy = col({5});
    EXPECT_EQ(derivative(sx, sy, 1).kind, Outcome::Done);
}

TEST(Transforms, AeqAoTransform) {
    Column y = col({0, 0.5f});
    // With Aeq = 1 and Ao = 0, y = 0 gives ln 1 = 0 and y = 0.5 gives ln 0.5 = -0.6931472.
    ASSERT_EQ(pluvexfit(y, 2, 1, 0).kind, Outcome::Done);
    EXPECT_EQ(texts(y, 2), (Texts{"0", "-0.6931472"}));
    // |(Aeq - y) / (Aeq - Ao)|: (2 - 3) / (2 - 1) = -1 gives ln 1 = 0
    Column z = col({3});
    pluvexfit(z, 1, 2, 1);
    EXPECT_EQ(z[1], 0);

    struct Case { float aeq, ao; const char* message; const char* title; };
    // Aeq and Ao both 0 are refused as not obtained, and equal Aeq and Ao get their own message
    // with an empty title. With Aeq = 0.5, y = 0.5 makes the quotient 0, so the log refusal is
    // reported instead. In every case the column must be unchanged.
    const Case refusals[] = {{0, 0, "constants not obtained", "QUINDO"},
                             {2, 2, "Aeq can not equal Ao", ""},
                             {0.5f, 0, "No can do-- zero", "Log??"}};
    for (const Case& c : refusals) {
        Column v = col({0, 0.5f});
        Outcome o = pluvexfit(v, 2, c.aeq, c.ao);
        EXPECT_EQ(o.kind, Outcome::Refused);
        EXPECT_EQ(o.message, QString::fromLatin1(c.message));
        EXPECT_EQ(o.title, QString::fromLatin1(c.title));
        EXPECT_EQ(v, col({0, 0.5f}));
    }
}

// A leading number is taken and the rest ignored ("2abc" gives 2). A space after the sign is
// allowed ("- 3" gives -3). A text that starts with the exponent ("e5") and a value beyond the
// double range ("1e999") are both not numbers.
TEST(Transforms, AnswersThatAreNoNumber) {
    struct Case { const char* answer; bool number; double value; };
    const Case cases[] = {{"", false, 0},      {"abc", false, 0},    {"-", false, 0},  {".", false, 0},
                          {"e5", false, 0},    {"1e999", false, 0},  {"2", true, 2},   {"2abc", true, 2},
                          {" -1.5", true, -1.5}, {".5", true, 0.5},  {"- 3", true, -3}, {"0", true, 0},
                          {"1E-3", true, 0.001}};
    for (const Case& c : cases) {
        // Preset to a value no case expects. It is compared only when a number is reported, so
        // this test says nothing about what happens to v on the other cases.
        double v = 12345;
        EXPECT_EQ(answerNumber(QString::fromLatin1(c.answer), v), c.number) << c.answer;
        if (c.number) { EXPECT_DOUBLE_EQ(v, c.value) << c.answer; }
    }
}
