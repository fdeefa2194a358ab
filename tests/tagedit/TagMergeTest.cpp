/*
 * Checks the functions that carry a tag dialog's edit back to the document. MergeTag compares the
 * dialog's tag before and after editing and applies only the difference to the tag as written,
 * keeping its spelling, quotes, order and blanks. FirstStartTag picks the tag out of a selection,
 * TokenizeTag, DialogForTag and DialogStartTag turn a written tag into the dialog's own rendering,
 * and ListItems and SelectOptionsOf read list and select contents. The reading cases tie these
 * together: a tag read into fields and rebuilt, then merged with itself, must come back byte for
 * byte.
 */
#include "support/QStringPrint.h"
#include "tagedit/TagFields.h"
#include "tagedit/TagMerge.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

// original is the tag as it stands in the document, before is the dialog's rendering of it, after
// is what the dialog writes once edited, and merged is the expected document text.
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

// Quoting follows the value: an unquoted value that gains a blank gets double quotes, a
// single-quoted value that gains an apostrophe switches to double quotes, and a new attribute on
// "<br/>" is placed before the "/".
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
        MergeCase{"<br/>", "<BR>", "<BR CLEAR=ALL>", "<br CLEAR=ALL/>"}));

// A ">" inside a quoted value does not end a tag, end tags before the first start tag are skipped,
// and a text with no tag gives a null string.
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
    // A start tag left open runs to the first ">" that follows, taking all the later "<a " with
    // it; when every ">" lies inside quotes, as below, the "<b>" inside the first value is what is
    // found.
    EXPECT_EQ(FirstStartTag(unclosed + S("<B>x</B>")), unclosed + S("<B>"));
    const QString quoted = S("<a x=\"<b>\" ").repeated(20000);
    EXPECT_EQ(FirstStartTag(quoted), S("<b>"));
}

// dialog is the one DialogForTag must choose; built is the DialogStartTag output for the fields
// read, "" when no dialog applies.
struct ReadCase {
    const char* tag;
    TagDialog dialog;
    const char* built;  // the dialog's own tag from the fields read
};

class Reading : public ::testing::TestWithParam<ReadCase> { };

// The fields read back build the dialog's tag with the same values, and OK with nothing changed
// gives the original bytes.
TEST_P(Reading, FieldsBuildTheSameValues)
{
    const ReadCase& c = GetParam();
    const TagTokens tag = TokenizeTag(S(c.tag));
    ASSERT_EQ(DialogForTag(tag), c.dialog);
    const QString built = DialogStartTag(c.dialog, tag);
    EXPECT_EQ(built, S(c.built));
    // Passing the same rendering as before and after means nothing changed, so the original must
    // come back untouched however far the rendering differs from it.
    EXPECT_EQ(MergeTag(S(c.tag), built, built), S(c.tag));
}

// The renderings are the dialog's, not the document's: values gain double quotes, choice values
// are upper-cased (ALIGN=LEFT, METHOD="POST"), fields the dialog always writes appear with their
// defaults (VSPACE=0, ALT=""), attributes it has no field for, like class=x, are dropped, and a
// tag no dialog handles, such as INPUT TYPE=image or BLOCKQUOTE, maps to None.
INSTANTIATE_TEST_SUITE_P(
    Tags, Reading,
    ::testing::Values(
        ReadCase{"<a href='http://example.com/a b' target=_top>", TagDialog::Link,
                 "<A HREF=\"http://example.com/a b\" TARGET=\"_Top\">"},
        ReadCase{"<A HREF=\"FTP://example.org\">", TagDialog::Link,
                 "<A HREF=\"ftp://example.org\">"},
        ReadCase{"<A HREF=#cima TARGET=\"basso\">", TagDialog::Link,
                 "<A HREF=\"#cima\" TARGET=\"basso\">"},
        ReadCase{"<A HREF=\"javascript:apri('a.htm');\">", TagDialog::Link,
                 "<A HREF=\"javascript:apri('a.htm');\">"},
        ReadCase{"<A HREF=\"mailto:a@example.net\">", TagDialog::Link,
                 "<A HREF=\"mailto:a@example.net\">"},
        ReadCase{"<a name=cima>", TagDialog::Anchor, "<A NAME=\"cima\">"},
        ReadCase{"<img src=\"Foto.GIF\" align=left hspace=5 border=2 alt=\"Foto\">",
                 TagDialog::Image,
                 "<IMG SRC=\"Foto.GIF\" ALIGN=LEFT HSPACE=5 VSPACE=0 BORDER=\"1\" ALT=\"Foto\">"},
        ReadCase{"<IMG SRC=a.gif ALIGN=middle>", TagDialog::Image,
                 "<IMG SRC=\"a.gif\" ALIGN=MIDDLE BORDER=\"0\" ALT=\"\">"},
        ReadCase{"<p align=\"right\">", TagDialog::Paragraph, "<P ALIGN=RIGHT>"},
        ReadCase{"<FONT FACE='Arial' SIZE=+2 COLOR=#FF0000>", TagDialog::Font,
                 "<FONT FACE=\"Arial\"  SIZE=+2  COLOR=\"#FF0000\" >"},
        ReadCase{"<FONT SIZE=-1>", TagDialog::Font, "<FONT>"},
        ReadCase{"<form name=f1 method=post action=\"/cgi-bin/x\">", TagDialog::Form,
                 "<FORM NAME=\"f1\" METHOD=\"POST\" ACTION=\"/cgi-bin/x\">"},
        ReadCase{"<INPUT TYPE=button NAME=b VALUE=Vai onClick=\"go()\">", TagDialog::CommandButton,
                 "<INPUT TYPE=\"button\" NAME=\"b\" VALUE=\"Vai\" onClick=\"go()\">"},
        ReadCase{"<INPUT TYPE=button NAME=m VALUE=Scrivi "
                 "onClick=\"top.location='MailTo:a@example.com';\">",
                 TagDialog::CommandButton,
                 "<INPUT TYPE=\"button\" NAME=\"m\" VALUE=\"Scrivi\" "
                 "onClick=\"top.location='MailTo:a@example.com';\">"},
        ReadCase{"<input type=submit value=Invia>", TagDialog::CommandButton,
                 "<INPUT TYPE=\"submit\" VALUE=\"Invia\">"},
        ReadCase{"<input type=checkbox name=c value=1 checked>", TagDialog::ChoiceButton,
                 "<INPUT TYPE=\"checkbox\" NAME=\"c\" VALUE=\"1\" CHECKED>"},
        ReadCase{"<input type=password name=p size=8>", TagDialog::TextField,
                 "<INPUT TYPE=\"password\" NAME=\"p\" SIZE=\"8\">"},
        ReadCase{"<INPUT NAME=t SIZE=20 MAXLENGTH=40 VALUE=\"ciao\" onBlur=\"f()\">",
                 TagDialog::TextField,
                 "<INPUT TYPE=TEXT NAME=\"t\" SIZE=\"20\" MAXLENGTH=40 VALUE=\"ciao\" "
                 "onBlur=\"f()\">"},
        ReadCase{"<TEXTAREA NAME=n ROWS=4 COLS=30>", TagDialog::TextField,
                 "<TEXTAREA NAME=\"n\" ROWS=4 COLS=30 WRAP=physical>"},
        ReadCase{"<table border=2 width=\"80%\" bgcolor=#FFFFCC>", TagDialog::Table,
                 "<TABLE  BORDER=2 CELLSPACING=1 CELLPADDING=1 COLS=1 WIDTH=\"80%\"  "
                 "BGCOLOR=\"#FFFFCC\">"},
        ReadCase{"<TABLE WIDTH=300 BACKGROUND='img/fondo.gif'>", TagDialog::Table,
                 "<TABLE  COLS=1 WIDTH=\"300\"  BACKGROUND=\"img/fondo.gif\">"},
        ReadCase{"<td width=50 valign=top class=x>", TagDialog::TableCell,
                 "<TD  WIDTH=50 VALIGN=TOP>"},
        ReadCase{"<TD VALIGN=MIDDLE>", TagDialog::TableCell, "<TD >"},
        ReadCase{"<TR ALIGN=right>", TagDialog::TableRow, "<TR  ALIGN=RIGHT>"},
        ReadCase{"<hr align=left size=3 width='50%' color=red>", TagDialog::Rule,
                 "<HR  ALIGN=LEFT SIZE=3 WIDTH=\"50%\" COLOR=red>"},
        ReadCase{"<HR WIDTH=300 COLOR=\"#FF0000\">", TagDialog::Rule,
                 "<HR  ALIGN=CENTER SIZE=1 WIDTH=\"1%\" COLOR=\"#FF0000\">"},
        ReadCase{"<INPUT TYPE=image SRC=a.gif>", TagDialog::None, ""},
        ReadCase{"<BLOCKQUOTE>", TagDialog::None, ""}));

struct ItemsCase {
    const char* content;
    // nullopt means the content is not a plain run of items and no list is expected.
    std::optional<QStringList> items;
};

class ListItemsOf : public ::testing::TestWithParam<ItemsCase> { };

TEST_P(ListItemsOf, PlainItemsOnly)
{
    EXPECT_EQ(ListItems(S(GetParam().content)), GetParam().items);
}

// Items may lack end tags and lose their surrounding blanks and line breaks, inline markup and
// comments stay in the item text (an LI inside a comment does not split it), blanks alone give an
// empty list, and text before the first LI or a nested list gives nullopt.
INSTANTIATE_TEST_SUITE_P(Lists, ListItemsOf,
                         ::testing::Values(ItemsCase{"\r\n   <LI>uno</LI>\r\n   <li>due\r\n",
                                                     QStringList{S("uno"), S("due")}},
                                           ItemsCase{"<LI>a <B>b</B><!-- <LI> --></LI>",
                                                     QStringList{S("a <B>b</B><!-- <LI> -->")}},
                                           ItemsCase{"\r\n", QStringList{}},
                                           ItemsCase{"testo<LI>a", std::nullopt},
                                           ItemsCase{"<LI>a<UL><LI>b</UL>", std::nullopt}));

struct OptionsCase {
    const char* content;
    // plain says whether SelectOptionsOf returns anything; the other fields are checked only when
    // it does.
    bool plain;
    const char* texts;  // joined by "|"
    bool withValues;
    // position is the expected selection: "1" when the second option is SELECTED, "-" when none
    // is.
    const char* position;
};

class SelectOptionsRead : public ::testing::TestWithParam<OptionsCase> { };

TEST_P(SelectOptionsRead, TextsValuesAndPosition)
{
    const OptionsCase& c = GetParam();
    const std::optional<SelectOptions> o = SelectOptionsOf(S(c.content));
    ASSERT_EQ(o.has_value(), c.plain);
    // A nullopt that was expected ends the case here; a mismatch already stopped it at the ASSERT
    // above.
    if (!o)
        return;
    EXPECT_EQ(o->entries.texts().join(u'|'), S(c.texts));
    EXPECT_EQ(o->withValues, c.withValues);
    EXPECT_EQ(o->position, S(c.position));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SelectOptionsRead,
    ::testing::Values(
        OptionsCase{"\r\n<option value=a>Uno\r\n<OPTION VALUE='b' SELECTED>Due</OPTION>\r\n", true,
                    "Uno|Due", true, "1"},
        OptionsCase{"<option>Uno<option>Due", true, "Uno|Due", false, "-"},
        OptionsCase{"<OPTGROUP LABEL=x><OPTION>Uno</OPTGROUP>", false, "", false, ""},
        OptionsCase{"testo<OPTION>Uno", false, "", false, ""}));

}  // namespace
