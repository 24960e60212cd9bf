// The worked calculations, the formula check and the two titrations, against hand
// calculations from their formulas.
#include "analysis/model/calcmodel.h"
#include "core/elements.h"
#include "analysis/model/formulacheck.h"
#include "analysis/model/labmodel.h"
#include "analysis/model/labtitrationmodel.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

using namespace zv::analysis;

TEST(CalculationTexts, CarbonStepsOfBenzene) {
    AnalysisRecord r;
    r.sampleTable = fillSampleTable();
    r.sampleIndex = 1;
    r.massCH = 0.523;
    r.co2Before = 52.345;
    r.massCO2 = 0.523 * 92.257 / 100 / 12.011 * 44.009;  // 1.7680 g
    r.co2After = r.co2Before + r.massCO2;
    r.percentC = 92.257;
    const CalcTexts t = carbonHydrogenTexts(r, false);
    EXPECT_EQ(t.at("Label1"), QStringLiteral("Step 1:  Determine the weight of the CO2 produced"));
    EXPECT_EQ(t.at("Label2"), QStringLiteral("(54.113 - 52.345) g   =   1.768 g"));
    EXPECT_EQ(t.at("Label7"), QStringLiteral("44.009 g/mol"));
    // Each line from the digits the line before shows: 1.768 / 44.009 = 0.0401736 mol,
    // 0.040174 x 12.011 = 0.482530 g, 0.48253 / 0.523 x 100 = 92.262 %.
    EXPECT_EQ(t.at("Label8"), QStringLiteral("=   0.040174 mol"));
    EXPECT_EQ(t.at("Label10"), QStringLiteral("0.040174 mol  *  12.011 g/mol   =   0.48253 g"));
    EXPECT_EQ(t.at("Label12"), QStringLiteral("0.48253 g"));
    EXPECT_EQ(t.at("Label13"), QStringLiteral("0.523 g"));
    EXPECT_EQ(t.at("Label14"), QStringLiteral("* 100   =   92.26 %"));
}

TEST(CalculationTexts, HydrogenStepsOfHexane) {
    AnalysisRecord r;
    r.sampleTable = fillSampleTable();
    r.sampleIndex = 2;  // C6H14, 16.375 % H
    r.massCH = 0.999;
    r.h2oBefore = 55.5;
    // 0.999 g x 0.16375 / 1.008 g/mol = 0.16229 mol H, carried by 0.16229 / 2 x 18.015 = 1.4618 g H2O.
    r.massH2O = 0.999 * 16.375 / 100 / 1.008 * 18.015 / 2;
    r.h2oAfter = r.h2oBefore + r.massH2O;
    r.percentH = 16.375;
    const CalcTexts t = carbonHydrogenTexts(r, true);
    EXPECT_EQ(t.at("Label1"), QStringLiteral("Step 1:  Determine the weight of the H2O produced"));
    EXPECT_EQ(t.at("Label2"), QStringLiteral("(56.962 - 55.500) g   =   1.462 g"));
    EXPECT_EQ(t.at("Label6"), QStringLiteral("1.462 g"));
    EXPECT_EQ(t.at("Label7"), QStringLiteral("18.015 g/mol"));
    // 1.462 / 18.015 x 2 = 0.162309 mol (two H in every H2O); 0.16231 x 1.008 = 0.163608 g;
    // 0.16361 / 0.999 x 100 = 16.377 %.
    EXPECT_EQ(t.at("Label8"), QStringLiteral("* 2   =   0.16231 mol"));
    EXPECT_EQ(t.at("Label9"), QStringLiteral("Step 3:  Figure weight of H in sample"));
    EXPECT_EQ(t.at("Label10"), QStringLiteral("0.16231 mol  *  1.008 g/mol   =   0.16361 g"));
    EXPECT_EQ(t.at("Label12"), QStringLiteral("0.16361 g"));
    EXPECT_EQ(t.at("Label13"), QStringLiteral("0.999 g"));
    EXPECT_EQ(t.at("Label14"), QStringLiteral("* 100   =   16.38 %"));
}

TEST(CalculationTexts, HydrogenFreeAndNitrogenFree) {
    AnalysisRecord r;
    r.sampleTable = fillSampleTable();
    r.sampleIndex = 17;
    r.massCH = 0.7;
    const CalcTexts h = carbonHydrogenTexts(r, true);
    EXPECT_EQ(h.at("Label4"), QStringLiteral("moles of H in sample   =   2 * moles of H2O produced"));
    EXPECT_EQ(h.at("Label8"), QStringLiteral("* 2   =   0.000 mol"));
    EXPECT_EQ(h.at("Label10"), QStringLiteral("0.000 mol  *  1.008 g/mol   =   0.000 g"));
    EXPECT_EQ(h.at("Label14"), QStringLiteral("* 100   =   0.00 %"));

    const CalcTexts n = nitrogenTexts(r);
    EXPECT_EQ(n.at("Label2"), QStringLiteral("0/1000 L"));
    EXPECT_EQ(n.at("Label4"), QStringLiteral(" =   0.000 mol"));

    r.n2Volume = 71;  // pyridine, 0.500 g
    r.massN = 0.5;
    r.percentN = 17.708;
    const CalcTexts p = nitrogenTexts(r);
    EXPECT_EQ(p.at("Label2"), QStringLiteral("71/1000 L"));
    EXPECT_EQ(p.at("Label3"), QStringLiteral("22.4 L/mol"));  // litres written L, as the combustion window does
    // 71 / 1000 / 22.4 = 0.00316964 mol; 0.0031696 x 28.014 = 0.0887932 g; 0.088793 / 0.500 x 100
    // = 17.759 %: the percent the shown volume gives, not the accepted 17.708.
    EXPECT_EQ(p.at("Label4"), QStringLiteral(" =   0.0031696 mol"));
    EXPECT_EQ(p.at("Label6"), QStringLiteral("0.0031696 mol  *  28.014 g/mol   =   0.088793 g"));
    EXPECT_EQ(p.at("Label10"), QStringLiteral("* 100   =   17.76 %"));
}

TEST(CalculationTexts, SulfurTakesTwoHydroxidePerAcid) {
    AnalysisRecord r;
    r.molesAcid = 0.750 / 158.171;  // 4.7417e-3 mol H2SO4
    r.massS = 0.750;
    r.percentS = 20.269;
    // Two NaOH per H2SO4 at 0.70 M: the same 13.5 ml as one to one at 0.35 M.
    EXPECT_NEAR(sulfurEquivalenceVolume(r.molesAcid), 2 * 4.7417e-3 / 0.70 * 1000, 0.01);
    const CalcTexts t = sulfurTexts(r);
    // From the shown 13.5 ml: 1/2 x 0.0135 l x 0.70 = 0.004725 mol; x 32.06 (IUPAC, the element
    // table's) = 0.1514835 g; 0.15148 / 0.750 x 100 = 20.197 %.
    EXPECT_EQ(t.at("Label4"), QStringLiteral("=   1/2 * (13.5 / 1000) L  *  0.70 mol/L   =   0.0047250 mol"));
    EXPECT_EQ(t.at("Label6"), QStringLiteral("0.0047250 mol  *  32.06 g/mol   =   0.15148 g"));
    EXPECT_EQ(t.at("Label10"), QStringLiteral("* 100   =   20.20 %"));
}

TEST(CalculationTexts, HalideWordingAndLayout) {
    AnalysisRecord r;
    r.sampleIndex = 20;
    r.volumeEq1 = 12.25;
    r.volumeEq2 = 24.5;
    r.molesCl = 0.0049;
    r.molesI = 0.0049;
    r.massClI = 1.208;
    struct Case { int sample; bool iodine; bool tall; };
    const Case cases[] = {{16, false, false}, {18, false, false}, {19, false, true}, {20, false, true},
                          {21, false, true},  {22, false, false}, {20, true, false}, {23, true, false}};
    for (const Case& k : cases) EXPECT_EQ(halideTallLayout(k.sample, k.iodine), k.tall) << k.sample;
    EXPECT_EQ(halideLayout(true).height, 5730);
    EXPECT_EQ(halideLayout(false).line1, 4560);

    const CalcTexts cl = halideTexts(r, false);
    EXPECT_EQ(cl.at("Label2"), QStringLiteral("volume until 2nd equivalence point - volume until 1st equivalence point   "));
    // The difference of the two readings as shown: 24.5 - 12.3 = 12.2 ml; 0.0122 l x 0.4 = 0.00488 mol;
    // x 35.45 = 0.172996 g; 0.17300 / 1.208 x 100 = 14.321 %.
    EXPECT_EQ(cl.at("Label3"), QStringLiteral("=   (24.5 - 12.3) mL   =   12.2 mL"));
    EXPECT_EQ(cl.at("Label7"), QStringLiteral("=   (12.2 / 1000) L  *  0.4 mol/L   =   0.0048800 mol"));
    EXPECT_EQ(cl.at("Label9"), QStringLiteral("0.0048800 mol  *  35.45 g/mol   =   0.17300 g"));
    EXPECT_EQ(cl.at("Label13"), QStringLiteral("* 100   =   14.32 %"));
    EXPECT_EQ(cl.at("Label8"), QStringLiteral("Step 3:  Figure weight of Cl in sample"));
    const CalcTexts i = halideTexts(r, true);
    EXPECT_EQ(i.at("Label2"), QStringLiteral("volume needed to reach equivalence point   =   12.3 mL"));
    // 0.0123 l x 0.4 = 0.00492 mol; x 126.904 = 0.6243677 g; 0.62437 / 1.208 x 100 = 51.686 %.
    EXPECT_EQ(i.at("Label9"), QStringLiteral("0.0049200 mol  *  126.904 g/mol   =   0.62437 g"));
    EXPECT_EQ(i.at("Label13"), QStringLiteral("* 100   =   51.69 %"));
    EXPECT_TRUE(i.at("Label3").isEmpty());
    r.sampleIndex = 17;
    r.volumeEq2 = 35.76;
    EXPECT_EQ(halideTexts(r, false).at("Label2"), QStringLiteral("volume needed to reach equivalence point   =   35.8 mL"));
}

namespace {
// The numbers of a label in the order they stand.
std::vector<QString> numbersIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    std::vector<QString> out;
    for (auto it = number.globalMatch(text); it.hasNext();) out.push_back(it.next().captured());
    return out;
}
// True when `shown` is `exact` rounded to the decimals `shown` carries.
bool roundsTo(double exact, const QString& shown) {
    const int dot = shown.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(shown.size()) - dot - 1;
    return std::fabs(exact - shown.toDouble()) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
}
double num(const CalcTexts& t, const char* label, size_t i) { return numbersIn(t.at(label)).at(i).toDouble(); }
QString txt(const CalcTexts& t, const char* label, size_t i) { return numbersIn(t.at(label)).at(i); }
} // namespace

// Multiplying out any line from the factors it shows gives the result it shows, over every
// portion of every sample (C/H with several absorber weights, N, S and the halides).
TEST(CalculationTexts, EveryLineMultipliesOut) {
    const SampleTable table = fillSampleTable();
    for (int k = 1; k <= kSamples; ++k) {
        for (int j = 0; j < 500; ++j) {
            AnalysisRecord r;
            r.sampleTable = table;
            r.sampleIndex = static_cast<int16_t>(k);
            r.massCH = r.massN = r.massS = (500 + j) / 1000.0;
            r.massClI = (500 + 2 * j) / 1000.0;
            const double draws[] = {(j % 97) / 97.0, (j % 89) / 89.0};
            int d = 0;
            burnForCandH(r, [&] { return draws[d++ % 2]; });
            r.n2Volume = nitrogenVolume(k, r.massN, table[k].massPercents[N]);
            r.molesAcid = acidMoles(r.massS, table[k].molarMass, 0);
            storeHalides(r, halideCurve(k, table[k], r.massClI));
            for (bool h : {false, true}) {
                const CalcTexts t = carbonHydrogenTexts(r, h);
                // (after - before) = gain; gain / M (* 2) = moles; moles * A = mass; mass / portion * 100 = %
                EXPECT_TRUE(roundsTo(num(t, "Label2", 0) - num(t, "Label2", 1), txt(t, "Label2", 2))) << t.at("Label2").toStdString();
                EXPECT_TRUE(roundsTo(num(t, "Label6", 0) / num(t, "Label7", 0) * (h ? 2 : 1),
                                     txt(t, "Label8", h ? 1 : 0))) << t.at("Label8").toStdString();
                EXPECT_TRUE(roundsTo(num(t, "Label10", 0) * num(t, "Label10", 1), txt(t, "Label10", 2))) << t.at("Label10").toStdString();
                EXPECT_TRUE(roundsTo(num(t, "Label12", 0) / num(t, "Label13", 0) * 100, txt(t, "Label14", 1))) << t.at("Label14").toStdString();
            }
            const CalcTexts n = nitrogenTexts(r);
            EXPECT_TRUE(roundsTo(num(n, "Label2", 0) / 1000 / num(n, "Label3", 0), txt(n, "Label4", 0))) << n.at("Label4").toStdString();
            EXPECT_TRUE(roundsTo(num(n, "Label6", 0) * num(n, "Label6", 1), txt(n, "Label6", 2))) << n.at("Label6").toStdString();
            EXPECT_TRUE(roundsTo(num(n, "Label8", 0) / num(n, "Label9", 0) * 100, txt(n, "Label10", 1))) << n.at("Label10").toStdString();
            EXPECT_EQ(txt(n, "Label4", 0), txt(n, "Label6", 0));
            const CalcTexts s = sulfurTexts(r);
            // "=   1/2 * (V / 1000) L  *  0.70 mol/L   =   n mol": numbers 1, 2, V, 1000, 0.70, n
            EXPECT_TRUE(roundsTo(0.5 * num(s, "Label4", 2) / 1000 * num(s, "Label4", 4), txt(s, "Label4", 5))) << s.at("Label4").toStdString();
            EXPECT_TRUE(roundsTo(num(s, "Label6", 0) * num(s, "Label6", 1), txt(s, "Label6", 2))) << s.at("Label6").toStdString();
            EXPECT_TRUE(roundsTo(num(s, "Label8", 0) / num(s, "Label9", 0) * 100, txt(s, "Label10", 1))) << s.at("Label10").toStdString();
            for (bool iodine : {false, true}) {
                const CalcTexts t = halideTexts(r, iodine);
                if (!t.at("Label3").isEmpty()) {
                    EXPECT_TRUE(roundsTo(num(t, "Label3", 0) - num(t, "Label3", 1), txt(t, "Label3", 2))) << t.at("Label3").toStdString();
                }
                EXPECT_TRUE(roundsTo(num(t, "Label7", 0) / 1000 * num(t, "Label7", 2), txt(t, "Label7", 3))) << t.at("Label7").toStdString();
                EXPECT_TRUE(roundsTo(num(t, "Label9", 0) * num(t, "Label9", 1), txt(t, "Label9", 2))) << t.at("Label9").toStdString();
                EXPECT_TRUE(roundsTo(num(t, "Label11", 0) / num(t, "Label12", 0) * 100, txt(t, "Label13", 1))) << t.at("Label13").toStdString();
            }
        }
    }
}

// ---- the formula check ----

struct FormulaCheckTest : ::testing::Test {
    static std::vector<QString> symbols() {
        static const std::vector<QString> s = zv::shell::readTextTable(QStringLiteral("atsym.dt"), 106, 106);
        return s;
    }
    SampleTable table = fillSampleTable();
};

TEST_F(FormulaCheckTest, Verdicts) {
    struct Case { int sample; const char* text; FormulaOutcome outcome; const char* shown; };
    const Case cases[] = {
        {1, "C6H6", FormulaOutcome::Correct, "correct !"},
        {1, "H6C6", FormulaOutcome::Correct, "correct !"},
        {1, "C6H6 ", FormulaOutcome::Correct, "correct !"},
        {1, "C6 H6", FormulaOutcome::Correct, "correct !"},
        {1, "CH", FormulaOutcome::Ratio, "The ratio of the elements is correct, but the correct sum formula is C6H6"},
        {1, "C12H12", FormulaOutcome::Ratio, "The ratio of the elements is correct, but the correct sum formula is C6H6"},
        {1, "C6H5", FormulaOutcome::Incorrect, "incorrect"},
        {1, "C6H6Na", FormulaOutcome::Foreign, "The samples can only contain C, H, N, S, O, Cl and I"},
        {1, "", FormulaOutcome::Incorrect, "incorrect"},
        {11, "CH3CH2OH", FormulaOutcome::Correct, "correct !"},
        {11, "(CH3)2O", FormulaOutcome::Correct, "correct !"},
        {17, "Cl4C", FormulaOutcome::Correct, "correct !"},
        {17, "C2Cl8", FormulaOutcome::Ratio, "The ratio of the elements is correct, but the correct sum formula is CCl4"},
        {17, "CCl4H0", FormulaOutcome::Incorrect, "incorrect"},  // a written 0 counts as 1
        {1, "H6", FormulaOutcome::Incorrect, "incorrect"},
        {7, "C6H5NO2", FormulaOutcome::Correct, "correct !"},
        {7, "C6H5NO", FormulaOutcome::Incorrect, "incorrect"},
    };
    for (const Case& k : cases) {
        const FormulaCheck c = checkFormula(QString::fromLatin1(k.text), symbols(), table[k.sample]);
        EXPECT_EQ(c.outcome, k.outcome) << k.text;
        EXPECT_EQ(c.verdict, QString::fromLatin1(k.shown)) << k.text;
    }
}

TEST_F(FormulaCheckTest, RefusedTexts) {
    struct Case { const char* text; const char* message; };
    const Case cases[] = {
        {"C6H6.", "invalid element"},
        {"CQ4", "invalid element"},
        {"c6h6", "invalid element"},
        {"C6(H6", "incorrect parentheses"},
        {"C1.5H3", "invalid element"},  // the point is no formula character, so counts are whole
        {"C40000H6", "The counts of a formula may not exceed 32767."},
        {"(CH1000)40", "The counts of a formula may not exceed 32767."},
        {"C1e400", "invalid element"},
    };
    for (const Case& k : cases) {
        const FormulaCheck c = checkFormula(QString::fromLatin1(k.text), symbols(), table[1]);
        EXPECT_EQ(c.outcome, FormulaOutcome::InputError) << k.text;
        EXPECT_EQ(c.message, QString::fromLatin1(k.message)) << k.text;
    }
    QString many;
    for (int i = 0; i < 51; ++i) many += QStringLiteral("CH");
    EXPECT_EQ(checkFormula(many, symbols(), table[1]).message, QStringLiteral("A formula may hold at most 50 element symbols."));
}

TEST_F(FormulaCheckTest, NestedGroupsComeBackInBrackets) {
    const FormulaCheck c = checkFormula(QStringLiteral("((CH3)2)2O"), symbols(), table[11]);
    EXPECT_EQ(c.rewritten, QStringLiteral("[(CH3)2]2O "));
    EXPECT_EQ(c.enteredCounts[C], 4);
    EXPECT_EQ(c.enteredCounts[H], 12);
    EXPECT_EQ(c.enteredCounts[O], 1);
    EXPECT_EQ(c.outcome, FormulaOutcome::Incorrect);  // C4H12O is not a multiple of C2H6O
    EXPECT_TRUE(checkFormula(QStringLiteral("(CH3)2O"), symbols(), table[11]).rewritten.isEmpty());
}

// ---- sulfur titration ----

TEST(SulfurTitration, SecondProtonOnlyPartlyGiven) {
    const double A = 0.750 / 158.171;  // benzenesulfonic acid burned to 4.7417E-3 mol H2SO4
    const double K = 1.0e-2;           // Ka2 of sulfuric acid
    // Acid side, water's own ions left out: the charge balance
    // h + Na = C (h + 2K) / (h + K) is the quadratic h^2 + (Na + K - C) h + K (Na - 2C) = 0.
    auto acidic = [&](double v) {
        const double L = (50 + v) / 1000, C = A / L, Na = 0.70 * v / 1000 / L;
        const double b = Na + K - C;
        return -std::log10((-b + std::sqrt(b * b - 4 * K * (Na - 2 * C))) / 2);
    };
    // Base side: the NaOH beyond the two protons of every acid.
    auto basic = [&](double v) { return 14 + std::log10((0.70 * v / 1000 - 2 * A) / (50 + v) * 1000); };
    // Start: C = 0.09483 M; x^2 + (C + K) x - K C = 0 gives x = 8.38E-3, [H+] = C + x = 0.1032,
    // pH 0.986 (0.72 if both protons were free).
    EXPECT_NEAR(sulfurPH(13, A, 0), 0.9863, 5e-4);
    for (double v : {0.0, 5.0, 10.0, 13.0, 13.4, 13.5}) EXPECT_NEAR(sulfurPH(13, A, v), acidic(v), 1e-3) << v;
    for (double v : {13.6, 13.7, 30.0, 50.0}) EXPECT_NEAR(sulfurPH(13, A, v), basic(v), 1e-3) << v;
    // Around the unchanged equivalence volume, 2A / 0.70 M = 13.55 ml, the pH jumps from
    // 4.2 (13.5 ml) to 10.8 (13.6 ml).
    EXPECT_NEAR(sulfurPH(13, A, 13.5), 4.204, 2e-3);
    EXPECT_NEAR(sulfurPH(13, A, 13.6), 10.760, 2e-3);
    // At the equivalence point the sulfate ion is a weak base: h^2 (1 + C / K) = Kw with
    // h << K; C = 0.0035 mol / 0.060 l gives pH 7.42.
    EXPECT_NEAR(sulfurPH(14, 0.0035, 10), -std::log10(std::sqrt(1e-14 / (1 + 0.0035 / 0.060 / K))), 1e-3);
    // No acid: 7 at the start, then the NaOH alone.
    EXPECT_EQ(sulfurPH(5, 1, 0), 7);
    EXPECT_NEAR(sulfurPH(5, 1, 0.1), 14 + std::log10(0.07 / 50.1), 1e-12);
    EXPECT_NEAR(sulfurPH(0, 0, 0.1), 14 + std::log10(0.07 / 50.1), 1e-12);
}

TEST(BuretteStandModel, PortionsAndRefusals) {
    BuretteStand s;
    s.step();
    EXPECT_EQ(s.volumeAdded, 0);
    for (int i = 0; i < 50; ++i) { ASSERT_TRUE(s.take(1)); s.step(); }
    EXPECT_DOUBLE_EQ(s.volumeAdded, 50);
    EXPECT_FALSE(s.take(1));
    EXPECT_FALSE(s.take(0.1));  // once overdrawn, every portion is refused

    s.restart();
    int accepted = 0;
    for (int i = 0; i < 500; ++i) if (s.take(0.1)) { s.step(); ++accepted; }
    EXPECT_EQ(accepted, 499);  // five hundred subtractions of 0.1 end a hair below 0
    EXPECT_NEAR(s.volumeAdded, 49.9, 1e-9);

    s.restart();
    for (int i = 0; i < 49; ++i) { s.take(1); s.step(); }
    for (int i = 0; i < 5; ++i) { s.take(0.1); s.step(); }
    EXPECT_NEAR(s.volumeAdded, 49.5, 1e-9);
    EXPECT_FALSE(s.take(1));
    EXPECT_FALSE(s.take(0.1));
    EXPECT_NEAR(s.volumeAdded, 49.5, 1e-9);
    EXPECT_DOUBLE_EQ(buretteLevel(0), 70.1);
    EXPECT_DOUBLE_EQ(buretteLevel(50), 70.1 - 57.25);
}

TEST(BuretteStandModel, VolumeReadout) {
    const struct { double ml; const char* text; } cases[] = {
        {0, "volume added:  0.0 mL"}, {0.1, "volume added:  0.1 mL"}, {13.6, "volume added:  13.6 mL"},
        {49.9, "volume added:  49.9 mL"}, {50, "volume added:  50.0 mL"}};
    for (const auto& c : cases) {
        BuretteStand s;
        s.volumeAdded = c.ml;
        EXPECT_EQ(s.volumeText(), QString::fromLatin1(c.text)) << c.ml;
    }
    // 13 portions of 1 ml and 6 of 0.1 ml read 13.6 ml.
    BuretteStand s;
    for (int i = 0; i < 13; ++i) { s.take(1); s.step(); }
    for (int i = 0; i < 6; ++i) { s.take(0.1); s.step(); }
    EXPECT_EQ(s.volumeText(), QStringLiteral("volume added:  13.6 mL"));
}

// ---- halide titration ----
//
// Expected potentials from E = 799.6 mV + 59.16 mV x log10 [Ag+] with [Ag+] from the silver
// balance in 50 ml + V: before an equivalence point [Ag+] = Ksp / [X-] (AgI 8.52E-17,
// AgCl 1.77E-10), after the last one the excess AgNO3; whole mV.

TEST(HalideCurve, NoHalogen) {
    const SampleTable t = fillSampleTable();
    const HalideResult h = halideCurve(5, t[5], 1.0);
    EXPECT_FALSE(h.halogen);
    EXPECT_EQ(h.curve[0], kNoReading);  // no silver and no halide: nothing to measure
    // 0.1 ml: [Ag+] = 0.04 mmol / 50.1 ml = 7.98E-4 M, 616 mV; 50 ml: 0.2 M, 758 mV.
    EXPECT_EQ(h.curve[1], 616);
    EXPECT_EQ(h.curve[2], 634);
    EXPECT_EQ(h.curve[100], 730);
    EXPECT_EQ(h.curve[500], 758);
    AnalysisRecord r;
    r.molesCl = 3;
    storeHalides(r, h);
    EXPECT_EQ(r.molesCl, 3);  // the record keeps its previous values
    EXPECT_TRUE(precipitateText(5).isEmpty());
    EXPECT_FALSE(precipitateShows(5, 50, 0, 0));
    // The empty row of "no sample yet" draws the same curve.
    EXPECT_EQ(halideCurve(0, t[0], 0).curve, h.curve);
}

TEST(HalideCurve, CarbonTetrachloride) {
    const SampleTable t = fillSampleTable();
    const HalideResult h = halideCurve(17, t[17], 0.550);
    EXPECT_NEAR(h.molesCl, 4 * 0.550 / 153.811, 1e-15);
    EXPECT_EQ(h.molesI, 0);
    EXPECT_NEAR(h.volumeEq2, 35.76, 0.005);
    // [Cl-] = 0.014303 mol / 0.050 l = 0.2861 M: [Ag+] = 6.19E-10 M, 255 mV. At 35.7 ml
    // 2.33E-5 mol Cl- is left in 85.7 ml: s^2 + 2.715E-4 s - 1.77E-10 = 0, s = 6.5E-7 M, 434 mV.
    struct Point { int entry, mV; } pts[] = {{0, 255}, {1, 255}, {100, 268}, {356, 408}, {357, 434},
                                             {358, 580}, {359, 611}, {500, 726}};
    for (const Point& p : pts) EXPECT_EQ(h.curve[p.entry], p.mV) << p.entry;
    EXPECT_EQ(precipitateText(17), QStringLiteral("the precipitate formed is white"));
    EXPECT_FALSE(precipitateShows(17, 35.7, h.volumeEq1, h.volumeEq2));
    EXPECT_TRUE(precipitateShows(17, 35.8, h.volumeEq1, h.volumeEq2));
}

TEST(HalideCurve, Iodobenzene) {
    const SampleTable t = fillSampleTable();
    const HalideResult h = halideCurve(22, t[22], 1.000);
    EXPECT_NEAR(h.volumeEq1, 12.25, 0.005);
    EXPECT_DOUBLE_EQ(h.volumeEq1, h.volumeEq2);
    // [I-] = 4.9017E-3 mol / 0.050 l: [Ag+] = 8.69E-16 M, -91 mV; past 12.254 ml the excess
    // silver: 12.3 ml leaves 0.01828 mmol in 62.3 ml, 2.93E-4 M, 591 mV.
    struct Point { double ml; int mV; } pts[] = {{0, -91}, {0.1, -91}, {12.0, 14}, {12.1, 27}, {12.2, 53},
                                                 {12.3, 591}, {12.4, 620}, {50, 751}};
    for (const Point& p : pts) EXPECT_EQ(h.curve[curveEntry(p.ml)], p.mV) << p.ml;
    EXPECT_EQ(precipitateText(22), QStringLiteral("the precipitate formed is yellow"));
    EXPECT_TRUE(precipitateShows(22, 12.3, h.volumeEq1, h.volumeEq2));
    EXPECT_FALSE(precipitateShows(22, 12.2, h.volumeEq1, h.volumeEq2));
}

TEST(HalideCurve, ChlorideBesideIodide) {
    const SampleTable t = fillSampleTable();
    // Sample 20 with 1.200 g: 4.868E-3 mol of each halide; E1 12.17 ml, E2 24.34 ml.
    const HalideResult h = halideCurve(20, t[20], 1.200);
    // Entry 0: the first drop of silver meets the iodide, [Ag+] = 8.52E-17 / 0.09736 M.
    struct Point { int entry, mV; } pts[] = {{0, -91}, {100, -42}, {121, 47}, {122, 288}, {123, 288},
                                             {243, 440}, {244, 593}, {300, 708}, {500, 741}};
    for (const Point& p : pts) EXPECT_EQ(h.curve[p.entry], p.mV) << p.entry;

    struct Portions { int sample; double low, high; } drawn[] = {{19, 0.900, 1.399}, {20, 1.200, 1.499}, {21, 1.200, 1.499}};
    for (const Portions& d : drawn) {
        const int k = d.sample;
        for (double mass : {d.low, d.high}) {
            const HalideResult c = halideCurve(k, t[k], mass);
            const int E1 = static_cast<int>(std::floor(10 * c.volumeEq1));
            const int E2 = static_cast<int>(std::floor(10 * c.volumeEq2));
            // The potential only rises, and its two largest steps are the equivalence points.
            std::vector<std::pair<int, int>> steps;
            for (int i = 0; i + 1 < kCurvePoints; ++i) {
                ASSERT_GE(c.curve[i + 1], c.curve[i]) << k << " " << i;
                steps.push_back({c.curve[i + 1] - c.curve[i], i});
            }
            std::sort(steps.rbegin(), steps.rend());
            const std::set<int> jumps = {steps[0].second, steps[1].second};
            EXPECT_EQ(jumps, (std::set<int>{E1, E2})) << k << " " << mass;
            EXPECT_FALSE(precipitateShows(k, 50, c.volumeEq1, c.volumeEq2));
        }
    }
    EXPECT_EQ(curveEntry(-1), 0);
    EXPECT_EQ(curveEntry(99), 500);
    EXPECT_EQ(curveEntry(0.25), 2);  // halves to even
}

TEST(HalideCurve, EveryPointClearsTheVolumeTicks) {
    // The volume ticks rise 30 mV from the plot's foot; every reading stands well above
    // them and below the top, for every sample at the lightest and heaviest portions.
    const SampleTable t = fillSampleTable();
    for (int k = 0; k <= kSamples; ++k)
        for (double mass : {0.5, 0.9, 1.2, 1.5}) {
            const HalideResult h = halideCurve(k, t[k], mass);
            for (int i = 0; i < kCurvePoints; ++i) {
                if (h.curve[i] == kNoReading) continue;
                ASSERT_GT(h.curve[i], kPotentialBottom + 60) << k << " " << i;
                ASSERT_LT(h.curve[i], kPotentialTop - 20) << k << " " << i;
            }
        }
}

// The titrations read as a student reads them: the equivalence volume at either end of
// the steepest 0.1 ml step of the curve near it. The percent worked from those volumes,
// and the last line of the calculation window, are graded correct for every portion.
TEST(TitrationReadings, WorkedPercentIsGradedCorrect) {
    const SampleTable table = fillSampleTable();
    // The step i..i+1 (in 0.1 ml) with the largest rise within 0.5 ml of `ml`.
    auto steepest = [](double ml, const std::function<double(int)>& y) {
        const int c = static_cast<int>(std::floor(ml * 10));
        int best = std::max(0, c - 5);
        for (int i = std::max(0, c - 5); i <= std::min(kCurvePoints - 2, c + 5); ++i)
            if (y(i + 1) - y(i) > y(best + 1) - y(best)) best = i;
        return best;
    };
    auto expectCorrect = [](Element e, const AnalysisRecord& r, double worked, const char* what) {
        const double t = currentSample(r).massPercents[e];
        EXPECT_EQ(judge(e, r.sampleIndex, t, worked, readingsPercent(e, r)).verdict, Verdict::Correct)
            << what << " sample " << r.sampleIndex << " portion " << r.massS << "/" << r.massClI << " worked " << worked;
    };
    auto lastPercent = [](const QString& line) { return line.mid(line.lastIndexOf(QLatin1Char('=')) + 1).toDouble(); };
    for (int k = 13; k <= 15; ++k) {
        for (int j = 0; j < (k == 14 ? 400 : 500); ++j) {
            AnalysisRecord r;
            r.sampleTable = table;
            r.sampleIndex = static_cast<int16_t>(k);
            r.massS = (500 + j) / 1000.0;
            r.molesAcid = acidMoles(r.massS, table[k].molarMass, 0);
            const double moles = r.massS / table[k].molarMass;
            // Two NaOH of 0.70 M per H2SO4: V = 2 n / 0.70 x 1000 ml; %S = 100 x V / 1000 x 0.70 / 2 x 32.06 / portion
            const int i = steepest(2 * moles / 0.70 * 1000, [&](int n) { return sulfurPH(k, r.molesAcid, n / 10.0); });
            for (int read : {i, i + 1})
                expectCorrect(S, r, 100 * (read / 10.0) / 1000 * 0.70 / 2 * 32.06 / r.massS, "S");
            const QString last = sulfurTexts(r).at("Label10");
            expectCorrect(S, r, last.mid(last.indexOf(QLatin1Char('=')) + 1).remove(QLatin1Char('%')).toDouble(), "S window");
        }
    }
    struct Portions { int k, a, b; };  // massClI = (b + j) / 1000 for j < a, as the draw gives it
    const Portions portions[] = {{16, 500, 500}, {17, 100, 500}, {18, 200, 500}, {19, 500, 900},
                                 {20, 300, 1200}, {21, 300, 1200}, {22, 1000, 500}, {23, 1000, 500}};
    for (const Portions& q : portions) {
        const SampleCompound& p = table[q.k];
        for (int j = 0; j < q.a; ++j) {
            AnalysisRecord r;
            r.sampleTable = table;
            r.sampleIndex = static_cast<int16_t>(q.k);
            r.massClI = (q.b + j) / 1000.0;
            const HalideResult h = halideCurve(q.k, p, r.massClI);
            storeHalides(r, h);
            const double nI = p.molecularCounts[I] * r.massClI / p.molarMass;
            const double nCl = p.molecularCounts[Cl] * r.massClI / p.molarMass;
            auto y = [&](int n) { return double(h.curve[n]); };
            // %X = 100 x V / 1000 x 0.4 x A(X) / portion
            auto percent = [&](double ml, double weight) { return 100 * ml / 1000 * 0.4 * weight / r.massClI; };
            const int i2 = steepest((nI + nCl) / 0.4 * 1000, y);
            if (nI > 0) {
                const int i1 = steepest(nI / 0.4 * 1000, y);
                for (int read : {i1, i1 + 1}) expectCorrect(I, r, percent(read / 10.0, 126.904), "I");
                if (nCl > 0)
                    for (int first : {i1, i1 + 1})
                        for (int second : {i2, i2 + 1}) expectCorrect(Cl, r, percent((second - first) / 10.0, 35.45), "Cl");
            } else {
                for (int read : {i2, i2 + 1}) expectCorrect(Cl, r, percent(read / 10.0, 35.45), "Cl");
            }
            if (nCl > 0) expectCorrect(Cl, r, lastPercent(halideTexts(r, false).at("Label13").chopped(2)), "Cl window");
            if (nI > 0) expectCorrect(I, r, lastPercent(halideTexts(r, true).at("Label13").chopped(2)), "I window");
        }
    }
}
