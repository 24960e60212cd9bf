// The net ionic drill without its window: the key, the marking table, the three steps
// and their messages, worked right and wrong.
#include "reactions/netionic/model/netionmodel.h"
#include <gtest/gtest.h>
#include <vector>

using zv::reactions::NetIonDrill;

namespace {

// Breaks every compound of equation n up with the key's counts.
void breakAll(NetIonDrill& d, int n) {
    d.chooseEquation(n);
    for (int k = 1; k <= 4; ++k) {
        d.chooseCount(NetIonDrill::ionsProduced(n, k));
        ASSERT_TRUE(d.breakUp(k).accepted) << "equation " << n << " compound " << k;
    }
}

void markAndEliminate(NetIonDrill& d, const std::vector<int>& boxes) {
    for (int i : boxes) d.markIon(i);
    d.eliminate();
}

std::vector<int> shownBoxes(const NetIonDrill& d) {
    std::vector<int> v;
    for (int i = 0; i < NetIonDrill::kIonBoxes; ++i)
        if (d.ionShown[i]) v.push_back(i);
    return v;
}

TEST(NetIonKey, CountsAndPlusSigns) {
    // Ions given by each compound with its coefficient; the precipitate gives none.
    const int key[3][4] = {{4, 3, 0, 3}, {3, 3, 0, 4}, {3, 4, 0, 4}};
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(NetIonDrill::ionsProduced(n, k), key[n - 1][k - 1]) << n << "," << k;
    for (auto [n, k] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 5}}) EXPECT_EQ(NetIonDrill::ionsProduced(n, k), -1);
    const int plusOf[8] = {0, 1, 2, 2, 3, -1, 3, 4};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(NetIonDrill::plusSignOf(i), plusOf[i]) << i;
    EXPECT_EQ(NetIonDrill::plusSignOf(8), -1);
}

TEST(NetIonKey, PictureNamesShareTheSpectators) {
    EXPECT_EQ(NetIonDrill::equationPicture(2), "ZVpicts\\ion2.bmp");
    EXPECT_EQ(NetIonDrill::questionPicture(3, 4), "ZVpicts\\comp34.bmp");
    EXPECT_EQ(NetIonDrill::netPicture(1), "ZVpicts\\netion1.bmp");
    const char* boxes[3][8] = {{"1_1a", "1_1b", "1_2a", "1_2b", "prod1", "", "1_2a", "1_1b"},
                               {"2_1a", "1_2b", "2_2a", "2_2b", "prod2", "", "2_2a", "1_2b"},
                               {"3_1a", "1_1b", "3_2a", "1_2b", "prod3", "", "3_2a", "1_1b"}};
    for (int n = 1; n <= 3; ++n)
        for (int i = 0; i < 8; ++i) {
            const QString want = i == 5 ? QString() : QStringLiteral("ZVpicts\\%1.bmp").arg(QLatin1String(boxes[n - 1][i]));
            EXPECT_EQ(NetIonDrill::ionPicture(n, i), want) << n << "," << i;
        }
}

TEST(NetIonDrill, OpeningShowsOnlyTheRequestAndTheFirstButton) {
    NetIonDrill d;
    EXPECT_EQ(d.message, "Please select an equation from the menu.");
    EXPECT_TRUE(d.messageShown);
    EXPECT_EQ(shownBoxes(d), std::vector<int>{5});
    EXPECT_FALSE(d.ionMarked[5]);
    EXPECT_EQ(d.breakShown, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_FALSE(d.questionShown || d.arrowShown || d.eliminateShown || d.neteqShown || d.netShown);
    // Before an equation is chosen the button does nothing, whatever the count.
    for (int c : {0, 3, 4}) {
        d.chooseCount(c);
        const NetIonDrill::Answer a = d.breakUp(1);
        EXPECT_FALSE(a.accepted);
        EXPECT_TRUE(a.message.isEmpty());
    }
    EXPECT_EQ(shownBoxes(d), std::vector<int>{5});
    EXPECT_TRUE(d.breakShown[0]);
}

TEST(NetIonDrill, EquationOneStepByStep) {
    NetIonDrill d;
    EXPECT_EQ(d.chooseEquation(1), "Break up reaction into ions.");
    EXPECT_TRUE(d.questionShown);
    EXPECT_FALSE(d.messageShown);
    EXPECT_TRUE(shownBoxes(d).empty());
    // No count chosen yet compares as 0.
    EXPECT_EQ(d.breakUp(1).message, "Incorrect, please try again.");
    d.chooseCount(3);
    EXPECT_EQ(d.breakUp(1).message, "Incorrect, please try again.");
    EXPECT_EQ(d.compoundNumber, 1);
    EXPECT_TRUE(shownBoxes(d).empty());
    d.chooseCount(4);
    EXPECT_TRUE(d.breakUp(1).accepted);
    EXPECT_EQ(shownBoxes(d), (std::vector<int>{0, 1}));
    EXPECT_TRUE(d.plusShown[0]);
    EXPECT_EQ(d.compoundNumber, 2);
    EXPECT_EQ(d.nextIon, 2);
    EXPECT_EQ(d.breakShown, (std::array<bool, 4>{false, true, false, false}));
    d.chooseCount(3);
    EXPECT_TRUE(d.breakUp(2).accepted);
    EXPECT_TRUE(d.plusShown[1] && d.plusShown[2]);
    // The precipitate only with 0, then box 4 with the empty box 5 and the arrow.
    for (int c : {1, 2, 3}) {
        d.chooseCount(c);
        EXPECT_FALSE(d.breakUp(3).accepted) << c;
    }
    d.chooseCount(0);
    EXPECT_TRUE(d.breakUp(3).accepted);
    EXPECT_EQ(shownBoxes(d), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(d.arrowShown);
    EXPECT_FALSE(d.plusShown[3]);
    d.chooseCount(4);
    EXPECT_FALSE(d.breakUp(4).accepted);
    d.chooseCount(3);
    EXPECT_TRUE(d.breakUp(4).accepted);
    EXPECT_EQ(shownBoxes(d).size(), 8u);
    EXPECT_EQ(d.plusShown, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(d.message, "All compounds broken up, please select ions to eliminate.");
    EXPECT_TRUE(d.messageShown && d.eliminateShown && d.neteqShown);
    EXPECT_FALSE(d.questionShown);
    EXPECT_EQ(d.breakShown, (std::array<bool, 4>{}));
    EXPECT_EQ(d.compoundNumber, 4);
    EXPECT_EQ(d.nextIon, 6);
    // Hidden buttons do nothing.
    EXPECT_FALSE(d.breakUp(4).accepted);
    EXPECT_FALSE(d.breakUp(1).accepted);
}

TEST(NetIonDrill, CompoundFourTakesOnlyItsCount) {
    struct Case { int equation, count; bool accepted; };
    const Case cases[] = {{1, 3, true}, {1, 4, false}, {2, 4, true}, {2, 3, false}, {3, 4, true}, {3, 3, false}};
    for (const Case& c : cases) {
        NetIonDrill d;
        d.chooseEquation(c.equation);
        for (int k = 1; k <= 3; ++k) {
            d.chooseCount(NetIonDrill::ionsProduced(c.equation, k));
            d.breakUp(k);
        }
        d.chooseCount(c.count);
        EXPECT_EQ(d.breakUp(4).accepted, c.accepted) << c.equation << " with " << c.count;
    }
}

TEST(NetIonDrill, CountStaysAcrossCompoundsAndEquations) {
    // Equation 2's first two compounds both give 3: the next button is accepted at once.
    NetIonDrill d;
    d.chooseEquation(2);
    d.chooseCount(3);
    EXPECT_TRUE(d.breakUp(1).accepted);
    EXPECT_TRUE(d.breakUp(2).accepted);
    EXPECT_EQ(d.chosenCount, 3);
    // Choosing an equation keeps the count: equation 1's compound 2 answers 3 too.
    d.chooseEquation(1);
    EXPECT_EQ(d.chosenCount, 3);
    EXPECT_FALSE(d.breakUp(1).accepted);
}

TEST(NetIonDrill, MarkingTable) {
    NetIonDrill d;
    breakAll(d, 1);
    d.markIon(3);
    EXPECT_EQ(d.plusMarked, (std::array<bool, 5>{false, false, true, false, false}));
    d.markIon(6);
    EXPECT_EQ(d.plusMarked, (std::array<bool, 5>{false, false, true, true, false}));
    d.markIon(6);  // a marked box stays marked
    EXPECT_TRUE(d.ionMarked[6]);
    d.markIon(5);  // the placeholder only loses its mark
    EXPECT_FALSE(d.ionMarked[5]);
    EXPECT_EQ(d.plusMarked, (std::array<bool, 5>{false, false, true, true, false}));
}

TEST(NetIonDrill, SpectatorsEliminatedIsCorrect) {
    for (int n = 1; n <= 3; ++n) {
        NetIonDrill d;
        breakAll(d, n);
        markAndEliminate(d, {1, 2, 6, 7});
        EXPECT_EQ(shownBoxes(d), (std::vector<int>{0, 3, 4, 5}));
        // Ion 0, plus sign 0, ion 3 on the left; the arrow and ion 4 on the right.
        EXPECT_EQ(d.plusShown, (std::array<bool, 5>{true, false, false, false, false}));
        EXPECT_TRUE(d.arrowShown);
        EXPECT_TRUE(d.message.isEmpty());
        EXPECT_TRUE(d.checkComplete().isEmpty());
        EXPECT_EQ(d.message, "Correct.  Please select another equation from the menu.");
        EXPECT_TRUE(d.netShown);
        EXPECT_FALSE(d.eliminateShown || d.neteqShown);
        // The check is offered no more.
        EXPECT_TRUE(d.checkComplete().isEmpty());
    }
}

TEST(NetIonDrill, WrongEliminationsFailAndResetEverything) {
    // The spectators are 1, 2, 6 and 7: removing any other ion or keeping any spectator
    // fails, including an equation that still shows ions 1 or 2.
    const std::vector<std::vector<int>> wrong = {
        {}, {0, 1, 2, 6, 7}, {1, 2, 3, 6, 7}, {1, 2, 4, 6, 7}, {1, 2, 7}, {1, 2, 6}, {6, 7}, {2, 6, 7}, {1, 6, 7}};
    for (const auto& boxes : wrong) {
        NetIonDrill d;
        breakAll(d, 3);
        markAndEliminate(d, boxes);
        EXPECT_EQ(d.checkComplete(), "Incorrect, please try again.") << boxes.size();
        EXPECT_EQ(shownBoxes(d).size(), 8u);
        EXPECT_EQ(d.ionMarked, (std::array<bool, 8>{}));
        EXPECT_EQ(d.plusShown, (std::array<bool, 5>{true, true, true, true, true}));
        EXPECT_EQ(d.plusMarked, (std::array<bool, 5>{}));
        EXPECT_FALSE(d.netShown);
        EXPECT_TRUE(d.eliminateShown && d.neteqShown);
        // The student can then eliminate again and succeed.
        markAndEliminate(d, {1, 2, 6, 7});
        EXPECT_TRUE(d.checkComplete().isEmpty());
        EXPECT_TRUE(d.netShown);
    }
}

TEST(NetIonDrill, ChoosingAnEquationMidwayRestarts) {
    NetIonDrill d;
    breakAll(d, 2);
    d.markIon(1);
    d.markIon(7);
    EXPECT_EQ(d.chooseEquation(3), "Break up reaction into ions.");
    EXPECT_TRUE(shownBoxes(d).empty());
    EXPECT_EQ(d.ionMarked, (std::array<bool, 8>{}));
    EXPECT_EQ(d.plusShown, (std::array<bool, 5>{}));
    EXPECT_EQ(d.plusMarked, (std::array<bool, 5>{}));
    EXPECT_FALSE(d.arrowShown || d.eliminateShown || d.neteqShown || d.netShown || d.messageShown);
    EXPECT_EQ(d.compoundNumber, 1);
    EXPECT_EQ(d.nextIon, 0);
    EXPECT_EQ(d.equationNumber, 3);
    EXPECT_EQ(d.breakShown, (std::array<bool, 4>{true, false, false, false}));
}

} // namespace
