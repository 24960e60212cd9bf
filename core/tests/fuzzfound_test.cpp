// Faults found by fuzzing the number texts and the field reader, each kept as a case.
#include "core/fieldfile.h"
#include "core/numtext.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace zv;

namespace {
constexpr long long kMax = std::numeric_limits<long long>::max();
constexpr long long kMin = std::numeric_limits<long long>::min();
constexpr double kTwo63 = 9223372036854775808.0;
} // namespace

// Every double has a whole number: beyond the 64-bit range the nearest end of it, NaN 0.
TEST(FuzzFound, HalfEvenRoundingIsDefinedForEveryDouble) {
    struct Case { double v; long long want; };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {leadingNumber("1e19"), kMax},                      // the fuzzer's text
        {-1e19, kMin},
        {1e300, kMax},
        {inf, kMax},
        {-inf, kMin},
        {std::nan(""), 0},
        {kTwo63, kMax},                           // the first double past the range
        {-kTwo63, kMin},                          // the range's lower end itself
        {std::nextafter(kTwo63, 0.0), 9223372036854774784LL},  // the last double within it
        {-2.5, -2},
        {3.5, 4},
        {-0.4, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(roundHalfEvenInt(c.v), c.want) << c.v;
}

// The largest doubles round at 15 significant digits to 1.79769313486232E+308, just past
// the range (the largest is 1.7976931348623157E+308): such a text reads as the largest
// double, so every text written for a finite value reads back finite. A larger text
// stays infinite. The fuzzer's input was the largest negative double.
TEST(FuzzFound, TheLargestDoublesTextsReadBackFinite) {
    const double top = std::numeric_limits<double>::max();
    EXPECT_EQ(plainText(-top), "-1.79769313486232E+308");
    for (double v : {top, -top, std::nextafter(top, 0.0), -std::nextafter(std::nextafter(top, 0.0), 0.0)}) {
        const double largest = v > 0 ? top : -top;
        const QString texts[] = {plainText(v), numText(v), sciText(v), format(v, "0.00"), format(v, "fixed")};
        for (const QString& t : texts) {
            double back = 0;
            EXPECT_TRUE(parseNumber(t, back)) << t.toStdString();
            EXPECT_EQ(back, largest) << t.toStdString();
            EXPECT_EQ(leadingNumber(t), largest) << t.toStdString();
        }
        // A cut text drops digits and so lies below the range.
        EXPECT_TRUE(std::isfinite(leadingNumber(cutNumber(v, 9)))) << cutNumber(v, 9).toStdString();
    }
    // The value written with 15 digits just below the rounding point is exact enough.
    double v = 0;
    EXPECT_TRUE(parseNumber("1.79769313486231E+308", v));
    EXPECT_EQ(v, 1.79769313486231e308);
    for (const char* beyond : {"1.79769313486233E+308", "-1.8e308", "1e309", "1e999"}) {
        EXPECT_FALSE(parseNumber(beyond, v)) << beyond;
        EXPECT_TRUE(std::isinf(leadingNumber(beyond))) << beyond;
    }
    EXPECT_LT(leadingNumber("-1.79769313486233E+308"), 0);
}

// A file of blanks and line ends holds no item: the first read says the file ends too soon.
TEST(FuzzFound, AFileOfBlanksAndLineEndsHasNoItems) {
    for (const char* bytes : {"", " ", "\r\n", "\n", "  \r\n\t\r\n", "\x1a", " \n\n \x1a", "\t"}) {
        FieldFile f = FieldFile::fromBytes(bytes, "dtxt\\blank.dt");
        EXPECT_TRUE(f.atEnd()) << '"' << bytes << '"';
        try {
            f.readText();
            ADD_FAILURE() << "an item was read from \"" << bytes << '"';
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text.contains("dtxt\\blank.dt"));
            EXPECT_TRUE(e.text.contains("ends too soon"));
        }
    }
    // Empty items between separators are still items, and blanks after the last are not.
    FieldFile f = FieldFile::fromBytes(" ,\r\n5 \r\n \r\n", "dtxt\\t.dt");
    EXPECT_EQ(f.readText(), "");
    EXPECT_EQ(f.readText(), "");
    EXPECT_EQ(f.readInteger(), 5);
    EXPECT_TRUE(f.atEnd());
    EXPECT_THROW(f.readText(), DataError);
}
