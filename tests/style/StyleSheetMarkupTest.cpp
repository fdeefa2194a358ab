/*
 * Checks the text helpers that build and place HTML style sheets: the link-underline block
 * inserted after closing TITLE tags, single rules built from fonts, tags and a point size, the
 * message for missing input, and the block that replaces the first STYLE element and is written at
 * closing HEAD tags. Table-driven cases hold expected documents with a placeholder that the test
 * swaps for the generated block, so each case shows only where the block lands. In these cases tag
 * matching is case-sensitive, so lower-case tags are neither found nor counted.
 */
#include "style/StyleSheetMarkup.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

// The exact block each insertion must produce: a STYLE element with its rule wrapped in an HTML
// comment and every line ending in CR LF.
const char* const Underline =
    "<STYLE>\r\n<!--\r\n  A {\r\n      text-decoration:none;\r\n  }\r\n//-->\r\n</STYLE>";

const char* const ExampleRule =
    "  H1, P {\r\n      text-decoration:none;\r\n      font-size:12pt;\r\n"
    "      font-family:Arial, Verdana;\r\n  }\r\n";

TEST(UnderlineBlock, IsStringsEightTwelveToEighteenOnePerLine)
{
    EXPECT_EQ(UnderlineBlock(), S(Underline));
}

struct UnderlineCase {
    const char* name;
    const char* document;
    UnderlineOutcome outcome;
    const char* expected;  // the new document when inserted
};

class RemoveLinkUnderlineTable : public ::testing::TestWithParam<UnderlineCase> { };

TEST_P(RemoveLinkUnderlineTable, InsertsAfterTitleOrRefuses)
{
    const UnderlineCase& c = GetParam();
    const QString block = S(Underline);
    // Each [U] in a case's expected text marks a spot where the block must appear; refused cases
    // expect empty text, so they need no placeholder.
    const QString expected = S(c.expected).replace(QStringLiteral("[U]"), block);
    const UnderlineResult result = RemoveLinkUnderline(S(c.document), block);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.text, expected);
}

// The cases show the rules: the block goes after every upper-case closing TITLE tag, preceded by
// CR LF; any upper-case STYLE opening refuses; and a lower-case closing title counts as no title.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveLinkUnderlineTable,
    ::testing::Values(
        UnderlineCase{"AfterTitle", "<HEAD>\r\n<TITLE>Prova</TITLE>\r\n</HEAD>",
                      UnderlineOutcome::Inserted,
                      "<HEAD>\r\n<TITLE>Prova</TITLE>\r\n[U]\r\n</HEAD>"},
        UnderlineCase{"SecondRunRefused",
                      "<HEAD>\r\n<TITLE>Prova</TITLE>\r\n<STYLE>\r\n<!--\r\n  A {\r\n"
                      "      text-decoration:none;\r\n  }\r\n//-->\r\n</STYLE>\r\n</HEAD>",
                      UnderlineOutcome::StyleAlreadyPresent, ""},
        UnderlineCase{"StylePresentRefused", "<TITLE>T</TITLE><STYLE>P {}</STYLE>",
                      UnderlineOutcome::StyleAlreadyPresent, ""},
        UnderlineCase{"NoTitleRefused", "<HEAD><TITLE>T</title></HEAD>", UnderlineOutcome::NoTitle,
                      ""},
        UnderlineCase{"LowerCaseStyleNotSeen", "<TITLE>T</TITLE>\r\n<style>p {}</style>",
                      UnderlineOutcome::Inserted, "<TITLE>T</TITLE>\r\n[U]\r\n<style>p {}</style>"},
        UnderlineCase{"EveryTitle", "</TITLE>x</TITLE>", UnderlineOutcome::Inserted,
                      "</TITLE>\r\n[U]x</TITLE>\r\n[U]"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(StyleRule, WorkedExample)
{
    // Fields are fonts, then tags, then size; both lists are joined with a comma and a space.
    const StyleRuleFields fields{{S("Arial"), S("Verdana")}, {S("H1"), S("P")}, S("12")};
    EXPECT_EQ(StyleRule(fields), S(ExampleRule));
    EXPECT_EQ(StyleRuleTags(fields), S("H1, P"));
}

TEST(StyleRule, TrimsNamesAndSizeAndWritesTheSizeWithAPoint)
{
    // " 13,5 " trims to "13,5" and the comma becomes a point, giving font-size:13.5pt; inner
    // spaces of font names stay.
    const StyleRuleFields fields{{S(" Times New Roman "), S("Arial")}, {S("BODY ")}, S(" 13,5 ")};
    EXPECT_EQ(StyleRule(fields),
              S("  BODY {\r\n      text-decoration:none;\r\n"
                "      font-size:13.5pt;\r\n"
                "      font-family:Times New Roman, Arial;\r\n  }\r\n"));
}

TEST(StyleRuleProblem, RefusesMissingFontsThenMissingTags)
{
    // Fonts are checked first, so with both lists empty the font message wins; an empty QString
    // means the fields are usable.
    EXPECT_EQ(StyleRuleProblem({{}, {}, S("12")}), S("Selezionare almeno un font"));
    EXPECT_EQ(StyleRuleProblem({{}, {S("P")}, S("12")}), S("Selezionare almeno un font"));
    EXPECT_EQ(StyleRuleProblem({{S("Arial")}, {}, S("12")}), S("Selezionare almeno un tag"));
    EXPECT_EQ(StyleRuleProblem({{S("Arial")}, {S("P")}, S("12")}), QString());
}

TEST(PointSizeText, UsesTheLocaleSeparator)
{
    // Whole sizes lose their decimals: 12.0 gives "12", and 24.0 gives "24" under the German
    // locale; 13.5 uses the locale's decimal separator.
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    EXPECT_EQ(PointSizeText(13.5, italian), S("13,5"));
    EXPECT_EQ(PointSizeText(12.0, italian), S("12"));
    EXPECT_EQ(PointSizeText(13.5, QLocale::c()), S("13.5"));
    EXPECT_EQ(PointSizeText(24.0, QLocale(QLocale::German, QLocale::Germany)), S("24"));
}

TEST(StyleDialogTags, ThirteenTags)
{
    // Sorted before comparing, so only the set of thirteen tags is fixed, not the order
    // StyleDialogTags returns.
    QStringList tags = StyleDialogTags();
    tags.sort();
    EXPECT_EQ(tags.join(u' '), S("A BLOCKQUOTE BODY BR H1 H2 H3 LI OL P PRE TT UL"));
}

TEST(StyleBlock, OneRuleThenEmptyLine)
{
    // The block ends with the HEAD end tag itself, because writing replaces that tag with the
    // block.
    EXPECT_EQ(StyleBlock({S(ExampleRule)}),
              S("<STYLE>\r\n<!--\r\n") + S(ExampleRule) + S("\r\n//-->\r\n</STYLE>\r\n</HEAD>"));
}

struct WriteCase {
    const char* name;
    const char* document;
    const char* expected;  // [B] stands for the new block (ending in </HEAD>); "-" for refused
};

class WriteStyleBlockTable : public ::testing::TestWithParam<WriteCase> { };

TEST_P(WriteStyleBlockTable, RemovesFirstBlockAndWritesBeforeHead)
{
    const WriteCase& c = GetParam();
    const QStringList rules{S(ExampleRule)};
    const std::optional<QString> result = WriteStyleBlock(S(c.document), rules);
    // QByteArray compares contents; comparing the raw char pointer with "-" would compare
    // addresses.
    if (QByteArray(c.expected) == "-") {
        EXPECT_FALSE(result.has_value());
        return;
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, S(c.expected).replace(QStringLiteral("[B]"), StyleBlock(rules)));
}

// The cases show the order: first every exact copy of the first STYLE element, from its opening
// tag (attributes allowed) to its closing tag, is removed; then each upper-case closing HEAD tag
// is replaced by the block, and nullopt comes back if none remains. An unclosed STYLE stays, and a
// HEAD end tag that existed only inside the removed block no longer counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteStyleBlockTable,
    ::testing::Values(
        WriteCase{"NoOldBlock", "<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY>",
                  "<HEAD>\r\n<TITLE>T</TITLE>\r\n[B]\r\n<BODY>"},
        WriteCase{"ReplacesUnderlineBlock",
                  "<TITLE>T</TITLE>\r\n<STYLE>\r\n<!--\r\n  A {\r\n      text-decoration:none;"
                  "\r\n  }\r\n//-->\r\n</STYLE>\r\n</HEAD>",
                  "<TITLE>T</TITLE>\r\n\r\n[B]"},
        WriteCase{"AttributesInOpeningTag", "<STYLE TYPE=\"text/css\">x</STYLE></HEAD>", "[B]"},
        WriteCase{"SecondBlockKept", "<STYLE>a</STYLE><STYLE>b</STYLE></HEAD>",
                  "<STYLE>b</STYLE>[B]"},
        WriteCase{"EveryCopyOfTheFirstBlock", "<STYLE>a</STYLE>x<STYLE>a</STYLE></HEAD>", "x[B]"},
        WriteCase{"UnclosedStyleKept", "<STYLE>a</HEAD>", "<STYLE>a[B]"},
        WriteCase{"DegreeSignsKept", "<STYLE>/* 20\xC2\xB0 */</STYLE>30\xC2\xB0</HEAD>",
                  "30\xC2\xB0[B]"},
        WriteCase{"EveryHead", "</HEAD></HEAD>", "[B][B]"},
        WriteCase{"NoHeadRefused", "<STYLE>a</STYLE><BODY>", "-"},
        WriteCase{"LowerCaseHeadRefused", "<head></head>", "-"},
        WriteCase{"HeadOnlyInsideOldBlockRefused", "<STYLE></HEAD></STYLE>", "-"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(WriteStyleBlock, RulesKeepTheirOrder)
{
    const QString first = StyleRule({{S("Arial")}, {S("H1")}, S("12")});
    const QString second = StyleRule({{S("Arial")}, {S("P")}, S("14")});
    // Rules are concatenated with no separator, in the order given.
    const std::optional<QString> result = WriteStyleBlock(S("</HEAD>"), {first, second});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result,
              S("<STYLE>\r\n<!--\r\n") + first + second + S("\r\n//-->\r\n</STYLE>\r\n</HEAD>"));
}

}  // namespace
