// Models of the phases-and-solutions windows, checked against hand calculations.
#include "core/palette.h"
#include "matter/phases/model/boltzmodel.h"
#include "matter/phases/model/phasemodel.h"
#include "matter/phases/model/solutemodel.h"
#include "matter/phases/model/vapormodel.h"
#include "matter/phases/model/wavemodel.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace zv::matter;

// ---------- gas-phase speed distribution ----------

struct GasCase { double mass; int t; int imax; double peak; const char* text; };

TEST(GasDistribution, PeakAndShareAboveThousandMetresPerSecond) {
    const GasCase cases[] = {
        {32, 300, 79, 6500.0 / 79, " .51%"},   // O2: most probable speed 395 m/s
        {4, 300, 223, 6500.0 / 223, " 65.%"},  // He: the point stays after the cut
        {4, 600, 316, 6500.0 / 316, " 83.%"},
        {28, 300, 84, 6500.0 / 84, " 1.0%"},
        {44, 300, 67, 6500.0 / 67, "< 0.10%"},  // CO2: 0.054 %
        {32, 200, 64, 6500.0 / 64, "< 0.10%"},
        {131, 200, 32, 203.125, "< 0.10%"},     // Xe: the tallest curve
        {131, 600, 55, 6500.0 / 55, "< 0.10%"},
        {20.18, 600, 141, 6500.0 / 141, " 25.%"},  // Ne: most probable speed sqrt(2RT/M) = 703 m/s
    };
    for (const GasCase& c : cases) {
        SCOPED_TRACE(c.mass);
        SCOPED_TRACE(c.t);
        const Distribution d = gasDistribution(c.mass, c.t);
        ASSERT_EQ(d.p.size(), 601u);
        EXPECT_EQ(d.imax, c.imax);
        EXPECT_NEAR(d.p[d.imax], c.peak, 1e-9);
        EXPECT_EQ(gasPercentText(gasPercentAbove1000(d)), c.text);
    }
}

TEST(GasDistribution, ValuesFollowTheFormulaBeforeScaling) {
    // O2 at 300 K: p(v) = v^2 exp(-M v^2 / 2RT), scaled by 6500 / pmax / imax.
    const Distribution d = gasDistribution(32, 300);
    auto raw = [](double v) { return v * v * std::exp(-0.032 * v * v / (2 * 8.31441 * 300)); };
    EXPECT_NEAR(d.pmax, raw(395), 1e-6);
    EXPECT_NEAR(d.p[100], raw(500) * 6500 / raw(395) / 79, 1e-9);
    EXPECT_EQ(d.p[0], 0.0);
    // Share computed over 0..3000 m/s: 100 * sum(200..600) / sum(0..600).
    double lo = 0, hi = 0;
    for (int i = 0; i <= 600; ++i) (i < 200 ? lo : hi) += raw(5.0 * i);
    EXPECT_NEAR(gasPercentAbove1000(d), 100 * hi / (lo + hi), 1e-9);
    EXPECT_NEAR(gasPercentAbove1000(d), 0.51725, 1e-4);
}

TEST(GasDistribution, TheWindowsGasesHaveTheirMolarMasses) {
    // Each curve in a palette colour's hue (navy, green, teal, maroon, purple, olive), dark
    // enough for the legend's words to read at 6:1 on the window's face.
    struct Case { const char* option; double molarMass; int palette; };
    const Case cases[] = {{"He", 4, 1}, {"ne", 20.18, 2}, {"n2", 28, 3}, {"o2", 32, 4}, {"co2", 44, 5}, {"sf6", 131, 6}};  // xenon: olive
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(speedGases()[i].option, cases[i].option);
        EXPECT_DOUBLE_EQ(speedGases()[i].molarMass, cases[i].molarMass);
        EXPECT_EQ(speedGases()[i].colour.hue(), zv::paletteColor(cases[i].palette).hue()) << i;
        EXPECT_GE(zv::contrastRatio(speedGases()[i].colour, QColor(239, 239, 239)), 6.0) << i;
    }
}

TEST(GasDistribution, PercentTextCutsAndDoesNotRound) {
    EXPECT_EQ(gasPercentText(0.517), " .51%");
    EXPECT_EQ(gasPercentText(1.084), " 1.0%");
    EXPECT_EQ(gasPercentText(65.96), " 65.%");
    EXPECT_EQ(gasPercentText(0.1), " .1%");
    EXPECT_EQ(gasPercentText(0.0999), "< 0.10%");
    EXPECT_EQ(gasPercentText(100), " 100%");
}

// ---------- liquid-phase energy distribution ----------

struct LiquidCase { int strengthIndex; int t; const char* text; };

TEST(LiquidDistribution, ShareBeyondTheEscapeLine) {
    const LiquidCase cases[] = {
        {2, 300, " 99.%"},  // weak
        {1, 300, " 57.%"},  // medium
        {0, 300, " .88%"},  // strong
        {0, 200, " 0%"},    // 0.058 % counts as nothing
        {0, 500, " 7.2%"},
    };
    for (const LiquidCase& c : cases) {
        SCOPED_TRACE(c.strengthIndex);
        SCOPED_TRACE(c.t);
        const Distribution d = liquidDistribution(c.t);
        ASSERT_EQ(d.p.size(), 401u);
        EXPECT_EQ(liquidPercentText(liquidPercentAbove(d, escapeXForStrength(c.strengthIndex))), c.text);
    }
}

TEST(LiquidDistribution, PeakHeightAndEscapePositions) {
    const Distribution d = liquidDistribution(300);
    EXPECT_EQ(d.imax, 82);
    EXPECT_NEAR(d.p[82], 146.341, 1e-3);
    EXPECT_EQ(escapeXForStrength(0), 14);
    EXPECT_EQ(escapeXForStrength(1), 9);
    EXPECT_EQ(escapeXForStrength(2), 4);
    // The escape index is escapeX^2: everything above index 81 for medium.
    double below = 0, above = 0;
    for (int i = 0; i <= 400; ++i) (i <= 81 ? below : above) += d.p[i];
    EXPECT_NEAR(liquidPercentAbove(d, 9), 100 * above / (above + below), 1e-9);
}

TEST(KelvinText, FullStopBeforeTheUnitForMultiplesOfTen) {
    EXPECT_EQ(kelvinText(300), " 300. K");
    EXPECT_EQ(kelvinText(305), " 305 K");
    EXPECT_EQ(kelvinText(250), " 250. K");
    EXPECT_EQ(kelvinText(251), " 251 K");
    EXPECT_EQ(kelvinText(200), " 200. K");
}

// ---------- de Broglie wavelength ----------

// lambda = h / (m v) x 1e9 nm with CODATA 2018: h = 6.62607015e-34 J s (exact),
// m_e = 9.1093837015e-31, m_p = 1.67262192369e-27, m_n = 1.67492749804e-27 kg.
// Electron at 1 m/s: 6.62607015e-34 / 9.1093837015e-31 = 7.2738951e-4 m = 727389.51 nm.
// The text is the first eight characters, cut, not rounded (363694.755 -> "363694.7").
TEST(Wavelength, HandCalculatedTexts) {
    struct C { int particle; int v; const char* text; double nm; };
    const C cases[] = {
        {0, 1, "727389.5", 727389.5103}, {0, 2, "363694.7", 363694.7552},
        {1, 2, "198.0743", 198.0743543}, {1, 75, "5.281982", 5.281982781},  // proton
        {2, 2, "197.8017", 197.8017006}, {2, 75, "5.274712", 5.274712016},  // neutron
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.text);
        const double nm = wavelengthNm(particle(c.particle).massKg, c.v);
        EXPECT_NEAR(nm, c.nm, 1e-9 * c.nm);
        EXPECT_EQ(wavelengthText(nm), c.text);
    }
    EXPECT_EQ(particle(0).massKg, 9.1093837015e-31);
    EXPECT_EQ(particle(1).massKg, 1.67262192369e-27);
    EXPECT_EQ(particle(2).massKg, 1.67492749804e-27);
}

TEST(Wavelength, PlotTopsKeepEveryPointFromTwoMetresPerSecond) {
    EXPECT_EQ(particle(0).yTop, 370000.0);
    EXPECT_STREQ(particle(0).yLabel, "3.7e5 nm");
    EXPECT_STREQ(particle(1).yLabel, "400 nm");
    EXPECT_STREQ(particle(2).yLabel, "400 nm");
    // The label and the axis agree for protons and neutrons: 1 m/s (397 nm) is inside.
    EXPECT_EQ(particle(1).yTop, 400.0);
    EXPECT_LT(wavelengthNm(particle(1).massKg, 1), particle(1).yTop);
    EXPECT_GT(wavelengthNm(particle(0).massKg, 1), particle(0).yTop);
    EXPECT_LT(wavelengthNm(particle(0).massKg, 2), particle(0).yTop);
}

// ---------- vapor pressure ----------

TEST(VaporPressure, ClausiusClapeyronInSinglePrecision) {
    struct C { int liquid; int t; const char* text; int frame; };
    const C cases[] = {
        {3, 373, " 760.0 mmHg", 18},  // water at its boiling point: 1.0000005 atm
        {3, 274, " 6.628 mmHg", 0},
        {4, 353, " 759.9 mmHg", 18},  // benzene: 0.9999999 atm
        {2, 273, " 3.451 mmHg", 0},   // acetic acid: exp(40500/8.314 (1/391.3 - 1/273)) = 0.004541 atm
        {2, 373, " 412.6 mmHg", 10},  // 0.5429 atm
        {0, 373, " 2489. mmHg", 60},  // methanol: above the graph
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.text);
        const Liquid& l = liquid(c.liquid);
        const float p = vaporPressureAtm(l.heatVap, l.boilPoint, c.t);
        EXPECT_EQ(pressureText(p), c.text);
        EXPECT_EQ(flaskFrame(p), c.frame);
    }
    const Liquid& water = liquid(3);
    EXPECT_EQ(vaporPressureAtm(water.heatVap, water.boilPoint, 373), 1.0000005f);
    const Liquid& benzene = liquid(4);
    EXPECT_EQ(vaporPressureAtm(benzene.heatVap, benzene.boilPoint, 353), 0.9999999f);
    // Hand calculation for methanol at 373 K: exp(35200/8.314 (1/337.7 - 1/373)).
    const float m = vaporPressureAtm(35200.0f, 337.7f, 373);
    EXPECT_NEAR(m, std::exp(35200 / 8.314 * (1 / 337.7 - 1 / 373.0)), 1e-5);
    EXPECT_NEAR(m, 3.275, 0.01);
}

// At 25 degrees C (298 K) the five liquids rank as their measured vapor pressures do
// (methanol 127, benzene 95, ethanol 59, water 24, acetic acid 16 mmHg): acetic acid,
// hydrogen-bonded into dimers, evaporates least.
TEST(VaporPressure, RankingAtRoomTemperature) {
    auto mmHg = [](int i) {
        const Liquid& l = liquid(i);
        return 760.0 * vaporPressureAtm(l.heatVap, l.boilPoint, 298);
    };
    const int order[] = {2, 3, 1, 4, 0};  // acetic acid, water, ethanol, benzene, methanol
    for (int k = 0; k + 1 < 5; ++k) EXPECT_LT(mmHg(order[k]), mmHg(order[k + 1])) << order[k];
    // Hand value: 760 exp(40500/8.314 (1/391.3 - 1/298)) = 15.42 mmHg.
    EXPECT_NEAR(mmHg(2), 760 * std::exp(40500 / 8.314 * (1 / 391.3 - 1 / 298.0)), 0.01);
    EXPECT_NEAR(mmHg(2), 15.42, 0.01);
    EXPECT_EQ(liquid(2).heatVap, 40500.0f);
}

// The one-enthalpy model against measured vapor pressures at 25 degrees C (CRC Handbook,
// NIST Chemistry WebBook): with the heat of vaporization of the boiling point, where the
// real one is larger, the model runs 12 to 18 percent high at 298 K, and more at 273 K.
// Hand values, 760 exp(dH/8.314 (1/Tb - 1/T)): methanol 143.04, ethanol 67.97, water
// 27.94 and benzene 109.55 mmHg at 298 K; water 6.21 mmHg at 273 K (measured 4.58).
TEST(VaporPressure, OneEnthalpyModelRunsHighBelowTheBoilingPoint) {
    struct Case { int liquid; int kelvin; double model, measured; };
    const Case cases[] = {
        {0, 298, 143.04, 127.1}, {1, 298, 67.97, 59.0}, {3, 298, 27.94, 23.76}, {4, 298, 109.55, 95.1},
        {3, 273, 6.21, 4.58},
    };
    for (const Case& c : cases) {
        const Liquid& l = liquid(c.liquid);
        const double mmHg = 760.0 * vaporPressureAtm(l.heatVap, l.boilPoint, c.kelvin);
        EXPECT_NEAR(mmHg, c.model, 0.01) << l.label << " at " << c.kelvin;
        const double high = mmHg / c.measured - 1;
        if (c.kelvin == 298) {
            EXPECT_GT(high, 0.12) << l.label;
            EXPECT_LT(high, 0.18) << l.label;
        } else {
            EXPECT_GT(high, 0.3) << l.label;
        }
    }
}

TEST(VaporPressure, LiquidTableAndTemperatureTexts) {
    EXPECT_STREQ(liquid(0).label, "Methanol");
    EXPECT_STREQ(liquid(1).label, "Ethanol");
    EXPECT_STREQ(liquid(2).label, "Acetic Acid");
    EXPECT_EQ(liquid(1).heatVap, 39300.0f);
    EXPECT_EQ(liquid(2).boilPoint, 391.3f);
    EXPECT_EQ(celsiusText(274), " 1 \u00b0C");
    EXPECT_EQ(celsiusText(273), " 0 \u00b0C");
    EXPECT_EQ(celsiusText(373), " 100 \u00b0C");
    EXPECT_EQ(flaskFrame(1.0f), 18);
    EXPECT_EQ(flaskFrame(0.0f), 0);
}

// ---------- phases of the elements ----------

TEST(Phase, StrictComparisonsAndUnknownValues) {
    EXPECT_EQ(phaseAt(273.15f, 373.15f, 273), Phase::Solid);
    EXPECT_EQ(phaseAt(273.0f, 373.0f, 273), Phase::Solid);   // at the melting point: solid
    EXPECT_EQ(phaseAt(273.0f, 373.0f, 274), Phase::Liquid);
    EXPECT_EQ(phaseAt(273.0f, 373.0f, 373), Phase::Liquid);  // at the boiling point: liquid
    EXPECT_EQ(phaseAt(273.0f, 373.0f, 374), Phase::Gas);
    EXPECT_EQ(phaseAt(0.95f, 4.222f, 1), Phase::Liquid);     // helium's melting point under 25 atm
    EXPECT_EQ(phaseAt(-10.0f, 4.222f, 1), Phase::Liquid);    // no melting point at 1 atm: never freezes
    EXPECT_EQ(phaseAt(-10.0f, 4.222f, 4), Phase::Liquid);
    EXPECT_EQ(phaseAt(-10.0f, 4.222f, 5), Phase::Gas);
    // A known melting point and no known boiling point (berkelium, 1259 K): solid up to
    // and at the melting point, unknown above it.
    EXPECT_EQ(phaseAt(1259.0f, -10.0f, 1), Phase::Solid);
    EXPECT_EQ(phaseAt(1259.0f, -10.0f, 1259), Phase::Solid);
    EXPECT_EQ(phaseAt(1259.0f, -10.0f, 1260), Phase::Unknown);
    EXPECT_EQ(phaseAt(300.0f, -10.0f, 6000), Phase::Unknown);
    EXPECT_EQ(phaseAt(-10.0f, -10.0f, 1), Phase::Unknown);   // neither known (fermium on)
    EXPECT_EQ(phaseColour(Phase::Unknown), 15);
    EXPECT_EQ(phaseColour(Phase::Gas), 12);
    EXPECT_EQ(phaseColour(Phase::Liquid), 2);
    EXPECT_EQ(phaseColour(Phase::Solid), 9);
}

TEST(Phase, CellsStandWhereTheTableHasThem) {
    struct C { int z; int left, top, width; };
    const C cases[] = {
        {1, 480, 120, 360},                 // H, group 1 period 1
        {2, 480 + 360 * 17, 120, 360},      // He, group 18
        {5, 480 + 360 * 12, 420, 360},      // B, group 13
        {18, 480 + 360 * 17, 720, 360},     // Ar
        {26, 480 + 360 * 7, 1020, 360},     // Fe, group 8 period 4
        {57, 480 + 360 * 2, 1620, 360},     // La in group 3 of period 6
        {72, 480 + 360 * 3, 1620, 360},     // Hf
        {86, 480 + 360 * 17, 1620, 360},    // Rn
        {87, 480, 1920, 375},               // Fr: the one wider cell
        {89, 480 + 360 * 2, 1920, 360},     // Ac
        {58, 1320, 2700, 360},              // Ce starts the first row below
        {71, 1320 + 360 * 13, 2700, 360},   // Lu
        {90, 1320, 3000, 360},              // Th
        {103, 1320 + 360 * 13, 3000, 360},  // Lr
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.z);
        const Cell cell = elementCell(c.z);
        EXPECT_EQ(cell.left, c.left);
        EXPECT_EQ(cell.top, c.top);
        EXPECT_EQ(cell.width, c.width);
        EXPECT_EQ(cell.height, 315);
    }
    // No two cells share a place.
    for (int a = 1; a <= 103; ++a)
        for (int b = a + 1; b <= 103; ++b)
            EXPECT_FALSE(elementCell(a).left == elementCell(b).left && elementCell(a).top == elementCell(b).top)
                << a << " " << b;
    EXPECT_EQ(elementSymbol(1), "H");
    EXPECT_EQ(elementSymbol(87), "Fr");
    EXPECT_EQ(elementSymbol(103), "Lr");
}

TEST(Phase, KelvinTextsOfChangeAndDrag) {
    EXPECT_EQ(kelvinChangeText(1), "1 Kelvin");
    EXPECT_EQ(kelvinDragText(1), "1.0 Kelvin");
    EXPECT_EQ(kelvinChangeText(10), " 10. Kelvin");
    EXPECT_EQ(kelvinDragText(10), " 10. Kelvin");
    EXPECT_EQ(kelvinChangeText(6000), " 6000. Kelvin");
    EXPECT_EQ(kelvinChangeText(21), " 21 Kelvin");
    EXPECT_EQ(kelvinDragText(21), " 21 Kelvin");
}

// ---------- dissolution ----------

TEST(SoluteMass, FiftyTenthsAndNoMore) {
    SoluteMass m;
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(m.add());
    EXPECT_EQ(m.grams(), 5.0);
    EXPECT_TRUE(m.full());
    EXPECT_FALSE(m.add());
    EXPECT_EQ(m.tenths(), 50);
    m.reset();
    EXPECT_EQ(m.grams(), 0.0);
    m.add();
    m.add();
    m.add();
    EXPECT_EQ(m.grams(), 0.3);
}

TEST(Dissolution, FinalTemperaturesOfTheHandCalculations) {
    struct C { int solute; double water; int tenths; double t; const char* text; };
    const C cases[] = {
        {0, 100, 1, 25.2451, "25.0 \u00b0C \u2192 25.2 \u00b0C"},
        {0, 100, 10, 27.45, "25.0 \u00b0C \u2192 27.4 \u00b0C"},
        {0, 100, 50, 36.9756, "25.0 \u00b0C \u2192 36.9 \u00b0C"},
        {2, 100, 50, 21.2561, "25.0 \u00b0C \u2192 21.2 \u00b0C"},
        {1, 100, 50, 24.2, "25.0 \u00b0C \u2192 24.2 \u00b0C"},
        {3, 100, 50, 37.9, "25.0 \u00b0C \u2192 37.9 \u00b0C"},
        {4, 100, 50, 36.3, "25.0 \u00b0C \u2192 36.3 \u00b0C"},
        {0, 500, 50, 27.4, "25.0 \u00b0C \u2192 27.4 \u00b0C"},  // five times the water, five times the solute
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.text);
        const DissolSolute& s = dissolSolute(c.solute);
        const double g = c.tenths / 10.0;
        const double t = finalTemperature(s.heatSolution, s.molarMass, c.water, g);
        // Hand formula: 25 - 1000 dH (g / M) / (4.186 water + 2 g).
        EXPECT_NEAR(t, 25 - 1000 * s.heatSolution * (g / s.molarMass) / (4.186 * c.water + 2 * g), 1e-12);
        EXPECT_NEAR(t, c.t, 0.1);
        EXPECT_EQ(temperatureChangeText(t), c.text);
        EXPECT_GT(t, 21.0);
        EXPECT_LT(t, 38.0);
    }
    EXPECT_NEAR(finalTemperature(-57.61, 56.12, 100, 0.1), 25.2451, 1e-4);
    EXPECT_NEAR(finalTemperature(-57.61, 56.12, 100, 5.0), 36.9756, 1e-4);
    EXPECT_NEAR(finalTemperature(25.69, 80.05, 100, 5.0), 21.2561, 1e-4);
}

TEST(Dissolution, MassTextKeepsItsTenthsDigit) {
    SoluteMass m;
    auto after = [&](int n) {
        m.reset();
        for (int i = 0; i < n; ++i) m.add();
        return massAddedText(m);
    };
    EXPECT_EQ(after(1), " .10 g added");
    EXPECT_EQ(after(10), " 1.00 g added");
    EXPECT_EQ(after(23), " 2.30 g added");
    EXPECT_EQ(after(50), " 5.00 g added");
    EXPECT_EQ(after(49), " 4.90 g added");
}

// ---------- colligative properties ----------

TEST(Colligative, BoilingAndFreezingPointsOfTheHandCalculations) {
    struct C { int solute; double water; int tenths; const char* bp; const char* fp; };
    const C cases[] = {
        {0, 100, 1, " 100.01", "-.066"},
        {0, 100, 10, " 100.18", "-.662"},
        {0, 100, 50, " 100.91", "-3.31"},
        {3, 500, 1, " 100.00", "-.001"},
        {4, 100, 50, " 100.41", "-1.49"},  // ethylene glycol, 62.07 g/mol: 0.8055 mol/kg
        {0, 500, 50, " 100.18", "-.662"},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.fp);
        const ColligSolute& s = colligSolute(c.solute);
        const double g = c.tenths / 10.0;
        const ColligPoint p = colligativePoint(s.vantHoff, s.molarMass, c.water, g);
        const double m = s.vantHoff * (g / s.molarMass) / (c.water / 1000);
        EXPECT_DOUBLE_EQ(p.molality, m);
        EXPECT_EQ(p.boilingPoint, static_cast<float>(100 + 0.512 * m));
        EXPECT_DOUBLE_EQ(p.freezingPoint, -1.86 * m);
        EXPECT_EQ(boilingText(p.boilingPoint), c.bp);
        EXPECT_EQ(freezingText(p.freezingPoint), c.fp);
        EXPECT_LE(p.boilingPoint, 102.0f);
        EXPECT_GE(p.freezingPoint, -4.0);
    }
    EXPECT_NEAR(colligativePoint(2, 56.12, 100, 0.1).molality, 0.035638, 1e-6);
    EXPECT_NEAR(colligativePoint(1, 62.07, 100, 5.0).molality, 0.80554, 1e-5);
    EXPECT_NEAR(colligativePoint(1, 62.07, 100, 5.0).boilingPoint, 100.41244f, 1e-4);
    EXPECT_DOUBLE_EQ(colligSolute(4).molarMass, 62.07);  // C2H6O2: 2(12.011) + 6(1.008) + 2(15.999)
}

// Additions of one solute form one run until another solute is chosen or the mass restarts;
// clearing forgets every run. Whole grams are the points read off the curves.
TEST(SoluteRuns, FollowTheChoicesOfSoluteAndTheClears) {
    SoluteRuns runs;
    runs.add(0, 0.1, 25.2);
    runs.add(0, 0.2, 25.5);
    runs.add(3, 0.1, 25.3);   // another solute: a run of its own
    runs.restart();
    runs.add(3, 0.1, 25.3);   // the same solute restarted: again a run of its own
    ASSERT_EQ(runs.runs().size(), 3u);
    EXPECT_EQ(runs.runs()[0].solute, 0);
    EXPECT_EQ(runs.runs()[0].points.size(), 2u);
    EXPECT_EQ(runs.runs()[0].points[1].grams, 0.2);
    EXPECT_EQ(runs.runs()[1].solute, 3);
    EXPECT_EQ(runs.runs()[2].points.size(), 1u);
    runs.clear();
    EXPECT_TRUE(runs.runs().empty());
    runs.add(1, 0.1, 25.0);
    EXPECT_EQ(runs.runs().size(), 1u);
    // 1.0 g after ten tenths added as sums (0.1 + ... is not exactly 1), 3.0 g; not 0 or 0.9.
    double g = 0;
    for (int i = 0; i < 10; ++i) g += 0.1;
    EXPECT_TRUE(SoluteRuns::wholeGram({g, 27.4}));
    EXPECT_TRUE(SoluteRuns::wholeGram({3.0, 32.0}));
    EXPECT_FALSE(SoluteRuns::wholeGram({0.0, 25.0}));
    EXPECT_FALSE(SoluteRuns::wholeGram({0.9, 27.2}));
}
