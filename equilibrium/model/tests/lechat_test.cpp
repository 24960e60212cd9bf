// The Le Chatelier table against the principle itself: moles of gas on each side and
// the sign of the enthalpy change decide every answer.
#include "equilibrium/model/lechatmodel.h"
#include <gtest/gtest.h>
#include <string>

using namespace zv::equilibrium;

namespace {
// Moles of gas of reactants and products, by reaction.
const int kMoles[6][2] = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {2, 2}, {2, 1}};
const std::string kProducts = "ZVpicts\\lechat\\arrow2.bmp";
const std::string kReactants = "ZVpicts\\lechat\\arrow3.bmp";
const std::string kNone = "ZVpicts\\lechat\\arrow1.bmp";

// +1 toward products, -1 toward reactants, 0 none, from the principle.
int expectedShift(int r, int stress, bool up) {
    const int sign = up ? 1 : -1;
    switch (stress) {
    case 0: return sign;
    case 1: return -sign;
    case 3: return kLeChatelierReactions[r].endothermic ? sign : -sign;
    default: {
        const int fewer = kMoles[r][0] == kMoles[r][1] ? 0 : kMoles[r][1] < kMoles[r][0] ? 1 : -1;
        return (stress == 2 ? sign : -sign) * fewer;  // more pressure or less volume: fewer moles
    }
    }
}
} // namespace

TEST(LeChatelier, EveryAnswerFollowsThePrinciple) {
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 5; ++s)
            for (bool up : {true, false}) {
                SCOPED_TRACE(std::to_string(r) + " " + std::to_string(s) + (up ? " up" : " down"));
                const Shift sh = leChatelier(r, s, up);
                const int e = expectedShift(r, s, up);
                EXPECT_EQ(std::string(sh.arrow), e > 0 ? kProducts : e < 0 ? kReactants : kNone);
                const std::string text = sh.change;
                if (e == 0) EXPECT_EQ(text, "none");
                else if (s == 0 || s == 1 || s == 3) EXPECT_EQ(text, e > 0 ? "toward products" : "toward reactants");
                else EXPECT_NE(text.find("moles"), std::string::npos);
            }
}

TEST(LeChatelier, WordingAndSigns) {
    struct Case { int r, s; bool up; const char* change; };
    const Case cases[] = {
        {0, 2, true, "toward fewer moles"},   {0, 4, true, "toward more moles"},
        {3, 2, true, "towards fewer moles"},  {5, 4, false, "towards fewer moles"},
        {2, 2, true, "toward fewer moles"},   {1, 2, false, "none"},
        {4, 4, true, "none"},
        // Corrected signs: 2CH4 + O2 is exothermic, 2HI -> H2 + I2(g) endothermic.
        {2, 3, true, "toward reactants"},    {4, 3, true, "toward products"},
        {0, 3, true, "toward products"},     {3, 3, true, "toward reactants"},
    };
    for (const Case& c : cases) EXPECT_STREQ(leChatelier(c.r, c.s, c.up).change, c.change) << c.r << c.s;
    EXPECT_FALSE(kLeChatelierReactions[2].endothermic);
    EXPECT_TRUE(kLeChatelierReactions[4].endothermic);
    EXPECT_STREQ(kStressTexts[0], "Concentration of Reactants ");
}
