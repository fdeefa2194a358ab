#include "support/QStringPrint.h"
#include "core/TagMerge.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

struct MergeCase {
    const char* original;
    const char* before;
    const char* after;
    const char* merged;
};

class Merging : public ::testing::TestWithParam<MergeCase> { };

TEST_P(Merging, OnlyTheDialogsChangeReachesTheTag)
{
    const MergeCase& c = GetParam();
    EXPECT_EQ(MergeTag(S(c.original), S(c.before), S(c.after)), S(c.merged));
}

INSTANTIATE_TEST_SUITE_P(
    Tags, Merging,
    ::testing::Values(
        // Nothing changed: the same bytes, whatever the spelling.
        MergeCase{"<img src='a.gif'\r\n  width=10>", "<IMG SRC=\"a.gif\" BORDER=\"0\">",
                  "<IMG SRC=\"a.gif\" BORDER=\"0\">", "<img src='a.gif'\r\n  width=10>"},
        // A changed value keeps its quote and place; unknown attributes stay.
        MergeCase{"<img src='a.gif' width=10 alt=x>", "<IMG SRC=\"a.gif\" ALT=\"x\">",
                  "<IMG SRC=\"b.gif\" ALT=\"x\">", "<img src='b.gif' width=10 alt=x>"},
        MergeCase{"<img src=a.gif alt=x>", "<IMG SRC=\"a.gif\" ALT=\"x\">",
                  "<IMG SRC=\"a.gif\" ALT=\"un sole\">", "<img src=a.gif alt=\"un sole\">"},
        MergeCase{"<img alt='x'>", "<IMG ALT=\"x\">", "<IMG ALT=\"l'alba\">",
                  "<img alt=\"l'alba\">"},
        // A new attribute goes at the end, in the dialog's spelling.
        MergeCase{"<font face=Arial >", "<FONT FACE=\"Arial\" >",
                  "<FONT FACE=\"Arial\"  SIZE=\"3\" >", "<font face=Arial SIZE=\"3\" >"},
        // One the dialog no longer writes goes away with its blanks.
        MergeCase{"<A HREF=\"x.htm\"\r\n TARGET=main>", "<A HREF=\"x.htm\" TARGET=\"main\">",
                  "<A HREF=\"x.htm\">", "<A HREF=\"x.htm\">"},
        // Entities are left alone; a valueless attribute comes and goes.
        MergeCase{"<input type=checkbox value=\"a&amp;b\">",
                  "<INPUT TYPE=\"checkbox\" VALUE=\"a&amp;b\">",
                  "<INPUT TYPE=\"checkbox\" VALUE=\"a&amp;b\" CHECKED>",
                  "<input type=checkbox value=\"a&amp;b\" CHECKED>"},
        MergeCase{"<input checked type=radio>", "<INPUT TYPE=\"radio\" CHECKED>",
                  "<INPUT TYPE=\"radio\">", "<input type=radio>"},
        MergeCase{"<br/>", "<BR>", "<BR CLEAR=ALL>", "<br CLEAR=ALL/>"},
        // An attribute right after a closing quote gets a blank once that quote is gone, so it
        // never runs into the element's name or the value before it.
        MergeCase{"<A TARGET=\"_top\"HREF=\"x.htm\">", "<A HREF=\"x.htm\" TARGET=\"_top\">",
                  "<A HREF=\"x.htm\">", "<A HREF=\"x.htm\">"},
        MergeCase{"<A HREF=\"x.htm\"\tTARGET=\"_top\"TITLE=\"t\">",
                  "<A HREF=\"x.htm\" TARGET=\"_top\">", "<A HREF=\"x.htm\">",
                  "<A HREF=\"x.htm\"\tTITLE=\"t\">"},
        MergeCase{"<OPTION SELECTED=\"selected\"VALUE=\"a\">", "<OPTION SELECTED=\"selected\">",
                  "<OPTION SELECTED>", "<OPTION SELECTED VALUE=\"a\">"}));

TEST(FirstStartTag, SkipsWhatComesBeforeAndAfter)
{
    EXPECT_EQ(FirstStartTag(S("<FORM>\r\n<INPUT TYPE=\"a>b\">\r\n</FORM>")), S("<FORM>"));
    EXPECT_EQ(FirstStartTag(S("</A><A HREF=x>t</A>")), S("<A HREF=x>"));
    EXPECT_EQ(FirstStartTag(S("testo")), QString());
}

// A text of start tags that never end, before the real one: one pass, not one per "<".
TEST(FirstStartTag, UnclosedTagsBeforeTheTag)
{
    const QString unclosed = S("<a ").repeated(60000);
    EXPECT_EQ(FirstStartTag(unclosed), QString());
    EXPECT_EQ(FirstStartTag(unclosed + S("<B>x</B>")), unclosed + S("<B>"));
    const QString quoted = S("<a x=\"<b>\" ").repeated(20000);
    EXPECT_EQ(FirstStartTag(quoted), S("<b>"));
}

// The content a dialog wrote between its element's first tag and its last.
TEST(ElementContent, BetweenTheFirstTagAndTheLast)
{
    EXPECT_EQ(ElementContent(S("<UL>\r\n<LI>a\r\n</UL>")), S("\r\n<LI>a\r\n"));
    EXPECT_EQ(ElementContent(S("<SELECT NAME=\"a>b\"><OPTION>x</SELECT>")), S("<OPTION>x"));
    EXPECT_EQ(ElementContent(S("<HR>")), QString());
}

}  // namespace
