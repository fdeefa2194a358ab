/*
 * Reads real page tags back through each dialog's rewrite function and checks two things: the
 * dialog's own spelling of the tag, and that merging that spelling with itself into the original
 * gives the original bytes. A parameter table covers links, anchors, images, paragraphs, table
 * parts and rules. Further tests cover IsAnchorTag, and ListItems, which accepts only a flat run
 * of list items. A final test shows FramesetLinesOf splitting a frameset into its non-blank lines.
 */
#include "core/TagMerge.h"
#include "elements/FramesetLines.h"
#include "elements/ImageMarkup.h"
#include "elements/LinkMarkup.h"
#include "elements/ListMarkup.h"
#include "elements/ParagraphMarkup.h"
#include "elements/RuleMarkup.h"
#include "elements/TableMarkup.h"
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

// A tag of the page read back into its dialog's fields: they build the dialog's tag with the
// same values, and OK with nothing changed gives the original bytes.
struct ReadCase {
    const char* tag;
    // Each rewrite function takes the tokenized tag and returns the tag text the dialog would
    // write from the fields it reads.
    QString (*rewrite)(const TagTokens&);
    const char* built;  // the dialog's own tag from the fields read
};

class Reading : public ::testing::TestWithParam<ReadCase> { };

TEST_P(Reading, FieldsBuildTheSameValues)
{
    const ReadCase& c = GetParam();
    // The third assertion passes the built tag as both arguments after the original, as OK does
    // when no field was changed.
    const TagTokens tag = TokenizeTag(S(c.tag));
    const QString built = c.rewrite(tag);
    EXPECT_EQ(built, S(c.built));
    EXPECT_EQ(MergeTag(S(c.tag), built, built), S(c.tag));
}

// Binds the table part so RewrittenTablePartTag fits the single-argument rewrite pointer in
// ReadCase; cell and table below do the same.
QString row(const TagTokens& tag)
{
    return RewrittenTablePartTag(TablePart::Row, tag);
}
QString cell(const TagTokens& tag)
{
    return RewrittenTablePartTag(TablePart::Cell, tag);
}
QString table(const TagTokens& tag)
{
    return RewrittenTablePartTag(TablePart::Table, tag);
}

// The built tag may differ widely from the original: upper-cased names and values, added defaults
// such as VSPACE=0 or COLS=1, and dropped attributes such as CLASS or VALIGN=MIDDLE. The merge
// assertion still requires the original bytes back.
INSTANTIATE_TEST_SUITE_P(
    Tags, Reading,
    ::testing::Values(
        ReadCase{"<a href='http://example.com/a b' target=_top>", RewrittenLinkTag,
                 "<A HREF=\"http://example.com/a b\" TARGET=\"_Top\">"},
        ReadCase{"<A HREF=\"FTP://example.org\">", RewrittenLinkTag,
                 "<A HREF=\"ftp://example.org\">"},
        ReadCase{"<A HREF=#cima TARGET=\"basso\">", RewrittenLinkTag,
                 "<A HREF=\"#cima\" TARGET=\"basso\">"},
        ReadCase{"<A HREF=\"javascript:apri('a.htm');\">", RewrittenLinkTag,
                 "<A HREF=\"javascript:apri('a.htm');\">"},
        ReadCase{"<A HREF=\"mailto:a@example.net\">", RewrittenLinkTag,
                 "<A HREF=\"mailto:a@example.net\">"},
        ReadCase{"<a name=cima>", RewrittenAnchorTag, "<A NAME=\"cima\">"},
        ReadCase{"<img src=\"Foto.GIF\" align=left hspace=5 border=2 alt=\"Foto\">",
                 RewrittenImageTag,
                 "<IMG SRC=\"Foto.GIF\" ALIGN=LEFT HSPACE=5 VSPACE=0 BORDER=\"1\" ALT=\"Foto\">"},
        ReadCase{"<IMG SRC=a.gif ALIGN=middle>", RewrittenImageTag,
                 "<IMG SRC=\"a.gif\" ALIGN=MIDDLE BORDER=\"0\" ALT=\"\">"},
        ReadCase{"<p align=\"right\">", RewrittenParagraphTag, "<P ALIGN=RIGHT>"},
        ReadCase{"<table border=2 width=\"80%\" bgcolor=#FFFFCC>", table,
                 "<TABLE  BORDER=2 CELLSPACING=1 CELLPADDING=1 COLS=1 WIDTH=\"80%\"  "
                 "BGCOLOR=\"#FFFFCC\">"},
        ReadCase{"<TABLE WIDTH=300 BACKGROUND='img/fondo.gif'>", table,
                 "<TABLE  COLS=1 WIDTH=\"300\"  BACKGROUND=\"img/fondo.gif\">"},
        ReadCase{"<td width=50 valign=top class=x>", cell, "<TD  WIDTH=50 VALIGN=TOP>"},
        ReadCase{"<TD VALIGN=MIDDLE>", cell, "<TD >"},
        ReadCase{"<TR ALIGN=right>", row, "<TR  ALIGN=RIGHT>"},
        ReadCase{"<hr align=left size=3 width='50%' color=red>", RewrittenRuleTag,
                 "<HR  ALIGN=LEFT SIZE=3 WIDTH=\"50%\" COLOR=red>"},
        ReadCase{"<HR WIDTH=300 COLOR=\"#FF0000\">", RewrittenRuleTag,
                 "<HR  ALIGN=CENTER SIZE=1 WIDTH=\"1%\" COLOR=\"#FF0000\">"}));

// An A is a link unless it names an anchor and links nowhere.
TEST(Reading, AnAnchorIsANameWithoutALink)
{
    // NAME without HREF is an anchor. NAME with HREF is a link, and so is an A with no attributes
    // at all.
    EXPECT_TRUE(IsAnchorTag(TokenizeTag(S("<a name=cima>"))));
    EXPECT_FALSE(IsAnchorTag(TokenizeTag(S("<A NAME=cima HREF=#fondo>"))));
    EXPECT_FALSE(IsAnchorTag(TokenizeTag(S("<A>"))));
}

struct ItemsCase {
    const char* content;
    // std::nullopt means the content is not a plain list, as opposed to an empty list of items.
    std::optional<QStringList> items;
};

class ListItemsOf : public ::testing::TestWithParam<ItemsCase> { };

TEST_P(ListItemsOf, PlainItemsOnly)
{
    EXPECT_EQ(ListItems(S(GetParam().content)), GetParam().items);
}

// Items are trimmed and a closing </LI> is optional. A comment holding "<LI>" stays inside its
// item, and blank content gives an empty list. Text before the first item, or a nested list, gives
// std::nullopt.
INSTANTIATE_TEST_SUITE_P(Lists, ListItemsOf,
                         ::testing::Values(ItemsCase{"\r\n   <LI>uno</LI>\r\n   <li>due\r\n",
                                                     QStringList{S("uno"), S("due")}},
                                           ItemsCase{"<LI>a <B>b</B><!-- <LI> --></LI>",
                                                     QStringList{S("a <B>b</B><!-- <LI> -->")}},
                                           ItemsCase{"\r\n", QStringList{}},
                                           ItemsCase{"testo<LI>a", std::nullopt},
                                           ItemsCase{"<LI>a<UL><LI>b</UL>", std::nullopt}));

TEST(FramesetLinesOf, BlankLinesOutAndTheCloseSpeltAsTheDialogDoes)
{
    // Both CRLF and bare LF split lines. A frame keeps its leading blanks, while the lower-case
    // close, spaces included, comes back as "</FRAMESET>".
    EXPECT_EQ(
        FramesetLinesOf(S("<FRAMESET ROWS=\"*,*\">\r\n\r\n  <FRAME SRC=a.htm>\n  "
                          "</frameset>")),
        (QStringList{S("<FRAMESET ROWS=\"*,*\">"), S("  <FRAME SRC=a.htm>"), S("</FRAMESET>")}));
}

}  // namespace
