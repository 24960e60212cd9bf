// The salt pH model against the table of shown pH values, closed-form solutions of the
// same equilibria, and the two-decimal rounding of the shown text.
#include "reactions/saltph/model/saltphmodel.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace zv::reactions::salts;

namespace {

enum { NH4, Fe, Na, Ca, Ni };
enum { Cl, F, OH, CN, NO3 };

SaltPH pairPH(int cation, int anion) {
    SaltState s;
    chooseCation(s, cation);
    chooseAnion(s, anion);
    return findph(s, cation, anion);
}

QString shown(int cation, int anion) { return roundedPHText(phText(pairPH(cation, anion).ph)); }

TEST(SaltPH, EveryPairShowsItsPHAndNote) {
    struct Case { int cation, anion; const char* text; bool note; };
    const Case cases[] = {
        {NH4, Cl, "4.63", false},  {Fe, Cl, "4.75", false},  {Na, Cl, "7", false},  {Ca, Cl, "7", false},
        {Ni, Cl, "5.3", false},    {NH4, F, "6.2", false},   {Fe, F, "6.47", false}, {Na, F, "8.57", false},
        {Ca, F, "8.72", false},    {Ni, F, "7.02", false},   {NH4, OH, "11.62", false}, {Fe, OH, "9.4", true},
        {Na, OH, "14", false},     {Ca, OH, "12.4", true},   {Ni, OH, "8.91", true}, {NH4, CN, "9.32", false},
        {Fe, CN, "9.73", false},   {Na, CN, "11.7", false},  {Ca, CN, "11.85", false}, {Ni, CN, "10.19", false},
        {NH4, NO3, "4.63", false}, {Fe, NO3, "4.75", false}, {Na, NO3, "7", false},  {Ca, NO3, "7", false},
        {Ni, NO3, "5.3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kCationTable[c.cation].caption) + " " + kAnionTable[c.anion].caption);
        EXPECT_EQ(shown(c.cation, c.anion), QString::fromLatin1(c.text));
        EXPECT_EQ(pairPH(c.cation, c.anion).note, c.note);
    }
}

// The iterations and the solver against the exact roots of the same equations:
//  weak acid (or base) alone: x^2 = (C - x) K  ->  x = (-K + sqrt(K^2 + 4 C K)) / 2
//  acid cation + base anion from 1 M of the cation and n M of the anion (n = 1 for NH4+,
//    2 for Fe2+ and Ni2+): x^2 / ((1 - x)(n - x)) = K = Ka Kb / Kw, the positive root of
//    (1 - K) x^2 + (1 + n) K x - n K = 0, and h = Ka (1 - x) / x; with n = 1 this is
//    h = sqrt(Ka Kw / Kb)
//  hydroxide: s = (Ksp / 4)^0.3333, [OH-] = 2 s
TEST(SaltPH, AgreesWithExactRoots) {
    auto root = [](double c, double k) { return (-k + std::sqrt(k * k + 4 * c * k)) / 2; };
    auto pH = [](double h) { return -std::log(h) / 2.303; };
    struct Case { int cation, anion; double expected; double within = 1e-11; };
    const double ka[] = {5.6e-10, 3.2e-10, 0, 0, 2.5e-11};
    const double kb[] = {0, 1.4e-11, 0, 2.5e-5, 0};
    std::vector<Case> cases = {
        {NH4, Cl, pH(root(1, ka[NH4]))},
        {Ni, NO3, pH(root(1, ka[Ni]))},
        {Na, F, pH(1e-14 / root(1, kb[F]))},
        {Ca, CN, pH(1e-14 / root(2, kb[CN]))},
        {NH4, OH, pH(1e-14 / root(1, 1e-14 / ka[NH4]))},
        {Fe, OH, pH(1e-14 / (2 * std::pow(7.9e-15 / 4, 0.3333)))},
        {Ni, OH, pH(1e-14 / (2 * std::pow(2.8e-16 / 4, 0.3333)))},
        {Ca, OH, pH(1e-14 / (2 * std::pow(7.9e-6 / 4, 0.3333)))},
    };
    // Every acid-base pair. The 60 halvings place the extent within 5e-10 pH; a K rounded
    // to single precision first would put most pairs off by 2e-9 to 4e-9.
    auto pairH = [](double kaC, double kbA, double n) {
        const double K = kaC * kbA / 1e-14;
        const double a = 1 - K, b = (1 + n) * K, c = -n * K;
        const double x = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
        return kaC * (1 - x) / x;
    };
    const double count[] = {1, 2, 1, 2, 2};
    for (int c : {NH4, Fe, Ni})
        for (int a : {F, CN}) cases.push_back({c, a, pH(pairH(ka[c], kb[a], count[c])), 1e-9});
    // The 1:1 salts by the square-root form as well.
    for (int a : {F, CN}) cases.push_back({NH4, a, pH(std::sqrt(ka[NH4] * 1e-14 / kb[a])), 1e-9});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kCationTable[c.cation].caption) + " " + kAnionTable[c.anion].caption);
        EXPECT_NEAR(pairPH(c.cation, c.anion).ph, c.expected, c.within);
    }
}

TEST(SaltPH, ChoicesKeepTheConstantsTheyDoNotSet) {
    SaltState s;
    chooseCation(s, Ca);
    chooseAnion(s, CN);
    EXPECT_EQ(s.anionCount, 2);  // two cyanides per Ca(CN)2
    const double calcium = phByKinds(s);
    chooseCation(s, NH4);        // every cation sets its formula's anion count: NH4CN
    EXPECT_EQ(s.anionCount, 1);
    EXPECT_EQ(s.ka, 5.6e-10);
    chooseCation(s, Ni);         // Ni(CN)2
    EXPECT_EQ(s.anionCount, 2);
    chooseCation(s, Fe);         // Fe(CN)2
    EXPECT_EQ(s.anionCount, 2);
    EXPECT_EQ(s.ka, 3.2e-10);
    chooseCation(s, Na);         // neutral: ka stays, one anion per formula
    EXPECT_EQ(s.ka, 3.2e-10);
    EXPECT_EQ(s.anionCount, 1);
    EXPECT_LT(phByKinds(s), calcium);  // 1 M of cyanide is less basic than 2 M
    chooseAnion(s, Cl);          // neutral anion: kb stays
    EXPECT_EQ(s.kb, 2.5e-5);
    EXPECT_EQ(phText(phByKinds(s)), QStringLiteral("7"));
}

TEST(SaltPH, ShownTextRoundsHalfToEvenOnItsDigits) {
    struct Case { const char* text; const char* shown; };
    const Case cases[] = {
        {"7", "7"}, {"14", "14"}, {"4.6", "4.6"}, {"4.62507796", "4.63"},
        {"4.625", "4.62"},          // exact half: to the even digit
        {"4.635", "4.64"},
        {"4.615", "4.62"},          // 4.615 * 100 is 461.4999... in binary: the digits decide
        {"4.6250000001", "4.63"},   // above the half
        {"4.6249999", "4.62"},
        {"6.197853", "6.2"},        // trailing zero dropped
        {"9.99819", "10"},          // carries into the whole part
        {"99.996", "100"},
        {"0.004", "0"},
        {"-0.004", "0"},            // never "-0"
        {"-1.235", "-1.24"},
        {"1.5E-07", "0"},           // exponent texts round by value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(roundedPHText(QString::fromLatin1(c.text)), QString::fromLatin1(c.shown));
    }
}

TEST(SaltPH, HydroxideNoteNamesHowFarItDissolves) {
    // s = (Ksp / 4)^(1/3): Ca(OH)2 (7.9e-6) 0.01254 mol/L, 0.93 g/L at 74.09 g/mol: slightly
    // soluble; Fe(OH)2 (7.9e-15) 1.25e-5 and Ni(OH)2 (2.8e-16) 4.12e-6 mol/L: insoluble.
    struct Case { double ksp, s; const char* kind; };
    const Case cases[] = {{7.9e-6, 0.01254, "a slightly soluble"}, {7.9e-15, 1.254e-5, "an insoluble"},
                          {2.8e-16, 4.12e-6, "an insoluble"}};
    for (const Case& c : cases) {
        EXPECT_NEAR(hydroxideSolubility(c.ksp), c.s, c.s * 1e-3) << c.ksp;
        EXPECT_EQ(hydroxideNote(c.ksp), QStringLiteral("The compound is ") + QLatin1String(c.kind) +
                                            QStringLiteral(" metal hydroxide. pH depends on solubility, not on Ka or Kb."));
    }
}

TEST(SaltPH, ExpectedRangeByKinds) {
    EXPECT_EQ(rangeText(Neutral, Neutral), QStringLiteral("= 7"));
    EXPECT_EQ(rangeText(Acidic, Neutral), QStringLiteral("<7"));
    EXPECT_EQ(rangeText(Neutral, Basic), QStringLiteral(">7"));
    EXPECT_EQ(rangeText(Acidic, Basic), QStringLiteral("depends on strength of acid/base"));
    EXPECT_EQ(rangeText(Neutral, Hydroxide), QStringLiteral(">7"));
    EXPECT_EQ(rangeText(Acidic, Hydroxide), QStringLiteral("> 7"));
    EXPECT_EQ(rangeText(Acidic, Acidic), QString());
}

} // namespace
