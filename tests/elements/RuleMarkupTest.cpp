/*
 * Tests the rule helpers without a dialog. RuleTag builds the HR tag from RuleFields, and
 * RuleThicknessText and RuleWidthText give the field texts for scroll-bar values. RulePreviewBar
 * and RuleOpeningBar place the preview bar inside a picture of a given size. Tag cases are
 * parameterised and named by their first member.
 */
#include "elements/RuleMarkup.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

struct TagCase {
    const char* name;
    RuleFields fields;
    const char* tag;
};

class RuleTagTable : public ::testing::TestWithParam<TagCase> { };

TEST_P(RuleTagTable, Reads)
{
    EXPECT_EQ(RuleTag(GetParam().fields), QString::fromUtf8(GetParam().tag));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleTagTable,
    ::testing::Values(TagCase{"Opened", {}, "<HR  ALIGN=CENTER SIZE=1 WIDTH=\"1%\">"},
                      TagCase{"LeftWithPresetColour",
                              {RuleAlign::Left, "3", "50%", "\"#FF0000\""},
                              "<HR  ALIGN=LEFT SIZE=3 WIDTH=\"50%\" COLOR=\"#FF0000\">"},
                      TagCase{"RightWithTypedColour",
                              {RuleAlign::Right, "9", "100%", "red"},
                              "<HR  ALIGN=RIGHT SIZE=9 WIDTH=\"100%\" COLOR=red>"},
                      TagCase{"ColourTrimmed",
                              {RuleAlign::Center, " 2 ", " 5% ", "  blue "},
                              "<HR  ALIGN=CENTER SIZE=2 WIDTH=\"5%\" COLOR=blue>"},
                      TagCase{"TypedMarkersKept",
                              {RuleAlign::Center, "1", "1%", "@red@ 10%"},
                              "<HR  ALIGN=CENTER SIZE=1 WIDTH=\"1%\" COLOR=@red@ 10%>"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RuleTag, NeverShaded)
{
    EXPECT_FALSE(RuleTag({}).contains(QStringLiteral("NOSHADE")));
}

TEST(RuleFieldTexts, FollowTheScrollBars)
{
    EXPECT_EQ(RuleThicknessText(1), QStringLiteral("1"));
    EXPECT_EQ(RuleThicknessText(9), QStringLiteral("9"));
    EXPECT_EQ(RuleWidthText(1), QStringLiteral("1%"));
    EXPECT_EQ(RuleWidthText(100), QStringLiteral("100%"));
}

TEST(RulePreviewBar, CentredVerticallyAndPlacedByAlignment)
{
    struct Case {
        int thickness;
        int percent;
        RuleAlign align;
        RuleBar bar;
    };
    // For a 4000 by 1200 picture the bar is 6 units high per thickness step, and top is (1200 -
    // height) / 2; thickness 9 gives 54 high at top 573. Width is the percentage of 4000, so 25%
    // is 1000. A right-aligned bar starts at 4000 - 1000 = 3000, a centred one at (4000 - 2000) /
    // 2 = 1000 for 50%, and a left-aligned one at 1.
    const Case cases[] = {
        {1, 50, RuleAlign::Center, {1000, 597, 2000, 6}},
        {9, 50, RuleAlign::Left, {1, 573, 2000, 54}},
        {3, 25, RuleAlign::Right, {3000, 591, 1000, 18}},
        {1, 100, RuleAlign::Center, {0, 597, 4000, 6}},
        {1, 1, RuleAlign::Center, {1980, 597, 40, 6}},
    };
    for (const Case& c : cases) {
        const RuleBar bar = RulePreviewBar(4000, 1200, c.thickness, c.percent, c.align);
        EXPECT_EQ(bar.left, c.bar.left);
        EXPECT_EQ(bar.top, c.bar.top);
        EXPECT_EQ(bar.width, c.bar.width);
        EXPECT_EQ(bar.height, c.bar.height);
    }
}

TEST(RuleOpeningBar, DotInTheMiddle)
{
    // Odd width 4001 gives left 2000, half rounded down. Top is half the height, 600, not reduced
    // by the dot's height of 10.
    const RuleBar dot = RuleOpeningBar(4001, 1200);
    EXPECT_EQ(dot.left, 2000);
    EXPECT_EQ(dot.top, 600);
    EXPECT_EQ(dot.width, 1);
    EXPECT_EQ(dot.height, 10);
}

}  // namespace
