#include "bonding/metals/model/modiagrammodel.h"
#include <gtest/gtest.h>
#include <algorithm>

using namespace zv::bonding;

namespace {
MoSettings make(Geometry g, LigandType t, int s, int p) {
    MoSettings m;
    m.geometry = g;
    m.ligand = t;
    m.sigma = s;
    m.pi = p;
    return m;
}

// Horizontal segments of one pen at a height, as "x1-x2" pairs in drawing order.
std::vector<std::pair<float, float>> levelsAt(const MoDiagram& d, MoPen pen, double y) {
    std::vector<std::pair<float, float>> out;
    for (const MoStroke& s : d.strokes)
        if (s.pen == pen && s.y1 == s.y2 && std::abs(s.y1 - float(y)) < 1e-4) out.push_back({s.x1, s.x2});
    return out;
}
std::vector<MoStroke> strokes(const MoDiagram& d, MoPen pen) {
    std::vector<MoStroke> out;
    std::copy_if(d.strokes.begin(), d.strokes.end(), std::back_inserter(out), [&](const MoStroke& s) { return s.pen == pen; });
    return out;
}
void expectLine(const MoStroke& s, double x1, double y1, double x2, double y2) {
    EXPECT_FLOAT_EQ(s.x1, float(x1));
    EXPECT_NEAR(s.y1, y1, 1e-4);
    EXPECT_FLOAT_EQ(s.x2, float(x2));
    EXPECT_NEAR(s.y2, y2, 1e-4);
}
using Spans = std::vector<std::pair<float, float>>;
} // namespace

TEST(MoLevels, FormulasOverTheScrollRanges) {
    // Ys = 20 - S/6, E1 = 40 + S/2, E2 = 40 + S/3 (ML5) or 40 + S/6 (ML4),
    // Ypi = L -/+ P/16, T1 = 40 +/- P/8, T2 = T3 = 40 +/- kP/8 with k = 1, 3/4, 1/2.
    struct Case { Geometry g; LigandType t; int S, P; double ys, e1, e2, L, ypi, t1, t2; };
    const Case cases[] = {
        {Geometry::ML6, LigandType::SigmaOnly, 25, 0, 20 - 25.0 / 6, 52.5, 52.5, 0, 0, 40, 40},
        {Geometry::ML6, LigandType::SigmaOnly, 0, 0, 20, 40, 40, 0, 0, 40, 40},
        {Geometry::ML6, LigandType::SigmaOnly, 50, 0, 20 - 50.0 / 6, 65, 65, 0, 0, 40, 40},
        {Geometry::ML5, LigandType::SigmaOnly, 50, 0, 20 - 50.0 / 6, 65, 40 + 50.0 / 3, 0, 0, 40, 40},
        {Geometry::ML4, LigandType::SigmaOnly, 50, 0, 20 - 50.0 / 6, 65, 40 + 50.0 / 6, 0, 0, 40, 40},
        {Geometry::ML5, LigandType::PiDonor, 25, 16, 20 - 25.0 / 6, 52.5, 40 + 25.0 / 3, 30, 29, 42, 41.5},
        {Geometry::ML4, LigandType::PiDonor, 25, 16, 20 - 25.0 / 6, 52.5, 40 + 25.0 / 6, 30, 29, 42, 41},
        {Geometry::ML6, LigandType::PiDonor, 25, 50, 20 - 25.0 / 6, 52.5, 52.5, 30, 26.875, 46.25, 46.25},
        {Geometry::ML6, LigandType::PiAcceptor, 25, 50, 20 - 25.0 / 6, 52.5, 52.5, 60, 63.125, 33.75, 33.75},
        {Geometry::ML5, LigandType::PiAcceptor, 25, 32, 20 - 25.0 / 6, 52.5, 40 + 25.0 / 3, 60, 62, 36, 37},
    };
    for (const Case& c : cases) {
        const MoLevels v = moLevels(make(c.g, c.t, c.S, c.P));
        SCOPED_TRACE(testing::Message() << int(c.g) << " " << int(c.t) << " S=" << c.S << " P=" << c.P);
        EXPECT_DOUBLE_EQ(v.ySigma, c.ys);
        EXPECT_DOUBLE_EQ(v.e1, c.e1);
        if (c.g != Geometry::ML6) { EXPECT_NEAR(v.e2, c.e2, 1e-12); }
        if (c.t != LigandType::SigmaOnly) {
            EXPECT_DOUBLE_EQ(v.L, c.L);
            EXPECT_DOUBLE_EQ(v.yPi, c.ypi);
        }
        EXPECT_DOUBLE_EQ(v.t1, c.t1);
        EXPECT_DOUBLE_EQ(v.t2, c.t2);
        EXPECT_DOUBLE_EQ(v.t3, v.t2);
    }
}

TEST(MoDiagram, OpeningStateOctahedralSigmaOnly) {
    const MoDiagram d = drawDiagram(make(Geometry::ML6, LigandType::SigmaOnly, 25, 0));
    const double ys = 20 - 25.0 / 6;  // 15.83
    EXPECT_EQ(levelsAt(d, MoPen::Black, 40), (Spans{{5, 8}, {10, 13}, {15, 18}, {20, 23}, {25, 28}}));
    EXPECT_EQ(levelsAt(d, MoPen::Black, 20), (Spans{{67, 70}, {72, 75}, {77, 80}, {82, 85}, {87, 90}, {92, 95}}));
    EXPECT_EQ(levelsAt(d, MoPen::Blue, ys), (Spans{{36, 39}, {41, 44}, {46, 49}, {51, 54}, {56, 59}, {61, 64}}));
    EXPECT_EQ(levelsAt(d, MoPen::Blue, 52.5), (Spans{{45, 48}, {52, 55}}));
    EXPECT_EQ(levelsAt(d, MoPen::Blue, 40), (Spans{{43, 46}, {49, 52}, {55, 58}}));
    EXPECT_EQ(strokes(d, MoPen::Black).size(), 11u);  // no ligand pi levels
    EXPECT_EQ(strokes(d, MoPen::Blue).size(), 11u);   // no pi MOs
    const auto red = strokes(d, MoPen::Red);
    ASSERT_EQ(red.size(), 3u);
    expectLine(red[0], 65, ys, 66, 20);
    expectLine(red[1], 29, 40, 42, 40);
    expectLine(red[2], 29, 40, 44, 52.5);
    ASSERT_TRUE(d.slab && d.sslab && d.plab);
    EXPECT_DOUBLE_EQ(d.slab->left, 48);
    EXPECT_NEAR(d.slab->top, 15.2333, 1e-4);
    EXPECT_DOUBLE_EQ(d.sslab->left, 56);
    EXPECT_DOUBLE_EQ(d.sslab->top, 53);
    EXPECT_DOUBLE_EQ(d.plab->left, 61);  // moved even though it is hidden
    EXPECT_DOUBLE_EQ(d.plab->top, 40);
    EXPECT_FALSE(d.pslab.has_value());
    EXPECT_FALSE(d.piLabelsVisible);
    EXPECT_FALSE(d.piDonorLegend);
    EXPECT_FALSE(d.piAcceptorLegend);
    // Black first, then blue, then red: the order of the pens is the order of drawing.
    EXPECT_TRUE(std::is_sorted(d.strokes.begin(), d.strokes.end(),
                               [](const MoStroke& a, const MoStroke& b) { return int(a.pen) < int(b.pen); }));
}

TEST(MoDiagram, NoSigmaInteractionPutsTheMosOnTheAtomicLevels) {
    const MoDiagram d = drawDiagram(make(Geometry::ML6, LigandType::SigmaOnly, 0, 0));
    EXPECT_EQ(levelsAt(d, MoPen::Blue, 20).size(), 6u);
    EXPECT_EQ(levelsAt(d, MoPen::Blue, 40).size(), 5u);  // sigma* pair and the three pi-sensitive levels
    EXPECT_DOUBLE_EQ(d.slab->top, 19.4);
    const MoDiagram top = drawDiagram(make(Geometry::ML6, LigandType::SigmaOnly, 50, 0));
    EXPECT_EQ(levelsAt(top, MoPen::Blue, 65).size(), 2u);
    EXPECT_DOUBLE_EQ(top.sslab->top, 65.5);  // near the top edge; the diagram does not rescale
}

TEST(MoDiagram, PiDonorWithoutPiInteraction) {
    for (Geometry g : {Geometry::ML5, Geometry::ML4}) {
        const MoDiagram d = drawDiagram(make(g, LigandType::PiDonor, 25, 0));
        const float x0 = g == Geometry::ML5 ? 36 : 41;
        EXPECT_EQ(levelsAt(d, MoPen::Blue, 30).front().first, x0);  // pi MOs on L = 30
        EXPECT_EQ(levelsAt(d, MoPen::Blue, 40), (Spans{{43, 46}, {48, 51}, {53, 56}}));  // side by side
        const auto red = strokes(d, MoPen::Red);
        const auto toLevels = std::count_if(red.begin(), red.end(), [](const MoStroke& s) {
            return s.x1 == 29 && std::abs(s.y2 - 40) < 1e-6; });
        EXPECT_EQ(toLevels, 1);  // a single line (29,40)-(42,40)
        EXPECT_TRUE(std::any_of(red.begin(), red.end(), [](const MoStroke& s) { return s.x2 == 42 && s.y2 == 40; }));
        EXPECT_TRUE(d.piDonorLegend);
        EXPECT_FALSE(d.piAcceptorLegend);
        EXPECT_TRUE(d.piLabelsVisible);
    }
}

TEST(MoDiagram, SquarePyramidalPiDonorSplitsThePiLevels) {
    const MoDiagram d = drawDiagram(make(Geometry::ML5, LigandType::PiDonor, 25, 16));
    EXPECT_EQ(levelsAt(d, MoPen::Blue, 42), (Spans{{48, 51}}));
    EXPECT_EQ(levelsAt(d, MoPen::Blue, 41.5), (Spans{{46, 49}, {51, 54}}));
    ASSERT_TRUE(d.pslab && d.plab);
    EXPECT_DOUBLE_EQ(d.pslab->left, 61);
    EXPECT_DOUBLE_EQ(d.pslab->top, 42);
    EXPECT_DOUBLE_EQ(d.plab->left, 48);          // pi MO label of a donor
    EXPECT_DOUBLE_EQ(d.plab->top, 29 - 0.6);
    const auto red = strokes(d, MoPen::Red);
    ASSERT_EQ(red.size(), 6u);
    expectLine(red[0], 60, 20 - 25.0 / 6, 66, 20);
    expectLine(red[1], 29, 40, 45, 41.5);
    expectLine(red[2], 29, 40, 47, 42);
    expectLine(red[3], 29, 40, 47, 52.5);
    expectLine(red[4], 29, 40, 47, 40 + 25.0 / 3);
    expectLine(red[5], 60, 29, 66, 30);
    EXPECT_NEAR(d.sslab->top, 42 + 5.0 * 25 / 12, 1e-12);
}

TEST(MoDiagram, OctahedralStrongPiAcceptor) {
    const MoDiagram d = drawDiagram(make(Geometry::ML6, LigandType::PiAcceptor, 25, 50));
    ASSERT_TRUE(d.pslab && d.plab);
    EXPECT_DOUBLE_EQ(d.pslab->left, 29);
    EXPECT_DOUBLE_EQ(d.pslab->top, 63.125);
    EXPECT_DOUBLE_EQ(d.plab->left, 61);
    EXPECT_DOUBLE_EQ(d.plab->top, 33.75);
    EXPECT_EQ(levelsAt(d, MoPen::Black, 60).size(), 6u);
    EXPECT_EQ(levelsAt(d, MoPen::Blue, 63.125).size(), 6u);
    EXPECT_EQ(levelsAt(d, MoPen::Blue, 33.75).size(), 3u);  // ML6 keeps them side by side
    EXPECT_TRUE(d.piAcceptorLegend);
    EXPECT_FALSE(d.piDonorLegend);
    expectLine(strokes(d, MoPen::Red).back(), 65, 63.125, 66, 60);
}

TEST(MoDiagram, SquarePlanarUsesFourLigands) {
    const MoDiagram d = drawDiagram(make(Geometry::ML4, LigandType::PiAcceptor, 30, 8));
    EXPECT_EQ(levelsAt(d, MoPen::Black, 20), (Spans{{72, 75}, {77, 80}, {82, 85}, {87, 90}}));
    EXPECT_EQ(levelsAt(d, MoPen::Black, 60).size(), 4u);
    EXPECT_EQ(levelsAt(d, MoPen::Blue, 15), (Spans{{41, 44}, {46, 49}, {51, 54}, {56, 59}}));
    const auto red = strokes(d, MoPen::Red);
    expectLine(red.front(), 60, 15, 71, 20);
    expectLine(red.back(), 60, 60.5, 71, 60);
    EXPECT_DOUBLE_EQ(d.sslab->top, 42 + 30.0 / 3);
    EXPECT_EQ(levelsAt(d, MoPen::Blue, 40 + 30.0 / 6), (Spans{{48, 51}}));  // E2
}

TEST(MoDiagram, SigmaOnlyDrawsNoPiAtAll) {
    for (Geometry g : {Geometry::ML6, Geometry::ML5, Geometry::ML4}) {
        const MoDiagram d = drawDiagram(make(g, LigandType::SigmaOnly, 10, 0));
        EXPECT_TRUE(levelsAt(d, MoPen::Black, 30).empty());
        EXPECT_TRUE(levelsAt(d, MoPen::Black, 60).empty());
        EXPECT_FALSE(d.pslab.has_value());  // stays where the last drawing put it
        EXPECT_FALSE(d.piLabelsVisible);
        for (const MoStroke& s : strokes(d, MoPen::Red)) EXPECT_FALSE(s.x2 == 66 && s.y2 != 20);
    }
}
