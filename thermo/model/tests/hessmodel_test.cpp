// The Hess's-law tables and the running sum, checked against sums worked by hand.
#include "thermo/model/hessmodel.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "core/numtext.h"
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::thermo;

namespace {

HessData fromText(const QByteArray& labels, const QByteArray& reactions) {
    HessData d;
    FieldFile l = FieldFile::fromBytes(labels, QStringLiteral("dtxt\\labels.txt"));
    FieldFile r = FieldFile::fromBytes(reactions, QStringLiteral("dtxt\\reaction.txt"));
    readLabels(l, d);
    readReactions(r, d);
    return d;
}

// Species 0 C, 1 O2, 2 CO2; record 0 is the formation of CO2.
const char* kLabels = "0,\"C\"\n1,\"O2\"\n2,\"CO2\"\n";
const char* kCO2 = "-393.5, 2, 1, 0, 1, 1, 1, -1, 2\n";

TEST(HessReaders, GoodFilesLoad) {
    HessData d = fromText(kLabels, kCO2);
    ASSERT_EQ(d.reactionTable.size(), 1u);
    const HessReaction& r = d.reactionTable[0];
    EXPECT_DOUBLE_EQ(r.dH, -393.5);
    EXPECT_EQ(r.count1, 2);
    EXPECT_EQ(r.count2, 1);
    EXPECT_EQ(r.species1, (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(r.coef2, (std::vector<float>{-1.0f}));
    // A record over several lines, or two records on one line, reads the same.
    HessData split = fromText(kLabels, "-393.5\n2, 1, 0\n 1, 1\n1\n-1, 2\n\n\n");
    EXPECT_EQ(forwardLine(split, 0), forwardLine(d, 0));
    HessData two = fromText(kLabels, "-393.5, 2, 1, 0, 1, 1, 1, -1, 2, 0.5, 0, 1, -2, 1");
    EXPECT_EQ(two.reactionTable.size(), 2u);
    // The last index wins; index 100 is the largest.
    HessData l = fromText("100,\"Xx\"\n5,\"A\"\n5,\"B\"", "1, 1, 1, 100, 1, -1, 5");
    EXPECT_EQ(l.labelTable[100], QStringLiteral("Xx"));
    EXPECT_EQ(l.labelTable[5], QStringLiteral("B"));
    EXPECT_EQ(forwardLine(l, 0), QStringLiteral("B \u2192 Xx   \u0394H = -1.00"));
}

TEST(HessReaders, FaultsNameTheFile) {
    struct Case { const char* labels; const char* reactions; const char* file; };
    const Case cases[] = {
        {"101,\"X\"", "", "labels.txt"},          // index above 100
        {"-1,\"X\"", "", "labels.txt"},
        {"3", "", "labels.txt"},                   // index without its name
        {"abc,\"X\"", "", "labels.txt"},
        {kLabels, "-393.5, 2, 1, 0", "reaction.txt"},          // cut inside a record
        {kLabels, "-393.5, x, 1, 0, 1, 1, 1, -1, 2", "reaction.txt"},
        {kLabels, "-393.5, -1, 1, -1, 2", "reaction.txt"},     // negative count
        {kLabels, "-393.5, 102, 1, 0", "reaction.txt"},        // count above 101
        {kLabels, "-393.5, 1, 1, 101, 0", "reaction.txt"},     // species outside 0..100
        {kLabels, "-393.5, 1, 1, -3, 0", "reaction.txt"},
        {kLabels, "1e999, 0, 0", "reaction.txt"},
        // Finite but beyond any reaction: two such records added would overflow the sum.
        {kLabels, "1E308, 0, 0", "reaction.txt"},
        {kLabels, "-1000001, 0, 0", "reaction.txt"},
        {kLabels, "1, 1, 3E38, 0, 0", "reaction.txt"},
        {kLabels, "1, 1, 1, 0, 1, -1001, 2", "reaction.txt"},
        // Empty or partial tables: nothing to list, or a species the lists cannot name
        // (a labels file without its first record loses carbon from every reaction).
        {kLabels, "", "reaction.txt"},
        {kLabels, " \r\n\r\n", "reaction.txt"},
        {"", kCO2, "labels.txt"},
        {"1,\"O2\"\n2,\"CO2\"\n", kCO2, "labels.txt"},        // species 0 unnamed
        {"0,\"C\"\n1,\"\"\n2,\"CO2\"\n", kCO2, "labels.txt"},  // species 1 named blank
        {kLabels, "0.5, 1, 0.5, 7, 0", "labels.txt"},          // species 7 unnamed
    };
    for (const Case& c : cases) {
        try {
            fromText(c.labels, c.reactions);
            ADD_FAILURE() << c.labels << " / " << c.reactions;
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text.contains(QLatin1String(c.file))) << e.text.toStdString();
        }
    }
}

// The shipped tables hold every species of the Reaction menu's targets; a reaction table
// cut at a record's end, or labels without one of those names, do not.
TEST(HessReaders, TablesMustHoldTheTargetsSpecies) {
    QFile lf(dataPath(QStringLiteral("dtxt\\labels.txt"))), rf(dataPath(QStringLiteral("dtxt\\reaction.txt")));
    ASSERT_TRUE(lf.open(QIODevice::ReadOnly) && rf.open(QIODevice::ReadOnly));
    const QByteArray labels = lf.readAll(), reactions = rf.readAll();
    EXPECT_NO_THROW(checkTargets(fromText(labels, reactions)));
    EXPECT_NO_THROW(loadHessData());
    // The first 30 of 31 records: SrBr2 (the last record's) is in no reaction.
    const QByteArray cut = reactions.left(reactions.lastIndexOf("-717.52"));
    struct Case { QByteArray labels, reactions; const char* file; const char* says; };
    const Case cases[] = {
        {labels, cut, "reaction.txt", "SrBr2"},
        {QByteArray(labels).replace("\"CH4\"", "\"Methane\""), reactions, "labels.txt", "CH4"},
    };
    for (const Case& c : cases) {
        try {
            checkTargets(fromText(c.labels, c.reactions));
            ADD_FAILURE() << c.says;
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text.contains(QLatin1String(c.file)) && e.text.contains(QLatin1String(c.says))) << e.text.toStdString();
        }
    }
}

TEST(HessReaders, HundredAndOneRecordsButNotMore) {
    QByteArray many;
    for (int i = 0; i < 101; ++i) many += "1.5, 0, 0\n";
    HessData d;
    FieldFile f = FieldFile::fromBytes(many, QStringLiteral("dtxt\\reaction.txt"));
    readReactions(f, d);
    EXPECT_EQ(d.reactionTable.size(), 101u);
    FieldFile g = FieldFile::fromBytes(many + "1.5, 0, 0\n", QStringLiteral("dtxt\\reaction.txt"));
    EXPECT_THROW(readReactions(g, d), DataError);
}

// The largest values a table may hold load, and 101 lines of them still sum to a number
// the lines can print: 101 x 1000000 kJ = 101000000 kJ; 101 x 1000 = 101000 of each species.
// One past either limit is refused, naming the file and the item.
TEST(HessReaders, ValuesBeyondAnyReactionAreRefused) {
    HessData d = fromText(kLabels, "-1000000, 1, 1000, 0, 1, -1000, 2");
    HessSum s;
    for (int i = 0; i < 101; ++i) ASSERT_TRUE(s.add(d, 0, true));
    EXPECT_EQ(s.dHoutText(), QStringLiteral("101000000.00"));
    EXPECT_EQ(s.resultLine(d), QStringLiteral("101000CO\u2082 \u2192 101000C  \u0394H = 101000000.00"));
    struct Case { const char* reactions; const char* says; };
    const Case cases[] = {
        {"1E308, 0, 0", "item 1 (1E+308)"},
        {"1000000.5, 0, 0", "item 1 (1000000.5)"},
        {"1, 1, 3E38, 0, 0", "item 3 (3E+38)"},
        {"1, 1, 1, 0, 1, -1000.5, 2", "item 6 (-1000.5)"},
    };
    for (const Case& c : cases) {
        try {
            fromText(kLabels, c.reactions);
            ADD_FAILURE() << c.reactions;
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text.contains(QLatin1String("reaction.txt")) && e.text.contains(QLatin1String(c.says)))
                << e.text.toStdString();
        }
    }
}

TEST(HessLines, ListTexts) {
    HessData d = fromText(kLabels, kCO2);
    // As a chemist writes them: no coefficient 1, the counts lowered, an arrow and ΔH.
    EXPECT_EQ(forwardLine(d, 0), QStringLiteral("CO\u2082 \u2192 C + O\u2082   \u0394H = 393.50"));
    EXPECT_EQ(reverseLine(d, 0), QStringLiteral("C + O\u2082 \u2192 CO\u2082   \u0394H = -393.50"));
    // dH 0.5: no digit before the point in the lists; a side with count 0 prints nothing.
    HessData h = fromText(kLabels, "0.5, 1, 0.5, 1, 0");
    EXPECT_EQ(reverseLine(h, 0), QStringLiteral(".5O\u2082 \u2192    \u0394H = .50"));
    EXPECT_EQ(forwardLine(h, 0), QStringLiteral(" \u2192 .5O\u2082   \u0394H = -.50"));
    struct Case { float c; const char* text; };
    for (const Case& c : {Case{1, ""}, Case{0.5f, ".5"}, Case{2.5f, "2.5"}, Case{2, "2"}, Case{-2, "-2"}, Case{10, "10"}})
        EXPECT_EQ(coefText(c.c), QLatin1String(c.text)) << c.c;
}

// Every digit of a formula is a count; in an equation, the digits that begin a term are its
// coefficient and stay on the line.
TEST(HessLines, FormulasAndEquationsAsPrinted) {
    struct Case { const char* typed; const char16_t* shown; };
    const Case formulas[] = {{"C", u"C"}, {"O2", u"O\u2082"}, {"C4H10", u"C\u2084H\u2081\u2080"}, {"", u""}};
    for (const Case& c : formulas) EXPECT_EQ(formulaText(QLatin1String(c.typed)), QString::fromUtf16(c.shown)) << c.typed;
    const Case equations[] = {
        {"C3H8 + 5O2 -> 3CO2 + 4H2O", u"C\u2083H\u2088 + 5O\u2082 \u2192 3CO\u2082 + 4H\u2082O"},
        {"2C4H10 + 13O2 -> 8CO2 + 10H2O", u"2C\u2084H\u2081\u2080 + 13O\u2082 \u2192 8CO\u2082 + 10H\u2082O"},
        {"MgO + F2 -> MgF2 + .5O2", u"MgO + F\u2082 \u2192 MgF\u2082 + .5O\u2082"},
        {"None Yet.", u"None Yet."},
    };
    for (const Case& c : equations) EXPECT_EQ(equationText(QLatin1String(c.typed)), QString::fromUtf16(c.shown)) << c.typed;
}

TEST(HessSumTest, AddRemoveAndCancel) {
    HessData d = fromText(kLabels, kCO2);
    HessSum s;
    s.dHtarget = -2043.92;
    s.reset();
    ASSERT_TRUE(s.add(d, 0, false));                     // formation: dH -393.5
    EXPECT_DOUBLE_EQ(s.dHsum, -393.5);
    EXPECT_EQ(s.summaryIndex[0], -1);
    EXPECT_EQ(s.resultLine(d), QStringLiteral("C + O\u2082 \u2192 CO\u2082  \u0394H = -393.50"));
    ASSERT_TRUE(s.add(d, 0, true));                      // the same record forward undoes it
    EXPECT_DOUBLE_EQ(s.dHsum, 0);
    for (float c : s.netCoef) EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(s.resultLine(d), QString());
    EXPECT_EQ(s.lines, 2);
    ASSERT_TRUE(s.remove(d, 0));                         // take the reverse line out
    EXPECT_DOUBLE_EQ(s.dHsum, 393.5);
    EXPECT_EQ(s.summaryIndex[0], 1);
    EXPECT_EQ(s.resultLine(d), QStringLiteral("CO\u2082 \u2192 C + O\u2082  \u0394H = 393.50"));
    // No line selected, no record selected: nothing changes.
    EXPECT_FALSE(s.remove(d, -1));
    EXPECT_FALSE(s.remove(d, 1));
    EXPECT_FALSE(s.add(d, -1, true));
    EXPECT_FALSE(s.add(d, 1, true));
    EXPECT_EQ(s.lines, 1);
    EXPECT_DOUBLE_EQ(s.dHsum, 393.5);
    // Only products: the resultant line stays blank.
    HessData one = fromText(kLabels, "-5, 1, 1, 0, 0");
    HessSum p;
    p.add(one, 0, true);
    EXPECT_EQ(p.resultLine(one), QString());
    EXPECT_EQ(p.dHoutText(), QStringLiteral("5.00"));
}

TEST(HessSumTest, FullSummaryRefusesTheNextLine) {
    HessData d = fromText(kLabels, kCO2);
    HessSum s;
    for (int i = 0; i < 101; ++i) ASSERT_TRUE(s.add(d, 0, i % 2 == 0));
    EXPECT_FALSE(s.add(d, 0, true));
    EXPECT_EQ(s.lines, 101);
    EXPECT_DOUBLE_EQ(s.dHsum, 393.5);  // 51 forward, 50 reverse
    ASSERT_TRUE(s.remove(d, 100));
    EXPECT_EQ(s.lines, 100);
    EXPECT_DOUBLE_EQ(s.dHsum, 0);
}

TEST(HessSumTest, TextsAndMatch) {
    struct Case { double sum, target; const char* text; bool match; };
    const Case cases[] = {
        {-2043.925, -2043.92, "-2043.93", true},  // formatted half-even of the binary value
        {-2043.94, -2043.92, "-2043.94", false},
        {0.5, 0, "0.50", false},
        {0, 0, "0.00", true},
        {-0.5, 1.1, "-0.50", false},
    };
    for (const Case& c : cases) {
        HessSum s;
        s.dHsum = c.sum;
        s.dHtarget = c.target;
        EXPECT_EQ(s.matched(), c.match) << c.sum;
        if (c.sum != -2043.925) { EXPECT_EQ(s.dHoutText(), QLatin1String(c.text)) << c.sum; }
    }
}

// Every target of the menu, solved from the shipped tables: each compound's formation
// record reversed (products) or forward (reactants) as many times as its coefficient.
TEST(HessData, EveryTargetIsSolvable) {
    const HessData d = loadHessData();
    ASSERT_LE(d.reactionTable.size(), 101u);
    for (const HessTarget& t : hessTargets) {
        const QString eq = QString::fromLatin1(t.equation);
        const QStringList sides = eq.split(QStringLiteral(" -> "));
        ASSERT_EQ(sides.size(), 2) << t.equation;
        HessSum s;
        s.dHtarget = t.dHtarget;
        std::array<float, kHessSlots> want{};
        for (int side = 0; side < 2; ++side) {
            for (const QString& term : sides[side].split(QStringLiteral(" + "))) {
                static const QRegularExpression re(QStringLiteral("^([0-9.]*)(.+)$"));
                const auto m = re.match(term);
                const float coef = m.captured(1).isEmpty() ? 1.0f : static_cast<float>(leadingNumber(m.captured(1)));
                const QString name = m.captured(2);
                int species = -1;
                for (int k = 0; k < kHessSlots; ++k) if (d.labelTable[k] == name) species = k;
                ASSERT_GE(species, 0) << name.toStdString();
                want[species] += side == 0 ? -coef : coef;
                for (int r = 0; r < static_cast<int>(d.reactionTable.size()); ++r) {
                    if (d.reactionTable[r].species2 != std::vector<int16_t>{static_cast<int16_t>(species)}) continue;
                    for (int n = 0; n < static_cast<int>(coef); ++n) ASSERT_TRUE(s.add(d, r, side == 0));
                }
            }
        }
        EXPECT_TRUE(s.matched()) << t.equation << " sum " << s.dHsum << " target " << t.dHtarget;
        EXPECT_LT(std::fabs(s.dHsum - t.dHtarget), 0.01) << t.equation;
        for (int k = 0; k < kHessSlots; ++k) EXPECT_EQ(s.netCoef[k], want[k]) << t.equation << " species " << k;
        HessSum empty;
        empty.dHtarget = t.dHtarget;
        EXPECT_FALSE(empty.matched()) << t.equation << " is solved before any work";
    }
}

} // namespace
