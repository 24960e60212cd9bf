// The gas models against hand calculations from their formulas.
#include "core/palette.h"
#include "matter/gases/model/densitymodel.h"
#include "matter/gases/model/gaslawmodel.h"
#include "matter/gases/model/henrysmodel.h"
#include "matter/gases/model/realgasmodel.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using namespace zv::matter;

// ---- ideal-gas volume -------------------------------------------------------------

TEST(GasLawModel, VolumeFollowsNrtOverPInSinglePrecision) {
    struct Case { int p, m, t; double M; float expected; };
    // V = (t + 273) * R * (m/1000/M) / (100 p / 760), R = 0.082057
    const Case cases[] = {
        {1, 75, 25, 28, 0.4977929f},       // the window's starting state
        {20, 1, 0, 131.3, 6.483316e-05f},  // the smallest volume
        {1, 200, 250, 28, 2.329715f},      // the largest volume
    };
    for (const Case& c : cases) {
        const double hand = (c.t + 273) * (0.082057 * (c.m / 1000.0 / c.M)) / (100.0 * c.p / 760.0);
        const float v = GasLawModel::volume(c.p, c.m, c.t, c.M);
        EXPECT_EQ(v, static_cast<float>(hand)) << c.p << " " << c.m << " " << c.t;
        EXPECT_FLOAT_EQ(v, c.expected);
    }
    // N2, 75 mg, 2000 mmHg, 25 C: about 0.02489 L
    EXPECT_NEAR(GasLawModel::volume(20, 75, 25, 28), 0.02489, 0.00001);
}

TEST(GasLawModel, VolumeTextIsCutNotRounded) {
    EXPECT_EQ(GasLawModel::volumeText(0.4977929f), " .49 Liters");
    EXPECT_EQ(GasLawModel::volumeText(2.329715f), " 2.3 Liters");
    EXPECT_EQ(GasLawModel::volumeText(6.483316e-05f), " 6.4E-05 Liters");
    EXPECT_EQ(GasLawModel::volumeText(0.02489f), " .02 Liters");
    EXPECT_EQ(GasLawModel::volumeText(0.0001f), " .00 Liters");
    EXPECT_EQ(GasLawModel::volumeText(0.00999f), " .00 Liters");
    EXPECT_EQ(GasLawModel::volumeText(9.876543e-05f), " 9.8E-05 Liters");  // cut, not rounded
}

TEST(GasLawModel, MovieFramesRoundHalvesToEven) {
    EXPECT_EQ(GasLawModel::pistonFrame(0.4977929f), 35);   // 45 - 9.66
    EXPECT_EQ(GasLawModel::pistonFrame(2.329715f), 0);     // -0.19
    EXPECT_EQ(GasLawModel::pistonFrame(6.483316e-05f), 45);
    EXPECT_EQ(GasLawModel::pistonFrame(0.02489f), 45);     // 44.52
    const std::pair<int, int> meter[] = {{1, 43}, {2, 40}, {6, 32}, {10, 22}, {14, 14}, {20, 0}};
    for (auto [p, frame] : meter) EXPECT_EQ(GasLawModel::meterFrame(p), frame) << "p = " << p;
    for (int p = 1; p <= 20; ++p) {
        EXPECT_GE(GasLawModel::meterFrame(p), 0);
        EXPECT_LE(GasLawModel::meterFrame(p), 45);
    }
}

TEST(GasLawModel, ValueLabelsPutAStopBeforeTheUnitAtMultiplesOfTen) {
    EXPECT_EQ(GasLawModel::pressureLabel(10), " 1000. mmHg");
    EXPECT_EQ(GasLawModel::pressureLabel(20), " 2000. mmHg");
    EXPECT_EQ(GasLawModel::pressureLabel(5), " 500 mmHg");   // the test is on the bar's value, not 500
    EXPECT_EQ(GasLawModel::pressureLabel(1), " 100 mmHg");
    EXPECT_EQ(GasLawModel::massLabel(1), " 1 mg");
    EXPECT_EQ(GasLawModel::massLabel(80), " 80. mg");
    EXPECT_EQ(GasLawModel::massLabel(100), " 100. mg");
    EXPECT_EQ(GasLawModel::temperatureLabel(0), " 0. \u00b0C");
    EXPECT_EQ(GasLawModel::temperatureLabel(25), " 25 \u00b0C");
}

// ---- density ------------------------------------------------------------------------

TEST(DensityModel, DensityOfEachGasAgainstPMOverRT) {
    struct Case { int gas; double P, T; const char* text; };
    const Case cases[] = {
        {1, 1, 300, "1.14E+00"},   // N2
        {0, 1, 300, "1.30E+00"},   // O2
        {3, 1, 300, "1.79E+00"},   // CO2
        {4, 1, 300, "5.33E+00"},   // Xe
        {2, 1, 300, "8.19E-02"},   // H2
        {2, 0.1, 500, "4.91E-03"}, // the smallest non-zero density
        {4, 3, 250, "1.92E+01"},   // the largest
        {4, 0, 250, "0.00E+00"},
    };
    for (const Case& c : cases) {
        const double M = DensityModel::gases()[c.gas].molarMass;
        const double d = DensityModel::density(M, c.P, c.T);
        EXPECT_DOUBLE_EQ(d, M * c.P / (c.T * 0.082057));
        EXPECT_EQ(DensityModel::densityText(d), c.text) << DensityModel::gases()[c.gas].caption;
    }
    // The molar masses from the IUPAC 2021 standard atomic weights (O 15.999, N 14.007,
    // H 1.008, C 12.011, Xe 131.293), as the element table holds them.
    const double molar[] = {31.998, 28.014, 2.016, 44.009, 131.293};
    for (size_t i = 0; i < DensityModel::gases().size(); ++i)
        EXPECT_NEAR(DensityModel::gases()[i].molarMass, molar[i], 1e-9) << DensityModel::gases()[i].caption;
    EXPECT_EQ(DensityModel::densityText(DensityModel::density(0, 2.5, 400)), "0.00E+00");  // no gas chosen
    EXPECT_EQ(DensityModel::density(28, 1, 0), 0);  // never divides by zero
}

TEST(DensityModel, LabelsArePlainNumberTexts) {
    EXPECT_EQ(DensityModel::pressureText(0), "0");
    EXPECT_EQ(DensityModel::pressureText(1), "0.1");
    EXPECT_EQ(DensityModel::pressureText(10), "1");
    EXPECT_EQ(DensityModel::pressureText(25), "2.5");
    EXPECT_EQ(DensityModel::pressureText(30), "3");
    EXPECT_EQ(DensityModel::temperatureText(250), "250");
}

// ---- Henry's law ----------------------------------------------------------------------

TEST(HenryModel, SolubilityIsKTimesPressureInMmHg) {
    struct Case { const char* gas; int v; const char* text; double s; };
    const Case cases[] = {
        {"co2", 1, "0.00340", 0.0034048}, {"co2", 50, "0.17024", 0.17024},
        {"n2", 1, "6.3992E-05", 6.3992e-05}, {"n2", 2, "0.00012", 0.000127984}, {"n2", 50, "0.00319", 0.0031996},
        {"o2", 50, "0.00630", 0.006308},  {"h2", 1, "8.132E-05", 8.132e-05},   {"h2", 10, "0.00081", 0.0008132},
    };
    for (const Case& c : cases) {
        const HenryModel::Gas* g = HenryModel::gas(c.gas);
        ASSERT_NE(g, nullptr);
        const double s = HenryModel::solubility(c.v, g->k);
        EXPECT_NEAR(s, c.s, c.s * 1e-12) << c.gas << " " << c.v;
        EXPECT_EQ(HenryModel::solubilityText(s), c.text) << c.gas << " " << c.v;
    }
    // The number-text step removes the binary noise of the product: the text shows
    // the decimal value a person computes, not 8.132000000000001E-05.
    EXPECT_EQ(HenryModel::solubility(1, 1.07e-6), 8.132e-05);
    EXPECT_EQ(HenryModel::solubilityText(HenryModel::solubility(30, 0)), "0");
    EXPECT_EQ(HenryModel::gas("xx"), nullptr);
}

TEST(HenryModel, SeriesColoursReadApart) {
    // Every point reads on the white plot and every legend marker on the frame's grey (236):
    // 3:1 for a mark.
    for (const HenryModel::Gas& g : HenryModel::gases()) {
        EXPECT_GE(zv::contrastRatio(g.colour, Qt::white), 3.0) << g.option;
        EXPECT_GE(zv::contrastRatio(g.colour, QColor(236, 236, 236)), 3.0) << g.option;
    }
    // The gases that share the 0.015 M top differ in lightness (1.9:1 or more between any
    // two; the palette's navy, purple and green stood at 1.70 and 1.83) and in hue (60
    // degrees or more), not only in hue.
    const char* shared[] = {"n2", "o2", "h2"};
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            const QColor ca = HenryModel::gas(shared[a])->colour, cb = HenryModel::gas(shared[b])->colour;
            EXPECT_GE(zv::contrastRatio(ca, cb), 1.9) << shared[a] << " " << shared[b];
            const int apart = std::abs(ca.hue() - cb.hue());
            EXPECT_GE(std::min(apart, 360 - apart), 60) << shared[a] << " " << shared[b];
        }
}

TEST(HenryModel, PressureLabel) {
    EXPECT_EQ(HenryModel::pressureText(0), "0");
    EXPECT_EQ(HenryModel::pressureText(1), "0.1");
    EXPECT_EQ(HenryModel::pressureText(25), "2.5");
    EXPECT_EQ(HenryModel::pressureText(50), "5");
}

// ---- real gases -----------------------------------------------------------------------

namespace {
using M = RealGasModel::Model;
const RealGasModel::Gas& gasNamed(const char* option) { return *RealGasModel::gas(option); }
} // namespace

TEST(RealGasModel, XenonAtTheWindowsStartingState) {
    const auto& xe = gasNamed("xenon");
    const float b = static_cast<float>(xe.b);
    EXPECT_EQ(RealGasModel::pressureText(RealGasModel::pressure(M::Ideal, xe.a, b, 0.01, 1, 150)), "0.1231 atm");
    EXPECT_EQ(RealGasModel::pressureText(RealGasModel::pressure(M::VanDerWaals, xe.a, b, 0.01, 1, 150)), "0.1227 atm");
}

TEST(RealGasModel, EachEquationOfStateByHand) {
    const double R = 0.08206;
    for (const auto& g : RealGasModel::gases()) {
        const double a = g.a, b = static_cast<float>(g.b);
        // Berthelot and Redlich-Kwong take constants fitted to the critical point that
        // the van der Waals a and b imply.
        const double Tc = 8 * a / (27 * R * b), Pc = a / (27 * b * b);
        const double aB = 27 * R * R * Tc * Tc * Tc / (64 * Pc);
        const double aRK = 0.42748 * R * R * std::pow(Tc, 2.5) / Pc, bRK = 0.08664 * R * Tc / Pc;
        EXPECT_NEAR(aB, a * Tc, 1e-9 * aB);
        for (double n : {0.01, 0.5, 1.0})
            for (double V : {1.0, 7.0, 50.0})
                for (double T : {static_cast<double>(g.lowestTemperature), 300.0, 500.0}) {
                    const double rep = n * R * T / (V - n * b);
                    const float bf = static_cast<float>(g.b);
                    EXPECT_DOUBLE_EQ(RealGasModel::pressure(M::Ideal, a, bf, n, V, T), n * R * T / V);
                    EXPECT_DOUBLE_EQ(RealGasModel::pressure(M::VanDerWaals, a, bf, n, V, T), rep - a * n * n / (V * V));
                    EXPECT_NEAR(RealGasModel::pressure(M::Berthelot, a, bf, n, V, T), rep - aB * n * n / (T * V * V),
                                1e-12 * (rep + aB));
                    EXPECT_DOUBLE_EQ(RealGasModel::pressure(M::Dieterici, a, bf, n, V, T), rep / std::exp(a * n / (R * T * V)));
                    EXPECT_NEAR(RealGasModel::pressure(M::RedlichKwong, a, bf, n, V, T),
                                n * R * T / (V - n * bRK) - aRK * n * n / (std::sqrt(T) * V * (V + n * bRK)),
                                1e-12 * (rep + aRK));
                }
    }
}

TEST(RealGasModel, HandValuesForACondensingGas) {
    // CCl4, 1 mol in 1 L at 325 K: the attraction term dominates.
    const auto& c = gasNamed("CCl4");
    const float b = static_cast<float>(c.b);
    // nRT/(V-nb) = 26.6695 / 0.8617 = 30.9499; van der Waals: 30.9499 - 20.39 = 10.5599
    EXPECT_EQ(RealGasModel::pressureText(RealGasModel::pressure(M::VanDerWaals, c.a, b, 1, 1, 325)), "10.5599 atm");
    // Berthelot: Tc = 8(20.39)/(27 R 0.1383) = 532.34 K, a' = a Tc = 10854.43;
    // 30.9499 - 10854.43/325 = -2.4484 (below the critical temperature the gas condenses)
    EXPECT_EQ(RealGasModel::pressureText(RealGasModel::pressure(M::Berthelot, c.a, b, 1, 1, 325)), "-2.4484 atm");
    // Redlich-Kwong: Pc = 20.39/(27 0.1383^2) = 39.483 atm, a' = 0.42748 R^2 Tc^2.5/Pc = 476.699,
    // b' = 0.08664 R Tc/Pc = 0.095858; 26.6695/0.904142 - 476.699/(sqrt(325) 1.095858) = 5.3676
    EXPECT_EQ(RealGasModel::pressureText(RealGasModel::pressure(M::RedlichKwong, c.a, b, 1, 1, 325)), "5.3676 atm");
    // Cl2, 1 mol in 1 L at 220 K by van der Waals: 18.0532/0.94378 - 6.493 = 12.6356
    const auto& cl = gasNamed("Cl2");
    EXPECT_EQ(RealGasModel::pressureText(RealGasModel::pressure(M::VanDerWaals, cl.a, static_cast<float>(cl.b), 1, 1, 220)),
              "12.6356 atm");
    // A negative pressure keeps its sign in the text.
    EXPECT_EQ(RealGasModel::pressureText(-0.25), "-0.2500 atm");
}

// Xe, 1 mol in 1 L at 200 K, by hand. Put into these two equations as they are, the van
// der Waals a and b would give 17.27 and 17.01 atm, above the ideal 16.41 atm, as if
// xenon repelled itself; with their own constants both lie below it.
TEST(RealGasModel, BerthelotAndRedlichKwongUseTheirOwnConstants) {
    const auto& xe = gasNamed("xenon");
    const float b = static_cast<float>(xe.b);
    // Tc = 8(4.194)/(27(0.08206)(0.05105)) = 296.64 K; Pc = 4.194/(27(0.05105)^2) = 59.604 atm
    const RealGasModel::Critical c = RealGasModel::critical(xe.a, b);
    EXPECT_NEAR(c.temperature, 296.64, 0.01);
    EXPECT_NEAR(c.pressure, 59.604, 0.001);
    // Berthelot a' = a Tc = 1244.10, b' = b; Redlich-Kwong a' = 0.42748 R^2 Tc^2.5/Pc = 73.194,
    // b' = 0.08664 R Tc/Pc = 0.035384. Van der Waals and Dieterici keep a and b.
    EXPECT_NEAR(RealGasModel::constants(M::Berthelot, xe.a, b).a, 1244.10, 0.01);
    EXPECT_DOUBLE_EQ(RealGasModel::constants(M::Berthelot, xe.a, b).b, b);
    EXPECT_NEAR(RealGasModel::constants(M::RedlichKwong, xe.a, b).a, 73.194, 0.001);
    EXPECT_NEAR(RealGasModel::constants(M::RedlichKwong, xe.a, b).b, 0.035384, 0.000001);
    for (M m : {M::VanDerWaals, M::Dieterici}) {
        EXPECT_DOUBLE_EQ(RealGasModel::constants(m, xe.a, b).a, xe.a);
        EXPECT_DOUBLE_EQ(RealGasModel::constants(m, xe.a, b).b, b);
    }
    struct Case { M model; const char* text; };
    const Case cases[] = {
        {M::Ideal, "16.4120 atm"},         // 0.08206 (200)
        {M::VanDerWaals, "13.1009 atm"},   // 16.412/0.94895 - 4.194 = 17.2949 - 4.194
        {M::Berthelot, "11.0744 atm"},     // 17.2949 - 1244.10/200
        {M::RedlichKwong, "12.0153 atm"},  // 16.412/0.964616 - 73.194/(sqrt(200) 1.035384)
    };
    for (const Case& k : cases)
        EXPECT_EQ(RealGasModel::pressureText(RealGasModel::pressure(k.model, xe.a, b, 1, 1, 200)), k.text);
    // Every real-gas equation puts xenon's pressure below the ideal one here: attraction wins.
    const double ideal = RealGasModel::idealPressure(1, 1, 200);
    for (M m : {M::VanDerWaals, M::Berthelot, M::Dieterici, M::RedlichKwong})
        EXPECT_LT(RealGasModel::pressure(m, xe.a, b, 1, 1, 200), ideal);
}

TEST(RealGasModel, GraphScaleWidensTheIdealRangeByFivePercent) {
    // Moles from 0.01 to 1 at 1 L and 150 K
    const double lo = RealGasModel::idealPressure(0.01, 1, 150), hi = RealGasModel::idealPressure(1, 1, 150);
    const auto s = RealGasModel::graphScale(lo, hi, 0.01, 1.0);
    EXPECT_DOUBLE_EQ(s.yBottom, lo - 0.05 * (hi - lo));
    EXPECT_DOUBLE_EQ(s.yTop, hi + 0.05 * (hi - lo));
    EXPECT_LT(s.yBottom, 0);
    // Volume: the pressure falls as x grows; the order of the ends does not matter.
    const auto v = RealGasModel::graphScale(10, 0.2, 1, 50);
    EXPECT_DOUBLE_EQ(v.yTop, 10 + 0.05 * 9.8);
    EXPECT_DOUBLE_EQ(v.yBottom, 0.2 - 0.05 * 9.8);
    // A flat line still gets a band with height.
    const auto f = RealGasModel::graphScale(3, 3, 1, 1);
    EXPECT_GT(f.yTop, f.yBottom);
    EXPECT_GT(f.xHigh, f.xLow);
}

TEST(RealGasModel, TablesMatchTheOptionOrder) {
    const char* order[] = {"xenon", "He", "CH4", "C4H10", "co2", "CCl4", "water", "Cl2"};
    for (int i = 0; i < 8; ++i) EXPECT_STREQ(RealGasModel::gases()[i].option, order[i]);
    EXPECT_EQ(gasNamed("CCl4").lowestTemperature, 325);
    EXPECT_EQ(RealGasModel::info(M::RedlichKwong).pointColour, QColor(255, 0, 0));
    EXPECT_STREQ(RealGasModel::info(M::Berthelot).picture, "sybwmf\\brthlot.wmf");
}

// The vapour-pressure curves against reference points that are not the lines' own
// anchors (CRC Handbook; water from the NIST steam tables). The lines are Clausius-
// Clapeyron fits, so they may miss by a few per cent.
TEST(RealGasModel, VapourPressureMeetsReferenceValues) {
    struct Case { const char* gas; double T, atm; const char* source; };
    const Case cases[] = {
        {"co2", 194.686, 1.0, "CO2 sublimes at 1 atm"},
        {"xenon", 161.405, 0.8070, "Xe triple point, 81.77 kPa"},
        {"CH4", 90.694, 0.11543, "CH4 triple point, 11.696 kPa"},
        {"water", 400.0, 2.423, "water at 400 K, 245.5 kPa"},
        {"water", 500.0, 26.05, "water at 500 K, 2.639 MPa"},
        {"CCl4", 323.15, 0.4103, "CCl4 at 50 degC, 41.57 kPa (NIST Antoine fit)"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RealGasModel::vapourPressure(gasNamed(c.gas), c.T), c.atm, 0.06 * c.atm) << c.source;
    // Each line passes through its anchors: 1 atm at a normal boiling point, and it is
    // continuous at the triple point (the solid's curve starts from the liquid's value).
    EXPECT_NEAR(RealGasModel::vapourPressure(gasNamed("xenon"), 165.051), 1.0, 1e-9);
    const auto& xe = gasNamed("xenon");
    EXPECT_NEAR(RealGasModel::vapourPressure(xe, 161.405 - 1e-7), RealGasModel::vapourPressure(xe, 161.405), 1e-6);
    // At and above the critical point nothing condenses.
    EXPECT_TRUE(std::isinf(RealGasModel::vapourPressure(xe, 289.733)));
}

// Helium-4 from the ITS-90's vapour-pressure equations, T90/K = A0 + sum Ai [(ln(p/Pa) - B)/C]^i
// (1.25 K to the lambda point: A = 1.392408, 0.527153, 0.166756, 0.050988, 0.026514,
// 0.001975, -0.017976, 0.005409, 0.013259, B 5.6, C 2.9; above it: A = 3.146631, 1.357655,
// 0.413923, 0.091159, 0.016349, 0.001826, -0.004325, -0.004973, B 10.3, C 1.9), solved by
// hand for p at each T; for example at 2 K p = 3129.7 Pa: ln p = 8.0488, x = 0.84441,
// T90 = 2.0000 K. Below 1.25 K P = P(1.25 K) (T/1.25)^2.5 exp(-(59.83/R)(1/T - 1/1.25)).
// A straight Clausius-Clapeyron line through 4.222 K and the critical point reached only
// 0.27 of the pressure at 2 K.
TEST(RealGasModel, HeliumFollowsTheTemperatureScale) {
    struct Case { double T, atm; const char* what; };
    const Case cases[] = {
        {1.0, 1.5370e-4, "15.57 Pa, below the scale's range"},
        {1.25, 1.13234e-3, "114.73 Pa, the scale's lowest point"},
        {1.5, 4.65371e-3, "471.54 Pa"},
        {2.0, 3.08874e-2, "3129.7 Pa"},
        {2.1768, 4.97588e-2, "5041.8 Pa at the lambda point, from either set of constants"},
        {2.5, 1.00940e-1, "10227.8 Pa"},
        {3.0, 2.37319e-1, "24046.4 Pa"},
        {4.0, 8.05489e-1, "81616.2 Pa"},
        {4.222, 1.0, "the normal boiling point"},
        {5.0, 1.93453, "196016.5 Pa, the top of the scale's range"},
    };
    const auto& he = gasNamed("He");
    for (const Case& c : cases) {
        EXPECT_NEAR(RealGasModel::helium4VapourPressure(c.T), c.atm, 2e-4 * c.atm) << c.what;
        EXPECT_DOUBLE_EQ(RealGasModel::vapourPressure(he, c.T), RealGasModel::helium4VapourPressure(c.T)) << c.what;
    }
    // Continuous where the two sets of constants meet (they agree to 1e-6 there) and
    // where the scale starts.
    const double lambda = RealGasModel::helium4VapourPressure(2.1768);
    EXPECT_NEAR(RealGasModel::helium4VapourPressure(2.1768 - 1e-9), lambda, 1e-6 * lambda);
    EXPECT_NEAR(RealGasModel::helium4VapourPressure(1.25 - 1e-9), RealGasModel::helium4VapourPressure(1.25), 1e-9);
    // Continued to the critical point (5.1953 K, 2.245 atm) it arrives within 0.2 %.
    EXPECT_NEAR(RealGasModel::helium4VapourPressure(5.1953 - 1e-9), 2.245, 0.002 * 2.245);
    EXPECT_TRUE(std::isinf(RealGasModel::vapourPressure(he, 5.1953)));
    EXPECT_EQ(RealGasModel::helium4VapourPressure(0), 0);
}

// n mol in V litres at T condenses when nRT/V exceeds the vapour pressure; below the
// triple point to a solid. Hand values: Xe's solid at 150 K has about 0.34 atm
// (0.808 atm at 161.4 K, times exp(-(dHvap + dHfus)/R (1/150 - 1/161.405)), with
// dHvap/R = 1555 K from the line and dHfus/R = 2270/8.314 = 273 K).
TEST(RealGasModel, CondensationFollowsTheVapourCurve) {
    using C = RealGasModel::Condensed;
    struct Case { const char* gas; double n, V, T; C expected; };
    const Case cases[] = {
        {"xenon", 0.01, 1, 150, C::None},    // 0.123 atm: the window's opening state is a gas
        {"xenon", 0.05, 1, 150, C::Solid},   // 0.615 atm > 0.34 atm, below the triple point
        {"xenon", 0.5, 1, 170, C::Liquid},   // 6.98 atm > 1.3 atm
        {"xenon", 1, 1, 300, C::None},       // above the critical temperature
        {"co2", 0.1, 1, 175, C::Solid},      // 1.44 atm > 0.17 atm
        {"co2", 0.01, 1, 175, C::None},      // 0.144 atm < 0.17 atm
        {"water", 0.01, 1, 360, C::None},    // 0.295 atm < 0.61 atm
        {"water", 0.05, 1, 360, C::Liquid},  // 1.48 atm > 0.61 atm
        {"He", 1, 1, 1, C::Liquid},          // no solid at these pressures
        // Helium against the ITS-90 pressures (test above): 0.5 mol in 5 L at 2 K is
        // 0.5 x 0.08206 x 2 / 5 = 0.0164 atm < 0.0309 atm, all gas; in 1 L 0.0821 atm.
        {"He", 0.5, 5, 2, C::None},
        {"He", 0.5, 1, 2, C::Liquid},
        // At 3 K (0.2373 atm) in 1 L: 0.96 mol presses 0.2363 atm, 0.97 mol 0.2388 atm.
        {"He", 0.96, 1, 3, C::None},
        {"He", 0.97, 1, 3, C::Liquid},
        // At 1 K (1.537e-4 atm) in 50 L: 0.01 mol presses 1.64e-5 atm, 0.1 mol 1.64e-4 atm.
        {"He", 0.01, 50, 1, C::None},
        {"He", 0.1, 50, 1, C::Liquid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RealGasModel::condensed(gasNamed(c.gas), c.n, c.V, c.T), c.expected) << c.gas << " " << c.T;
    const double pXe150 = RealGasModel::vapourPressure(gasNamed("xenon"), 150);
    EXPECT_NEAR(pXe150, 0.34, 0.02);
}

// The plot's top holds the solubility at 5 atm: k * 3800 mmHg.
TEST(HenryModel, PlotTopHoldsTheSolubilityAtFiveAtmospheres) {
    struct Case { const char* gas; double top; };
    // N2 0.0032, O2 0.0063, H2 0.0041 M fit under 0.015; CO2's 0.170 M needs 0.2.
    const Case cases[] = {{"n2", 0.015}, {"o2", 0.015}, {"h2", 0.015}, {"co2", 0.2}};
    for (const Case& c : cases) {
        const double k = HenryModel::gas(c.gas)->k;
        EXPECT_DOUBLE_EQ(HenryModel::plotTop(k), c.top) << c.gas;
        EXPECT_LE(HenryModel::solubility(50, k), c.top) << c.gas;
    }
    EXPECT_DOUBLE_EQ(HenryModel::plotTop(0), 0.015);  // no gas chosen: the points lie on the axis
}

// The start-values dialog stands whole on the screen and clear of the main window
// wherever the screen has room for it.
TEST(GasLawModel, DialogPlaceIsOnTheScreenAndBesideTheMainWindow) {
    const QSize dialog(370, 250);
    struct Case { QRect screen, main; QPoint expected; bool clear; };
    const Case cases[] = {
        {{0, 0, 1280, 1024}, {100, 100, 600, 500}, {700, 100}, true},   // right of it
        {{0, 0, 1280, 1024}, {345, 267, 590, 490}, {345, 757}, true},   // centred: no side room, below
        {{0, 0, 1280, 1024}, {680, 100, 590, 500}, {310, 100}, true},   // at the right edge: left of it
        {{0, 0, 1280, 1024}, {345, 500, 590, 500}, {345, 250}, true},   // low: above it
        {{0, 0, 800, 600}, {105, 55, 590, 490}, {430, 55}, false},      // no room anywhere: right edge
    };
    for (const Case& c : cases) {
        const QRect r = GasLawModel::dialogPlace(c.screen, c.main, dialog);
        EXPECT_EQ(r.topLeft(), c.expected);
        EXPECT_TRUE(c.screen.contains(r));
        EXPECT_EQ(!r.intersects(c.main), c.clear);
    }
}
