// The laboratory's models checked against hand calculations: the sample table, the
// draws fed with fixed random numbers, the measurements, the judging and the answers.
#include "analysis/model/labmodel.h"
#include "core/elements.h"
#include "core/numtext.h"
#include <gtest/gtest.h>
#include <cmath>
#include <deque>

using namespace zv::analysis;
using zv::leadingNumber;

namespace {
// Feeds a fixed list of r values, one per call.
RandomDraw feed(std::deque<double> values) {
    auto q = std::make_shared<std::deque<double>>(std::move(values));
    return [q] { double v = q->front(); q->pop_front(); return v; };
}
constexpr double kAlmostOne = 0.99999994;  // the largest single-precision r below 1
} // namespace

TEST(SampleTable, PercentsAgreeWithFormulaWeights) {
    // IUPAC standard atomic weights (iodine's 126.90447 to the thousandth).
    const double w[kElements] = {12.011, 1.008, 14.007, 32.06, 15.999, 35.45, 126.904};
    const SampleTable t = fillSampleTable();
    EXPECT_TRUE(t[0].molecularFormula.isEmpty());
    for (int k = 1; k <= kSamples; ++k) {
        double fw = 0, sum = 0;
        for (int e = 0; e < kElements; ++e) fw += t[k].molecularCounts[e] * w[e];
        for (int e = 0; e < kElements; ++e) {
            // Stored to three decimals; the hydrogen of glycine (6.713 for 6.7140) sits at the edge.
            EXPECT_NEAR(t[k].massPercents[e], 100 * t[k].molecularCounts[e] * w[e] / fw, 0.0011) << "sample " << k << " element " << e;
            sum += t[k].massPercents[e];
        }
        EXPECT_NEAR(sum, 100, 0.002 + 1e-9) << "sample " << k;  // glycine adds up to 99.998
        if (k <= 12) EXPECT_EQ(t[k].molarMass, 0) << k;
        else EXPECT_NEAR(t[k].molarMass, fw, 0.001) << k;
    }
    // Stored values kept as given, not recomputed.
    EXPECT_EQ(t[8].massPercents[H], 6.713);
    EXPECT_EQ(t[9].massPercents[H], 6.713);
    EXPECT_EQ(t[8].massPercents[C], 32);
    EXPECT_EQ(t[17].massPercents[H], 0);
    EXPECT_EQ(t[18].massPercents[H], 0);
    EXPECT_EQ(t[13].molecularFormula, QStringLiteral("C6H6SO3"));
}

// One source for atomic weights: the lab computes with the program's element table
// (dtxt\atweight.dt, the IUPAC values the Molecular Weight tool reads), to the digits
// its labels show (iodine's 126.90447 as 126.904).
TEST(SampleTable, WeightsAreTheElementTables) {
    const std::vector<float> table = zv::shell::readSingleTable(QStringLiteral("atweight.dt"), 106, 106);
    struct Case { double lab; int z; };
    const Case cases[] = {{kWeightH, 1}, {kWeightC, 6}, {kWeightN, 7}, {kWeightO, 8},
                          {kWeightS, 16}, {kWeightCl, 17}, {kWeightI, 53}};
    for (const Case& c : cases) EXPECT_NEAR(c.lab, table[c.z], 0.0005) << "Z " << c.z;
    EXPECT_DOUBLE_EQ(kWeightS, 32.06);
    EXPECT_DOUBLE_EQ(kWeightCl, 35.45);
    EXPECT_DOUBLE_EQ(kWeightI, 126.904);
}

TEST(SampleDraws, CategoryRanges) {
    struct Case { Category c; int lowest, highest; };
    const Case cases[] = {{Category::Random, 1, 23},   {Category::Oxygen, 7, 13}, {Category::Nitrogen, 3, 9},
                          {Category::Sulfur, 13, 15},  {Category::Halogen, 16, 23}, {Category::Hydrocarbon, 1, 2}};
    for (const Case& k : cases) {
        EXPECT_EQ(drawSampleIndex(k.c, 0.0), k.lowest);
        EXPECT_EQ(drawSampleIndex(k.c, kAlmostOne), k.highest);
        for (double r = 0; r < 1; r += 0.01) {
            const int i = drawSampleIndex(k.c, r);
            EXPECT_GE(i, k.lowest);
            EXPECT_LE(i, k.highest);
        }
    }
    EXPECT_EQ(drawSampleIndex(Category::Random, 0.5), 12);  // whole part of 12.5
}

TEST(SampleDraws, PortionsInOrderAndTotals) {
    AnalysisRecord r;
    r.sampleTable = fillSampleTable();
    r.sampleIndex = 13;
    r.lastCalculation = 3;
    // CH, N, S, ClI, base: each whole part of a*r + b milligrams.
    drawPortions(r, feed({0.1, 0.2, 0.3, 0.4, 0.5}));
    EXPECT_DOUBLE_EQ(r.massCH, 0.550);
    EXPECT_DOUBLE_EQ(r.massN, 0.600);
    EXPECT_DOUBLE_EQ(r.massS, 0.650);
    EXPECT_DOUBLE_EQ(r.massClI, 0.900);  // any other sample: 1000 r + 500
    EXPECT_NEAR(r.sampleMass, 1.500 + 0.550 + 0.600 + 0.650 + 0.900, 1e-12);
    // Benzenesulfonic acid C6H6SO3, 158.171 g/mol: S 32.06 / 158.171 = 20.269 %,
    // C 72.066 / 158.171 = 45.562 %.
    EXPECT_EQ(r.percentS, 20.269);
    EXPECT_EQ(r.percentC, 45.562);
    EXPECT_EQ(r.lastCalculation, -1);

    struct Case { int sample; double low, high; } cl[] = {
        {16, 0.500, 0.999}, {17, 0.500, 0.599}, {18, 0.500, 0.699}, {19, 0.900, 1.399},
        {20, 1.200, 1.499}, {21, 1.200, 1.499}, {22, 0.500, 1.499}, {1, 0.500, 1.499}};
    for (const Case& k : cl) {
        r.sampleIndex = static_cast<int16_t>(k.sample);
        drawPortions(r, feed({0, 0, 0, 0, 0}));
        EXPECT_DOUBLE_EQ(r.massClI, k.low) << k.sample;
        drawPortions(r, feed({kAlmostOne, kAlmostOne, kAlmostOne, kAlmostOne, kAlmostOne}));
        EXPECT_DOUBLE_EQ(r.massClI, k.high) << k.sample;
    }
    r.sampleIndex = 14;  // never above 0.899 g for sulfur
    drawPortions(r, feed({kAlmostOne, kAlmostOne, kAlmostOne, kAlmostOne, kAlmostOne}));
    EXPECT_DOUBLE_EQ(r.massS, 0.899);

    r.sampleIndex = 23;  // smallest and largest totals
    drawPortions(r, feed({0, 0, 0, 0, 0}));
    EXPECT_NEAR(r.sampleMass, 3.000, 1e-12);
    drawPortions(r, feed({kAlmostOne, kAlmostOne, kAlmostOne, kAlmostOne, kAlmostOne}));
    EXPECT_NEAR(r.sampleMass, 6.495, 1e-12);
    EXPECT_EQ(receivedText(r.sampleMass, Category::Halogen), QStringLiteral("You received 6.495 g of a sample containing halogen"));
    EXPECT_EQ(receivedText(4.127, Category::Sulfur), QStringLiteral("You received 4.127 g of a sample containing sulfur"));
    EXPECT_EQ(receivedText(3, Category::Random), QStringLiteral("You received 3.000 g of a random sample"));
}

TEST(SampleDraws, NoSampleReadsTheEmptyRow) {
    AnalysisRecord r;
    r.sampleTable = fillSampleTable();
    for (int k : {0, -1, 24, 30000}) {
        r.sampleIndex = static_cast<int16_t>(k);
        EXPECT_TRUE(currentSample(r).molecularFormula.isEmpty());
        EXPECT_EQ(currentSample(r).massPercents[C], 0);
    }
}

TEST(Measurements, AbsorbersAndGasVolume) {
    AnalysisRecord r;
    r.sampleTable = fillSampleTable();
    r.sampleIndex = 1;
    r.massCH = 0.500;
    burnForCandH(r, feed({0.2345, 0.9999}));
    EXPECT_DOUBLE_EQ(r.co2Before, 52.345);
    EXPECT_DOUBLE_EQ(r.h2oBefore, 59.999);
    EXPECT_NEAR(r.massCO2, 0.500 * 92.257 / 100 / 12.011 * 44.009, 1e-12);
    EXPECT_NEAR(r.massCO2, 1.690, 0.0005);
    EXPECT_NEAR(r.massH2O, 0.346, 0.0005);
    EXPECT_DOUBLE_EQ(r.co2After, r.co2Before + r.massCO2);
    EXPECT_DOUBLE_EQ(r.h2oAfter, r.h2oBefore + r.massH2O);
    EXPECT_EQ(gramsText(55.123), QStringLiteral("55.123 g"));

    r.sampleIndex = 17;  // no hydrogen: nothing absorbed
    burnForCandH(r, feed({0, 0}));
    EXPECT_EQ(r.massH2O, 0);

    struct Case { int sample; double mass, percent; int ml; } gas[] = {
        {3, 0.500, 17.708, 71},   // 0.500 * 0.17708 / 28.014 * 22400 = 70.79
        {5, 0.999, 46.612, 372},  // 372.29
        {1, 0.800, 0, 0},
        {13, 0.800, 0, 0},        // outside 3..9: no gas
        {10, 0.800, 17, 0},
    };
    for (const Case& k : gas) EXPECT_EQ(nitrogenVolume(k.sample, k.mass, k.percent), k.ml) << k.sample;
    EXPECT_EQ(gasVolumeText(71), QStringLiteral("volume of gas collected:   71 mL"));
    EXPECT_EQ(gasVolumeText(0), QStringLiteral("volume of gas collected:   0 mL"));
    EXPECT_EQ(portionText(0.523), QStringLiteral("0.523 g of the sample were used for the combustion"));

    EXPECT_NEAR(acidMoles(0.750, 158.171, 9), 4.7417e-3, 1e-6);
    EXPECT_EQ(acidMoles(0.750, 0, 9), 9);  // no molar mass: the old value stays
}

TEST(Judging, TolerancesPerElement) {
    struct Case { Element e; double offset; Verdict v; };
    const Case cases[] = {
        {C, 0.04, Verdict::Correct}, {C, -0.1, Verdict::Close}, {C, 0.3, Verdict::Wrong},
        {H, 0.04, Verdict::Correct}, {H, 0.1, Verdict::Close},  {H, -0.3, Verdict::Wrong},
        {N, 0.04, Verdict::Correct}, {N, 0.1, Verdict::Close},  {N, 0.3, Verdict::Wrong},
        {S, 0.08, Verdict::Correct}, {S, 0.15, Verdict::Close}, {S, 0.3, Verdict::Wrong},
        {Cl, 0.08, Verdict::Correct}, {Cl, 0.3, Verdict::Close}, {Cl, 0.6, Verdict::Wrong},
        {I, -0.08, Verdict::Correct}, {I, 0.3, Verdict::Close},  {I, -0.6, Verdict::Wrong},
    };
    const double t = 20.274;
    for (const Case& k : cases) {
        const Judgement j = judge(k.e, 19, t, t + k.offset);
        EXPECT_EQ(j.verdict, k.v) << symbolOf(k.e).toStdString() << " " << k.offset;
        EXPECT_TRUE(j.storeAccepted);
        EXPECT_TRUE(j.offersCalculation);
        EXPECT_DOUBLE_EQ(j.accepted, k.v == Verdict::Correct ? t + k.offset : t);
        EXPECT_EQ(j.offersTryAgain, k.v == Verdict::Wrong);
    }
    const Judgement right = judge(C, 1, 92.257, 92.28);
    EXPECT_EQ(right.comment, QStringLiteral("correct,"));
    EXPECT_EQ(right.explanation, QStringLiteral("the sample contains 92.28 mass percent C"));
    const Judgement close = judge(N, 3, 17.708, 17.759);  // from 71 ml: 0.051 away
    EXPECT_EQ(close.verdict, Verdict::Close);
    EXPECT_EQ(close.explanation, QStringLiteral("the sample contains 17.71 mass percent N"));
    EXPECT_EQ(judge(H, 1, 7.743, 0).comment,
              QStringLiteral("Your answer differs from the correct result by more than 0.2"));
    EXPECT_EQ(judge(Cl, 16, 48.565, 0).comment,
              QStringLiteral("Your answer differs from the correct result by more than 0.5"));
    EXPECT_TRUE(judge(Cl, 16, 48.565, 0).explanation.isEmpty());
}

TEST(Judging, AbsentElements) {
    struct Case { Element e; int sample; double answer; Verdict v; const char* explanation; };
    const Case cases[] = {
        {H, 17, 0, Verdict::ZeroCorrect, "since there was no H2O absorbed, the sample doesn't contain any H"},
        {H, 18, 0.5, Verdict::ZeroIncorrect, "since there was no H2O absorbed, the sample doesn't contain any H"},
        {N, 1, 0, Verdict::ZeroCorrect, "since there was no N2 collected, the sample doesn't contain any N"},
        {S, 1, 3, Verdict::ZeroIncorrect, "since there was no H2SO4 produced, the sample doesn't contain any S"},
        {Cl, 5, 0, Verdict::ZeroCorrect, "since there is no precipitate, the sample doesn't contain any Cl"},
        {Cl, 22, 0, Verdict::ZeroCorrect,
         "since the precipitate is yellow and there is only one equivalence point, the sample doesn't contain any Cl"},
        {I, 15, 1, Verdict::ZeroIncorrect, "since there is no precipitate, the sample doesn't contain any I"},
        {I, 17, 0, Verdict::ZeroCorrect,
         "since the precipitate is white and there is only one equivalence point, the sample doesn't contain any I"},
    };
    for (const Case& k : cases) {
        const Judgement j = judge(k.e, k.sample, 0, k.answer);
        EXPECT_EQ(j.verdict, k.v);
        EXPECT_EQ(j.comment, k.v == Verdict::ZeroCorrect ? QStringLiteral("correct;") : QStringLiteral("incorrect;"));
        EXPECT_EQ(j.explanation, QString::fromLatin1(k.explanation));
        EXPECT_FALSE(j.storeAccepted);
        EXPECT_FALSE(j.offersCalculation);
        EXPECT_FALSE(j.offersTryAgain);
    }
    // Carbon has no zero case: a carbon-free table never happens, an answer is judged as usual.
    EXPECT_EQ(judge(C, 0, 0, 0).verdict, Verdict::Correct);
}

TEST(Judging, ReadingTheAnswerBox) {
    struct Case { const char* text; bool accepted; double value; };
    const Case cases[] = {
        {"", true, 0},       {"   ", true, 0},    {"92.26", true, 92.26}, {" 7.7", true, 7.7},
        {"12abc", true, 12}, {"1.2.3", true, 1.2}, {".5", true, 0.5},     {"-3", true, -3},
        {"1 2", true, 12},   {"abc", false, 0},   {".", false, 0},       {"-", false, 0},
        {"1e999", false, 0}, {"e5", false, 0},    {"%", false, 0},
    };
    for (const Case& k : cases) {
        double v = -99;
        EXPECT_EQ(readAnswer(QString::fromLatin1(k.text), v), k.accepted) << k.text;
        if (k.accepted) EXPECT_DOUBLE_EQ(v, k.value) << k.text;
        else EXPECT_EQ(v, -99) << k.text;
    }
}

// A percent worked exactly from what the windows show is graded correct, for every sample
// and every portion the draw can give: the weights to 1 mg, the N2 volume in whole ml
// (pyridine, 0.500 g: 71 ml give 17.759 %, 0.051 from the true 17.708), and the titrations'
// equivalence volumes read at either end of the curve's steepest 0.1 ml step.
TEST(Judging, WorkedFromTheShownReadingsIsCorrect) {
    const SampleTable table = fillSampleTable();
    auto expectCorrect = [](Element e, const AnalysisRecord& r, double worked, const char* what) {
        const double t = currentSample(r).massPercents[e];
        const Judgement j = judge(e, r.sampleIndex, t, worked, readingsPercent(e, r));
        EXPECT_EQ(j.verdict, Verdict::Correct) << what << " sample " << r.sampleIndex << " worked " << worked
                                               << " true " << t;
    };
    // Hand formulas of the student's work, from the shown numbers only.
    auto shownGrams = [](double g) { return leadingNumber(gramsText(g)); };
    for (int k = 1; k <= kSamples; ++k) {
        AnalysisRecord r;
        r.sampleTable = table;
        r.sampleIndex = static_cast<int16_t>(k);
        const SampleCompound& p = table[k];
        for (int j = 0; j < 500; ++j) {
            const double portion = (500 + j) / 1000.0;
            r.massCH = r.massN = portion;
            const double draws[] = {(j % 101) / 101.0, (j % 37) / 37.0};
            int d = 0;
            burnForCandH(r, [&] { return draws[d++ % 2]; });
            // %C = 100 x gain / 44.009 x 12.011 / portion; %H = 100 x 2 x gain / 18.015 x 1.008 / portion
            expectCorrect(C, r, 100 * (shownGrams(r.co2After) - shownGrams(r.co2Before)) / 44.009 * 12.011 / portion, "C");
            if (p.massPercents[H] > 0)
                expectCorrect(H, r, 100 * 2 * (shownGrams(r.h2oAfter) - shownGrams(r.h2oBefore)) / 18.015 * 1.008 / portion, "H");
            if (k >= 3 && k <= 9) {
                r.n2Volume = nitrogenVolume(k, r.massN, p.massPercents[N]);
                const double ml = leadingNumber(gasVolumeText(r.n2Volume).mid(24));
                // %N = 100 x V / 1000 / 22.4 x 28.014 / portion
                expectCorrect(N, r, 100 * ml / 1000 / 22.4 * 28.014 / portion, "N");
            }
        }
    }
}

TEST(Judging, AgainstTheReadings) {
    const SampleTable table = fillSampleTable();
    AnalysisRecord r;
    r.sampleTable = table;
    r.sampleIndex = 3;  // pyridine, 17.708 % N
    r.massN = 0.5;
    r.n2Volume = 71;
    // 100 x 71 / 1000 / 22.4 x 28.014 / 0.500 = 17.75888 %
    const ReadingRange n = readingsPercent(N, r);
    EXPECT_NEAR(n.lo, 17.75888, 1e-4);
    EXPECT_EQ(n.lo, n.hi);
    // Iodomethane, 0.700 g: 0.700 x 0.89407 / 126.904 = 4.9317e-3 mol I-, 12.329 ml of 0.4 M AgNO3;
    // the readings 12.3 and 12.4 ml give 100 x V / 1000 x 0.4 x 126.904 / 0.700 = 89.195 and 89.921 %.
    r.sampleIndex = 23;
    r.massClI = 0.7;
    const ReadingRange i = readingsPercent(I, r);
    EXPECT_NEAR(i.lo, 89.1954, 1e-3);
    EXPECT_NEAR(i.hi, 89.9206, 1e-3);
    struct Case { Element e; double answer; ReadingRange range; double truth; Verdict v; };
    const Case cases[] = {
        {N, 17.759, n, 17.708, Verdict::Correct},  // the shown 71 ml worked out
        {N, 17.70, n, 17.708, Verdict::Correct},   // near the true value still counts
        {N, 17.85, n, 17.708, Verdict::Close},
        {I, 89.95, i, 89.407, Verdict::Correct},
        {I, 89.15, i, 89.407, Verdict::Correct},
        {I, 90.2, i, 89.407, Verdict::Close},
        {I, 90.5, i, 89.407, Verdict::Wrong},
    };
    for (const Case& k : cases) EXPECT_EQ(judge(k.e, r.sampleIndex, k.truth, k.answer, k.range).verdict, k.v) << k.answer;
    // The 0.1 ml points within 0.12 ml of an equivalence volume.
    struct Tenths { double ml, lo, hi; };
    const Tenths tenths[] = {{12.33, 12.3, 12.4}, {14.3006, 14.2, 14.4}, {14.35, 14.3, 14.4}, {14.4, 14.3, 14.5}};
    for (const Tenths& k : tenths) {
        EXPECT_NEAR(tenthsAround(k.ml).lo, k.lo, 1e-12) << k.ml;
        EXPECT_NEAR(tenthsAround(k.ml).hi, k.hi, 1e-12) << k.ml;
    }
}
