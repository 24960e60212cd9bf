// The cell model against the Nernst equation worked by hand, and the instructions' account
// of how far its read-out can be trusted against the model over every setting there is.
#include "reactions/ecell/model/ecellmodel.h"
#include "core/datapaths.h"
#include "core/numtext.h"
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace zv::reactions::ecellmodel;

namespace {

enum Row { Ag = 0, Al, Cd, Cu, H2, Sn, Zn };

const Electrode& row(int r) { return kElectrodeTable[static_cast<size_t>(r)]; }

} // namespace

TEST(EcellModel, ElectrodeTableHoldsTheStandardPotentials) {
    struct Case { Row r; const char* label; double e0; int n; const char* electrode; };
    const Case cases[] = {
        {Ag, "Ag", 0.80, 1, "ZVpicts\\Ag.bmp"},  {Al, "Al", -1.66, 3, "ZVpicts\\Al.bmp"},
        {Cd, "Cd", -0.40, 2, "ZVpicts\\Cd.bmp"}, {Cu, "Cu", 0.34, 2, "ZVpicts\\Cu.bmp"},
        {H2, "Pt", 0.0, 2, "ZVpicts\\H.bmp"},    {Sn, "Sn", -0.14, 2, "ZVpicts\\Sn.bmp"},
        {Zn, "Zn", -0.76, 2, "ZVpicts\\wee.bmp"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(row(c.r).label, c.label);
        EXPECT_EQ(row(c.r).potential, c.e0) << c.label;
        EXPECT_EQ(row(c.r).electrons, c.n) << c.label;
        EXPECT_STREQ(row(c.r).electrodePicture, c.electrode);
        // Only the hydrogen electrode reads as hydrogen.
        EXPECT_EQ(isHydrogen(row(c.r).potential), c.r == H2) << c.label;
    }
    EXPECT_STREQ(row(Zn).ionPicture, "ZVpicts\\Znion.bmp");
    EXPECT_STREQ(row(H2).flippedPicture, "ZVpicts\\Hflip.bmp");
}

TEST(EcellModel, FirstSelectedRowWinsAndNoneMeansZinc) {
    struct Case { std::array<bool, 7> selected; int expected; };
    const Case cases[] = {
        {{true, false, false, false, false, false, false}, Ag},
        {{false, false, false, true, false, false, false}, Cu},
        {{false, false, false, false, true, false, false}, H2},
        {{false, true, false, true, false, false, false}, Al},   // first in table order
        {{false, false, false, false, false, false, true}, Zn},
        {{false, false, false, false, false, false, false}, Zn}, // nothing selected
        {{false, false, false, false, false, true, true}, Sn},   // the zinc button is never read
    };
    for (const Case& c : cases) EXPECT_EQ(electrodeRow(c.selected), c.expected);
}

// E = E°right − E°left − (k / N) ln(cL^a / cR^b), rounded to single precision.
TEST(EcellModel, VoltageFollowsTheNernstEquation) {
    struct Case { Row left, right; int lBar, rBar; double n; double a, b; };
    const Case cases[] = {
        {Zn, Cu, 100, 100, 2, 1, 1},
        {Ag, Ag, 50, 100, 1, 1, 1},
        {Zn, Cu, 50, 100, 2, 1, 1},
        {Cu, Zn, 50, 100, 2, 1, 1},
        {H2, H2, 1, 100, 2, 2, 2},
        {H2, Cu, 30, 70, 2, 2, 1},
        {Sn, H2, 30, 70, 2, 1, 2},
        {Ag, Cd, 40, 90, 2, 2, 1},    // 2Ag + Cd2+ : silver's ion twice
        {Ag, H2, 40, 90, 2, 2, 2},
        {Ag, Al, 40, 90, 3, 3, 1},
        {Cu, Ag, 40, 90, 2, 1, 2},
        {H2, Ag, 40, 90, 2, 2, 2},
        {Zn, Al, 40, 90, 6, 3, 2},
        {H2, Al, 40, 90, 6, 6, 2},
        {Al, Ag, 40, 90, 3, 1, 3},
        {Al, Sn, 40, 90, 6, 2, 3},
        {Al, H2, 40, 90, 6, 2, 6},
    };
    for (const Case& c : cases) {
        const double cL = static_cast<float>(c.lBar / 100.0), cR = static_cast<float>(c.rBar / 100.0);
        const float e0 = static_cast<float>(row(c.right).potential - row(c.left).potential);
        const float hand = static_cast<float>(e0 - 0.025693 / c.n * std::log(std::pow(cL, c.a) / std::pow(cR, c.b)));
        EXPECT_EQ(cellVoltage(row(c.left), row(c.right), c.lBar, c.rBar), hand)
            << row(c.left).label << " | " << row(c.right).label << " " << c.lBar << " " << c.rBar;
    }
    // The values worked out in the window's description.
    EXPECT_NEAR(cellVoltage(row(Ag), row(Ag), 50, 100), 0.0178090, 1e-7);
    EXPECT_NEAR(cellVoltage(row(Zn), row(Cu), 50, 100), 1.108905, 1e-6);
    EXPECT_NEAR(cellVoltage(row(Cu), row(Zn), 50, 100), -1.091095, 1e-6);
    EXPECT_NEAR(cellVoltage(row(Ag), row(Ag), 1, 100), 0.118321, 1e-6);
}

// Both concentrations in one precision: equal bars cancel exactly, for every electrode and
// every bar value, so no arrow ever shows for a cell that does nothing.
TEST(EcellModel, SameElectrodeAtEqualConcentrationsIsExactlyZero) {
    for (int r = 0; r < kElectrodes; ++r)
        for (int bar = 1; bar <= 100; ++bar) {
            const float e = cellVoltage(row(r), row(r), bar, bar);
            ASSERT_EQ(e, 0.0f) << row(r).label << " at " << bar;
            EXPECT_EQ(arrows(e), Arrows::Hidden);
            EXPECT_EQ(voltageDisplay(e).text, " 0 mV");
        }
}

TEST(EcellModel, VoltageTextsAndArrows) {
    struct Case { Row left, right; int lBar, rBar; const char* text; Arrows arrows; };
    const Case cases[] = {
        {Ag, Ag, 100, 100, " 0 mV", Arrows::Hidden},
        {Zn, Cu, 100, 100, " 1.1 V", Arrows::ElectronsRight},
        {Cu, Zn, 100, 100, "-1.1 V", Arrows::ElectronsLeft},
        {H2, Cu, 100, 100, " 340 mV", Arrows::ElectronsRight},
        {Ag, Cu, 100, 100, "-460 mV", Arrows::ElectronsLeft},
        {Al, H2, 100, 100, " 1.66 V", Arrows::ElectronsRight},
        {Ag, Ag, 50, 100, " 17.80 mV", Arrows::ElectronsRight},
        {Zn, Cu, 50, 100, " 1.10 V", Arrows::ElectronsRight},     // 1.108905 cut, not rounded
        {Cu, Zn, 50, 100, "-1.091 V", Arrows::ElectronsLeft},     // a negative text keeps one more digit
        {Ag, Ag, 1, 100, " 118.3 mV", Arrows::ElectronsRight},
        {Ag, Ag, 100, 1, "-118.3 mV", Arrows::ElectronsLeft},
        {H2, H2, 1, 100, " 118.3 mV", Arrows::ElectronsRight},    // H+ squared, n = 2
        {H2, H2, 100, 1, "-118.3 mV", Arrows::ElectronsLeft},
        {Al, Ag, 100, 100, " 2.46 V", Arrows::ElectronsRight},
        {Ag, Al, 100, 100, "-2.46 V", Arrows::ElectronsLeft},
        {Ag, Ag, 99, 100, " .2582 mV", Arrows::ElectronsRight},   // ten-thousandths below 1 mV
        {Ag, Ag, 93, 100, " 1.864 mV", Arrows::ElectronsRight},   // thousandths from 1 mV
        {Al, Al, 99, 100, " .0860 mV", Arrows::ElectronsRight},   // the smallest voltage there is (n = 3)
        {Al, Sn, 11, 50, " 1.52 V", Arrows::ElectronsRight},      // 1.529999 V cut to 1.52
        {Cd, Sn, 100, 100, " 260 mV", Arrows::ElectronsRight},
    };
    for (const Case& c : cases) {
        const float e = cellVoltage(row(c.left), row(c.right), c.lBar, c.rBar);
        const VoltageDisplay d = voltageDisplay(e);
        EXPECT_EQ(d.text.toStdString(), c.text) << row(c.left).label << " | " << row(c.right).label;
        EXPECT_EQ(arrows(d.shown), c.arrows) << c.text;
    }
}

TEST(EcellModel, MillivoltsAreKeptBelowOneVoltAndTinyValuesKeepTheirExponent) {
    EXPECT_FLOAT_EQ(voltageDisplay(0.34f).shown, 340.0f);
    EXPECT_FLOAT_EQ(voltageDisplay(-0.46f).shown, -460.0f);
    EXPECT_EQ(voltageDisplay(1.0f).text, " 1 V");
    EXPECT_EQ(voltageDisplay(-1.0f).text, "-1 V");
    EXPECT_EQ(voltageDisplay(0.999999f).text, " 999.9 mV");
    // No text of a non-zero voltage reads as zero or drops its exponent.
    EXPECT_EQ(voltageDisplay(1.234567e-8f).text, " 1.234E-05 mV");
    EXPECT_EQ(voltageDisplay(-1.234567e-8f).text, "-1.234E-05 mV");
}

TEST(EcellModel, ArrowDirections) {
    EXPECT_TRUE(wireArrowsPointRight(Arrows::ElectronsRight));
    EXPECT_FALSE(bridgeArrowPointsRight(Arrows::ElectronsRight));  // anions run to the anode
    EXPECT_FALSE(wireArrowsPointRight(Arrows::ElectronsLeft));
    EXPECT_TRUE(bridgeArrowPointsRight(Arrows::ElectronsLeft));
    EXPECT_EQ(arrows(-0.0f), Arrows::Hidden);
}

TEST(EcellModel, TheAnodeShowsItsReactionTheCathodeItsFlippedOne) {
    struct Case { Row left, right; float v; const char* rxn; const char* fliprxn; };
    const Case cases[] = {
        {Zn, Cu, 1.1f, "ZVpicts\\Znrxn.bmp", "ZVpicts\\Cuflip.bmp"},
        {Cu, Zn, -1.1f, "ZVpicts\\Cuflip.bmp", "ZVpicts\\Znrxn.bmp"},
        {Ag, Ag, 0.0f, "ZVpicts\\Agrxn.bmp", "ZVpicts\\Agrxn.bmp"},
        {Sn, H2, -0.14f, "ZVpicts\\Snflip.bmp", "ZVpicts\\Hrxn.bmp"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(leftReactionPicture(row(c.left), c.v), c.rxn);
        EXPECT_STREQ(rightReactionPicture(row(c.right), c.v), c.fliprxn);
    }
}

TEST(EcellModel, ConcentrationLabels) {
    const std::pair<int, const char*> cases[] = {{1, " .01 M"}, {55, " .55 M"}, {10, " .1 M"}, {100, " 1 M"}, {99, " .99 M"}};
    for (auto [bar, text] : cases) EXPECT_EQ(concentrationLabel(bar).toStdString(), text);
    EXPECT_EQ(startConcentrationLabel(100), "1");
}

// ---------------------------------------------------------------------------------------
// How far the read-out can be trusted (ZVinst/ecell.txt, "How far to trust the reading"):
// every electrode pair at every pair of bar values (1..100 each, every value a student can
// set), the read-out set against the Nernst voltage from four-decimal standard potentials.

namespace {

// Standard reduction potentials at 25 °C to four decimals, from P. Vanýsek, "Electrochemical
// Series", CRC Handbook of Chemistry and Physics, 92nd ed. (W. M. Haynes, ed., CRC Press,
// 2011), section 5, Table 1: Ag+/Ag +0.7996, Al3+/Al -1.662 (given there to three decimals,
// so -1.6620 here), Cd2+/Cd -0.4030, Cu2+/Cu +0.3419, 2H+/H2 0 (by definition),
// Sn2+/Sn -0.1375, Zn2+/Zn -0.7618. `ions` are the ions of the half-reaction for its
// `electrons` electrons (2H+ + 2e- -> H2: two).
struct Reference { Row row; double e0; int electrons; int ions; };
const Reference kReference[] = {
    {Ag, 0.7996, 1, 1},  {Al, -1.6620, 3, 1}, {Cd, -0.4030, 2, 1}, {Cu, 0.3419, 2, 1},
    {H2, 0.0, 2, 2},     {Sn, -0.1375, 2, 1}, {Zn, -0.7618, 2, 1},
};

// RT/F at 298.15 K from the CODATA 2018 constants (R = 8.314462618 J/(mol K),
// F = 96485.33212 C/mol): 0.02569258 V.
const double kRTOverFExact = 8.314462618 * 298.15 / 96485.33212;

// The Nernst voltage of a cell, left half-cell as the anode: each half-cell's potential is
// E° - (RT/F)(ions/electrons) ln(1/c) for its reduction, so
// E = E°right - E°left - (RT/F) (ionsL/nL ln cL - ionsR/nR ln cR), with the concentrations a
// student sets (bar / 100 mol/L exactly) and hydrogen gas at its standard pressure.
double nernst(const Reference& left, const Reference& right, int leftBar, int rightBar) {
    const double cL = leftBar / 100.0, cR = rightBar / 100.0;
    return right.e0 - left.e0 -
           kRTOverFExact * (double(left.ions) / left.electrons * std::log(cL) -
                            double(right.ions) / right.electrons * std::log(cR));
}

// The value a read-out stands for, in volts: " 1.52 V" is 1.52, " 17.80 mV" 0.01780.
double readOutVolts(const QString& text) {
    const double v = zv::leadingNumber(text);
    return text.endsWith(QStringLiteral(" mV")) ? v / 1000 : v;
}

// What the instructions say the last digit of a read-out is, in volts: hundredths of a volt
// for a positive reading from 1 V up, thousandths for a negative one; below 1 V tenths of a
// millivolt from 100 mV, hundredths from 10 mV, thousandths from 1 mV, ten-thousandths below.
double lastDigit(float volts) {
    const double a = std::fabs(volts);
    if (a >= 1) return volts > 0 ? 0.01 : 0.001;
    const double mv = a * 1000;
    return (mv >= 100 ? 0.1 : mv >= 10 ? 0.01 : mv >= 1 ? 0.001 : 0.0001) / 1000;
}

QString instructions() {
    QFile f(zv::dataRoot() + QStringLiteral("/ZVinst/ecell.txt"));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLatin1(f.readAll());
}

// The number the instructions write where `pattern`'s one capture stands; NaN when absent.
double named(const QString& text, const QString& pattern) {
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

// One reading of the grid: the model's voltage and the value its read-out stands for.
struct Reading { float volts; double shown; };
constexpr int kBars = 100;
size_t at(int l, int r, int lb, int rb) {
    return ((size_t(l) * kElectrodes + size_t(r)) * kBars + size_t(lb - 1)) * kBars + size_t(rb - 1);
}

// Every electrode pair at every pair of bar values, worked out once for the tests below.
const std::vector<Reading>& grid() {
    static const std::vector<Reading> readings = [] {
        std::vector<Reading> out(size_t(kElectrodes) * kElectrodes * kBars * kBars);
        for (int l = 0; l < kElectrodes; ++l)
            for (int r = 0; r < kElectrodes; ++r)
                for (int lb = 1; lb <= kBars; ++lb)
                    for (int rb = 1; rb <= kBars; ++rb) {
                        const float v = cellVoltage(row(l), row(r), lb, rb);
                        const QString text = voltageDisplay(v).text;
                        // Every read-out is a plain number and a unit, never an exponent form.
                        EXPECT_FALSE(text.contains(QLatin1Char('E'))) << text.toStdString();
                        out[at(l, r, lb, rb)] = {v, readOutVolts(text)};
                    }
        return out;
    }();
    return readings;
}

struct Gap {
    double volts = -1;
    int left = -1, right = -1, leftBar = 0, rightBar = 0;
    float model = 0;
    double reference = 0;
};

} // namespace

// The reference table covers every electrode the window offers, and the window's potentials
// are its values rounded to two decimals.
TEST(EcellReadOut, FourDecimalPotentialsCoverEveryElectrode) {
    ASSERT_EQ(std::size(kReference), size_t(kElectrodes));
    for (int r = 0; r < kElectrodes; ++r) {
        const Reference& ref = kReference[r];
        ASSERT_EQ(ref.row, r);
        EXPECT_EQ(ref.electrons, row(r).electrons) << row(r).label;
        EXPECT_NEAR(std::round(ref.e0 * 100) / 100, row(r).potential, 1e-12) << row(r).label;
    }
    EXPECT_NEAR(kRTOverFExact, kRTOverF, 5e-7);  // the model's 0.025693 is the same to its digits
}

// Every read-out is the voltage cut (not rounded) to the digit the instructions name: the
// reading never exceeds the voltage and falls short of it by less than one unit of that digit.
// (The number text carries seven significant digits before it is cut, so a voltage a few
// parts in ten million below a step of the cut reads as that step: the reading may exceed
// the voltage by that much, a millionth of it at most.)
TEST(EcellReadOut, EveryReadingIsTheVoltageCutToItsNamedDigit) {
    for (int l = 0; l < kElectrodes; ++l)
        for (int r = 0; r < kElectrodes; ++r)
            for (int lb = 1; lb <= 100; ++lb)
                for (int rb = 1; rb <= 100; ++rb) {
                    const auto [v, shown] = grid()[at(l, r, lb, rb)];
                    ASSERT_TRUE(shown == 0 ? v == 0 : (shown > 0) == (v > 0))
                        << row(l).label << " | " << row(r).label << " " << lb << " " << rb << " " << shown;
                    ASSERT_LE(std::fabs(shown), std::fabs(double(v)) + 1e-6 * std::fabs(double(v)))
                        << row(l).label << " | " << row(r).label << " " << lb << " " << rb << " " << shown;
                    ASSERT_LT(std::fabs(double(v)) - std::fabs(shown), lastDigit(v))
                        << row(l).label << " | " << row(r).label << " " << lb << " " << rb << " " << shown;
                }
}

// The largest gap between the read-out and the four-decimal Nernst voltage is the one the
// instructions name, for the case they name; and it has the two causes they give.
TEST(EcellReadOut, LargestGapIsTheOneTheInstructionsName) {
    Gap largest, largestMillivolts, largestConcentrationCell;
    double largestStandard = 0;
    for (int l = 0; l < kElectrodes; ++l)
        for (int r = 0; r < kElectrodes; ++r) {
            const double standard = (kReference[r].e0 - kReference[l].e0) - (row(r).potential - row(l).potential);
            largestStandard = std::max(largestStandard, std::fabs(standard));
            for (int lb = 1; lb <= 100; ++lb)
                for (int rb = 1; rb <= 100; ++rb) {
                    const auto [v, shown] = grid()[at(l, r, lb, rb)];
                    const double reference = nernst(kReference[l], kReference[r], lb, rb);
                    const double gap = std::fabs(shown - reference);
                    // The two causes and nothing else: the model's voltage is the Nernst
                    // voltage less the error of the two-decimal potentials, the same in every
                    // reading of the pair (to a few microvolts: RT/F's last digit and single
                    // precision), and the read-out is that voltage cut (the test above).
                    ASSERT_NEAR(double(v), reference - standard, 5e-6)
                        << row(l).label << " | " << row(r).label << " " << lb << " " << rb;
                    ASSERT_LT(gap, std::fabs(standard) + lastDigit(v) + 5e-6)
                        << row(l).label << " | " << row(r).label << " " << lb << " " << rb;
                    const Gap g{gap, l, r, lb, rb, v, reference};
                    if (gap > largest.volts) largest = g;
                    if (std::fabs(v) < 1 && gap > largestMillivolts.volts) largestMillivolts = g;
                    if (l == r && gap > largestConcentrationCell.volts) largestConcentrationCell = g;
                }
        }

    // Aluminium left, tin right, 0.11 M and 0.50 M: " 1.52 V" against 1.5345 V. (The next
    // largest, Al | Sn at 0.77 M and 0.84 M, " 1.51 V", is less by 0.6 microvolts.)
    EXPECT_NEAR(largest.volts, 0.0145, 0.00005);
    EXPECT_EQ(largest.left, Al);
    EXPECT_EQ(largest.right, Sn);
    EXPECT_EQ(largest.leftBar, 11);
    EXPECT_EQ(largest.rightBar, 50);
    const QString shown = voltageDisplay(largest.model).text;
    EXPECT_EQ(shown.toStdString(), " 1.52 V");
    EXPECT_NEAR(largest.reference, 1.5345, 0.00005);
    EXPECT_EQ(zv::plainText(largest.model).toStdString(), "1.529999");
    // Its two parts: 4.5 mV from the potentials, 10.0 mV from the cut.
    EXPECT_NEAR(largest.reference - double(largest.model), 0.0045, 0.00005);
    EXPECT_NEAR(double(largest.model) - 1.52, 0.0100, 0.00005);

    double largestRounding = 0;  // of one potential: cadmium's -0.4030 V as -0.40
    for (const Reference& ref : kReference)
        largestRounding = std::max(largestRounding, std::fabs(ref.e0 - row(ref.row).potential));
    EXPECT_NEAR(largestRounding, std::fabs(kReference[Cd].e0 - row(Cd).potential), 1e-12);
    EXPECT_NEAR(largestRounding, 0.003, 1e-12);
    EXPECT_NEAR(largestStandard, 0.0055, 1e-9);  // cadmium and tin
    EXPECT_NEAR(kReference[Sn].e0 - kReference[Cd].e0, 0.2655, 1e-9);
    EXPECT_NEAR(largestMillivolts.volts, 0.0056, 0.00005);
    EXPECT_LT(largestConcentrationCell.volts, 0.0001);

    // The instructions name the same numbers and the same case.
    const QString text = instructions();
    ASSERT_FALSE(text.isEmpty()) << "ZVinst/ecell.txt";
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(
        "the largest difference is ([0-9.]+) mV: (\\w+) on the left and (\\w+) on the right at ([0-9.]+) M and ([0-9.]+) M "
        "read ([0-9.]+) V, where the four-decimal potentials give ([0-9.]+) V")).match(text);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_NEAR(m.captured(1).toDouble() / 1000, largest.volts, 0.00005);
    EXPECT_EQ(m.captured(2).toStdString(), row(largest.left).name);
    EXPECT_EQ(m.captured(3).toStdString(), row(largest.right).name);
    EXPECT_EQ(std::lround(m.captured(4).toDouble() * 100), largest.leftBar);
    EXPECT_EQ(std::lround(m.captured(5).toDouble() * 100), largest.rightBar);
    EXPECT_EQ(QStringLiteral(" ") + m.captured(6) + QStringLiteral(" V"), shown);
    EXPECT_NEAR(m.captured(7).toDouble(), largest.reference, 0.00005);
    EXPECT_NEAR(named(text, QStringLiteral("Of that, ([0-9.]+) mV come from the potentials")) / 1000,
                largest.reference - double(largest.model), 0.00005);
    EXPECT_NEAR(named(text, QStringLiteral("and ([0-9.]+) mV from the cut")) / 1000,
                double(largest.model) - readOutVolts(shown), 0.00005);
    EXPECT_EQ(named(text, QStringLiteral("the window works out ([0-9.]+) V")), zv::plainText(largest.model).toDouble());
    EXPECT_NEAR(named(text, QStringLiteral("each by up to ([0-9.]+) V \\(cadmium\\)")), largestRounding, 1e-12);
    EXPECT_NEAR(named(text, QStringLiteral("off by up to ([0-9.]+) mV \\(cadmium and tin")) / 1000, largestStandard, 1e-9);
    EXPECT_NEAR(named(text, QStringLiteral("never off by more than ([0-9.]+) mV")) / 1000, largestMillivolts.volts, 0.00005);
    EXPECT_LT(largestConcentrationCell.volts,
              named(text, QStringLiteral("the reading is off by less than ([0-9.]+) mV")) / 1000);
}
