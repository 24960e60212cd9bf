// The choice rules and tables of the organic windows.
#include "organic/organicmodel.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

using namespace zv::organic;

namespace {

TEST(Acidity, SubstituentsThatFitEachBaseGroup) {
    const std::vector<int> fitting[3] = {{0, 8, 9, 10, 11, 13, 14, 15}, {0, 1, 2, 5, 6, 8}, {3, 4, 7, 8, 11, 12, 13}};
    int compounds = 0;
    for (int b = 0; b < acidity::kGroups; ++b)
        for (int s = 0; s < acidity::kSubstituents; ++s) {
            const bool expected = std::find(fitting[b].begin(), fitting[b].end(), s) != fitting[b].end();
            EXPECT_EQ(acidity::fits(b, s), expected) << b << "," << s;
            compounds += expected;
        }
    EXPECT_EQ(compounds, 21);
    EXPECT_EQ(acidity::compound(3, 0), nullptr);
    EXPECT_EQ(acidity::compound(0, -1), nullptr);
}

TEST(Acidity, ValuesMassesAndPictures) {
    struct Case { int b, s; double pH; const char* name; int mass; const char* pict; const char* window; };
    const Case cases[] = {
        {0, 0, 11.6, "Ammonia", 17, "0_0", "0m0"},
        {0, 8, 12.3, "Methylamine", 31, "0_8", "0m8"},
        {0, 15, 12.4, "Triethylamine", 103, "0_15", "0m15"},
        {1, 1, 2.9, "o-Chloro-benzene carboxylic acid", 157, "1_1", "1m1"},   // Cl 35.5 -> 36
        {1, 6, 2.2, "o-Nitro-benzene carboxylic acid", 167, "1_6", "1m6"},
        {2, 3, 2.9, "Chloroacetic acid", 95, "2_3", "2m3"},                   // ClCH2 49.5 -> 50
        {2, 12, 3.6, "Methoxyacetic acid", 89, "2_12", "2m12"},
    };
    for (const Case& c : cases) {
        const acidity::Compound* k = acidity::compound(c.b, c.s);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->pH, c.pH);
        EXPECT_STREQ(k->name, c.name);
        EXPECT_EQ(acidity::baseMass(c.b) + acidity::substituentMass(c.s), c.mass) << c.name;
        EXPECT_EQ(acidity::structurePicture(c.b, c.s), QString::fromLatin1(c.pict));
        EXPECT_EQ(acidity::windowPicture(c.b, c.s), QString::fromLatin1(c.window));
    }
    EXPECT_EQ(acidity::groupColour(0), QColor(0, 0, 128));
    EXPECT_EQ(acidity::groupColour(1), QColor(0, 128, 0));
    EXPECT_EQ(acidity::groupColour(2), QColor(128, 0, 0));
}

TEST(Boiling, TableNamesAndPictures) {
    struct Case { int a, g; double bp, mw; const char* name; const char* pict; };
    const Case cases[] = {
        {0, 0, -161, 16, "methane", "a0f0"},          {9, 4, 181, 212, "hexyl iodide", "a9f4"},
        {0, 4, 43, 142, "methyl iodide", "a0f4"},     {3, 0, -45, 46, "isopropane", "a3f0"},
        {2, 0, -45, 45, "propane", "a2f0"},           {2, 2, 46, 80, "propyl choride", "a2f2"},
        {9, 6, 130, 87, "hexyl amine", "a9f6"},       {7, 5, 83, 77, "tertbutanol", "a7f5"},
        {5, 1, 25, 77, "secbutyl fluoride", "a5f1"},  {6, 3, 91, 139, "isobutyl bromide", "a6f3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boiling::boilingPoint(c.a, c.g), c.bp) << c.name;
        EXPECT_EQ(boiling::molecularWeight(c.a, c.g), c.mw) << c.name;
        EXPECT_EQ(boiling::name(c.a, c.g), QString::fromLatin1(c.name));
        EXPECT_EQ(boiling::picture(c.a, c.g), QString::fromLatin1(c.pict));
    }
    EXPECT_EQ(boiling::alkylColour(7), 0);   // tert-butyl: black discs
    EXPECT_EQ(boiling::alkylColour(1), 15);  // ethyl: white ones
    EXPECT_EQ(boiling::groupColour(4), 6);   // iodine: olive
}

TEST(Hydrogenation, TwelveAlkenes) {
    int at56 = 0, at84 = 0;
    for (int i = 0; i < hydrogenation::kAlkenes; ++i) {
        at56 += hydrogenation::alkene(i).mass == 56;
        at84 += hydrogenation::alkene(i).mass == 84;
    }
    EXPECT_EQ(at56, 4);
    EXPECT_EQ(at84, 4);
    EXPECT_STREQ(hydrogenation::alkene(0).heat, "32.6");
    EXPECT_STREQ(hydrogenation::alkene(5).heat, hydrogenation::alkene(8).heat);  // both 28.1
    EXPECT_EQ(hydrogenation::alkene(11).colour, QColor(64, 0, 64));
    EXPECT_STREQ(hydrogenation::alkene(11).picture, "23dimeth2but");
}

TEST(Conformation, StepsOfEachMolecule) {
    using conformation::Molecule;
    struct Case { Molecule m; double angle; const char* name; const char* pict; const char* pot; bool showAngle; };
    const Case cases[] = {
        {Molecule::Ethane, 0, "eclipsed", "e1", "poteth3", true},
        {Molecule::Ethane, 60, "staggared, gauche", "e2", "poteth3", true},
        {Molecule::Ethane, 180, "staggared, anti", "e4", "poteth3", true},
        {Molecule::Ethane, 300, "staggared, gauche", "e6", "poteth3", true},
        {Molecule::Ethane, 360, "eclipsed", "e1", "poteth3", true},
        {Molecule::Butane, 120, "eclipsed", "b3", "potbut3", true},
        {Molecule::Butane, 180, "staggared, anti", "b4", "potbut3", true},
        {Molecule::Cyclohexane, 0, "Chair", "chair", "potcyc3", false},
        {Molecule::Cyclohexane, 60, "Half-chair", "halfchair", "potcyc3", false},
        {Molecule::Cyclohexane, 120, "Skew boat", "skew", "potcyc3", false},
        {Molecule::Cyclohexane, 180, "Half-chair", "halfchair2", "potcyc3", false},
        {Molecule::Cyclohexane, 240, "Chair", "chair2", "potcyc3", false},
        {Molecule::Cyclohexane, 300, "Half-chair", "halfchair2", "potcyc3", false},
        {Molecule::Cyclohexane, 360, "Skew boat", "skew", "potcyc3", false},
        {Molecule::Cyclohexane, 420, "Half-chair", "halfchair", "potcyc3", false},
    };
    for (const Case& c : cases) {
        const conformation::Step s = conformation::step(c.m, c.angle);
        EXPECT_EQ(s.name, QString::fromLatin1(c.name)) << c.angle;
        EXPECT_EQ(s.picture, QString::fromLatin1(c.pict)) << c.angle;
        EXPECT_EQ(s.potential, QString::fromLatin1(c.pot));
        EXPECT_EQ(s.showAngle, c.showAngle);
    }
    EXPECT_FALSE(conformation::cycleEnds(Molecule::Ethane, 300));
    EXPECT_TRUE(conformation::cycleEnds(Molecule::Butane, 360));
    EXPECT_FALSE(conformation::cycleEnds(Molecule::Cyclohexane, 360));
    EXPECT_TRUE(conformation::cycleEnds(Molecule::Cyclohexane, 420));
}

TEST(Markovnikov, TwoEquivalentsOnlyForAlkynesWithHalogens) {
    for (int b = 0; b < 5; ++b)
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(markovnikov::twoEquivalents(b, r), b >= 3 && r >= 3) << b << r;
            EXPECT_EQ(markovnikov::productPicture(b, r), QStringLiteral("b%1a%2").arg(b).arg(r));
        }
    EXPECT_EQ(markovnikov::basePicture(4), QStringLiteral("base4"));
    EXPECT_EQ(markovnikov::reagentPicture(3), QStringLiteral("add3"));
}

} // namespace
