// The configuration, orbital-energy and quantum-number tables against the element
// tables and against the rules that every ground state obeys.
#include "atomic/orbitals/model/aufbaumodel.h"
#include "core/elements.h"
#include "core/fieldfile.h"
#include "atomic/orbitals/model/orbenergymodel.h"
#include "atomic/orbitals/model/qnumbersmodel.h"
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace zv::atomic;

namespace {
struct Config {
    std::map<QString, int> count;  // by subshell name
    int electrons = 0;
};

Config configOf(const econf::Tables& t, int z) {
    Config c;
    for (int k = 1; k <= econf::kSubshells; ++k) {
        const int n = econf::subshellCount(t.counts[z], k);
        c.count[econf::subshellName(k)] = n;
        c.electrons += n;
    }
    return c;
}

int capacity(const QString& subshell) {
    switch (subshell[1].toLatin1()) {
    case 's': return 2;
    case 'p': return 6;
    case 'd': return 10;
    default: return 14;
    }
}

struct TablesTest : ::testing::Test {
    static econf::Tables& tables() {
        static econf::Tables t = econf::Tables::load();
        return t;
    }
};
} // namespace

TEST_F(TablesTest, EveryElementHoldsItsAtomicNumberOfElectronsWithinCapacity) {
    const auto& t = tables();
    for (int z = 1; z <= 106; ++z) {
        ASSERT_EQ(t.counts[z].size(), 18) << z;
        ASSERT_EQ(t.boxes[z].size(), 56) << z;
        Config c = configOf(t, z);
        EXPECT_EQ(c.electrons, z) << t.symbol[z].toStdString();
        for (auto& [sub, n] : c.count) EXPECT_LE(n, capacity(sub)) << z << sub.toStdString();
    }
}

// The boxes carry the same electrons as the counts, filled by Hund's rule: no box of a
// subshell holds a pair while another box of it is empty, and singles come first.
TEST_F(TablesTest, BoxesAgreeWithCountsAndFollowHundsRule) {
    const auto& t = tables();
    for (int z = 1; z <= 106; ++z) {
        for (int k = 1; k <= econf::kSubshells; ++k) {
            int sum = 0, empty = 0, pairs = 0;
            int previous = 2;
            for (int b = econf::firstBox(k); b <= econf::lastBox(k); ++b) {
                const int x = econf::boxOccupancy(t.boxes[z], b);
                ASSERT_GE(x, 0);
                ASSERT_LE(x, 2);
                sum += x;
                empty += x == 0;
                pairs += x == 2;
                EXPECT_LE(x, previous) << "boxes fill from the left, z=" << z;
                previous = x;
            }
            EXPECT_EQ(sum, econf::subshellCount(t.counts[z], k)) << z << " " << econf::subshellName(k).toStdString();
            EXPECT_FALSE(pairs > 0 && empty > 0) << z << " " << econf::subshellName(k).toStdString();
        }
    }
}

TEST_F(TablesTest, KnownGroundStatesIncludingTheAnomalies) {
    const auto& t = tables();
    struct Case { int z; const char* symbol; const char* counts; };
    const Case cases[] = {
        {1, "H", "100000000000000000"},   {6, "C", "222000000000000000"},
        {24, "Cr", "226261500000000000"}, {29, "Cu", "226261a00000000000"},
        {26, "Fe", "226262600000000000"}, {42, "Mo", "226262a61500000000"},
        {46, "Pd", "226262a60a00000000"}, {47, "Ag", "226262a61a00000000"},
        {57, "La", "226262a62a62010000"}, {64, "Gd", "226262a62a62710000"},
        {78, "Pt", "226262a62a61e90000"}, {79, "Au", "226262a62a61ea0000"},
        {92, "U", "226262a62a62ea6231"}, {103, "Lr", "226262a62a62ea62e1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.symbol[c.z], c.symbol);
        EXPECT_EQ(t.counts[c.z], QString::fromLatin1(c.counts)) << c.symbol;
    }
}

// The period is the outermost shell (the one known exception: palladium has no 5s
// electron); s- and p-block groups count the outer electrons; d-block groups count the
// (n-1)d and ns electrons; the two rows below the table count f, d and s electrons.
TEST_F(TablesTest, ConfigurationsMatchGroupsAndPeriods) {
    const auto& t = tables();
    for (int z = 1; z <= 106; ++z) {
        Config c = configOf(t, z);
        int highest = 0;
        for (auto& [sub, n] : c.count)
            if (n > 0) highest = std::max(highest, sub[0].digitValue());
        int period = int(t.periodOf(z));
        if (period == 8) period = 6;
        if (period == 9) period = 7;
        if (z == 46) EXPECT_EQ(highest, 4);
        else EXPECT_EQ(highest, period) << t.symbol[z].toStdString();

        const int group = int(t.groupOf(z));
        const QString ns = QString::number(period) + "s", np = QString::number(period) + "p";
        const QString d = QString::number(period - 1) + "d", f = QString::number(period - 2) + "f";
        if (group <= 2) {
            EXPECT_EQ(c.count[ns], group) << z;
        } else if (group >= 13 && group <= 18) {
            EXPECT_EQ(c.count[ns] + c.count[np], z == 2 ? 2 : group - 10) << z;
        } else if (group >= 3 && group <= 12) {
            EXPECT_EQ(c.count[d] + c.count[ns], group) << t.symbol[z].toStdString();
        } else {
            EXPECT_GE(group, 19);
            EXPECT_EQ(c.count[f] + c.count[d] + c.count[ns], group - 15) << t.symbol[z].toStdString();
        }
    }
}

TEST(OrbitalEnergyTable, SymbolsOccupancyAndEnergiesAgree) {
    const orbnrg::Table e = orbnrg::Table::load();
    const econf::Tables& t = TablesTest::tables();
    EXPECT_FLOAT_EQ(e.energy[1][1], -0.5f);  // hydrogen's 1s is exact
    for (int z = 1; z <= 18; ++z) {
        EXPECT_EQ(e.symbol[z], t.symbol[z]);
        int electrons = 0;
        // Boxes in the order 1s, 2s, 2p x3, 3s, 3p x3 against the configuration.
        const int econfBox[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(e.boxes[z][k], econf::boxOccupancy(t.boxes[z], econfBox[k])) << z << " box " << k;
            electrons += e.boxes[z][k];
        }
        EXPECT_EQ(electrons, z);
        float deeper = -1e9f;
        for (int s = 1; s <= 5; ++s) {
            int occupied = 0;
            for (int k = 1; k <= 9; ++k)
                if (orbnrg::subshellOfBox(k) == s) occupied += e.boxes[z][k];
            // An energy exactly when the subshell holds electrons; higher subshells lie higher.
            EXPECT_EQ(e.energy[z][s] < 0, occupied > 0) << z << " " << s;
            if (occupied > 0) {
                EXPECT_GT(e.energy[z][s], deeper) << z << " " << s;
                deeper = e.energy[z][s];
            }
        }
        if (z > 1) { EXPECT_LT(e.energy[z][1], e.energy[z - 1][1]); }  // the 1s level sinks with Z
    }
    // Argon's published 3p level, about 1551 kJ/mol.
    EXPECT_NEAR(e.energy[18][5], -0.591, 0.001);
}

TEST(QuantumNumberTable, EachSubshellHasItsNAndLAndEveryMOnce) {
    const qnum::Table q = qnum::Table::load();
    struct Sub { int first, last, n, l; };
    const Sub subs[] = {{1, 1, 1, 0}, {2, 2, 2, 0}, {3, 5, 2, 1}, {6, 6, 3, 0}, {7, 9, 3, 1},
                        {10, 14, 3, 2}, {15, 15, 4, 0}, {16, 18, 4, 1}, {19, 23, 4, 2}, {24, 30, 4, 3}};
    for (const Sub& s : subs) {
        std::set<int> ms;
        for (int k = s.first; k <= s.last; ++k) {
            EXPECT_EQ(q.n[k].toInt(), s.n) << k;
            EXPECT_EQ(q.l[k].toInt(), s.l) << k;
            ms.insert(q.m[k].toInt());
        }
        EXPECT_EQ(int(ms.size()), 2 * s.l + 1);
        EXPECT_EQ(*ms.begin(), -s.l);
        EXPECT_EQ(*ms.rbegin(), s.l);
    }
}
