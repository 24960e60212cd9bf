// The specific-heat, calorimeter, Gibbs, bond-energy and heat-transfer computations,
// against values worked by hand from their formulas.
#include "thermo/model/thermomodels.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace zv::thermo;

namespace {

TEST(SpecificHeat, FinalTemperaturesAndTexts) {
    // ΔT = 50 t / (m c): wood 1.76, copper 0.385, glass 0.84.
    struct Case { int mass, seconds; float finals[3]; const char* texts[3]; };
    const Case cases[] = {
        {2, 3, {62.6136f, 214.805f, 109.286f}, {"20.0 \u00b0C \u2192 62.6 \u00b0C", "20.0 \u00b0C \u2192 214. \u00b0C", "20.0 \u00b0C \u2192 109. \u00b0C"}},
        {2, 1, {34.2045f, 84.935f, 49.762f}, {"20.0 \u00b0C \u2192 34.2 \u00b0C", "20.0 \u00b0C \u2192 84.9 \u00b0C", "20.0 \u00b0C \u2192 49.7 \u00b0C"}},
        {5, 5, {48.409f, 149.87f, 79.524f}, {"20.0 \u00b0C \u2192 48.4 \u00b0C", "20.0 \u00b0C \u2192 149. \u00b0C", "20.0 \u00b0C \u2192 79.5 \u00b0C"}},
        {2, 5, {91.02f, 344.68f, 168.81f}, {"20.0 \u00b0C \u2192 91.0 \u00b0C", "20.0 \u00b0C \u2192 344. \u00b0C", "20.0 \u00b0C \u2192 168. \u00b0C"}},
    };
    for (const Case& c : cases) {
        const auto rise = spheat::computeRise(50 * c.seconds, c.mass);
        for (int i = 0; i < 3; ++i) {
            const float hand = static_cast<float>(50.0 * c.seconds / (c.mass * spheat::specificHeat[i]));
            EXPECT_EQ(rise[i], hand);
            const float t = spheat::blockTemp(rise[i], c.seconds, c.seconds);
            EXPECT_NEAR(t, c.finals[i], 0.01) << c.mass << "g " << c.seconds << "s block " << i;
            EXPECT_EQ(spheat::finalText(t), QString::fromUtf8(c.texts[i]));
        }
    }
    EXPECT_EQ(spheat::tempText(34.2045f), QStringLiteral(" 34.2 \u00b0C"));
    EXPECT_EQ(spheat::tempText(214.805f), QStringLiteral(" 214. \u00b0C"));
    EXPECT_EQ(spheat::flameText(3), QStringLiteral(" 3 second flame"));
    // Halfway through a 3 s run on wood at 2 g: 20 + 42.61/3 × 1.
    EXPECT_NEAR(spheat::blockTemp(42.6136f, 3, 1), 34.2045, 1e-3);
}

TEST(SpecificHeat, BlockSizes) {
    struct Case { int mass; double sides[3]; };
    const Case cases[] = {{2, {1003, 425, 641}}, {5, {1360, 576, 870}}};
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            const spheat::Rect r = spheat::block(i, c.mass);
            EXPECT_NEAR(r.width, c.sides[i], 1.0) << c.mass << " " << i;
            EXPECT_NEAR(r.height, i == 1 ? 1.1 * r.width : r.width, 1e-9);
            EXPECT_NEAR(r.top + r.height / 2, 1058, 1e-9);
            EXPECT_NEAR(r.left + r.width / 2, spheat::centreX[i], 1e-9);
        }
    }
}

TEST(Calorimeter, RiseAndTexts) {
    struct Case { int fuel; double grams; int water; double dT; const char* text; };
    const Case cases[] = {
        {0, 0.5, 1000, 2.8705, "20.00 \u00b0C \u2192 22.87 \u00b0C"},
        {1, 0.5, 600, 6.8687, "20.00 \u00b0C \u2192 26.86 \u00b0C"},   // cut, not rounded
        {4, 0.5, 1000, 0.7373, "20.00 \u00b0C \u2192 20.73 \u00b0C"},
        {8, 0.001, 1000, 0.004218, "20.00 \u00b0C \u2192 20.00 \u00b0C"},   // hydrazine, 148.7 kcal/mol
        {8, 0.5, 1000, 2.10892, "20.00 \u00b0C \u2192 22.10 \u00b0C"},      // 148700 × 0.5 / 32.05 / 1100
        {0, 0.0, 1000, 0.0, "20.00 \u00b0C \u2192 20 \u00b0C"},
    };
    for (const Case& c : cases) {
        const auto& f = calorim::fuels[c.fuel];
        const float dT = calorim::deltaT(f, c.grams, c.water);
        EXPECT_NEAR(dT, 1000 * f.kcalPerMol * c.grams / f.molarMass / (c.water + 100), 1e-5);
        EXPECT_NEAR(dT, c.dT, 1e-4) << f.caption;
        EXPECT_EQ(calorim::changeText(dT), QString::fromUtf8(c.text)) << f.caption;
    }
    struct Mass { int v; const char* unit; const char* text; const char* drag; };
    for (const Mass& m : {Mass{0, "mg", " 0. mg", " 0 mg"}, Mass{500, "mg", " 500. mg", " 500 mg"},
                          Mass{1, "mg", " 1 mg", " 1 mg"}, Mass{123, "mg", " 123 mg", " 123 mg"},
                          Mass{600, "g", " 600. g", " 600 g"}, Mass{1000, "g", " 1000. g", " 1000 g"},
                          Mass{955, "g", " 955 g", " 955 g"}}) {
        EXPECT_EQ(calorim::massText(m.v, QLatin1String(m.unit)), QLatin1String(m.text));
        EXPECT_EQ(calorim::dragText(m.v, QLatin1String(m.unit)), QLatin1String(m.drag));
    }
}

TEST(Calorimeter, CurveAndFlash) {
    const float dT = 6.8687f;
    const auto pts = calorim::curve(dT);
    ASSERT_EQ(pts.size(), 200u);
    EXPECT_DOUBLE_EQ(pts.front().x, 0.025);
    EXPECT_DOUBLE_EQ(pts.back().x, 5.0);
    EXPECT_NEAR(pts.front().y, dT * (1 - std::exp(-0.02)), 1e-6);
    EXPECT_NEAR(pts.back().y / dT, 1 - std::exp(-4.0), 1e-6);  // about 98 %
    for (const auto& p : pts) EXPECT_TRUE(p.y > 0 && p.y < 9);
    const auto r = calorim::flashRadii();
    ASSERT_EQ(r.size(), 98u);
    EXPECT_DOUBLE_EQ(r.front(), 1.0);
    EXPECT_NEAR(r[13], 4.9, 1e-12);
    EXPECT_NEAR(r.back(), 10.9, 1e-12);
}

TEST(Gibbs, RoundingAccountsForTheDifferenceFromTheTables) {
    // NBS tables (Wagman et al. 1982), N2O4(g) -> 2NO2(g) at 298.15 K: from the Gibbs
    // energies of formation dG = 2 × 51.31 - 97.89 = 4.73 kJ; from dH 57.20 kJ and dS
    // 175.83 J/K, 57.20 - 298.15 × 0.17583 = 4.78 kJ, the tables' own spread.
    const gibbs::Reaction& r = gibbs::reactions[2];
    EXPECT_NEAR(r.dH - 298.15 * r.dS / 1000, 4.73, 0.06);
    // Stored as whole kJ and J/K (57, 176) at 298 K: 57 - 298 × 0.176 = 4.552, the 0.18 kJ
    // below the tables that the instructions name as the rounding.
    EXPECT_NEAR(gibbs::deltaG(gibbs::storedDeltaH(2), gibbs::storedDeltaS(2), 298), 4.552, 1e-3);
}

TEST(Gibbs, StoredValuesAndTexts) {
    // NBS: reaction 1 dS 558.32, reaction 2 dH -687.0 and dS -225.26, reaction 3 dH 57.20;
    // stored as whole numbers, halves to even.
    const int H[] = {468, -687, 57, 178, -29};
    const int S[] = {558, -225, 176, 161, 267};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(gibbs::storedDeltaH(r), H[r]);
        EXPECT_EQ(gibbs::storedDeltaS(r), S[r]);
    }
    // dG = dH - (dS / 1000) T; the text cut to 4 characters (positive) or 5 (not), read back.
    struct Case { int r, T; double g; const char* text; bool red; };
    const Case cases[] = {
        {0, 298, 301.716, " 301", false},   // 468 - 0.558 × 298
        {0, 838, 0.396, " .39", false},     // 468 - 467.604: it turns between 838 and 839 K
        {0, 839, -0.162, "-.16", true},
        {0, 1500, -369, "-369", true},
        {0, 0, 468, " 468", false},
        {1, 298, -619.95, "-619", true},    // -687 + 0.225 × 298
        {1, 1500, -349.5, "-349", true},
        {2, 298, 4.552, " 4.55", false},    // 57 - 0.176 × 298
        {2, 323, 0.152, " .15", false},
        {2, 324, -0.024, "-.02", true},     // turns at 57 / 0.176 = 323.9 K
        {4, 0, -29, "-29", true},
    };
    for (const Case& c : cases) {
        const float g = gibbs::deltaG(H[c.r], S[c.r], c.T);
        EXPECT_NEAR(g, c.g, 1e-3);
        EXPECT_EQ(gibbs::deltaGText(g), QLatin1String(c.text)) << c.r << " " << c.T;
        EXPECT_EQ(gibbs::spontaneous(g), c.red);
    }
    // A value in exponent form is read back with its exponent, not as its first digits.
    EXPECT_EQ(gibbs::deltaGText(2.5e-5f), QLatin1String(" 2.5E-05"));
    EXPECT_EQ(gibbs::deltaGText(-1.234567e-5f), QLatin1String("-1.23E-05"));
    // Reaction 2 stays negative over the whole bar (it would reach 0 only at 687 / 0.225 =
    // 3053 K) and every point lies inside the plot's -800..800; no text is ever "-0".
    for (int T = 0; T <= 1500; ++T) {
        EXPECT_TRUE(gibbs::spontaneous(gibbs::deltaG(-687, -225, T)));
        for (int r = 0; r < 5; ++r) {
            const float g = gibbs::deltaG(H[r], S[r], T);
            EXPECT_LT(std::fabs(g), 800.0f);
            EXPECT_NE(gibbs::deltaGText(g), QStringLiteral("-0"));
        }
    }
}

// Where dH and T dS cancel, dG is 0 exactly: shown as 0 and drawn red, with no leftover of
// the thousandths of dS / 1000 (which a binary number cannot hold).
TEST(Gibbs, TermsThatCancelGiveZero) {
    struct Case { int dH, dS, T; const char* text; bool red; };
    const Case cases[] = {
        {-255, -170, 1500, " 0", true},   // -255 - 1500 x (-0.170) = 0
        {-255, -170, 1499, "-.17", true}, // -255 + 254.83 = -0.17
        {-255, -170, 1501, " .17", false},
        {51, 170, 300, " 0", true},       // 51 - 300 x 0.170
        {45, 30, 1500, " 0", true},       // 45 - 1500 x 0.030
        {-7, -10, 700, " 0", true},       // -7 + 700 x 0.010
        {468, 558, 1000, "-90", true},    // 468 - 558
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dH) + " " + std::to_string(c.dS) + " " + std::to_string(c.T));
        const float g = gibbs::deltaG(c.dH, c.dS, c.T);
        if (std::string(c.text) == " 0") {
            EXPECT_EQ(g, 0.0f);
        }
        EXPECT_EQ(gibbs::deltaGText(g), QLatin1String(c.text));
        EXPECT_EQ(gibbs::spontaneous(g), c.red);
    }
}

// Near 0 the text keeps the sign the point is drawn by: a dG within 0.01 kJ of 0 shows
// its first digit that is not 0 (the cut of 0.005 to four characters, "0.00", would read 0
// beside a black +), and only a dG of exactly 0 reads 0, beside a red x.
TEST(Gibbs, TextAndMarkAgreeNearZero) {
    struct Case { int dH, dS, T; const char* text; bool red; };
    const Case cases[] = {
        {5, 15, 333, " .005", false},   // 5000 J - 15 x 333 J = 5 J
        {-5, -15, 333, "-.005", true},  // -5 J
        {5, 15, 334, "-.01", true},     // 5000 - 5010 = -10 J
        {-5, -15, 334, " .01", false},  // 10 J
        {0, -5, 3, " .01", false},      // 15 J, cut to 4: "0.01"
        {0, 5, 3, "-.01", true},        // -15 J, cut to 5: "-0.01"
        {1, 3, 333, " .001", false},    // 1 J, the least a whole kJ and J/K give
        {-1, -3, 333, "-.001", true},
        {0, 0, 298, " 0", true},        // exactly 0
        {5, 10, 500, " 0", true},       // 5000 - 5000
        {0, 15, 0, " 0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dH) + " " + std::to_string(c.dS) + " " + std::to_string(c.T));
        const float g = gibbs::deltaG(c.dH, c.dS, c.T);
        EXPECT_EQ(gibbs::deltaGText(g), QLatin1String(c.text));
        EXPECT_EQ(gibbs::spontaneous(g), c.red);
    }
    // Every dH and dS the two bars reach (steps of 5 from -300 to 300) at every temperature
    // that leaves dG within 0.05 kJ of 0: the text's value is 0 only for a dG of 0, and
    // otherwise has the sign that chose the mark; no text is "-0".
    int near = 0;
    for (int dH = -300; dH <= 300; dH += 5)
        for (int dS = -300; dS <= 300; dS += 5)
            for (int T = 0; T <= 1500; ++T) {
                const long long joules = 1000LL * dH - 1LL * dS * T;
                if (joules < -50 || joules > 50) continue;
                ++near;
                const float g = gibbs::deltaG(dH, dS, T);
                const QString text = gibbs::deltaGText(g);
                const double shown = zv::leadingNumber(text);
                ASSERT_NE(text.trimmed(), QStringLiteral("-0")) << dH << " " << dS << " " << T;
                if (joules == 0) {
                    ASSERT_EQ(text, QStringLiteral(" 0"));
                    ASSERT_TRUE(gibbs::spontaneous(g));
                } else {
                    ASSERT_EQ(shown > 0, !gibbs::spontaneous(g)) << dH << " " << dS << " " << T << " " << text.toStdString();
                    ASSERT_EQ(shown < 0, gibbs::spontaneous(g)) << dH << " " << dS << " " << T << " " << text.toStdString();
                }
            }
    EXPECT_GT(near, 1000);
}

TEST(BondEnergy, TextsAndGeometry) {
    struct Case { int aa, bb, ab; const char* text; const char* word; };
    const Case cases[] = {
        {251, 250, 200, "= 101 kJ", "Endothermic"}, {250, 250, 200, "= 100. kJ", "Endothermic"},
        {250, 250, 250, "= 0. kJ", ""}, {10, 10, 500, "= -980. kJ", "Exothermic"},
        {500, 500, 10, "= 980. kJ", "Endothermic"}, {240, 250, 255, "= -20. kJ", "Exothermic"},
        {245, 250, 260, "= -25 kJ", "Exothermic"},
    };
    for (const Case& c : cases) {
        const int dh = bonde::deltaH(c.aa, c.bb, c.ab);
        EXPECT_EQ(dh, c.aa + c.bb - 2 * c.ab);
        EXPECT_EQ(bonde::dhText(dh), QLatin1String(c.text));
        EXPECT_EQ(bonde::thermicText(dh), QLatin1String(c.word));
    }
    EXPECT_EQ(bonde::energyText(251), QStringLiteral(" 251 kJ/mol"));
    // Both A-B bonds count in the total: 2 × E(A-B).
    EXPECT_EQ(bonde::totalText(200), QStringLiteral("2 x 200 = 400 kJ"));
    EXPECT_EQ(bonde::totalText(10), QStringLiteral("2 x 10 = 20 kJ"));
    // E(A-B) = 500: 130 twips thick, 226 long, outer balls at 4975; the centre stays.
    const auto ab = bonde::abBond(500, 1);
    EXPECT_DOUBLE_EQ(ab.height, 130);
    EXPECT_DOUBLE_EQ(ab.width, 226);
    EXPECT_DOUBLE_EQ(bonde::abBallLeft(500), 4975);
    for (int e : {10, 251, 500}) {
        EXPECT_DOUBLE_EQ(bonde::aaBond(e).top + bonde::aaBond(e).height / 2, 1080);
        EXPECT_DOUBLE_EQ(bonde::abBond(e, 1).top + bonde::abBond(e, 1).height / 2, 690);
        EXPECT_DOUBLE_EQ(bonde::abBond(e, 2).top + bonde::abBond(e, 2).height / 2, 1485);
        EXPECT_DOUBLE_EQ(690 + bonde::aaBond(e).width - bonde::a2Left(e), 15);     // ball overlaps the bar
        EXPECT_DOUBLE_EQ(2445 + bonde::bbBond(e).width - bonde::b2Left(e), 15);
        EXPECT_DOUBLE_EQ(4785 + bonde::abBond(e, 1).width - bonde::abBallLeft(e), 36);
    }
    EXPECT_DOUBLE_EQ(bonde::aaBond(250).width, 390);
    EXPECT_DOUBLE_EQ(bonde::plusLeft(250), 1940 - (2070 - (1065 + 400)) / 2.0);
}

TEST(HeatTransfer, MixingAndMoves) {
    mixing::Chamber c;
    EXPECT_TRUE(c.pick(0).isEmpty());                 // water at 20
    EXPECT_TRUE(c.send().isEmpty());
    EXPECT_EQ(c.finaltemp, QStringLiteral("20"));
    EXPECT_TRUE(c.pick(3).isEmpty());                 // iron raised to 100
    for (int i = 0; i < 80; ++i) EXPECT_TRUE(c.spin(+1));
    EXPECT_EQ(c.temperature, QStringLiteral(" 100"));
    EXPECT_TRUE(c.send().isEmpty());
    // (20 × 4.184 + 100 × 0.451) / (4.184 + 0.451) = 27.784
    EXPECT_EQ(c.finaltemp, QStringLiteral("27.78"));
    EXPECT_EQ(c.objTemp[0], 28);
    EXPECT_EQ(c.objTemp[3], 28);
    EXPECT_EQ(c.temperature, QStringLiteral("20"));
    EXPECT_EQ(c.pick(3), mixing::msgUsed);
    EXPECT_EQ(c.send(), mixing::msgNothingToSend);
    EXPECT_EQ(c.remove(), mixing::msgAlreadyEmpty);
    EXPECT_FALSE(c.spin(+1));                         // nothing in the controller
    EXPECT_EQ(c.temperature, QStringLiteral("20"));
    EXPECT_TRUE(c.pick(1).isEmpty());
    EXPECT_EQ(c.pick(2), mixing::msgOccupied);
    for (int i = 0; i < 21; ++i) c.spin(-1);
    EXPECT_EQ(c.temperature, QStringLiteral("-1"));
    EXPECT_TRUE(c.remove().isEmpty());
    EXPECT_TRUE(c.onShelf[1]);
    EXPECT_TRUE(c.pick(1).isEmpty());
    EXPECT_EQ(c.objTemp[1], 20);
    c.empty();
    EXPECT_TRUE(std::all_of(c.onShelf.begin(), c.onShelf.end(), [](bool b) { return b; }));
    EXPECT_FALSE(c.controllerFull);
    EXPECT_TRUE(c.finaltemp.isEmpty());
    EXPECT_EQ(c.chamberSlot, 0);
}

// Objects whose heats cancel mix to 0 exactly, in either order: wood at -41 with aluminum at
// 80 (1.76 x -41 + 0.902 x 80 = -72.16 + 72.16), glass at -11 with copper at 24 (0.84 x -11 +
// 0.385 x 24 = -9.24 + 9.24); a degree more on the warmer one gives a small positive mix.
TEST(HeatTransfer, HeatsThatCancelMixToZero) {
    struct Case { int cold, coldT, warm, warmT; const char* text; int whole; };
    const Case cases[] = {
        {1, -41, 5, 80, "0", 0},
        {2, -11, 4, 24, "0", 0},
        {1, -41, 5, 81, ".3388", 0},  // 0.902 / (1.76 + 0.902) = 0.33884
        {2, -11, 4, 25, ".3142", 0},   // 0.385 / (0.84 + 0.385) = 0.31428
    };
    for (const Case& c : cases) {
        for (const bool coldFirst : {true, false}) {
            SCOPED_TRACE(std::to_string(c.cold) + " " + std::to_string(c.warm) + (coldFirst ? " cold first" : " warm first"));
            mixing::Chamber ch;
            auto send = [&ch](int k, int t) {
                ASSERT_TRUE(ch.pick(k).isEmpty());
                while (ch.objTemp[static_cast<size_t>(k)] != t) ASSERT_TRUE(ch.spin(t > 20 ? +1 : -1));
                ASSERT_TRUE(ch.send().isEmpty());
            };
            if (coldFirst) {
                send(c.cold, c.coldT);
                send(c.warm, c.warmT);
            } else {
                send(c.warm, c.warmT);
                send(c.cold, c.coldT);
            }
            EXPECT_EQ(ch.finaltemp, QLatin1String(c.text));
            EXPECT_EQ(ch.objTemp[static_cast<size_t>(c.cold)], c.whole);
            EXPECT_EQ(ch.objTemp[static_cast<size_t>(c.warm)], c.whole);
        }
    }
}

// Absolute zero is -273.15 C, so -273 is the coldest whole degree; water is mixed only
// as a liquid, 0 to 100 C at 1 atm. Final temperatures: sum(c T) / sum(c).
TEST(HeatTransfer, StaysWithinPhysics) {
    mixing::Chamber copper;
    copper.pick(4);
    for (int i = 0; i < 293; ++i) ASSERT_TRUE(copper.spin(-1));
    EXPECT_EQ(copper.objTemp[4], -273);
    EXPECT_EQ(copper.spinLimit(-1), mixing::msgBelowAbsoluteZero);
    EXPECT_FALSE(copper.spin(-1));
    EXPECT_EQ(copper.objTemp[4], -273);
    EXPECT_EQ(copper.temperature, QStringLiteral("-273"));
    EXPECT_TRUE(copper.spinLimit(+1).isEmpty());

    mixing::Chamber water;
    water.pick(0);
    for (int i = 0; i < 80; ++i) ASSERT_TRUE(water.spin(+1));
    EXPECT_EQ(water.spinLimit(+1), mixing::msgWaterRange);
    EXPECT_FALSE(water.spin(+1));
    EXPECT_EQ(water.objTemp[0], 100);
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(water.spin(-1));
    EXPECT_EQ(water.spinLimit(-1), mixing::msgWaterRange);
    EXPECT_EQ(water.objTemp[0], 0);

    // Water at 20 C in the chamber first, or sent second: the same mix.
    struct Case { int object, temperature; bool waterFirst; const char* result; };
    const Case cases[] = {
        {3, 700, true, "86.16"},    // iron: (83.68 + 315.7) / 4.635 = 86.166
        {3, 1000, true, nullptr},   // (83.68 + 451) / 4.635 = 115.4: the water would boil
        {4, -200, true, "1.462"},   // copper: (83.68 - 77) / 4.569 = 1.462
        {4, -200, false, "1.462"},
        {4, -273, true, nullptr},   // (83.68 - 105.105) / 4.569 = -4.69: it would freeze
        {4, -273, false, nullptr},
        {1, 100, true, "43.68"},    // wood: (83.68 + 176) / 5.944 = 43.687
    };
    for (const Case& c : cases) {
        mixing::Chamber ch;
        auto load = [&ch](int k, int t) {
            ch.pick(k);
            while (ch.objTemp[static_cast<size_t>(k)] != t) ASSERT_TRUE(ch.spin(t > 20 ? +1 : -1));
        };
        const int first = c.waterFirst ? 0 : c.object, second = c.waterFirst ? c.object : 0;
        load(first, first == 0 ? 20 : c.temperature);
        ASSERT_TRUE(ch.send().isEmpty());
        load(second, second == 0 ? 20 : c.temperature);
        const QString m = ch.send();
        if (c.result) {
            EXPECT_TRUE(m.isEmpty()) << c.object << " " << c.temperature << " " << m.toStdString();
            EXPECT_EQ(ch.finaltemp, QLatin1String(c.result)) << c.object << " " << c.temperature;
        } else {
            const bool cold = c.temperature < 0;
            EXPECT_EQ(m, cold ? mixing::msgWaterWouldFreeze : mixing::msgWaterWouldBoil) << c.object << " " << c.temperature;
            EXPECT_TRUE(ch.controllerFull);  // nothing moved
            EXPECT_EQ(ch.chamberSlot, 1);
            EXPECT_EQ(ch.inChamber[static_cast<size_t>(second)], 0);
        }
    }
}

TEST(HeatTransfer, TextsAndRanges) {
    struct Case { float q; const char* text; };
    // A value a hair from zero keeps its exponent (a text alone: heats that cancel mix to 0
    // exactly, HeatsThatCancelMixToZero).
    for (const Case& c : {Case{27.78425f, "27.78"}, Case{20, "20"}, Case{0.5f, ".5"}, Case{-3.25f, "-3.25"},
                          Case{2.866e-6f, "2.866E-06"}, Case{-1.234567e-5f, "-1.23E-05"}})
        EXPECT_EQ(mixing::Chamber::finalText(c.q), QLatin1String(c.text));
    mixing::Chamber c;
    c.pick(4);
    c.objTemp[4] = 32767;
    c.temperature = QStringLiteral(" 32767");
    EXPECT_FALSE(c.spin(+1));                          // the end of the range: no wrap
    EXPECT_EQ(c.objTemp[4], 32767);
    EXPECT_TRUE(c.spin(-1));
    // All six at once: the mean weighted by specific heat.
    mixing::Chamber all;
    for (int k = 0; k < 6; ++k) {
        all.pick(k);
        for (int i = 0; i < 10 * k; ++i) all.spin(+1);
        all.send();
    }
    EXPECT_EQ(all.chamberSlot, 6);
    // Every object in the chamber now stands at one whole temperature inside the range sent.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(all.objTemp[k], all.objTemp[0]);
    EXPECT_TRUE(all.objTemp[0] > 20 && all.objTemp[0] < 70);
    EXPECT_EQ(all.send(), mixing::msgNothingToSend);
}

} // namespace

// The path of the points taken, as the bars trace it: each step once. A bar stepped one way
// is one line; the same point again adds nothing; a step back over one drawn leaves a loose
// end that moves with the bar until it steps somewhere new, where the line goes on from it.
// Swept to and fro ten times over a hundred values, the path keeps the hundred and one
// points of the first sweep, a break and the loose end. (T, ΔG) pairs here are (t, 10 - t).
TEST(Gibbs, APathHoldsEachStepOnce) {
    const double gap = std::nan("");
    const struct {
        const char* what;
        std::vector<double> taken;
        std::vector<double> path;  // the t of each point, `gap` where the path leaves off
    } cases[] = {
        {"stepped one way", {1, 2, 3}, {1, 2, 3}},
        {"the same point again", {1, 1, 2, 2}, {1, 2}},
        {"back over a step", {1, 2, 1}, {1, 2, gap, 1}},
        {"to and fro", {1, 2, 3, 2, 1, 2, 3}, {1, 2, 3, gap, 3}},
        {"back, then on past the start", {1, 2, 3, 2, 1, 0}, {1, 2, 3, gap, 1, 0}},
        {"back, then a value of its own", {1, 2, 1, 5}, {1, 2, gap, 1, 5}},
        {"back over a step it took from a loose end", {1, 2, 1, 0, 1}, {1, 2, gap, 1, 0, gap, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gibbs::Path path;
        for (double t : c.taken) path.take(t, 10 - t);
        ASSERT_EQ(path.points().size(), c.path.size());
        for (size_t i = 0; i < c.path.size(); ++i) {
            const auto [t, g] = path.points()[i];
            if (std::isnan(c.path[i])) {
                EXPECT_TRUE(std::isnan(t) && std::isnan(g)) << i;
                continue;
            }
            EXPECT_EQ(t, c.path[i]) << i;
            EXPECT_EQ(g, 10 - c.path[i]) << i;
        }
        EXPECT_EQ(path.points()[path.latest()].first, c.taken.back());
    }
    gibbs::Path swept;
    for (int sweep = 0; sweep < 10; ++sweep)
        for (int v = 0; v <= 100; ++v) swept.take(sweep % 2 ? 100 - v : v, 0);
    EXPECT_EQ(swept.points().size(), 103u);
    EXPECT_EQ(swept.points()[swept.latest()].first, 0);
    swept.clear();
    EXPECT_TRUE(swept.empty());
}
