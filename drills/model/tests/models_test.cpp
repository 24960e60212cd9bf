// The drills' models against hand calculations: atom counts, ion pictures and
// solubility, oxidation numbers, significant figures, solution and molarity texts and
// the factor chain with its units.
#include "drills/model/balancemodel.h"
#include "drills/model/dimanmodel.h"
#include "drills/model/ionicmodel.h"
#include "core/elements.h"
#include "core/numtext.h"
#include "drills/model/oxidationmodel.h"
#include "tools/drillart/reactionscene.h"
#include "drills/model/sigfigsmodel.h"
#include "drills/model/solutionmodel.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace zv;
using namespace zv::drills;

TEST(Balance, CountsAndBalancedSettings) {
    struct Case { int which; Coefficients k; Counts left, right; bool balanced; };
    const Case cases[] = {
        {0, {1, 1, 1, 1}, {2, 3, 4}, {2, 3, 2}, false},
        {0, {2, 2, 4, 1}, {4, 6, 8}, {4, 6, 8}, true},
        {0, {4, 4, 8, 2}, {8, 12, 16}, {8, 12, 16}, true},
        {1, {1, 1, 1, 1}, {2, 3, 1}, {1, 2, 1}, false},
        {1, {2, 3, 4, 3}, {4, 6, 3}, {4, 6, 3}, true},
        {1, {4, 6, 8, 6}, {8, 12, 6}, {8, 12, 6}, true},
        {2, {1, 1, 1, 1}, {2, 3, 6}, {1, 3, 2}, false},
        {2, {1, 3, 2, 3}, {2, 7, 6}, {2, 7, 6}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reactantAtoms(c.which, c.k), c.left) << c.which;
        EXPECT_EQ(productAtoms(c.which, c.k), c.right) << c.which;
        EXPECT_EQ(balanced(c.which, c.k), c.balanced) << c.which;
    }
    // Ethanol balances at k, 3k, 2k, 3k for every k the bounds allow (40, 20, 30).
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(balanced(2, {k, 3 * k, 2 * k, 3 * k})) << k;
    // Within the bounds these are the only balanced settings of the first two reactions.
    int found0 = 0, found1 = 0;
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= 10; ++b)
            for (int c = 1; c <= 10; ++c)
                for (int d = 1; d <= 10; ++d) {
                    found0 += balanced(0, {a, b, c, d});
                    found1 += balanced(1, {a, b, c, d});
                }
    EXPECT_EQ(found0, 2);
    EXPECT_EQ(found1, 2);
}

TEST(Balance, CoefficientStepsAndCountText) {
    struct Case { int value, button, bound, expected; };
    const Case cases[] = {{1, 1, 10, 2}, {10, 1, 10, 10}, {40, 1, 40, 40}, {1, 2, 10, 1},
                          {1, 4, 10, 1}, {5, 4, 10, 4}, {5, 2, 30, 4}, {19, 1, 20, 20}};
    for (const Case& c : cases) EXPECT_EQ(stepCoefficient(c.value, c.button, c.bound), c.expected);
    EXPECT_EQ(countText("N", 2), QStringLiteral("N:  2"));
    EXPECT_EQ(countText("Fe", 12), QStringLiteral("Fe:  12"));
}

TEST(Balance, ClipScenesKeepEveryAtom) {
    // Each clip's atoms are the equation's: 2 NH4NO3 = N4 H8 O6; 2 Fe2O3 + 3 C = Fe4 O6 C3;
    // C2H6O + 3 O2 = C2 H6 O7. The products use the same atoms.
    const std::map<std::string, int> expected[3] = {{{"N", 4}, {"H", 8}, {"O", 6}},
                                                    {{"Fe", 4}, {"O", 6}, {"C", 3}},
                                                    {{"C", 2}, {"H", 6}, {"O", 7}}};
    for (int w = 0; w < 3; ++w) {
        const drillclips::Scene s = drillclips::reactionScene(w);
        EXPECT_EQ(drillclips::elementCounts(s.start), expected[w]) << w;
        EXPECT_EQ(drillclips::elementCounts(s.end), expected[w]) << w;
        EXPECT_EQ(s.start.size(), s.end.size());
        for (size_t i = 0; i < s.start.size(); ++i) EXPECT_EQ(s.start[i].element, s.end[i].element);
        // Bonds join atoms of the clip and keep real lengths (0.9 to 2.6 angstrom).
        for (auto [sideAtoms, bonds] : {std::pair{&s.start, &s.startBonds}, std::pair{&s.end, &s.endBonds}})
            for (auto b : *bonds) {
                const auto& a = (*sideAtoms)[b.first];
                const auto& c = (*sideAtoms)[b.second];
                const double d = std::hypot(a.x - c.x, a.y - c.y);
                EXPECT_GT(d, 0.5) << w;
                EXPECT_LT(d, 2.6) << w;
            }
    }
    // The same atoms in every frame: the motion starts at the reactants and ends at the products.
    EXPECT_EQ(drillclips::progress(0), 0.0);
    EXPECT_EQ(drillclips::progress(drillclips::kClipFrames - 1), 1.0);
}

TEST(Ionic, PicturesBalanceTheCharges) {
    struct Case { const char* cation; int cq; const char* anion; int aq; const char* catpic; const char* anpic; };
    const Case cases[] = {
        {"Li", 1, "PO4", 3, "Li3.bmp", "PO4.bmp"},   {"Fe", 2, "PO4", 3, "Fe3.bmp", "PO4-2.bmp"},
        {"Fe", 3, "S", 2, "Fe2.bmp", "S3.bmp"},      {"Al", 3, "Cl", 1, "All.bmp", "Cl3.bmp"},
        {"Ag", 1, "Cl", 1, "Agg.bmp", "Cl.bmp"},     {"Ca", 2, "PO4", 3, "Ca3.bmp", "PO4-2.bmp"},
        {"Al", 3, "SO4", 2, "Al2.bmp", "SO4-3.bmp"}, {"Fe", 3, "OH", 1, "Fe.bmp", "OH-3.bmp"},
        {"NH4", 1, "F", 1, "NH4.bmp", "f.bmp"},      {"NH4", 1, "SO4", 2, "NH4-2.bmp", "SO4.bmp"},
        {"Ca", 2, "F", 1, "Ca.bmp", "f2.bmp"},       {"Al", 3, "F", 1, "All.bmp", "f3.bmp"},
        {"Pb", 2, "NO3", 1, "Pb.bmp", "NO3-2.bmp"},  {"Ba", 2, "CO3", 2, "Ba.bmp", "CO3.bmp"},
        {"Al", 3, "PO4", 3, "All.bmp", "PO4.bmp"},   {"Ag", 1, "S", 2, "Ag2.bmp", "S.bmp"},
        {"Al", 3, "CO3", 2, "Al2.bmp", "CO3-3.bmp"}, {"Fe", 3, "ClO4", 1, "Fe.bmp", "ClO4-3.bmp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cationPicture(c.cation, c.cq, c.aq), QString::fromLatin1(c.catpic)) << c.cation << " " << c.anion;
        EXPECT_EQ(anionPicture(c.anion, c.cq), QString::fromLatin1(c.anpic)) << c.cation << " " << c.anion;
    }
    // No picture while a side is still unchosen.
    EXPECT_EQ(cationPicture("Li", 1, 0), QString());
    EXPECT_EQ(anionPicture("", 1), QString());
    EXPECT_EQ(anionPicture("Cl", 0), QString());
}

TEST(Ionic, Solubility) {
    // Against the window's line of 0.1 g in 100 g of water (20 degC): insoluble at 0.1 g or
    // less, slightly soluble above it up to 1 g, soluble above 1 g. Grams per 100 g of water
    // from the CRC Handbook.
    enum K { Sol, Slight, Insol, Reacts };
    struct Case { const char* cation; const char* anion; K k; };
    const Case cases[] = {
        {"silver", " fluoride", Sol},        // about 170 g
        {"barium", " hydroxide", Sol},       // 3.9 g
        {"barium", " sulfide", Sol},         // 7.7 g
        {"lithium", " phosphate", Insol},    // 0.027 g
        {"lithium", " fluoride", Slight},    // 0.13 g
        {"lithium", " carbonate", Sol},      // 1.3 g
        {"lead(II)", " chloride", Slight},       // 0.99 g
        {"lead(II)", " bromide", Slight},        // 0.97 g
        {"lead(II)", " fluoride", Insol},    // 0.064 g, below the line
        {"calcium", " hydroxide", Slight},   // 0.17 g
        {"barium", " fluoride", Slight},     // 0.16 g
        {"calcium", " sulfate", Slight},     // 0.20 g
        {"silver", " sulfate", Slight},      // 0.80 g
        {"iron(II)", " fluoride", Insol},    // 0.079 g from Ksp 2.36E-6, below the line
        {"aluminum", " fluoride", Slight},   // 0.5 g
        {"aluminum", " sulfide", Reacts},
        {"iron(III)", " sulfide", Reacts},
        {"aluminum", " carbonate", Reacts},
        {"iron(III)", " carbonate", Reacts},
        {"iron(II)", " phosphate", Insol},   {"aluminum", " chloride", Sol},    {"silver", " chloride", Insol},
        {"iron(III)", " fluoride", Sol},     {"lead(II)", " nitrate", Sol},         {"lead(II)", " perchlorate", Sol},
        {"barium", " sulfate", Insol},       {"lead(II)", " sulfate", Insol},       {"calcium", " carbonate", Insol},
        {"calcium", " fluoride", Insol},     {"lead(II)", " hydroxide", Insol},     {"silver", " hydroxide", Insol},
        {"iron(II)", " sulfide", Insol},     {"ammonium", " phosphate", Sol},   {"sodium", " sulfide", Sol},
    };
    const QString texts[] = {QStringLiteral("soluble in water"), QStringLiteral("slightly soluble in water"),
                             QStringLiteral("insoluble in water"), QStringLiteral("reacts with water")};
    for (const Case& c : cases)
        EXPECT_EQ(solubility(c.cation, c.anion), texts[c.k]) << c.cation << c.anion;
    // Every pair has a value; its class follows the line.
    int reacts = 0;
    for (const Ion& c : cations())
        for (const Ion& a : anions()) {
            const double g = solubilityGrams(c.name, a.name);
            ASSERT_FALSE(std::isnan(g)) << c.name << a.name;
            reacts += g < 0;
            if (g > 0.1) {
                EXPECT_NE(solubility(c.name, a.name), texts[Insol]) << c.name << a.name;
            } else if (g >= 0) {
                EXPECT_EQ(solubility(c.name, a.name), texts[Insol]) << c.name << a.name;
            }
            if (g > 0.1 && g <= 1) {
                EXPECT_EQ(solubility(c.name, a.name), texts[Slight]) << c.name << a.name;
            }
        }
    EXPECT_EQ(reacts, 4);
    // Known only as solutions: the panel says what they are in water.
    EXPECT_EQ(solubility("ammonium", " hydroxide"), QStringLiteral("only in water: ammonia solution"));
    EXPECT_EQ(solubility("ammonium", " sulfide"), QStringLiteral("only in water: NH4HS and NH3"));
    EXPECT_EQ(solubility("lithium", ""), QString());
    EXPECT_EQ(solubility("", " fluoride"), QString());
}

TEST(Oxidation, NumbersTextsAndSpecies) {
    // x = (2o - h + c) / n; its text rounded to what four characters hold (two decimals
    // below 1, one below 10), a half away from zero.
    struct Case { const char* el; int h, n, o, c; const char* eox; bool stable; };
    const Case cases[] = {
        {"C", 2, 1, 3, 0, "   4  ", true},     // carbonic acid
        {"C", 4, 1, 0, 0, "  -4  ", true},     // methane
        {"C", 0, 3, 2, 0, "   1.3  ", true},   // carbon suboxide, 4/3 cut
        {"C", 4, 3, 0, 0, "  -1.3  ", true},   // propyne, -4/3
        {"C", 4, 3, 1, 0, "  -.67  ", true},   // acrolein, -2/3 = -0.666... rounded
        {"C", 4, 3, 3, 0, "   .67  ", true},   // pyruvic acid, 2/3
        {"C", 2, 1, 2, 0, "   2  ", true},     // formic acid
        {"C", 2, 1, 1, 0, "   0  ", true},     // formaldehyde
        {"C", 4, 1, 1, 0, "  -2  ", true},     // methanol
        {"C", 4, 2, 2, 0, "   0  ", true},     // acetic acid: CH3 -3 and COOH +3
        {"C", 3, 4, 2, -1, "   0  ", true},    // tetrolate CH3-C#C-COO-: -3, 0, 0, +3
        {"N", 0, 1, 3, -1, "   5  ", true},    // nitrate
        {"N", 0, 1, 2, -1, "   3  ", true},    // nitrite
        {"N", 0, 2, 0, 0, "   0  ", true},     // nitrogen
        {"S", 0, 2, 3, -2, "   2  ", true},    // thiosulfate: S -1 and S +5
        {"S", 0, 1, 0, -2, "  -2  ", true},    // sulfide
        {"S", 1, 1, 0, -1, "  -2  ", true},    // hydrogen sulfide ion
        {"S", 1, 1, 3, -1, "   4  ", true},    // hydrogen sulfite
        {"S", 0, 2, 7, -2, "   6  ", true},    // disulfate: (14 - 2) / 2
        {"S", 0, 2, 4, -2, "   3  ", true},    // dithionite
        {"P", 0, 4, 0, 0, "   0  ", true},     // white phosphorus
        {"P", 4, 1, 4, 1, "   5  ", true},     // tetrahydroxyphosphonium
        {"V", 0, 1, 0, 2, "   2  ", true},     // vanadium(II)
        {"V", 0, 1, 1, 2, "   4  ", true},     // vanadyl VO 2+
        {"V", 0, 1, 3, -1, "   5  ", true},    // metavanadate
        {"V", 0, 1, 4, -3, "   5  ", true},    // orthovanadate
        {"Pb", 0, 1, 0, 0, "   0  ", true},    // lead
        {"Pb", 0, 1, 0, 2, "   2  ", true},    // lead(II)
        {"Pb", 0, 1, 2, 0, "   4  ", true},    // lead(IV) oxide
        {"Pb", 0, 1, 1, 0, "   2  ", true},    // lead(II) oxide
        {"V", 0, 6, 11, 0, "   3.7  ", true},  // V6O11, 22/6 = 3.666...
        {"V", 0, 1, 2, 0, "   4  ", true},     // vanadium(IV) oxide, VO2 ...
        {"V", 0, 2, 4, 0, "   4  ", true},     // ... also written V2O4: a solid's formula is a ratio
        {"P", 0, 4, 10, 0, "   5  ", true},    // P4O10 ...
        {"P", 0, 2, 5, 0, "   5  ", true},     // ... and its empirical formula P2O5
        {"P", 1, 4, 3, 0, "   1.3  ", false},  // 5/4 = 1.25: the half goes away from zero
        {"P", 4, 4, 0, -1, "  -1.3  ", false}, // -5/4
        {"P", 1, 4, 0, 0, "  -.25  ", false},  // -1/4 keeps its two decimals
        {"V", 0, 1, 11, 0, "   22  ", false},  // two digits, no decimals
        // Not real: the formula's number would be impossible (peroxo species, whose O-O
        // oxygen is -1), or the species does not last.
        {"S", 2, 1, 5, 0, "   8  ", false},    // H2SO5: S is +6, not +8
        {"S", 2, 2, 8, 0, "   7  ", false},    // H2S2O8: S is +6, not +7
        {"P", 3, 1, 5, 0, "   7  ", false},    // H3PO5: P is +5, not +7
        {"N", 0, 1, 3, 0, "   6  ", false},    // NO3 radical
        {"C", 2, 1, 0, 0, "  -2  ", false},    // CH2 carbene
        {"V", 1, 1, 3, -1, "   4  ", false},   // HVO3- is no known species
        {"S", 2, 2, 4, 0, "   3  ", false},    // dithionous acid: only its salts
        {"C", 0, 3, 0, -8, "  -2.7  ", false}, // beyond the charge's range: -8/3 = -2.666...
        {"P", 0, 4, 1, 0, "   .5  ", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(oxidationText(oxidationNumber(c.h, c.n, c.o, c.c)), QString::fromLatin1(c.eox)) << c.el << c.h << c.n << c.o;
        EXPECT_EQ(isStableSpecies(c.el, c.h, c.n, c.o, c.c), c.stable) << c.el << c.h << c.n << c.o << c.c;
    }
    EXPECT_EQ(fixedOxidationText(1), QStringLiteral("   1  "));
    EXPECT_EQ(fixedOxidationText(-2), QStringLiteral("  -2  "));
    // Every element's start species is a real one.
    for (const OxElement& e : oxElements()) EXPECT_TRUE(isStableSpecies(e.symbol, e.h, e.n, e.o, 0)) << e.symbol;
    // Nothing hides the disclaimer for another element's counts.
    EXPECT_FALSE(isStableSpecies("N", 0, 1, 0, 2));
}

TEST(SigFigs, Counts) {
    struct Case { const char* text; int significant, decimals; };
    const Case cases[] = {{"12.11", 4, 2}, {"18.0", 3, 1}, {"12.", 2, 0}, {"3", 1, -1}, {"100", 1, -3},
                          {"1200", 2, -3}, {".0045", 2, 4}, {"0.00450", 3, 5}, {"-0.050", 2, 3}, {"120.", 3, 0},
                          {"0.01", 1, 2}, {"007", 1, -1}, {"2.00", 3, 2},
                          // Exponent form: the mantissa's figures, the place moved by the exponent.
                          {"5.0E2", 2, -2}, {"5.0E-2", 2, 3}, {"5.00E2", 3, 0}, {"5E0", 1, -1}, {"-1.20e+3", 3, -2},
                          {"4.5E1", 2, 0}};  // the units with a point, as "45."
    for (const Case& c : cases) {
        const EntryCount e = countEntry(c.text);
        EXPECT_EQ(e.significant, c.significant) << c.text;
        EXPECT_EQ(e.decimals, c.decimals) << c.text;
    }
}

TEST(SigFigs, Answers) {
    struct Case { const char* a; const char* op; const char* b; const char* answer; };
    const Case cases[] = {
        {"2.25", "-", "1.0", "1.3"},     // a dropped 5 rounds towards the larger number,
        {"-2.26", "+", "1.0", "-1.3"},   // so -1.25 goes to -1.2 but -1.26 to -1.3
        {"12.11", "+", "18.0", "30.1"},  {"12.", "+", "3.", "15."},     {"12.", "+", "3", " 15"},
        {"100", "-", "0.5", " 100"},     {"-2.25", "+", "1.0", "-1.2"}, {"2.5", "x", "3.42", "8.6"},
        {"0.0020", "x", "3.1", ".0062"}, {"100", "/", "3.0", " 30"},    {"120.", "x", "2.00", "240."},
        {"0.01", "x", "2.0", ".02"},     {"9.96", "x", "1.0", "10."},   {" 4.0 ", "x", "2.0", "8.0"},
        {"1200", "+", "13", " 1200"},    {"1.000", "/", "3.000", ".3333"},
        // Zeros the rounding keeps are shown so that they count: 25.0 / 0.050 = 500 with two
        // figures is 5.0 x 10^2; 950 + 50 = 1000 to the tens is 1.00 x 10^3; 12 + 8 = 20 to
        // the units is "20." (its point makes the 0 count). A difference of zero is 0.
        {"25.0", "/", "0.050", "5.0E2"}, {"-25.0", "/", "0.050", "-5.0E2"}, {"950", "+", "50", "1.00E3"},
        {"12", "+", "8", "20."},         {"6.", "-", "5.8", "0"},       {"100", "/", "3.00", " 30"},
        {"2.0", "x", "50.", "1.0E2"},    {"9999999000", "+", "1234567000", "1.1234566E10"},
        // Entries in exponent form, as the answers are written: 5.0E2 x 2.0 = 1000 to two
        // figures; 5.0E2 + 12 to the tens = 510; -3E-4 x 2.0 = -6E-4 to one figure.
        {"5.0E2", "x", "2.0", "1.0E3"},  {"5.0E2", "+", "12", " 510"},  {"-3e-4", "x", "2.0", "-.0006"},
        {"1.0E-3", "+", "0.01", ".01"},
        // A point after the units digit marks an answer good to the units wherever its rule
        // stops there (7 / 3 to one figure is 2); a whole-number answer rounded further left
        // has none and is read by the counting rules (1200 / 3 to one figure is 400).
        {"7", "/", "3", "2."},           {"1200", "/", "3", " 400"},    {"12", "+", "3", " 15"},
    };
    for (const Case& c : cases) {
        const SigFigAnswer r = sigFigCalculate(c.a, c.b, c.op);
        EXPECT_TRUE(r.ok) << c.a << c.op << c.b << " " << r.message.toStdString();
        EXPECT_EQ(r.answer, QString::fromLatin1(c.answer)) << c.a << c.op << c.b;
    }
}

// Sums and differences are worked on the typed digits: an exact half stays a half and
// goes up (the drill's rule), where single precision would have slipped either way.
TEST(SigFigs, ExactHalvesOfTypedDigits) {
    struct Case { const char* a; const char* op; const char* b; const char* answer; };
    const Case cases[] = {
        {"40.05", "-", "1.9", "38.2"},   // 38.15 -> 38.2
        {"17.05", "+", "3.8", "20.9"},   // 20.85 -> 20.9
        {"1.850", "-", "7.3", "-5.4"},   // -5.45 -> -5.4, the half goes up
        {"0.15", "+", "0.1", ".3"},      // 0.25 -> 0.3
        {"2.675", "+", "1.00", "3.68"},  // 3.675 -> 3.68
        {"1.005", "x", "1.000", "1.005"},
        {"2.5", "x", "0.50", "1.3"},     // 1.25 -> 1.3
        {"0.125", "/", "1.00", ".125"},  // 3 figures: nothing to round
        {"1.25", "/", "1.0", "1.3"},     // 1.25 -> 1.3
    };
    for (const Case& c : cases) {
        const SigFigAnswer r = sigFigCalculate(c.a, c.b, c.op);
        EXPECT_TRUE(r.ok) << c.a << c.op << c.b;
        EXPECT_EQ(r.answer, QString::fromLatin1(c.answer)) << c.a << c.op << c.b;
    }
    // Every sum and difference of an entry with two decimals (0.01 .. 60.00) and one with
    // one decimal (0.1 .. 9.9): in hundredths A and tenths B, the answer in tenths is
    // floor((A +- 10 B + 5) / 10).
    for (int A = 1; A <= 6000; A += 7) {
        for (int B = 1; B <= 99; B += 4) {
            for (int sign : {1, -1}) {
                const long long total = A + sign * 10LL * B;
                const long long q = total + 5 >= 0 ? (total + 5) / 10 : -((-(total + 5) + 9) / 10);
                const double expected = q / 10.0;
                const QString a = QString::number(A / 100.0, 'f', 2), b = QString::number(B / 10.0, 'f', 1);
                const SigFigAnswer r = sigFigCalculate(a, b, sign > 0 ? "+" : "-");
                ASSERT_TRUE(r.ok) << a.toStdString() << " " << b.toStdString();
                EXPECT_EQ(r.answer, format(expected, "##.0")) << a.toStdString() << (sign > 0 ? "+" : "-") << b.toStdString();
            }
        }
    }
}

TEST(SigFigs, Refusals) {
    static constexpr const char* kOutOfRange = "Written out in full, that number needs more than ten digits.";
    struct Case { const char* a; const char* b; const char* message; const char* title; };
    const Case cases[] = {
        {"12345678901", "1", "Too many digits.", "Invalid Entry"}, {"12345678", "1", "Too many digits.", "Invalid Entry"},
        {"1,5", "1", "Only numbers, please.", "Invalid Entry"},   {"+1", "1", "Only numbers, please.", "Invalid Entry"},
        {"1-", "1", "Only numbers, please.", "Invalid Entry"},    {"1", " 2", "Only numbers, please.", "Invalid Entry"},
        {"1.2.3", "1", "Only numbers, please.", "Invalid Entry"}, {"0", "1", "Zero is unacceptable.", "Zero Entry"},
        {"0.0", "1", "Zero is unacceptable.", "Zero Entry"},      {"-", "1", "Zero is unacceptable.", "Zero Entry"},
        {"", "1", "Zero is unacceptable.", "Zero Entry"},         {"1", "", "Zero is unacceptable.", "Zero Entry"},
        {"E5", "1", "Only numbers, please.", "Invalid Entry"},    {"5E", "1", "Only numbers, please.", "Invalid Entry"},
        {"5E1.5", "1", "Only numbers, please.", "Invalid Entry"}, {"5E+-2", "1", "Only numbers, please.", "Invalid Entry"},
        {"5E1000", "1", "Only numbers, please.", "Invalid Entry"}, {"0E5", "1", "Zero is unacceptable.", "Zero Entry"},
        // Written out in full, 6.02 x 10^23 needs 24 digits and 1.0 x 10^-9 a tenth decimal.
        {"6.02E23", "1", kOutOfRange, "Invalid Entry"},            {"1.0E-9", "1", kOutOfRange, "Invalid Entry"},
        {"1", "-1e39", kOutOfRange, "Invalid Entry"},
    };
    for (const Case& c : cases) {
        const SigFigAnswer r = sigFigCalculate(c.a, c.b, "+");
        EXPECT_FALSE(r.ok) << c.a << "|" << c.b;
        EXPECT_EQ(r.message, QString::fromLatin1(c.message)) << c.a << "|" << c.b;
        EXPECT_EQ(r.title, QString::fromLatin1(c.title)) << c.a << "|" << c.b;
    }
    EXPECT_TRUE(sigFigCalculate(" 1 ", "2", "+").ok);  // blanks around the first entry are dropped
}

TEST(SigFigs, PatternWritesThePoint) {
    EXPECT_EQ(format(30.1, "##.0"), QStringLiteral("30.1"));
    EXPECT_EQ(format(0.0062, "##.0000"), QStringLiteral(".0062"));
    EXPECT_EQ(format(15, "##."), QStringLiteral("15."));
    EXPECT_EQ(format(-1.2, "##.0"), QStringLiteral("-1.2"));
}

// Every answer carries, by the drill's own counting rule, the figures (products and
// quotients) or the last place (sums and differences) that the rules give it, and can be
// typed back in as an entry.
TEST(SigFigs, AnswersCarryTheirFigures) {
    const char* entries[] = {"25.0", "0.050", "950", "50", "12", "8", "100", "3.0", "1200", "2.00", "9.96",
                             "-4.5", "0.0030", "7.0E3", "120.", "99", "1.5E-2", "333"};
    // The power of ten of an entry's last significant digit, from its counted decimals.
    auto place = [](const EntryCount& c) { return c.decimals >= 0 ? -c.decimals : -(c.decimals + 1); };
    for (const char* a : entries)
        for (const char* b : entries)
            for (const char* op : {"+", "-", "x", "/"}) {
                const SigFigAnswer r = sigFigCalculate(a, b, op);
                ASSERT_TRUE(r.ok) << a << op << b;
                const EntryCount ca = countEntry(a), cb = countEntry(b), shown = countEntry(r.answer);
                const bool product = QLatin1String(op) == QLatin1String("x") || QLatin1String(op) == QLatin1String("/");
                const bool zero = leadingNumber(r.answer) == 0;
                if (product) {
                    EXPECT_EQ(shown.significant, std::min(ca.significant, cb.significant)) << a << op << b << " " << r.answer.toStdString();
                } else if (!zero) {
                    EXPECT_EQ(place(shown), std::max(place(ca), place(cb))) << a << op << b << " " << r.answer.toStdString();
                }
                if (!zero) {
                    EXPECT_TRUE(sigFigCalculate(r.answer, "1", "x").ok) << r.answer.toStdString();
                }
            }
}

TEST(Solution, Texts) {
    // KCl with the table's IUPAC 2021 weights: 39.0983 + 35.45 = 74.5483 g/mol; 0.1 M in
    // 250 mL is 0.025 mol, 1.8637075 g, whose text is cut to eight characters.
    const SolutionTexts t = solutionTexts("0.1", 0.25f, 74.5483, true, "KCl ");
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.molesLine, QStringLiteral(" 0.1 mol/L x  .25 L =  .025 mol"));
    EXPECT_EQ(t.weight, QStringLiteral(" 74.548 g/mol"));
    EXPECT_EQ(t.gramsLine, QStringLiteral(" .025 mol x  74.548 g/mol =  1.86370 g"));
    EXPECT_EQ(t.sentence, QStringLiteral(" 1.86370 g of KCl needed for the solution"));
    const SolutionTexts one = solutionTexts("2", 1.0f, 58.43977, true, "NaCl ");
    EXPECT_EQ(one.molesLine, QStringLiteral(" 2 mol/L x  1 L =  2 mol"));
    const SolutionTexts empty = solutionTexts("1", 0.25f, 0, false, " ");
    EXPECT_EQ(empty.weight, QString());
    EXPECT_EQ(empty.sentence, QStringLiteral(" 0 g of  needed for the solution"));
    EXPECT_EQ(empty.molesLine, QStringLiteral(" 1 mol/L x  .25 L =  .25 mol"));
    EXPECT_EQ(empty.gramsLine, QStringLiteral(" .25 mol x  0 g/mol =  0 g"));
    // Small amounts keep their exponent: 1E-05 M in 25 mL is 2.5E-07 mol.
    const SolutionTexts tiny = solutionTexts("1E-05", 0.025f, 74.5483, true, "KCl ");
    EXPECT_TRUE(tiny.molesLine.endsWith("=  2.5E-07 mol")) << tiny.molesLine.toStdString();
    for (const char* bad : {"", "abc", "0", "-1", "1E39", "1E-44"}) {
        const SolutionTexts r = solutionTexts(bad, 0.25f, 74.5483, true, "KCl ");
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_FALSE(r.message.isEmpty()) << bad;
    }
}

// Sodium chloride dissolves to 36.0 g in 100 g of water at 20 C: a saturated solution of
// w = 36.0 / 136.0 = 0.2647 and density 1.201 g/mL holds 1201 x 0.2647 / 58.44 = 5.44 mol/L.
TEST(Solution, SaturationNote) {
    using periodic::FormulaEntry;
    const std::vector<FormulaEntry> nacl = {{"Na", 1, 22.98977f}, {"Cl", 1, 35.45f}};
    const std::vector<FormulaEntry> clna = {{"Cl", 1, 35.45f}, {"Na", 1, 22.98977f}};
    const std::vector<FormulaEntry> kcl = {{"K", 1, 39.0983f}, {"Cl", 1, 35.45f}};
    const std::vector<FormulaEntry> na2cl = {{"Na", 2, 22.98977f}, {"Cl", 1, 35.45f}};
    struct Case { const std::vector<FormulaEntry>* entries; const char* conc; bool note; };
    const Case cases[] = {
        {&nacl, "10", true}, {&nacl, "5.5", true}, {&clna, "6", true},  // above 5.44 M
        {&nacl, "5.4", false}, {&nacl, "2", false}, {&nacl, "0.1", false}, {&nacl, "abc", false},
        {&kcl, "10", false}, {&na2cl, "10", false},  // solubilities the window does not know
    };
    for (const Case& c : cases) {
        const QString note = saturationNote(*c.entries, QString::fromLatin1(c.conc));
        EXPECT_EQ(!note.isEmpty(), c.note) << c.conc << " " << note.toStdString();
        if (c.note) {
            EXPECT_TRUE(note.contains(QStringLiteral("36.0 g of NaCl in 100 g"))) << note.toStdString();
            EXPECT_TRUE(note.contains(QStringLiteral("about 5.4 M"))) << note.toStdString();
        }
    }
}

TEST(Solution, ShortTexts) {
    EXPECT_EQ(shortNumber(" 1.234568E-05", 8), QStringLiteral(" 1.23E-05"));
    EXPECT_EQ(shortNumber(" 1.863782", 8), QStringLiteral(" 1.86378"));
    EXPECT_EQ(weightText(58.43977), QStringLiteral(" 58.439"));  // NaCl, cut
    EXPECT_EQ(weightText(1234.5678), QStringLiteral(" 1234.5"));
    EXPECT_EQ(weightText(12345678.5), QStringLiteral(" 12345678"));  // digits before the point stay
    EXPECT_EQ(weightText(1000000), QStringLiteral(" 1000000"));
    EXPECT_EQ(weightText(0), QStringLiteral(" 0"));
}

TEST(Molarity, Texts) {
    struct Case { const char* volume; int grams; double weight; const char* text; };
    const Case cases[] = {
        {"0", 10, 0, "0"},        {"1", 0, 58.43977, "0"},   {"2", 10, 40, ".125"},
        {"1", 50, 58.43977, ".8555"},  // 50 / 58.439 = 0.85559...: cut, not rounded
        {"0.5", 25, 180.1559, ".2775"},
        {"1", 1, 3e5, "3.333E-06"},   // 1 / 300000: five characters of mantissa and the exponent
        {"1", 1, 1e6, "1E-06"},
        // H2O from single-precision weights, 2 x 1.008 + 15.999 = 18.0149996..., whose
        // text " 18.0149996280670" is cut to " 18.014": 1 / (0.001 x 18.014) = 55.5124
        // shows 55.51, where the whole weight would give 55.5093, 55.50.
        {"0.001", 1, 2.0 * double(1.008f) + double(15.999f), "55.51"},
        // 1 g in 100000 L: 1 / (100000 x 18.014) = 5.55124E-07.
        {"100000", 1, 2.0 * double(1.008f) + double(15.999f), "5.551E-07"},
    };
    for (const Case& c : cases) {
        const MolarityText m = molarityText(c.volume, c.grams, c.weight);
        EXPECT_TRUE(m.ok) << c.volume;
        EXPECT_EQ(m.text, QString::fromLatin1(c.text)) << c.volume << " " << c.grams;
    }
    for (const char* bad : {"", "0.0", "abc", "-1"}) EXPECT_FALSE(molarityText(bad, 10, 50).ok) << bad;
    EXPECT_FALSE(molarityText("1", 10, 0).ok);      // no formula weight
    EXPECT_FALSE(molarityText("1E-320", 10, 50).ok);  // not finite
}

TEST(Diman, ChainsAndUnits) {
    struct Case { std::vector<int> chain; const char* answer; const char* top; const char* bottom; };
    const Case cases[] = {
        {{9}, "1000", "g^ 1", "kg^ 1"},
        {{65, 7, 1}, "5E+12", "nm^ 1", ""},
        {{40}, "21.45", "g^ 1", "cm^ 3"},
        {{20, 24}, "27.30108", "g^ 1", "L^ 1"},  // 0.246 x 110.98
        {{62}, "500", "cm^ 3", ""},
        {{65}, "5", "km^ 1", ""},
        {{61, 47, 20}, "0.0492", "mol^ 1", ""},
        {{9, 11}, "1000000", "mg^ 1", "kg^ 1"},
        {{2, 3}, "1E-08", "mm^ 1m^ 1", "cm^ 1nm^ 1"},
    };
    for (const Case& c : cases) {
        const ChainResult r = evaluateChain(c.chain);
        EXPECT_EQ(r.answer, QString::fromLatin1(c.answer)) << c.chain.size();
        EXPECT_EQ(r.top, QString::fromLatin1(c.top)) << c.answer;
        EXPECT_EQ(r.bottom, QString::fromLatin1(c.bottom)) << c.answer;
    }
    // Grams of CaCl2 (110.98 g/mol) for 500 cm^3 of a 0.385 M solution:
    // 500 x 0.385 x 110.98 / 1000 = 21.36 g, in single precision.
    const ChainResult q = evaluateChain({62, 45, 22, 24});
    EXPECT_EQ(q.top, QStringLiteral("g^ 1"));
    EXPECT_EQ(q.bottom, QString());
    EXPECT_NEAR(q.value, 21.36365, 1e-3);
    EXPECT_EQ(q.answer, plainText(float(500.0f * 0.385f * 110.98f) / 1000.0f));
    // Shown unrounded to seven significant figures, as the instructions quote it (21.4 g
    // to the three of 0.385 M is the student's own rounding).
    EXPECT_EQ(q.answer, QStringLiteral("21.36365"));
    // Litres of 0.385 M solution from 34 kg of CaCl2: 34000 / 110.98 / 0.385 = 795.7 L.
    const ChainResult v = evaluateChain({67, 9, 25, 23});
    EXPECT_EQ(v.top, QStringLiteral("L^ 1"));
    EXPECT_EQ(v.bottom, QString());
    EXPECT_NEAR(v.value, 795.74, 0.01);
    // Moles in 5 kg of NiCl2 (129.59 g/mol): 5000 / 129.59 = 38.583 mol.
    EXPECT_NEAR(evaluateChain({63, 9, 27}).value, 38.5832, 1e-3);
}

// One source for atomic weights: the molar-mass factors use the element table's IUPAC
// weights (dtxt\atweight.dt), to the hundredth their texts show. By hand: NiCl2
// 58.6934 + 2 x 35.45 = 129.5934, CaCl2 40.078 + 2 x 35.45 = 110.978 g/mol.
TEST(Diman, MolarMassesComeFromTheElementTable) {
    const std::vector<float> table = shell::readSingleTable(QStringLiteral("atweight.dt"), 106, 106);
    EXPECT_NEAR(table[28] + 2 * table[17], 129.5934, 1e-4);  // Ni, Cl
    EXPECT_NEAR(table[20] + 2 * table[17], 110.978, 1e-4);   // Ca, Cl
    struct Case { int grams, moles; float molar; const char* text; };
    const Case cases[] = {{26, 27, 129.59f, "129.59 g NiCl_2"}, {24, 25, 110.98f, "110.98 g CaCl_2"}};
    for (const Case& c : cases) {
        const Factor* g = factor(c.grams);
        const Factor* m = factor(c.moles);
        ASSERT_TRUE(g && m);
        EXPECT_EQ(g->numerator, c.molar) << c.text;
        EXPECT_EQ(m->denominator, c.molar) << c.text;
        EXPECT_STREQ(g->top, c.text);
        EXPECT_STREQ(m->bottom, c.text);
    }
}

// The window's chain, slot 1 first, worked out again at every change. By hand:
// 1000 g / 1 kg x 1000 mg / 1 g = 1E6 mg per kg; 10 mm / 1 cm and 1 cm / 10 mm cancel.
TEST(Diman, FactorChainSlots) {
    using A = FactorChain::Append;
    FactorChain c;
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(c.at(1), 0);
    EXPECT_EQ(c.append(9), A::Added);
    EXPECT_EQ(c.append(11), A::Added);
    EXPECT_EQ(c.result().answer, QStringLiteral("1000000"));
    EXPECT_EQ(c.result().top, QStringLiteral("mg^ 1"));
    EXPECT_EQ(c.result().bottom, QStringLiteral("kg^ 1"));
    c.remove(1);  // 1000 mg / 1 g moves up to slot 1
    EXPECT_EQ(c.factors(), std::vector<int>{11});
    EXPECT_EQ(c.result().answer, QStringLiteral("1000"));
    EXPECT_EQ(c.result().bottom, QStringLiteral("g^ 1"));
    c.remove(0);
    c.remove(2);  // no such slot: nothing changes
    EXPECT_EQ(c.size(), 1);

    // Nine slots: a tenth factor is refused as the chain is full, whatever it is.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(c.append(3 + i % 2), A::Added) << i;
    EXPECT_EQ(c.size(), kMaxChain);
    EXPECT_EQ(c.append(3), A::Full);
    EXPECT_EQ(c.append(13), A::Full);
    EXPECT_EQ(c.size(), kMaxChain);
    EXPECT_EQ(c.result().answer, QStringLiteral("1000"));
    EXPECT_EQ(c.result().top, QStringLiteral("mg^ 1"));
    // Out of slot 2 (10 mm / 1 cm) the later ones move up: 1000 mg/g x (1 cm / 10 mm)^4
    // x (10 mm / 1 cm)^3 = 100 cm mg / (g mm).
    c.remove(2);
    EXPECT_EQ(c.size(), 8);
    EXPECT_EQ(c.at(2), 4);
    EXPECT_EQ(c.at(3), 3);
    EXPECT_EQ(c.at(8), 4);
    EXPECT_EQ(c.at(9), 0);
    EXPECT_EQ(c.result().answer, QStringLiteral("100"));
    EXPECT_EQ(c.result().top, QStringLiteral("cm^ 1mg^ 1"));
    EXPECT_EQ(c.result().bottom, QStringLiteral("g^ 1mm^ 1"));

    // A quiz's start replaces the chain: 5 km, x 1000 m / 1 km x 1E9 nm / 1 m = 5E12 nm.
    c.startWith(65);
    EXPECT_EQ(c.factors(), std::vector<int>{65});
    EXPECT_EQ(c.result().answer, QStringLiteral("5"));
    EXPECT_EQ(c.result().top, QStringLiteral("km^ 1"));
    EXPECT_EQ(c.result().bottom, QString());
    EXPECT_EQ(c.append(7), A::Added);
    EXPECT_EQ(c.append(1), A::Added);
    EXPECT_EQ(c.result().answer, QStringLiteral("5E+12"));
    // Two more make 5E30 nm; a third would make 5E39, beyond single precision (3.4E38).
    EXPECT_EQ(c.append(1), A::Added);
    EXPECT_EQ(c.append(1), A::Added);
    EXPECT_EQ(c.append(1), A::OutOfRange);
    EXPECT_EQ(c.append(13), A::OutOfRange);  // no such factor
    EXPECT_EQ(c.size(), 5);
    EXPECT_EQ(c.append(2), A::Added);  // 1 m / 1E9 nm takes one back: 5E21 nm^2 / m
    EXPECT_EQ(c.result().top, QStringLiteral("nm^ 2"));
    EXPECT_EQ(c.result().bottom, QStringLiteral("m^ 1"));
    c.clear();
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(c.at(1), 0);
}

TEST(Diman, RangeOfSinglePrecision) {
    // Four factors of 1E9 nm / 1 m make 1E36; a fifth would leave single precision.
    std::vector<int> chain = {1, 1, 1, 1};
    EXPECT_TRUE(canAppend({1, 1, 1}, 1));
    EXPECT_FALSE(canAppend(chain, 1));
    EXPECT_FALSE(canAppend({2, 2, 2, 2}, 2));
    EXPECT_TRUE(canAppend(chain, 2));
    EXPECT_FALSE(canAppend({}, 13));  // no such factor
    EXPECT_TRUE(evaluateChain(chain).ok);
}
