#include "core/atomweights.h"
#include "core/datapaths.h"
#include "core/elements.h"
#include "core/fieldfile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::shell;

// Every element table read through the real reader with the counts its readers use.
TEST(ElementTables, EveryTableReadsWithItsReadersCounts) {
    auto sym = readTextTable("atsym.dt", 106, 110);
    auto names = readTextTable("atnames.dt", 106, 110);
    auto weight = readSingleTable("atweight.dt", 104, 110);
    auto dens = readTextTable("atdens.dt", 104, 110);
    auto melt = readSingleTable("meltp.dt", 106, 110);
    auto boil = readSingleTable("boilp.dt", 104, 110);
    auto ea = readSingleTable("ea.dt", 86, 110);
    auto ie = readSingleTable("ie.dt", 104, 110);
    auto en = readSingleTable("en.dt", 100, 110);
    auto cr = readSingleTable("cr.dt", 104, 110);
    auto ir = readSingleTable("ir.dt", 104, 110);
    auto iso = readSingleTable("iso.dt", 104, 110);
    auto gn = readSingleTable("gn.dt", 106, 110);
    auto gnv = readValueTable("GN.dt", 106, 110);
    auto period = readIntegerTable("period.dt", 106, 110);
    auto bp = readSingleTable("bp.dt", 106, 110);

    EXPECT_EQ(sym[1], "H");
    EXPECT_EQ(sym[6], "C");
    EXPECT_EQ(sym[26], "Fe");
    EXPECT_EQ(sym[53], "I");
    EXPECT_EQ(sym[106], "Sg");
    EXPECT_EQ(names[1], "Hydrogen");
    EXPECT_EQ(names[26], "Iron");
    EXPECT_NEAR(weight[6], 12.011f, 0.001f);
    EXPECT_NEAR(weight[8], 15.999f, 0.001f);
    EXPECT_NEAR(melt[26], 1811.0f, 1.0f);
    EXPECT_NEAR(en[9], 3.98f, 1e-5f);
    EXPECT_NEAR(ie[1], 1312.0f, 1.0f);
    EXPECT_NEAR(boil[80], 629.9f, 1.0f);  // mercury
    EXPECT_EQ(dens[26].left(4), "7.87");
    // groups and periods: the main body, then the two rows set below the table
    struct { int z; float group; int period; } gp[] = {
        {1, 1, 1}, {2, 18, 1}, {57, 3, 6}, {58, 19, 8}, {71, 32, 8}, {72, 4, 6},
        {89, 3, 7}, {90, 19, 9}, {103, 32, 9}, {104, 4, 7}, {106, 6, 7}};
    for (auto& c : gp) {
        EXPECT_EQ(gn[c.z], c.group) << c.z;
        EXPECT_EQ(gnv[c.z].toDouble(), c.group) << c.z;
        EXPECT_EQ(period[c.z], c.period) << c.z;
    }
    // every number table is either a real value or the -10 mark; no zero-filled gaps
    for (int z = 1; z <= 104; ++z) {
        EXPECT_GT(weight[z], 0) << z;
        EXPECT_TRUE(melt[z] > 0 || melt[z] == kNotAvailable) << z;
        EXPECT_TRUE(iso[z] > 0 || iso[z] == kNotAvailable) << z;
        EXPECT_FALSE(dens[z].isEmpty()) << z;
    }
    // entries beyond a reader's count stay 0 or empty, not -10
    EXPECT_EQ(weight[105], 0.0f);
    EXPECT_EQ(ea[87], 0.0f);
    EXPECT_TRUE(dens[105].isEmpty());
    EXPECT_GT(bp[26], melt[26]);
}

// Values corrected against the references cited in tools/make_element_tables.py, each
// read back through the real reader.
TEST(ElementTables, CorrectedValuesAgreeWithTheReferences) {
    struct Case { const char* file; int z; float value; float tolerance; };
    const Case cases[] = {
        // boiling and melting points, K (CRC Handbook)
        {"boilp.dt", 4, 2742, 0.5f},  {"boilp.dt", 12, 1363, 0.5f}, {"boilp.dt", 14, 3538, 0.5f},
        {"boilp.dt", 25, 2334, 0.5f}, {"boilp.dt", 56, 2170, 0.5f}, {"meltp.dt", 22, 1941, 0.5f},
        {"meltp.dt", 23, 2183, 0.5f}, {"meltp.dt", 24, 2180, 0.5f},
        // carbon and arsenic sublime: one value for both; helium does not freeze at 1 atm
        {"meltp.dt", 6, 3915, 0.5f},  {"boilp.dt", 6, 3915, 0.5f},  {"meltp.dt", 33, 887, 0.5f},
        {"boilp.dt", 33, 887, 0.5f},  {"meltp.dt", 2, kNotAvailable, 0}, {"boilp.dt", 2, 4.216f, 0.01f},
        // covalent radii, pm (Cordero et al. 2008, low-spin iron), none past curium
        {"cr.dt", 1, 31, 0}, {"cr.dt", 6, 76, 0}, {"cr.dt", 26, 132, 0}, {"cr.dt", 57, 207, 0},
        {"cr.dt", 58, 204, 0}, {"cr.dt", 71, 187, 0}, {"cr.dt", 72, 175, 0}, {"cr.dt", 96, 169, 0},
        {"cr.dt", 97, kNotAvailable, 0},
        // naturally occurring isotopes
        {"iso.dt", 1, 2, 0}, {"iso.dt", 9, 1, 0}, {"iso.dt", 50, 10, 0}, {"iso.dt", 54, 9, 0},
        {"iso.dt", 92, 3, 0}, {"iso.dt", 43, kNotAvailable, 0},
        // electron affinities, kJ/mol: measured ones only (each worked from its eV in the
        // test below); technetium's 0.55 eV is an estimate, not a measured affinity
        {"ea.dt", 87, kNotAvailable, 0}, {"ea.dt", 105, kNotAvailable, 0}, {"ea.dt", 43, kNotAvailable, 0},
        // electronegativity: none known past nobelium; Pauling's figures placed by the trend
        // of a column (Ra 0.9, Ac 1.1, Th 1.3, Pa 1.5, Po 2.0) are not shown, Allred's values
        // from the compounds of U, Np and Pu are
        {"en.dt", 102, kNotAvailable, 0}, {"en.dt", 103, kNotAvailable, 0}, {"en.dt", 105, kNotAvailable, 0},
        {"en.dt", 84, kNotAvailable, 0},  {"en.dt", 88, kNotAvailable, 0},  {"en.dt", 89, kNotAvailable, 0},
        {"en.dt", 90, kNotAvailable, 0},  {"en.dt", 91, kNotAvailable, 0},  {"en.dt", 92, 1.38f, 1e-5f},
        {"en.dt", 93, 1.36f, 1e-5f},      {"en.dt", 94, 1.28f, 1e-5f},
        // the ITS-90 triple points of neon, oxygen and argon (Preston-Thomas 1990), K
        {"meltp.dt", 10, 24.5561f, 1e-4f}, {"meltp.dt", 8, 54.3584f, 1e-4f}, {"meltp.dt", 18, 83.8058f, 1e-4f},
        // boiling points extrapolated and disagreeing between tables: radium, actinium
        // (about 3500 K, give or take 300 K), protactinium to curium; thorium (4788 degC)
        // and uranium (4131 degC) stay
        {"boilp.dt", 88, kNotAvailable, 0}, {"boilp.dt", 89, kNotAvailable, 0},
        {"boilp.dt", 91, kNotAvailable, 0}, {"boilp.dt", 93, kNotAvailable, 0},
        {"boilp.dt", 94, kNotAvailable, 0}, {"boilp.dt", 95, kNotAvailable, 0},
        {"boilp.dt", 96, kNotAvailable, 0}, {"boilp.dt", 90, 5061, 0.5f}, {"boilp.dt", 92, 4404, 0.5f},
        // dubnium: its mass number in brackets, nothing else known
        {"atweight.dt", 105, 268, 0}, {"meltp.dt", 105, kNotAvailable, 0},
        {"ie.dt", 105, kNotAvailable, 0}, {"iso.dt", 105, kNotAvailable, 0},
    };
    for (const Case& c : cases) {
        const auto t = readSingleTable(c.file, 106, 106);
        EXPECT_NEAR(t[c.z], c.value, c.tolerance) << c.file << " item " << c.z;
    }
    auto names = readTextTable("atnames.dt", 106, 106);
    EXPECT_EQ(names[13], "Aluminum");
    EXPECT_EQ(names[55], "Cesium");
    EXPECT_EQ(readTextTable("atdens.dt", 106, 106)[105], "-10");
}

// First ionization energies of technetium and the actinides against the measured values in
// eV (NIST Atomic Spectra Database, curium 5.992241 and einsteinium 6.36840 eV its current
// values; Fm and Md by surface ionization, Sato et al. 2018), converted with
// 1 eV = 96.48533212 kJ/mol and rounded to the table's 0.1 kJ/mol: curium 578.163 -> 578.2,
// einsteinium 614.458 -> 614.5. Protactinium's 5.89 eV was derived from the trend of the
// series, and the values of rutherfordium, dubnium and seaborgium are calculated: none was
// measured.
TEST(ElementTables, IonizationEnergiesOfTheActinidesAreMeasuredOnes) {
    const auto ie = readSingleTable("ie.dt", 106, 106);
    struct Case { int z; double eV; };
    const Case cases[] = {
        {43, 7.11938}, {89, 5.380226}, {90, 6.3067},  {92, 6.19405}, {93, 6.2655},   {94, 6.02576},
        {95, 5.97381}, {96, 5.992241}, {97, 6.19785}, {98, 6.28166}, {99, 6.36840},  {100, 6.52},
        {101, 6.59},   {102, 6.62621}, {103, 4.96},
    };
    for (const Case& c : cases) {
        const double kJ = std::round(c.eV * 96.48533212 * 10) / 10;
        EXPECT_NEAR(ie[c.z], kJ, 0.01) << "Z " << c.z;
    }
    for (int z : {91, 104, 105, 106}) EXPECT_EQ(ie[z], kNotAvailable) << z;
    EXPECT_FLOAT_EQ(ie[96], 578.2f);
    EXPECT_FLOAT_EQ(ie[99], 614.5f);
}

// Electron affinities against C. Ning and Y. Lu, "Electron affinities of atoms and structures
// of atomic negative ions", J. Phys. Chem. Ref. Data 51, 021502 (2022): each measured value
// in eV, converted here with 1 eV = 96.48533212 kJ/mol and rounded to the table's 0.1 kJ/mol
// (gallium 0.301166 eV = 29.058 kJ/mol -> 29.1, lanthanum 0.557546 eV = 53.795 -> 53.8,
// rhenium 0.060396 eV = 5.827 -> 5.8, thallium 0.320053 eV = 30.880 -> 30.9, hafnium
// 0.178 eV = 17.174 -> 17.2, gadolinium 0.212 eV = 20.455 -> 20.5). Atoms that form no
// stable anion hold 0, nitrogen among them (the -0.07 eV some tables print for it is an
// estimate of an unbound ion, not a measurement); never measured, or measured and disputed
// (europium 0.116 eV, thulium 1.029 eV), the missing mark. Ruthenium is the measured
// 1.04638 eV (Norquist et al. 1999): 100.960 kJ/mol, 101.0.
TEST(ElementTables, ElectronAffinitiesAreTheCompilationsMeasuredOnes) {
    const auto ea = readSingleTable("ea.dt", 106, 106);
    struct Case { int z; double eV; };
    const Case measured[] = {
        {1, 0.754195},   {3, 0.618049},   {6, 1.2621226},  {9, 3.4011898},  {17, 3.612725},
        {21, 0.17938},   {22, 0.07554},   {23, 0.52766},   {26, 0.153236},  {27, 0.662255},
        {31, 0.301166},  {33, 0.804486},  {39, 0.31129},   {40, 0.43328},   {41, 0.9174},
        {44, 1.04638},   {49, 0.38392},   {57, 0.557546},  {58, 0.600160},  {59, 0.10923},
        {60, 0.09749},   {64, 0.212},     {65, 0.13131},   {66, 0.015},     {71, 0.23882},
        {72, 0.178},     {73, 0.328859},  {74, 0.8165},    {75, 0.060396},  {79, 2.30861},
        {81, 0.320053},  {82, 0.356721},  {85, 2.41578},   {90, 0.607690},  {92, 0.31497},
    };
    for (const Case& c : measured) {
        const double kJ = std::round(c.eV * 96.48533212 * 10) / 10;
        EXPECT_FLOAT_EQ(ea[c.z], float(kJ)) << "Z " << c.z;
    }
    // the values a teacher checks first, as the panel rounds them
    struct Shown { int z; float kJ; };
    const Shown shown[] = {{31, 29.1f}, {57, 53.8f}, {75, 5.8f}, {81, 30.9f}, {72, 17.2f}, {64, 20.5f},
                           {41, 88.5f}, {49, 37.0f}, {33, 77.6f}, {21, 17.3f}, {22, 7.3f}, {40, 41.8f}};
    for (const Shown& c : shown) EXPECT_FLOAT_EQ(ea[c.z], c.kJ) << "Z " << c.z;
    for (int z : {2, 4, 7, 10, 12, 18, 25, 30, 36, 48, 54, 70, 80, 86}) EXPECT_EQ(ea[z], 0.0f) << z;
    EXPECT_FLOAT_EQ(ea[44], 101.0f);
    for (int z : {43, 61, 62, 63, 67, 68, 69, 84, 87, 88, 89, 91, 93, 99, 103, 104, 105, 106})
        EXPECT_EQ(ea[z], kNotAvailable) << z;
}

// Whole-table rules: no lanthanide keeps the estimated 0.5 eV (48.2 kJ/mol) that tables
// give all of them alike, every isotope
// count fits the plot's scale of 12, the two boiling-point tables agree, and no element
// boils below its melting point (a sublimation point is given as both).
TEST(ElementTables, WholeTablesKeepTheirRules) {
    const auto ea = readSingleTable("ea.dt", 106, 106);
    for (int z = 58; z <= 71; ++z) EXPECT_NE(ea[z], 48.2f) << z;
    const auto iso = readSingleTable("iso.dt", 106, 106);
    for (int z = 1; z <= 106; ++z) EXPECT_TRUE((iso[z] >= 1 && iso[z] <= 10) || iso[z] == kNotAvailable) << z;
    const auto cr = readSingleTable("cr.dt", 106, 106);
    for (int z = 1; z <= 96; ++z) EXPECT_GT(cr[z], 0) << z;
    EXPECT_LT(std::abs(cr[71] - cr[70]), 10.0f);   // one scale: no step at lutetium
    EXPECT_LT(std::abs(cr[58] - cr[57]), 10.0f);   // nor at cerium
    const auto melt = readSingleTable("meltp.dt", 106, 106);
    const auto boil = readSingleTable("boilp.dt", 106, 106);
    const auto bp = readSingleTable("bp.dt", 106, 106);
    for (int z = 1; z <= 106; ++z) {
        EXPECT_EQ(bp[z], boil[z]) << z;
        if (melt[z] != kNotAvailable && boil[z] != kNotAvailable) { EXPECT_GE(boil[z], melt[z]) << z; }
    }
}

// The weights the models use in their own tables are the element table's, to every digit
// the table gives (the IUPAC 2021 standard atomic weights).
TEST(ElementTables, ModelWeightsAreTheTables) {
    const auto weight = readSingleTable("atweight.dt", 106, 106);
    struct Case { double model; int z; };
    const Case cases[] = {
        {atomweight::H, 1},   {atomweight::C, 6},   {atomweight::N, 7},   {atomweight::O, 8},
        {atomweight::F, 9},   {atomweight::Na, 11}, {atomweight::Al, 13}, {atomweight::S, 16},
        {atomweight::Cl, 17}, {atomweight::K, 19},  {atomweight::Ca, 20}, {atomweight::Ni, 28},
        {atomweight::Cu, 29}, {atomweight::Br, 35}, {atomweight::Ag, 47}, {atomweight::I, 53},
        {atomweight::Xe, 54}, {atomweight::Au, 79},
    };
    for (const Case& c : cases) EXPECT_EQ(weight[c.z], float(c.model)) << "Z " << c.z;
    // and the values themselves, from the IUPAC report
    EXPECT_DOUBLE_EQ(atomweight::Cl, 35.45);
    EXPECT_DOUBLE_EQ(atomweight::Ni, 58.6934);
    EXPECT_DOUBLE_EQ(atomweight::I, 126.90447);
}

// Every ionic radius comes with its ion (Shannon 1976, coordination 6 unless the text gives
// another), and no ion stands without a radius; a few checked against the table by hand.
// Phosphorus is the phosphide ion, Pauling's 212 pm, on the footing of Shannon's S2- 184;
// xenon is Xe8+, the one noble-gas ion Shannon lists (48 pm for six neighbours);
// palladium's and platinum's 2+ ions, and gold's 3+ ion with the same eight d electrons,
// are given square planar, as in their compounds (Shannon: 64, 60 and 68 pm for four
// neighbours, 86, 80 and 85 pm for six).
TEST(ElementTables, EachIonicRadiusNamesItsIon) {
    const auto ir = readSingleTable("ir.dt", 104, 110);
    const auto ion = readTextTable("irion.dt", 105, 110);
    for (int z = 1; z <= 104; ++z) EXPECT_EQ(ir[z] == kNotAvailable, ion[z].isEmpty()) << z;
    struct Case { int z; float pm; const char* ion; };
    const Case cases[] = {
        {3, 76, "Li+"},   {6, 16, "C4+"},  {7, 146, "N3-, CN 4"}, {8, 140, "O2-"},    {9, 133, "F-"},
        {11, 102, "Na+"}, {13, 53.5f, "Al3+"}, {15, 212, "P3-"},  {16, 184, "S2-"},   {17, 181, "Cl-"},
        {26, 64.5f, "Fe3+"}, {28, 69, "Ni2+"}, {46, 64, "Pd2+, CN 4"}, {53, 220, "I-"}, {54, 48, "Xe8+"},
        {57, 103.2f, "La3+"}, {78, 60, "Pt2+, CN 4"}, {79, 68, "Au3+, CN 4"}, {85, 62, "At7+"},
        {88, 148, "Ra2+, CN 8"},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ir[c.z], c.pm) << c.z;
        EXPECT_EQ(ion[c.z], QString::fromLatin1(c.ion)) << c.z;
    }
    for (int z : {1, 2, 10, 18, 36, 86, 103, 104}) EXPECT_TRUE(ion[z].isEmpty()) << z;
    // Down the groups a student plots, each ion kind grows: nitride to phosphide, the
    // halides, and the 3+ ions of arsenic, antimony and bismuth.
    EXPECT_LT(ir[7], ir[15]);
    EXPECT_LT(ir[9], ir[17]);
    EXPECT_LT(ir[33], ir[51]);
    EXPECT_LT(ir[51], ir[83]);
}

// A short table satisfies a reader with a smaller count and is reported to one with a larger.
TEST(ElementTables, ShortTableFailsOnlyTheLargerReader) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("dtxt");
    QFile f(dir.path() + "/dtxt/atsym.dt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 105; ++i) f.write("\"X\"\r\n");
    f.close();
    setDataRoot(dir.path());
    EXPECT_NO_THROW(readTextTable("atsym.dt", 105, 110));
    try {
        readTextTable("atsym.dt", 106, 106);
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text.contains("atsym.dt"));
        EXPECT_TRUE(e.text.contains("106"));
    }
    setDataRoot(QString());
}
