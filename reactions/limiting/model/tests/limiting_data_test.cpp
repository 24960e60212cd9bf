// The shipped tables: every record balances atom for atom and its molar masses are the
// formula weights the program computes from its own atomic weights.
#include "core/elements.h"
#include "core/formula.h"
#include "reactions/limiting/model/limitingmodel.h"
#include <QMap>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::reactions;

namespace {

struct Elements {
    std::vector<QString> symbols = shell::readTextTable(QStringLiteral("atsym.dt"), 106, 106);
    std::vector<float> weights = shell::readSingleTable(QStringLiteral("atweight.dt"), 104, 106);
};

TEST(LimitingData, EveryRecordBalancesAndItsMassesAgree) {
    const Elements el;
    for (int s = 1; s <= kStoichSets; ++s) {
        // Each file through the field reader, as the window reads it.
        FieldFile f = FieldFile::openData(stoichFileName(s));
        const StoichSet set = readStoichSet(f);
        for (int r = 0; r < kStoichReactions; ++r) {
            const StoichRecord& rec = set[r];
            SCOPED_TRACE(QStringLiteral("set %1 reaction %2: %3 + %4").arg(s).arg(r + 1).arg(rec.formula(AddedReactant), rec.formula(FixedReactant)).toStdString());
            QMap<QString, double> left, right;
            for (StoichSpecies sp : {AddedReactant, FixedReactant, Product1, Product2}) {
                const double c = rec.coefficient(sp);
                if (sp == Product2 && c <= 0) continue;
                const periodic::FormulaResult p = periodic::parseFormula(rec.formula(sp), el.symbols, el.weights);
                ASSERT_TRUE(p.ok()) << rec.formula(sp).toStdString();
                EXPECT_NEAR(rec.molarMass(sp), p.formulaWeight, 0.01) << rec.formula(sp).toStdString();
                QMap<QString, double>& side = sp == AddedReactant || sp == FixedReactant ? left : right;
                for (const periodic::FormulaEntry& e : p.entries) side[e.symbol] += c * e.atoms;
            }
            EXPECT_EQ(left, right);
        }
    }
}

// The plot every reaction draws, 10 g at a time: with the default 20 g fixed the dots rise
// for at least two additions and lie flat for at least the last two (the bend is in
// view), and at every fixed amount every dot stays inside the plot's 200 g.
TEST(LimitingData, EveryPlotShowsItsBendInsideThePlot) {
    const StoichTable t = loadStoichTables();
    for (int s = 1; s <= kStoichSets; ++s)
        for (int r = 1; r <= kStoichReactions; ++r) {
            const StoichRecord& rec = t.at(s, r);
            SCOPED_TRACE(QStringLiteral("set %1 reaction %2: %3 + %4").arg(s).arg(r).arg(rec.formula(AddedReactant), rec.formula(FixedReactant)).toStdString());
            const auto dot = [&](int added, int fixed) { return calcAmounts(rec, added, fixed).dotY; };
            EXPECT_FALSE(calcAmounts(rec, 20, 20).fixedLimits);
            EXPECT_LT(dot(10, 20), dot(20, 20));
            EXPECT_TRUE(calcAmounts(rec, 180, 20).fixedLimits);
            EXPECT_EQ(dot(180, 20), dot(200, 20));
            for (int fixed : {20, 40, 60})
                for (int added = 0; added <= kMaxAddedGrams; added += 10) EXPECT_LE(dot(added, fixed), 200) << fixed << " " << added;
        }
}

TEST(LimitingData, PrecipitationsInTheOrderOfTheirPicture) {
    const StoichTable t = loadStoichTables();
    const char* added[] = {"AgNO3", "Ca(NO3)2", "Pb(NO3)2", "FeCl3", "FeCl2"};
    const char* fixed[] = {"NaCl", "Na2CO3", "K2CrO4", "NaOH", "Na2S"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(t.at(1, r).formula(AddedReactant), QString::fromLatin1(added[r - 1]));
        EXPECT_EQ(t.at(1, r).formula(FixedReactant), QString::fromLatin1(fixed[r - 1]));
    }
}

} // namespace
