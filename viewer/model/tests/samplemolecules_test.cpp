// Every sample structure file read through the real reader: its bond lengths agree with
// the structures its generator wrote them from and with the measured gas-phase geometries,
// and the molecules look as chemistry says they should (a cyclohexane chair, the atoms of
// cholesterol).
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "viewer/model/moleculemodel.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <gtest/gtest.h>
#include <cmath>
#include <map>

using namespace zv::viewer;

namespace {
struct BondRef { int bond, first, second; double length; };

std::map<QString, std::vector<BondRef>> references() {
    std::map<QString, std::vector<BondRef>> refs;
    QFile f(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("molecule_bonds.txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return refs;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith('#') || line.isEmpty()) continue;
        const QStringList p = line.split(',');
        refs[p[0]].push_back({p[1].toInt(), p[2].toInt(), p[3].toInt(), p[4].toDouble()});
    }
    return refs;
}

MoleculeModel loaded(const QString& file) {
    MoleculeModel m;
    m.install(readStructureFile(QDir(zv::dataRoot()).filePath(QStringLiteral("molecules/") + file)));
    m.centreMolecule();
    return m;
}
} // namespace

TEST(SampleMolecules, BondLengthsReadBackWithinAThousandthOfAnAngstrom) {
    const auto refs = references();
    ASSERT_GE(refs.size(), 16u);
    const QStringList files = QDir(zv::dataRoot() + QStringLiteral("/molecules")).entryList({"*.txt"}, QDir::Files);
    EXPECT_EQ(static_cast<size_t>(files.size()), refs.size());
    for (const auto& [file, bonds] : refs) {
        SCOPED_TRACE(file.toStdString());
        const Structure s = readStructureFile(QDir(zv::dataRoot()).filePath(QStringLiteral("molecules/") + file));
        EXPECT_FALSE(s.name.isEmpty());
        ASSERT_EQ(s.bondCount, static_cast<int>(bonds.size()));
        for (const BondRef& r : bonds) {
            const auto& b = s.bonds[r.bond];
            EXPECT_EQ(b[1], r.first);
            EXPECT_EQ(b[2], r.second);
            EXPECT_TRUE(b[0] >= 1 && b[0] <= 3);
            const double d = std::sqrt(std::pow(s.x[b[1]] - s.x[b[2]], 2) + std::pow(s.y[b[1]] - s.y[b[2]], 2) +
                                       std::pow(s.z[b[1]] - s.z[b[2]], 2));
            EXPECT_NEAR(d, r.length, 1e-3) << "bond " << r.bond;
        }
        // Centred by the generator: the viewer's centring moves nothing much.
        MoleculeModel m;
        m.install(s);
        m.centreMolecule();
        EXPECT_LT(std::fabs(m.xCentre) + std::fabs(m.yCentre) + std::fabs(m.zCentre), 1e-3);
    }
}

// Gas-phase experimental bond lengths (NIST CCCBDB and the gas-phase studies the generator
// names): every bond of these samples, found by its two elements and its order (0: any),
// lies within 0.02 angstrom of the measured length.
TEST(SampleMolecules, BondLengthsAreTheMeasuredGasPhaseOnes) {
    struct Kind { const char* first; const char* second; int order; double length; };
    struct Sample { const char* file; std::vector<Kind> kinds; };
    const Sample samples[] = {
        {"water.txt", {{"O", "H", 1, 0.958}}},
        {"ammonia.txt", {{"N", "H", 1, 1.012}}},
        {"methane.txt", {{"C", "H", 1, 1.087}}},
        {"co2.txt", {{"C", "O", 2, 1.160}}},
        {"ethyne.txt", {{"C", "C", 3, 1.203}, {"C", "H", 1, 1.063}}},
        {"ethanol.txt", {{"C", "C", 1, 1.512}, {"C", "O", 1, 1.431}, {"O", "H", 1, 0.971}, {"C", "H", 1, 1.09}}},
        {"aceticacid.txt",
         {{"C", "C", 1, 1.520}, {"C", "O", 2, 1.214}, {"C", "O", 1, 1.364}, {"C", "H", 1, 1.10}, {"O", "H", 1, 0.97}}},
        {"glycine.txt",
         {{"C", "C", 1, 1.526}, {"C", "N", 1, 1.467}, {"C", "O", 2, 1.205}, {"C", "O", 1, 1.355}, {"C", "H", 1, 1.081},
          {"N", "H", 1, 1.001}, {"O", "H", 1, 0.966}}},
        {"ch2cl2.txt", {{"C", "Cl", 1, 1.765}, {"C", "H", 1, 1.087}}},
        {"cf4.txt", {{"C", "F", 1, 1.315}}},
        {"ch3br.txt", {{"C", "Br", 1, 1.934}, {"C", "H", 1, 1.082}}},
        {"benzene.txt", {{"C", "C", 0, 1.397}, {"C", "H", 1, 1.084}}},
        {"cyclohex.txt", {{"C", "C", 1, 1.526}, {"C", "H", 1, 1.095}}},
        {"thiophene.txt", {{"C", "S", 1, 1.714}, {"C", "C", 2, 1.370}, {"C", "C", 1, 1.423}, {"C", "H", 1, 1.08}}},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.file);
        const MoleculeModel m = loaded(QString::fromLatin1(sample.file));
        ASSERT_GT(m.bondCount, 0);
        for (int b = 1; b <= m.bondCount; ++b) {
            const int i = m.bonds[b][1], j = m.bonds[b][2], order = m.bonds[b][0];
            const Kind* kind = nullptr;
            for (const Kind& k : sample.kinds) {
                const bool pair = (m.atomLabel[i] == QLatin1String(k.first) && m.atomLabel[j] == QLatin1String(k.second)) ||
                                  (m.atomLabel[j] == QLatin1String(k.first) && m.atomLabel[i] == QLatin1String(k.second));
                if (pair && (k.order == 0 || k.order == order)) kind = &k;
            }
            ASSERT_NE(kind, nullptr) << "bond " << b << " has no measured length";
            EXPECT_NEAR(m.distance(i, j), kind->length, 0.02) << "bond " << b;
        }
    }
    // The two the force field had worst: carbon dioxide (1.405) and CF4 (1.343).
    EXPECT_NEAR(loaded(QStringLiteral("co2.txt")).distance(1, 2), 1.160, 0.002);
    EXPECT_NEAR(loaded(QStringLiteral("cf4.txt")).distance(1, 2), 1.315, 0.002);
}

TEST(SampleMolecules, ChemistryLooksRight) {
    // Cyclohexane's chair: ring torsions near 55 degrees; C-C about 1.53 angstrom.
    const MoleculeModel c = loaded(QStringLiteral("cyclohex.txt"));
    std::vector<int> ring;
    for (int i = 1; i <= c.atomCount; ++i)
        if (c.atomLabel[i] == QLatin1String("C")) ring.push_back(i);
    ASSERT_EQ(ring.size(), 6u);
    for (int t = 0; t < 6; ++t) {
        const float tor = c.torsion(ring[t], ring[(t + 1) % 6], ring[(t + 2) % 6], ring[(t + 3) % 6]);
        EXPECT_NEAR(tor, 55, 5) << t;
    }
    EXPECT_NEAR(c.distance(ring[0], ring[1]), 1.53, 0.02);

    // Cholesterol, C27H46O: 74 atoms, 77 bonds, its one C=C double bond.
    const MoleculeModel ch = loaded(QStringLiteral("cholest.txt"));
    EXPECT_EQ(ch.atomCount, 74);
    int carbons = 0, hydrogens = 0, oxygens = 0, doubles = 0;
    for (int i = 1; i <= ch.atomCount; ++i) {
        carbons += ch.atomLabel[i] == QLatin1String("C");
        hydrogens += ch.atomLabel[i] == QLatin1String("H");
        oxygens += ch.atomLabel[i] == QLatin1String("O");
    }
    for (int b = 1; b <= ch.bondCount; ++b) doubles += ch.bonds[b][0] == 2;
    EXPECT_EQ(carbons, 27);
    EXPECT_EQ(hydrogens, 46);
    EXPECT_EQ(oxygens, 1);
    EXPECT_EQ(doubles, 1);

    // Water's angle and bond; methane's tetrahedral angle; a bent and a straight molecule.
    const MoleculeModel w = loaded(QStringLiteral("water.txt"));
    EXPECT_NEAR(w.angle(2, 1, 3), 104, 3);
    EXPECT_NEAR(w.distance(1, 2), 0.97, 0.02);
    const MoleculeModel me = loaded(QStringLiteral("methane.txt"));
    EXPECT_NEAR(me.angle(2, 1, 3), 109.47, 0.5);
    const MoleculeModel co2 = loaded(QStringLiteral("co2.txt"));
    EXPECT_NEAR(co2.angle(1, 2, 3), 180, 0.5);  // O=C=O
    EXPECT_EQ(co2.bondLengthText(2, 1).left(15), QStringLiteral("C-O double bond"));
    const MoleculeModel hcch = loaded(QStringLiteral("ethyne.txt"));
    EXPECT_EQ(hcch.bonds[1][0], 3);

    // Bromomethane: a label outside the sprite table takes the large ball.
    const MoleculeModel br = loaded(QStringLiteral("ch3br.txt"));
    EXPECT_EQ(br.atomLabel[2], QStringLiteral("Br"));
    EXPECT_EQ(spriteKind(br.atomLabel[2]), SpriteKind::Other);

    // Benzene in Kekule form: three double bonds, every torsion of the ring 0.
    const MoleculeModel bz = loaded(QStringLiteral("benzene.txt"));
    int bzDoubles = 0;
    for (int b = 1; b <= bz.bondCount; ++b) bzDoubles += bz.bonds[b][0] == 2;
    EXPECT_EQ(bzDoubles, 3);
    EXPECT_EQ(bz.torsionText(1, 2, 3, 4), QStringLiteral("Torsion angle =  0 degrees"));
    // Its six ring bonds, single and double alike, are named aromatic: 1.397 Ang. (the
    // measured C-C distance of benzene, between C-C 1.53 and C=C 1.34).
    int aromatic = 0;
    for (int b = 1; b <= bz.bondCount; ++b) {
        const int first = bz.bonds[b][1], second = bz.bonds[b][2];
        if (bz.atomLabel[first] != QStringLiteral("C") || bz.atomLabel[second] != QStringLiteral("C")) continue;
        EXPECT_TRUE(bz.bondLengthText(first, second).startsWith(QStringLiteral("C-C aromatic bond distance = ")))
            << bz.bondLengthText(first, second).toStdString();
        EXPECT_NEAR(bz.distance(first, second), 1.397, 0.01);
        ++aromatic;
    }
    EXPECT_EQ(aromatic, 6);
    // Cyclohexane's ring is not aromatic.
    const MoleculeModel chx = loaded(QStringLiteral("cyclohex.txt"));
    for (int b = 1; b <= chx.bondCount; ++b) EXPECT_FALSE(chx.aromaticBond(b)) << b;
}
