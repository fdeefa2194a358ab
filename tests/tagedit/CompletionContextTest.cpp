/*
 * Tests how DecideCompletion reads the caret's place in HTML text, and how CompletionItems and
 * NarrowItems build and filter what is offered there. Marked text is first turned into plain text
 * and caret offsets, by places for "@n" markers or by contextOf for a single "|". That text, its
 * ClassifyMarkup result, a caret and a doctype then go to DecideCompletion, and its context goes
 * on to CompletionItems. The parameterised suite walks one page through 24 places; the plain tests
 * cover the word bounds, the effect of the doctype, and what each item inserts.
 */
#include "core/TagMatching.h"
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"
#include "tagedit/CompletionContext.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using K = CompletionKind;

// A small page with numbered caret places "@1", "@2"...: comments, SCRIPT and STYLE, quoted and
// unquoted values, a tag over three lines, upper case, then lower case.
const char* const Page = R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<HTML>
<HEAD>
<TITLE>Prova</TITLE>
<SCRIPT type="text/javascript">
if (a <@1b && c) { x = "&@2amp"; }
</SCRIPT>
<STYLE>p { font: 12px } <@3</STYLE>
</HEAD>
<BODY BGCOLOR="#FF@4FFFF" @5>
<!-- <TABLE @6 &eg@7 -->
<TABLE BORDER="1"
   CELLPADDING=2 @8
   ALIGN="@9">
<TR VALIGN=@10 ><TD ALIGN="cen@11ter" TITLE="Caff&egr@12">x</TD></TR>
</TABLE>
<P>Citt&agr@13 <@14 <B@15>x</B> <INPUT TYPE=@16><INPUT TYPE=text CHECKED @17><INPUT TYPE="text"@18>
<FONT @19><H1 ali@20gn=x>
<p>t <a href="x" @21>y</a> <@22 &@23;</@24
)";

// A page with its markers taken out, and each marker's number mapped to its offset in that text.
struct Place {
    QString text;
    QHash<int, qsizetype> carets;
};

// The markers are found and removed one at a time, so each offset is measured in text where the
// markers before it are already gone. Example: "ab@1cd@2e" first gives 1 at 2 and leaves
// "abcd@2e", then gives 2 at 4 and leaves "abcde". The pattern takes all the digits, so "@10" is
// place 10, not place 1 followed by "0". A repeated number keeps its last offset.
Place places(const char* marked)
{
    Place p{S(marked), {}};
    static const QRegularExpression marker(QStringLiteral("@(\\d+)"));
    // Each pass searches again from the start of the shortened text, and the loop ends when no
    // marker is left.
    for (QRegularExpressionMatch m = marker.match(p.text); m.hasMatch(); m = marker.match(p.text)) {
        p.carets.insert(m.captured(1).toInt(), m.capturedStart());
        p.text.remove(m.capturedStart(), m.capturedLength());
    }
    return p;
}

// The expected context at one place. The defaults are empty strings, upper case, and quote 0,
// which is compared as QChar(0) for a value that has no quote.
struct ContextCase {
    int place;
    K kind;
    const char* typed = "";
    const char* element = "";
    const char* attribute = "";
    const char* present = "";  // "|" between names
    bool upper = true;
    char quote = 0;
};

// gtest prints a parameter with this, so a failure names the place ("@12") and not the struct's
// bytes.
void PrintTo(const ContextCase& c, std::ostream* os)
{
    *os << "@" << c.place;
}

// An empty fixture, needed only so TEST_P can take ContextCase parameters.
class Contexts : public ::testing::TestWithParam<ContextCase> { };

TEST_P(Contexts, FollowWhereTheCaretIs)
{
    const ContextCase& c = GetParam();
    // Static, so the page is parsed once for all 24 instances.
    static const Place page = places(Page);
    // A place the page lacks would otherwise read as offset 0 and test the start of the page.
    ASSERT_TRUE(page.carets.contains(c.place));
    const CompletionContext got = DecideCompletion(page.text, ClassifyMarkup(page.text),
                                                   page.carets[c.place], HtmlDoctype::Transitional);
    EXPECT_EQ(got.kind, c.kind);
    // For None, only the kind is checked; the other fields are left unchecked.
    if (c.kind == K::None)
        return;
    EXPECT_EQ(got.typed, S(c.typed));
    // The word starts where the typed part begins: at @11, after "cen", start is the caret minus
    // 3.
    EXPECT_EQ(got.start, page.carets[c.place] - got.typed.size());
    EXPECT_EQ(got.element, S(c.element));
    EXPECT_EQ(got.attribute, S(c.attribute));
    // Joined with "|", so both the names and their order must match.
    EXPECT_EQ(got.present.join(u'|'), S(c.present));
    EXPECT_EQ(got.upperCase, c.upper);
    EXPECT_EQ(got.quote, QChar(c.quote));
}

// Gives suite names such as "At5". gtest needs these to be unique, which the distinct place
// numbers ensure.
std::string placeName(const ::testing::TestParamInfo<ContextCase>& info)
{
    return "At" + std::to_string(info.param.place);
}

// Places across lines keep the whole tag: at @9 the present list holds BORDER and CELLPADDING from
// the lines above. An entity inside a value (@12) still reports its element and the attributes
// already present. From @21 on, the page is in lower case, so upper is false. @18, right after a
// closing quote, offers nothing.
INSTANTIATE_TEST_SUITE_P(
    SmallPage, Contexts,
    ::testing::Values(ContextCase{1, K::None},  // SCRIPT content
                      ContextCase{2, K::None},  // a string in SCRIPT
                      ContextCase{3, K::None},  // STYLE content
                      ContextCase{4, K::None},  // a value that is not enumerated
                      ContextCase{5, K::AttributeName, "", "BODY", "", "BGCOLOR"},
                      ContextCase{6, K::None},  // comments
                      ContextCase{7, K::None},
                      ContextCase{8, K::AttributeName, "", "TABLE", "", "BORDER|CELLPADDING"},
                      ContextCase{9, K::AttributeValue, "", "TABLE", "ALIGN", "BORDER|CELLPADDING",
                                  true, '"'},
                      ContextCase{10, K::AttributeValue, "", "TR", "VALIGN"},
                      ContextCase{11, K::AttributeValue, "cen", "TD", "ALIGN", "", true, '"'},
                      ContextCase{12, K::Entity, "egr", "TD", "", "ALIGN"},
                      ContextCase{13, K::Entity, "agr"}, ContextCase{14, K::ElementName},
                      ContextCase{15, K::ElementName, "B"},
                      ContextCase{16, K::AttributeValue, "", "INPUT", "TYPE"},
                      ContextCase{17, K::AttributeName, "", "INPUT", "", "TYPE|CHECKED"},
                      ContextCase{18, K::None},  // right after a closing quote
                      ContextCase{19, K::AttributeName, "", "FONT"},
                      ContextCase{20, K::AttributeName, "ali", "H1"},
                      ContextCase{21, K::AttributeName, "", "a", "", "HREF", false},
                      ContextCase{22, K::ElementName, "", "", "", "", false},
                      ContextCase{23, K::Entity, "", "", "", "", false},
                      ContextCase{24, K::EndTag, "", "p", "", "", false}),
    placeName);

// The context spans the whole word around the caret, "cen" before and "ter" after, so end is the
// caret plus 3. next is the character after the word, here the closing quote.
TEST(CompletionContext, TheWordAroundTheCaretAndWhatFollowsIt)
{
    const QString text = S("<TD ALIGN=\"cen|ter\">");
    const qsizetype caret = text.indexOf(u'|');
    const QString page = QString(text).remove(caret, 1);
    const CompletionContext c = DecideCompletion(page, ClassifyMarkup(page), caret,
                                                 HtmlDoctype::Transitional);
    EXPECT_EQ(c.start, caret - 3);
    EXPECT_EQ(c.end, caret + 3);
    EXPECT_EQ(c.next, QChar(u'"'));
}

// Under Strict, FONT is not an element and TABLE's ALIGN has no values, so both give None. Under
// Html5, an unknown hyphenated element still gets attribute names. An empty "<" page is lower case
// only under Html5.
TEST(CompletionContext, TheDoctypeDecidesWhatIsOffered)
{
    const QString font = S("<FONT ");
    EXPECT_EQ(DecideCompletion(font, ClassifyMarkup(font), font.size(), HtmlDoctype::Strict).kind,
              K::None);
    const QString align = S("<TABLE ALIGN=");
    EXPECT_EQ(
        DecideCompletion(align, ClassifyMarkup(align), align.size(), HtmlDoctype::Strict).kind,
        K::None);
    // In HTML5 an empty page is written in lower case, an element of the author's own takes the
    // global attributes.
    const QString custom = S("<my-widget ");
    const CompletionContext c = DecideCompletion(custom, ClassifyMarkup(custom), custom.size(),
                                                 HtmlDoctype::Html5);
    EXPECT_EQ(c.kind, K::AttributeName);
    const QString empty = S("<");
    EXPECT_FALSE(DecideCompletion(empty, ClassifyMarkup(empty), 1, HtmlDoctype::Html5).upperCase);
    EXPECT_TRUE(
        DecideCompletion(empty, ClassifyMarkup(empty), 1, HtmlDoctype::Transitional).upperCase);
}

// The text must hold one "|". It marks the caret and is removed before deciding.
CompletionContext contextOf(const char* marked, HtmlDoctype doctype = HtmlDoctype::Transitional)
{
    QString text = S(marked);
    const qsizetype caret = text.indexOf(u'|');
    text.remove(caret, 1);
    return DecideCompletion(text, ClassifyMarkup(text), caret, doctype);
}

// Keeps the items' order, so list comparisons also check their order.
QStringList labels(const QList<CompletionItem>& items)
{
    QStringList out;
    for (const CompletionItem& i : items)
        out.append(i.label);
    return out;
}

// Returns the first item with that label, or nullptr. The pointer points into items, so it is
// valid only while that list lives.
const CompletionItem* itemNamed(const QList<CompletionItem>& items, const char* label)
{
    for (const CompletionItem& i : items) {
        if (i.label == S(label))
            return &i;
    }
    return nullptr;
}

// Each row gives the inserted text and the caret offset inside it. BORDER gives "BORDER=\"\"" with
// the caret at 8, between the quotes. If "=" already follows, only the name goes in. A boolean
// such as CHECKED gets no "=". A value at an unquoted caret gets quotes and the caret goes after
// them (8). Entities and end tags add ";" or ">" only when it does not already follow.
TEST(CompletionItems, WhatGoesInAndWhereTheCaretEnds)
{
    struct Case {
        const char* marked;
        const char* label;
        const char* text;
        qsizetype caret;
        bool opensValues;
        const char* detail;
    };
    const Case cases[] = {
        {"<TABLE |>", "BORDER", "BORDER=\"\"", 8, false, ""},
        {"<TABLE |>", "ALIGN", "ALIGN=\"\"", 7, true, ""},
        {"<table |>", "align", "align=\"\"", 7, true, ""},
        {"<TABLE AL|=x>", "ALIGN", "ALIGN", 5, false, ""},
        {"<INPUT |>", "CHECKED", "CHECKED", 7, false, ""},
        {"<TABLE ALIGN=|>", "CENTER", "\"CENTER\"", 8, false, ""},
        {"<table align='|'>", "center", "center", 7, false, ""},
        {"<INPUT TYPE=\"|\">", "RADIO", "RADIO", 6, false, ""},
        {"<input type=|>", "email", "\"email\"", 7, false, ""},
        {"a &|", "egrave", "egrave;", 7, false, "\xC3\xA8"},
        {"a &eg|;", "egrave", "egrave", 7, false, "\xC3\xA8"},
        {"<B>x</|", "B", "B>", 2, false, ""},
        {"<B>x</|>", "B", "B", 2, false, ""},
        {"<|", "TABLE", "TABLE", 5, false, ""},
    };
    for (const Case& c : cases) {
        // Only the "email" value needs the Html5 data; every other row uses Transitional.
        const HtmlDoctype doctype = QByteArray(c.label) == "email" ? HtmlDoctype::Html5
                                                                   : HtmlDoctype::Transitional;
        const CompletionContext context = contextOf(c.marked, doctype);
        const QList<CompletionItem> items = CompletionItems(context, doctype);
        const CompletionItem* i = itemNamed(items, c.label);
        // ASSERT, because i is dereferenced next; a missing item ends the whole test here.
        ASSERT_NE(i, nullptr) << c.marked << " " << c.label;
        EXPECT_EQ(i->text, S(c.text)) << c.marked;
        EXPECT_EQ(i->caret, c.caret) << c.marked;
        EXPECT_EQ(i->opensValues, c.opensValues) << c.marked;
        EXPECT_EQ(i->detail, S(c.detail)) << c.marked;
    }
}

// Attributes already on the tag are left out. Narrowing by "cell" matches the upper-case names
// regardless of case, which leaves only CELLSPACING.
TEST(CompletionItems, PresentAttributesAreLeftOutAndTypingNarrows)
{
    const CompletionContext c = contextOf("<TABLE BORDER=1 CELLPADDING=\"2\" |>");
    const QStringList offered = labels(CompletionItems(c, HtmlDoctype::Transitional));
    EXPECT_FALSE(offered.contains(S("BORDER")));
    EXPECT_FALSE(offered.contains(S("CELLPADDING")));
    EXPECT_TRUE(offered.contains(S("CELLSPACING")));
    EXPECT_EQ(labels(NarrowItems(CompletionItems(c, HtmlDoctype::Transitional), u"cell", c.kind)),
              QStringList{"CELLSPACING"});
    // "<h" is typed in lower case, so the labels come out in lower case, narrowed by prefix and in
    // sorted order.
    const CompletionContext h = contextOf("<h|");
    EXPECT_EQ(labels(NarrowItems(CompletionItems(h, HtmlDoctype::Transitional), h.typed, h.kind)),
              (QStringList{"h1", "h2", "h3", "h4", "h5", "h6", "head", "hr", "html"}));
}

}  // namespace
