#include "datapaths.h"
#include "elements.h"
#include "fieldfile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
