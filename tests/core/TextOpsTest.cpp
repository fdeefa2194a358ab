/*
 * Drives each text helper from a table of cases: literal replacement, a fixed-length value after
 * an attribute name, a span from a start text to a terminator, wrapping a selection in a tag, file
 * names from paths, letter case, and quote markers. Each loop prints its inputs on failure so the
 * failing case is named.
 */
#include "core/QuoteMarker.h"
#include "core/TextOps.h"

#include <gtest/gtest.h>

namespace {

// Fields are positional: ReplaceAll reads (search, text, replacement), ValueAfter (name, tag),
// ExtractUpTo (text, start, terminator) and WrapSelection (word, selection, extra).
struct Case {
    const char* a;
    const char* b;
    const char* c;
    const char* expected;
};

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(TextOps, ReplaceAll)
{
    const Case cases[] = {
        {"a", "aXa", "aa", "aaXaa"},                // the replacement is not searched again
        {"aa", "aaa", "b", "ba"},                   // no overlapping matches
        {"", "abc", "x", "abc"},                    // empty search text matches nothing
        {"<br>", "<BR>x<BR>", "<P>", "<BR>x<BR>"},  // case-sensitive
        {"%", "<A HREF=%x%>", "\"", "<A HREF=\"x\">"},
        {"z", "abc", "y", "abc"},
        {"abc", "abc", "", ""},
        {"\r\n", "uno\r\ndue\r\n", "<BR>\r\n", "uno<BR>\r\ndue<BR>\r\n"},
        {"à", "città à", "&agrave;", "citt&agrave; &agrave;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceAll(s(c.a), s(c.b), s(c.c)), s(c.expected)) << c.a << " in " << c.b;
}

TEST(TextOps, ReplaceAllBeyondSixteenBitPositions)
{
    // Matches far apart and many of them: the old 32,767-character limits do not apply.
    const QString filler(40000, u'x');
    const QString text = filler + QStringLiteral("<B>") + filler + QStringLiteral("<B>");
    const QString out = ReplaceAll(QStringLiteral("<B>"), text, QStringLiteral("<STRONG>"));
    EXPECT_EQ(out, filler + QStringLiteral("<STRONG>") + filler + QStringLiteral("<STRONG>"));

    // A 200,000-character text with 100,000 matches, all replaced by nothing, leaves only the b's.
    const QString many = QStringLiteral("ab").repeated(100000);
    EXPECT_EQ(ReplaceAll(QStringLiteral("a"), many, QStringLiteral("")), QString(100000, u'b'));
}

TEST(TextOps, ValueAfter)
{
    // The value is the nine characters after the name's "=", fewer at the text's end; the
    // case-sensitive first match wins, so "LINK" lands inside VLINK and only " LINK" reaches LINK.
    const Case cases[] = {
        {"BGCOLOR", "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">", "", "\"#FFFFFF\""},
        {"BGCOLOR", "<BODY BGCOLOR=#FFFFFF TEXT=...>", "", "#FFFFFF T"},  // always nine
        {"LINK", "<BODY VLINK=\"#123456\" LINK=\"#ABCDEF\">", "", "\"#123456\""},
        {" LINK", "<BODY VLINK=\"#123456\" LINK=\"#ABCDEF\">", "", "\"#ABCDEF\""},
        {"TEXT", "<BODY TEXT=\"#12", "", "\"#12"},  // the text ends sooner
        {"TEXT", "<BODY TEXT=", "", ""},
        {"TEXT", "<BODY TEXT", "", ""},
        {"MISSING", "<BODY>", "", ""},
        {"bgcolor", "<BODY BGCOLOR=\"#FFFFFF\">", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueAfter(s(c.a), s(c.b)), s(c.expected)) << c.a << " in " << c.b;
}

TEST(TextOps, ExtractUpTo)
{
    // The result runs from the first case-sensitive match of the start text through the first
    // terminator after it, and to the text's end when no terminator follows.
    const Case cases[] = {
        {"a <BODY BGCOLOR=\"#FFFFFF\"> b", "<BODY", ">", "<BODY BGCOLOR=\"#FFFFFF\">"},
        {"a <BODY BGCOLOR=\"#FFFFFF\"> b", "<BODY", "", "<BODY BGCOLOR=\"#FFFFFF\">"},
        {"a <BODY BGCOLOR", "<BODY", ">", "<BODY BGCOLOR"},  // no terminator follows
        {"a <body> b", "<BODY", ">", ""},
        {"x<STYLE>\r\nP {}\r\n</STYLE>°y", "<STYLE", "°", "<STYLE>\r\nP {}\r\n</STYLE>°"},
        {"<A NAME=\"uno\">", "\"", ">", "\"uno\">"},
        {"><X>", "<X", ">", "<X>"},  // the terminator is searched from the match on
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtractUpTo(s(c.a), s(c.b), s(c.c)), s(c.expected)) << c.a;
}

TEST(TextOps, WrapSelection)
{
    // Uppercase BR and HR drop the selection, P alone gives "<P>" when empty, mailto puts c into
    // an HREF, Paragrafo adds c to P's start tag and font takes c as the whole start tag; any
    // other word wraps as written, lowercase br too, and ignores c.
    const Case cases[] = {
        {"B", "abc", "", "<B>abc</B>"},
        {"B", "", "", "<B></B>"},
        {"BR", "abc", "", "<BR>"},
        {"HR", "abc", "", "<HR>"},
        {"P", "", "", "<P>"},
        {"P", "abc", "", "<P>abc</P>"},
        {"mailto", "scrivimi", "ADDR", "<A HREF=\"mailto:ADDR\">scrivimi</A>"},
        {"mailto", "50%", "a%b", "<A HREF=\"mailto:a%b\">50%</A>"},  // typed "%" kept
        {"&quot;", "ciao", "", "&quot;ciao&quot;"},
        {"Paragrafo", "abc", " ALIGN=LEFT", "<P ALIGN=LEFT>abc</P>"},
        {"QuotItalic", "abc", "", "&quot;<I>abc</I>&quot;"},
        {"font", "abc", "<FONT FACE=\"Arial\">", "<FONT FACE=\"Arial\">abc</FONT>"},
        {"br", "abc", "", "<br>abc</br>"},
        {"CENTER", "a\r\nb ", "", "<CENTER>a\r\nb </CENTER>"},
        {"BLOCKQUOTE", "x", "ignored", "<BLOCKQUOTE>x</BLOCKQUOTE>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapSelection(s(c.a), s(c.b), s(c.c)), s(c.expected)) << c.a << " " << c.b;
}

TEST(TextOps, ShortFileNameAndChangeCase)
{
    // The name is what follows the last backslash or slash, empty when the path ends with one.
    const std::pair<const char*, const char*> names[] = {
        {"C:\\Web\\a.gif", "a.gif"},
        {"a.gif", "a.gif"},
        {"C:\\Web\\", ""},
        {"", ""},
        {"/home/anna/sito/index.htm", "index.htm"},
        {"/home/anna/", ""},
    };
    for (const auto& [path, name] : names)
        EXPECT_EQ(ShortFileName(s(path)), s(name)) << path;

    // Letters beyond ASCII change too, while digits and markup punctuation stay.
    EXPECT_EQ(ChangeCase(s("<b>città</b>"), LetterCase::Upper), s("<B>CITTÀ</B>"));
    EXPECT_EQ(ChangeCase(s("<B>CITTÀ 1</B>"), LetterCase::Lower), s("<b>città 1</b>"));
}

TEST(TextOps, QuoteMarkers)
{
    // With no kind given "%" is the marker; Site uses "^@" and Rule "@", each becoming a double
    // quote.
    EXPECT_EQ(QuoteMarker::Resolve(s("<A HREF=%x%>")), s("<A HREF=\"x\">"));
    EXPECT_EQ(QuoteMarker::Resolve(s("<IMG SRC=^@a^@>"), QuoteMarker::Site), s("<IMG SRC=\"a\">"));
    EXPECT_EQ(QuoteMarker::Resolve(s("<HR COLOR=@red@>"), QuoteMarker::Rule),
              s("<HR COLOR=\"red\">"));
    // MessageText turns each "%" into a CRLF line break instead.
    EXPECT_EQ(QuoteMarker::MessageText(s("a%%b%")), s("a\r\n\r\nb\r\n"));
}

}  // namespace
