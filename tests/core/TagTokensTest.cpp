/*
 * Tests tag tokenizing: TokenizeTag splits one tag into name, attributes and close, and text()
 * must rebuild the input exactly. TagEnd finds where the tag at a "<" ends, and the one-pass
 * TagEnds table must agree with it at every "<". QuotedValue chooses the quote for a value being
 * written back. Random texts from fixed seeds check the round trip and the table.
 */
#include "support/QStringPrint.h"
#include "core/TagTokens.h"
#include "support/TextLiterals.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// find matches names without regard to case, as "src" finding SRC shows, and value holds the text
// inside the quotes, without them.
struct AttributeCase {
    const char* tag;
    const char* name;
    const char* value;  // nullptr: the tag has no such attribute
    char quote;         // '"', '\'' or 0
};

class AttributeValues : public ::testing::TestWithParam<AttributeCase> { };

TEST_P(AttributeValues, ReadAsWritten)
{
    const AttributeCase& c = GetParam();
    const TagTokens t = TokenizeTag(S(c.tag));
    const int i = t.find(S(c.name));
    if (!c.value) {
        EXPECT_EQ(i, -1);
        return;
    }
    ASSERT_GE(i, 0);
    EXPECT_EQ(t.attributes[i].value, S(c.value));
    EXPECT_EQ(t.attributes[i].quote, c.quote ? QChar(c.quote) : QChar());
    // Every case also checks the round trip: the tokens rebuild the tag exactly, line breaks and
    // blanks around "=" included.
    EXPECT_EQ(t.text(), S(c.tag));
}

// A quote that never closes still records its quote and ends its value before the ">", as <A
// HREF="open> giving "open" shows.
INSTANTIATE_TEST_SUITE_P(
    Tags, AttributeValues,
    ::testing::Values(
        AttributeCase{"<IMG SRC=\"a.gif\" ALT='Un \"bel\" sole'>", "ALT", "Un \"bel\" sole", '\''},
        AttributeCase{"<IMG SRC=\"a.gif\" ALT='x'>", "src", "a.gif", '"'},
        AttributeCase{"<img src=a.gif border=0>", "BORDER", "0", 0},
        AttributeCase{"<A HREF=\"a.htm?x=1&amp;y=2\">", "href", "a.htm?x=1&amp;y=2", '"'},
        AttributeCase{"<A\r\n  HREF = \"a.htm\"\r\n  TARGET=_top>", "TARGET", "_top", 0},
        AttributeCase{"<A\r\n  HREF = \"a.htm\"\r\n  TARGET=_top>", "HREF", "a.htm", '"'},
        AttributeCase{"<TD ALIGN=\"a\r\nb\">", "ALIGN", "a\r\nb", '"'},
        AttributeCase{"<INPUT TYPE=checkbox CHECKED NAME=x>", "CHECKED", "", 0},
        AttributeCase{"<INPUT TYPE=checkbox CHECKED NAME=x>", "NAME", "x", 0},
        AttributeCase{"<FONT COLOR=\"#FF0000\" >", "SIZE", nullptr, 0},
        AttributeCase{"<A HREF=\"open>", "HREF", "open", '"'},
        AttributeCase{"<BR/>", "BR", nullptr, 0},
        AttributeCase{"<IMG SRC=x.gif />", "SRC", "x.gif", 0},
        // An empty value never takes the next attribute as its value.
        AttributeCase{"<TABLE BORDER= CELLSPACING=5>", "BORDER", "", 0},
        AttributeCase{"<TABLE BORDER= CELLSPACING=5>", "CELLSPACING", "5", 0},
        AttributeCase{"<TABLE BORDER =\r\n data-x=1 >", "data-x", "1", 0},
        AttributeCase{"<A HREF= pagina.htm?a=b>", "HREF", "pagina.htm?a=b", 0},
        AttributeCase{"<IMG ALT= \"x=y\">", "ALT", "x=y", '"'}));

// close is the text that ends the tag after the last attribute, and is empty when the tag is cut
// off before any ">".
struct ShapeCase {
    const char* tag;
    const char* name;
    bool endTag;
    int attributes;
    const char* close;
};

class TagShapes : public ::testing::TestWithParam<ShapeCase> { };

TEST_P(TagShapes, NameAttributesAndClose)
{
    const ShapeCase& c = GetParam();
    const TagTokens t = TokenizeTag(S(c.tag));
    EXPECT_EQ(t.name, S(c.name));
    EXPECT_EQ(t.endTag, c.endTag);
    EXPECT_EQ(t.attributes.size(), c.attributes);
    EXPECT_EQ(t.close, S(c.close));
    EXPECT_EQ(t.text(), S(c.tag));
}

// Broken tags still split: a lone "=" and a quoted run each count as attributes, one for <A = x>
// and two for <A "x y">, and a bare "<" gives an empty name.
INSTANTIATE_TEST_SUITE_P(Tags, TagShapes,
                         ::testing::Values(ShapeCase{"<P>", "P", false, 0, ">"},
                                           ShapeCase{"</Table >", "Table", true, 0, ">"},
                                           ShapeCase{"<BR />", "BR", false, 0, "/>"},
                                           ShapeCase{"<A NAME=\"x\"", "A", false, 1, ""},
                                           ShapeCase{"<A = x>", "A", false, 1, ">"},
                                           ShapeCase{"<A \"x y\">", "A", false, 2, ">"},
                                           ShapeCase{"<", "", false, 0, ""}));

// end is TagEnd's answer: the index just past the ">" that ends the tag, or -1 when no ">" ends
// it.
struct EndCase {
    const char* text;
    qsizetype end;
};

class TagEnds : public ::testing::TestWithParam<EndCase> { };

TEST_P(TagEnds, QuotedGreaterThanDoesNotEnd)
{
    EXPECT_EQ(TagEnd(S(GetParam().text), 0), GetParam().end);
}

// Worked ends: <A TITLE="a>b">x skips the quoted ">" and gives 15; when the quote never closes, as
// in <A TITLE="a>b x, the first ">" still ends the tag at 12; the apostrophe in "it's" opens no
// quote.
INSTANTIATE_TEST_SUITE_P(Tags, TagEnds,
                         ::testing::Values(EndCase{"<A TITLE=\"a>b\">x", 15},
                                           EndCase{"<A TITLE='a>b'>x", 15},
                                           EndCase{"<A TITLE=\"a>b x", 12},
                                           EndCase{"<A B=\"1\" C='>'>", 15}, EndCase{"<A it's>", 8},
                                           EndCase{"<A B", -1}));

// The one-pass table answers what TagEnd answers from each "<", on text made of the pieces
// that change how a tag is read.
TEST(TagEndTable, AgreesWithTagEndAtEveryLessThan)
{
    const char* const pieces[] = {"<", "<a ", ">", "\"", "'", "=", " ", "x", "<b x=\"", "\r\n"};
    QRandomGenerator rng(31);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int count = int(rng.bounded(1, 40));
        for (int i = 0; i < count; ++i)
            text += S(pieces[rng.bounded(int(std::size(pieces)))]);
        // The leading :: names the TagEnds class itself, since the test fixture of the same name
        // hides it in this namespace.
        const ::TagEnds table(text);
        for (qsizetype lt = text.indexOf(u'<'); lt >= 0; lt = text.indexOf(u'<', lt + 1))
            ASSERT_EQ(table.at(lt), TagEnd(text, lt)) << text.toStdString() << " at " << lt;
    }
}

// Pages where the reading from each "<" runs to the end of the text: a tag never closed, and
// values that take turns with the markup so that readings from different "<" never meet.
TEST(TagEndTable, HostilePagesHaveNoTag)
{
    const QString unclosed = S("<a ").repeated(60000);
    const QString alternating = S("<a x=\"") + S("<b y=\"\" x=\"").repeated(15000);
    for (const QString& page : {unclosed, alternating}) {
        const ::TagEnds table(page);
        for (qsizetype lt = page.indexOf(u'<'); lt >= 0; lt = page.indexOf(u'<', lt + 1))
            ASSERT_EQ(table.at(lt), -1) << lt;
    }
}

TEST(QuotedValue, KeepsTheOldQuoteWhenTheValueCanCarryIt)
{
    // With no old quote, a value stays bare only if it can: a blank, an empty value or a trailing
    // "/" forces double quotes.
    EXPECT_EQ(QuotedValue(S("a b"), QChar()), S("\"a b\""));
    EXPECT_EQ(QuotedValue(S("ab"), QChar()), S("ab"));
    EXPECT_EQ(QuotedValue(S(""), QChar()), S("\"\""));
    // An old single quote is kept unless the value contains one, which switches it to double
    // quotes.
    EXPECT_EQ(QuotedValue(S("x"), QChar(u'\'')), S("'x'"));
    EXPECT_EQ(QuotedValue(S("l'x"), QChar(u'\'')), S("\"l'x\""));
    // Unquoted at the end of a tag, "/" would be read as the tag's "/>".
    EXPECT_EQ(QuotedValue(S("/"), QChar()), S("\"/\""));
    EXPECT_EQ(QuotedValue(S("cartella/"), QChar()), S("\"cartella/\""));
    // The quoted "/" reads back as HREF's value rather than merging into the tag's close.
    EXPECT_EQ(TokenizeTag(S("<A HREF=") + QuotedValue(S("/"), QChar()) + u'>').value(u"HREF"),
              S("/"));
}

// Any text that starts a tag comes back byte for byte, however broken.
TEST(TagTokensRoundTrip, RandomTagsComeBackUnchanged)
{
    // The alphabet holds every tag delimiter, blanks, line breaks and a non-ASCII letter, so stray
    // quotes, "=" and "/" land anywhere.
    const QString alphabet = S("<>/=\"' \t\r\nAaZz09&;#-_:èx");
    QRandomGenerator rng(20261213);
    for (int round = 0; round < 20000; ++round) {
        QString tag = S("<");
        const int length = int(rng.bounded(30));
        for (int i = 0; i < length; ++i)
            tag += alphabet[int(rng.bounded(alphabet.size()))];
        if (rng.bounded(2))
            tag += u'>';
        ASSERT_EQ(TokenizeTag(tag).text(), tag) << round;
    }
}

}  // namespace
